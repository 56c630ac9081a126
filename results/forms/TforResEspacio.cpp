#include "results/forms/TforResEspacio.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegendMarker>
#include <QIcon>
#include <QPixmap>
#include <QSignalBlocker>
#include <QListWidgetItem>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "model/project/Defectos.h"
#include "platform/Numeros.h"
#include "results/MaxMin.h"
#include "results/ResEspacio.h"
#include "results/groups/UnionResEspacio.h"
#include "results/forms/Controles.h"
#include "results/forms/Graficos.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"

using namespace QtCharts;

namespace {

QString dec(double v) { return QString::fromStdString(plataforma::formatoDecimales(v, 2)); }

// The hourly series of the space's own loads, shown together: fourteen
// colours told apart on white, none white.  The ventilation and coil series
// are shown three at a time (sensible, latent, total), each load its colour.
const QRgb kColoresSeries[14] = {0xFF0000, 0x000080, 0x008000, 0x1F77B4, 0x17BECF, 0x8C564B, 0xBCBD22,
                                 0xE6A000, 0xFF7F0E, 0xFF8080, 0x9467BD, 0xE377C2, 0x2CA02C, 0x7F7F7F};
const QRgb kColoresUltimas[3] = {0x0000FF, 0xFF0000, 0x008000};
const QRgb kColoresConceptos[9] = {0x0000FF, 0xFF0000, 0x008000, 0xFF00FF, 0x00FFFF,
                                   0xFFFF00, 0x800080, 0x800000, 0xFFFFFF};
const QRgb kColoresTemperatura[4] = {0xFF0000, 0x0000FF, 0x008000, 0x00FFFF};

const QStringList kConceptosCabecera = {"Ganancias", "Pérdidas", "Neto", "Ganancias ", "Pérdidas ", "Neto "};

void mostrarSerie(QLineSeries* s, bool si) {
  s->setVisible(si);
  if (QChart* c = s->chart())
    for (QLegendMarker* m : c->legend()->markers(s)) m->setVisible(si);
}

QLineEdit* soloLectura(const char* nombre) {
  auto* e = new QLineEdit;
  e->setObjectName(nombre);
  e->setReadOnly(true);
  e->setMaximumWidth(80);
  return e;
}

// A grid of the peak pages: its first row holds the columns' headings, its
// first column the rows' names.
QTableWidget* rejilla(const char* nombre, int columnas, int filas) {
  auto* g = new QTableWidget(filas, columnas);
  g->setObjectName(nombre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setStyleSheet("QTableWidget { background-color: #FFFFE1; }");
  return g;
}

void celda(QTableWidget* g, int fila, int columna, const QString& texto) {
  auto* c = new QTableWidgetItem(texto);
  c->setTextAlignment(Qt::AlignVCenter | (columna == 0 ? Qt::AlignLeft : Qt::AlignRight));
  g->setItem(fila, columna, c);
}

// The grid as large as its cells, nothing cut and no scroll bars: each
// column as wide as its texts, the value columns at least as wide as a
// load of five figures, so that the grid keeps its size from space to space.
void ajustarAContenido(QTableWidget* g) {
  g->resizeColumnsToContents();
  g->resizeRowsToContents();
  const int valor = g->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")) + 12;
  for (int c = 1; c < g->columnCount(); ++c) g->setColumnWidth(c, std::max(g->columnWidth(c), valor));
  ajustarRejilla(g, g->rowCount());
}

} // namespace

QChartView* TforResEspacio::nuevaVista(const char* nombreGrafico) {
  auto* vista = new QChartView(new QChart, this);
  vista->setObjectName(nombreGrafico);
  vista->setMinimumSize(400, 180);
  vista->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(vista, &QWidget::customContextMenuRequested, this, [this, vista](const QPoint& p) {
    ChartRefContextPopup(vista);
    PopupMenu1->popup(vista->mapToGlobal(p));
  });
  return vista;
}

QWidget* TforResEspacio::paginaHoraria(Horario& h, const char* grafico, const char* sufijo, bool calefaccion) {
  auto* pagina = new QWidget;
  auto* l = new QGridLayout(pagina);
  auto* titulo = new QLabel("Resultados Horarios de Días Extremos (W)");
  titulo->setStyleSheet("font-weight: bold");
  l->addWidget(titulo, 0, 0, 1, 3);
  h.grafico = nuevaVista(grafico);
  pistas::valorEnEje(h.grafico);
  QChart* c = h.grafico->chart();
  // The space's own loads are named, with their colours, by the list of
  // series beside the chart; the legend names the three ventilation or coil
  // series of the other sites (sitio).
  c->legend()->setAlignment(Qt::AlignBottom);
  c->legend()->setVisible(false);
  graficos::ejeHoras(c, 24);
  auto* valores = new QValueAxis(c);
  valores->setLabelFormat("%.1f");
  valores->setTitleText("W");
  c->addAxis(valores, Qt::AlignLeft);
  const QString base = calefaccion ? "Cal" : "Ref";
  auto nombreDe = [&](const char* prefijo) { return (QString(prefijo) + base + sufijo).toStdString(); };
  h.rgMes = new GrupoOpciones(nombreDe("rg").c_str(), "",
                              {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sept", "Oct", "Nov", "Dic"}, 2);
  h.rgSitio = new GrupoOpciones(nombreDe("rgSitio").c_str(), "", {"Local", "Ventilación", "Total(Bateria)"}, 1);
  h.rgTipo = new GrupoOpciones(nombreDe("rgTipo").c_str(), "",
                               calefaccion ? QStringList{"Sensible", "Latente"}
                                           : QStringList{"Sensible", "Latente", "Total"}, 1);
  h.rgCriterio = new GrupoOpciones(nombreDe("rgCriterio").c_str(), "Criterio del Máximo",
                                   {"Sensible Local", calefaccion ? "Sensible Batería" : "Total Batería"}, 1);
  h.cbSeries = new ListaMarcas(nombreDe("cbSeries").c_str());
  h.cbMaximo = new QCheckBox("Mostrar Máximo");
  h.cbMaximo->setObjectName(QString::fromStdString(nombreDe("cbMaximo")));
  l->addWidget(h.grafico, 1, 0, 4, 1);
  l->addWidget(h.rgMes, 1, 1);
  l->addWidget(h.rgSitio, 2, 1);
  l->addWidget(h.rgTipo, 3, 1);
  l->addWidget(h.cbSeries, 1, 2, 2, 1);
  l->addWidget(h.cbMaximo, 3, 2);
  l->addWidget(h.rgCriterio, 4, 1);
  l->setColumnStretch(0, 3);
  h.rgTipo->alCambiar = [this, &h] { seleccionSeries(h); };
  h.cbSeries->alCambiar = [this, &h] { seleccionSeries(h); };
  h.rgSitio->alCambiar = [this, &h] { sitio(h); };
  h.rgCriterio->alCambiar = [this, &h] { sitio(h); };
  h.rgMes->alCambiar = [this, &h] { mes(h.constante); };
  connect(h.cbMaximo, &QCheckBox::toggled, this, [this, &h] { maximo(h); });
  return pagina;
}

QWidget* TforResEspacio::paginaPuntas(bool calefaccion, bool constante) {
  auto* pagina = new QWidget;
  auto* l = new QGridLayout(pagina);
  auto* titulo = new QLabel(calefaccion ? "Cargas Punta de Calefacción" : "Cargas Punta de Refrigeración");
  titulo->setStyleSheet("font-weight: bold");
  l->addWidget(titulo, 0, 0);
  auto* superficie = new QHBoxLayout;
  auto* edtSup = soloLectura((std::string(calefaccion ? "edtSup1" : "edtSup2") + (constante ? "C" : "")).c_str());
  superficie->addWidget(new QLabel("Superficie"));
  superficie->addWidget(edtSup);
  superficie->addWidget(new QLabel("m²"));
  superficie->addStretch(1);
  l->addLayout(superficie, 0, 1);
  l->setColumnStretch(2, 1);
  (calefaccion ? edtSup1 : edtSup2)[constante ? 1 : 0] = edtSup;
  const int columnas = calefaccion ? 3 : 4;
  const QStringList cabecera = calefaccion ? QStringList{"kW", "Sensible", "Latente"}
                                           : QStringList{"kW", "Sensible", "Latente", "Total"};
  for (int panel = 0; panel < 2; ++panel) {
    const int k = (constante ? 2 : 0) + panel;
    const QString sufijo = QString(panel ? "B" : "");
    const QString sufijoC = constante ? (panel ? "CB" : "C") : sufijo;
    auto* caja = new QGroupBox(panel == 0 ? "Para Punta Sensible en el Local"
                                          : (calefaccion ? "Para Punta Sensible en la Batería"
                                                         : "Para Punta Total en la Batería"));
    auto* lc = new QVBoxLayout(caja);
    auto* cuando = new QHBoxLayout;
    const std::string sufijoTexto = sufijoC.toStdString();
    QLineEdit* hora = soloLectura(((calefaccion ? "edtHoraInv" : "edtHoraVer") + sufijoTexto).c_str());
    QLineEdit* mes = soloLectura(((calefaccion ? "edtMesCal" : "edtMesRef") + sufijoTexto).c_str());
    cuando->addWidget(new QLabel("Hora"));
    cuando->addWidget(hora);
    cuando->addWidget(new QLabel("Mes"));
    cuando->addWidget(mes);
    lc->addLayout(cuando);
    (calefaccion ? edtHoraInv : edtHoraVer)[static_cast<std::size_t>(k)] = hora;
    (calefaccion ? edtMesCal : edtMesRef)[static_cast<std::size_t>(k)] = mes;
    const std::string n1 = ((calefaccion ? "sgCalMax" : "sgRefMax") + sufijoC).toStdString();
    const std::string n2 = ((calefaccion ? "sgDCalMax" : "sgDRefMax") + sufijoC).toStdString();
    QTableWidget* maximo = rejilla(n1.c_str(), columnas, 4);
    QTableWidget* desglose = rejilla(n2.c_str(), columnas, 8);
    for (QTableWidget* g : {maximo, desglose})
      for (int c = 0; c < columnas; ++c) celda(g, 0, c, cabecera[c]);
    const QStringList filas = {"Local", "Ventilación", "Total"};
    for (int f = 0; f < 3; ++f) celda(maximo, f + 1, 0, filas[f]);
    const QStringList partes = {"Cond. Muros", "Cond. Cubiertas", "Cond. Suelos", "Cond. Ventanas",
                                "Rad. Ventanas", "Cargas Internas", "Ventilación"};
    for (int f = 0; f < 7; ++f) celda(desglose, f + 1, 0, partes[f]);
    for (QTableWidget* g : {maximo, desglose}) ajustarAContenido(g);
    lc->addWidget(maximo);
    lc->addWidget(new QLabel("Desglose"));
    lc->addWidget(desglose);
    lc->addStretch(1);
    l->addWidget(caja, 1, panel);
    (calefaccion ? sgCalMax : sgRefMax)[static_cast<std::size_t>(k)] = maximo;
    (calefaccion ? sgDCalMax : sgDRefMax)[static_cast<std::size_t>(k)] = desglose;
  }
  return pagina;
}

TforResEspacio::TforResEspacio(QWidget* parent) : QWidget(parent) {
  setObjectName("forResEspacio");
  setWindowTitle("Resultados de Espacios");
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->addAction("Guardar Imagen", this, &TforResEspacio::GuardarImagen1Click)->setObjectName("GuardarImagen1");
  PopupMenu1->addAction("Añadir a Lista de Imágenes", this,
                        &TforResEspacio::FormVisualizacion3DAadiraListadeImgenes1Click)
      ->setObjectName("AadiraListadeImgenes1");
  PopupMenu1->addAction("Visualizar en Ventana", this, &TforResEspacio::VisualizarenVentana1Click)
      ->setObjectName("VisualizarenVentana1");

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  (new QVBoxLayout(this))->addWidget(PageControl1);
  tsDemanda = new QWidget;
  tsDemanda->setObjectName("tsDemanda");
  tsPuntaVar = new QWidget;
  tsPuntaVar->setObjectName("tsPuntaVar");
  tsPuntaCte = new QWidget;
  tsPuntaCte->setObjectName("tsPuntaCte");
  PageControl1->addTab(tsDemanda, "Demanda");
  PageControl1->addTab(tsPuntaVar, "Carga Punta a T Var.");
  PageControl1->addTab(tsPuntaCte, "Carga Punta a T Cte.");

  // Demand: monthly charts.
  pcDemanda = new QTabWidget(tsDemanda);
  pcDemanda->setObjectName("pcDemanda");
  (new QVBoxLayout(tsDemanda))->addWidget(pcDemanda);
  auto* mensuales = new QWidget;
  mensuales->setObjectName("TabSheet3");
  pcDemanda->addTab(mensuales, "Mensuales");
  auto* lm = new QVBoxLayout(mensuales);
  Label4 = new QLabel("Demanda mensual (kWh/m²)");
  Label4->setObjectName("Label4");
  Label4->setStyleSheet("font-weight: bold");
  ChartCal = nuevaVista("ChartCal");
  ChartRef = nuevaVista("ChartRef");
  rgUnidades = new GrupoOpciones("rgUnidades", "Unidades", {"kWh/m²", "kWh"}, 2);
  rgUnidades->alCambiar = [this] { rgUnidadesClick(); };
  lm->addWidget(Label4);
  lm->addWidget(ChartCal);
  lm->addWidget(ChartRef);
  lm->addWidget(rgUnidades);
  for (auto [vista, set, eje, titulo] :
       {std::tuple{ChartCal, &serieMensualCal, &ejeCal, "Calefacción"},
        std::tuple{ChartRef, &serieMensualRef, &ejeRef, "Refrigeración"}}) {
    QChart* c = vista->chart();
    c->legend()->hide();
    auto* serie = new QBarSeries(c);
    *set = new QBarSet(titulo);
    serie->append(*set);
    c->addSeries(serie);
    auto* meses = new QBarCategoryAxis(c);
    meses->append(graficos::meses());
  meses->setLabelsFont(QFont("Sans", 7));
    meses->setLabelsFont(QFont("Sans", 7));
    c->addAxis(meses, Qt::AlignBottom);
    serie->attachAxis(meses);
    *eje = new QValueAxis(c);
    (*eje)->setTitleText(titulo);
    c->addAxis(*eje, Qt::AlignLeft);
    serie->attachAxis(*eje);
    pistas::barras(vista, *set);
  }
  pistas::borrarAlMover(mensuales, {ChartCal, ChartRef});

  new DobleClic(ChartRef->viewport(), [this] { ChartRefDblClick(); });

  // Demand: concepts.
  auto* conceptosGrafico = new QWidget;
  conceptosGrafico->setObjectName("TabSheet7");
  pcDemanda->addTab(conceptosGrafico, "Conceptos Gráfico");
  auto* lg = new QGridLayout(conceptosGrafico);
  auto* etiqueta = new QLabel("Conceptos");
  etiqueta->setStyleSheet("font-weight: bold");
  CheckConceptos = new ListaMarcas("CheckConceptos");
  CheckConceptos->alCambiar = [this] { CheckConceptosClick(); };
  chartGrafico = nuevaVista("chartGrafico");
  chartGrafico->chart()->legend()->setAlignment(Qt::AlignBottom);
  chartGrafico->chart()->setTitle("Calefacción                                   Refrigeración");
  barrasConceptos = new QBarSeries(chartGrafico->chart());
  chartGrafico->chart()->addSeries(barrasConceptos);
  auto* ejeConceptos = new QBarCategoryAxis(chartGrafico->chart());
  ejeConceptos->append(kConceptosCabecera);
  chartGrafico->chart()->addAxis(ejeConceptos, Qt::AlignBottom);
  barrasConceptos->attachAxis(ejeConceptos);
  auto* ejeValores = new QValueAxis(chartGrafico->chart());
  chartGrafico->chart()->addAxis(ejeValores, Qt::AlignLeft);
  barrasConceptos->attachAxis(ejeValores);
  for (int i = 0; i < 9; ++i) {
    seriesConceptos[static_cast<std::size_t>(i)] = new QBarSet(QString(), this);
    seriesConceptos[static_cast<std::size_t>(i)]->setColor(QColor(kColoresConceptos[i]));
    pistas::barras(chartGrafico, seriesConceptos[static_cast<std::size_t>(i)]);
  }
  pistas::borrarAlMover(conceptosGrafico, {chartGrafico});
  lg->addWidget(etiqueta, 0, 0);
  lg->addWidget(CheckConceptos, 1, 0);
  lg->addWidget(chartGrafico, 0, 1, 2, 1);
  lg->setColumnStretch(1, 1);

  // Demand: the two breakdown tables.
  auto tabla = [&](const char* nombrePagina, const QString& titulo, QTableWidget*& grid, const char* nombreGrid,
                    int filas) {
    auto* p = new QWidget;
    p->setObjectName(nombrePagina);
    pcDemanda->addTab(p, titulo);
    auto* l = new QGridLayout(p);
    l->addWidget(new QLabel("kWh/m²"), 0, 0);
    l->addWidget(new QLabel("Calefacción"), 0, 1, 1, 3, Qt::AlignCenter);
    l->addWidget(new QLabel("Refrigeración"), 0, 4, 1, 3, Qt::AlignCenter);
    for (int c = 0; c < 6; ++c) l->addWidget(new QLabel(kConceptosCabecera[c].trimmed()), 1, c + 1, Qt::AlignRight);
    grid = rejilla(nombreGrid, 7, filas);
    l->addWidget(grid, 2, 0, 1, 7);
    return l;
  };
  QGridLayout* lt = tabla("tsConceptos", "Conceptos  Tabla", sgConceptos, "sgConceptos", 8);
  lt->addWidget(new QLabel("Total:"), 3, 0);
  stCalGan = new QLabel;
  stCalPer = new QLabel;
  stCalNet = new QLabel;
  stRefGan = new QLabel;
  stRefPer = new QLabel;
  stRefNet = new QLabel;
  const char* nombresTotales[] = {"stCalGan", "stCalPer", "stCalNet", "stRefGan", "stRefPer", "stRefNet"};
  QLabel* totales[] = {stCalGan, stCalPer, stCalNet, stRefGan, stRefPer, stRefNet};
  for (int i = 0; i < 6; ++i) {
    totales[i]->setObjectName(nombresTotales[i]);
    lt->addWidget(totales[i], 3, i + 1, Qt::AlignRight);
  }
  QGridLayout* lc = tabla("tsComponentes", "Componentes  ", sgComponentes, "sgComponentes", 9);
  lc->setRowStretch(3, 1);
  sgComponentes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pcDemanda->setCurrentIndex(0);

  // Peak-load pages.
  titulosSensible = QStringList{"Total", "Cond. Muros Ext.", "Cond. Muros Int.", "Cond. Cubiertas", "Cond. Suelos",
                     "Cond. Ventanas", "Total Conducción", "Rad. Ventanas", "Infiltración",
                     "Total Cargas Externas", "Ocupantes", "Iluminación", "Equipos", "Total Cargas Internas"};
  titulosLatente = titulosSensible;
  titulosTotal = titulosSensible;
  titulosSensible << "Ventilación Sensible" << "Batería Sensible";
  titulosLatente << "Ventilación Latente" << "Batería Latente";
  titulosTotal << "Ventilación Total" << "Batería Total";
  cal.mesMaximo = &mesMaxCal;
  ref.mesMaximo = &mesMaxRef;
  calC.mesMaximo = &mesMaxCalC;
  refC.mesMaximo = &mesMaxRefC;
  calC.constante = refC.constante = true;
  for (auto [pagina, constante] : {std::pair{tsPuntaVar, false}, std::pair{tsPuntaCte, true}}) {
    auto* pc = new QTabWidget(pagina);
    (new QVBoxLayout(pagina))->addWidget(pc);
    Horario& hc = constante ? calC : cal;
    Horario& hr = constante ? refC : ref;
    pc->addTab(paginaHoraria(hc, constante ? "HorarioC1InvC" : "HorarioC1Inv", constante ? "C" : "", true), "Calefacción");
    pc->addTab(paginaHoraria(hr, constante ? "HorarioC1VerC" : "HorarioC1Ver", constante ? "C" : "", false),
               "Refrigeración");
    pc->addTab(paginaPuntas(true, constante), "Cargas Máximas Calefacción");
    pc->addTab(paginaPuntas(false, constante), "Cargas Máximas Refrigeración");
  }
  const QStringList* titulos[3] = {&titulosSensible, &titulosLatente, &titulosTotal};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < kNumSeries; ++i)
      for (Horario* h : {&ref, &cal, &refC, &calC}) {
        auto* s = new QLineSeries(h->grafico->chart());
        s->setName((*titulos[g])[i]);
        QPen pen(QColor(i < 14 ? kColoresSeries[i] : kColoresUltimas[g]));
        pen.setWidth(2);
        s->setPen(pen);
        for (int hora = 0; hora < 24; ++hora) s->append(hora, 0);
        h->grafico->chart()->addSeries(s);
        for (QAbstractAxis* eje : h->grafico->chart()->axes()) s->attachAxis(eje);
        for (QLegendMarker* m : h->grafico->chart()->legend()->markers(s)) m->setVisible(g == 0);
        h->series.push_back(s);
        if (g == 0 && i < kNumSeries - 2) {
          h->cbSeries->anadir(s->name(), true);
          QPixmap muestra(12, 12);
          muestra.fill(pen.color());
          const QSignalBlocker sinAviso(h->cbSeries);  // a picture is no change of the marks
          h->cbSeries->item(h->cbSeries->count() - 1)->setIcon(QIcon(muestra));
        }
      }
  ChartTemp1 = nuevaVista("ChartTemp1");
  ChartTemp1C = nuevaVista("ChartTemp1C");
  // Each run's "Temperaturas" page exists with its tab hidden.
  for (auto [pagina, vista, nombrePagina] : {std::tuple{tsPuntaVar, ChartTemp1, "TabSheet4"},
                                             std::tuple{tsPuntaCte, ChartTemp1C, "TabSheet8"}}) {
    auto* pc = pagina->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
    auto* temperaturas = new QWidget;
    temperaturas->setObjectName(nombrePagina);
    (new QVBoxLayout(temperaturas))->addWidget(vista);
    pc->setTabVisible(pc->addTab(temperaturas, "Temperaturas"), false);
  }
  for (QChartView* t : {ChartTemp1, ChartTemp1C}) pistas::valorEnEje(t);
  titulosTemperatura = QStringList{"Temp. Zona Invierno", "Temp. Zona Verano", "Temp. ext Invierno", "Temp. ext Verano"};
  ChartTemp1C->hide();
  for (auto [vista, lista] : {std::pair{ChartTemp1, &seriesTempVar}, std::pair{ChartTemp1C, &seriesTempCte}}) {
    for (int i = 0; i < kNumSeriesTemp; ++i) {
      auto* s = new QLineSeries(vista->chart());
      s->setName(titulosTemperatura[i]);
      QPen pen(QColor(kColoresTemperatura[i]));
      pen.setWidth(2);
      s->setPen(pen);
      for (int hora = 0; hora < 24; ++hora) s->append(hora, 0);
      vista->chart()->addSeries(s);
      lista->push_back(s);
    }
    vista->chart()->createDefaultAxes();
  }
  // A space shows its own peak days, a group its members' sums.
  mostrarCargas = [this](bool constante, int mesRef, int mesCal) {
    if (esUnion) {
      if (grupo && constante) grupo->mostrarCargasTC(mesRef, mesCal);
      else if (grupo) grupo->mostrarCargasTV(mesRef, mesCal);
      return;
    }
    if (!resEspacio) return;
    if (constante) resEspacio->mostrarCargasTC(mesRef, mesCal);
    else resEspacio->mostrarCargasTV(mesRef, mesCal);
  };
  for (Horario* h : {&ref, &cal, &refC, &calC}) seleccionSeries(*h);
}

// --- Showing a space -----------------------------------------------------------

float TforResEspacio::area() const {
  if (esUnion) return grupo ? grupo->area : 0.0f;
  return resEspacio ? resEspacio->area : 0.0f;
}

void TforResEspacio::mostrar(ResEspacio& e) {
  resEspacio = &e;
  grupo = nullptr;
  esUnion = false;
  mostrarValores("Resultados del espacio - ", e.dameNombre(), e.area, e.conceptos, e.componentes,
                 e.calefaccionMensual, e.refrigeracionMensual,
                 [&e](int criterio, CasoPunta caso) { return e.mesPunta[criterio][static_cast<int>(caso)]; });
  resEspacio = &e;
  esUnion = false;
}

void TforResEspacio::mostrar(UnionResEspacio& g) {
  grupo = &g;
  resEspacio = nullptr;
  esUnion = true;
  mostrarValores("Resultados de la agrupación - ", g.nombre, g.area, g.conceptosCombinados(),
                 g.componentesCombinados(), g.mensualCombinado(true), g.mensualCombinado(false),
                 [&g](int criterio, CasoPunta caso) { return g.punta(static_cast<CriterioPunta>(criterio), caso).indiceMes; });
  grupo = &g;
  esUnion = true;
}

void TforResEspacio::olvidarGrupo(const UnionResEspacio* g) {
  if (grupo != g) return;
  grupo = nullptr;
  if (esUnion) hide();
}

void TforResEspacio::mostrarValores(const QString& titulo, const std::string& nombreResultado, float superficie,
                                    const std::array<FilaDesglose, 9>& conceptos,
                                    const std::vector<FilaDesglose>& componentes,
                                    const std::array<float, 12>& calefaccion, const std::array<float, 12>& refrigeracion,
                                    const std::function<int(int, CasoPunta)>& mesPunta) {
  nombre = QString::fromStdString(nombreResultado);
  setWindowTitle(titulo + nombre);
  // A result without floor area has no absolute values.
  rgUnidades->findChildren<QAbstractButton*>()[1]->setEnabled(superficie > 0);
  if (superficie <= 0 && rgUnidades->itemIndex() == 1) {
    const auto cambio = rgUnidades->alCambiar;
    rgUnidades->alCambiar = nullptr;
    rgUnidades->ponItemIndex(0);
    rgUnidades->alCambiar = cambio;
    unidades = 0;
    Label4->setText("Demanda Mensual (kWh/m²)");
  }
  mostrarConceptos(conceptos);
  mostrarComponentes(componentes);
  mostrarGraficoMensual(calefaccion, refrigeracion, superficie);
  const auto criterio = [](const Horario& h) { return h.rgCriterio->itemIndex() == 0 ? 0 : 1; };
  if (cal.cbMaximo->isChecked()) cal.rgMes->ponItemIndex(mesPunta(criterio(cal), CasoPunta::calefaccionTV));
  if (ref.cbMaximo->isChecked()) ref.rgMes->ponItemIndex(mesPunta(criterio(ref), CasoPunta::refrigeracionTV));
  const bool punta = Defectos::dameInstancia()->calPunta;
  PageControl1->setTabVisible(1, punta);
  PageControl1->setTabVisible(2, punta);
  if (punta) {
    if (mostrarCargas) mostrarCargas(false, ref.rgMes->itemIndex(), cal.rgMes->itemIndex());
    if (calC.cbMaximo->isChecked()) calC.rgMes->ponItemIndex(mesPunta(criterio(calC), CasoPunta::calefaccionTC));
    if (refC.cbMaximo->isChecked()) refC.rgMes->ponItemIndex(mesPunta(criterio(refC), CasoPunta::refrigeracionTC));
    if (mostrarCargas) mostrarCargas(true, refC.rgMes->itemIndex(), calC.rgMes->itemIndex());
  }
}

void TforResEspacio::ajustarColumnaNombre(QTableWidget* grid, const QString& texto) {
  const int necesario = 5 * static_cast<int>(texto.size()) + 10;
  if (grid->columnWidth(0) >= necesario) return;
  grid->setColumnWidth(0, necesario);
  // The grid grows with its name column, so that the value columns stay in
  // sight.
  int ancho = 2 * grid->frameWidth();
  for (int c = 0; c < grid->columnCount(); ++c) ancho += grid->columnWidth(c);
  grid->setMinimumWidth(ancho);
}

void TforResEspacio::mostrarConceptos(const std::array<FilaDesglose, 9>& conceptos) {
  sgConceptos->clearContents();
  CheckConceptos->clear();
  for (QBarSet* s : barrasConceptos->barSets()) barrasConceptos->take(s);
  double minimo = 0, maximoValor = 0;
  for (int i = 0; i < 8; ++i) {
    const FilaDesglose& f = conceptos[static_cast<std::size_t>(i)];
    const float v[6] = {f.calGanancias, f.calPerdidas, f.calNeto, f.refGanancias, f.refPerdidas, f.refNeto};
    const QString etiqueta = QString::fromStdString(f.nombre);
    celda(sgConceptos, i, 0, etiqueta);
    for (int c = 0; c < 6; ++c) celda(sgConceptos, i, c + 1, dec(v[c]));
    CheckConceptos->anadir(etiqueta, true);
    QBarSet* s = seriesConceptos[static_cast<std::size_t>(i)];
    s->remove(0, s->count());
    s->setLabel(etiqueta);
    for (float x : v) {
      s->append(x);
      minimo = std::min(minimo, static_cast<double>(x));
      maximoValor = std::max(maximoValor, static_cast<double>(x));
    }
    barrasConceptos->append(s);
    ajustarColumnaNombre(sgConceptos, etiqueta);
  }
  for (QAbstractAxis* eje : chartGrafico->chart()->axes(Qt::Vertical))
    if (auto* v = dynamic_cast<QValueAxis*>(eje)) v->setRange(minimo, maximoValor > minimo ? maximoValor : minimo + 1);
  const FilaDesglose& t = conceptos[8];
  stCalGan->setText(dec(t.calGanancias));
  stCalPer->setText(dec(t.calPerdidas));
  stCalNet->setText(dec(t.calNeto));
  stRefGan->setText(dec(t.refGanancias));
  stRefPer->setText(dec(t.refPerdidas));
  stRefNet->setText(dec(t.refNeto));
}

void TforResEspacio::ajustarAlturaComponentes(int n) {
  sgComponentes->setRowCount(n);
  for (int i = 0; i < n; ++i) sgComponentes->setRowHeight(i, 25);
  sgComponentes->setFixedHeight(n < 9 ? 25 * n : 225);
}

void TforResEspacio::mostrarComponentes(const std::vector<FilaDesglose>& componentes) {
  sgComponentes->clearContents();
  const int n = static_cast<int>(componentes.size());
  ajustarAlturaComponentes(n);
  for (int i = 0; i < n; ++i) {
    const FilaDesglose& f = componentes[static_cast<std::size_t>(i)];
    const QString n = QString::fromStdString(f.nombre);
    celda(sgComponentes, i, 0, n);
    const float v[6] = {f.calGanancias, f.calPerdidas, f.calNeto, f.refGanancias, f.refPerdidas, f.refNeto};
    for (int c = 0; c < 6; ++c) celda(sgComponentes, i, c + 1, dec(v[c]));
    ajustarColumnaNombre(sgComponentes, n);
  }
}

void TforResEspacio::mostrarGraficoMensual(const std::array<float, 12>& calefaccion,
                                           const std::array<float, 12>& refrigeracion, float superficie) {
  serieMensualCal->remove(0, serieMensualCal->count());
  serieMensualRef->remove(0, serieMensualRef->count());
  serieMensualCal->setColor(Qt::red);
  serieMensualRef->setColor(Qt::blue);
  const float f = rgUnidades->itemIndex() == 1 ? superficie : 1.0f;
  unidades = rgUnidades->itemIndex() == 1 ? 1 : 0;
  for (int m = 0; m < 12; ++m) {
    serieMensualCal->append(f * calefaccion[static_cast<std::size_t>(m)]);
    serieMensualRef->append(f * refrigeracion[static_cast<std::size_t>(m)]);
  }
  const MaxMin* r = MaxMin::dameInstancia();
  float mayor = std::max(r->maxEspMVer, std::fabs(r->minEspMInv));
  if (mayor <= 0) mayor = 1.0f;
  ejeRef->setRange(0, f * 1.05f * mayor);
  ejeCal->setRange(-f * 1.05f * mayor, 0);
}

// --- Handlers -----------------------------------------------------------------

void TforResEspacio::rgUnidadesClick() {
  const int elegido = rgUnidades->itemIndex();
  if (elegido == unidades || (!resEspacio && !grupo)) return;
  const float a = area();
  if (a <= 0) return;
  float factor;
  if (unidades == 0) {
    factor = a;
    unidades = 1;
    Label4->setText("Demanda Mensual (kWh)");
  } else {
    factor = 1.0f / a;
    unidades = 0;
    Label4->setText("Demanda Mensual (kWh/m²)");
  }
  for (QBarSet* s : {serieMensualCal, serieMensualRef})
    for (int i = 0; i < s->count(); ++i) s->replace(i, s->at(i) * factor);
  for (QValueAxis* eje : {ejeCal, ejeRef}) eje->setRange(eje->min() * factor, eje->max() * factor);
}

void TforResEspacio::CheckConceptosClick() {
  for (int i = 0; i < 8; ++i) {
    QBarSet* s = seriesConceptos[static_cast<std::size_t>(i)];
    const bool unida = barrasConceptos->barSets().contains(s);
    if (CheckConceptos->marcado(i) && !unida) {
      // Keep the concepts in their order.
      int pos = 0;
      for (int j = 0; j < i; ++j)
        if (barrasConceptos->barSets().contains(seriesConceptos[static_cast<std::size_t>(j)])) ++pos;
      barrasConceptos->insert(pos, s);
    } else if (!CheckConceptos->marcado(i) && unida) {
      barrasConceptos->take(s);
    }
  }
}

void TforResEspacio::seleccionSeries(Horario& h) {
  const int grupo = h.rgTipo->itemIndex();
  for (int i = 0; i < kNumSeries - 2; ++i)
    for (int g = 0; g < 3; ++g)
      mostrarSerie(h.series[static_cast<std::size_t>(g * kNumSeries + i)], h.cbSeries->marcado(i) && g == grupo);
  for (int g = 0; g < 3; ++g)
    for (int i : {kNumSeries - 2, kNumSeries - 1}) mostrarSerie(h.series[static_cast<std::size_t>(g * kNumSeries + i)], false);
}

void TforResEspacio::sitio(Horario& h) {
  const int s = h.rgSitio->itemIndex();
  h.rgTipo->setEnabled(s == 0);
  h.cbSeries->setEnabled(s == 0);
  h.grafico->chart()->legend()->setVisible(s != 0);
  if (s == 0) {
    seleccionSeries(h);
    return;
  }
  const int unica = s == 1 ? kNumSeries - 2 : kNumSeries - 1;
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < kNumSeries; ++i) mostrarSerie(h.series[static_cast<std::size_t>(g * kNumSeries + i)], i == unica);
}

void TforResEspacio::mes(bool constante) {
  if (!resEspacio && !esUnion) return;
  const Horario& r = constante ? refC : ref;
  const Horario& c = constante ? calC : cal;
  if (mostrarCargas) mostrarCargas(constante, r.rgMes->itemIndex(), c.rgMes->itemIndex());
}

void TforResEspacio::maximo(Horario& h) {
  if (!h.cbMaximo->isChecked()) {
    h.rgMes->setEnabled(true);
    return;
  }
  h.rgMes->ponItemIndex(*h.mesMaximo);
  h.rgMes->setEnabled(false);
}

QString TforResEspacio::tituloImagen(QChartView* g) const {
  QString prefijo;
  if (g == chartGrafico) prefijo = "Desglose ";
  else if (g == ChartTemp1) prefijo = "Temperaturas ";
  else if (g == ref.grafico) prefijo = "C. Ref. Ext. ";
  else if (g == cal.grafico) prefijo = "C. Cal. Ext. ";
  else if (g == ChartCal) prefijo = "D. Cal. ";
  else if (g == ChartRef) prefijo = "D. Ref. ";
  else if (g == refC.grafico) prefijo = "C. Ref. Ext. T=cte ";
  else if (g == calC.grafico) prefijo = "C. Cal. Ext. T=cte ";
  return prefijo + nombre;
}

void TforResEspacio::GuardarImagen1Click() {
  if (graficoPopup) graficos::guardarImagen(this, graficos::imagen(graficoPopup));
}

void TforResEspacio::FormVisualizacion3DAadiraListadeImgenes1Click() {
  if (!graficoPopup || !ventanasResultados()) return;
  ventanasResultados()->forVentanaVisualizarFotos->anadirImagen(graficos::imagen(graficoPopup),
                                                                tituloImagen(graficoPopup));
}

void TforResEspacio::VisualizarenVentana1Click() {
  if (!graficoPopup) return;
  auto* v = new TforVentanaImagen(this);
  v->mostrarImagen(graficos::imagen(graficoPopup), tituloImagen(graficoPopup));
}

void TforResEspacio::ChartRefDblClick() {
  if (!ventanasResultados()) return;
  ventanasResultados()->forVentanaVisualizarFotos->anadirImagen(graficos::imagen(ChartRef), tituloImagen(ChartRef));
  ventanasResultados()->forVentanaVisualizarFotos->show();
}

QImage TforResEspacio::imagenMensual(bool calefaccion) {
  // The pictures of the report are per square metre: a form showing kWh
  // goes back for the picture and returns.
  const bool absolutos = unidades == 1;
  if (absolutos) {
    rgUnidades->ponItemIndex(0);
  }
  QImage img = graficos::imagenInforme(calefaccion ? ChartCal : ChartRef);
  if (absolutos) rgUnidades->ponItemIndex(1);
  return img;
}

// --- Peak days -------------------------------------------------------------------

namespace {

QString kW(float w) { return QString::fromStdString(plataforma::formatoDecimales(w * 0.001, 2)); }

QString general(float v) { return QString::fromStdString(plataforma::formatoCorto(v)); }

void ponerValor(QLineSeries* s, int hora, float v) {
  if (hora < s->count()) s->replace(hora, QPointF(hora, v));
}

void ejeIzquierdo(QChartView* vista, double minimo, double maximo) {
  for (QAbstractAxis* eje : vista->chart()->axes(Qt::Vertical))
    if (auto* v = qobject_cast<QValueAxis*>(eje)) v->setRange(minimo, maximo);
}

} // namespace

void TforResEspacio::mostrarDiasPunta(bool constante, const RegistroDia& refrigeracion,
                                      const RegistroDia& calefaccion, const std::vector<float>& exteriorInvierno,
                                      const std::vector<float>& exteriorVerano, const PuntaEspacio (&puntas)[2][4],
                                      bool conPuntas, float area) {
  Horario& c = horario(true, constante);
  Horario& r = horario(false, constante);
  std::vector<QLineSeries*>& temperaturas = constante ? seriesTempCte : seriesTempVar;
  for (int h = 0; h < 24; ++h) {
    for (int g = 0; g < 3; ++g)
      for (int i = 0; i < kNumSeries; ++i) {
        const std::size_t n = static_cast<std::size_t>(g * kNumSeries + i);
        ponerValor(c.series[n], h, calefaccion.curva(g, i, h));
        ponerValor(r.series[n], h, refrigeracion.curva(g, i, h));
      }
    ponerValor(temperaturas[0], h, calefaccion.valor(RegistroDia::T, h));
    ponerValor(temperaturas[1], h, refrigeracion.valor(RegistroDia::T, h));
    const auto hora = static_cast<std::size_t>(h);
    ponerValor(temperaturas[2], h, hora < exteriorInvierno.size() ? exteriorInvierno[hora] : 0.0f);
    ponerValor(temperaturas[3], h, hora < exteriorVerano.size() ? exteriorVerano[hora] : 0.0f);
  }
  if (!conPuntas) {
    vaciarPuntas(constante);
    return;
  }
  const int casoCal = static_cast<int>(constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV);
  const int casoRef = static_cast<int>(constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV);
  for (int criterio = 0; criterio < 2; ++criterio) {
    const auto k = static_cast<std::size_t>((constante ? 2 : 0) + criterio);
    for (bool esCal : {true, false}) {
      const PuntaEspacio& p = puntas[criterio][esCal ? casoCal : casoRef];
      const int columnas = esCal ? 2 : 3;
      QTableWidget* maximo = (esCal ? sgCalMax : sgRefMax)[k];
      QTableWidget* desglose = (esCal ? sgDCalMax : sgDRefMax)[k];
      const DesglosePunta::Fila filasMax[3] = {DesglosePunta::local, DesglosePunta::ventilacion, DesglosePunta::bateria};
      for (int f = 0; f < 3; ++f)
        for (int col = 0; col < columnas; ++col)
          celda(maximo, f + 1, col + 1, kW(p.desglose.valores[filasMax[f]][static_cast<std::size_t>(col)]));
      for (int f = 0; f < 7; ++f)
        for (int col = 0; col < columnas; ++col)
          celda(desglose, f + 1, col + 1,
                kW(p.desglose.valores[static_cast<std::size_t>(DesglosePunta::muros + f)][static_cast<std::size_t>(col)]));
      for (QTableWidget* g : {maximo, desglose}) ajustarAContenido(g);
      (esCal ? edtMesCal : edtMesRef)[k]->setText(general(p.mes));
      (esCal ? edtHoraInv : edtHoraVer)[k]->setText(general(p.hora));
    }
  }
  const QString superficie = QString::fromStdString(plataforma::formatoDecimales(area, 1));
  edtSup1[constante ? 1 : 0]->setText(superficie);
  edtSup2[constante ? 1 : 0]->setText(superficie);
}

void TforResEspacio::vaciarPuntas(bool constante) {
  for (int criterio = 0; criterio < 2; ++criterio) {
    const auto k = static_cast<std::size_t>((constante ? 2 : 0) + criterio);
    for (QTableWidget* g : {sgCalMax[k], sgRefMax[k], sgDCalMax[k], sgDRefMax[k]})
      for (int f = 1; f < g->rowCount(); ++f)
        for (int col = 1; col < g->columnCount(); ++col) celda(g, f, col, QString());
    for (QTableWidget* g : {sgCalMax[k], sgRefMax[k], sgDCalMax[k], sgDRefMax[k]}) ajustarAContenido(g);
    for (QLineEdit* e : {edtMesCal[k], edtMesRef[k], edtHoraInv[k], edtHoraVer[k]}) e->clear();
  }
  edtSup1[constante ? 1 : 0]->clear();
  edtSup2[constante ? 1 : 0]->clear();
}

void TforResEspacio::vaciarFechasPunta(bool constante) {
  for (int criterio = 0; criterio < 2; ++criterio) {
    const auto k = static_cast<std::size_t>((constante ? 2 : 0) + criterio);
    for (QLineEdit* e : {edtMesCal[k], edtMesRef[k], edtHoraInv[k], edtHoraVer[k]}) e->clear();
  }
}

void TforResEspacio::ajustarEjesAlContenido(bool constante) {
  for (bool calefaccion : {false, true}) {
    const Horario& h = horario(calefaccion, constante);
    double minimo = 0, maximo = 0;
    for (const QLineSeries* s : h.series)
      for (const QPointF& p : s->points()) {
        minimo = std::min(minimo, p.y());
        maximo = std::max(maximo, p.y());
      }
    if (maximo <= minimo) maximo = minimo + 1;
    ejeIzquierdo(h.grafico, 1.05 * minimo, 1.05 * maximo);
  }
}

void TforResEspacio::ajustarEjesHorarios() {
  const MaxMin& m = *MaxMin::dameInstancia();
  const auto minimo = [](float v) { return v < 0 ? v * 1.05 : v * 0.95; };
  for (bool constante : {false, true}) {
    ejeIzquierdo(horario(false, constante).grafico, minimo(m.minEspHVer), 1.05 * m.maxEspHVer);
    ejeIzquierdo(horario(true, constante).grafico, minimo(m.minEspHInv), 1.05 * m.maxEspHInv);
  }
  for (QChartView* t : {ChartTemp1, ChartTemp1C}) ejeIzquierdo(t, m.minTemp, m.maxTemp);
}
