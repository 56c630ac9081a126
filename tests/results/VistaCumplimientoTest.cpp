// The demand-compliance view on the dwelling against its reference, in
// Spain and in Chile.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "model/building/Edificio.h"
#include "platform/Numeros.h"
#include "results/compliance/CaleRefri.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/compliance/ResEdificioChileVatro.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using Barras = VistaResultadosVatro::Barras;
std::string t(const QString& s) { return s.toStdString(); }
std::string celda(QTableWidget* g, int f, int c) {
  const QTableWidgetItem* it = g->item(f, c);
  return it ? t(it->text()) : std::string();
}

class VistaCumplimiento : public pruebas::InstalacionCumplimiento {
 protected:
  void SetUp() override {
    InstalacionCumplimiento::SetUp();
    pruebas::aplicacionQt();
  }
  // The main window's order: results, view, run log, tree.
  std::unique_ptr<VistaResultadosVatro> mostrar(ResultadosVatro& r, const std::string& log) {
    EXPECT_TRUE(r.leer("CasaO", "CasaR", "Casa"));
    if (!log.empty()) tmp.escribir("tmp/Casa.log", log);
    auto v = std::make_unique<VistaResultadosVatro>(&r, &arbol);
    std::vector<std::string> lineas;
    const bool chile = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
    if (v->leerLog("Casa", lineas)) {
      chile ? v->llenarListasChile(lineas) : v->llenarListas(lineas);
    } else {
      chile ? v->ocultarListasChile() : v->ocultarListas();
    }
    v->llenarArbol();
    return v;
  }
  QStandardItemModel arbol;
};

// The dwelling: heating 29.329859 against 35.536613, cooling 2.108587
// against 1.863322 kWh/m2; of S = 31.438446 the bars are 93.29 and 113.03
// (heating), 6.71 and 5.93 (cooling).
TEST_F(VistaCumplimiento, Espana) {
  ResultadosVatro r;
  auto v = mostrar(r, "CUMPLE");
  TforResEdificioVatro* f = v->dameFormulario();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(v->dameFormularioChile(), nullptr);
  EXPECT_EQ(t(f->lbCumple->text()), "CUMPLE");
  EXPECT_TRUE(f->mmCondensaciones->isHidden());
  EXPECT_EQ(t(f->windowTitle()), "Resultado Edificio - " + [&] {
    std::string n;
    r.dameEdificio()->dameAtributoTexto("Nombre", n);
    return n;
  }());
  EXPECT_EQ(t(f->edCalObj->text()), "82.5");
  EXPECT_EQ(t(f->edRefObj->text()), "113.2");
  EXPECT_EQ(t(f->edCalRef->text()), "93.3");
  EXPECT_EQ(t(f->edRefRef->text()), "6.7");
  EXPECT_EQ(t(f->Label11->text()), "% de la demanda de Referencia");

  const Barras& b = v->dameBarras();
  EXPECT_NEAR(b.proyectoCal, 93.292, 0.01);
  EXPECT_NEAR(b.referenciaCal, 113.035, 0.01);
  EXPECT_NEAR(b.proyectoRef, 6.707, 0.01);
  EXPECT_NEAR(b.referenciaRef, 5.927, 0.01);
  EXPECT_TRUE(b.verdeCal);
  EXPECT_FALSE(b.verdeRef);
  // The chart: green heating bar, red cooling bar, aqua references, the
  // axis past 1.1 times the largest bar.
  QtCharts::QChart* chart = f->charGrafico2->chart();
  auto* serie = qobject_cast<QtCharts::QStackedBarSeries*>(chart->series().value(0));
  ASSERT_NE(serie, nullptr);
  const auto sets = serie->barSets();
  ASSERT_EQ(sets.size(), 3);
  EXPECT_EQ(sets[0]->color(), QColor(0, 128, 0));
  EXPECT_NEAR(sets[0]->at(0), b.proyectoCal, 1e-4);
  EXPECT_EQ(sets[1]->color(), QColor(255, 0, 0));
  EXPECT_NEAR(sets[1]->at(2), b.proyectoRef, 1e-4);
  EXPECT_EQ(sets[2]->color(), QColor(0, 255, 255));
  EXPECT_NEAR(sets[2]->at(1), b.referenciaCal, 1e-4);
  auto* eje = qobject_cast<QtCharts::QValueAxis*>(chart->axes(Qt::Vertical).value(0));
  ASSERT_NE(eje, nullptr);
  // Past 1.1 times the largest bar (124.3) in round steps of 20.
  EXPECT_EQ(eje->min(), 0);
  EXPECT_EQ(eje->max(), 140);
  EXPECT_EQ(eje->tickCount(), 8);
  // Readable: a title, the value axis with its numbers and unit, a legend
  // naming the sets that have bars.
  EXPECT_FALSE(chart->title().isEmpty());
  EXPECT_TRUE(eje->labelsVisible());
  EXPECT_TRUE(eje->titleText().startsWith("%"));
  EXPECT_TRUE(chart->legend()->isVisible());
  QStringList nombres;
  for (QtCharts::QLegendMarker* m : chart->legend()->markers())
    if (m->isVisible()) nombres << m->label();
  EXPECT_EQ(nombres, (QStringList{"Proyecto (cumple)", "Proyecto (no cumple)", "Referencia"}));

  // Four spaces: two header rows, four rows, the totals and an empty row.
  QTableWidget* g = f->sgEspacios;
  EXPECT_EQ(g->columnCount(), 7);
  EXPECT_EQ(g->rowCount(), 4 + 1 + 3);
  EXPECT_EQ(g->columnSpan(0, 0), 3);
  EXPECT_EQ(g->columnSpan(0, 3), 2);
  EXPECT_EQ(g->columnSpan(0, 5), 2);
  EXPECT_EQ(celda(g, 0, 3), "Calefacción");
  EXPECT_EQ(celda(g, 1, 2), "nº espacios iguales");
  EXPECT_EQ(celda(g, 2, 0), "P01_E01");
  EXPECT_EQ(celda(g, 2, 1), "40.0");
  EXPECT_EQ(celda(g, 6, 0), "Total");
  EXPECT_EQ(celda(g, 6, 1), "160.0");
  EXPECT_EQ(celda(g, 7, 0), "");
  // Every row shown whole, the "Total" row among them, and every column:
  // the grid as large as its rows and columns, and its page holds it.
  int alto = 2 * g->frameWidth(), ancho = 2 * g->frameWidth();
  for (int r = 0; r < g->rowCount(); ++r) alto += g->rowHeight(r);
  for (int c = 0; c < g->columnCount(); ++c) ancho += g->columnWidth(c);
  EXPECT_EQ(g->size(), QSize(ancho, alto));
  EXPECT_EQ(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_GE(f->tsZonas->minimumHeight(), g->y() + g->height());
  EXPECT_GE(f->tsZonas->minimumWidth(), g->x() + g->width());

  // The tree: building (image 6), floors (0), spaces (1).
  ASSERT_EQ(arbol.rowCount(), 1);
  QStandardItem* raiz = arbol.item(0);
  EXPECT_EQ(raiz->data(arbol::kRolIcono).toInt(), 6);
  ASSERT_EQ(raiz->rowCount(), 2);
  EXPECT_EQ(raiz->child(0)->data(arbol::kRolIcono).toInt(), 0);
  EXPECT_EQ(raiz->child(0)->child(0)->data(arbol::kRolIcono).toInt(), 1);
  EXPECT_EQ(t(raiz->child(0)->child(0)->text()), "P01_E01");
}

TEST_F(VistaCumplimiento, RegistroQueNoCumpleONoEsta) {
  {
    ResultadosVatro r;
    auto v = mostrar(r, datos("requisitos.log"));
    TforResEdificioVatro* f = v->dameFormulario();
    EXPECT_TRUE(v->incumpleRequisitos());
    EXPECT_EQ(t(f->lbCumple->text()), "NO CUMPLE");  // the demands pass, the log does not
    EXPECT_FALSE(f->mmCondensaciones->isHidden());
    const std::string memo = t(f->mmCondensaciones->toPlainText());
    EXPECT_EQ(memo.substr(0, memo.find("\n\n\"CONDENSACIONES SUPERFICIALES\"")),
              "\"REQUERIMIENTOS MÍNIMOS\"\n\n\"P01_E01_EV1_V1\": Uventana = 5.16W/m2K Ulimite = 4.40W/m2K\n"
              "\"P01_E01_EV1_V2\": Uventana = 5.12W/m2K Ulimite = 4.40W/m2K");
  }
  std::filesystem::remove(tmp.ruta() / "tmp/Casa.log");
  ResultadosVatro r;
  auto v = mostrar(r, "");  // no run log: not known to pass
  EXPECT_EQ(t(v->dameFormulario()->lbCumple->text()), "NO CUMPLE");
  EXPECT_EQ(t(v->dameFormulario()->mmCondensaciones->toPlainText()),
            "No se encuentra el registro del cálculo Casa.log.");
}

// Shown as the results come in: the object building alone, then with the
// reference read into the same results, then with another run log's word;
// the form follows each, however often it was shown before.
TEST_F(VistaCumplimiento, ElFormularioSigueALasLecturas) {
  ResultadosVatro r;
  ASSERT_TRUE(r.leerProyecto("CasaO", "Casa"));
  tmp.escribir("tmp/Casa.log", "CUMPLE");
  VistaResultadosVatro v(&r, &arbol);
  std::vector<std::string> lineas;
  v.leerLog("Casa", lineas);
  v.llenarArbol();
  v.mostrar();
  TforResEdificioVatro* f = v.dameFormulario();
  EXPECT_NE(t(f->edRefObj->text()), "113.2");
  ASSERT_TRUE(r.leerReferencia("CasaR", "Casa"));
  v.mostrar();
  EXPECT_EQ(t(f->edRefObj->text()), "113.2");
  EXPECT_EQ(t(f->lbCumple->text()), "CUMPLE");
  tmp.escribir("tmp/Casa.log", datos("requisitos.log"));
  v.leerLog("Casa", lineas);
  v.mostrar();
  EXPECT_EQ(t(f->lbCumple->text()), "NO CUMPLE");
}

TEST_F(VistaCumplimiento, Chile) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", "Unifamiliar");
  ResultadosVatro r;
  auto v = mostrar(r, datos("requisitos.log"));
  TforResEdificioChileVatro* f = v->dameFormularioChile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(v->dameFormulario(), nullptr);
  EXPECT_EQ(t(f->lbCumple->text()), "NO CUMPLIMIENTO DE REGLAMENTACION TERMICA");
  EXPECT_EQ(t(f->lbCondensaciones->text()), "Cumplimientos exigencias reglamentacion térmica");
  EXPECT_FALSE(f->mmCondensaciones->isHidden());
  EXPECT_EQ(t(f->mmCondensaciones->toPlainText()).rfind("\"REQUERIMIENTOS MÍNIMOS\"\n\n\"P01_E01_EV1_V1\"", 0), 0u);
  EXPECT_EQ(t(f->Label11->text()), "% Ahorro respecto a la Referencia");
  EXPECT_EQ(t(f->windowTitle()).rfind("Resultado Edificio ", 0), 0u);
  EXPECT_EQ(t(f->windowTitle()).find(" - "), std::string::npos);
  EXPECT_EQ(t(f->edCalefaccion->text()), "29.3");
  EXPECT_EQ(t(f->edCaleMinima->text()), "35.5");
  // Under "% Ahorro respecto a la Referencia": what the project saves of
  // the reference's demand (it showed the project's share of it, 82.5).
  float cal = 0, calM = 0;
  r.dameEdificioChile()->dameAtributoReal("calTotal", cal);
  r.dameEdificioChile()->dameAtributoReal("calTotalM", calM);
  EXPECT_EQ(t(f->edCalObj->text()), plataforma::formatoDecimales(100 - std::fabs(cal) / std::fabs(calM) * 100, 1));
  EXPECT_EQ(t(f->edCalObj->text()), "17.5");
  EXPECT_EQ(t(f->edConCalObj->text()), "39.1");
  EXPECT_EQ(t(f->edConRefRef->text()), "0.9");
  // Six columns: name, area, project and reference heating and cooling.
  QTableWidget* g = f->sgEspacios;
  EXPECT_EQ(g->columnCount(), 6);
  EXPECT_EQ(celda(g, 0, 2), "Demanda Calefacción");
  EXPECT_EQ(celda(g, 1, 4), " Proyecto (kWh/m² año)");
  ListasTabla listas;
  r.dameEdificioChile()->llenarTabla(listas);
  const int columnas[] = {0, 1, 3, 4, 5, 6};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(celda(g, 2, c), listas[columnas[c]][0]) << c;
}

// Long space names widen the name column, moving the grid left while it
// can and then from x = 2 on.
TEST_F(VistaCumplimiento, ColumnaDeNombresLargos) {
  const std::string n35 = "P01_E01_NOMBRE_MUY_LARGO_DE_ESPACIO", n50 = "P02_E02_" + std::string(42, 'X');
  for (const char* caso : {"O", "R"}) {
    std::string res = datos(std::string("vivienda") + (caso[0] == 'O' ? "" : "R") + ".res");
    for (const auto& [de, a] : {std::pair{std::string("P01_E01"), n35}, std::pair{std::string("P02_E02"), n50}}) {
      for (std::size_t p = res.find(de); p != std::string::npos; p = res.find(de, p + a.size())) res.replace(p, de.size(), a);
    }
    ponerBytes(std::string("Casa") + caso, res);
  }
  ResultadosVatro r;
  auto v = mostrar(r, "CUMPLE");
  QTableWidget* g = v->dameFormulario()->sgEspacios;
  ASSERT_EQ(celda(g, 2, 0), n35);
  // 35 characters want 185 px: 63 more, the grid goes from 100 to 37; 50
  // want 260: 75 more, but only 35 are left, so x = 2 and 185 + 35.
  EXPECT_EQ(g->x(), 2);
  EXPECT_EQ(g->columnWidth(0), 220);
  EXPECT_EQ(VistaResultadosVatro::izquierdaRejilla, 2);
}

TEST(BarrasDelGrafico, Casos) {
  const struct {
    const char* caso;
    float C, R, CM, RM;
    bool chile;
    Barras esperado;
  } casos[] = {
      {"iguales en Espana: rojas", 50, 50, 50, 50, false, {50, 50, 50, 50, false, false, 55}},
      {"iguales en Chile: verdes", 50, 50, 50, 50, true, {50, 50, 50, 50, true, true, 55}},
      {"sin calefaccion del proyecto", 0, 20, 30, 10, false, {0, 100, 150, 50, true, false, 165}},
      {"todo 0", 0, 0, 0, 0, false, {0, 0, 0, 0, false, false, 0}},
      {"signos", -30, 10, -60, 5, false, {75, 25, 150, 12.5f, true, false, 165}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Barras b = VistaResultadosVatro::calcularBarras(c.C, c.R, c.CM, c.RM, c.chile);
    EXPECT_FLOAT_EQ(b.proyectoCal, c.esperado.proyectoCal);
    EXPECT_FLOAT_EQ(b.proyectoRef, c.esperado.proyectoRef);
    EXPECT_FLOAT_EQ(b.referenciaCal, c.esperado.referenciaCal);
    EXPECT_FLOAT_EQ(b.referenciaRef, c.esperado.referenciaRef);
    EXPECT_EQ(b.verdeCal, c.esperado.verdeCal);
    EXPECT_EQ(b.verdeRef, c.esperado.verdeRef);
    EXPECT_FLOAT_EQ(b.maximoEje, c.esperado.maximoEje);
  }
}

TEST_F(VistaCumplimiento, ImagenDelGrafico) {
  ResultadosVatro r;
  auto v = mostrar(r, "CUMPLE");
  // The picture has the report's size whatever the window's, and at the
  // report's half a point a pixel it fits the text frame of a page.
  for (const QSize ventana : {QSize(400, 300), QSize(1400, 700)}) {
    v->dameFormulario()->charGrafico2->resize(ventana);
    ASSERT_TRUE(v->guardarGrafico());
    const std::string jpg = tmp.leer("tmp/graficoEdi.jpg");
    ASSERT_GT(jpg.size(), 4u);
    EXPECT_EQ(jpg.substr(0, 3), "\xFF\xD8\xFF");
    QImage imagen(QString::fromStdString(tmp.fichero("tmp/graficoEdi.jpg")));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), QSize(VistaResultadosVatro::kAnchoGraficoInforme, VistaResultadosVatro::kAltoGraficoInforme));
    // An upright A4 page, 595 points wide, less its two margins of 2.54 cm.
    EXPECT_LE(0.5 * imagen.width(), 595 - 2 * 72.0);
    const QColor esquina = imagen.pixelColor(1, 1);
    EXPECT_GT(esquina.lightness(), 240);  // on white
    // The chart fills the picture: its title in the top tenth, its value
    // axis in the left tenth, its legend in the bottom tenth.
    auto tinta = [&](QRect r) {
      int n = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += imagen.pixelColor(x, y).lightness() < 128;
      return n;
    };
    const int w = imagen.width(), h = imagen.height();
    EXPECT_GT(tinta(QRect(0, 0, w, h / 10)), 0) << "title";
    EXPECT_GT(tinta(QRect(0, 0, w / 10, h)), 0) << "value axis";
    EXPECT_GT(tinta(QRect(0, h - h / 10, w, h / 10)), 0) << "legend";
  }

  // No form (English): no picture, and the earlier one is gone.
  Idioma::dameInstancia()->ponIdioma(Idioma::kIngles);
  VistaResultadosVatro ingles(&r, &arbol);
  ingles.llenarArbol();
  EXPECT_EQ(arbol.rowCount(), 1);
  EXPECT_FALSE(ingles.guardarGrafico());
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "tmp/graficoEdi.jpg"));
}

// What the report takes: the verdict with the run log's word and, in Spain,
// the chart's picture.
TEST_F(VistaCumplimiento, ElVeredictoDelInforme) {
  ResultadosVatro r;
  auto v = mostrar(r, "CUMPLE");
  const Veredicto pasa = v->veredicto();
  EXPECT_TRUE(pasa.cumple);
  EXPECT_EQ(pasa.figuras, (std::vector<std::string>{"82.5", "113.2", "93.3", "6.7"}));
  EXPECT_EQ(pasa.grafico, Directorios::dameInstancia()->dameRutaTemporal("graficoEdi.jpg"));
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "tmp/graficoEdi.jpg"));

  ResultadosVatro r2;
  EXPECT_FALSE(mostrar(r2, datos("requisitos.log"))->veredicto().cumple);

  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  ResultadosVatro chile;
  EXPECT_TRUE(mostrar(chile, "CUMPLE")->veredicto().grafico.empty());
}

// The value axis' round steps: the smallest of 1, 2 or 5 times a power of
// ten that reaches the maximum in at most eight steps, labelled with the
// decimals that tell each step from the next (an empty chart's axis of 0 to
// 1 read "0, 0, 0, 1, 1, 1").
TEST(EscalaRedonda, PasosRedondos) {
  struct Caso {
    double maximo, tope;
    int pasos, decimales;
  };
  const Caso casos[] = {{124.3, 140, 7, 0}, {155, 160, 8, 0},  {100, 100, 5, 0}, {8, 8, 8, 0},
                        {0.37, 0.4, 8, 2},  {2300, 2500, 5, 0}, {1, 1, 5, 1},     {0, 1, 5, 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.maximo);
    const EscalaEje e = escalaRedonda(c.maximo);
    EXPECT_NEAR(e.maximo, c.tope, 1e-9);
    EXPECT_EQ(e.pasos, c.pasos);
    EXPECT_EQ(e.decimales, c.decimales);
    std::set<std::string> etiquetas;
    for (int i = 0; i <= e.pasos; ++i) {
      char texto[32];
      std::snprintf(texto, sizeof texto, "%.*f", e.decimales, e.maximo * i / e.pasos);
      etiquetas.insert(texto);
    }
    EXPECT_EQ(etiquetas.size(), std::size_t(e.pasos + 1));
  }
}

}  // namespace
