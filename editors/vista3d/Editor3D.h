#pragma once
// The 3D view and editor without its window: the view's state (the current
// floor and space, element visibility and display modes, the camera and
// navigation modes, selection), the state of every button and menu entry of
// the window (down, enabled, shown, caption, image), and the dispatch of the
// pointer's presses, the element menus' entries and the window's commands
// to the parts that do the work.  Each part is an object of its own the
// editor makes, reaching the view through the editor:
//   the drawing tools, holding their state and switches and joining the
//   dispatch through ponHerramienta and ponOrden (HerramientaDibujo:
//   floors, spaces and walls; HerramientaSingulares: singular closures;
//   HerramientaHuecosYLineas: windows, far shades, lines and the dividing
//   polyline; HerramientaForjados: slabs);
//   OrdenesElementos, the commands on whole elements (their dialogs,
//   deletion, wall kinds, space types and conditions, the current floor's
//   deletion, joining);
//   ReconstruccionEscena, the scene drawn again from the model;
//   SolEditor3D, the sun; ImagenVista3D, the picture of the view.
// The window (TFormVisualizacion3D) shows what this holds and hands it its
// events; the tests drive it without a window.  The scene may be none (a
// test of the rebuilds against the recording scene): what would draw then
// does nothing.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/escena3d/EsferasAuxiliares.h"
#include "editors/escena3d/vtkInteractorStyleTavel.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "editors/vista3d/MenuElementos.h"
#include "core/Point3.h"
#include "platform/Escena3D.h"

// The parts: whoever uses one includes its header.
class ElementoEnMarcadores;
class HerramientaDibujo;
class HerramientaForjados;
class HerramientaHuecosYLineas;
class HerramientaSingulares;
class ImagenVista3D;
class OrdenesElementos;
class ReconstruccionEscena;
class SolEditor3D;

class EdicionElementos;
class Espacio;
class Muro;
class Planta;
class ObjetoBase;
class Poligono;
class QWidget;
class Seleccion3D;
class BuildingShade;
class Coordenadas;
class Linea;
class PoliLinea;
class Vedificio;

// The controls (Control), the pointer (CursorVista), the tools' switches
// and presses and what the tools see of the editor: HerramientaEditor3D.h.
class Editor3D : public ModosNavegacion, public EditorHerramientas3D {
 public:
  // What the window gives; each may be missing (then nothing happens).
  struct Entorno {
    // The first panel of the status bar.
    std::function<void(const std::string&)> ponEstado;
    std::function<void(CursorVista)> ponCursor;
    // The panel's interactor initialised again and enabled, so that it
    // takes the present mode.
    std::function<void()> reiniciarInteractor;
    // A pointer move handed to the interactor (keys: Shift, Ctrl).
    std::function<void(int x, int y, bool shift, bool ctrl)> pasarMovimiento;
    // The element-tree window: shown or hidden, shown now (shown, it
    // follows the model's notices).
    std::function<void(bool)> mostrarArbol;
    std::function<bool()> arbolVisible;
    // The window of typed vertex coordinates: shown or hidden, shown now.
    std::function<void(bool)> mostrarCoordenadas;
    std::function<bool()> coordenadasVisibles;
    // The work plane placed again: at the current level when asked to.
    std::function<void(bool llevarAPlantaActual, float cota)> colocarTrabajo;
    // The plans window; the operating-conditions window.
    std::function<void()> mostrarPlanos;
    std::function<void()> mostrarCondiciones;
    // Pending window events run (inside a long command).
    std::function<void()> procesarEventos;
    // The plan work's tools (scaling, ruler, reference points): whether one
    // is on, and a press at a world point for it.
    std::function<bool()> planosActivos;
    std::function<bool(float x, float y)> pulsarPlanos;
    // The boxes X, Y, Z of the toolbar (an empty text leaves a box).
    std::function<void(const std::string& x, const std::string& y, const std::string& z)> ponCoordenadas;
    // A pop-up menu of the window at the pointer, by its name ("PopUpZoom",
    // "PopupDerecho", "PopupForjados", "PopupVentanas",
    // "PopupPlantaSeleccionada").
    std::function<void(const std::string& menu)> mostrarMenu;
    // The element menu at the pointer: the entry chosen (null: none).  The
    // window marks the element of a head entry whose submenu opens.
    std::function<const EntradaMenu*(const std::vector<EntradaMenu>&)> elegirEntrada;
    // A roof element leaves the roof elements view (by its code).
    std::function<void(int codigo)> quitarDeCubiertas;
    // The owning space of a singular element chosen among these (a menu
    // of the spaces, each with "Asignar Espacio"); empty: none chosen.
    std::function<std::string(const std::vector<std::string>& espacios)> elegirEspacio;
    // The name dialog of a new space: false when cancelled.
    std::function<bool(std::string& nombre)> pedirNombre;
    // The two-level dialog of a 3D line's ends: false when cancelled.
    std::function<bool(float& cota0, float& cota1)> pedirCotas;
    // The owner of the dialogs the editor opens (none: no owner).
    std::function<QWidget*()> ventana;
  };

  // The scene may be none; the picker and the dialogs of element editing are
  // the window's (not owned).
  Editor3D(Vedificio* escena, Seleccion3D* seleccion, EdicionElementos* edicion, Entorno entorno = {});
  ~Editor3D() override;
  Editor3D(const Editor3D&) = delete;
  Editor3D& operator=(const Editor3D&) = delete;

  // What the window gave; the windows that join later (the element tree,
  // the typed coordinates) put their own hooks here.
  Entorno& entorno() { return entorno_; }

  // --- Controls -------------------------------------------------------------
  // The control of a name made up front; a name that is none is a fault
  // (it throws std::logic_error).
  const Control& control(const std::string& nombre) const;
  Control& control(const std::string& nombre);
  bool tieneControl(const std::string& nombre) const { return controles_.count(nombre) != 0; }
  // A tool's own control made, with its caption; a name made already is a
  // fault (it throws).
  Control& declararControl(const std::string& nombre, const std::string& texto) override;
  // The creation tools' buttons, by member.
  BotonesHerramientas& botones() override { return *botones_; }
  const std::map<std::string, Control>& controles() const { return controles_; }
  // The names of the floor list, in the building's order, and its text.
  const std::vector<std::string>& listaPlantas() const override { return listaPlantas_; }
  const std::string& textoListaPlantas() const override { return textoListaPlantas_; }
  // The list's text as typed or chosen (cbListaPlantasChange follows).
  void ponTextoListaPlantas(const std::string& texto) override { textoListaPlantas_ = texto; }
  // The floor list from the building (its floors' names, in order); the
  // text stays.
  void ponerListaPlantas() override;
  // Called after every command: the window shows the controls again.
  void ponAlCambiar(std::function<void()> alCambiar) { alCambiar_ = std::move(alCambiar); }

  // --- Life of the window ----------------------------------------------------
  // The floor label, the floor list from the building; the first floor
  // becomes current when none is.
  void FormActivate();
  // A new or closed project: the floor and space state empty, the plan state
  // and the element visibility as at start.
  void reiniciarEstado();
  // The rebuilds of the scene from the model (ReconstruccionEscena.h).
  ReconstruccionEscena& reconstruccion() { return *reconstruccion_; }

  // --- Visibility and display modes ----------------------------------------------
  // The kind toggles of "Elementos Visibles", by entry name.
  void alternarVisibilidad(const std::string& entrada);
  void btnMostrarTodoClick();
  void MalladeAlambre1Click();
  void TransparenteClick();
  void OpacoClick();
  void btnEsferasClick();
  void btnMostrarLineasClick();
  // The element commands of a scene record (its code).
  void NoVisible1Click(int codigo);
  void OcultarFloor1Click(int codigo);
  void MostrarFloor1Click(int codigo);
  void OcultarSpaceClick(int codigo);
  void MostrarSpace1Click(int codigo);
  // "Mostrar Planta Seleccionada": the current floor alone.
  void MostrarPlantaSeleccionada1Click();

  // --- Marking and editing ----------------------------------------------------------
  void marcarPoligono(int codigo) override;
  void seleccionarPoligono(int codigo);
  void restaurarColores();
  // The head entry of an element's menu: the arrow away, then the mark
  // unless the project's defaults say not to.
  void MarcarElemento(int codigo);
  void MostrarNormal(int codigo);
  void SeleccinActiva1Click();
  void SeleccinDesactivada1Click();
  bool seleccion() const { return seleccion_; }

  // --- Points of view and navigation -------------------------------------------------
  void PVPlantaClick();
  void PVNorteClick();
  void PVSurClick();
  void PVEsteClick();
  void FachadaOeste1Click();
  // The menus' navigation modes.
  void btnZoomClick();
  void btnDesplazarClick();
  void btnTrackballClick();
  void btnDefinirPuntosClick();
  void btnFin1Click();
  void PopupDerechoPopup();
  void PopUpZoomPopup();
  // The toolbar's camera tools, the hidden pan button, the ruler's camera
  // part.
  void ToolButton14Click() { herramientaCamara(Camara::Desplazar); }
  void ToolButton15Click() { herramientaCamara(Camara::Zoom); }
  void ToolButton16Click() { herramientaCamara(Camara::Trackball); }
  void btnMoverClick();
  void soltarCamara();
  void cbListaPlantasChange();
  void LlevarespaciodeTrabajoalacotaactual1Click();
  void btnArbolClick();
  // The tree window was closed by the user: the button goes up.
  void ventanaArbolCerrada();
  // The same for the typed-points window.
  void ventanaCoordenadasCerrada();
  void btnCoordenadasClick();
  void btnCargarPlanoClick();
  void ToolButton7Click();

  // --- The pointer ---------------------------------------------------------------------
  // A press on the view (x, y pixels, rows from the top).  A right press
  // opens the menu of the first tool button down (with none, the element
  // menu), unless the camera moves freely; while the camera moves the press
  // is only held.  Any other press takes the world point under the pixel
  // (on the background, the point of the work plane's level), shows it in
  // the typed-points window, and goes to the plan work's tools while one
  // is on, else to the tool whose press comes first (Pulsacion) among
  // those that take one; with none and no tool on, a left press with
  // selection on marks the element under it.
  void pulsar(int x, int y, bool izquierdo, bool derecho);
  // A point typed in the typed-points window (plan millimetres): a left
  // press at that plan point, without the echo.
  void pulsarTecleado(long x, long y);
  // The tools' press a press would reach now (none: no tool takes one, or
  // the plan work's tools take it).
  std::optional<Pulsacion> pulsacionActiva() const;
  void soltar(int x, int y, bool derecho);
  void mover(int x, int y, bool shift, bool ctrl);
  // A click on the view: the interactor reset, unless a vertex is being
  // drawn or the pan button is down.
  void VentanaVisualizacionClick();
  // The element menu of a double click was shown: the next move ends it.
  void ponTrasDobleClick() { trasDobleClick_ = true; }

  // --- The right-click menu of the drawing tools -----------------------------------
  // "Nuevo Elemento": the first tool drawing something (floors and spaces,
  // singular closures, the dividing polyline) ends its element and begins
  // the next.  "Fin": each tool ends what it draws (singular closures,
  // floors and spaces, the dividing polyline and the lines, in that
  // order; a half-drawn line the user keeps stops it there), then the
  // drawing tools go up.
  void btnNuevoElementoClick();
  void btnFinClick();

  // --- Element menus and their commands ---------------------------------------------
  // The element menu of the elements, lines and polylines under the pixel:
  // with selection on, the menu (nothing under the pixel: the floor menu);
  // never while a floor, space or line is drawn or the space-splitting
  // button is down, nor over an empty scene.
  void VentanaVisualizacionDblClick(int x, int y);
  // The head entries of what lies under the pixel, in scene order, then
  // the lines and polylines.
  std::vector<EntradaMenu> menuElementos(int x, int y);
  // The head entry of the record of the code as the tree shows it (none:
  // no record).
  std::optional<EntradaMenu> menuArbol(int codigo) const;
  // Runs the entry's command on the element of its code.
  void ejecutar(const EntradaMenu& entrada);
  // The commands that the drawing tools supply ("Triangular", the lines'
  // and polylines' entries); an entry without one does nothing.
  void ponOrden(OrdenMenu orden, std::function<void(int codigo)> accion) override;
  bool tieneOrden(OrdenMenu orden) const;

  // The element commands the entries run (OrdenesElementos.h).
  OrdenesElementos& ordenesElementos() { return *ordenesElementos_; }

  // --- Floor commands ------------------------------------------------------------------
  // A key in the floor list: Delete (46) deletes the current floor unless a
  // floor, space, line or singular closure is being drawn; any key selects
  // the current floor again.
  void cbListaPlantasKeyDown(int tecla);
  // --- The press's point ----------------------------------------------------------------
  // The press of the point came from the typed-points window (not snapped).
  bool puntoTecleado() const override { return puntoTecleado_; }

  // --- The sun (SolEditor3D.h) -------------------------------------------------------------
  SolEditor3D& sol() { return *sol_; }
  // --- The picture of the view (ImagenVista3D.h) ------------------------------------------
  ImagenVista3D& imagen() { return *imagen_; }

  // --- State (the window's fields) ---------------------------------------------------------
  ModosNavegacion& modos() { return *this; }
  bool modoZoom() const override { return modoZoom_; }
  bool modoDesplazar() const override { return modoDesplazar_; }
  bool modoTrackball() const override { return modoTrackball_; }
  bool modoGirar() const override { return modoGirar_; }
  bool modoNavegar4() const override { return modoNavegar4_; }
  bool modoNavegar() const { return modoNavegar_; }
  bool botonPulsado() const { return botonPulsado_; }

  Vedificio* edificio3D() const override { return edificio3D_; }
  // The window's dialogs of element editing (none in some tests).
  EdicionElementos* edicion() const override { return edicion_; }
  const std::string& nombrePlantaActual() const override { return nombrePlantaActual_; }
  const std::string& nombreEspacioActual() const override { return nombreEspacioActual_; }
  float cotaActual() const override { return cotaActual_; }
  Poligono* poligonoActual() const override { return poligonoActual_; }
  float escalaPlano() const { return escalaPlano_; }
  bool planoDXF() const { return planoDXF_; }
  bool situandoPlano() const { return situandoPlano_; }
  bool esferasVisibles() const { return esferasVisibles_; }
  bool lineasVisibles() const { return lineasVisibles_; }
  // A visibility flag by name ("plantasVisibles", "puenteTipo3Visible"...);
  // a name that is none is a fault (it throws).
  int visible(const std::string& bandera) const;

  // The creation tools' switches.
  bool modo(Interruptor i) const override;
  void ponModo(Interruptor i, bool valor) override { interruptor(i) = valor; }

  // --- What the tools share ---------------------------------------------------------------
  // What one tool tells the others, through their common base: it is
  // about to start (each other tool gives up what it has half drawn,
  // after asking; false when the user keeps it), it starts (the others
  // finish their element and stop), it starts beside them (they stop and
  // leave their element as it is), the current floor took its spaces from
  // its model floor.
  bool cederPaso(const HerramientaEditor3D& quien) override;
  void pararOtras(const HerramientaEditor3D& quien) override;
  void apartarOtras(const HerramientaEditor3D& quien) override;
  void espaciosCopiados(const HerramientaEditor3D& quien) override;
  // The vertex tools (append, insert, delete) enabled or disabled (and
  // up, their switches off).
  void herramientasVertices(bool habilitadas) override;
  // The drawing tools (each its own object, holding its state and switches).
  HerramientaDibujo& dibujo() { return *dibujo_; }
  HerramientaForjados& forjados() { return *forjados_; }
  HerramientaSingulares& singulares() { return *singulares_; }
  HerramientaHuecosYLineas& huecosYLineas() { return *huecosYLineas_; }
  // The element a marker tool is drawing (singular closures, slabs drawn
  // by hand).
  ElementoEnMarcadores& enCurso() override { return *enCurso_; }
  // The first panel of the status bar; the pointer; the window shows the
  // controls again.
  void estado(const std::string& texto) override;
  void cursor(CursorVista c) override;
  void cambiado() override;
  // The project changed.
  void marcarCambios() override;
  // The current floor of the model (null: none).
  Planta* plantaActualModelo() const override;
  // The current floor (its name), its level, the current space and the
  // outline worked on.
  void ponPlantaActual(const std::string& planta) override { nombrePlantaActual_ = planta; }
  void ponCotaActual(float cota) override { cotaActual_ = cota; }
  void ponNombreEspacioActual(const std::string& espacio) override { nombreEspacioActual_ = espacio; }
  void ponPoligonoActual(Poligono* contorno) override { poligonoActual_ = contorno; }
  void ponEspacioActual(const std::string& espacio, Poligono* contorno) override {
    nombreEspacioActual_ = espacio;
    poligonoActual_ = contorno;
  }
  // One of two menu entries ticked, the other not.
  void marcarExclusivo(Control& marcada, Control& desmarcada) override;
  // The camera tools up.
  void levantarNavegacion() override;
  // The floor and space tools, their vertex tools and the camera modes off.
  void apagarDibujo() override;
  // The tool-start refusals: the first of the buttons down shows its text.
  bool rechazarInicio(std::initializer_list<std::pair<const Control*, std::string>> casos) override;
  // The window's hooks as the tools see them (a missing one: cancelled,
  // nothing chosen, nothing done).
  bool pedirNombre(std::string& nombre) override;
  bool pedirCotas(float& cota0, float& cota1) override;
  std::string elegirEspacio(const std::vector<std::string>& espacios) override;
  void colocarTrabajo(bool llevarAPlantaActual, float cota) override;
  void procesarEventos() override;
  void quitarDeCubiertas(int codigo) override;
  QWidget* ventana() override;
  // The current floor's elements computed and drawn again
  // (ReconstruccionEscena::recalcularPlantaActual).
  void recalcularPlantaActual() override;

 private:
  enum class Camara { Desplazar, Zoom, Trackball };
  bool& interruptor(Interruptor i);
  void crearControles();
  void ponerVisibilidadInicial();
  void herramientaCamara(Camara c);
  void alternarVentana(const char* boton, const std::function<void(bool)>& mostrar,
                       const std::function<bool()>& visible);
  void reiniciarInteractor();
  void ponerNavegacion(bool zoom, bool desplazar, bool trackball);
  // The point to the plan work's tools or to the tool whose press comes
  // first: false when none takes it.
  bool pulsarEn(const plataforma::PuntoEscena& p);
  // The tool that takes the press now, with its press (null: none).
  HerramientaEditor3D* herramientaQuePulsa(Pulsacion& pulsacion) const;
  bool navegando() const;
  // The drawing tools made, each joining the dispatch.
  void registrarHerramientasDibujo();

  Vedificio* edificio3D_;
  Seleccion3D* seleccion3D_;
  EdicionElementos* edicion_;
  Entorno entorno_;
  std::function<void()> alCambiar_;
  std::map<std::string, Control> controles_;
  std::unique_ptr<BotonesHerramientas> botones_;
  std::vector<std::string> listaPlantas_;
  std::string textoListaPlantas_;

  std::string nombrePlantaActual_;
  std::string nombreEspacioActual_;
  float cotaActual_ = 0;
  Poligono* poligonoActual_ = nullptr;
  float escalaPlano_ = 1.0f;
  bool planoDXF_ = false;
  bool situandoPlano_ = false;
  bool seleccion_ = true;
  bool botonPulsado_ = false;
  bool trasDobleClick_ = false;
  bool alternarMovimiento_ = false;
  bool esferasVisibles_ = true;
  bool lineasVisibles_ = true;
  std::map<std::string, int> visibles_;
  bool modoNavegar_ = false;
  bool modoZoom_ = false;
  bool modoDesplazar_ = false;
  bool modoGirar_ = false;
  bool modoNavegar4_ = false;
  bool modoTrackball_ = false;
  std::map<OrdenMenu, std::function<void(int)>> ordenes_;
  std::unique_ptr<ElementoEnMarcadores> enCurso_;
  std::unique_ptr<HerramientaDibujo> dibujo_;
  std::unique_ptr<HerramientaSingulares> singulares_;
  std::unique_ptr<HerramientaHuecosYLineas> huecosYLineas_;
  std::unique_ptr<HerramientaForjados> forjados_;
  // Every tool, in the order they are made: each holds its switches and
  // hears what the others tell.
  std::vector<HerramientaEditor3D*> todas_;
  bool puntoTecleado_ = false;
  std::unique_ptr<SolEditor3D> sol_;
  std::unique_ptr<ImagenVista3D> imagen_;
  std::unique_ptr<ReconstruccionEscena> reconstruccion_;
  std::unique_ptr<OrdenesElementos> ordenesElementos_;
};
