#pragma once
// What each drawing tool of the 3D editor is: an object of its own that
// holds its state and its switches, reaches the view through the editor
// (the current floor and space, the controls, the scene, what the window
// gave) and joins the editor's dispatch of presses and menu commands.  The
// tools know nothing of one another: what one must hear of another (a tool
// starts, "Fin", "Nuevo Elemento", a floor that took its spaces from its
// model floor) the editor tells every tool through this base.
#include <cstddef>

#include "platform/Escena3D.h"

class Editor3D;
class ElementoEnMarcadores;
class Vedificio;

// The switches of the creation tools: a floor, a space, the vertex tools on
// the outline being drawn, the singular closures, the slabs, the windows,
// the far shades, the 2D and 3D auxiliary lines (and a line begun), the
// dividing polyline.
enum class Interruptor {
  Linea,
  PoliLinea,
  Dividir,
  Cubierta,
  Espacio,
  Planta,
  BorrarVertices,
  Sombra,
  Ventana,
  LineaCumbre,
  Forjado,
  InsertarVertice,
  LineaIniciada,
};
inline constexpr std::size_t kInterruptores = 13;

class HerramientaEditor3D {
 public:
  explicit HerramientaEditor3D(Editor3D& editor) : editor_(editor) {}
  virtual ~HerramientaEditor3D() = default;
  HerramientaEditor3D(const HerramientaEditor3D&) = delete;
  HerramientaEditor3D& operator=(const HerramientaEditor3D&) = delete;

  // The switch when this tool holds it (null: another tool's).
  virtual bool* interruptor(Interruptor) { return nullptr; }

  // --- What the editor tells every tool (each does nothing by default) ------
  // Another tool is about to start: what this one has half drawn is given
  // up, after asking; false when the user keeps it (the other tool does
  // not start).
  virtual bool cederPaso() { return true; }
  // Another tool starts: the element being drawn finished, the tool off.
  virtual void parar() {}
  // Another tool starts beside this one: the tool off, the element being
  // drawn left as it is.
  virtual void apartar() {}
  // "Nuevo Elemento": the element being drawn ends and the next begins;
  // false when this tool is drawing nothing (the next tool is asked).
  virtual bool nuevoElemento() { return false; }
  // "Fin": what is drawn ends; false when the user keeps a half-drawn
  // element (the command stops there).
  virtual bool fin() { return true; }
  // The current floor has just taken its spaces from its model floor.
  virtual void espaciosCopiados() {}
  // A new or closed project: nothing drawn.
  virtual void reiniciar() {}
  // The tools that draw by dragging (the press begins, the release ends):
  // whether a drag is under way; the drag dropped (a release away from the
  // work plane); the drag finished at the release's world point (false:
  // nothing to be marked changed).
  virtual bool arrastrando() const { return false; }
  virtual void abandonarArrastre() {}
  virtual bool soltarEn(const plataforma::PuntoEscena&) { return true; }

  // The outline tools' warning before a vertex is added to an outline of n
  // vertices: at 29, message 52; above, message 53 (never in Chilean).
  static void avisarVertices(int n);

 protected:
  // The editor's scene (none in some tests) and the element being drawn on
  // markers.
  Vedificio* escena() const;
  ElementoEnMarcadores& enCurso();

  Editor3D& editor_;
};
