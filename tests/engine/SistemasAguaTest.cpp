// The water systems of the direct method: the night-sky water radiator and
// the roof pond, against their textbook relations.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/climate/CorrienteAire.h"
#include "engine/input/LeerBDL.h"
#include "engine/zonal/WaterPondSurface.h"
#include "engine/zonal/WaterRadiator.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::DatosEstanque;
using motor::WaterPondSurface;
using motor::WaterRadiator;

// A schedule of one constant value every hour of the year.
std::string horarioConstante(const std::string& nombre, double valor) {
  const std::string n = "\"" + nombre + "\"";
  return "\"" + nombre + " d\" = DAY-SCHEDULE-PD\n  VALUES = ( " + std::to_string(valor) + ")\n  ..\n\"" + nombre +
         " s\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"" + nombre + " d\")\n  ..\n" + n +
         " = SCHEDULE-PD\n  MONTH = ( 12)\n  DAY = ( 31)\n  WEEK-SCHEDULES = ( \"" + nombre + " s\")\n  ..\n";
}

class SistemasAgua : public pruebas::EntradaMotor {};

// Duffie and Beckman, Solar Engineering of Thermal Processes, sheet-and-tube
// collector: fin efficiency (eq. 6.5.12), efficiency factor (eq. 6.5.19 with
// the pipe wall added in series) and heat-removal factor (eq. 6.7.6); the
// inner film by the Colburn equation Nu = 0.023 Re^0.8 Pr^(1/3) (Incropera,
// Fundamentals of Heat and Mass Transfer, eq. 8.59).
TEST(RadiadorAgua, CollectorFactorsAsTheSheetAndTubeCollector) {
  WaterRadiator r(motor::ContextoEjecucion::vacio(), "\"R\"", false);
  r.calcularDerivados();
  const double pi = 3.141592653589793;
  const double UL = r.UL, W = r.distanciaTubos, D = r.diametroExterior, Di = r.diametroInterior;
  const double m = std::sqrt(UL / (30.0 * 0.02));
  const double F = std::tanh(m * (W - D) / 2) / (m * (W - D) / 2);
  const double Re = r.caudal / (998.0 * pi * Di * Di / 4) * Di / 9.5e-7;
  const double hfi = 0.023 * std::pow(Re, 0.8) * std::cbrt(6.5) * 0.604 / Di;
  const double Fp = (1 / UL) / (W * (1 / (UL * (D + (W - D) * F)) + 0.03 + std::log(D / Di) / (2 * pi * 30.0) +
                                     1 / (pi * Di * hfi)));
  const double A = 15 * 0.2 * 10.0, mc = 0.231 * 4186;
  const double FR = mc / (A * UL) * (1 - std::exp(-A * UL * Fp / mc));
  EXPECT_NEAR(r.F, F, 1e-5);
  EXPECT_NEAR(r.hfi, hfi, hfi * 1e-3);
  EXPECT_NEAR(r.Fprima, Fp, 1e-4);
  EXPECT_NEAR(r.FR, FR, 1e-4);
  // The flow factor FR/F' lies below 1 and reaches it as the flow grows.
  EXPECT_LT(r.FR, r.Fprima);
  r.caudal = 1000.0f;
  r.calcularDerivados();
  EXPECT_NEAR(r.FR / r.Fprima, 1.0, 1e-3);
}

TEST(RadiadorAgua, DefaultRadiatorAtTwentyTwoDegrees) {
  WaterRadiator r(motor::ContextoEjecucion::vacio(), "\"R\"", false);
  r.calcularDerivados();
  r.Twi = 22.0f;
  r.calcular(20.0f, 5.0f);
  EXPECT_NEAR(r.UL, 20.25, 0.01);
  EXPECT_NEAR(r.Fprima, 0.814, 0.001);
  EXPECT_NEAR(r.FR, 0.637, 0.001);
  EXPECT_NEAR(r.Q, 2250.0, 1.0);
  EXPECT_NEAR(r.Two, 19.67, 0.01);
  // The water carries away exactly what the radiator removes.
  EXPECT_NEAR(r.caudal * 4186.0 * (r.Twi - r.Two), r.Q, 1e-3 * r.Q);
  // Everything at one temperature: nothing exchanged.
  r.calcular(22.0f, 22.0f);
  EXPECT_FLOAT_EQ(r.Q, 0.0f);
  EXPECT_FLOAT_EQ(r.Two, 22.0f);
}

TEST(RadiadorAgua, WindAndEmissivityBands) {
  WaterRadiator r(motor::ContextoEjecucion::vacio(), "\"R\"", false);
  r.viento = 4.0f;
  r.calcularDerivados();
  EXPECT_NEAR(r.hce, 20.9, 1e-4);
  r.viento = 5.0f;
  r.calcularDerivados();
  EXPECT_NEAR(r.hce, 7.3 * std::pow(5.0, 0.8), 1e-4);
  // Only the second band sees the sky: with air and water at one
  // temperature, the other bands change nothing but the losses.
  r.Twi = 20.0f;
  r.calcular(20.0f, 0.0f);
  const float Q = r.Q, FR = r.FR;
  r.emisividad1 = r.emisividad3 = 0.1f;
  r.calcularDerivados();
  r.calcular(20.0f, 0.0f);
  EXPECT_NEAR(r.Q / r.FR, Q / FR, 1e-3 * Q / FR);
  EXPECT_NE(r.UL, 20.25f);
  // No length: no area, FR = 1, nothing removed.
  r.longitud = 0.0f;
  r.calcularDerivados();
  r.calcular(30.0f, 0.0f);
  EXPECT_FLOAT_EQ(r.FR, 1.0f);
  EXPECT_FLOAT_EQ(r.Q, 0.0f);
}

TEST_F(SistemasAgua, RadiatorRecordNightScheduleAndFaults) {
  const std::string radiadores =
      "\"R\" = WATER-RADIATOR\n  WATER-INPUT-TEMP = 18\n  WATER-FLOW-WIDTH = 0.5\n  RADIATOR-LENGTH = 5\n  ..\n"
      "\"Malo\" = WATER-RADIATOR\n  WATER-FLOW-WIDTH = 0\n  ..\n"
      "\"Ancho\" = WATER-RADIATOR\n  DISTANCE-PIPES = 0.01\n  ..\n";
  preparar(horarioConstante("Night", 0.0) + radiadores);
  {
    WaterRadiator r(contexto, "\"R\"", false);
    r.leer(motor::LeerBDL(*lector_, "WATER-RADIATOR", "\"R\""));
    EXPECT_FLOAT_EQ(r.Twi, 18.0f);
    EXPECT_FLOAT_EQ(r.caudal, 0.5f);
    EXPECT_FLOAT_EQ(r.longitud, 5.0f);
    EXPECT_FLOAT_EQ(r.numeroTubos, 15.0f);  // default
    EXPECT_FLOAT_EQ(r.anchura, 15.0f * 0.2f);  // no RADIATOR-WIDTH: the pipes' width
    EXPECT_FLOAT_EQ(r.dameNoche(100), 0.0f);
  }
  for (const char* nombre : {"\"Malo\"", "\"Ancho\""}) {
    SCOPED_TRACE(nombre);
    WaterRadiator r(contexto, nombre, false);
    EXPECT_PARADA(r.leer(motor::LeerBDL(*lector_, "WATER-RADIATOR", nombre)), "mal definido");
  }
  TearDown();
  preparar(radiadores);
  EXPECT_PARADA(WaterRadiator(contexto, "\"R\"", false), "El radiador de agua \"R\" necesita el horario \"Night\"");
}

// ---- Roof pond ---------------------------------------------------------------

DatosEstanque estanque(float profundidad) {
  DatosEstanque d;
  d.nombre = "\"P\"";
  d.profundidad = profundidad;
  d.horarioWch.assign(48, 0.0f);
  d.horarioCubierta.assign(48, 0.0f);
  return d;
}

TEST(Estanque, WaterCoefficientIsNaturalConvectionOverAHorizontalPlate) {
  // Incropera, upper surface of a heated plate, Nu = 0.15 Ra^(1/3) (eq. 9.31):
  // the length cancels, h = 0.15 k (g beta / (nu alpha))^(1/3) dT^(1/3).
  // Water at 20 C (Table A.6): k 0.598, nu 1.004e-6, alpha 1.433e-7, beta 2.066e-4.
  const double C = 0.15 * 0.598 * std::cbrt(9.81 * 2.066e-4 / (1.004e-6 * 1.433e-7));
  EXPECT_NEAR(217.2, C, 0.02 * C);
  EXPECT_FLOAT_EQ(WaterPondSurface::dameCoeficienteAgua(20, 20), 100.0f);
  EXPECT_NEAR(WaterPondSurface::dameCoeficienteAgua(30, 20), 217.2 * std::cbrt(10.0), 0.01);
  EXPECT_NEAR(WaterPondSurface::dameCoeficienteAgua(20, 30), 468.0, 0.1);
  EXPECT_FLOAT_EQ(WaterPondSurface::dameCoeficienteAgua(40, 20), 500.0f);
}

TEST(Estanque, EvaporationAsThePoolEquation) {
  // ASHRAE Handbook - HVAC Applications, natatoriums: evaporation
  // W = A (pw - pa)(0.089 + 0.0782 V) / Y, kg/s with p in kPa, Y in kJ/kg, so
  // the latent flux is (pw - pa)(0.089 + 0.0782 V) W/m2 with p in Pa.  The
  // pond's transfer coefficient 0.00938 m/s is that of a wind of about
  // 1.05 m/s over air at 25 C.
  const double V = 1.05;
  for (float Tp : {15.0f, 25.0f, 35.0f}) {
    for (float HR : {30.0f, 60.0f}) {
      SCOPED_TRACE(Tp);
      const float Te = 25.0f;
      const double dp = motor::CorrienteAire::presionSaturacion(Tp) - 0.01 * HR * motor::CorrienteAire::presionSaturacion(Te);
      const double ashrae = dp * (0.089 + 0.0782 * V);
      EXPECT_NEAR(WaterPondSurface::evaporacion(Tp, Te, HR), ashrae, 0.02 * std::fabs(ashrae) + 0.5);
    }
  }
  // Saturated air at the water's temperature: no evaporation.
  EXPECT_NEAR(WaterPondSurface::evaporacion(20.0f, 20.0f, 100.0f), 0.0, 1e-3);
}

TEST(Estanque, SolarSharesOverTheAcceptedDepths) {
  // At 1 m the logarithm vanishes.
  for (float c : {0.0f, 0.5f, 1.0f}) {
    EXPECT_NEAR(WaterPondSurface::directaAbsorbida(1.0f, c), c * 1.0503 - 0.714 * c * c + 0.2394, 1e-5);
    EXPECT_NEAR(WaterPondSurface::directaFondo(1.0f, c), c * 0.5896 - 0.3537 * c * c + 0.124, 1e-5);
  }
  // Over the accepted depths the slab gets less the deeper the water, the
  // shares are not negative and absorbed plus slab is at most 1.
  float fondoDirecta = 2.0f, fondoDifusa = 2.0f;
  const float Dmin = WaterPondSurface::kProfundidadMinima, Dmax = WaterPondSurface::kProfundidadMaxima;
  for (int i = 0; i <= 200; ++i) {
    const float D = Dmin * std::pow(Dmax / Dmin, i / 200.0f);
    SCOPED_TRACE(D);
    for (int j = 0; j <= 20; ++j) {
      const float c = j / 20.0f;
      const float a = WaterPondSurface::directaAbsorbida(D, c), f = WaterPondSurface::directaFondo(D, c);
      EXPECT_GE(a, 0.0f);
      EXPECT_GE(f, 0.0f);
      EXPECT_LE(a + f, 1.0f);
    }
    const float f1 = WaterPondSurface::directaFondo(D, 1.0f), f2 = WaterPondSurface::difusaFondo(D);
    EXPECT_LE(f1, fondoDirecta);
    EXPECT_LE(f2, fondoDifusa + 1e-6f);
    EXPECT_LE(WaterPondSurface::difusaAbsorbida(D) + f2, 1.0f);
    fondoDirecta = f1;
    fondoDifusa = f2;
  }
}

TEST_F(SistemasAgua, PondStepBalance) {
  preparar("");
  WaterPondSurface p(contexto, "\"Cubierta\"", estanque(0.2f), false);
  // Outdoor air saturated at the water's temperature, no sun, nothing
  // returned: the water keeps its temperature.
  float Tw = 0.0f;
  p.calcular(0, 0.0f, Tw, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, 0.0f, 20.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(Tw, 20.0f, 1e-3);
  EXPECT_NEAR(p.mevap, 0.0f, 1e-9);
  // One step of a warmer day: the implicit balance of the water's capacity
  // against the air and sky, closed by hand.
  const float he = 20.0f, hr = 5.0f, Q0 = 30.0f;
  p.calcular(1, 1.0f, Tw, 30.0f, 10.0f, 20.0f, 100.0f, 1.0f, Q0, he, hr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  const double C = 0.2 * 1000 * 4180 / 3600.0, U = he + hr, Teq = (he * 30.0 + hr * 10.0) / U;
  const double E = WaterPondSurface::evaporacion(20.0f, 30.0f, 100.0f);
  EXPECT_NEAR(Tw, (C * 20 + U * Teq + Q0 - E) / (C + U), 1e-3);
  // The same step again starts from the same water.
  float Tw2 = 0.0f;
  p.calcular(1, 1.0f, Tw2, 30.0f, 10.0f, 20.0f, 100.0f, 1.0f, Q0, he, hr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Tw2, Tw);
  // Returned water: a large flow brings the pond to its temperature.
  p.calcular(2, 2.0f, Tw, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, 0.0f, he, hr, 0.0f, 0.0f, 0.0f, 10.0f, 15.0f);
  EXPECT_NEAR(Tw, 15.0f, 0.05f);
  // The limits of the water's temperature.
  p.calcular(3, 3.0f, Tw, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, 1e6f, he, hr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Tw, 50.0f);
  p.calcular(4, 4.0f, Tw, 20.0f, 20.0f, 20.0f, 100.0f, 1.0f, -1e6f, he, hr, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Tw, 10.0f);
}

TEST_F(SistemasAgua, PondCoverSprayAndFaults) {
  preparar("");
  // Cover on: no sun reaches the water or the slab, and the cover's
  // resistance is in series with the outdoor films.
  DatosEstanque d = estanque(0.2f);
  d.horarioCubierta.assign(48, 1.0f);
  d.transmitanciaCubierta = 0.8f;
  d.espesorCubierta = 0.1f;
  d.conductividadCubierta = 0.04f;
  {
    WaterPondSurface p(contexto, "\"Cubierta\"", d, false);
    EXPECT_FLOAT_EQ(p.dameFraccionDirectaFondo(0.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(p.dameFraccionDifusaFondo(0.0f), 0.0f);
    float Tw = 0.0f, Tsol = 0.0f;
    p.calcular(0, 0.0f, Tw, 30.0f, 30.0f, 30.0f, 100.0f, 1.0f, 0.0f, 20.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    p.calcular(0, 0.0f, Tsol, 30.0f, 30.0f, 30.0f, 100.0f, 1.0f, 0.0f, 20.0f, 5.0f, 0.0f, 500.0f, 800.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(Tsol, Tw);
    const double C = 0.2 * 1000 * 4180 / 3600.0, U = 1 / (1 / 25.0 + 0.1 / 0.04);
    const double E = WaterPondSurface::evaporacion(20.0f, 30.0f, 100.0f);
    EXPECT_NEAR(Tw, (C * 20 + U * 30 - E) / (C + U), 1e-3);
  }
  // A pond without spray keys has no spray term; spraying cools toward the
  // wet bulb.
  {
    WaterPondSurface sin(contexto, "\"Cubierta\"", estanque(0.2f), false);
    DatosEstanque r = estanque(0.2f);
    r.wch = 2.0f;
    r.horarioWch.assign(48, 1.0f);
    r.radioGota = 0.001f;
    r.alturaAspersion = 1.0f;
    WaterPondSurface con(contexto, "\"Cubierta\"", r, false);
    float T1 = 0.0f, T2 = 0.0f;
    sin.calcular(0, 0.0f, T1, 20.0f, 20.0f, 12.0f, 50.0f, 1.0f, 0.0f, 20.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    con.calcular(0, 0.0f, T2, 20.0f, 20.0f, 12.0f, 50.0f, 1.0f, 0.0f, 20.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_LT(T2, T1);
    EXPECT_GT(con.mevap, sin.mevap);
  }
  // Depths outside the fits, spraying with no drop radius.
  for (float D : {0.0f, -0.1f, 0.0005f, 1.5f}) {
    SCOPED_TRACE(D);
    EXPECT_PARADA(WaterPondSurface(contexto, "\"Cubierta\"", estanque(D), false), "ROOFPOND mal definido: \"Cubierta\"");
  }
  DatosEstanque r = estanque(0.2f);
  r.wch = 2.0f;
  r.horarioWch.assign(48, 1.0f);
  EXPECT_PARADA(WaterPondSurface(contexto, "\"Cubierta\"", r, false), "DROP-RADIUS");
  // With no spraying in the schedule the radius is not needed.
  r.horarioWch.assign(48, 0.0f);
  WaterPondSurface ok(contexto, "\"Cubierta\"", r, false);
  // A named radiator that the input lacks.
  DatosEstanque s = estanque(0.2f);
  s.radiadorAgua = "\"Falta\"";
  EXPECT_PARADA(WaterPondSurface(contexto, "\"Cubierta\"", s, false), "No se encuentra: \"Falta\"");
}

} // namespace
