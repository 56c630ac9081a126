#pragma once
// The editor of the "Vidrios" page: a glazing's name, its thermal
// transmittance and its solar factor g (empty while undefined).  A glazing
// that may not change (CHANGE = NO) keeps its name and transmittance but
// can still receive its solar factor.  Made for each request.
#include "core/Vista.h"

class Acristalamiento;
class TforGestorBD;

class VistaAcristalamiento : public Vista {
 public:
  // The glazing and the window (neither owned).
  VistaAcristalamiento(Acristalamiento* acristalamiento, TforGestorBD* formulario);

  bool aceptar() override;
  void actualizarFormulario() override;
  int mostrar() override;
  void rellenar() override {}

  // The solar factor typed on the page is there (a glazing is not accepted
  // without one); the message otherwise.
  bool comprobarFactorSolar() const;

 private:
  Acristalamiento* acristalamiento;
  TforGestorBD* formulario;
};
