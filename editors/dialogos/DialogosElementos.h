#pragma once
// The property dialogs of the building's elements that the editors open
// through dialogosEditor(): a window, an interior wall, a wall or floor in
// contact with the ground, a Trombe wall, an exterior wall and a roof
// element.  Each opener makes the element's presenter, shows its dialog
// modally and deletes it; it answers whether the dialog was accepted.
#include "editors/EdicionElementos.h"

class DialogosEditor;

// Registers the openers, one per element type code (the program does it
// when it starts).
void registrarDialogosElementos(DialogosEditor& dialogos);

// The 3D view's element editing over dialogosEditor(): the element's dialog
// registered for its kind (a shade's through the shade entry); the program
// registers one for every kind the view edits.
class EdicionConDialogos : public EdicionElementos {
 public:
  void editar(Dialogo dialogo, ObjetoBase& elemento) override;
};
