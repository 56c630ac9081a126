// The run record's numeric routines, counters, text helpers and formula
// functions.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Numerico.h"
#include "engine/input/Global2.h"
#include "tests/engine/Parada.h"

using namespace motor;

namespace {

// A square matrix as the list of row pointers the routines take.
template <typename T>
struct Matriz {
  std::vector<std::vector<T>> filas;
  std::vector<T*> punteros;
  Matriz(std::initializer_list<std::initializer_list<T>> v) {
    for (auto& f : v) filas.emplace_back(f);
    for (auto& f : filas) punteros.push_back(f.data());
  }
  T* const* operator*() { return punteros.data(); }
  T operator()(int i, int j) const { return filas[i][j]; }
};

class Numerico : public pruebas::ConRegistro {};

} // namespace

TEST(Global2, LimitarAppliesTheLowerBoundFirst) {
  struct Caso {
    float valor, minimo, maximo, resultado;
  } casos[] = {{120, 0, 100, 100}, {-5, 0, 100, 0}, {50, 0, 100, 50},
               {std::numeric_limits<float>::quiet_NaN(), 0, 100, 0}, {5, 10, 1, 1}};
  for (const auto& c : casos) {
    float v = c.valor;
    limitar(v, c.minimo, c.maximo);
    EXPECT_EQ(v, c.resultado) << c.valor;
  }
}

TEST(Global2, DameMaximo) {
  const float v[] = {3, 7, 7, 2};
  EXPECT_EQ(dameMaximo(v, 4), 7.0f);
  EXPECT_EQ(dameMaximo(v, 0), -1e20f);
  const float bajos[] = {-2e20f, -3e20f};
  EXPECT_EQ(dameMaximo(bajos, 2), -1e20f);
}

TEST(Global2, Products) {
  Matriz<float> A{{1, 2, 3}, {4, 5, 6}};
  const float x[] = {1, 0, -1};
  float y[2];
  multiplicarMatrizVector(*A, x, y, 2, 3);
  EXPECT_EQ(y[0], -2.0f);
  EXPECT_EQ(y[1], -2.0f);
  Matriz<double> D{{0.1, 0.2}, {0.3, 0.4}};
  const double xd[] = {10, 20};
  multiplicarMatrizVectorDoble(*D, xd, y, 2, 2);
  EXPECT_FLOAT_EQ(y[0], 5.0f);
  EXPECT_FLOAT_EQ(y[1], 11.0f);
  Matriz<float> B{{1, 0}, {0, 1}, {1, 1}};
  Matriz<float> C{{0, 0}, {0, 0}};
  multiplicarMatrices(*A, *B, *C, 2, 3, 2);
  EXPECT_EQ(C(0, 0), 4.0f);
  EXPECT_EQ(C(0, 1), 5.0f);
  EXPECT_EQ(C(1, 0), 10.0f);
  EXPECT_EQ(C(1, 1), 11.0f);
}

// Sol-air temperatures several hours at a time are those of the one-hour
// formula, bit for bit: hours with and without films (at and below the 0.001
// threshold), hourly and fixed absorptances, counts that leave a remainder.
TEST(Global2, SolAirHoursAsTheOneHourFormula) {
  const int n = 11;
  std::vector<float> hc(n), hr(n), Ta(n), Tr(n), I1(n), I2(n), a(n);
  for (int h = 0; h < n; ++h) {
    hc[h] = h % 4 == 1 ? 0.0f : 2.5f + 0.37f * static_cast<float>(h);
    hr[h] = h % 4 == 1 ? (h == 5 ? 0.001f : 0.0f) : 5.13f;
    Ta[h] = -3.0f + 1.7f * static_cast<float>(h);
    Tr[h] = Ta[h] - 9.3f;
    I1[h] = 13.0f * static_cast<float>(h * h);
    I2[h] = 41.0f / static_cast<float>(h + 1);
    a[h] = 0.1f + 0.07f * static_cast<float>(h);
  }
  for (bool horaria : {true, false}) {
    std::vector<float> T(n);
    motor::temperaturasSolAire(n, T.data(), horaria ? a.data() : nullptr, 0.6f, I1.data(),
                               I2.data(), Ta.data(), Tr.data(), hc.data(), hr.data());
    for (int h = 0; h < n; ++h) {
      const float ah = horaria ? a[h] : 0.6f, s = hc[h] + hr[h];
      const float uno = s > 0.001f ? (hr[h] * Tr[h] + hc[h] * Ta[h]) / s + (I1[h] + I2[h]) * ah / s
                                   : Ta[h];
      EXPECT_EQ(std::memcmp(&T[h], &uno, sizeof uno), 0) << "hour " << h;
      if (hc[h] == 0.0f) {
        EXPECT_EQ(T[h], Ta[h]);
      }
    }
  }
}

TEST_F(Numerico, InversionWithPivotingInBothPrecisions) {
  Matriz<float> cambio{{0, 1}, {1, 0}};
  invertirMatriz(*cambio, 2);
  EXPECT_EQ(cambio(0, 0), 0.0f);
  EXPECT_EQ(cambio(0, 1), 1.0f);
  EXPECT_EQ(cambio(1, 0), 1.0f);
  EXPECT_EQ(cambio(1, 1), 0.0f);
  Matriz<float> diag{{2, 0}, {0, 4}};
  invertirMatriz(*diag, 2);
  EXPECT_EQ(diag(0, 0), 0.5f);
  EXPECT_EQ(diag(1, 1), 0.25f);
  EXPECT_EQ(diag(0, 1), 0.0f);
  // ((1, 2), (-3, 1)) pivots on its second row first; inverse (1/7)((1, -2), (3, 1)).
  Matriz<double> m{{1, 2}, {-3, 1}};
  invertirMatrizDoble(*m, 2);
  EXPECT_NEAR(m(0, 0), 1.0 / 7, 1e-15);
  EXPECT_NEAR(m(0, 1), -2.0 / 7, 1e-15);
  EXPECT_NEAR(m(1, 0), 3.0 / 7, 1e-15);
  EXPECT_NEAR(m(1, 1), 1.0 / 7, 1e-15);
  // A 3 x 3 matrix times its inverse is the identity.
  Matriz<float> a{{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}};
  Matriz<float> inv{{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}};
  invertirMatriz(*inv, 3);
  Matriz<float> producto{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  multiplicarMatrices(*a, *inv, *producto, 3, 3, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(producto(i, j), i == j ? 1.0 : 0.0, 1e-6);
}

namespace {

// Values of every size and sign, signed zeros, subnormals and, for inputs,
// infinities and not-a-numbers.
class ValoresRaros {
 public:
  float operator()(bool entrada) {
    switch (raro_(azar_)) {
      case 0: return 0.0f;
      case 1: return -0.0f;
      case 2: return 1e-40f * u_(azar_);  // subnormal
      case 3: return entrada ? std::numeric_limits<float>::infinity() : u_(azar_);
      case 4: return entrada ? std::numeric_limits<float>::quiet_NaN() : u_(azar_);
      default: return std::ldexp(u_(azar_), exponente_(azar_));
    }
  }

 private:
  std::mt19937 azar_{7};
  std::uniform_real_distribution<float> u_{-1.0f, 1.0f};
  std::uniform_int_distribution<int> exponente_{-12, 12}, raro_{0, 40};
};

// The bits of each value; not-a-numbers all alike (which one a sum of two
// gives depends on the order the compiler gives the operands).
std::vector<std::uint32_t> bitsDe(const std::vector<float>& v) {
  std::vector<std::uint32_t> b(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    b[i] = std::isnan(v[i]) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(v[i]);
  return b;
}

// The lengths of the sums tests: up to three blocks of sixteen, and a long one.
std::vector<std::size_t> longitudesSumas() {
  std::vector<std::size_t> n;
  for (std::size_t i = 0; i <= 49; ++i) n.push_back(i);
  n.push_back(199);
  return n;
}

// The growing sums the plain way: each hour's sum of c[j] (and d[j]) times
// the series j hours before, from the first term on.
std::vector<float> sumasCrecientesLlanas(const std::vector<float>& x, const std::vector<float>& c,
                                         const std::vector<float>* d) {
  std::vector<float> llano(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    float a = 0.0f;
    for (std::size_t j = 0; j <= i; ++j) {
      a += c[j] * x[i - j];
      if (d) a += (*d)[j] * x[i - j];
    }
    llano[i] = a;
  }
  return llano;
}

// The sums in four lanes and, where the CPU has them, in eight; the eight
// again after the test.
struct CarrilesSumas {
  explicit CarrilesSumas(bool ocho) { sumasEnOchoCarriles(ocho); }
  ~CarrilesSumas() { sumasEnOchoCarriles(true); }
};

} // namespace

// The growing sums, sixteen (or thirty-two) at a time over zeros, against the
// plain loop bit for bit, with and without the second coefficients;
// coefficients that are not finite take the plain loop.
TEST(SumasCrecientes, ComoElBucleLlano) {
  ValoresRaros valor;
  for (bool ocho : {false, true})
    for (std::size_t n : longitudesSumas())
      for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE("n " + std::to_string(n) + " case " + std::to_string(caso) + " eight lanes " + std::to_string(ocho));
        const CarrilesSumas carriles(ocho);
        const bool conD = caso > 0;
        std::vector<float> x(n), c(n), d(n);
        for (std::size_t i = 0; i < n; ++i) {
          x[i] = valor(true);
          c[i] = valor(false);
          d[i] = valor(false);
        }
        if (caso == 2 && n > 0) d[n / 2] = std::numeric_limits<float>::infinity();
        std::vector<float> y(n, 99.0f);
        sumasCrecientes(y.data(), x.data(), c.data(), conD ? d.data() : nullptr, n);
        EXPECT_EQ(bitsDe(y), bitsDe(sumasCrecientesLlanas(x, c, conD ? &d : nullptr)));
      }
}

// Coefficients that end (signed zeros from some term on, the second ones two
// terms later), against the plain loop bit for bit: over finite series the
// zeros add nothing, and an infinity or a not-a-number in the series still
// reaches every sum whose terms meet it, zeros included.
TEST(SumasCrecientes, UnaRespuestaQueAcabaComoElBucleLlano) {
  ValoresRaros valor;
  for (bool ocho : {false, true})
    for (std::size_t n : longitudesSumas())
      for (std::size_t fin : {std::size_t(0), std::size_t(1), std::size_t(2), n / 2, n > 0 ? n - 1 : 0})
        for (bool conD : {false, true})
          for (float raro : {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
            SCOPED_TRACE("n " + std::to_string(n) + " end " + std::to_string(fin) + " d " + std::to_string(conD) +
                         " odd value " + std::to_string(raro) + " eight lanes " + std::to_string(ocho));
            const CarrilesSumas carriles(ocho);
            std::vector<float> x(n), c(n), d(n);
            for (std::size_t i = 0; i < n; ++i) {
              x[i] = valor(false);
              c[i] = i < fin ? valor(false) : (i % 2 ? -0.0f : 0.0f);
              d[i] = i < fin + 2 ? valor(false) : (i % 2 ? 0.0f : -0.0f);
            }
            if (raro != 0.0f && n > 0) x[n / 3] = raro;
            std::vector<float> y(n, 99.0f);
            sumasCrecientes(y.data(), x.data(), c.data(), conD ? d.data() : nullptr, n);
            EXPECT_EQ(bitsDe(y), bitsDe(sumasCrecientesLlanas(x, c, conD ? &d : nullptr)));
          }
}

// The weighted sums of several series, sixteen hours at a time, against the
// plain loop bit for bit.
TEST(SumasPonderadas, ComoElBucleLlano) {
  ValoresRaros valor;
  for (bool ocho : {false, true})
    for (std::size_t n : longitudesSumas())
      for (int m : {0, 1, 6}) {
        SCOPED_TRACE("n " + std::to_string(n) + " m " + std::to_string(m) + " eight lanes " + std::to_string(ocho));
        const CarrilesSumas carriles(ocho);
        std::vector<std::vector<float>> x(static_cast<std::size_t>(m), std::vector<float>(n));
        std::vector<const float*> px;
        std::vector<float> f;
        for (auto& s : x) {
          for (float& v : s) v = valor(true);
          px.push_back(s.data());
          f.push_back(valor(false));
        }
        std::vector<float> llano(n), y(n, 99.0f);
        for (std::size_t i = 0; i < n; ++i) {
          float a = 0.0f;
          for (int k = 0; k < m; ++k) a += f[static_cast<std::size_t>(k)] * x[static_cast<std::size_t>(k)][i];
          llano[i] = a;
        }
        sumasPonderadas(y.data(), px.data(), f.data(), m, n);
        EXPECT_EQ(bitsDe(y), bitsDe(llano));
      }
}

// The delayed sums of a filter's numerator, read from m - 1 values before
// the first, against the plain loop bit for bit.
TEST(SumasRetardadas, ComoElBucleLlano) {
  ValoresRaros valor;
  for (bool ocho : {false, true})
    for (std::size_t n : longitudesSumas())
      for (int m : {1, 2, 7, 24}) {
        SCOPED_TRACE("n " + std::to_string(n) + " m " + std::to_string(m) + " eight lanes " + std::to_string(ocho));
        const CarrilesSumas carriles(ocho);
        const std::size_t antes = static_cast<std::size_t>(m - 1);
        std::vector<float> x(antes + n), c(static_cast<std::size_t>(m));
        for (float& v : x) v = valor(true);
        for (float& v : c) v = valor(false);
        const float* x0 = x.data() + antes;
        std::vector<float> llano(n), y(n, 99.0f);
        for (std::size_t i = 0; i < n; ++i) {
          float a = 0.0f;
          for (int k = 0; k < m; ++k) a += c[static_cast<std::size_t>(k)] * x0[static_cast<std::ptrdiff_t>(i) - k];
          llano[i] = a;
        }
        sumasRetardadas(y.data(), x0, c.data(), m, n);
        EXPECT_EQ(bitsDe(y), bitsDe(llano));
      }
}

TEST_F(Numerico, SingularMatrixStopsTheRun) {
  Matriz<float> singular{{1, 2}, {2, 4}};
  EXPECT_PARADA(invertirMatriz(*singular, 2), "Matriz singular");
  Matriz<double> ceros{{0, 0}, {0, 0}};
  EXPECT_PARADA(invertirMatrizDoble(*ceros, 2), "Matriz singular");
  Matriz<float> nan{{std::numeric_limits<float>::quiet_NaN(), 0}, {0, 1}};
  EXPECT_PARADA(invertirMatriz(*nan, 2), "Matriz singular");
}

TEST_F(Numerico, ResolverSistemaLeavesTheInverseAndTheSolution) {
  Matriz<float> A{{2, 0}, {0, 4}};
  float b[] = {2, 8};
  resolverSistema(*A, b, 2);
  EXPECT_EQ(b[0], 1.0f);
  EXPECT_EQ(b[1], 2.0f);
  EXPECT_EQ(A(0, 0), 0.5f);
  EXPECT_EQ(A(1, 1), 0.25f);
}

TEST_F(Numerico, HourlySeriesAndCounters) {
  EXPECT_EQ(crearVectorHorario(8760).size(), 8760u);
  for (int esperado : {0, 1, 2}) EXPECT_EQ(registro.siguienteContadorA(), esperado);
  for (int esperado : {0, 1}) EXPECT_EQ(registro.siguienteContadorB(), esperado);
  for (int esperado : {1, 2, 3}) EXPECT_EQ(registro.siguienteContadorC(), esperado);
}

TEST(Global2, NamesAndExtensions) {
  std::string nombre = "ABC";
  Global2::entrecomillar(nombre);
  EXPECT_EQ(nombre, "\"ABC\"");
  struct Caso {
    const char* ruta;
    const char* ext;
    const char* resultado;
  } casos[] = {{"newBDL.inp", "log", "newBDL.log"},
               {"datos/v1.2/newBDL.inp", "res", "datos/v1.2/newBDL.res"},
               {"sinpunto", "log", "sinpunto.log"},
               {"corta.c", "tbl", "corta.tbl"}};
  for (const auto& c : casos) {
    std::string r = c.ruta;
    Global2::cambiarExtension(r, c.ext);
    EXPECT_EQ(r, c.resultado);
  }
}

TEST_F(Numerico, FormulaFunctionsBindTheirArgumentsAtEachCall) {
  registro.definirFunciones(2, {"\"F-SUMA\"", "\"F-CUADRADO\""}, {"X1*X2+X3", "X1^2"}, {3, 1},
                            {{"A", "B", "C"}, {"V"}});
  EXPECT_EQ(registro.numeroFunciones, 2);
  double args[] = {2, 3, 4};
  EXPECT_FLOAT_EQ(registro.evaluarFuncion(0, args), 10.0f);
  double otros[] = {-1, 5, 0.5};
  EXPECT_FLOAT_EQ(registro.evaluarFuncion(0, otros), -4.5f);
  double v[] = {3};
  EXPECT_FLOAT_EQ(registro.evaluarFuncion(1, v), 9.0f);
  EXPECT_EQ(registro.expresiones[0], "X1*X2+X3");
  EXPECT_EQ(registro.nombresVariables[1][0], "V");
  EXPECT_PARADA(registro.evaluarFuncion(2, v), "No existe la función");
}

TEST_F(Numerico, AFormulaThatDoesNotParseStopsNamingTheFunction) {
  EXPECT_PARADA(registro.definirFunciones(1, {"\"F-MALA\""}, {"X1*(X2+"}, {2}, {{"A", "B"}}),
                "F-MALA");
  Global2 otro;
  EXPECT_PARADA(otro.definirFunciones(1, {"\"F-OTRA\""}, {"X1+X3"}, {2}, {{"A", "B"}}), "F-OTRA");
}
