#include "core/Vector3.h"

#include <cmath>

void Vector3::sumar(const Vector3& a, const Vector3& b, Vector3& r) {
  r.x = a.x + b.x;
  r.y = a.y + b.y;
  r.z = a.z + b.z;
}

double Vector3::modulo() const { return calcularModulo(x, y, z); }

double Vector3::escalar(const Space3& o) const {
  return double(x) * o.x + double(y) * o.y + double(z) * o.z;
}

Vector3 Vector3::vectorial(const Space3& o) const {
  return Vector3(float(double(y) * o.z - double(z) * o.y), float(double(z) * o.x - double(x) * o.z),
                 float(double(x) * o.y - double(y) * o.x));
}

void calcularVector(const Space3& a, const Space3& b, float& x, float& y, float& z) {
  x = b.x - a.x;
  y = b.y - a.y;
  z = b.z - a.z;
}

double calcularModulo(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }
