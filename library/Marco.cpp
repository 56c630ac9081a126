#include "library/Marco.h"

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

void Marco::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
  else if (n == "frameWidth") valor = plataforma::formatoDecimales(anchoMarco, 2);
  else if (n == "frameConduct") valor = plataforma::formatoDecimales(conductanciaMarco, 2);
  else if (n == "frameAbs") valor = plataforma::formatoDecimales(absortividadMarco, 2);
  else if (n == "Grupo") valor = grupo;
  else if (n == "Nombre completo") valor = nombreLargo;
  else if (n == "Murvane") valor = nombreMurvane;
}

void Marco::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "frameWidth") valor = anchoMarco;
  else if (n == "frameConduct") valor = conductanciaMarco;
  else if (n == "frameAbs") valor = absortividadMarco;
}

void Marco::dameColorAtributo(const std::string& n, int& estado) {
  if (n == "Nombre") estado = colorNombre;
  else if (n == "frameWidth") estado = colorAnchoMarco;
  else if (n == "frameConduct") estado = colorConductanciaMarco;
  else if (n == "frameAbs") estado = colorAbsortividadMarco;
  else if (n == "Nombre completo") estado = colorNombreCompleto;
  else if (n == "Grupo") estado = colorGrupo;
}

void Marco::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Nombre") {
    if (!esNombreValido(valor)) {
      colorNombre = ESTADO_ERRONEO;
      return;
    }
    // The list's own name is no name for one of its items.
    if (!(padre && padre->dameNombre() == valor)) nombre = valor;
    colorNombre = ESTADO_ENTRADO;
  } else if (n == "frameWidth") {
    actualizarReal(anchoMarco, colorAnchoMarco, valor, 0.00001f, 1.0f, 0.1f);
  } else if (n == "frameConduct") {
    actualizarReal(conductanciaMarco, colorConductanciaMarco, valor, 0.0f, 7.14f, 5.6f);
  } else if (n == "frameAbs") {
    actualizarReal(absortividadMarco, colorAbsortividadMarco, valor, 0.00001f, 1.0f, 0.9f);
  } else if (n == "Grupo") {
    grupo = valor;
  } else if (n == "Nombre completo") {
    nombreLargo = valor;
  } else if (n == "Murvane") {
    nombreMurvane = valor;
  } else if (n == "Libreria") {
    libreria = valor == "YES";
  }
}

void Marco::ponAtributoReal(const std::string& n, float valor) {
  if (n == "frameWidth") anchoMarco = valor;
  else if (n == "frameConduct") conductanciaMarco = valor;
  else if (n == "frameAbs") absortividadMarco = valor;
}

void Marco::ponAtributoLogico(const std::string& n, bool valor) {
  if (n == "Utilizado") utilizado = valor;
}

// --- Records ----------------------------------------------------------------------

void Marco::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GROUP ", grupo, colorGrupo);
  if (grupo.empty()) grupo = "Otro";
  leerReal(lector, "FRAME-WIDTH ", &anchoMarco, &colorAnchoMarco);
  leerReal(lector, "FRAME-CONDUCT ", &conductanciaMarco, &colorConductanciaMarco);
  leerReal(lector, "FRAME-ABS ", &absortividadMarco, &colorAbsortividadMarco);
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
  if (libreria) return;
  f << " " << entreComillas(nombre) << " = NAME-FRAME\n";
  f << "      GROUP         = " << entreComillas(grupo) << "\n";
  f << "      FRAME-WIDTH   = " << numero(anchoMarco) << "\n";
  f << "      FRAME-CONDUCT = " << numero(conductanciaMarco) << "\n";
  f << "      FRAME-ABS     = " << numero(absortividadMarco) << "\n";
  f << "      NAME_MURVANE  = " << entreComillas(nombreMurvane) << "\n";
  f << "                LIBRARY       = NO\n";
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
