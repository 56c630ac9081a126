#pragma once
// The user's commands on windows: a window of the project's defaults on a
// wall, and the check that a wall holds a window (the window dialog's too).
#include "editing/Resultado.h"

class Muro;
class Ventana;

namespace ordenes {

// How a new window's texts are written, each as its editor specifies it:
// the number of decimals of its place, size and the defaults' lengths (the
// plan editor one, the 3D view two), and whether the defaults' louvres are
// set (the 3D view).
struct FormaVentana {
  int decimales;
  bool lamas;
};
inline constexpr FormaVentana kVentanaPlano{1, false};
inline constexpr FormaVentana kVentanaVista3D{2, true};

// A window "<wall>_V" (a number after it when taken) on the wall, `posicion`
// m from the wall's first vertex and `ancho` m wide, with the defaults'
// type, height, sill, setback, fins and overhang (each fin and the overhang
// only when its depth is not 0).  Refused, with nothing left: on a
// ground-contact wall; when the new window and those the wall has reach
// the wall's area; when the wall cannot hold it (past its end, or over
// another of its windows: comprobarVentana).  The wall and its windows are
// placed again; `hecha` gets the window.  Marks the change.
Resultado crearVentana(Muro& muro, float posicion, float ancho, const FormaVentana& forma,
                       Ventana** hecha = nullptr);

// Whether the window's wall holds it as it stands: refused with the
// reason when it passes the wall's end or lies over another of its
// windows (the engine would refuse it).
Resultado comprobarVentana(Ventana& ventana);

inline constexpr const char* kVentanaMayorQueMuro =
    "El área de la ventana definida es mayor que el área del cerramiento.\n";
inline constexpr const char* kVentanaEnTerreno =
    "No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno";

}  // namespace ordenes
