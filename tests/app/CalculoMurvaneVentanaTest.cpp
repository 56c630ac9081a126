// The sibling edition's calculate command in the main window, with the
// built engine, reference-building generator and systems engine: the
// example dwelling opened with its systems file, calculated, its demand
// results loaded, its systems report left and its certification shown and
// printed; the results of an opened project found again after a change of
// edition.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <filesystem>

#include "core/Cambios.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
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

  // Without its systems engine the command stops at once, and the
  // certification calculated before is there as it was.
  const std::string informe = tmp.leer("Resultados/viviendaObj.res");
  fs::remove(tmp.ruta() / "morlo");
  v.btnCalcularClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se pudo abrir el programa: Morlo.\n");
  EXPECT_EQ(tmp.leer("Resultados/viviendaObj.res"), informe);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane));
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
  EXPECT_TRUE(v.accion("btnPDF")->isEnabled());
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

// VATRO_FOTOS=<folder>: the example dwelling calculated at Bilbao, to look
// at: the certification window's two pages (docs/ventana-certificacion-
// grafico.png and -resultados.png), the systems editor after an import
// (docs/editor-sistemas.png) and the sibling report (viviendaMUR.pdf).
TEST_F(CalculoMurvaneVentana, Fotos) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  const QString en = QString(carpeta) + "/";
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  v.btnCalcularClick();
  ASSERT_EQ(modales.size(), 1u);
  auto* certificacion = modales[0];
  certificacion->show();
  auto* paginas = certificacion->findChild<QTabWidget*>("PageControl1");
  ASSERT_NE(paginas, nullptr);
  for (int i : {0, 1}) {
    paginas->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(certificacion->grab().save(en + (i == 0 ? "ventana-certificacion-grafico.png"
                                                          : "ventana-certificacion-resultados.png")));
  }
  certificacion->hide();
  v.accion("btnPDF")->trigger();
  ASSERT_EQ(reales.abiertos.size(), 1u);
  fs::copy_file(reales.abiertos[0], fs::path(carpeta) / "viviendaMUR.pdf", fs::copy_options::overwrite_existing);

  v.resize(1280, 860);
  v.show();
  QApplication::setActiveWindow(&v);
  v.btnSistemaClick();
  auto* f = vistaGeneral::dameInstancia()->dameVentana();
  ASSERT_NE(f, nullptr);
  const auto nodos = f->tvBaseDatos->findItems("Caldera condensacion gas natural 24 kW",
                                               Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(nodos.isEmpty());
  f->CompletarSistemasReferencia->setCurrentIndex(0);
  f->tvBaseDatos->setCurrentItem(nodos[0]);
  f->tvBaseDatosClick();
  auto* importar = f->findChild<QPushButton*>("Cal_Aceptar");
  importar->setFocus();
  importar->click();
  // The imported boiler shown from the project tree.
  f->CompletarSistemasReferencia->setCurrentIndex(1);
  const auto propios = f->tvProyecto->findItems("Caldera condensacion gas natural 24 kW",
                                                Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(propios.isEmpty());
  f->tvProyecto->setCurrentItem(propios[0]);
  f->tvProyectoClick();
  QApplication::processEvents();
  EXPECT_TRUE(v.grab().save(en + "editor-sistemas.png"));
  v.hide();
}

}  // namespace
