#include "editors/planos/TforVentanaPlanos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Util.h"
#include "core/bdPlanos.h"
#include "editors/planos/DialogosPlanos.h"
#include "editors/planos/Plano.h"
#include "editors/planos/TrabajoPlanos.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QPushButton* boton(QWidget* w, const char* texto, const char* nombre) {
  auto* b = new QPushButton(texto, w);
  b->setObjectName(nombre);
  return b;
}

} // namespace

TforVentanaPlanos::TforVentanaPlanos(QWidget* propietario, TrabajoPlanos* trabajo)
    : QWidget(propietario, Qt::Tool), trabajo_(trabajo) {
  setObjectName("forVentanaPlanos");
  setWindowTitle("Planos");
  gdPlanos = new QTableWidget(0, 4, this);
  gdPlanos->setObjectName("gdPlanos");
  gdPlanos->setHorizontalHeaderLabels({"      Planta", "      Fichero", "      Visible", "      Cota"});
  gdPlanos->verticalHeader()->hide();
  gdPlanos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gdPlanos->setSelectionBehavior(QAbstractItemView::SelectRows);
  int columna = 0;
  for (int ancho : {97, 191, 90, 79}) gdPlanos->setColumnWidth(columna++, ancho);
  btnAceptar = boton(this, "Aceptar", "btnAceptar");
  btnCargar = boton(this, "Cargar", "btnCargar");
  btnCalibrar = boton(this, "Puntos de Referencia", "btnCalibrar");
  btnEliminar = boton(this, "Eliminar", "btnEliminar");
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(gdPlanos, 1);
  auto* botones = new QHBoxLayout();
  for (QPushButton* b : {btnCargar, btnCalibrar, btnEliminar}) botones->addWidget(b);
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  capa->addLayout(botones);
  resize(480, 260);
  connect(gdPlanos, &QTableWidget::cellClicked, this, [this](int f, int c) { gdPlanosClick(f, c); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCargar, &QPushButton::clicked, this, [this] { btnCargarClick(); });
  connect(btnCalibrar, &QPushButton::clicked, this, [this] { btnCalibrarClick(); });
  connect(btnEliminar, &QPushButton::clicked, this, [this] { btnEliminarClick(); });
}

void TforVentanaPlanos::keyPressEvent(QKeyEvent* suceso) {
  if (suceso->key() == Qt::Key_Escape && suceso->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(suceso);
}

void TforVentanaPlanos::showEvent(QShowEvent* suceso) {
  QWidget::showEvent(suceso);
  FormShow();
}

std::string TforVentanaPlanos::celda(int fila, int columna) const {
  const QTableWidgetItem* c = gdPlanos->item(fila, columna);
  return c ? c->text().toStdString() : std::string();
}

void TforVentanaPlanos::ponCelda(int fila, int columna, const std::string& texto) {
  if (QTableWidgetItem* c = gdPlanos->item(fila, columna)) c->setText(q(texto));
  else gdPlanos->setItem(fila, columna, new QTableWidgetItem(q(texto)));
}

Plano* TforVentanaPlanos::planoDeFila(int fila) const {
  if (fila < 0 || fila >= gdPlanos->rowCount()) return nullptr;
  return hijoDeTipo<Plano>(bdPlanos::dameInstancia(), celda(fila, 0));
}

void TforVentanaPlanos::FormShow() {
  if (isMinimized()) showNormal();
  gdPlanos->setHorizontalHeaderLabels({"      Nombre", "      Fichero", "      Visible", "      Cota"});
  std::vector<std::string> nombres;
  bdPlanos::dameInstancia()->dameNombresHijos(nombres);
  gdPlanos->clearContents();
  gdPlanos->setRowCount(static_cast<int>(nombres.size()));
  for (int i = 0; i < static_cast<int>(nombres.size()); ++i) {
    ponCelda(i, 0, nombres[i]);
    if (Plano* p = planoDeFila(i)) {
      ponCelda(i, 1, p->dameFichero());
      ponCelda(i, 2, p->esVisible() ? "Si" : "No");
      ponCelda(i, 3, plataforma::formatoDecimales(p->dameCota(), 3));
    }
  }
}

void TforVentanaPlanos::gdPlanosClick(int fila, int columna) {
  Plano* plano = planoDeFila(fila);
  if (columna == 2) {
    const std::string visible = celda(fila, 2);
    if (visible.empty()) {
      ponCelda(fila, 2, "Si");
    } else if (visible == "No") {
      ponCelda(fila, 2, "Si");
      if (plano) plano->mostrarPlano();
    } else if (visible == "Si") {
      ponCelda(fila, 2, "No");
      if (plano) plano->ocultarPlano();
    }
  } else if (columna == 3 && fila >= 0) {
    float cota = 0;
    Util::convertirReal(celda(fila, 3), cota);
    {
      TforVentanaCotaPlano dialogo(this, cota);
      formularios::mostrarModal(dialogo);
    }
    ponCelda(fila, 3, plataforma::formatoDecimales(cota, 2));
    if (plano) plano->ponCota(cota);
    if (DestinoPlanos* d = trabajo_ ? trabajo_->destino() : nullptr) {
      if (d->renderer()) d->renderer()->ResetCameraClippingRange();
      d->renderizar();
    }
  }
}

void TforVentanaPlanos::btnCargarClick() {
  showMinimized();
  if (trabajo_) trabajo_->cargarPlano();
  close();
}

void TforVentanaPlanos::btnCalibrarClick() {
  Plano* plano = planoDeFila(gdPlanos->currentRow());
  if (!plano) {
    plataforma::mostrarMensaje(kSinPlano, "Error", plataforma::Icono::Error);
    return;
  }
  if (trabajo_) trabajo_->empezarReferencias(plano);
  close();
}

void TforVentanaPlanos::btnEliminarClick() {
  const int fila = gdPlanos->currentRow();
  if (fila < 0 || fila >= gdPlanos->rowCount()) {
    plataforma::mostrarMensaje(kSinPlano, "Error", plataforma::Icono::Error);
    return;
  }
  const std::string nombre = celda(fila, 0);
  if (plataforma::preguntar("¿Está seguro de que desea eliminar el elemento " + nombre + "?", "Confirmación",
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  Plano* plano = planoDeFila(fila);
  if (!plano) return;
  plano->ocultarPlano();
  if (trabajo_) trabajo_->olvidarPlano(plano);
  bdPlanos::dameInstancia()->eliminarHijo(plano);
  FormShow();
}

void TforVentanaPlanos::btnAceptarClick() {
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  close();
}
