#pragma once
// The child windows of a work area (QMdiArea) that the user closes: a title
// bar with its ×, and Ctrl+F4 on the program's window for the active one.
// Closing hides the child window; the form it holds lives on for its next
// showing.
#include <functional>

class QMdiArea;
class QObject;
class QMdiSubWindow;
class QWidget;

namespace plataforma {

// The form in a new child window of the area, hidden, whose × (and Ctrl+F4)
// hides it; `alCerrar` runs after each close.
QMdiSubWindow* alojarCerrable(QMdiArea& area, QWidget* formulario, std::function<void()> alCerrar = {});

// `alCerrar` runs after each close of the child window, until the object
// returned (the window's own) is deleted.
QObject* alCerrarHija(QMdiSubWindow* ventana, std::function<void()> alCerrar);

// A child window without a title bar that is closed by a control of its
// own: Ctrl+F4 closes it too.
void marcarCerrable(QMdiSubWindow* ventana);

// Ctrl+F4 on the window closes the area's active child window when it was
// marked closable or has a title bar with its close button (which, under
// Windows' key scheme, closes on Ctrl+F4 by itself); any other stays.
void atajoCerrarHija(QWidget& ventana, QMdiArea& area);

// When a child window of the area is hidden (closed), the topmost one still
// shown becomes the active one, as the user sees it uncovered: it answers
// its first click and refreshes as it does when activated.  A child window
// shown again shows its form (which its close had closed too) and, when
// maximised, fills the area as it is now.
void activarLaDescubierta(QMdiArea& area);

}  // namespace plataforma
