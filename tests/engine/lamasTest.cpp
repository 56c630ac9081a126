// Slatted blinds: the diffuse factor of the slat cavity, the beam factor of a
// sun position and the hourly look-up of the seasonal table.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/solar/lamas.h"

using namespace motor;

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;

// A south window (azimuth 180) with the given blind, table filled.
lamas persiana(float w, float d, float angulo, float tau, float rho, int vertical = 0) {
  lamas l(w, d, angulo, 40.0f, 70, tau, rho, vertical);
  l.ponOrientacion(180.0f);
  return l;
}

} // namespace

// Hottel's crossed strings: with black slats (rho = tau = 0) the diffuse
// factor is the view factor from the back opening to the front one.  For
// flat slats, two parallel openings d long and w apart:
// (sqrt(d^2 + w^2) - w) / d.
TEST(lamas, BlackSlatsPassTheCrossedStringViewFactor) {
  struct Caso {
    float w, d, angulo;
  } casos[] = {{1, 1, 0}, {0.05f, 0.04f, 0}, {0.025f, 0.05f, 0}, {0.05f, 0.04f, 30}, {0.05f, 0.04f, -45}};
  for (const auto& c : casos) {
    const lamas l = persiana(c.w, c.d, c.angulo, 0, 0);
    const double w = c.w, d = c.d, a = c.angulo * kGrados;
    // Openings offset by the slat's drop w sin(a) across a depth w cos(a).
    const double cruzadas = std::hypot(w * std::cos(a), d - w * std::sin(a)) +
                            std::hypot(w * std::cos(a), d + w * std::sin(a));
    const double esperado = (cruzadas - 2 * w) / (2 * d);
    if (c.angulo == 0) {
      EXPECT_NEAR(esperado, (std::sqrt(d * d + w * w) - w) / d, 1e-12);
    }
    EXPECT_NEAR(l.dameAngulo(), esperado, 1e-5) << c.w << " " << c.d << " " << c.angulo;
  }
}

TEST(lamas, ReflectingAndTransmittingSlatsPassMoreDiffuseLight) {
  // Perfectly transmitting flat slats with w = d: by symmetry both faces
  // leave with radiosity 1/2 and the back opening gets
  // F20 + 2 F21 / 2 = (sqrt 2 - 1) + (2 - sqrt 2) / 2 = 1 / sqrt 2.
  EXPECT_NEAR(persiana(1, 1, 0, 1, 0).dameAngulo(), 1 / std::sqrt(2.0), 1e-5);
  const float negro = persiana(0.05f, 0.04f, 20, 0, 0).dameAngulo();
  const float claro = persiana(0.05f, 0.04f, 20, 0.1f, 0.7f).dameAngulo();
  EXPECT_GT(claro, negro);
  EXPECT_LT(claro, 1.0f);
}

// The beam that passes black slats untouched is the straight-through gap of
// the section across the slats, which the sun crosses at its profile angle
// (Duffie and Beckman section 1.9): for flat slats 1 - w tan(omega) / d with
// tan(omega) = tan(alpha) / cos(gamma); for vertical slats 1 - w tan(gamma) / d.
TEST(lamas, BlackSlatsPassTheGapAtTheProfileAngle) {
  lamas h = persiana(0.05f, 0.1f, 0, 0, 0);
  struct Caso {
    float azimut, altura;
  } casos[] = {{0, 30}, {30, 30}, {-45, 40}, {20, 10}};
  for (const auto& c : casos) {
    const double perfil = std::tan(c.altura * kGrados) / std::cos(c.azimut * kGrados);
    EXPECT_NEAR(h.factorHaz(c.azimut, 90 - c.altura), 1 - 0.05 * perfil / 0.1, 1e-5)
        << c.azimut << " " << c.altura;
  }
  lamas v = persiana(0.05f, 0.1f, 0, 0, 0, 1);
  for (float g : {10.0f, 30.0f}) EXPECT_NEAR(v.factorHaz(g, 60), 1 - 0.05 * std::tan(g * kGrados) / 0.1, 1e-5) << g;

  // A sun high enough that every ray meets a slat: black slats pass nothing,
  // reflecting ones part of it.
  EXPECT_EQ(h.factorHaz(0, 20), 0.0f);
  EXPECT_GT(h.longitudSoleada, 0.0f);
  EXPECT_LT(h.longitudSoleada, h.ancho);
  lamas claras = persiana(0.05f, 0.1f, 0, 0.1f, 0.7f);
  const float parcial = claras.factorHaz(0, 20);
  EXPECT_GT(parcial, 0.0f);
  EXPECT_LT(parcial, 1.0f);
  // Reflecting slats add to the untouched part when the whole face is lit.
  EXPECT_GT(claras.factorHaz(0, 60), 1 - 0.05 * std::tan(30 * kGrados) / 0.1);
}

TEST(lamas, SunBehindTheWindowOrAlongTheSlats) {
  lamas l = persiana(0.05f, 0.1f, 0, 0.1f, 0.7f);
  EXPECT_EQ(l.factorHaz(120, 40), 0.0f);   // behind the south window
  EXPECT_EQ(l.factorHaz(-100, 40), 0.0f);
  EXPECT_EQ(l.factorHaz(0, 95), 0.0f);     // below the horizon
  // Slats tilted by -30 with the sun 30 above the horizon: the beam runs
  // along them and passes whole.
  lamas inclinadas = persiana(0.05f, 0.1f, -30, 0.1f, 0.7f);
  EXPECT_NEAR(inclinadas.factorHaz(0, 60), 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(inclinadas.fraccionHueco, 1.0f);
}

TEST(lamas, HourlyLookUpBracketsTheTableEnds) {
  lamas l = persiana(0.05f, 0.04f, 45, 0.1f, 0.6f);
  ASSERT_EQ(l.columnas, 10);
  EXPECT_FLOAT_EQ(l.indicesEstacionales[0], 0.0f);
  EXPECT_FLOAT_EQ(l.indicesEstacionales[6], 1.0f);
  for (int m = 1; m < 7; ++m) EXPECT_GT(l.indicesEstacionales[m], l.indicesEstacionales[m - 1]);

  auto hora = [](int dia, int mes, int h) { return (Global2::diaDelAnio(dia, mes) - 1) * 24 + h; };
  // 21 June at noon: the last row, between the columns around half the day.
  const float junio = l.calcularTransmision(hora(21, 6, 12));
  EXPECT_EQ(l.filaSuperior, 6);
  EXPECT_NEAR(l.fraccionDia, 0.5f, 1e-6);
  EXPECT_EQ(l.columnaInferior, 4);
  EXPECT_NEAR(junio, interpolarLineal(l.fracciones[4], l.tabla[6][4], l.fracciones[5], l.tabla[6][5], 0.5f),
              1e-6);
  // 21 December: the first row.
  const float diciembre = l.calcularTransmision(hora(21, 12, 12));
  EXPECT_EQ(l.filaInferior, 0);
  EXPECT_NEAR(diciembre, interpolarLineal(l.fracciones[4], l.tabla[0][4], l.fracciones[5], l.tabla[0][5], 0.5f),
              1e-5);
  // A day after 21 June lies between its neighbouring rows.
  l.calcularTransmision(hora(1, 8, 12));
  EXPECT_GT(l.indiceEstacional, 0.0f);
  EXPECT_LT(l.indiceEstacional, 1.0f);
  // Outside the middle of the daylight, and at night: nothing.
  EXPECT_EQ(l.calcularTransmision(hora(21, 6, 5)), 0.0f);
  EXPECT_EQ(l.calcularTransmision(hora(21, 12, 23)), 0.0f);
}

TEST(lamas, LinearInterpolation) {
  EXPECT_FLOAT_EQ(interpolarLineal(1, 10, 3, 20, 2), 15.0f);
  EXPECT_FLOAT_EQ(interpolarLineal(1, 10, 3, 20, 4), 25.0f);
}
