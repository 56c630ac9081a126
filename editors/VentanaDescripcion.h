#pragma once
// What the main window asks of the project description dialog, a long-lived
// window of the work area.  It follows the open project's notices: open, it
// is filled from the project (not shown).
#include <functional>

#include "core/Notificaciones.h"

class QMdiArea;

class VentanaDescripcion : public notificaciones::OyenteProyecto {
 public:
  VentanaDescripcion() { notificaciones::escucharProyecto(*this); }
  ~VentanaDescripcion() override { notificaciones::dejarDeEscucharProyecto(*this); }
  VentanaDescripcion(const VentanaDescripcion&) = delete;
  VentanaDescripcion& operator=(const VentanaDescripcion&) = delete;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Filled from the building and the locality; shown when `abrir`.
  virtual void mostrarDescripcion(bool abrir) = 0;
  // Its fields as a new project has them.
  virtual void reiniciarDescripcion() = 0;
  // Runs each time the user has closed the window by its own control (its
  // × or Ctrl+F4): the command that showed it lets its button up.
  std::function<void()> alCerrar;

  void proyectoAbierto() final { mostrarDescripcion(false); }
};
