#include "engine/run/Ejecucion.h"

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/input/Directorios.h"
#include "engine/base/ContextoEjecucion.h"
#include "tests/support/TemporalTest.h"

using motor::Ejecucion;

namespace {

// A window whose label fails: an unexpected fault in the middle of a run.
class ProgresoQueFalla : public motor::Progreso {
 public:
  void ponTexto(const std::string&) override { throw std::runtime_error("etiqueta rota"); }
};

// The run in this process, from an installation in a temporary folder (the
// current folder is the installation while it runs).
class EjecucionTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "DAT = Datos/\r\nMET = Datos/\r\nTMP = Temporal/\r\nLIB = Datos/\r\n");
    tmp.escribir("Datos/NewBDL.inp", "BUILDING-TYPE = OBJETO\r\n");
    for (const char* f : {"Datos/m.met", "Datos/t.dat", "Datos/BDCatalogo.bdc"}) tmp.escribir(f, "x\r\n");
    std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data/Libreria/defectos.inp",
                               tmp.ruta() / "Datos/defectos.inp");
    std::filesystem::create_directories(tmp.ruta() / "Temporal");
    anterior_ = std::filesystem::current_path();
    std::filesystem::current_path(tmp.ruta());
    motor::Directorios::crearInstancia(tmp.ruta());
  }
  void TearDown() override {
    motor::Directorios::destruirInstancia();
    std::filesystem::current_path(anterior_);
  }

  std::filesystem::path anterior_;
};

} // namespace

TEST_F(EjecucionTest, UnexpectedFaultIsLoggedAndEndsWithCodeThree) {
  Ejecucion::Argumentos a;
  a.entrada = "NewBDL.inp";
  a.meteo = "m.met";
  a.tablas = "t.dat";
  ProgresoQueFalla progreso;
  EXPECT_EQ(Ejecucion::ejecutarProtegido(a, progreso), Ejecucion::Parada);
  EXPECT_EQ(tmp.leer("Temporal/Error.log"), "Ha ocurrido un error inesperado: etiqueta rota");
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "Temporal/NewBDL.log"));  // no verdict
  // The folders are gone with the run.
  EXPECT_FALSE(motor::Directorios::hayInstancia());
}
