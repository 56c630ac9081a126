#include "engine/envelope/Espaciador.h"

#include <cstring>
#include <initializer_list>

namespace motor {

bool Espaciador::esTipoValido(const char* tipo) {
  for (const char* t : {"ALUMINIUM", "BUTYL/METAL", "INSULATED", "STEEL", "UE-EQ-UC"})
    if (std::strcmp(tipo, t) == 0) return true;
  return false;
}

} // namespace motor
