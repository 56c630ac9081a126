// Quenta: the averaged demand of several calculated projects.
#include "averaging/forms/EntradaQuenta.h"
#include "platform/qt/AvisosQt.h"

int main(int argc, char** argv) {
  entradaQuenta::AplicacionQuenta aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::ProcesosQt procesos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  plataforma::instalarProcesos(&procesos);
  const int codigo = entradaQuenta::ejecutar(aplicacion);
  plataforma::instalarProcesos(nullptr);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
