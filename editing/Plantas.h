#pragma once
// The user's commands on the building's floors.
#include <string>

#include "editing/Resultado.h"

class Planta;

namespace ordenes {

// --- A new floor ---------------------------------------------------------------------
// A floor is made in three steps around the new-floor dialog, which writes
// into the floor itself: crearPlanta before it, then descartarPlanta when
// the user cancels, or completarPlanta when the user accepts.

// A new floor of the building with the stem (the building's naming rule
// appends digits): level 0, heights 3, multiplier 1; null when it could
// not be made.
Planta* crearPlanta(const std::string& base);
// The floor leaves the building with its spaces and its outline: a new
// floor cancelled, or one whose outline was drawn with fewer than three
// vertices.
void descartarPlanta(Planta& planta);

// How the spaces of the model floor are taken over ("Aceptar Espacios
// Anteriores"), each as its editor specifies it:
// - MurosDeLado: each space with the walls on its edges (exterior walls with
//   their windows, Trombe walls, partitions; the edge number of "Origen"
//   read whole) and the defaults' constructions; a floor element by where
//   the floor lies (interior over a previous floor, else on the ground or
//   over the outside by the level) and the previous floor's spaces an
//   interior ceiling in place of one of another kind;
// - Completa: each space with all its attributes and, unless multiplied,
//   its edge walls of every kind with their own constructions (exterior
//   ones with their windows) and its free walls; adiabatic floors and
//   ceilings between repeated floors; the partitions paired among the new
//   spaces.  The slabs are the editor's to make afterwards.
enum class TomaEspacios { MurosDeLado, Completa };

// What the accepted dialog asked for: the floor's outline ("<floor>_Poligono"
// and three digits) and, by its "AceptarCosas", the model floor's
// ("PlantaIgual") outline copied (any mode but 0), its spaces taken over
// (mode 2) or one space equal to the floor made (mode 3, once the outline
// has three vertices).  Mode 4 leaves the one space for the end of the
// drawing (crearEspacioIgualAPlanta).  Marks the change.
Resultado completarPlanta(Planta& nueva, TomaEspacios toma);
// One space "<floor>_E" covering the floor's outline, at its space height.
void crearEspacioIgualAPlanta(Planta& planta);

// --- Deleting a floor ----------------------------------------------------------------

// Deletes the floor with everything on it, once the user confirmed it.
// Refused, with nothing changed, when another floor names it as its
// previous floor, or when a child of the building is no floor.  Each of its
// spaces goes as a space's own deletion takes it (the floors above and
// below derived again, no slab left naming a space that is gone); its
// outline goes unless another floor or space still names it; its auxiliary
// lines and dividing polylines leave their lists and the 3D view.  Marks
// the change.
Resultado eliminarPlanta(Planta& planta);
// The check eliminarPlanta makes first, for an editor that clears views of
// the floor before the deletion.
Resultado comprobarEliminarPlanta(const Planta& planta);

}  // namespace ordenes
