#pragma once
// The solar and weather excitation of the building's surfaces.
// Still a placeholder: it keeps its arguments and computes nothing yet.
#include <string>

namespace motor {

class Excitacion {
 public:
  Excitacion(const std::string& ficheroMeteo, bool calcularSombras);
  virtual ~Excitacion() = default;

 private:
  std::string ficheroMeteo_;
  bool calcularSombras_;
};

} // namespace motor
