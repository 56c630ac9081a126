#include "engine/geometry/Vector3.h"

namespace motor {

Vector3 Vector3::vectorial(const Vector3& o) const {
  const double cx = double(y) * o.z - double(z) * o.y;
  const double cy = double(z) * o.x - double(x) * o.z;
  const double cz = double(x) * o.y - double(y) * o.x;
  return {float(cx), float(cy), float(cz)};
}

void Vector3::normalizar() {
  double l = modulo();
  if (l < 1e-10) l = 1.0;
  x = float(x / l);
  y = float(y / l);
  z = float(z / l);
}

} // namespace motor
