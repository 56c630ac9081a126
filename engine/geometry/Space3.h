#pragma once
// Three single-precision coordinates: the base of the engine's points and
// vectors (metres, X east, Y north, Z up).
namespace motor {

class Space3 {
 public:
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  Space3() = default;
  Space3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  void poner(float x_, float y_, float z_) {
    x = x_;
    y = y_;
    z = z_;
  }
  // Scalar product, carried in double precision.
  double escalar(const Space3& o) const {
    return double(x) * o.x + double(y) * o.y + double(z) * o.z;
  }
  double modulo() const;
  // Whether every coordinate differs from o's by less than tol.
  bool coincide(const Space3& o, double tol) const;
};

} // namespace motor
