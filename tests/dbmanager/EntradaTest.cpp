// The entry of the program: an installation without "config.ini" stops
// with its message.
#include <filesystem>

#include <QApplication>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "dbmanager/EntradaTesmo.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "tests/dbmanager/InstalacionTesmo.h"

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

}  // namespace
