#include "results/forms/Graficos.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChartView>

#include <QStandardItemModel>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>

#include "platform/Numeros.h"
#include "results/Meses.h"
#include "results/ResEspacio.h"

namespace graficos {

const QStringList& meses() {
  static const QStringList m = [] {
    QStringList l;
    for (const char* mes : resultados::kMeses) l << QString::fromUtf8(mes);
    return l;
  }();
  return m;
}

namespace {

const QSize kTamanoInforme(545, 260);

QImage dibujar(QtCharts::QChartView* vista, QSize tam);

}  // namespace

QImage imagen(QtCharts::QChartView* vista) {
  QSize tam = vista->size();
  if (!vista->isVisible() || tam.width() < 100 || tam.height() < 60) tam = kTamanoInforme;
  return dibujar(vista, tam);
}

QImage imagenInforme(QtCharts::QChartView* vista) { return dibujar(vista, kTamanoInforme); }

namespace {

QImage dibujar(QtCharts::QChartView* vista, QSize tam) {
  QtCharts::QChart* grafico = vista->chart();
  const QSizeF antes = grafico->size();
  const QPointF origen = grafico->pos();
  // A chart of a page not on screen has no size of its own yet: it is laid
  // out at the picture's size for the picture.
  grafico->setPos(0, 0);
  grafico->resize(tam);
  if (grafico->layout()) grafico->layout()->activate();
  QCoreApplication::processEvents();
  QImage img(tam, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QBrush fondo = grafico->backgroundBrush();
  grafico->setBackgroundBrush(Qt::white);
  grafico->scene()->render(&p, QRectF(0, 0, tam.width(), tam.height()), QRectF(QPointF(0, 0), QSizeF(tam)));
  grafico->setBackgroundBrush(fondo);
  p.end();
  if (vista->isVisible()) {
    grafico->setPos(origen);
    grafico->resize(antes);
  }
  return img;
}

}  // namespace

Dialogo& dialogoGuardar() {
  static Dialogo d = [](QWidget* padre) {
    QFileDialog dlg(padre, "Guardar Imagen");
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filtros = {"Mapa de bits (.BMP) (*.BMP)", "JPEG (.JPG) (*.JPG)"};
    dlg.setNameFilters(filtros);
    dlg.selectNameFilter(filtros[1]);
    dlg.setDefaultSuffix("BMP");
    Eleccion e;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
      e.fichero = dlg.selectedFiles().front();
      e.filtro = dlg.selectedNameFilter() == filtros[0] ? 1 : 2;
    }
    return e;
  };
  return d;
}

bool guardarImagen(QWidget* padre, const QImage& img) {
  const Eleccion e = dialogoGuardar()(padre);
  if (e.fichero.isEmpty()) return false;
  return img.save(e.fichero, e.filtro == 1 ? "BMP" : "JPEG");
}

QtCharts::QValueAxis* ejeHoras(QtCharts::QChart* grafico, int horas) {
  auto* eje = new QtCharts::QValueAxis(grafico);
  eje->setRange(-0.5, horas - 0.5);
  eje->setTickType(QtCharts::QValueAxis::TicksDynamic);
  eje->setTickAnchor(0);
  eje->setTickInterval(3);
  eje->setMinorTickCount(2);
  eje->setLabelFormat("%.0f");
  eje->setTitleText("Hora");
  grafico->addAxis(eje, Qt::AlignBottom);
  return eje;
}

QString textoValor(double valor) {
  return QString::fromStdString(plataforma::formatoDecimales(valor, 2));
}

void dibujarMensuales(QtCharts::QChart* c, const std::vector<ResEspacio*>& espacios, bool calefaccion) {
  using namespace QtCharts;
  c->removeAllSeries();
  for (QAbstractAxis* eje : c->axes()) {
    c->removeAxis(eje);
    delete eje;
  }
  if (espacios.empty()) return;
  auto* serie = new QBarSeries;
  double minimo = 0, maximo = 0;
  for (const ResEspacio* e : espacios) {
    auto* set = new QBarSet(QString::fromStdString(e->dameNombre()));
    for (float v : calefaccion ? e->calefaccionMensual : e->refrigeracionMensual) {
      set->append(v);
      minimo = std::min(minimo, static_cast<double>(v));
      maximo = std::max(maximo, static_cast<double>(v));
    }
    serie->append(set);
  }
  c->addSeries(serie);
  auto* meses = new QBarCategoryAxis;
  meses->append(graficos::meses());
  c->addAxis(meses, Qt::AlignBottom);
  serie->attachAxis(meses);
  auto* valores = new QValueAxis;
  valores->setRange(minimo, maximo > minimo ? maximo : minimo + 1);
  c->addAxis(valores, Qt::AlignLeft);
  serie->attachAxis(valores);
}

namespace {
QStandardItem* copiarNodo(const QStandardItem* o) {
  auto* c = o->clone();
  for (int i = 0; i < o->rowCount(); ++i) c->appendRow(copiarNodo(o->child(i)));
  return c;
}
} // namespace

void copiarArbol(const QStandardItemModel& origen, QStandardItemModel& copia) {
  copia.clear();
  for (int i = 0; i < origen.rowCount(); ++i) copia.appendRow(copiarNodo(origen.item(i)));
}

} // namespace graficos
