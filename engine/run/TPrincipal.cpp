#include "engine/run/TPrincipal.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QShowEvent>

namespace motor {

TPrincipal::TPrincipal() : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Principal");
  setWindowTitle("Calculando ...");
  setFixedSize(498, 161);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setGeometry(16, 16, 465, 129);

  Label1 = new QLabel(Panel1);
  Label1->setObjectName("Label1");
  Label1->setGeometry(16, 24, 433, 24);

  pbBarra = new QProgressBar(Panel1);
  pbBarra->setObjectName("pbBarra");
  pbBarra->setRange(0, 100);
  pbBarra->setValue(0);
  pbBarra->setGeometry(16, 72, 433, 24);

  // The run starts as soon as the shown window has been painted: a timer of
  // no delay fires once the event loop has handled the show, so nothing is
  // waited for before the work begins.
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(0);
  Timer1->setSingleShot(true);
  QObject::connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

  if (const QScreen* pantalla = QApplication::primaryScreen())
    move(pantalla->availableGeometry().center() - rect().center());
}

void TPrincipal::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (!evento->spontaneous()) Timer1->start();
}

void TPrincipal::Timer1Timer() {
  Timer1->stop();
  QApplication::processEvents();
  if (ejecucion_.ejecutar) codigo_ = ejecucion_.ejecutar(*this);
  close();
}

void TPrincipal::ponTexto(const std::string& texto) { Label1->setText(QString::fromStdString(texto)); }

void TPrincipal::ponPosicion(int posicion) {
  if (ejecucion_.comprobarParada) ejecucion_.comprobarParada();
  pbBarra->setValue(posicion);
}

void TPrincipal::procesarEventos() {
  QApplication::processEvents();
  if (ejecucion_.comprobarParada) ejecucion_.comprobarParada();
}

} // namespace motor
