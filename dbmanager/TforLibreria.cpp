#include "dbmanager/TforLibreria.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dbmanager/VistaGestorBD.h"

namespace {

template <class W>
W* con(W* w, const char* nombre) {
  w->setObjectName(nombre);
  return w;
}

QListWidget* lista(QWidget* padre, const char* nombre) {
  auto* l = con(new QListWidget(padre), nombre);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setMinimumSize(220, 260);
  return l;
}

}  // namespace

TforLibreria::TforLibreria(QWidget* owner, VistaGestorBD* controlador)
    : QDialog(owner), controlador_(controlador) {
  setObjectName("TforLibreria");
  setWindowTitle(QString::fromUtf8("Elementos de la librería"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  edTipo = con(new QLineEdit(this), "edTipo");
  edTipo->setEnabled(false);
  edTipo->setMinimumWidth(260);
  cbGrupo = con(new QComboBox(this), "cbGrupo");
  lbNSeleccionados = lista(this, "lbNSeleccionados");
  lbSeleccionados = lista(this, "lbSeleccionados");
  btnAgregar = con(new QPushButton(">", this), "btnAgregar");
  btnAgregarTodo = con(new QPushButton(">>", this), "btnAgregarTodo");
  btnEliminar = con(new QPushButton("<", this), "btnEliminar");
  btnEliminarTodo = con(new QPushButton("<<", this), "btnEliminarTodo");
  btnAceptar = con(new QPushButton("&Aceptar", this), "btnAceptar");
  btnCancelar = con(new QPushButton("&Cancelar", this), "btnCancelar");
  btnCancelar->setDefault(true);

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(new QLabel("Tipo", this), 0, 0);
  rejilla->addWidget(edTipo, 0, 1);
  rejilla->addWidget(new QLabel("Grupo", this), 1, 0);
  rejilla->addWidget(cbGrupo, 1, 1);
  rejilla->addWidget(new QLabel("Elementos:", this), 2, 0, 1, 2);
  rejilla->addWidget(lbNSeleccionados, 3, 0, 1, 2);
  auto* movimientos = new QVBoxLayout;
  movimientos->addStretch();
  for (QPushButton* b : {btnAgregar, btnAgregarTodo, btnEliminar, btnEliminarTodo}) {
    b->setFixedWidth(40);
    movimientos->addWidget(b);
  }
  movimientos->addStretch();
  rejilla->addLayout(movimientos, 3, 2);
  rejilla->addWidget(new QLabel("Elementos seleccionados", this), 2, 3);
  rejilla->addWidget(lbSeleccionados, 3, 3);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  rejilla->addLayout(botones, 4, 0, 1, 4);

  connect(btnAgregar, &QPushButton::clicked, this, &TforLibreria::btnAgregarClick);
  connect(btnAgregarTodo, &QPushButton::clicked, this, &TforLibreria::btnAgregarTodoClick);
  connect(btnEliminar, &QPushButton::clicked, this, &TforLibreria::btnEliminarClick);
  connect(btnEliminarTodo, &QPushButton::clicked, this, &TforLibreria::btnEliminarTodoClick);
  connect(cbGrupo, &QComboBox::currentTextChanged, this, &TforLibreria::cbGrupoChange);
  connect(btnAceptar, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TforLibreria::filtrar() {
  if (controlador_) controlador_->filtrarPorGrupo(cbGrupo->currentText().toStdString());
}

void TforLibreria::btnAgregarClick() {
  if (!controlador_) return;
  controlador_->agregar();
  filtrar();
}

void TforLibreria::btnAgregarTodoClick() {
  if (!controlador_) return;
  controlador_->agregarTodo();
  filtrar();
}

void TforLibreria::btnEliminarClick() {
  if (!controlador_) return;
  controlador_->quitar();
  filtrar();
}

void TforLibreria::btnEliminarTodoClick() {
  if (!controlador_) return;
  controlador_->quitarTodo();
  filtrar();
}

void TforLibreria::cbGrupoChange() {
  if (!cbGrupo->currentText().isEmpty()) filtrar();
}
