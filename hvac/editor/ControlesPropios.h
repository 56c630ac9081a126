#pragma once
// The check box, drop-down list and radio button that the systems editor
// places at run time.  Each behaves as its Qt base and tells its change of
// state through `cambiado` (a click, a check by the program, a choice in the
// list), so that the editor's controller re-evaluates the computed fields
// and the enable conditions after every one.
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

class TChequeo : public QCheckBox {
  Q_OBJECT
 public:
  explicit TChequeo(QWidget* propietario);
 signals:
  void cambiado();
};

class TCombo : public QComboBox {
  Q_OBJECT
 public:
  // A list the user can only choose from.
  explicit TCombo(QWidget* propietario);
 signals:
  void cambiado();
};

class TRadio : public QRadioButton {
  Q_OBJECT
 public:
  explicit TRadio(QWidget* propietario);
 signals:
  void cambiado();
};
