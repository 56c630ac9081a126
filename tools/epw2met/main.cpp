// epw2met: writes the engine's text weather file from an EnergyPlus
// weather file.
//   epw2met <input.epw> <output> [first line]
#include <cstdio>
#include <string>

#include "platform/Ficheros.h"
#include "tools/epw2met/ConversorEpw.h"

// Reads the whole input into memory, converts it there and writes the output last, so input that
// cannot be read or converted leaves an existing output file untouched; the exit status is 2 for
// missing arguments and 1 for a failed step.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: epw2met <entrada.epw> <salida> [primera línea]\n");
    return 2;
  }
  std::string epw;
  if (!plataforma::leerTexto(argv[1], epw)) {
    std::fprintf(stderr, "epw2met: no se puede leer %s\n", argv[1]);
    return 1;
  }
  const std::string origen =
      argc > 3 ? std::string(argv[3])
               : "Convertido con epw2met desde " + plataforma::rutaLocal(argv[1]).filename().string();
  std::string salida, error;
  if (!epw2met::convertir(epw, origen, salida, error)) {
    std::fprintf(stderr, "epw2met: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  if (!plataforma::escribirTexto(argv[2], salida)) {
    std::fprintf(stderr, "epw2met: no se puede escribir %s\n", argv[2]);
    return 1;
  }
  return 0;
}
