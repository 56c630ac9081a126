// Quenta: the averaged demand of several calculated projects.
#include <csignal>

#include "averaging/forms/EntradaQuenta.h"
#include "platform/qt/AvisosQt.h"

int main(int argc, char** argv) {
  // A file grown past the size limit is a failed write, told as a full
  // disk is, not a signal that ends the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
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
