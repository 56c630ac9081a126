#include "hvac/equipment/Equipos.h"

#include "hvac/library/TextosHVAC.h"

#include <stdexcept>

Equipos::Equipos(const std::string& n) : Contenedor(n), nombreAnterior(n) {
  tipo = TIPO;
  grupo = "Sin definir";
}

const std::string& Equipos::dameFactor(int i) const {
  if (i < 0 || i >= dameNumeroFactores()) throw std::out_of_range("Equipos::dameFactor");
  return factores[static_cast<std::size_t>(i)];
}

void Equipos::ponFactor(int i, const std::string& n) {
  if (i < 0 || i >= dameNumeroFactores()) throw std::out_of_range("Equipos::ponFactor");
  factores[static_cast<std::size_t>(i)] = hvac::quitarComillas(n);
}

void Equipos::anadirRanuras(int n) {
  for (int i = 0; i < n; ++i) factores.emplace_back(kSinDefinir);
}
