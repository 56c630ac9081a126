#include "model/project/Meteorologia.h"

#include <cmath>

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

int diaDelAnio(int dia, int mes) {
  int n = dia;
  for (int m = 1; m < mes && m <= 12; ++m) n += kDiasMes[m - 1];
  return n;
}

Meteorologia::Meteorologia(float latitud, float longitud, float longitudReferencia, float horarioVerano)
    : referencia_(-longitudReferencia), sitio_(-longitud), horarioVerano_(horarioVerano) {
  (void)latitud;
}

Meteorologia::Meteorologia(float latitud, float longitud, float referenciaNegada)
    : referencia_(referenciaNegada), sitio_(-longitud), horarioVerano_(1.0f) {
  (void)latitud;
}

float Meteorologia::horaSolar(int dia, int mes, float hora) const {
  const int n = diaDelAnio(dia, mes);
  const float grados = static_cast<float>(n - 1) * 360.0f / 365.0f;
  const double b = grados * 3.141592654 / 180.0;
  // Equation of time, minutes.
  const double e = 229.2 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) -
                            0.014615 * std::cos(2 * b) - 0.04089 * std::sin(2 * b));
  double solar = (referencia_ - sitio_) / 15.0 + hora + e / 60.0;
  if (n > 90 && n <= 304) solar -= horarioVerano_;
  return static_cast<float>(solar);
}

void possol::calcularOrtoOcaso(float latitud, int mes, int dia, float& orto, float& ocaso) {
  const int n = diaDelAnio(dia, mes);
  declinacion = static_cast<float>(23.45 * std::sin(2 * kPi * (284 + n) / 365.0));
  const float c = static_cast<float>(-std::tan(latitud * kGrados) * std::tan(declinacion * kGrados));
  if (!(c > -1.0f)) {
    orto = -1;
    ocaso = 25;
  } else if (c >= 1.0f) {
    orto = -1;
    ocaso = -1;
  } else {
    double h = std::acos(c);
    if (h < 0) h += kPi;
    orto = static_cast<float>(12.0 - 12.0 * h / kPi);
    ocaso = 24.0f - orto;
  }
}

void possol::calcularCosenosDirectores(float latitud, int mes, int dia, float hora, float& ecuador, float& oeste,
                                       float& arriba) {
  float orto = 0, ocaso = 0;
  calcularOrtoOcaso(latitud, mes, dia, orto, ocaso);
  if (!(orto * 1.0001f < hora && hora < ocaso * 0.99999f)) {
    solArriba = 0;
    ecuador = oeste = arriba = 0;
    return;
  }
  solArriba = 1;
  const double w = (hora - 12.0) * 15.0 * kGrados;
  const double lat = latitud * kGrados, dec = declinacion * kGrados;
  arriba = static_cast<float>(std::cos(w) * std::cos(lat) * std::cos(dec) + std::sin(lat) * std::sin(dec));
  oeste = static_cast<float>(std::cos(dec) * std::sin(w));
  const double s = double(oeste) * oeste + double(arriba) * arriba;
  ecuador = std::fabs(s) <= 1.0 ? static_cast<float>(std::sqrt(1.0 - s)) : 0.0f;
  // The sun on the pole side of the east-west line.
  if (std::cos(w) < std::tan(dec) / std::tan(lat)) ecuador = -ecuador;
}

void possol::posicionSolar(float latitud, int mes, int dia, float hora, float& azimut, float& altura,
                           float& cenit) {
  float m = 0, w = 0, u = 0;
  calcularCosenosDirectores(latitud, mes, dia, hora, m, w, u);
  if (u > 0.999f) u = 0.999f;
  const double a = std::atan(u / std::sqrt(1.0 - double(u) * u));
  const double q = w / std::cos(a);
  double acimut;
  if (std::fabs(std::fabs(q) - 1.0) < 0.001) acimut = (hora >= 12.0f ? 90.0 : -90.0) * kGrados;
  else acimut = std::atan(q / std::sqrt(1.0 - q * q));
  if (m < 0) acimut = acimut >= 0 ? kPi - acimut : -kPi - acimut;
  azimut = static_cast<float>(acimut / kGrados);
  altura = static_cast<float>(a / kGrados);
  cenit = 90.0f - altura;
}

std::string nombreMes(int mes) {
  static const char* const kMeses[12] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                         "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
  return mes >= 1 && mes <= 12 ? kMeses[mes - 1] : "Error";
}

std::string nombreDiaSemana(int dia) {
  static const char* const kDias[7] = {"martes", "miércoles", "jueves", "viernes", "sabado", "domingo", "lunes"};
  return dia >= 0 && dia <= 6 ? kDias[dia] : "Error";
}
