// The dwelling of examples/ opened in the main window of a temporary
// installation, calculated with the built engine and reference-building
// generator, its results shown and its report written and opened; opened
// again, it shows its results without a new calculation.
#include <QAction>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

#include <filesystem>
#include <string>

#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;

class CalculoResultados : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    preparar(Version::kVatro);
  }
};

TEST_F(CalculoResultados, CalculaMuestraInformaYVuelveAAbrir) {
  TforVentanaPrincipal& v = *ventana;
  const std::string proyecto = tmp.fichero("proyectos/vivienda.CTE");
  v.cargarProyecto(proyecto);
  ASSERT_EQ(v.nombreProyecto, "vivienda");
  EXPECT_FALSE(v.resultadosCargados);  // nothing calculated yet
  // The example's project file names no locality; the calculation asks
  // for one.
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  avisos.olvidar();

  v.btnCalcularClick();
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
  ASSERT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(v.tvResultadosVatro->isVisibleTo(&v));
  QStandardItem* edificio = v.arbolResultadosVatro->item(0);
  ASSERT_NE(edificio, nullptr);
  ASSERT_EQ(edificio->rowCount(), 2);  // two floors
  EXPECT_EQ(edificio->child(0)->rowCount(), 2);  // two rooms each
  TforResEdificioVatro* f = v.vistaResultadosVatro()->dameFormulario();
  ASSERT_NE(f, nullptr);
  std::vector<std::string> lineas;
  const bool cumple = v.resultadosVatro()->cumple(lineas) && !v.vistaResultadosVatro()->incumpleRequisitos();
  const std::string veredicto = cumple ? "CUMPLE" : "NO CUMPLE";
  EXPECT_EQ(f->lbCumple->text().toStdString(), veredicto);

  v.btnPDFClick();
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
  const fs::path pdf = tmp.ruta() / "Documentos" / "vivienda.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(reales.abiertos, std::vector<std::string>{pdf.string()});
  EXPECT_TRUE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.CLC"));
  EXPECT_TRUE(v.accion("btnGrabarDiscos")->isEnabled());
  const std::string texto = pruebas::textoPDF(pdf.string());
  EXPECT_NE(texto.find(veredicto), std::string::npos);
  if (cumple) {
    EXPECT_EQ(texto.find("NO CUMPLE"), std::string::npos);
  }

  // Opened again: the results are there, checked against the engine input
  // written from the project.
  v.cargarProyecto(proyecto);
  EXPECT_TRUE(v.resultadosCargados);
  ASSERT_NE(v.arbolResultadosVatro->item(0), nullptr);
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
  // A change: results and report ask for a new calculation.
  avisos.olvidar();
  Cambios::dameInstancia()->ponAtributoLogico("Calculado", false);
  v.btnResultadosClick();
  v.btnPDFClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  for (const auto& a : avisos.vistos())
    EXPECT_EQ(a.texto, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n");
}

// The object's and the reference's results exchanged with their codes
// after a calculation: "Resultados" refuses them, names them and shows no
// verdict, and no report is written.
TEST_F(CalculoResultados, ResultadosIntercambiadosTrasCalcularSeRechazan) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(tmp.fichero("proyectos/vivienda.CTE"));
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  v.btnCalcularClick();
  ASSERT_TRUE(v.resultadosCargados);
  for (const char* e : {".res", ".cl"}) {
    const fs::path o = tmp.ruta() / "Resultados" / (std::string("viviendaO") + e);
    const fs::path r = tmp.ruta() / "Resultados" / (std::string("viviendaR") + e);
    fs::rename(o, tmp.ruta() / "cambio");
    fs::rename(r, o);
    fs::rename(tmp.ruta() / "cambio", r);
  }
  avisos.olvidar();
  v.btnResultadosClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Los resultados no corresponden al proyecto: viviendaO.res y viviendaR.res no coinciden con sus códigos. "
            "Debe volver a calcular el proyecto.");
  EXPECT_FALSE(v.resultadosCargados);
  EXPECT_EQ(v.vistaResultadosVatro(), nullptr);
  EXPECT_FALSE(v.accion("btnPDF")->isEnabled());
  v.btnPDFClick();
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.pdf"));
  EXPECT_TRUE(reales.abiertos.empty());
}

}  // namespace
