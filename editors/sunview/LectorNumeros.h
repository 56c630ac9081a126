#pragma once
// Reads the numbers of the view's exchange files one after another, any
// white space between them, in the C locale.
#include <string>

#include "platform/Numeros.h"

namespace vistasol {

class LectorNumeros {
 public:
  explicit LectorNumeros(const std::string& texto) : texto_(texto) {}

  // False, and nothing taken, when no number follows.
  bool real(double& valor) {
    std::size_t usados = 0;
    const double v = plataforma::leerDoubleC(texto_.c_str() + pos_, &usados);
    if (usados == 0) return false;
    pos_ += usados;
    valor = v;
    return true;
  }
  bool entero(long& valor) {
    std::size_t usados = 0;
    const long v = plataforma::leerEnteroC(texto_.c_str() + pos_, &usados);
    if (usados == 0) return false;
    pos_ += usados;
    valor = v;
    return true;
  }

 private:
  const std::string& texto_;
  std::size_t pos_ = 0;
};

} // namespace vistasol
