// The render-window panel makes its VTK objects on first request, and hands
// its interactor keys, sizes, presses and releases (these only while
// UsevtkInteractor is on), never moves, wheel turns or typed characters;
// its owner hears everything.  These panels are never shown: nothing is
// drawn, but in the tests of what a panel draws while hidden and shown and
// of what its drawing widget holds.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLWidget>
#include <QTest>
#include <QWheelEvent>
#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkInteractorStyleJoystickCamera.h>
#include <vtkInteractorStyleSwitch.h>
#include <vtkImageData.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkWindowToImageFilter.h>

#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

using Sucesos = std::vector<std::string>;

// Records the events the interactor receives by their VTK names.
struct Grabador {
  explicit Grabador(vtkRenderWindowInteractor* interactor) {
    // No style: the events reach only the recorder.
    interactor->SetInteractorStyle(nullptr);
    orden->SetClientData(this);
    orden->SetCallback([](vtkObject*, unsigned long id, void* datos, void*) {
      static_cast<Grabador*>(datos)->sucesos.push_back(vtkCommand::GetStringFromEventId(id));
    });
    for (unsigned long id :
         {vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent,
          vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent,
          vtkCommand::MiddleButtonPressEvent, vtkCommand::MiddleButtonReleaseEvent,
          vtkCommand::MouseMoveEvent, vtkCommand::MouseWheelForwardEvent,
          vtkCommand::MouseWheelBackwardEvent, vtkCommand::KeyPressEvent, vtkCommand::KeyReleaseEvent,
          vtkCommand::CharEvent, vtkCommand::StartPickEvent, vtkCommand::EndPickEvent,
          vtkCommand::ConfigureEvent})
      interactor->AddObserver(id, orden);
  }
  vtkNew<vtkCallbackCommand> orden;
  Sucesos sucesos;
};

class PanelVTKTest : public ::testing::Test {
 protected:
  void SetUp() override { pruebas::asegurarAplicacion(); }
};

TEST_F(PanelVTKTest, HaceSusObjetosAlPedirlos) {
  BCBvtkRenderWindow panel;
  EXPECT_EQ(panel.GetInteractor(), nullptr);
  EXPECT_EQ(panel.GetSwitch(), nullptr);
  EXPECT_EQ(panel.superficie(), nullptr);
  // A mode set before the window is only recorded.
  panel.SetInteractorMode(IM_Joystick);
  EXPECT_EQ(panel.GetInteractor(), nullptr);

  vtkRenderer* renderer = panel.GetRenderer();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(panel.GetInteractor(), nullptr);
  ASSERT_NE(panel.GetSwitch(), nullptr);
  EXPECT_EQ(renderer->GetRenderWindow(), panel.GetRenderWindow());
  EXPECT_EQ(panel.GetRenderer(), renderer);
  double fondo[3];
  renderer->GetBackground(fondo);
  EXPECT_DOUBLE_EQ(fondo[0], 1.0);
  EXPECT_DOUBLE_EQ(fondo[1], 1.0);
  EXPECT_DOUBLE_EQ(fondo[2], 1.0);
  EXPECT_TRUE(vtkInteractorStyleJoystickCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));

  panel.SetInteractorMode(IM_Trackball);
  EXPECT_TRUE(vtkInteractorStyleTrackballCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));
  // Flight and user modes keep the style the switch has.
  panel.SetInteractorMode(IM_Flight);
  EXPECT_TRUE(vtkInteractorStyleTrackballCamera::SafeDownCast(panel.GetInteractor()->GetInteractorStyle()));
  EXPECT_EQ(panel.InteractorMode(), IM_Flight);
}

TEST_F(PanelVTKTest, ElFondoEsElColorDelPanel) {
  BCBvtkRenderWindow panel;
  panel.ponColor(QColor(0, 128, 255));
  double fondo[3];
  panel.GetRenderer()->GetBackground(fondo);
  EXPECT_DOUBLE_EQ(fondo[0], 0.0);
  EXPECT_DOUBLE_EQ(fondo[1], 128 / 255.0);
  EXPECT_DOUBLE_EQ(fondo[2], 1.0);
}

struct Caso {
  const char* nombre;
  bool usarInteractor;
  std::function<std::unique_ptr<QEvent>()> suceso;
  Sucesos alInteractor;
  Sucesos alDueno;
};

std::unique_ptr<QEvent> raton(QEvent::Type tipo, Qt::MouseButton boton, Qt::KeyboardModifiers teclas = {}) {
  const Qt::MouseButtons pulsados = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(boton);
  return std::make_unique<QMouseEvent>(tipo, QPointF(20, 30), boton, pulsados, teclas);
}

TEST_F(PanelVTKTest, PasaAlInteractorSoloLoQueDebe) {
  const std::vector<Caso> casos = {
      {"izquierdo pulsado", true, [] { return raton(QEvent::MouseButtonPress, Qt::LeftButton); },
       {"StartPickEvent", "LeftButtonPressEvent"}, {"pulsado 1 20 30"}},
      {"derecho pulsado", true, [] { return raton(QEvent::MouseButtonPress, Qt::RightButton); },
       {"StartPickEvent", "RightButtonPressEvent"}, {"pulsado 2 20 30"}},
      {"central pulsado", true, [] { return raton(QEvent::MouseButtonPress, Qt::MiddleButton); }, {},
       {"pulsado 4 20 30"}},
      {"izquierdo soltado", true, [] { return raton(QEvent::MouseButtonRelease, Qt::LeftButton); },
       {"EndPickEvent", "LeftButtonReleaseEvent"}, {"soltado 1 20 30", "clic"}},
      {"derecho soltado", true, [] { return raton(QEvent::MouseButtonRelease, Qt::RightButton); },
       {"EndPickEvent", "RightButtonReleaseEvent"}, {"soltado 2 20 30"}},
      {"doble clic", true, [] { return raton(QEvent::MouseButtonDblClick, Qt::LeftButton); },
       {"StartPickEvent", "LeftButtonPressEvent"}, {"pulsado 1 20 30", "doble"}},
      {"pulsado sin interactor", false, [] { return raton(QEvent::MouseButtonPress, Qt::LeftButton); }, {},
       {"pulsado 1 20 30"}},
      {"soltado sin interactor", false, [] { return raton(QEvent::MouseButtonRelease, Qt::RightButton); }, {},
       {"soltado 2 20 30"}},
      {"movimiento", true, [] { return raton(QEvent::MouseMove, Qt::NoButton); }, {}, {"movido 20 30"}},
      {"rueda", true,
       [] {
         return std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120),
                                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
       },
       {}, {}},
      {"tecla pulsada", true,
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, "q"); },
       {"KeyPressEvent"}, {"tecla " + std::to_string(Qt::Key_Q)}},
      {"tecla soltada", false,
       [] { return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier); },
       {"KeyReleaseEvent"}, {"suelta " + std::to_string(Qt::Key_Left)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    BCBvtkRenderWindow panel;
    panel.GetRenderWindow();
    panel.UsevtkInteractor = c.usarInteractor;
    Grabador grabador(panel.GetInteractor());
    Sucesos dueno;
    QObject::connect(&panel, &BCBvtkRenderWindow::ratonPulsado,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
                       dueno.push_back("pulsado " + std::to_string(b) + " " + std::to_string(x) + " " +
                                       std::to_string(y));
                     });
    QObject::connect(&panel, &BCBvtkRenderWindow::ratonSoltado,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
                       dueno.push_back("soltado " + std::to_string(b) + " " + std::to_string(x) + " " +
                                       std::to_string(y));
                     });
    QObject::connect(&panel, &BCBvtkRenderWindow::ratonMovido,
                     [&](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) {
                       dueno.push_back("movido " + std::to_string(x) + " " + std::to_string(y));
                     });
    QObject::connect(&panel, &BCBvtkRenderWindow::clic, [&] { dueno.push_back("clic"); });
    QObject::connect(&panel, &BCBvtkRenderWindow::dobleClic, [&] { dueno.push_back("doble"); });
    QObject::connect(&panel, &BCBvtkRenderWindow::teclaPulsada,
                     [&](int t, Qt::KeyboardModifiers) { dueno.push_back("tecla " + std::to_string(t)); });
    QObject::connect(&panel, &BCBvtkRenderWindow::teclaSoltada,
                     [&](int t, Qt::KeyboardModifiers) { dueno.push_back("suelta " + std::to_string(t)); });
    panel.resize(100, 80);
    auto suceso = c.suceso();
    QApplication::sendEvent(panel.superficie(), suceso.get());
    EXPECT_EQ(grabador.sucesos, c.alInteractor);
    EXPECT_EQ(dueno, c.alDueno);
  }
}

TEST_F(PanelVTKTest, RecuerdaElUltimoBotonQuePaso) {
  BCBvtkRenderWindow panel;
  panel.GetRenderWindow();
  Grabador grabador(panel.GetInteractor());
  auto pulsar = [&](Qt::MouseButton b) {
    auto s = raton(QEvent::MouseButtonPress, b);
    QApplication::sendEvent(panel.superficie(), s.get());
  };
  EXPECT_FALSE(panel.ultimoBotonDerecho());
  pulsar(Qt::RightButton);
  EXPECT_TRUE(panel.ultimoBotonDerecho());
  pulsar(Qt::MiddleButton);
  EXPECT_TRUE(panel.ultimoBotonDerecho());
  panel.UsevtkInteractor = false;
  pulsar(Qt::LeftButton);
  EXPECT_TRUE(panel.ultimoBotonDerecho());
  panel.UsevtkInteractor = true;
  pulsar(Qt::LeftButton);
  EXPECT_FALSE(panel.ultimoBotonDerecho());
}

TEST_F(PanelVTKTest, ElInteractorSabeElTamanoYLosMovimientosQueLeDan) {
  BCBvtkRenderWindow panel;
  panel.resize(120, 90);
  panel.GetRenderWindow();
  int* tamano = panel.GetInteractor()->GetSize();
  EXPECT_EQ(tamano[0], 120);
  EXPECT_EQ(tamano[1], 90);
  // The render window too: the drawing widget tells the interactor no size
  // it already has, so a panel made at its size (a dialog's preview placed
  // by its geometry) drew at the render window's default, stretched.
  EXPECT_EQ(panel.GetRenderWindow()->GetSize()[0], 120);
  EXPECT_EQ(panel.GetRenderWindow()->GetSize()[1], 90);

  Grabador grabador(panel.GetInteractor());
  QResizeEvent nuevo(QSize(200, 150), QSize(120, 90));
  QApplication::sendEvent(&panel, &nuevo);
  EXPECT_EQ(grabador.sucesos, Sucesos{"ConfigureEvent"});
  tamano = panel.GetInteractor()->GetSize();
  EXPECT_EQ(tamano[0], 200);
  EXPECT_EQ(tamano[1], 150);

  // A move the owner passes arrives, with its position, rows from the bottom.
  grabador.sucesos.clear();
  panel.pasarMovimiento(10, 40, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(grabador.sucesos, Sucesos{"MouseMoveEvent"});
  int* p = panel.GetInteractor()->GetEventPosition();
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 150 - 40 - 1);
  EXPECT_TRUE(panel.GetInteractor()->GetShiftKey());
}

// The colour of the picture's centre as last drawn (nothing drawn now).
std::array<int, 3> centroDibujado(vtkRenderWindow* ventana) {
  vtkNew<vtkWindowToImageFilter> captura;
  captura->SetInput(ventana);
  captura->ShouldRerenderOff();
  captura->ReadFrontBufferOff();
  captura->Update();
  vtkImageData* datos = captura->GetOutput();
  int d[3];
  datos->GetDimensions(d);
  auto* p = static_cast<unsigned char*>(datos->GetScalarPointer(d[0] / 2, d[1] / 2, 0));
  return {p[0], p[1], p[2]};
}

// A panel that cannot be seen draws nothing after its first picture,
// neither for its owner's asks nor for its drawing widget's paints as it is
// resized; what was asked is drawn when it shows, with what the scene holds
// then.
TEST_F(PanelVTKTest, DibujaAlMostrarseLoQueSePidioOculto) {
  REQUIERE_PANTALLA();
  // A work area with its native window, not shown yet, and the panel made
  // in a sub-window of it: the main window and the 3D view while a project
  // on the command line opens.  The sub-window's making resizes the panel's
  // drawing widget, which could draw then.
  QMdiArea area;
  area.resize(240, 180);
  area.winId();
  auto* panel = new BCBvtkRenderWindow;
  vtkRenderWindow* w = panel->GetRenderWindow();
  vtkRenderer* r = panel->GetRenderer();
  int dibujos = 0;
  vtkNew<vtkCallbackCommand> cuenta;
  cuenta->SetClientData(&dibujos);
  cuenta->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<int*>(n); });
  w->AddObserver(vtkCommand::EndEvent, cuenta);
  auto esperar = [&] {
    // The showing's paints and the kept draw, posted.
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
  };

  QMdiSubWindow* marco = area.addSubWindow(panel);
  marco->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(dibujos, 1) << "the first picture";
  for (int i = 0; i < 3; ++i) BCBvtkRenderWindow::dibujar(w);
  marco->resize(220, 160);
  QApplication::processEvents();
  EXPECT_EQ(dibujos, 1);
  EXPECT_TRUE(panel->dibujoPendiente());

  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  esperar();
  EXPECT_GT(dibujos, 1) << "drawn as it shows";
  EXPECT_FALSE(panel->dibujoPendiente());
  int antes = dibujos;
  BCBvtkRenderWindow::dibujar(w);
  EXPECT_EQ(dibujos, antes + 1) << "shown, at once";

  // Hidden, a new background waits; shown again, it is drawn (no resize
  // asks for it this time).
  area.hide();
  r->SetBackground(1, 0, 0);
  antes = dibujos;
  BCBvtkRenderWindow::dibujar(w);
  EXPECT_EQ(dibujos, antes);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  esperar();
  EXPECT_GT(dibujos, antes);
  EXPECT_EQ(centroDibujado(w), (std::array<int, 3>{255, 0, 0}));
}

// What the shown panel's drawing widget holds is the picture VTK drew,
// pixel for pixel and opaque: a scene of sharp edges and shaded curves (a
// copy off by a pixel, filtered or flipped would differ at its edges), at a
// size that is no power of two; and again after the panel is resized.
TEST_F(PanelVTKTest, LoQueMuestraEsElDibujoDeVTKPixelAPixel) {
  REQUIERE_PANTALLA();
  BCBvtkRenderWindow panel;
  vtkRenderer* r = panel.GetRenderer();
  r->SetBackground(0.2, 0.3, 0.4);
  vtkNew<vtkSphereSource> esfera;
  esfera->SetThetaResolution(7);
  esfera->SetPhiResolution(5);
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(esfera->GetOutputPort());
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(0.9, 0.5, 0.1);
  actor->GetProperty()->SetSpecular(0.6);
  vtkNew<vtkActor> cristal;
  cristal->SetMapper(mapper);
  cristal->SetPosition(0.4, 0.1, 0.3);
  cristal->GetProperty()->SetOpacity(0.5);
  r->AddActor(actor);
  r->AddActor(cristal);
  for (const QSize tamano : {QSize(203, 157), QSize(150, 211)}) {
    panel.resize(tamano);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
    r->ResetCamera();
    panel.GetRenderWindow()->Render();
    // The widget's paint (grabbing it paints it), then its framebuffer as
    // the window's composition takes it, alpha included; both pictures'
    // rows go from the bottom up.
    auto* gl = static_cast<QOpenGLWidget*>(panel.superficie());
    gl->grabFramebuffer();
    vtkRenderWindow* w = panel.GetRenderWindow();
    const int ancho = w->GetSize()[0], alto = w->GetSize()[1];
    ASSERT_EQ(gl->size(), QSize(ancho, alto));
    gl->makeCurrent();
    QOpenGLExtraFunctions* f = gl->context()->extraFunctions();
    f->glBindFramebuffer(GL_READ_FRAMEBUFFER, gl->defaultFramebufferObject());
    std::vector<unsigned char> muestra(std::size_t(4) * ancho * alto);
    f->glPixelStorei(GL_PACK_ALIGNMENT, 1);
    f->glReadPixels(0, 0, ancho, alto, GL_RGBA, GL_UNSIGNED_BYTE, muestra.data());
    gl->doneCurrent();
    unsigned char* vtk = w->GetPixelData(0, 0, ancho - 1, alto - 1, 1);
    int distintos = 0, transparentes = 0;
    std::set<std::array<unsigned char, 3>> vistos;
    for (int i = 0; i < ancho * alto; ++i) {
      const unsigned char* q = &muestra[std::size_t(4) * i];
      const unsigned char* v = vtk + 3 * i;
      distintos += q[0] != v[0] || q[1] != v[1] || q[2] != v[2];
      transparentes += q[3] != 255;
      vistos.insert({q[0], q[1], q[2]});
    }
    delete[] vtk;
    EXPECT_EQ(distintos, 0) << tamano.width() << " x " << tamano.height();
    EXPECT_EQ(transparentes, 0);
    EXPECT_GT(vistos.size(), 20u) << "a picture with shading to compare";
  }
}

}  // namespace

TEST_F(PanelVTKTest, ReconoceElRenderSoftwarePorSuInforme) {
  struct {
    const char* informe;
    bool software;
  } casos[] = {
      {"OpenGL vendor string: Mesa/X.org\nOpenGL renderer string: llvmpipe (LLVM 15.0.7, 256 bits)\n"
       "OpenGL version string: 4.5 (Core Profile) Mesa 23.2.1\n",
       true},
      {"OpenGL vendor string: Mesa\nOpenGL renderer string: softpipe\n", true},
      {"OpenGL vendor string: NVIDIA Corporation\nOpenGL renderer string: NVIDIA GeForce RTX 3060/PCIe/SSE2\n"
       "OpenGL version string: 4.6.0 NVIDIA 535.54\n",
       false},
      // A word of the vendor's or version's lines is not the renderer's.
      {"OpenGL vendor string: llvmpipe fans\nOpenGL renderer string: AMD Radeon Graphics\n", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(BCBvtkRenderWindow::esRenderSoftware(c.informe), c.software) << (c.informe ? c.informe : "null");
}

