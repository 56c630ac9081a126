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
namespace hvac {
void aplicarSistemasAEspacios();
}
