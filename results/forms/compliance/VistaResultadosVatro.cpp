#include "results/forms/compliance/VistaResultadosVatro.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <QHeaderView>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarLegendMarker>
#include <QtCharts/QLegend>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/forms/Controles.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/compliance/RegistroRequisitos.h"
#include "results/compliance/ResEdificioChileVatro.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/forms/compliance/VistaRequerimientos.h"

using namespace QtCharts;

int VistaResultadosVatro::izquierdaRejilla = VistaResultadosVatro::kIzquierdaInicial;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string decimal(float v) { return plataforma::formatoDecimales(v, 1); }

const QColor kVerde(0, 128, 0), kRojo(255, 0, 0), kAguamarina(0, 255, 255);

float real(ObjetoBase* o, const char* clave) {
  float v = 0;
  o->dameAtributoReal(clave, v);
  return v;
}

} // namespace

VistaResultadosVatro::VistaResultadosVatro(ResultadosVatro* r, QStandardItemModel* a) : resultados(r), arbol(a) {
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  if (idioma == Idioma::kEspanol) {
    formulario = new TforResEdificioVatro(this);
  } else if (idioma == Idioma::kChileno) {
    formularioChile = new TforResEdificioChileVatro(this);
    formularioChile->lbCondensaciones->setText(q("Cumplimientos exigencias reglamentacion térmica"));
  }
  if (FormularioCumplimiento* f = actual()) izquierdaRejilla = f->sgEspacios->x();
}

VistaResultadosVatro::~VistaResultadosVatro() {
  delete formulario;
  delete formularioChile;
}

FormularioCumplimiento* VistaResultadosVatro::actual() const {
  if (formulario) return formulario;
  return formularioChile;
}

void VistaResultadosVatro::rellenar() {
  if (!resultados) return;
  if (formulario && resultados->dameEdificio()) rellenarEspana();
  if (formularioChile && resultados->dameEdificioChile()) rellenarChile();
  rellenado_ = true;
  lecturasRellenadas_ = resultados->lecturas();
  requisitosRellenados_ = requisitosIncumplidos;
}

int VistaResultadosVatro::mostrar() {
  if (!rellenado_ || !resultados || lecturasRellenadas_ != resultados->lecturas() ||
      requisitosRellenados_ != requisitosIncumplidos)
    rellenar();
  if (FormularioCumplimiento* f = actual()) {
    f->show();
    f->raise();
  }
  return 0;
}

void VistaResultadosVatro::rellenarEspana() {
  ResEdificioVatro* e = resultados->dameEdificio();
  TforResEdificioVatro* f = formulario;
  std::string nombre;
  e->dameAtributoTexto("Nombre", nombre);
  f->setWindowTitle(q("Resultado Edificio - " + nombre));
  f->Label11->setText(q("% de la demanda de Referencia"));
  const auto p = e->calcularPorcentajes();
  f->edCalObj->setText(q(decimal(p[0])));
  f->edRefObj->setText(q(decimal(p[1])));
  f->edCalRef->setText(q(decimal(p[2])));
  f->edRefRef->setText(q(decimal(p[3])));
  grafico(BarrasCumplimiento::de(*e));
  ListasTabla listas;
  e->llenarTabla(listas);
  tabla(listas, {0, 1, 2, 3, 4, 5, 6});
  f->lbCumple->setText(e->cumple() && !requisitosIncumplidos ? "CUMPLE" : "NO CUMPLE");
}

void VistaResultadosVatro::rellenarChile() {
  ResEdificioChileVatro* e = resultados->dameEdificioChile();
  TforResEdificioChileVatro* f = formularioChile;
  std::string nombre;
  e->dameAtributoTexto("Nombre", nombre);
  f->setWindowTitle(q("Resultado Edificio " + nombre));
  const std::pair<QLineEdit*, const char*> cajas[] = {
      {f->edCalefaccion, "calTotal"},     {f->edRefrigeracion, "refTotal"}, {f->edCaleMinima, "calTotalM"},
      {f->edRefriMinima, "refTotalM"},    {f->edConCalObj, "Consumo cal"},  {f->edConRefObj, "Consumo ref"},
      {f->edConCalRef, "Consumo calM"},   {f->edConRefRef, "Consumo refM"}};
  for (const auto& [caja, clave] : cajas) caja->setText(q(decimal(std::fabs(real(e, clave)))));
  const auto p = e->calcularPorcentajes();
  // The saving is what the project's demand lacks of the reference's: 100
  // less the project's share of it ("-" without a reference demand).
  const auto ahorro = [&](float porcentaje, const char* referencia) {
    return real(e, referencia) == 0 ? std::string("-") : decimal(100 - std::fabs(porcentaje));
  };
  f->edCalObj->setText(q(ahorro(p[0], "calTotalM")));
  f->edRefObj->setText(q(ahorro(p[1], "refTotalM")));
  f->edCalRef->setText(q(decimal(std::fabs(p[2]))));
  f->edRefRef->setText(q(decimal(std::fabs(p[3]))));
  f->lbCumple->setText(e->cumple() && !requisitosIncumplidos ? "CUMPLIMIENTO DE REGLAMENTACION TERMICA"
                                                             : "NO CUMPLIMIENTO DE REGLAMENTACION TERMICA");
  f->Label11->setText(q("% Ahorro respecto a la Referencia"));
  grafico(BarrasCumplimiento::de(*e));
  ListasTabla listas;
  e->llenarTabla(listas);
  // Name, area, then the project and reference values of heating and of
  // cooling: the number of equal spaces has no column here.
  tabla(listas, {0, 1, 3, 4, 5, 6});
}

EscalaEje escalaRedonda(double maximo) {
  // An empty chart (every bar 0) keeps an axis of 0 to 1.
  if (!(maximo > 0)) maximo = 1;
  // The step: 1, 2 or 5 times a power of ten, the smallest that needs at
  // most eight steps up to the maximum.
  const double potencia = std::pow(10.0, std::floor(std::log10(maximo / 8)));
  double paso = potencia;
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    paso = f * potencia;
    if (std::ceil(maximo / paso - 1e-9) <= 8) break;
  }
  const int pasos = std::max(1, static_cast<int>(std::ceil(maximo / paso - 1e-9)));
  const int decimales = std::max(0, static_cast<int>(std::ceil(-std::log10(paso) - 1e-9)));
  return {pasos * paso, pasos, decimales};
}

namespace {

// The chart of the project's and the reference's annual demands: stacked
// sets, one bar a category, each project bar green (it complies) or red,
// each reference bar aqua; the value axis in percent of the project's
// demand, the legend naming the sets shown.
QChart* crearGraficoCumplimiento(const BarrasCumplimiento& barras) {
  auto* chart = new QChart;
  chart->setTitle(QString::fromUtf8("Demanda anual del proyecto y de la referencia"));
  auto* verde = new QBarSet(QStringLiteral("Proyecto (cumple)"));
  auto* rojo = new QBarSet(QStringLiteral("Proyecto (no cumple)"));
  auto* referencia = new QBarSet(QStringLiteral("Referencia"));
  *verde << (barras.verdeCal ? barras.proyectoCal : 0) << 0 << (barras.verdeRef ? barras.proyectoRef : 0) << 0;
  *rojo << (barras.verdeCal ? 0 : barras.proyectoCal) << 0 << (barras.verdeRef ? 0 : barras.proyectoRef) << 0;
  *referencia << 0 << barras.referenciaCal << 0 << barras.referenciaRef;
  for (auto [set, color] : {std::pair{verde, kVerde}, std::pair{rojo, kRojo}, std::pair{referencia, kAguamarina}}) {
    set->setColor(color);
    set->setBorderColor(color);
  }
  auto* serie = new QStackedBarSeries;
  serie->append(verde);
  serie->append(rojo);
  serie->append(referencia);
  serie->setLabelsVisible(false);
  chart->addSeries(serie);
  // A project set with no bar says nothing in the legend.
  chart->legend()->setVisible(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  for (QBarSet* set : {verde, rojo}) {
    if (set->sum() != 0) continue;
    for (QLegendMarker* marca : chart->legend()->markers(serie))
      if (auto* m = qobject_cast<QBarLegendMarker*>(marca); m && m->barset() == set) m->setVisible(false);
  }
  auto* ejeX = new QBarCategoryAxis;
  ejeX->append({QString::fromUtf8("Calefacción"), QStringLiteral(" "), QString::fromUtf8("Refrigeración"),
                QStringLiteral("  ")});
  auto* ejeY = new QValueAxis;
  // From 0 past the largest bar in round steps.
  const EscalaEje escala = escalaRedonda(barras.maximoEje);
  ejeY->setRange(0, escala.maximo);
  ejeY->setTickCount(escala.pasos + 1);
  ejeY->setLabelFormat(QStringLiteral("%.") + QString::number(escala.decimales) + QStringLiteral("f"));
  ejeY->setTitleText(QString::fromUtf8("% de la demanda del proyecto"));
  chart->addAxis(ejeX, Qt::AlignBottom);
  chart->addAxis(ejeY, Qt::AlignLeft);
  serie->attachAxis(ejeX);
  serie->attachAxis(ejeY);
  return chart;
}

}  // namespace

void VistaResultadosVatro::grafico(const Barras& b) {
  barras = b;
  QChart* anterior = actual()->charGrafico2->chart();
  actual()->charGrafico2->setChart(crearGraficoCumplimiento(barras));
  delete anterior;
}

void VistaResultadosVatro::tabla(const ListasTabla& listas, const std::vector<int>& columnas) {
  QTableWidget* g = actual()->sgEspacios;
  const int k = static_cast<int>(listas[0].size());
  dimensionarRejilla(k + 3);
  for (int r = 2; r < g->rowCount(); ++r)
    for (int c = 0; c < g->columnCount(); ++c) delete g->takeItem(r, c);
  auto celda = [&](int fila, int col, const std::string& texto, bool izquierda) {
    auto* it = new QTableWidgetItem(q(texto));
    it->setTextAlignment((izquierda ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    g->setItem(fila, col, it);
  };
  for (int i = 0; i + 1 < k; ++i) {
    for (std::size_t c = 0; c < columnas.size(); ++c) {
      const auto& lista = listas[static_cast<std::size_t>(columnas[c])];
      if (static_cast<std::size_t>(i) < lista.size()) celda(2 + i, static_cast<int>(c), lista[static_cast<std::size_t>(i)], c == 0);
    }
    ajustarPrimeraColumna(listas[0][static_cast<std::size_t>(i)]);
  }
  if (k >= 1) {
    celda(2 + k - 1, 0, "Total", true);
    if (listas[1].size() >= static_cast<std::size_t>(k)) celda(2 + k - 1, 1, listas[1][static_cast<std::size_t>(k - 1)], false);
  }
  ajustarTamanoRejilla();  // the name column may have grown
}

void VistaResultadosVatro::dimensionarRejilla(int n) {
  actual()->sgEspacios->setRowCount(n);
  ajustarTamanoRejilla();
}

void VistaResultadosVatro::ajustarTamanoRejilla() {
  FormularioCumplimiento* f = actual();
  QTableWidget* g = f->sgEspacios;
  // From the grid's own rows and columns: every row up to a page of them,
  // then a scroll bar; the page, and with it the form, holds the grid whole.
  ajustarRejilla(g, kFilasVisibles);
  f->tsZonas->setMinimumSize(std::max(kAnchoPagina, g->x() + g->width() + kMargenPagina),
                             std::max(kAltoPagina, g->y() + g->height() + kMargenPagina));
}

void VistaResultadosVatro::ajustarPrimeraColumna(const std::string& nombre) {
  QTableWidget* g = actual()->sgEspacios;
  const int largo = static_cast<int>(plataforma::utf8ACp1252(nombre).size());
  if (g->columnWidth(0) >= 5 * largo) return;
  const int deseado = 5 * largo + 10;
  const int d = deseado - g->columnWidth(0);
  int izquierda = 0;
  if (izquierdaRejilla - d >= 0) {
    izquierda = izquierdaRejilla - d;
    g->setColumnWidth(0, deseado);
  } else {
    izquierda = 2;
    g->setColumnWidth(0, g->columnWidth(0) + izquierdaRejilla - 2);
  }
  g->setGeometry(izquierda, g->y(), g->width() + izquierdaRejilla - izquierda, g->height());
  izquierdaRejilla = izquierda;
}

void VistaResultadosVatro::llenarArbol() {
  if (!arbol || !resultados) return;
  Contenedor* edificio = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno
                             ? static_cast<Contenedor*>(resultados->dameEdificioChile())
                             : static_cast<Contenedor*>(resultados->dameEdificio());
  arbol->clear();
  if (!edificio) return;
  std::string nombre;
  edificio->dameAtributoTexto("Nombre", nombre);
  auto* raiz = new QStandardItem(q(nombre));
  Util::ponIconoNodo(raiz, 6);
  arbol->appendRow(raiz);
  std::vector<std::string> plantas;
  edificio->dameNombresHijos(plantas);
  for (const std::string& np : plantas) {
    auto* nodoPlanta = new QStandardItem(q(np));
    Util::ponIconoNodo(nodoPlanta, 0);
    raiz->appendRow(nodoPlanta);
    auto* planta = dynamic_cast<Contenedor*>(edificio->buscarPorNombre(np));
    std::vector<std::string> espacios;
    if (planta) planta->dameNombresHijos(espacios);
    for (const std::string& ne : espacios) {
      auto* nodoEspacio = new QStandardItem(q(ne));
      Util::ponIconoNodo(nodoEspacio, 1);
      nodoPlanta->appendRow(nodoEspacio);
      auto* espacio = dynamic_cast<Contenedor*>(planta->buscarPorNombre(ne));
      std::vector<std::string> hijos;
      if (espacio) espacio->dameNombresHijos(hijos);
      for (const std::string& nh : hijos) nodoEspacio->appendRow(new QStandardItem(q(nh)));
    }
  }
  mostrarNodo(raiz);
}

void VistaResultadosVatro::mostrarNodo(QStandardItem* nodo) {
  if (nodo && !nodo->parent()) mostrar();
}

bool VistaResultadosVatro::leerLog(const std::string& proyecto, std::vector<std::string>& lineas) {
  requisitosIncumplidos = RegistroRequisitos::leerMemo(proyecto, lineas);
  return requisitosIncumplidos;
}

void VistaResultadosVatro::mostrarListas(FormularioCumplimiento* f, const std::vector<std::string>& lineas) {
  if (!f) return;
  f->lbCondensaciones->setVisible(true);
  f->bvCondensaciones->setVisible(true);
  f->mmCondensaciones->setVisible(true);
  ponerLineas(*f->mmCondensaciones, lineas);
}

void VistaResultadosVatro::ocultar(FormularioCumplimiento* f) {
  if (!f) return;
  f->lbCondensaciones->setVisible(false);
  f->bvCondensaciones->setVisible(false);
  f->mmCondensaciones->setVisible(false);
  f->mmCondensaciones->clear();
}

void VistaResultadosVatro::llenarListas(const std::vector<std::string>& lineas) { mostrarListas(formulario, lineas); }
void VistaResultadosVatro::llenarListasChile(const std::vector<std::string>& lineas) {
  mostrarListas(formularioChile, lineas);
}
void VistaResultadosVatro::ocultarListas() { ocultar(formulario); }
void VistaResultadosVatro::ocultarListasChile() { ocultar(formularioChile); }

bool VistaResultadosVatro::guardarGrafico() {
  const std::string ruta = Directorios::dameInstancia()->dameRutaTemporal("graficoEdi.jpg");
  std::error_code ec;
  if (auto anterior = plataforma::buscarFichero(ruta)) std::filesystem::remove(*anterior, ec);
  if (!actual()) return false;
  // Drawn at the page's size, whatever the window's: a chart of its own
  // in a scene that no view shows, laid out at that size before it is
  // drawn (a view never shown would lay it out at its own size).
  QGraphicsScene escena;
  QChart* chart = crearGraficoCumplimiento(barras);
  escena.addItem(chart);
  const QSize tam(kAnchoGraficoInforme, kAltoGraficoInforme);
  const QRectF marco(QPointF(0, 0), QSizeF(tam));
  chart->setGeometry(marco);
  if (chart->layout()) chart->layout()->activate();
  escena.setSceneRect(marco);
  QImage imagen(tam, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    escena.render(&pintor, marco, marco);
  }
  return imagen.save(QString::fromStdString(plataforma::rutaParaEscribir(ruta).string()), "JPG");
}

Veredicto VistaResultadosVatro::veredicto() {
  Veredicto v;
  if (!resultados) return v;
  v = Veredicto::de(*resultados, requisitosIncumplidos);
  // The Chilean report has no chart.
  if (Idioma::dameInstancia()->dameIdioma() != Idioma::kChileno) {
    guardarGrafico();
    v.grafico = Directorios::dameInstancia()->dameRutaTemporal("graficoEdi.jpg");
  }
  return v;
}
