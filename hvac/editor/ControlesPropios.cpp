#include "hvac/editor/ControlesPropios.h"

TChequeo::TChequeo(QWidget* propietario) : QCheckBox(propietario) {
  connect(this, &QCheckBox::toggled, this, &TChequeo::cambiado);
}

TCombo::TCombo(QWidget* propietario) : QComboBox(propietario) {
  setEditable(false);
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &TCombo::cambiado);
}

TRadio::TRadio(QWidget* propietario) : QRadioButton(propietario) {
  connect(this, &QRadioButton::toggled, this, &TRadio::cambiado);
}
