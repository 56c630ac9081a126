#pragma once
// A closed ring of points of a planar polygon: the edge from the last point
// back to the first belongs to the ring, and the first point is not repeated.
#include <memory>
#include <vector>

#include "engine/geometry/Point3.h"
#include "engine/geometry/Vector3.h"

namespace motor {

class PLinea {
 public:
  // A ring of n points, every one still missing (null).
  explicit PLinea(int n);
  PLinea(const PLinea&) = delete;
  PLinea& operator=(const PLinea&) = delete;

  int nPuntos;
  std::vector<std::unique_ptr<Point3>> puntos;

  // Creates (or replaces) point i.
  void ponPunto(int i, float x, float y, float z);

  // Whether p lies inside the ring seen along the unit normal n; points on a
  // vertex or an edge count as inside.
  bool contienePunto(const Point3& p, const Vector3& n) const;
  // Signed area about n: positive when the ring runs counter-clockwise seen
  // from the side n points to.
  double dameArea(const Vector3& n) const;
  // Length of the closed ring.
  double dameLongitud() const;
};

} // namespace motor
