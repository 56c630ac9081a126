#pragma once
// The thermal-bridge page of the options window: per junction kind, the
// library bridges of the building's climate zone and of the kind's group,
// the chosen one's psi and fRsi and a picture of the junction.  It resets
// the project's bridges to the zone's defaults, copies a picked library
// bridge into the page, writes the page back on "Aceptar", and before an
// engine input is written marks the kinds whose values differ from their
// library bridge.  The library is the standard thermal-bridge list.
//
// One per run; it reaches the open project's bridges through the function
// it is given (the project may make them anew), and the page's form is
// handed to it on every showing.
#include <functional>
#include <string>
#include <vector>

#include "core/Vista.h"

class PuentesTermicos;
class QLabel;
class TforVentanaOpciones;

class VistaPuentesTermicos : public Vista {
 public:
  explicit VistaPuentesTermicos(std::function<PuentesTermicos*()> puentes) : modelo_(std::move(puentes)) {}

  void ponFormulario(TforVentanaOpciones* formulario) { formulario_ = formulario; }
  void ponZona(const std::string& zona) { zona_ = zona; }
  const std::string& dameZona() const { return zona_; }

  // The model back to the defaults: each kind's default bridge and, when
  // that bridge is one of the zone's of the kind's group, its psi and fRsi.
  void rellenarFormulario();
  // rellenar, then the pictures; the page belongs to the options window.
  int mostrar() override;
  // The page from the model for the building's zone (message 61 without a
  // zone, except in Chilean Spanish); a new zone resets to its defaults.
  void rellenar() override;
  // Each kind's picture: its bridge's own, or the kind's generic one when
  // the page's values are not the bridge's.
  void actualizarFormulario() override;
  // The library bridge picked for kind `tipo` (0..8) into the page.
  void cambiarPuente(int tipo);
  // The page into the model; true when a typed number was refused.
  bool aceptar() override;
  // The modified marks: a kind whose psi or fRsi text differs from its
  // library bridge's.
  void marcarModificados();

  // The zone's bridge names of a group, in library order.
  static std::vector<std::string> puentesDeZona(const std::string& zona, const std::string& grupo);

 private:
  void cargarImagen(QLabel& control, const std::string& imagen);
  void cargarImagenPuente(QLabel& control, const std::string& imagen, int tipo);

  PuentesTermicos* modelo() const { return modelo_ ? modelo_() : nullptr; }

  std::function<PuentesTermicos*()> modelo_;
  TforVentanaOpciones* formulario_ = nullptr;
  std::string zona_;
};
