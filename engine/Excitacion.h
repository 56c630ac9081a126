#pragma once
// The solar and weather excitation of the building's surfaces.
// Still a placeholder: it keeps its arguments and computes nothing yet.
#include <string>

namespace motor {

class Excitacion {
 public:
  Excitacion(const std::string& ficheroMeteo, bool calcularSombras);
  virtual ~Excitacion() = default;

  // The calculation method: a text starting with "I" (INDIRECTO) gives 0, one
  // starting with "D" (DIRECTO) gives 1; any other leaves it unchanged.
  void ponMetodo(const std::string& texto) {
    if (!texto.empty() && texto[0] == 'I') metodoCalculo_ = 0;
    if (!texto.empty() && texto[0] == 'D') metodoCalculo_ = 1;
  }
  // 1 under the direct method, 0 under the indirect one.
  int dameMetodoCalculo() const { return metodoCalculo_; }

 private:
  std::string ficheroMeteo_;
  bool calcularSombras_;
  int metodoCalculo_ = 0;
};

} // namespace motor
