#include "engine/run/Clock.h"

#include <cmath>

namespace motor {

void Clock::convertir(double x, int& horas, int& minutos) const {
  const double entero = std::floor(x);
  horas = int(entero);
  minutos = int((x - entero) * 60.0);
}

} // namespace motor
