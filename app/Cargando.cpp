#include "app/Cargando.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TCargando::TCargando(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("Cargando");
  setWindowTitle("Cargando ...");
  setWindowModality(Qt::ApplicationModal);
  Label1 = new QLabel("Por favor espere ...", this);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignCenter);
  // No range: the bar moves without end and shows no percentage.
  BarraPR = new QProgressBar(this);
  BarraPR->setObjectName("BarraPR");
  BarraPR->setRange(0, 0);
  BarraPR->setTextVisible(false);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Label1);
  capa->addWidget(BarraPR);
  setMinimumSize(220, 66);
}

void TCargando::mostrarSobre(QWidget* centro) {
  adjustSize();
  if (centro) move(centro->geometry().center() - rect().center());
  show();
  // Painted now: the reading that follows lets no event run.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
