#pragma once
// A direction or displacement in the engine's global frame.
#include "engine/geometry/Space3.h"

namespace motor {

class Point3;

class Vector3 : public Space3 {
 public:
  using Space3::Space3;
  Vector3() = default;
  explicit Vector3(const Space3& s) : Space3(s) {}

  // Vector product, carried in double precision.
  Vector3 vectorial(const Vector3& o) const;
  // Divides by the length; a length below 1e-10 counts as 1.
  void normalizar();

  Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator*(double f) const { return {float(x * f), float(y * f), float(z * f)}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
};

} // namespace motor
