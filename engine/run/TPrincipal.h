#pragma once
// The driver window of ravix: a label and a progress bar while the run works.
// Shortly after it shows, its timer runs the whole calculation once; then the
// window closes and the program ends.  It lives in the window's module
// (VentanaRavix.h) and is handed the run it makes.
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>

#include "engine/run/Ejecucion.h"
#include "engine/run/VentanaRavix.h"
#include "engine/base/Progreso.h"

class QFrame;

namespace motor {

class TPrincipal : public QWidget, public Progreso {
 public:
  TPrincipal();

  // The run it makes once shown, with itself as the run's progress.
  void ponEjecucion(const EjecucionVentana& ejecucion) { ejecucion_ = ejecucion; }
  // Exit code of the run, once it has run.
  int codigoSalida() const { return codigo_; }

  // Progreso
  void ponTexto(const std::string& texto) override;
  void ponPosicion(int posicion) override;
  void procesarEventos() override;

 protected:
  void showEvent(QShowEvent* evento) override;  // FormShow: starts the timer

 private:
  void Timer1Timer();

  QFrame* Panel1;
  QLabel* Label1;
  QProgressBar* pbBarra;
  QTimer* Timer1;

  EjecucionVentana ejecucion_;
  int codigo_ = Ejecucion::Terminado;
};

} // namespace motor
