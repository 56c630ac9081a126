// The entry of the program: an installation without "config.ini" stops
// with its message.
#include "averaging/forms/EntradaQuenta.h"

#include <filesystem>

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/qt/TraduccionesQt.h"
#include "tests/averaging/AplicacionQuenta.h"
#include "tests/averaging/InstalacionPromedio.h"
#include "tests/support/DialogoAbrirQt.h"

namespace {

TEST(EntradaQuenta, SinConfiguracionAvisaYTerminaConUno) {
  // The folders are read beside the running program: the tests' own folder.
  if (std::filesystem::exists(plataforma::carpetaEjecutable() / "config.ini"))
    GTEST_SKIP() << "the tests' folder holds a config.ini";
  QApplication& app = pruebas::aplicacionQuenta();
  Directorios::destruirInstancia();
  plataforma::AvisosGrabados avisos;
  EXPECT_EQ(entradaQuenta::ejecutar(app), entradaQuenta::kSalidaInstalacion);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero de configuración no existe, el programa no se puede ejecutar.\n");
  Directorios::destruirInstancia();
}

// Qt's own dialogs speak the program's Spanish once it runs.
class EntradaInstalada : public pruebas::InstalacionPromedio {};

TEST_F(EntradaInstalada, LosDialogosDeQtEnEspanol) {
  if (!pruebas::hayTraduccionesQtEspanol()) GTEST_SKIP() << "Qt's translations are not installed";
  QApplication& app = pruebas::aplicacionQuenta();
  std::pair<QString, QString> botones;
  QTimer::singleShot(0, [&] {
    botones = pruebas::botonesDialogoAbrir();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::quit();
  });
  EXPECT_EQ(entradaQuenta::ejecutar(app), 0);
  plataforma::cargarTraduccionesQt("");
  EXPECT_EQ(botones.first.toStdString(), "Abrir");
  EXPECT_EQ(botones.second.toStdString(), "Cancelar");
}

}  // namespace
