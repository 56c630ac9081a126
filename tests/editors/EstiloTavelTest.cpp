// The 3D view's style moves the camera as VTK's trackball-camera style does
// in free movement; in a navigation mode a left drag makes the mode's
// motion whatever keys are held, and a right drag moves nothing.  Nothing
// is drawn: the window is never ready to render.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkCubeSource.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkInteractorStyleTrackballCamera.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include "editors/escena3d/Vedificio.h"
#include "editors/escena3d/vtkInteractorStyleTavel.h"
#include "model/project/Defectos.h"

namespace {

struct Modos : ModosNavegacion {
  bool trackball = false, desplazar = false, zoom = false, girar = false, navegar4 = false;
  bool modoTrackball() const override { return trackball; }
  bool modoDesplazar() const override { return desplazar; }
  bool modoZoom() const override { return zoom; }
  bool modoGirar() const override { return girar; }
  bool modoNavegar4() const override { return navegar4; }
};

struct Camara {
  std::array<double, 3> posicion, foco, arriba;
  bool operator==(const Camara&) const = default;
};

// A view of a box with a style, driven by scripted mouse events.
struct Vista {
  explicit Vista(vtkInteractorStyle* estilo) {
    ventana->SetReadyForRendering(false);
    ventana->SetSize(400, 300);
    ventana->AddRenderer(renderer);
    interactor->SetRenderWindow(ventana);
    interactor->SetInteractorStyle(estilo);
    caja->SetXLength(10);
    caja->SetYLength(6);
    caja->SetZLength(3);
    mapper->SetInputConnection(caja->GetOutputPort());
    actor->SetMapper(mapper);
    renderer->AddActor(actor);
    renderer->ResetCamera();
  }
  enum Boton { Izquierdo, Central, Derecho };
  void evento(int x, int y, bool ctrl, bool shift, unsigned long id) {
    interactor->SetEventInformation(x, y, ctrl, shift);
    interactor->InvokeEvent(id);
  }
  // Press at the first point, move through the others, release at the last.
  void arrastrar(Boton b, bool ctrl, bool shift, const std::vector<std::array<int, 2>>& camino,
                 const std::function<void()>& pulsado = {}) {
    static const unsigned long pulsar[] = {vtkCommand::LeftButtonPressEvent, vtkCommand::MiddleButtonPressEvent,
                                           vtkCommand::RightButtonPressEvent};
    static const unsigned long soltar[] = {vtkCommand::LeftButtonReleaseEvent,
                                           vtkCommand::MiddleButtonReleaseEvent,
                                           vtkCommand::RightButtonReleaseEvent};
    evento(camino.front()[0], camino.front()[1], ctrl, shift, pulsar[b]);
    for (std::size_t i = 1; i < camino.size(); ++i)
      evento(camino[i][0], camino[i][1], ctrl, shift, vtkCommand::MouseMoveEvent);
    if (pulsado) pulsado();
    evento(camino.back()[0], camino.back()[1], ctrl, shift, soltar[b]);
  }
  Camara camara() {
    Camara c;
    renderer->GetActiveCamera()->GetPosition(c.posicion.data());
    renderer->GetActiveCamera()->GetFocalPoint(c.foco.data());
    renderer->GetActiveCamera()->GetViewUp(c.arriba.data());
    return c;
  }
  vtkNew<vtkRenderer> renderer;
  vtkNew<vtkGenericOpenGLRenderWindow> ventana;
  vtkNew<vtkRenderWindowInteractor> interactor;
  vtkNew<vtkCubeSource> caja;
  vtkNew<vtkPolyDataMapper> mapper;
  vtkNew<vtkActor> actor;
};

const std::vector<std::array<int, 2>> kCamino = {{200, 150}, {215, 160}, {240, 185}, {260, 170}};

class EstiloTavelTest : public ::testing::Test {
 protected:
  void TearDown() override { Defectos::destruirInstancia(); }
};

TEST_F(EstiloTavelTest, EnMovimientoLibreEsElEstiloTrackball) {
  struct Caso {
    const char* nombre;
    Vista::Boton boton;
    bool ctrl, shift;
    bool comoPuntos;  // the surfaces are points while the button is held
  };
  const std::vector<Caso> casos = {
      {"girar", Vista::Izquierdo, false, false, true}, {"desplazar con Shift", Vista::Izquierdo, false, true, true},
      {"rodar con Ctrl", Vista::Izquierdo, true, false, true},
      {"acercar con Ctrl y Shift", Vista::Izquierdo, true, true, true},
      {"central: desplazar", Vista::Central, false, false, false},
      {"derecho: acercar", Vista::Derecho, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    vtkNew<vtkInteractorStyleTrackballCamera> stock;
    Vista referencia(stock);
    vtkNew<vtkInteractorStyleTavel> tavel;
    Modos modos;
    modos.trackball = true;
    tavel->ponModos(&modos);
    Vista vista(tavel);
    Vedificio escena(vista.renderer);
    escena.anadirPoligono(1, 3, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}}, {"P", "E", "M"});
    tavel->ponEscena(&escena);
    const Cara& superficie = escena.buscarPoligono(1)->superficie;

    const Camara inicio = vista.camara();
    referencia.arrastrar(c.boton, c.ctrl, c.shift, kCamino);
    vista.arrastrar(c.boton, c.ctrl, c.shift, kCamino, [&] {
      EXPECT_EQ(superficie.representacion, c.comoPuntos ? VTK_POINTS : VTK_SURFACE);
    });
    EXPECT_EQ(vista.camara(), referencia.camara());
    EXPECT_NE(vista.camara(), inicio);
    EXPECT_EQ(superficie.representacion, VTK_SURFACE);
    EXPECT_EQ(tavel->GetState(), VTKIS_NONE);
  }
}

TEST_F(EstiloTavelTest, LosModosNoAtiendenALasTeclas) {
  struct Caso {
    const char* nombre;
    std::function<void(Modos&)> modo;
    Vista::Boton botonStock;  // the stock style's button of the same motion
  };
  const std::vector<Caso> casos = {
      {"desplazar", [](Modos& m) { m.desplazar = true; }, Vista::Central},
      {"acercar", [](Modos& m) { m.zoom = true; }, Vista::Derecho},
  };
  for (const Caso& c : casos) {
    for (auto [ctrl, shift] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      SCOPED_TRACE(std::string(c.nombre) + (ctrl ? " Ctrl" : "") + (shift ? " Shift" : ""));
      vtkNew<vtkInteractorStyleTrackballCamera> stock;
      Vista referencia(stock);
      vtkNew<vtkInteractorStyleTavel> tavel;
      Modos modos;
      c.modo(modos);
      tavel->ponModos(&modos);
      Vista vista(tavel);
      referencia.arrastrar(c.botonStock, false, false, kCamino);
      vista.arrastrar(Vista::Izquierdo, ctrl, shift, kCamino);
      EXPECT_EQ(vista.camara(), referencia.camara());
      EXPECT_EQ(tavel->GetState(), VTKIS_NONE) << "the release ends what the press started";
    }
  }
}

TEST_F(EstiloTavelTest, ConElDerechoPulsadoEnUnModoLaCamaraNoSeMueve) {
  vtkNew<vtkInteractorStyleTavel> tavel;
  Modos modos;
  modos.desplazar = true;
  tavel->ponModos(&modos);
  Vista vista(tavel);
  const Camara inicio = vista.camara();
  vista.arrastrar(Vista::Derecho, false, false, kCamino, [&] { EXPECT_TRUE(tavel->botonDerechoPulsado()); });
  EXPECT_FALSE(tavel->botonDerechoPulsado());
  EXPECT_EQ(vista.camara(), inicio);
  // Moves with no button held move nothing either.
  vista.evento(300, 200, false, false, vtkCommand::MouseMoveEvent);
  vista.evento(320, 210, false, false, vtkCommand::MouseMoveEvent);
  EXPECT_EQ(vista.camara(), inicio);
}

}  // namespace
