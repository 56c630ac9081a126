#pragma once
// The long-lived windows of the editors that the main window drives, one
// interface each.  The program makes them in its entry, tests their
// recording versions (tests/support/VentanasGrabadas.h); the main window is
// given every one.  Not owned.
#include "editors/VentanaCondiciones.h"
#include "editors/VentanaDescripcion.h"
#include "editors/VentanaEditor2D.h"
#include "editors/VentanaHorarios.h"
#include "editors/VentanaOpciones.h"
#include "editors/VentanaVista3D.h"

struct VentanasEditores {
  VentanaEditor2D* editor2D = nullptr;
  VentanaVista3D* vista3D = nullptr;
  VentanaHorarios* horarios = nullptr;
  VentanaDescripcion* descripcion = nullptr;
  VentanaOpciones* opciones = nullptr;
  VentanaCondiciones* condiciones = nullptr;
};
