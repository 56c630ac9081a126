#include "results/forms/TforVentanaComparar.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "platform/Avisos.h"
#include "results/ResEspacio.h"
#include "results/Resultados.h"
#include "results/forms/Graficos.h"
#include "results/forms/ModeloArbol.h"

using namespace QtCharts;


TforVentanaComparar::TforVentanaComparar(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("forVentanaComparar");
  setWindowTitle("Comparar");
  copia = new QStandardItemModel(this);
  Arbol = new QTreeView;
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Arbol->setModel(copia);
  PageControl1 = new QTabWidget;
  auto* mensual = new QWidget;
  mensual->setObjectName("TabSheet1");
  auto* horario = new QWidget;
  horario->setObjectName("TabSheet2");
  PageControl1->addTab(mensual, "Demanda Mensual");
  PageControl1->addTab(horario, "Cargas Horarias ");
  rbCal = new QRadioButton("Calefacción");
  rbCal->setObjectName("rbCal");
  rbRef = new QRadioButton("Refrigeración");
  rbRef->setObjectName("rbRef");
  rbRef->setChecked(true);
  rbCal1 = new QRadioButton("Calefacción");
  rbCal1->setObjectName("rbCal1");
  rbRef1 = new QRadioButton("Refrigeración");
  rbRef1->setObjectName("rbRef1");
  rbRef1->setChecked(true);
  ChartRef = new QChartView(new QChart);
  ChartRef->setObjectName("ChartRef");
  HorarioC1Ver = new QChartView(new QChart);
  HorarioC1Ver->setObjectName("HorarioC1Ver");
  auto* lm = new QVBoxLayout(mensual);
  auto* tira = new QHBoxLayout;
  tira->addWidget(rbCal);
  tira->addWidget(rbRef);
  tira->addStretch();
  lm->addLayout(tira);
  lm->addWidget(ChartRef);
  auto* lh = new QVBoxLayout(horario);
  auto* tira1 = new QHBoxLayout;
  tira1->addWidget(rbCal1);
  tira1->addWidget(rbRef1);
  tira1->addStretch();
  lh->addLayout(tira1);
  lh->addWidget(HorarioC1Ver);
  auto* s = new QSplitter;
  s->addWidget(Arbol);
  s->addWidget(PageControl1);
  (new QHBoxLayout(this))->addWidget(s);
  resize(800, 500);
  connect(Arbol, &QTreeView::clicked, this, &TforVentanaComparar::ArbolClick);
  connect(rbCal, &QRadioButton::toggled, this, [this] { actualizarGraficos(); });
}

void TforVentanaComparar::iniciar(const QStandardItemModel& arbol, Resultados* r) {
  iniciar(arbol, [r](const QStandardItem* n) { return r ? r->dameObjeto(arbol::nodo(n)) : nullptr; });
}

void TforVentanaComparar::iniciar(const QStandardItemModel& arbol, Busqueda buscar) {
  buscar_ = std::move(buscar);
  graficos::copiarArbol(arbol, *copia);
}

void TforVentanaComparar::ArbolClick(const QModelIndex& indice) {
  const QStandardItem* nodo = copia->itemFromIndex(indice);
  // Only spaces: nodes under a floor of the building.
  if (!nodo || !buscar_ || !nodo->parent() || !nodo->parent()->parent() ||
      nodo->parent()->parent()->parent() || nodo->parent()->parent()->text() != Resultados::kNodoEdificio)
    return;
  auto* espacio = dynamic_cast<ResEspacio*>(buscar_(nodo));
  if (!espacio) return;
  auto it = std::find(seleccion.begin(), seleccion.end(), espacio);
  if (it != seleccion.end()) {
    seleccion.erase(it);
  } else if (static_cast<int>(seleccion.size()) >= kMaximo) {
    plataforma::mostrarMensaje("No puede añadir más de 6 espacios", "Error");
    return;
  } else {
    seleccion.push_back(espacio);
  }
  actualizarGraficos();
}

// The monthly bars of the selection, heating or cooling by the radio
// buttons: one bar set per space, drawn anew from the spaces' values.
void TforVentanaComparar::actualizarGraficos() {
  graficos::dibujarMensuales(ChartRef->chart(), seleccion, rbCal->isChecked());
}

void TforVentanaComparar::FormClose() {
  seleccion.clear();
  actualizarGraficos();
}

void TforVentanaComparar::soltarResultados() {
  buscar_ = nullptr;
  copia->clear();
  FormClose();
}

void TforVentanaComparar::closeEvent(QCloseEvent* e) {
  FormClose();
  e->accept();
}
