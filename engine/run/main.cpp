// ravix: the simulation engine.  It runs unattended from its command line
// (input, weather, climate zone, results, limit tables, defaults) and tells
// the caller how the run ended by its exit code (engine/README.md).  Started
// with a progress channel (engine/run/Avance.h) it reports there and starts
// at once; otherwise, with a display, it shows a small window while it
// works, and without one it runs the same run silently.
#include <csignal>
#include <cstdlib>
#include <QApplication>

#include "engine/run/Avance.h"
#include "engine/run/Ejecucion.h"
#include "engine/run/TPrincipal.h"

namespace {

bool hayPantalla() {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* valor = std::getenv(variable);
    if (valor && *valor) return true;
  }
  return false;
}

} // namespace

int main(int argc, char** argv) {
  // An empty command line does nothing.
  if (argc < 2) return motor::Ejecucion::Terminado;
  // A file grown past the size limit is a failed write, told like any other,
  // not a signal that ends the process without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  auto argumentos = motor::Ejecucion::Argumentos::desdeLinea(argc, argv);
  // A caller running two calculations at once gives one of them folders of
  // its own.
  for (const auto& [variable, carpeta] : {std::pair{"VATRO_TEMPORAL", &argumentos.carpetaTemporal},
                                          std::pair{"VATRO_RESULTADOS", &argumentos.carpetaResultados},
                                          std::pair{"VATRO_AUXILIAR", &argumentos.carpetaAuxiliar}})
    if (const char* valor = std::getenv(variable)) *carpeta = valor;
  motor::instalarCancelacion();

  if (const int canal = motor::AvanceCanal::descriptorPedido(); canal >= 0) {
    motor::AvanceCanal avance(canal);
    return motor::Ejecucion::ejecutarProtegido(argumentos, avance);
  }
  if (!hayPantalla()) {
    motor::AvanceSilencioso silencioso;
    return motor::Ejecucion::ejecutarProtegido(argumentos, silencioso);
  }
  QApplication aplicacion(argc, argv);
  motor::TPrincipal ventana;
  ventana.ponArgumentos(argumentos);
  ventana.show();
  aplicacion.exec();
  return ventana.codigoSalida();
}
