#pragma once
// Every modal showing of the programs' dialogs goes through one call, so that
// tests record the dialogs shown instead of waiting for a person.
#include <functional>

class QDialog;

namespace formularios {

// Shows the dialog modally and returns its result (QDialog::exec unless a
// test installed its own).
int mostrarModal(QDialog& dialogo);

// Installs another showing; an empty function restores QDialog::exec.
// Returns the one installed before.
using Mostrador = std::function<int(QDialog&)>;
Mostrador instalarMostrador(Mostrador mostrador);

} // namespace formularios
