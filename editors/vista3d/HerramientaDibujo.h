#pragma once
// The 3D editor's drawing of the building: floors (drawn vertex by vertex or
// taken from a model floor), the vertex tools on the outline being drawn,
// spaces and the walls of the current floor.
#include "core/Point3.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "platform/Escena3D.h"

class Espacio;
class Poligono;

class HerramientaDibujo : public HerramientaEditor3D {
 public:
  explicit HerramientaDibujo(EditorHerramientas3D& editor);

  bool* interruptor(Interruptor i) override;
  // The vertex tools' presses: appended, inserted, deleted.
  std::optional<Pulsacion> pulsacion() const override;
  void pulsar(Pulsacion pulsacion, const plataforma::PuntoEscena& p) override;
  // "Nuevo Elemento": the floor or space being drawn ends and the next
  // starts.  "Fin": the floor or space being drawn ends (one of fewer than
  // 3 vertices is discarded); a 2D line tool on beside a space gives way.
  bool nuevoElemento() override;
  bool fin() override;
  // A new or closed project: no outline drawn.
  void reiniciar() override { numVerticesPlanta_ = 0; }

  // Each creation tool's button; `conEmisor` false is the call "Nuevo
  // Elemento" makes to begin the next floor or space.  A floor: a click
  // starts one (its dialog, then its outline drawn or taken from the model
  // floor); a click while one is drawn ends it (an outline of fewer than 3
  // vertices discards it).  Spaces: a click switches the tool, each space
  // starts with an empty outline that the clicks draw.
  void btnCrearPlanta1Click(bool conEmisor = true);
  void btnCrearEspacioClick(bool conEmisor = true);
  // The walls of every space of the current floor.
  void btnCrearMurosClick();
  // The vertex tools' buttons: append, insert, delete.
  void btnPoliLineaClick();
  void btnInsertarVerticeClick();
  void btnBorrarClick();
  // The presses of the vertex tools, world points in metres.
  void dibujarVertice(const plataforma::PuntoEscena& p);
  void insertarVertice(const plataforma::PuntoEscena& p);
  void borrarVertice(const plataforma::PuntoEscena& p);
  // The plan point snapped for the outline being drawn
  // (editor3d::ajustarAVertice); false when nothing is near.
  bool ajustarAVertice(float& x, float& y);
  // The floor or space being drawn closed: its markers take the colour of
  // a finished space.
  void cerrarEspacio(Espacio& espacio);

  // The vertices of the outline drawn at its last vertex press; a floor
  // whose one space is made when its outline is finished; the insert
  // tool's first press (the vertex after which the next goes) to come.
  int numVerticesPlanta() const { return numVerticesPlanta_; }
  bool plantaPendiente() const { return plantaPendiente_; }
  bool insertarVerticePrimerPaso() const { return insertarVerticePrimerPaso_; }

 private:
  void terminarPlanta();
  void descartarPlanta();
  void empezarEspacio();
  void descartarEspacio();
  // A point of the building in the frame of the outline being drawn: the
  // floor's while a floor is drawn, else the space's (none: as it is).
  Point3 enMarcoDelContorno(float x, float y) const;
  float radioSeleccion() const;

  bool planta_ = false;
  bool espacio_ = false;
  bool poliLinea_ = false;
  bool insertarVertice_ = false;
  bool borrarVertices_ = false;
  int numVerticesPlanta_ = 0;
  bool plantaPendiente_ = false;
  bool insertarVerticePrimerPaso_ = true;
  int aristaSeleccionada_ = -1;
};
