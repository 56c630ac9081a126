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
    // psi and fRsi within their ranges; a refused one takes the kind's own
    // default.
    const std::string prefijo = std::string(tipos()[i].prefijo) + " ";
    float v = e.trans;
    if (registro.leerReal("TTL ", v) != LeerBDL::AUSENTE) acotarLeido((prefijo + "trans").c_str(), v, &e.transDefecto);
    v = e.efe;
    if (registro.leerReal("FRSI ", v) != LeerBDL::AUSENTE) acotarLeido((prefijo + "efe").c_str(), v, &e.efeDefecto);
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

namespace {
PuentesTermicos& puentes(ObjetoBase& o) { return static_cast<PuentesTermicos&>(o); }
}  // namespace

template <int I>
void PuentesTermicos::camposEncuentro(std::vector<campos::Campo>& v) {
  static const std::string prefijo = tipos()[I].prefijo;
  static const std::string puente = prefijo + " puente", trans = prefijo + " trans", efe = prefijo + " efe",
                           longitud = prefijo + " longitud";
  static constexpr auto encuentro = [](ObjetoBase& o) -> Encuentro& { return puentes(o).encuentros_[I]; };
  v.push_back(campos::propio(puente.c_str(), campos::Tipo::Texto)
                  .conEstado([](ObjetoBase& o, const char*) -> std::int32_t& { return encuentro(o).colorPuente; })
                  .alDarTexto([](ObjetoBase& o, std::string& t) {
                    Encuentro& e = encuentro(o);
                    if (e.colorPuente == ESTADO_DEFECTO) e.puente = e.puenteDefecto;
                    t = e.puente;
                  })
                  .alPonerTexto([](ObjetoBase& o, const std::string& t) {
                    Encuentro& e = encuentro(o);
                    o.actualizarTexto(e.puente, e.colorPuente, t, "");
                  }));
  campos::Campo psi = campos::real(
      trans.c_str(), [](ObjetoBase& o, const char*) -> float& { return encuentro(o).trans; },
      [](ObjetoBase& o, const char*) -> std::int32_t& { return encuentro(o).colorTrans; }, -2, 2, 0, 2);
  psi.enRegistro("TTL").leidoPorElTipo().enUnidad("W/mK");
  v.push_back(psi.alDarTexto([](ObjetoBase& o, std::string& t) {
                   Encuentro& e = encuentro(o);
                   if (e.colorTrans == ESTADO_DEFECTO) e.trans = e.transDefecto;
                   t = dosDecimales(e.trans);
                 })
                  .alPonerTexto([](ObjetoBase& o, const std::string& t) {
                    Encuentro& e = encuentro(o);
                    o.actualizarReal(e.trans, e.colorTrans, t, -2, 2, e.transDefecto);
                  })
                  .alPonerReal([](ObjetoBase& o, float r) {
                    Encuentro& e = encuentro(o);
                    e.trans = e.transDefecto = r;
                  }));
  campos::Campo frsi = campos::real(
      efe.c_str(), [](ObjetoBase& o, const char*) -> float& { return encuentro(o).efe; },
      [](ObjetoBase& o, const char*) -> std::int32_t& { return encuentro(o).colorEfe; }, 0, 1, 0, 2);
  frsi.enRegistro("FRSI").leidoPorElTipo();
  v.push_back(frsi.alDarTexto([](ObjetoBase& o, std::string& t) {
                    Encuentro& e = encuentro(o);
                    if (e.colorEfe == ESTADO_DEFECTO) e.efe = e.efeDefecto;
                    t = dosDecimales(e.efe);
                  })
                  .alPonerTexto([](ObjetoBase& o, const std::string& t) {
                    Encuentro& e = encuentro(o);
                    o.actualizarReal(e.efe, e.colorEfe, t, 0, 1, e.efeDefecto);
                  })
                  .alPonerReal([](ObjetoBase& o, float r) {
                    Encuentro& e = encuentro(o);
                    e.efe = e.efeDefecto = r;
                  }));
  campos::Campo largo = campos::propio(longitud.c_str(), campos::Tipo::Real).con(campos::kDameTexto | campos::kDameReal);
  largo.forma = 2;
  largo.real.funcion = [](ObjetoBase& o, const char*) -> float& { return encuentro(o).longitud; };
  v.push_back(largo);
  v.push_back(campos::propio(tipos()[I].marca, campos::Tipo::Logico).alPonerLogico([](ObjetoBase& o, bool) {
    encuentro(o).modificado = true;
  }));
}

const campos::Tabla PuentesTermicos::kCampos{"PuentesTermicos", [] {
  std::vector<campos::Campo> v;
  [&v]<int... I>(std::integer_sequence<int, I...>) { (camposEncuentro<I>(v), ...); }(std::make_integer_sequence<int, kTipos>{});
  return v;
}(), nullptr, "THERMAL-BRIDGE"};

void PuentesTermicos::ponModificados(bool valor) {
  for (Encuentro& e : encuentros_) e.modificado = valor;
}

void PuentesTermicos::rellenarFilaResumen(std::vector<std::string>& fila) {
  for (int i : kOrdenEscritura)
    if (encuentros_[i].modificado) fila.push_back(tipos()[i].leyenda);
}
