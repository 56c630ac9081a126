#include "engine/zonal/Room101.h"

#include <algorithm>
#include <cmath>

#include "engine/zonal/Algebra.h"

namespace motor {

float Room101::calcularConvergencia(const std::vector<float>& previo, const std::vector<float>& nuevo,
                                    float tolerancia, bool& convergido) {
  const int n = static_cast<int>(std::min(previo.size(), nuevo.size()));
  std::vector<float> d(static_cast<std::size_t>(n));
  Algebra::restar(d.data(), nuevo.data(), previo.data(), n);
  const float residuo = Algebra::norma(d.data(), n) / Algebra::norma(previo.data(), n);
  convergido = std::isnan(residuo) || residuo < tolerancia;
  return residuo;
}

std::vector<float> Room101::relajar(float f, const std::vector<float>& previo, const std::vector<float>& nuevo) {
  std::vector<float> r(nuevo.size());
  for (std::size_t i = 0; i < r.size() && i < previo.size(); ++i) r[i] = (1.0f - f) * previo[i] + f * nuevo[i];
  return r;
}

} // namespace motor
