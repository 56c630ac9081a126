#include "dbmanager/EntradaTesmo.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "core/Directorios.h"
#include "core/EntregaLibreria.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "dbmanager/TforPrincipal.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/qt/TraduccionesQt.h"

namespace entradaTesmo {
std::string lineaComandos(const std::vector<std::string>& argumentos) {
  std::string texto;
  for (std::size_t i = 1; i < argumentos.size(); ++i) {
    if (i > 1) texto += ' ';
    texto += argumentos[i];
  }
  return texto;
}

bool esEntregaDeVatro() {
  const char* v = std::getenv(entregaLibreria::kVariable);
  return v && std::string(v) == "1";
}

void informarExcepcion(const std::string& texto) { plataforma::informarErrorInesperado(texto); }

int ejecutar(QApplication& aplicacion, const std::vector<std::string>& argumentos) {
  int codigo = kSalidaExcepcion;
  try {
    Directorios* dir = Directorios::dameInstancia();
    if (!dir->estaCargado()) {
      if (!dir->configuracionDanada()) Error::dameInstancia()->mostrarError(Error::kNoExisteConfiguracion, "");
      return kSalidaInstalacion;
    }
    plataforma::ponRegistroErrores(dir->dameRutaTemporal("Tesmo.log"));
    // The program speaks Spanish, and so do Qt's own dialogs.
    plataforma::cargarTraduccionesQt(QStringLiteral("es"));
    {
      TforPrincipal ventana;
      ventana.showMaximized();
      ventana.abrirLineaComandos(lineaComandos(argumentos), esEntregaDeVatro());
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
