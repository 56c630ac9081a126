// The real scene installed while the model draws a two-floor building:
// one record per element, found back in the model by its code, a trace
// per line, nothing of the building tree after its geometry is deleted; a
// space's markers bring its floor polygon and take it away; the picker finds
// a wall at its pixel (by the merged drawing's cell) and the work plane
// beside it.  Drawn offscreen.
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkImageData.h>
#include <vtkPNGWriter.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include "editors/escena3d/DibujoAgrupado.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "model/building/BuscarElemento.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

class EscenaEdificioTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    anterior = plataforma::instalarEscena3D(&edificio3D);
  }
  void TearDown() override {
    EdificioPrueba::TearDown();
    plataforma::instalarEscena3D(anterior);
  }
  bool enVista(vtkActor* a) { return a && dibujo.renderer->GetActors()->IsItemPresent(a) != 0; }
  // The pixel (rows from the top) where a world point is drawn.
  std::pair<int, int> pixel(double x, double y, double z) {
    vtkRenderer* r = dibujo.renderer;
    r->SetWorldPoint(x, y, z, 1);
    r->WorldToDisplay();
    double d[3];
    r->GetDisplayPoint(d);
    return {static_cast<int>(std::floor(d[0])), dibujo.ventana->GetSize()[1] - 1 - static_cast<int>(std::floor(d[1]))};
  }

  // The point lies under the pixel (within a pixel's rounding).
  void esperarEnPixel(const plataforma::PuntoEscena& p, int x, int y) {
    const auto [px, py] = pixel(p.x, p.y, p.z);
    EXPECT_LE(std::abs(px - x), 1);
    EXPECT_LE(std::abs(py - y), 1);
  }

  pruebas::VentanaDibujo dibujo{400, 300};
  Vedificio edificio3D{dibujo.renderer};
  plataforma::Escena3D* anterior = nullptr;
};

TEST_F(EscenaEdificioTest, UnRegistroPorElementoYNadaTrasBorrar) {
  REQUIERE_PANTALLA();
  construirDosPlantas();
  edificio3D.crearEjesIniciales();

  // Every element of the model with an outline, by its code.
  std::set<int> esperados;
  for (Planta* p : {p1, p2}) {
    esperados.insert(p->dameCodigoUnico());
    for (int i = 0; i < p->dameNumeroHijos(); ++i) {
      auto* e = dynamic_cast<Contenedor*>(p->dameHijo(i));
      esperados.insert(e->dameCodigoUnico());
      for (int j = 0; j < e->dameNumeroHijos(); ++j) esperados.insert(e->dameHijo(j)->dameCodigoUnico());
    }
  }
  esperados.insert(ventana->dameCodigoUnico());
  esperados.insert(ventana->dameCodigosDispositivos()[0]);
  esperados.insert(sombra->dameCodigoUnico());
  std::set<int> registros;
  for (const auto& r : edificio3D.registros()) {
    EXPECT_TRUE(registros.insert(r->identificador).second) << "one record per code";
    ObjetoBase* elemento = buscarElemento(r->identificador);
    ASSERT_NE(elemento, nullptr) << r->nombreElemento;
    if (r->tipo != 54) EXPECT_EQ(elemento->dameNombre(), r->nombreElemento);
    else EXPECT_EQ(elemento, ventana) << "a shading device is its window's";
    EXPECT_TRUE(r->enEscena);
    EXPECT_TRUE(r->superficie.enVista);
  }
  EXPECT_EQ(registros, esperados);
  const poligono* pared = edificio3D.buscarPoligono(sur->dameCodigoUnico());
  EXPECT_EQ(pared->nombrePlanta, "P1");
  EXPECT_EQ(pared->nombreEspacio, "S1");
  EXPECT_EQ(edificio3D.numSombras(), 1);
  ASSERT_NE(edificio3D.trazo(linea->dameCodigoUnico()), nullptr);
  EXPECT_TRUE(enVista(edificio3D.trazo(linea->dameCodigoUnico())->tubo));
  edificio3D.dibujar();

  Edificio::dameInstancia()->borrarGeometria();
  ASSERT_EQ(edificio3D.numPoligonos(), 1);
  EXPECT_EQ(edificio3D.registros()[0]->identificador, sombra->dameCodigoUnico());
  const int codigoLinea = linea->dameCodigoUnico();
  bdLineas::dameInstancia()->destruirInstancia();
  EXPECT_EQ(edificio3D.trazo(codigoLinea), nullptr);
  edificio3D.dibujar();
}

TEST_F(EscenaEdificioTest, LosMarcadoresDeUnEspacioTraenSuPoligono) {
  REQUIERE_PANTALLA();
  construirDosPlantas();
  s1->crearVertices3D(0.2f);
  const Vedificio::Marcadores* m = edificio3D.marcadores(s1->dameCodigoUnico());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->esferas.size(), 8u) << "the floor's and the ceiling's vertices";
  ASSERT_NE(m->verde, nullptr);
  ASSERT_NE(m->rojo, nullptr);
  vtkSmartPointer<vtkActor> verde = m->verde, rojo = m->rojo;
  EXPECT_TRUE(enVista(verde));
  EXPECT_TRUE(enVista(rojo));
  EXPECT_DOUBLE_EQ(verde->GetProperty()->GetColor()[1], 0.6);
  EXPECT_DOUBLE_EQ(verde->GetProperty()->GetOpacity(), 0.5);
  EXPECT_DOUBLE_EQ(rojo->GetProperty()->GetColor()[0], 1);
  double caja[6];
  verde->GetBounds(caja);
  EXPECT_DOUBLE_EQ(caja[1], 5) << "S1's outline";
  s1->mostrarVerticesTecho();
  EXPECT_EQ(edificio3D.marcadores(s1->dameCodigoUnico())->esferas.size(), 4u);
  EXPECT_EQ(edificio3D.marcadores(s1->dameCodigoUnico())->verde, verde);
  edificio3D.dibujar();

  s1->borrarVertices3D();
  EXPECT_EQ(edificio3D.marcadores(s1->dameCodigoUnico()), nullptr);
  EXPECT_FALSE(enVista(verde));
  EXPECT_FALSE(enVista(rojo));
}

TEST_F(EscenaEdificioTest, ElSelectorEncuentraElMuroYElPlanoDeTrabajo) {
  REQUIERE_PANTALLA();
  construirDosPlantas();
  EspacioTrabajo plano;
  plano.ponVentanaVisualizacion(dibujo.renderer);
  plano.ponAnchura(30);
  plano.ponAltura(30);
  plano.crearActores();
  // From the south, a little above the ground.
  vtkCamera* camara = dibujo.renderer->GetActiveCamera();
  camara->SetFocalPoint(5, 0, 0);
  camara->SetPosition(5, -40, 10);
  camara->SetViewUp(0, 0, 1);
  camara->SetViewAngle(50);
  dibujo.renderer->ResetCameraClippingRange();
  edificio3D.dibujar();
  // The records were drawn merged into a few actors: the renderer holds no
  // actor of a record (those are the merged ones, the vertex spheres', the
  // work plane's and the axes').
  const DibujoAgrupado* agrupado = edificio3D.dibujoAgrupado();
  ASSERT_NE(agrupado, nullptr);
  EXPECT_GE(agrupado->numAgrupados(), 2 * edificio3D.numPoligonos() - 2);
  EXPECT_LE(agrupado->numGrupos(), 4);
  EXPECT_EQ(agrupado->numRehechos(), 1);
  EXPECT_LE(dibujo.renderer->GetActors()->GetNumberOfItems(), agrupado->numGrupos() + 8);
  EXPECT_LT(dibujo.renderer->GetActors()->GetNumberOfItems(), edificio3D.numPoligonos());
  const poligono* registroSur = edificio3D.buscarPoligono(sur->dameCodigoUnico());
  EXPECT_TRUE(registroSur->superficie.enVista);

  SeleccionVTK selector(edificio3D);
  // The south wall of S1, beside its window, named by its cell of the
  // merged drawing; hidden, it is not found there, and shown again it is.
  const auto [xm, ym] = pixel(4, 0, 2.5);
  EXPECT_EQ(selector.elementoEn(xm, ym), sur->dameCodigoUnico());
  EXPECT_EQ(agrupado->numRehechos(), 1) << "a pick draws what the view draws";
  edificio3D.ocultarPoligono(sur->dameCodigoUnico());
  EXPECT_NE(selector.elementoEn(xm, ym), sur->dameCodigoUnico());
  edificio3D.mostrarTodo();
  EXPECT_EQ(selector.elementoEn(xm, ym), sur->dameCodigoUnico());
  EXPECT_EQ(selector.elementosEn(xm, ym), std::vector<int>{sur->dameCodigoUnico()});
  auto p = selector.puntoEn(xm, ym, 0);
  ASSERT_TRUE(p);
  // Within half a pixel of the point aimed at (a pixel is some 12 cm there).
  EXPECT_NEAR(p->x, 4, 0.1);
  EXPECT_NEAR(p->y, 0, 0.01);
  EXPECT_NEAR(p->z, 2.5, 0.1);
  esperarEnPixel(*p, xm, ym);
  // An auxiliary line's trace in front of it: no record, its own code.
  edificio3D.anadirTrazo(777, {{8, -3, 0.5f}, {8, -3, 3}}, 0.2f, 0.25f, {0.729f, 0.957f, 0.945f});
  edificio3D.dibujar();
  const auto [xl, yl] = pixel(8, -3, 1.8);
  EXPECT_EQ(selector.elementoEn(xl, yl), 0);
  EXPECT_EQ(selector.elementosEn(xl, yl), std::vector<int>{777});
  edificio3D.eliminarTrazo(777);
  edificio3D.dibujar();
  // The window in it.
  const auto [xv, yv] = pixel(1.6, 0, 1.4);
  EXPECT_EQ(selector.elementoEn(xv, yv), ventana->dameCodigoUnico());
  // The camera turned: the merged drawing holds; a colour changed: made
  // again, and the wall shows it where it is drawn.
  edificio3D.dibujar();
  const int rehechos = agrupado->numRehechos();
  camara->Azimuth(1);
  edificio3D.dibujar();
  EXPECT_EQ(agrupado->numRehechos(), rehechos);
  edificio3D.colorearSuperficie(sur->dameCodigoUnico(), {1, 0, 1});
  edificio3D.dibujar();
  EXPECT_EQ(agrupado->numRehechos(), rehechos + 1);
  {
    const auto [x, y] = pixel(4, 0, 2.5);
    vtkNew<vtkWindowToImageFilter> imagen;
    imagen->SetInput(dibujo.ventana);
    imagen->Update();
    const auto* rgb = static_cast<const unsigned char*>(
        imagen->GetOutput()->GetScalarPointer(x, dibujo.ventana->GetSize()[1] - 1 - y, 0));
    EXPECT_GT(rgb[0], 150);
    EXPECT_LT(rgb[1], 60);
    EXPECT_GT(rgb[2], 150);
  }
  camara->Azimuth(-1);

  // The work plane beside the building: no element, the point on the plane.
  const auto [xp, yp] = pixel(-6, -5, -0.01);
  EXPECT_EQ(selector.elementoEn(xp, yp), 0);
  EXPECT_TRUE(selector.elementosEn(xp, yp).empty());
  p = selector.puntoEn(xp, yp, 0);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, -6, 0.1);
  EXPECT_NEAR(p->y, -5, 0.3);
  EXPECT_NEAR(p->z, -0.01, 0.005) << "on the plane, not beside it";
  esperarEnPixel(*p, xp, yp);
  // Past the plane's edge: the background, the view ray on the plane's level.
  const auto [xf, yf] = pixel(25, 10, 0);
  EXPECT_EQ(selector.elementoEn(xf, yf), 0);
  p = selector.puntoEn(xf, yf, 0);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 25, 0.5);
  EXPECT_NEAR(p->y, 10, 0.5);
  EXPECT_FLOAT_EQ(p->z, 0);
  esperarEnPixel(*p, xf, yf);
  // Above the horizon the ray never meets it.
  const auto [xc, yc] = pixel(5, 1000, 100);
  ASSERT_GT(yc, 0);
  EXPECT_FALSE(selector.puntoEn(xc, yc, 0));

  // VATRO_FOTO_ESCENA=<file.png>: the scene as the view shows it, to look at.
  if (const char* foto = std::getenv("VATRO_FOTO_ESCENA")) {
    edificio3D.crearEjes();
    s1->crearVertices3D(0.2f);
    dibujo.ventana->SetSize(800, 600);
    camara->SetFocalPoint(1, 4, 0);
    camara->SetPosition(-12, -30, 24);
    camara->SetViewAngle(45);
    dibujo.renderer->ResetCameraClippingRange();
    edificio3D.dibujar();
    vtkNew<vtkWindowToImageFilter> imagen;
    imagen->SetInput(dibujo.ventana);
    vtkNew<vtkPNGWriter> png;
    png->SetFileName(foto);
    png->SetInputConnection(imagen->GetOutputPort());
    png->Write();
  }
}

TEST(SeleccionGuionizada, ContestaLoQueSeLeDice) {
  SeleccionGuionizada s;
  s.ponElemento(10, 20, 7);
  s.ponPunto(10, 20, {1, 2, 3});
  EXPECT_EQ(s.elementoEn(10, 20), 7);
  EXPECT_EQ(s.elementoEn(11, 20), 0);
  EXPECT_EQ(s.puntoEn(10, 20, 0), (plataforma::PuntoEscena{1, 2, 3}));
  EXPECT_FALSE(s.puntoEn(0, 0, 0));
  EXPECT_EQ(s.preguntas(), (std::vector<std::string>{"elemento 10 20", "elemento 11 20", "punto 10 20", "punto 0 0"}));
}

}  // namespace
