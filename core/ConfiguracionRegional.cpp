#include "core/ConfiguracionRegional.h"

#include "platform/Numeros.h"

bool ConfiguracionRegional::adaptarSeparadorDecimal(std::string& texto) {
  const bool punto = plataforma::separadorDecimal() == '.';
  const char de = punto ? ',' : '.';
  const char a = punto ? '.' : ',';
  for (char& c : texto) {
    if (c == de) c = a;
  }
  return true;
}
