#pragma once
// The zonal model's numeric toolbox: the dense linear solver of its systems
// and the vector and polygon operations of the cells, the mesh and the
// convergence test.  Points are (x, y, z) in the room's local frame; the
// cells' sections lie in the x-z plane.
#include <array>
#include <string>
#include <vector>

namespace motor {

using Punto3 = std::array<float, 3>;

class Algebra {
 public:
  // Solves A x = b (A given by its rows) in double precision by LU with
  // partial pivoting; stops the run when the system is singular, naming
  // where (donde: which system of which space and step) when given.
  static std::vector<float> resolver(const std::vector<std::vector<float>>& A,
                                     const std::vector<float>& b, const std::string& donde = {});
  // The same, with the solution as the solver leaves it, in double.
  static std::vector<double> resolverDoble(const std::vector<std::vector<float>>& A,
                                           const std::vector<float>& b, const std::string& donde = {});
  static std::vector<double> resolverDoble(const std::vector<std::vector<double>>& A,
                                           const std::vector<double>& b, const std::string& donde = {});
  // Sorts ascending in place.
  static void ordenar(std::vector<float>& a);
  // Exact equality of every element (true for empty ones).
  static bool iguales(const float* a, const float* b, int n);
  static bool matricesIguales(const std::vector<std::vector<float>>& A,
                              const std::vector<std::vector<float>>& B);
  static float norma(const float* a, int n);
  static void restar(float* salida, const float* a, const float* b, int n);
  static Punto3 productoVectorial(const Punto3& a, const Punto3& b);
  // Angle (radians) between two plane vectors, their first two components.
  static float angulo(const float* a, const float* b);
  // Area of the quadrilateral as the triangles P1 P3 P4 and P1 P2 P4.
  static float areaCuadrilatero(const Punto3& P1, const Punto3& P2, const Punto3& P3,
                                const Punto3& P4);
  // Centroid of triangle A B C in the x-z plane (the meeting of the medians
  // from C and from B), with y of the midpoint of A B; the origin when the
  // medians are parallel.
  static Punto3 centroideTriangulo(const Punto3& A, const Punto3& B, const Punto3& C);
  // Meeting point of the x-z lines P1 P2 and P3 P4, with y of P1.
  static Punto3 interseccionXZ(const Punto3& P1, const Punto3& P2, const Punto3& P3,
                               const Punto3& P4);
};

} // namespace motor
