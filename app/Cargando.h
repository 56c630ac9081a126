#pragma once
// The wait window shown while a project file is read: "Cargando ...", a
// label and an endless bar.  While it shows it is modal to the whole
// program, so no command of another window reaches a model that is being
// built.
#include <QDialog>

class QLabel;
class QProgressBar;

class TCargando : public QDialog {
 public:
  explicit TCargando(QWidget* owner = nullptr);

  // Shows the window centred on `centro` (the main form) and paints it
  // before the caller goes on with its work.
  void mostrarSobre(QWidget* centro);

  QLabel* Label1;
  QProgressBar* BarraPR;
};
