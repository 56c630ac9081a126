#pragma once
// A direction or displacement of the model (three floats), with the vector
// operations the geometry needs.  Products are taken in double precision.
#include "core/Space3.h"

class Vector3 : public Space3 {
 public:
  using Space3::Space3;
  constexpr Vector3() = default;
  constexpr explicit Vector3(const Space3& s) : Space3(s) {}

  // r = a + b, component by component.
  static void sumar(const Vector3& a, const Vector3& b, Vector3& r);

  double modulo() const;
  double escalar(const Space3& o) const;
  Vector3 vectorial(const Space3& o) const;
};

// The components of b - a.
void calcularVector(const Space3& a, const Space3& b, float& x, float& y, float& z);
// Length of (x, y, z).
double calcularModulo(double x, double y, double z);
