/*
 * Gives a glazing's optical values at an angle, balances the heat of its two surfaces and picks
 * the multipliers of a season. ajustarCurva finds the two coefficients that curvaAngular takes,
 * while the ten-angle tables are interpolated and need their cosines in falling order. The hour
 * matters to the multipliers only through the run's season, so a caller that knows the season can
 * go straight to multiplicadoresTemporada.
 */
#include "engine/envelope/Vidrio.h"

#include <algorithm>
#include <string_view>

#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"

namespace motor {

const std::array<float, 10> Vidrio::cosenosTabla{1.0f,      0.984808f, 0.939693f, 0.866025f,
                                                 0.766044f, 0.642788f, 0.5f,      0.34202f,
                                                 0.173648f, 0.0f};

float Vidrio::curvaAngular(float c, float a, float b) {
  const float u = 1.0f - c;
  const float g = ((2.0f - c) + (a + b * (c + 2.0f)) * u * u) * c;
  return std::min(g, 1.0f);
}

void Vidrio::ajustarCurva(int n, const float* x, const float* y, float& a, float& b) {
  double S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0;
  for (int i = 0; i < n; ++i) {
    const double xi = x[i];
    // What the plain curve leaves is linear in the unknowns, r = a p + b p s, so the sums below
    // build the normal equations a S2 + b S3 = S1 and a S3 + b S5 = S4.
    const double r = y[i] - (2.0 - xi) * xi;
    const double p = (1.0 - xi) * (1.0 - xi) * xi;
    const double s = xi + 2.0;
    S1 += r * p;
    S2 += p * p;
    S3 += p * p * s;
    S4 += r * p * s;
    S5 += p * p * s * s;
  }
  const double d = S2 * S5 - S3 * S3;
  // Points that do not fix two coefficients (all at 0 or 90 degrees) leave
  // the plain curve (2 - c) c.
  if (d == 0.0) {
    a = b = 0.0f;
    return;
  }
  a = static_cast<float>((S1 * S5 - S3 * S4) / d);
  b = static_cast<float>((S1 * S3 - S2 * S4) / (S3 * S3 - S2 * S5));
}

float Vidrio::interpolarTabla(float x, int columna) const {
  x = std::clamp(x, 0.0f, 1.0f);
  const auto& y = columna == 0 ? ratioAbsortancia : ratioTransmitancia;
  // Stops at the first entry not above x, or at the last: x = 0.9 gives i = 3, about 0.54 of the
  // way from entry 2 to entry 3.
  int i = 1;
  while (i < 9 && cosenos[i] > x) ++i;
  if (x == cosenos[i]) return y[i];  // on an entry: its value, with no rounding
  const float dx = cosenos[i] - cosenos[i - 1];
  if (dx == 0.0f) return y[i - 1];
  return y[i - 1] + (x - cosenos[i - 1]) * (y[i] - y[i - 1]) / dx;
}

void Vidrio::interpolarTablas(float x, float* absortancia, float* transmitancia) const {
  x = std::clamp(x, 0.0f, 1.0f);
  // The cosines fall from entry to entry, so the first entry not above x
  // follows the count of those above it (as interpolarTabla's walk finds it).
  int i = 1;
  for (int k = 1; k < 9; ++k) i += cosenos[k] > x ? 1 : 0;
  const auto valor = [&](const std::array<float, 10>& y) {
    if (x == cosenos[i]) return y[i];
    const float dx = cosenos[i] - cosenos[i - 1];
    if (dx == 0.0f) return y[i - 1];
    return y[i - 1] + (x - cosenos[i - 1]) * (y[i] - y[i - 1]) / dx;
  };
  *absortancia = valor(ratioAbsortancia);
  *transmitancia = valor(ratioTransmitancia);
}

void Vidrio::temperaturasDosNodos(float R, float So, float Si, float hcExt, float hrExt,
                                  float tAireExt, float tRadExt, float hcInt, float hrInt,
                                  float tAireInt, float tRadInt, float* tExt, float* tInt) {
  const float ho = hcExt + hrExt, hi = hcInt + hrInt;
  const float Bo = So + hcExt * tAireExt + hrExt * tRadExt;
  const float Bi = Si + hcInt * tAireInt + hrInt * tRadInt;
  // The balances are multiplied through by R, so R = 0 needs no division. With R = 0.2, ho = 20,
  // hi = 8, no sun, 0 C outside and 20 C inside, D = 60 and the surfaces take 2.67 and 13.33.
  const float D = R * ho * hi + ho + hi;
  if (D == 0.0f) {  // no films at all: nothing fixes the temperatures
    *tExt = *tInt = 0.0f;
    return;
  }
  *tExt = (R * hi * Bo + Bo + Bi) / D;
  *tInt = (R * ho * Bi + Bo + Bi) / D;
}

float Vidrio::dameFactorSolarZonal(int hora) const {
  float k = 1.0f, fc = 1.0f;
  multiplicadores(hora, 1.0f, &k, &fc);
  return k;
}

// Without global2 the hour counts as not heating, which selects the summer multipliers.
bool Vidrio::esCalefaccion(int hora) const { return contexto_->global2 && contexto_->global2->esCalefaccion(hora); }

void Vidrio::multiplicadores(int hora, float base, float* k, float* fc) const {
  multiplicadoresTemporada(esCalefaccion(hora), base, k, fc);
}

void Vidrio::multiplicadoresTemporada(bool calefaccion, float base, float* k, float* fc) const {
  using namespace std::string_view_literals;
  // A reference building ignores the seasonal multipliers but keeps base, so a shading coefficient
  // passed in it still counts.
  if (contexto_->global2 && contexto_->global2->tipoEdificio == "REFERENCIA"sv) {
    *k = base;
    *fc = 1.0f;
  } else if (calefaccion) {
    *k = base * multSolarInvierno;
    *fc = multConductanciaInvierno;
  } else {
    *k = base * multSolarVerano;
    *fc = multConductanciaVerano;
  }
}

} // namespace motor
