// The peak-load part of a space in the report, through a recording PDF and
// in one real file.
#include <cstring>

#include <QApplication>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include "model/project/Defectos.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDF.h"
#include "report/SeccionesResultados.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/ResVentana.h"
#include "results/forms/SuperficieFormularios.h"
#include "results/forms/VentanasResultados.h"
#include "tests/report/InstalacionInforme.h"
#include "tests/results/FicheroCargasPrueba.h"

namespace {

using S = RegistroDia::Serie;

QApplication& aplicacion() {
  static int argc = 1;
  static char nombre[] = "test_report";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Heating peak -2345.6 W on January's design day 2 at hour 8; cooling peak
// 150 kW on record 84 + 7 * 6 + 3 at hour 14.
float valor(int r, int s, int h) {
  if (s == S::Q_T && r == 2 && h == 8) return -2345.6f;
  if (s == S::Q_T && r == 129 && h == 14) return 150000.0f;
  if (s == S::Equ_L && r == 129) return 99989.0f;
  if (s == S::Ocu_S && r == 129) return -120000.0f;
  return 0.0f;
}

class SeccionesPunta : public pruebas::InstalacionInforme {
 protected:
  void SetUp() override {
    InstalacionInforme::SetUp();
    aplicacion();
    plataforma::ponSeparadorDecimal('.');
    const std::string bytes = pruebas::ficheroCargas(168, valor);
    tmp.escribir("tmp/Cargas1.TV", bytes);
    tmp.escribir("tmp/Cargas1.TC", bytes);
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    espacio.ficheroTV = tv.get();
    espacio.ficheroTC = tc.get();
    espacio.area = 25.04f;
    espacio.calcularPuntasTV();
    espacio.calcularPuntasTC();
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
    formas = std::make_unique<SuperficieFormularios>(*ventanas);
    forma = ventanas->forResEspacio;
    ninguna();
  }
  void TearDown() override {
    ventanas.reset();
    Defectos::destruirInstancia();
    MaxMin::destruirInstancia();
    InstalacionInforme::TearDown();
  }
  static void ninguna() {
    Defectos& o = *Defectos::dameInstancia();
    for (bool Defectos::*b : {&Defectos::cbTPCal, &Defectos::cbTPRef, &Defectos::cbEvoCalLoc, &Defectos::cbEvoRefLoc,
                              &Defectos::cbEvoCalBat, &Defectos::cbEvoRefBat, &Defectos::cbTPCalC, &Defectos::cbTPRefC,
                              &Defectos::cbEvoCalLocC, &Defectos::cbEvoRefLocC, &Defectos::cbEvoCalBatC,
                              &Defectos::cbEvoRefBatC})
      o.*b = false;
  }
  std::unique_ptr<DocumentoPDF> empezado() {
    auto d = documentoGrabado<DocumentoPDF>(g);
    EXPECT_TRUE(d->abrir(tmp.fichero("r.pdf")));
    d->nuevaPagina();
    return d;
  }
  // Page of the first text that holds t.
  int pagina(const std::string& t) const {
    for (const auto& x : g->textos())
      if (x.texto.find(t) != std::string::npos) return x.pagina;
    return -1;
  }
  std::vector<std::vector<float>> tamanos() const {
    std::vector<std::vector<float>> t;
    for (const auto& l : g->deOperacion("begin_page")) t.push_back(l.numeros);
    return t;
  }
  std::unique_ptr<FicheroCargas> tv, tc;
  ResEspacio espacio{"E1"};
  std::unique_ptr<VentanasResultados> ventanas;
  std::unique_ptr<SuperficieFormularios> formas;
  TforResEspacio* forma = nullptr;
  PDFGrabado* g = nullptr;
};

TEST_F(SeccionesPunta, NoOptionsIsTheAreaLineAlone) {
  auto d = empezado();
  g->olvidar();
  informe::escribirPDFCargasPunta(*d, espacio, *formas);
  EXPECT_EQ(g->soloTextos(), std::vector<std::string>{"Superficie: 25.0 m²"});
  EXPECT_EQ(g->paginasEmpezadas(), 1);
}

TEST_F(SeccionesPunta, PeakTablesTheirTimesAndPageBreaks) {
  struct Caso {
    std::vector<bool Defectos::*> opciones;
    bool refrigeracionEnPaginaNueva;
  };
  std::unique_ptr<DocumentoPDF> d;  // the recorder lives with its document
  for (const Caso& c : {Caso{{&Defectos::cbTPRef}, false}, Caso{{&Defectos::cbTPCal, &Defectos::cbTPRef}, true}}) {
    ninguna();
    for (auto o : c.opciones) Defectos::dameInstancia()->*o = true;
    d = empezado();
    informe::escribirPDFCargasPunta(*d, espacio, *formas);
    const int primera = pagina("Superficie: 25.0 m²");
    const int refrigeracion = pagina("Carga Punta de Refrigeración, a Temperatura Variable (kW)");
    EXPECT_EQ(refrigeracion, c.refrigeracionEnPaginaNueva ? primera + 1 : primera);
    EXPECT_NE(g->buscarTexto("150.0"), nullptr);
  }
  // The heating table: the time of its peaks, a value in kW with one
  // decimal, and no total column.
  EXPECT_EQ(pagina("Carga Punta de Calefacción a Temperatura Variable (kW)"), pagina("Superficie: 25.0 m²"));
  EXPECT_NE(g->buscarTexto("enero, jueves a las 8 horas"), nullptr);
  EXPECT_NE(g->buscarTexto("-2.3"), nullptr);
  const auto t = g->soloTextos();
  const auto desde = std::find(t.begin(), t.end(), "Carga Punta de Calefacción a Temperatura Variable (kW)");
  const auto hasta = std::find(t.begin(), t.end(), "Carga Punta de Refrigeración, a Temperatura Variable (kW)");
  EXPECT_EQ(std::count(desde, hasta, "Total"), 1);  // the row, not a column
  EXPECT_EQ(std::count(hasta, t.end(), "Total"), 5);  // the row and a column in each header
}

TEST_F(SeccionesPunta, APictureIsFollowedByItsLandscapeHourlyTable) {
  Defectos::dameInstancia()->cbEvoRefLoc = true;
  forma->ref.rgMes->ponItemIndex(3);
  forma->ref.cbSeries->marcar(4, false);
  auto d = empezado();
  informe::escribirPDFCargasPunta(*d, espacio, *formas);
  EXPECT_EQ(tamanos(), (std::vector<std::vector<float>>{{595, 842}, {595, 842}, {842, 595}, {595, 842}}));
  const std::string titulo = "Tabla de Evolución Horaria de Cargas de Refrigeración para Punta en el Local, a "
                             "Temperatura Variable ( kW):";
  EXPECT_EQ(pagina("Resultados Horarios de Refrigeración"), 2);
  EXPECT_EQ(pagina(titulo), 3);
  EXPECT_EQ(g->deOperacion("place_image").size(), 1u);
  // 24 hour rows: hours 0 to 23 in the first column, and the 0.00 / 0.0 rule.
  const auto t = g->soloTextos();
  auto fila = std::find(t.begin(), t.end(), "Sensible");
  for (int h = 0; h < 24; ++h) EXPECT_NE(std::find(fila, t.end(), std::to_string(h)), t.end()) << h;
  EXPECT_NE(std::find(t.begin(), t.end(), "150.0"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "99.99"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "-120.00"), t.end());
  // The form is as it was.
  EXPECT_EQ(forma->ref.rgMes->itemIndex(), 3);
  EXPECT_FALSE(forma->ref.cbSeries->marcado(4));
  EXPECT_TRUE(forma->ref.cbSeries->marcado(5));
  EXPECT_EQ(forma->ref.series[0]->name(), "Total");
  EXPECT_EQ(forma->ref.rgCriterio->itemIndex(), 0);
}

TEST_F(SeccionesPunta, EveryOptionGivesFourTablesAndEightLandscapePages) {
  Defectos& o = *Defectos::dameInstancia();
  for (bool Defectos::*b : {&Defectos::cbTPCal, &Defectos::cbTPRef, &Defectos::cbEvoCalLoc, &Defectos::cbEvoRefLoc,
                            &Defectos::cbEvoCalBat, &Defectos::cbEvoRefBat, &Defectos::cbTPCalC, &Defectos::cbTPRefC,
                            &Defectos::cbEvoCalLocC, &Defectos::cbEvoRefLocC, &Defectos::cbEvoCalBatC,
                            &Defectos::cbEvoRefBatC})
    o.*b = true;
  auto d = empezado();
  informe::escribirPDFCargasPunta(*d, espacio, *formas);
  int apaisadas = 0, empezadas = 0;
  for (const auto& t : tamanos()) {
    ++empezadas;
    if (t == std::vector<float>{842, 595}) ++apaisadas;
  }
  EXPECT_EQ(apaisadas, 8);
  EXPECT_EQ(g->deOperacion("place_image").size(), 8u);
  // Each picture begins a page unless an hourly table has just left a new
  // one, and the tables after a picture go on that page.
  EXPECT_EQ(empezadas, 21);
  for (const char* f : {"EHI1", "EHI1B", "EHV1", "EHV1B", "EHI1C", "EHI1CB", "EHV1C", "EHV1CB"})
    EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "tmp" / (std::string(f) + ".jpg"))) << f;
}

TEST_F(SeccionesPunta, RealReportHasLandscapePagesAfterPortraitOnes) {
  Defectos::dameInstancia()->cbTPCal = true;
  Defectos::dameInstancia()->cbEvoCalLoc = true;
  const std::string ruta = tmp.fichero("punta.pdf");
  {
    DocumentoPDF d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir(ruta));
    d.escribirPortada({"Casa", "Cargas"});
    d.nuevaPagina();
    informe::escribirPDFCargasPunta(d, espacio, *formas);
    d.escribirTitulo("Siguiente", 1);
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string info = pruebas::infoPDF(ruta);
  EXPECT_NE(info.find("Page    3 size:  595 x 842 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    4 size:  842 x 595 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    5 size:  595 x 842 pts"), std::string::npos) << info;
  const std::string texto = pruebas::textoPDF(ruta);
  for (const char* t : {"Superficie: 25.0 m²", "enero, jueves a las 8 horas", "Tabla de Evolución Horaria", "Siguiente"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
}

TEST_F(SeccionesPunta, AWindowSectionHasItsThreePicturesOnPagesOfTheirOwn) {
  ResVentana v("P01_E01_EV1_V1");
  v.inviernoLeido = v.veranoLeido = true;
  tmp.escribir("tmp/VHT1.jpg", "left from an earlier report");
  auto d = empezado();
  informe::escribirResultadosVentana(*d, v, *formas);
  const auto t = g->soloTextos();
  std::vector<std::string> orden;
  for (const std::string& x : t)
    if (x == "P01_E01_EV1_V1" || x == "Demanda Horaria Verano" || x == "Demanda Horaria Invierno" ||
        x == "Temperaturas" || x == "Ganancia marco")
      orden.push_back(x);
  EXPECT_EQ(orden, (std::vector<std::string>{"P01_E01_EV1_V1", "Demanda Horaria Verano", "Ganancia marco",
                                             "Demanda Horaria Invierno", "Ganancia marco", "Temperaturas"}));
  EXPECT_EQ(pagina("Demanda Horaria Invierno"), pagina("Demanda Horaria Verano") + 1);
  EXPECT_EQ(pagina("Temperaturas"), pagina("Demanda Horaria Verano") + 2);
  EXPECT_EQ(g->deOperacion("place_image").size(), 3u);
}

} // namespace
