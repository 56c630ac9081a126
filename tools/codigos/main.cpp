// vazazo_codigos: writes the verification codes of the installation it stands in
// (the weather-code lists, then the installation codes of the editions), as
// the build's data step does; or, given calls, makes them one after another
// and prints each result on a line "RESULTADO <value>":
//
//   vazazo_codigos escribir 0 comparar 0 verificarCodigoMeteo Bilbao Bilbao.met 0
//
// It is linked to the library as the main program is.  Without calls it
// fails (exit code 1, each missing file named on the error output) when an
// edition's list names a file the installation lacks: the build's data step
// stops there rather than lay out an installation whose codes are never
// written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "vazazo/Codigo.h"
#include "vazazo/vazazo.h"

namespace {

void resultado(long valor) { std::printf("\nRESULTADO %ld\n", valor); }

unsigned char octeto(const char* t) { return static_cast<unsigned char>(std::strtoul(t, nullptr, 10)); }

// The files of the editions' lists that the installation lacks, each named
// on the error output; their number.
int faltan() {
  Directorios* carpetas = Directorios::dameInstancia();
  int n = 0;
  for (unsigned char modo : {0, 2, 4}) {
    for (const std::string& f : Codigo::ficherosInstalacion(modo)) {
      if (plataforma::buscarFichero(carpetas->dameRutaLibreria(f))) continue;
      std::fprintf(stderr, "vazazo_codigos: falta el fichero %s de la edicion %d\n",
                   carpetas->dameRutaLibreria(f).c_str(), modo);
      ++n;
    }
  }
  Directorios::destruirInstancia();
  return n;
}

int uso() {
  std::fprintf(stderr,
               "uso: vazazo_codigos [escribir M | comparar M | escribirCodigo INFORME | compararCodigoPDF INFORME |\n"
               "                     escribirCodigoFichero FICHERO TIPO | dameCodigo FICHERO | crearCodigoMeteo I |\n"
               "                     verificarCodigoMeteo LOCALIDAD FICHERO I] ...\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  if (argc == 1) {
    // The weather lists are installation files of the codes that follow.
    const int meteo = crearCodigoMeteo(0) + crearCodigoMeteo(2);
    const int instalacion = escribir(0) + escribir(2) + escribir(4);
    std::printf("\nListas de codigos meteorologicos: %d; codigos de instalacion: %d\n", meteo, instalacion);
    std::fflush(stdout);
    return faltan() == 0 && meteo == 2 && instalacion == 3 ? 0 : 1;
  }
  for (int i = 1; i < argc;) {
    const std::string f = argv[i++];
    const int quedan = argc - i;
    if (f == "escribir" && quedan >= 1) {
      resultado(escribir(octeto(argv[i++])));
    } else if (f == "comparar" && quedan >= 1) {
      resultado(comparar(octeto(argv[i++])));
    } else if (f == "escribirCodigo" && quedan >= 1) {
      resultado(escribirCodigo(argv[i++]));
    } else if (f == "compararCodigoPDF" && quedan >= 1) {
      resultado(compararCodigoPDF(argv[i++]));
    } else if (f == "escribirCodigoFichero" && quedan >= 2) {
      resultado(escribirCodigoFichero(argv[i], argv[i + 1]));
      i += 2;
    } else if (f == "dameCodigo" && quedan >= 1) {
      char codigo[64];
      const size_t n = dameCodigo(argv[i++], codigo, sizeof codigo);
      std::printf("\nRESULTADO %zu %s\n", n, codigo);
    } else if (f == "crearCodigoMeteo" && quedan >= 1) {
      resultado(crearCodigoMeteo(octeto(argv[i++])));
    } else if (f == "verificarCodigoMeteo" && quedan >= 3) {
      resultado(verificarCodigoMeteo(argv[i], argv[i + 1], octeto(argv[i + 2])));
      i += 3;
    } else {
      return uso();
    }
  }
  return 0;
}
