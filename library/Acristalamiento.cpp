#include "library/Acristalamiento.h"

#include "core/Directorios.h"
#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "platform/Numeros.h"

#include <cmath>
#include <memory>
#include <ostream>

namespace {

std::string sinoDe(bool valor) { return valor ? "YES" : "NO"; }

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

// A shading coefficient of a file as the solar factor g it stands for.  A
// value that is no number leaves the solar factor as it was.
void leerCoeficienteSombra(LeerBDL* lector, const std::string& clave, float& factorSolar,
                           std::int32_t& estado) {
  if (!lector) return;
  float sc = std::nanf("");
  if (lector->leerReal(clave, sc) == LeerBDL::AUSENTE) return;
  estado = ESTADO_LEIDO;
  if (!std::isnan(sc)) factorSolar = sc * Acristalamiento::kFactorCoeficienteSombra;
}

}  // namespace

Acristalamiento::Acristalamiento(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo.clear();
  nombreCompleto = n;
  utilizado = false;
}

Acristalamiento::~Acristalamiento() = default;

void Acristalamiento::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) {
    return std::make_unique<Acristalamiento>(n);
  });
}

float Acristalamiento::conductanciaSinPeliculas(float uCentro, const std::vector<float>& peliculas) {
  if (peliculas.size() != 3) return uCentro;
  if (uCentro == 0.0f) return 0.0f;
  const double u = uCentro;
  const double exterior = static_cast<double>(peliculas[0]) + peliculas[1];
  const double interior = peliculas[2];
  const double resistencia = 1.0 / u - 1.0 / exterior - 1.0 / interior;
  // Films that leave no resistance to the glass (or none at all) describe
  // no glass: the centre value stands rather than an infinite or negative
  // conductance.
  if (!(resistencia > 0.0) || !std::isfinite(resistencia)) return uCentro;
  return static_cast<float>(1.0 / resistencia);
}

// --- Attributes -----------------------------------------------------------------

void Acristalamiento::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "Nombre completo") valor = nombreCompleto;
  else if (n == "Grupo") valor = grupo;
  else if (n == "Murvane") valor = nombreMurvane;
  else if (n == "Tipo") valor = tipoVidrio;
  else if (n == "Factor solar") valor = plataforma::formatoDecimales(factorSolar, 3);
  else if (n == "Conductancia") valor = plataforma::formatoDecimales(conductancia, 2);
  else if (n == "Glass tipo") valor = plataforma::formatoDecimales(codigoVidrio, 2);
}

void Acristalamiento::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "Factor solar") valor = factorSolar;
  else if (n == "Conductancia") valor = conductancia;
  else if (n == "Glass tipo") valor = codigoVidrio;
}

void Acristalamiento::dameAtributoLogico(const std::string& n, bool& valor) {
  if (n == "puedeCambiar") valor = puedeCambiar;
}

void Acristalamiento::dameColorAtributo(const std::string& n, int& estado) {
  if (n == "Nombre") estado = colorNombre;
  else if (n == "Factor solar") estado = colorFactorSolar;
  else if (n == "Conductancia") estado = colorConductancia;
  else if (n == "Tipo") estado = colorTipoVidrio;
  else if (n == "Glass tipo") estado = colorCodigoVidrio;
  else if (n == "Grupo") estado = colorGrupo;
  else if (n == "Nombre completo") estado = colorNombreCompleto;
}

void Acristalamiento::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Nombre") {
    if (!esNombreValido(valor)) {
      colorNombre = ESTADO_ERRONEO;
      errorAcumulado = true;
      return;
    }
    // The list's own name is no name for one of its items.
    if (!(padre && padre->dameNombre() == valor)) nombre = valor;
    colorNombre = ESTADO_ENTRADO;
  } else if (n == "Nombre completo") {
    nombreCompleto = valor;
  } else if (n == "Grupo") {
    grupo = valor;
  } else if (n == "Murvane") {
    nombreMurvane = valor;
  } else if (n == "Factor solar") {
    actualizarReal(factorSolar, colorFactorSolar, valor, 0.0f, 1.0f, kFactorSolarIndefinido);
  } else if (n == "Conductancia") {
    actualizarReal(conductancia, colorConductancia, valor, 0.0f, 7.14f, 5.6f);
  }
}

void Acristalamiento::ponAtributoReal(const std::string& n, float valor) {
  if (n == "Factor solar") factorSolar = valor;
  else if (n == "Conductancia") conductancia = valor;
}

void Acristalamiento::ponAtributoLogico(const std::string& n, bool valor) {
  if (n == "puedeCambiar") puedeCambiar = valor;
  else if (n == "Utilizado") utilizado = valor;
}

// --- Records ----------------------------------------------------------------------

void Acristalamiento::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GROUP ", grupo, colorGrupo);
  if (grupo.empty()) grupo = "Otro";
  leerCoeficienteSombra(lector, "SHADING-COEF ", factorSolar, colorFactorSolar);
  leerReal(lector, "GLASS-CONDUCTANCE ", &conductancia, &colorConductancia);
  std::int32_t sinEstado = 0;
  leerTexto(lector, "NAME_MURVANE ", nombreMurvane, sinEstado);

  std::string valor;
  leerTexto(lector, "LIBRARY ", valor, sinEstado);
  if (valor == "YES") libreria = true;
  valor.clear();
  leerTexto(lector, "UTIL ", valor, sinEstado);
  utilizado = valor == "YES";
  valor.clear();
  leerTexto(lector, "CHANGE ", valor, sinEstado);
  if (valor == "NO") puedeCambiar = false;
}

void Acristalamiento::leerBDLAbreviado(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "TYPE", tipoVidrio, colorTipoVidrio);
  if (tipoVidrio != "GLASS-TYPE-CODE") return;
  leerReal(lector, "GLASS-TYPE-CODE", &codigoVidrio, &colorCodigoVidrio);

  LeerBDL codigos(Directorios::dameInstancia()->dameRutaLibreria(kFicheroCodigos),
                  LeerBDL::Modo::Literal);
  const int n = codigos.contarEntradasLibreria("GLASS-TYPE-CODE");
  codigos.reiniciar();
  for (int i = 0; i < n; ++i) {
    std::string nombreEntrada, campo, descripcion;
    if (!codigos.dameSiguienteEntradaLibreria("GLASS-TYPE-CODE", nombreEntrada, campo, descripcion))
      break;
    double codigo = 0.0;
    if (!plataforma::convertirDoubleC(nombreEntrada, codigo)) continue;
    if (static_cast<float>(codigo) != codigoVidrio) continue;

    // The library-entry reader takes the further field first, then the name.
    LeerBDL valores(kFicheroValores, "GLASS-TYPE-CODE", campo, nombreEntrada);
    leerCoeficienteSombra(&valores, "SHDCOF", factorSolar, colorFactorSolar);
    std::vector<std::string> textos;
    leerListaReales(&valores, "FILMS-COND", textos);
    float uCentro = conductancia;
    if (valores.leerReal("U-CENTER", uCentro) != LeerBDL::AUSENTE) {
      colorConductancia = ESTADO_LEIDO;
      // The film values are used as the list holds them, with two decimals.
      std::vector<float> peliculas;
      for (const std::string& t : textos)
        peliculas.push_back(static_cast<float>(plataforma::leerDoubleC(t.c_str())));
      conductancia = conductanciaSinPeliculas(uCentro, peliculas);
    }
    return;  // only the first matching entry
  }
}

void Acristalamiento::escribirBDL(std::ostream& f) {
  if (libreria) return;
  f << entreComillas(nombre) << " = GLASS-TYPE\n";
  f << "     GROUP             = " << entreComillas(grupo) << "\n";
  f << "     TYPE              = SHADING-COEF\n";
  f << "     SHADING-COEF      = "
    << plataforma::formatoC("%14.7g", static_cast<double>(factorSolar / kFactorCoeficienteSombra))
    << "\n";
  f << "     GLASS-CONDUCTANCE = " << plataforma::formatoC("%14.7g", static_cast<double>(conductancia))
    << "\n";
  f << "     NAME_MURVANE      = " << entreComillas(nombreMurvane) << "\n";
  f << "     LIBRARY       =  NO\n";
  f << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
  if (!puedeCambiar) f << "    CHANGE          =  NO\n";
  f << "    ..\n";
}

void Acristalamiento::escribirBDLProyecto(std::ostream& f) { escribirBDL(f); }

void Acristalamiento::escribirCalculo(std::ostream& f) {
  if (!utilizado) return;
  f << entreComillas(nombre) << " = GLASS-TYPE\n";
  f << "     TYPE          = SHADING-COEF\n";
  f << "     SHADING-COEF  = " << plataforma::formatoC("%14.7g", static_cast<double>(factorSolar)) << "\n";
  f << "     GLASS-CONDUCT = " << plataforma::formatoC("%14.7g", static_cast<double>(conductancia))
    << "\n";
  f << "     ..\n";
}

void Acristalamiento::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
  pugi::xml_node nodo = documento.anadirNodo(padreXML, "GLASS-TYPE");
  documento.ponAtributo(nodo, "name", nombre);
  documento.ponTexto(documento.anadirNodo(nodo, "type"), "SHADING-COEF");
  documento.ponTexto(documento.anadirNodo(nodo, "shadingCoef"),
                     plataforma::formatoCorto(factorSolar / kFactorCoeficienteSombra));
  documento.ponTexto(documento.anadirNodo(nodo, "glassConductance"),
                     plataforma::formatoCorto(conductancia));
  documento.ponTexto(documento.anadirNodo(nodo, "library"), sinoDe(libreria));
  documento.ponTexto(documento.anadirNodo(nodo, "group"), grupo);
  documento.ponTexto(documento.anadirNodo(nodo, "nameMurvane"), nombreMurvane);
  documento.ponAtributo(documento.anadirNodo(nodo, "image"), "name", "picture.jpg");
}

void Acristalamiento::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen) return;
  origen->dameAtributoReal("Factor solar", factorSolar);
  origen->dameAtributoReal("Conductancia", conductancia);
  origen->dameAtributoReal("Glass tipo", codigoVidrio);
  origen->dameAtributoLogico("puedeCambiar", puedeCambiar);
  origen->dameAtributoTexto("Tipo", tipoVidrio);
  origen->dameAtributoTexto("Grupo", grupo);
  origen->dameAtributoTexto("Murvane", nombreMurvane);
  origen->dameAtributoTexto("Nombre completo", nombreCompleto);
  if (origen->esLibreria()) libreria = true;
}

void Acristalamiento::rellenarFilaResumen(std::vector<std::string>& fila) {
  if (!utilizado) return;
  fila.push_back(nombreCompleto);
  fila.push_back(plataforma::formatoDecimales(conductancia, 2));
  fila.push_back(plataforma::formatoDecimales(factorSolar, 2));
  const bool chileno = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
  fila.push_back(chileno && libreria ? "--" : "SI");
}
