#include "editors/dialogos/VentanaCapas.h"

#include <algorithm>

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/Modal.h"

void quitarCapasNoMarcadas(std::vector<std::string>& capas, const std::vector<std::string>& entradas,
                           const std::vector<bool>& marcadas) {
  for (std::size_t i = 0; i < entradas.size() && i < marcadas.size(); ++i) {
    if (marcadas[i]) continue;
    const auto it = std::find(capas.begin(), capas.end(), entradas[i]);
    if (it != capas.end()) capas.erase(it);
  }
}

TforVentanaCapas::TforVentanaCapas(QWidget* propietario, std::vector<std::string>& capas,
                                   const std::vector<bool>* marcadas)
    : QDialog(propietario), capas_(capas) {
  setObjectName("forVentanaCapas");
  setWindowTitle("Capas");
  // Closed only with its button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = new QLabel("Seleccione las capas que desea representar", this);
  Label1->setObjectName("Label1");
  QFont letra = Label1->font();
  letra.setPixelSize(15);
  Label1->setFont(letra);
  checkcapas = new QListWidget(this);
  checkcapas->setObjectName("checkcapas");
  for (std::size_t i = 0; i < capas_.size(); ++i) {
    auto* e = new QListWidgetItem(QString::fromStdString(capas_[i]), checkcapas);
    e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
    const bool marcada = !marcadas || i >= marcadas->size() || (*marcadas)[i];
    e->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  }
  Button1 = new QPushButton("Aceptar", this);
  Button1->setObjectName("Button1");
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(Label1);
  capa->addWidget(checkcapas);
  capa->addWidget(Button1, 0, Qt::AlignHCenter);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TforVentanaCapas::Button1Click() {
  std::vector<std::string> entradas;
  std::vector<bool> marcadas;
  for (int i = 0; i < checkcapas->count(); ++i) {
    entradas.push_back(checkcapas->item(i)->text().toStdString());
    marcadas.push_back(checkcapas->item(i)->checkState() == Qt::Checked);
  }
  quitarCapasNoMarcadas(capas_, entradas, marcadas);
  accept();
}

bool elegirCapasDXF(std::vector<std::string>& capas) {
  TforVentanaCapas f(nullptr, capas);
  return formularios::mostrarModal(f) == QDialog::Accepted;
}
