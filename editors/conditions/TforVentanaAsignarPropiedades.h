#pragma once
// The operating-conditions window "Condición operacional": a tree of the
// building with its floors and spaces and, under a second root, the
// conditions of the open project; selecting the building or a space loads
// its condition into seven pages, where the user edits it, names it and
// stores it with "Aceptar" in the project's list, assigned to the node.
// The Delete key removes a condition nobody uses; the two "Desglose"
// buttons edit the occupancy and equipment gain splits through their
// dialog.
//
// One window for the program, a child of the work area, made at start.
// Its handlers are plain methods, so that tests drive it without clicks.
#include <functional>
#include <map>
#include <string>

#include <QIcon>
#include <QWidget>

#include "editors/VentanaCondiciones.h"

class CondicionOperacion;
class bdCondicionOperacion;
class bdDescripcionCondicion;
class VentanaHorarios;
class QButtonGroup;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TforVentanaAsignarPropiedades : public QWidget {
 public:
  // Pictures of the tree's nodes (indices into the window's picture list).
  enum Imagen {
    kPlanta = 0,
    kEspacio = 1,
    kRaizCondiciones = 7,
    kEdificio = 15,
    kEspacioConCondicion = 18,
    kPlantaConCondicion = 19,
    kCondicion = 20,
  };

  // `horarios` gives the schedule editor that the "..." buttons bring
  // forward (none: they do nothing).
  explicit TforVentanaAsignarPropiedades(std::function<VentanaHorarios*()> horarios = {},
                                         QWidget* propietario = nullptr);
  ~TforVentanaAsignarPropiedades() override;

  // The tree rebuilt from the building and the project's conditions, no
  // node selected.
  void llenarArbol();
  // `n` design levels "Nivel1" … in the level buttons, the first chosen.
  void ponNiveles(int n);
  // Whether the building, a floor or a space names the condition.
  bool condicionUtilizada(const std::string& nombre);

  // --- Handlers --------------------------------------------------------------------
  void FormActivate();
  void FormShow();
  void tvGeometriaChange(QTreeWidgetItem* nodo);
  // The Delete key on a condition node deletes it when nobody uses it.
  void tvGeometriaKeyUp(int tecla);
  void btnAceptarClick();
  void btnDescripcionOClick();
  void btnDescripcionEClick();
  void cbNombreClick();
  void btnHorarioOClick();
  void rbPersonasClick();
  void rbKWIluClick();
  void rbKWEquClick();
  void rbCaudalClick();
  void actualizarTemperaturas();
  void actualizarModosAcondicionado();
  // The set-point schedules are open for a conditioned space only.
  void actualizarTipoEspacio();
  void cbTipEspClick();
  void cbDescripcionOClick();

  // --- State -----------------------------------------------------------------------
  CondicionOperacion* dameCondicionActual() const { return condicionActual; }
  CondicionOperacion* dameCondicionDestino() const { return condicionDestino; }
  bool dameHayCambios() const { return hayCambios; }
  bool esCondicionPropia() const { return condicionPropia; }
  QTreeWidgetItem* dameNodoCondiciones() const { return nodoCondiciones; }
  // The condition the pages show (none before the first, or once it is
  // gone): a condition that reads back the pages it showed itself takes
  // only what the user changed.
  const CondicionOperacion* dameCondicionMostrada() const { return condicionMostrada_; }
  void ponCondicionMostrada(const CondicionOperacion* c) { condicionMostrada_ = c; }
  // The picture index of a node.
  static int imagen(const QTreeWidgetItem* nodo);
  // The node of that text under the parent (a root with no parent), null
  // when none.
  QTreeWidgetItem* buscarNodo(const std::string& texto, QTreeWidgetItem* padre = nullptr) const;
  // The design level chosen (0 for the first), -1 with none.
  int nivelElegido() const;
  void elegirNivel(int indice);
  int numeroNiveles() const;

  // --- Controls --------------------------------------------------------------------
  QSplitter* Splitter1;
  QTreeWidget* tvGeometria;
  QWidget* Panel2;
  QComboBox* cbNombre;
  QTabWidget* pcPagina;
  QPushButton* btnAceptar;

  QWidget* tsCargasInternas;
  QComboBox* cbDescripcionO;
  QLineEdit* edPotOcu;
  QPushButton* btnDescripcionO;
  QComboBox* cbHorarioO;
  QPushButton* btnHorarioO;
  QGroupBox* gbOcu;
  QRadioButton* rbPersonas;
  QRadioButton* rbAreaPersonas;
  QLineEdit* edPersonas;
  QLineEdit* edAreaPersonas;
  QComboBox* cbTipoIluminacion;
  QComboBox* cbHorarioI;
  QPushButton* btnHorarioI;
  QGroupBox* gbIlu;
  QRadioButton* rbKWIlu;
  QRadioButton* rbWAreaIlu;
  QLineEdit* edKWIlu;
  QLineEdit* edWAreaIlu;
  QComboBox* cbDescripcionE;
  QPushButton* btnDescripcionE;
  QLabel* lbPotEqu;
  QLineEdit* edPotEqu;
  QComboBox* cbHorarioE;
  QPushButton* btnHorarioE;
  QGroupBox* gbEqu;
  QRadioButton* rbKWEqu;
  QRadioButton* rbWAreaEqu;
  QLineEdit* edKWEqu;
  QLineEdit* edWAreaEqu;

  QWidget* tsMobiliario;
  QLineEdit* edPeso;

  QWidget* tsInfiltracion;
  QComboBox* cbMetodo;
  QComboBox* cbHorarioF;
  QPushButton* Button1;
  QRadioButton* rbCaudal;
  QRadioButton* rbRenovaciones;
  QLineEdit* edCaudal;
  QLineEdit* edRenovaciones;

  QWidget* tsSolar;
  QLineEdit* edSolar;

  QWidget* tsTemperaturas;
  QComboBox* cbTipEsp;
  QLabel* lbHorMax;
  QComboBox* cbHorMax;
  QPushButton* btnHorMax;
  QLabel* lbHorMin;
  QComboBox* cbHorMin;
  QPushButton* btnHorMin;
  QLabel* lbHorFun;
  QComboBox* cbHorFun;
  QPushButton* btnHorFun;

  QWidget* TabSheet2;
  QRadioButton* rbAcondicionado;
  QRadioButton* rbNoAcondicionado;
  QRadioButton* rbNoHabitable;
  QWidget* pnAcondicionado;
  QRadioButton* rbMultizona;
  QRadioButton* rbTemImp;
  QRadioButton* rbTemMed;
  QRadioButton* rbTemMedPon;
  QLabel* lbTemVer;
  QLineEdit* edTemVer;
  QLabel* lbTemVerC;
  QLabel* lbTemInv;
  QLineEdit* edTemInv;
  QLabel* lbTemInvC;
  QLineEdit* edCal;
  QLineEdit* edRef;
  QGroupBox* rgNiveles;
  QButtonGroup* gruposNiveles;

  QWidget* TabSheet1;
  QComboBox* cbConCTE;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void conectar();
  void ponerImagen(QTreeWidgetItem* nodo, int imagen);
  QTreeWidgetItem* anadirNodo(QTreeWidgetItem* padre, const std::string& texto, int imagen);
  void mostrarPaginas(bool visibles);
  void refrescarListas();
  // Forgets the condition loaded, deleting it when it is the window's own.
  void soltarCondicionActual();
  // The condition loaded, when it still is the window's own or a member of
  // the project's list (none otherwise).
  CondicionOperacion* condicionVigente();
  // The procedure of both "Desglose" buttons.
  void desglosar(bool equipo);
  void mostrarHorarios();
  void marcarCambios() { hayCambios = true; }

  std::function<VentanaHorarios*()> horarios_;
  // The tree's pictures by index.
  std::map<int, QIcon> ImageListG;
  CondicionOperacion* condicionDestino = nullptr;
  CondicionOperacion* condicionActual = nullptr;
  bdCondicionOperacion* listaCondiciones = nullptr;
  bdDescripcionCondicion* listaDescripciones = nullptr;
  bool hayCambios = false;
  bool condicionPropia = false;
  QTreeWidgetItem* nodoCondiciones = nullptr;
  // While the window fills its own controls, their signals are not the
  // user's: the tree's selection changes it makes load nothing.
  bool llenando_ = false;
  const CondicionOperacion* condicionMostrada_ = nullptr;
};

// The main window's operating-conditions window, a child of the work area.
class VentanaAsignarCondiciones : public VentanaCondiciones {
 public:
  explicit VentanaAsignarCondiciones(std::function<VentanaHorarios*()> horarios = {});
  ~VentanaAsignarCondiciones() override;
  void crear(QMdiArea* area) override;
  void mostrarCondiciones(int niveles) override;
  void abrirCondiciones() override;
  TforVentanaAsignarPropiedades* formulario() const { return formulario_; }

 private:
  void mostrar();
  std::function<VentanaHorarios*()> horarios_;
  TforVentanaAsignarPropiedades* formulario_ = nullptr;
  QMdiSubWindow* marco_ = nullptr;
};
