#include "model/envelope/PuentesTermicos.h"

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "core/Formato.h"
#include "platform/Numeros.h"

#include <ostream>

namespace {

// The fixed lines of each record after FRSI.
const char* lineasFijas(int tipo) {
  switch (tipo) {
    case 0:
      return "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = SLAB\n"
             "      PARTITION   = YES\n";
    case 1:
      return "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = SLAB\n"
             "      PARTITION   = BOTH\n";
    case 2:
      return "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = SLAB\n"
             "      PARTITION   = BOTH\n";
    case 3:
      return "      ANGLE-MIN   = 0\n      ANGLE-MAX   = 135\n      TYPE        = MASONRY\n"
             "      PARTITION   = BOTH\n";
    case 4:
      return "      ANGLE-MIN   = 225\n      ANGLE-MAX   = 360\n      TYPE        = MASONRY\n"
             "      PARTITION   = BOTH\n";
    case 5: return "      TYPE        = WINDOW-FRAME\n";
    case 6: return "      TYPE        = PILLAR\n";
    case 7:
      return "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = MASONRY\n"
             "      PARTITION   = YES\n";
    case 8:
      return "      ANGLE-MIN   = 135\n      ANGLE-MAX   = 225\n      TYPE        = UNDER-EXT\n"
             "      PARTITION   = BOTH\n";
    default: return "";
  }
}

// Order of the records in files and of the captions in the report: the
// pillar before the window opening, the vertical junction before the
// ground slab.
constexpr std::array<int, 9> kOrdenEscritura = {0, 1, 2, 3, 4, 6, 5, 7, 8};

std::string dosDecimales(float v) { return Formato::decimales(v, 2); }

}  // namespace

const std::array<PuentesTermicos::Tipo, PuentesTermicos::kTipos>& PuentesTermicos::tipos() {
  // The record names are those stored in projects and read by the engine;
  // where a name says convex or concave against its caption, the caption
  // and the record's angles (seen from outside) tell the junction.
  static const std::array<Tipo, kTipos> t = {{
      {"For", "Forjado", "FRENTE_FORJADO", "Forjado"},
      {"EsqSal", "EsqSal", "UNION_CUBIERTA", "Esquina horizontal saliente"},
      {"EsqEnt", "EsqEnt", "ESQUINA_CONVEXA_FORJADO", "Esquina horizontal entrante"},
      {"CEsqSal", "CEsqSal", "ESQUINA_CONCAVA_CERRAMIENTO", "Esquina saliente"},
      {"CEsqEnt", "CEsqEnt", "ESQUINA_CONVEXA_CERRAMIENTO", "Esquina entrante"},
      {"CHue", "CHue", "HUECO_VENTANA", "Hueco ventana"},
      {"CPil", "CPil", "PILAR", "Pilar"},
      {"UniVer", "UniVer", "UNION_VERTICAL_ENT_EXT", "Unión vertical"},
      {"UniSol", "UniSol", "UNION_SOLERA_PAREDEXT", "Unión solera pared exterior"},
  }};
  return t;
}

PuentesTermicos::PuentesTermicos(const std::string& n) : ObjetoBase(n) { cargarDefectos(); }

int PuentesTermicos::tipoDeAtributo(const std::string& nombre, std::string& sufijo) {
  const std::size_t blanco = nombre.find(' ');
  if (blanco == std::string::npos) return -1;
  const std::string prefijo = nombre.substr(0, blanco);
  sufijo = nombre.substr(blanco + 1);
  for (int i = 0; i < kTipos; ++i)
    if (prefijo == tipos()[i].prefijo) return i;
  return -1;
}

int PuentesTermicos::tipoDeRegistro(const std::string& registro) {
  for (int i = 0; i < kTipos; ++i)
    if (registro == tipos()[i].registro) return i;
  return -1;
}

void PuentesTermicos::cargarDefectos() {
  LeerBDL lector(Directorios::dameInstancia()->dameRutaLibreria("Defectos.inp"));
  if (!lector.tieneTexto()) {
    Error::dameInstancia()->mostrarError(0, "Defectos");
    return;
  }
  for (const std::string& n : lector.dameNombres("THERMAL-BRIDGE")) {
    const int i = tipoDeRegistro(n);
    if (i < 0) continue;
    LeerBDL registro(lector, "THERMAL-BRIDGE", n);
    Encuentro& e = encuentros_[i];
    std::int32_t estado = 0;
    leerTexto(&registro, "BRIDGE-NAME ", e.puenteDefecto, estado);
    e.puente = e.puenteDefecto;
    e.colorPuente = e.colorTrans = e.colorEfe = ESTADO_DEFECTO;
  }
}

void PuentesTermicos::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  for (const std::string& n : lector->dameNombres("THERMAL-BRIDGE")) {
    const int i = tipoDeRegistro(n);
    if (i < 0) continue;
    LeerBDL registro(*lector, "THERMAL-BRIDGE", n);
    Encuentro& e = encuentros_[i];
    leerTexto(&registro, "BRIDGE-NAME ", e.puente, e.colorPuente);
    leerReal(&registro, "TTL ", &e.trans, &e.colorTrans);
    leerReal(&registro, "FRSI ", &e.efe, &e.colorEfe);
  }
}

void PuentesTermicos::escribirBDL(std::ostream& f) {
  for (int i : kOrdenEscritura) {
    const Encuentro& e = encuentros_[i];
    f << "\"" << tipos()[i].registro << "\" = THERMAL-BRIDGE\n"
      << "      BRIDGE-NAME = \"" << e.puente << "\"\n"
      << "      TTL         = " << plataforma::formatoC("%f", static_cast<double>(e.trans)) << "\n"
      << "      FRSI        = " << plataforma::formatoC("%f", static_cast<double>(e.efe)) << "\n"
      << lineasFijas(i) << "    ..\n";
  }
}

void PuentesTermicos::dameAtributoTexto(const std::string& a, std::string& v) {
  std::string sufijo;
  const int i = tipoDeAtributo(a, sufijo);
  if (i < 0) return;
  Encuentro& e = encuentros_[i];
  if (sufijo == "puente") {
    if (e.colorPuente == ESTADO_DEFECTO) e.puente = e.puenteDefecto;
    v = e.puente;
  } else if (sufijo == "trans") {
    if (e.colorTrans == ESTADO_DEFECTO) e.trans = e.transDefecto;
    v = dosDecimales(e.trans);
  } else if (sufijo == "efe") {
    if (e.colorEfe == ESTADO_DEFECTO) e.efe = e.efeDefecto;
    v = dosDecimales(e.efe);
  } else if (sufijo == "longitud") {
    v = dosDecimales(e.longitud);
  }
}

void PuentesTermicos::dameAtributoReal(const std::string& a, float& v) {
  std::string sufijo;
  const int i = tipoDeAtributo(a, sufijo);
  if (i < 0) return;
  const Encuentro& e = encuentros_[i];
  if (sufijo == "trans") v = e.trans;
  else if (sufijo == "efe") v = e.efe;
  else if (sufijo == "longitud") v = e.longitud;
}

void PuentesTermicos::dameColorAtributo(const std::string& a, int& estado) {
  std::string sufijo;
  const int i = tipoDeAtributo(a, sufijo);
  if (i < 0) return;
  const Encuentro& e = encuentros_[i];
  if (sufijo == "puente") estado = e.colorPuente;
  else if (sufijo == "trans") estado = e.colorTrans;
  else if (sufijo == "efe") estado = e.colorEfe;
}

void PuentesTermicos::ponAtributoTexto(const std::string& a, const std::string& v) {
  std::string sufijo;
  const int i = tipoDeAtributo(a, sufijo);
  if (i < 0) return;
  Encuentro& e = encuentros_[i];
  if (sufijo == "puente") actualizarTexto(e.puente, e.colorPuente, v, "");
  else if (sufijo == "trans") actualizarReal(e.trans, e.colorTrans, v, -2, 2, e.transDefecto);
  else if (sufijo == "efe") actualizarReal(e.efe, e.colorEfe, v, 0, 1, e.efeDefecto);
}

void PuentesTermicos::ponAtributoReal(const std::string& a, float v) {
  std::string sufijo;
  const int i = tipoDeAtributo(a, sufijo);
  if (i < 0) return;
  Encuentro& e = encuentros_[i];
  if (sufijo == "trans") e.trans = e.transDefecto = v;
  else if (sufijo == "efe") e.efe = e.efeDefecto = v;
}

void PuentesTermicos::ponAtributoLogico(const std::string& a, bool) {
  for (int i = 0; i < kTipos; ++i)
    if (a == tipos()[i].marca) encuentros_[i].modificado = true;
}

void PuentesTermicos::ponModificados(bool valor) {
  for (Encuentro& e : encuentros_) e.modificado = valor;
}

void PuentesTermicos::rellenarFilaResumen(std::vector<std::string>& fila) {
  for (int i : kOrdenEscritura)
    if (encuentros_[i].modificado) fila.push_back(tipos()[i].leyenda);
}
