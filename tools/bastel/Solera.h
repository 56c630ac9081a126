#pragma once
// The U of a floor on the ground as the engine's minimum-requirements check
// counts it, so that the reference's ground floors meet their limit by that
// same count: the slab of characteristic dimension B' (its area over half
// its perimeter) with a perimeter band of width D and resistance Ra (the
// method's table of floors on the ground), or a floor below ground level.
#include <vector>

namespace bastel {

struct Solera {
  double B = 0;   // characteristic dimension B', m
  double z = 0;   // level of the floor against the ground, m: 0 or below
  double D = 0;   // perimeter band of the building (D-AISLAMIENTO-PERIMETRAL), m; 0 for none
  double Ra = 0;  // and its resistance (RA-AISLAMIENTO-PERIMETRAL), m2K/W; 0 for none
};

// The check's U, W/m2K, of a floor whose construction has these layer
// resistances (m2K/W, outside first; the ground's own layer not among
// them).  As the engine takes the building's band: it is added to the most
// resistive layer; without one, that layer is the band, 1.5 m wide.  0 when
// B' is not positive.
double uSolera(const Solera& s, const std::vector<double>& resistencias);

}  // namespace bastel
