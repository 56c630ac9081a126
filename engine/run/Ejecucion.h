#pragma once
// The run driver: one engine run from the command-line words to the last
// result file, in a fixed order.  The driver window (TPrincipal, ravix's window module)
// and the windowless entry both call ejecutarProtegido.
#include <string>
#include <vector>

#include "engine/base/Progreso.h"

namespace motor {

class Directorios;

class Ejecucion {
 public:
  // The six words of the command line, by position.
  struct Argumentos {
    std::string entrada;     // keyword input file (data folder)
    std::string meteo;       // weather file (weather folder)
    std::string zona;        // climate-zone code
    std::string resultados;  // results file (results folder)
    std::string tablas;      // limit-table file (library folder)
    std::string defectos = "defectos.inp";  // engine defaults file (library folder)
    // The installation: the folder of "config.ini" whose folders the run
    // takes (empty: the program's own folder).
    std::string carpetaPrograma;
    // Folders of the run's own for its logs, its results and the files it
    // puts beside the program (full paths; empty: the installation's), for
    // a run beside another one.
    std::string carpetaTemporal, carpetaResultados, carpetaAuxiliar;

    // argv[1] .. argv[6]; further words are ignored.
    static Argumentos desdeLinea(int argc, const char* const* argv);
  };

  // Exit codes of ravix (engine/README.md).
  enum Codigo : int {
    Terminado = 0,        // complete run (also: empty command line)
    AireHumedo = 1,       // the moist-air routine was asked for a quantity it lacks
    Requisitos = 2,       // stop after failed minimum requirements
    Parada = 3,           // every other stop
    SinConfiguracion = 4, // no "config.ini" in the current folder: nothing run
    FaltaFichero = 5,     // a file of the command line is missing: nothing run
    Cancelado = 6,        // stopped on request (SIGTERM, SIGINT) at a sign of progress
  };

  // The run, with every stop and unexpected exception turned into the exit
  // code (an unexpected exception is logged and gives Parada).  The driver
  // owns the run's objects and their context; they are destroyed in every
  // case.  The words of the files are turned into full paths.
  static int ejecutarProtegido(Argumentos argumentos, Progreso& progreso);

  // True when at least one of the four files is missing; reports each missing
  // one (with its word) on standard error, and gives the reports in
  // `textos` when asked.
  static bool prepararDirectorios(const Directorios& directorios, const std::string& entrada,
                                  const std::string& meteo, const std::string& tablas,
                                  const std::string& defectos, std::vector<std::string>* textos = nullptr);
  static bool existeFichero(const std::string& ruta);
};

} // namespace motor
