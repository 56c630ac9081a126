#pragma once
// The blank backdrop of the main window's work area: a borderless,
// maximised child window that the working windows open over.
#include <QMdiSubWindow>

class TforVentanaBlanca : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit TforVentanaBlanca(QWidget* padre = nullptr);
  // Shows it maximised behind the other child windows.
  void mostrar();
};
