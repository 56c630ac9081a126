// The entry of the program: an installation without "config.ini" stops
// with its message.
#include <filesystem>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "dbmanager/EntradaTesmo.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/qt/TraduccionesQt.h"
#include "tests/dbmanager/InstalacionTesmo.h"
#include "tests/support/DialogoAbrirQt.h"

namespace {

TEST(EntradaTesmo, SinConfiguracionAvisaYTerminaConUno) {
  // The folders are read beside the running program: the tests' own folder.
  if (std::filesystem::exists(plataforma::carpetaEjecutable() / "config.ini"))
    GTEST_SKIP() << "the tests' folder holds a config.ini";
  QApplication& app = pruebas::aplicacionTesmo();
  const std::filesystem::path antes = std::filesystem::current_path();
  Directorios::destruirInstancia();
  plataforma::AvisosGrabados avisos;
  EXPECT_EQ(entradaTesmo::ejecutar(app, {"tesmo", "/tmp/x.bdc"}), entradaTesmo::kSalidaInstalacion);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero de configuración no existe, el programa no se puede ejecutar.\n");
  std::filesystem::current_path(antes);
}

// Qt's own dialogs speak the program's Spanish once it runs.
using pruebas::InstalacionTesmo;

TEST_F(InstalacionTesmo, LosDialogosDeQtEnEspanol) {
  if (!pruebas::hayTraduccionesQtEspanol()) GTEST_SKIP() << "Qt's translations are not installed";
  principal.reset();
  const std::filesystem::path antes = std::filesystem::current_path();
  std::pair<QString, QString> botones;
  QTimer::singleShot(0, [&] {
    botones = pruebas::botonesDialogoAbrir();
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QApplication::quit();
  });
  EXPECT_EQ(entradaTesmo::ejecutar(pruebas::aplicacionTesmo(), {"tesmo"}), 0);
  plataforma::cargarTraduccionesQt("");
  std::filesystem::current_path(antes);
  EXPECT_EQ(botones.first.toStdString(), "Abrir");
  EXPECT_EQ(botones.second.toStdString(), "Cancelar");
  Directorios::dameInstanciaEn(tmp.ruta().string());
}

}  // namespace
