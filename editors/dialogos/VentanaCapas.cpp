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

TforVentanaCapas::TforVentanaCapas(QWidget* propietario, std::vector<std::string>& capas)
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
  for (const std::string& c : capas_) {
    auto* e = new QListWidgetItem(QString::fromStdString(c), checkcapas);
    e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
    e->setCheckState(Qt::Checked);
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

void elegirCapasDXF(std::vector<std::string>& capas) {
  TforVentanaCapas f(nullptr, capas);
  formularios::mostrarModal(f);
}
