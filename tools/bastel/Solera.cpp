#include "tools/bastel/Solera.h"

#include <algorithm>
#include <cmath>

namespace bastel {

double uSolera(const Solera& s, const std::vector<double>& resistencias) {
  if (!(s.B > 0)) return 0;
  // The band joins the most resistive layer: over its whole resistance from
  // 1.5 m on, two thirds of its width times it below.
  const double extra = s.D >= 1.5 ? s.Ra : s.D > 0 ? 2.0 / 3.0 * s.D * s.Ra : 0.0;
  double total = extra, mayor = 0;
  for (double r : resistencias) {
    total += r;
    mayor = std::max(mayor, r);
  }
  double D = s.D, Ra = s.Ra;
  if (D == 0 || Ra == 0) {
    Ra = mayor + extra;
    D = 1.5;
  }
  double R = std::max(total - Ra, 0.0);
  const double B = s.B, k = 2.0 / B * 0.6366;
  if (s.z < 0) {
    const double r = R + Ra - 0.17;
    return k * std::log((1.5708 * B + 0.295 + r - 0.7854 * s.z) / (0.295 + r - 0.7854 * s.z));
  }
  if (D <= 0 || Ra <= 0) {
    D = 1.5;
    Ra = 0.000001;
    R = std::max(total - Ra, 0.0);
  }
  return k * (std::log((1.5708 * B + 0.295 + R) / (0.295 + R)) - std::log((1.5708 * D + 0.295 + R) / (0.295 + R)) +
              std::log((1.5708 * D + 0.295 + Ra) / (0.295 + Ra)));
}

}  // namespace bastel
