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

void PosicionSolar::dameAtributoTexto(const std::string& n, std::string& valor) {
  auto dos = [](float v) { return plataforma::formatoDecimales(v, 2); };
  if (n == "Latitud") valor = dos(latitud);
  else if (n == "Mes") valor = std::to_string(mes);
  else if (n == "Día") valor = std::to_string(dia);
  else if (n == "Hora") valor = dos(hora);
  else if (n == "Acimut") valor = dos(acimut);
  else if (n == "Altura") valor = dos(altura);
  else if (n == "Inclinación") valor = dos(inclinacion);
  else if (n == "Orientación") valor = dos(orientacion);
  else if (n == "Albedo") valor = dos(albedo);
  else if (n == "Es de día") valor = esDeDia ? "Es de día" : "Es de noche";
}

void PosicionSolar::dameAtributoReal(const std::string& n, float& valor) {
  if (n == "Latitud") valor = latitud;
  else if (n == "Hora") valor = hora;
  else if (n == "Acimut") valor = acimut;
  else if (n == "Altura") valor = altura;
  else if (n == "Inclinación") valor = inclinacion;
  else if (n == "Orientación") valor = orientacion;
  else if (n == "Albedo") valor = albedo;
}

void PosicionSolar::dameAtributoEntero(const std::string& n, int& valor) {
  if (n == "Mes") valor = mes;
  else if (n == "Día") valor = dia;
  else if (n == "Tamaño horizonte") valor = tamanoHorizonte;
}

void PosicionSolar::dameAtributoLogico(const std::string& n, bool& valor) {
  if (n == "Es de día") valor = esDeDia;
}

std::int32_t* PosicionSolar::colorDe(const std::string& n) {
  if (n == "Latitud") return &colorLatitud;
  if (n == "Mes") return &colorMes;
  if (n == "Día") return &colorDia;
  if (n == "Hora") return &colorHora;
  if (n == "Acimut") return &colorAcimut;
  if (n == "Altura") return &colorAltura;
  if (n == "Es de día") return &colorEsDeDia;
  if (n == "Inclinación") return &colorInclinacion;
  if (n == "Orientación") return &colorOrientacion;
  if (n == "Albedo") return &colorAlbedo;
  return nullptr;
}

void PosicionSolar::dameColorAtributo(const std::string& n, int& estado) {
  if (const std::int32_t* c = colorDe(n)) estado = *c;
}

void PosicionSolar::ponAtributoTexto(const std::string& n, const std::string& valor) {
  if (n == "Latitud") actualizarReal(latitud, colorLatitud, valor, -89, 89, 1);
  else if (n == "Mes") actualizarEntero(mes, colorMes, valor, 1, 12, 1);
  else if (n == "Día") actualizarEntero(dia, colorDia, valor, 1, 31, 1);
  else if (n == "Hora") actualizarReal(hora, colorHora, valor, 0, 24, 0);
  else if (n == "Acimut") actualizarReal(acimut, colorAcimut, valor, 0, 10000, 0);
  else if (n == "Altura") actualizarReal(altura, colorAltura, valor, 0, 10000, 0);
  else if (n == "Inclinación") actualizarReal(inclinacion, colorInclinacion, valor, 0, 180, 90);
  else if (n == "Orientación") actualizarReal(orientacion, colorOrientacion, valor, -180, 180, 0);
  else if (n == "Albedo") actualizarReal(albedo, colorAlbedo, valor, 0, 1, 0.2f);
}
