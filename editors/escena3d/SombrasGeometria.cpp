/*
 * Projects outlines along the light onto planes, with the small vector arithmetic that takes.
 * sombraSobreArea sends each vertex as a ray to PoliArea and drops the whole shadow when one
 * vertex fails, while sombraSobrePlano first clips the caster to the receiver's front and so still
 * gives a shadow for a caster partly behind it. planosTriangulo gives the planes that bound a
 * triangle within its face. The functions keep no state, and the two projections answer nullopt
 * where there is no shadow.
 */
#include "editors/escena3d/SombrasGeometria.h"

#include <cmath>

#include "core/PoliArea.h"
#include "core/Rayo.h"

namespace sombras {

namespace {

Vector suma(const Vector& a, const Vector& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vector por(const Vector& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double modulo(const Vector& a) { return std::sqrt(escalar(a, a)); }

// Where the line through a and b meets the plane (none when it runs along it).
std::optional<Vector> corte(const Vector& a, const Vector& b, const Vector& origen, const Vector& n) {
  const Vector ab = resta(b, a);
  const double den = escalar(n, ab);
  // A den near 0 means a and b lie at the same height over the plane; dividing by it would throw
  // the point towards infinity.
  if (std::fabs(den) < 1e-12) return std::nullopt;
  return suma(a, por(ab, escalar(n, resta(origen, a)) / den));
}

}  // namespace

double escalar(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vector vectorial(const Vector& a, const Vector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector resta(const Vector& a, const Vector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Vector normal(const Contorno& c) {
  Vector n{0, 0, 0};
  const std::size_t k = c.size();
  for (std::size_t i = 0; i < k; ++i) {
    const Vector& a = c[i];
    const Vector& b = c[(i + 1) % k];
    // The sums give twice the area along the normal: the square (0,0,0), (1,0,0), (1,1,0), (0,1,0)
    // gives (0,0,2), which the last step scales to (0,0,1).
    n[0] += (a[1] - b[1]) * (a[2] + b[2]);
    n[1] += (a[2] - b[2]) * (a[0] + b[0]);
    n[2] += (a[0] - b[0]) * (a[1] + b[1]);
  }
  const double m = modulo(n);
  return m > 0 ? por(n, 1 / m) : n;
}

bool caraOculta(const Vector& n, const Vector& luz) { return escalar(n, luz) >= kCaraOculta; }

std::optional<Contorno> sombraSobreArea(const Contorno& contorno, const PoliArea& area, const Vector& luz) {
  if (contorno.size() < 3) return std::nullopt;
  const Vector3 n = area.dameNormal();
  if (std::fabs(escalar({n.x, n.y, n.z}, luz)) < kParalela) return std::nullopt;
  Rayo rayo;
  rayo.direccion = Vector3(float(luz[0]), float(luz[1]), float(luz[2]));
  Contorno sombra;
  for (const Vector& p : contorno) {
    rayo.origen = Point3(float(p[0]), float(p[1]), float(p[2]));
    double t = 0;
    const std::optional<Point3> h = area.intersectarRecta(rayo, t);
    if (!h) return std::nullopt;
    const Vector q{h->x, h->y, h->z};
    for (double c : q)
      if (std::fabs(c) >= kLejos) return std::nullopt;
    sombra.push_back(q);
  }
  return sombra;
}

std::optional<Contorno> sombraSobrePlano(const Vector& p0, const Vector& n, const Contorno& emisor,
                                         const Vector& luz) {
  const double l = modulo(luz);
  // The unit light serves the graze test alone; the projection below uses luz as given, since its
  // length cancels out there.
  const Vector d = l < 1e-10 ? luz : por(luz, 1 / l);
  if (std::fabs(escalar(n, d)) < kRasante) return std::nullopt;
  // The cosine of the angle between the point's offset from p0 and the normal.
  auto s = [&](const Vector& x) {
    const Vector v = resta(x, p0);
    const double m = modulo(v);
    return escalar(n, v) / (m < 1e-10 ? 1 : m);
  };
  const std::size_t m = emisor.size();
  Contorno recortado;
  bool delante = false;
  for (std::size_t i = 0; i < m; ++i) {
    const Vector& p = emisor[i];
    const Vector& siguiente = emisor[(i + 1) % m];
    const Vector& anterior = emisor[(i + m - 1) % m];
    const double si = s(p), ss = s(siguiente);
    const bool enPlano = si >= -kDelante && si < kDelante;
    if (si >= kDelante || (enPlano && (s(anterior) >= kVecinoAnterior || ss >= kVecinoSiguiente)))
      recortado.push_back(p);
    // With cosines 0.5 at p and -0.5 at the next vertex, p has just been kept and the cut follows
    // it, so the clipped outline keeps the caster's order.
    if ((si >= kDelante) != (ss > kCruce))
      if (const auto c = corte(p, siguiente, p0, n)) recortado.push_back(*c);
    if (si > kEmisorDelante) delante = true;
  }
  if (!delante || recortado.size() < 3) return std::nullopt;
  const double nd = escalar(n, luz);
  // On the plane z = 0 with normal (0,0,1) and light (1,0,-1), the point (0,0,2) gives -2 / -1 = 2
  // steps of light, lands on (2,0,0) and is lifted to (2,0,0.01).
  for (Vector& q : recortado) q = suma(suma(q, por(luz, escalar(n, resta(p0, q)) / nd)), por(n, kSeparacion));
  return recortado;
}

std::array<Plano, 3> planosTriangulo(const Vector& q0, const Vector& q1, const Vector& q2, const Vector& n) {
  // The sign of o tells which way the triangle turns about n. An edge crossed with n points out of
  // a counter-clockwise triangle, so c is reversed for o >= 0 and kept for a clockwise one.
  const double o = escalar(n, vectorial(resta(q1, q0), resta(q2, q0)));
  auto plano = [&](const Vector& a, const Vector& b) {
    const Vector c = vectorial(resta(b, a), n);
    return Plano{suma(por(a, 0.635), por(b, 0.365)), o < 0 ? c : por(c, -1)};
  };
  return {plano(q0, q1), plano(q1, q2), plano(q2, q0)};
}

}  // namespace sombras
