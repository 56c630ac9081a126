#pragma once
// The panel every 3D picture of the program stands on: one VTK render
// window, one renderer and one interactor inside a widget, all made on the
// first request of the render window or the renderer (a panel that is never
// drawn makes none of them).  The panel hands its interactor the key presses
// and releases (never the characters they type: VTK's styles would take
// them as commands), the size changes and, while `UsevtkInteractor` is on,
// the left and right button presses and releases.  It never hands it mouse
// moves nor the wheel: the owning window decides what a drag does and passes
// the moves it wants through pasarMovimiento.  The owner hears every press,
// release, move, click, double-click and key through the signals.
//
// A panel draws only while it can be seen, after its first picture (made
// where it is asked, as the program's views are made): what is asked of it
// while it or a window around it is hidden (a project opened from the
// command line before the main window shows) is drawn when the panel shows.
#include <QColor>
#include <QWidget>
#include <vtkSmartPointer.h>

class QVTKInteractorAdapter;
class QVTKOpenGLNativeWidget;
class vtkGenericOpenGLRenderWindow;
class vtkInteractorStyleSwitch;
class vtkRenderWindow;
class vtkRenderWindowInteractor;
class vtkRenderer;

enum BCBvtkInteractorMode { IM_Joystick = 0, IM_Trackball = 1, IM_Flight = 2, IM_User = 3 };

class BCBvtkRenderWindow : public QWidget {
  Q_OBJECT
 public:
  explicit BCBvtkRenderWindow(QWidget* padre = nullptr);
  ~BCBvtkRenderWindow() override;

  // The OpenGL surface the panel's drawing needs, and VTK's parallel loops
  // in the calling thread; the program sets both once, before its
  // application object is made.
  static void prepararFormato();
  // Whether VTK's capability report (vtkOpenGLRenderWindow::
  // ReportCapabilities) names a software renderer.
  static bool esRenderSoftware(const char* capacidades);

  // Made on the first call, with its interactor and style switch; the
  // interactor then has the panel's size and the style of InteractorMode.
  vtkRenderWindow* GetRenderWindow();
  // Made on the first call (the render window first, when needed), with the
  // panel's colour as its background.
  vtkRenderer* GetRenderer();
  // Null while there is no render window; nothing is made.
  vtkRenderWindowInteractor* GetInteractor() const;
  vtkInteractorStyleSwitch* GetSwitch() const;

  // Draws the picture now when the panel can be seen (or has drawn none
  // yet); otherwise it is kept for the panel's showing, however many draws
  // were asked meanwhile.
  void dibujar();
  // A draw asked while hidden and not made yet.
  bool dibujoPendiente() const { return dibujoPendiente_; }
  // The window drawn as its panel allows (above); a render window of no
  // panel (an offscreen one) is drawn now.
  static void dibujar(vtkRenderWindow* ventana);

  // Recorded; applied at once when the interactor exists (joystick and
  // trackball choose the switch's style, flight and user keep it).
  void SetInteractorMode(BCBvtkInteractorMode modo);
  BCBvtkInteractorMode InteractorMode() const { return modo_; }

  // Presses and releases reach the interactor only while this is on (on at
  // construction); the owner's signals fire either way.
  bool UsevtkInteractor = true;
  // Which button the last press handed to the interactor was: false after
  // the left one, true after the right one (a middle press, or a press not
  // handed over, leaves it).
  bool ultimoBotonDerecho() const { return ultimoBotonDerecho_; }

  // The panel's colour: its own while there is no renderer, the renderer's
  // background when it is made.
  void ponColor(const QColor& color);
  const QColor& color() const { return color_; }

  // Another panel kept with this one (the owner reads it back).
  void Damepanel(QWidget* panel) { panelAsociado_ = panel; }
  QWidget* panelAsociado() const { return panelAsociado_; }

  // Hands a mouse move to the interactor (nothing while there is none): the
  // owner's move handler does it while a drag moves the camera.
  void pasarMovimiento(int x, int y, Qt::MouseButtons botones, Qt::KeyboardModifiers teclas);

  // The widget that draws (null before the render window): where the mouse
  // and key events arrive.
  QWidget* superficie() const;

 signals:
  // Positions in pixels of the panel, rows from the top.
  void ratonPulsado(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int x, int y);
  void ratonSoltado(Qt::MouseButton boton, Qt::KeyboardModifiers teclas, int x, int y);
  void ratonMovido(Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, int x, int y);
  void clic();
  void dobleClic();
  void teclaPulsada(int tecla, Qt::KeyboardModifiers teclas);
  void teclaSoltada(int tecla, Qt::KeyboardModifiers teclas);

 protected:
  bool eventFilter(QObject* objeto, QEvent* suceso) override;
  void paintEvent(QPaintEvent* suceso) override;
  void showEvent(QShowEvent* suceso) override;

 private:
  void aplicarModo();

  BCBvtkInteractorMode modo_ = IM_Trackball;
  bool ultimoBotonDerecho_ = false;
  // A draw asked or a paint left while hidden, not drawn yet; and one to
  // draw once the showing is over.
  bool dibujoPendiente_ = false;
  bool dibujoGuardado_ = false;
  bool primerDibujo_ = true;
  QColor color_{Qt::white};
  QWidget* panelAsociado_ = nullptr;
  QVTKOpenGLNativeWidget* vista_ = nullptr;
  QVTKInteractorAdapter* adaptador_ = nullptr;
  vtkSmartPointer<vtkGenericOpenGLRenderWindow> ventana_;
  vtkSmartPointer<vtkRenderWindowInteractor> interactor_;
  vtkSmartPointer<vtkInteractorStyleSwitch> conmutador_;
  vtkSmartPointer<vtkRenderer> renderer_;
};
