#include "results/forms/TforResEdificio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/ResEdificio.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"

using namespace QtCharts;

namespace {
QString dec(double v) { return QString::fromStdString(plataforma::formatoDecimales(v, 2)); }
const int kAnchos[7] = {92, 74, 70, 70, 70, 70, 70};
} // namespace

QChartView* TforResEdificio::nuevoGrafico(const char* nombre, const QString& tituloEje, QBarSeries*& serie,
                                          QValueAxis*& eje) {
  auto* grafico = new QChart;
  grafico->legend()->hide();
  grafico->setBackgroundBrush(QColor(Qt::lightGray));
  serie = new QBarSeries(grafico);
  auto* set = new QBarSet(QString());
  serie->append(set);
  grafico->addSeries(serie);
  auto* meses = new QBarCategoryAxis(grafico);
  meses->append(graficos::meses());
  meses->setLabelsFont(QFont("Sans", 7));
  grafico->addAxis(meses, Qt::AlignBottom);
  serie->attachAxis(meses);
  eje = new QValueAxis(grafico);
  eje->setTitleText(tituloEje);
  grafico->addAxis(eje, Qt::AlignLeft);
  serie->attachAxis(eje);
  auto* vista = new QChartView(grafico, this);
  vista->setObjectName(nombre);
  vista->setMinimumSize(545, 129);
  vista->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(vista, &QWidget::customContextMenuRequested, this, [this, vista](const QPoint& p) {
    chartGraficoContextPopup(vista);
    PopupMenu1->popup(vista->mapToGlobal(p));
  });
  pistas::barras(vista, set);
  return vista;
}

TforResEdificio::TforResEdificio(QWidget* parent) : QWidget(parent) {
  setObjectName("forResEdificio");
  setWindowTitle("Resultados Edificio");
  resize(790, 536);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  tsDemanda = new QWidget;
  tsDemanda->setObjectName("tsDemanda");
  PageControl1->addTab(tsDemanda, "Demanda");
  pcEdificio = new QTabWidget(tsDemanda);
  pcEdificio->setObjectName("pcEdificio");
  (new QVBoxLayout(tsDemanda))->addWidget(pcEdificio);
  (new QVBoxLayout(this))->addWidget(PageControl1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->addAction("Guardar Imagen", this, &TforResEdificio::GuardarImagen1Click)->setObjectName("GuardarImagen1");
  PopupMenu1->addAction("Añadir a Lista de Imágenes", this, &TforResEdificio::AadiraListadeImgenes1Click)
      ->setObjectName("AadiraListadeImgenes1");
  PopupMenu1->addAction("Visualizar en Ventana", this,
                        &TforResEdificio::forVentanaVisualizarFotosVisualizarenVentana2Click)
      ->setObjectName("VisualizarenVentana2");

  tsGlobal = new QWidget;
  tsGlobal->setObjectName("tsGlobal");
  pcEdificio->addTab(tsGlobal, "Global  ");
  auto* g = new QGridLayout(tsGlobal);
  g->addWidget(new QLabel("Demanda anual "), 0, 0, 1, 3);
  edCalObj = new QLineEdit;
  edCalObj->setObjectName("edCalObj");
  edCalRef = new QLineEdit;
  edCalRef->setObjectName("edCalRef");
  for (QLineEdit* e : {edCalObj, edCalRef}) e->setReadOnly(true);
  g->addWidget(new QLabel("Calefacción"), 1, 0);
  g->addWidget(edCalObj, 1, 1);
  g->addWidget(new QLabel("(kWh/m² Edificio)"), 1, 2);
  g->addWidget(new QLabel("Refrigeración"), 2, 0);
  g->addWidget(edCalRef, 2, 1);
  g->addWidget(new QLabel("(kWh/m² Edificio)"), 2, 2);
  g->addWidget(new QLabel("Demanda mensual"), 3, 0, 1, 3);
  chartGraficoCal = nuevoGrafico("chartGraficoCal", "Calefacción", serieCalefaccionActual, ejeCal);
  chartGrafico = nuevoGrafico("chartGrafico", "Refrigeración", serieRefrigeracionActual, ejeRef);
  g->addWidget(chartGraficoCal, 4, 0, 1, 3);
  g->addWidget(chartGrafico, 5, 0, 1, 3);
  pistas::borrarAlMover(tsGlobal, {chartGrafico, chartGraficoCal});

  tsZonas = new QWidget;
  tsZonas->setObjectName("tsZonas");
  pcEdificio->addTab(tsZonas, "Nivel de espacios ");
  auto* z = new QGridLayout(tsZonas);
  sgEspacios = new QTableWidget(0, 7);
  sgEspacios->setObjectName("sgEspacios");
  sgEspacios->setHorizontalHeaderLabels(
      {"Espacios", "m²", "Nº espacios iguales", "Calefacción", "", "Refrigeración", ""});
  sgEspacios->verticalHeader()->hide();
  sgEspacios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each column at least as wide as its heading; the two columns without
  // heading hold nothing and are not shown.
  for (int c = 0; c < 7; ++c)
    sgEspacios->setColumnWidth(c, std::max(kAnchos[c], sgEspacios->horizontalHeader()->sectionSizeHint(c)));
  for (int c : {4, 6}) sgEspacios->setColumnHidden(c, true);
  auto* unidades = new QLabel("(kWh/m² Espacio)");
  unidades->setObjectName("lbUnidadesEspacio");
  unidades->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  z->addWidget(unidades, 0, 0, Qt::AlignLeft);
  z->addWidget(sgEspacios, 1, 0, Qt::AlignLeft);
  stTotal = new QLabel("Total:");
  stM2 = new QLabel;
  stCalefaccion = new QLabel;
  stValCalefaccion = new QLabel;
  stRefrigeracion = new QLabel;
  stValRefrigeracion = new QLabel;
  stUnidades = new QLabel("kWh/m² Edificio)");
  const char* nombres[] = {"stTotal", "stM2", "stCalefaccion", "stValCalefaccion", "stRefrigeracion",
                           "stValRefrigeracion", "stUnidades"};
  QLabel* totales[] = {stTotal, stM2, stCalefaccion, stValCalefaccion, stRefrigeracion, stValRefrigeracion,
                       stUnidades};
  // The totals stand under their columns (alinearTotales).
  auto* fila = new QHBoxLayout;
  fila->setSpacing(0);
  huecoTotales = new QWidget;
  for (int i = 0; i < 7; ++i) {
    totales[i]->setObjectName(nombres[i]);
    if (i > 0) totales[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totales[i]->setContentsMargins(i == 0 ? 4 : 0, 0, 4, 0);
    if (i == 2) fila->addWidget(huecoTotales);
    fila->addWidget(totales[i]);
  }
  stUnidades->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  fila->addStretch(1);
  z->addLayout(fila, 2, 0);
  z->setRowStretch(3, 1);
  z->setColumnStretch(1, 1);
  alinearTotales();
}

void TforResEdificio::alinearTotales() {
  ajustarRejilla(sgEspacios, kFilasVisibles);
  const auto ancho = [this](int c) { return sgEspacios->isColumnHidden(c) ? 0 : sgEspacios->columnWidth(c); };
  const int marco = sgEspacios->frameWidth();
  stTotal->setFixedWidth(marco + ancho(0));
  stM2->setFixedWidth(ancho(1));
  huecoTotales->setFixedWidth(ancho(2));
  stCalefaccion->setFixedWidth(ancho(3));
  stValCalefaccion->setFixedWidth(ancho(4));
  stRefrigeracion->setFixedWidth(ancho(5));
  stValRefrigeracion->setFixedWidth(ancho(6));
  // The spaces' units over the table's right edge.
  if (auto* unidades = tsZonas->findChild<QLabel*>("lbUnidadesEspacio")) unidades->setFixedWidth(sgEspacios->width());
}

void TforResEdificio::ajustarColumnaNombre(const QString& nombre) {
  const int necesario = sgEspacios->fontMetrics().horizontalAdvance(nombre) + 12;
  const int actual = sgEspacios->columnWidth(0);
  if (actual >= necesario) return;
  sgEspacios->setColumnWidth(0, necesario);
}

void TforResEdificio::mostrar(const ResEdificio& ed) {
  setWindowTitle(QString::fromStdString("Resultado Edificio " + ed.dameNombre()));
  edCalObj->setText(dec(ed.calefaccionAnual));
  edCalRef->setText(dec(ed.refrigeracionAnual));
  QBarSet* cal = serieCalefaccionActual->barSets().front();
  QBarSet* ref = serieRefrigeracionActual->barSets().front();
  cal->remove(0, cal->count());
  ref->remove(0, ref->count());
  cal->setLabel("Calefacción");
  cal->setColor(Qt::red);
  ref->setLabel("Refrigeración");
  ref->setColor(Qt::blue);
  serieCalefaccionActual->setLabelsVisible(false);
  serieRefrigeracionActual->setLabelsVisible(false);
  for (int m = 0; m < 12; ++m) {
    cal->append(ed.calefaccionMensual[static_cast<std::size_t>(m)]);
    ref->append(ed.refrigeracionMensual[static_cast<std::size_t>(m)]);
  }

  // Spaces table.
  const int filas = ed.numEspacios;
  sgEspacios->clearContents();
  sgEspacios->setRowCount(filas);
  for (int i = 0; i < filas; ++i) {
    const FilaEspacioEdificio& f = ed.tablaEspacios[static_cast<std::size_t>(i)];
    const QString textos[7] = {QString::fromStdString(f.nombre), dec(f.area), QString::number(f.multiplicador),
                               dec(f.calefaccion), QString(), dec(f.refrigeracion), QString()};
    for (int c = 0; c < 7; ++c) {
      auto* celda = new QTableWidgetItem(textos[c]);
      celda->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
      if (i % 2 == 0) celda->setBackground(QColor(224, 255, 224));
      sgEspacios->setItem(i, c, celda);
    }
    ajustarColumnaNombre(textos[0]);
  }
  alinearTotales();
  if (filas > 0 && static_cast<int>(ed.tablaEspacios.size()) > filas) {
    const FilaEspacioEdificio& total = ed.tablaEspacios[static_cast<std::size_t>(filas)];
    stM2->setText(dec(total.area));
    stCalefaccion->setText(dec(total.calefaccion));
    stRefrigeracion->setText(dec(total.refrigeracion));
  } else {
    stM2->clear();
    stCalefaccion->clear();
    stRefrigeracion->clear();
  }

  // The building node shows the results of the whole building.
  setWindowTitle("Resultados del Edificio");

  // One magnitude for both charts, heating below zero and cooling above.
  float m = 0.0f;
  for (int i = 0; i < 12; ++i) {
    m = std::max(m, static_cast<float>(ref->at(i)));
    m = std::max(m, std::fabs(static_cast<float>(std::min(0.0, cal->at(i)))));
  }
  const double limite = m > 0 ? 1.05 * m : 1.0;
  ejeCal->setRange(-limite, 0);
  ejeRef->setRange(0, limite);
}

std::array<float, 12> TforResEdificio::valoresCalefaccion() const {
  std::array<float, 12> v{};
  QBarSet* s = serieCalefaccionActual->barSets().front();
  for (int i = 0; i < 12 && i < s->count(); ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(s->at(i));
  return v;
}

std::array<float, 12> TforResEdificio::valoresRefrigeracion() const {
  std::array<float, 12> v{};
  QBarSet* s = serieRefrigeracionActual->barSets().front();
  for (int i = 0; i < 12 && i < s->count(); ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(s->at(i));
  return v;
}

void TforResEdificio::guardarGraficos() {
  for (auto [vista, fichero] : {std::pair{chartGrafico, "RefrigEdi.jpg"}, std::pair{chartGraficoCal, "CalEdi.jpg"}}) {
    const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal(fichero);
    std::error_code ec;
    std::filesystem::remove(plataforma::rutaParaEscribir(ruta), ec);
    graficos::imagenInforme(vista).save(QString::fromStdString(plataforma::rutaParaEscribir(ruta).string()), "JPEG");
  }
}

void TforResEdificio::GuardarImagen1Click() {
  if (graficoPopup) graficos::guardarImagen(this, graficos::imagen(graficoPopup));
}

void TforResEdificio::AadiraListadeImgenes1Click() {
  if (!graficoPopup || !ventanasResultados()) return;
  ventanasResultados()->forVentanaVisualizarFotos->anadirImagen(
      graficos::imagen(graficoPopup),
      graficoPopup == chartGraficoCal ? "Demanda Anual Cal." : "Demanda Anual Ref.");
}

void TforResEdificio::forVentanaVisualizarFotosVisualizarenVentana2Click() {
  if (!graficoPopup) return;
  auto* ventana = new TforVentanaImagen(this);
  ventana->mostrarImagen(graficos::imagen(graficoPopup),
                         graficoPopup == chartGraficoCal ? "Demanda Anual Cal." : "Demanda Anual Ref.");
}

void TforResEdificio::tsGlobalMouseMove() {
  pistas::poner(chartGrafico, QString());
  pistas::poner(chartGraficoCal, QString());
}
