#pragma once
// The driver window is a module of its own, loaded only when ravix is run by
// hand with a display: a run from the main program (its progress channel)
// or without a display loads no windowing library, which would cost every
// run some 9 ms of loading and relocating before it starts.  The module
// sits beside the program; ravix finds its entry by name.
#include <functional>

#include "engine/base/Progreso.h"

namespace motor {

// The run the window makes once shown, and the stop on request it checks
// at each sign of progress.  Given by the program, so that the module holds
// nothing of the engine itself.
struct EjecucionVentana {
  std::function<int(Progreso&)> ejecutar;  // the run's exit code
  std::function<void()> comprobarParada;   // throws the engine's stop when asked to
};

inline constexpr const char* kModuloVentana = "libravix_ventana.so";
inline constexpr const char* kEntradaVentana = "ravixMostrarVentana";
// The entry: makes the application and the window, shows it, runs the run
// once it is painted and gives its exit code when the window has closed.
using EntradaVentana = int (*)(int& argc, char** argv, const EjecucionVentana& ejecucion);

} // namespace motor
