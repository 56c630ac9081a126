#include "results/forms/Controles.h"

#include <QGridLayout>
#include <QEvent>
#include <QRadioButton>

GrupoOpciones::GrupoOpciones(const char* nombre, const QString& titulo, const QStringList& items,
                             int columnas, QWidget* padre)
    : QGroupBox(titulo, padre), grupo_(new QButtonGroup(this)) {
  setObjectName(nombre);
  auto* l = new QGridLayout(this);
  const int filas = (static_cast<int>(items.size()) + columnas - 1) / columnas;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    grupo_->addButton(b, i);
    l->addWidget(b, i % filas, i / filas);
  }
  if (!items.isEmpty()) grupo_->button(0)->setChecked(true);
  connect(grupo_, &QButtonGroup::idClicked, this, [this](int) {
    if (alCambiar) alCambiar();
  });
}

void GrupoOpciones::ponItemIndex(int i) {
  if (i < 0 && itemIndex() >= 0) {
    // No item chosen.
    grupo_->setExclusive(false);
    grupo_->checkedButton()->setChecked(false);
    grupo_->setExclusive(true);
    if (alCambiar) alCambiar();
    return;
  }
  if (i == itemIndex() || !grupo_->button(i)) return;
  grupo_->button(i)->setChecked(true);
  if (alCambiar) alCambiar();
}

ListaMarcas::ListaMarcas(const char* nombre, QWidget* padre) : QListWidget(padre) {
  setObjectName(nombre);
  connect(this, &QListWidget::itemChanged, this, [this] {
    if (alCambiar) alCambiar();
  });
}

void ListaMarcas::anadir(const QString& texto, bool si) {
  const QSignalBlocker b(this);
  auto* item = new QListWidgetItem(texto, this);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

bool ListaMarcas::marcado(int i) const { return item(i) && item(i)->checkState() == Qt::Checked; }

void ListaMarcas::marcar(int i, bool si) {
  if (item(i)) item(i)->setCheckState(si ? Qt::Checked : Qt::Unchecked);
}

DobleClic::DobleClic(QWidget* vigilado, std::function<void()> accion)
    : QObject(vigilado), accion_(std::move(accion)) {
  vigilado->installEventFilter(this);
}

bool DobleClic::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonDblClick && accion_) {
    accion_();
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}
