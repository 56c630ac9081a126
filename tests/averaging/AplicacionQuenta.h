#pragma once
// The one QApplication of the averaging tests.
#include <QApplication>

namespace pruebas {

inline QApplication& aplicacionQuenta() {
  static int argc = 1;
  static char nombre[] = "test_averaging";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);  // lives to the end
  return *app;
}

} // namespace pruebas
