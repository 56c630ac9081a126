#pragma once
// What a run started by the main program reports while it works, and how it
// is stopped on request.
//
// The caller names a descriptor in the variable VATRO_AVANCE; the run then
// shows no window and writes one line per change to it:
//   "texto <what the run is doing>"   (UTF-8)
//   "posicion <0 to 100>"
//   "tabla <path>"   (the element table is complete there; see
//                     Progreso::anunciarTablaElementos)
// The caller reads them as they come.  A run asked to stop (SIGTERM or
// SIGINT, for example from the caller's "Cancelar") stops at its next sign
// of progress through the usual stop, with exit code Ejecucion::Cancelado.
#include <string>

#include "engine/base/Progreso.h"

namespace motor {

// Installs the stop on SIGTERM and SIGINT (once, at the program's start).
void instalarCancelacion();
// Stops the run (ParadaMotor with Ejecucion::Cancelado) when it was asked to.
void comprobarCancelacion();

// The run's progress on the descriptor, checking for a stop at each report.
class AvanceCanal : public Progreso {
 public:
  explicit AvanceCanal(int descriptor);
  // The descriptor VATRO_AVANCE names, when it is an open one; -1 otherwise.
  static int descriptorPedido();

  void ponTexto(const std::string& texto) override;
  void ponPosicion(int posicion) override;
  void procesarEventos() override { comprobarCancelacion(); }
  void anunciarTablaElementos(const std::string& ruta) override;

 private:
  void escribir(const std::string& linea);
  int descriptor_;
  int posicion_ = -1;
};

// No window and no channel: only the stop on request.
class AvanceSilencioso : public Progreso {
 public:
  void ponPosicion(int) override { comprobarCancelacion(); }
  void procesarEventos() override { comprobarCancelacion(); }
};

} // namespace motor
