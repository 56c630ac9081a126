#pragma once
// The user's commands on a floor's spaces: made, dropped unfinished,
// deleted, joined (Uniones.h), and their conditioning type.
#include <string>

#include "editing/Resultado.h"

class Espacio;
class Planta;

namespace ordenes {

// A new space of the floor with the stem (the floor's naming rule appends
// two digits) at the floor's space height, with an empty outline of its
// own ("<space>_Poligono" and three digits) for the user to draw; null
// when it could not be made.  Marks the change.
Espacio* crearEspacio(Planta& planta, const std::string& base);
// The stem of a new space: "<floor>_E" with automatic names, else the name
// the user typed, or the floor's name when none was typed.
std::string baseEspacio(const Planta& planta, bool automatico, const std::string& tecleado);
// A space whose outline was left with fewer than three vertices leaves its
// floor with its outline and markers; nothing is derived.
void descartarEspacio(Espacio& espacio);
// Deletes the space with its walls and windows, once the user confirmed
// it, and derives again what stood against it: the partitions of its floor
// that named it (one that no other space shares becomes a façade), the
// floors of the spaces standing on it and the ceilings of those under it.
// Its outline goes unless something else of the building names it.  Marks
// the change.
Resultado eliminarEspacio(Espacio& espacio);

// Whether a space's operating condition follows its conditioning type: the
// 3D view's menu sets both, the plan editor's the type alone.
enum class CondicionDelTipo { Sigue, Queda };

// The space's conditioning type ("Acondicionado", "No acondicionado" or "No
// habitable"; refused without a text for any other).  Made unhabitable, its
// partitions pass to the spaces beside it (Espacio::definirContactoCon), as
// the walls command and the space's dialog do, so that its neighbours keep
// their walls toward it.  With CondicionDelTipo::Sigue a conditioned space
// takes the building's condition ("SpaceCondition"), another the first
// condition of its type in the edition's library (none there, or an
// edition without conditions, leaves the one it had).  Marks the change.
Resultado ponTipoEspacio(Espacio& espacio, const std::string& tipo, CondicionDelTipo condicion);

}  // namespace ordenes
