// Radiation, humidity and sky temperature of the design days.
#include <algorithm>
#include <cmath>

#include "model/project/DiasExtremos.h"

namespace {

constexpr double kPi = 3.1415925;        // of the day's geometry
constexpr double kGrado = 3.1415926 / 180;  // sines and cosines of degrees

double senoG(double g) { return std::sin(g * kGrado); }
double cosenoG(double g) { return std::cos(g * kGrado); }
double tangenteG(double g) { return std::tan(g * kGrado); }

// Clearness classes of the month mean: centre 0.1 c + 0.2, the largest
// daily clearness and the exponent of the distribution.
constexpr double kKtMaximo[6] = {0, 0.69, 0.74, 0.76, 0.79, 0.82};
constexpr double kGamma[6] = {0, -2.112, 0.126, 2.366, 4.669, 8.24};

constexpr double kPresionMar = 29.921;  // inHg

}  // namespace

void DiasExtremos::geometriaDia(int mes, float latitud, double& h0, double& ws) {
  const double n = 15 + (mes - 1) * 30.4;
  const double delta = 23.45 * std::sin(2 * kPi * (n + 284) / 365);
  const double cosWs = std::clamp(-tangenteG(latitud) * tangenteG(delta), -1.0, 1.0);
  ws = std::atan(std::sqrt(1 - cosWs * cosWs) / cosWs);
  if (ws < 0) ws += kPi;
  const double e0 = 1 + 0.033 * cosenoG(360 * n / 365);
  h0 = (24 / kPi) * e0 * 1353 *
       (std::sin(ws) * cosenoG(latitud) * cosenoG(delta) + ws * senoG(latitud) * senoG(delta));
}

float DiasExtremos::indiceClaridadInverso(int c, float x) {
  const double e1 = std::exp(0.05 * kGamma[c]), e2 = std::exp(kGamma[c] * kKtMaximo[c]);
  return static_cast<float>(std::log(e1 - (e1 - e2) * x) / kGamma[c]);
}

float DiasExtremos::radiacionDiaria(int mes, float latitud, float mediaH, float x) {
  double h0 = 0, ws = 0;
  geometriaDia(mes, latitud, h0, ws);
  const double kt = mediaH / h0;
  const int clase = kt <= 0.3 ? 0 : kt <= 0.4 ? 1 : kt <= 0.5 ? 2 : kt <= 0.6 ? 3 : kt <= 0.7 ? 4 : 5;
  double indice = 0;
  if (clase == 0) {
    indice = indiceClaridadInverso(1, x);
  } else if (clase == 5) {
    indice = indiceClaridadInverso(5, x);
  } else {
    const double a = indiceClaridadInverso(clase, x), b = indiceClaridadInverso(clase + 1, x);
    const double centro = 0.1 * clase + 0.2;
    indice = a + (b - a) * (kt - centro) / 0.1;
  }
  return static_cast<float>(indice * h0);
}

double DiasExtremos::fraccionDifusaDiaria(double kt) {
  if (kt <= 0.17) return 0.99;
  if (kt <= 0.75) return 1.188 - 2.272 * kt + 9.473 * kt * kt - 21.856 * kt * kt * kt + 14.648 * kt * kt * kt * kt;
  if (kt < 0.8) return 0.632 - 0.54 * kt;
  return 0.2;
}

void DiasExtremos::radiacionHoraria(float latitud, int mes, float h, Horas& directa, Horas& difusa) {
  double h0 = 0, ws = 0;
  geometriaDia(mes, latitud, h0, ws);
  const double kt = h / h0;
  indiceClaridad = static_cast<float>(kt);
  const double kd = fraccionDifusaDiaria(kt);
  const double hb = std::max(0.0, h - kd * h), hd = h - hb;

  directa.fill(0);
  difusa.fill(0);
  const double cosWs = std::cos(ws);
  const double a = 0.409 + 0.5016 * std::sin(ws - 1.047), b = 0.6609 - 0.4767 * std::sin(ws - 1.047);
  const double denominador = std::sin(ws) - ws * cosWs;
  double anterior = 0;
  for (int i = 1; i <= 7; ++i) {
    const double t = i + 4.5;
    const double w = (t - 12) * 15 * 0.017453292;
    const double rt = std::max(0.0, 0.1308997 * (std::cos(w) - cosWs) * (a + b * std::cos(w)) / denominador);
    const double rd = std::max(0.0, 0.1308997 * (std::cos(w) - cosWs) / denominador);
    const double ig = h * rt;
    const double id = std::min(hd * rd, ig);
    double ib = ig - id;
    if (i > 1 && ib < anterior) ib = anterior;
    anterior = ib;
    // Hours 6 to 12, and mirrored about noon hours 19 to 13.
    directa[i + 4] = directa[19 - i] = static_cast<float>(ib);
    difusa[i + 4] = difusa[19 - i] = static_cast<float>(id);
  }
}

double DiasExtremos::presionSaturacion(double tf) {
  const double tk = (tf + 459.688) / 1.8;
  const double z = 273.16 / tk;
  double s = 0;
  if (tk >= 273.16) {
    s = 10.79586 * (1 - z) + 5.02808 * std::log10(z) +
        0.000150474 * (1 - std::pow(10.0, -8.29692 * (1 / z - 1))) +
        0.00042873 * (std::pow(10.0, 4.76955 * (1 - z)) - 1) + std::log10(0.0060273);
  } else {
    s = -9.09718 * (z - 1) - 3.56654 * std::log10(z) + 0.876793 * (1 - 1 / z) + std::log10(0.0060273);
  }
  return 29.921 * std::pow(10.0, s);
}

namespace {

// Dew point (C) of a vapour pressure in inHg.
double rocioDePresion(double pw) {
  const double a = std::log(pw);
  const double f = pw >= 0.18063 ? 79.05 + 30.579 * a + 1.8893 * a * a : 71.98 + 24.873 * a + 0.8927 * a * a;
  return (f - 32) / 1.8;
}

}  // namespace

void DiasExtremos::puntoRocio(double t, double w, double p, double& rocio, double& relativa) {
  const double pw = p * w / (w + 0.62198);
  relativa = pw / presionSaturacion(1.8 * t + 32);
  rocio = rocioDePresion(pw);
}

void DiasExtremos::puntoRocioHumedadRelativa(double relativa, double p, double t, double& w,
                                             double& rocio) {
  const double pw = 0.01 * relativa * presionSaturacion(1.8 * t + 32);
  w = 0.62198 * pw / (p - pw);
  rocio = rocioDePresion(pw);
}

void DiasExtremos::humedadHoraria(const Horas& temperaturas, float humedadMedia, Horas& humedad,
                                  Horas& rocio, Horas& relativa) {
  const double w = 0.001 * humedadMedia;
  double td = 0, hr = 0;
  puntoRocio(*std::max_element(temperaturas.begin(), temperaturas.end()), w, kPresionMar, td, hr);
  for (int j = 0; j < 24; ++j) {
    const double t = temperaturas[j];
    double wj = w, tdj = td, hrj = 0;
    if (t <= td + 1) {
      puntoRocioHumedadRelativa(90, kPresionMar, t, wj, tdj);
      hrj = 0.9;
    } else {
      double sinUso = 0;
      puntoRocio(t, w, kPresionMar, sinUso, hrj);
    }
    humedad[j] = static_cast<float>(wj * 1000);
    rocio[j] = static_cast<float>(tdj);
    relativa[j] = static_cast<float>(hrj * 100);
  }
}

void DiasExtremos::temperaturaCielo(const Horas& temperaturas, const Horas& rocio, Horas& cielo) const {
  const double nubes = std::clamp(1 - (indiceClaridad - 0.25) / 0.48, 0.0, 1.0);
  const double N = 10 * nubes;
  const double C = 1 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N;
  for (int j = 0; j < 24; ++j) {
    const double e = 0.787 + 0.0028 * rocio[j];
    cielo[j] = static_cast<float>((temperaturas[j] + 273) * std::pow(C * e, 0.25) - 273);
  }
}
