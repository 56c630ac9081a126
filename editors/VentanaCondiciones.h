#pragma once
// What the main window asks of the operating-conditions window, a long-lived
// window of the work area.
#include <functional>

class QMdiArea;

class VentanaCondiciones {
 public:
  virtual ~VentanaCondiciones() = default;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Shown for `niveles` design levels, its tree of floors and spaces filled.
  virtual void mostrarCondiciones(int niveles) = 0;
  // Shown with its tree filled again and the design levels it has (the 3D
  // view's button, the schedule editor once it has stored a schedule).
  virtual void abrirCondiciones() = 0;
  // Runs each time the user has closed the window by its own control (its
  // × or Ctrl+F4): "COF" comes up.
  std::function<void()> alCerrar;
};
