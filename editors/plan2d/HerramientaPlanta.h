#pragma once
// What each tool of the plan editor is: an object of its own that holds its
// state and its buttons, reaches the plan through what it sees of its editor
// (EditorHerramientasPlanta: the floor and space shown, the vertex grid, the
// drawing, what the window gave) and takes the picture's gestures while one
// of its buttons is down.  The editor asks its tools in a fixed order; the
// first that takes a gesture has it.
#include <cstddef>
#include <optional>
#include <string>

#include "core/Point3.h"

class Espacio;
class Linea;
class Poligono;
class RejillaVertices;
class SuperficiePlano;
class VistaPlano;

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
  // The next press puts the axes' origin under the pointer.
  Ejes,
};
inline constexpr int kHerramientas = 12;

// What a tool sees of the plan editor (EditorPlanta implements it).
class EditorHerramientasPlanta {
 public:
  virtual ~EditorHerramientasPlanta() = default;

  // --- The floor, the space and the outline shown -----------------------------
  virtual const std::string& plantaActual() const = 0;
  virtual const std::string& espacioActual() const = 0;
  // The current space of the model (null: none).
  virtual Espacio* espacioActualModelo() const = 0;
  virtual Poligono* poligonoActual() const = 0;
  // The vertices of the outline being edited, as the tools count them.
  virtual int nVertices() const = 0;
  virtual void ponNVertices(int n) = 0;

  // --- The vertex grid -------------------------------------------------------
  virtual RejillaVertices& rejilla() = 0;
  virtual void prepararRejillaVertices() = 0;
  virtual void mostrarVertices() = 0;
  virtual bool seleccionarCelda(int fila, int columna) = 0;
  // The grid's selected row leaves `fila` (for row 2, or row 1 when `fila`
  // is 1), so that the row can be rewritten under it.
  virtual void apartarFilaActual(int fila) = 0;
  // A row's plan point, written as the grid shows it.
  virtual void ponFilaVertice(int fila, float x, float y) = 0;
  virtual void leerRejillaEnCoordenadas() = 0;
  virtual bool actualizarPoligonoDesdeRejilla() = 0;
  // The outline checked (a refusal shown, the outline left as it was).
  virtual bool comprobarPoligono() = 0;

  // --- The picture and its transform ------------------------------------------
  virtual SuperficiePlano& superficie() = 0;
  virtual const VistaPlano& vista() const = 0;
  // The grid size of a calibration: the view's, its box's and the defaults'.
  virtual void ponTamCuadricula(float tamCuadricula) = 0;
  // The plan point of an image pixel.
  virtual Point3 puntoPlano(int x, int y) const = 0;
  // A marker at a bitmap pixel.
  virtual void punto(int x, int y, int color, int ancho) = 0;
  // A rubber band from (x0, y0) in bitmap pixels to the pixel (x, y).
  virtual void dibujarProvisional(int x, int y, int color, int ancho, float x0, float y0) = 0;
  virtual void redibujar() = 0;

  // --- Points, lines and the press --------------------------------------------
  virtual std::optional<Point3> buscarPuntoCercano(float x, float y) const = 0;
  // The snap point, passing over one line (the one being drawn).
  virtual std::optional<Point3> puntoCercano(float x, float y, const Linea* fuera) const = 0;
  virtual Linea* lineaNombrada(const std::string& nombre) const = 0;
  virtual void ajustarLineaAContorno(Linea& linea) = 0;
  // The plan point of the press the edge picks go by.
  virtual void ponPuntoPulsado(float x, float y) = 0;
  // The current space's edge under that point becomes its outline's
  // "Contorno".
  virtual void seleccionarLadoPulsado() = 0;
  // The floor the roof view was filled for (empty: none).
  virtual const std::string& plantaCubiertas() const = 0;

  // --- Buttons and what the tools ask of the window ---------------------------
  virtual bool pulsado(Herramienta h) const = 0;
  virtual void pedirPuntosCalibracion() = 0;
  // The plan underlay calibrated by two points marked on it (bitmap pixels):
  // the real distance between them asked (the window's dialog; nothing
  // changes without one or when it is closed), the grid size set so that
  // they lie that far apart, and the axes' origin put on the first.
  virtual void calibrarPlano(float x0, float y0, float x1, float y1) = 0;
  // The axes' origin at a bitmap point: the building follows its axes, the
  // underlay stays where it shows.
  virtual void situarEjes(float x, float y) = 0;
  // The levels of a roof line's ends; the name of a new element: false
  // when the window has no dialog or the user cancelled it.
  virtual bool pedirCotas(float& cota1, float& cota2) = 0;
  virtual bool pedirNombre(std::string& nombre) = 0;

 protected:
  EditorHerramientasPlanta() = default;
  EditorHerramientasPlanta(const EditorHerramientasPlanta&) = default;
  EditorHerramientasPlanta& operator=(const EditorHerramientasPlanta&) = default;
};

class HerramientaPlanta {
 public:
  explicit HerramientaPlanta(EditorHerramientasPlanta& editor) : editor_(editor) {}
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
  bool abajo(Herramienta h) const { return editor_.pulsado(h); }

  EditorHerramientasPlanta& editor_;
};
