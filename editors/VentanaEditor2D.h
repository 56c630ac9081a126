#pragma once
// What the main window asks of the 2D floor-plan editor, a long-lived window
// of the work area.  It follows the open project's notices: emptied, its
// working state goes.
#include <string>

#include "core/Notificaciones.h"

class QMdiArea;

class VentanaEditor2D : public notificaciones::OyenteProyecto {
 public:
  VentanaEditor2D() { notificaciones::escucharProyecto(*this); }
  ~VentanaEditor2D() override { notificaciones::dejarDeEscucharProyecto(*this); }
  VentanaEditor2D(const VentanaEditor2D&) = delete;
  VentanaEditor2D& operator=(const VentanaEditor2D&) = delete;
  // Made once at start, a child window of the work area.
  virtual void crear(QMdiArea* area) = 0;
  // The floor the editor shows (empty: none).
  virtual std::string plantaEditor() const = 0;
  // Shown with the elevation and the grid size in its boxes, its vertex grid
  // filled and its drawing repainted.
  virtual void mostrarEditor(float cota, float tamCuadricula) = 0;
  // Empties its working state (a new or closed project).
  virtual void reiniciar() = 0;
  // The program closes: the editor closes and forgets the building.
  virtual void cerrar() = 0;

  void proyectoVaciado() final { reiniciar(); }
};
