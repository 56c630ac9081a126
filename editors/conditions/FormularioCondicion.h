#pragma once
// An operating condition in the pages of the operating-conditions window
// and back: every control carries one attribute of the condition by name,
// the option pairs its choice flags ("Persona", "KW ilu", "KW equ", "Usa
// caudal"), the peak-load buttons its "Carga punta" and the level buttons
// its "Nivel".  The condition converts and bounds what it is given.
//
// A control left as it was shown gives nothing back: an unedited condition
// shown and read again stays exactly as it was, also where a value lies
// outside what the pages offer (a schedule the lists do not hold, a level
// the window does not show, a value its edit shows rounded).
class CondicionOperacion;
class TforVentanaAsignarPropiedades;

// Fills the pages and the name box with the condition, and sets which
// edits are open and each control's colour.  Does not show the window.
void mostrarCondicion(CondicionOperacion& condicion, TforVentanaAsignarPropiedades& ventana);
// Takes the pages into the condition; its name becomes the name box's text.
void leerFormularioCondicion(CondicionOperacion& condicion, TforVentanaAsignarPropiedades& ventana);
// Opens the lighting-power edit of the unit chosen, closes the other.
void actualizarEdicionIluminacion(TforVentanaAsignarPropiedades& ventana);
