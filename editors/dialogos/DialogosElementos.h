#pragma once
// The property dialogs of the building's elements that the editors open
// through dialogosEditor(): a window, an interior wall, a wall or floor in
// contact with the ground and a Trombe wall.  Each opener makes the
// element's presenter, shows its dialog modally and deletes it; it answers
// whether the dialog was accepted.
class DialogosEditor;

// Registers the openers, one per element type code (the program does it
// when it starts).
void registrarDialogosElementos(DialogosEditor& dialogos);
