#include "engine/envelope/FiniteDifferences.h"

#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/base/ParadaMotor.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/zonal/Algebra.h"

#include "SeriesMuro.h"

namespace {

using motor::FiniteDifferences;
using pruebas::Capa;

TEST(FiniteDifferencesNodos, PorNumeroDeFourier) {
  struct Caso {
    double Fo;
    int nodos;
  } casos[] = {{5.0, 3},   {1.0, 3},    {0.99, 6},   {0.6, 6},   {0.5, 7},   {0.3, 10},
               {0.15, 11}, {0.1, 14},   {0.05, 15},  {0.03, 16}, {0.01, 20}, {0.001, 42},
               {0.0001, 87}, {1e-9, 150}};
  for (const Caso& c : casos) EXPECT_EQ(FiniteDifferences::nodosPorFourier(c.Fo), c.nodos) << c.Fo;
  // Through the model: Fo = (1 / (1000 * 1200)) * 3600 / 0.1^2 = 0.3 -> 10 nodes
  // per layer, two layers.
  const auto df = pruebas::modeloDe({{0.1f, 1.0f, 1000.0f, 1200.0f}, {0.1f, 1.0f, 1000.0f, 1200.0f}});
  EXPECT_EQ(df.dameNumNodos(), 20);
}

TEST(FiniteDifferencesNodos, Posiciones) {
  const auto df = pruebas::modeloDe({{0.1f, 1.0f, 1000.0f, 1200.0f}});
  ASSERT_EQ(df.dameNumNodos(), 10);
  float x[10];
  df.damePosiciones(x);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(x[i], 0.005 + 0.01 * i, 1e-6) << i;
}

// A homogeneous slab with both faces held at fixed temperatures decays in the
// modes -alpha (n pi / L)^2 (Carslaw and Jaeger, Conduction of Heat in Solids,
// sect. 3.3).  The slowest modes are the last eigenvalues.
TEST(FiniteDifferencesModos, LosaHomogeneaComoCarslawJaeger) {
  const Capa hormigon{1.0f, 1.4f, 2300.0f, 880.0f};  // Fo = 0.0025 -> 31 nodes
  const auto df = pruebas::modeloDe({hormigon});
  const int n = df.dameNumNodos();
  std::vector<float> lambda(n);
  int cuantos = 0;
  df.dameValoresPropios(lambda.data(), &cuantos);
  ASSERT_EQ(cuantos, n);
  EXPECT_TRUE(std::is_sorted(lambda.begin(), lambda.end()));
  const double alfa = 1.4 / (2300.0 * 880.0);
  for (int m = 1; m <= 3; ++m) {
    const double exacto = -alfa * std::pow(m * M_PI / 1.0, 2);
    EXPECT_NEAR(lambda[n - m], exacto, 0.01 * std::fabs(exacto)) << "mode " << m;
  }
}

TEST(FiniteDifferencesModos, CapaHomogeneaEsSimetrica) {
  const auto df = pruebas::modeloDe({{0.15f, 0.8f, 1500.0f, 800.0f}});
  EXPECT_NEAR(df.dameA(), df.dameB(), 1e-5 * std::fabs(df.dameA()));
  EXPECT_LT(df.dameA(), 0.0f);
  EXPECT_GT(df.dameC(), 0.0f);
}

// Walls whose layers store heat very differently must keep a uniform state
// uniform, and reach U (T1 - T2) through both faces in steady state.
TEST(FiniteDifferencesPaso, EstadoEstacionarioDeMurosEnCapas) {
  for (const auto& capas : {pruebas::muroDosCapas(), pruebas::muroPesado(), pruebas::muroLigero()}) {
    const double U = pruebas::transmitancia(capas);
    std::vector<float> k, r, c, e;
    for (const Capa& capa : capas) {
      k.push_back(capa.conductividad);
      r.push_back(capa.densidad);
      c.push_back(capa.calor);
      e.push_back(capa.espesor);
    }
    FiniteDifferences uniforme("THERMAL", "constant", static_cast<int>(capas.size()), k.data(),
                               r.data(), c.data(), e.data(), 12.0f, 3600.0f);
    for (int s = 0; s < 50; ++s) uniforme.avanzar(12.0f, 12.0f);
    std::vector<float> T(uniforme.dameNumNodos());
    uniforme.dameTemperaturas(T.data());
    for (float v : T) EXPECT_NEAR(v, 12.0f, 1e-3);

    auto df = pruebas::modeloDe(capas);
    for (int s = 0; s < 2000; ++s) df.avanzar(20.0f, 0.0f);
    const float q1 = df.dameA() * 20.0f + df.dameD();
    const float q2 = df.dameC() * 20.0f + df.dameE();
    EXPECT_NEAR(q1, -20.0 * U, 1e-3 * 20.0 * U);
    EXPECT_NEAR(q2, 20.0 * U, 1e-3 * 20.0 * U);
    // Node values fall linearly through each layer from 20 to 0.
    df.dameTemperaturas(T.data());
    EXPECT_TRUE(std::is_sorted(T.rbegin(), T.rend()));
  }
}

// The pulse responses sum to the steady-state gains -U (own face) and U
// (other face); the response run takes the coefficients before each step.
TEST(FiniteDifferencesPaso, RespuestaAPulso) {
  const auto capas = pruebas::muroLigero();
  const double U = pruebas::transmitancia(capas);
  auto df = pruebas::modeloDe(capas);
  const float a = df.dameA(), d = df.dameD();
  const int n = 100;
  std::vector<float> pulso(n, 0.0f), cero(n, 0.0f), q1(n), q2(n);
  pulso[0] = 1.0f;
  df.respuesta(q1.data(), q2.data(), pulso.data(), cero.data(), static_cast<float>(n));
  EXPECT_FLOAT_EQ(q1[0], a + d);
  EXPECT_NEAR(std::accumulate(q1.begin(), q1.end(), 0.0), -U, 1e-3 * U);
  EXPECT_NEAR(std::accumulate(q2.begin(), q2.end(), 0.0), U, 1e-3 * U);
}

} // namespace

namespace {

// Node equations that cannot be made symmetric (a layer of negative heat
// capacity next to a normal one) stop the run with the construction message.
TEST(FiniteDifferencesModos, EcuacionesNoSimetrizablesParanElCalculo) {
  try {
    pruebas::modeloDe({{0.1f, 1.0f, 1000.0f, 1000.0f}, {0.1f, 1.0f, -1000.0f, 1000.0f}});
    ADD_FAILURE() << "no stop";
  } catch (const motor::ParadaMotor& parada) {
    EXPECT_EQ(parada.codigo(), 3);
    EXPECT_NE(parada.texto().find("Error en FIGI2"), std::string::npos);
  }
}

// The matrix library keeps its routines' work space in globals: runs of one
// process that make wall models and solve zonal systems at the same time get
// bit for bit what each gets alone.
TEST(FiniteDifferencesModos, SeveralThreadsAtOnceGetWhatEachGetsAlone) {
  const std::vector<std::vector<Capa>> muros = {
      {{1.0f, 1.4f, 2300.0f, 880.0f}}, pruebas::muroPesado(), pruebas::muroDosCapas()};
  const auto modos = [](const std::vector<Capa>& capas) {
    const auto df = pruebas::modeloDe(capas);
    std::vector<float> lambda(static_cast<std::size_t>(df.dameNumNodos()));
    int n = 0;
    df.dameValoresPropios(lambda.data(), &n);
    lambda.resize(static_cast<std::size_t>(n));
    return lambda;
  };
  const int n = 40;
  std::vector<std::vector<float>> A(n, std::vector<float>(n));
  std::vector<float> b(n);
  for (int i = 0; i < n; ++i) {
    b[i] = std::sin(1.0f + i);
    for (int j = 0; j < n; ++j) A[i][j] = i == j ? 50.0f : std::cos(0.37f * i + 1.3f * j);
  }
  std::vector<std::vector<float>> solos;
  for (const auto& m : muros) solos.push_back(modos(m));
  const std::vector<float> solo = motor::Algebra::resolver(A, b);

  std::atomic<int> distintos{0};
  std::vector<std::thread> hilos;
  for (int h = 0; h < 4; ++h)
    hilos.emplace_back([&, h] {
      for (int k = 0; k < 60; ++k) {
        try {
          const std::size_t m = static_cast<std::size_t>(h + k) % muros.size();
          if (modos(muros[m]) != solos[m]) ++distintos;
          if (motor::Algebra::resolver(A, b) != solo) ++distintos;
        } catch (...) {
          ++distintos;
        }
      }
    });
  for (std::thread& t : hilos) t.join();
  EXPECT_EQ(distintos.load(), 0);
}

} // namespace

namespace {

// A "variable" model rebuilt every step from unchanged properties advances
// exactly as the "constant" one.
TEST(FiniteDifferencesPaso, ModeloVariableSinCambiosComoConstante) {
  const auto capas = pruebas::muroDosCapas();
  std::vector<float> k, r, c, e;
  for (const Capa& capa : capas) {
    k.push_back(capa.conductividad);
    r.push_back(capa.densidad);
    c.push_back(capa.calor);
    e.push_back(capa.espesor);
  }
  FiniteDifferences constante("THERMAL", "constant", 2, k.data(), r.data(), c.data(), e.data(), 10.0f, 3600.0f);
  FiniteDifferences variable("THERMAL", "VARIABLE", 2, k.data(), r.data(), c.data(), e.data(), 10.0f, 3600.0f);
  for (int s = 0; s < 30; ++s) {
    const float T1 = 10.0f + 8.0f * std::sin(0.26f * s), T2 = 20.0f;
    constante.avanzar(T1, T2);
    variable.avanzar(T1, T2);
    EXPECT_NEAR(variable.dameD(), constante.dameD(), 1e-4f * std::fabs(constante.dameD()) + 1e-5f);
    EXPECT_NEAR(variable.dameE(), constante.dameE(), 1e-4f * std::fabs(constante.dameE()) + 1e-5f);
  }
}

} // namespace
