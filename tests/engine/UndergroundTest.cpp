#include "engine/envelope/Underground.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Global2.h"
#include "platform/Ficheros.h"
#include "tests/engine/MuroEntrada.h"

namespace {

using motor::Underground;

const std::string construcciones =
    "\"CH\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LH\"\n ..\n"
    "\"CA\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LA\"\n ..\n"
    "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 0.5\n ..\n"
    "\"C0\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 0\n ..\n"
    "\"LH\" = LAYERS\n MATERIAL = ( \"Hormigon\" )\n ..\n"
    "\"LA\" = LAYERS\n MATERIAL = ( \"Hormigon\", \"XPS\" )\n ..\n";

class UndergroundTest : public pruebas::MuroEntrada {
 protected:
  // Film coefficients that give the surface resistances of EN ISO 13370:
  // Rsi = 0.17 (downward flow) and Rse = 0.04 m2K/W.
  static std::string defectosIso13370() {
    return "HCINT = 2.882353\nHRINT = 3.0\nHCEXT = 20.37\nHREXT = 4.63\n" + defectosMinimos();
  }
  void preparar(const std::string& elementos, const std::string& metodo = "INDIRECTO") {
    prepararMuros("NUM-HORAS = 48\n" + elementos + construcciones, metodo, defectosIso13370());
  }
  std::unique_ptr<Underground> elemento(const std::string& nombre, float area = 100.0f,
                                        float perimetro = 40.0f, float altura = 3.0f,
                                        float cota = 0.0f) {
    const float a[2] = {area, perimetro};
    const int c[2] = {0, -1};
    return std::make_unique<Underground>(contexto, "\"" + nombre + "\"", 2, a, c, altura, cota, 0);
  }
  static std::string registro(const std::string& nombre, const std::string& construccion,
                              const std::string& resto = " LOCATION = BOTTOM\n") {
    return "\"" + nombre + "\" = UNDERGROUND-WALL\n CONSTRUCTION = \"" + construccion + "\"\n" +
           resto + " ..\n";
  }
};

TEST_F(UndergroundTest, CapaDeTerrenoYAislamientoPerimetral) {
  // Without BUILD-PARAMETERS nothing is added; the insulation is then taken
  // as the most resistive layer over 1.5 m.
  preparar(registro("S", "CA"));
  auto s = elemento("S");
  ASSERT_EQ(s->numCapas, 3);
  EXPECT_FLOAT_EQ(s->espesor[0], 1.0f);        // GROUND-L
  EXPECT_FLOAT_EQ(s->conductividad[0], 2.0f);  // GROUND-K
  EXPECT_FLOAT_EQ(s->densidad[0], 2000.0f);    // GROUND-RO
  EXPECT_FLOAT_EQ(s->conductividad[2], 0.035f);
  EXPECT_NEAR(s->resistenciaAislamientoPerimetral, 0.08 / 0.035, 1e-4);
  EXPECT_FLOAT_EQ(s->anchoAislamientoPerimetral, 1.5f);
  EXPECT_NEAR(s->transmitancia, 1.0 / (0.5 + 0.2 / 1.65 + 0.08 / 0.035), 1e-5);
  EXPECT_EQ(s->clase, "underground_wall");
  TearDown();

  // D = 1 m, Ra = 2 m2K/W: (2/3) D Ra = 1.3333 m2K/W more in the insulation layer.
  preparar("\"P\" = BUILD-PARAMETERS\n D-AISLAMIENTO-PERIMETRAL = 1.0\n"
           " RA-AISLAMIENTO-PERIMETRAL = 2.0\n ..\n" +
           registro("S", "CA"));
  s = elemento("S");
  EXPECT_NEAR(s->espesor[2] / s->conductividad[2], 0.08 / 0.035 + 4.0 / 3.0, 1e-4);
  EXPECT_FLOAT_EQ(s->anchoAislamientoPerimetral, 1.0f);
  EXPECT_FLOAT_EQ(s->resistenciaAislamientoPerimetral, 2.0f);
  TearDown();

  // A construction of a given U: the soil and one resistance 1/U (1e6 for U = 0).
  preparar(registro("S", "CU") + registro("Z", "C0"));
  s = elemento("S");
  ASSERT_EQ(s->numCapas, 2);
  EXPECT_NEAR(s->transmitancia, 1.0 / (0.5 + 2.0), 1e-5);
  for (float x : s->serieX) EXPECT_TRUE(std::isfinite(x));
  for (float y : s->serieY) EXPECT_TRUE(std::isfinite(y));
  EXPECT_FLOAT_EQ(elemento("Z")->resistencia[1], 1000000.0f);
}

TEST_F(UndergroundTest, PosicionProfundidadYAltura) {
  struct Caso {
    const char* resto;
    int pared, techo, suelo;
    float z, altura;
  } casos[] = {
      {" LOCATION = BOTTOM\n TILT = 90\n", 0, 0, 1, -1.0f, 3.0f},
      {" LOCATION = TOP\n", 0, 1, 0, -1.0f, 3.0f},
      {" TILT = 90\n Z-GROUND = 2.5\n", 1, 0, 0, -2.5f, 3.0f},
      {" TILT = 180\n HEIGHT = 2.2\n", 0, 0, 1, -1.0f, 2.2f},
      {" TILT = 0\n", 0, 1, 0, -1.0f, 3.0f},
      {" TILT = 225\n", 1, 0, 0, -1.0f, 3.0f},
      {" TILT = 136\n Z-GROUND = -4\n", 0, 0, 1, -4.0f, 3.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resto);
    preparar(registro("S", "CH", c.resto));
    const auto s = elemento("S", 100.0f, 40.0f, 3.0f, 1.0f);
    EXPECT_EQ(s->esPared, c.pared);
    EXPECT_EQ(s->esTecho, c.techo);
    EXPECT_EQ(s->esSuelo, c.suelo);
    EXPECT_FLOAT_EQ(s->zTerreno, c.z);
    EXPECT_FLOAT_EQ(s->alturaElemento, c.altura);
    TearDown();
  }
  // Neither LOCATION nor TILT: a wall, and the error log says so.
  preparar(registro("S", "CH", ""));
  EXPECT_EQ(elemento("S")->esPared, 1);
  std::string log;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("Error.log"), log));
  EXPECT_NE(log.find("El cerramiento en contacto con el terreno \"S\" está mal definido\n"
                     "falta TILT. Se tomará por defecto  90"),
            std::string::npos)
      << log;
}

// EN ISO 13370 ground floors: B' = A / (0.5 P), dt = w + lambda (Rsi + Rf + Rse);
// U = 2 lambda / (pi B' + dt) ln(pi B' / dt + 1) when dt < B', else
// U = lambda / (0.457 B' + dt); a basement floor at depth z takes dt + z/2.
TEST_F(UndergroundTest, CoeficienteDeSoleraIso13370) {
  const double lambda = 2.0, Rsi = 0.17, Rse = 0.04, pi = 3.141592;
  struct Caso {
    const char* construccion;
    const char* resto;
    double A, P, w, Rf, z, psi;
  } casos[] = {
      {"CH", " LOCATION = BOTTOM\n", 100.0, 40.0, 0.2, 0.2 / 1.65, 0.0, 0.0},
      {"CA", " LOCATION = BOTTOM\n EDGE-INSU-TRANSM = 0.3\n", 400.0, 80.0, 0.28,
       0.2 / 1.65 + 0.08 / 0.035, 0.0, 0.3},
      {"CA", " LOCATION = BOTTOM\n", 16.0, 16.0, 0.28, 0.2 / 1.65 + 0.08 / 0.035, 0.0, 0.0},
      {"CH", " LOCATION = BOTTOM\n Z-GROUND = 2.5\n", 100.0, 40.0, 0.2, 0.2 / 1.65, 2.5, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resto);
    preparar(registro("S", c.construccion, c.resto));
    const auto s = elemento("S", static_cast<float>(c.A));
    s->sumarPerimetroSuelo(static_cast<float>(c.P / 2));
    s->sumarPerimetroSuelo(static_cast<float>(c.P / 2));
    s->calcularCoeficienteSuelo();
    const double B = c.A / (0.5 * c.P), dt = c.w + lambda * (Rsi + c.Rf + Rse) + 0.5 * c.z;
    const double U = dt < B ? 2 * lambda / (pi * B + dt) * std::log(pi * B / dt + 1)
                            : lambda / (0.457 * B + dt);
    EXPECT_NEAR(s->dimensionCaracteristica, B, 1e-4);
    EXPECT_NEAR(s->coeficienteTerreno, U * c.A + c.psi * c.P, 1e-3 * U * c.A);
    TearDown();
  }

  // A U-VALUE in the element's record is L itself; no exposed perimeter, no L.
  preparar(registro("S", "CH", " LOCATION = BOTTOM\n U-VALUE = 37.5\n") + registro("T", "CH"));
  auto s = elemento("S");
  s->calcularCoeficienteSuelo();
  EXPECT_FLOAT_EQ(s->coeficienteTerreno, 37.5f);
  s = elemento("T");
  s->calcularCoeficienteSuelo();
  EXPECT_EQ(s->coeficienteTerreno, 0.0f);
}

// A ground-contact wall gets the steady coefficient of EN ISO 13370's
// basement wall: U = 2 lambda / (pi z) (1 + 0.5 dw / (dw + z)) ln(z / dw + 1),
// dw = lambda (Rsi + Rw + Rse), though it has no exposed perimeter.
TEST_F(UndergroundTest, MuroEnterradoIso13370) {
  preparar(registro("W", "CA", " TILT = 90\n Z-GROUND = 3\n"));
  const auto w = elemento("W", 30.0f, 26.0f);
  w->calcularCoeficienteSuelo();
  const double lambda = 2.0, z = 3.0, pi = 3.141592;
  const double dw = lambda * (0.17 + 0.2 / 1.65 + 0.08 / 0.035 + 0.04);
  const double U = 2 * lambda / (pi * z) * (1 + 0.5 * dw / (dw + z)) * std::log(z / dw + 1);
  EXPECT_NEAR(w->coeficienteTerreno, U * 30.0, 1e-3 * U * 30.0);
  EXPECT_GT(w->coeficienteTerreno, 0.0f);
}

// The hourly gain is the steady flow (mean ground minus mean zone
// temperature) times L / A plus the response to the zone's fluctuations
// about their means, which averages out.
TEST_F(UndergroundTest, GananciaHorariaConParteEstacionaria) {
  preparar(registro("S", "CA"));
  const auto s = elemento("S");
  s->sumarPerimetroSuelo(40.0f);
  s->calcularCoeficienteSuelo();
  const int n = 48;
  std::vector<float> tierra(n, 12.0f), zona(n), cero(n, 0.0f), sol(n, 50.0f), hc(n, 3.0f),
      hr(n, 5.0f);
  for (int h = 0; h < n; ++h) zona[h] = 20.0f + 3.0f * static_cast<float>(std::sin(2 * M_PI * h / 24));
  s->calcularCaras(n, -1, sol.data(), sol.data(), cero.data(), tierra.data(), tierra.data(),
                   hc.data(), hr.data(), cero.data(), cero.data(), cero.data(), zona.data(),
                   zona.data(), hc.data(), hr.data(), true);
  double media = 0.0;
  for (int h = 0; h < n; ++h) media += s->gananciaA[h] / n;
  const double estacionario = (12.0 - 20.0) * s->coeficienteTerreno / 100.0;
  EXPECT_LT(estacionario, 0.0);
  EXPECT_NEAR(media, estacionario, 0.01 * std::fabs(estacionario));
  // The fluctuation follows the zone: not a constant.
  EXPECT_GT(std::fabs(s->gananciaA[6] - s->gananciaA[18]), 0.05f);
}

// A year of the same daily swing of the zone: the response to it is periodic,
// so the last day repeats the second.  The ground face has no film, so the
// hours invert that face's self series; with a thick soil layer in front of an
// insulated slab its slowest zero lies just inside the unit circle (the
// slab's adiabatic-backed mode, over a thousand hours), and rounded to single
// precision it fell outside, the response then growing without bound.
TEST_F(UndergroundTest, RespuestaAnualAUnaOscilacionDiariaEsPeriodica) {
  prepararMuros("NUM-HORAS = 8760\n" + registro("S1", "CH") + registro("S2", "CA") +
                    registro("S3", "CS") + construcciones +
                    "\"CS\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LS\"\n ..\n"
                    "\"LS\" = LAYERS\n MATERIAL = ( \"Hormigon\", \"XPS\", \"XPS\", \"Hormigon\" )\n ..\n",
                "INDIRECTO", defectosIso13370());
  // Concrete alone, concrete and insulation, and a slab of two insulation layers.
  for (const char* nombre : {"S1", "S2", "S3"}) {
    SCOPED_TRACE(nombre);
    const auto s = elemento(nombre);
    s->sumarPerimetroSuelo(40.0f);
    s->calcularCoeficienteSuelo();
    const int n = 8760;
    std::vector<float> tierra(n, 12.0f), zona(n), cero(n, 0.0f), hc(n, 3.0f), hr(n, 5.0f);
    for (int h = 0; h < n; ++h) zona[h] = 20.0f + 3.0f * static_cast<float>(std::sin(2 * M_PI * h / 24));
    s->calcularCaras(n, -1, cero.data(), cero.data(), cero.data(), tierra.data(), tierra.data(),
                     hc.data(), hr.data(), cero.data(), cero.data(), cero.data(), zona.data(),
                     zona.data(), hc.data(), hr.data(), true);
    // The swing's flux is at most the films' 8 W/m2K times 3 K.
    float amplitud = 0.0f, desvio = 0.0f;
    for (int h = 0; h < 24; ++h) {
      const float segundo = s->gananciaA[24 + h], ultimo = s->gananciaA[n - 24 + h];
      ASSERT_TRUE(std::isfinite(ultimo)) << h;
      amplitud = std::max(amplitud, std::fabs(segundo - s->gananciaA[24]));
      desvio = std::max(desvio, std::fabs(ultimo - segundo));
    }
    EXPECT_GT(amplitud, 0.05f);
    EXPECT_LT(amplitud, 2.0f * 8.0f * 3.0f);
    EXPECT_LT(desvio, 0.01f * amplitud);
  }
}

// Zone-face temperature of a layered slab (layers from the ground side, the
// first one's far face adiabatic) after a pulse of 1 W/m2 absorbed at the zone
// face during hour 1, with film h on that face: finite volumes of at most
// 5 mm, massless surface node, backward Euler in steps of one minute.  Value
// t is the one at the end of hour t.
std::vector<double> pulsoVolumenesFinitos(const Underground& s, double h, int n) {
  std::vector<double> e, k, C;
  for (int i = 0; i < s.numCapas; ++i) {
    const int m = std::max(2, static_cast<int>(std::ceil(s.espesor[i] / 0.005)));
    for (int j = 0; j < m; ++j) {
      e.push_back(s.espesor[i] / m);
      k.push_back(s.conductividad[i]);
      C.push_back(s.densidad[i] * s.calorEspecifico[i] * s.espesor[i] / m);
    }
  }
  const std::size_t N = e.size();
  std::vector<double> G(N, 0.0), T(N, 0.0), b(N), d(N);
  for (std::size_t i = 0; i + 1 < N; ++i) G[i] = 1.0 / (0.5 * e[i] / k[i] + 0.5 * e[i + 1] / k[i + 1]);
  const double Gs = 2.0 * k[N - 1] / e[N - 1], Ge = 1.0 / (1.0 / Gs + 1.0 / h);
  const double dt = 60.0;
  std::vector<double> T2(n, 0.0);
  for (int t = 1; t < n; ++t) {
    const double q = t == 1 ? 1.0 : 0.0;
    for (int paso = 0; paso < 60; ++paso) {
      for (std::size_t i = 0; i < N; ++i) {
        b[i] = C[i] / dt + (i > 0 ? G[i - 1] : 0.0) + (i + 1 < N ? G[i] : 0.0);
        d[i] = C[i] / dt * T[i];
      }
      b[N - 1] += Ge;
      d[N - 1] += Gs * q / (Gs + h);
      for (std::size_t i = 1; i < N; ++i) {
        const double f = -G[i - 1] / b[i - 1];
        b[i] += f * G[i - 1];
        d[i] -= f * d[i - 1];
      }
      T[N - 1] = d[N - 1] / b[N - 1];
      for (std::size_t i = N - 1; i-- > 0;) T[i] = (d[i] + G[i] * T[i + 1]) / b[i];
    }
    T2[t] = (Gs * T[N - 1] + q) / (Gs + h);
  }
  return T2;
}

// The pulse response of a floor, from which the zone's own weighting factors
// are fitted, also has the ground face without film.  For soil in front of an
// insulated slab the self series of that face, rounded to single precision,
// had a zero at 1.004: within the 200 hours of the factors the response grew
// again (its sum 1.5 % above a finite-volume solution); over a longer block it grows without bound.
TEST_F(UndergroundTest, RespuestaAUnPulsoDeUnaSoleraAisladaSeAmortigua) {
  prepararMuros("NUM-HORAS = 8760\n" + registro("S1", "CH") + registro("S2", "CA") +
                    registro("S3", "CP") + construcciones +
                    "\"CP\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LP\"\n ..\n"
                    "\"LP\" = LAYERS\n MATERIAL = ( \"Plaqueta\", \"Mortero\", \"XPS 038\", \"Hormigon armado\" )\n ..\n"
                    "\"XPS 038\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.08\n CONDUCTIVITY = 0.034\n"
                    " DENSITY = 38\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 100\n ..\n"
                    "\"Hormigon armado\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.25\n CONDUCTIVITY = 2.3\n"
                    " DENSITY = 2400\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 80\n ..\n"
                    "\"Plaqueta\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.02\n CONDUCTIVITY = 1\n"
                    " DENSITY = 2000\n SPECIFIC-HEAT = 800\n VAPOUR-DIFFUSIVITY-FACTOR = 30\n ..\n"
                    "\"Mortero\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.02\n CONDUCTIVITY = 1.3\n"
                    " DENSITY = 1900\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n ..\n",
                "INDIRECTO", defectosIso13370());
  // Concrete alone, concrete and insulation, and a tiled slab on insulation.
  for (const char* nombre : {"S1", "S2", "S3"}) {
    SCOPED_TRACE(nombre);
    const auto s = elemento(nombre);
    const int n = 2000, bloque = 200;
    std::vector<float> q1(n), q2(n), T1(n), T2(n), hc(n, 2.5f), hr(n, 5.13f);
    s->calcularBloque(-1, n, q1.data(), q2.data(), T1.data(), T2.data(), hc.data(), hr.data(),
                      hc.data(), hr.data());
    const std::vector<double> referencia = pulsoVolumenesFinitos(*s, 2.5 + 5.13, bloque);
    double suma = 0.0, sumaReferencia = 0.0;
    for (int t = 0; t < bloque; ++t) {
      suma += T2[t];
      sumaReferencia += referencia[t];
    }
    EXPECT_NEAR(suma, sumaReferencia, 0.01 * sumaReferencia);
    // Heat the slab took from the pulse comes back out: the face temperatures
    // die away after the block.
    const float picoSuelo = *std::max_element(T1.begin(), T1.begin() + bloque);
    for (int t = bloque; t < n; ++t) {
      ASSERT_TRUE(std::isfinite(T1[t]) && std::isfinite(T2[t])) << t;
      ASSERT_LE(std::fabs(T2[t]), std::fabs(T2[bloque - 1])) << t;
      ASSERT_LE(std::fabs(T1[t]), picoSuelo) << t;
    }
  }
}

// The conductances of the ground formulas: deeper and better insulated
// floors conduct less, and a perimeter band of insulation lowers the band's
// transmittance.
TEST_F(UndergroundTest, ConductanciaDelTerreno) {
  preparar(registro("S", "CH") + registro("H", "CH", " LOCATION = BOTTOM\n Z-GROUND = 2\n") +
           registro("A", "CA") + registro("W", "CH", " TILT = 90\n HEIGHT = 2.5\n"));
  float s = 0, h = 0, a = 0, w = 0;
  elemento("S")->dameTransmitanciaArea(&s, 0, 0);
  elemento("H")->dameTransmitanciaArea(&h, 0, 0);
  elemento("A")->dameTransmitanciaArea(&a, 0, 0);
  const auto muro = elemento("W", 25.0f, 20.0f);
  muro->dameTransmitanciaArea(&w, 0, 0);
  EXPECT_GT(s, h);
  EXPECT_GT(s, a);
  EXPECT_GT(a, 0.0f);
  // The wall: ln((R + Ra + 0.785 H) / (R + Ra)) / (0.785 H) with H = HEIGHT - Z.
  const double R = std::max(1.0 / muro->transmitancia - 0.5 - muro->resistenciaAislamientoPerimetral, 0.0);
  const double Rt = R + muro->resistenciaAislamientoPerimetral, H = 2.5 - muro->zTerreno;
  EXPECT_NEAR(w, 25.0 * std::log((Rt + 0.785 * H) / Rt) / (0.785 * H), 1e-4);

  float sin = 0, con = 0;
  const auto suelo = elemento("S");
  suelo->ajustarSuelo(&sin, 1.0f, 0.000001f, 0, 0);
  suelo->ajustarSuelo(&con, 1.0f, 2.0f, 0, 0);
  EXPECT_LT(con, sin);
  EXPECT_GT(con, 0.0f);
}

// The U the minimum-requirements check takes for a floor on grade, against
// the code's table of floors on the ground (CTE DB HE 1, 2006, appendix E,
// table E.3): a bare slab of B' = 6 m (10 x 15 m) with a 1 m band reads 0.48
// W/m2K for Ra = 1.5 m2K/W and 0.46 for Ra = 2.0.
TEST_F(UndergroundTest, SoleraConBandaPerimetralSegunLaTabla) {
  preparar(registro("S", "CU"));
  const auto s = elemento("S", 150.0f, 50.0f);
  const struct {
    float Ra, U;
  } tabla[] = {{1.5f, 0.48f}, {2.0f, 0.46f}};
  for (const auto& c : tabla) {
    SCOPED_TRACE(c.Ra);
    s->anchoAislamientoPerimetral = 1.0f;
    s->resistenciaAislamientoPerimetral = c.Ra;
    s->transmitancia = 1.0f / (0.5f + c.Ra);  // the soil layer and the band: nothing else resists
    float UA = 0.0f;
    s->dameTransmitanciaArea(&UA, 0, 0);
    EXPECT_NEAR(UA / 150.0f, c.U, 0.005f);
  }
}

// A slab insulated throughout, with no band given, is counted as the method
// counts it: as a 1.5 m band of its most resistive layer, the same U over the
// slab and over its first metre as the bare slab with a 1.5 m band of that
// insulation given for the building (so the same verdict).
TEST_F(UndergroundTest, SoleraAisladaEnteraComoBandaDeUnoYMedio) {
  const float Rxps = 0.08f / 0.035f;
  const auto uSolera = [&](float D, float Ra, float* primerMetro) {
    auto s = elemento("S", 150.0f, 50.0f);
    float UA = 0.0f;
    s->dameTransmitanciaArea(&UA, 0, 0);
    s->ajustarSuelo(primerMetro, D, Ra, 0, 0);
    return UA / 150.0f;
  };
  preparar(registro("S", "CA"));
  float metroEntera = 0.0f, metroBanda = 0.0f;
  const float entera = uSolera(0.0f, 0.0f, &metroEntera);
  TearDown();
  preparar("\"P\" = BUILD-PARAMETERS\n D-AISLAMIENTO-PERIMETRAL = 1.5\n RA-AISLAMIENTO-PERIMETRAL = " +
           std::to_string(Rxps) + "\n ..\n" + registro("S", "CH"));
  const float banda = uSolera(1.5f, Rxps, &metroBanda);
  EXPECT_NEAR(entera, banda, 1e-5f);
  EXPECT_NEAR(metroEntera, metroBanda, 1e-5f);
}

TEST_F(UndergroundTest, Errores) {
  preparar(registro("S", "NADA"));
  EXPECT_PARADA(elemento("X"), "No se encuentra: \"X\"");
  EXPECT_PARADA(elemento("S"), "No se encuentra: \"NADA\"");
  TearDown();
  preparar(registro("S", "CM") + "\"CM\" = CONSTRUCTION\n LAYERS = \"LH\"\n ..\n");
  EXPECT_PARADA(elemento("S"), "CONSTRUCTION mal definido: \"CM\"");
}

} // namespace
