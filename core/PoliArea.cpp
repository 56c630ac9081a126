/*
 * Builds a local frame on the outline's plane and uses it for area, containment, ray hits and a
 * grid of sample points. calcularPlano or preparar runs first, and both finish in terminarPlano,
 * which settles the normal's direction, the y axis and the bounding box. The queries read that
 * stored frame, so it must be built again after the outline's points change. Ray hits and grid
 * points are both filtered through contienePunto, which rests on the location codes of PLinea.
 */
#include "core/PoliArea.h"

#include <algorithm>
#include <cmath>

namespace {

struct D3 {
  double x, y, z;
};
D3 menos(const Space3& a, const Space3& b) { return {double(a.x) - b.x, double(a.y) - b.y, double(a.z) - b.z}; }
D3 cruz(const D3& a, const D3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double escalar(const D3& a, const D3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double modulo(const D3& a) { return std::sqrt(escalar(a, a)); }
D3 d3(const Space3& s) { return {s.x, s.y, s.z}; }
// The frame is kept in float, so its axes are of unit length just to float precision.
Vector3 v3(const D3& d) { return Vector3(float(d.x), float(d.y), float(d.z)); }

} // namespace

// The entries start null. ponAnillo stores bare pointers, so a ring must outlive its use here.
PoliArea::PoliArea(int anillos) : anillos_(static_cast<std::size_t>(std::max(anillos, 0)), nullptr) {}

bool PoliArea::contornoUtil() const {
  return !anillos_.empty() && anillos_[0] != nullptr && anillos_[0]->dameNumeroPuntos() >= 3 &&
         anillos_[0]->completo();
}

// Takes the normal from the first edge and the direction to the last point. For (0,0,0), (4,0,0),
// (4,3,0), (0,3,0) the x axis is (1,0,0), the product with (0,3,0) is (0,0,3) and the normal
// (0,0,1). On a 0 return the origin and axes may already be overwritten.
int PoliArea::calcularPlano() {
  if (!contornoUtil()) return 0;
  const PLinea& c = *anillos_[0];
  const int n = c.dameNumeroPuntos();
  origen_ = *c.punto(0);
  D3 x = menos(*c.punto(1), origen_);
  const double lx = modulo(x);
  if (lx >= 1e-10) x = {x.x / lx, x.y / lx, x.z / lx};
  ejeX_ = v3(x);
  D3 nr = cruz(d3(ejeX_), menos(*c.punto(n - 1), origen_));
  normal_ = v3(nr);
  const double ln = modulo(nr);
  if (ln < 1e-10) return 0;
  normal_ = v3({nr.x / ln, nr.y / ln, nr.z / ln});
  return terminarPlano();
}

int PoliArea::preparar() {
  if (!contornoUtil()) return 0;
  const PLinea& c = *anillos_[0];
  const int n = c.dameNumeroPuntos();
  origen_ = *c.punto(0);
  D3 x = menos(*c.punto(1), origen_);
  const double lx = modulo(x);
  if (lx >= 1e-10) x = {x.x / lx, x.y / lx, x.z / lx};
  ejeX_ = v3(x);
  // The last point may lie on the line of the first edge (a vertex inserted
  // on the closing edge): try the points before it.
  D3 nr{0, 0, 0};
  // Walks back to the first point off the line of the first edge. For (1,0), (4,0), (4,3), (0,3),
  // (0,0) the last point gives a zero product, and (0,3) then gives a z of 3.
  for (int k = n - 1; k >= 2; --k) {
    nr = cruz(d3(ejeX_), menos(*c.punto(k), origen_));
    if (nr.x != 0 || nr.y != 0 || nr.z != 0) break;
  }
  const double ln = modulo(nr);
  // A shorter vector is stored as it is; the area test in terminarPlano gives the verdict, where
  // calcularPlano would stop here.
  if (ln >= 1e-10) nr = {nr.x / ln, nr.y / ln, nr.z / ln};
  normal_ = v3(nr);
  return terminarPlano();
}

int PoliArea::terminarPlano() {
  const PLinea& c = *anillos_[0];
  const double a = c.dameArea(normal_);
  if (std::fabs(a) < 1e-10) return 0;
  // At a concave first corner the product points the wrong way, and the outline's area comes out
  // negative. The flip must precede the y axis, which is derived from the normal.
  if (a < 0) normal_ = Vector3(-normal_.x, -normal_.y, -normal_.z);
  ejeY_ = v3(cruz(d3(normal_), d3(ejeX_)));
  // Point 0 is the origin of the frame, so the box starts at zero and the loop at point 1.
  uMin_ = vMin_ = uMax_ = vMax_ = 0.0f;
  for (int k = 1; k < c.dameNumeroPuntos(); ++k) {
    const D3 r = menos(*c.punto(k), origen_);
    const float u = float(escalar(r, d3(ejeX_)));
    const float v = float(escalar(r, d3(ejeY_)));
    uMin_ = std::min(uMin_, u);
    uMax_ = std::max(uMax_, u);
    vMin_ = std::min(vMin_, v);
    vMax_ = std::max(vMax_, v);
  }
  return 1;
}

// Combines the three axes without adding origen_, so the result is relative to the origin of the
// frame.
Point3 PoliArea::transformarAGlobal(const Vector3& l) const {
  const D3 x = d3(ejeX_), y = d3(ejeY_), n = d3(normal_);
  return Point3(float(l.x * x.x + l.y * y.x + l.z * n.x), float(l.x * x.y + l.y * y.y + l.z * n.y),
                float(l.x * x.z + l.y * y.z + l.z * n.z));
}

double PoliArea::dameArea() const {
  if (anillos_.empty() || anillos_[0] == nullptr) return 0.0;
  double a = anillos_[0]->dameArea(normal_);
  if (a <= 0) return 0.0;
  for (std::size_t i = 1; i < anillos_.size(); ++i) {
    // A hole entry still null makes the whole area 0, whereas the containment test skips it.
    if (anillos_[i] == nullptr) return 0.0;
    // The absolute value lets a hole run in either direction: an outline of 12 with a hole of -2
    // gives 10.
    a -= std::fabs(anillos_[i]->dameArea(normal_));
  }
  return a;
}

Point3 PoliArea::dameCentro() const {
  if (anillos_.empty() || anillos_[0] == nullptr) return Point3();
  const PLinea& c = *anillos_[0];
  const int n = std::min(4, c.dameNumeroPuntos());
  double x = 0, y = 0, z = 0;
  int usados = 0;
  for (int i = 0; i < n; ++i) {
    if (!c.punto(i)) continue;
    x += c.punto(i)->x;
    y += c.punto(i)->y;
    z += c.punto(i)->z;
    ++usados;
  }
  if (usados == 0) return Point3();
  return Point3(float(x / usados), float(y / usados), float(z / usados));
}

int PoliArea::localizarContenido(const PLinea& anillo, const Point3& p) const {
  int lado = -1;
  const int r = anillo.localizarConLado(p, normal_, lado);
  // The on-edge code reaches farther as edges get longer. A point 0.5 beside the middle of an edge
  // 10 long is reported on it, but 0.5 exceeds TOLERANCIA_BORDE, so the angle sum decides instead.
  if (r == PLinea::EN_LADO && anillo.distanciaALado(p, lado) > TOLERANCIA_BORDE)
    return anillo.localizarSinLado(p, normal_);
  return r;
}

int PoliArea::contienePuntoEstricto(const Point3& p, bool estricto) const {
  if (anillos_.empty() || anillos_[0] == nullptr) return 0;
  const int r = localizarContenido(*anillos_[0], p);
  if (r == PLinea::FUERA) return 0;
  if (estricto && r != PLinea::DENTRO) return 0;
  // Points on the border of a hole still belong to the area; the code DENTRO alone excludes them.
  for (std::size_t i = 1; i < anillos_.size(); ++i)
    if (anillos_[i] && localizarContenido(*anillos_[i], p) == PLinea::DENTRO) return 0;
  return 1;
}

int PoliArea::contienePunto(const Point3& p) const { return contienePuntoEstricto(p, false); }

// lado is written just when the code is EN_LADO.
int PoliArea::localizarPunto(const Point3& p, int& lado) const {
  if (anillos_.empty() || anillos_[0] == nullptr) return PLinea::FUERA;
  return anillos_[0]->localizarConLado(p, normal_, lado);
}

int PoliArea::localizarPuntoSimple(const Point3& p) const {
  if (anillos_.empty() || anillos_[0] == nullptr) return PLinea::FUERA;
  return anillos_[0]->localizarSinLado(p, normal_);
}

int PoliArea::localizarPuntoBorde(const Point3& p, int& lado) const {
  if (anillos_.empty() || anillos_[0] == nullptr) return PLinea::FUERA;
  return anillos_[0]->localizarLado(p, normal_, lado);
}

int PoliArea::seCorta() const {
  if (anillos_.empty() || anillos_[0] == nullptr) return 0;
  return anillos_[0]->seCorta();
}

std::optional<Point3> PoliArea::intersectarRecta(const Rayo& rayo, double& t) const {
  const D3 n = d3(normal_), dir = d3(rayo.direccion);
  const double d0 = escalar(menos(rayo.origen, origen_), n);
  // d0 is the height of the ray's origin over the plane, on the side of the normal. The negated
  // comparisons here also turn NaN away.
  if (!(d0 >= 1e-10)) return std::nullopt;
  const double c = escalar(n, dir);
  if (!(c <= -1e-10)) return std::nullopt;
  // With a height of 2 and a direction straight down, c = -1 and t = 2. t counts lengths of the
  // direction vector, which need not be a unit vector here.
  t = -d0 / c;
  if (!(t > 1e-10)) return std::nullopt;
  return Point3(float(rayo.origen.x + t * dir.x), float(rayo.origen.y + t * dir.y),
                float(rayo.origen.z + t * dir.z));
}

int PoliArea::intersectar(const Rayo& rayo, Point3& hit, double& t) const {
  const D3 n = d3(normal_), dir = d3(rayo.direccion);
  const double d0 = escalar(menos(rayo.origen, origen_), n);
  if (!(d0 >= 1e-10)) return 0;
  const double l = modulo(dir);
  // Demands a unit direction, so that t is a true distance along the ray.
  if (!(l > 0.99999 && l < 1.00001)) return 0;
  const double c = escalar(n, dir);
  if (!(c <= -1e-10)) return 0;
  t = -d0 / c;
  if (!(t > 1e-10)) return 0;
  const Point3 h(float(rayo.origen.x + t * dir.x), float(rayo.origen.y + t * dir.y),
                 float(rayo.origen.z + t * dir.z));
  // t is already written at this point, but hit keeps its old value on a miss.
  if (!contienePunto(h)) return 0;
  hit = h;
  return 1;
}

void PoliArea::dameRejilla(double densidad, int& columnas, int& filas) const {
  const double du = double(uMax_) - uMin_, dv = double(vMax_) - vMin_;
  const double n = std::trunc(du * dv * densidad);
  // A box without width or height gives 0 cells and returns before the divisions below.
  if (n < 1) {
    columnas = filas = 0;
    return;
  }
  // Aims at roughly square cells. For a box of 4 by 2 and a density of 2, n = 16, a = 2.83 rows
  // and b = 5.66 columns, cut to 2 and 5. The truncation can leave fewer cells than n.
  double a = std::sqrt(n * dv / du);
  double b;
  // A long thin box gets a single row holding all n cells; the test on b does the same for a
  // single column.
  if (a < 1) {
    a = 1;
    b = n;
  } else {
    b = a * du / dv;
  }
  if (b < 1) {
    b = 1;
    a = n;
  }
  columnas = static_cast<int>(b);
  filas = static_cast<int>(a);
}

std::optional<Point3> PoliArea::damePuntoRejilla(int fila, int filas, int columna, int columnas) const {
  if (filas <= 0 || columnas <= 0) return std::nullopt;
  const double du = double(uMax_) - uMin_, dv = double(vMax_) - vMin_;
  // Cell centres over the outline's bounding box in the local frame.
  const double v = vMin_ + (2.0 * fila + 1) / (2.0 * filas) * dv;
  const double u = uMin_ + (2.0 * columna + 1) / (2.0 * columnas) * du;
  const Point3 p(float(origen_.x + v * ejeY_.x + u * ejeX_.x), float(origen_.y + v * ejeY_.y + u * ejeX_.y),
                 float(origen_.z + v * ejeY_.z + u * ejeX_.z));
  // The grid spans the whole box, so cells whose centre falls outside the outline or in a hole
  // give no point.
  if (!contienePunto(p)) return std::nullopt;
  return p;
}
