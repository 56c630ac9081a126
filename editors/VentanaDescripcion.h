#pragma once
// What the main window asks of the project description dialog, a long-lived
// window of the work area.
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
};
