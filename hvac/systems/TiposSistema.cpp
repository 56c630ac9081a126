#include "hvac/systems/TiposSistema.h"

namespace hvac {

const TipoSistema* tipoSistema(std::uint8_t tipo) {
  for (const TipoSistema& t : kTiposSistema)
    if (t.tipo == tipo) return &t;
  return nullptr;
}

const TipoSistema* tipoSistemaPorTexto(const std::string& texto) {
  for (const TipoSistema& t : kTiposSistema)
    if (texto == t.texto) return &t;
  return nullptr;
}

const TipoSistema* tipoSistemaPorEtiqueta(const std::string& etiqueta) {
  for (const TipoSistema& t : kTiposSistema)
    if (etiqueta == t.etiqueta) return &t;
  return nullptr;
}

}  // namespace hvac
