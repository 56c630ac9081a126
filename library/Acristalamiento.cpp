#include "library/Acristalamiento.h"

#include "library/CamposLibreria.h"
#include "library/bdLibreria.h"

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

// A refused name marks the entry error too.
const campos::Tabla Acristalamiento::kCampos{"Acristalamiento", [] {
  using A = Acristalamiento;
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre")
          .conEstado(&A::colorNombre)
          .alPonerTexto([](ObjetoBase& o, const std::string& v) {
            A& a = static_cast<A&>(o);
            if (!a.esNombreValido(v)) a.errorAcumulado = true;
            libreria::ponerNombre<A, &A::colorNombre>(o, v);
          }),
      campos::texto("Nombre completo", &A::nombreCompleto).conEstado(&A::colorNombreCompleto),
      campos::texto("Grupo", &A::grupo).conEstado(&A::colorGrupo),
      campos::texto("Murvane", &A::nombreMurvane),
      campos::texto("Tipo", &A::tipoVidrio).conEstado(&A::colorTipoVidrio).sin(campos::kPonTexto),
      campos::real("Factor solar", &A::factorSolar, &A::colorFactorSolar, 0.0f, 1.0f, kFactorSolarIndefinido,
                   campos::sinMenosCero(3))
          .con(campos::kPonReal),
      // More than nothing: the engine divides by it (the least the form's
      // two decimals show).
      campos::real("Conductancia", &A::conductancia, &A::colorConductancia, 0.01f, 7.14f, 5.6f, campos::sinMenosCero(2))
          .con(campos::kPonReal)
          .enRegistro("GLASS-CONDUCTANCE")
          .leidoPorElTipo()
          .enUnidad("W/m²K"),
      campos::real("Glass tipo", &A::codigoVidrio, campos::sinMenosCero(2)).conEstado(&A::colorCodigoVidrio),
      campos::logico("puedeCambiar", &A::puedeCambiar),
      campos::logico("Utilizado", &A::utilizado).sin(campos::kDameLogico)};
}(), nullptr, "GLASS-TYPE"};

// --- Records ----------------------------------------------------------------------

void Acristalamiento::leerCoeficienteSombra(LeerBDL* lector, const std::string& clave) {
  if (!lector) return;
  float sc = std::nanf("");
  if (lector->leerReal(clave, sc) == LeerBDL::AUSENTE) return;
  colorFactorSolar = ESTADO_LEIDO;
  if (std::isnan(sc)) return;
  // The coefficient is written to seven digits: a factor of 1 comes back a
  // little above it, and is taken as the 1 it was.
  double factor = static_cast<double>(sc) * kFactorCoeficienteSombra;
  const double maximo = kCampos.de(&Acristalamiento::factorSolar).maximo;
  if (factor > maximo && factor <= maximo * (1 + 1e-6)) factor = maximo;
  acotarLeido("Factor solar", factor);
}

void Acristalamiento::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GROUP ", grupo, colorGrupo);
  if (grupo.empty()) grupo = "Otro";
  leerCoeficienteSombra(lector, "SHADING-COEF ");
  leerCampo(lector, "GLASS-CONDUCTANCE ", "Conductancia");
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
    leerCoeficienteSombra(&valores, "SHDCOF");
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
  if (!bdLibreria::escribeRegistro(*this)) return;
  f << entreComillas(nombre) << " = GLASS-TYPE\n";
  f << "     GROUP             = " << entreComillas(grupo) << "\n";
  if (esPorCodigo()) {
    // Its values are its code's: the record keeps the code, which the
    // readers take them from again.
    f << "     TYPE              = GLASS-TYPE-CODE\n";
    f << "     GLASS-TYPE-CODE   = " << plataforma::formatoC("%g", static_cast<double>(codigoVidrio)) << "\n";
  } else {
    f << "     TYPE              = SHADING-COEF\n";
    f << "     SHADING-COEF      = "
      << plataforma::formatoC("%14.7g", static_cast<double>(factorSolar / kFactorCoeficienteSombra)) << "\n";
    f << "     GLASS-CONDUCTANCE = " << plataforma::formatoC("%14.7g", static_cast<double>(conductancia)) << "\n";
  }
  f << "     NAME_MURVANE      = " << entreComillas(nombreMurvane) << "\n";
  f << (libreria ? "     LIBRARY       =  YES\n" : "     LIBRARY       =  NO\n");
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
