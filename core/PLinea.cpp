/*
 * Locates points against a ring, tests whether its edges cross, and measures its signed area and
 * the distance to an edge. The four location methods share localizarInterno, which adds up the
 * angles the edges span as seen from the point; localizarLado then checks an on-edge answer again
 * in plan. Coordinates are stored as float, but the arithmetic runs in double. Location, crossing
 * and area give a neutral answer for an empty or incomplete ring, while distanciaALado reads its
 * two entries unchecked and needs them filled.
 */
#include "core/PLinea.h"

#include <algorithm>
#include <cmath>

namespace {

struct D3 {
  double x, y, z;
};
// Widens before subtracting, so the difference of two nearby floats is not rounded to float again.
D3 menos(const Space3& a, const Space3& b) { return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z}; }
D3 cruz(const D3& a, const D3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double escalar(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double modulo(const D3& a) { return std::sqrt(escalar(a, a)); }

// Orientation of c against the line a-b in plan (exact zero for collinear
// float points in all practical ranges).
double orientacion(const Space3& a, const Space3& b, const Space3& c) {
  // Positive when c lies to the left of a-b: for a=(0,0), b=(2,0), c=(1,1) it is 2*1 - 0*1 = 2.
  return (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
}
int signo(double v) { return (v > 0) - (v < 0); }
bool enRango(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }
// c lies on the segment a-b, knowing the three are collinear.
bool sobreSegmento(const Space3& a, const Space3& b, const Space3& c) {
  return enRango(c.x, a.x, b.x) && enRango(c.y, a.y, b.y);
}
// The plan segments a-b and c-d cross or touch.
bool segmentosSeTocan(const Space3& a, const Space3& b, const Space3& c, const Space3& d) {
  const int o1 = signo(orientacion(a, b, c));
  const int o2 = signo(orientacion(a, b, d));
  const int o3 = signo(orientacion(c, d, a));
  const int o4 = signo(orientacion(c, d, b));
  // A proper crossing: each segment has the ends of the other on strictly opposite sides. Any zero
  // sign makes its product 0 and falls to the touch tests below.
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  if (o1 == 0 && sobreSegmento(a, b, c)) return true;
  if (o2 == 0 && sobreSegmento(a, b, d)) return true;
  if (o3 == 0 && sobreSegmento(c, d, a)) return true;
  if (o4 == 0 && sobreSegmento(c, d, b)) return true;
  return false;
}

} // namespace

PLinea::PLinea(int n) : puntos_(static_cast<std::size_t>(std::max(n, 0))) {}

bool PLinea::completo() const {
  // An empty ring also passes, so callers test the number of points separately.
  return std::all_of(puntos_.begin(), puntos_.end(), [](const auto& q) { return q != nullptr; });
}

bool PLinea::mismoPunto(const Space3& a, const Space3& b) {
  return std::fabs(double(a.x) - b.x) < 1e-10 && std::fabs(double(a.y) - b.y) < 1e-10 &&
         std::fabs(double(a.z) - b.z) < 1e-10;
}

// Sums the signed angle of each edge seen from pt. From the centre of a square the four right
// angles add up to about 6.28; from outside they cancel to about 0. The vertex test must come
// first, because a direction to a coinciding vertex has no length to divide by.
int PLinea::localizarInterno(const Point3& pt, const Vector3& n, bool probarLado, int* lado) const {
  const int cuantos = dameNumeroPuntos();
  if (cuantos == 0 || !completo()) return FUERA;
  for (int i = 0; i < cuantos; ++i)
    if (mismoPunto(p(i), pt)) return EN_VERTICE;
  const D3 normal{n.x, n.y, n.z};
  double suma = 0.0;
  for (int i = 0; i < cuantos; ++i) {
    D3 a = menos(p(i), pt);
    D3 b = menos(p((i + 1) % cuantos), pt);
    const double la = modulo(a), lb = modulo(b);
    if (la < 1e-10 || lb < 1e-10) return FUERA;
    a = {a.x / la, a.y / la, a.z / la};
    b = {b.x / lb, b.y / lb, b.z / lb};
    const D3 c = cruz(a, b);
    double d = escalar(a, b);
    // The sine below 0.3 with a negative cosine means nearly opposite directions. Beside the
    // middle of an edge 10 long this accepts points up to about 0.77 away. The first matching edge
    // wins.
    if (probarLado && modulo(c) < 0.3 && d < 0) {
      if (lado) *lado = i;
      return EN_LADO;
    }
    const double cn = escalar(c, normal);
    const double s = cn > 0 ? 1.0 : (cn < 0 ? -1.0 : 0.0);
    // Rounding can push the product of two unit vectors just past 1, where acos gives NaN.
    d = std::clamp(d, -1.0, 1.0);
    suma += s * std::acos(d);
  }
  // Both signs count as inside, so the ring may run either way round the normal.
  return (suma <= -0.1 || suma >= 0.1) ? DENTRO : FUERA;
}

int PLinea::localizar(const Point3& pt, const Vector3& n) const { return localizarInterno(pt, n, true, nullptr); }

int PLinea::localizarConLado(const Point3& pt, const Vector3& n, int& lado) const {
  return localizarInterno(pt, n, true, &lado);
}

int PLinea::localizarSinLado(const Point3& pt, const Vector3& n) const {
  return localizarInterno(pt, n, false, nullptr);
}

int PLinea::localizarLado(const Point3& pt, const Vector3& n, int& lado) const {
  const int r = localizar(pt, n);
  // On this path lado is left as the caller set it.
  if (r != EN_LADO) return r;
  const int cuantos = dameNumeroPuntos();
  const double px = pt.x, py = pt.y;
  for (int i = 0; i < cuantos; ++i) {
    const double x1 = p(i).x, y1 = p(i).y;
    const double x2 = p((i + 1) % cuantos).x, y2 = p((i + 1) % cuantos).y;
    bool casa;
    // Edges with a small x difference go to the other branch, since their slope would be huge or
    // undefined. For the edge (0,0)-(4,2) and the point (2,1.5), the line gives y = 1, which is
    // within 0.75.
    if (std::fabs(x1 - x2) >= 0.2) {
      const double m = (y1 - y2) / (x1 - x2);
      const double c = y1 - m * x1;
      const double y = m * px + c;
      casa = px >= std::min(x1, x2) - 0.75 && px <= std::max(x1, x2) + 0.75 && y >= py - 0.75 &&
             y <= py + 0.75;
    } else {
      casa = px >= x1 - 1 && px <= x1 + 1 && py >= std::min(y1, y2) - 1 && py <= std::max(y1, y2) + 1;
    }
    if (casa) {
      lado = i;
      return EN_LADO;
    }
  }
  lado = -1;
  return FUERA;
}

int PLinea::seCorta() const {
  const int n = dameNumeroPuntos();
  if (n < 3 || !completo()) return 0;
  // Every pair of edges that do not share a vertex; the first edge and the
  // closing edge share point 0.
  for (int i = 0; i <= n - 3; ++i) {
    for (int j = i + 2; j <= n - 1; ++j) {
      // With four points this leaves the pairs 0-2 and 1-3; a triangle has no pair to test.
      if (i == 0 && j == n - 1) break;
      if (segmentosSeTocan(p(i), p(i + 1), p(j), p((j + 1) % n))) return 1;
    }
  }
  return 0;
}

double PLinea::dameArea(const Vector3& n) const {
  const int cuantos = dameNumeroPuntos();
  if (cuantos < 3 || !completo()) return 0.0;
  const D3 normal{n.x, n.y, n.z};
  double area = 0.0;
  // A fan of triangles from point 0. Triangles that turn against the normal are subtracted, which
  // makes concave outlines come out right. Just the sign of the product with n is used, so the
  // length of n does not scale the area.
  for (int i = 1; i <= cuantos - 2; ++i) {
    const D3 c = cruz(menos(p(i), p(0)), menos(p(i + 1), p(0)));
    const double mitad = 0.5 * modulo(c);
    area += escalar(c, normal) >= 0 ? mitad : -mitad;
  }
  return area;
}

double PLinea::distanciaALado(const Point3& pt, int lado) const {
  const int cuantos = dameNumeroPuntos();
  const Point3& a = p(lado);
  const Point3& b = p((lado + 1) % cuantos);
  const D3 ab = menos(b, a), ap = menos(pt, a);
  const double l2 = escalar(ab, ab);
  // An edge of no length keeps t = 0 and gives the distance to its point.
  double t = l2 > 0 ? escalar(ap, ab) / l2 : 0.0;
  // Keeps the foot on the segment: for (0,0)-(4,0) and the point (5,0), t = 1.25 becomes 1 and the
  // distance is 1.
  t = std::clamp(t, 0.0, 1.0);
  const D3 r{ap.x - t * ab.x, ap.y - t * ab.y, ap.z - t * ab.z};
  return modulo(r);
}
