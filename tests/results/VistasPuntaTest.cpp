// The peak pages of the space results form, filled from synthetic load
// files and outdoor temperatures, offscreen.
#include <cstring>

#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "model/project/Defectos.h"
#include "results/ResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/ResVentana.h"

#include <QCheckBox>
#include "results/forms/VentanasResultados.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using namespace QtCharts;
using S = RegistroDia::Serie;

// Series s at hour h of record r is (s + 1) * 100 + r + h / 100 W, but the
// room load marks the peaks: heating -50 kW on record 20 (March, day 6) at
// hour 6, cooling 40 kW on record 84 + 44 (July, day 2) at hour 16; the TC
// file is the same at twice the values.
float valor(int r, int s, int h, float factor) {
  if (s == S::Q_T && r == 20 && h == 6) return -50000.0f * factor;
  if (s == S::Q_T && r == 128 && h == 16) return 40000.0f * factor;
  if (s == S::T) return 20.0f + static_cast<float>(r % 7);
  return factor * (static_cast<float>((s + 1) * 100 + r) + static_cast<float>(h) / 100.0f);
}

class VistasPunta : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    pruebas::aplicacionQt();
    for (int f = 0; f < 2; ++f) {
      const float factor = f == 0 ? 1.0f : 2.0f;
      tmp.escribir(f == 0 ? "tmp/Cargas1.TV" : "tmp/Cargas1.TC",
                   pruebas::ficheroCargas(168, [&](int r, int s, int h) { return valor(r, s, h, factor); }));
    }
    // Outdoor temperature of design day r at hour h: r / 10 + h / 100.
    std::string tempera;
    for (int r = 0; r < 168; ++r)
      for (int h = 0; h < 24; ++h) pruebas::anadirReal(tempera, static_cast<float>(r) / 10.0f + static_cast<float>(h) / 100.0f);
    tmp.escribir("tmp/Tempera.e", tempera);
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    espacio.ficheroTV = tv.get();
    espacio.ficheroTC = tc.get();
    espacio.area = 25.04f;
    espacio.calcularPuntasTV();
    espacio.calcularPuntasTC();
    Defectos::dameInstancia()->calPunta = true;
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
    forma = ventanas->forResEspacio;
  }
  void TearDown() override {
    ventanas.reset();
    Defectos::destruirInstancia();
    InstalacionResultados::TearDown();
  }
  static float punto(const TforResEspacio::Horario& h, int grupo, int i, int hora) {
    return static_cast<float>(h.series[static_cast<std::size_t>(16 * grupo + i)]->at(hora).y());
  }
  std::unique_ptr<FicheroCargas> tv, tc;
  ResEspacio espacio{"E1"};
  std::unique_ptr<VentanasResultados> ventanas;
  TforResEspacio* forma = nullptr;
};

TEST_F(VistasPunta, ShowingASpaceFillsBothRunsFromItsPeakDays) {
  forma->cal.rgMes->ponItemIndex(2);
  forma->ref.rgMes->ponItemIndex(6);
  forma->calC.rgMes->ponItemIndex(2);
  forma->mesMaxCal = 9;
  espacio.mostrar();
  const TforResEspacio::Horario& cal = forma->cal;
  const TforResEspacio::Horario& ref = forma->ref;
  // The heating chart shows record 20, the cooling chart record 128.
  EXPECT_FLOAT_EQ(punto(cal, 2, 0, 6), -50000.0f);
  EXPECT_FLOAT_EQ(punto(cal, 0, 0, 6), -50000.0f - valor(20, S::Q_L, 6, 1));
  EXPECT_FLOAT_EQ(punto(ref, 2, 15, 16), 40000.0f + valor(128, S::Ven_S, 16, 1) + valor(128, S::Ven_L, 16, 1));
  EXPECT_FLOAT_EQ(punto(cal, 0, 15, 3), valor(20, S::Q_T, 3, 1) - valor(20, S::Q_L, 3, 1) + valor(20, S::Ven_S, 3, 1));
  EXPECT_FLOAT_EQ(punto(ref, 0, 1, 5), valor(128, S::ME, 5, 1));
  EXPECT_FLOAT_EQ(punto(ref, 0, 2, 5), valor(128, S::MI, 5, 1));
  for (int i : {1, 2, 3, 4, 5, 6, 7, 11}) EXPECT_EQ(punto(ref, 1, i, 9), 0.0f) << i;
  EXPECT_FLOAT_EQ(punto(ref, 1, 12, 9), valor(128, S::Equ_L, 9, 1));
  // Every total is the sensible plus the latent curve.
  for (int i = 0; i < 16; ++i)
    EXPECT_NEAR(punto(cal, 2, i, 11), punto(cal, 0, i, 11) + punto(cal, 1, i, 11), 0.01) << i;
  // The TC pages read the TC file.
  EXPECT_FLOAT_EQ(punto(forma->calC, 2, 0, 6), -100000.0f);
  // Zone temperatures of the days shown; outdoor temperatures of the annual peak days.
  EXPECT_FLOAT_EQ(static_cast<float>(forma->seriesTempVar[0]->at(4).y()), 26.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->seriesTempVar[2]->at(4).y()), 2.04f);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->seriesTempVar[3]->at(4).y()), 12.84f);
  EXPECT_EQ(forma->mesMaxCal, 2);
  EXPECT_EQ(forma->mesMaxRef, 6);
  EXPECT_EQ(forma->mesMaxCalC, 2);

  // Grids in kW with two decimals; month and hour of each peak; the area.
  EXPECT_EQ(forma->sgCalMax[0]->item(3, 1)->text().toStdString(),
            plataforma::formatoDecimales((-50000.0 - valor(20, S::Q_L, 6, 1) + valor(20, S::Ven_S, 6, 1)) * 0.001, 2));
  EXPECT_EQ(forma->sgRefMax[0]->item(1, 3)->text().toStdString(), "40.00");
  EXPECT_EQ(forma->sgRefMax[2]->item(1, 3)->text().toStdString(), "80.00");
  EXPECT_EQ(forma->edtMesCal[0]->text(), "3");
  EXPECT_EQ(forma->edtHoraInv[0]->text(), "6");
  EXPECT_EQ(forma->edtMesRef[0]->text(), "7");
  EXPECT_EQ(forma->edtHoraVer[0]->text(), "16");
  EXPECT_EQ(forma->edtSup1[0]->text().toStdString(), plataforma::formatoDecimales(25.04, 1));
  EXPECT_EQ(forma->edtSup2[1]->text().toStdString(), plataforma::formatoDecimales(25.04, 1));
  // The scale takes in every value of the heating days, 5 % beyond.
  auto* eje = qobject_cast<QValueAxis*>(cal.grafico->chart()->axes(Qt::Vertical).front());
  EXPECT_NEAR(eje->min(), -100000.0 * 1.05, 1.0);
}

TEST_F(VistasPunta, AnotherMonthOrCriterionMovesTheDayNotTheOutdoorCurve) {
  espacio.mostrar();
  forma->cal.rgMes->ponItemIndex(0);  // January: its first day, record 0
  EXPECT_FLOAT_EQ(punto(forma->cal, 2, 1, 3), valor(0, S::ME, 3, 1));
  EXPECT_FLOAT_EQ(static_cast<float>(forma->seriesTempVar[0]->at(3).y()), 20.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->seriesTempVar[2]->at(4).y()), 2.04f);
  // At the coil the year's heating peak is still record 20; month 11 is the
  // later ventilation values' day 6.
  forma->cal.rgCriterio->ponItemIndex(1);
  forma->cal.rgMes->ponItemIndex(11);
  EXPECT_EQ(espacio.diasPunta[1][1][11], 77);
  EXPECT_FLOAT_EQ(punto(forma->cal, 2, 1, 3), valor(77, S::ME, 3, 1));
}

TEST_F(VistasPunta, ASpaceWithoutPeakDataShowsEmptyPages) {
  ResEspacio sinDatos("E2");
  sinDatos.calcularPuntasTV();
  sinDatos.calcularPuntasTC();
  espacio.mostrar();
  sinDatos.mostrar();
  EXPECT_EQ(punto(forma->cal, 2, 0, 6), 0.0f);
  EXPECT_EQ(punto(forma->refC, 0, 15, 16), 0.0f);
  EXPECT_TRUE(forma->sgCalMax[0]->item(1, 1)->text().isEmpty());
  EXPECT_TRUE(forma->edtMesRef[3]->text().isEmpty());
  EXPECT_TRUE(forma->edtSup1[0]->text().isEmpty());
}

TEST_F(VistasPunta, TheWindowFormShowsBothDaysAndTogglesACurveOnBoth) {
  ResVentana v("V1");
  for (int h = 0; h < 24; ++h)
    for (int c = 0; c < ResVentana::kColumnas; ++c) {
      v.invierno[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] = static_cast<float>(h + c);
      v.verano[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] = static_cast<float>(100 + h + c);
    }
  v.inviernoLeido = v.veranoLeido = true;
  v.mostrar();
  TforResVentana& f = *ventanas->forResVentana;
  EXPECT_EQ(f.windowTitle(), "Resultados de ventana - V1");
  ASSERT_EQ(f.seriesVerano[3]->count(), 24);
  EXPECT_EQ(f.seriesVerano[3]->at(5).y(), (100 + 5 + 6) + (100 + 5 + 7));   // c7 + c8
  EXPECT_EQ(f.seriesInvierno[5]->at(2).y(), (2 + 10) + (2 + 11));          // c11 + c12
  EXPECT_EQ(f.seriesTemperatura[1]->at(0).y(), 100 + 13);                 // summer outdoor, c14
  EXPECT_EQ(f.seriesTemperatura[2]->at(0).y(), 12);                       // winter glass, c13
  f.CheckBox[3]->setChecked(false);
  EXPECT_FALSE(f.seriesVerano[3]->isVisible());
  EXPECT_FALSE(f.seriesInvierno[3]->isVisible());
  f.CheckBox[3]->setChecked(true);
  EXPECT_TRUE(f.seriesVerano[3]->isVisible() && f.seriesInvierno[3]->isVisible());
  // A window whose days were not read shows no points.
  ResVentana sinDatos("V2");
  sinDatos.mostrar();
  EXPECT_EQ(f.seriesVerano[0]->count(), 0);
}

}  // namespace

namespace {

// Sends a mouse event to a widget at a point.
void raton(QWidget* w, QEvent::Type tipo, const QPoint& p) {
  QMouseEvent e(tipo, p, w->mapToGlobal(p), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST_F(VistasPunta, PressingAChartShowsTheValueUnderThePointerAndMovingOverThePageClearsIt) {
  struct Caso {
    QtCharts::QChartView* grafico;
    QWidget* pagina;  // null: a page whose pointer movement clears nothing
  };
  TforResVentana& v = *ventanas->forResVentana;
  forma->resize(900, 700);
  v.resize(900, 700);
  forma->show();
  v.show();
  QApplication::processEvents();
  const Caso casos[] = {{forma->cal.grafico, nullptr},
                        {forma->refC.grafico, nullptr},
                        {v.HorarioC1Ver, v.findChild<QWidget*>("TabSheet4")},
                        {v.ChartTemp1, v.findChild<QWidget*>("TabSheet6")}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.grafico->objectName().toStdString());
    for (QWidget* w = c.grafico; w; w = w->parentWidget())
      if (auto* t = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        t->setCurrentWidget(w);
    QApplication::processEvents();
    auto* eje = qobject_cast<QValueAxis*>(c.grafico->chart()->axes(Qt::Vertical).front());
    eje->setRange(0, 100);
    QApplication::processEvents();
    const QRectF area = c.grafico->chart()->plotArea();
    const QPoint medio = c.grafico->mapFromScene(c.grafico->chart()->mapToScene(area.center()));
    raton(c.grafico->viewport(), QEvent::MouseButtonPress, medio);
    bool numero = false;
    const double valor = c.grafico->toolTip().replace(',', '.').toDouble(&numero);
    EXPECT_TRUE(numero) << c.grafico->toolTip().toStdString();
    EXPECT_NEAR(valor, 50.0, 1.0);
    if (!c.pagina) continue;
    raton(c.pagina, QEvent::MouseMove, QPoint(1, 1));
    EXPECT_TRUE(c.grafico->toolTip().isEmpty());
  }
}

TEST_F(VistasPunta, EachRunHasItsTemperaturePageWithItsTabHidden) {
  for (auto [pagina, grafico] : {std::pair{"TabSheet4", forma->ChartTemp1}, std::pair{"TabSheet8", forma->ChartTemp1C}}) {
    QWidget* p = forma->findChild<QWidget*>(pagina);
    ASSERT_NE(p, nullptr) << pagina;
    EXPECT_EQ(grafico->parentWidget(), p);
    auto* pc = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget());
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->tabText(pc->indexOf(p)), "Temperaturas");
    EXPECT_FALSE(pc->isTabVisible(pc->indexOf(p)));
  }
}

TEST_F(VistasPunta, APressBesideTheBarsOrAMoveOverTheirPageClearsTheirHints) {
  forma->show();
  QApplication::processEvents();
  for (QtCharts::QChartView* g : {forma->ChartRef, forma->chartGrafico}) {
    pistas::poner(g, "1.00");
    raton(g->viewport(), QEvent::MouseButtonPress, QPoint(1, 1));
    EXPECT_TRUE(g->toolTip().isEmpty()) << g->objectName().toStdString();
  }
  for (auto [g, pagina] : {std::pair{forma->ChartCal, "TabSheet3"}, std::pair{forma->chartGrafico, "TabSheet7"}}) {
    pistas::poner(g, "1.00");
    raton(forma->findChild<QWidget*>(pagina), QEvent::MouseMove, QPoint(1, 1));
    EXPECT_TRUE(g->toolTip().isEmpty()) << pagina;
  }
}

}  // namespace
