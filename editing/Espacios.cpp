#include "editing/Espacios.h"

#include "core/Formato.h"
#include "core/Poligono.h"
#include "editing/Busquedas.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

Espacio* crearEspacio(Planta& planta, const std::string& base) {
  auto* e = dynamic_cast<Espacio*>(planta.buscarPorNombre(planta.crearHijo(base, Espacio::TIPO)));
  if (!e) return nullptr;
  e->ponAtributoTexto("Altura", Formato::general(planta.dameAlturaEspacios()));
  if (Poligono* contorno = nuevoPoligono(e->dameNombre() + "_Poligono"))
    e->ponAtributoTexto("Poligono", contorno->dameNombre());
  marcarCambio();
  return e;
}

std::string baseEspacio(const Planta& planta, bool automatico, const std::string& tecleado) {
  if (automatico) return planta.dameNombre() + "_E";
  return tecleado.empty() ? planta.dameNombre() : tecleado;
}

void descartarEspacio(Espacio& espacio) {
  if (auto* planta = dynamic_cast<Planta*>(espacio.damePadre())) planta->eliminarEspacio(&espacio);
}

Resultado eliminarEspacio(Espacio& espacio) {
  auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
  if (!planta) return Resultado::rechazado("");
  planta->eliminarEspacioYDerivarVecinos(&espacio);
  marcarCambio();
  return Resultado::bien();
}

}  // namespace ordenes
