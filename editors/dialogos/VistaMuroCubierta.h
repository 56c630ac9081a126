#pragma once
// The roof dialog: the construction and the element's openings, previewed
// alone.  A space's own ceiling (its name holds "Techo") offers no
// openings; the tilt is never shown nor written.
#include "editors/dialogos/VistaPared.h"
#include "model/envelope/MuroCubierta.h"

class TforVentanaMuroCubierta : public TforVentanaPared {
 public:
  TforVentanaMuroCubierta(QWidget* propietario, VistaPared* vista);
};

class VistaMuroCubierta : public VistaPared {
 public:
  explicit VistaMuroCubierta(MuroCubierta& cubierta, QWidget* propietario = nullptr);

  // A ceiling hides the grid, the window-type box, the position and size
  // boxes and the four opening buttons; any other element shows them with
  // the openings caption of the language.
  void actualizarFormulario() override;

 protected:
  std::optional<EncuadrePared> encuadre(const std::vector<Punto3d>& puntos, Vedificio* escena) override;
};
