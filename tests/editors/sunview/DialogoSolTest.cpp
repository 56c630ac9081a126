// The window sun and shade dialog: what it shows without a locality, its
// buttons, and that closing and destroying it leaves none of the VTK
// objects it made.  Its panels draw through an X server: the tests run
// under a display (skipped without one, failed in CI).
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLightCollection.h>
#include <vtkRenderer.h>
#include <vtkWeakPointer.h>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "editors/dialogos/VistaVentana.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/sunview/TforDialogo.h"
#include "model/project/Ciudad.h"
#include "platform/Avisos.h"
#include "tests/editors/Vista3DPrueba.h"
#include "tests/support/TemporalTest.h"

namespace {

// A window of 1.2 x 1.0 m with a horizontal overhang, in a wall facing -y
// (metres and radians, as the window dialog hands them over).
const GeometriaVentana kGeometria{1.2f, 1.0f, 0.2f, 0.1f, 0.5f, 1.5707963f, 1.6f, 0, 0, 0, 0, 0, 0, 0, 0, 0.1f, 0};
const std::vector<Point3> kMuro{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
const std::vector<Point3> kHueco{{1, 0, 1}, {2.2f, 0, 1}, {2.2f, 0, 2}, {1, 0, 2}};
// A shade in front of the window.
const std::vector<RegistroEscena> kEscena{{7, {{0, -3, 2.5f}, {3, -3, 2.5f}, {3, -2, 2.5f}, {0, -2, 2.5f}}}};

class DialogoSolTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    if (!pruebas::hayPantalla()) {
      if (pruebas::enCI()) FAIL() << "no display in CI";
      GTEST_SKIP() << "the panels draw only through an X server";
    }
    tmp.escribir("config.ini", "TMP = tmp\\\r\nMET = met\\\r\n");
    for (const char* c : {"tmp", "met"}) std::filesystem::create_directory(tmp.ruta() / c);
    tmp.escribir("met/Localidades", "1\n"
                 "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
                 "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Ciudad::liberar();
    Ciudad::dameInstancia()->ponAtributo("Ciudad", "Madrid");
  }
  void TearDown() override {
    Ciudad::liberar();
    Directorios::destruirInstancia();
  }

  std::unique_ptr<TforDialogo> abrir(const std::string& localidad) {
    return std::make_unique<TforDialogo>(nullptr, "Ventana 1", 1, kEscena, kHueco, kMuro, localidad, kGeometria);
  }

  plataforma::AvisosGrabados avisos;
};

TEST_F(DialogoSolTest, SinLocalidadSeAvisaYSeVeLaVentana) {
  for (const char* localidad : {"", "Ninguna"}) {
    avisos.olvidar();
    auto d = abrir(localidad);
    ASSERT_EQ(avisos.cuantos(), 1u) << localidad;
    EXPECT_EQ(avisos.ultimo().texto, TforDialogo::kSinCiudad);
    EXPECT_EQ(avisos.ultimo().titulo, "Información");
    EXPECT_FALSE(d->Animacion->isEnabled());
    EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
    EXPECT_EQ(d->windowTitle().toStdString(), "Ventana 1");
    EXPECT_TRUE(d->Ventana3d->GetRenderer()->HasViewProp(d->escena().actorVidrio()));
    EXPECT_EQ(d->escena().numObstaculos(), 1);
    // The dialog's copy is in centimetres; the wall's normal (-y) turned
    // toward the window's frame.
    EXPECT_FLOAT_EQ(d->escena().primerRegistro()->parametros[0], 120);
    EXPECT_FLOAT_EQ(d->escena().primerRegistro()->parametros[5], 1.5707963f);
    EXPECT_NEAR(d->escena().normal()[1], 1, 1e-6);
  }
}

// A locality the localities file does not hold (a Spanish project's in the
// Chilean edition) has no latitude: the dialog says what "Calcular" says and
// places no sun, where it used to place it at latitude -1000.
TEST_F(DialogoSolTest, UnaLocalidadQueNoEstaEnLaListaNoSeCalcula) {
  Ciudad::dameInstancia()->ponAtributo("Ciudad", "Bilbao");
  auto d = abrir("Bilbao");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede calcular sin \n elegir antes una localidad\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_FALSE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "tmp/Posicion.dat"));
  EXPECT_TRUE(d->Ventana3d->GetRenderer()->HasViewProp(d->escena().actorVidrio()));
}

TEST_F(DialogoSolTest, BotonesYDesmontaje) {
  auto d = abrir("Madrid");
  EXPECT_EQ(avisos.cuantos(), 0u);
  // The site's positions are written when the dialog opens.
  const std::string posiciones = tmp.leer("tmp/Posicion.dat");
  EXPECT_EQ(std::count(posiciones.begin(), posiciones.end(), '\n'), 73);
  EXPECT_EQ(posiciones.substr(0, 51), "0.000000 1.000000 72\r\n0.000000 1.000000 -0.200000\r\n");
  EXPECT_TRUE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
  // Without the positions file the playback says so and "Animación" comes back.
  std::filesystem::remove(tmp.ruta() / "tmp/Posicion.dat");
  d->show();
  QTest::mouseClick(d->Animacion, Qt::LeftButton);
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_TRUE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
  // Three sunny hours of the playback.
  tmp.escribir("tmp/Posicion.dat", "0 1 3\n0.1 0.8 0.5\n-0.2 0.7 0.6\n0 1 -0.2\n");
  QTest::mouseClick(d->Animacion, Qt::LeftButton);
  EXPECT_FALSE(d->Animacion->isEnabled());
  EXPECT_TRUE(d->BorrarTrayectorias->isEnabled());
  EXPECT_EQ(d->escena().numVisibles(), 2);

  vtkRenderer* r = d->Ventana3d->GetRenderer();
  vtkCamera* cam = r->GetActiveCamera();
  const double x = cam->GetPosition()[0], y = cam->GetPosition()[1], z = cam->GetPosition()[2];
  QTest::mouseClick(d->Izquierda, Qt::LeftButton);
  QTest::mouseClick(d->Derecha, Qt::LeftButton);
  EXPECT_NEAR(cam->GetPosition()[0], x, 1e-6);
  EXPECT_NEAR(cam->GetPosition()[1], y, 1e-6);
  EXPECT_NEAR(cam->GetPosition()[2], z, 1e-6);
  EXPECT_EQ(r->GetLights()->GetNumberOfItems(), 1);
  const double abertura = cam->GetViewAngle();
  QTest::mouseClick(d->Button2, Qt::LeftButton);
  QTest::mouseClick(d->Button1, Qt::LeftButton);
  EXPECT_NEAR(abertura / cam->GetViewAngle(), 0.99, 1e-12);

  QTest::mouseClick(d->BorrarTrayectorias, Qt::LeftButton);
  EXPECT_TRUE(d->Animacion->isEnabled());
  EXPECT_FALSE(d->BorrarTrayectorias->isEnabled());
  EXPECT_EQ(d->escena().numVisibles(), 0);

  // Animate, reset, close and destroy: nothing the dialog made outlives it.
  QTest::mouseClick(d->Animacion, Qt::LeftButton);
  vtkWeakPointer<vtkActor> marca = d->escena().marcas().front().Get();
  vtkWeakPointer<vtkActor> sombra = d->escena().actorSombra(4);
  vtkWeakPointer<vtkActor> mascara = d->escena().actoresObstaculo().front().Get();
  vtkWeakPointer<vtkActor> borde = d->escena().region(8).actorRelleno.Get();
  vtkWeakPointer<vtkActor> rotulo = d->escena().actorRotulo();
  vtkWeakPointer<vtkRenderer> carta = d->VentanaStereo->GetRenderer();
  d->escena().reiniciar();
  vtkWeakPointer<vtkActor> vidrio = d->escena().actorVidrio();
  EXPECT_TRUE(vidrio && marca && carta);
  d->close();
  EXPECT_EQ(d->escena().actorVidrio(), nullptr);
  EXPECT_EQ(d->escena().primerRegistro(), nullptr);
  d.reset();
  for (vtkActor* a : {marca.Get(), sombra.Get(), mascara.Get(), borde.Get(), rotulo.Get(), vidrio.Get()})
    EXPECT_EQ(a, nullptr);
  EXPECT_EQ(carta.Get(), nullptr);
}

TEST_F(DialogoSolTest, ElDialogoDeLaVentanaLoAbre) {
  // The opener that the program installs.
  const AbrirSolYSombra antes = instalarSolYSombra({});
  registrarSolYSombra();
  EXPECT_TRUE(haySolYSombra());
  instalarSolYSombra(antes);
}

}  // namespace

namespace {

// VATRO_FOTOS=<folder>: the dialog of the window at Madrid with the whole
// year played back (the hours of the three dates on the chart), to look at.
TEST_F(DialogoSolTest, Foto) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  auto d = abrir("Madrid");
  d->show();
  QTest::mouseClick(d->Animacion, Qt::LeftButton);
  QApplication::processEvents();
  d->grab().save(QString::fromUtf8(carpeta) + "/dialogo-sol-sombra.png");
  // The fraction of the window in the sun, hour by hour, of the three dates.
  if (auto* paginas = d->findChild<QTabWidget*>()) {
    paginas->setCurrentIndex(paginas->count() - 1);
    QApplication::processEvents();
    d->grab().save(QString::fromUtf8(carpeta) + "/dialogo-sol-fraccion.png");
  }
}

}  // namespace
