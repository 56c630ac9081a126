#pragma once
// What the main window asks of the project description dialog, a long-lived
// window of the work area.
#include <functional>

class QMdiArea;

class VentanaDescripcion {
 public:
  virtual ~VentanaDescripcion() = default;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Filled from the building and the locality; shown when `abrir`.
  virtual void mostrarDescripcion(bool abrir) = 0;
  // Its fields as a new project has them.
  virtual void reiniciarDescripcion() = 0;
  // Runs each time the user has closed the window by its own control (its
  // × or Ctrl+F4): the command that showed it lets its button up.
  std::function<void()> alCerrar;
};
