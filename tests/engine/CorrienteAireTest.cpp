// Moist-air streams and psychrometrics.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/climate/CorrienteAire.h"
#include "tests/engine/Parada.h"

using namespace motor;

TEST(CorrienteAire, SaturationPressureOfTheAshraeTables) {
  // ASHRAE Handbook of Fundamentals, psychrometrics chapter, table of
  // thermodynamic properties of water at saturation.
  struct Caso {
    float t;
    double ps, tol;
  } casos[] = {{0.01f, 611.657, 0.5},  {20.0f, 2339.3, 1.0},  {25.0f, 3169.9, 1.5},
               {50.0f, 12351.0, 6.0}, {-20.0f, 103.26, 0.1}, {-40.0f, 12.84, 0.02}};
  for (const auto& c : casos)
    EXPECT_NEAR(CorrienteAire::presionSaturacion(c.t), c.ps, c.tol) << c.t;
  // 0 itself (and below) is over ice, 0.01 over water; both near 611 Pa.
  const float hielo = CorrienteAire::presionSaturacion(0.0f);
  const float agua = CorrienteAire::presionSaturacion(0.01f);
  EXPECT_NEAR(hielo, 611.2, 0.5);
  EXPECT_NEAR(CorrienteAire::presionSaturacion(-0.01f), 610.7, 0.5);
  EXPECT_NE(hielo, agua);
}

TEST(CorrienteAire, DefaultStreamIsTwentyFiveDegreesAndFiftyPercent) {
  CorrienteAire a;
  EXPECT_EQ(a.m, 15.0f);
  EXPECT_EQ(a.t, 25.0f);
  EXPECT_EQ(a.p, 101325.0f);
  EXPECT_NEAR(a.w, 0.009882, 2e-6);
  EXPECT_NEAR(a.dame("hr"), 50.0, 1e-3);
  EXPECT_NEAR(a.dame("tr"), 13.86, 0.02);
  EXPECT_NEAR(a.dame("th"), 17.89, 0.02);
  // Enthalpy, density and specific volume of that state.
  EXPECT_NEAR(a.dame("h"), (1805 * 25 + 2501000) * a.w + 1006 * 25, 0.5);
  EXPECT_NEAR(a.dame("ro") * a.dame("ve"), 1.0, 1e-6);
  EXPECT_NEAR(a.dame("ve"), 0.858, 0.002);  // ASHRAE: about 0.858 m3/kg
  EXPECT_NEAR(a.dame("pv"), 0.5 * a.dame("psat"), 0.1);
  EXPECT_PARADA(a.dame("HR"), "cod no valido");
}

TEST(CorrienteAire, SettersClampTheirInputs) {
  CorrienteAire a;
  a.pont_hr_p(20.0f, 0.0f, 101325.0f);
  EXPECT_EQ(a.w, 0.0001f);
  a.pont_hr_p(20.0f, 100.0f, 101325.0f);
  const double ps = CorrienteAire::presionSaturacion(20.0f);
  EXPECT_NEAR(a.w, CorrienteAire::epsilon * ps / (101325.0 - ps), 1e-7);
  a.pont_w_p(20.0f, -0.01f, 101325.0f);
  EXPECT_EQ(a.w, 0.0f);
  a.pont_w_p(120.0f, 0.01f, 0.0f);
  EXPECT_EQ(a.t, 99.0f);
  EXPECT_EQ(a.p, 0.0014f);
  a.pont_w_p(30.0f, 0.5f, 101325.0f);  // above saturation: cut to it
  EXPECT_NEAR(a.dame("hr"), 100.0, 0.01);
}

TEST(CorrienteAire, WetBulbAndDewPoint) {
  CorrienteAire a;
  // 30 degrees dry bulb and 20 wet bulb at sea level: about 10.5 g/kg and
  // 40 % on the ASHRAE psychrometric chart.
  a.pont_th_p(30.0f, 20.0f, 101325.0f);
  EXPECT_NEAR(a.w, 0.0105, 1e-4);
  EXPECT_NEAR(a.dame("hr"), 40.0, 0.5);
  EXPECT_NEAR(a.dame("th"), 20.0, 0.02);
  EXPECT_GE(a.dame("th"), a.dame("tr"));
  // A wet bulb above the dry bulb is taken as saturated air.
  a.pont_th_p(20.0f, 25.0f, 101325.0f);
  EXPECT_NEAR(a.dame("hr"), 100.0, 0.05);
  EXPECT_NEAR(a.dame("th"), 20.0, 0.02);
  // The dew point of saturated air is its dry bulb.
  for (float t : {-10.0f, 5.0f, 35.0f})
    EXPECT_NEAR(CorrienteAire::dameTempRocio(CorrienteAire::presionSaturacion(t)), t, 0.01) << t;
}

TEST(CorrienteAire, EnthalpySetters) {
  CorrienteAire a;
  a.pont_hr_p(22.0f, 60.0f, 101325.0f);
  const float h = a.dame("h"), w = a.w;
  CorrienteAire b;
  b.ponw_h_p(w, h, 101325.0f);
  EXPECT_NEAR(b.t, 22.0, 1e-3);
  CorrienteAire c;
  c.ponhr_h(60.0f, h, 101325.0f);
  EXPECT_NEAR(c.t, 22.0, 0.01);
  EXPECT_NEAR(c.w, w, 1e-6);
  // An enthalpy below saturation at that humidity ratio: saturated air.
  b.ponw_h_p(0.01f, 0.0f, 101325.0f);
  EXPECT_NEAR(b.dame("hr"), 100.0, 0.1);
}

TEST(CorrienteAire, MassFlowUnits) {
  CorrienteAire a;
  a.ponm(3600.0f, "kg/h");
  EXPECT_FLOAT_EQ(a.m, 1.0f);
  a.ponm(2.0f, "m3/s");
  EXPECT_FLOAT_EQ(a.m, 2.0f * a.dame("ro"));
  a.ponm(3600.0f, "m3/h");
  EXPECT_FLOAT_EQ(a.m, a.dame("ro"));
  a.ponm(-5.0f, "kg/s");
  EXPECT_EQ(a.m, 0.0f);
  EXPECT_PARADA(a.ponm(1.0f, "KG/S"), "Fallo en CorrienteAire::ponm");
}

TEST(CorrienteAire, MixingAndSplitting) {
  CorrienteAire a, b, out;
  a.m = 1.0f;
  a.pont_hr_p(30.0f, 40.0f, 101325.0f);
  CorrienteAire igual(a);
  mezclar(a, igual, out);
  EXPECT_FLOAT_EQ(out.m, 2.0f);
  EXPECT_NEAR(out.t, 30.0, 1e-3);
  EXPECT_NEAR(out.w, a.w, 1e-7);
  // Mixing conserves dry air, water and enthalpy.
  b.m = 3.0f;
  b.pont_hr_p(10.0f, 80.0f, 101325.0f);
  mezclar(a, b, out);
  EXPECT_NEAR(out.w, (a.w + 3 * b.w) / 4, 1e-7);
  EXPECT_NEAR(out.dame("h"), (a.dame("h") + 3 * b.dame("h")) / 4, 1.0);
  EXPECT_GT(out.t, 10.0f);
  EXPECT_LT(out.t, 30.0f);
  // The split that gives a set outlet temperature.
  CorrienteAire salida;
  salida.m = 2.0f;
  salida.t = 15.0f;
  mezclartSal(a, b, salida);
  EXPECT_NEAR(salida.t, 15.0, 1e-3);
  EXPECT_NEAR(a.m + b.m, 2.0, 1e-5);
  salida.t = 30.0f;  // all through the first inlet
  mezclartSal(a, b, salida);
  EXPECT_NEAR(a.m, 2.0, 1e-3);
  // Faults.
  CorrienteAire alta;
  alta.pont_hr_p(20.0f, 50.0f, 90000.0f);
  EXPECT_PARADA(mezclar(a, alta, out), "misma presión");
  salida.t = 40.0f;
  EXPECT_PARADA(mezclartSal(a, b, salida), "no está entre las de entrada");
}

TEST(CorrienteAire, SensibleAndLatentHeat) {
  CorrienteAire ent, sal;
  ent.m = 1.0f;
  ent.pont_w_p(20.0f, 0.008f, 101325.0f);
  sal.m = 1.09f;
  sal.pont_w_p(30.0f, 0.010f, 101325.0f);
  EXPECT_NEAR(dameQSen(ent, sal), (1006 + 1805 * 0.008) * 10.0, 0.05);
  EXPECT_NEAR(dameQLat(ent, sal), (2501000 + 1805 * 30.0) * 0.002, 0.05);
  sal.m = 1.1f;
  EXPECT_PARADA(dameQSen(ent, sal), "caudales diferentes");
  EXPECT_PARADA(dameQLat(ent, sal), "caudales diferentes");
}

TEST(CorrienteAire, CoolingCoilAndHeating) {
  CorrienteAire s;
  s.m = 1.0f;
  s.pont_hr_p(27.0f, 50.0f, 101325.0f);
  // With bypass factor 0.3 the apparatus dew point of a 14 degree outlet is
  // (0.3 x 27 - 14) / (0.3 - 1) = 8.43 degrees.
  CorrienteAire r = enfriarBateria(s, 14.0f);
  const double tadp = (0.3 * 27 - 14) / (0.3 - 1);
  const double ps = CorrienteAire::presionSaturacion(float(tadp));
  const double wadp = CorrienteAire::epsilon * ps / (101325 - ps);
  EXPECT_FLOAT_EQ(r.t, 14.0f);
  EXPECT_NEAR(r.w, 0.3 * (s.w - wadp) + wadp, 1e-6);
  EXPECT_EQ(r.m, s.m);
  // Dry inlet: sensible cooling only.
  CorrienteAire seco;
  seco.pont_hr_p(27.0f, 10.0f, 101325.0f);
  EXPECT_FLOAT_EQ(enfriarBateria(seco, 20.0f).w, seco.w);
  // Heating never goes below the inlet nor above 99 degrees.
  EXPECT_FLOAT_EQ(calentar(s, "t", 35.0f).t, 35.0f);
  EXPECT_FLOAT_EQ(calentar(s, "t", 10.0f).t, 27.0f);
  EXPECT_FLOAT_EQ(calentar(s, "t", 150.0f).t, 99.0f);
  EXPECT_NEAR(calentar(s, "h", s.dame("h") + 10060.0f).t, 27.0 + 10060.0 / (1006 + 1805 * s.w), 0.01);
  // Any other quantity is a fault of the weather data: exit code 1.
  try {
    calentar(s, "w", 0.01f);
    ADD_FAILURE() << "no se detuvo";
  } catch (const ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 1);
  }
}

TEST(buscarRaiz, FirstStepsAndConvergence) {
  EstadoRaiz e;
  bool conv = true;
  EXPECT_FLOAT_EQ(buscarRaiz(e, 0.005f, 1.0f, 0, conv), 0.1f);
  EXPECT_FALSE(conv);
  EstadoRaiz e2;
  EXPECT_FLOAT_EQ(buscarRaiz(e2, 20.0f, 1.0f, 0, conv), 22.0f);
  EXPECT_FLOAT_EQ(buscarRaiz(e2, 7.0f, 0.0f, 3, conv), 7.0f);
  EXPECT_TRUE(conv);
  // Finds the root of x^3 - 2 x - 5 (Wallis: 2.0945515) within its tolerance.
  EstadoRaiz e3;
  float x = 1.0f;
  conv = false;
  int k = 0;
  for (; k < 30 && !conv; ++k) x = buscarRaiz(e3, x, x * x * x - 2 * x - 5, k, conv);
  EXPECT_TRUE(conv);
  EXPECT_NEAR(x, 2.0945515, 1e-4);
}
