/*
 * Counts outline uses by walking each floor down to the children of its spaces, with one recursive
 * walk serving both the constructor's count and the list of usados, so that what quitar subtracts
 * matches what was counted.
 */
#include "model/building/UsosPoligonos.h"

#include "core/Contenedor.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"

namespace {

// Calls usa with the outline of objeto and of each counted object below it.
template <class F>
void recorrerUsados(ObjetoBase& objeto, int nivel, F&& usa) {
  // Only a caller that starts deeper than level 2 gets here; the walk itself stops below.
  if (nivel > 2) return;
  usa(objeto.dameNombrePoligono());
  if (nivel == 2) return;
  if (auto* c = dynamic_cast<Contenedor*>(&objeto))
    for (int i = 0; i < c->dameNumeroHijos(); ++i) recorrerUsados(*c->dameHijo(i), nivel + 1, usa);
}

}  // namespace

UsosPoligonos::UsosPoligonos(Edificio& edificio) {
  auto contar = [this](std::string&& p) { ++usos_[std::move(p)]; };
  for (int i = 0; i < edificio.dameNumeroHijos(); ++i)
    if (auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i))) recorrerUsados(*planta, 0, contar);
}

int UsosPoligonos::usos(const std::string& poligono) const {
  const auto it = usos_.find(poligono);
  return it == usos_.end() ? 0 : it->second;
}

std::vector<std::string> UsosPoligonos::usados(ObjetoBase& objeto, int nivel) {
  std::vector<std::string> lista;
  recorrerUsados(objeto, nivel, [&lista](std::string&& p) { lista.push_back(std::move(p)); });
  return lista;
}

void UsosPoligonos::quitar(const std::vector<std::string>& poligonos) {
  // Names that were not counted are passed over, and an entry that reaches zero is erased.
  for (const std::string& p : poligonos)
    if (auto it = usos_.find(p); it != usos_.end() && --it->second == 0) usos_.erase(it);
}
