// The sibling edition's calculate command in the main window, with the
// built engine, reference-building generator and systems engine: the
// example dwelling opened with its systems file, calculated, its demand
// results loaded and its systems report left.
#include <QAction>

#include <filesystem>

#include "core/Cambios.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/hvac/InstalacionHVAC.h"

namespace {

namespace fs = std::filesystem;

class CalculoMurvaneVentana : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    Climatizacion::registrar();
    preparar(Version::kMurvaneRux);
    fs::copy_file(fs::path(VATRO_BIN_DIR) / "morlo", tmp.ruta() / "morlo");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/vivienda.xml", tmp.ruta() / "proyectos/vivienda.xml");
  }
  void TearDown() override {
    pruebas::destruirListasHVAC();
    for (const char* f : {"Calculado", "Calculado Murvane"}) Cambios::dameInstancia()->ponAtributoLogico(f, false);
    VentanaProgramas::TearDown();
  }
};

TEST_F(CalculoMurvaneVentana, LaViviendaCalculaSusSistemas) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  ASSERT_EQ(v.nombreProyecto, "vivienda");
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  sinAvisos();

  v.btnCalcularClick();
  sinAvisos();
  EXPECT_TRUE(fs::exists(tmp.ruta() / "Resultados" / "viviendaObj.res"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado("Calculado Murvane"));
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());

  // Without its systems engine the command stops at once and the results
  // go off.
  fs::remove(tmp.ruta() / "morlo");
  v.btnCalcularClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: Morlo.\n");
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Resultados" / "viviendaObj.res"));
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado("Calculado Murvane"));
  EXPECT_FALSE(v.accion("btnResultados")->isEnabled());
}

}  // namespace
