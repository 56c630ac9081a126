#pragma once
// The 2D floor-plan editor without its window: the floor and space shown,
// the vertex grid of the outline being edited, the drawing of the plan with
// its transform, the tool buttons that are down, the mouse gestures in
// image pixels, the context menu as a value, the plan underlay with its
// calibration, and the reset.  It edits the shared building model in place
// (the building, the polygon list, the auxiliary lines and the shades) and
// keeps no model of its own.  Each tool is an object of its own
// (HerramientaPlanta.h) holding its buttons and what it is drawing, and sees
// the editor through EditorHerramientasPlanta, which the editor implements;
// the editor hands the picture's gestures to them.  The window
// (TforVentanaPoligono) shows what it holds and hands it the user's actions; the dialogs and menus it needs go
// through the functions of Presentacion, which tests set.  It follows the
// model's notices: a floor or a space added, renamed or removed by any
// window is in (or out of) its lists at once, and a selection that names a
// removed one moves as on activation.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Notificaciones.h"
#include "core/Point3.h"
#include "editors/plan2d/HerramientaPlanta.h"
#include "editors/plan2d/RejillaVertices.h"
#include "editors/plan2d/VistaPlano.h"

class Coordenadas;
class DatosGenerales;
class Linea;
class Muro;
class ObjetoBase;
class QWidget;
class Sombra;
class Edificio;
class Espacio;
class HerramientaContorno;
class HerramientaLineas;
class HerramientaRegla;
class HerramientaSombras;
class HerramientaVentanas;
class Planta;
class Poligono;
class SuperficiePlano;

enum class BotonRaton { Izquierdo, Derecho, Medio };

// A context menu to pop up at the pointer, and the state of its items by
// their control names.
struct MenuContextual {
  enum class Tipo {
    Ninguno,
    Sombra,      // "Editar", "Eliminar" of a fixed shade
    Linea,       // "Editar", "Eliminar" of an auxiliary line
    Espacio,     // the space's properties
    Borde,       // the properties of a space's edge
    Exterior,    // outside every outline
    Planta,      // the floor outline: heights, delete
  };
  struct Elemento {
    bool visible = true;
    bool habilitado = true;
  };
  Tipo tipo = Tipo::Ninguno;
  std::map<std::string, Elemento> elementos;
};

class EditorPlanta : public notificaciones::Oyente, public EditorHerramientasPlanta {
 public:
  // What the editor asks of its window; each may stay empty (tests).
  struct Presentacion {
    std::function<void(const MenuContextual&)> mostrarMenu;
    // The real distance of d bitmap pixels: on acceptance the grid size
    // becomes 10 * D / d and true.
    std::function<bool(float& tamCuadricula, float d)> calibrar;
    // The plan file to load, or none (the plan dialog).
    std::function<std::optional<std::string>()> elegirPlano;
    // The layers of a DXF underlay to paint ("Capas"): true when accepted,
    // with `visibles` as the user left them.
    std::function<bool(const std::vector<std::string>& capas, std::vector<bool>& visibles)> capasPlano;
    std::function<void(bool)> cursorEspera;
    // The owner of the dialogs the editor opens through DialogosEditor.
    QWidget* propietario = nullptr;
    // The levels of a roof line's two ends ("Cota"): true when accepted.
    std::function<bool(float& cota1, float& cota2)> cotas;
    // The name of a new element ("Nombre"): true with a name.
    std::function<bool(std::string& nombre)> nombre;
    // The floor's heights ("Altura de la Planta").
    std::function<void(ObjetoBase& planta)> alturasPlanta;
    // The roof view: shown on the floor it was filled for (its spheres and
    // elements are already in the scene), or emptied.
    std::function<void(const std::string& planta)> mostrarCubiertas;
    std::function<void()> vaciarCubiertas;
    // The floors and spaces changed under the editor (another window's
    // command): the lists and the selection are new, the drawing is as it
    // was.
    std::function<void()> modeloCambiado;
  };

  explicit EditorPlanta(SuperficiePlano& superficie);
  ~EditorPlanta() override;
  EditorPlanta(const EditorPlanta&) = delete;
  EditorPlanta& operator=(const EditorPlanta&) = delete;

  Presentacion presentacion;

  // --- Selection ---------------------------------------------------------------
  const std::string& plantaActual() const override { return plantaActual_; }
  const std::string& espacioActual() const override { return espacioActual_; }
  // Found by its name each time: an outline removed by another window is
  // none, never a pointer left behind.
  Poligono* poligonoActual() const override;
  int nVertices() const override { return nVertices_; }
  // The entries of the floor combo (sorted) and of the space combo (an
  // empty first entry, then the floor's spaces; none without spaces).
  const std::vector<std::string>& listaPlantas() const { return listaPlantas_; }
  const std::vector<std::string>& listaEspacios() const { return listaEspacios_; }
  // The level box (the current floor's "Z", "0.0") and the grid-size box.
  std::string textoCota;
  std::string textoTamCuadricula = "1";

  // The window becomes active: the combos refilled, the drawing redone.
  void activar();
  // The floor combo shows `nombre` (empty: none).  The same floor again
  // does nothing; a floor the building no longer holds keeps the selection.
  void elegirPlanta(const std::string& nombre);
  // The space combo shows `nombre` (empty: the floor itself).
  void elegirEspacio(const std::string& nombre);
  // The main window shows the editor: the level and the grid size into
  // their boxes, the grid filled and the drawing repainted.
  void mostrarEditor(float cota, float tamCuadricula);

  // --- Vertex grid ---------------------------------------------------------------
  RejillaVertices& rejilla() override { return rejilla_; }
  void prepararRejillaVertices() override;
  void mostrarVertices() override;
  // The user is about to select a cell: false when that cell holds text that
  // is no number (message 17).
  bool seleccionarCelda(int fila, int columna) override;
  // Enter in the grid: the grid into the outline, checked.
  void introEnRejilla();
  // The grid rows into the outline; false without one.
  bool actualizarPoligonoDesdeRejilla() override;
  // The grid rows into the working points.
  void leerRejillaEnCoordenadas() override;
  // Every complete row holds two numbers; else the first bad cell selected
  // with message 17.
  bool validarRejillaVertices();
  // The cell the grid has selected (row, column).
  int filaActual = 1;
  int columnaActual = 1;

  // --- View ------------------------------------------------------------------------
  const VistaPlano& vista() const override { return vista_; }
  float tamCuadricula() const { return vista_.tamCuadricula; }
  // Enter in the grid-size box: its text within 0.001 to 500 (else 1.0,
  // with the conversion's message) becomes the grid size and "TamCuad".
  void cambiarTamCuadricula(const std::string& texto);
  // The axes moved by (dx, dy) bitmap pixels (the arrows: one cell, 10
  // pixels); the building follows them, the underlay stays where it shows.
  void moverEjes(int dx, int dy);
  // An arrow of "Posición Ejes": one step up (sy -1), down, left (sx -1) or
  // right; the step is the step box's metres, one grid cell while it is
  // empty.  A step that is no number above 0 is refused with its message.
  void desplazarEjes(int sx, int sy);
  std::string textoPasoEjes;
  void limpiarLienzo();
  void redibujar() override;
  // The size of the picture control (image pixels): the bitmap's, times
  // the zoom.
  int anchoControl() const { return anchoControl_; }
  int altoControl() const { return altoControl_; }
  // The bitmap's size: the picture's in the window's layout, whatever plan
  // lies under it.
  static constexpr int kAnchoMapa = 600;
  static constexpr int kAltoMapa = 600;
  // The zoom, with a plan or without.
  bool zoomHabilitado() const { return true; }
  void aumentarZoom();
  void reducirZoom();
  void ajustarZoom(int anchoVisible, int altoVisible);
  // The zoom-step box changed; a text that is no number becomes "100"
  // (except "0." while it is typed).
  void cambiarPasoZoom(std::string& texto);
  // The pointer left the picture: the read-out shows "0".
  void punteroFuera();
  // The pointer read-out in metres ("0.000").
  std::string textoX = "0";
  std::string textoY = "0";

  // --- Tools and the mouse ---------------------------------------------------------
  // Each button is held by one tool.
  bool pulsado(Herramienta h) const override { return *botones_[static_cast<std::size_t>(h)]; }
  // From code: no click handler runs.
  void ponPulsado(Herramienta h, bool abajo) { *botones_[static_cast<std::size_t>(h)] = abajo; }
  // The user clicks a tool button.
  void pulsarHerramienta(Herramienta h);
  // The tools, in the order they are offered a gesture.
  HerramientaContorno& contorno() { return *contorno_; }
  HerramientaLineas& lineas() { return *lineas_; }
  HerramientaSombras& sombras() { return *sombras_; }
  HerramientaVentanas& ventanas() { return *ventanas_; }
  HerramientaRegla& regla() { return *regla_; }
  // Events of the picture, in image pixels: a left press, a drag and a
  // release go to the first tool that takes them; a press no tool takes
  // makes the space under it current, and a right release shows the menu.
  void pulsar(BotonRaton boton, bool mayusculas, int x, int y);
  void mover(bool izquierdo, int x, int y);
  void soltar(BotonRaton boton, bool mayusculas, int x, int y);
  // The context menu of the last press (xPulsado, yPulsado): true when a
  // shade or line menu was shown.
  bool mostrarMenuContextual();
  // The menu last shown.
  const MenuContextual& ultimoMenu() const { return ultimoMenu_; }
  // The snap point near a plan point: a vertex of the current floor's
  // outline, else an end of an auxiliary line, within the selection radius.
  std::optional<Point3> buscarPuntoCercano(float x, float y) const override;
  // The first space of the current floor strictly containing the point.
  bool buscarEspacioEn(float x, float y, std::string& nombre) const;
  bool pulsadoEnContorno() const;
  float xPulsado = 0;
  float yPulsado = 0;
  int verticeSeleccionado() const;

  // --- Floors ------------------------------------------------------------------------
  // A new floor through the new-floor dialog, with what it asks to take over
  // of the floor chosen as its model ("PlantaIgual").
  void crearPlanta();
  // The current floor with its spaces and lines, after a question; refused
  // while another floor has it as its previous floor.
  void eliminarPlanta();
  // Enter in the level box: its text becomes the current floor's "Z".
  void cambiarCota(const std::string& texto);
  void editarAlturas();
  void editarDatosGenerales();
  bool esPlantaBaja(const std::string& planta) const;
  bool hayPlantaSiguiente() const;
  int contadorPlantas() const { return contadorPlantas_; }

  // --- Spaces ------------------------------------------------------------------------
  // A new space of the current floor, whose outline is then drawn with the
  // polyline; `desdeBoton` false when the right button finished the one
  // before.
  void crearEspacio(bool desdeBoton);
  void eliminarEspacio();
  // "Acondicionado", "No acondicionado" or "No habitable" (the menu's
  // ticks, which show the last choice made here).
  void ponTipoEspacio(const std::string& tipo);
  const std::string& tipoEspacioMarcado() const { return tipoEspacioMarcado_; }
  // Walls on the floor outline, floors, and the ceilings of the floor below.
  void crearMuros();

  // --- Kinds of the current space's edge, floor and ceiling -----------------------
  // "ParedExterior" (then its dialog), "ParedInterior", "ContactoTerreno".
  void definirContorno(const std::string& clase);
  // "Suelo", "SueloInterior", "SueloExterior"; "TechoExterior",
  // "TechoInterior", "TechoTerreno".
  void definirSuelo(const std::string& clase);
  void definirTecho(const std::string& clase);
  // "Cubierta": roof lines are drawn.
  void cubierta();
  bool tieneTechoPropio() const;

  // --- Lines, shades and roofs ----------------------------------------------------
  // The line's free ends onto the floor outline or a line of its kind.
  void ajustarLineaAContorno(Linea& linea) override;
  // The line or shade menu's "Editar" and "Eliminar" on what it was opened over.
  void editarSeleccion();
  void eliminarSeleccion();
  const std::string& lineaSeleccionada() const { return lineaSeleccionada_; }
  const std::string& sombraSeleccionada() const { return sombraSeleccionada_; }
  // "Definir Cubierta": the current floor's markers, roof elements and roof
  // line ends into the scene, and the roof view shown on it.
  void definirCubiertas();
  // The floor the roof view was filled for (empty: none).
  const std::string& plantaCubiertas() const override { return plantaCubiertas_; }
  // Takes the roof view's markers out of the scene.
  void vaciarCubiertas();

  // --- Plan underlay -------------------------------------------------------------------
  // The underlay is placed in plan metres: `metrosPixelPlano` metres a
  // pixel of its own, its top-left corner at (xPlano, yPlano).  Loaded, it
  // shows whole in the bitmap; a calibration keeps it where it shows and
  // gives the plan its scale; moving the axes moves the building over it.
  bool planoCargado() const { return planoCargado_; }
  bool calibrandoPlano() const;
  // What the calibration's prompt adds to say where the axes go.
  static constexpr const char* kOrigenEnPrimerPunto =
      "El primer punto será el origen de los ejes (\"Situar Ejes\" y las flechas de \"Posición Ejes\" los mueven "
      "después).";
  double metrosPixelPlano() const { return metrosPixelPlano_; }
  double xPlano() const { return xPlano_; }
  double yPlano() const { return yPlano_; }
  // The plan button: a bitmap or a DXF drawing under the plan, then its
  // calibration.
  void cargarPlano();
  // Loads that file as the plan (false: unreadable, nothing changed).
  bool cargarPlanoDe(const std::string& ruta);
  void pedirPuntosCalibracion() override;
  // "Capas del Plano": the layers of a DXF underlay to paint.
  void elegirCapasPlano();
  // "Quitar Plano": no underlay any more (the dot grid back).
  void quitarPlano();

  // --- Life ------------------------------------------------------------------------------
  // An empty project: no floor, no space, the view as at start.
  void reiniciar();
  DatosGenerales& datos() { return *datos_; }

  // --- Following the model -------------------------------------------------------------
  void notificar(const notificaciones::Notificacion& n) override;
  void soltadas() override;

 private:
  // --- What the tools see of the editor beside its own operations --------------
  void ponNVertices(int n) override { nVertices_ = n; }
  void apartarFilaActual(int fila) override;
  SuperficiePlano& superficie() override { return superficie_; }
  void ponTamCuadricula(float tamCuadricula) override;
  void ponPuntoPulsado(float x, float y) override {
    xPulsado = x;
    yPulsado = y;
  }
  void calibrarPlano(float x0, float y0, float x1, float y1) override;
  void situarEjes(float x, float y) override;
  bool pedirCotas(float& cota1, float& cota2) override;
  bool pedirNombre(std::string& nombre) override;

  // The lists taken from the building again, without `fuera` (an element
  // being removed, still in the building) and its children.
  void seguirModelo(const ObjetoBase* fuera);
  Edificio* edificio() const;
  Planta* planta(const std::string& nombre) const;
  Planta* plantaActualModelo() const { return planta(plantaActual_); }
  Espacio* espacio(Planta* planta, const std::string& nombre) const;
  static Poligono* poligonoDe(Planta* p);
  static Poligono* poligonoDe(Espacio* e);
  void vaciarEspacios();
  void ponPoligonoActual(Poligono* p);
  void dibujarPoligono(Poligono* p, int color);
  void dibujarPlanta(const std::string& nombre);
  void dibujarPlantaAnterior();
  void dibujarSombras();
  void dibujarLineas(int tipo);
  void punto(int x, int y, int color, int ancho) override;
  Point3 puntoPlano(int x, int y) const override;
  void controlAlZoom();
  // The underlay's place in the bitmap: its top-left corner and bitmap
  // pixels per pixel of its own.
  void lugarDelPlano(double& x0, double& y0, double& escala) const;
  // The underlay placed in metres where it shows at that place.
  void ponLugarDelPlano(double x0, double y0, double escala);
  void estadoInicialMenus();
  void habilitarMenuPropiedades(bool habilitar);
  void menu(MenuContextual::Tipo tipo);
  void levantar(std::initializer_list<Herramienta> hs);
  void ponFilaVertice(int fila, float x, float y) override;
  bool comprobarPoligono() override;
  Espacio* espacioActualModelo() const override { return espacio(plantaActualModelo(), espacioActual_); }
  void seleccionarLadoPulsado() override;
  void rellenarEspacios();
  // A rubber band from (x0, y0) in bitmap pixels to the pixel (x, y).
  void dibujarProvisional(int x, int y, int color, int ancho, float x0, float y0) override;
  Linea* lineaNombrada(const std::string& nombre) const override;
  // The snap point, passing over one line (the one being drawn).
  std::optional<Point3> puntoCercano(float x, float y, const Linea* fuera) const override;

  SuperficiePlano& superficie_;
  VistaPlano vista_;
  RejillaVertices rejilla_;
  std::unique_ptr<Coordenadas> coordenadasTrabajo_;
  std::unique_ptr<DatosGenerales> datos_;
  std::string plantaActual_;
  std::string espacioActual_;
  // The name of the outline being edited (empty: none).
  std::string poligonoActual_;
  int nVertices_ = 0;
  std::vector<std::string> listaPlantas_;
  std::vector<std::string> listaEspacios_;
  std::unique_ptr<HerramientaContorno> contorno_;
  std::unique_ptr<HerramientaLineas> lineas_;
  std::unique_ptr<HerramientaSombras> sombras_;
  std::unique_ptr<HerramientaVentanas> ventanas_;
  std::unique_ptr<HerramientaRegla> regla_;
  std::array<HerramientaPlanta*, 5> herramientas_{};
  // The button of each tool, by its enumeration value.
  std::array<bool*, kHerramientas> botones_{};
  std::map<std::string, MenuContextual::Elemento> menus_;
  MenuContextual ultimoMenu_;
  int anchoControl_ = kAnchoMapa;
  int altoControl_ = kAltoMapa;
  bool planoCargado_ = false;
  double metrosPixelPlano_ = 0;
  double xPlano_ = 0;
  double yPlano_ = 0;
  // The rubber bands are drawn on every second move.
  bool saltarMovimiento_ = false;
  bool vistaCubiertasMostrada_ = false;
  // A left press on the picture that its release finishes.
  bool pulsadoEnImagen_ = false;
  int contadorPlantas_ = 0;
  std::string tipoEspacioMarcado_ = "Acondicionado";
  std::string lineaSeleccionada_;
  std::string sombraSeleccionada_;
  std::string plantaCubiertas_;
  // A floor or space notice heard while notices were held.
  bool modeloPendiente_ = false;
};
