/*
 * Works out Boolean operations on integer polygon areas by handing them to Clipper and turning its
 * result back into regions. An area is flattened into closed paths, Clipper combines the two sets
 * into a tree, and recogerRegiones walks that tree to rebuild regions with their holes. The
 * direction of each contour carries meaning throughout: flattening loses which contour is a hole,
 * so only the winding still tells it, and deContorno therefore fixes the direction before a
 * contour enters an area.
 */
#include "core/AreaEntera.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <new>

namespace {

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;

// Cross product of o-a and o-b: positive when b lies to the left of o-a, zero when the three
// points share a line. Each coordinate is widened before the subtraction, as a difference of two
// 32-bit values may not fit in 32 bits.
std::int64_t cruz(const PuntoEntero& o, const PuntoEntero& a, const PuntoEntero& b) {
  return (std::int64_t(a.x) - o.x) * (std::int64_t(b.y) - o.y) -
         (std::int64_t(a.y) - o.y) * (std::int64_t(b.x) - o.x);
}

Path aCamino(const ContornoEntero& c) {
  Path p;
  p.reserve(c.puntos.size());
  for (const auto& q : c.puntos) p.emplace_back(q.x, q.y);
  return p;
}

ContornoEntero aContorno(const Path& p) {
  ContornoEntero c;
  c.puntos.reserve(p.size());
  // Clipper's own integer type is narrowed back to the 32 bits of PuntoEntero.
  for (const auto& q : p) c.puntos.push_back({static_cast<std::int32_t>(q.X), static_cast<std::int32_t>(q.Y)});
  return c;
}

Paths aCaminos(const AreaEntera& a) {
  Paths ps;
  for (const auto& r : a.regiones())
    for (const auto& c : r.contornos) ps.push_back(aCamino(c));
  return ps;
}

// An outer node of the clipping tree becomes a region with its holes; the
// islands inside its holes become regions of their own.
void recogerRegiones(const PolyNode& exterior, AreaEntera& destino) {
  RegionEntera r;
  // The outer contour goes in first because area() takes contornos[0] as the boundary and the rest
  // as holes.
  r.contornos.push_back(aContorno(exterior.Contour));
  for (const PolyNode* hueco : exterior.Childs) r.contornos.push_back(aContorno(hueco->Contour));
  destino.regiones().push_back(std::move(r));
  // Tree levels alternate between outer and hole, so the grandchildren are outer again. A square
  // with a hole that holds an island gives two regions, the square's before the island's.
  for (const PolyNode* hueco : exterior.Childs)
    for (const PolyNode* isla : hueco->Childs) recogerRegiones(*isla, destino);
}

} // namespace

bool ContornoEntero::preparar() {
  bool cambio = true;
  // Each removal gives the neighbours new neighbours, so the scan starts again until a full pass
  // removes nothing. With (0,0), (5,0), (10,0), (10,10) the first pass drops (5,0), whose cross
  // product is 0, and the second finds a sound triangle.
  while (cambio && puntos.size() >= 3) {
    cambio = false;
    for (std::size_t i = 0; i < puntos.size() && puntos.size() >= 3; ++i) {
      const std::size_t n = puntos.size();
      const PuntoEntero& a = puntos[(i + n - 1) % n];
      const PuntoEntero& b = puntos[i];
      const PuntoEntero& c = puntos[(i + 1) % n];
      // The product is also zero when c turns back along the line a-b, so the tip of a spike goes
      // as well.
      if (b == c || cruz(a, b, c) == 0) {
        // The erase invalidates a, b and c, so the loop must be left before they are read again.
        puntos.erase(puntos.begin() + static_cast<std::ptrdiff_t>(i));
        cambio = true;
        break;
      }
    }
  }
  if (puntos.size() < 3) {
    puntos.clear();
    return false;
  }
  return true;
}

// Shoelace sum over the edges, the last one closing the contour. The square (0,0), (10,0),
// (10,10), (0,10) sums 0 + 100 + 100 + 0 = 200 and gives 100; in reverse order it gives -100.
double ContornoEntero::area() const {
  const std::size_t n = puntos.size();
  if (n < 3) return 0.0;
  // Twice the area, exact in 64 bits for millimetre coordinates.
  long double doble = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PuntoEntero& a = puntos[i];
    const PuntoEntero& b = puntos[(i + 1) % n];
    doble += static_cast<long double>(std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y);
  }
  return static_cast<double>(doble / 2);
}

void ContornoEntero::invertir() { std::reverse(puntos.begin(), puntos.end()); }

AreaEntera AreaEntera::deContorno(ContornoEntero contorno) {
  AreaEntera a;
  // Preparing comes first, so that the direction is judged on the contour that is kept.
  if (!contorno.preparar()) return a;
  if (!contorno.esAntihorario()) contorno.invertir();
  RegionEntera r;
  r.contornos.push_back(std::move(contorno));
  a.regiones_.push_back(std::move(r));
  return a;
}

int AreaEntera::booleana(const AreaEntera& a, const AreaEntera& b, AreaEntera& resultado, int operacion) {
  // The result is emptied before a and b are read, so it must be a different object from both.
  resultado.vaciar();
  // This check also keeps the index into tipos within its four elements.
  if (operacion < UNION || operacion > O_EXCLUSIVO) return OPERACION_DESCONOCIDA;
  try {
    if (a.vacia() && b.vacia()) return BIEN;
    if (b.vacia()) {
      // With nothing in b, the union, the difference and the exclusive or all equal a, which is
      // copied as it stands without passing through Clipper.
      if (operacion != INTERSECCION) resultado = a;
      return BIEN;
    }
    if (a.vacia()) {
      // Nothing minus b, like nothing intersected with b, stays empty.
      if (operacion == UNION || operacion == O_EXCLUSIVO) resultado = b;
      return BIEN;
    }
    // Indexed by operation code, so the order must follow UNION, INTERSECCION, DIFERENCIA,
    // O_EXCLUSIVO.
    static const ClipperLib::ClipType tipos[] = {ClipperLib::ctUnion, ClipperLib::ctIntersection,
                                                 ClipperLib::ctDifference, ClipperLib::ctXor};
    ClipperLib::Clipper clip;
    clip.AddPaths(aCaminos(a), ClipperLib::ptSubject, true);
    clip.AddPaths(aCaminos(b), ClipperLib::ptClip, true);
    // A PolyTree, unlike a flat list of paths, keeps which hole belongs to which outer contour.
    ClipperLib::PolyTree arbol;
    // Outer contours run counter-clockwise and holes clockwise: the non-zero
    // rule fills exactly the regions.
    if (!clip.Execute(tipos[operacion], arbol, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return BIEN;
    for (const PolyNode* exterior : arbol.Childs) recogerRegiones(*exterior, resultado);
    return BIEN;
  } catch (const std::bad_alloc&) {
    // Memory may run out halfway through the regions; the partial result is dropped.
    resultado.vaciar();
    return SIN_MEMORIA;
  }
}

float AreaEntera::area() const {
  double total = 0.0;
  for (const auto& r : regiones_) {
    if (r.contornos.empty()) continue;
    const double exterior = r.contornos[0].area();
    // A region whose outer contour has no positive area is left out together with its holes.
    if (exterior <= 0) continue;
    double a = exterior;
    // Clockwise holes have negative areas, hence the absolute value: a 10 x 10 square with a 2 x 2
    // hole counts 100 - 4 = 96.
    for (std::size_t i = 1; i < r.contornos.size(); ++i) a -= std::fabs(r.contornos[i].area());
    total += a;
  }
  return static_cast<float>(total);
}
