#pragma once
// What the main window and the condition window ask of the schedule editor,
// a long-lived window of the work area.  It follows the open project's
// notices: emptied, it shows no schedule; open, in the peak-load edition
// (which edits the project's own schedules), its tree shows the project's.
#include <functional>

#include "core/Notificaciones.h"
#include "core/Version.h"

class QMdiArea;

class VentanaHorarios : public notificaciones::OyenteProyecto {
 public:
  VentanaHorarios() { notificaciones::escucharProyecto(*this); }
  ~VentanaHorarios() override { notificaciones::dejarDeEscucharProyecto(*this); }
  VentanaHorarios(const VentanaHorarios&) = delete;
  VentanaHorarios& operator=(const VentanaHorarios&) = delete;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // Its tree rebuilt from the project's annual schedules.
  virtual void cargarHorariosProyecto() = 0;
  // Its grids, its tree's groups and its current schedule emptied (a
  // project closed, made or opened); no schedule is deleted.
  virtual void limpiar() = 0;
  // Brought forward, not modal (the condition window's schedule buttons).
  virtual void mostrarHorarios() = 0;
  // What its "Aceptar" hands back to, once it has stored the schedule
  // edited (the condition window shows itself again).
  virtual void ponAlAceptar(std::function<void()> alAceptar) = 0;

  void proyectoVaciado() final { limpiar(); }
  void proyectoAbierto() final {
    if (Version::dameInstancia()->dameVersion() == Version::kPelmar) cargarHorariosProyecto();
  }
};
