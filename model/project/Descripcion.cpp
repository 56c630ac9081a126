#include "model/project/Descripcion.h"
#include "core/LeerBDL.h"
#include "core/Campos.h"
#include <cmath>

#include <ostream>

#include "core/Version.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

namespace {

// "    KEYWORD        = "value"" (keyword in a column of 15).
void lineaTexto(std::ostream& f, const char* clave, const std::string& valor) {
  f << plataforma::formatoC("    %-15s= \"", clave) << valor << "\"\n";
}

// "          KEYWORD          = *value*" (keyword in a column of 17).
void lineaCumplimiento(std::ostream& f, const char* clave, const std::string& valor) {
  f << plataforma::formatoC("          %-17s= *", clave) << valor << "*\n";
}

}  // namespace

Descripcion::Descripcion(const std::string& n) : Contenedor(n) {
  if (n != "Defecto") nombreProyecto = n;
}

const campos::Tabla Descripcion::kCampos{
    "Descripcion",
    {campos::texto("NombreProyecto", &Descripcion::nombreProyecto),
     campos::texto("Comunidad", &Descripcion::comunidad),
     campos::texto("Localidad", &Descripcion::localidad),
     campos::texto("LocalidadDireccion", &Descripcion::localidadDireccion),
     campos::texto("Direccion", &Descripcion::direccion),
     campos::texto("Autor", &Descripcion::autor),
     campos::texto("AutorCalificacion", &Descripcion::autorCalificacion),
     campos::texto("CorreoElectronico", &Descripcion::correo),
     campos::texto("Telefono", &Descripcion::telefono),
     campos::texto("TipoEdificio", &Descripcion::tipoEdificio),
     campos::real("Ángulo", &Descripcion::angulo, &Descripcion::colorAngulo, 0, 360, 0, campos::sinMenosCero(2))
         .sin(campos::kDameReal | campos::kDameColor)}};

void Descripcion::leerBDL(LeerBDL* lector) {
  leerTexto(lector, "PROJECTNAME ", nombreProyecto, colorNombreProyecto);
  leerTexto(lector, "COMMUNITY ", comunidad, colorComunidad);
  leerTexto(lector, "LOCALITY ", localidadDireccion, colorLocalidadDireccion);
  leerTexto(lector, "ADDRESS ", direccion, colorDireccion);
  leerTexto(lector, "AUTHOR ", autor, colorAutor);
  leerTexto(lector, "AUTHOR-VALUE ", autorCalificacion, colorAutorCalificacion);
  leerTexto(lector, "E-MAIL ", correo, colorCorreo);
  leerTexto(lector, "PHONE ", telefono, colorTelefono);
  leerTexto(lector, "CLIENT-NAME ", cliente, colorCliente);
  leerTexto(lector, "OBSERVATIONS ", observaciones, colorObservaciones);
  leerTexto(lector, "COUNTRY ", pais, colorPais);
  std::int32_t estadoLocalidad = colorLocalidad;  // the locality keeps its state
  leerTexto(lector, "COMON-LOCALITY ", localidad, estadoLocalidad);
  leerCampo(lector, "ANGLE ", "Ángulo");
  // The design levels of the peak-load edition.
  std::string nivel;
  std::int32_t estado = 0;
  leerTexto(lector, "DESIGN-LEVEL2 ", nivel, estado);
  if (!nivel.empty()) nivel2 = nivel == "YES";
  nivel.clear();
  leerTexto(lector, "DESIGN-LEVEL3 ", nivel, estado);
  if (!nivel.empty()) nivel3 = nivel == "YES";
  const std::pair<const char*, float*> niveles[] = {
      {"DL1-WINTER ", &inviernoNivel1}, {"DL1-SUMMER ", &veranoNivel1}, {"DL2-WINTER ", &inviernoNivel2},
      {"DL2-SUMMER ", &veranoNivel2},   {"DL3-WINTER ", &inviernoNivel3}, {"DL3-SUMMER ", &veranoNivel3}};
  // Design temperatures: above absolute zero and below 1000 degrees.
  for (const auto& [clave, valor] : niveles) {
    float leido = *valor;
    if (!lector || lector->leerReal(clave, leido) == LeerBDL::AUSENTE) continue;
    if (std::isfinite(leido) && leido >= -273.15f && leido <= 1000.0f) {
      *valor = leido;
      continue;
    }
    std::string c = clave;
    c.pop_back();
    campos::anotarRechazo("DESCRIPTION, " + c + " = " + plataforma::formatoC("%g", static_cast<double>(leido)) +
                          plataforma::formatoC(": fuera de [-273.15, 1000], valor por defecto: %g",
                                               static_cast<double>(*valor)));
  }
}

void Descripcion::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = DESCRIPTION\n";
  lineaTexto(f, "PROJECTNAME", nombreProyecto);
  lineaTexto(f, "COMMUNITY", comunidad);
  lineaTexto(f, "LOCALITY", localidadDireccion);
  lineaTexto(f, "ADDRESS", direccion);
  lineaTexto(f, "AUTHOR", autor);
  lineaTexto(f, "AUTHOR-VALUE", autorCalificacion);
  lineaTexto(f, "E-MAIL", correo);
  lineaTexto(f, "PHONE", telefono);
  lineaTexto(f, "COMON-LOCALITY", localidad);
  f << plataforma::formatoC("    ANGLE          =  %f\n", static_cast<double>(angulo));
  // Written when given, so that a save and reopen keeps them.
  if (!cliente.empty()) lineaTexto(f, "CLIENT-NAME", cliente);
  if (!observaciones.empty()) lineaTexto(f, "OBSERVATIONS", observaciones);
  if (!pais.empty()) lineaTexto(f, "COUNTRY", pais);
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar) {
    f << "    DESIGN-LEVEL2  = " << (nivel2 ? "YES" : "NO") << "\n"
      << "    DESIGN-LEVEL3  = " << (nivel3 ? "YES" : "NO") << "\n";
    const std::pair<const char*, float> niveles[] = {
        {"DL1-WINTER", inviernoNivel1}, {"DL1-SUMMER", veranoNivel1}, {"DL2-WINTER", inviernoNivel2},
        {"DL2-SUMMER", veranoNivel2},   {"DL3-WINTER", inviernoNivel3}, {"DL3-SUMMER", veranoNivel3}};
    for (const auto& [clave, valor] : niveles)
      f << plataforma::formatoC("    %-14s =  %f\n", clave, static_cast<double>(valor));
  }
  f << "    ..\n";
}

void Descripcion::escribirCalculo(std::ostream& f) {
  f << "    \"Datos generales\" = COMPLIANCE\n";
  lineaCumplimiento(f, "C-PROJ-NAME", nombreProyecto);
  lineaCumplimiento(f, "C-PROJ-ADDRESS", direccion);
  lineaCumplimiento(f, "C-DOCU-AUTHOR", autor);
  lineaCumplimiento(f, "C-C-AUTOR-PROY", autorCalificacion);
  lineaCumplimiento(f, "C-C-AUTOR-E-MAIL", correo);
  lineaCumplimiento(f, "C-DOCU-AUTHOR-PH", telefono);
  f << "          ..\n\n";
}

void Descripcion::rellenarFilaResumen(std::vector<std::string>& fila) {
  for (const std::string* t : {&nombreProyecto, &localidadDireccion, &direccion, &autor,
                               &autorCalificacion, &correo, &comunidad, &telefono})
    fila.push_back(*t);
}

void Descripcion::escribirInforme(std::vector<std::string>& fila, ObjetoBase* edificio) {
  for (const std::string* t : {&nombreProyecto, &localidadDireccion, &direccion, &autor,
                               &autorCalificacion, &correo, &tipoEdificio, &comunidad, &telefono})
    fila.push_back(*t);
  // The building's type, and the locality and zone it is calculated at.
  for (const char* atributo : {"Tipo edificio", "Localidad", "Zona"}) {
    std::string texto;
    if (edificio) edificio->dameAtributoTexto(atributo, texto);
    fila.push_back(texto);
  }
}

void Descripcion::escribirPDF(plataforma::InformePDF& d) {
  d.escribirTitulo("Datos Generales", 1);
  const std::pair<const char*, const std::string*> lineas[] = {
      {"Proyecto: ", &nombreProyecto}, {"Localidad: ", &localidadDireccion}, {"Dirección: ", &direccion},
      {"Comunidad: ", &comunidad},     {"Autor: ", &autor},                  {"Empresa o institución: ", &autorCalificacion},
      {"E-mail: ", &correo},           {"Teléfono: ", &telefono},            {"Cliente: ", &cliente},
      {"Localidad climática: ", &localidad}, {"Observaciones: ", &observaciones}};
  for (const auto& [etiqueta, valor] : lineas) d.escribirLinea(etiqueta, *valor, 2, 12);
}
