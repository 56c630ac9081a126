/*
 * Holds a table of numeric entries of the input and defaults files, each with its limits, unit and
 * reason, and tells whether a number fits. The table is built once, on first use, and an index by
 * file, record kind and key points into it. A check goes from buscar, which finds the row or gives
 * null, to admite, which compares the number in single precision; for a refused number textoFuera
 * words the range through admitidos. Table and index do not change once built, so the pointers
 * handed out stay good for the run.
 */
#include "core/ClavesMotor.h"

#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "platform/Numeros.h"

namespace clavesMotor {

namespace {

constexpr double kSin = std::numeric_limits<double>::infinity();
// Marks an unused slot among the extra accepted values. A NaN equals nothing, itself included, so
// such a slot can never match a number by chance. It also means that the slot has to be recognised
// with std::isnan, as admite and admitidos do, since a comparison with == would never find it.
constexpr double kNada = std::numeric_limits<double>::quiet_NaN();

// The limits of an entry: [a, b], (a, b] and so on.
struct Limites {
  // Each limit is a number and a flag that is true when the number itself is excluded. admite
  // turns the flag into > or < instead of >= or <=, and admitidos into "más de" or "menos de".
  Cota minimo, maximo;
};
// Both ends belong to the range, so de(0, 1) takes 0 and 1. Equal ends leave a single value:
// de(11, 11) for DISCR-FI takes 11 alone.
constexpr Limites de(double a, double b) { return {{a, false}, {b, false}}; }
// The lower end is left out and the upper one kept. It suits quantities that a formula divides by:
// masDe(0, 1e8) for a space's VOLUME refuses 0 but takes 0.5 and 1e8.
constexpr Limites masDe(double a, double b) { return {{a, true}, {b, false}}; }
// The upper end is left out, for numbers of which the whole part counts. With hastaAntes(1, 13) a
// MONTH of 12.5 passes, its whole part being 12, while 13 is refused; de(1, 12) would have refused
// 12.5 as well.
constexpr Limites hastaAntes(double a, double b) { return {{a, false}, {b, true}}; }

// entrada spreads the form over two fields of Clave, the kind of number and the list flag. It
// tests for E and LR by equality, so a form added here without a change there would count as a
// single real. No form stands for a list of whole numbers: the months of HEATING-PERIOD are LR.
enum Forma { R, E, LR };  // a real, a whole number, a list of reals

// Builds one row of the table. An empty `tipos` puts the key among the run's settings, under no
// kind of record; otherwise it holds kinds separated by blanks. `tambien1` and `tambien2` are
// single values accepted although they lie outside the limits, such as -100 for
// SUMMER-INTERNAL-TEMPERATURE, whose range is 10 to 100, or -1e20 and 1e20 for MAX-HEAT-RATE. Left
// out, they are NaN and match nothing.
Clave entrada(Fichero f, Forma forma, std::string_view clave, std::string_view tipos, Limites l,
              std::string_view unidad, std::string_view razon, double tambien1 = kNada, double tambien2 = kNada) {
  // The values go in by position, so their order has to follow that of Clave's fields, which is
  // not the order of the parameters: the file comes third here and first there. Neighbours of the
  // same type, such as key and kinds or unit and reason, could be swapped without a compile error.
  Clave c{clave, tipos, f, forma == E ? Numero::Entero : Numero::Real, forma == LR, l.minimo, l.maximo, unidad, razon,
          {tambien1, tambien2}};
  return c;
}

// Kinds that share keys.
constexpr std::string_view kMuros = "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL";
// Shades take REFL and TRAN through this list, besides the REF, TRA and ABS they have through
// kOpticos. VIRTUAL-SURFACE is left out, so buscar finds no REFL in such a record.
constexpr std::string_view kSombras = "BUILDING-SHADE FIXED-SHADE BLOCK-SHADE";
// These kinds accept a HEIGHT or WIDTH of 0. The kinds of kMuros have rows of their own for the
// same two keys, where 0 is refused; a kind put in both lists would keep just the row that comes
// first in the table, the one for kMuros.
constexpr std::string_view kSuperficies = "BUILDING-SHADE FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE";
// tiposDe cuts these lists at blanks, so in a list written over several lines each piece but the
// last needs its final blank. Without the one after FIXED-SHADE the two pieces would join into
// FIXED-SHADEBLOCK-SHADE, which matches neither record, and both kinds would lose these rows
// without any error.
constexpr std::string_view kOpticos =
    "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL WINDOW BUILDING-SHADE FIXED-SHADE "
    "BLOCK-SHADE VIRTUAL-SURFACE";
// Kinds placed by X and Y. The row for Z writes out nearly the same list, without WINDOW, so a
// window is found for X and Y but not for Z. A kind added here does not reach Z unless that row
// changes too.
constexpr std::string_view kSituados =
    "FLOOR SPACE WINDOW EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL BUILDING-SHADE "
    "FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE";
// Kinds whose vertices are written as V1, V2 and so on. normal reduces such keys to V, so the one
// V row serves however many vertices a record has.
constexpr std::string_view kConVertices = "POLYGON BUILDING-SHADE FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE";
constexpr std::string_view kHigrometria = "SPACE BUILD-PARAMETERS";
// Infiltration and design temperatures may be given in the space itself or in its conditions, and
// one row for both keeps their limits equal. Keys that only one of the two takes name that kind in
// their own rows, as POWER and LIGHTING-W/AREA do.
constexpr std::string_view kCondicionesYEspacio = "SPACE SPACE-CONDITIONS";
constexpr std::string_view kRadiadores = "AIR-RADIATOR WATER-RADIATOR";

// What a coordinate can be: what a building and its site can hold, in
// metres either way.
constexpr double kCoordenada = 1e6;

// The file is part of the index key, so one key can have different limits in each file:
// FRAME-WIDTH goes up to 100 m in a WINDOW of the input and up to 1 m in the defaults.
constexpr Fichero I = Fichero::Entrada;
// Rows of the defaults file have no record kind, except the four of THERMAL-BRIDGE. buscar does
// not fall back for this file, so a setting such as HCINT is found with an empty kind and with no
// other.
constexpr Fichero D = Fichero::Defectos;

// Builds the whole table; tabla calls it once. A row is reached by file, kind and key together, so
// a key may have several rows as long as no kind repeats: HEIGHT has four, (0, 100] for a SPACE,
// [0.01, 1000] for a WINDOW, (0, 1000] for walls and [0, 10000] for shades and virtual surfaces.
// If two rows claimed the same file, kind and key, the index would keep the earlier one and drop
// the other silently. Otherwise the order of the rows makes no difference to buscar.
std::vector<Clave> construir() {
  // The shared reasons are pointers to string literals, which last as long as the program. The
  // rows keep views and copy no characters, so a std::string built in this function and given as a
  // reason would leave its row with a dangling view once construir returns.
  const char* const coordenada = "a coordinate of the site: either sign, within what a building and its site hold";
  const char* const angulo = "an angle: either sign turns the other way";
  // Goes with de(0, 1), both ends included. A share that something divides by needs masDe and a
  // reason of its own, as EMISIVITY-INT has: there 0 is refused.
  const char* const fraccion = "a share of what reaches the surface: 0 to 1";
  // Gives -1e6 to 1e6 m with both ends, the same for placement, vertices and the inlets and
  // outlets of a space. Zero and negative coordinates are as valid as positive ones.
  const Limites coord = de(-kCoordenada, kCoordenada);
  // The limits hold for the number as the file writes it, in the unit beside them, and nothing is
  // converted: HIGROMETRIA-HR lets 0.55 and 55 through alike, one a fraction and the other a
  // percentage. In the list rows the limits are those of each element, since admite takes one
  // number at a time. For the same reason relations between entries lie outside the table:
  // FRAME-WIDTH stops at 100 m, and whether it fits in half its window has to be settled where the
  // window's size is known.
  return {
      // ---- The run's settings (outside records, BUILD-PARAMETERS, RUN-PERIOD-PD).
      entrada(I, R, "LONGITUD-DE-REFERENCIA", "", de(-180, 180), "°",
              "the meridian of the legal time: east positive, west negative"),
      entrada(I, R, "LATITUDE", "", de(-90, 90), "°", "a latitude of the Earth: south negative"),
      entrada(I, R, "ALTITUDE", "", de(-500, 9000), "m", "an altitude a building stands at: the Dead Sea to the highest peaks"),
      entrada(I, R, "TIME-STEP", "", de(1, 3600), "s", "a step of a second to an hour"),
      entrada(I, E, "NUM-HORAS", "", de(1, 8760), "h", "hours of a run: at least one, at most a year's"),
      entrada(I, E, "BEGIN-DAY", "", de(1, 31), "", "a day of a month"),
      entrada(I, E, "START-DAY", "", de(1, 31), "", "a day of a month"),
      entrada(I, E, "END-DAY", "", de(1, 31), "", "a day of a month"),
      entrada(I, E, "BEGIN-MONTH", "", de(1, 12), "", "a month"),
      entrada(I, E, "START-MONTH", "", de(1, 12), "", "a month"),
      entrada(I, E, "END-MONTH", "", de(1, 12), "", "a month"),
      entrada(I, LR, "HEATING-PERIOD", "", de(0, 12), "", "months, or the single 0 for none"),
      entrada(I, LR, "COOLING-PERIOD", "", de(0, 12), "", "months, or the single 0 for none"),
      entrada(I, R, "SUMMER-INTERNAL-TEMPERATURE", "", de(10, 100), "°C",
              "a cooling set point: no room of the suite's uses is cooled below 10 °C (100 switches cooling off); "
              "-100 is none",
              -100),
      entrada(I, R, "WINTER-INTERNAL-TEMPERATURE", "", de(-100, 40), "°C",
              "a heating set point: no room of the suite's uses is heated above 40 °C (values of 60 to 70 are "
              "degrees Fahrenheit); a low one only heats less"),

      // ---- The building's parameters.
      entrada(I, R, "AZIMUTH", "BUILD-PARAMETERS FLOOR SPACE", de(-360, 360), "°", angulo),
      entrada(I, R, "X-REF", "BUILD-PARAMETERS", coord, "m", coordenada),
      entrada(I, R, "Y-REF", "BUILD-PARAMETERS", coord, "m", coordenada),
      entrada(I, R, "HIGROMETRIA-HR", kHigrometria, masDe(0, 100), "%",
              "the rooms' relative humidity (a value below 1 is a fraction)"),
      entrada(I, R, "HIGROMETRIA-G", kHigrometria, masDe(0, 1000), "kg/h",
              "the vapour the room's use produces: more than none, it is the hygrometry's own rule"),
      entrada(I, R, "HIGROMETRIA-n", kHigrometria, masDe(0, 50), "1/h",
              "the air changes that carry the vapour away: more than none (it divides)"),
      entrada(I, R, "CLASE-HIGROMETRIA", kHigrometria, de(3, 5), "", "the hygrometry classes 3, 4 and 5"),
      entrada(I, R, "D-AISLAMIENTO-PERIMETRAL", "BUILD-PARAMETERS", de(0, 100), "m",
              "the width of the ground floor's perimeter insulation"),
      entrada(I, R, "RA-AISLAMIENTO-PERIMETRAL", "BUILD-PARAMETERS", de(0, 100), "m2K/W",
              "the thermal resistance of the perimeter insulation"),

      // ---- Placement: coordinates and angles.
      entrada(I, R, "X", kSituados, coord, "m", coordenada),
      entrada(I, R, "Y", kSituados, coord, "m", coordenada),
      entrada(I, R, "Z", "FLOOR SPACE EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL "
                         "BUILDING-SHADE FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE",
              coord, "m", coordenada),
      entrada(I, LR, "V", kConVertices, coord, "m", coordenada),
      entrada(I, R, "AZIMUTH", "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL "
                               "BUILDING-SHADE FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE",
              de(-360, 360), "°", angulo),
      entrada(I, R, "TILT", "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL BUILDING-SHADE "
                            "FIXED-SHADE BLOCK-SHADE VIRTUAL-SURFACE",
              de(-360, 360), "°", "an angle from the horizontal facing up: folded into 0 to 180"),

      // ---- Floors and spaces.
      entrada(I, R, "SPACE-HEIGHT", "FLOOR", masDe(0, 100), "m",
              "the height of a floor's spaces: more than none, at most a hall of several storeys"),
      entrada(I, E, "MULTIPLIER", "FLOOR SPACE", de(1, 10000), "",
              "copies of a floor or a space, whole and at least one: a tower's storeys, a hotel's rooms"),
      entrada(I, E, "MULTIPLIED", "SPACE", de(0, 1), "", "a flag: 0 or 1"),
      entrada(I, R, "HEIGHT", "SPACE", masDe(0, 100), "m",
              "a room's height: more than none, at most an atrium or a hall of several storeys"),
      entrada(I, R, "AREA", "SPACE", masDe(0, 1e6), "m2", "a floor area: more than none, at most a square kilometre"),
      entrada(I, R, "VOLUME", "SPACE", masDe(0, 1e8), "m3", "a room's volume: more than none (it divides)"),
      entrada(I, E, "PILLARS-NUMBER", "SPACE", de(0, 10000), "", "pillars of a space, never negative"),
      entrada(I, R, "FLOOR-WEIGHT", "SPACE", de(0, 10000), "kg/m2",
              "mass of the floor per area: never negative, at most a thick concrete slab's (0 lets the zone "
              "compute its own weighting factors)"),
      entrada(I, R, "RANGO-CONFORT", "SPACE", de(0, 20), "K", "a comfort band around the set point"),
      entrada(I, R, "POWER", "SPACE", de(0, 100), "W/m2",
              "a lighting power per floor area: never negative, at most an operating theatre's twice over"),
      entrada(I, R, "INLET-X", "SPACE", coord, "m", coordenada),
      entrada(I, R, "INLET-Y", "SPACE", coord, "m", coordenada),
      entrada(I, R, "OUTLET-X", "SPACE", coord, "m", coordenada),
      entrada(I, R, "OUTLET-Y", "SPACE", coord, "m", coordenada),
      entrada(I, LR, "AIR-FLOW-RATE", "SPACE", de(0, 1e7), "m3/h",
              "air moved between zones: never negative (its source zone gives the direction)"),
      entrada(I, R, "PEAK-LOAD-TEMP-S", kCondicionesYEspacio, de(10, 100), "°C", "a summer design room temperature"),
      entrada(I, R, "PEAK-LOAD-TEMP-W", kCondicionesYEspacio, de(-100, 40), "°C", "a winter design room temperature"),

      // ---- Infiltration, people, lighting and equipment.
      entrada(I, R, "INF-FLOW/AREA", kCondicionesYEspacio, de(0, 100), "m3/h m2",
              "infiltrated air per floor area: never negative, at most 30 air changes of a 3 m room"),
      entrada(I, R, "AIR-CHANGES/HR", kCondicionesYEspacio, de(0, 50), "1/h",
              "air changes an hour: never negative, at most a kitchen extract's"),
      entrada(I, R, "TEMPERATURE", "SPACE-CONDITIONS", de(-50, 60), "°C",
              "a room's air temperature: within what a building's rooms can reach (values above 60 are degrees "
              "Fahrenheit)"),
      entrada(I, R, "NUMBER-OF-PEOPLE", "SPACE-CONDITIONS", de(0, 1e5), "", "people in a space: never negative"),
      entrada(I, R, "AREA/PERSON", "SPACE-CONDITIONS", de(0.1, 1e4), "m2",
              "floor area per person: it divides, and a standing crowd takes 0.3 m2 a person"),
      entrada(I, R, "PEOPLE-HG-SENS", "SPACE-CONDITIONS", de(0, 1000), "W",
              "a person's sensible heat: never negative, at most hard work's"),
      entrada(I, R, "PEOPLE-HG-LAT", "SPACE-CONDITIONS", de(0, 1000), "W",
              "a person's latent heat: never negative, at most hard work's"),
      entrada(I, R, "PEOPLE-SPLIT-CR", "SPACE-CONDITIONS", de(0, 1), "", "the convective share of a gain: 0 to 1"),
      entrada(I, R, "LIGHTING-SPLIT-CR", "SPACE-CONDITIONS", de(0, 1), "", "the convective share of a gain: 0 to 1"),
      entrada(I, R, "EQUIPMENT-SPLIT-CR", "SPACE-CONDITIONS", de(0, 1), "", "the convective share of a gain: 0 to 1"),
      entrada(I, R, "LIGHTING-KW", "SPACE-CONDITIONS", de(0, 1e4), "kW", "a space's lighting power: never negative"),
      entrada(I, R, "LIGHTING-W/AREA", "SPACE-CONDITIONS", de(0, 100), "W/m2",
              "a lighting power per floor area: never negative, at most an operating theatre's twice over"),
      entrada(I, R, "EQUIPMENT-KW", "SPACE-CONDITIONS", de(0, 1e5), "kW", "a space's equipment power: never negative"),
      entrada(I, R, "EQUIPMENT-W/AREA", "SPACE-CONDITIONS", de(0, 2000), "W/m2",
              "an equipment power per floor area: never negative, at most a computer room's"),
      entrada(I, R, "EQUIP-SENSIBLE", "SPACE-CONDITIONS", de(0, 100), "",
              "the sensible share of the equipment's gain: a fraction, or a percentage above 1"),
      entrada(I, R, "EQUIPMENT-SENSIBLE", "SPACE-CONDITIONS", de(0, 100), "",
              "the sensible share of the equipment's gain: a fraction, or a percentage above 1"),
      entrada(I, R, "PEAK-LOAD-SOURCE-W", "SPACE-CONDITIONS", de(0, 100), "", "a weighting of a gain: never negative"),
      entrada(I, R, "PEAK-LOAD-SOURCE-S", "SPACE-CONDITIONS", de(0, 100), "", "a weighting of a gain: never negative"),
      entrada(I, R, "HEATING-PONDERATION", "SPACE-CONDITIONS", de(0, 100), "", "a weighting of a gain: never negative"),
      entrada(I, R, "COOLING-PONDERATION", "SPACE-CONDITIONS", de(0, 100), "", "a weighting of a gain: never negative"),
      entrada(I, R, "FURN-FRACTION", "SPACE-CONDITIONS", de(0, 1), "", "the furniture's share of the solar gain: 0 to 1"),
      entrada(I, R, "FURN-WEIGHT", "SPACE-CONDITIONS", de(0, 1000), "kg/m2",
              "furniture mass per floor area: never negative, at most a library's stacks"),
      entrada(I, R, "FRACCION-SOLAR-SUELO", "SPACE-CONDITIONS", de(0, 1), "", "the floor's share of the solar gain: 0 to 1"),

      // ---- Systems.
      entrada(I, R, "MAX-HEAT-RATE", "SYSTEM-CONDITIONS", de(-1e9, 1e9), "W",
              "a heating capacity, of either sign (the balances take it as heating): at most a gigawatt, more "
              "than any building's plant; -1e20 and 1e20 are the main program's no limit",
              -1e20, 1e20),
      entrada(I, R, "MAX-COOL-RATE", "SYSTEM-CONDITIONS", de(-1e9, 1e9), "W",
              "a cooling capacity, of either sign (the balances take it as cooling): at most a gigawatt; -1e20 and "
              "1e20 are the main program's no limit",
              -1e20, 1e20),
      entrada(I, R, "FLOW/AREA", "SYSTEM-CONDITIONS", de(0, 100), "m3/h m2",
              "supply air per floor area: never negative, at most 30 air changes of a 3 m room"),
      entrada(I, R, "OUTSIDE-AIR-FLOW", "SYSTEM-CONDITIONS", de(0, 100), "m3/h m2",
              "outdoor air per floor area: never negative, at most 30 air changes of a 3 m room"),
      entrada(I, R, "RECOV-TEMP", "SYSTEM-CONDITIONS", de(-50, 60), "°C", "an air temperature of a heat recovery"),
      entrada(I, R, "RECOV-KW", "SYSTEM-CONDITIONS", de(0, 1e5), "kW", "a heat recovery's power: never negative"),
      entrada(I, R, "RECOV-EFF", "SYSTEM-CONDITIONS", de(0, 1), "", "an efficiency of heat recovery: 0 to 1"),
      entrada(I, R, "THROTTLING-RANGE", "SYSTEM-CONDITIONS", de(0, 20), "K", "a control band: never negative"),

      // ---- Materials, layers, constructions and glazings.
      entrada(I, R, "THICKNESS", "MATERIAL", masDe(0, 10), "m",
              "a layer's thickness: more than none (its models divide by it), at most the thickest wall's"),
      entrada(I, LR, "THICKNESS", "LAYERS", masDe(0, 10), "m",
              "a layer's thickness: more than none, at most the thickest wall's (\"&d\" keeps the material's)"),
      entrada(I, R, "CONDUCTIVITY", "MATERIAL", masDe(0, 1e4), "W/mK",
              "a conductivity: more than none (it divides); a real material's is at most copper's (380), but the "
              "reference building's layers are the project's with their conductivity scaled to the limit U, up to "
              "twenty times for a well-insulated wall"),
      entrada(I, R, "DENSITY", "MATERIAL", masDe(0, 20000), "kg/m3",
              "a density: more than none, at most the densest metal a building holds (lead, 11 340)"),
      entrada(I, R, "SPECIFIC-HEAT", "MATERIAL", masDe(0, 10000), "J/kgK",
              "a specific heat: more than none, at most twice water's (4 186)"),
      entrada(I, R, "RESISTANCE", "MATERIAL", de(0, 100), "m2K/W",
              "a thermal resistance: never negative, at most 20 m of the best insulation"),
      entrada(I, R, "VAPOUR-DIFFUSIVITY-FACTOR", "MATERIAL", masDe(0, 1e30), "",
              "a vapour diffusion resistance factor: more than none; 1e30 writes a vapour barrier (taken as 1e6)"),
      entrada(I, R, "VAPOUR-RESISTANCE", "MATERIAL", de(0, 1e30), "", "a vapour resistance: never negative"),
      entrada(I, R, "POROSITY", "MATERIAL", de(0, 1), "", "a share of the material's volume: 0 to 1"),
      entrada(I, R, "TORTUOSITY", "MATERIAL", de(0, 1000), "", "a tortuosity: never negative (0 takes no diffusion)"),
      entrada(I, R, "U-VALUE", "CONSTRUCTION", de(0, 50), "W/m2K",
              "a transmittance: never negative (0, a perfect insulator, takes a resistance of 1e6), at most a bare "
              "metal sheet's several times"),
      entrada(I, R, "U-VALUE", "UNDERGROUND-WALL", de(0, 1e7), "W/K",
              "the element's steady coupling with the ground: never negative"),
      entrada(I, R, "SHADING-COEF", "GLASS-TYPE", de(0, 1.2), "",
              "a shading coefficient: never negative, at most that of no glass over the clear reference glass (1 / 0.85, rounded up)"),
      entrada(I, R, "SHADING-COEF-SUMMER", "GLASS-TYPE", de(0, 1.2), "",
              "a shading coefficient: never negative, at most that of no glass over the clear reference glass (1 / 0.85, rounded up)"),
      entrada(I, R, "GLASS-CONDUCTANCE", "GLASS-TYPE", de(0, 20), "W/m2K",
              "a glazing's transmittance: never negative, at most a single pane's three times over"),

      // ---- Windows.
      entrada(I, R, "HEIGHT", "WINDOW", de(0.01, 1000), "m", "a window's side: at least a centimetre"),
      entrada(I, R, "WIDTH", "WINDOW", de(0.01, 1000), "m", "a window's side: at least a centimetre"),
      entrada(I, R, "FRAME-WIDTH", "WINDOW", de(0, 100), "m",
              "a frame's width: never negative (it must also fit in half the window)"),
      entrada(I, R, "FRAME-ABS", "WINDOW", de(0, 1), "", fraccion),
      entrada(I, R, "FRAME-CONDUCT", "WINDOW", de(0, 20), "W/m2K",
              "a frame's transmittance: never negative, at most a bare metal frame's three times over"),
      entrada(I, R, "INF-COEF", "WINDOW", de(0, 1000), "m3/h m2",
              "an air permeability at 100 Pa: never negative (60 marks an opaque door)"),
      entrada(I, R, "SETBACK", "WINDOW", de(0, 10), "m", "the depth of the window in its wall: never negative"),
      entrada(I, R, "OVERHANG-A", "WINDOW", de(-100, 100), "m",
              "an offset of the overhang from the window's edge: either side"),
      entrada(I, R, "OVERHANG-B", "WINDOW", de(-100, 100), "m",
              "an offset of the overhang from the window's edge: either side"),
      entrada(I, R, "OVERHANG-W", "WINDOW", de(0, 100), "m", "an overhang's size: never negative"),
      entrada(I, R, "OVERHANG-D", "WINDOW", de(0, 100), "m", "an overhang's size: never negative"),
      entrada(I, R, "OVERHANG-ANGLE", "WINDOW", de(0, 180), "°", "the angle of the overhang from the wall"),
      entrada(I, R, "LEFT-FIN-A", "WINDOW", de(-100, 100), "m", "an offset of the fin from the window's edge: either side"),
      entrada(I, R, "LEFT-FIN-B", "WINDOW", de(-100, 100), "m", "an offset of the fin from the window's edge: either side"),
      entrada(I, R, "LEFT-FIN-D", "WINDOW", de(0, 100), "m", "a fin's size: never negative"),
      entrada(I, R, "LEFT-FIN-H", "WINDOW", de(0, 100), "m", "a fin's size: never negative"),
      entrada(I, R, "RIGHT-FIN-A", "WINDOW", de(-100, 100), "m", "an offset of the fin from the window's edge: either side"),
      entrada(I, R, "RIGHT-FIN-B", "WINDOW", de(-100, 100), "m", "an offset of the fin from the window's edge: either side"),
      entrada(I, R, "RIGHT-FIN-D", "WINDOW", de(0, 100), "m", "a fin's size: never negative"),
      entrada(I, R, "RIGHT-FIN-H", "WINDOW", de(0, 100), "m", "a fin's size: never negative"),
      entrada(I, R, "LAMAS-WIDTH", "WINDOW", de(0, 10), "m", "a slat's width: never negative (0: no blind)"),
      entrada(I, R, "LAMAS-DISTANCE", "WINDOW", de(0, 10), "m", "the slats' spacing: never negative (0: no blind)"),
      entrada(I, R, "LAMAS-ANGLE", "WINDOW", de(-90, 90), "°", "the slats' angle, either way"),
      entrada(I, R, "LAMAS-TRANSMISIVITY", "WINDOW", de(0, 1), "", fraccion),
      entrada(I, R, "LAMAS-REFLECTIVITY", "WINDOW", de(0, 1), "", fraccion),
      entrada(I, LR, "COEFF", "WINDOW", de(0, 10), "", "multipliers of the glazing's sun and conductance: never negative"),
      entrada(I, R, "VIS-TRANS", "WINDOW", de(0, 1), "", fraccion),

      // ---- Walls, shades and virtual surfaces.
      entrada(I, R, "ABSORPTANCE", kMuros, de(0, 1), "", fraccion),
      entrada(I, R, "INSIDE-SOL-ABS", kMuros, de(0, 1), "", fraccion),
      entrada(I, R, "INSIDE-VIS-REFL", kMuros, de(0, 1), "", fraccion),
      entrada(I, R, "REF", kOpticos, de(0, 1), "", fraccion),
      entrada(I, R, "TRA", kOpticos, de(0, 1), "", fraccion),
      entrada(I, R, "ABS", kOpticos, de(0, 1), "", fraccion),
      entrada(I, R, "REFL", kSombras, de(0, 1), "", fraccion),
      entrada(I, R, "TRAN", kSombras, de(0, 1), "", fraccion),
      entrada(I, E, "RADIANT-POINTS",
              "EXTERIOR-WALL INTERIOR-WALL ROOF UNDERGROUND-WALL TROMBE-WALL COOL-PANEL WINDOW VIRTUAL-SURFACE",
              de(0, 10000), "", "sample points of a surface: never negative"),
      entrada(I, R, "HEIGHT", kMuros, masDe(0, 1000), "m", "a side of an element: more than none"),
      entrada(I, R, "WIDTH", kMuros, masDe(0, 1000), "m", "a side of an element: more than none"),
      entrada(I, R, "HEIGHT", kSuperficies, de(0, 1e4), "m",
              "a side of a rectangle: never negative (0 takes the record's own vertices)"),
      entrada(I, R, "WIDTH", kSuperficies, de(0, 1e4), "m",
              "a side of a rectangle: never negative (0 takes the record's own vertices)"),
      entrada(I, R, "AREA", "UNDERGROUND-WALL", de(0, 1e6), "m2", "an element's area: never negative"),
      entrada(I, R, "PERIMETRO", "UNDERGROUND-WALL", de(0, 1e5), "m", "an exposed perimeter: never negative"),
      entrada(I, R, "Z-GROUND", "UNDERGROUND-WALL", de(-1000, 1000), "m",
              "the depth of the element below the ground, written either way"),
      entrada(I, R, "EDGE-INSU-TRANSM", "UNDERGROUND-WALL", de(-10, 10), "W/mK",
              "a linear transmittance: negative where the edge insulation saves heat"),
      entrada(I, R, "AIR-FLOW-RATE", "TROMBE-WALL", de(0, 1e5), "m3/h", "air through the wall's gap: never negative"),
      entrada(I, R, "WATER-TEMP", "COOL-PANEL", de(0, 100), "°C", "the temperature of liquid water"),
      entrada(I, R, "WATER-FLOW", "COOL-PANEL", masDe(0, 1000), "kg/s", "the panel's water flow: more than none"),
      entrada(I, R, "DIAMETER", "COOL-PANEL", de(0, 1), "m", "a duct's diameter: never negative"),
      entrada(I, R, "LENGTH", "COOL-PANEL", de(0, 1e4), "m", "a duct's length: never negative"),
      entrada(I, R, "N-DUCTS", "COOL-PANEL", de(0, 1e4), "", "ducts of a panel: never negative"),
      entrada(I, R, "WATER-FILM-COEF", "COOL-PANEL", de(0, 1e5), "W/m2K", "a film coefficient: never negative"),
      entrada(I, E, "N-EXC", "COOL-PANEL", de(0, 1000), "", "the panel's excitations: never negative"),

      // ---- Thermal bridges (input and defaults file).
      entrada(I, R, "TTL", "THERMAL-BRIDGE", de(-10, 10), "W/mK",
              "a linear transmittance: negative at a corner measured outside"),
      entrada(I, R, "FRSI", "THERMAL-BRIDGE", de(0, 1), "", "a temperature factor: 0 to 1"),
      entrada(I, R, "EFE", "THERMAL-BRIDGE", de(0, 1), "", "a temperature factor: 0 to 1"),
      entrada(I, R, "ANGLE-MIN", "THERMAL-BRIDGE", de(0, 360), "°", "an angle between two faces"),
      entrada(I, R, "ANGLE-MAX", "THERMAL-BRIDGE", de(0, 360), "°", "an angle between two faces"),

      // ---- Schedules.
      entrada(I, LR, "VALUES", "DAY-SCHEDULE-PD", de(-100, 100), "",
              "an hour's value: -100 to 100 (a set point's off values); each TYPE narrows it"),
      entrada(I, LR, "MONTH", "SCHEDULE-PD", hastaAntes(1, 13), "", "a period's end month (its whole part)"),
      entrada(I, LR, "DAY", "SCHEDULE-PD", hastaAntes(1, 32), "", "a period's end day of its month (its whole part)"),

      // ---- The direct method's systems and the zonal model.
      entrada(I, LR, "VALUES", "TRAN-FUNC-SERIES", de(-1e6, 1e6), "", "coefficients of a transfer function, of either sign"),
      entrada(I, R, "INLET-DIAMETER", "INLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "INLET-X-DIMENSION", "INLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "INLET-Y-DIMENSION", "INLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "OUTLET-DIAMETER", "OUTLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "OUTLET-X-DIMENSION", "OUTLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "OUTLET-Y-DIMENSION", "OUTLET-TYPE", masDe(0, 100), "m", "an opening's size: more than none"),
      entrada(I, R, "INLET-T0", "INLET-CONDITIONS", de(173.15, 373.15), "K", "an air temperature of -100 to 100 °C"),
      entrada(I, R, "INLET-V0", "INLET-CONDITIONS", de(0, 100), "m/s", "an air speed: never negative"),
      entrada(I, R, "EXTERNAL-PRESSURE", "OUTLET-CONDITIONS", de(-1e4, 1e4), "Pa",
              "a pressure relative to the room, of either sign"),
      entrada(I, R, "DESIGN-AIR-FLOW", "PDEC", de(0, 1000), "m3/s", "a tower's air flow: never negative"),
      entrada(I, R, "DESIGN-DELTAT", "PDEC", de(0, 50), "K", "a temperature drop: never negative"),
      entrada(I, R, "DESIGN-WATER-FLOW", "PDEC", de(0, 100), "kg/s", "a tower's water flow: never negative"),
      entrada(I, R, "RH-MAX", "PDEC", de(0, 100), "%", "a relative humidity"),
      entrada(I, R, "RH-MIN", "PDEC", de(0, 100), "%", "a relative humidity"),
      entrada(I, R, "RH-MAX-TOWER", "PDEC", de(0, 100), "%", "a relative humidity"),
      entrada(I, R, "SUPPLY-MAX-TOWER", "PDEC", de(-50, 60), "°C", "an air temperature"),
      entrada(I, R, "SUPPLY-MIN-TOWER", "PDEC", de(-50, 60), "°C", "an air temperature"),
      entrada(I, R, "AIR-INPUT-TEMP", "AIR-RADIATOR", de(-50, 100), "°C", "an air temperature"),
      entrada(I, R, "AIR-FLOW-WIDTH", "AIR-RADIATOR", de(0, 100), "kg/s m", "an air flow: never negative"),
      entrada(I, R, "CHANNEL-THICKNESS", "AIR-RADIATOR", masDe(0, 1), "m", "a channel's depth: more than none (it divides)"),
      entrada(I, R, "EMISIVITY-INT", "AIR-RADIATOR", masDe(0, 1), "", "an emissivity: more than none (it divides)"),
      entrada(I, R, "EMISIVITY-1", kRadiadores, de(0, 1), "", "an emissivity: 0 to 1"),
      entrada(I, R, "EMISIVITY-2", kRadiadores, de(0, 1), "", "an emissivity: 0 to 1"),
      entrada(I, R, "EMISIVITY-3", kRadiadores, de(0, 1), "", "an emissivity: 0 to 1"),
      entrada(I, R, "RADIATOR-LENGTH", kRadiadores, de(0, 1000), "m", "a radiator's side: never negative"),
      entrada(I, R, "RADIATOR-WIDTH", kRadiadores, masDe(0, 1000), "m", "a radiator's side: more than none"),
      entrada(I, R, "WIND-VELOCITY", kRadiadores, de(0, 100), "m/s", "a wind speed: never negative"),
      entrada(I, R, "WATER-INPUT-TEMP", "WATER-RADIATOR", de(0, 100), "°C", "the temperature of liquid water"),
      entrada(I, R, "WATER-FLOW-WIDTH", "WATER-RADIATOR", masDe(0, 100), "kg/s m", "a water flow: more than none"),
      entrada(I, R, "N-PIPES-WIDTH", "WATER-RADIATOR", de(0, 1e4), "", "pipes of a radiator: never negative"),
      entrada(I, R, "DISTANCE-PIPES", "WATER-RADIATOR", masDe(0, 10), "m", "the pipes' spacing: more than none"),
      entrada(I, R, "EXTERIOR-PIPE-D", "WATER-RADIATOR", masDe(0, 1), "m", "a pipe's diameter: more than none"),
      entrada(I, R, "INTERIOR-PIPE-D", "WATER-RADIATOR", masDe(0, 1), "m", "a pipe's diameter: more than none (it divides)"),
      entrada(I, R, "PIPE-K", "WATER-RADIATOR", masDe(0, 500), "W/mK", "a conductivity: more than none (it divides)"),
      entrada(I, R, "ISOLANT-K", "WATER-RADIATOR", masDe(0, 10), "W/mK", "a conductivity: more than none (it divides)"),
      entrada(I, R, "ISOLANT-THICKNESS", "WATER-RADIATOR", de(0, 1), "m", "an insulation's thickness: never negative"),
      entrada(I, R, "DEPTH", "ROOFPOND", de(0.001, 0.305 / (2 * 0.1074)), "m",
              "the water depth the pond's model holds"),
      entrada(I, R, "SPRAY-HEIGHT", "ROOFPOND", de(0, 100), "m", "a height: never negative"),
      entrada(I, R, "DROP-RADIUS", "ROOFPOND", de(0, 0.1), "m", "a drop's radius: never negative"),
      entrada(I, R, "WCH", "ROOFPOND", de(0, 1e4), "", "a share of the watering: never negative"),
      entrada(I, R, "COVER-TR", "ROOFPOND", de(0, 1), "", fraccion),
      entrada(I, R, "COVER-TH", "ROOFPOND", de(0, 1), "m", "a cover's thickness: never negative"),
      entrada(I, R, "COVER-CO", "ROOFPOND", de(0, 10), "W/mK", "a cover's conductivity: never negative"),
      entrada(I, LR, "OUTDOOR-AIR-CONCENTRATIONS", "POLLUTANT-CONDITIONS", de(0, 1), "kg/kg",
              "a mass fraction: 0 to 1"),
      entrada(I, LR, "JET-CONCENTRATIONS", "POLLUTANT-CONDITIONS", de(0, 1), "kg/kg", "a mass fraction: 0 to 1"),
      entrada(I, LR, "MOLECULAR-MASS", "POLLUTANT-CONDITIONS", masDe(0, 1000), "g/mol", "a molar mass: more than none"),
      entrada(I, LR, "DIFFUSIVITY-ON-AIR", "POLLUTANT-CONDITIONS", de(0, 1), "m2/s", "a diffusivity: never negative"),
      entrada(I, LR, "EMMI-RATE", "SURFACE-COATING", de(0, 1e12), "", "an emission rate: never negative"),
      entrada(I, R, "\"\"", "PARTITION-COEFFICIENT", de(0, 1e6), "", "a partition coefficient: never negative"),

      // ---- The defaults file: the run's default settings ...
      entrada(D, R, "LONGITUD-DE-REFERENCIA", "", de(-180, 180), "°",
              "the meridian of the legal time: east positive, west negative"),
      entrada(D, E, "NUM-HORAS", "", de(1, 8760), "h", "hours of a run: at least one, at most a year's"),
      entrada(D, R, "DELTAT", "", de(1, 3600), "s", "a step of a second to an hour"),
      // ... air and rooms ...
      entrada(D, R, "ROCP", "", masDe(0, 1e4), "J/m3K", "the air's heat capacity per volume (1 210 at 20 °C)"),
      entrada(D, R, "RH-MAX", "", de(0, 100), "%", "a relative humidity"),
      entrada(D, R, "RH-MIN", "", de(0, 100), "%", "a relative humidity"),
      entrada(D, R, "FURN-FRACTION", "", de(0, 1), "", "the furniture's share of the solar gain: 0 to 1"),
      entrada(D, R, "FURN-WEIGHT", "", de(0, 1000), "kg/m2", "furniture mass per floor area: never negative"),
      entrada(D, R, "FURN-CP", "", masDe(0, 10000), "J/kgK", "a specific heat: more than none"),
      // ... surfaces ...
      entrada(D, R, "HCINT", "", masDe(0, 100), "W/m2K",
              "a film coefficient: more than none (the convective shares divide by the film)"),
      entrada(D, R, "HRINT", "", masDe(0, 100), "W/m2K",
              "a film coefficient: more than none (the convective shares divide by the film)"),
      entrada(D, R, "HCINT-HOR", "", de(0, 100), "W/m2K", "a film coefficient: never negative"),
      entrada(D, R, "HRINT-HOR", "", de(0, 100), "W/m2K", "a film coefficient: never negative"),
      entrada(D, R, "HCEXT", "", de(0, 200), "W/m2K", "a film coefficient: never negative"),
      entrada(D, R, "HREXT", "", de(0, 100), "W/m2K", "a film coefficient: never negative"),
      entrada(D, R, "HPINT", "", de(0, 1), "m/s", "a mass-transfer coefficient: never negative"),
      entrada(D, R, "HPOUT", "", de(0, 1), "m/s", "a mass-transfer coefficient: never negative"),
      entrada(D, R, "ABS-CORTA", "", de(0, 1), "", fraccion),
      entrada(D, R, "EMISIVIDAD", "", de(0, 1), "", "an emissivity: 0 to 1"),
      entrada(D, R, "FF-SKY-C", "", de(0, 1), "", "a view factor: 0 to 1"),
      entrada(D, R, "GROUND-REFLECTANCE", "", de(0, 1), "", "an albedo: 0 to 1"),
      entrada(D, E, "DISCR-FI", "", de(11, 11), "", "the sky grid's azimuth samples: the excitation takes 11"),
      entrada(D, E, "DISCR-TE", "", de(7, 7), "", "the sky grid's altitude samples: the excitation takes 7"),
      entrada(D, E, "NUM-PUN-VEN", "", de(1, 100), "", "sample points of a side: at least one"),
      entrada(D, E, "NUM-PUN-MUR", "", de(1, 100), "", "sample points of a side: at least one"),
      // ... transfer functions and finite differences ...
      entrada(D, E, "MAX-DEN", "", de(1, 100), "", "terms of a series: at least one"),
      entrada(D, E, "MIN-NUM", "", de(1, 100), "", "terms of a series: at least one"),
      entrada(D, E, "MAX-NUM", "", de(1, 1000), "", "terms of a series: at least one"),
      entrada(D, E, "NINT-WF", "", de(1, 10000), "h", "hours of a unit response: at least one"),
      entrada(D, R, "TINIFINITEDIFFERENCES", "", de(-50, 60), "°C", "a room temperature to start from"),
      entrada(D, R, "TAUMUROANCHO", "", masDe(0, 1e9), "s", "a time constant: more than none"),
      entrada(D, E, "NFRMUROS", "", de(1, 100000), "h", "hours of a response: at least one"),
      entrada(D, R, "EIGENRATIO", "", de(1, 1e12), "", "a ratio of eigenvalues: at least one"),
      entrada(D, R, "VAPOUR-DIFFUSIVITY-FACTOR", "", masDe(0, 1e30), "",
              "a vapour diffusion resistance factor: more than none"),
      // ... ground ...
      entrada(D, R, "GROUND-K", "", masDe(0, 10), "W/mK", "the soil's conductivity: more than none (it divides)"),
      entrada(D, R, "GROUND-L", "", masDe(0, 100), "m", "the ground layer's depth: more than none"),
      entrada(D, R, "GROUND-SH", "", masDe(0, 10000), "J/kgK", "a specific heat: more than none"),
      entrada(D, R, "GROUND-RO", "", masDe(0, 20000), "kg/m3", "a density: more than none"),
      entrada(D, R, "GROUND-R", "", de(0, 100), "m2K/W", "a resistance: never negative"),
      entrada(D, R, "GROUND-RV", "", masDe(0, 1e30), "", "a vapour diffusion resistance factor: more than none"),
      entrada(D, R, "GROUND-EIT", "", de(-10, 10), "W/mK", "a linear transmittance: negative where it saves heat"),
      entrada(D, R, "GROUND-L2DSTEADY", "", de(0, 1e7), "W/K", "a steady coupling with the ground: never negative"),
      entrada(D, R, "GROUND-ZGROUND", "", de(-1000, 1000), "m", "a depth below the ground, written either way"),
      entrada(D, R, "GROUND-HEIGHT", "", de(0, 1000), "m", "a height: never negative"),
      // ... the building ...
      entrada(D, R, "ALTURA-FORJADO", "", de(0, 10), "m", "a slab's depth: never negative"),
      entrada(D, E, "PILARES-POR-ZONA", "", de(0, 10000), "", "pillars of a zone: never negative"),
      entrada(D, R, "PERMEABILIDAD", "", de(0, 1000), "m3/h m2", "an air permeability at 100 Pa: never negative"),
      entrada(D, R, "DELTAP-ENSAYO-PERMEABILIDAD", "", masDe(0, 1e4), "Pa", "a test pressure: more than none (it divides)"),
      entrada(D, R, "DEMANDA-MINIMA-CALEFACCION", "", de(-1e6, 0), "Wh/m2", "a heating demand: negative, as demands are written"),
      entrada(D, R, "DEMANDA-MINIMA-REFRIGERACION", "", de(0, 1e6), "Wh/m2", "a cooling demand: never negative"),
      // ... windows ...
      entrada(D, R, "FRAME-WIDTH", "", de(0, 1), "m", "a frame's width: never negative"),
      entrada(D, R, "FRAME-ABS", "", de(0, 1), "", fraccion),
      entrada(D, R, "FRAME-CONDUCT", "", de(0, 20), "W/m2K", "a frame's transmittance: never negative"),
      entrada(D, R, "SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", "", de(0, 1), "", "a multiplier of the sun let in: 0 to 1"),
      entrada(D, R, "SHUTTER-CONDUCTANCE-FACTOR", "", de(0, 10), "", "a multiplier of the conductance: never negative"),
      entrada(D, R, "SHUTTER-PERCENTAGE", "", de(0, 100), "%", "a share of the windows: 0 to 100"),
      // ... the zonal model ...
      entrada(D, E, "JET-PARTITION", "", de(1, 100), "", "cells across: at least one"),
      entrada(D, E, "CROSS-PARTITION", "", de(1, 100), "", "cells across: at least one"),
      entrada(D, E, "X-PARTITION", "", de(1, 100), "", "cells across: at least one"),
      entrada(D, E, "Y-PARTITION", "", de(1, 100), "", "cells across: at least one"),
      entrada(D, E, "Z-PARTITION", "", de(1, 100), "", "cells across: at least one"),
      entrada(D, R, "AIR-TEMPERATURE", "", de(173.15, 373.15), "K", "an air temperature of -100 to 100 °C"),
      entrada(D, R, "ANCHO-P", "", de(0, 100), "m", "an opening's size: never negative"),
      entrada(D, R, "ANCHO-V", "", de(0, 100), "m", "an opening's size: never negative"),
      entrada(D, R, "ALTO-P", "", de(0, 100), "m", "an opening's size: never negative"),
      entrada(D, R, "ALTO-V", "", de(0, 100), "m", "an opening's size: never negative"),
      entrada(D, R, "CD-P", "", de(0, 1), "", "a discharge coefficient: 0 to 1"),
      entrada(D, R, "CD-V", "", de(0, 1), "", "a discharge coefficient: 0 to 1"),
      entrada(D, R, "H0", "", de(-1000, 1000), "m", "a reference height, of either sign"),
      entrada(D, R, "ARF-P", "", de(0, 1000), "", "an opening factor: never negative"),
      entrada(D, R, "ARF-V", "", de(0, 1000), "", "an opening factor: never negative"),
      entrada(D, R, "LONG-LEAK", "", de(0, 1e4), "m", "a length: never negative"),
      entrada(D, R, "C-LEAK", "", de(0, 1), "m3/s m", "a flow coefficient: never negative"),
      entrada(D, R, "N-LEAK", "", de(0.5, 1), "", "a flow exponent: orifice 0.5 to laminar 1"),
      entrada(D, R, "H-LEAK", "", de(-1000, 1000), "m", "a height, of either sign"),
      entrada(D, R, "SUP-CR", "", de(0, 1e4), "m2", "an area: never negative"),
      entrada(D, R, "C-CR", "", de(0, 1), "m3/s m", "a flow coefficient: never negative"),
      entrada(D, R, "N-CR", "", de(0.5, 1), "", "a flow exponent: orifice 0.5 to laminar 1"),
      entrada(D, R, "H-CR", "", de(-1000, 1000), "m", "a height, of either sign"),
      // ... internal partitions ...
      entrada(D, R, "RV_PARTITION", "", masDe(0, 1e30), "", "a vapour diffusion resistance factor: more than none"),
      entrada(D, R, "ABS_PARTITION", "", de(0, 1), "", fraccion),
      entrada(D, R, "EMI_PARTITION", "", de(0, 1), "", "an emissivity: 0 to 1"),
      entrada(D, R, "CON_PARTITION", "", masDe(0, 500), "W/mK", "a conductivity: more than none (it divides)"),
      entrada(D, R, "TH_PARTITION", "", masDe(0, 10), "m", "a thickness: more than none"),
      entrada(D, R, "DEN_PARTITION", "", masDe(0, 20000), "kg/m3", "a density: more than none"),
      entrada(D, R, "SH_PARTITION", "", masDe(0, 10000), "J/kgK", "a specific heat: more than none"),
      entrada(D, R, "RES_PARTITION", "", de(0, 100), "m2K/W", "a resistance: never negative"),
      entrada(D, R, "U_PARTITION", "", masDe(0, 50), "W/m2K", "a transmittance: more than none (1 / U)"),
      // ... thermal bridges.
      entrada(D, R, "LINEAR-THERMAL-TRANSMITTANCE", "", de(-10, 10), "W/mK",
              "a linear transmittance: negative at a corner measured outside"),
      entrada(D, E, "MULTIPLICADOR-CONTORNOS", "", de(1, 1000), "", "room for the contours: at least one"),
      entrada(D, R, "TOLERANCIA-PTL", "", de(0, 360), "°", "an angle's tolerance: never negative"),
      entrada(D, R, "TOL-HOR-FRENTE-FORJADO", "", de(0, 90), "°", "an angle from the horizontal"),
      entrada(D, R, "TTL", "THERMAL-BRIDGE", de(-10, 10), "W/mK",
              "a linear transmittance: negative at a corner measured outside"),
      entrada(D, R, "FRSI", "THERMAL-BRIDGE", de(0, 1), "", "a temperature factor: 0 to 1"),
      entrada(D, R, "ANGLE-MIN", "THERMAL-BRIDGE", de(0, 360), "°", "an angle between two faces"),
      entrada(D, R, "ANGLE-MAX", "THERMAL-BRIDGE", de(0, 360), "°", "an angle between two faces"),
  };
}

// Drops blanks, tabs and equals signs from both ends, so that a key cut from its line as "HEIGHT =
// " is looked up as "HEIGHT". Inner characters stay, and text made up of nothing but those three
// characters becomes empty. The result is a view of the caller's characters and lasts no longer
// than they do.
std::string_view recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '=' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '=' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The key as the table holds it: a vertex is "V", a quoted key "\"\"".
std::string_view normal(std::string_view clave) {
  clave = recortar(clave);
  // The text between the quotes is free, so a quoted key is looked up under one fixed name, a bare
  // pair of quotes, which is how the PARTITION-COEFFICIENT row writes it. The length test keeps a
  // lone quote from counting as both the opening and the closing one.
  if (clave.size() >= 2 && clave.front() == '"' && clave.back() == '"') return "\"\"";
  // V followed by digits alone is a vertex: "V12" becomes "V". "VOLUME" and "VALUES" fail the
  // digit test and keep their names, and a bare "V" already has the table's form, so it passes to
  // the end unchanged.
  if (clave.size() >= 2 && clave[0] == 'V') {
    bool cifras = true;
    for (char c : clave.substr(1)) cifras = cifras && c >= '0' && c <= '9';
    if (cifras) return "V";
  }
  return clave;
}

using Indice = std::map<std::pair<int, std::pair<std::string, std::string>>, const Clave*, std::less<>>;

// Maps file, kind and key to the row, with one entry for each kind a row names: MULTIPLIER, for
// "FLOOR SPACE", has two entries that point at the same Clave. The names are copied into strings,
// while the rows stay in tabla(). The comparison is exact, so case counts: "height" is not
// "HEIGHT".
const Indice& indice() {
  // Built on the first call and kept; C++ runs the initialiser of a local static once even if
  // several threads arrive together. Calling tabla() inside it makes sure that the table exists
  // before any pointer to a row is stored.
  static const Indice i = [] {
    Indice r;
    // The reference matters: the address of `c` goes into the index, so it has to be that of the
    // row in the table. With a copy here, the stored pointers would outlive the loop variable they
    // refer to.
    for (const Clave& c : tabla())
      for (std::string_view t : tiposDe(c))
        r.emplace(std::pair{static_cast<int>(c.fichero), std::pair{std::string(t), std::string(c.clave)}}, &c);
    return r;
  }();
  return i;
}

std::string numero(double v) { return plataforma::formatoC("%g", v); }

}  // namespace

// Built on the first call, so it does not depend on the order in which the statics of different
// files are initialised. The index and buscar hand out pointers to its elements; these stay valid
// because the vector is const and never grows after construir has filled it.
const std::vector<Clave>& tabla() {
  static const std::vector<Clave> t = construir();
  return t;
}

// Splits the blank-separated kinds of a row: "SPACE BUILD-PARAMETERS" gives "SPACE" and
// "BUILD-PARAMETERS". The pieces are views into the row's own text, with nothing copied.
std::vector<std::string_view> tiposDe(const Clave& c) {
  std::vector<std::string_view> r;
  std::string_view t = c.tipos;
  // A row without kinds yields one empty kind, not an empty list. The index makes an entry for
  // each kind returned, so with an empty list the run's settings would never enter it and buscar's
  // search for "" would fail.
  if (t.empty()) return {std::string_view()};
  while (!t.empty()) {
    const std::size_t b = t.find(' ');
    // A blank at the very start, left by two blanks in a row, gives no piece. At the last kind `b`
    // is npos and substr takes all that remains.
    if (b != 0) r.push_back(t.substr(0, b));
    // Without this stop npos + 1 would wrap round to 0, nothing would be removed, and the last
    // kind would be added without end.
    if (b == std::string_view::npos) break;
    t.remove_prefix(b + 1);
  }
  return r;
}

// Finds the row for a key in a record of the given kind; both names may come with blanks, tabs and
// equals signs around them. Null means that the table has no row for that combination, as for
// LATITUDE in a FLOOR, and the caller has to test for it before passing the row to admite, which
// takes a reference. The row belongs to the table and must not be deleted.
const Clave* buscar(Fichero fichero, std::string_view tipo, std::string_view clave) {
  tipo = recortar(tipo);
  const std::string k(normal(clave));
  const auto hallar = [&](std::string_view t) -> const Clave* {
    const auto i = indice().find(std::pair{static_cast<int>(fichero), std::pair{std::string(t), k}});
    return i == indice().end() ? nullptr : i->second;
  };
  if (const Clave* c = hallar(tipo)) return c;
  // The run's settings are found in the records that carry them.
  if (fichero == Fichero::Entrada && (tipo == "BUILD-PARAMETERS" || tipo == "RUN-PERIOD-PD")) return hallar("");
  return nullptr;
}

// Compares after rounding both the number and the limits to float. That moves the edges slightly:
// 1.00000001 becomes 1 and passes a range that ends at 1, and 1e-50 becomes 0 and is refused where
// 0 is excluded. A NaN fails both comparisons and is refused. Only the range is judged: whether
// the number given for an Entero row is whole, and 2.5 for BEGIN-DAY is not, is left to the
// caller.
bool admite(const Clave& c, double valor) {
  // As the engine keeps it.
  const float v = static_cast<float>(valor);
  // The extra values are tried on their own because they lie outside the limits: -100 for
  // SUMMER-INTERNAL-TEMPERATURE would fail 10 to 100. They are rounded too, since 1e20 as a float
  // differs from 1e20 as a double and the two would never compare equal.
  for (double t : c.tambien)
    if (!std::isnan(t) && v == static_cast<float>(t)) return true;
  // The limits are rounded in the same way as the value, so that a number written exactly at a
  // limit stays on it. 0.1 as a float is slightly above 0.1 as a double; the upper limit of
  // DROP-RADIUS, 0.1, would otherwise refuse 0.1 itself.
  const float a = static_cast<float>(c.minimo.valor), b = static_cast<float>(c.maximo.valor);
  const bool sobre = c.minimo.abierta ? v > a : v >= a;
  const bool bajo = c.maximo.abierta ? v < b : v <= b;
  return sobre && bajo;
}

// Words the range for a message, with the unit once after the limits: WATER-FLOW of a COOL-PANEL
// gives "más de 0 y hasta 1000 kg/s", and MONTH of a SCHEDULE-PD "de 1 a menos de 13". The wording
// has to agree with the comparisons in admite, so a change to the meaning of the flags concerns
// both.
std::string admitidos(const Clave& c) {
  const std::string u = c.unidad.empty() ? std::string() : " " + std::string(c.unidad);
  // An infinite limit stands for no limit on that side and is left out of the wording instead of
  // being printed as a number.
  const bool conMinimo = std::isfinite(c.minimo.valor), conMaximo = std::isfinite(c.maximo.valor);
  std::string r;
  if (conMinimo && conMaximo) {
    if (!c.minimo.abierta && !c.maximo.abierta) r = "de " + numero(c.minimo.valor) + " a " + numero(c.maximo.valor) + u;
    else if (c.minimo.abierta && !c.maximo.abierta)
      r = "más de " + numero(c.minimo.valor) + " y hasta " + numero(c.maximo.valor) + u;
    else if (!c.minimo.abierta)
      r = "de " + numero(c.minimo.valor) + " a menos de " + numero(c.maximo.valor) + u;
    else r = "más de " + numero(c.minimo.valor) + " y menos de " + numero(c.maximo.valor) + u;
  } else if (conMinimo) {
    r = c.minimo.abierta ? "más de " + numero(c.minimo.valor) + u : "de " + numero(c.minimo.valor) + u + " en adelante";
  } else if (conMaximo) {
    // The brackets are needed: + binds tighter than ?:, and without them the number and the unit
    // would be joined to "hasta " alone.
    r = (c.maximo.abierta ? "menos de " : "hasta ") + numero(c.maximo.valor) + u;
  } else {
    r = "cualquier número";
  }
  // The extra values follow without a unit: MAX-HEAT-RATE reads "de -1e+09 a 1e+09 W, o -1e+20, o
  // 1e+20". Unused slots hold NaN and are skipped.
  for (double t : c.tambien)
    if (!std::isnan(t)) r += ", o " + numero(t);
  return r;
}

// Gives the end of a message, with a leading blank so that it can follow whatever names the entry.
// For a SUMMER-INTERNAL-TEMPERATURE of 5 it is " fuera de rango: 5 (admite de 10 a 100 °C, o
// -100)". The value is not tested again, so the call makes sense only after admite has refused it.
// One just past a limit can print like the limit itself: 100.00001 is refused by a range that ends
// at 100 and shows as 100.
std::string textoFuera(const Clave& c, double valor) {
  return " fuera de rango: " + numero(valor) + " (admite " + admitidos(c) + ")";
}

}  // namespace clavesMotor
