#include "engine/envelope/SeriesDerivadas.h"

#include <utility>

namespace motor {

const SeriesDerivadas::Derivada* SeriesDerivadas::buscar(const Clave& clave) const {
  const auto it = derivadas_.find(clave);
  return it == derivadas_.end() ? nullptr : &it->second;
}

void SeriesDerivadas::guardar(Clave clave, Derivada derivada) {
  derivadas_.insert_or_assign(std::move(clave), std::move(derivada));
}

} // namespace motor
