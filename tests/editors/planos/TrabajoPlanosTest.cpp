// The 3D editor's plan work: loading plans, the two-point scaling, the
// ruler and the reference points, each from the world points of presses.
#include "editors/planos/TrabajoPlanos.h"

#include <QTest>
#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkDataSet.h>

#include "editors/dialogos/DialogosEditor.h"
#include "editors/planos/LeerDXF.h"
#include "tests/editors/planos/InstalacionPlanos.h"

namespace {

class TrabajoPlanosTest : public pruebas::InstalacionPlanos {
 protected:
  void SetUp() override {
    pruebas::InstalacionPlanos::SetUp();
    TrabajoPlanos::Entorno e;
    e.destino = &destino;
    e.cotaActual = [this] { return cota; };
    e.ponEstado = [this](const std::string& t) { estados.push_back(t); };
    e.soltarNavegacion = [this] { ++navegacionSoltada; };
    e.ponCursorEspera = [this](bool espera) { cursores.push_back(espera); };
    trabajo = std::make_unique<TrabajoPlanos>(std::move(e));
  }
  void TearDown() override {
    trabajo.reset();
    pruebas::InstalacionPlanos::TearDown();
  }

  // Loads a bitmap of the plans folder (the scaling it may start aside).
  Plano* cargarBitmap(const std::string& nombre, int ancho = 801, int alto = 601) {
    dialogos.responder(bitmap("planos/" + nombre, ancho, alto));
    trabajo->cargarPlano();
    return hijoDeTipo<Plano>(bdPlanos::dameInstancia(), trabajo->planoActual());
  }
  Plano* cargarDibujo(const char* unidad) {
    dialogos.responder(tmp.escribir("planos/casa.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nMUROS\n"
                                                       " 10\n1000\n 20\n2000\n 11\n5000\n 21\n4000\n  0\nENDSEC\n  0\nEOF\n"));
    guion.aceptar({{"edtUnidad", unidad}});
    trabajo->cargarPlano();
    return hijoDeTipo<Plano>(bdPlanos::dameInstancia(), trabajo->planoActual());
  }
  static Plano* referencia() { return dynamic_cast<Plano*>(bdPlanos::dameInstancia()->damePrimerPlano()); }

  pruebas::DestinoPrueba destino;
  pruebas::GuionDialogos guion;
  std::unique_ptr<TrabajoPlanos> trabajo;
  float cota = 3.0f;
  std::vector<std::string> estados;
  std::vector<bool> cursores;
  int navegacionSoltada = 0;
};

TEST_F(TrabajoPlanosTest, UnDibujoSeCargaConSuUnidad) {
  Plano* p = cargarDibujo("0.001");
  ASSERT_TRUE(p);
  EXPECT_EQ(guion.vistos, (std::vector<std::string>{"forVentanaUnidadesDXF"}));
  EXPECT_TRUE(p->esDXF());
  EXPECT_FLOAT_EQ(p->dameUnidad(), 0.001f);
  EXPECT_EQ(p->dameFichero(), enPlanos("casa.dxf"));
  EXPECT_EQ(p->dameCapas(), (std::vector<std::string>{"MUROS"}));
  EXPECT_EQ(p->dameTamano(), (std::array<double, 2>{4, 2}));  // 1..5 m by 2..4 m
  EXPECT_FLOAT_EQ(p->dameCota(), 3);
  EXPECT_FLOAT_EQ(trabajo->escalaPlano(), 1);
  EXPECT_TRUE(trabajo->hayPlano());
  EXPECT_TRUE(destino.muestra(p->dameActorLineas()));
  EXPECT_EQ(cursores, (std::vector<bool>{true, false}));
  EXPECT_FALSE(trabajo->situandoPlano());  // a drawing is never scaled by clicks
  const auto& pedido = dialogos.pedidos().back();
  EXPECT_EQ(pedido.titulo, "Cargar Plano");
  EXPECT_EQ(pedido.filtro, "Archivos DXF (*.dxf)|*.DXF|Bitmap (*.bmp)|*.BMP");
  EXPECT_EQ(pedido.carpetaInicial, enPlanos(""));
}

// The plan lies where its shown layers are: a hidden layer reaching 1 m
// further moves neither the drawing nor its white rectangle.  The unit is
// asked once the drawing reads, and Escape on it gives the load up.
TEST_F(TrabajoPlanosTest, UnDibujoSeSituaPorSusCapasVisibles) {
  const std::string dxf = tmp.escribir("planos/capas.dxf",
                                       "  0\nSECTION\n  2\nENTITIES\n"
                                       "  0\nLINE\n  8\nMUROS\n 10\n1000\n 20\n2000\n 11\n5000\n 21\n4000\n"
                                       "  0\nLINE\n  8\nCOTAS\n 10\n0\n 20\n1000\n 11\n5000\n 21\n1000\n"
                                       "  0\nENDSEC\n  0\nEOF\n");
  auto anterior = LeerDXF::instalarElegirCapas([](std::vector<std::string>& capas) {
    std::erase(capas, "COTAS");
    return true;
  });
  dialogos.responder(dxf);
  guion.luego([](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
  avisos.olvidar();
  trabajo->cargarPlano();
  EXPECT_EQ(guion.vistos, (std::vector<std::string>{"forVentanaUnidadesDXF"}));
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(cursores, (std::vector<bool>{true, false}));

  dialogos.responder(dxf);
  guion.aceptar({{"edtUnidad", "0.001"}});
  trabajo->cargarPlano();
  LeerDXF::instalarElegirCapas(anterior);
  Plano* p = hijoDeTipo<Plano>(bdPlanos::dameInstancia(), trabajo->planoActual());
  ASSERT_TRUE(p);
  EXPECT_EQ(p->dameCapas(), (std::vector<std::string>{"MUROS"}));
  EXPECT_EQ(p->dameTamano(), (std::array<double, 2>{4, 2}));
  double b[6];
  p->dameActorLineas()->GetMapper()->GetInput()->GetBounds(b);
  EXPECT_NEAR(b[0], 0, 1e-6);
  EXPECT_NEAR(b[1], 4, 1e-6);
  EXPECT_NEAR(b[2], 0, 1e-6);
  EXPECT_NEAR(b[3], 2, 1e-6);

  // A drawing that does not read asks no unit.
  guion.vistos.clear();
  dialogos.responder(tmp.escribir("fuera/roto.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n"));
  trabajo->cargarPlano();
  EXPECT_TRUE(guion.vistos.empty());
}

TEST_F(TrabajoPlanosTest, CargasQueNoAnadenPlano) {
  dialogos.cancelar();
  trabajo->cargarPlano();
  EXPECT_TRUE(cursores.empty());
  ASSERT_TRUE(cargarBitmap("bueno.bmp"));
  EXPECT_TRUE(trabajo->hayPlano());
  dialogos.responder(bitmap("planos/mono.bmp", 40, 40, QImage::Format_Mono));
  trabajo->cargarPlano();
  EXPECT_EQ(avisos.ultimo().texto, "La profundidad de color del dibujo debe ser al menos de 8 bits");
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 1);
  EXPECT_FALSE(trabajo->hayPlano());
  EXPECT_EQ(trabajo->planoActual(), "");
  EXPECT_EQ(cursores, (std::vector<bool>{true, false, true, false}));
  // A drawing that cannot be read adds nothing either.
  dialogos.responder(tmp.escribir("fuera/roto.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n"));
  trabajo->cargarPlano();
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 1);
}

// The first bitmap is scaled by two clicks and the real distance between
// them: its unit becomes that distance over 32 times the measured one.
TEST_F(TrabajoPlanosTest, EscalaDeUnBitmapPorDosPuntos) {
  Plano* p = cargarBitmap("planta.bmp");
  ASSERT_TRUE(p);
  EXPECT_EQ(avisos.ultimo().texto, "Haga click sobre dos puntos, e indique la distancia real entre ellos.\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_TRUE(trabajo->situandoPlano());
  EXPECT_EQ(navegacionSoltada, 1);
  EXPECT_TRUE(trabajo->pulsar(1, 1));
  EXPECT_TRUE(trabajo->situandoPlanoSegundoPunto());
  // The same point again measures nothing: asked again.
  EXPECT_TRUE(trabajo->pulsar(1, 1));
  EXPECT_EQ(avisos.ultimo().texto, kPuntosCoincidentes);
  EXPECT_TRUE(trabajo->situandoPlanoSegundoPunto());
  EXPECT_TRUE(guion.vistos.empty());
  guion.aceptar({{"edtDistancia", "5"}});
  EXPECT_TRUE(trabajo->pulsar(1, 3));
  EXPECT_EQ(guion.vistos, (std::vector<std::string>{"forVentanaCalibrar"}));
  EXPECT_FLOAT_EQ(p->dameUnidad(), 5.0f / (32 * 2));
  EXPECT_NEAR(p->dameTamano()[0], 800 * 5.0 / 64, 1e-4);
  EXPECT_FALSE(trabajo->situandoPlano());
  EXPECT_FALSE(trabajo->pulsar(2, 2));  // the tool is off

  // Closed without "Aceptar": the plan stays as it was.
  trabajo->iniciarEscalaPlano();
  trabajo->pulsar(0, 0);
  guion.luego([](QDialog& d) { d.close(); });
  trabajo->pulsar(4, 0);
  EXPECT_FLOAT_EQ(p->dameUnidad(), 5.0f / 64);
  EXPECT_FALSE(trabajo->situandoPlano());
}

TEST_F(TrabajoPlanosTest, Regla) {
  trabajo->btnReglaClick();
  EXPECT_EQ(estados.back(), TrabajoPlanos::kMedirDistancia);
  trabajo->pulsar(1, 1);
  EXPECT_EQ(estados.back(), TrabajoPlanos::kPrimerPuntoRegla);
  trabajo->pulsar(1, 4);
  EXPECT_EQ(avisos.ultimo().texto, "La distancia entre los puntos marcados es: 3.00");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_EQ(estados.back(), TrabajoPlanos::kMedirDistancia);
  // A third click starts a new pair; off and on between two clicks keeps
  // the first.
  avisos.olvidar();
  trabajo->pulsar(0, 0);
  trabajo->btnReglaClick();
  EXPECT_EQ(estados.back(), " ");
  EXPECT_FALSE(trabajo->pulsar(5, 5));
  trabajo->btnReglaClick();
  trabajo->pulsar(0, 0);
  EXPECT_EQ(avisos.ultimo().texto, "La distancia entre los puntos marcados es: 0.00");
  EXPECT_EQ(avisos.cuantos(), 1u);
}

TEST_F(TrabajoPlanosTest, UnDibujoSeSituaConUnClic) {
  Plano* p = cargarDibujo("1");
  // Without a plan handed over, a reference click does nothing.
  trabajo->empezarReferencias(nullptr);
  EXPECT_TRUE(trabajo->pulsar(1, 1));
  EXPECT_TRUE(trabajo->calibrandoPrimerPunto());
  trabajo->empezarReferencias(p);
  EXPECT_EQ(estados.back(), TrabajoPlanos::kPuntoReferencia);
  guion.aceptar({{"edtX", "10"}, {"edtY", "20"}});
  EXPECT_TRUE(trabajo->pulsar(1, 1));
  EXPECT_EQ(guion.vistos.back(), "forVentanaSituarPlano");
  EXPECT_EQ(p->dameReferencia1(), (std::array<float, 2>{10, 20}));
  EXPECT_FLOAT_EQ(p->dameX(), 9);
  EXPECT_FLOAT_EQ(p->dameY(), 19);
  EXPECT_FALSE(trabajo->calibrandoPrimerPunto());
  EXPECT_FALSE(trabajo->calibrandoSegundoPunto());
  EXPECT_EQ(referencia(), nullptr);  // a drawing is never the reference
}

// The first bitmap referenced becomes the reference plan, placed by its
// first point; the next is fitted to it by its two points.
TEST_F(TrabajoPlanosTest, LosBitmapsSeAjustanAlDeReferencia) {
  Plano* a = cargarBitmap("a.bmp");
  trabajo->reiniciar();  // its scaling left: the clicks below reference it
  trabajo->empezarReferencias(a);
  guion.aceptar({{"edtX", "100"}, {"edtY", "50"}});
  trabajo->pulsar(2, 2);
  EXPECT_EQ(referencia(), a);
  EXPECT_TRUE(a->esPrimero());
  EXPECT_EQ(estados.back(), TrabajoPlanos::kSegundoPuntoReferencia);
  trabajo->pulsar(110, 50);
  EXPECT_FLOAT_EQ(a->dameUnidad(), Plano::kUnidadInicial);  // not fitted
  EXPECT_EQ(a->dameReferencia2(), (std::array<float, 2>{110, 50}));
  EXPECT_EQ(estados.back(), " ");

  // Loading another bitmap starts no scaling now.
  avisos.olvidar();
  Plano* b = cargarBitmap("b.bmp", 401, 401);
  EXPECT_FALSE(trabajo->situandoPlano());
  EXPECT_EQ(avisos.cuantos(), 0u);
  trabajo->empezarReferencias(b);
  trabajo->pulsar(1, 1);
  trabajo->pulsar(1, 6);
  EXPECT_EQ(guion.vistos.size(), 1u);  // no placing form for it
  EXPECT_FLOAT_EQ(b->dameUnidad(), Plano::kUnidadInicial * 2);
  EXPECT_EQ(b->dameReferencia1(), (std::array<float, 2>{100, 50}));
  EXPECT_EQ(b->dameReferencia2(), (std::array<float, 2>{110, 50}));
  EXPECT_EQ(referencia(), a);
}

TEST_F(TrabajoPlanosTest, LaEscalaVaAntesQueLaReglaYLasReferencias) {
  Plano* p = cargarBitmap("planta.bmp");
  trabajo->btnReglaClick();
  trabajo->empezarReferencias(p);
  trabajo->pulsar(0, 0);
  EXPECT_TRUE(trabajo->situandoPlanoSegundoPunto());
  EXPECT_FALSE(p->dameReferencia1());
  trabajo->pulsar(0, 1);  // scaling ends, unaccepted
  trabajo->pulsar(0, 0);  // the ruler's first point
  EXPECT_EQ(estados.back(), TrabajoPlanos::kPrimerPuntoRegla);
  // A plan deleted while handed over is forgotten.
  trabajo->olvidarPlano(p);
  EXPECT_EQ(trabajo->planoCalibrar(), nullptr);
  EXPECT_FALSE(trabajo->calibrandoPrimerPunto());
}

}  // namespace
