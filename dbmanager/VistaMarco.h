#pragma once
// The editor of the "Marcos" page: a frame's name, its thermal
// transmittance, its absorptance and its (hidden) width.  Made for each
// request; the frame's setters keep the ranges and defaults.
#include "core/Vista.h"

class Marco;
class TforGestorBD;

class VistaMarco : public Vista {
 public:
  // The frame and the window (neither owned).
  VistaMarco(Marco* marco, TforGestorBD* formulario);

  bool aceptar() override;
  // A library frame cannot be edited.
  void actualizarFormulario() override;
  int mostrar() override;
  void rellenar() override {}

 private:
  Marco* marco;
  TforGestorBD* formulario;
};
