// Ravix's own window, as a user who starts the engine by hand with a display
// meets it: titled "Calculando ...", of fixed size and without border icons
// (it has no control to close it: it closes itself), it shows the run's
// progress, goes when the run has ended and leaves the run's exit code; a
// second run afterwards shows it again and ends the same way.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/run/Avance.h"
#include "engine/run/TPrincipal.h"
#include "tests/engine/CajasPrueba.h"

namespace {

QApplication& aplicacion() {
  static int argc = 1;
  static char nombre[] = "test_engine";
  static char* argv[] = {nombre, nullptr};
  static QApplication* a = new QApplication(argc, argv);
  return *a;
}

TEST(VentanaRavix, SeMuestraAvanzaYSeCierraSolaAlTerminar) {
  aplicacion();
  pruebas::cajas::Instalacion ins;
  ins.carpeta.escribir("Datos/Cajas.inp", pruebas::cajas::entrada({pruebas::cajas::Caja{}}));
  motor::Ejecucion::Argumentos a;
  a.entrada = "Cajas.inp";
  a.meteo = "Clima.met";
  a.zona = "C1";
  a.resultados = "rr";
  a.tablas = "Tablas(Dunar).dat";
  a.carpetaPrograma = ins.carpeta.ruta().string();

  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE("run " + std::to_string(vez));
    std::filesystem::remove(ins.carpeta.ruta() / "Temporal/Error.log");
    motor::TPrincipal ventana;
    ventana.ponEjecucion({[&a](motor::Progreso& p) { return motor::Ejecucion::ejecutarProtegido(a, p); },
                          [] { motor::comprobarCancelacion(); }});
    EXPECT_EQ(ventana.windowTitle().toStdString(), "Calculando ...");
    EXPECT_EQ(ventana.size(), QSize(498, 161));
    EXPECT_FALSE(ventana.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(ventana.windowFlags() & Qt::WindowMinMaxButtonsHint);
    auto* barra = ventana.findChild<QProgressBar*>("pbBarra");
    auto* etiqueta = ventana.findChild<QLabel*>("Label1");
    ASSERT_NE(barra, nullptr);
    ASSERT_NE(etiqueta, nullptr);
    // What the window showed while the run worked, each time its bar moved.
    std::set<int> posiciones;
    std::set<std::string> textos;
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int v) {
      posiciones.insert(v);
      textos.insert(etiqueta->text().toStdString());
      EXPECT_TRUE(ventana.isVisible());
    });
    ventana.show();
    QElapsedTimer reloj;
    reloj.start();
    while (ventana.isVisible() && reloj.elapsed() < 120000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(ventana.codigoSalida(), 0) << ins.carpeta.leer("Temporal/Error.log");
    EXPECT_EQ(ins.carpeta.leer("Temporal/Error.log"), "CUMPLE");
    EXPECT_GE(posiciones.size(), 2u);
    textos.erase("");
    EXPECT_FALSE(textos.empty());
  }
}

}  // namespace
