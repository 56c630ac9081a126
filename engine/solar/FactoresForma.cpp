#include "engine/solar/FactoresForma.h"

#include <cmath>

#include "engine/geometry/Point3.h"
#include "engine/solar/Recinto.h"
#include "engine/geometry/Superficie.h"

namespace motor {

namespace {
// The value of pi this estimate has always used.
constexpr double kPi = 3.1416;
} // namespace

FactoresForma::FactoresForma(Recinto* r) : recinto(r) {}

void FactoresForma::calcular() {
  n = recinto->numero;
  matriz.assign(std::size_t(n) * n, 0.0f);
  auto m = [&](int i, int j) -> float& { return matriz[std::size_t(i) * n + j]; };
  std::vector<Point3> centros(n);
  for (int i = 0; i < n; ++i) {
    Superficie* s = recinto->superficies[i];
    s->inicializar();
    m(i, i) = float(s->dameArea());
    s->dameCentro(centros[i]);
  }
  for (int i = 0; i < n; ++i) {
    Superficie* si = recinto->superficies[i];
    si->inicializar();
    Vector3 ni;
    si->dameNormal(ni);
    for (int j = i + 1; j < n; ++j) {
      const Vector3 r = centros[j] - centros[i];
      const double d = r.modulo();
      Vector3 nj;
      recinto->superficies[j]->dameNormal(nj);
      const double ri = r.escalar(ni), rj = r.escalar(nj);
      if (ri <= 0 || rj >= 0) {
        m(i, j) = m(j, i) = 0.0f;
        continue;
      }
      const double ai = m(i, i), aj = m(j, j);
      m(i, j) = float(std::fabs(rj * ri / (kPi * d * d * d * d)) * aj);
      m(j, i) = float(m(i, j) * ai / aj);
    }
    m(i, i) = 0.0f;
  }
}

} // namespace motor
