// Quenta: the averaged demand of several calculated projects.
#include <exception>

#include <QApplication>

#include "averaging/forms/TForm1.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "platform/qt/AvisosQt.h"

namespace {

// An error that escapes an event handler is shown and the program goes on.
class AplicacionQuenta : public QApplication {
 public:
  AplicacionQuenta(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receptor, QEvent* evento) override {
    try {
      return QApplication::notify(receptor, evento);
    } catch (const std::exception& e) {
      plataforma::mostrarMensaje(e.what(), "Error", plataforma::Icono::Error);
    } catch (...) {
      plataforma::mostrarMensaje("Ha ocurrido un error inesperado.", "Error", plataforma::Icono::Error);
    }
    return false;
  }
};

} // namespace

int main(int argc, char** argv) {
  AplicacionQuenta aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::ProcesosQt procesos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  plataforma::instalarProcesos(&procesos);
  int codigo = 1;
  if (!Directorios::dameInstancia()->estaCargado()) {
    Error::dameInstancia()->mostrarError(62);
  } else {
    TForm1 ventana;
    ventana.show();
    codigo = aplicacion.exec();
  }
  plataforma::instalarProcesos(nullptr);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
