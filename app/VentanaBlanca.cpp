#include "app/VentanaBlanca.h"

#include <QPalette>

TforVentanaBlanca::TforVentanaBlanca(QWidget* padre) : QMdiSubWindow(padre) {
  setObjectName("forVentanaBlanca");
  setWindowFlags(Qt::FramelessWindowHint);
  auto* fondo = new QWidget(this);
  fondo->setAutoFillBackground(true);
  QPalette p = fondo->palette();
  p.setColor(QPalette::Window, Qt::white);
  fondo->setPalette(p);
  setWidget(fondo);
  setWindowState(Qt::WindowMaximized);
}

void TforVentanaBlanca::mostrar() {
  showMaximized();
  lower();
}
