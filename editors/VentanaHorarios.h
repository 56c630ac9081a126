#pragma once
// What the main window asks of the schedule editor, a long-lived window of
// the work area (the operating-conditions window brings it forward).
class QMdiArea;

class VentanaHorarios {
 public:
  virtual ~VentanaHorarios() = default;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Its tree rebuilt from the project's annual schedules.
  virtual void cargarHorariosProyecto() = 0;
  // Its grids, its tree's groups and its current schedule emptied (a
  // project closed, made or opened).
  virtual void limpiar() = 0;
  // Brought forward, not modal (the "..." buttons of the operating-conditions
  // window).
  virtual void mostrarHorarios() {}
};
