#pragma once
// The window of the 3D view and editor "Visualización del Edificio": the
// upper toolbar (the current floor, the camera tools, the drop-down menus of
// points of view, visible elements, display and selection modes and the
// picture, the plans, the ruler, the coordinate boxes), the creation tools
// on the left, the render-window panel and the status bar.  It owns the
// building's scene (installed as the program's scene while it lives), the
// interactor style, the picker, the plan work and the editor (Editor3D),
// which holds every state the window shows: after each command the window
// takes the buttons' and entries' states from it.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QWidget>
#include <vtkSmartPointer.h>

class BCBvtkRenderWindow;
class EdicionElementos;
class Editor3D;
class EspacioTrabajo;
class ListaPlantas;
class PlanosEnEscena;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class Seleccion3D;
class TforVentanaArbol;
class TforVentanaPlanos;
class TrabajoPlanos;
class Vedificio;
class vtkInteractorStyleTavel;

class TFormVisualizacion3D : public QWidget {
  Q_OBJECT
 public:
  // The work plane is the program's (not owned; may be none); so are the
  // element dialogs.
  TFormVisualizacion3D(QWidget* padre, EspacioTrabajo* trabajo, EdicionElementos* edicion);
  ~TFormVisualizacion3D() override;

  Editor3D& editor() { return *editor_; }
  Vedificio& escena() { return *escena_; }
  TrabajoPlanos& planos() { return *planos_; }
  // The work plane placed at the level the view's option says.
  void colocarTrabajo();

  // Every button and entry as the editor holds it.
  void actualizar();
  // The button or entry of the name (null when none).
  QToolButton* boton(const std::string& nombre) const;
  QAction* accion(const std::string& nombre) const;

  BCBvtkRenderWindow* VentanaVisualizacion = nullptr;
  QToolBar* ToolBar1 = nullptr;
  QToolBar* ToolBar2 = nullptr;
  QLabel* lbPlantaActual = nullptr;
  QComboBox* cbListaPlantas = nullptr;
  QLineEdit* stX = nullptr;
  QLineEdit* stY = nullptr;
  QLineEdit* stZ = nullptr;
  QStatusBar* BarraEstado = nullptr;
  // The element tree, a tool window of its own.
  TforVentanaArbol* arbol() const { return arbol_; }

 protected:
  // Keys of the floor list.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  using Orden = std::function<void()>;
  QToolButton* ponerBoton(QToolBar* barra, const char* nombre, Orden orden, bool marcable = false);
  QToolButton* ponerDesplegable(QToolBar* barra, const char* nombre, QMenu* menu);
  QAction* ponerEntrada(QMenu* menu, const char* nombre, Orden orden, bool marcable = false);
  QMenu* ponerMenu(const char* nombre);
  void construirMenus();
  void conectarPanel();

  std::unique_ptr<Editor3D> editor_;
  std::unique_ptr<Vedificio> escena_;
  std::unique_ptr<Seleccion3D> seleccion_;
  std::unique_ptr<PlanosEnEscena> destinoPlanos_;
  std::unique_ptr<TrabajoPlanos> planos_;
  std::unique_ptr<ListaPlantas> listaPlantas_;
  vtkSmartPointer<vtkInteractorStyleTavel> estilo_;
  EspacioTrabajo* trabajo_;
  TforVentanaPlanos* ventanaPlanos_ = nullptr;
  TforVentanaArbol* arbol_ = nullptr;
  std::map<std::string, QToolButton*> botones_;
  std::map<std::string, QAction*> acciones_;
  std::map<std::string, QMenu*> menus_;
  int botonesRaton_ = 0;
  bool actualizando_ = false;
};
