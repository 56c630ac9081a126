#include "core/Vocabulario.h"

#include "core/ClavesMotor.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

namespace vocabulario {

namespace {

using Lista = std::vector<std::string_view>;

// The keys of the settings of the run, which the readers look for in the
// whole input: outside records, and in the records that carry them.
const Lista kGenerales = {
    "ALTITUDE", "BEGIN-DAY", "BEGIN-MONTH", "BUILDING-TYPE", "CALCULATION-METHOD", "COOLING-PERIOD", "END-DAY",
    "END-MONTH", "HEATING-PERIOD", "INTERNAL-PARTITIONS", "LATITUDE", "LONGITUD-DE-REFERENCIA",
    "MAX-INTERNAL-TEMPERATURE-SCH", "MIN-INTERNAL-TEMPERATURE-SCH", "NUM-HORAS", "PROGRAM", "START-DAY",
    "START-MONTH", "SUMMER-INTERNAL-TEMPERATURE", "TIME-STEP", "WINTER-INTERNAL-TEMPERATURE"};
// Outside records the main program also writes its change flags and the
// library's kind; the engine reads neither.
const Lista kSoloFuera = {"CAMBIO", "CAMBIO-MURVANE", "TEMPLARY"};

// A group of record kinds the engine reads, with the same keys.
struct Grupo {
  Lista tipos;
  Lista leidas;       // keys the engine reads
  Lista sinUso = {};  // keys the writers write and the engine leaves unused
  bool generales = false;      // the run's settings too
  bool vertices = false;       // V1, V2, ... (vertex lists)
  bool auxiliares = false;     // X1, X2, ... (a function's auxiliary names)
  bool entreComillas = false;  // quoted keys (the materials of a partition coefficient)
};

// The kinds the engine reads and their keys.
const Grupo kGrupos[] = {
    {{"EXTERIOR-WALL", "INTERIOR-WALL", "ROOF", "UNDERGROUND-WALL", "TROMBE-WALL", "COOL-PANEL"},
     {"ABS", "ABSORPTANCE", "ABSORPTANCE-FUNCTION", "AIR-FLOW-RATE", "AIR-RADIATOR", "AREA", "AZIMUTH", "BULB-REF",
      "BULB-TRA", "COMPROBAR-REQUISITOS-MINIMOS", "CONSTRUCTION", "DIAMETER", "EDGE-INSU-TRANSM", "FUNCTION-SCHEDULE",
      "GLASS-TYPE", "HEIGHT", "INSIDE-SOL-ABS", "INSIDE-VIS-REFL", "INT-WALL-TYPE", "LENGTH", "LOCATION", "METHOD",
      "N-DUCTS", "N-EXC", "NEXT-TO", "OUTSIDE-FILM-CONV-COEF-FUNCTION", "OUTSIDE-FILM-RAD-COEF-FUNCTION", "PDEC",
      "PERIMETRO", "POLYGON", "PROFILE-REPORT", "RADIANT-POINTS", "REF", "ROOFPOND", "RP-NEXT-TO", "TILT", "TRA",
      "TRAN-FUNC-NAME", "TYPE-TROMBE", "U-VALUE", "VIRTUAL-SURFACE", "WATER-FILM-COEF", "WATER-FLOW",
      "WATER-RADIATOR", "WATER-TEMP", "WIDTH", "X", "Y", "Z", "Z-GROUND"},
     {"AIRRADIATOR"}},
    {{"WINDOW"},
     {"ABS", "BULB-REF", "BULB-TRA", "COEFF", "CONDUCT-SCH", "FICH-RESULTADOS", "FRAME-ABS", "FRAME-CONDUCT",
      "FRAME-WIDTH", "GLASS-TYPE", "HEIGHT", "INF-COEF", "LAMAS-ANGLE", "LAMAS-DISTANCE", "LAMAS-REFLECTIVITY",
      "LAMAS-TRANSMISIVITY", "LAMAS-WIDTH", "LEFT-FIN-A", "LEFT-FIN-B", "LEFT-FIN-D", "LEFT-FIN-H",
      "OUTSIDE-FILM-CONV-COEF-FUNCTION", "OUTSIDE-FILM-RAD-COEF-FUNCTION", "OVERHANG-A", "OVERHANG-ANGLE",
      "OVERHANG-B", "OVERHANG-D", "OVERHANG-W", "POSITION-LAMAS", "RADIANT-POINTS", "REF", "RIGHT-FIN-A",
      "RIGHT-FIN-B", "RIGHT-FIN-D", "RIGHT-FIN-H", "SETBACK", "SHADING-SCH", "SPACER-TYPE", "TRA", "VIRTUAL-SURFACE",
      "VIS-TRANS", "WIDTH", "X", "Y"},
     {"GAP", "LINEW", "NAME-FRAME"}},
    {{"FLOOR"}, {"AZIMUTH", "MULTIPLIER", "POLYGON", "SPACE-HEIGHT", "X", "Y", "Z"}, {"FLOOR-HEIGHT", "PREVIOUS", "SHAPE"}},
    {{"SPACE"},
     {"AIR-CHANGES/HR", "AIR-FLOW-FROM", "AIR-FLOW-RATE", "AIR-FLOW-SCH", "AREA", "AZIMUTH", "CLASE-HIGROMETRIA",
      "DEPTH", "FLOOR-WEIGHT", "HEIGHT", "HIGROMETRIA-G", "HIGROMETRIA-HR", "HIGROMETRIA-n", "INF-FLOW/AREA",
      "INLET-CONDITIONS", "INLET-TYPE", "INLET-WALL", "INLET-X", "INLET-Y", "INTERIOR-RADIATION", "LOCATION",
      "MULTIPLIED", "MULTIPLIER", "OUTLET-CONDITIONS", "OUTLET-TYPE", "OUTLET-WALL", "OUTLET-X", "OUTLET-Y",
      "PEAK-LOAD-DELTA-T-SCH", "PEAK-LOAD-TEMP-S", "PEAK-LOAD-TEMP-SCH", "PEAK-LOAD-TEMP-W", "PEAK-LOAD-TYPE",
      "PILLARS-NUMBER", "POLYGON", "POWER", "RANGO-CONFORT", "SPACE-CONDITIONS", "SYSTEM-CONDITIONS", "TYPE",
      "VIRTUAL-SPACE", "VOLUME", "X", "Y", "Z"},
     {"C-AREA", "C-C-REND-LUM", "LIGHTING-W/AREA", "PDEC", "PILLARS-NUMBERS", "SHAPE", "SPACE-TYPE", "VEEI-OBJ",
      "VEEI-REF", "ZONE-TYPE"}},
    {{"SPACE-CONDITIONS"},
     {"AIR-CHANGES/HR", "AREA/PERSON", "COOLING-PONDERATION", "EQUIP-LATENT", "EQUIP-SCHEDULE", "EQUIP-SENSIBLE",
      "EQUIPMENT-KW", "EQUIPMENT-SENSIBLE", "EQUIPMENT-SPLIT-CR", "EQUIPMENT-W/AREA", "FRACCION-SOLAR-SUELO",
      "FURN-FRACTION", "FURN-WEIGHT", "HEATING-PONDERATION", "INF-FLOW/AREA", "INF-METHOD", "INF-SCHEDULE",
      "LIGHTING-KW", "LIGHTING-SCHEDULE", "LIGHTING-SPLIT-CR", "LIGHTING-TYPE", "LIGHTING-W/AREA",
      "NUMBER-OF-PEOPLE", "PEAK-LOAD-DELTA-T-SCH", "PEAK-LOAD-SOURCE-S", "PEAK-LOAD-SOURCE-W", "PEAK-LOAD-TEMP-S",
      "PEAK-LOAD-TEMP-SCH", "PEAK-LOAD-TEMP-W", "PEAK-LOAD-TYPE", "PEOPLE-HG-LAT", "PEOPLE-HG-SENS",
      "PEOPLE-SCHEDULE", "PEOPLE-SPLIT-CR", "RH-SCHEDULE", "TEMPERATURE"},
     {"EQUIPMENT-DESCRIPTION", "MET-LEVEL", "NAME", "PEOPLE-DESCRIPTION", "TYPE"}},
    {{"SYSTEM-CONDITIONS"},
     {"COOL-TEMP-SCH", "COOLING-SCHEDULE", "FAN-SCHEDULE", "FLOW/AREA", "HEAT-TEMP-SCH", "HEATING-SCHEDULE",
      "MAX-COOL-RATE", "MAX-HEAT-RATE", "OA-CONTROL", "OUTSIDE-AIR-FLOW", "RECOV-EFF", "RECOV-KW", "RECOV-TEMP",
      "SEASON-SCH", "THROTTLING-RANGE", "ZONAL-ZONE-METHOD"},
     {"COOLING-PONDERATION", "HEATING-PONDERATION", "NAME", "TYPE"}},
    {{"MATERIAL"},
     {"CONDUCTIVITY", "DENSITY", "POROSITY", "RESISTANCE", "SPECIFIC-HEAT", "THICKNESS", "TORTUOSITY", "TYPE",
      "VAPOUR-DIFFUSIVITY-FACTOR", "VAPOUR-RESISTANCE"},
     {"GROUP", "IMAGE", "LIBRARY", "NAME", "NAME_MURVANE", "THICKNESS_CHANGE", "THICKNESS_MAX", "THICKNESS_MIN",
      "UTIL", "VAPOUR-RESISTIVITY"}},
    {{"LAYERS"}, {"MATERIAL", "THICKNESS"}, {"GROUP", "LAYERS", "LIBRARY", "NAME_MURVANE", "TYPE", "UTIL"}},
    {{"CONSTRUCTION"}, {"LAYERS", "SURFACE-COATING", "TYPE", "U-VALUE"}},
    {{"GLASS-TYPE"},
     {"GLASS-CONDUCTANCE", "GLASS-TYPE-CODE", "SHADING-COEF", "SHADING-COEF-SUMMER", "TYPE"},
     {"CHANGE", "GLASS-CONDUCT", "GROUP", "LIBRARY", "NAME_MURVANE", "UTIL"}},
    {{"DAY-SCHEDULE-PD"}, {"TYPE", "VALUES"}, {"GROUP", "INDEX"}},
    {{"WEEK-SCHEDULE-PD"}, {"DAY-SCHEDULES"}, {"GROUP", "INDEX", "TYPE"}},
    {{"SCHEDULE-PD"}, {"DAY", "MONTH", "WEEK-SCHEDULES"}, {"GROUP", "INDEX", "TYPE"}},
    {{"POLYGON"}, {}, {}, false, true},
    {{"BUILD-PARAMETERS"},
     {"AZIMUTH", "CLASE-HIGROMETRIA", "D-AISLAMIENTO-PERIMETRAL", "DAYLIGHTING", "HIGROMETRIA-G", "HIGROMETRIA-HR",
      "HIGROMETRIA-n", "RA-AISLAMIENTO-PERIMETRAL", "STOP-AFTER-MINIMUM-REQUIREMENTS", "TYPE-BUILD", "X-REF",
      "Y-REF"},
     {"ANGLE", "HR", "ISPENINSULAR"},
     true},
    {{"RUN-PERIOD-PD"}, {}, {}, true},
    {{"BUILDING-SHADE", "FIXED-SHADE", "BLOCK-SHADE"},
     {"ABS", "AZIMUTH", "BULB-REF", "BULB-TRA", "HEIGHT", "REF", "REFL", "TILT", "TRA", "TRAN", "WIDTH", "X", "Y", "Z"},
     {"X-REF", "Y-REF", "Z-REF"},
     false,
     true},
    {{"VIRTUAL-SURFACE"},
     {"ABS", "AZIMUTH", "BULB-REF", "BULB-TRA", "HEIGHT", "RADIANT-POINTS", "REF", "TILT", "TRA", "WIDTH", "X", "Y",
      "Z"},
     {},
     false,
     true},
    {{"THERMAL-BRIDGE"}, {"ANGLE-MAX", "ANGLE-MIN", "EFE", "FRSI", "PARTITION", "TTL", "TYPE"}, {"BRIDGE-NAME"}},
    {{"POLLUTANT-CONDITIONS"},
     {"DIFFUSIVITY-ON-AIR", "JET-CONCENTRATIONS", "MOLECULAR-MASS", "OUTDOOR-AIR-CONCENTRATIONS", "POLLUTANT-LIST"}},
    {{"PARTITION-COEFFICIENT"}, {}, {}, false, false, false, true},
    {{"SURFACE-COATING"}, {"EMMI-POLLUTANT", "EMMI-RATE"}},
    {{"TRANSFER-FUNCTION"}, {"DEN-SERIES", "NUM-SERIES"}},
    {{"TRAN-FUNC-SERIES"}, {"VALUES"}},
    {{"INLET-TYPE"}, {"INLET-DIAMETER", "INLET-SHAPE", "INLET-X-DIMENSION", "INLET-Y-DIMENSION"}},
    {{"OUTLET-TYPE"}, {"OUTLET-DIAMETER", "OUTLET-SHAPE", "OUTLET-X-DIMENSION", "OUTLET-Y-DIMENSION"}},
    {{"INLET-CONDITIONS"}, {"INLET-T0", "INLET-V0"}},
    {{"OUTLET-CONDITIONS"}, {"EXTERNAL-PRESSURE"}},
    {{"PDEC"},
     {"DESIGN-AIR-FLOW", "DESIGN-DELTAT", "DESIGN-WATER-FLOW", "RH-MAX", "RH-MAX-TOWER", "RH-MIN", "SUPPLY-MAX-TOWER",
      "SUPPLY-MIN-TOWER"}},
    {{"AIR-RADIATOR"},
     {"AIR-FLOW-WIDTH", "AIR-INPUT-TEMP", "CHANNEL-THICKNESS", "EMISIVITY-1", "EMISIVITY-2", "EMISIVITY-3",
      "EMISIVITY-INT", "FUNCTION-SCHEDULE", "RADIATOR-LENGTH", "RADIATOR-WIDTH", "WIND-VELOCITY"}},
    {{"WATER-RADIATOR"},
     {"DISTANCE-PIPES", "EMISIVITY-1", "EMISIVITY-2", "EMISIVITY-3", "EXTERIOR-PIPE-D", "INTERIOR-PIPE-D", "ISOLANT-K",
      "ISOLANT-THICKNESS", "N-PIPES-WIDTH", "PIPE-K", "RADIATOR-LENGTH", "RADIATOR-WIDTH", "WATER-FLOW-WIDTH",
      "WATER-INPUT-TEMP", "WIND-VELOCITY"}},
    {{"ROOFPOND"},
     {"COVER-AIR", "COVER-CO", "COVER-SCH", "COVER-TH", "COVER-TR", "CP-NEXT-TO", "DEPTH", "DROP-RADIUS",
      "SPRAY-HEIGHT", "WATER-RADIATOR", "WCH", "WCH-SCH"}},
    {{"FUNCTION"}, {"CALCULATE", "VARIABLE"}, {}, false, false, true},
};

// Kinds of the construction database that the engine reads nothing of:
// their keys, as their writers write them and their readers take them, are
// checked for the main program's readers and the database's, not for the
// engine's (a hand-written input may carry anything in them).
const Grupo kDelPrograma[] = {
    // A window type; its reader also takes the glazing's and the frame's
    // values that older files wrote in it.
    {{"GAP"},
     {"FRAME-ABS", "FRAME-CONDUCT", "GLASS-CONDUCTANCE", "GLASS-TYPE", "GROUP", "GROUP-FRAME", "GROUP-GLASS",
      "INF-COEF", "ISDOOR", "LIBRARY", "NAME-FRAME", "NAME_MURVANE", "PORCENTAGE", "SHADING-COEF", "UTIL"}},
    {{"NAME-FRAME"}, {"FRAME-ABS", "FRAME-CONDUCT", "FRAME-WIDTH", "GROUP", "LIBRARY", "NAME_MURVANE", "UTIL"}},
    {{"BRIDGE"}, {"FI", "FRSI", "GROUP", "IMAGE", "LIBRARY", "NAME", "ZONE"}},
};

// Kinds the main program, its sibling export or its other files write that
// the engine reads nothing of: known, and not checked key by key.
const Lista kSinLeer = {"AUX-LINE",    "CASE-TYPE",     "COMPLIANCE",      "CURVE",     "DEFECTOS",
                        "DESCRIPTION", "DESCRIPTION-CONDICTION", "FRAMEK", "PLANE",     "PUENTETERMICO",
                        "SITE-PARAMETERS", "SPC-UNION", "SYSTEM",      "TYPE-GAP",  "WORK-SPACE", "ZONE"};

// Keys the main program's readers take from a record of the kind that no
// writer writes (older files): known to them, not to the engine.
const struct {
  std::string_view tipo;
  Lista claves;
} kSoloPrograma[] = {
    {"SPACE-CONDITIONS", {"COOL-TEMP-SCH", "HEAT-TEMP-SCH", "HEATING-SCHEDULE", "LIGHTING-HOURS-ON"}},
};

// The keys of the engine's defaults file that are no numbers of its key
// table: the engine's texts and list, and the systems and fuels the main
// program's Chilean compliance reads.
const Lista kTextosDefectos = {"AUTOMATIC-SHUTTER",       "INTERNAL-PARTITIONS",     "NO-HABITABLES",
                               "SEVERAL-OPTIONS",         "SPACER-TYPE",             "STOP-AFTER-MINIMUM-REQUIREMENTS",
                               "TYPE_PARTITION",          "ZONAL-TRACE",             "COMBUSTIBLE-CALEFACCION",
                               "COMBUSTIBLE-REFRIGERACION", "PODER-CALORIFICO",      "RENDIMIENTOS-CALEFACCION",
                               "RENDIMIENTOS-REFRIGERACION", "SISTEMAS-CALEFACCION", "SISTEMAS-REFRIGERACION"};

// The kinds a library of schedules and conditions holds.
const Lista kLibreria = {"DAY-SCHEDULE-PD", "WEEK-SCHEDULE-PD", "SCHEDULE-PD", "SPACE-CONDITIONS",
                         "SYSTEM-CONDITIONS"};

// The kinds a construction database holds; outside records it has the
// main program's change flags and its kind (kSoloFuera).
const Lista kBaseDatos = {"MATERIAL", "LAYERS", "GLASS-TYPE", "NAME-FRAME", "GAP", "BRIDGE"};

class Vocabulario {
 public:
  Vocabulario() {
    for (const Grupo& g : kGrupos)
      for (std::string_view t : g.tipos) grupos_.emplace(t, &g);
    for (const Grupo& g : kDelPrograma)
      for (std::string_view t : g.tipos) delPrograma_.emplace(t, &g);
    for (std::string_view t : kSinLeer) sinLeer_.insert(t);
    for (std::string_view c : kGenerales) generales_.insert(c);
  }

  bool conocido(std::string_view tipo, Lector lector) const {
    if (lector == Lector::Libreria) return esta(kLibreria, tipo);
    if (lector == Lector::BaseDatos) return esta(kBaseDatos, tipo);
    if (lector == Lector::Defectos) return tipo == "THERMAL-BRIDGE";
    if (lector == Lector::Proyecto) return true;
    return grupos_.count(tipo) || delPrograma_.count(tipo) || sinLeer_.count(tipo);
  }
  // The group of a kind whose keys the reader checks; null for the others.
  const Grupo* grupo(std::string_view tipo, Lector lector) const {
    if (const auto g = grupos_.find(tipo); g != grupos_.end()) return g->second;
    if (lector == Lector::Motor) return nullptr;
    const auto g = delPrograma_.find(tipo);
    return g == delPrograma_.end() ? nullptr : g->second;
  }
  bool general(std::string_view clave) const { return generales_.count(clave) > 0; }

  static bool esta(const Lista& lista, std::string_view clave) {
    return std::find(lista.begin(), lista.end(), clave) != lista.end();
  }

 private:
  std::unordered_map<std::string_view, const Grupo*> grupos_, delPrograma_;
  std::unordered_set<std::string_view> sinLeer_;
  std::unordered_set<std::string_view> generales_;
};

const Vocabulario& vocabulario() {
  static const Vocabulario v;
  return v;
}

bool esta(const Lista& lista, std::string_view clave) { return Vocabulario::esta(lista, clave); }

// Whether the main program's readers take the key from a record of the kind.
bool soloPrograma(std::string_view tipo, std::string_view clave) {
  for (const auto& p : kSoloPrograma)
    if (p.tipo == tipo && esta(p.claves, clave)) return true;
  return false;
}

// A letter followed by digits alone: V1, X12.
bool numerada(std::string_view clave, char letra) {
  return clave.size() >= 2 && clave[0] == letra &&
         std::all_of(clave.begin() + 1, clave.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string_view recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Parentheses opened and not closed in the text, quoted text left out.
int parentesisAbiertos(std::string_view s) {
  int n = 0;
  bool comillas = false;
  for (char c : s) {
    if (c == '"') comillas = !comillas;
    else if (!comillas && c == '(') ++n;
    else if (!comillas && c == ')') --n;
  }
  return n;
}

// Parentheses a key's value leaves open.  A value that starts with a quote
// is a text, which the readers take up to its next quote: nothing after
// that on its line opens a list (the writers write an author as
// `Juan "x (y` stands).
int parentesisDelValor(std::string_view valor) {
  const std::string_view v = recortar(valor);
  return !v.empty() && v.front() == '"' ? 0 : parentesisAbiertos(v);
}

bool comillasAbiertas(std::string_view s) { return std::count(s.begin(), s.end(), '"') % 2 != 0; }

// At most one line of what a message quotes.
std::string cita(std::string_view s) {
  constexpr std::size_t kLargo = 120;
  return s.size() <= kLargo ? std::string(s) : std::string(s.substr(0, kLargo)) + "...";
}

} // namespace

std::vector<Hallazgo> revisar(std::string_view texto, Lector lector, std::size_t maximo,
                              const std::vector<ClavesPropias>& propias) {
  const Vocabulario& v = vocabulario();
  std::vector<Hallazgo> hallados;
  std::string_view resto = texto;
  std::size_t numero = 0;
  int abiertos = 0;           // parentheses of a list that runs on over lines
  std::string nombre, tipo;   // the record being read; empty outside records
  const Grupo* grupo = nullptr;
  const ClavesPropias* propia = nullptr;  // the keys its reader gave for the record's kind
  bool sinRevisar = false;    // a record whose keys are not looked at (a kind not read, a faulty head)
  // True when no more are wanted.
  const auto anotar = [&](Falta falta, std::string_view que) {
    hallados.push_back({falta, numero, cita(que), nombre, tipo});
    return hallados.size() >= maximo;
  };
  while (!resto.empty() && hallados.size() < maximo) {
    const std::size_t fin = resto.find('\n');
    const std::string_view linea = recortar(resto.substr(0, fin));
    resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
    ++numero;
    if (abiertos > 0) {
      abiertos = std::max(0, abiertos + parentesisAbiertos(linea));
      continue;
    }
    if (linea.empty() || linea.front() == '$') continue;
    if (linea.substr(0, 2) == "..") {
      nombre.clear();
      tipo.clear();
      grupo = nullptr;
      propia = nullptr;
      sinRevisar = false;
      continue;
    }
    // A record's head: "name" = KIND, or the defaults of a kind.
    bool cabecera = false;
    std::string_view nuevoTipo;
    if (linea.substr(0, 16) == "SET-DEFAULT FOR ") {
      cabecera = true;
      nuevoTipo = recortar(linea.substr(16));
      nuevoTipo = nuevoTipo.substr(0, nuevoTipo.find_first_of(" \t"));
      nombre = "SET-DEFAULT FOR";
    } else if (linea.front() == '"') {
      const std::size_t cierre = linea.find('"', 1);
      const std::size_t igual = linea.find('=', cierre == std::string_view::npos ? 1 : cierre);
      if (igual == std::string_view::npos) continue;  // a banner
      if (cierre == std::string_view::npos) {
        if (anotar(Falta::ComillasSinCerrar, linea)) break;
        tipo = "?";
        grupo = nullptr;
        propia = nullptr;
        sinRevisar = true;
        continue;
      }
      if (grupo && grupo->entreComillas) {  // a key of its own: "material" = value
        abiertos = std::max(0, parentesisDelValor(linea.substr(igual + 1)));
        continue;
      }
      // The readers take a head only with a blank on each side of its "=".
      const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
      nombre = std::string(linea.substr(0, cierre + 1));
      if (igual == cierre + 1 || !blanco(linea[igual - 1]) || igual + 1 >= linea.size() || !blanco(linea[igual + 1])) {
        if (anotar(Falta::CabeceraMalEscrita, linea)) break;
        tipo = "?";
        grupo = nullptr;
        propia = nullptr;
        sinRevisar = true;
        continue;
      }
      cabecera = true;
      nuevoTipo = recortar(linea.substr(igual + 1));
      nuevoTipo = nuevoTipo.substr(0, nuevoTipo.find_first_of(" \t"));
    }
    if (cabecera) {
      tipo = std::string(nuevoTipo);
      grupo = v.grupo(nuevoTipo, lector);
      propia = nullptr;
      for (const ClavesPropias& p : propias)
        if (!grupo && p.tipo == nuevoTipo) propia = &p;
      sinRevisar = !grupo && !propia;
      if (!v.conocido(nuevoTipo, lector)) {
        if (anotar(Falta::TipoDesconocido, linea)) break;
        grupo = nullptr;
        propia = nullptr;
        sinRevisar = true;
      }
      continue;
    }

    // A key and its value; a line without "=" is a banner.
    const std::size_t igual = linea.find('=');
    if (igual == std::string_view::npos) continue;
    const std::string_view clave = recortar(linea.substr(0, igual));
    const std::string_view valor = linea.substr(igual + 1);
    abiertos = std::max(0, parentesisDelValor(valor));
    if (sinRevisar) continue;
    bool leida = false, conocida = false;
    if (tipo.empty()) {
      // Outside records: the engine's run settings; a library has none, a
      // database its change flags and kind.
      if (lector == Lector::BaseDatos) {
        conocida = esta(kSoloFuera, clave);
      } else if (lector == Lector::Defectos) {
        leida = clavesMotor::buscar(clavesMotor::Fichero::Defectos, "", clave) || esta(kTextosDefectos, clave);
        conocida = leida;
      } else if (lector != Lector::Libreria) {
        leida = v.general(clave);
        conocida = leida || esta(kSoloFuera, clave);
      }
    } else if (propia) {
      conocida = std::find(propia->claves.begin(), propia->claves.end(), clave) != propia->claves.end();
    } else {
      leida = esta(grupo->leidas, clave) || (grupo->generales && v.general(clave)) ||
              (grupo->vertices && numerada(clave, 'V')) || (grupo->auxiliares && numerada(clave, 'X')) ||
              (lector != Lector::Motor && soloPrograma(tipo, clave));
      conocida = leida || esta(grupo->sinUso, clave);
    }
    if (!conocida) {
      if (anotar(Falta::ClaveDesconocida, clave)) break;
      continue;
    }
    if (leida && comillasAbiertas(valor) && anotar(Falta::ComillasSinCerrar, linea)) break;
  }
  return hallados;
}

std::string mensajeMotor(const Hallazgo& h, const std::string& ruta) {
  const std::string donde = " en la línea " + std::to_string(h.linea) + " de " + ruta + ": " + h.cita;
  switch (h.falta) {
    case Falta::ComillasSinCerrar: return "Comillas sin cerrar" + donde;
    case Falta::CabeceraMalEscrita: return "Definición mal escrita (el \"=\" va entre blancos)" + donde;
    case Falta::TipoDesconocido: return "Tipo de registro desconocido" + donde;
    case Falta::ClaveDesconocida: break;
  }
  return "Palabra desconocida" + donde +
         (h.tipo.empty() ? " fuera de todo registro" : " en " + h.registro + " (" + h.tipo + ")");
}

std::string nota(const Hallazgo& h) {
  const std::string linea = " (línea " + std::to_string(h.linea) + ")";
  switch (h.falta) {
    case Falta::ComillasSinCerrar: return h.cita + ": comillas sin cerrar, no se ha leído" + linea;
    case Falta::CabeceraMalEscrita:
      return h.cita + ": definición mal escrita (el \"=\" va entre blancos), no se ha leído" + linea;
    case Falta::TipoDesconocido: return h.cita + ": registro de tipo desconocido, no se ha leído" + linea;
    case Falta::ClaveDesconocida: break;
  }
  return (h.tipo.empty() ? std::string() : h.registro + " (" + h.tipo + "), ") + h.cita +
         (h.tipo.empty() ? ": palabra desconocida fuera de todo registro" : ": palabra desconocida") +
         ", no se ha leído" + linea;
}

}  // namespace vocabulario
