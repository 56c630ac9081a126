#include "results/forms/TforVentanaCompararEspacios.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "core/Coordenadas.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/Graficos.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"

using namespace QtCharts;

namespace {

bool esNodoEspacio(const QStandardItem* n) {
  return n && n->parent() && n->parent()->parent() && !n->parent()->parent()->parent() &&
         n->parent()->parent()->text() == Resultados::kNodoEdificio;
}

} // namespace

TforVentanaCompararEspacios::TforVentanaCompararEspacios(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("forVentanaCompararEspacios");
  setWindowTitle("Comparar 2 Espacios");
  copia1 = new QStandardItemModel(this);
  copia2 = new QStandardItemModel(this);
  PageControl1 = new QTabWidget(this);
  (new QVBoxLayout(this))->addWidget(PageControl1);

  auto* general = new QWidget;
  general->setObjectName("tsGeneral");
  PageControl1->addTab(general, "General");
  auto* g = new QGridLayout(general);
  Edit1 = new QLineEdit;
  Edit1->setObjectName("Edit1");
  Edit2 = new QLineEdit;
  Edit2->setObjectName("Edit2");
  Arbol1 = new QTreeView;
  Arbol1->setObjectName("Arbol1");
  Arbol1->setModel(copia1);
  Arbol2 = new QTreeView;
  Arbol2->setObjectName("Arbol2");
  Arbol2->setModel(copia2);
  for (QTreeView* a : {Arbol1, Arbol2}) {
    a->setHeaderHidden(true);
    a->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  Imagen = new QLabel;
  Imagen->setObjectName("Imagen");
  Imagen->setMinimumSize(200, 200);
  btnAceptar = new QPushButton("Aceptar");
  btnAceptar->setObjectName("btnAceptar");
  g->addWidget(new QLabel("Espacio 1:"), 0, 0);
  g->addWidget(Edit1, 0, 1);
  g->addWidget(new QLabel("Espacio 2:"), 0, 2);
  g->addWidget(Edit2, 0, 3);
  g->addWidget(Arbol1, 1, 0, 1, 2);
  g->addWidget(Arbol2, 1, 2, 1, 2);
  g->addWidget(Imagen, 1, 4);
  g->addWidget(btnAceptar, 2, 4);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  PopupMenu1->addAction("Guardar Imagen", this, &TforVentanaCompararEspacios::GuardarImagen1Click)
      ->setObjectName("GuardarImagen1");
  PopupMenu1->addAction("Añadir a Lista de Imágenes", this, &TforVentanaCompararEspacios::AadiraListadeImgenes1Click)
      ->setObjectName("AadiraListadeImgenes1");
  auto pagina = [&](const char* nombre, const QString& titulo, QRadioButton*& cal, QRadioButton*& ref,
                    const char* nCal, const char* nRef, QChartView*& vista, const char* nVista) {
    auto* p = new QWidget;
    p->setObjectName(nombre);
    PageControl1->addTab(p, titulo);
    auto* l = new QVBoxLayout(p);
    auto* tira = new QHBoxLayout;
    cal = new QRadioButton("Calefacción");
    cal->setObjectName(nCal);
    ref = new QRadioButton("Refrigeración");
    ref->setObjectName(nRef);
    ref->setChecked(true);
    tira->addWidget(cal);
    tira->addWidget(ref);
    tira->addStretch();
    l->addLayout(tira);
    vista = new QChartView(new QChart);
    vista->setObjectName(nVista);
    vista->setContextMenuPolicy(Qt::CustomContextMenu);
    QChartView* v = vista;
    connect(vista, &QWidget::customContextMenuRequested, this, [this, v](const QPoint& pt) {
      ChartRefContextPopup(v);
      PopupMenu1->popup(v->mapToGlobal(pt));
    });
    l->addWidget(vista);
  };
  pagina("TabSheet2", "Demanda Mensual", rbCal, rbRef, "rbCal", "rbRef", ChartRef, "ChartRef");
  pagina("TabSheet3", "Cargas Horarias", rbCal1, rbRef1, "rbCal1", "rbRef1", HorarioC1Ver, "HorarioC1Ver");
  resize(800, 500);

  connect(Arbol1, &QTreeView::clicked, this, [this](const QModelIndex& i) { Arbol1Click(i, false); });
  connect(Arbol2, &QTreeView::clicked, this, [this](const QModelIndex& i) { Arbol1Click(i, true); });
  connect(rbCal, &QRadioButton::toggled, this, [this] { rbCalClick(); });
}

void TforVentanaCompararEspacios::iniciar(const QStandardItemModel& arbol, Resultados* r) {
  resultados = r;
  espacio1 = espacio2 = nullptr;
  Edit1->clear();
  Edit2->clear();
  for (QStandardItemModel* c : {copia1, copia2}) graficos::copiarArbol(arbol, *c);
}

void TforVentanaCompararEspacios::soltarResultados() {
  resultados = nullptr;
  espacio1 = espacio2 = nullptr;
  Edit1->clear();
  Edit2->clear();
  for (QStandardItemModel* c : {copia1, copia2}) c->clear();
}

void TforVentanaCompararEspacios::Arbol1Click(const QModelIndex& indice, bool segundo) {
  const QStandardItem* nodo = (segundo ? copia2 : copia1)->itemFromIndex(indice);
  if (!esNodoEspacio(nodo) || !resultados) return;
  (segundo ? Edit2 : Edit1)->setText(nodo->text());
  dibujarEspacio(nodo);
  (segundo ? espacio2 : espacio1) = dynamic_cast<ResEspacio*>(resultados->dameObjeto(arbol::nodo(nodo)));
}

void TforVentanaCompararEspacios::dibujarEspacio(const QStandardItem* nodo) {
  Edificio* edificio = Edificio::existente();
  if (!edificio || !nodo->parent() || nodo->parent()->text().isEmpty()) return;
  auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre(nodo->parent()->text().toStdString()));
  auto* espacio = planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(nodo->text().toStdString())) : nullptr;
  if (!espacio) return;
  const Coordenadas* contorno = planta->dameCoordenadas();
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  for (int i = 0; i < contorno->dameNumeroPuntos(); ++i) {
    x0 = i == 0 ? contorno->dameX(i) : std::min(x0, contorno->dameX(i));
    y0 = i == 0 ? contorno->dameY(i) : std::min(y0, contorno->dameY(i));
    x1 = i == 0 ? contorno->dameX(i) : std::max(x1, contorno->dameX(i));
    y1 = i == 0 ? contorno->dameY(i) : std::max(y1, contorno->dameY(i));
  }
  const int ancho = std::max(10, static_cast<int>((x1 - x0) * 10) + 10);
  const int alto = std::max(10, static_cast<int>((y1 - y0) * 10) + 10);
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(QColor(255, 251, 240));
  QPainter p(&img);
  auto poligono = [&](const Coordenadas* c) {
    QPolygonF pol;
    for (int i = 0; i < c->dameNumeroPuntos(); ++i)
      pol << QPointF(5 + (c->dameX(i) - x0) * 10, alto - 5 - (c->dameY(i) - y0) * 10);
    return pol;
  };
  p.setPen(Qt::black);
  p.drawPolygon(poligono(contorno));
  p.setBrush(Qt::red);
  p.drawPolygon(poligono(espacio->dameCoordenadas()));
  p.end();
  Imagen->setPixmap(QPixmap::fromImage(img));
}

void TforVentanaCompararEspacios::rbCalClick() {
  if (!rbCal->isChecked()) return;
  std::vector<ResEspacio*> espacios;
  for (ResEspacio* e : {espacio1, espacio2})
    if (e) espacios.push_back(e);
  graficos::dibujarMensuales(ChartRef->chart(), espacios, true);
}

void TforVentanaCompararEspacios::GuardarImagen1Click() {
  if (graficoPopup) graficos::guardarImagen(this, graficos::imagen(graficoPopup));
}

void TforVentanaCompararEspacios::AadiraListadeImgenes1Click() {
  if (!graficoPopup || !ventanasResultados()) return;
  ventanasResultados()->forVentanaVisualizarFotos->anadirImagen(
      graficos::imagen(graficoPopup),
      graficoPopup == ChartRef ? "Comparación Demanda Mensual" : "Comparación Cargas Horarias");
}
