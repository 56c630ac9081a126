#pragma once
// A position in the engine's global frame.
#include "engine/geometry/Space3.h"
#include "engine/geometry/Vector3.h"

namespace motor {

class Point3 : public Space3 {
 public:
  using Space3::Space3;
  Point3() = default;
  explicit Point3(const Space3& s) : Space3(s) {}

  // The displacement from o to this point.
  Vector3 operator-(const Point3& o) const {
    return {float(double(x) - o.x), float(double(y) - o.y), float(double(z) - o.z)};
  }
  Point3 operator+(const Vector3& v) const {
    return {float(double(x) + v.x), float(double(y) + v.y), float(double(z) + v.z)};
  }
};

} // namespace motor
