#include "engine/base/Numerico.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/base/ParadaMotor.h"

namespace motor {

// --- Values ----------------------------------------------------------------

void limitar(float& valor, float minimo, float maximo) {
  if (!(valor >= minimo)) valor = minimo;  // also a value that is not a number
  if (valor > maximo) valor = maximo;
}

float dameMaximo(const float* valores, int n) {
  float maximo = -1e20f;
  for (int i = 0; i < n; ++i)
    if (valores[i] > maximo) maximo = valores[i];
  return maximo;
}

// --- Matrices --------------------------------------------------------------

void multiplicarMatrizVector(float* const* A, const float* x, float* y, int filas, int columnas) {
  for (int i = 0; i < filas; ++i) {
    float s = 0.0f;
    for (int j = 0; j < columnas; ++j) s += A[i][j] * x[j];
    y[i] = s;
  }
}

void multiplicarMatrizVectorDoble(double* const* A, const double* x, float* y, int filas, int columnas) {
  for (int i = 0; i < filas; ++i) {
    double s = 0.0;
    for (int j = 0; j < columnas; ++j) s += A[i][j] * x[j];
    y[i] = float(s);
  }
}

void multiplicarMatrices(float* const* A, float* const* B, float* const* C, int filas, int interior,
                         int columnas) {
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      float s = 0.0f;
      for (int k = 0; k < interior; ++k) s += A[i][k] * B[k][j];
      C[i][j] = s;
    }
}

namespace {

// Gauss-Jordan with partial pivoting; false when a pivot is zero (or not a
// number) or the inverse does not come out finite.
template <typename T>
bool invertir(T* const* m, int n) {
  std::vector<std::vector<T>> w(n, std::vector<T>(n, T(0)));
  for (int i = 0; i < n; ++i) w[i][i] = T(1);
  for (int i = 0; i < n; ++i) {
    int p = i;
    for (int k = i + 1; k < n; ++k)
      if (std::fabs(m[k][i]) > std::fabs(m[p][i])) p = k;
    const T v = m[p][i];
    if (!(std::fabs(v) > T(0)) || !std::isfinite(v)) return false;
    if (p != i) {
      for (int j = 0; j < n; ++j) std::swap(m[i][j], m[p][j]);
      std::swap(w[i], w[p]);
    }
    for (int j = 0; j < n; ++j) {
      m[i][j] /= v;
      w[i][j] /= v;
    }
    for (int k = i + 1; k < n; ++k) {
      const T f = m[k][i];
      for (int j = 0; j < n; ++j) {
        m[k][j] -= f * m[i][j];
        w[k][j] -= f * w[i][j];
      }
    }
  }
  for (int c = n - 1; c >= 1; --c)
    for (int r = c - 1; r >= 0; --r) {
      const T f = m[r][c];
      for (int j = 0; j < n; ++j) {
        m[r][j] -= f * m[c][j];
        w[r][j] -= f * w[c][j];
      }
    }
  bool finito = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      m[i][j] = w[i][j];
      finito = finito && std::isfinite(w[i][j]);
    }
  return finito;
}

}  // namespace

void invertirMatriz(float* const* m, int n) {
  if (!(invertir(m, n))) parar(3, "Matriz singular: no se puede invertir");
}

void invertirMatrizDoble(double* const* m, int n) {
  if (!(invertir(m, n))) parar(3, "Matriz singular: no se puede invertir");
}

void resolverSistema(float* const* A, float* b, int n) {
  invertirMatriz(A, n);
  std::vector<float> x(n);
  multiplicarMatrizVector(A, b, x.data(), n, n);
  for (int i = 0; i < n; ++i) b[i] = x[i];
}

// --- Allocation ------------------------------------------------------------

std::vector<float> crearVectorHorario(int n) {
  try {
    return std::vector<float>(static_cast<std::size_t>(n > 0 ? n : 0));
  } catch (const std::bad_alloc&) {
    parar(3, "Sin Memoria");
  }
}

namespace {

Cuatro cargarCuatro(const float* p) {
  Cuatro v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Sixteen sums of consecutive values in four lanes of four: each sum from +0,
// its products added in the order they are given.
struct Dieciseis {
  Cuatro a0 = {}, a1 = {}, a2 = {}, a3 = {};
  // Adds c times the sixteen values from p.
  void sumar(float c, const float* p) {
    const Cuatro k = {c, c, c, c};
    a0 += k * cargarCuatro(p);
    a1 += k * cargarCuatro(p + 4);
    a2 += k * cargarCuatro(p + 8);
    a3 += k * cargarCuatro(p + 12);
  }
  void guardar(float* y) const {
    std::memcpy(y, &a0, sizeof a0);
    std::memcpy(y + 4, &a1, sizeof a1);
    std::memcpy(y + 8, &a2, sizeof a2);
    std::memcpy(y + 12, &a3, sizeof a3);
  }
};

// The same sums in the eight-lane vectors of CPUs that have them (AVX; the
// build itself stays at the baseline): a product and then a sum at each term
// as in four lanes, so the same bits.  Thirty-two sums at a time in four
// independent vectors: each sum is a chain of additions in its order, and
// more chains at once keep the adder busy.
typedef float Ocho __attribute__((vector_size(32)));

struct TreintaYDos {
  Ocho a0, a1, a2, a3;
};

[[gnu::target("avx"), gnu::always_inline]] inline Ocho cargarOcho(const float* p) {
  Ocho v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Adds c times the thirty-two values from p.
[[gnu::target("avx"), gnu::always_inline]] inline void sumar(TreintaYDos& a, float c, const float* p) {
  const Ocho k = {c, c, c, c, c, c, c, c};
  a.a0 += k * cargarOcho(p);
  a.a1 += k * cargarOcho(p + 8);
  a.a2 += k * cargarOcho(p + 16);
  a.a3 += k * cargarOcho(p + 24);
}

[[gnu::target("avx"), gnu::always_inline]] inline void guardar(const TreintaYDos& a, float* y) {
  std::memcpy(y, &a.a0, sizeof a.a0);
  std::memcpy(y + 8, &a.a1, sizeof a.a1);
  std::memcpy(y + 16, &a.a2, sizeof a.a2);
  std::memcpy(y + 24, &a.a3, sizeof a.a3);
}

// Whether the sums take the eight lanes: the CPU has them, and the tests
// have not turned them off.
bool anchasPermitidas = true;
bool anchas() {
  static const bool disponibles = __builtin_cpu_supports("avx");
  return disponibles && anchasPermitidas;
}

// sumasPonderadas's sums of i in [0, n) thirty-two at a time; how far they went.
[[gnu::target("avx")]] std::size_t sumasPonderadasAnchas(float* y, const float* const* x, const float* f, int m,
                                                          std::size_t n) {
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    TreintaYDos a{};
    for (int k = 0; k < m; ++k) sumar(a, f[k], x[k] + i);
    guardar(a, y + i);
  }
  return i;
}

// sumasRetardadas's the same way.
[[gnu::target("avx")]] std::size_t sumasRetardadasAnchas(float* y, const float* x, const float* c, int m,
                                                          std::size_t n) {
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    TreintaYDos a{};
    for (int k = 0; k < m; ++k) sumar(a, c[k], x + i - k);
    guardar(a, y + i);
  }
  return i;
}

}  // namespace

void sumasPonderadas(float* y, const float* const* x, const float* f, int m, std::size_t n) {
  std::size_t i = anchas() ? sumasPonderadasAnchas(y, x, f, m, n) : 0;
  for (; i + 16 <= n; i += 16) {
    Dieciseis a;
    for (int k = 0; k < m; ++k) a.sumar(f[k], x[k] + i);
    a.guardar(y + i);
  }
  for (; i < n; ++i) {
    float a = 0.0f;
    for (int k = 0; k < m; ++k) a += f[k] * x[k][i];
    y[i] = a;
  }
}

namespace {

// The sums of sumasCrecientes over series padded with zeros: X holds 16 zeros,
// x and zeros again; C and D hold c and d and zeros.  Lane i of a block takes
// the terms of j > i as well, from the zeros before x: products of a finite
// coefficient and a zero are zeros, and a zero added to a sum leaves it as it
// is (a sum from +0 is never -0).  The terms of j >= terminos are left out
// (their coefficients are zeros and x is finite: zeros again).
template <bool conD>
void sumasCrecientesBloques(float* y, const float* X, const float* C, const float* D, std::size_t n,
                            std::size_t terminos) {
  for (std::size_t i0 = 0; i0 < n; i0 += 16) {
    Dieciseis a;
    for (std::size_t j = 0; j < std::min(i0 + 16, terminos); ++j) {
      const float* p = X + 16 + i0 - j;
      a.sumar(C[j], p);
      if constexpr (conD) a.sumar(D[j], p);
    }
    float bloque[16];
    a.guardar(bloque);
    std::memcpy(y + i0, bloque, std::min<std::size_t>(16, n - i0) * sizeof(float));
  }
}

// The same over 32 zeros before x, thirty-two sums a block in eight lanes.
template <bool conD>
[[gnu::target("avx")]] void sumasCrecientesAnchas(float* y, const float* X, const float* C, const float* D,
                                                   std::size_t n, std::size_t terminos) {
  for (std::size_t i0 = 0; i0 < n; i0 += 32) {
    TreintaYDos a{};
    for (std::size_t j = 0; j < std::min(i0 + 32, terminos); ++j) {
      const float* p = X + 32 + i0 - j;
      sumar(a, C[j], p);
      if constexpr (conD) sumar(a, D[j], p);
    }
    float bloque[32];
    guardar(a, bloque);
    std::memcpy(y + i0, bloque, std::min<std::size_t>(32, n - i0) * sizeof(float));
  }
}

// Whether none of the n values is infinite or not a number: the exponent
// bits all set carry into the sign, four values at a time.
bool finitas(const float* v, std::size_t n) {
  typedef std::uint32_t Enteros __attribute__((vector_size(16)));
  Enteros t = {};
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    Enteros b;
    std::memcpy(&b, v + j, sizeof b);
    t |= (b & 0x7f800000u) + 0x00800000u;
  }
  std::uint32_t r = t[0] | t[1] | t[2] | t[3];
  for (; j < n; ++j) {
    std::uint32_t b;
    std::memcpy(&b, v + j, sizeof b);
    r |= (b & 0x7f800000u) + 0x00800000u;
  }
  return (r & 0x80000000u) == 0;
}

} // namespace

void sumasCrecientes(float* y, const float* x, const float* c, const float* d, std::size_t n,
                     std::vector<float>* espacioCaller) {
  if (!finitas(c, n) || (d && !finitas(d, n))) {
    // A coefficient times a zero would not be a zero: only the terms.
    for (std::size_t i = 0; i < n; ++i) {
      float a = 0.0f;
      for (std::size_t j = 0; j <= i; ++j) {
        a += c[j] * x[i - j];
        if (d) a += d[j] * x[i - j];
      }
      y[i] = a;
    }
    return;
  }
  // Coefficients that are zeros from some j on (a response that ends)
  // bring zeros to every later sum when x is finite: the sums stop there.
  std::size_t terminos = n;
  if (finitas(x, n))
    while (terminos > 0 && c[terminos - 1] == 0.0f && (!d || d[terminos - 1] == 0.0f)) --terminos;
  // Zeros, then the inputs over them: a block of B sums reads B zeros
  // before x and its coefficients up to its last sum's.
  const bool ocho = anchas();
  const std::size_t B = ocho ? 32 : 16, N = (n + B - 1) / B * B;
  // (Every value of the room is written here: the caller's is kept from
  // call to call.)
  std::vector<float> propio;
  std::vector<float>& espacio = espacioCaller ? *espacioCaller : propio;
  espacio.resize(std::max(espacio.size(), N + 2 * B + 2 * (N + B)));
  float* X = espacio.data();
  float* C = X + N + 2 * B;
  float* D = C + N + B;
  const auto poner = [n](float* destino, std::size_t ceros, const float* v, std::size_t hasta) {
    std::fill_n(destino, ceros, 0.0f);
    std::copy_n(v, n, destino + ceros);
    std::fill(destino + ceros + n, destino + hasta, 0.0f);
  };
  poner(X, B, x, N + 2 * B);
  poner(C, 0, c, N + B);
  if (d) poner(D, 0, d, N + B);
  if (ocho) {
    if (d)
      sumasCrecientesAnchas<true>(y, X, C, D, n, terminos);
    else
      sumasCrecientesAnchas<false>(y, X, C, nullptr, n, terminos);
  } else if (d) {
    sumasCrecientesBloques<true>(y, X, C, D, n, terminos);
  } else {
    sumasCrecientesBloques<false>(y, X, C, nullptr, n, terminos);
  }
}

void sumasEnOchoCarriles(bool permitidas) { anchasPermitidas = permitidas; }

void sumasRetardadas(float* y, const float* x, const float* c, int m, std::size_t n) {
  std::size_t i = anchas() ? sumasRetardadasAnchas(y, x, c, m, n) : 0;
  // Sixteen sums at a time in four independent lanes of four.
  for (; i + 16 <= n; i += 16) {
    Dieciseis a;
    for (int k = 0; k < m; ++k) a.sumar(c[k], x + i - k);
    a.guardar(y + i);
  }
  for (; i + 4 <= n; i += 4) {
    Cuatro a = {};
    for (int k = 0; k < m; ++k) {
      const Cuatro ck = {c[k], c[k], c[k], c[k]};
      a += ck * cargarCuatro(x + i - k);
    }
    std::memcpy(y + i, &a, sizeof a);
  }
  for (; i < n; ++i) {
    float a = 0.0f;
    for (int k = 0; k < m; ++k) a += c[k] * x[i - k];
    y[i] = a;
  }
}

void temperaturasSolAire(std::size_t n, float* salida, const float* aHoraria, float aFija,
                         const float* I1, const float* I2, const float* Ta, const float* Tr,
                         const float* hc, const float* hr) {
  typedef int Mascara __attribute__((vector_size(16)));
  const auto cargar = cargarCuatro;
  const Cuatro umbral = {0.001f, 0.001f, 0.001f, 0.001f}, uno = {1.0f, 1.0f, 1.0f, 1.0f};
  const Cuatro fija = {aFija, aFija, aFija, aFija};
  std::size_t i = 0;
  // Both branches are computed (the division by 1 where there are no films
  // is not used), so that four hours go at once, each in single precision.
  for (; i + 4 <= n; i += 4) {
    const Cuatro c = cargar(hc + i), r = cargar(hr + i), ta = cargar(Ta + i);
    const Cuatro h = c + r;
    const Mascara conPelicula = h > umbral;
    const Cuatro d = conPelicula ? h : uno;
    const Cuatro a = aHoraria ? cargar(aHoraria + i) : fija;
    const Cuatro ambiente = (r * cargar(Tr + i) + c * ta) / d;
    const Cuatro v = ambiente + (cargar(I1 + i) + cargar(I2 + i)) * a / d;
    const Cuatro t = conPelicula ? v : ta;
    std::memcpy(salida + i, &t, sizeof t);
  }
  for (; i < n; ++i) {
    const float h = hc[i] + hr[i];
    const float a = aHoraria ? aHoraria[i] : aFija;
    salida[i] = h > 0.001f ? (hr[i] * Tr[i] + hc[i] * Ta[i]) / h + (I1[i] + I2[i]) * a / h : Ta[i];
  }
}

}  // namespace motor
