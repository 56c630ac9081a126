#pragma once
// The window of one database: the tree of its categories, groups and items
// on the left and, on the right, one page per kind of item inside three
// page controls.  The form holds no logic: its events go, with the type
// code of their page, to its controller (VistaGestorBD), which hands item
// pages to the tree views and the item editors.  Controls keep their names
// as members and object names.
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class VistaGestorBD;

class TforGestorBD : public QWidget {
  Q_OBJECT
 public:
  // A window of that controller (not owned); it becomes the child of the
  // main window's area when the controller places it there.
  TforGestorBD(QWidget* owner, VistaGestorBD* controlador);

  // The page of an item type code (13, 12, 10, 11, 16, 63); null for another.
  QWidget* paginaDe(int tipo) const;
  // Shows the page of the code as the active page of its page controls,
  // without the page change selecting anything.
  void activarPagina(int tipo);
  // The "Grupo" value label of the page of a code.
  QLabel* grupoDe(int tipo) const;
  // The "Nombre" edit of the page of a code.
  QLineEdit* nombreDe(int tipo) const;

  // Left side.
  QTreeWidget* tvBaseDatos;
  QSplitter* Splitter1;
  QMenu* pmBaseDatos;

  // Right side.
  QTabWidget* pcBaseDatos;
  QWidget* tsOpacos;
  QTabWidget* pcOpacos;
  QWidget* tsMateriales;
  QWidget* tsCerramientos;
  QWidget* tsSemitransparentes;
  QTabWidget* pcSemitransparentes;
  QWidget* tsVidrios;
  QWidget* tsMarcos;
  QWidget* tsHuecos;
  QWidget* tsPuentes;

  // Materials.
  QLineEdit* edNombreMat;
  QLabel* lbGrupoMat;
  QRadioButton* rbPropiedades;
  QRadioButton* rbResistencia;
  QLineEdit* edEspesor;
  QLineEdit* edConductividad;
  QLineEdit* edDensidad;
  QLineEdit* edCalor;
  QLineEdit* edResistencia;
  QLineEdit* edVaporP;
  QLineEdit* edVaporR;
  QComboBox* cbTipoMat;
  QLabel* imgDibujo;
  QLineEdit* edImagenMat;
  QPushButton* btnDibujoMat;
  QPushButton* btnAceptarMat;

  // Constructions.
  QLineEdit* edNombreCer;
  QLabel* lbGrupoCer;
  QTableWidget* SG_Camaras;
  QComboBox* losMateriales;
  QComboBox* cbGrupoMaterial;
  QLineEdit* Edit1;
  QPushButton* btnNuevoMaterial;
  QPushButton* btnCambiarCer;
  QPushButton* btnEliminarCer;
  QPushButton* btnSubir;
  QPushButton* btnBajar;
  QLineEdit* edU;
  QRadioButton* rbVertical;
  QRadioButton* rbHorizontal;
  QLabel* Image1;
  // The section strip: one picture per layer, in a row.
  QWidget* franjaCapas;
  QPushButton* btnAceptarCer;

  // Glazings.
  QLineEdit* edNombreAcr;
  QLabel* lbGrupoAcr;
  QLineEdit* edConductanciaAcr;
  // The caption of the conductance: the U of a glazing given by its values,
  // the glass's own conductance for one given by glass code.
  QLabel* lbConductanciaAcr;
  QLineEdit* edFactorSolarAcr;
  QPushButton* btnAceptarAcr;

  // Frames.
  QLineEdit* edNombreMar;
  QLabel* lbGrupoMar;
  QLineEdit* edFrameConduct;
  QLineEdit* edFrameAbs;
  QLineEdit* edFrameWidth;
  QPushButton* btnAceptarMar;

  // Window types.
  QLineEdit* edNombreHue;
  QLabel* lbGrupoHue;
  QComboBox* cbGrupoVidrio;
  QComboBox* cbAcristalamiento;
  QComboBox* cbGrupoMarco;
  QComboBox* cbMarco;
  QLineEdit* edPorcentajeHue;
  QLabel* lbPorcentajeHue;
  QLineEdit* edPermeabilidadHue;
  QCheckBox* ChcPuerta;
  QLineEdit* edConductanciaVidrioHue;
  QLineEdit* edConductanciaMarcoHue;
  QLineEdit* edAbsortividadHue;
  QLineEdit* edFactorSolarHue;
  // The window's U and solar factor from the glazing, the frame and the
  // frame share chosen on the page (read-only).
  QLineEdit* edUHue;
  QLineEdit* edFactorSolarVentanaHue;
  QPushButton* btnAceptarHue;

  // Thermal bridges.
  QLineEdit* edNombrePue;
  QLabel* lbGrupoPue;
  QLineEdit* edFi;
  QLineEdit* edEfe;
  QComboBox* cbZona;
  QLabel* imgDibujoPue;
  QLineEdit* edImagenPue;
  QPushButton* btnDibujoPue;
  QPushButton* btnAceptarPue;

  // The tree's context menu, in menu order.
  QAction* pmnuMateriales;
  QAction* pmnuCerramientos;
  QAction* pmnuPuentes;
  QAction* pmnuCGMat;
  QAction* pmnuCGCer;
  QAction* pmnuCambiarGMaterial;
  QAction* pmnuCambiarGCerramiento;
  QAction* pmnuCambiarGVidrio;
  QAction* pmnuCambiarGMarco;
  QAction* pmnuCambiarGHueco;
  QAction* pmnuCGPue;
  QAction* pmnuVidrios;
  QAction* pmnuMarcos;
  QAction* pmnuHuecos;
  QAction* pmnuCGVid;
  QAction* pmnuCGHue;
  QAction* pmnuCGMar;
  QAction* pmnuEliminar;
  QAction* pmCargarLibreria;
  QAction* pmnuGuardarLibreria;

  // The window's controller: told of events and asked on a close request;
  // cleared when it lets the window go.
  VistaGestorBD* controlador;

 protected:
  // The controller decides (its save prompt); a refused close keeps the
  // window open.
  void closeEvent(QCloseEvent* evento) override;
  // Delete released in the tree deletes the selected group or item.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The layer grid's selection of a row: the row's material chosen and its
  // thickness in the edit, or nothing chosen for a row of no material.
  void seleccionarFilaCapa(int fila);
  void crearPaginas();
  void crearMenuContextual();
  void conectar();
};
