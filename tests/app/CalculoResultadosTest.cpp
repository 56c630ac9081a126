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

#include "results/Resultados.h"
#include "results/compliance/CaleRefri.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/app/InstalacionVentana.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;

// Runs the children for real and records the documents opened.
class ProcesosReales : public plataforma::ProcesosPosix {
 public:
  ProcesosReales() : anterior_(plataforma::instalarProcesos(this)) {}
  ~ProcesosReales() override { plataforma::instalarProcesos(anterior_); }
  bool abrirDocumento(const std::string& ruta) override {
    abiertos.push_back(ruta);
    return true;
  }
  std::vector<std::string> abiertos;

 private:
  plataforma::Procesos* anterior_;
};

// The weather check of the verification-code library reads the folders of
// the program it runs in, not the test's installation: it passes here.
struct CodigosMeteoValido : pruebas::CodigosGrabados {
  bool verificarCodigoMeteo(const std::string&, const std::string&, unsigned char) override { return true; }
};

class CalculoResultados : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    const fs::path bin(VATRO_BIN_DIR);
    for (const char* p : {"ravix", "bastel"}) fs::copy_file(bin / p, tmp.ruta() / p);
    for (const char* c : {"Libreria", "Meteorologia"})
      fs::copy(bin / c, tmp.ruta() / c, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const char* c : {"Datos", "Temporal", "Resultados", "proyectos"})  // no documents folder yet
      fs::create_directories(tmp.ruta() / c);
    ponerClave("DOC", "Documentos\\");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE",
                  tmp.ruta() / "proyectos" / "vivienda.CTE");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Resultados::registrar();
    ResultadosVatro::registrar();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    ventana = std::make_unique<TforVentanaPrincipal>(
        TforVentanaPrincipal::Servicios{ventanas.todas(), nullptr, &meteo});
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [this](QDialog& d) { modales.push_back(&d); };
    ASSERT_TRUE(ventana->FormCreate());
  }
  void TearDown() override {
    ventana.reset();
    CaleRefri::destruirInstancia();
    InstalacionVentana::TearDown();
  }
  ProcesosReales reales;
  CodigosMeteoValido meteo;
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
