#pragma once
// Applies the program systems to the building's spaces before a systems
// calculation: each system, in list order, marks the spaces of its zones
// heated or cooled and adds its outdoor-air flow (only flows above 0, so
// that a system without outdoor air raises no "more than one system"
// warning).  By kind: the direct-expansion kinds (81, 83) through their
// terminal units, the ducted kinds (82, 84) sharing their outdoor air by
// supply flow, the hot-water heating and mixed kinds (80, 86) heat their
// zones, the single-zone kind (79) marks its space itself, the hot-water
// kind touches nothing.  A zone that names no space of a floor is skipped.
#include <string>
#include <vector>

class SistemaBase;

namespace hvac {
void aplicarSistemasAEspacios();

// The zones a system heats and cools, by the rules above (a zone once,
// with the union of what its units give it; the hot-water kind none).
struct ServiciosZona {
  std::string zona;
  bool calienta = false, enfria = false;
};
std::vector<ServiciosZona> serviciosPorZona(SistemaBase& sistema);

// The systems calculation gives a zone's heating to the first program
// system that heats it and its cooling to the first that cools it: a
// second one gets no load there.  The warning for the zones that the named
// program system and another both heat or both cool, one line per zone
// naming the systems in list order and the one that is calculated; empty
// when there are none.
std::string avisoZonasCompartidas(const std::string& sistema);
}  // namespace hvac
