#pragma once
// Numbers as the user sees them: fixed decimals or the general form, with
// the regional decimal separator; and such texts back to numbers.  Files
// never go through these (they use plataforma::formatoC).
#include <string>

class Formato {
 public:
  // "0.000"-style: `decimales` decimals, rounded.
  static std::string decimales(double valor, int decimales);
  // The general form, up to 15 significant digits.
  static std::string general(double valor);
  // "%g".
  static std::string formatoG(double valor);
  // A text with either separator as a number; 0 when it is none.
  static double numero(const std::string& texto);
};
