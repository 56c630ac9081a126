// The water systems of the direct method: the night-sky water radiator and
// the roof pond, against their textbook relations.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/climate/CorrienteAire.h"
#include "engine/envelope/CoolPanel.h"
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
  for (const auto& [nombre, texto] : {std::pair{"\"Malo\"", "\"Malo\" WATER-FLOW-WIDTH fuera de rango: 0"},
                                      std::pair{"\"Ancho\"", "mal definido: DISTANCE-PIPES"}}) {
    SCOPED_TRACE(nombre);
    WaterRadiator r(contexto, nombre, false);
    EXPECT_PARADA(r.leer(motor::LeerBDL(*lector_, "WATER-RADIATOR", nombre)), texto);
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

// ---- Cooling panel -----------------------------------------------------------

namespace panel {

// The records of a panel "C" of one transfer function "F" with the series
// N[i][j] (each a list of values) and the denominator D, and the keys given.
std::string registros(const std::vector<std::vector<std::vector<double>>>& N, const std::vector<double>& D,
                      const std::string& claves) {
  const auto lista = [](const std::vector<double>& v) {
    std::string s;
    for (double x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
    return "( " + s + " )";
  };
  std::string s = "\"C\" = COOL-PANEL\n  METHOD = TRANSFER-FUNCTION\n  TRAN-FUNC-NAME = \"F\"\n  N-EXC = 3\n" + claves +
                  "  ..\n\"F\" = TRANSFER-FUNCTION\n  NUM-SERIES = ( ";
  for (int i = 0; i < 9; ++i) s += std::string(i ? ", " : "") + "\"N" + std::to_string(i) + "\"";
  s += " )\n  DEN-SERIES = ( \"D\" )\n  ..\n";
  for (int i = 0; i < 9; ++i)
    s += "\"N" + std::to_string(i) + "\" = TRAN-FUNC-SERIES\n  VALUES = " + lista(N[i / 3][i % 3]) + "\n  ..\n";
  return s + "\"D\" = TRAN-FUNC-SERIES\n  VALUES = " + lista(D) + "\n  ..\n";
}

// A conductance network per m2: back face 0, room face 1, water node 2, with
// g01 between the faces, g02 from the water to the back and g12 to the room.
constexpr double g01 = 0.5, g02 = 1.0, g12 = 100.0;
std::vector<std::vector<std::vector<double>>> red() {
  return {{{-(g01 + g02)}, {g01}, {g02}}, {{g01}, {-(g01 + g12)}, {g12}}, {{g02}, {g12}, {-(g02 + g12)}}};
}

const std::string circuito =
    "  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  DIAMETER = 0.01\n  LENGTH = 10\n  N-DUCTS = 5\n  WATER-FILM-COEF = 1000\n";

} // namespace panel

class Panel : public pruebas::EntradaMotor {
 protected:
  std::unique_ptr<motor::CoolPanel> crear(const std::string& texto, float area = 2.0f) {
    preparar("NUM-HORAS = 48\n" + texto);
    const float areas[2] = {area, area};
    const int codigos[2] = {-1, -1};
    return std::make_unique<motor::CoolPanel>(contexto, "\"C\"", 3, areas, codigos,
                                              std::vector<std::string>{"\"Z1\"", "\"Z2\""}, false);
  }
};

TEST_F(Panel, ConductanceNetworkSolvedByHand) {
  using namespace panel;
  const float A = 2.0f;
  auto p = crear(registros(red(), {0.0}, circuito), A);
  const double mc = 0.05 * 4186.0, UA = 1000 * 3.141592654 * 0.01 * 10 * 5;
  const double E = mc * (1 - std::exp(-UA / mc));
  EXPECT_NEAR(p->conductanciaAgua(1), E, 1e-3);
  // The water node eliminated: T2 from the water's balance, the room face's
  // flow from the network.
  const double T0 = 24, T1 = 20, Tin = 16;
  const double T2 = (A * (g02 * T0 + g12 * T1) + E * Tin) / (E + A * (g02 + g12));
  const double q1 = A * (g01 * (T0 - T1) + g12 * (T2 - T1));
  const double q0 = A * (g01 * (T1 - T0) + g02 * (T2 - T0));
  p->ponerEstado(1, static_cast<float>(T0), static_cast<float>(T1));
  EXPECT_NEAR(p->coeficienteMatriz(1, 1) * T1 + p->coeficienteMatriz(1, 0) * T0 + p->terminoIndependiente(1), q1,
              1e-3 * std::fabs(q1));
  EXPECT_NEAR(p->T2, T2, 1e-4);
  EXPECT_NEAR(p->q1, q1, 1e-3 * std::fabs(q1));
  EXPECT_NEAR(p->q0, q0, 1e-3 * std::fabs(q0));
  // The network conserves energy: what the faces give, the water takes.
  EXPECT_NEAR(p->q0 + p->q1 + p->q2, 0.0, 1e-3 * std::fabs(q1));
  // What the water takes up is what it carries away.
  EXPECT_NEAR(0.05 * 4186.0 * (p->Tout - Tin), p->q2, 1e-5 * std::fabs(p->q2));
  // However long the pipes, the water leaves no warmer than they are.
  EXPECT_GT(p->Tout, Tin);
  EXPECT_LE(p->Tout, p->T2);
}

TEST_F(Panel, LongPipesAndNoWaterFilm) {
  using namespace panel;
  // NTU = UA / (m c) of 30: the outlet reaches the pipes' temperature.
  auto p = crear(registros(red(), {0.0}, "  WATER-TEMP = 16\n  WATER-FLOW = 0.01\n  DIAMETER = 0.02\n"
                                         "  LENGTH = 100\n  N-DUCTS = 2\n  WATER-FILM-COEF = 1000\n"));
  p->ponerEstado(1, 24.0f, 20.0f);
  EXPECT_NEAR(p->Tout, p->T2, 1e-3);
  EXPECT_LE(p->Tout, p->T2 + 1e-5f);
  TearDown();
  // A film schedule at 0: nothing reaches the water, the node floats.
  auto q = crear(horarioConstante("Cerrado", 0.0) +
                 registros(red(), {0.0}, panel::circuito + "  FUNCTION-SCHEDULE = \"Cerrado\"\n"));
  EXPECT_FLOAT_EQ(q->conductanciaAgua(5), 0.0f);
  EXPECT_NEAR(q->coeficienteMatriz(2, 0), g02 / (g02 + g12), 1e-6);
  q->ponerEstado(1, 24.0f, 20.0f);
  EXPECT_FLOAT_EQ(q->Tout, 16.0f);
  EXPECT_NEAR(q->T2, (g02 * 24 + g12 * 20) / (g02 + g12), 1e-4);
}

TEST_F(Panel, HistoryTermsOfTwoTermSeries) {
  // q_i(k) = sum_j N_ij[0] T_j(k) + h_i(k), h_i(k) = sum_r s_ri N_ri[1] T_r(k-1) - D[0] q_i(k-1),
  // s = -1 on the diagonal.
  const std::vector<std::vector<std::vector<double>>> N{{{-2, 0.5}, {1, 0.3}, {1, 0.2}},
                                                         {{1, 0.3}, {-3, 0.4}, {2, 0.1}},
                                                         {{1, 0.2}, {2, 0.1}, {-3, 0.5}}};
  auto p = crear(panel::registros(N, {0.2}, panel::circuito), 1.0f);
  p->ponerEstado(0, 22.0f, 22.0f);
  p->calcularEstado(0);
  p->ponerEstado(1, 25.0f, 21.0f);
  const float T[3] = {25.0f, 21.0f, p->T2}, q[3] = {p->q0, p->q1, p->q2};
  // The history of step 1 from the values stored for step 0.
  p->calcularEstado(1);
  const double h2 = (1.0 * 0.2 * T[0] + 0.1 * T[1] - 0.5 * T[2]) - 0.2 * q[2];
  const double h1 = (0.3 * T[0] - 0.4 * T[1] + 0.1 * T[2]) - 0.2 * q[1];
  const double E = p->conductanciaAgua(1);
  const double H2 = (E * 16 + h2) / (E + 3);
  EXPECT_NEAR(p->terminoIndependiente(2), H2, 1e-4);
  EXPECT_NEAR(p->terminoIndependiente(1), h1 + 2 * H2, 1e-3);
}

TEST_F(Panel, CapacityOfAChilledCeiling) {
  // A metal chilled ceiling (water to room face 100 W/m2K, insulated back)
  // with water at 16 C under a room whose air and surfaces are at 26 C, the
  // room face with the engine's interior films (HCINT 2.5, HRINT 5.13).  EN
  // 14240 ratings of chilled ceilings lie about 60-100 W/m2 at 8-10 K between
  // room and mean water; the ASHRAE Handbook - HVAC Systems and Equipment
  // (panel heating and cooling) gives the room face's exchange as radiation
  // 5e-8 [(tp + 273)^4 - (AUST + 273)^4] plus convection 2.13 |tp - ta|^0.31 (tp - ta).
  using namespace panel;
  const float A = 1.0f;
  auto p = crear(registros(red(), {0.0}, circuito), A);
  const double h = 2.5 + 5.13, Ta = 26.0;
  float Ts = 20.0f, Tb = 26.0f;
  for (int k = 1; k < 50; ++k) {
    // The room face and the back face (toward an adiabatic plenum at 26 C).
    const double X1 = p->coeficienteMatriz(1, 1), Y = p->coeficienteMatriz(1, 0), H1 = p->terminoIndependiente(1);
    const double X0 = p->coeficienteMatriz(0, 0), H0 = p->terminoIndependiente(0);
    Ts = static_cast<float>((-H1 - Y * Tb - h * Ta) / (X1 - h));
    Tb = static_cast<float>((-H0 - Y * Ts - h * Ta) / (X0 - h));
    p->ponerEstado(k, Tb, Ts);
    p->calcularEstado(k);
  }
  const double capacidad = h * (Ta - Ts);
  EXPECT_GT(capacidad, 55.0);
  EXPECT_LT(capacidad, 100.0);
  const double ashrae = 5e-8 * (std::pow(Ta + 273, 4) - std::pow(Ts + 273.0, 4)) + 2.13 * std::pow(Ta - Ts, 1.31);
  EXPECT_GT(capacidad, 0.7 * ashrae);
  EXPECT_LT(capacidad, 1.05 * ashrae);
  // The water takes up what the room gives both faces.
  EXPECT_NEAR(p->q2, (capacidad + h * (Ta - Tb)) * A, 1e-3 * capacidad * A);
}

TEST_F(Panel, RecordFaults) {
  using namespace panel;
  struct Caso {
    std::string claves, mensaje;
  };
  const std::string agua = "  WATER-FLOW = 0.05\n  DIAMETER = 0.01\n  LENGTH = 10\n  N-DUCTS = 5\n  WATER-FILM-COEF = 1000\n";
  const std::vector<Caso> casos{
      {agua, "WATER-TEMP del panel radiante \"C\" esta mal definido o no existe NEXT-TO"},
      {"  WATER-TEMP = 16\n  DIAMETER = 0.01\n  LENGTH = 10\n  N-DUCTS = 5\n  WATER-FILM-COEF = 1000\n",
       "WATER-FLOW del panel radiante \"C\" esta mal definido"},
      {"  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  LENGTH = 10\n  N-DUCTS = 5\n  WATER-FILM-COEF = 1000\n",
       "DIAMETER del panel radiante \"C\""},
      {"  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  DIAMETER = 0.01\n  N-DUCTS = 5\n  WATER-FILM-COEF = 1000\n",
       "LENGTH del panel radiante \"C\""},
      {"  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  DIAMETER = 0.01\n  LENGTH = 10\n  WATER-FILM-COEF = 1000\n",
       "N-DUCTS del panel radiante \"C\""},
      {"  WATER-TEMP = 16\n  WATER-FLOW = 0.05\n  DIAMETER = 0.01\n  LENGTH = 10\n  N-DUCTS = 5\n",
       "WATER-FILM-COEF del panel radiante \"C\""},
      {"  RP-NEXT-TO = \"Nadie\"\n" + agua, "No se encuentra la zona \"Nadie\""},
      {"  WATER-RADIATOR = \"Falta\"\n" + agua, "No se encuentra: \"Falta\" (WATER-RADIATOR)"},
      {circuito + "  PDEC = \"Falta\"\n", "No se encuentra: \"Falta\" (PDEC)"},
      {circuito + "  AIR-RADIATOR = \"Falta\"\n", "No se encuentra: \"Falta\" (AIR-RADIATOR)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    EXPECT_PARADA(crear(registros(red(), {0.0}, c.claves)), c.mensaje);
    TearDown();
  }
  // Asymmetric first coefficients, a missing series, eight series.
  auto N = red();
  N[1][2][0] = 90.0;
  EXPECT_PARADA(crear(registros(N, {0.0}, circuito)), "N12 y N21");
  TearDown();
  std::string s = registros(red(), {0.0}, circuito);
  s.replace(s.find("\"N4\" = TRAN-FUNC-SERIES"), 4, "\"X4\"");
  EXPECT_PARADA(crear(s), "No se encuentra: \"N4\" (TRAN-FUNC-SERIES)");
  TearDown();
  s = registros(red(), {0.0}, circuito);
  s.replace(s.find(", \"N8\""), 6, "");
  EXPECT_PARADA(crear(s), "debe dar nueve series y da 8");
  TearDown();
  // A pond zone by name.
  auto p = crear(registros(red(), {0.0}, "  RP-NEXT-TO = \"Z2\"\n" + agua));
  EXPECT_EQ(p->dameEstadoPanel(), 1);
}
