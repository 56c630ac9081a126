// The main window's partial loads of the sibling edition: the object
// building's compliance results alone, then the reference building's
// beside them, read without a code file; the results commands and flags
// follow each read.
#include <QAction>

#include <filesystem>

#include "core/Cambios.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "project/Proyecto.h"
#include "results/compliance/ResultadosVatro.h"
#include "tests/app/InstalacionVentana.h"

namespace {

namespace fs = std::filesystem;

class ResultadosMurvane : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    for (const char* c : {"Resultados", "Datos", "Temporal"}) fs::create_directories(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    ResultadosVatro::registrar();
    tmp.escribir("Temporal/vivienda.log", "CUMPLE");
  }
  void TearDown() override {
    for (Cambios::Marca f : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) Cambios::dameInstancia()->ponEstado(f, false);
    InstalacionVentana::TearDown();
  }
  void copiar(const char* de, const char* a) {
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "tests/results/data" / de, tmp.ruta() / "Resultados" / a,
                  fs::copy_options::overwrite_existing);
  }
  bool habilitado(const char* b) { return ventana->accion(b)->isEnabled(); }
};

TEST_F(ResultadosMurvane, ObjetoYLuegoReferenciaSinCodigos) {
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar("vivienda");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, false);

  // Nothing to read: the commands go off.
  EXPECT_FALSE(v.cargarResultadosProyecto());
  EXPECT_FALSE(v.resultadosCargados);
  EXPECT_FALSE(habilitado("btnResultados"));

  copiar("vivienda.res", "viviendaO.res");
  EXPECT_TRUE(v.cargarResultadosProyecto());
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(habilitado("btnResultados"));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));

  EXPECT_FALSE(v.cargarResultadosReferencia()) << "no reference results yet";
  EXPECT_FALSE(v.resultadosCargados);
  copiar("viviendaR.res", "viviendaR.res");
  EXPECT_TRUE(v.cargarResultadosReferencia());
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(habilitado("btnPDF"));
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
}

// The certification window follows the systems engine's report: without it
// no presenter, "Calculado Murvane" clear and the commands off; with it the
// results command shows the window.
TEST_F(ResultadosMurvane, VentanaDeCertificacionSegunElInformeDeSistemas) {
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar("vivienda");
  Cambios* cambios = Cambios::dameInstancia();
  cambios->ponEstado(Cambios::Marca::CalculadoMurvane, true);
  EXPECT_FALSE(v.cargarResultadosCertificacion());
  EXPECT_EQ(v.vistaResultadosVM(), nullptr);
  EXPECT_FALSE(cambios->dameEstado(Cambios::Marca::CalculadoMurvane));
  EXPECT_FALSE(habilitado("btnResultados"));
  EXPECT_FALSE(habilitado("btnPDF"));

  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "tests/tools/data/morlo/viviendaObj.res",
                tmp.ruta() / "Resultados" / "viviendaObj.res");
  ASSERT_TRUE(v.cargarResultadosCertificacion());
  EXPECT_TRUE(cambios->dameEstado(Cambios::Marca::CalculadoMurvane));
  EXPECT_TRUE(habilitado("btnResultados"));
  cambios->ponEstado(Cambios::Marca::Calculado, true);
  modales.clear();
  ventana->accion("btnResultados")->trigger();
  ASSERT_EQ(modales.size(), 1u);
  EXPECT_EQ(modales[0]->objectName(), "forResultadosVM");
}

// "PDF" writes the sibling report beside the project report and opens it;
// after a change it says message 58 and writes nothing.
TEST_F(ResultadosMurvane, InformeDeCertificacionSoloConResultadosAlDia) {
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar("vivienda");
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "tests/tools/data/morlo/viviendaObj.res",
                tmp.ruta() / "Resultados" / "viviendaObj.res");
  ASSERT_TRUE(v.cargarResultadosCertificacion());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
  ventana->accion("btnPDF")->trigger();
  const fs::path informe = fs::path(Directorios::dameInstancia()->dameRutaDocumentos("viviendaMUR.pdf"));
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  EXPECT_EQ(procesos.pedidos()[0].tipo, plataforma::ProcesosGrabados::Pedido::Tipo::Abrir);
  EXPECT_EQ(fs::path(procesos.pedidos()[0].programa).filename(), "viviendaMUR.pdf");
  EXPECT_TRUE(fs::exists(plataforma::rutaLocal(informe.string())));
  EXPECT_FALSE(fs::exists(plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaDocumentos("vivienda.pdf"))));
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;

  // A change of the systems or of the building: message 58, nothing written.
  fs::remove(plataforma::rutaLocal(informe.string()));
  Cambios* cambios = Cambios::dameInstancia();
  for (Cambios::Marca cambio : {Cambios::Marca::CambiosMurvane, Cambios::Marca::Cambios}) {
    cambios->ponEstado(Cambios::Marca::Calculado, true);
    cambios->ponEstado(Cambios::Marca::CalculadoMurvane, true);
    cambios->ponEstado(cambio, true);
    avisos.olvidar();
    ventana->accion("btnPDF")->setEnabled(true);
    ventana->accion("btnPDF")->trigger();
    ASSERT_EQ(avisos.cuantos(), 1u) << static_cast<int>(cambio);
    EXPECT_NE(avisos.ultimo().texto.find("Debe volver a calcular"), std::string::npos);
    EXPECT_FALSE(fs::exists(plataforma::rutaLocal(informe.string())));
    EXPECT_EQ(procesos.pedidos().size(), 1u);
    EXPECT_FALSE(habilitado("btnPDF"));
  }
}

}  // namespace
