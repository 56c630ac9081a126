#include "engine/climate/Meteorologia.h"

#include <cmath>

#include "engine/input/Global2.h"

namespace motor {

Meteorologia::Meteorologia(float lat, float lonSitio, float lonReferencia)
    : latitud(lat), longitudSitio(-lonSitio), longitudReferencia(-lonReferencia) {}

double Meteorologia::ecuacionTiempo(int dia, int mes) {
  const int n = Global2::diaDelAnio(dia, mes);
  const float grados = float((n - 1) * 360.0 / 365.0);
  const double B = grados * 3.141592654 / 180.0;
  return 229.2 * (0.000075 + 0.001868 * std::cos(B) - 0.032077 * std::sin(B) -
                  0.014615 * std::cos(2 * B) - 0.04089 * std::sin(2 * B));
}

// Four minutes per degree that the site lies east of the reference meridian
// (the fields hold both longitudes negated), plus the equation of time.
float Meteorologia::horaSolar(int dia, int mes, float hora) const {
  const double E = ecuacionTiempo(dia, mes);
  return float(hora + (double(longitudReferencia) - longitudSitio) / 15.0 + E / 60.0);
}

float Meteorologia::horaOficial(int dia, int mes, float solar) const {
  return horaOficialCon(ecuacionTiempo(dia, mes), solar);
}

float Meteorologia::horaOficialCon(double E, float solar) const {
  return float(solar - (double(longitudReferencia) - longitudSitio) / 15.0 - E / 60.0);
}

} // namespace motor
