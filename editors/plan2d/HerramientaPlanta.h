#pragma once
// What each tool of the plan editor is: an object of its own that holds its
// state and its buttons, reaches the plan through the editor (the floor and
// space shown, the vertex grid, the drawing, what the window gave) and takes
// the picture's gestures while one of its buttons is down.  The editor asks
// its tools in a fixed order; the first that takes a gesture has it.
#include <cstddef>

#include "core/Point3.h"

class EditorPlanta;

// The tool buttons.  Those of group 1 (line, rectangle, polyline, move and
// delete vertex) exclude each other; each other tool is a group of its own,
// whose click raises the others it names.
enum class Herramienta {
  CrearEspacio,
  Linea,
  Rectangulo,
  PoliLinea,
  Desplaza,
  Borra,
  LineaCubierta,
  DefCubierta,
  Sombra,
  Ventana,
  Regla,
};
inline constexpr int kHerramientas = 11;

class HerramientaPlanta {
 public:
  explicit HerramientaPlanta(EditorPlanta& editor) : editor_(editor) {}
  virtual ~HerramientaPlanta() = default;
  HerramientaPlanta(const HerramientaPlanta&) = delete;
  HerramientaPlanta& operator=(const HerramientaPlanta&) = delete;

  // The button when this tool holds it (null: another tool's).
  virtual bool* boton(Herramienta) { return nullptr; }

  // A left press at the pixel (x, y), the plan point p: true when the tool
  // took it.
  virtual bool pulsar(int /*x*/, int /*y*/, const Point3& /*p*/) { return false; }
  // A move with the left button down: true when the tool took it.
  virtual bool arrastrar(int /*x*/, int /*y*/) { return false; }
  // The rubber band of a drag, which the editor has drawn on every second
  // move: whether the tool has one now, and the band to the pixel.
  virtual bool conBanda() const { return false; }
  virtual void banda(int /*x*/, int /*y*/) {}
  // The left release: true when the tool took it.
  virtual bool soltar(int /*x*/, int /*y*/, const Point3& /*p*/) { return false; }
  // An empty project: what the tool was doing is forgotten (its buttons
  // stay as they are).
  virtual void reiniciar() {}

 protected:
  bool abajo(Herramienta h) const;

  EditorPlanta& editor_;
};
