#include "results/forms/compliance/FormulariosCumplimiento.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QChartView>

#include "results/forms/compliance/VistaResultadosVatro.h"

using namespace QtCharts;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

QLabel* etiqueta(const char* texto, QWidget* padre) { return new QLabel(q(texto), padre); }

// A row of the project's and the reference's values, with its unit.
void filaValores(QGridLayout* g, int fila, int columna, const char* texto, QLineEdit* proyecto,
                 QLineEdit* referencia) {
  QWidget* pagina = g->parentWidget();
  g->addWidget(etiqueta(texto, pagina), fila, columna);
  g->addWidget(proyecto, fila, columna + 1);
  g->addWidget(referencia, fila, columna + 2);
  g->addWidget(etiqueta("(kWh/m² Edificio)", pagina), fila, columna + 3);
}

} // namespace

FormularioCumplimiento::FormularioCumplimiento(VistaResultadosVatro* p, int columnas, const char* paginaZonas)
    : presentador(p) {
  setWindowTitle(q("Resultados Edificio"));
  pcEdificio = new QTabWidget(this);
  pcEdificio->setObjectName("pcEdificio");
  tsGlobal = new QWidget;
  tsGlobal->setObjectName("tsGlobal");
  tsZonas = new QWidget;
  tsZonas->setObjectName("tsZonas");
  pcEdificio->addTab(tsGlobal, q("Global  "));
  pcEdificio->addTab(tsZonas, q(paginaZonas));
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcEdificio);

  lbCumple = new QLabel(tsGlobal);
  lbCumple->setObjectName("lbCumple");
  QFont grande = lbCumple->font();
  grande.setPointSize(16);
  grande.setBold(true);
  lbCumple->setFont(grande);
  Label11 = etiqueta("% de la demanda de Referencia", tsGlobal);
  Label11->setObjectName("Label11");
  edCalObj = caja("edCalObj");
  edRefObj = caja("edRefObj");
  edCalRef = caja("edCalRef");
  edRefRef = caja("edRefRef");
  charGrafico2 = new QChartView(tsGlobal);
  charGrafico2->setObjectName("charGrafico2");
  charGrafico2->setMinimumSize(360, 240);
  lbCondensaciones = etiqueta("Otras limitaciones ", tsGlobal);
  lbCondensaciones->setObjectName("lbCondensaciones");
  bvCondensaciones = new QFrame(tsGlobal);
  bvCondensaciones->setObjectName("bvCondensaciones");
  bvCondensaciones->setFrameShape(QFrame::HLine);
  mmCondensaciones = new QPlainTextEdit(tsGlobal);
  mmCondensaciones->setObjectName("mmCondensaciones");
  mmCondensaciones->setReadOnly(true);
  for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                     static_cast<QWidget*>(mmCondensaciones)})
    w->setVisible(false);

  // The grid keeps its own place on its page: the presenter moves and
  // widens it for long space names.
  sgEspacios = new QTableWidget(2, columnas, tsZonas);
  sgEspacios->setObjectName("sgEspacios");
  sgEspacios->horizontalHeader()->setVisible(false);
  sgEspacios->verticalHeader()->setVisible(false);
  sgEspacios->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgEspacios->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgEspacios->setGeometry(VistaResultadosVatro::kIzquierdaInicial, 8, 622, 325);
  tsZonas->setMinimumSize(VistaResultadosVatro::kAnchoPagina, VistaResultadosVatro::kAltoPagina);
}

QLineEdit* FormularioCumplimiento::caja(const char* nombre) {
  auto* e = new QLineEdit(tsGlobal);
  e->setObjectName(nombre);
  e->setReadOnly(true);
  e->setAlignment(Qt::AlignRight);
  return e;
}

void FormularioCumplimiento::cabecera(const std::vector<std::pair<int, int>>& uniones, const QStringList& titulosUniones,
                                      const QStringList& titulos) {
  sgEspacios->setColumnWidth(0, 122);
  for (int c = 1; c < sgEspacios->columnCount(); ++c) sgEspacios->setColumnWidth(c, 80);
  for (std::size_t i = 0; i < uniones.size(); ++i) {
    const auto [desde, hasta] = uniones[i];
    sgEspacios->setSpan(0, desde, 1, hasta - desde + 1);
    auto* celda = new QTableWidgetItem(titulosUniones[static_cast<int>(i)]);
    celda->setTextAlignment(Qt::AlignCenter);
    sgEspacios->setItem(0, desde, celda);
  }
  for (int c = 0; c < titulos.size(); ++c) {
    auto* celda = new QTableWidgetItem(titulos[c]);
    celda->setTextAlignment(Qt::AlignCenter);
    sgEspacios->setItem(1, c, celda);
  }
  // The headings wrap within their columns, none cut short: each column is
  // at least as wide as its heading's longest word.
  for (int c = 0; c < titulos.size(); ++c) {
    int palabra = 0;
    for (const QString& p : titulos[c].split(' ', Qt::SkipEmptyParts))
      palabra = std::max(palabra, sgEspacios->fontMetrics().horizontalAdvance(p));
    sgEspacios->setColumnWidth(c, std::max(sgEspacios->columnWidth(c), palabra + 12));
  }
  sgEspacios->setWordWrap(true);
  sgEspacios->resizeRowToContents(1);
  sgEspacios->setRowHeight(1, std::max(40, sgEspacios->rowHeight(1)));
}

void FormularioCumplimiento::porcentajes(QGridLayout* g, int fila, const char* titulo, const char* proporcion) {
  QWidget* pagina = g->parentWidget();
  g->addWidget(etiqueta(titulo, pagina), fila, 0);
  g->addWidget(etiqueta("Calefacción", pagina), fila + 1, 1);
  g->addWidget(etiqueta("Refrigeración", pagina), fila + 1, 2);
  g->addWidget(Label11, fila + 2, 0);
  g->addWidget(edCalObj, fila + 2, 1);
  g->addWidget(edRefObj, fila + 2, 2);
  g->addWidget(etiqueta(proporcion, pagina), fila + 3, 0);
  g->addWidget(edCalRef, fila + 3, 1);
  g->addWidget(edRefRef, fila + 3, 2);
}

void FormularioCumplimiento::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  setWindowState(windowState() | Qt::WindowMaximized);
}

TforResEdificioVatro::TforResEdificioVatro(VistaResultadosVatro* p) : FormularioCumplimiento(p, 7, "Por espacios ") {
  setObjectName("forResEdificioVatro");
  auto* g = new QGridLayout(tsGlobal);
  g->addWidget(lbCumple, 0, 0, 1, 3);
  porcentajes(g, 1, "Demanda anual ", "Proporción relativa calefacción refrigeración");
  g->addWidget(charGrafico2, 5, 0, 1, 3);
  g->addWidget(lbCondensaciones, 6, 0, 1, 3);
  g->addWidget(bvCondensaciones, 7, 0, 1, 3);
  g->addWidget(mmCondensaciones, 8, 0, 1, 3);
  cabecera({{5, 6}, {3, 4}, {0, 2}}, {q("Refrigeración"), q("Calefacción"), QString()},
           {q("Espacios"), q("m²"), q("nº espacios iguales"), q("% de max"), q("% de ref"), q("% de max"),
            q("% de ref")});
}

TforResEdificioChileVatro::TforResEdificioChileVatro(VistaResultadosVatro* p)
    : FormularioCumplimiento(p, 6, "Espacios  ") {
  setObjectName("forResEdificioChileVatro");
  PageControl1 = new QTabWidget(tsGlobal);
  PageControl1->setObjectName("PageControl1");
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  TabSheet2 = new QWidget;
  TabSheet2->setObjectName("TabSheet2");
  PageControl1->addTab(TabSheet1, q("Demanda  "));
  PageControl1->addTab(TabSheet2, q("Consumo  "));
  edCalefaccion = caja("edCalefaccion");
  edCaleMinima = caja("edCaleMinima");
  edRefrigeracion = caja("edRefrigeracion");
  edRefriMinima = caja("edRefriMinima");
  edConCalObj = caja("edConCalObj");
  edConRefObj = caja("edConRefObj");
  edConCalRef = caja("edConCalRef");
  edConRefRef = caja("edConRefRef");
  rbDemanda = new QRadioButton(q("Demanda"), tsGlobal);
  rbDemanda->setObjectName("rbDemanda");
  rbDemanda->setChecked(true);
  rbConsumo = new QRadioButton(q("Consumo energético"), tsGlobal);
  rbConsumo->setObjectName("rbConsumo");
  rbUnidad = new QRadioButton(q("Unidad de combustible"), tsGlobal);
  rbUnidad->setObjectName("rbUnidad");
  for (QRadioButton* b : {rbDemanda, rbConsumo, rbUnidad}) {
    b->setVisible(false);
    connect(b, &QRadioButton::clicked, this, [this] { rbDemandaClick(); });
  }

  auto* d = new QGridLayout(TabSheet1);
  porcentajes(d, 0, "Valores anuales ", "Proporción relativa\ncalefacción refrigeración");
  d->addWidget(etiqueta("Proyecto", TabSheet1), 1, 4);
  d->addWidget(etiqueta("Referencial", TabSheet1), 1, 5);
  filaValores(d, 2, 3, "Demanda de calefacción", edCalefaccion, edCaleMinima);
  filaValores(d, 3, 3, "Demanda de refrigeración", edRefrigeracion, edRefriMinima);
  d->addWidget(charGrafico2, 4, 0, 1, 7);
  auto* leyenda = new QGridLayout;
  const std::pair<const char*, const char*> marcas[] = {
      {"#ff0000", "Proyecto no cumple"}, {"#008000", "Proyecto cumple"}, {"#00ffff", "Referencial"}};
  for (int i = 0; i < 3; ++i) {
    auto* marca = new QFrame(TabSheet1);
    marca->setFixedSize(12, 12);
    marca->setStyleSheet(QString("background-color: %1").arg(marcas[i].first));
    leyenda->addWidget(marca, i, 0);
    leyenda->addWidget(etiqueta(marcas[i].second, TabSheet1), i, 1);
  }
  d->addLayout(leyenda, 5, 0, 1, 3);

  auto* c = new QGridLayout(TabSheet2);
  c->addWidget(etiqueta("Proyecto", TabSheet2), 0, 1);
  c->addWidget(etiqueta("Referencial", TabSheet2), 0, 2);
  filaValores(c, 1, 0, "Consumo energía final en calefacción", edConCalObj, edConCalRef);
  filaValores(c, 2, 0, "Consumo energía final en refrigeración", edConRefObj, edConRefRef);

  auto* g = new QGridLayout(tsGlobal);
  g->addWidget(lbCumple, 0, 0);
  g->addWidget(PageControl1, 1, 0);
  g->addWidget(lbCondensaciones, 2, 0);
  g->addWidget(bvCondensaciones, 3, 0);
  g->addWidget(mmCondensaciones, 4, 0);
  cabecera({{4, 5}, {2, 3}, {0, 1}}, {q("Demanda Refrigeración"), q("Demanda Calefacción"), QString()},
           {q("Espacios"), q("m²"), q("Proyecto (kWh/m² año)"), q("Referencia (kWh/m² año)"),
            q(" Proyecto (kWh/m² año)"), q("Referencia (kWh/m² año)")});
}

void TforResEdificioChileVatro::rbDemandaClick() {
  if (presentador) presentador->actualizarFormulario();
}
