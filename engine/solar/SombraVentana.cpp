/*
 * Works out the sunlit share of a rectangular window behind its reveals, fins and overhang.
 * Coordinates are metres from the window's centre, with the glass at z = 0 and z growing outwards.
 * The devices are built as flat polygons, projected along the sun's direction onto the glass and
 * subtracted one after another from a set of lit outlines. The area left over, divided by the
 * window's area, is the result. Outlines and holes in the set differ only by direction, so the
 * direction must survive each step.
 */
#include "engine/solar/SombraVentana.h"

#include <algorithm>
#include <cmath>

#include <clipper.hpp>

namespace motor {

namespace {

// Offsets that keep device edges off the window's edges.
constexpr double kE1 = 0.0015;
constexpr double kE2 = 0.001;

// The polygon difference runs on integer micrometres.
constexpr double kEscala = 1e6;
// Shadows are first cut to the lit set's box widened by this much (metres),
// so that a sun grazing the window plane cannot push a projected point out
// of the integer range.
constexpr double kMargen = 1.0;

// Degrees to radians with pi in single precision.
float radianes(float grados) {
  const float pi = std::acos(-1.0f);
  return grados * (pi / 180.0f);
}

// Positive for a counter-clockwise outline and negative for a clockwise one, which lets
// areaConjunto subtract holes simply by adding.
double areaConSigno(const Poligono2D& p) {
  double a = 0.0;
  const std::size_t n = p.size();
  for (std::size_t k = 0; k < n; ++k) {
    const Punto2D& q = p[k];
    const Punto2D& r = p[(k + 1) % n];
    a += q.x * r.y - r.x * q.y;
  }
  return 0.5 * a;
}

struct Caja {
  double xMin, yMin, xMax, yMax;
};

// Sutherland-Hodgman clipping of a polygon to an axis-aligned box: the part
// of the shadow that can reach the lit set, with the same overlap.
Poligono2D recortarACaja(const Poligono2D& p, const Caja& c) {
  // Each pass cuts the result of the previous one against one side of the box.
  Poligono2D actual = p;
  for (int lado = 0; lado < 4 && !actual.empty(); ++lado) {
    auto dentro = [&](const Punto2D& q) {
      switch (lado) {
        case 0: return q.x >= c.xMin;
        case 1: return q.x <= c.xMax;
        case 2: return q.y >= c.yMin;
        default: return q.y <= c.yMax;
      }
    };
    auto corte = [&](const Punto2D& a, const Punto2D& b) {
      // corte is called only for a pair with one point inside and one outside, so the divisor is
      // never 0. From x = -3 to x = 1 with xMin = -2, t is 0.25.
      double t;
      switch (lado) {
        case 0: t = (c.xMin - a.x) / (b.x - a.x); break;
        case 1: t = (c.xMax - a.x) / (b.x - a.x); break;
        case 2: t = (c.yMin - a.y) / (b.y - a.y); break;
        default: t = (c.yMax - a.y) / (b.y - a.y); break;
      }
      Punto2D q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
      // Exactly on the cutting line, whatever the rounding.
      if (lado == 0) q.x = c.xMin;
      if (lado == 1) q.x = c.xMax;
      if (lado == 2) q.y = c.yMin;
      if (lado == 3) q.y = c.yMax;
      return q;
    };
    Poligono2D siguiente;
    const std::size_t n = actual.size();
    for (std::size_t k = 0; k < n; ++k) {
      const Punto2D& a = actual[(k + n - 1) % n];
      const Punto2D& b = actual[k];
      const bool da = dentro(a), db = dentro(b);
      if (db) {
        if (!da) siguiente.push_back(corte(a, b));
        siguiente.push_back(b);
      } else if (da) {
        siguiente.push_back(corte(a, b));
      }
    }
    actual = std::move(siguiente);
  }
  return actual;
}

ClipperLib::Path aEnteros(const Poligono2D& p) {
  ClipperLib::Path r;
  r.reserve(p.size());
  for (const Punto2D& q : p)
    r.emplace_back(ClipperLib::cInt(std::llround(q.x * kEscala)),
                   ClipperLib::cInt(std::llround(q.y * kEscala)));
  return r;
}

Poligono2D aMetros(const ClipperLib::Path& p) {
  Poligono2D r;
  r.reserve(p.size());
  for (const auto& q : p) r.push_back({double(q.X) / kEscala, double(q.Y) / kEscala});
  return r;
}

bool finito(const Poligono2D& p) {
  return std::all_of(p.begin(), p.end(),
                     [](const Punto2D& q) { return std::isfinite(q.x) && std::isfinite(q.y); });
}

} // namespace

// r[0] to r[2] are the window's width, height and setback D, so the wall face lies at z = D. The
// overhang takes r[3] to r[8], the left fin r[9] to r[13] and the right fin r[14] to r[18].
Protecciones construirProtecciones(const RegistroSombra& r) {
  const double W = r[0], H = r[1], D = r[2];
  const double x0 = -W / 2, x1 = W / 2, y0 = -H / 2, y1 = H / 2;
  Protecciones p;

  p.derrameSuperior = {{{x0 - kE1, y1 + kE2, 0}, {x1 + kE1, y1 + kE2, 0}, {x1 + kE1, y1 + kE2, D},
                        {x0 - kE1, y1 + kE2, D}}};
  p.derrameInferior = {{{x0 - kE1, y0 - kE2, 0}, {x1 + kE1, y0 - kE2, 0}, {x1 + kE1, y0 - kE2, D},
                        {x0 - kE1, y0 - kE2, D}}};
  p.derrameIzquierdo = {{{x0 - kE2, y1 + kE1, 0}, {x0 - kE2, y0 - kE1, 0}, {x0 - kE2, y0 - kE1, D},
                         {x0 - kE2, y1 + kE1, D}}};
  p.derrameDerecho = {{{x1 + kE2, y1 + kE1, 0}, {x1 + kE2, y0 - kE1, 0}, {x1 + kE2, y0 - kE1, D},
                       {x1 + kE2, y1 + kE1, D}}};

  // Overhang: plate from the wall face outwards, with an optional front panel
  // hanging from its outer edge.
  {
    const double proy = r[3], caida = r[4], encima = r[5];
    // The angle is measured from the wall: 90 degrees sends the plate straight out, so proy = 1
    // with D = 0.1 ends at z = 1.1, while 0 lets it hang down along the wall.
    const float a = radianes(r[8]);
    const double ca = std::cos(a), sa = std::sin(a);
    const PuntoVentana P1{x0 - kE1 - r[6], y1 + kE2 + encima, D};
    const PuntoVentana P2{x1 + kE1 + r[7], P1.y, D};
    const PuntoVentana P3{P2.x, P2.y - ca * proy, D + sa * proy};
    // The number of points, 4 or 6, is what later tells calcularFraccionSoleada whether there is a
    // front panel.
    if (caida == 0) {
      p.voladizo = {P1, P2, P3, {P1.x, P3.y, P3.z}};
    } else {
      const PuntoVentana P4{P3.x, P3.y - caida, P3.z};
      p.voladizo = {P1, P2, P3, P4, {P1.x, P4.y, P4.z}, {P1.x, P3.y, P3.z}};
    }
  }

  // Fins: from the wall face outwards, beside the window.
  auto aleta = [&](int k, double lado) {
    const double proy = r[k], hueco = r[k + 1], encima = r[k + 2], debajo = r[k + 3];
    const float a = radianes(r[k + 4]);
    const double ca = std::cos(a), sa = std::sin(a);
    const double x = lado < 0 ? x0 - kE2 - hueco : x1 + kE2 + hueco;
    const PuntoVentana P1{x, y1 + kE1 + encima, D};
    const PuntoVentana P2{x, y0 - kE1 - debajo, D};
    // The left fin leans towards +x, the right fin towards -x.
    const PuntoVentana P3{P2.x - lado * ca * proy, P2.y, D + sa * proy};
    return std::array<PuntoVentana, 4>{P1, P2, P3, {P3.x, P1.y, P3.z}};
  };
  p.aletaIzquierda = aleta(9, -1.0);
  p.aletaDerecha = aleta(14, 1.0);
  return p;
}

// Slides each point along the sun's direction to z = 0. With the sun at (0, 0.6, 0.8), a point at
// y = 0.5, z = 1 lands at y = -0.25. sz must not be 0; calcularFraccionSoleada checks that first.
Poligono2D proyectarSombra(const PuntoVentana* puntos, int n, float sx, float sy, float sz) {
  Poligono2D r;
  r.reserve(std::size_t(std::max(n, 0)));
  const double fx = double(sx) / sz, fy = double(sy) / sz;
  for (int k = 0; k < n; ++k) {
    const PuntoVentana& q = puntos[k];
    r.push_back({q.x - q.z * fx, q.y - q.z * fy});
  }
  return r;
}

void restarPoligono(Conjunto2D& conjunto, const Poligono2D& sombra) {
  restarPoligonos(conjunto, {sombra});
}

void restarPoligonos(Conjunto2D& conjunto, const std::vector<Poligono2D>& sombras) {
  if (conjunto.empty()) return;
  Caja caja{1e300, 1e300, -1e300, -1e300};
  for (const auto& p : conjunto)
    for (const Punto2D& q : p) {
      caja.xMin = std::min(caja.xMin, q.x);
      caja.yMin = std::min(caja.yMin, q.y);
      caja.xMax = std::max(caja.xMax, q.x);
      caja.yMax = std::max(caja.yMax, q.y);
    }
  caja.xMin -= kMargen;
  caja.yMin -= kMargen;
  caja.xMax += kMargen;
  caja.yMax += kMargen;

  ClipperLib::Paths sujeto, recorte;
  for (const auto& p : conjunto)
    if (p.size() > 2) sujeto.push_back(aEnteros(p));
  for (const auto& s : sombras) {
    // A sun almost in the window plane can give infinite or undefined points, which must not reach
    // the integer conversion.
    if (s.size() < 3 || !finito(s)) continue;
    ClipperLib::Path c = aEnteros(recortarACaja(s, caja));
    if (c.size() < 3) continue;
    // Every shadow counts once, whatever the direction of its outline.
    if (!ClipperLib::Orientation(c)) ClipperLib::ReversePath(c);
    recorte.push_back(std::move(c));
  }
  // Without a usable shadow the lit set stays exactly as it was, with no rounding to micrometres.
  if (recorte.empty()) return;

  ClipperLib::Clipper clipper;
  clipper.AddPaths(sujeto, ClipperLib::ptSubject, true);
  clipper.AddPaths(recorte, ClipperLib::ptClip, true);
  ClipperLib::Paths resultado;
  // The non-zero rule joins overlapping shadows, and in the lit set a hole's opposite direction
  // cancels its outline, so holes from earlier subtractions stay open.
  clipper.Execute(ClipperLib::ctDifference, resultado, ClipperLib::pftNonZero,
                  ClipperLib::pftNonZero);
  conjunto.clear();
  for (const auto& p : resultado) conjunto.push_back(aMetros(p));
}

// Adds the signed angles under which the edges are seen from p: about 360 degrees in size when p
// is inside and 0 when outside, for either direction of the outline. Points on a vertex or an edge
// count as inside.
int puntoEnPoligono2D(const Poligono2D& poligono, const Punto2D& p) {
  const std::size_t n = poligono.size();
  double total = 0.0;
  for (std::size_t k = 0; k < n; ++k)
    if (poligono[k].x == p.x && poligono[k].y == p.y) return 1;
  for (std::size_t k = 0; k < n; ++k) {
    const Punto2D& a = poligono[k];
    const Punto2D& b = poligono[(k + 1) % n];
    const double ux = a.x - p.x, uy = a.y - p.y, vx = b.x - p.x, vy = b.y - p.y;
    const double cruz = ux * vy - vx * uy;
    const double punto = ux * vx + uy * vy;
    // Both ends in line with p and on opposite sides of it: p lies on the edge.
    if (cruz == 0 && punto < 0) return 1;
    if (cruz == 0) continue;
    const double c = std::clamp(punto / (std::hypot(ux, uy) * std::hypot(vx, vy)), -1.0, 1.0);
    const double angulo = std::acos(c) * 57.29578;
    total += cruz > 0 ? angulo : -angulo;
  }
  const double t = std::fabs(total);
  return t >= 359.0 && t <= 361.0 ? 1 : 0;
}

double areaConjunto(const Conjunto2D& conjunto) {
  double a = 0.0;
  for (const auto& p : conjunto) a += areaConSigno(p);
  return a;
}

void calcularFraccionSoleada(float sx, float sy, float sz, const RegistroSombra& r,
                             float& fraccion) {
  const double W = r[0], H = r[1], D = r[2];
  fraccion = 0.0f;
  // A sun in or behind the window plane, or a window without area, gives 0.
  if (!(sz > 0.0f) || !(W * H > 0.0)) return;

  const Protecciones p = construirProtecciones(r);
  Conjunto2D lit{{{-W / 2, H / 2}, {-W / 2, -H / 2}, {W / 2, -H / 2}, {W / 2, H / 2}}};
  double area = W * H;

  auto sombra = [&](const PuntoVentana* puntos, int n) {
    return proyectarSombra(puntos, n, sx, sy, sz);
  };
  auto restar = [&](const std::array<PuntoVentana, 4>& dispositivo) {
    restarPoligono(lit, sombra(dispositivo.data(), 4));
    area = areaConjunto(lit);
  };

  if (D != 0 && area != 0) {
    // Only reveals on the sun's side can shade: a sun from above (sy > 0) uses the top one. The
    // area is refreshed after each, so a fully shaded window skips the remaining devices.
    if (sy > 0 && area != 0) restar(p.derrameSuperior);
    if (sx < 0 && area != 0) restar(p.derrameIzquierdo);
    if (sy < 0 && area != 0) restar(p.derrameInferior);
    if (sx > 0 && area != 0) restar(p.derrameDerecho);
  }
  if (area != 0) {
    if (r[9] != 0) restarPoligono(lit, sombra(p.aletaIzquierda.data(), 4));
    if (r[14] != 0) restarPoligono(lit, sombra(p.aletaDerecha.data(), 4));
    area = areaConjunto(lit);
  }
  if (area != 0 && (r[3] != 0 || r[4] != 0)) {
    const auto& v = p.voladizo;
    if (v.size() == 4) {
      restarPoligono(lit, sombra(v.data(), 4));
    } else {
      // Plate and front panel lie in two planes: their shadows are joined,
      // which the six-point outline would not do when they fold over.
      const PuntoVentana placa[4] = {v[0], v[1], v[2], v[5]};
      // The panel shares the edge v[5] to v[2] with the plate, so the two shadows meet without a
      // gap.
      const PuntoVentana panel[4] = {v[5], v[2], v[3], v[4]};
      restarPoligonos(lit, {sombra(placa, 4), sombra(panel, 4)});
    }
    area = areaConjunto(lit);
  }
  // A 2 by 1.5 window with 0.75 still lit gives 0.25; the clamp absorbs rounding from the
  // micrometre grid.
  fraccion = float(std::clamp(area / W / H, 0.0, 1.0));
}

} // namespace motor
