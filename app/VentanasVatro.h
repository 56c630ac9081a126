#pragma once
// What the main window asks of the other long-lived windows of the program:
// the 2D editor, the 3D view, the project description, the options and the
// condition windows.  Each is created once at start and lives until the
// program ends.  Until a window is part of the program its operations do
// nothing, so the main window runs without it.
#include <string>
#include <vector>

class QMdiArea;
class QWidget;

class VentanasVatro {
 public:
  virtual ~VentanasVatro() = default;

  // Creates the long-lived windows (the MDI area is their parent).
  virtual void crear(QMdiArea* area) {}
  // The 3D view's building-element tree window is open.
  virtual bool arbolAbierto() const { return false; }
  // Closes it (the 3D view's tree button is released).
  virtual void cerrarArbol() {}
  // The 3D view's roof-creation tool is down (singular elements are being
  // made).
  virtual bool creandoCubiertas() const { return false; }
  // The 3D view copies each interior wall's neighbour data onto the
  // neighbouring space.
  virtual void actualizarVecinos() {}
  // Rebuilds the 3D scene of the building.
  virtual void redibujarEdificio() {}
  // Empties the 2D editor and the 3D editor's working state (new or closed
  // project).
  virtual void reiniciarEditores() {}
  // Refills the thermal-bridge tab of the options window.
  virtual void llenarPuentesTermicos() {}
  // The 3D view shows every element kind.
  virtual void mostrarTodo() {}
  // The 3D view's floor list holds these floors, in order.
  virtual void ponerListaPlantas(const std::vector<std::string>& plantas) {}
  // The 3D view looks at the building from above.
  virtual void vistaPlanta() {}
  // The 3D view shown: its axes rebuilt, the work plane placed at the
  // current level.
  virtual void mostrar3D() {}
  // The floor the 2D editor shows (empty: none).
  virtual std::string plantaEditor() const { return {}; }
  // The 2D editor shown with the elevation and the grid size in its boxes,
  // its vertex grid filled and its drawing repainted.
  virtual void mostrarEditor(float cota, float tamCuadricula) {}
  // The project description dialog filled from the building and the
  // locality; shown when `abrir`.
  virtual void mostrarDescripcion(bool abrir) {}
  // The description dialog's fields as a new project has them.
  virtual void reiniciarDescripcion() {}
  // The options dialog filled (its thermal-bridge tab too) and shown.
  virtual void mostrarOpciones() {}
  // The operating-conditions window for `niveles` design levels, its tree
  // of floors and spaces filled, shown.
  virtual void mostrarCondiciones(int niveles) {}
  // The program closes: the 3D window and the 2D editor are closed and
  // forget the building.
  virtual void cerrar() {}
};
