// The results' sections of the demand report, through a recording PDF and
// in one real file.
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include "model/project/Defectos.h"
#include "report/DocumentoPDF.h"
#include "report/SeccionesResultados.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/SuperficieFormularios.h"
#include "results/forms/VentanasResultados.h"
#include "tests/report/InstalacionInforme.h"

namespace {

QApplication& aplicacion() {
  static int argc = 1;
  static char nombre[] = "test_report";
  static char* argv[] = {nombre, nullptr};
  // Lives until the process ends: destroying it at exit would leave the
  // offscreen platform's screen behind.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

class SeccionesResultados : public pruebas::InstalacionInforme {
 protected:
  void SetUp() override {
    InstalacionInforme::SetUp();
    aplicacion();
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
    formas = std::make_unique<SuperficieFormularios>(*ventanas);
  }
  void TearDown() override {
    ventanas.reset();
    Defectos::destruirInstancia();
    MaxMin::destruirInstancia();
    InstalacionInforme::TearDown();
  }
  std::unique_ptr<DocumentoPDF> empezado() {
    auto d = documentoGrabado<DocumentoPDF>(g);
    EXPECT_TRUE(d->abrir(tmp.fichero("r.pdf")));
    d->nuevaPagina();
    return d;
  }
  // A building of `area` m2 whose January heating demand is `enero`.
  static std::unique_ptr<ResEdificio> edificio(float area, float enero) {
    auto ed = std::make_unique<ResEdificio>("Casa");
    ed->calefaccionAnual = -40;
    ed->refrigeracionAnual = 10;
    ed->calefaccionMensual.fill(-2);
    ed->calefaccionMensual[0] = enero;
    ed->refrigeracionMensual.fill(1);
    ed->numEspacios = 1;
    ed->tablaEspacios = {{"P01_E01", area, 1, -40, 10}, {"TOTAL", area, 0, -40, 10}};
    return ed;
  }
  bool dibujado(const std::string& t) const { return g->buscarTexto(t) != nullptr; }
  int paginas() const { return g->paginasEmpezadas(); }

  std::unique_ptr<VentanasResultados> ventanas;
  std::unique_ptr<SuperficieFormularios> formas;
  PDFGrabado* g = nullptr;
};

TEST_F(SeccionesResultados, BuildingRowsInKWhOrMWh) {
  struct Caso {
    float enero;
    const char* fila;
    const char* valor;
  };
  for (const Caso& c : {Caso{-12, "Calefacción (MWh)", "-12.00"}, Caso{-9.9f, "Calefacción (kWh)", "-9900.0"}}) {
    auto d = empezado();
    auto ed = edificio(1000, c.enero);
    informe::escribirResultadosEdificio(*d, *ed, *formas);
    EXPECT_TRUE(dibujado(c.fila)) << c.fila;
    EXPECT_TRUE(dibujado(c.valor)) << c.valor;
    EXPECT_TRUE(dibujado("Calefacción (kWh/m²)"));
    EXPECT_FALSE(dibujado("Demanda Anual por Espacios"));
    EXPECT_EQ(g->deOperacion("place_image").size(), 2u);
  }
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "tmp" / "CalEdi.jpg"));
}

TEST_F(SeccionesResultados, SpacesTableOnlyWithItsSwitch) {
  Defectos::dameInstancia()->cbResPorEspD = true;
  auto d = empezado();
  auto ed = edificio(150, -3);
  informe::escribirResultadosEdificio(*d, *ed, *formas);
  EXPECT_TRUE(dibujado("Demanda Anual por Espacios"));
  EXPECT_TRUE(dibujado("Demanda Anual de Calefacción (kWh/m²)"));
  EXPECT_TRUE(dibujado("Demanda Anual de Refrigeración (kWh/m²)"));
  EXPECT_TRUE(dibujado("-6000.00"));  // -40 kWh/m2 over 150 m2
}

TEST_F(SeccionesResultados, SpaceMonthlyRowsAndBreakdownPages) {
  struct Caso {
    float enero;
    const char* fila;
    const char* valor;
  };
  for (const Caso& c : {Caso{-70, "Calefacción (MWh)", "-10.50"}, Caso{-60, "Calefacción (kWh)", "-9000.0"}}) {
    auto d = empezado();
    ResEspacio e("P01_E01");
    e.area = 150;
    e.calefaccionMensual.fill(-1);
    e.calefaccionMensual[0] = c.enero;
    informe::escribirResultadosEspacio(*d, e, *formas);
    EXPECT_TRUE(dibujado(c.fila));
    EXPECT_TRUE(dibujado(c.valor));
    EXPECT_FALSE(dibujado("Desglose por Conceptos (kWh/m²)"));
  }
  Defectos::dameInstancia()->cbDesgloseConcept = true;
  Defectos::dameInstancia()->cbDesgloseCompo = true;
  auto d = empezado();
  ResEspacio e("P01_E02");
  e.area = 20;
  e.conceptos[0].nombre = "Muros";
  const int antes = paginas();
  informe::escribirResultadosEspacio(*d, e, *formas);
  EXPECT_EQ(paginas(), antes + 2);
  EXPECT_TRUE(dibujado("Desglose por Conceptos (kWh/m²)"));
  EXPECT_TRUE(dibujado("Desglose por Componentes (kWh/m²)"));
  EXPECT_TRUE(dibujado("Concepto"));
  EXPECT_TRUE(dibujado("Componente"));
  EXPECT_TRUE(dibujado("Muros"));
  // The pictures are per square metre even when the form shows kWh.
  EXPECT_EQ(ventanas->forResEspacio->unidades, 0);
}

TEST_F(SeccionesResultados, PicturePagesForOneAndThreePictures) {
  TforVentanaVisualizarFotos* lista = ventanas->forVentanaVisualizarFotos;
  {
    auto d = empezado();
    const int antes = paginas();
    informe::escribirGraficosAdicionales(*d, *formas);
    EXPECT_EQ(paginas(), antes);
    EXPECT_FALSE(dibujado("Gráficos Adicionales"));
  }
  QImage img(200, 100, QImage::Format_RGB32);
  img.fill(Qt::darkCyan);
  lista->anadirImagen(img, "D. Ref. P01_E01");
  {
    auto d = empezado();
    const int antes = paginas();
    informe::escribirGraficosAdicionales(*d, *formas);
    EXPECT_EQ(paginas(), antes + 2);
    EXPECT_TRUE(dibujado("Figura 0.1: D. Ref. P01_E01"));
  }
  lista->anadirImagen(img, "B");
  lista->anadirImagen(img, "C");
  auto d = empezado();
  const int antes = paginas();
  informe::escribirGraficosAdicionales(*d, *formas);
  EXPECT_EQ(paginas(), antes + 3);
  EXPECT_EQ(g->deOperacion("place_image").size(), 3u);
  EXPECT_EQ(g->buscarTexto("B")->pagina, g->buscarTexto("C")->pagina);
}

TEST_F(SeccionesResultados, RealReportReadsBack) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  const std::string ruta = tmp.fichero("demanda.pdf");
  {
    DocumentoPDF d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir(ruta));
    d.escribirPortada({"Casa", "Demanda"});
    d.nuevaPagina();
    auto ed = edificio(120, -8);
    informe::escribirResultadosEdificio(d, *ed, *formas);
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string texto = pruebas::textoPDF(ruta);
  for (const char* t : {"Resultados Para el Edificio", "Demanda Anual", "Demanda Mensual",
                        "Figura 1.1: Demanda de Calefacción (kWh/m²)", "Refrigeración (kWh)", "Ene", "Dic"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  if (const char* k = std::getenv("VATRO_GUARDAR_PDF"))
    std::filesystem::copy_file(ruta, k, std::filesystem::copy_options::overwrite_existing);
}

} // namespace
