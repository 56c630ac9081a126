#pragma once
// The scene of the window sun and shade view: one window with its overhang,
// fins and setback reveal in a 3D view, and the window's sky as a
// stereographic chart with the regions that the devices, the reveal, the
// ground and the building's obstacles hide.  It works in the window's frame
// (GeometriaVentanaSol.h) and in centimetres.  The dialog that shows it owns
// it and hands it its two panels; the scene draws into their renderers
// (tests give it bare renderers: nothing is then rendered).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkPlane.h>
#include <vtkSmartPointer.h>

#include "core/Point3.h"
#include "editors/sunview/GeometriaVentanaSol.h"
#include "editors/sunview/PoligonosVentana.h"
#include "editors/sunview/SombrasVentana.h"

namespace QtCharts {
class QChart;
class QLineSeries;
}  // namespace QtCharts

class BCBvtkRenderWindow;
class vtkAppendPolyData;
class vtkClipPolyData;
class vtkCellArray;
class vtkLightCollection;
class vtkPoints;
class vtkPolyData;
class vtkPolyDataMapper;
class vtkRenderer;

// A record of the scene's list: a window (kind 4) carries its own copy of the
// 16 parameters; the dialog's record also carries the wall's normal.
struct RegistroVentana {
  int tipo = 0;
  std::string planta, espacio, elemento;
  int entero = 0;
  std::vector<float> parametros;
  std::array<float, 3> normal{0, 0, 0};
  // The first 16 parameters (zeros where the record has fewer).
  vistasol::ParametrosVentana ventana() const;
};

// A record of the building's 3D scene as the obstacle export reads it: its
// kind and its outline in building coordinates (metres).
struct RegistroEscena {
  int tipo = 0;
  std::vector<Point3> puntos;
};

class VVentana {
 public:
  // The window data file of the view's refresh, in the current folder.
  static constexpr const char* kFicheroVentana = "VENTANA.DAT";
  // The obstacle file in the temporary folder.
  static constexpr const char* kFicheroObstaculos = "Objetos.dat";
  // The sun positions file in the temporary folder.
  static constexpr const char* kFicheroPosiciones = "Posicion.dat";
  // Obstacles read from that file at most.
  static constexpr int kMaxObstaculos = 100;

  VVentana();
  virtual ~VVentana();
  VVentana(const VVentana&) = delete;
  VVentana& operator=(const VVentana&) = delete;

  // --- Panels ------------------------------------------------------------------------
  // The dialog's 3D and chart panels (not owned): their renderers are taken
  // from them at every use.
  void ponPaneles(BCBvtkRenderWindow* panel3D, BCBvtkRenderWindow* panelCarta);
  // Bare renderers in place of panels (not owned).
  void ponRenderers(vtkRenderer* renderer3D, vtkRenderer* rendererCarta);
  vtkRenderer* renderer3D() const;
  vtkRenderer* rendererCarta() const;

  // --- The window ----------------------------------------------------------------------
  // Appends a record (the first, empty one is filled first); names keep at
  // most 19 characters; a window (kind 4) copies 16 parameters.
  void anadirPoligono(int tipo, const std::string& planta, const std::string& espacio,
                      const std::string& elemento, const float* parametros);
  // The window of the dialog's record: its normal and 16 parameters, the
  // devices switched off by their zero sizes, a zero setback made 0.01.
  void ponVentana(const RegistroVentana& registro);
  // The same from "VENTANA.DAT" (normal, then the 16 parameters in metres
  // and the overhang angle in radians).  A missing or short file is
  // reported, nothing is taken and -1 is returned; else 0.
  int leerVentana();

  // --- The 3D view --------------------------------------------------------------------
  // Glass, wall piece with its reveal, devices, the outline of a tilted
  // window, the clip planes, and the camera turned by the tilt from the one
  // the first build saved, lit by one fresh light.
  void dibujarVentana(const RegistroVentana& registro);
  // The chart's eye at the glass's centre.
  void ponPuntoVista();

  // --- The sky chart ------------------------------------------------------------------
  // Projects p into puntoCarta(); mode 1 sends points on or behind the glass
  // plane to the rim.
  void proyectar(const double p[3], int modo);
  // The quadrilateral whose corners start at real index k of the corner list
  // (12 overhang, 24 left fin, 36 right fin, 60 to 96 the reveal faces).
  void proyectarCuadrilatero(PoligonoStereo& region, int k);
  std::array<vistasol::Punto, vistasol::kPuntosPorLado> dividirArista(const vistasol::Punto& a,
                                                                       const vistasol::Punto& b) const;
  void calcularSuelo(PoligonoStereo& region);
  void calcularContorno(PoligonoStereo& region);
  // The device, reveal, ground and rim regions into the chart renderer.
  void dibujarEstereografica();

  // --- Obstacles ----------------------------------------------------------------------
  // Writes the obstacles of the building's scene (shades: kinds 7, 39, 64)
  // in the window's frame, in metres, to the obstacle file; `hueco` is the
  // window's outline (corners 0, 1, 3 give the origin, the width and the
  // height); `numero` the count line.
  void escribirObstaculos(const std::vector<Point3>& hueco, const std::vector<RegistroEscena>& escena,
                          int numero);
  // Reads the obstacle file and draws one mask per four-cornered obstacle
  // that reaches in front of the glass; then frames the chart.
  void leerObstaculos();
  // Takes every mask drawn out of the chart.
  void quitarObstaculos();

  // --- Sun positions, playback and the fraction chart -----------------------------------
  // Writes the hourly sun directions of 21 December, 21 September and 21
  // June at the site (degrees; the reference longitude as the locality
  // gives it) to the positions file.
  void escribirPosiciones(float latitud, float longitud, float longitudReferencia);
  // The fraction chart's four series: one per date and the green base line
  // that carries the hour labels.
  void prepararGrafico(QtCharts::QChart* grafico);
  // The fraction of a position (0-71) on the line of its date (0-2).
  void anadirFraccion(int posicion, double fraccion, int fecha);
  void borrarSeries();
  // One playback, then the last shadows removed.  False (reported, nothing
  // drawn) when the positions file is missing.
  bool animar();
  bool reproducirPosiciones();
  // A yellow marker where the sun (light travelling along t) stands on the chart.
  void marcarSol(const vistasol::Punto& t);
  // The shadows and the shaded fraction of one sun position; none (nothing
  // drawn) when a corner's cast finds no hit.
  std::optional<double> calcularSombras(const vistasol::Punto& t);
  // The sun markers removed and the playback's counters cleared.
  void borrarTrayectorias();
  // The grey patches of one position's shadows on the wall face around the
  // opening (four zones) and on the glass.
  void dibujarSombras(const std::array<vistasol::Cuadro, 10>& cuadros);
  void quitarSombras();
  // The arrow, cross and "Y" beside the window that show its orientation.
  void dibujarOrientacion(const RegistroVentana& registro);

  // --- Commands -------------------------------------------------------------------------
  // Turns the 3D view about its view-up (degrees) and lights it from the camera.
  void girar(int angulo);
  void ampliar(double factor);
  // The whole view again from "VENTANA.DAT".
  void actualizar();
  // Ready for a new window: the records, the window's actors and the chart's
  // regions and masks gone, every device switched on again.
  void reiniciar();
  // The teardown when the dialog closes: every actor out of the renderers,
  // the records and the VTK objects released.
  void borrarActores();
  // The hidden picture command: saves nothing.
  void guardarImagen(const std::string& fichero);

  // --- State ----------------------------------------------------------------------------
  const vistasol::Dispositivos& dispositivos() const { return dispositivos_; }
  const std::array<float, 3>& normal() const { return normal_; }
  // The first record (the one drawn); null once the list is emptied.
  const RegistroVentana* primerRegistro() const { return registros_.empty() ? nullptr : &registros_.front(); }
  const std::vector<RegistroVentana>& registros() const { return registros_; }
  int numRegistros() const { return numRegistros_; }
  const vistasol::Esquinas& esquinas() const { return esquinas_; }
  const vistasol::PiezaMuro& piezaMuro() const { return muro_; }
  vtkPlane* plano(int i) const { return planos_[i]; }
  vtkActor* actorDispositivos() const { return actorDispositivos_; }
  vtkActor* actorVidrio() const { return actorVidrio_; }
  vtkActor* actorMuro() const { return actorMuro_; }
  vtkActor* actorPlano() const { return actorPlano_; }
  vtkCamera* camaraGuardada() const { return camaraGuardada_; }
  const vistasol::Punto& ojo() const { return ojo_; }
  const vistasol::Punto& puntoCarta() const { return puntoCarta_; }
  double radioCarta = vistasol::kRadioCarta;
  // 0 overhang, 1 right fin, 2 left fin, 3-6 reveal left, top, right,
  // bottom, 7 ground, 8 rim.
  PoligonoStereo& region(int i) { return regiones_[i]; }
  int numObstaculos() const { return numObstaculos_; }
  const std::vector<vtkSmartPointer<vtkActor>>& actoresObstaculo() const { return actoresObstaculo_; }
  // The obstacle file's path (the temporary folder's, found without regard
  // to case).
  static std::string rutaObstaculos();
  static std::string rutaPosiciones();

  int numPosicionesFichero() const { return numPosicionesFichero_; }
  int numPosiciones() const { return numPosiciones_; }
  int numVisibles() const { return numVisibles_; }
  int numMarcas() const { return numMarcas_; }
  const std::vector<vtkSmartPointer<vtkActor>>& marcas() const { return marcas_; }
  const vistasol::SombrasVentana& sombras() const { return sombras_; }
  // Above, left, below, right, glass.
  vtkActor* actorSombra(int i) const { return actoresSombra_[i]; }
  bool sombrasDesplazadas() const { return sombrasDesplazadas_; }
  vtkActor* actorFlecha() const { return actorFlecha_; }
  vtkActor* actorCruz() const { return actorCruz_; }
  vtkActor* actorRotulo() const { return actorRotulo_; }
  QtCharts::QLineSeries* serie(int fecha) const { return series_[fecha]; }
  QtCharts::QLineSeries* serieHoras() const { return serieHoras_; }
  // " 1 " ... " 9 ", "10" ... "24": the label of clock hour h (0-23).
  static std::string etiquetaHora(int hora);

 private:
  void crearObjetos();
  void crearObjetosVentana();
  // The shadow patches at their small offsets in front of the wall and the glass.
  void colocarSombras();
  void renderizarCarta();
  void renderizar3D();
  void quitarOrientacion();
  void quitarRegiones();
  // Takes the actor out of the renderer (either may be null).
  static void quitar(vtkRenderer* r, vtkActor* a);

  BCBvtkRenderWindow* panel3D_ = nullptr;
  BCBvtkRenderWindow* panelCarta_ = nullptr;
  vtkRenderer* renderer3D_ = nullptr;
  vtkRenderer* rendererCarta_ = nullptr;

  std::vector<RegistroVentana> registros_;
  int numRegistros_ = 0;
  std::array<float, 3> normal_{0, 0, 0};
  vistasol::Dispositivos dispositivos_;

  vistasol::Esquinas esquinas_{};
  vistasol::PiezaMuro muro_;
  vistasol::Punto ojo_{};
  vistasol::Punto puntoCarta_{};

  vtkSmartPointer<vtkActor> actorDispositivos_, actorVidrio_, actorMuro_;
  vtkSmartPointer<vtkActor> actorPlano_;
  vtkSmartPointer<vtkCamera> camaraGuardada_;
  vtkCamera* camara_ = nullptr;
  vtkLightCollection* luces_ = nullptr;
  bool camaraInicializada_ = false;
  std::array<vtkSmartPointer<vtkPlane>, 8> planos_;

  std::array<PoligonoStereo, 9> regiones_;
  int numObstaculos_ = 0;
  std::vector<vtkSmartPointer<vtkActor>> actoresObstaculo_;

  int numPosicionesFichero_ = 0, numPosiciones_ = 0, numVisibles_ = 0, numMarcas_ = 0;
  bool marcasCreadas_ = false;
  std::vector<vtkSmartPointer<vtkActor>> marcas_;
  vistasol::SombrasVentana sombras_;
  std::array<vtkSmartPointer<vtkClipPolyData>, 22> recortes_;
  std::array<vtkSmartPointer<vtkActor>, 5> actoresSombra_;
  vtkSmartPointer<vtkAppendPolyData> unionMuro_, unionVidrio_;
  bool sombrasDesplazadas_ = false;
  vtkSmartPointer<vtkActor> actorFlecha_, actorCruz_, actorRotulo_;

  QtCharts::QChart* grafico_ = nullptr;
  std::array<QtCharts::QLineSeries*, 3> series_{};
  QtCharts::QLineSeries* serieHoras_ = nullptr;
};
