#pragma once
// The slab tool of the 3D editor: the automatic floors and ceilings of the
// current floor, the tool with its eight kinds, a press giving the space
// under it a slab equal to its outline ("Igual al Espacio"), and slabs
// drawn by hand ("Manual") on the markers of the floor and its neighbours.
#include <vector>

#include "editors/escena3d/EsferasAuxiliares.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "platform/Escena3D.h"

class HerramientaForjados : public HerramientaEditor3D {
 public:
  // Its menu's entries are its own controls: the kinds, the definition
  // modes and "Fin".
  explicit HerramientaForjados(EditorHerramientas3D& editor);

  bool* interruptor(Interruptor i) override { return i == Interruptor::Forjado ? &activa_ : nullptr; }
  // Its press, while it is on: a slab (pulsar).
  std::optional<Pulsacion> pulsacion() const override {
    return activa_ ? std::optional<Pulsacion>(Pulsacion::Forjado) : std::nullopt;
  }
  void pulsar(Pulsacion, const plataforma::PuntoEscena& p) override { pulsar(p); }
  // A floor that took its spaces from its model floor gets its automatic
  // slabs.
  void espaciosCopiados() override { ToolButton5Click(false); }

  // Automatic slabs of the current floor: floors of its spaces, ceilings of
  // the floor below's (or ground or exterior floors without one), adiabatic
  // between repeated floors.  `conEmisor` false (the end of a floor's
  // creation) skips the tool checks.
  void ToolButton5Click(bool conEmisor = true);
  // The tool on (the markers of the floor and its neighbours) or off.
  void btnForjadosClick(bool conEmisor = true);
  // A slab kind of the menu chosen (1 to 8; the entries "SueloTerreno",
  // "SueloInterior", "SueloExterior", "TechoTerreno", "TechoInterior",
  // "TechoExterior", "SueloAdiabatico", "TechoAdiabatico"): the slab drawn
  // by hand is finished first.
  void elegirTipoForjado(int tipo);
  // "Fin": the slab drawn by hand finished, the tool off.
  void btnFin2Click();
  // A press of the tool: "Igual al Espacio", the space under the point gets
  // its floor or ceiling of the kind; "Manual", the marker whose sphere
  // holds the point is the slab's next vertex.
  void pulsar(const plataforma::PuntoEscena& p);
  // The menu's definition modes ("Igual al Espacio", "Manual") and marker
  // views ("Suelo", "Techo").
  void btnForjadoAutomaticoClick();
  void btnForjadoManualClick();
  void btnSueloClick();
  void btnTechoClick();

  // The kind (1 to 8), the hand-drawn mode, the element drawn by hand of
  // each group (its code; 0: none).
  int tipoForjado() const { return tipoForjado_; }
  void ponTipoForjado(int tipo) { tipoForjado_ = tipo; }
  bool forjadoManual() const { return forjadoManual_; }
  bool primerClic() const { return primerClic_; }
  enum class GrupoForjado { Terreno, Interior, Exterior };
  int forjadoAbierto(GrupoForjado g) const { return forjados_[static_cast<int>(g)]; }
  void ponForjadoAbierto(GrupoForjado g, int codigo) { forjados_[static_cast<int>(g)] = codigo; }
  // The markers of the neighbouring floors and of the crossings.
  EsferasAuxiliares& esferasAuxiliares() { return esferasAuxiliares_; }

 private:
  // The slab drawn by hand of the kind's group finished (fewer than 3
  // vertices: it goes); with `avisar`, that case shows its message and
  // false.
  bool terminarForjadoManual(int tipo, bool avisar);
  void forjadoIgualAlEspacio(const plataforma::PuntoEscena& p);
  void forjadoManualEn(const plataforma::PuntoEscena& p);

  // The menu's definition modes.
  Control& btnForjadoAutomatico_;
  Control& btnForjadoManual_;
  bool activa_ = false;
  int tipoForjado_ = 0;
  bool forjadoManual_ = false;
  bool primerClic_ = true;
  int forjados_[3] = {0, 0, 0};
  EsferasAuxiliares esferasAuxiliares_;
};
