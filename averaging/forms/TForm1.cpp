#include "averaging/forms/TForm1.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "averaging/InformePromedio.h"
#include "averaging/Promedio.h"
#include "core/Directorios.h"
#include "core/Formato.h"
#include "core/Util.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

QLineEdit* edicion(const char* nombre, QWidget* padre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setReadOnly(true);
  return e;
}

std::string conUnDecimal(float v) { return Formato::decimales(v, 1); }

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName("TForm1");
  setWindowTitle(QString::fromUtf8("Cálculo promedio"));
  resize(936, 425);

  GridConPre = new QTableWidget(2, 4, this);
  GridConPre->setObjectName("GridConPre");
  GridConPre->setToolTip("prueba");
  GridConPre->horizontalHeader()->hide();
  GridConPre->verticalHeader()->hide();
  const int anchos[] = {527, 100, 104, 82};
  for (int c = 0; c < 4; ++c) GridConPre->setColumnWidth(c, anchos[c]);
  // Row 0 is the header row of the grid, fixed and not editable.
  const char* cabeceras[] = {"Proyecto", "", "", "multiplicador"};
  for (int c = 0; c < 4; ++c) {
    auto* celda = new QTableWidgetItem(cabeceras[c]);
    celda->setFlags(Qt::ItemIsEnabled);
    celda->setBackground(palette().button());
    GridConPre->setItem(0, c, celda);
  }
  prepararFila(1);
  // Each header fits its column.
  for (int c = 0; c < 4; ++c) {
    const int ancho = GridConPre->fontMetrics().horizontalAdvance(QString::fromUtf8(cabeceras[c])) + 16;
    if (GridConPre->columnWidth(c) < ancho) GridConPre->setColumnWidth(c, ancho);
  }

  anadir = new QPushButton("Añadir proyecto", this);
  anadir->setObjectName("anadir");
  Calcular = new QPushButton("Calcular ", this);
  Calcular->setObjectName("Calcular");
  Informe = new QPushButton("Generar Informe", this);
  Informe->setObjectName("Informe");

  GroupBox1 = new QGroupBox("Resultados", this);
  GroupBox1->setObjectName("GroupBox1");
  EdTotalCalefaccion = edicion("EdTotalCalefaccion", GroupBox1);
  EdTotalRefrigeracion = edicion("EdTotalRefrigeracion", GroupBox1);
  EdPorcenCal = edicion("EdPorcenCal", GroupBox1);
  EdPorcenRef = edicion("EdPorcenRef", GroupBox1);
  auto* rejilla = new QGridLayout(GroupBox1);
  rejilla->addWidget(new QLabel("Calefacción", GroupBox1), 0, 1);
  rejilla->addWidget(new QLabel("Refrigeración", GroupBox1), 0, 2);
  rejilla->addWidget(new QLabel("% de la demanda de Referencia", GroupBox1), 1, 0);
  rejilla->addWidget(EdTotalCalefaccion, 1, 1);
  rejilla->addWidget(EdTotalRefrigeracion, 1, 2);
  rejilla->addWidget(new QLabel("Proporción relativa calefacción refrigeración", GroupBox1), 2, 0);
  rejilla->addWidget(EdPorcenCal, 2, 1);
  rejilla->addWidget(EdPorcenRef, 2, 2);
  lbVeredicto = new QLabel(GroupBox1);
  lbVeredicto->setObjectName("lbVeredicto");
  QFont negrita = lbVeredicto->font();
  negrita.setBold(true);
  lbVeredicto->setFont(negrita);
  rejilla->addWidget(lbVeredicto, 3, 0, 1, 3);

  auto* botones = new QVBoxLayout;
  botones->addWidget(anadir);
  botones->addWidget(Calcular);
  botones->addWidget(Informe);
  botones->addStretch();
  auto* abajo = new QHBoxLayout;
  abajo->addLayout(botones);
  abajo->addWidget(GroupBox1, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(GridConPre, 1);
  todo->addLayout(abajo);
  lbInforme = new QLabel(this);
  lbInforme->setObjectName("lbInforme");
  lbInforme->setTextInteractionFlags(Qt::TextSelectableByMouse);
  todo->addWidget(lbInforme);

  // Any edit of the list makes the calculation shown stale.
  connect(GridConPre, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
    if (celda && celda->row() > 0) invalidar();
  });
  connect(anadir, &QPushButton::clicked, this, [this] { anadirClick(); });
  connect(Calcular, &QPushButton::clicked, this, [this] { CalcularClick(); });
  connect(Informe, &QPushButton::clicked, this, [this] { InformeClick(); });
}

TForm1::~TForm1() = default;

void TForm1::prepararFila(int fila) {
  const auto boton = [&](const char* texto, int columna) {
    auto* b = new QPushButton(texto);
    b->setObjectName(columna == 1 ? "BuscarProyecto" : "EliminarProyecto");
    b->setFixedSize(100, 20);
    // The caption fits the button's fixed width.
    QFont letra = b->font();
    while (QFontMetrics(letra).horizontalAdvance(texto) > 92 && letra.pointSizeF() > 5)
      letra.setPointSizeF(letra.pointSizeF() - 0.5);
    b->setFont(letra);
    GridConPre->setCellWidget(fila, columna, b);
    connect(b, &QPushButton::clicked, this, [this, b, columna] {
      const int f = filaDelBoton(b, columna);
      if (f > 0) GridConPreButtonClick(columna, f);
    });
  };
  boton("Buscar Proyecto", 1);
  boton("Eliminar Proyecto", 2);
  GridConPre->setItem(fila, 0, new QTableWidgetItem(""));
  GridConPre->setItem(fila, 3, new QTableWidgetItem("1"));
}

int TForm1::filaDelBoton(QWidget* boton, int columna) const {
  for (int f = 1; f < GridConPre->rowCount(); ++f)
    if (GridConPre->cellWidget(f, columna) == boton) return f;
  return -1;
}

void TForm1::anadirClick() {
  const int fila = GridConPre->rowCount();
  GridConPre->insertRow(fila);
  prepararFila(fila);
  invalidar();
}

void TForm1::invalidar() {
  calculado_ = false;
  for (QLineEdit* e : {EdTotalCalefaccion, EdTotalRefrigeracion, EdPorcenCal, EdPorcenRef}) e->clear();
  lbVeredicto->clear();
}

void TForm1::GridConPreButtonClick(int columna, int fila) {
  if (fila < 1 || fila >= GridConPre->rowCount()) return;
  if (columna == 1) {
    const auto ruta = plataforma::dialogos().abrirFichero("", "*.CTE|*.cte",
                                                          Directorios::dameInstancia()->dameRutaDatos(""));
    if (ruta) GridConPre->item(fila, 0)->setText(q(*ruta));
  } else if (columna == 2 && fila != 1) {
    GridConPre->removeRow(fila);
    invalidar();
  }
}

bool TForm1::comprobarMultiplicadores() {
  for (int f = 1; f < GridConPre->rowCount(); ++f) {
    const std::string ruta = s(GridConPre->item(f, 0)->text());
    if (ruta.empty()) continue;  // a row without a project counts for nothing
    QTableWidgetItem* celda = GridConPre->item(f, 3);
    if (!comprobarMultiplicador(s(celda->text()), Util::dameNombreSinExtension(Util::dameNombreFichero(ruta)))) {
      GridConPre->setCurrentItem(celda);
      return false;
    }
  }
  return true;
}

void TForm1::CalcularClick() {
  invalidar();
  if (!comprobarMultiplicadores()) return;
  proyectos_ = std::make_unique<Proyectos>();
  Proyectos& p = *proyectos_;

  for (int f = 1; f < GridConPre->rowCount(); ++f) {
    const std::string ruta = s(GridConPre->item(f, 0)->text());
    if (ruta.empty()) continue;
    p.anadirProyecto({" ", ruta, " ", " ", " ", " ", " ", " ", " ", s(GridConPre->item(f, 3)->text())});
    const int i = p.dameNumeroProyectos() - 1;
    const int codigo = p.cargarProyecto(i, ruta);
    if (codigo != Proyectos::kCorrecto) {
      plataforma::mostrarMensaje(p.mensajeCarga(i, codigo), "Quenta", plataforma::Icono::Ninguno);
      return;
    }
  }
  for (int i = 0; i < p.dameNumeroProyectos(); ++i) {
    for (bool referencia : {false, true}) {
      if (!p.leerResultados(i, referencia)) {
        plataforma::mostrarMensaje(p.mensajeLectura(i, referencia), "Quenta", plataforma::Icono::Ninguno);
        return;
      }
    }
  }
  const auto figuras = calcularPromedio(p);
  if (!figuras) {
    plataforma::mostrarMensaje("Error en la lectura de los resultados", "Quenta", plataforma::Icono::Ninguno);
    return;
  }
  EdTotalCalefaccion->setText(q(conUnDecimal(figuras->porcentajeCalefaccion)));
  EdTotalRefrigeracion->setText(q(conUnDecimal(figuras->porcentajeRefrigeracion)));
  EdPorcenCal->setText(q(conUnDecimal(figuras->proporcionCalefaccion)));
  EdPorcenRef->setText(q(conUnDecimal(figuras->proporcionRefrigeracion)));
  guardarFiguras(p, *figuras);
  lbVeredicto->setText(QString::fromUtf8("El resultado promedio de los proyectos ") +
                       (p.cumple() ? "CUMPLE" : "NO CUMPLE") + " con la demanda");
  calculado_ = true;
}

void TForm1::InformeClick() {
  // The report is of the list shown, calculated as it is.
  if (!calculado_ || !proyectos_) {
    plataforma::mostrarMensaje("No hay un cálculo de la lista de proyectos que se muestra: pulse \"Calcular \" "
                               "antes de generar el informe.",
                               "Quenta", plataforma::Icono::Informacion);
    return;
  }
  const auto ruta = plataforma::dialogos().guardarFichero(
      "Guardar como", "PDF|*.PDF", Directorios::dameInstancia()->dameRutaDocumentos(""), "");
  if (!ruta || ruta->empty()) return;
  // A name typed without extension takes the dialog's own.
  const std::string fichero = Util::dameExtension(*ruta).empty() ? *ruta + ".PDF" : *ruta;
  if (escribirInformePromedio(*proyectos_, fichero)) lbInforme->setText("Informe guardado en " + q(fichero));
}
