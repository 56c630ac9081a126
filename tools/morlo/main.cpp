// morlo: the systems-simulation engine (see Morlo.h); its log "Morlo.log"
// goes beside the program.
#include <string>
#include <vector>

#include "platform/Ficheros.h"
#include "tools/morlo/Morlo.h"

int main(int argc, char** argv) {
  return morlo::ejecutar(std::vector<std::string>(argv + 1, argv + argc),
                         (plataforma::carpetaEjecutable() / "Morlo.log").string());
}
