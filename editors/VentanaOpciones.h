#pragma once
// What the main window asks of the options window, a long-lived window of the
// work area.  It follows the open project's notices: open, its
// thermal-bridge tab is filled again.
#include <functional>

#include "core/Notificaciones.h"

class QMdiArea;

class VentanaOpciones : public notificaciones::OyenteProyecto {
 public:
  VentanaOpciones() { notificaciones::escucharProyecto(*this); }
  ~VentanaOpciones() override { notificaciones::dejarDeEscucharProyecto(*this); }
  VentanaOpciones(const VentanaOpciones&) = delete;
  VentanaOpciones& operator=(const VentanaOpciones&) = delete;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Refills its thermal-bridge tab.
  virtual void llenarPuentesTermicos() = 0;
  // Filled (its thermal-bridge tab too) and shown.
  virtual void mostrarOpciones() = 0;
  // What its "Siguiente" runs: the main window's geometry command.
  std::function<void()> siguiente;
  // Runs each time the user has closed the window by its own control (its
  // × or Ctrl+F4): the command that showed it lets its button up.
  std::function<void()> alCerrar;

  void proyectoAbierto() final { llenarPuentesTermicos(); }
};
