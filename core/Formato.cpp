#include "core/Formato.h"

#include "platform/Numeros.h"

namespace {
std::string conSeparador(std::string texto) {
  const char sep = plataforma::separadorDecimal();
  for (char& c : texto)
    if (c == '.') c = sep;
  return texto;
}
}  // namespace

std::string Formato::decimales(double valor, int n) {
  return conSeparador(plataforma::formatoC("%.*f", n, valor));
}

std::string Formato::general(double valor) {
  return conSeparador(plataforma::formatoC("%.15g", valor));
}

std::string Formato::formatoG(double valor) {
  return conSeparador(plataforma::formatoC("%g", valor));
}

double Formato::numero(const std::string& texto) {
  std::string t = texto;
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  return plataforma::convertirDoubleC(t, v) ? v : 0.0;
}
