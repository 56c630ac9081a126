#pragma once
// A box room for the zonal model's tests: axis-aligned rectangles as the
// surfaces of its elements, in the domain's local frame (the global one).
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/geometry/Superficie.h"
#include "engine/solar/Recinto.h"

namespace pruebas {

// The plane eje = valor, within [a0, a1] x [b0, b1] of the other two axes
// (in order).
class Rectangulo : public motor::Superficie {
 public:
  Rectangulo(int eje, float valor, float a0, float a1, float b0, float b1)
      : eje_(eje), valor_(valor), a0_(a0), a1_(a1), b0_(b0), b1_(b1) {}
  bool intersectarRayo(const motor::Rayo& r, motor::Point3& p, double& d) const override {
    const float o[3] = {r.origen.x, r.origen.y, r.origen.z};
    const float v[3] = {r.direccion.x, r.direccion.y, r.direccion.z};
    if (std::fabs(v[eje_]) < 1e-9f) return false;
    const float t = (valor_ - o[eje_]) / v[eje_];
    if (t <= 0) return false;
    const int i = (eje_ + 1) % 3, j = (eje_ + 2) % 3;
    const float a = o[std::min(i, j)] + t * v[std::min(i, j)], b = o[std::max(i, j)] + t * v[std::max(i, j)];
    if (a < a0_ || a > a1_ || b < b0_ || b > b1_) return false;
    d = t;
    p = motor::Point3(motor::Space3(o[0] + t * v[0], o[1] + t * v[1], o[2] + t * v[2]));
    return true;
  }
  double dameArea() const override { return (a1_ - a0_) * (b1_ - b0_); }

 private:
  int eje_;
  float valor_, a0_, a1_, b0_, b1_;
};

// The six surfaces of an L x W x H box as the elements 0 floor, 1 ceiling,
// 2 North (x = L), 3 South (x = 0), 4 East (y = 0), 5 West (y = W), all of
// kind 0 (walls).
struct CajaZonal {
  CajaZonal(float L, float W, float H) : paredes(12), ventanas(0) {
    poner(0, std::make_unique<Rectangulo>(2, 0.0f, 0, L, 0, W));
    poner(1, std::make_unique<Rectangulo>(2, H, 0, L, 0, W));
    poner(2, std::make_unique<Rectangulo>(0, L, 0, W, 0, H));
    poner(3, std::make_unique<Rectangulo>(0, 0.0f, 0, W, 0, H));
    poner(4, std::make_unique<Rectangulo>(1, 0.0f, 0, L, 0, H));
    poner(5, std::make_unique<Rectangulo>(1, W, 0, L, 0, H));
  }
  void poner(int k, std::unique_ptr<Rectangulo> s) {
    paredes.superficies[static_cast<std::size_t>(2 * k)] = paredes.superficies[static_cast<std::size_t>(2 * k + 1)] =
        s.get();
    piezas.push_back(std::move(s));
  }
  std::vector<int> tipos() const { return std::vector<int>(6, 0); }
  motor::Recinto paredes, ventanas;
  std::vector<std::unique_ptr<Rectangulo>> piezas;
};

} // namespace pruebas
