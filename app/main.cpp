// Vatro: the main program of the suite.
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Entrada.h"
#include "app/VentanasVatro.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/planos/Plano.h"
#include "hvac/Climatizacion.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "results/Resultados.h"
#include "results/compliance/ResultadosVatro.h"

int main(int argc, char** argv) {
  // A file grown past the size limit is a failed write, told as a full
  // disk is, not a signal that ends the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  // Taken before the program moves to its own folder.
  std::error_code ec;
  const std::filesystem::path carpetaInicial = std::filesystem::current_path(ec);
  BCBvtkRenderWindow::prepararFormato();
  AplicacionVatro aplicacion(argc, argv);
  plataforma::AvisosQt avisos;
  plataforma::DialogosQt dialogos;
  plataforma::ProcesosQt procesos;
  plataforma::instalarAvisos(&avisos);
  plataforma::instalarDialogos(&dialogos);
  plataforma::instalarProcesos(&procesos);
  Libreria::registrar();
  Modelo::registrar();
  Climatizacion::registrar();
  Resultados::registrar();
  ResultadosVatro::registrar();
  Plano::registrar();
  // The program's windows, each its own.
  VentanasVatro ventanas;

  std::vector<std::string> argumentos{argv[0]};
  if (argc > 1)
    argumentos.push_back(plataforma::rutaLineaComandos(std::vector<std::string>(argv, argv + argc), carpetaInicial));
  const int codigo = entrada::ejecutar(aplicacion, argumentos, ventanas.servicios());

  plataforma::instalarProcesos(nullptr);
  plataforma::instalarDialogos(nullptr);
  plataforma::instalarAvisos(nullptr);
  return codigo;
}
