#pragma once
// The walk over the floors and spaces of a demand summary, shared by the
// results of a calculation and by the compliance results: each floor and
// each space becomes a result object of the given type codes, created by the
// results factory under the building result, and each space reads its own
// block.
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Contenedor.h"
#include "results/LectorResultados.h"

namespace lectura {

// The result of the code, created by the container's results factory under
// exactly the name given: the container's last child (never a look-up by
// name, which could find another object of that name).  A code that the
// program did not register is a programming error.
template <class T>
T* crear(Contenedor& padre, const std::string& nombre, int tipo) {
  const int antes = padre.dameNumeroHijos();
  padre.crearResultado(nombre, "", tipo);
  T* hijo = padre.dameNumeroHijos() == antes + 1 ? dynamic_cast<T*>(padre.dameHijo(antes)) : nullptr;
  if (!hijo) throw std::logic_error("result kind " + std::to_string(tipo) + " is not registered");
  return hijo;
}

// From "Numero de plantas" to the last space block.  leerEspacio(space)
// reads the block after the space's "Zona" line and says whether it was
// whole.  False, with the reader failed, on anything the engine does not
// write.
template <class Planta, class Espacio, class LeerEspacio>
bool leerPlantas(LectorResultados& f, Contenedor& edificio, int tipoPlanta, int tipoEspacio, LeerEspacio leerEspacio) {
  int plantas = 0;
  if (!f.saltarTitulo("Numero de plantas") || !f.leerCuenta(plantas)) return false;
  std::vector<std::string> campos;
  for (int p = 0; p < plantas; ++p) {
    if (!f.leerCampos(campos)) return false;
    auto* planta = crear<Planta>(edificio, campos[0], tipoPlanta);
    int zonas = 0;
    if (!f.saltarVacia() || !f.saltarTitulo("RESULTADOS A NIVEL DE ZONAS") || !f.saltarTitulo("Numero de zonas") ||
        !f.leerCuenta(zonas))
      return false;
    for (int z = 0; z < zonas; ++z) {
      // "Zona <n>, <name>"
      if (!f.leerCampos(campos, 2) || campos.size() != 2 || !campos[0].starts_with("Zona ")) return f.fallar();
      if (!leerEspacio(*crear<Espacio>(*planta, campos[1], tipoEspacio))) return f.fallar();
    }
  }
  return true;
}

// The space results of a building result, floor after floor, in child order.
template <class Espacio>
std::vector<Espacio*> espacios(Contenedor& edificio) {
  std::vector<Espacio*> r;
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio.dameHijo(p);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) r.push_back(static_cast<Espacio*>(planta->dameHijo(e)));
  }
  return r;
}

} // namespace lectura
