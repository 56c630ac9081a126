#pragma once
// A ray of sight or light, with which the 3D view and the window sun views
// hit surfaces.  The direction is expected of unit length.
#include "core/Point3.h"
#include "core/Vector3.h"

struct Rayo {
  int activo = 0;  // not used by the geometry
  Point3 origen;
  Vector3 direccion;

  Rayo() = default;
  Rayo(const Point3& o, const Vector3& d) : origen(o), direccion(d) {}
};
