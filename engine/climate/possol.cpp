/*
 * Computes where the sun stands for a latitude, day and solar hour. posicion gets the sun's
 * direction from cosenosDirectores as south, west and up components and turns them into angles in
 * degrees. cosenosDirectores first calls salidaPuesta, which also leaves the day's declinacion for
 * it to use, so that call cannot be dropped or moved down.
 */
#include "engine/climate/possol.h"

#include <cmath>

namespace motor {

namespace {
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

int possol::diaDelAnio(int mes, int dia) {
  int n = dia;
  for (int m = 1; m < mes && m <= 12; ++m) n += kDiasMes[m - 1];
  return n;
}

void possol::salidaPuesta(float latitud, int mes, int dia, float& salida, float& puesta) {
  const int n = diaDelAnio(mes, dia);
  declinacion = float(23.45 * std::sin((1.0 / 365.0) * (n + 284) * 2.0 * pi));
  const double c = -std::tan(latitud * factorGrados) * std::tan(declinacion * factorGrados);
  // The sun does not set: -1 and 25 enclose the whole day. In the next case both limits are -1, so
  // no hour from 0 on counts as day.
  if (c <= -1.0) {
    salida = -1.0f;
    puesta = 25.0f;
  } else if (c >= 1.0) {
    salida = -1.0f;
    puesta = -1.0f;
  } else {
    const double w = std::acos(c);
    salida = float(12.0 - 12.0 * w / pi);
    puesta = 24.0f - salida;
  }
}

void possol::cosenosDirectores(float latitud, int mes, int dia, float hora, float& sur,
                               float& oeste, float& arriba) {
  float salida = 0.0f, puesta = 0.0f;
  salidaPuesta(latitud, mes, dia, salida, puesta);
  // Written as a negation so that a NaN also counts as night.
  if (!(salida * 1.0001f < hora && hora < puesta * 0.99999f)) {
    sobreHorizonte = 0;
    sur = oeste = arriba = 0.0f;
    return;
  }
  sobreHorizonte = 1;
  const double h = (hora - 12.0) * 15.0 * factorGrados;
  const double fi = latitud * factorGrados;
  const double de = declinacion * factorGrados;
  arriba = float(std::sin(fi) * std::sin(de) + std::cos(fi) * std::cos(de) * std::cos(h));
  oeste = float(std::cos(de) * std::sin(h));
  const double q = double(oeste) * oeste + double(arriba) * arriba;
  sur = std::fabs(q) > 1.0 ? 0.0f : float(std::sqrt(1.0 - q));
  // At the equator tan(fi) is 0 and the quotient is infinite: the sun then
  // stands north when the declination is north, as it should.
  if (std::cos(h) < std::tan(de) / std::tan(fi)) sur = -sur;
  // Dividing by a negative tan(fi) turns the comparison above round, so south of the equator the
  // sign is changed back.
  if (latitud < 0) sur = -sur;
}

void possol::posicion(float latitud, int mes, int dia, float hora, float& azimut, float& altura,
                      float& cenit) {
  float sur = 0.0f, oeste = 0.0f, arriba = 0.0f;
  cosenosDirectores(latitud, mes, dia, hora, sur, oeste, arriba);
  // Keeps the root below from reaching zero with the sun overhead; the altitude stops near 89.2
  // degrees.
  if (arriba > 0.9999f) arriba = 0.9999f;
  const double alt = std::atan(arriba / std::sqrt(1.0 - double(arriba) * arriba));
  const double s = oeste / std::cos(alt);
  double az;
  if (std::fabs(std::fabs(s) - 1.0) < 0.001)
    az = (hora >= 12.0f ? 90.0 : -90.0) * factorGrados;
  else
    az = std::atan(s / std::sqrt(1.0 - s * s));
  // atan covers only -90 to 90 degrees, so a sun in the north is mirrored: 30 becomes 150 and -30
  // becomes -150.
  if (sur < 0) az = az >= 0 ? pi - az : -pi - az;
  azimut = float(az / factorGrados);
  altura = float(alt / factorGrados);
  cenit = 90.0f - altura;
}

} // namespace motor
