#include "engine/envelope/VidrioComplejo.h"
#include "engine/envelope/VidrioSimple.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Directorios.h"
#include "engine/input/LeerBDL.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Vidrio;
using motor::VidrioComplejo;
using motor::VidrioSimple;

constexpr float vertical = 1.5707963f;  // tilt of a wall, radians

class VidrioTest : public pruebas::EntradaMotor {
 protected:
  // A run of two days of January (heating) with the test defaults
  // (HCINT 3, HRINT 5, HCINT-HOR 2, HRINT-HOR 5.5, HCEXT 20, HREXT 4.63).
  void SetUp() override { preparar("NUM-HORAS = 48\n"); }
  void verano() { global_->temporadaCalefaccion.assign(48, 0.0f); }
};

// --- Simple glazing -------------------------------------------------------------------

// Solar transmittance of clear 3 mm glass against incidence angle, and its
// hemispherical value: ASHRAE Handbook of Fundamentals, fenestration chapter,
// glazing 1a (uncoated single clear 3 mm).
TEST_F(VidrioTest, ClearGlassFollowsTheAshraeAngularCurveOfClear3mmGlass) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 5.7f, vertical, 0, 0);
  const struct {
    float angulo, tau;
  } ashrae[] = {{0, 0.83f}, {40, 0.82f}, {50, 0.80f}, {60, 0.75f}, {70, 0.64f}, {80, 0.39f}};
  for (const auto& p : ashrae) {
    v.ponerAnguloIncidencia(p.angulo);
    EXPECT_NEAR(v.dameTransmitanciaDirecta(), p.tau, 0.025f) << p.angulo << " degrees";
  }
  EXPECT_NEAR(v.dameTransmitanciaDifusa(), 0.75f, 0.01f);
  v.ponerAnguloIncidencia(90.0f);
  EXPECT_FLOAT_EQ(v.dameTransmitanciaDirecta(), 0.0f);
}

TEST_F(VidrioTest, TableSetFollowsTheSolarFactorOfTheGivenShadingCoefficient) {
  const struct {
    float coefSombra, tauNormal, coefUsado;
  } casos[] = {
      {1.0f, 0.8342f, 1.0f},     // 0.86 >= 0.85: clear glass
      {0.98f, 0.7998f, 0.98f},   // 0.8428: absorbing glass
      {0.0f, 0.7998f, 0.001f},   // no coefficient: the table of 0, the split with 0.001
      {-0.5f, 0.7998f, 0.001f},
  };
  for (const auto& c : casos) {
    VidrioSimple v(contexto, c.coefSombra, c.coefSombra, 2.8f, vertical, 0, 0);
    v.ponerAnguloIncidencia(0.0f);
    EXPECT_FLOAT_EQ(v.dameTransmitanciaDirecta(), c.tauNormal) << c.coefSombra;
    EXPECT_FLOAT_EQ(v.dameCoeficienteSombra(), c.coefUsado) << c.coefSombra;
    EXPECT_FLOAT_EQ(v.dameCoeficienteSombraVerano(), c.coefUsado) << c.coefSombra;
  }
}

TEST_F(VidrioTest, AnglesBetweenTableEntriesInterpolateInTheCosine) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 5.7f, vertical, 0, 0);
  v.ponerAnguloIncidencia(45.0f);
  const float c40 = 0.766044f, c50 = 0.642788f, c = std::cos(45.0f * 0.017453292f);
  EXPECT_NEAR(v.dameTransmitanciaDirecta(), 0.8342f * (0.983f + (c - c40) * (0.959f - 0.983f) / (c50 - c40)),
              1e-6f);
}

// The split reads both ratios at one cosine at once: the same bits as each
// read alone, on the entries, between them and beyond the table's ends.
TEST_F(VidrioTest, BothRatiosAtOnceAreEachRatioAlone) {
  for (float cs : {1.0f, 0.5f}) {
    VidrioSimple v(contexto, cs, cs, 5.7f, vertical, 0, 0);
    std::vector<float> cosenos{-0.5f, 0.0f, 1.0f, 1.5f, 0.5f, 0.34202f};
    for (int k = 0; k <= 1000; ++k) cosenos.push_back(k / 1000.0f);
    for (float x : cosenos) {
      float a = -1.0f, t = -1.0f;
      v.interpolarTablas(x, &a, &t);
      EXPECT_EQ(a, v.interpolarTabla(x, 0)) << x;
      EXPECT_EQ(t, v.interpolarTabla(x, 1)) << x;
    }
  }
}

TEST_F(VidrioTest, SplitTakesTheSeasonsCoefficientAndTheWindowsMultipliers) {
  // Winter 0.6, summer 0.4; COEFF: sun 2 (winter) and 3 (summer),
  // conductance 0.5 and 0.25.
  const auto vidrio = [this] {
    auto v = std::make_unique<VidrioSimple>(contexto, 0.6f, 0.4f, 2.8f, vertical, 0, 0);
    v->multSolarInvierno = 2.0f;
    v->multSolarVerano = 3.0f;
    v->multConductanciaInvierno = 0.5f;
    v->multConductanciaVerano = 0.25f;
    return v;
  };
  const struct {
    const char* caso;
    bool invierno;
    const char* edificio;
    float k, fc;
  } casos[] = {{"winter", true, "OBJETO", 0.6f * 2.0f, 0.5f},
               {"summer", false, "OBJETO", 0.4f * 3.0f, 0.25f},
               {"reference building, summer", false, "REFERENCIA", 0.4f, 1.0f}};
  for (const auto& c : casos) {
    global_->temporadaCalefaccion.assign(48, c.invierno ? 1.0f : 0.0f);
    global_->tipoEdificio = c.edificio;
    auto v = vidrio();
    float fc, A, P0, Pz, Pd, Pf;
    v->repartirSolar(5, 0.0f, 100.0f, 50.0f, 10.0f, &fc, &A, &P0, &Pz, &Pd, &Pf);
    EXPECT_FLOAT_EQ(fc, c.fc) << c.caso;
    EXPECT_FLOAT_EQ(Pd, 100.0f * 0.7998f * c.k) << c.caso;
    EXPECT_FLOAT_EQ(Pf, 50.0f * 0.6990252f * c.k) << c.caso;
    EXPECT_FLOAT_EQ(Pz, 10.0f * 0.6990252f * c.k) << c.caso;
    EXPECT_FLOAT_EQ(P0, 0.0f) << c.caso;
    // Absorbing glass at normal incidence: absorptance clipped to 1 - 0.7998.
    EXPECT_NEAR(A, (10.0f * 0.1956803f + 50.0f * 0.1956803f + 100.0f * (1.0f - 0.7998f)) * c.k, 1e-4f)
        << c.caso;
    EXPECT_FLOAT_EQ(v->dameCoeficienteSombra(), c.invierno ? 0.6f : 0.4f) << c.caso;
  }
}

TEST_F(VidrioTest, GrazingSunIsNeitherAbsorbedNorTransmittedButDiffuseSunIs) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 5.7f, vertical, 0, 0);
  float fc, A, P0, Pz, Pd, Pf;
  v.repartirSolar(0, 90.0f, 500.0f, 100.0f, 0.0f, &fc, &A, &P0, &Pz, &Pd, &Pf);
  EXPECT_FLOAT_EQ(Pd, 0.0f);
  EXPECT_FLOAT_EQ(Pf, 100.0f * 0.7457748f);
  EXPECT_FLOAT_EQ(A, 100.0f * 0.0845724f);
}

TEST_F(VidrioTest, ResistanceOfTheGlassGivesBackItsUInAVerticalGlazing) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 2.8f, vertical, 0, 0);
  EXPECT_NEAR(v.resistencia, 1 / 2.8f - 1 / (20 + 4.63f) - 1 / (3.0f + 5.0f), 1e-6f);
  EXPECT_NEAR(v.dameTransmitancia(), 2.8f, 1e-4f);
  // Given outdoor coefficients replace the defaults.
  VidrioSimple propio(contexto, 1.0f, 1.0f, 2.8f, vertical, 15.0f, 4.0f);
  EXPECT_NEAR(propio.resistencia, 1 / 2.8f - 1 / 19.0f - 1 / 8.0f, 1e-6f);
  EXPECT_PARADA(VidrioSimple(contexto, 1.0f, 1.0f, 8.0f, vertical, 0, 0), "Error en Vidrio Simple, U demasiado alto");
}

TEST_F(VidrioTest, TiltDecidesTheInnerFilm) {
  const struct {
    float grados, hInterior;
  } casos[] = {{0, 7.5f},   {59, 7.5f},   {60, 8.0f},  {90, 8.0f},  {150, 8.0f}, {151, 7.5f},
               {180, 7.5f}, {210, 8.0f}, {300, 8.0f}, {301, 7.5f}};
  for (const auto& c : casos) {
    VidrioSimple v(contexto, 1.0f, 1.0f, 2.0f, c.grados / 57.295828f, 0, 0);
    EXPECT_NEAR(v.hInterior, c.hInterior, 1e-5f) << c.grados << " degrees";
  }
}

TEST_F(VidrioTest, SurfaceTemperaturesCloseBothSurfaceBalances) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 2.8f, vertical, 0, 0);
  v.ponerCoeficientesPelicula(15.0f, 5.0f, 3.0f, 5.0f);
  float To, Ti;
  v.calcularTemperaturasSuperficiales(30.0f, 400.0f, 100.0f, 0.0f, -5.0f, 50.0f, 20.0f, 18.0f, &To, &Ti);
  float alfa = v.interpolarTabla(std::cos(30.0f * 0.017453292f), 0) * 0.0946f;
  const float So = alfa * 400 + 0.0845724f * 100, Si = 0.0845724f * 50;
  const float R = v.resistencia;
  // Outer node: absorbed = to outdoors + through the glass; inner node likewise.
  EXPECT_NEAR(So, 15 * (To - 0) + 5 * (To + 5) + (To - Ti) / R, 1e-3f);
  EXPECT_NEAR(Si + (To - Ti) / R, 3 * (Ti - 20) + 5 * (Ti - 18), 1e-3f);
  // Without resistance both surfaces take one temperature.
  float a, b;
  Vidrio::temperaturasDosNodos(0.0f, 10, 5, 15, 5, 0, 0, 3, 5, 20, 20, &a, &b);
  EXPECT_FLOAT_EQ(a, b);
  EXPECT_NEAR(a, (15.0f + 160.0f) / 28.0f, 1e-5f);
}

TEST_F(VidrioTest, BalanceSplitSendsTheAbsorbedSunToBothSides) {
  VidrioSimple v(contexto, 1.0f, 1.0f, 2.8f, vertical, 0, 0);
  v.ponerCoeficientesPelicula(15.0f, 5.0f, 3.0f, 5.0f);
  float fc, A, P0, Pz, Pd, Pf, qe, qi;
  v.repartirSolarBalance(0, 0.0f, 600.0f, 0.0f, 10.0f, 10.0f, 0.0f, 10.0f, 10.0f, &fc, &A, &P0, &Pz, &Pd,
                         &Pf, &qe, &qi);
  EXPECT_GT(A, 0.0f);
  EXPECT_NEAR(qe + qi, A, 1e-3f);
  EXPECT_GT(qe, qi);  // the outer film is the stronger one
}

// --- Curves ----------------------------------------------------------------------------

TEST_F(VidrioTest, CurveFitRecoversTheCoefficientsOfAnExactCurve) {
  for (const auto& [a0, b0] : {std::pair{0.3f, -0.2f}, std::pair{-1.5f, 0.7f}, std::pair{0.0f, 0.0f}}) {
    std::vector<float> y;
    for (float c : Vidrio::cosenosTabla) y.push_back(Vidrio::curvaAngular(c, a0, b0));
    float a = 9, b = 9;
    Vidrio::ajustarCurva(10, Vidrio::cosenosTabla.data(), y.data(), a, b);
    EXPECT_NEAR(a, a0, 1e-3f);
    EXPECT_NEAR(b, b0, 1e-3f);
  }
  EXPECT_FLOAT_EQ(Vidrio::curvaAngular(1.0f, 5.0f, -3.0f), 1.0f);
  EXPECT_FLOAT_EQ(Vidrio::curvaAngular(0.0f, 5.0f, -3.0f), 0.0f);
  EXPECT_LE(Vidrio::curvaAngular(0.5f, 50.0f, 50.0f), 1.0f);
}

// --- Multi-pane glazing ------------------------------------------------------------------

// A library file with one entry of the kind GLASS-TYPE-CODE.
std::string entrada(const std::string& nombre, const std::string& cuerpo) {
  std::string cabecera = "$LIBRARY-ENTRY";
  cabecera.resize(15, ' ');
  cabecera += nombre;
  cabecera.resize(47, ' ');
  cabecera += "GLASS-TYPE-CODE";
  cabecera.resize(63, ' ');
  cabecera += "GLASS";
  return cabecera + "\r\n" + cuerpo + "   ..\r\n";
}

// Double glazing 4-10-4, air, uncoated soda-lime glass (emissivity 0.837,
// conductivity 1.0 W/mK), with the outdoor convective film that makes the
// EN 673 external coefficient 23 W/m2K at 283 K and an inner convective
// film of 3.6 W/m2K.
std::string doble(const std::string& extra = "") {
  return "   NLAYER = 2\r\n"
         "   ABS-1 = ( 0.10, 0.10, 0.105, 0.11, 0.115, 0.12, 0.125, 0.12, 0.09, 0.0, 0.11 )\r\n"
         "   ABS-2 = ( 0.07, 0.07, 0.072, 0.075, 0.078, 0.08, 0.08, 0.07, 0.05, 0.0, 0.075 )\r\n"
         "   TSOL = ( 0.70, 0.70, 0.69, 0.67, 0.64, 0.58, 0.48, 0.31, 0.11, 0.0, 0.60 )\r\n"
         "   RBSOL-HEMI = 0.15\r\n"
         "   PANES-THICK = ( 4, 4 )\r\n"
         "   PANES-COND = ( 1.0, 1.0 )\r\n"
         "   PANES-TIR = ( 0, 0 )\r\n"
         "   PANES-EMIS-F = ( 0.837, 0.837 )\r\n"
         "   PANES-EMIS-B = ( 0.837, 0.837 )\r\n"
         "   FILMS-COND = ( 18.69, 4.31, 8.6 )\r\n" +
         extra + "   U-CENTER = 2.9\r\n";
}

class VidrioComplejoTest : public VidrioTest {
 protected:
  void biblioteca(const std::string& texto) {
    tmp.escribir("config.ini", "");
    instalarCarpetas();
    tmp.escribir("BDLLIB.DAT", texto);
  }
};

TEST_F(VidrioComplejoTest, ReadsTheLibraryEntry) {
  biblioteca(entrada("OTRO", "   NLAYER = 1\r\n") + entrada("DOBLE", doble()));
  VidrioComplejo v(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "DOBLE");
  ASSERT_EQ(v.numCapas, 2);
  EXPECT_FLOAT_EQ(v.tauNormal, 0.70f);
  EXPECT_FLOAT_EQ(v.tauHemisferica, 0.60f);
  EXPECT_FLOAT_EQ(v.alfaNormal[1], 0.07f);
  EXPECT_FLOAT_EQ(v.alfaHemisferica[0], 0.11f);
  EXPECT_NEAR(v.alfaZona, 1.0f - 0.60f - 0.15f, 1e-6f);
  EXPECT_FLOAT_EQ(v.espesor[0], 0.004f);
  EXPECT_FLOAT_EQ(v.caras[0][3], 0.837f);
  EXPECT_FLOAT_EQ(v.caras[2][2], 0.075f);
  EXPECT_FLOAT_EQ(v.hCara[0], 18.69f);
  EXPECT_NEAR(v.hCara[3], 3.6f, 1e-5f);
  EXPECT_FLOAT_EQ(v.hCara[1], 5.0f);
  EXPECT_FLOAT_EQ(v.dameTransmitancia(), 2.9f);
  EXPECT_FLOAT_EQ(v.dameAbsortanciaNormal(), 0.10f);
  // The fitted transmittance curve passes near the entry's own values.
  const float tabla[] = {0.70f, 0.70f, 0.69f, 0.67f, 0.64f, 0.58f, 0.48f, 0.31f, 0.11f, 0.0f};
  for (int k = 0; k < 10; ++k) {
    v.ponerAnguloIncidencia(10.0f * k);
    EXPECT_NEAR(v.dameTransmitanciaDirecta(), tabla[k], 0.03f) << 10 * k << " degrees";
  }
}

TEST_F(VidrioComplejoTest, EntryWithoutAValueOrMissingStopsTheRun) {
  biblioteca(entrada("INCOMPLETO", "   NLAYER = 1\r\n   ABS-1 = ( 0.1 )\r\n") + entrada("DOBLE", doble()));
  EXPECT_PARADA(VidrioComplejo(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "INCOMPLETO"), "falta TSOL");
  EXPECT_PARADA(VidrioComplejo(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "NINGUNO"), "No se encuentra");
}

// Centre-of-glass U of the double glazing against EN 673 (declared
// conditions: mean gap temperature 283 K, he = 23 W/m2K, hi = 3.6 + 4.4
// eps/0.837; gap: hr = 4 sigma Tm^3 / (1/e1 + 1/e2 - 1), hg = Nu lambda / s
// with Nu = max(1, 0.035 (Gr Pr)^0.38) for air, Delta T = 15 K).
TEST_F(VidrioComplejoTest, CentreOfGlassUAgreesWithEn673) {
  biblioteca(entrada("DOBLE", doble()));
  VidrioComplejo v(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "DOBLE");
  v.calcularTemperaturasSuperficiales(0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f, 20.0f, &v.tExterior,
                                      &v.tInterior);
  // Heat flux: conduction through the outer pane.
  const float q = (1.0f / 0.004f) * (v.temperaturas[1] - v.temperaturas[0]);
  const double U = q / 20.0;

  const double sigma = 5.67e-8, Tm = 283.0, eps = 0.837, s = 0.010, lambda = 2.496e-2;
  const double mu = 1.761e-5, rho = 1.232, cp = 1008.0, dT = 15.0;
  const double Gr = 9.81 * s * s * s * dT * rho * rho / (Tm * mu * mu), Pr = mu * cp / lambda;
  const double Nu = std::max(1.0, 0.035 * std::pow(Gr * Pr, 0.38));
  const double hs = 4 * sigma * Tm * Tm * Tm / (2 / eps - 1) + Nu * lambda / s;
  const double he = 23.0, hi = 3.6 + 4.4 * eps / 0.837;
  const double uEN673 = 1.0 / (1 / he + 1 / hs + 2 * 0.004 / 1.0 + 1 / hi);
  EXPECT_NEAR(U, uEN673, 0.015 * uEN673) << "EN 673: " << uEN673;
  EXPECT_NEAR(uEN673, 2.96, 0.01);
  // Both panes between the two air temperatures, the outer one colder.
  EXPECT_GT(v.temperaturas[0], 0.0f);
  EXPECT_LT(v.temperaturas[3], 20.0f);
  EXPECT_LT(v.temperaturas[1], v.temperaturas[2]);
}

TEST_F(VidrioComplejoTest, SunOnTheGlazingWarmsItAndIsolatedPanesKeepOneTemperature) {
  biblioteca(entrada("DOBLE", doble()) +
             entrada("SIMPLE", "   NLAYER = 1\r\n"
                               "   ABS-1 = ( 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0, 0.1 )\r\n"
                               "   TSOL = ( 0.8, 0.8, 0.8, 0.8, 0.8, 0.7, 0.6, 0.4, 0.2, 0.0, 0.7 )\r\n"
                               "   RBSOL-HEMI = 0.1\r\n   PANES-THICK = ( 6 )\r\n   PANES-COND = ( 1.0 )\r\n"
                               "   PANES-TIR = ( 0 )\r\n   PANES-EMIS-F = ( 0.84 )\r\n"
                               "   PANES-EMIS-B = ( 0.84 )\r\n   FILMS-COND = ( 20, 4, 8 )\r\n"
                               "   U-CENTER = 5.7\r\n"));
  // One pane at 15 C on both sides: no gap, no heat flow.
  VidrioComplejo simple(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "SIMPLE");
  float a, b;
  simple.calcularTemperaturasSuperficiales(0, 0, 0, 15, 15, 0, 15, 15, &a, &b);
  EXPECT_NEAR(a, 15.0f, 1e-3f);
  EXPECT_NEAR(b, 15.0f, 1e-3f);

  VidrioComplejo v(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "DOBLE");
  float sinSol, conSol;
  v.calcularTemperaturasSuperficiales(0, 0, 0, 5, 5, 0, 20, 20, &a, &sinSol);
  v.calcularTemperaturasSuperficiales(0, 600, 100, 5, 5, 0, 20, 20, &a, &conSol);
  EXPECT_GT(conSol, sinSol + 1.0f);
  EXPECT_NEAR(v.dameTransmitanciaDirecta(), 0.70f, 1e-6f);
}

// The library glazing gives the hourly balance its split from its own
// curves (the pane absorptances and the transmittance at the angle).
TEST_F(VidrioComplejoTest, SplitComesFromTheGlazingsOwnCurves) {
  biblioteca(entrada("DOBLE", doble()));
  VidrioComplejo v(contexto, "BDLLIB.DAT", "GLASS-TYPE-CODE", "DOBLE");
  v.multSolarInvierno = 0.5f;
  v.multConductanciaInvierno = 0.8f;
  float fc, A, P0, Pz, Pd, Pf;
  v.repartirSolar(3, 0.0f, 100.0f, 50.0f, 20.0f, &fc, &A, &P0, &Pz, &Pd, &Pf);
  EXPECT_FLOAT_EQ(fc, 0.8f);
  EXPECT_NEAR(Pd, 100 * 0.70f * 0.5f, 1e-4f);
  EXPECT_NEAR(Pf, 50 * 0.60f * 0.5f, 1e-4f);
  EXPECT_NEAR(Pz, 20 * 0.60f * 0.5f, 1e-4f);
  EXPECT_NEAR(A, (20 * 0.25f + 50 * (0.11f + 0.075f) + 100 * (0.10f + 0.07f)) * 0.5f, 1e-3f);
  v.repartirSolar(3, 60.0f, 100.0f, 0.0f, 0.0f, &fc, &A, &P0, &Pz, &Pd, &Pf);
  EXPECT_NEAR(Pd, 100 * 0.48f * 0.5f, 100 * 0.03f * 0.5f);
  EXPECT_NEAR(v.dameTransmitanciaDirecta(), Pd / 50.0f, 1e-5f);
}

} // namespace
