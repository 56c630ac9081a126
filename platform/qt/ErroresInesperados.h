#pragma once
// The programs' last word on an error nothing else caught.
#include <string>

#include <QApplication>

namespace plataforma {

// The log the unexpected errors go to, fixed when the program has its
// folders (they may be gone by the time an error is reported); empty: none.
void ponRegistroErrores(const std::string& ruta);

// Shows the error and appends it, with the date, to the log (to standard
// error when there is none or it cannot be written).
void informarErrorInesperado(const std::string& texto);

// An application whose event handlers' escaping exceptions are reported
// so, and the program goes on with its loop (the user's work stays open
// and can be saved).
class AplicacionProtegida : public QApplication {
 public:
  AplicacionProtegida(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace plataforma
