#include "hvac/certificacion/vista/TforResultadosVM.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

QTableWidget* rejilla(QWidget* pagina, const char* nombre, int x, int y, int ancho, int alto, int filas) {
  auto* t = new QTableWidget(filas, 3, pagina);
  t->setObjectName(nombre);
  t->setGeometry(x, y, ancho, alto);
  t->horizontalHeader()->hide();
  t->verticalHeader()->hide();
  t->verticalHeader()->setMinimumSectionSize(0);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  t->verticalHeader()->setDefaultSectionSize(21);
  t->setFrameShape(QFrame::Box);
  t->setLineWidth(1);
  t->setFont(QFont("Tahoma", 8));
  t->setAlternatingRowColors(true);
  // Banded rows in the two blues of the results tables.
  QPalette p = t->palette();
  p.setColor(QPalette::Base, QColor(0xE0, 0xDE, 0xE3));
  p.setColor(QPalette::AlternateBase, QColor(0xD4, 0xD0, 0xC8));
  t->setPalette(p);
  t->setSelectionMode(QAbstractItemView::ContiguousSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return t;
}

}  // namespace

TforResultadosVM::TforResultadosVM(QWidget* propietario, VistaResultadosVM* vista)
    : QDialog(propietario), vista_(vista), imagen_(kAnchoGrafico, kAltoGrafico, QImage::Format_RGB32) {
  setObjectName("forResultadosVM");
  setWindowTitle("Resultados ");
  setFixedSize(747, 676);
  imagen_.fill(Qt::white);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(0, 0, 747, 616);

  tsGrafico = new QWidget;
  tsGrafico->setObjectName("tsGrafico");
  imgDibujo = new QLabel(tsGrafico);
  imgDibujo->setObjectName("imgDibujo");
  imgDibujo->setGeometry(0, 0, kAnchoGrafico, kAltoGrafico);
  PageControl1->addTab(tsGrafico, "Gráfico");

  tsResultados = new QWidget;
  tsResultados->setObjectName("tsResultados");
  sgEspaciosDem = rejilla(tsResultados, "sgEspaciosDem", 78, 25, 617, 67, 3);
  sgEspaciosEF = rejilla(tsResultados, "sgEspaciosEF", 78, 107, 617, 130, 6);
  sgEspaciosEP = rejilla(tsResultados, "sgEspaciosEP", 78, 251, 617, 130, 6);
  sgEspaciosEmi = rejilla(tsResultados, "sgEspaciosEmi", 78, 393, 617, 130, 6);
  NotaInformativa = new QLabel(
      "* Estas demandas son de energía sensible y no incluyen las debidas a la ventilación en los sistemas",
      tsResultados);
  NotaInformativa->setObjectName("NotaInformativa");
  NotaInformativa->move(80, 536);
  NotaInformativa->adjustSize();
  PageControl1->addTab(tsResultados, "Resultados");
  PageControl1->setCurrentIndex(0);

  Avisos = new QLabel(this);
  Avisos->setObjectName("Avisos");
  Avisos->setGeometry(10, 618, 620, 52);
  Avisos->setWordWrap(true);
  Avisos->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette avisos = Avisos->palette();
  avisos.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
  Avisos->setPalette(avisos);
  Avisos->hide();

  Cerrar = new QPushButton("Cerrar", this);
  Cerrar->setObjectName("Cerrar");
  Cerrar->setGeometry(640, 632, 75, 25);
  connect(Cerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void TforResultadosVM::mostrarGrafico() { imgDibujo->setPixmap(QPixmap::fromImage(imagen_)); }
