#pragma once
// The entry of Vatro: the edition and language of the installation, the main
// window's creation, the command line's project and the message loop.
#include <string>
#include <vector>

#include <QApplication>

#include "platform/qt/ErroresInesperados.h"

#include "app/VentanaPrincipal.h"

namespace entrada {

// Exit codes besides the loop's own 0.
inline constexpr int kSalidaInstalacion = 1;  // start-up stopped (message shown)
inline constexpr int kSalidaExcepcion = 3;    // an unexpected exception reached the entry

// The least time, in milliseconds, the splash stays up before the main
// window shows (counted from the splash's showing, the open included).
inline constexpr int kPausaSplash = 300;

// "EDICION" and "IDIOMA" of "config.ini" (absent or not a number: 0) are
// given to the edition and language singletons.
void leerEdicionIdioma(const std::string& rutaIni);

// The language of Qt's own texts for the program's language: Spanish, but
// for the English installation.
QString lenguaQt(unsigned char idioma);

// The command line's project: every argument after the program's name,
// joined by one blank (an empty text when there is none).
std::string lineaComandos(const std::vector<std::string>& argumentos);

// Shows an unexpected error and appends it, with the date, to "Vatro.log" of
// the temporary folder (standard error when there is none).
void informarExcepcion(const std::string& texto);

// The whole run of the program; returns its exit code.
int ejecutar(QApplication& aplicacion, const std::vector<std::string>& argumentos,
             TforVentanaPrincipal::Servicios servicios = {});

}  // namespace entrada

// The application of the programs: an exception that escapes an event
// handler is shown and logged, and the program goes on with its loop (the
// user's work stays open and can be saved).
class AplicacionVatro : public plataforma::AplicacionProtegida {
 public:
  using AplicacionProtegida::AplicacionProtegida;
};
