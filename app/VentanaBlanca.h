#pragma once
// The blank backdrop of the main window's work area: a borderless,
// maximised child window that the working windows open over.  It takes no
// focus, and activated all the same (a click on it, the focus leaving a
// hidden control) it goes back under and gives the activation to the
// window on top, so that it never covers a working window.
#include <QMdiSubWindow>

class TforVentanaBlanca : public QMdiSubWindow {
  Q_OBJECT
 public:
  explicit TforVentanaBlanca(QWidget* padre = nullptr);
  // Shows it maximised behind the other child windows.
  void mostrar();

 private:
  void cederActivacion();
};
