#pragma once
// The schedule editor window "Horarios": the tree of the project's annual
// schedules under their four groups, the ten day schemes with their colours,
// the hourly bar chart and grid of the scheme shown, and the year grid.
// Its state and rules are EditorHorarios'; the form draws them and hands
// the gestures on.  A long-lived child of the work area: while it is the
// active child the main window's project buttons are disabled, and they are
// given back as they were when it stops being active or closes.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include "editors/horarios/EditorHorarios.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class HorarioAnual;

namespace horarios {

class GraficoHorario;

class TforVentanaHorarios : public QWidget {
  Q_OBJECT
 public:
  explicit TforVentanaHorarios(QWidget* padre = nullptr);
  ~TforVentanaHorarios() override;

  // The ten buttons of the main window the editor disables while active.
  static const std::array<const char*, 10>& botonesPrincipales();
  // Made a child of the work area (hidden); its activation follows the
  // area's.
  void ponerEn(QMdiArea* area);
  QMdiSubWindow* subventana() const { return subventana_; }
  // What "Aceptar" hands back to (the condition window).
  void ponAlAceptar(std::function<void()> f) { alAceptar_ = std::move(f); }
  // What "Visualizar" shows the year's table in (the 3D chart).
  void ponMostrarGrafico(std::function<void(const std::vector<float>&)> f) { mostrarGrafico_ = std::move(f); }

  EditorHorarios& editor() { return editor_; }
  const EditorHorarios& editor() const { return editor_; }

  // --- controls ---------------------------------------------------------------------
  QTreeWidget* Arbol;
  QTableWidget* cuadriculaColor;
  QPushButton* btnAsignar;
  QPushButton* Visualizar;
  QPushButton* btnAceptar;
  std::unique_ptr<GraficoHorario> grafico;
  QTableWidget* cuadricula;
  QTableWidget* CuadAn;
  QMenu* PopUpArbol;
  QAction* mnuNuevoHorario;
  QAction* mnuCargarHorario;
  QAction* mnuGuardarHorario;
  QAction* mnuEliminarHorario;
  QMenu* PopUpColores;
  QAction* btnGuardarPerfil;
  QAction* btnCargarPefil;

  // The scheme colours, white first.
  static const std::array<QColor, 12>& coloresEsquemas();

  // --- the tree and whole schedules ------------------------------------------------------
  // The group nodes, in the tree's order.
  QTreeWidgetItem* nodoGrupo(int i) const;
  QTreeWidgetItem* nodoHorario(const std::string& nombre) const;
  void ArbolChange(QTreeWidgetItem* nodo);
  // The menu's entries offered for the node selected.
  void PopUpArbolPopup();
  void mnuNuevoHorarioClick();
  void mnuCargarHorarioClick();
  void mnuGuardarHorarioClick();
  void mnuEliminarHorarioClick();
  // A caption edited in place: refused (the node keeps its caption) when
  // any node bears it already or it is empty.
  void ArbolEdited(QTreeWidgetItem* nodo, const std::string& texto);
  void btnAceptarClick();
  // The tree's schedule nodes from the project's list, each under the group
  // of its "Grupo".
  void cargarHorariosProyecto();
  // The grids emptied, the groups' schedule nodes removed, no schedule
  // current (no schedule is deleted).
  void limpiarVentanaHorarios();
  void habilitarRejillas(bool si);

  // --- day schemes ------------------------------------------------------------------------
  void cuadriculaColorClick(int fila);
  void cuadriculaColorDblClick(int fila);
  void cuadriculaColorSetEditText(int fila, const std::string& texto);
  void cuadriculaSetEditText(int hora, const std::string& texto);
  // The bar drag: a press, the bar pressed, the pointer's moves (in pixels
  // of the chart's view) and the release.
  void graficoMouseDown(const QPoint& punto);
  void graficoClickSeries(int barra);
  void graficoMouseMove(const QPoint& punto);
  void graficoMouseUp();
  void btnCargarPefilClick();
  void btnGuardarPerfilClick();

  // --- the year ----------------------------------------------------------------------------
  void CuadAnMouseDown(int columna, int fila);
  void CuadAnMouseMove(int columna, int fila);
  void CuadAnMouseUp(int columna, int fila);
  void CuadAnDblClick();
  void btnAsignarClick();
  void VisualizarClick();

  // The chart's bars, the hourly cells and the scheme list drawn again
  // from the editor.
  void refrescarEsquema();
  void refrescarEsquemas();

  // The main window's activation of the editor; given back when another
  // child (or none) becomes active or the editor closes.
  void FormActivate();
  void FormDeactivate();

 protected:
  bool eventFilter(QObject* objeto, QEvent* suceso) override;
  void resizeEvent(QResizeEvent* suceso) override;

 private:
  void crearControles();
  void ponerEje();
  // The project list's schedule of the pointer kept, or null when the list
  // no longer holds it.
  HorarioAnual* actualEnLista() const;
  QTreeWidgetItem* anadirNodo(QTreeWidgetItem* grupo, const std::string& nombre);
  const GrupoHorarios* grupoSeleccionado() const;
  std::string tipoPerfil() const;
  void valorDesdePuntero(const QPoint& punto);

  EditorHorarios editor_;
  QMdiSubWindow* subventana_ = nullptr;
  // The work area, as a sender only (it may be partly gone when this is).
  QPointer<QObject> area_;
  std::function<void()> alAceptar_;
  std::function<void(const std::vector<float>&)> mostrarGrafico_;
  int barraSeleccionada_ = -1;
  bool arrastrando_ = false;
  QPoint ultimoPuntero_;
  bool rellenando_ = false;
  bool pulsandoAnio_ = false;
  // The buttons disabled at activation, to give back.
  std::vector<QPointer<QAction>> botonesQuitados_;
};

}  // namespace horarios
