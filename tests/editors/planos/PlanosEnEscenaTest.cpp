// Plans in the 3D view's scene: the plan work placed by the points the
// view picks under the pressed pixels (scripted here), its actors in the
// scene's renderer without a display; drawn, a plan lies where it was put.
#include "editors/planos/PlanosEnEscena.h"

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/planos/TrabajoPlanos.h"
#include "tests/editors/Vista3DPrueba.h"
#include "tests/editors/planos/InstalacionPlanos.h"

namespace {

class PlanosEnEscenaTest : public pruebas::InstalacionPlanos {
 protected:
  // Presses the pixel: the point under it goes to the plan work.
  void clic(int x, int y) {
    const auto p = seleccion.puntoEn(x, y, 0);
    ASSERT_TRUE(p);
    EXPECT_TRUE(trabajo.pulsar(p->x, p->y));
  }
  Plano* cargar(const std::string& ruta) {
    dialogos.responder(ruta);
    trabajo.cargarPlano();
    return hijoDeTipo<Plano>(bdPlanos::dameInstancia(), trabajo.planoActual());
  }
  bool enEscena(vtkActor* a) const { return a && escena.renderer()->HasViewProp(a); }

  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
  PlanosEnEscena destino{escena};
  SeleccionGuionizada seleccion;
  pruebas::GuionDialogos guion;
  TrabajoPlanos trabajo{[this] {
    TrabajoPlanos::Entorno e;
    e.destino = &destino;
    return e;
  }()};
};

TEST_F(PlanosEnEscenaTest, DibujoYBitmapsSituadosPorClics) {
  for (auto [x, y, px, py] : {std::tuple{10, 10, 1.f, 1.f}, {10, 74, 1.f, 3.f}, {50, 50, 2.f, 2.f},
                              {90, 50, 12.f, 2.f}, {20, 20, 4.f, 4.f}, {20, 40, 4.f, 9.f}})
    seleccion.ponPunto(x, y, {px, py, 0});

  // A drawing is placed by one click.
  guion.aceptar({{"edtUnidad", "0.001"}});
  Plano* dibujo = cargar(tmp.escribir("planos/casa.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n"
                                                         " 10\n0\n 20\n0\n 11\n8000\n 21\n6000\n  0\nENDSEC\n  0\nEOF\n"));
  ASSERT_TRUE(dibujo);
  EXPECT_TRUE(enEscena(dibujo->dameActorLineas()));
  EXPECT_TRUE(enEscena(dibujo->dameActorFondo()));
  trabajo.empezarReferencias(dibujo);
  guion.aceptar({{"edtX", "-5"}, {"edtY", "-5"}});
  clic(50, 50);
  EXPECT_FALSE(trabajo.calibrandoSegundoPunto());
  EXPECT_FLOAT_EQ(dibujo->dameX(), -7);
  EXPECT_TRUE(enEscena(dibujo->dameActorReferencia1()));

  // The first bitmap: scaled by two clicks 2 m apart that are 5 m, then
  // placed as the reference plan.
  Plano* a = cargar(bitmap("planos/a.bmp", 801, 601));
  guion.aceptar({{"edtDistancia", "5"}});
  clic(10, 10);
  clic(10, 74);
  EXPECT_FLOAT_EQ(a->dameUnidad(), 5.0f / 64);
  trabajo.empezarReferencias(a);
  guion.aceptar({{"edtX", "2"}, {"edtY", "2"}});
  clic(50, 50);
  clic(90, 50);
  EXPECT_EQ(bdPlanos::dameInstancia()->damePrimerPlano(), a);
  EXPECT_FLOAT_EQ(a->dameUnidad(), 5.0f / 64);

  // The next bitmap is fitted to it by its two points, 5 m apart against
  // the reference's 10 m.
  Plano* b = cargar(bitmap("planos/b.bmp", 401, 401));
  EXPECT_FALSE(trabajo.situandoPlano());
  trabajo.empezarReferencias(b);
  clic(20, 20);
  clic(20, 40);
  EXPECT_FLOAT_EQ(b->dameUnidad(), Plano::kUnidadInicial * 2);
  EXPECT_EQ(b->dameReferencia1(), a->dameReferencia1());
  EXPECT_EQ(b->dameReferencia2(), a->dameReferencia2());
  for (Plano* p : {a, b})
    for (vtkActor* actor : {p->dameActorFondo(), p->dameActorReferencia1(), p->dameActorReferencia2()})
      EXPECT_TRUE(enEscena(actor));
  EXPECT_EQ(guion.vistos, (std::vector<std::string>{"forVentanaUnidadesDXF", "forVentanaSituarPlano",
                                                    "forVentanaCalibrar", "forVentanaSituarPlano"}));
}

// Drawn, the point picked at the middle of the view lies on the plan's
// white backing, just under its level.
TEST_F(PlanosEnEscenaTest, UnPlanoDibujadoSeTocaASuCota) {
  REQUIERE_PANTALLA();
  pruebas::VentanaDibujo dibujo{200, 200};
  dibujo.renderer->SetBackground(0, 0, 0);
  Vedificio vista{dibujo.renderer};
  PlanosEnEscena enVista{vista};
  Plano plano("P");
  ASSERT_TRUE(plano.cargarDXF(&enVista, 1.5f, vtkSmartPointer<vtkPolyData>::New(), {0, 10, 0, 10}, {}));
  dibujo.renderer->ResetCamera();
  dibujo.ventana->Render();
  SeleccionVTK picado(vista);
  const auto p = picado.puntoEn(100, 100, 0);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 5, 0.2);
  EXPECT_NEAR(p->y, 5, 0.2);
  EXPECT_NEAR(p->z, 1.5 + Plano::kBajoCota, 0.002);
}

}  // namespace
