// Tesmo: the construction-database manager of the suite.
#include <string>
#include <vector>

#include "dbmanager/EntradaTesmo.h"
#include "library/Libreria.h"
#include "platform/qt/AvisosQt.h"

int main(int argc, char** argv) {
  AplicacionTesmo aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  Libreria::registrar();
  const std::vector<std::string> argumentos(argv, argv + argc);
  const int codigo = entradaTesmo::ejecutar(aplicacion, argumentos);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
