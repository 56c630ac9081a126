#pragma once
// The user's commands on slabs: the floors and ceilings of a floor's
// spaces made automatically, and one slab of a space equal to its outline
// ("Igual al Espacio").
#include "editing/Resultado.h"

class Espacio;
class Planta;

namespace ordenes {

// The slabs of the floor's spaces (multiplied ones left out): between
// repeated floors adiabatic floors over the floor below and adiabatic
// ceilings under it; otherwise, a space without a floor gets the slabs over
// the spaces of the floor below (interior over them, exterior beyond them),
// the spaces below their roofs over what this floor leaves uncovered, and
// without a floor below each space a floor on the ground (level at or
// under 0) or over the outside in place of one of another kind; an
// uninhabitable space's contacts.  Marks the change.
Resultado crearForjados(Planta& planta);

// The slab kinds of the slab tool's menu, by their number there: floors on
// the ground, over another space, over the outside; ceilings under the
// ground, under another space, under the outside; adiabatic floor and
// ceiling.
enum class TipoForjado {
  SueloTerreno = 1,
  SueloInterior,
  SueloExterior,
  TechoTerreno,
  TechoInterior,
  TechoExterior,
  SueloAdiabatico,
  TechoAdiabatico,
};

// "Igual al Espacio": the space's floor or ceiling replaced by a slab of
// the kind over its whole outline; an interior slab names the space of the
// floor below (floors) or above (ceilings) under the plan point (x, y).
// Refused, with nothing changed, for a multiplied space, an interior slab
// of an uninhabitable space, an interior floor without a floor below or
// without a space under the point, an interior ceiling without a space
// over the point.  A note when an exterior floor has a space under it.
// Marks the change.
Resultado forjadoIgualAlEspacio(Espacio& espacio, TipoForjado tipo, float x, float y);

}  // namespace ordenes
