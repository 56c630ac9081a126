#pragma once
// The zonal model's convergence test and under-relaxation of its iterates.
#include <vector>

namespace motor {

class Room101 {
 public:
  // Relative change |nuevo - previo| / |previo| (Euclidean norms in float);
  // converged when below the tolerance, or when it is not a number (both
  // vectors zero).
  static float calcularConvergencia(const std::vector<float>& previo, const std::vector<float>& nuevo,
                                    float tolerancia, bool& convergido);
  // (1 - f) previo + f nuevo, element by element.
  static std::vector<float> relajar(float f, const std::vector<float>& previo, const std::vector<float>& nuevo);
};

} // namespace motor
