#include "model/project/PosicionSolar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Numeros.h"

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

PosicionSolar::PosicionSolar(float lat, int m, int d, float h)
    : ObjetoBase("PosicionSolar"),
      latitud(lat),
      mes(m),
      dia(d),
      hora(h),
      gradosARadianes(static_cast<long double>(std::numbers::pi) * (1.0L / 180.0L)) {
  calcular();
  orientar(acimut, altura);
}

void PosicionSolar::calcular() {
  calcularSalidaPuesta();
  calcularVectorSolar();
  calcularAngulos(solSur, solOeste, solArriba, acimutSolar, alturaSolar, cenitSolar);
}

void PosicionSolar::calcularSalidaPuesta() {
  int n = dia;
  for (int m = 1; m < std::clamp(mes, 1, 13); ++m) n += kDiasMes[m - 1];
  const long double pi = static_cast<long double>(std::numbers::pi);
  declinacion = 23.45L * std::sin(2.0L * pi * (284 + n) * (1.0L / 365.0L));
  const long double k = gradosARadianes;
  const float c = static_cast<float>(-std::tan(k * latitud) * std::tan(k * declinacion));
  if (c <= -1) {
    horaSalida = -1;
    horaPuesta = 25;
  } else if (c >= 1) {
    horaSalida = -1;
    horaPuesta = -1;
  } else {
    long double w = std::acos(static_cast<long double>(c));
    if (w < 0) w += pi;
    horaSalida = static_cast<float>(12.0L - w * 12.0L / pi);
    horaPuesta = 24 - horaSalida;
  }
}

void PosicionSolar::calcularVectorSolar() {
  if (horaSalida * 1.0001f >= hora || horaPuesta * 0.99999f <= hora) {
    esDeDia = false;
    solSur = solOeste = solArriba = 0;
    return;
  }
  esDeDia = true;
  const long double k = gradosARadianes;
  const float h = (hora - 12) * 15;
  const long double fi = k * latitud, de = k * declinacion, ha = k * h;
  solArriba = static_cast<float>(std::sin(fi) * std::sin(de) + std::cos(fi) * std::cos(de) * std::cos(ha));
  solOeste = static_cast<float>(std::cos(de) * std::sin(ha));
  // Rounding may leave the square a hair below zero when the sun stands on
  // the east-west line.
  const long double resto = 1.0L - static_cast<long double>(solOeste) * solOeste -
                            static_cast<long double>(solArriba) * solArriba;
  solSur = static_cast<float>(std::sqrt(std::max(0.0L, resto)));
  if (std::cos(ha) < std::tan(de) / std::tan(fi)) solSur = -solSur;
}

void PosicionSolar::calcularAngulos(float a, float b, float c, float& az, float& alt,
                                    float& cen) const {
  if (std::fabs(a) < 0.0001f) a = 0;
  if (std::fabs(b) < 0.0001f) b = 0;
  const long double pi = static_cast<long double>(std::numbers::pi);
  const long double cc = std::clamp(static_cast<long double>(c), -1.0L, 1.0L);
  const long double altura = std::atan(cc / std::sqrt(1.0L - cc * cc));
  long double acimutR = 0;
  if (a == 0 && b == 0) acimutR = 0;
  else if (a == 0) acimutR = b < 0 ? -pi / 2 : pi / 2;
  else if (a > 0) acimutR = std::atan(static_cast<long double>(b) / a);
  else acimutR = std::atan(static_cast<long double>(b) / a) + (b < 0 ? -pi : pi);
  // A sun exactly north (a < 0, b = 0) gives +180.
  alt = static_cast<float>(altura / gradosARadianes);
  az = static_cast<float>(acimutR / gradosARadianes);
  cen = 90 - alt;
}

void PosicionSolar::orientar(float az, float el) {
  acimutMarco = az;
  alturaMarco = el;
  const long double a = gradosARadianes * az, b = gradosARadianes * el;
  const long double m[9] = {std::cos(a) * std::cos(b), std::sin(a) * std::cos(b), std::sin(b),
                            -std::sin(a), std::cos(a), 0.0L,
                            -std::cos(a) * std::sin(b), -std::sin(a) * std::sin(b), std::cos(b)};
  for (int i = 0; i < 9; ++i) matrizGiro[i] = static_cast<float>(m[i]);
  // The sun as (south, east, up).
  const long double v[3] = {solSur, -static_cast<long double>(solOeste), solArriba};
  auto fila = [&](int f) {
    return static_cast<long double>(matrizGiro[3 * f]) * v[0] +
           static_cast<long double>(matrizGiro[3 * f + 1]) * v[1] +
           static_cast<long double>(matrizGiro[3 * f + 2]) * v[2];
  };
  solRelativo = {static_cast<float>(fila(0)), static_cast<float>(-fila(1)), static_cast<float>(fila(2))};
  calcularAngulos(solRelativo[0], solRelativo[1], solRelativo[2], acimutRelativo, alturaRelativa,
                  cenitRelativo);
}

// --- Attributes ---------------------------------------------------------------

const campos::Tabla PosicionSolar::kCampos{"PosicionSolar", [] {
  using P = PosicionSolar;
  constexpr int kDos = campos::sinMenosCero(2);
  return std::vector<campos::Campo>{
      campos::real("Latitud", &P::latitud, &P::colorLatitud, -89, 89, 1, kDos),
      campos::entero("Mes", &P::mes, &P::colorMes, 1, 12, 1),
      campos::entero("Día", &P::dia, &P::colorDia, 1, 31, 1),
      campos::real("Hora", &P::hora, &P::colorHora, 0, 24, 0, kDos),
      campos::real("Acimut", &P::acimut, &P::colorAcimut, 0, 10000, 0, kDos),
      campos::real("Altura", &P::altura, &P::colorAltura, 0, 10000, 0, kDos),
      campos::real("Inclinación", &P::inclinacion, &P::colorInclinacion, 0, 180, 90, kDos),
      campos::real("Orientación", &P::orientacion, &P::colorOrientacion, -180, 180, 0, kDos),
      campos::real("Albedo", &P::albedo, &P::colorAlbedo, 0, 1, 0.2f, kDos),
      campos::logico("Es de día", &P::esDeDia)
          .sin(campos::kPonLogico)
          .conEstado(&P::colorEsDeDia)
          .alDarTexto([](ObjetoBase& o, std::string& v) {
            v = static_cast<PosicionSolar&>(o).esDeDia ? "Es de día" : "Es de noche";
          }),
      campos::entero("Tamaño horizonte", &P::tamanoHorizonte)};
}()};
