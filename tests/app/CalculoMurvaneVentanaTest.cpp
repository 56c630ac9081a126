// The sibling edition's calculate command in the main window, with the
// built engine, reference-building generator and systems engine: the
// example dwelling opened with its systems file, calculated, its demand
// results loaded, its systems report left and its certification shown and
// printed; the results of an opened project found again after a change of
// edition.
#include <QAction>
#include <QLabel>

#include <filesystem>

#include "core/Cambios.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "project/Proyecto.h"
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
    for (Cambios::Marca f : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) Cambios::dameInstancia()->ponEstado(f, false);
    VentanaProgramas::TearDown();
  }
};

TEST_F(CalculoMurvaneVentana, LaViviendaCalculaSusSistemas) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  sinAvisos();

  v.btnCalcularClick();
  sinAvisos();
  EXPECT_TRUE(fs::exists(tmp.ruta() / "Resultados" / "viviendaObj.res"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
  // The certification window opens by itself, the dwelling rated for its
  // hot water; Bilbao has no mean demands, so the total is not rated and
  // the window says why.
  ASSERT_EQ(modales.size(), 1u);
  EXPECT_EQ(modales[0]->objectName(), "forResultadosVM");
  ASSERT_NE(v.vistaResultadosVM(), nullptr);
  const certificacion::Calificacion& clases = v.vistaResultadosVM()->dameCalificacion();
  EXPECT_NE(std::string("ABCDE").find(clases.emiAcsObjeto.clase), std::string::npos) << clases.emiAcsObjeto.clase;
  EXPECT_EQ(clases.totalObjeto.clase, "-");
  auto* razones = modales[0]->findChild<QLabel*>("Avisos");
  ASSERT_NE(razones, nullptr);
  EXPECT_NE(razones->text().toStdString().find("\"Bilbao\" no tiene demandas medias"), std::string::npos)
      << razones->text().toStdString();

  // "PDF" writes the certification report and opens it.
  ASSERT_TRUE(v.accion("btnPDF")->isEnabled());
  v.accion("btnPDF")->trigger();
  sinAvisos();
  ASSERT_EQ(reales.abiertos.size(), 1u);
  EXPECT_EQ(fs::path(reales.abiertos[0]).filename(), "viviendaMUR.pdf");
  EXPECT_TRUE(fs::exists(reales.abiertos[0]));

  // Without its systems engine the command stops at once and the results
  // go off.
  fs::remove(tmp.ruta() / "morlo");
  v.btnCalcularClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: Morlo.\n");
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Resultados" / "viviendaObj.res"));
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
  EXPECT_FALSE(v.accion("btnResultados")->isEnabled());
  EXPECT_FALSE(v.accion("btnPDF")->isEnabled());
}

// Opened with the results of an earlier calculation, the certification is
// loaded and shown by "Resultados"; through the main edition and back it
// is loaded again.
TEST_F(CalculoMurvaneVentana, LaCertificacionVuelveTrasCambiarDeEdicion) {
  const fs::path pruebas = fs::path(VATRO_SOURCE_DIR) / "tests";
  const fs::path resultados = tmp.ruta() / "Resultados";
  fs::copy_file(pruebas / "results/data/vivienda.res", resultados / "viviendaO.res");
  fs::copy_file(pruebas / "results/data/viviendaR.res", resultados / "viviendaR.res");
  fs::copy_file(pruebas / "tools/data/morlo/viviendaObj.res", resultados / "viviendaObj.res");
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  for (const char* paso : {"opened", "back in the sibling edition"}) {
    sinAvisos();
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane)) << paso;
    ASSERT_NE(v.vistaResultadosVM(), nullptr) << paso;
    EXPECT_TRUE(v.accion("btnPDF")->isEnabled()) << paso;
    ASSERT_TRUE(v.accion("btnResultados")->isEnabled()) << paso;
    modales.clear();
    v.accion("btnResultados")->trigger();
    ASSERT_EQ(modales.size(), 1u) << paso;
    EXPECT_EQ(modales[0]->objectName(), "forResultadosVM") << paso;

    v.btnCambiarClick();
    ASSERT_EQ(Version::dameInstancia()->dameVersion(), Version::kVatro);
    // Whatever the main edition leaves, the way back reads it again.
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::CalculadoMurvane, false);
    v.btnCambiarClick();
    ASSERT_EQ(Version::dameInstancia()->dameVersion(), Version::kMurvaneRux);
  }
}

}  // namespace
