#pragma once
// The window of the HVAC systems editor: on the left the two trees, the
// equipment database ("Base de Datos", the standard lists) and the project
// ("Proyecto", the program lists); on the right the object panels, at most
// one shown, the host of the run-time controls of a system panel and that
// panel's footer with "Aceptar".
//
// The window holds no logic: its handlers forward to the controller
// (vistaGeneral), which fills the trees and builds and reads the panels.
// Every handler that changes or may change project data sets the change
// flag "Cambios Murvane".
//
// Panels.  Each object kind has one panel (`panel(nombre)`, named as the
// kind's panel, "PanelEQ_Caldera" and the like), hidden until a command
// shows it; a kind's fields go into its panel's layout.  The run-time
// controls go into `PanelControles`.  ocultarPaneles hides every panel
// and removes the run-time controls.
//
// Project tree menus.  A right click on the project tree opens the menu of
// the node's branch with the items that fit it: adding and importing on a
// top node, deleting on an object node.  Each new-object item marks the
// panel as new (`esNuevo`) before it opens it.
#include <QStringList>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "hvac/editor/PanelesObjeto.h"
#include "hvac/editor/ServiciosEditor.h"

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QVBoxLayout;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class vistaGeneral;

class TFormVentanaSistemas : public QWidget {
  Q_OBJECT
 public:
  // The 22 object panels, in the order ocultarPaneles hides them.
  static const char* const kPaneles[22];

  TFormVentanaSistemas(QWidget* propietario, vistaGeneral* controlador);

  // The panel of that name; null for another name.
  QWidget* panel(const std::string& nombre) const;
  QWidget* dameAnfitrion() const { return PanelControles; }

  // --- Handlers (public so that the main window and the tests call them) ------
  // The window was activated among the main window's children: the open
  // panel is hidden, its entries not stored.
  void FormActivate();
  void tvBaseDatosClick();
  void tvProyectoClick();
  // The right button released over the project tree at a point of it.
  void tvProyectoMouseUp(Qt::MouseButton boton, const QPoint& punto);
  void AceptarClick();
  // The list editors of a system panel.  Terminal units and zones:
  // "Agregar" appends the chosen pair (a unit listed already, or a missing
  // choice, is told), "Actualizar" gives the listed unit the chosen zone,
  // "Borrar" deletes the selected rows; each clears both choices.  Demands
  // and equipment: "Agregar" adds the chosen name once (the lists stay
  // alphabetical), "Borrar" deletes the selected entry.  A click on an
  // entry chooses it.  None sets the change flag: the system's "Aceptar"
  // does.
  void AnadirTerminalZonaClick();
  void Button9Click();
  void Button5Click();
  void ListaTerminalesClick();
  void AgregarClick();
  void BorrarClick();
  void ListaDemandasClick();
  void AceptarCalderClick();
  void BorrarCalderClick();
  void ListaCalderasClick();
  // The list panels go onto the tab sheets of the page control captioned
  // as their lists ("Unidades Terminales", "Demandas de ACS", "Equipos");
  // recogerListas brings them back under the run-time controls, before
  // those are removed.
  void alojarListas(QTabWidget* pagina);
  void recogerListas();
  // A name into an alphabetical list (letter case ignored, then counted),
  // unless listed.
  static void anadirOrdenado(QListWidget* lista, const QString& texto);

  // The accept buttons of the panels of equipment, terminal units and the
  // demand (each panel's button runs the same): the kind's acceptance,
  // then the change flag; a terminal unit's panel closes whatever came of
  // it, the demand's rebuilds the tree.
  void AceptarUT_AguaCalienteClick();
  void UT_imp_AceptarClick();
  void UTED_AceptarClick();
  void Acu_AceptarClick();
  void Button8Click();
  // The constant-efficiency equipment's efficiency edits follow their
  // "¿El equipo suministra …?" groups: enabled on "Si".
  void Ren_sumCalClick();
  void Ren_sumRefClick();

  // --- Correction factors (PanelesFactores.cpp) -------------------------------------
  // A new table: the definition panel emptied; a kind fills the role list,
  // a role fixes the number of variables (ajustarDimensionTabla: the
  // column and layer counters and the second and third variable's fields
  // follow it); "Aceptar" checks the name, kind and role and that no
  // equipment names a factor so, then opens the value panel of the
  // dimension (prepararTablaValores).
  void tabladeComportamiento1Click();
  void TiposChange();
  void TiposTablaChange();
  void ajustarDimensionTabla(int variables);
  void AceptarEleTablaClick();
  void prepararTablaValores(int variables);
  // The layers of a three-variable table: the visible layer stored into
  // valoresTabla3, the next or previous one shown (nothing past the ends).
  void DelanteClick();
  void AtrasClick();
  void guardarCapaActual();
  void cargarCapaActual();
  // Row 1 of the first variable's strip: the layer shown red, the rest white.
  void colorearCapas();
  void AceptarTab1Click();
  void AceptarTab2Click();
  void AceptarTab3Click();
  // A new curve: its size (variables and terms), then its panel.
  void CurvadeComportamiento1Click();
  void AceptarElegirCurvaClick();
  void TipoCurvaEquipoChange();
  void AceptarCurvaClick();
  // The role list of a kind's index in the factor kinds (emptied for none).
  static void llenarRoles(QComboBox* roles, int tipo);
  // "Resumen PDF": the systems summary document.
  void Button1Click();

  // The menu of the selected project node's branch, with the items that
  // fit the node, at a point of the screen; null when the node has none.
  QMenu* mostrarMenuProyecto(const QPoint& global);
  // The menu action of that object name (in any of the five menus).
  QAction* accion(const std::string& nombre) const;
  // Marks the project as changed for the sibling export.
  void marcarCambios();

  // The trees' content below their top nodes (the controller's fill): the
  // database's three branches, the project's five; the project's top nodes
  // keep their expanded state.
  void rellenarBaseDatos(const std::vector<std::vector<hvac::NodoHVAC>>& ramas);
  void rellenarProyecto(const std::vector<std::vector<hvac::NodoHVAC>>& ramas);
  // A node's image index (-1 for none) and whether it is drawn dimmed.
  static int imagenNodo(const QTreeWidgetItem* nodo);
  static bool esAtenuado(const QTreeWidgetItem* nodo);

  vistaGeneral* controlador;
  bool esNuevo = false;
  std::string nombreSeleccionado;
  std::string nombreSistema;
  bool modificado = false;
  int capaActual = 0;
  int filasTabla = 0, columnasTabla = 0, profundidadTabla = 0;
  QStringList valoresTabla3;

  QTabWidget* CompletarSistemasReferencia;
  QTreeWidget* tvBaseDatos;
  QTreeWidget* tvProyecto;
  QTreeWidgetItem *nodoEquiposBD, *nodoFactoresBD, *nodoUnidadesBD;
  QTreeWidgetItem *nodoSistemasPR, *nodoEquiposPR, *nodoFactoresPR, *nodoUnidadesPR, *nodoDemandasPR;
  QMenu *MenuSistemaPR, *MenuEquiposPR, *MenuTablasPR, *MenuTerminalesPR, *MenudemandaACSPR;
  QWidget* PanelControles;
  QWidget* PanelSistemaPie;
  QPushButton* BitBtn7;
  QTreeWidget* ListaTerminales;  // columns "Terminales", "Zonas"
  QComboBox *Terminales, *Zonas;
  QPushButton *AnadirTerminalZona, *Button9, *Button5;
  QListWidget* ListaDemandas;
  QComboBox* Demandas;
  QPushButton *Agregar, *Borrar;
  QListWidget* ListaCalderas;
  QComboBox* Calderas;
  QPushButton *AceptarCalder, *BorrarCalder;
  QComboBox *Tipos, *TiposTabla, *TipoCurvaEquipo, *TipoCurva;
  QSpinBox *NumFilas, *NumCol, *Profundidad, *Cur_NumVar, *Cur_NumFil;
  QTableWidget *ListaVal1, *ListaVal2, *ListaVal3V1, *ListaVal3, *GridCurvas, *Cur_MaxMin;
  QPlainTextEdit* formula;
  QPushButton *Delante, *Atras, *Button1;
  // While a panel is filled by code, its edits do not count as the user's.
  bool rellenandoFactor = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void crearMenus();
  void crearListas();
  // The fields of the object panels, from their kinds' table.
  void crearPanelesObjeto();
  void crearPanelesFactores();
  void aceptarPanel(const hvac::PanelObjeto& panel);
  QAction* anadirAccion(QMenu* menu, const char* nombre, const QString& caption);
  // A new-object item: the panel marked new and the kind's panel shown.
  void nuevoObjeto(const char* panel);

  std::map<std::string, QWidget*> paneles;
  QVBoxLayout* columnaDerecha = nullptr;
};
