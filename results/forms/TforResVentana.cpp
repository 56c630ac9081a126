#include "results/forms/TforResVentana.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "results/ResVentana.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"

using namespace QtCharts;

namespace {

const QRgb kColores[TforResVentana::kCurvas] = {0xFF0000, 0x0000FF, 0x008000, 0x00FFFF, 0xFFFF00, 0x000000};
const char* const kCasillas[TforResVentana::kCurvas] = {"Antes Obs. Remot.", "Tras Obs. Remotos", "Tras Obs. Fachada",
                                                         "Tras Vidrio",       "Ganancia Vidrio",   "Ganancia Marco"};

QChartView* grafico(const char* nombre, QWidget* padre) {
  auto* v = new QChartView(new QChart, padre);
  v->setObjectName(nombre);
  v->setMinimumSize(400, 180);
  graficos::ejeHoras(v->chart(), ResVentana::kHoras);
  v->chart()->addAxis(new QValueAxis(v->chart()), Qt::AlignLeft);
  return v;
}

QLineSeries* serie(QChartView* v, QRgb color, const QString& titulo, bool enLeyenda) {
  auto* s = new QLineSeries(v->chart());
  s->setName(titulo);
  QPen pen{QColor(color)};
  pen.setWidth(2);
  s->setPen(pen);
  for (int h = 0; h < ResVentana::kHoras; ++h) s->append(h, 0);
  v->chart()->addSeries(s);
  for (QAbstractAxis* eje : v->chart()->axes()) s->attachAxis(eje);
  for (QLegendMarker* m : v->chart()->legend()->markers(s)) m->setVisible(enLeyenda);
  return s;
}

void ajustarEje(QChartView* v) {
  double minimo = 0, maximo = 0;
  for (QAbstractSeries* a : v->chart()->series())
    if (auto* s = qobject_cast<QLineSeries*>(a); s && s->isVisible())
      for (const QPointF& p : s->points()) {
        minimo = std::min(minimo, p.y());
        maximo = std::max(maximo, p.y());
      }
  for (QAbstractAxis* eje : v->chart()->axes(Qt::Vertical))
    if (auto* e = qobject_cast<QValueAxis*>(eje)) e->setRange(minimo, maximo > minimo ? maximo * 1.05 : minimo + 1);
}

} // namespace

TforResVentana::TforResVentana(QWidget* parent) : QWidget(parent) {
  setObjectName("forResVentana");
  setWindowTitle("Resultados de Ventanas");
  PageControl1 = new QTabWidget(this);
  (new QVBoxLayout(this))->addWidget(PageControl1);
  auto* horarios = new QWidget;
  horarios->setObjectName("TabSheet4");
  PageControl1->addTab(horarios, "Horarios");
  auto* l = new QGridLayout(horarios);
  auto* titulo = new QLabel("Resultados Horarios de Días Extremos (W/m²)");
  titulo->setStyleSheet("font-weight: bold");
  l->addWidget(titulo, 0, 0, 1, 3);
  HorarioC1Ver = grafico("HorarioC1Ver", this);
  HorarioC1Inv = grafico("HorarioC1Inv", this);
  l->addWidget(new QLabel("Verano"), 1, 0);
  l->addWidget(HorarioC1Ver, 1, 1);
  l->addWidget(new QLabel("Invierno"), 2, 0);
  l->addWidget(HorarioC1Inv, 2, 1);
  auto* casillas = new QVBoxLayout;
  for (int k = 0; k < kCurvas; ++k) {
    CheckBox[static_cast<std::size_t>(k)] = new QCheckBox(kCasillas[k]);
    CheckBox[static_cast<std::size_t>(k)]->setObjectName(QString("CheckBox%1").arg(k + 1));
    CheckBox[static_cast<std::size_t>(k)]->setChecked(true);
    connect(CheckBox[static_cast<std::size_t>(k)], &QCheckBox::toggled, this, [this, k] { CheckBoxClick(k); });
    casillas->addWidget(CheckBox[static_cast<std::size_t>(k)]);
  }
  casillas->addStretch(1);
  l->addLayout(casillas, 1, 2, 2, 1);
  l->setColumnStretch(1, 1);
  auto* temperaturas = new QWidget;
  temperaturas->setObjectName("TabSheet6");
  PageControl1->addTab(temperaturas, "Temperaturas");
  ChartTemp1 = grafico("ChartTemp1", this);
  (new QVBoxLayout(temperaturas))->addWidget(ChartTemp1);
  for (QChartView* g : {HorarioC1Ver, HorarioC1Inv, ChartTemp1}) pistas::valorEnEje(g);
  pistas::borrarAlMover(horarios, {HorarioC1Inv, HorarioC1Ver});
  pistas::borrarAlMover(temperaturas, {ChartTemp1});

  for (int k = 0; k < kCurvas; ++k) {
    seriesVerano[static_cast<std::size_t>(k)] = serie(HorarioC1Ver, kColores[k], kCasillas[k], false);
    seriesInvierno[static_cast<std::size_t>(k)] = serie(HorarioC1Inv, kColores[k], kCasillas[k], false);
  }
  seriesTemperatura = {serie(ChartTemp1, 0xFF0000, "Temp. Vidrio Verano", true),
                       serie(ChartTemp1, 0xFF00FF, "Temp. Exterior Verano", true),
                       serie(ChartTemp1, 0x0000FF, "Temp. Vidrio Invierno", true),
                       serie(ChartTemp1, 0x008000, "Temp. Exterior Invierno", true)};
}

void TforResVentana::mostrar(const ResVentana& v) {
  resVentana = &v;
  setWindowTitle("Resultados de ventana - " + QString::fromStdString(v.dameNombre()));
  // A block not read shows no points.
  const auto llenar = [](QLineSeries* s, bool leido, auto valor) {
    QList<QPointF> puntos;
    if (leido)
      for (int h = 0; h < ResVentana::kHoras; ++h) puntos.append(QPointF(h, valor(h)));
    s->replace(puntos);
  };
  for (int k = 0; k < kCurvas; ++k) {
    llenar(seriesVerano[static_cast<std::size_t>(k)], v.veranoLeido, [&](int h) { return ResVentana::curva(v.verano, k, h); });
    llenar(seriesInvierno[static_cast<std::size_t>(k)], v.inviernoLeido,
           [&](int h) { return ResVentana::curva(v.invierno, k, h); });
  }
  llenar(seriesTemperatura[0], v.veranoLeido, [&](int h) { return ResVentana::temperaturaVidrio(v.verano, h); });
  llenar(seriesTemperatura[1], v.veranoLeido, [&](int h) { return ResVentana::temperaturaExterior(v.verano, h); });
  llenar(seriesTemperatura[2], v.inviernoLeido, [&](int h) { return ResVentana::temperaturaVidrio(v.invierno, h); });
  llenar(seriesTemperatura[3], v.inviernoLeido, [&](int h) { return ResVentana::temperaturaExterior(v.invierno, h); });
  for (QChartView* g : {HorarioC1Ver, HorarioC1Inv, ChartTemp1}) ajustarEje(g);
}

void TforResVentana::CheckBoxClick(int k) {
  const bool si = CheckBox[static_cast<std::size_t>(k)]->isChecked();
  seriesVerano[static_cast<std::size_t>(k)]->setVisible(si);
  seriesInvierno[static_cast<std::size_t>(k)]->setVisible(si);
  for (QChartView* g : {HorarioC1Ver, HorarioC1Inv}) ajustarEje(g);
}
