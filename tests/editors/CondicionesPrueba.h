#pragma once
// The use conditions the editors' tests offer: a standard one of each space
// type, by visible name ("Oficina 8h", conditioned; "Almacén", not
// habitable), and the program's of the peak-load edition, by name
// ("OficinaP", "AlmacenP").
#include <string>
#include <tuple>

#include "library/bdLibreria.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/bdCondicionOperacion.h"

namespace pruebas {

inline void anadirCondicionesPrueba() {
  for (auto [nombre, visible, tipo] : {std::tuple{"Oficina", "Oficina 8h", "Acondicionado"},
                                      std::tuple{"Almacen", "Almacén", "No habitable"}}) {
    auto* c = new CondicionOperacion(nombre);
    c->ponAtributoTexto("Tipo espacio", tipo);
    c->ponAtributoTexto("NombreV", visible);
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->anadirHijo(c);
    auto* p = new CondicionOperacion(std::string(nombre) + "P");
    p->ponAtributoTexto("Tipo espacio", tipo);
    bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->anadirHijo(p);
  }
}

}  // namespace pruebas
