#pragma once
// The developer's window of the systems editor: it builds any section of
// "control.txt" whose name is typed, in an editor window of its own, to see
// how the section's controls come out.  The program makes it at start and
// keeps it hidden; no command shows it.
#include <string>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class vistaGeneral;

class TFormPrueba : public QDialog {
  Q_OBJECT
 public:
  explicit TFormPrueba(QWidget* propietario = nullptr);

  // "Probar": a new controller, independent of the editor's own, with the
  // section typed in Edit1, its window shown.  A section that is missing
  // (or a file that cannot be read) is told by the controller, and its
  // window goes.  The controller goes with its window once that is closed.
  // The controller made, null when the section could not be built.
  vistaGeneral* btnEjecutarClick();

  QLineEdit* Edit1 = nullptr;
  QPushButton* btnEjecutar = nullptr;

 protected:
  // Enter in Edit1 runs "Probar"; other keys are typed as usual.
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The program's one instance, made with the other long-lived windows.
extern TFormPrueba* FormPrueba;
