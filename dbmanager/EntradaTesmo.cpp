#include "dbmanager/EntradaTesmo.h"

#include <QDateTime>

#include <cstdio>
#include <exception>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "dbmanager/TforPrincipal.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"

namespace entradaTesmo {
namespace {

// The log of unexpected errors, fixed once the folders are known.
std::string& rutaRegistro() {
  static std::string ruta;
  return ruta;
}

}  // namespace

std::string lineaComandos(const std::vector<std::string>& argumentos) {
  std::string texto;
  for (std::size_t i = 1; i < argumentos.size(); ++i) {
    if (i > 1) texto += ' ';
    texto += argumentos[i];
  }
  return texto;
}

void informarExcepcion(const std::string& texto) {
  const std::string linea =
      QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm:ss").toStdString() + " " + texto + "\n";
  bool escrito = false;
  if (!rutaRegistro().empty()) escrito = plataforma::anadirTexto(rutaRegistro(), linea);
  if (!escrito) std::fputs(linea.c_str(), stderr);
  plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error);
}

int ejecutar(QApplication& aplicacion, const std::vector<std::string>& argumentos) {
  int codigo = kSalidaExcepcion;
  try {
    Directorios* dir = Directorios::dameInstancia();
    if (!dir->estaCargado()) {
      Error::dameInstancia()->mostrarError(Error::kNoExisteConfiguracion, "");
      return kSalidaInstalacion;
    }
    rutaRegistro() = dir->dameRutaTemporal("Tesmo.log");
    {
      TforPrincipal ventana;
      ventana.showMaximized();
      ventana.abrirLineaComandos(lineaComandos(argumentos));
      codigo = aplicacion.exec();
    }
  } catch (const std::exception& e) {
    informarExcepcion(e.what());
    codigo = kSalidaExcepcion;
  } catch (...) {
    informarExcepcion("Ha ocurrido un error inesperado.");
    codigo = kSalidaExcepcion;
  }
  Idioma::destruirInstancia();
  FicheroLog::destruirInstancia();
  Error::destruirInstancia();
  Directorios::destruirInstancia();
  return codigo;
}

}  // namespace entradaTesmo

bool AplicacionTesmo::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    entradaTesmo::informarExcepcion(e.what());
  } catch (...) {
    entradaTesmo::informarExcepcion("Ha ocurrido un error inesperado.");
  }
  return false;
}
