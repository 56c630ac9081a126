#pragma once
// A sky-direction grid for tests: every surface sees the whole sky in front
// of it (visibility 1 where the direction is not behind it, as an
// unobstructed surface does); a window's own devices scale what it sees by
// a given factor.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/solar/MallaCielo.h"
#include "engine/solar/Recinto.h"
#include "engine/geometry/Superficie.h"

namespace pruebas {

class MallaAbierta : public motor::MallaCielo {
 public:
  explicit MallaAbierta(float sombraPropia = 1.0f) : sombraPropia_(sombraPropia) {}

  void ponRecinto(motor::Recinto* r) override { recinto_ = r; }
  void preparar(int, int, int, int nPuntos) override {
    puntos = nPuntos;
    factor_ = 1.0f;
  }
  void prepararFrondel(int, int, int) override { factor_ = 1.0f; }
  void calcularMapa(std::vector<float>& mapa, int nAz, int nAlt, int i) override {
    motor::Vector3 n;
    recinto_->superficies[std::size_t(i)]->dameNormal(n);
    mapa.assign(std::size_t(nAz * nAlt), 0.0f);
    constexpr double g = 3.14159265358979323846 / 180.0;
    for (int a = 0; a < nAz; ++a)
      for (int b = 0; b < nAlt; ++b) {
        const double A = a * 360.0 / (nAz - 1) * g, h = b * 90.0 / (nAlt - 1) * g;
        const double c = -std::cos(h) * std::sin(A) * n.x - std::cos(h) * std::cos(A) * n.y +
                         std::sin(h) * n.z;
        mapa[std::size_t(a * nAlt + b)] = c <= -0.00001 ? 0.0f : factor_;
      }
  }
  void calcularMapasEjes(std::array<std::vector<float>, 3>& mapas, int nAz, int nAlt,
                         int i) override {
    motor::Vector3 n;
    recinto_->superficies[std::size_t(i)]->dameNormal(n);
    std::vector<float> m;
    calcularMapa(m, nAz, nAlt, i);
    const float e[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    for (int k = 0; k < 3; ++k) {
      mapas[std::size_t(k)] = m;
      for (float& v : mapas[std::size_t(k)]) v *= e[k];
    }
  }
  void aplicarRetranqueo(float& salida, int, std::span<const float, 16>) override {
    factor_ = sombraPropia_;
    salida = factor_;
  }

  int puntos = 0;  // sample points per side of the last preparation

 private:
  motor::Recinto* recinto_ = nullptr;
  float sombraPropia_;
  float factor_ = 1.0f;
};

} // namespace pruebas
