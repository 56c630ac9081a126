#pragma once
// The dialogs of the building's larger parts that the editors open through
// dialogosEditor(): a space and an existing floor (by their type codes), the
// new floor, the general data and the shades.  What they need of the main
// window comes in EntornoPropiedades.
#include <functional>
#include <string>

class DialogosEditor;

struct EntornoPropiedades {
  // The locality of the open project's description, which the general data
  // take on "Aceptar".
  std::function<std::string()> localidadDescripcion;
};

// Registers the openers (the program does it when it starts).
void registrarDialogosPropiedades(DialogosEditor& dialogos, EntornoPropiedades entorno);
