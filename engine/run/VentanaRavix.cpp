// The driver window's module (VentanaRavix.h): the application, the window
// and its event loop.
#include "engine/run/VentanaRavix.h"

#include <QApplication>

#include "engine/run/TPrincipal.h"

extern "C" __attribute__((visibility("default"))) int ravixMostrarVentana(int& argc, char** argv,
                                                                          const motor::EjecucionVentana& ejecucion) {
  QApplication aplicacion(argc, argv);
  motor::TPrincipal ventana;
  ventana.ponEjecucion(ejecucion);
  ventana.show();
  aplicacion.exec();
  return ventana.codigoSalida();
}

// The entry has the type the program calls it through.
static_assert(std::is_same_v<decltype(&ravixMostrarVentana), motor::EntradaVentana>);
