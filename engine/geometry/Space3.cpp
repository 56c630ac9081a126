/*
 * Computes length and per-axis closeness in double precision from float coordinates.
 */
#include "engine/geometry/Space3.h"

#include <cmath>

namespace motor {

double Space3::modulo() const { return std::sqrt(escalar(*this)); }

// The comparisons are strict, so tol 0 or a NaN gives false even against itself.
bool Space3::coincide(const Space3& o, double tol) const {
  return std::fabs(double(x) - o.x) < tol && std::fabs(double(y) - o.y) < tol &&
         std::fabs(double(z) - o.z) < tol;
}

} // namespace motor
