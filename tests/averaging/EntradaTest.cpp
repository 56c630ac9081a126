// The entry of the program: an installation without "config.ini" stops
// with its message.
#include "averaging/forms/EntradaQuenta.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "tests/averaging/AplicacionQuenta.h"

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

}  // namespace
