#include "engine/envelope/FuncTran.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "SeriesMuro.h"

namespace {

using motor::FuncTran;
using pruebas::Capa;

std::vector<float> constante(int n, float v) { return std::vector<float>(n, v); }

// Runs the two-face solution over n hours with constant film coefficients and
// the given sol-air temperatures (no sun: air and radiant temperatures equal).
struct Solucion {
  std::vector<float> T1, T2, q1, q2;
};
Solucion resolver(const pruebas::SeriesMuro& s, const std::vector<float>& tsa1,
                  const std::vector<float>& tsa2, float hc1, float hr1, float hc2, float hr2,
                  bool repetirDia) {
  const int n = static_cast<int>(tsa1.size());
  FuncTran ft(n, 10, 100);
  ft.ponerSeries(s.N, s.X.data(), s.Y.data(), s.Z.data(), s.Phi.data());
  ft.ponerAbsortancias(0.6f, 0.3f);
  const auto c1 = constante(n, hc1), r1 = constante(n, hr1), c2 = constante(n, hc2),
             r2 = constante(n, hr2), cero = constante(n, 0.0f);
  ft.ponerCoeficientesPelicula(c1.data(), r1.data(), c2.data(), r2.data());
  ft.ponerExcitaciones(n, cero.data(), cero.data(), tsa1.data(), tsa1.data(), cero.data(),
                       cero.data(), tsa2.data(), tsa2.data());
  ft.calcular(repetirDia);
  Solucion r{std::vector<float>(n), std::vector<float>(n), std::vector<float>(n),
             std::vector<float>(n)};
  ft.dameTemperatura1(r.T1.data());
  ft.dameTemperatura2(r.T2.data());
  ft.dameFlujo1(r.q1.data());
  ft.dameFlujo2(r.q2.data());
  return r;
}

pruebas::SeriesMuro unTermino(float U) {
  pruebas::SeriesMuro s;
  s.N = 1;
  s.X = {-U};
  s.Y = {U};
  s.Z = {-U};
  s.Phi = {1.0f};
  s.U = U;
  return s;
}

// A wall of transmittance U = 2 between films of 8 W/m2K: the surface
// balances give T1 = 20 - 26.67/8, T2 = 26.67/8 and the flux U (Tsa1 - Tsa2)
// / (1 + 2 U/h) = 26.67 W/m2.
TEST(FuncTranElemento, UnTerminoEntreDosPeliculas) {
  struct Caso {
    float tsa1, tsa2, T1, T2, q1, q2;
  } casos[] = {
      {20.0f, 0.0f, 16.6667f, 3.3333f, -26.6667f, 26.6667f},
      {15.0f, 15.0f, 15.0f, 15.0f, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    const Solucion r = resolver(unTermino(2.0f), constante(30, c.tsa1), constante(30, c.tsa2), 5.0f,
                                3.0f, 5.0f, 3.0f, false);
    for (int h : {0, 29}) {
      EXPECT_NEAR(r.T1[h], c.T1, 1e-3);
      EXPECT_NEAR(r.T2[h], c.T2, 1e-3);
      EXPECT_NEAR(r.q1[h], c.q1, 1e-3);
      EXPECT_NEAR(r.q2[h], c.q2, 1e-3);
    }
  }
}

// Environment temperature from air and radiant temperatures, sol-air
// temperature with the absorbed sun of each face (hourly absorptance on face 1).
TEST(FuncTranElemento, TemperaturaSolAire) {
  const int n = 3;
  FuncTran ft(n, 10, 100);
  const auto s = unTermino(1.0f);
  ft.ponerSeries(1, s.X.data(), s.Y.data(), s.Z.data(), s.Phi.data());
  const std::vector<float> abs1 = {0.5f, 0.0f, 1.0f};
  ft.ponerAbsortanciasHorarias(abs1.data(), 0.25f);
  const auto hc1 = constante(n, 15.0f), hr1 = constante(n, 5.0f), hc2 = constante(n, 2.5f),
             hr2 = constante(n, 5.0f);
  ft.ponerCoeficientesPelicula(hc1.data(), hr1.data(), hc2.data(), hr2.data());
  const auto I1a = constante(n, 300.0f), I1b = constante(n, 100.0f), Ta1 = constante(n, 10.0f),
             Tr1 = constante(n, 2.0f), I2a = constante(n, 60.0f), I2b = constante(n, 0.0f),
             Ta2 = constante(n, 20.0f), Tr2 = constante(n, 23.0f);
  ft.ponerExcitaciones(n, I1a.data(), I1b.data(), Ta1.data(), Tr1.data(), I2a.data(), I2b.data(),
                       Ta2.data(), Tr2.data());
  ft.calcular(false);
  std::vector<float> q2(n);
  ft.dameFlujo2(q2.data());
  // Tamb1 = (5*2 + 15*10)/20 = 8, Tsa1 = 8 + 400 a1/20; Tamb2 = (5*23 + 2.5*20)/7.5 = 22,
  // Tsa2 = 22 + 60*0.25/7.5 = 24.  q2 = U (Tsa1 - Tsa2) / (1 + U/h1 + U/h2).
  for (int h = 0; h < n; ++h) {
    const double tsa1 = 8.0 + 400.0 * abs1[h] / 20.0;
    EXPECT_NEAR(q2[h], (tsa1 - 24.0) / (1.0 + 1.0 / 20.0 + 1.0 / 7.5), 1e-4) << h;
  }
}

// Steady state: the numerators over the common denominator give U, both for
// the cross series and, with the stored signs, for the self series.
TEST(FuncTranAjuste, SeriesDeMurosReproducenU) {
  for (const auto& capas : {pruebas::muroLigero(), pruebas::muroPesado(), pruebas::muroDosCapas()}) {
    const auto s = pruebas::derivarSeries(capas);
    const double den = std::accumulate(s.Phi.begin(), s.Phi.end(), 0.0);
    const double cruzada = std::accumulate(s.Y.begin(), s.Y.end(), 0.0);
    double propia1 = s.X[0], propia2 = s.Z[0];
    for (int k = 1; k < s.N; ++k) {
      propia1 -= s.X[k];
      propia2 -= s.Z[k];
    }
    EXPECT_EQ(s.Phi[0], 1.0f);
    EXPECT_GT(s.Phi.size(), 1u);
    EXPECT_NEAR(cruzada / den, s.U, 1e-4 * s.U);
    EXPECT_NEAR(propia1 / den, -s.U, 1e-4 * s.U);
    EXPECT_NEAR(propia2 / den, -s.U, 1e-4 * s.U);
  }
}

// The 24-hour periodic response of layered walls against the EN ISO 13786
// matrix method: decrement factor |Y12|/U and time shift, with the surface
// resistances of EN ISO 6946 (0.04 outside, 0.13 inside).  The hourly solution
// sees the sinusoid through its hourly samples joined by straight lines, whose
// fundamental is (sin(pi/24)/(pi/24))^2 = 0.9943 of the sinusoid's.
TEST(FuncTranElemento, RespuestaPeriodicaComoIso13786) {
  const double Rse = 0.04, Rsi = 0.13, muestreo = std::pow(std::sin(M_PI / 24) / (M_PI / 24), 2);
  for (const auto& capas : {pruebas::muroLigero(), pruebas::muroPesado(), pruebas::muroDosCapas()}) {
    const auto s = pruebas::derivarSeries(capas);
    const auto ref = pruebas::iso13786(capas, Rse, Rsi);
    const int dias = 15, n = 24 * dias;
    std::vector<float> exterior(n);
    for (int t = 0; t < n; ++t) exterior[t] = 10.0f * static_cast<float>(std::sin(2 * M_PI * t / 24.0));
    const Solucion r = resolver(s, exterior, constante(n, 0.0f), 1.0f / Rse, 0.0f,
                                static_cast<float>(1.0 / Rsi), 0.0f, true);
    // Fundamental of the inner flux over the last day (q2 is the heat that
    // reaches the inner environment).
    std::complex<double> q(0.0, 0.0), e(0.0, 0.0);
    for (int t = n - 24; t < n; ++t) {
      const std::complex<double> giro = std::polar(1.0, -2 * M_PI * t / 24.0);
      q += static_cast<double>(r.q2[t]) * giro;
      e += static_cast<double>(exterior[t]) * giro;
    }
    const std::complex<double> Y = q / e;
    double desfase = -std::arg(Y) * 24.0 / (2 * M_PI);
    desfase = std::fmod(desfase + 24.0, 24.0);
    const double Utotal = 1.0 / (1.0 / s.U + Rse + Rsi);
    SCOPED_TRACE(testing::Message() << "f=" << ref.modulo / Utotal << " shift=" << ref.desfaseHoras);
    EXPECT_NEAR(std::abs(Y) / Utotal, muestreo * ref.modulo / Utotal, 0.02 * ref.modulo / Utotal);
    EXPECT_NEAR(desfase, ref.desfaseHoras, 0.25);
  }
}

// The periodic start: with the first day repeated, hours 0-23 are those of a
// periodic steady state (they equal the next day's); a run of exactly one
// day is never repeated.
TEST(FuncTranElemento, ArranquePeriodico) {
  const auto s = pruebas::derivarSeries(pruebas::muroPesado());
  std::vector<float> dia(24);
  for (int t = 0; t < 24; ++t) dia[t] = 5.0f + 10.0f * static_cast<float>(std::sin(2 * M_PI * t / 24));
  std::vector<float> dosDias(dia);
  dosDias.insert(dosDias.end(), dia.begin(), dia.end());
  const Solucion r = resolver(s, dosDias, constante(48, 20.0f), 17.0f, 8.0f, 3.0f, 5.0f, true);
  for (int t = 0; t < 24; ++t) EXPECT_NEAR(r.q2[t], r.q2[t + 24], 0.02) << t;

  const Solucion unDiaCon = resolver(s, dia, constante(24, 20.0f), 17.0f, 8.0f, 3.0f, 5.0f, true);
  const Solucion unDiaSin = resolver(s, dia, constante(24, 20.0f), 17.0f, 8.0f, 3.0f, 5.0f, false);
  EXPECT_EQ(unDiaCon.q2, unDiaSin.q2);
  // Without warm-up the wall starts from zero histories: hour 0 differs.
  EXPECT_GT(std::fabs(unDiaSin.q2[0] - r.q2[0]), 0.1f);
}

// Once a constant excitation has settled the wall to the bit, the hours left
// are filled with the settled values: they must be what the hours compute.
// The reference is the same run with the last hour's excitation moved, which
// leaves no constant end to fill from and cannot change the hours before it.
TEST(FuncTranElemento, HorasAsentadasComoLasCalculadas) {
  struct Caso {
    const char* nombre;
    pruebas::SeriesMuro s;
    bool repetirDia;
  } casos[] = {
      {"one term", unTermino(2.0f), false},
      {"light wall", pruebas::derivarSeries(pruebas::muroLigero()), false},
      {"light wall, first day replayed", pruebas::derivarSeries(pruebas::muroLigero()), true},
      {"two layers, first day replayed", pruebas::derivarSeries(pruebas::muroDosCapas()), true},
  };
  const int n = 3000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Outdoors 0 C for two days, then a step to 10 C, then back to 0 C once
    // the wall has settled; the room at 22.5 C.
    std::vector<float> fuera(n, 10.0f);
    std::fill(fuera.begin(), fuera.begin() + 48, 0.0f);
    std::fill(fuera.begin() + 1500, fuera.end(), 0.0f);
    const std::vector<float> zona = constante(n, 22.5f);
    std::vector<float> zonaMovida = zona;
    zonaMovida[n - 1] = 23.0f;
    const Solucion r = resolver(c.s, fuera, zona, 17.0f, 8.0f, 2.5f, 5.13f, c.repetirDia);
    const Solucion ref = resolver(c.s, fuera, zonaMovida, 17.0f, 8.0f, 2.5f, 5.13f, c.repetirDia);
    for (const auto& [a, b] : {std::pair{&r.T1, &ref.T1}, {&r.T2, &ref.T2}, {&r.q1, &ref.q1},
                               {&r.q2, &ref.q2}})
      ASSERT_TRUE(std::equal(a->begin(), a->end() - 1, b->begin()));
    EXPECT_EQ(r.q2[n - 1], r.q2[n - 2]);  // settled by then
  }
}

// Some settled walls repeat a cycle of a few hours in their last bits
// instead of one value (these two-layer walls between 0 C and the room do):
// the hours after are filled by the cycle, and must be what they compute.
TEST(FuncTranElemento, CicloAsentadoComoElCalculado) {
  const auto s = pruebas::derivarSeries(pruebas::muroDosCapas());
  struct Caso {
    float hce, Tz;
  } casos[] = {{17.0f, 20.0f}, {8.0f, 22.5f}, {8.0f, 20.0f}};
  const int n = 3000;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Tz);
    const std::vector<float> fuera = constante(n, 0.0f), zona = constante(n, c.Tz);
    std::vector<float> zonaMovida = zona;
    zonaMovida[n - 1] = c.Tz + 0.5f;
    const Solucion r = resolver(s, fuera, zona, c.hce, 4.6f, 2.5f, 5.13f, true);
    const Solucion ref = resolver(s, fuera, zonaMovida, c.hce, 4.6f, 2.5f, 5.13f, true);
    bool ciclo = false;
    for (const auto& [a, b] : {std::pair{&r.T1, &ref.T1}, {&r.T2, &ref.T2}, {&r.q1, &ref.q1},
                               {&r.q2, &ref.q2}}) {
      ASSERT_TRUE(std::equal(a->begin(), a->end() - 1, b->begin()));
      for (int t = n - 24; t < n; ++t) ciclo = ciclo || (*a)[t] != (*a)[n - 1];
    }
    EXPECT_TRUE(ciclo);  // a cycle, not one settled value
  }
}

// A numerator from given poles: the impulse response of a known first-order
// filter is fitted back to its coefficients.
TEST(FuncTranAjuste, PolosDadosRecuperanElFiltro) {
  const std::vector<double> numerador = {0.1, 0.3, 0.05}, denominador = {1.0, -0.6};
  const int n = 60;
  std::vector<float> serie(n);
  std::vector<double> y(n);
  for (int t = 0; t < n; ++t) {
    double v = t < 3 ? numerador[t] : 0.0;
    if (t >= 1) v -= denominador[1] * y[t - 1];
    y[t] = v;
    serie[t] = static_cast<float>(v);
  }
  const float polo = 0.6f;
  const float U = static_cast<float>(0.45 / 0.4);
  FuncTran ft(1, 5, 100);
  ft.ajustarConPolos(2, n, serie.data(), 1, &polo, U, false);
  int nd = 0, nn = 0;
  float d[4], c[100];
  ft.dameDenominador(&nd, d);
  ft.dameNumerador(&nn, c);
  ASSERT_EQ(nd, 2);
  EXPECT_FLOAT_EQ(d[1], -0.6f);
  ASSERT_EQ(nn, 3);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], numerador[i], 1e-5);
}

// Zone weighting factors: the pole found in a response with a geometric tail,
// the gain kept, and the search limited to the first 100 values.
TEST(FuncTranAjuste, PoloBuscadoEnLaSerie) {
  {
    std::vector<float> s(60);
    s[0] = 1.0f;
    s[1] = 0.5f;
    for (int k = 2; k < 60; ++k) s[k] = 0.4f * std::pow(0.8f, static_cast<float>(k - 2));
    FuncTran ft(1, 2, 30);
    ft.ajustarDesdeRespuesta(2, 3, 30, 60, s.data(), 0.0f);
    int nd = 0, nn = 0;
    float d[4], c[30];
    ft.dameDenominador(&nd, d);
    ft.dameNumerador(&nn, c);
    ASSERT_EQ(nd, 2);
    EXPECT_NEAR(d[1], -0.8f, 1e-4);
    const double ganancia = std::accumulate(s.begin(), s.end(), 0.0);
    EXPECT_NEAR(std::accumulate(c, c + nn, 0.0) / (1.0 + d[1]), ganancia, 2e-3 * ganancia);
  }
  {
    // Signs alternate up to the 100th value and the geometric tail follows:
    // the search never reaches it, so no pole.
    std::vector<float> s(140);
    for (int k = 0; k < 140; ++k)
      s[k] = k < 100 ? ((k % 2) ? -0.2f : 0.3f) : 0.3f * std::pow(0.8f, static_cast<float>(k - 100));
    FuncTran ft(1, 2, 30);
    ft.ajustarDesdeRespuesta(0, 3, 30, 140, s.data(), 0.0f);
    int nd = 0;
    float d[4];
    ft.dameDenominador(&nd, d);
    EXPECT_EQ(nd, 1);
  }
}

// A response with two time constants: once the slower pole is taken out of
// the whole series, the search finds the faster one (not the slower again).
TEST(FuncTranAjuste, DosPolosDeLaSerie) {
  std::vector<float> s(60);
  for (int k = 0; k < 60; ++k)
    s[k] = 0.5f * std::pow(0.9f, static_cast<float>(k)) + 0.5f * std::pow(0.4f, static_cast<float>(k));
  FuncTran ft(1, 3, 30);
  ft.ajustarDesdeRespuesta(3, 3, 30, 60, s.data(), 0.0f);
  int nd = 0;
  float d[4];
  ft.dameDenominador(&nd, d);
  ASSERT_EQ(nd, 3);
  EXPECT_NEAR(d[1], -1.3f, 1e-3);   // -(0.9 + 0.4)
  EXPECT_NEAR(d[2], 0.36f, 1e-3);   // 0.9 x 0.4
}

// With a known denominator the zone numerator ends at the first sign change
// after the minimum count, and is scaled to the gain.
TEST(FuncTranAjuste, NumeradorDeZonaTerminaEnCambioDeSigno) {
  const std::vector<float> serie = {0.5f, 0.3f, 0.2f, 0.1f, -0.05f, 0.02f, 0.0f, 0.0f};
  const float den[] = {1.0f};
  FuncTran ft(1, 3, 20);
  ft.ajustarConDenominador(2, 8, 1, den, 8, serie.data(), 1.2f);
  int nn = 0;
  float c[20];
  ft.dameNumerador(&nn, c);
  ASSERT_EQ(nn, 4);
  EXPECT_FLOAT_EQ(c[0], 0.5f);
  EXPECT_FLOAT_EQ(c[1], 0.3f);
  EXPECT_NEAR(c[0] + c[1] + c[2] + c[3], 1.2, 1.2e-3);
  EXPECT_NEAR(c[2] / c[3], 2.0, 1e-5);  // the correction scales the tail alike
}

TEST(FuncTranAjuste, SerieNulaDaFuncionNeutra) {
  const std::vector<float> cero(10, 0.0f);
  const float polo = 0.5f;
  FuncTran ft(1, 3, 20);
  ft.ajustarConPolos(4, 10, cero.data(), 1, &polo, 1.0f, true);
  int nd = 0, nn = 0;
  float d[4], c[20];
  ft.dameDenominador(&nd, d);
  ft.dameNumerador(&nn, c);
  EXPECT_EQ(nd, 1);
  EXPECT_EQ(d[0], 1.0f);
  ASSERT_EQ(nn, 4);
  for (int i = 0; i < nn; ++i) EXPECT_EQ(c[i], 0.0f);
}

TEST(FuncTranFiltro, CopiaYPrimerOrden) {
  const int n = 30;
  std::vector<float> x(n), y(n);
  for (int t = 0; t < n; ++t) x[t] = static_cast<float>(t % 7) - 2.0f;
  const float uno = 1.0f;
  FuncTran::aplicar(1, &uno, 1, &uno, n, x.data(), y.data(), true);
  EXPECT_EQ(x, y);

  // y[t] = x[t] + 0.5 y[t-1]: a constant input of 1 settles at 2.
  const float num[] = {1.0f}, den[] = {1.0f, -0.5f};
  const std::vector<float> unos(48, 1.0f);
  std::vector<float> sin(48), con(48), hora(48);
  FuncTran::aplicar(1, num, 2, den, 48, unos.data(), sin.data(), false);
  FuncTran::aplicar(1, num, 2, den, 48, unos.data(), con.data(), true);
  EXPECT_FLOAT_EQ(sin[0], 1.0f);
  EXPECT_FLOAT_EQ(sin[1], 1.5f);
  EXPECT_NEAR(con[0], 2.0f, 1e-5);  // the first day repeated reaches the settled value
  for (int t = 0; t < 48; ++t) FuncTran::aplicarHora(1, num, 2, den, t, 48, unos.data(), hora.data());
  EXPECT_EQ(hora, sin);
}

// The same for the filter: its settled hours are the ones it computes, for
// inputs that end constant, with and without the first day replayed (the
// reference moves the last input, which changes no hour before it).
TEST(FuncTranFiltro, HorasAsentadasComoLasCalculadas) {
  struct Caso {
    const char* nombre;
    std::vector<float> num, den;
  } casos[] = {
      {"first order", {1.0f}, {1.0f, -0.5f}},
      {"zone-like", {0.2f, -0.15f, 0.05f, 0.01f, -0.003f, 0.002f, 0.001f},
       {1.0f, -1.6f, 0.75f, -0.12f}},
      {"ringing", {0.5f, 0.1f}, {1.0f, -0.6f, 0.5f}},
      {"no numerator", {}, {1.0f, -0.5f}},
  };
  const int n = 2000;
  for (const Caso& c : casos)
    for (bool repetir : {false, true})
      for (int escalon : {0, 40, 1000}) {
        // Constant, a varying start, a step after the output had settled.
        SCOPED_TRACE(std::string(c.nombre) + (repetir ? ", replayed" : "") + " step at " +
                     std::to_string(escalon));
        std::vector<float> x(n, -3.0f);
        for (int t = 0; t < escalon; ++t) x[t] = escalon > 100 ? 1.0f : static_cast<float>(t % 5);
        std::vector<float> movida = x;
        movida[n - 1] = 1.0f;
        std::vector<float> y(n), ref(n);
        const int nn = static_cast<int>(c.num.size()), nd = static_cast<int>(c.den.size());
        FuncTran::aplicar(nn, c.num.data(), nd, c.den.data(), n, x.data(), y.data(), repetir);
        FuncTran::aplicar(nn, c.num.data(), nd, c.den.data(), n, movida.data(), ref.data(), repetir);
        ASSERT_TRUE(std::equal(y.begin(), y.end() - 1, ref.begin()));
        EXPECT_EQ(y[n - 1], y[n - 2]);
      }
}

// Without the first day replayed the filter is the plain recursion, each
// hour's sums from 0 in term order: the same bits for every number of terms,
// short and long runs, inputs that vary, that hold zeros (negative products
// of zero among them), that end constant or hold one value but at one late
// hour (a settled output must not skip it).
TEST(FuncTranFiltro, ComoLaRecursionLlana) {
  const auto llana = [](const std::vector<float>& num, const std::vector<float>& den,
                        const std::vector<float>& x) {
    const int n = static_cast<int>(x.size());
    std::vector<float> y(x.size());
    for (int t = 0; t < n; ++t) {
      float A = 0.0f, B = 0.0f;
      for (int k = 0; k < static_cast<int>(num.size()) && k <= t; ++k) A += num[k] * x[t - k];
      for (int k = 1; k < static_cast<int>(den.size()) && k <= t; ++k) B += den[k] * y[t - k];
      y[t] = A - B;
    }
    return y;
  };
  for (int nd : {1, 2, 3, 4, 5, 6, 7, 9})
    for (int nn : {0, 1, 2, 5, 24})
      for (int n : {3, 37, 500})
        for (int entrada = 0; entrada < 21; ++entrada) {
          SCOPED_TRACE("den " + std::to_string(nd) + " num " + std::to_string(nn) + " hours " +
                       std::to_string(n) + " input " + std::to_string(entrada));
          // Denominator of poles 0.3 .. 0.8 (stable), numerator of both signs.
          std::vector<float> den{1.0f};
          for (int j = 1; j < nd; ++j) {
            const float r = 0.3f + 0.5f * static_cast<float>(j) / static_cast<float>(nd);
            den.push_back(0.0f);
            for (int i = j; i >= 1; --i) den[i] -= r * den[i - 1];
          }
          std::vector<float> num;
          for (int k = 0; k < nn; ++k)
            num.push_back((k % 3 == 1 ? -0.3f : 0.2f) / static_cast<float>(k + 1));
          std::vector<float> x(static_cast<std::size_t>(n), 0.0f);
          for (int t = 0; t < n; ++t) {
            if (entrada == 0) x[t] = static_cast<float>((t * 7) % 11) - 5.0f;
            if (entrada == 1) x[t] = t < n / 2 ? (t % 4 == 0 ? 0.0f : -1.5f) : 2.0f;
            // One value off a constant input, at each of the last 18 hours.
            if (entrada >= 3) x[t] = t == n - (entrada - 2) ? -1.0f : 2.0f;
          }
          std::vector<float> y(x.size());
          FuncTran::aplicar(nn, num.data(), nd, den.data(), n, x.data(), y.data(), false);
          const std::vector<float> ref = llana(num, den, x);
          ASSERT_EQ(std::memcmp(y.data(), ref.data(), y.size() * sizeof(float)), 0);
        }
}

// A year of a constant input through the denominators of zones' own factors
// (poles near 1: the output wanders in its last bits about its settled value
// and comes round to hours it has been at): every hour is the one the
// recursion computes, alone without the first day replayed (the plain
// recursion) and with it, and for series filtered together (the reference
// moves the last input, which changes no hour before it and keeps every
// hour computed).
TEST(FuncTranFiltro, UnaSalidaQueVuelveASusHorasComoLaCalculada) {
  const int n = 8760;
  const std::vector<std::vector<float>> denominadores{{1.0f, -2.75168324f, 2.51999974f, -0.768054843f},
                                                      {1.0f, -2.71118879f, 2.44343138f, -0.73190099f},
                                                      {1.0f, -2.73626423f, 2.49072504f, -0.75417155f}};
  std::vector<float> num;
  for (int k = 0; k < 24; ++k) num.push_back((k % 3 == 1 ? -0.004f : 0.011f) / static_cast<float>(k + 1));
  const float entradas[] = {-3.5899f, -9.0f, -8.9e-4f, 47.3f};
  for (const auto& den : denominadores)
    for (bool repetir : {false, true}) {
      SCOPED_TRACE("den " + std::to_string(den[1]) + (repetir ? ", replayed" : ""));
      std::vector<std::vector<float>> x, juntas, ref;
      std::vector<FuncTran::SerieFiltrada> series, movidas;
      for (float v : entradas) {
        x.push_back(std::vector<float>(n, v));
        juntas.push_back(std::vector<float>(n, -1.0f));
        ref.push_back(std::vector<float>(n, -2.0f));
      }
      std::vector<std::vector<float>> xMovida = x;
      for (std::size_t i = 0; i < x.size(); ++i) {
        xMovida[i][n - 1] += 1.0f;
        series.push_back({24, num.data(), x[i].data(), juntas[i].data()});
        movidas.push_back({24, num.data(), xMovida[i].data(), ref[i].data()});
      }
      for (std::size_t i = 0; i < x.size(); ++i) {
        SCOPED_TRACE("input " + std::to_string(entradas[i]));
        std::vector<float> sola(n), llana(n);
        FuncTran::aplicar(24, num.data(), 4, den.data(), n, x[i].data(), sola.data(), repetir);
        FuncTran::aplicar(24, num.data(), 4, den.data(), n, xMovida[i].data(), llana.data(), repetir);
        if (!repetir)
          for (int t = 0; t < n; ++t) {
            float A = 0.0f, B = 0.0f;
            for (int k = 0; k < 24 && k <= t; ++k) A += num[k] * x[i][t - k];
            for (int k = 1; k < 4 && k <= t; ++k) B += den[k] * llana[t - k];
            llana[t] = A - B;
          }
        ASSERT_EQ(std::memcmp(sola.data(), llana.data(), (n - (repetir ? 1 : 0)) * sizeof(float)), 0);
      }
      for (std::size_t cuantas : {2u, 4u}) {
        SCOPED_TRACE(std::to_string(cuantas) + " series together");
        FuncTran::aplicarVarias(static_cast<int>(cuantas), series.data(), 4, den.data(), n, repetir);
        FuncTran::aplicarVarias(static_cast<int>(cuantas), movidas.data(), 4, den.data(), n, repetir);
        for (std::size_t i = 0; i < cuantas; ++i)
          ASSERT_EQ(std::memcmp(juntas[i].data(), ref[i].data(), (n - 1) * sizeof(float)), 0) << i;
      }
    }
}

// Series filtered together through one denominator give each the values it
// gets alone: two to five series, numerators of their own length, inputs
// that settle at different hours (so that the series drop out one by one)
// or never, with and without the first day replayed.
TEST(FuncTranFiltro, VariasComoCadaUnaSola) {
  const int n = 3000;
  for (int nd : {2, 4, 7})
    for (int cuantas : {2, 3, 4, 5})
      for (bool repetir : {false, true}) {
        SCOPED_TRACE("den " + std::to_string(nd) + ", " + std::to_string(cuantas) + " series" +
                     (repetir ? ", replayed" : ""));
        std::vector<float> den{1.0f};
        for (int j = 1; j < nd; ++j) {
          const float r = 0.2f + 0.7f * static_cast<float>(j) / static_cast<float>(nd);
          den.push_back(0.0f);
          for (int i = j; i >= 1; --i) den[i] -= r * den[i - 1];
        }
        std::vector<std::vector<float>> num(cuantas), x(cuantas), juntas(cuantas), sola(cuantas);
        std::vector<FuncTran::SerieFiltrada> series;
        for (int i = 0; i < cuantas; ++i) {
          for (int k = 0; k < 1 + 5 * i; ++k)
            num[i].push_back((k % 2 ? -0.1f : 0.25f) / static_cast<float>(k + 1 + i));
          // Series i varies up to hour 200 + 700 i, then holds one value
          // (the last one varies to the end).
          const int fin = i + 1 == cuantas ? n : 200 + 700 * i;
          x[i].assign(n, 1.5f);
          for (int t = 0; t < fin; ++t) x[i][t] = static_cast<float>((t * (3 + i)) % 13) - 6.0f;
          juntas[i].assign(n, -1.0f);
          sola[i].assign(n, -2.0f);
          series.push_back({static_cast<int>(num[i].size()), num[i].data(), x[i].data(),
                            juntas[i].data()});
          FuncTran::aplicar(static_cast<int>(num[i].size()), num[i].data(), nd, den.data(), n,
                            x[i].data(), sola[i].data(), repetir);
        }
        FuncTran::aplicarVarias(cuantas, series.data(), nd, den.data(), n, repetir);
        for (int i = 0; i < cuantas; ++i)
          ASSERT_EQ(std::memcmp(juntas[i].data(), sola[i].data(), n * sizeof(float)), 0) << i;
        // Through a store: kept, then taken by the same inputs (the same
        // outputs), not by inputs one step off in one bit.
        motor::SolucionesGuardadas guardadas;
        for (int vez = 0; vez < 3; ++vez) {
          if (vez == 2) x[cuantas - 1][n / 2] = std::nextafter(x[cuantas - 1][n / 2], 100.0f);
          for (auto& j : juntas) std::fill(j.begin(), j.end(), -3.0f);
          FuncTran::aplicarVarias(cuantas, series.data(), nd, den.data(), n, repetir, &guardadas);
          EXPECT_EQ(guardadas.aciertos(), vez == 0 ? 0u : 1u);
          for (int i = 0; i + (vez == 2) < cuantas; ++i)
            ASSERT_EQ(std::memcmp(juntas[i].data(), sola[i].data(), n * sizeof(float)), 0) << i;
        }
        FuncTran::aplicar(static_cast<int>(num[cuantas - 1].size()), num[cuantas - 1].data(), nd, den.data(), n,
                          x[cuantas - 1].data(), sola[cuantas - 1].data(), repetir);
        ASSERT_EQ(std::memcmp(juntas[cuantas - 1].data(), sola[cuantas - 1].data(), n * sizeof(float)), 0);
      }
}

// Hours four at a time give each hour what the plain loop gives it, bit for
// bit, for any count (the last values one by one), with the output in place.
TEST(FuncTranFiltro, PorHorasComoElBucleLlano) {
  for (std::size_t n : {0u, 1u, 3u, 4u, 5u, 8u, 11u}) {
    SCOPED_TRACE(n);
    std::vector<float> c(n), g(n);
    for (std::size_t i = 0; i < n; ++i) {
      c[i] = 0.1f * static_cast<float>(i) - 0.35f;
      g[i] = 1.0f / static_cast<float>(i + 3);
    }
    const float f = 0.37f, A = 12.5f, m = 3.0f;
    std::vector<float> llano = c, mezcla = c, suma = c;
    for (std::size_t i = 0; i < n; ++i) llano[i] = (1.0f - f) * llano[i] + f * g[i];
    motor::porHoras(mezcla.data(), mezcla.data(), g.data(), n,
                    [f](auto x, auto y) { return (1.0f - f) * x + f * y; });
    EXPECT_TRUE(n == 0 || std::memcmp(llano.data(), mezcla.data(), n * sizeof(float)) == 0);
    for (std::size_t i = 0; i < n; ++i) llano[i] = c[i] + g[i] * A * m;
    motor::porHoras(suma.data(), c.data(), g.data(), n, [A, m](auto x, auto y) { return x + y * A * m; });
    EXPECT_TRUE(n == 0 || std::memcmp(llano.data(), suma.data(), n * sizeof(float)) == 0);
  }
}

// The filter uses at most 24 terms of each polynomial.
TEST(FuncTranFiltro, VeinticuatroTerminos) {
  std::vector<float> num(30, 0.0f), x(40, 0.0f), y(40);
  num[23] = 1.0f;
  num[24] = 100.0f;  // beyond the cap
  x[0] = 1.0f;
  const float den = 1.0f;
  FuncTran::aplicar(30, num.data(), 1, &den, 40, x.data(), y.data(), false);
  EXPECT_FLOAT_EQ(y[23], 1.0f);
  EXPECT_FLOAT_EQ(y[24], 0.0f);
}

} // namespace

#include "RunElementos.h"

namespace {

// With the defaults file the limits are its MAX-DEN and MAX-NUM: a zone fit
// keeps at most MAX-NUM numerator terms.
class FuncTranDefectos : public pruebas::ConRunElementos {};

TEST_F(FuncTranDefectos, LimitesDelFicheroDeDefectos) {
  ASSERT_GT(valores->maxNum, 0);
  std::vector<float> s(200);
  for (int k = 0; k < 200; ++k) s[k] = 1.0f / static_cast<float>(k + 1);
  FuncTran ft(10, valores->maxDen, valores->maxNum);
  ft.ajustarConDenominador(valores->maxNum + 50, 0, 1, std::vector<float>{1.0f}.data(), 200, s.data(), 0.0f);
  int nn = 0;
  std::vector<float> c(400);
  ft.dameNumerador(&nn, c.data());
  EXPECT_LE(nn, valores->maxNum);
}

} // namespace
