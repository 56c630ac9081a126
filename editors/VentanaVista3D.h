#pragma once
// What the main window asks of the 3D view and editor, with its window of the
// building's element tree: a long-lived window of the work area.  Its floor
// list follows the building by itself (ListaPlantas.h), and the view follows
// the open project's notices: emptied, the scene is drawn again (empty, as
// an editor with its lines) and the editor's working state goes; open, the
// building is seen from above.
#include <functional>

#include "core/Notificaciones.h"

class QMdiArea;

class VentanaVista3D : public notificaciones::OyenteProyecto {
 public:
  VentanaVista3D() { notificaciones::escucharProyecto(*this); }
  ~VentanaVista3D() override { notificaciones::dejarDeEscucharProyecto(*this); }
  VentanaVista3D(const VentanaVista3D&) = delete;
  VentanaVista3D& operator=(const VentanaVista3D&) = delete;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // The element-tree window is open.
  virtual bool arbolAbierto() const = 0;
  // Closes it (the view's tree button is released).
  virtual void cerrarArbol() = 0;
  // The roof-creation tool is down (singular elements are being made).
  virtual bool creandoCubiertas() const = 0;
  // Rebuilds the scene of the building: as a viewer (the creation tools
  // disabled, the auxiliary lines hidden), or as an editor with its lines.
  virtual void redibujarEdificio() = 0;
  virtual void redibujarEdificioConLineas() = 0;
  // Empties the editor's working state (a new or closed project).
  virtual void reiniciar() = 0;
  // Every element kind shown.
  virtual void mostrarTodo() = 0;
  // The building seen from above.
  virtual void vistaPlanta() = 0;
  // Shown: its axes rebuilt, the work plane placed at the current level.
  virtual void mostrar3D() = 0;
  // The program closes: the view closes and forgets the building.
  virtual void cerrar() = 0;
  // Runs each time the user has closed the view by its own control (its ×
  // or Ctrl+F4), after its element tree: the command that showed it lets
  // its button up.
  std::function<void()> alCerrar;

  void proyectoVaciado() final {
    redibujarEdificioConLineas();
    reiniciar();
  }
  void proyectoAbierto() final { vistaPlanta(); }
};
