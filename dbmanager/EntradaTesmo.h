#pragma once
// The entry of Tesmo: the folders of the installation, the main window,
// the command line's database and the message loop.
#include <string>
#include <vector>

#include <QApplication>

#include "platform/qt/ErroresInesperados.h"

namespace entradaTesmo {

// Exit codes besides the loop's own 0.
inline constexpr int kSalidaInstalacion = 1;  // no "config.ini" (message shown)
inline constexpr int kSalidaExcepcion = 3;    // an unexpected exception reached the entry

// The command line's file: every argument after the program's name, joined
// by one blank (a path with blanks may arrive split).
std::string lineaComandos(const std::vector<std::string>& argumentos);

// Whether Vatro started the program on its project's library (the
// hand-off's variable set to "1").
bool esEntregaDeVatro();

// Shows an unexpected error and appends it, with the date, to "Tesmo.log"
// of the temporary folder (standard error when there is none).
void informarExcepcion(const std::string& texto);

// The whole run of the program; returns its exit code.
int ejecutar(QApplication& aplicacion, const std::vector<std::string>& argumentos);

}  // namespace entradaTesmo

// An exception that escapes an event handler is shown and logged, and the
// program goes on with its loop (the open databases can still be saved).
class AplicacionTesmo : public plataforma::AplicacionProtegida {
 public:
  using AplicacionProtegida::AplicacionProtegida;
};
