#pragma once
// The 2D floor-plan editor's window, "Definición Geométrica": a child of the
// work area with the tool bars, the floor, level and space boxes, the
// vertex grid beside the picture, and the picture in a scroll area.  It
// shows what its EditorPlanta holds and hands it the user's actions; every
// repaint is queued (the picture widget's update), so no handler runs
// inside another.  Editor2D is the window as the main window drives it.
#include <map>
#include <memory>
#include <string>

#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include "editors/VentanaEditor2D.h"
#include "editors/cubiertas/TforVentanaVisualizacionCubiertas.h"
#include "editors/cubiertas/VistaCubiertas.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTableView;
class QToolBar;
class QToolButton;
class QWidget;
class QFrame;

class TforVentanaPoligono : public QWidget {
  Q_OBJECT
 public:
  explicit TforVentanaPoligono(QWidget* padre = nullptr);
  ~TforVentanaPoligono() override;

  EditorPlanta& editor() { return *editor_; }
  SuperficiePlano& superficie() { return superficie_; }
  // Shows in the controls what the editor holds.
  void actualizar();
  // The window became active.
  void activar();
  void mostrarEditor(float cota, float tamCuadricula);
  void reiniciar();

  // The controls, by their names.
  QToolBar* ToolBar2 = nullptr;
  QComboBox* cbListaPlantas = nullptr;
  QComboBox* cbEspacio = nullptr;
  QLineEdit* edCota = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* edX = nullptr;
  QLineEdit* edY = nullptr;
  QLineEdit* edtFactorZoom = nullptr;
  QLineEdit* edtPasoEjes = nullptr;
  QToolButton* btnCapasPlano = nullptr;
  QToolButton* btnQuitarPlano = nullptr;
  QTableView* SG_Capas = nullptr;
  QScrollArea* Scroll = nullptr;
  QWidget* Imagen = nullptr;
  QLabel* lbPlanta = nullptr;
  QLabel* lbCota = nullptr;
  QLabel* lbTamano = nullptr;
  QWidget* PanelZoom = nullptr;
  QToolButton* boton(Herramienta h) const { return botones_.at(h); }
  // The roof view the editor fills (none: nothing shown).
  VistaCubiertas* vistaCubiertas = nullptr;
  // The context menu last popped up (null when none).
  QMenu* menuContextual() const { return menu_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Shown by any road (the work area's windows coming loose among them),
  // it shows the floor the model holds.
  void showEvent(QShowEvent* evento) override;

 private:
  void construir();
  void traducirEtiquetas();
  void mostrarMenu(const MenuContextual& m);
  // Runs an editor action and shows its outcome.
  // Nothing while the window is being destroyed (its controls' last signals).
  template <class F>
  void hacer(F&& f) {
    if (cerrando_) return;
    f();
    actualizar();
  }

  SuperficiePlano superficie_;
  std::unique_ptr<EditorPlanta> editor_;
  std::map<Herramienta, QToolButton*> botones_;
  QPointer<QMenu> menu_;
  bool cerrando_ = false;
  bool redibujoPendiente_ = false;
};

// The 2D editor as the main window drives it: its window made once in the
// work area, maximised and without a frame, closed with the program.
class Editor2D : public VentanaEditor2D {
 public:
  Editor2D();
  ~Editor2D() override;
  void crear(QMdiArea* area) override;
  std::string plantaEditor() const override;
  void mostrarEditor(float cota, float tamCuadricula) override;
  void reiniciar() override;
  void cerrar() override;
  // Null before crear and after cerrar.
  TforVentanaPoligono* ventana() const { return ventana_; }
  TforVentanaVisualizacionCubiertas* cubiertas() const { return cubiertas_; }

 private:
  QPointer<TforVentanaPoligono> ventana_;
  QPointer<QMdiSubWindow> marco_;
  // The roof view the editor fills, a hidden child of the same area until
  // then.
  QPointer<TforVentanaVisualizacionCubiertas> cubiertas_;
  QPointer<QMdiSubWindow> marcoCubiertas_;
};
