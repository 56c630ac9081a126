#include "engine/geometry/PLinea.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"

namespace motor {

namespace {

constexpr double kCoincidencia = 1e-10;

struct V {
  double x, y, z;
};
V resta(const Space3& a, const Space3& b) {
  return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z};
}
V cruz(const V& a, const V& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double punto(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double punto(const V& a, const Space3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double largo(const V& a) { return std::sqrt(punto(a, a)); }

} // namespace

PLinea::PLinea(int n) : nPuntos(n), puntos(n > 0 ? std::size_t(n) : 0) {}

void PLinea::ponPunto(int i, float x, float y, float z) {
  puntos.at(std::size_t(i)) = std::make_unique<Point3>(x, y, z);
}

bool PLinea::contienePunto(const Point3& p, const Vector3& n) const {
  for (const auto& q : puntos) {
    if (q == nullptr) pararGeometria("Error geométrico: contorno con un vértice sin definir");
    if (q->coincide(p, kCoincidencia)) return true;
  }
  double suma = 0.0;
  for (int i = 0; i < nPuntos; ++i) {
    const int j = (i + 1) % nPuntos;
    V a = resta(*puntos[i], p);
    V b = resta(*puntos[j], p);
    double la = largo(a), lb = largo(b);
    if (!(la > kCoincidencia && lb > kCoincidencia)) pararGeometria("Error geométrico: un punto coincide con un vértice del contorno");
    if (la < kCoincidencia) la = 1.0;
    if (lb < kCoincidencia) lb = 1.0;
    a = {a.x / la, a.y / la, a.z / la};
    b = {b.x / lb, b.y / lb, b.z / lb};
    const V c = cruz(a, b);
    const double s = largo(c);
    double d = punto(a, b);
    if (s < kCoincidencia && d < 0) return true;  // on the edge between the two points
    const double cn = punto(c, n);
    const double signo = cn > 0 ? 1.0 : (cn < 0 ? -1.0 : 0.0);
    d = std::clamp(d, -1.0, 1.0);
    suma += signo * std::acos(d);
  }
  // The winding angle is about +-2 pi inside and 0 outside.
  return suma <= -0.1 || suma >= 0.1;
}

double PLinea::dameArea(const Vector3& n) const {
  if (!(nPuntos >= 3)) pararGeometria("Error geométrico: contorno de menos de tres vértices");
  for (const auto& q : puntos)
    if (q == nullptr) pararGeometria("Error geométrico: contorno con un vértice sin definir");
  double area = 0.0;
  for (int i = 1; i < nPuntos - 1; ++i) {
    const V c = cruz(resta(*puntos[i], *puntos[0]), resta(*puntos[i + 1], *puntos[0]));
    const double t = 0.5 * largo(c);
    area += punto(c, n) >= 0 ? t : -t;
  }
  return area;
}

double PLinea::dameLongitud() const {
  if (!(nPuntos >= 3)) pararGeometria("Error geométrico: contorno de menos de tres vértices");
  for (const auto& q : puntos)
    if (q == nullptr) pararGeometria("Error geométrico: contorno con un vértice sin definir");
  double l = 0.0;
  for (int i = 0; i < nPuntos; ++i) l += largo(resta(*puntos[(i + 1) % nPuntos], *puntos[i]));
  return l;
}

} // namespace motor
