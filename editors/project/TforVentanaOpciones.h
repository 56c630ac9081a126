#pragma once
// The options window "Opciones y Valores por Defecto": the project defaults
// (constructions of new elements, new windows and their shading devices and
// louvres, marker radii, naming and marking options, calculations and
// report sections), the work plane (size, level, colour, optical values),
// the building's azimuth, perimeter insulation and stop-calculations option,
// the project's thermal bridges per junction kind and the projection of the
// 3D view.  Every activation fills it from the model; "Aceptar" applies
// every control, refreshes the 3D view and fills it again, and the window
// stays open.
#include <functional>

#include <QWidget>

#include "editors/VentanaOpciones.h"

class EspacioTrabajo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Vista3D;
class VistaPuentesTermicos;

// What the options window asks of the 3D view.
class Vista3DOpciones {
 public:
  virtual ~Vista3DOpciones() = default;
  // The scene's horizontal extents, and its axes rebuilt from them.
  virtual void ponerEjes(float xMin, float xMax, float yMin, float yMax) = 0;
  // The building drawn again, with its auxiliary lines or without them.
  virtual void redibujarEdificio(bool conLineas) = 0;
  // The vertex markers rebuilt at the defaults' marker radius.
  virtual void actualizarEsferas() = 0;
  // Perspective (45 degrees) or parallel projection, then drawn.
  virtual void ponerProyeccion(bool conica) = 0;
};

// The program's 3D view as the options window uses it (not owned; without
// its window nothing happens).
class Vista3DEnOpciones : public Vista3DOpciones {
 public:
  explicit Vista3DEnOpciones(Vista3D* vista) : vista_(vista) {}
  void ponerEjes(float xMin, float xMax, float yMin, float yMax) override;
  void redibujarEdificio(bool conLineas) override;
  void actualizarEsferas() override;
  void ponerProyeccion(bool conica) override;

 private:
  Vista3D* vista_;
};

// The junction kinds' controls of the thermal-bridge page, in the kinds'
// order: slab edge, roof, exterior floor, projecting and re-entrant
// corners, window opening, pillar, buried vertical joint, ground slab.
struct ControlesPuente {
  QComboBox* lista = nullptr;
  QLineEdit* psi = nullptr;
  QLineEdit* efe = nullptr;
  QLineEdit* longitud = nullptr;
  QLabel* imagen = nullptr;
};
inline constexpr int kTiposPuente = 9;

class TforVentanaOpciones : public QWidget {
 public:
  // `plano` is the program's work plane, `vista3D` the 3D view (neither
  // owned; either may be none).
  TforVentanaOpciones(EspacioTrabajo* plano, Vista3DOpciones* vista3D, QWidget* propietario = nullptr);

  // The thermal-bridge presenter (not owned), set before every showing.
  void ponVistaPuentesTermicos(VistaPuentesTermicos* vista) { vistaPuentes_ = vista; }
  VistaPuentesTermicos* vistaPuentesTermicos() const { return vistaPuentes_; }

  // Handlers.
  void FormActivate();
  void btnAceptarClick();
  void btnValoresPorDefectoClick();
  // "Siguiente": the geometry command the window is given (none: nothing).
  void btnSiguienteClick() {
    if (siguiente) siguiente();
  }
  std::function<void()> siguiente;
  void gChange();
  void pcConstruccionChange();
  void CuadroColorClick();
  void cbDemandaClick();
  void cbPuntaClick();
  void cbInformeDemandaClick();
  void cbResEspClick();
  void cbInformePuntaClick();
  void cbAislamientoClick();
  void btnMasHuecoClick();
  void btnCerrarClick();
  void rbNingunoClick();
  void rbHorizontalClick();
  void rbVerticalClick();
  void cambiarPuente(int tipo);

  QTabWidget* g;
  QWidget* tsEspacioTrabajo;
  QWidget* tsCalculos;
  QWidget* tsResultados;
  QWidget* tsInforme;
  QWidget* tsConstruccion;
  QPushButton* btnAceptar;
  QPushButton* btnValoresPorDefecto;

  // Work plane.
  QLabel* Image1;
  QLineEdit* edtAncho;
  QLabel* lbAlto;
  QLineEdit* edtAlto;
  QLineEdit* edtCotaEsp;
  QPushButton* CuadroColor;
  QLineEdit* edtReflec;
  QLineEdit* edtTransmi;
  QLineEdit* edtBuildingAz;
  QRadioButton* rbManual;
  QRadioButton* rbAutomatico;
  QCheckBox* cbNivelEspacio1;
  QCheckBox* cbNivelCoronacion1;
  QCheckBox* cbMarcarCub;
  QCheckBox* Triangula;
  QCheckBox* cbMarcar3D;
  QRadioButton* rbConica;
  QRadioButton* rbParalela;
  QLineEdit* edtRadioSeleccion;
  QLabel* lbOpciones;
  QWidget* pnOpciones;
  QCheckBox* cbContinuarCalculos;

  // Calculations and report.
  QCheckBox* cbDemanda;
  QCheckBox* cbPunta;
  QCheckBox* cbDatosGeneralesD;
  QCheckBox* cbCarConst;
  QCheckBox* cbInformeDemanda;
  QWidget* PanelDemanda;
  QCheckBox* cbResEdiD;
  QCheckBox* cbResEsp;
  QCheckBox* cbResPorEspD;
  QCheckBox* cbDesgloseConcept;
  QCheckBox* cbDesgloseCompo;
  QCheckBox* cbInformePunta;
  QWidget* PanelPunta;
  QCheckBox* cbTPCal;
  QCheckBox* cbTPRef;
  QCheckBox* cbEvoCalLoc;
  QCheckBox* cbEvoCalBat;
  QCheckBox* cbEvoRefLoc;
  QCheckBox* cbEvoRefBat;
  QCheckBox* cbTPCalC;
  QCheckBox* cbTPRefC;
  QCheckBox* cbEvoCalLocC;
  QCheckBox* cbEvoRefLocC;
  QCheckBox* cbEvoCalBatC;
  QCheckBox* cbEvoRefBatC;
  QCheckBox* cbGraficosAd;

  // Constructions.
  QTabWidget* pcConstruccion;
  QWidget* tsCerramientos;
  QWidget* tsPuentesTermicos;
  QComboBox* cbCerramientoPE;
  QComboBox* cbForjadosExteriores;
  QComboBox* cbComposicionCubiertas;
  QComboBox* cbMedianeras;
  QLabel* lbSueloConTer;
  QComboBox* cbForjadosTerreno;
  QComboBox* cbConstruccionTerreno;
  QComboBox* cbConstruccionForjado;
  QComboBox* cbParticiones;
  QCheckBox* cbAislamiento;
  QLabel* lbD;
  QLineEdit* edD;
  QLabel* lbDM;
  QLabel* lbRa;
  QLineEdit* edRaA;
  QLabel* lbRaM;

  // Window defaults and their shading panel.
  QLabel* lbHueco;
  QLabel* lbComposicionHueco;
  QComboBox* cbTipoVentana;
  QLabel* lbAlturaHueco;
  QLineEdit* edtAltura;
  QLabel* lbAnchuraHueco;
  QLineEdit* edtAnchura;
  QLineEdit* edtX;
  QLineEdit* edtY;
  QLineEdit* edtRetranqueo;
  QPushButton* btnMasHueco;
  QWidget* pnVentana;
  QPushButton* btnCerrar;
  QTabWidget* pcVentana;
  QWidget* tsProteccionesSolares;
  QWidget* tsLamas;
  QLineEdit *edLD, *edLA, *edLB, *edLH, *edOD, *edOA, *edOB, *edOW, *edAngulo, *edRD, *edRA, *edRB, *edRH;
  QGroupBox* rgLamas;
  QRadioButton* rbNinguno;
  QRadioButton* rbHorizontal;
  QRadioButton* rbVertical;
  QLabel* imagen;
  QGroupBox* gbGeometriaLamas;
  QGroupBox* gbOpticasLamas;
  QLineEdit* edAnchoLama;
  QLineEdit* edDistanciaLama;
  QLineEdit* edAnguloLama;
  QLineEdit* edTransmisividadLama;
  QLineEdit* edReflectividadLama;

  // Thermal bridges.
  QTabWidget* pcPuentes;
  QWidget* tsForjados;
  QWidget* tsCerrVertical;
  QWidget* tsConTerreno;
  ControlesPuente puentes[kTiposPuente];

 private:
  QWidget* construirEspacioTrabajo();
  QWidget* construirCalculos();
  QWidget* construirInforme();
  QWidget* construirConstruccion();
  QWidget* construirCerramientos();
  QWidget* construirVentana();
  QWidget* construirPuentes();
  void activarLamas(bool activas);
  // The construction defaults' combos with their fields and keys.
  std::vector<std::tuple<QComboBox*, std::string*, const char*>> combosConstruccion() const;

  EspacioTrabajo* espacioTrabajo_;
  Vista3DOpciones* vista3D_;
  VistaPuentesTermicos* vistaPuentes_ = nullptr;
  QWidget* lamas_[10] = {};
};

// The main window's options window, a child of the work area, with the
// thermal-bridge presenter it hands the window before each showing (not
// owned; may be none).
class VistaOpciones : public VentanaOpciones {
 public:
  VistaOpciones(EspacioTrabajo* plano, Vista3DOpciones* vista3D, std::function<VistaPuentesTermicos*()> puentes);
  ~VistaOpciones() override;
  void crear(QMdiArea* area) override;
  void llenarPuentesTermicos() override;
  void mostrarOpciones() override;
  TforVentanaOpciones* formulario() const { return formulario_; }

 private:
  EspacioTrabajo* espacioTrabajo_;
  Vista3DOpciones* vista3D_;
  std::function<VistaPuentesTermicos*()> puentes_;
  TforVentanaOpciones* formulario_ = nullptr;
  QMdiSubWindow* marco_ = nullptr;
};
