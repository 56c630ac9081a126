#include "app/VentanaCalculo.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TforVentanaCalculo::TforVentanaCalculo(QWidget* propietario, const std::vector<std::string>& etapas)
    : QDialog(propietario, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("forVentanaCalculo");
  setWindowTitle("Calculando ...");
  setWindowModality(Qt::WindowModal);
  setMinimumWidth(480);

  auto* capa = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  for (std::size_t i = 0; i < etapas.size(); ++i) {
    auto* etiqueta = new QLabel(QString::fromStdString(etapas[i]), this);
    etiqueta->setObjectName(QString("lbEtapa%1").arg(i));
    etiqueta->setEnabled(false);
    auto* barra = new QProgressBar(this);
    barra->setObjectName(QString("pbEtapa%1").arg(i));
    barra->setRange(0, 100);
    barra->setValue(0);
    rejilla->addWidget(etiqueta, static_cast<int>(i), 0);
    rejilla->addWidget(barra, static_cast<int>(i), 1);
    etiquetas_.push_back(etiqueta);
    barras_.push_back(barra);
  }
  textos_.resize(etapas.size());
  rejilla->setColumnStretch(1, 1);
  capa->addLayout(rejilla);

  lbTexto = new QLabel(this);
  lbTexto->setObjectName("lbTexto");
  capa->addWidget(lbTexto);

  auto* botones = new QDialogButtonBox(this);
  btnCancelar = botones->addButton(QString::fromUtf8("Cancelar"), QDialogButtonBox::RejectRole);
  btnCancelar->setObjectName("btnCancelar");
  capa->addWidget(botones);
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  pintura_.setSingleShot(true);
  connect(&pintura_, &QTimer::timeout, this, [this] { pintar(); });
}

void TforVentanaCalculo::pintar() {
  desdePintura_.start();
  setUpdatesEnabled(true);
  // Now: a posted repaint would find the updates off again, the next line
  // come first.
  repaint();
}

QProgressBar* TforVentanaCalculo::barra(int etapa) const {
  return etapa >= 0 && etapa < etapas() ? barras_[static_cast<std::size_t>(etapa)] : nullptr;
}

QLabel* TforVentanaCalculo::etiqueta(int etapa) const {
  return etapa >= 0 && etapa < etapas() ? etiquetas_[static_cast<std::size_t>(etapa)] : nullptr;
}

void TforVentanaCalculo::avanzar(int etapa, int posicion, const std::string& texto) {
  QProgressBar* b = barra(etapa);
  if (!b) return;
  // Soon after a painting the bars and the text change unseen (a bar's new
  // value would repaint it there and then); the window is painted again
  // when the interval is over.
  if (desdePintura_.isValid() && !desdePintura_.hasExpired(kIntervaloPintura)) {
    if (updatesEnabled()) setUpdatesEnabled(false);
    if (!pintura_.isActive())
      pintura_.start(static_cast<int>(std::max<qint64>(0, kIntervaloPintura - desdePintura_.elapsed())));
  } else if (!pintura_.isActive()) {
    desdePintura_.start();
  }
  etiqueta(etapa)->setEnabled(true);
  b->setValue(std::clamp(posicion, 0, 100));
  // Two stages that run at once report by turns: only a change is shown,
  // so the text does not swap (and the window is not laid out again) at
  // every report.
  std::string& anterior = textos_[static_cast<std::size_t>(etapa)];
  if (!texto.empty() && texto != anterior) lbTexto->setText(QString::fromStdString(texto));
  anterior = texto;
}

void TforVentanaCalculo::btnCancelarClick() {
  if (cancelado_) return;
  cancelado_ = true;
  btnCancelar->setEnabled(false);
  lbTexto->setText(QString::fromUtf8("Cancelando el cálculo ..."));
}

void TforVentanaCalculo::reject() { btnCancelarClick(); }
