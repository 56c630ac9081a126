#pragma once
// The exterior-wall dialog: the construction (marked used on "Aceptar"),
// the tilt (shown only in the editions that use it) and the wall's
// openings, previewed among the building's other exterior walls and roof
// elements with the 3D view's axes.
#include "editors/dialogos/VistaPared.h"
#include "model/envelope/ParedExterior.h"

class TforVentanaParedExterior : public TforVentanaPared {
 public:
  TforVentanaParedExterior(QWidget* propietario, VistaPared* vista);

 protected:
  // The preview drawn once more after it is built, nudged by a tiny zoom.
  void FormShow() override;
};

class VistaParedExterior : public VistaPared {
 public:
  explicit VistaParedExterior(ParedExterior& pared, QWidget* propietario = nullptr);

  // The openings controls shown; the openings caption of the language
  // unless the wall is a ceiling (its name holds "Techo").
  void actualizarFormulario() override;

 protected:
  // "Construcción" (marked used) and "Inclinación".
  void escribirValores() override;
  // Copies of the outlines of every exterior wall and roof element of the
  // scene, and of the axes with their labels, which follow the preview's
  // camera.
  void anadirContexto(BCBvtkRenderWindow& panel, Vedificio& escena) override;
  // The normal of the polygon the wall's record shows, when there is one.
  std::optional<EncuadrePared> encuadre(const std::vector<Punto3d>& puntos, Vedificio* escena) override;
};
