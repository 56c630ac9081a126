#pragma once
// View factors between the surfaces of an enclosure, estimated from centre
// to centre: F[i][j] = cos(ti) cos(tj) Aj / (pi d^2), the lower triangle by
// reciprocity, 0 on the diagonal and between surfaces that do not face
// each other.
#include <vector>

namespace motor {

class Recinto;

class FactoresForma {
 public:
  explicit FactoresForma(Recinto* recinto);

  void calcular();
  // n x n, row-major; valid while this object lives.
  const std::vector<float>& dameMatriz() const { return matriz; }
  float factor(int i, int j) const { return matriz[std::size_t(i) * n + j]; }

  Recinto* recinto;
  std::vector<float> matriz;

 private:
  int n = 0;
};

} // namespace motor
