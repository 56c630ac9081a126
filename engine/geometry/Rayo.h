#pragma once
// A ray: an origin and a unit direction, with an active flag for the
// tracing code.  The ray holds its point and its vector.
#include "engine/geometry/Point3.h"
#include "engine/geometry/Vector3.h"

namespace motor {

class Rayo {
 public:
  bool activo = true;
  Point3 origen;
  Vector3 direccion;

  Rayo() = default;
  Rayo(const Point3& o, const Vector3& d) : origen(o), direccion(d) {}
};

} // namespace motor
