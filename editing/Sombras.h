#pragma once
// The user's commands on far shades and auxiliary lines: a fixed shade
// dragged from its first corner, a shade or a line deleted with its traces,
// the lines a new line's ends are fitted onto.
#include "editing/Resultado.h"

class Linea;
class ObjetoBase;
class Sombra;

namespace ordenes {

// A new fixed shade of the project's list with its first corner at (x, y),
// named "Sombra" and a number that no shade of either list holds (a fixed
// shade is written as a building shade's record).  Null when it cannot be
// made.  Nothing is marked: the drag's end makes the shade or drops it.
Sombra* empezarSombra(float x, float y);

// The shade of a drag from its first corner to (x, y): its width, 5 m
// height and azimuth (Sombra::extenderHasta), and its rectangle.  A drag shorter than 1 cm is no shade: it leaves the
// list and the scene, refused without a text.  Marks the change when made.
Resultado terminarSombra(Sombra& sombra, float x, float y);

// A fixed shade, or a building shade, out of its list and the scene, and
// deleted.  Refused without a text for an object that is neither.  Marks the
// change.
Resultado eliminarSombra(ObjetoBase& sombra);

// An auxiliary line out of its list with its traces and end markers, and
// deleted.  Marks the change.
Resultado eliminarLinea(Linea& linea);

// Whether a new line's free end may be fitted onto `otra`: another line of
// its type on its floor or on that floor's previous floor (the lines either
// editor shows beside the new one); a line of any other floor is not.
bool ajustableA(const Linea& nueva, const Linea& otra);

}  // namespace ordenes
