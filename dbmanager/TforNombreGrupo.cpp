#include "dbmanager/TforNombreGrupo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dbmanager/VistaGestorBD.h"

TforNombreGrupo::TforNombreGrupo(QWidget* owner, VistaGestorBD* controlador)
    : QDialog(owner), controlador_(controlador) {
  setObjectName("TforNombreGrupo");
  setWindowTitle("Nuevo grupo");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  Label1 = new QLabel("Nombre del grupo", this);
  Label1->setObjectName("Label1");
  edGrupo = new QLineEdit("Grupo nuevo", this);
  edGrupo->setObjectName("edGrupo");
  edGrupo->setMaxLength(32);
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");

  auto* rejilla = new QGridLayout(this);
  rejilla->addWidget(Label1, 0, 0);
  rejilla->addWidget(edGrupo, 0, 1);
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  rejilla->addLayout(botones, 1, 0, 1, 2);
  edGrupo->setMinimumWidth(220);

  connect(btnAceptar, &QPushButton::clicked, this, &TforNombreGrupo::btnAceptarClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TforNombreGrupo::btnCancelarClick);
}

void TforNombreGrupo::btnAceptarClick() {
  if (controlador_ && controlador_->aceptarNombreGrupo()) accept();
}

void TforNombreGrupo::btnCancelarClick() { reject(); }
