#include "model/project/Descripcion.h"
#include "core/LeerBDL.h"
#include "core/Campos.h"
#include <algorithm>
#include <cmath>

#include <ostream>

#include "core/Version.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

namespace {

// The texts the user types are written between double quotes: a double
// quote of the text would end it there (the rest lost on reopening, and an
// odd one stops the engine's reading), so it is written as a single quote.
std::string sinComillasDobles(std::string texto) {
  std::replace(texto.begin(), texto.end(), '"', '\'');
  return texto;
}

// "    KEYWORD        = "value"" (keyword in a column of 15).
void lineaTexto(std::ostream& f, const char* clave, const std::string& valor) {
  f << plataforma::formatoC("    %-15s= \"", clave) << sinComillasDobles(valor) << "\"\n";
}

// "          KEYWORD          = *value*" (keyword in a column of 17).
void lineaCumplimiento(std::ostream& f, const char* clave, const std::string& valor) {
  f << plataforma::formatoC("          %-17s= *", clave) << sinComillasDobles(valor) << "*\n";
}

// The record's texts in the order they are written, each with its state.
struct Texto {
  const char* clave;
  std::string Descripcion::*valor;
  std::int32_t Descripcion::*estado;
};
// Written always.
const Texto kTextos[] = {{"PROJECTNAME", &Descripcion::nombreProyecto, &Descripcion::colorNombreProyecto},
                         {"COMMUNITY", &Descripcion::comunidad, &Descripcion::colorComunidad},
                         {"LOCALITY", &Descripcion::localidadDireccion, &Descripcion::colorLocalidadDireccion},
                         {"ADDRESS", &Descripcion::direccion, &Descripcion::colorDireccion},
                         {"AUTHOR", &Descripcion::autor, &Descripcion::colorAutor},
                         {"AUTHOR-VALUE", &Descripcion::autorCalificacion, &Descripcion::colorAutorCalificacion},
                         {"E-MAIL", &Descripcion::correo, &Descripcion::colorCorreo},
                         {"PHONE", &Descripcion::telefono, &Descripcion::colorTelefono}};
// Written after the angle, and only when given.
const Texto kOpcionales[] = {{"CLIENT-NAME", &Descripcion::cliente, &Descripcion::colorCliente},
                             {"OBSERVATIONS", &Descripcion::observaciones, &Descripcion::colorObservaciones},
                             {"COUNTRY", &Descripcion::pais, &Descripcion::colorPais}};
// The peak-load edition's design levels and temperatures.
const char* const kLocalidad = "COMON-LOCALITY";
const char* const kAngulo = "ANGLE";
const char* const kNiveles[] = {"DESIGN-LEVEL2", "DESIGN-LEVEL3"};
const std::pair<const char*, float Descripcion::*> kTemperaturas[] = {
    {"DL1-WINTER", &Descripcion::inviernoNivel1}, {"DL1-SUMMER", &Descripcion::veranoNivel1},
    {"DL2-WINTER", &Descripcion::inviernoNivel2}, {"DL2-SUMMER", &Descripcion::veranoNivel2},
    {"DL3-WINTER", &Descripcion::inviernoNivel3}, {"DL3-SUMMER", &Descripcion::veranoNivel3}};

}  // namespace

std::vector<std::string> Descripcion::claves() {
  std::vector<std::string> v;
  for (const Texto& t : kTextos) v.push_back(t.clave);
  v.push_back(kLocalidad);
  v.push_back(kAngulo);
  for (const Texto& t : kOpcionales) v.push_back(t.clave);
  for (const char* n : kNiveles) v.push_back(n);
  for (const auto& t : kTemperaturas) v.push_back(t.first);
  return v;
}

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
  // Each key is looked for with the blank that follows it.
  const auto clave = [](const char* c) { return std::string(c) + " "; };
  for (const Texto& t : kTextos) leerTexto(lector, clave(t.clave), this->*t.valor, this->*t.estado);
  for (const Texto& t : kOpcionales) leerTexto(lector, clave(t.clave), this->*t.valor, this->*t.estado);
  std::int32_t estadoLocalidad = colorLocalidad;  // the locality keeps its state
  leerTexto(lector, clave(kLocalidad), localidad, estadoLocalidad);
  leerCampo(lector, clave(kAngulo), "Ángulo");
  // The design levels of the peak-load edition.
  bool* const niveles[] = {&nivel2, &nivel3};
  for (std::size_t i = 0; i < 2; ++i) {
    std::string nivel;
    std::int32_t estado = 0;
    leerTexto(lector, clave(kNiveles[i]), nivel, estado);
    if (!nivel.empty()) *niveles[i] = nivel == "YES";
  }
  // Design temperatures: above absolute zero and below 1000 degrees.
  for (const auto& [c, miembro] : kTemperaturas) {
    float& valor = this->*miembro;
    float leido = valor;
    if (!lector || lector->leerReal(clave(c), leido) == LeerBDL::AUSENTE) continue;
    if (std::isfinite(leido) && leido >= -273.15f && leido <= 1000.0f) {
      valor = leido;
      continue;
    }
    campos::anotarRechazo(std::string("DESCRIPTION, ") + c + " = " +
                          plataforma::formatoC("%g", static_cast<double>(leido)) +
                          plataforma::formatoC(": fuera de [-273.15, 1000], valor por defecto: %g",
                                               static_cast<double>(valor)));
  }
}

void Descripcion::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = DESCRIPTION\n";
  for (const Texto& t : kTextos) lineaTexto(f, t.clave, this->*t.valor);
  lineaTexto(f, kLocalidad, localidad);
  f << plataforma::formatoC("    %-15s=  %f\n", kAngulo, static_cast<double>(angulo));
  // Written when given, so that a save and reopen keeps them.
  for (const Texto& t : kOpcionales)
    if (!(this->*t.valor).empty()) lineaTexto(f, t.clave, this->*t.valor);
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar) {
    f << plataforma::formatoC("    %-15s= ", kNiveles[0]) << (nivel2 ? "YES" : "NO") << "\n"
      << plataforma::formatoC("    %-15s= ", kNiveles[1]) << (nivel3 ? "YES" : "NO") << "\n";
    for (const auto& [clave, valor] : kTemperaturas)
      f << plataforma::formatoC("    %-14s =  %f\n", clave, static_cast<double>(this->*valor));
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
