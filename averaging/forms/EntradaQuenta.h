#pragma once
// The entry of Quenta: the window over the installation beside the program.
#include <QApplication>

namespace entradaQuenta {

// Exit code of an installation without "config.ini".
constexpr int kSalidaInstalacion = 1;

// Without "config.ini" message 62 and kSalidaInstalacion; otherwise the
// window is shown and the application's loop runs until it closes.
int ejecutar(QApplication& aplicacion);

// An application whose event handlers' escaping errors are shown, and the
// program goes on.
class AplicacionQuenta : public QApplication {
 public:
  AplicacionQuenta(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override;
};

} // namespace entradaQuenta
