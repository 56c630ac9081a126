#pragma once
// Small numeric routines the whole engine shares; none of them needs a run.
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace motor {

// Clamps valor in place: below minimo (or not a number) it becomes minimo,
// then above maximo it becomes maximo.
void limitar(float& valor, float minimo, float maximo);
// The largest of n values; -1e20 when n < 1 (values at or below -1e20 never
// count).
float dameMaximo(const float* valores, int n);

// Dense matrices are lists of row pointers; no size checks.
// y = A x (filas x columnas), accumulated in float.
void multiplicarMatrizVector(float* const* A, const float* x, float* y, int filas, int columnas);
// The same from a double matrix, accumulated in double.
void multiplicarMatrizVectorDoble(double* const* A, const double* x, float* y, int filas, int columnas);
// C = A B (filas x interior times interior x columnas).
void multiplicarMatrices(float* const* A, float* const* B, float* const* C, int filas, int interior,
                         int columnas);
// Replaces the n x n matrix m by its inverse (Gauss-Jordan with partial
// pivoting).  A singular matrix stops the run ("Matriz singular").
void invertirMatriz(float* const* m, int n);
void invertirMatrizDoble(double* const* m, int n);
// Solves A x = b: A becomes its inverse and b becomes x.
void resolverSistema(float* const* A, float* b, int n);

// y[i] = c[0] x[i] + c[1] x[i-1] + ... + c[m-1] x[i-m+1] for i in [0, n):
// each sum from 0 in that order, a product and then a sum at each term, as
// the plain loop rounds it, several i at a time.  x is read from x[1 - m];
// y and x must not overlap.
void sumasRetardadas(float* y, const float* x, const float* c, int m, std::size_t n);

// y[i] = f[0] x[0][i] + f[1] x[1][i] + ... + f[m-1] x[m-1][i] for i in [0, n):
// each sum from 0 in that order, a product and then a sum at each term, as
// the plain loop rounds it, sixteen (or thirty-two) i at a time.  y overlaps
// no x.
void sumasPonderadas(float* y, const float* const* x, const float* f, int m, std::size_t n);

// y[i] = c[0] x[i] + c[1] x[i-1] + ... + c[i] x[0] for i in [0, n), and with
// d the term d[j] x[i-j] right after each c[j] x[i-j]: each sum from 0 in that
// order, a product and then a sum at each term, as the plain loop rounds it,
// sixteen (or thirty-two) i at a time.  c and d hold n values; y overlaps
// neither input.  espacio, when given, is the caller's room for the inputs
// laid out with their zeros (kept from call to call); otherwise the call
// takes room of its own.
void sumasCrecientes(float* y, const float* x, const float* c, const float* d, std::size_t n,
                     std::vector<float>* espacio = nullptr);
// Whether the three sums above may take eight lanes at a time where the CPU
// has them (the default); the same bits either way, which the tests check.
void sumasEnOchoCarriles(bool permitidas);

// Sol-air temperature of each of n hours of a face: with films h = hc + hr
// above 0.001, (hr Tr + hc Ta) / h + (I1 + I2) a / h, where a is the
// absorptance of the hour (aHoraria) or aFija when aHoraria is null; without
// films the air temperature Ta.  Each value is those operations in that
// order, several hours at a time.  salida may be none of the inputs.
void temperaturasSolAire(std::size_t n, float* salida, const float* aHoraria, float aFija,
                         const float* I1, const float* I2, const float* Ta, const float* Tr,
                         const float* hc, const float* hr);

// salida[i] = op(a[i], b[i]) for i in [0, n), four i at a time: op is
// called with four-lane single-precision vectors (Cuatro) and, for the last
// values, with plain floats, so that each lane performs the operations of
// its i alone.  salida may be a (each value is read before it is written)
// but no other overlap.
typedef float Cuatro __attribute__((vector_size(16)));
template <class Op>
void porHoras(float* salida, const float* a, const float* b, std::size_t n, Op op) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    Cuatro u, v;
    std::memcpy(&u, a + i, sizeof u);
    std::memcpy(&v, b + i, sizeof v);
    const Cuatro w = op(u, v);
    std::memcpy(salida + i, &w, sizeof w);
  }
  for (; i < n; ++i) salida[i] = op(a[i], b[i]);
}

// An allocator whose vectors grow without setting their new elements, for
// arrays written whole before anything reads them (an hourly series filled
// hour by hour): a vector of plain numbers made or resized with it holds
// indeterminate values until they are set.
template <typename T>
struct SinIniciar : std::allocator<T> {
  static_assert(std::is_trivial_v<T>, "only plain numbers are left unset");
  template <typename U>
  struct rebind {
    using other = SinIniciar<U>;
  };
  SinIniciar() = default;
  template <typename U>
  SinIniciar(const SinIniciar<U>&) noexcept {}
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};
template <typename T>
using VectorSinIniciar = std::vector<T, SinIniciar<T>>;

// A new hourly array of n values (not meant to be read before it is set).
// When memory runs out the run stops with "Sin Memoria".
std::vector<float> crearVectorHorario(int n);

}  // namespace motor
