#pragma once
// Small numeric routines the whole engine shares; none of them needs a run.
#include <cstddef>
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

// y[i] += c * x[i] for i in [0, n): each sum rounded on its own as the plain
// loop rounds it (a product, then a sum), several at a time.  y and x must
// not overlap.
void sumarEscalado(float* y, const float* x, float c, std::size_t n);

// A new hourly array of n values (not meant to be read before it is set).
// When memory runs out the run stops with "Sin Memoria".
std::vector<float> crearVectorHorario(int n);

}  // namespace motor
