#pragma once
// What each drawing tool of the 3D editor is, and what it sees of its
// editor.  A tool is an object of its own that holds its state, its switches
// and its own menu entries, and reaches the view only through
// EditorHerramientas3D, which the editor (Editor3D) implements: the current
// floor, space, outline and level; the creation tools' buttons, by member;
// status, cursor and the window's dialogs; the scene; the change mark; and
// what the tools tell one another.  The tools know nothing of one another:
// what one must hear of another (a tool starts, "Fin", "Nuevo Elemento", a
// floor that took its spaces from its model floor) the editor tells every
// tool through this base, and a press on the view reaches the tool that
// takes it through this base too.  The element commands, the scene's
// rebuilds, the sun and the view's picture see the editor the same way.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editors/vista3d/MenuElementos.h"
#include "platform/Escena3D.h"

class EdicionElementos;
class ElementoEnMarcadores;
class HerramientaEditor3D;
class Planta;
class Poligono;
class QWidget;
class Vedificio;

// One button or menu entry of the window, by its name.  Every name is made
// up front, by the editor or by the tool that owns it: a name no one made
// is a fault (Editor3D::control throws).
struct Control {
  // Caption of an entry, hint of a button.
  std::string texto;
  // Image index of the window's list (10: the check mark of the mode menus;
  // -1: none).
  int imagen = -1;
  // A button pressed, an entry ticked.
  bool abajo = false;
  bool habilitado = true;
  bool visible = true;
};

// The pointer over the view.
enum class CursorVista { Normal, Mover, Zoom, Mano, Espera };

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

// The presses the tools take, in the order the editor serves them: with
// more than one tool on, a press goes to the tool whose press comes first
// (the plan work's tools, which are the window's, come before them all).
enum class Pulsacion {
  FinLinea2D,       // the second end of a 2D auxiliary line
  FinLinea3D,       // the second end of a 3D auxiliary line
  InicioLinea2D,    // the first end of a 2D line
  InicioLinea3D,    // the first end of a 3D line
  Dividir,          // the next vertex of the dividing polyline
  PoliLinea,        // a vertex appended to the outline being drawn
  InsertarVertice,  // a vertex inserted into it
  Ventana,          // a window begun on a space's edge
  Sombra,           // a far shade begun
  Cubierta,         // the next vertex of a singular closure
  Forjado,          // a slab, equal to its space or drawn by hand
  BorrarVertices,   // a vertex deleted from the outline being drawn
};

// The creation tools' buttons of the window's lower toolbar (each its
// control of the same name), which the tools press, release and read.
struct BotonesHerramientas {
  Control& btnMover;
  Control& btnCrearPlanta;
  Control& btnCrearEspacio;
  Control& btnCrearMuros;
  Control& btnCrearVentana;
  Control& btnForjadosA;
  Control& btnForjados;
  Control& btnSombra;
  Control& btnCrearCubiertas;
  Control& btnLinea;
  Control& btnLineaCumbre;
  Control& btnHacha;
  Control& btnUnirEspacios;
  Control& btnBorrar;
  Control& btnPoliLinea;
  Control& btnInsertarVertice;
};

// What a tool of the 3D editor sees of its editor.
class EditorHerramientas3D {
 public:
  virtual ~EditorHerramientas3D() = default;

  // --- The current floor, space, outline and level ---------------------------
  // The current floor (its name; empty: none), the model's floor of that
  // name (null: none), its level.
  virtual const std::string& nombrePlantaActual() const = 0;
  virtual void ponPlantaActual(const std::string& planta) = 0;
  virtual Planta* plantaActualModelo() const = 0;
  virtual float cotaActual() const = 0;
  virtual void ponCotaActual(float cota) = 0;
  // The floor list (the building's floors' names) and its text.
  virtual const std::vector<std::string>& listaPlantas() const = 0;
  virtual void ponerListaPlantas() = 0;
  virtual const std::string& textoListaPlantas() const = 0;
  virtual void ponTextoListaPlantas(const std::string& texto) = 0;
  // The current space and the outline worked on.
  virtual const std::string& nombreEspacioActual() const = 0;
  virtual void ponNombreEspacioActual(const std::string& espacio) = 0;
  virtual Poligono* poligonoActual() const = 0;
  virtual void ponPoligonoActual(Poligono* contorno) = 0;
  virtual void ponEspacioActual(const std::string& espacio, Poligono* contorno) = 0;

  // --- Buttons, switches and a tool's own controls ----------------------------
  virtual BotonesHerramientas& botones() = 0;
  virtual bool modo(Interruptor i) const = 0;
  virtual void ponModo(Interruptor i, bool valor) = 0;
  // A tool's own control (a menu entry of its own) made with its caption;
  // the window finds it by its name.  A name made already is a fault.
  virtual Control& declararControl(const std::string& nombre, const std::string& texto) = 0;
  // One of two entries ticked, the other not.
  virtual void marcarExclusivo(Control& marcada, Control& desmarcada) = 0;
  // The commands of the element menus that a tool supplies.
  virtual void ponOrden(OrdenMenu orden, std::function<void(int codigo)> accion) = 0;

  // --- Status, cursor and the window's dialogs --------------------------------
  // The first panel of the status bar; the pointer.
  virtual void estado(const std::string& texto) = 0;
  virtual void cursor(CursorVista c) = 0;
  // The name dialog of a new element; the two-level dialog of a 3D line's
  // ends: false when the window has none or the user cancelled it.
  virtual bool pedirNombre(std::string& nombre) = 0;
  virtual bool pedirCotas(float& cota0, float& cota1) = 0;
  // The owning space chosen among these (empty: none chosen).
  virtual std::string elegirEspacio(const std::vector<std::string>& espacios) = 0;
  // The work plane placed again (at the level given when asked to).
  virtual void colocarTrabajo(bool llevarAPlantaActual, float cota) = 0;
  // Pending window events run (inside a long command).
  virtual void procesarEventos() = 0;
  // A roof element leaves the roof elements view.
  virtual void quitarDeCubiertas(int codigo) = 0;
  // The owner of the dialogs the tools open (null: none).
  virtual QWidget* ventana() = 0;
  // The window's dialogs of element editing (null: none).
  virtual EdicionElementos* edicion() const = 0;

  // --- The scene ------------------------------------------------------------------
  // The building's scene (none in some tests); an element marked in it; the
  // current floor's elements computed and drawn again.
  virtual Vedificio* edificio3D() const = 0;
  virtual void marcarPoligono(int codigo) = 0;
  virtual void recalcularPlantaActual() = 0;
  // The element a marker tool is drawing (singular closures, slabs drawn by
  // hand).
  virtual ElementoEnMarcadores& enCurso() = 0;

  // --- The change mark ---------------------------------------------------------------
  // The project changed; the window shows the controls again.
  virtual void marcarCambios() = 0;
  virtual void cambiado() = 0;
  // The press being served came from the typed-points window (not
  // snapped).
  virtual bool puntoTecleado() const = 0;

  // --- What the tools tell one another ---------------------------------------------
  // A tool is about to start (each other gives up what it has half drawn,
  // after asking; false when the user keeps it), it starts (the others
  // finish their element and stop), it starts beside them (they stop and
  // leave their element as it is), the current floor took its spaces from
  // its model floor.
  virtual bool cederPaso(const HerramientaEditor3D& quien) = 0;
  virtual void pararOtras(const HerramientaEditor3D& quien) = 0;
  virtual void apartarOtras(const HerramientaEditor3D& quien) = 0;
  virtual void espaciosCopiados(const HerramientaEditor3D& quien) = 0;
  // The vertex tools enabled or disabled (and up, their switches off).
  virtual void herramientasVertices(bool habilitadas) = 0;
  // The camera tools up; the floor and space tools, their vertex tools and
  // the camera modes off.
  virtual void levantarNavegacion() = 0;
  virtual void apagarDibujo() = 0;
  // A tool's start refused: the first of the buttons down shows its text.
  virtual bool rechazarInicio(std::initializer_list<std::pair<const Control*, std::string>> casos) = 0;

 protected:
  EditorHerramientas3D() = default;
  EditorHerramientas3D(const EditorHerramientas3D&) = default;
  EditorHerramientas3D& operator=(const EditorHerramientas3D&) = default;
};

class HerramientaEditor3D {
 public:
  explicit HerramientaEditor3D(EditorHerramientas3D& editor) : editor_(editor) {}
  virtual ~HerramientaEditor3D() = default;
  HerramientaEditor3D(const HerramientaEditor3D&) = delete;
  HerramientaEditor3D& operator=(const HerramientaEditor3D&) = delete;

  // The switch when this tool holds it (null: another tool's).
  virtual bool* interruptor(Interruptor) { return nullptr; }

  // --- The press ------------------------------------------------------------------
  // The press this tool takes now (none: it takes none), and the press at
  // a world point (metres) of the kind it gave.
  virtual std::optional<Pulsacion> pulsacion() const { return std::nullopt; }
  virtual void pulsar(Pulsacion, const plataforma::PuntoEscena&) {}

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
  Vedificio* escena() const { return editor_.edificio3D(); }
  ElementoEnMarcadores& enCurso() { return editor_.enCurso(); }

  EditorHerramientas3D& editor_;
};
