#include "library/Marco.h"

#include "library/CamposLibreria.h"
#include "library/bdLibreria.h"

#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

std::string numero(float valor) { return plataforma::formatoC("%14.7g", static_cast<double>(valor)); }

}  // namespace

Marco::Marco(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo = "Otro";
  libreria = false;
  utilizado = false;
}

Marco::~Marco() = default;

void Marco::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Marco>(n); });
}

// --- Attributes -----------------------------------------------------------------

const campos::Tabla Marco::kCampos{"Marco", [] {
  using M = Marco;
  constexpr int kDos = campos::sinMenosCero(2);
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre").conEstado(&M::colorNombre).alPonerTexto(libreria::ponerNombre<M, &M::colorNombre>),
      campos::real("frameWidth", &M::anchoMarco, &M::colorAnchoMarco, 0.00001f, 1.0f, 0.1f, kDos).con(campos::kPonReal),
      campos::real("frameConduct", &M::conductanciaMarco, &M::colorConductanciaMarco, 0.0f, 7.14f, 5.6f, kDos)
          .con(campos::kPonReal)
          .enRegistro("FRAME-CONDUCT")
          .leidoPorElTipo()
          .enUnidad("W/m²K"),
      campos::real("frameAbs", &M::absortividadMarco, &M::colorAbsortividadMarco, 0.00001f, 1.0f, 0.9f, kDos)
          .con(campos::kPonReal)
          .enRegistro("FRAME-ABS")
          .leidoPorElTipo(),
      campos::texto("Grupo", &M::grupo).conEstado(&M::colorGrupo),
      campos::texto("Nombre completo", &M::nombreLargo).conEstado(&M::colorNombreCompleto),
      campos::texto("Murvane", &M::nombreMurvane),
      campos::propio("Libreria", campos::Tipo::Texto).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        static_cast<Marco&>(o).libreria = v == "YES";
      }),
      campos::logico("Utilizado", &M::utilizado).sin(campos::kDameLogico)};
}(), nullptr, "WINDOW"};

// --- Records ----------------------------------------------------------------------

void Marco::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GROUP ", grupo, colorGrupo);
  if (grupo.empty()) grupo = "Otro";
  leerCampo(lector, "FRAME-WIDTH ", "frameWidth");
  leerCampo(lector, "FRAME-CONDUCT ", "frameConduct");
  leerCampo(lector, "FRAME-ABS ", "frameAbs");
  std::int32_t sinEstado = 0;
  leerTexto(lector, "NAME_MURVANE ", nombreMurvane, sinEstado);
  std::string valor;
  leerTexto(lector, "LIBRARY ", valor, sinEstado);
  if (valor == "YES") libreria = true;
  valor.clear();
  leerTexto(lector, "UTIL ", valor, sinEstado);
  utilizado = valor == "YES";
}

void Marco::escribirBDL(std::ostream& f) {
  if (!bdLibreria::escribeRegistro(*this)) return;
  f << " " << entreComillas(nombre) << " = NAME-FRAME\n";
  f << "      GROUP         = " << entreComillas(grupo) << "\n";
  f << "      FRAME-WIDTH   = " << numero(anchoMarco) << "\n";
  f << "      FRAME-CONDUCT = " << numero(conductanciaMarco) << "\n";
  f << "      FRAME-ABS     = " << numero(absortividadMarco) << "\n";
  f << "      NAME_MURVANE  = " << entreComillas(nombreMurvane) << "\n";
  f << (libreria ? "                LIBRARY       = YES\n" : "                LIBRARY       = NO\n");
  f << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n");
  f << "..\n";
}

void Marco::escribirBDLProyecto(std::ostream& f) { escribirBDL(f); }

void Marco::escribirCalculo(std::ostream& f) { escribirCalculo(f, anchoMarco); }

void Marco::escribirCalculo(std::ostream& f, float ancho) {
  if (!utilizado) return;
  f << "      FRAME-WIDTH   = " << numero(ancho) << "\n";
  f << "      FRAME-CONDUCT = " << numero(conductanciaMarco) << "\n";
}

void Marco::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
  pugi::xml_node nodo = documento.anadirNodo(padreXML, "Name-Frame");
  documento.ponAtributo(nodo, "name", nombre);
  auto hijo = [&](const char* etiqueta, const std::string& texto) {
    documento.ponTexto(documento.anadirNodo(nodo, etiqueta), texto);
  };
  hijo("group", grupo);
  hijo("frameWidth", plataforma::formatoCorto(anchoMarco));
  hijo("frameConduct", plataforma::formatoCorto(conductanciaMarco));
  hijo("frameAns", plataforma::formatoCorto(absortividadMarco));
  hijo("library", libreria ? "YES" : "NO");
  hijo("group", grupo);
  hijo("nameMurvane", nombreMurvane);
  documento.ponAtributo(documento.anadirNodo(nodo, "image"), "name", "picture.jpg");
}

void Marco::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen) return;
  origen->dameAtributoTexto("Grupo", grupo);
  origen->dameAtributoTexto("Murvane", nombreMurvane);
  origen->dameAtributoReal("frameWidth", anchoMarco);
  origen->dameAtributoReal("frameConduct", conductanciaMarco);
  origen->dameAtributoReal("frameAbs", absortividadMarco);
  if (origen->esLibreria()) libreria = true;
}

void Marco::rellenarFilaResumen(std::vector<std::string>& fila) {
  if (!utilizado) return;
  fila.push_back(nombre);
  fila.push_back(plataforma::formatoDecimales(conductanciaMarco, 2));
  fila.push_back(libreria ? "--" : "SI");
}
