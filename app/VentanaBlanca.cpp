#include "app/VentanaBlanca.h"

#include <QMdiArea>
#include <QPalette>
#include <QTimer>

TforVentanaBlanca::TforVentanaBlanca(QWidget* padre) : QMdiSubWindow(padre) {
  setObjectName("forVentanaBlanca");
  setWindowFlags(Qt::FramelessWindowHint);
  auto* fondo = new QWidget(this);
  fondo->setAutoFillBackground(true);
  QPalette p = fondo->palette();
  p.setColor(QPalette::Window, Qt::white);
  fondo->setPalette(p);
  fondo->setFocusPolicy(Qt::NoFocus);
  setFocusPolicy(Qt::NoFocus);
  setWidget(fondo);
  setWindowState(Qt::WindowMaximized);
  // After the area has raised it.
  connect(this, &QMdiSubWindow::aboutToActivate, this,
          [this] { QTimer::singleShot(0, this, [this] { cederActivacion(); }); });
}

void TforVentanaBlanca::cederActivacion() {
  QMdiArea* area = mdiArea();
  if (!area || area->activeSubWindow() != this) return;
  const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
  for (auto i = pila.crbegin(); i != pila.crend(); ++i)
    if (*i != this && (*i)->isVisible()) {
      lower();
      area->setActiveSubWindow(*i);
      return;
    }
}

void TforVentanaBlanca::mostrar() {
  showMaximized();
  lower();
}
