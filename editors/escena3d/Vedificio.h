#pragma once
// The 3D scene of the building, the program's building scene
// (plataforma::Escena3D): the 3D view installs it when it is made, and from
// then on the model's change notices draw into it.  Every element with an
// outline (floor, space, wall of each kind, window, window shading device,
// shade, building shade) is one record, found by the element's unique code;
// a record keeps the code and the names of its floor, its space and itself,
// never the element (whoever needs the element finds it in the model by the
// code, model/building/BuscarElemento.h), so no record can reach an element
// that is gone.  Records are kept in the order they were added.
//
// Each record draws its outline filled (triangulated) in the colour of its
// type code and its edge as a wire mesh; a record holds its geometry and
// looks as data, and the scene draws every record through a few merged
// actors (DibujoAgrupado.h), a pick naming the element by the merged
// geometry's cell.  Drawings are moved off their plane where elements
// would hide each other: floors down, spaces up, walls by whether they lie
// on their floor's level, a window's two faces on both sides of its wall.
// The scene keeps the plan extents of all it drew (never less than 30 m
// each way), the ground axes over them with their labels, the start camera,
// the picker, the record spheres at the vertices of floors and spaces, the
// marker sets of spaces, the auxiliary lines' traces, loose spheres, and the
// thermal-bridge kind table of "TPUENTES.DAT".
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <vtkSmartPointer.h>
#include <vtkWeakPointer.h>
#include <vtkType.h>

#include "editors/escena3d/Actores.h"
#include "editors/escena3d/SombrasGeometria.h"
#include "platform/Escena3D.h"

class DibujoAgrupado;
class PoliArea;
class QObject;
struct Rayo;
class vtkActor;
class vtkCallbackCommand;
class vtkCellArray;
class vtkFollower;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkProp;
class vtkPropPicker;
class vtkRenderWindowInteractor;
class vtkRenderer;
class vtkSphereSource;
class vtkPolygon;
class vtkTubeFilter;

// How one drawing of a record looks, and whether it is drawn.
struct Cara {
  std::array<double, 3> color{1, 1, 1};
  double opacidad = 1;
  double ambiente = 0, difusa = 1, especular = 0;
  // VTK_POINTS, VTK_WIREFRAME or VTK_SURFACE.
  int representacion = 2;
  // The small move off the element's plane.
  std::array<double, 3> posicion{0, 0, 0};
  // In the view (drawn, and found by a pick).
  bool enVista = false;
};

// A record's three drawings: the outline filled, a window's face on the
// other side of its wall, and the outline as a wire.
enum class Parte { Superficie, CaraPosterior, Contorno };

// The scene record of one element: its geometry and looks, as data; the
// scene draws every record through a few merged actors (DibujoAgrupado.h).
struct poligono {
  poligono() = default;
  poligono(const poligono&) = delete;
  poligono& operator=(const poligono&) = delete;

  std::string nombrePlanta;
  std::string nombreEspacio;
  std::string nombreElemento;
  int tipo = 0;
  // The scene's record count when the record was made.
  int indice = 0;
  // Shown (not hidden by the visibility commands).
  bool enEscena = false;
  // The element's unique code.
  int identificador = 0;
  // Unit normal of the outline (windows: the side of the wall they face).
  std::array<double, 3> normal{0, 0, 0};
  // Lies in the shadow of the building itself (the sun tools set it).
  bool enSombraPropia = false;
  // The outline's points, in order.
  std::vector<plataforma::PuntoEscena> puntos;
  // The outline triangulated (index triples into the points): the
  // surface's drawing, but for a thermal bridge's, its tube.
  std::vector<vtkIdType> triangulos;
  // Thermal-bridge codes (42 to 53): the outline drawn as a tube.
  vtkSmartPointer<vtkPolyData> tubo;
  Cara superficie;
  Cara posterior;
  Cara borde;
  const Cara& cara(Parte p) const;
  Cara& cara(Parte p);
  // The record spheres of a floor's or a space's vertices (drawn with every
  // other record's as glyphs over one point set).
  struct Vertices {
    std::vector<plataforma::PuntoEscena> centros;
    float radio = 0;
    std::array<double, 3> color{0, 0, 1};
    bool enVista = false;
    int numero() const { return static_cast<int>(centros.size()); }
    plataforma::PuntoEscena centro(int i) const { return centros[static_cast<std::size_t>(i)]; }
  } vertices;

  int numPuntos() const { return static_cast<int>(puntos.size()); }
  plataforma::PuntoEscena punto(int i) const { return puntos[static_cast<std::size_t>(i)]; }
  // The outline's points, in order.
  sombras::Contorno contorno() const;

  // --- Sun shadows (VedificioSombras.cpp) -------------------------------------
  // Whether the face is turned away from the light (the flag is set so).
  bool estaEnSombraPropia(const Rayo& luz);
  // The outline's shadow on the plane of the area (its plane made),
  // triangulated; null when it casts none there.
  vtkSmartPointer<vtkPolyData> sombraSobreSuelo(const PoliArea& area, const Rayo& luz) const;
};

// The thermal-bridge kinds the 3D view offers, read from "TPUENTES.DAT": a
// heading line, the number of kinds, a heading line, the number of legend
// lines, a heading line; one line per kind, its name up to a "*" and its
// description after it; a heading line and the legend lines.  A file that
// is missing or does not follow that form gives an empty table.
struct TiposPuentes {
  std::vector<std::string> nombres;
  std::vector<std::string> descripciones;
  std::vector<std::string> lineas;
  // Total length of each kind's bridges in the scene (kept at 0).
  std::vector<float> longitudPorTipo;

  static TiposPuentes leer(const std::string& ruta);
};

class Vedificio : public plataforma::Escena3D {
 public:
  // Draws into the renderer (not owned; it outlives the scene); reads the
  // kind table from the file given (none: an empty table).
  explicit Vedificio(vtkRenderer* renderer, const std::string& rutaTiposPuentes = {});
  ~Vedificio() override;
  Vedificio(const Vedificio&) = delete;
  Vedificio& operator=(const Vedificio&) = delete;

  // The picker of the view becomes the interactor's.
  void conectarInteractor(vtkRenderWindowInteractor* interactor);
  // The axes from the start extents (±30 m) and the start camera, looking
  // down on the centre of the extents.
  void crearEjesIniciales();
  // The axes again over the present extents, made symmetric about 0.
  void crearEjes();

  // --- The building scene --------------------------------------------------
  void anadirPoligono(int codigo, int tipo, const std::vector<plataforma::PuntoEscena>& puntos,
                      const plataforma::EtiquetasEscena& etiquetas) override;
  void actualizarPoligono(int codigo, int tipo, const std::vector<plataforma::PuntoEscena>& puntos,
                          const plataforma::EtiquetasEscena& etiquetas) override;
  void renombrarPoligono(int codigo, const plataforma::EtiquetasEscena& etiquetas) override;
  void eliminarPoligono(int codigo) override;
  // Marks the element (-1: only unmarks): red, in view from then on (a
  // hidden one is shown again), the normal arrow taken away.
  void marcarPoligono(int codigo) override;
  // The same for an element chosen outside the view: a hidden one shows
  // while it stays selected and goes again when another is.
  void seleccionarPoligono(int codigo) override;
  void anadirMarcadores(int codigo, const std::vector<plataforma::PuntoEscena>& puntos,
                        float radio = 0.2f) override;
  void eliminarMarcadores(int codigo) override;
  void anadirTrazo(int codigo, const std::vector<plataforma::PuntoEscena>& puntos, float radioTubo,
                   float radioEsfera, const plataforma::ColorEscena& color) override;
  void eliminarTrazo(int codigo) override;
  void ocultarTrazo(int codigo) override;
  void mostrarTrazo(int codigo) override;
  void anadirEsferas(int codigo, const std::vector<plataforma::PuntoEscena>& centros, float radio,
                     const plataforma::ColorEscena& color) override;
  void eliminarEsferas(int codigo) override;

  // --- Records ---------------------------------------------------------------
  // The record of the code (null when none).
  const poligono* buscarPoligono(int codigo) const;
  // The first record of the three names (null when none or no element name).
  const poligono* buscarPoligono(const std::string& elemento, const std::string& planta,
                                 const std::string& espacio) const;
  const std::vector<std::unique_ptr<poligono>>& registros() const { return registros_; }
  int numPoligonos() const { return static_cast<int>(registros_.size()); }
  // Records of shades (codes 7, 39 and 64).
  int numSombras() const { return numSombras_; }
  // The code of the record drawn by this cell of one of the scene's
  // actors (0: none, the actor draws no record).
  int codigoEn(const vtkProp* actor, vtkIdType celda) const;
  // One of the actors that draw the records (their surfaces, outlines or
  // vertex spheres).
  bool dibujaRegistros(const vtkProp* actor) const;
  // How the records were last drawn.
  const DibujoAgrupado* dibujoAgrupado() const { return agrupado_.get(); }
  // The vertex spheres' actor (glyphs over one point set).
  vtkActor* actorVertices() const;
  // An actor of its own for one drawing of the record, with its geometry,
  // look and place (for another panel: previews, the roof view).
  vtkSmartPointer<vtkActor> actorDe(const poligono& p, Parte parte) const;
  // The record's surface (a window's both faces) in this colour, in the
  // view and in the roof view; the next drawing shows it.
  void colorearSuperficie(int codigo, const std::array<double, 3>& color);
  // What the records' actors draw, brought up to date with the records
  // (the renderer does it before each drawing).
  void ponerAlDia();
  // The code of the trace (an auxiliary line or polyline) one of whose
  // actors this is (0: none).
  int codigoDeTrazo(const vtkProp* actor) const;
  // 1 when every point of the wall lies on its floor's level, 2 when none
  // does, 0 when some do or the floor has no record.
  int clasificarNivel(const poligono& muro) const;
  // The highlighted element (-1: none).
  int idMarcado() const { return idMarcado_; }

  // New surfaces half transparent (spaces always are).
  void ponModoTransparente(bool transparente) { transparente_ = transparente; }
  // The space (by its code; 0: none) whose record spheres are green (the
  // others' are blue).
  void ponEspacioActual(int codigo);
  // Every surface drawn as points (VTK_POINTS) or as surfaces again.
  void representarSuperficies(int representacion);

  // --- Visibility and display modes -----------------------------------------
  // Hiding takes an element's surfaces (a window's two faces) out of the
  // renderer and showing puts the same ones back; nothing is deleted.  Each
  // draws the window once at its end.  An actor is never in the renderer
  // twice, so showing the marked element (in view already) adds nothing.
  void ocultarTipo(int tipo);
  void mostrarTipo(int tipo);
  void ocultarPlanta(const std::string& planta);
  void mostrarPlanta(const std::string& planta);
  void ocultarEspacio(const std::string& planta, const std::string& espacio);
  void mostrarEspacio(const std::string& planta, const std::string& espacio);
  // The floor's elements shown; with `exclusivo` every other one hidden
  // (the marked one excepted).
  void mostrarSoloPlanta(const std::string& planta, bool exclusivo);
  void ocultarPoligono(int codigo);
  // Every hidden element back in view, the marked one too.
  void mostrarTodo();
  // The wire mesh (every outline, shown or hidden element alike).
  void mostrarMalla();
  void ocultarMalla();
  bool mallaVisible() const { return mallaVisible_; }
  // Surfaces half transparent or opaque (nothing in an empty scene).
  void ponTransparente();
  void ponOpaco();
  // The record spheres of every element, each present once.
  void mostrarEsferas();
  void ocultarEsferas();
  bool esferasVisibles() const { return esferasVisibles_; }

  // --- Colours and the normal arrow -------------------------------------------
  // Every element in its normal colour (thermal bridges keep theirs), the
  // own-shadow flags cleared; the mark stays recorded.  Draws nothing.
  void restaurarColores();
  // The normal of an outline by the order of its points (right-hand
  // rule), of unit length; zero for an outline with no area.
  static std::array<double, 3> calcularNormal(const poligono& p);
  // The arrow of the record's normal from its first point (one arrow in the
  // scene: a second call moves it).
  void mostrarNormal(int codigo);
  void quitarNormal();
  bool normalVisible() const { return normalVisible_; }
  vtkActor* actorFlecha() const;
  vtkActor* actorPunta() const;

  // --- Sun shadows (VedificioSombras.cpp) -------------------------------------
  // For the light's direction: the faces that take part and are turned
  // away from it grey, and the shadows of the lit ones on the ground and on
  // each other drawn as one dark overlay, cut to the plan extents; draws.
  // The caller gives every element its normal colour first.
  void calcularSombras(const Rayo& luz);
  // The shadow of the caster on the receiver's plane (null: none), with a
  // point of the receiver held by a vertex cell.
  static vtkSmartPointer<vtkPolyData> proyectarSombra(const poligono& receptor, const poligono& emisor,
                                                      const sombras::Vector& luz);
  // The shadows cut to the receiver's outline, triangle by triangle (null:
  // an outline with no triangle).
  static vtkSmartPointer<vtkPolyData> sombraSobreSuperficie(const poligono& receptor,
                                                            const std::vector<vtkSmartPointer<vtkPolyData>>& sombras);
  // The overlay out of the view (the next computation puts it back).
  void quitarSombras();
  // The overlay (null before the first computation) and whether it is out.
  vtkActor* actorSombras() const;
  bool sombrasFueraDeEscena() const { return sombrasFueraDeEscena_; }

  // --- Partitions (VedificioParticiones.cpp) ----------------------------------
  // A record of the points drawn like the elements of its type code, its
  // outline not put in view and its surface in view only when the caller
  // puts it there; the interior walls' lift by level is smaller.
  poligono& anadirPoligonoPuntos(int codigo, int tipo, const std::vector<plataforma::PuntoEscena>& puntos,
                                 const plataforma::EtiquetasEscena& etiquetas);
  // The partitions of the file (the engine's "Particio.dat") added as
  // interior-wall outlines under codes of their own, the camera fitted to
  // what is shown; a missing file adds nothing.  The lines of the records
  // skipped (cut, overlong, holding a non-number) are shown in one message.
  void cargarParticiones(const std::string& ruta);
  // The records cargarParticiones added, out of the scene.
  void quitarParticiones();
  const std::vector<int>& codigosParticiones() const { return particiones_; }

  // --- Points of view --------------------------------------------------------
  // From above, and the four elevations, around the centre of the extents
  // (whole metres); every visible element fits, zoomed by 1.4, the first
  // light at the camera.
  void vistaPlanta();
  void alzadoY();
  void alzadoMenosY();
  void alzadoX();
  void alzadoMenosX();
  void renderizar() { dibujar(); }

  // --- Extents, axes, picker, drawing ---------------------------------------
  struct Extension {
    float xMin = -30, xMax = 30, yMin = -30, yMax = 30;
  };
  const Extension& extension() const { return extension_; }
  void ponExtension(const Extension& e) { extension_ = e; }
  // The axis labels "Y", "X", "-X", "-Y" and the axis lines.
  vtkFollower* etiquetaEje(int i) const;
  vtkActor* actorEjes() const;
  vtkPropPicker* selector() const;
  vtkRenderer* renderer() const;
  const TiposPuentes& tiposPuentes() const { return tiposPuentes_; }
  // Draws the window (and the roof view's) now, when the renderer has one; a
  // panel that cannot be seen draws when it shows (BCBvtkRenderWindow).
  void dibujar();

  // --- The roof view ------------------------------------------------------------
  // The roof view's renderer (not owned; null: none) and the floor it shows.
  // The marker sets of that floor's spaces (spheres and outline), its roof
  // elements (type code 8) and the end spheres of its roof lines are drawn
  // there as well, and leave it when they leave the scene.  A renderer that
  // goes leaves the scene with no roof view.
  void ponVistaCubiertas(vtkRenderer* renderer, const std::string& planta);
  vtkRenderer* rendererCubiertas() const;
  const std::string& plantaCubiertas() const { return plantaCubiertas_; }
  // The roof view's actors again from what the scene holds now.
  void sincronizarCubiertas();
  // The roof element whose drawing in the roof view this actor is (0: none).
  int codigoEnCubiertas(const vtkProp* actor) const;
  // The roof view's actor of the roof element's surface (null: none).
  vtkActor* actorCubiertas(int codigo) const;

  // --- What the marker sets, traces and loose spheres show -----------------
  struct Marcadores {
    std::vector<Esfera> esferas;
    // A space's floor polygon: filled green, edged red.
    vtkSmartPointer<vtkActor> verde;
    vtkSmartPointer<vtkActor> rojo;
  };
  struct Trazo {
    vtkSmartPointer<vtkActor> tubo;
    std::vector<Esfera> extremos;
    bool visible = true;
  };
  const Marcadores* marcadores(int codigo) const;
  const Trazo* trazo(int codigo) const;
  const std::vector<Esfera>* esferas(int codigo) const;
  // Each marker and loose sphere of the code takes the colour the function
  // gives for its centre.
  void colorearEsferas(int codigo,
                       const std::function<plataforma::ColorEscena(const plataforma::PuntoEscena&)>& color);

 private:
  poligono* buscar(int codigo);
  // A record of the code and names appended (one the code had goes).
  poligono& nuevoRegistro(int codigo, const plataforma::EtiquetasEscena& etiquetas);
  void llenar(poligono& p, int tipo, const std::vector<plataforma::PuntoEscena>& puntos);
  void aplicarAspecto(poligono& p);
  void crearEsferasVertices(poligono& p);
  void quitarEsferasVertices(poligono& p);
  bool ampliarExtension(const std::vector<plataforma::PuntoEscena>& puntos);
  void quitarActores(poligono& p);
  // The records' drawing is to be made again before the next drawing.
  void cambiado();
  void rehacerDibujo();
  void rehacerVertices();
  // A roof view actor's look and geometry from the record.
  void copiarEnActor(const poligono& p, Parte parte, vtkActor* actor) const;
  void quitarEjes();
  // The axes over extents that grew: at once, or with the next drawing.
  void ampliarEjes();
  // The colour a marked element goes back to (kind 55 keeps red).
  void restaurarColor(poligono& p);
  void ponerEnVista(poligono& p);
  void quitarDeVista(poligono& p);
  // Every chosen element hidden, or shown (one with points), then drawn.
  void ocultarSi(const std::function<bool(const poligono&)>& elegido);
  void mostrarSi(const std::function<bool(const poligono&)>& elegido);
  void alzado(double x, double y);
  void enfocar();
  void quitar(Marcadores& m);
  void quitar(Trazo& t);
  // A sphere of the colour, in the renderer.
  Esfera anadirEsfera(const plataforma::PuntoEscena& centro, double radio, double r, double g, double b,
                      int facetas = 0);
  void quitar(const std::vector<Esfera>& esferas);
  void pedirDibujo();

  vtkSmartPointer<vtkRenderer> renderer_;
  vtkWeakPointer<vtkRenderer> rendererCubiertas_;
  std::string plantaCubiertas_;
  vtkSmartPointer<vtkPropPicker> selector_;
  std::vector<std::unique_ptr<poligono>> registros_;
  // The records by code.
  std::unordered_map<int, poligono*> porCodigo_;
  // The records' surfaces and outlines drawn as a few merged actors.
  std::unique_ptr<DibujoAgrupado> agrupado_;
  // The records' vertex spheres: one sphere drawn at each point of one
  // point set, of each point's radius and colour.
  vtkSmartPointer<vtkPolyData> centrosVertices_;
  vtkSmartPointer<vtkActor> actorVertices_;
  bool verticesEnRenderer_ = false;
  // The records changed since their drawing was made.
  bool dibujoSucio_ = true;
  bool verticesSucios_ = true;
  vtkSmartPointer<vtkCallbackCommand> antesDeDibujar_;
  // The roof view's actors by code (surface and outline).
  std::map<int, std::array<vtkSmartPointer<vtkActor>, 2>> cubiertas_;
  int numSombras_ = 0;
  int idMarcado_ = -1;
  bool transparente_ = false;
  bool mallaVisible_ = true;
  bool esferasVisibles_ = true;
  // The normal arrow: a tube along the normal and a cone at its end.
  vtkSmartPointer<vtkActor> flecha_;
  vtkSmartPointer<vtkActor> punta_;
  bool normalVisible_ = false;
  int espacioActual_ = 0;
  Extension extension_;
  TiposPuentes tiposPuentes_;
  std::array<vtkSmartPointer<vtkFollower>, 4> etiquetas_;
  vtkSmartPointer<vtkActor> actorEjes_;
  std::map<int, Marcadores> marcadores_;
  std::map<int, Trazo> trazos_;
  std::map<int, std::vector<Esfera>> esferas_;
  // The sun shadows' overlay.
  vtkSmartPointer<vtkActor> actorSombras_;
  vtkSmartPointer<vtkPolyDataMapper> mapperSombras_;
  // Triangulates each record's outline as it is set.
  vtkSmartPointer<vtkPolygon> triangulador_;
  vtkSmartPointer<vtkTubeFilter> tubos_;
  bool sombrasFueraDeEscena_ = true;
  // The partitions' codes: negative, counted down from -2 (-1 is "no
  // element" to the marking), so they never meet an element's.
  std::vector<int> particiones_;
  int siguienteParticion_ = -2;
  // The deferred drawing after a change (one for many changes).
  std::unique_ptr<QObject> contexto_;
  bool dibujoPedido_ = false;
  bool ejesPendientes_ = false;
};
