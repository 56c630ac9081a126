#include "tools/morlo/Psicrometria.h"

#include <algorithm>
#include <cmath>

namespace morlo::psicrometria {

namespace {

constexpr double kKelvin = 273.15;

// The humidity ratio of air at t whose wet bulb is ts (eq. 33 and 35, kJ).
double humedadDeHumeda(double t, double ts, double p) {
  const double ws = humedadEspecifica(presionSaturacion(ts), p);
  if (ts >= 0.0) return ((2501.0 - 2.326 * ts) * ws - 1.006 * (t - ts)) / (2501.0 + 1.86 * t - 4.186 * ts);
  return ((2830.0 - 0.24 * ts) * ws - 1.006 * (t - ts)) / (2830.0 + 1.86 * t - 2.1 * ts);
}

}  // namespace

double presionSaturacion(double t) {
  const double T = t + kKelvin;
  if (t >= 0.0)
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
  return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                  2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

double humedadEspecifica(double pw, double p) { return 0.621945 * pw / (p - pw); }

double humedadEspecificaRelativa(double t, double hr, double p) {
  return humedadEspecifica(hr * presionSaturacion(t), p);
}

double volumenEspecifico(double t, double w, double p) {
  return 287.042 * (t + kKelvin) * (1.0 + 1.607858 * w) / p;
}

double entalpia(double t, double w) { return 1000.0 * (1.006 * t + w * (2501.0 + 1.86 * t)); }

double calorEspecifico(double w) { return 1006.0 + 1860.0 * w; }

double temperaturaHumeda(double t, double w, double p) {
  // The humidity ratio the wet bulb gives grows with it: bisection between
  // a wet bulb far below any weather and the dry bulb itself.
  double bajo = -100.0, alto = t;
  for (int i = 0; i < 60 && alto - bajo > 1e-9; ++i) {
    const double medio = 0.5 * (bajo + alto);
    (humedadDeHumeda(t, medio, p) > w ? alto : bajo) = medio;
  }
  return std::min(t, 0.5 * (bajo + alto));
}

}  // namespace morlo::psicrometria
