#include "results/forms/Controles.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolTip>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>

#include "results/forms/Graficos.h"

GrupoOpciones::GrupoOpciones(const char* nombre, const QString& titulo, const QStringList& items,
                             int columnas, QWidget* padre)
    : QGroupBox(titulo, padre), grupo_(new QButtonGroup(this)) {
  setObjectName(nombre);
  auto* l = new QGridLayout(this);
  const int filas = (static_cast<int>(items.size()) + columnas - 1) / columnas;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    grupo_->addButton(b, i);
    l->addWidget(b, i % filas, i / filas);
  }
  if (!items.isEmpty()) grupo_->button(0)->setChecked(true);
  connect(grupo_, &QButtonGroup::idClicked, this, [this](int) {
    if (alCambiar) alCambiar();
  });
}

void GrupoOpciones::ponItemIndex(int i) {
  if (i < 0 && itemIndex() >= 0) {
    // No item chosen.
    grupo_->setExclusive(false);
    grupo_->checkedButton()->setChecked(false);
    grupo_->setExclusive(true);
    if (alCambiar) alCambiar();
    return;
  }
  if (i == itemIndex() || !grupo_->button(i)) return;
  grupo_->button(i)->setChecked(true);
  if (alCambiar) alCambiar();
}

ListaMarcas::ListaMarcas(const char* nombre, QWidget* padre) : QListWidget(padre) {
  setObjectName(nombre);
  connect(this, &QListWidget::itemChanged, this, [this] {
    if (alCambiar) alCambiar();
  });
}

void ListaMarcas::anadir(const QString& texto, bool si) {
  const QSignalBlocker b(this);
  auto* item = new QListWidgetItem(texto, this);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

bool ListaMarcas::marcado(int i) const { return item(i) && item(i)->checkState() == Qt::Checked; }

void ListaMarcas::marcar(int i, bool si) {
  if (item(i)) item(i)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

void ajustarRejilla(QTableWidget* g, int filasVisibles) {
  const int marco = 2 * g->frameWidth();
  int alto = marco, ancho = marco + g->horizontalHeader()->length();
  if (!g->horizontalHeader()->isHidden()) alto += g->horizontalHeader()->sizeHint().height();
  if (!g->verticalHeader()->isHidden()) ancho += g->verticalHeader()->sizeHint().width();
  for (int r = 0; r < std::min(g->rowCount(), filasVisibles); ++r) alto += g->rowHeight(r);
  const bool barra = g->rowCount() > filasVisibles;
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (barra) ancho += g->verticalScrollBar()->sizeHint().width();
  g->setFixedSize(ancho, alto);
}

DobleClic::DobleClic(QWidget* vigilado, std::function<void()> accion)
    : QObject(vigilado), accion_(std::move(accion)) {
  vigilado->installEventFilter(this);
}

bool DobleClic::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick && accion_) {
    accion_();
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

namespace pistas {

namespace {

// Runs an action on the events of one kind in the watched widget.
class AlEvento : public QObject {
 public:
  AlEvento(QWidget* vigilado, QEvent::Type tipo, std::function<void(QMouseEvent&)> accion)
      : QObject(vigilado), tipo_(tipo), accion_(std::move(accion)) {
    vigilado->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == tipo_) accion_(*static_cast<QMouseEvent*>(e));
    return false;
  }

 private:
  QEvent::Type tipo_;
  std::function<void(QMouseEvent&)> accion_;
};

}  // namespace

void poner(QtCharts::QChartView* grafico, const QString& texto) {
  grafico->setToolTip(texto);
  if (texto.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(QCursor::pos(), texto, grafico);
}

void barras(QtCharts::QChartView* grafico, QtCharts::QBarSet* serie) {
  QObject::connect(serie, &QtCharts::QBarSet::clicked, grafico,
                   [grafico, serie](int i) { poner(grafico, graficos::textoValor(serie->at(i))); });
  if (!grafico->property("pistaFondo").toBool()) {
    grafico->setProperty("pistaFondo", true);
    new AlEvento(grafico->viewport(), QEvent::MouseButtonPress, [grafico](QMouseEvent&) { poner(grafico, QString()); });
  }
}

void valorEnEje(QtCharts::QChartView* grafico) {
  new AlEvento(grafico->viewport(), QEvent::MouseButtonPress, [grafico](QMouseEvent& e) {
    QtCharts::QChart* c = grafico->chart();
    if (c->series().isEmpty()) return;
    const QPointF punto = c->mapFromScene(grafico->mapToScene(e.pos()));
    poner(grafico, graficos::textoValor(c->mapToValue(punto, c->series().front()).y()));
  });
}

void borrarAlMover(QWidget* pagina, const std::vector<QtCharts::QChartView*>& graficos) {
  pagina->setMouseTracking(true);
  new AlEvento(pagina, QEvent::MouseMove, [graficos](QMouseEvent&) {
    for (QtCharts::QChartView* g : graficos) poner(g, QString());
  });
}

}  // namespace pistas
