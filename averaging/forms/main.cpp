// Quenta: the averaged demand of several calculated projects.
#include <QApplication>

#include "averaging/forms/TForm1.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "platform/qt/AvisosQt.h"

int main(int argc, char** argv) {
  QApplication aplicacion(argc, argv);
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
