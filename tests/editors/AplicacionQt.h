#pragma once
// The Qt application of the editors' tests (made once, kept to the end).
#include <QApplication>

namespace pruebas {

inline void asegurarAplicacion() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char nombre[] = "test_editors";
  static char* argv[] = {nombre, nullptr};
  new QApplication(argc, argv);
}

}  // namespace pruebas
