#include "averaging/forms/EntradaQuenta.h"

#include <exception>

#include "averaging/forms/TForm1.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "platform/Avisos.h"
#include "platform/qt/TraduccionesQt.h"

namespace entradaQuenta {

int ejecutar(QApplication& aplicacion) {
  if (!Directorios::dameInstancia()->estaCargado()) {
    Error::dameInstancia()->mostrarError(62);
    return kSalidaInstalacion;
  }
  // The program speaks Spanish, and so do Qt's own dialogs.
  plataforma::cargarTraduccionesQt(QStringLiteral("es"));
  TForm1 ventana;
  ventana.show();
  return aplicacion.exec();
}

bool AplicacionQuenta::notify(QObject* receptor, QEvent* evento) {
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::exception& e) {
    plataforma::mostrarMensaje(e.what(), "Error", plataforma::Icono::Error);
  } catch (...) {
    plataforma::mostrarMensaje("Ha ocurrido un error inesperado.", "Error", plataforma::Icono::Error);
  }
  return false;
}

} // namespace entradaQuenta
