// morlo: the systems-simulation engine (see Morlo.h); its log "Morlo.log"
// goes beside the program.
#include <csignal>
#include <string>
#include <vector>

#include "platform/Ficheros.h"
#include "tools/morlo/Morlo.h"

int main(int argc, char** argv) {
  // A file grown past the size limit is a failed write, told as a full
  // disk is, not a signal that ends the program without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  return morlo::ejecutar(std::vector<std::string>(argv + 1, argv + argc),
                         (plataforma::carpetaEjecutable() / "Morlo.log").string());
}
