#include "engine/zonal/Algebra.h"

#include <cmath>
#include <utility>

#include "engine/base/ParadaMotor.h"
#include "engine/base/Meschach.h"  // last: it removes the library's macros

namespace motor {

std::vector<float> Algebra::resolver(const std::vector<std::vector<float>>& A,
                                     const std::vector<float>& b, const std::string& donde) {
  const std::vector<double> d = resolverDoble(A, b, donde);
  return std::vector<float>(d.begin(), d.end());
}

namespace {

template <class T>
std::vector<double> resolverLU(const std::vector<std::vector<T>>& A, const std::vector<T>& b, const std::string& donde) {
  const int n = static_cast<int>(b.size());
  std::vector<double> x(b.size(), 0.0);
  if (n == 0) return x;
  bool bien = false;
  {  // the library, under its lock; the stop comes after it is let go
    const std::lock_guard<std::mutex> cerrojo(cerrojoMeschach());
    MAT* M = m_get(n, n);
    VEC* v = v_get(n);
    VEC* solucion = v_get(n);
    PERM* pivote = px_get(n);
    bien = M && v && solucion && pivote;
    if (bien) {
      for (int i = 0; i < n; ++i) {
        v->ve[i] = b[i];
        for (int j = 0; j < n; ++j) M->me[i][j] = A[i][j];
      }
      bien = llamarMeschach([&] { LUfactor(M, pivote); });
      // A zero pivot leaves the factors unusable: the library would divide by
      // it in the solution.
      for (int i = 0; bien && i < n; ++i)
        if (M->me[i][i] == 0.0 || !std::isfinite(M->me[i][i])) bien = false;
      if (bien) bien = llamarMeschach([&] { LUsolve(M, pivote, v, solucion); });
      for (int i = 0; bien && i < n; ++i) x[i] = solucion->ve[i];
    }
    if (M) m_free(M);
    if (v) v_free(v);
    if (solucion) v_free(solucion);
    if (pivote) px_free(pivote);
  }
  if (!bien) parar(3, "Sistema de ecuaciones singular en el modelo zonal" + (donde.empty() ? "" : " " + donde));
  return x;
}

} // namespace

std::vector<double> Algebra::resolverDoble(const std::vector<std::vector<float>>& A, const std::vector<float>& b,
                                           const std::string& donde) {
  return resolverLU(A, b, donde);
}

std::vector<double> Algebra::resolverDoble(const std::vector<std::vector<double>>& A, const std::vector<double>& b,
                                           const std::string& donde) {
  return resolverLU(A, b, donde);
}

void Algebra::ordenar(std::vector<float>& a) {
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = i + 1; j < a.size(); ++j)
      if (a[i] > a[j]) std::swap(a[i], a[j]);
}

bool Algebra::iguales(const float* a, const float* b, int n) {
  for (int i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

bool Algebra::matricesIguales(const std::vector<std::vector<float>>& A,
                              const std::vector<std::vector<float>>& B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (A[i] != B[i]) return false;
  return true;
}

float Algebra::norma(const float* a, int n) {
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s += a[i] * a[i];
  return std::sqrt(s);
}

void Algebra::restar(float* salida, const float* a, const float* b, int n) {
  for (int i = 0; i < n; ++i) salida[i] = a[i] - b[i];
}

Punto3 Algebra::productoVectorial(const Punto3& a, const Punto3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

float Algebra::angulo(const float* a, const float* b) {
  const float p = a[0] * b[0] + a[1] * b[1];
  const float na = std::sqrt(a[0] * a[0] + a[1] * a[1]), nb = std::sqrt(b[0] * b[0] + b[1] * b[1]);
  return std::acos(p / (na * nb));
}

namespace {
Punto3 menos(const Punto3& a, const Punto3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
} // namespace

float Algebra::areaCuadrilatero(const Punto3& P1, const Punto3& P2, const Punto3& P3,
                                const Punto3& P4) {
  const Punto3 a = productoVectorial(menos(P1, P3), menos(P4, P3));
  const Punto3 b = productoVectorial(menos(P1, P2), menos(P4, P2));
  return 0.5f * (norma(a.data(), 3) + norma(b.data(), 3));
}

Punto3 Algebra::centroideTriangulo(const Punto3& A, const Punto3& B, const Punto3& C) {
  const Punto3 mAB{(A[0] + B[0]) / 2, (A[1] + B[1]) / 2, (A[2] + B[2]) / 2};
  const Punto3 mAC{(A[0] + C[0]) / 2, (A[1] + C[1]) / 2, (A[2] + C[2]) / 2};
  const Punto3 u = menos(mAB, C), v = menos(mAC, B);  // medians from C and from B
  const Punto3 cruz = productoVectorial(u, v);
  if (norma(cruz.data(), 3) <= 1e-6f) return {0.0f, 0.0f, 0.0f};
  // C + s u = B + r v in the x-z plane.
  const float det = u[0] * (-v[2]) - u[2] * (-v[0]);
  if (det == 0.0f) return {0.0f, 0.0f, 0.0f};
  const float dx = B[0] - C[0], dz = B[2] - C[2];
  const float s = (dx * (-v[2]) - dz * (-v[0])) / det;
  return {C[0] + s * u[0], mAB[1], C[2] + s * u[2]};
}

Punto3 Algebra::interseccionXZ(const Punto3& P1, const Punto3& P2, const Punto3& P3,
                               const Punto3& P4) {
  const float m1 = (P2[2] - P1[2]) / (P2[0] - P1[0]);
  const float m2 = (P4[2] - P3[2]) / (P4[0] - P3[0]);
  const float x = (P1[2] - P3[2] - m1 * P1[0] + m2 * P3[0]) / (m2 - m1);
  return {x, P1[1], P1[2] + m1 * (x - P1[0])};
}

} // namespace motor
