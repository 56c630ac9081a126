#pragma once
// The singular-closure tool of the 3D editor: free elements drawn vertex by
// vertex on the markers of the current floor's spaces and on the ends of 3D
// auxiliary lines, owned by a space, finished as roofs or as the kind chosen
// in "Tipo de Elemento" (exterior wall, ground contact, Trombe wall, party
// wall), or made into building shades.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "editors/vista3d/HerramientaEditor3D.h"
#include "platform/Escena3D.h"

class BuildingShade;
class Muro;

class HerramientaSingulares : public HerramientaEditor3D {
 public:
  // The entries of "Tipo de Elemento" (a roof ticked), its own controls.
  explicit HerramientaSingulares(EditorHerramientas3D& editor);

  bool* interruptor(Interruptor i) override { return i == Interruptor::Cubierta ? &activa_ : nullptr; }
  // Its press, while it is on: the next vertex (pulsar).
  std::optional<Pulsacion> pulsacion() const override {
    return activa_ ? std::optional<Pulsacion>(Pulsacion::Cubierta) : std::nullopt;
  }
  void pulsar(Pulsacion, const plataforma::PuntoEscena& p) override { pulsar(p); }
  // Another tool starts: the element finished and the tool off (cerrar);
  // beside the far shades, the tool off and the element left as it is.
  void parar() override { cerrar(); }
  void apartar() override;
  // "Nuevo Elemento" (siguienteElemento) and "Fin" (cerrar) while the tool
  // is on.
  bool nuevoElemento() override;
  bool fin() override;

  // The tool's button: on, the spaces of the current floor show their
  // markers; off, the element being drawn stays as it is.
  void btnCrearCubiertasClick(bool conEmisor = true);
  // An entry of "Tipo de Elemento" chosen: it is ticked and becomes the
  // default (its prompt shown).
  void Cubierta2Click(const std::string& entrada);
  // A press of the tool: the marker of a space of the current floor or the
  // end of a 3D line whose sphere holds the point is the next vertex; the
  // first decides the owning space (the one space at the vertex, the
  // floor's one space, or the user's choice).
  void pulsar(const plataforma::PuntoEscena& p);
  // "Nuevo Elemento": the element being drawn finished, the tool stays on
  // for the next.
  void siguienteElemento();
  // The element being drawn finished and the tool off, its markers gone
  // (false: the tool was off).
  bool cerrar();
  // The element being drawn finished as the kind ticked (none: with
  // "Elemento de Sombra" ticked, a building shade of the points).
  void terminarElementoEnCurso();
  // A building shade named "Sombra" and a counter, from the element's
  // outline (the element goes) or, without one, from the points collected;
  // null when none was made.
  BuildingShade* terminarElementoSombra(Muro* elemento);
  // The finished element made another kind in its space (it goes).
  Muro* convertirEnCerramientoExterior(Muro& elemento);
  Muro* convertirEnMedianera(Muro& elemento);
  Muro* convertirEnMuroTrombe(Muro& elemento);
  Muro* convertirEnContactoTerreno(Muro& elemento);
  // The element being drawn (null: none).
  Muro* muroEnCurso() const;

 private:
  Muro* convertirMuro(Muro& elemento, std::uint8_t tipo, const char* sufijo);
  // The entries of "Tipo de Elemento", in the menu's order.
  std::array<Control*, 7> tipos();

  // The entries of "Tipo de Elemento".
  Control& Cubierta2_;
  Control& CerramientoInterior2_;
  Control& CerramientoExterior2_;
  Control& CerramientoContactoconTerreno2_;
  Control& MuroTrombe2_;
  Control& Medianera2_;
  Control& ElementodeSombra1_;
  bool activa_ = false;
  int muroEnCurso_ = 0;
  // The vertices of the spaces sharing the first point.
  std::vector<int> indicesElemento_;
  // The entry of "Tipo de Elemento" ticked.
  std::string tipoPorDefecto_;
};
