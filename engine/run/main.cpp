// ravix: the simulation engine.  It runs unattended from its command line
// (input, weather, climate zone, results, limit tables, defaults) and tells
// the caller how the run ended by its exit code (engine/README.md).  Started
// with a progress channel (engine/run/Avance.h) it reports there and starts
// at once; otherwise, with a display, it shows a small window while it
// works (from the window's module beside it, VentanaRavix.h), and without
// one, or without that module, it runs the same run silently.
#include <dlfcn.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/run/Avance.h"
#include "engine/run/Ejecucion.h"
#include "engine/run/VentanaRavix.h"

namespace {

bool hayPantalla() {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* valor = std::getenv(variable);
    if (valor && *valor) return true;
  }
  return false;
}

// The window module's entry, from the folder of the program itself; null
// (with the loader's reason on standard error) when it cannot be loaded.
motor::EntradaVentana entradaVentana() {
  std::string programa(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", programa.data(), programa.size());
  if (n <= 0 || std::size_t(n) >= programa.size()) return nullptr;
  programa.resize(std::size_t(n));
  const std::string modulo = programa.substr(0, programa.rfind('/') + 1) + motor::kModuloVentana;
  // Never unloaded: the windowing libraries stay until the process ends.
  void* biblioteca = ::dlopen(modulo.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entrada = biblioteca ? ::dlsym(biblioteca, motor::kEntradaVentana) : nullptr;
  if (!entrada) std::fprintf(stderr, "ravix: sin ventana: %s\n", ::dlerror());
  return reinterpret_cast<motor::EntradaVentana>(entrada);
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
  if (hayPantalla()) {
    if (const motor::EntradaVentana mostrar = entradaVentana()) {
      const motor::EjecucionVentana ejecucion{
          [&argumentos](motor::Progreso& progreso) { return motor::Ejecucion::ejecutarProtegido(argumentos, progreso); },
          [] { motor::comprobarCancelacion(); }};
      return mostrar(argc, argv, ejecucion);
    }
  }
  motor::AvanceSilencioso silencioso;
  return motor::Ejecucion::ejecutarProtegido(argumentos, silencioso);
}
