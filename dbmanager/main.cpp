// Tesmo: the construction-database manager of the suite.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "dbmanager/EntradaTesmo.h"
#include "library/Libreria.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"

int main(int argc, char** argv) {
  // A file grown past the size limit is a failed write, told as a full
  // disk is, not a signal that ends the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Taken before the program moves to its own folder.
  std::error_code ec;
  const std::filesystem::path carpetaInicial = std::filesystem::current_path(ec);
  AplicacionTesmo aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  Libreria::registrar();
  std::vector<std::string> argumentos{argv[0]};
  if (argc > 1)
    argumentos.push_back(plataforma::rutaLineaComandos(std::vector<std::string>(argv, argv + argc), carpetaInicial));
  const int codigo = entradaTesmo::ejecutar(aplicacion, argumentos);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
