#pragma once
// The keys of the verification codes: the 112-character table through which
// a digest passes before it is digested again, and the factors of the
// byte-sum codes.  They are installation settings, read from "Codigos.ini"
// in the library folder:
//
//   TABLA = <224 hexadecimal digits: the 112 bytes of the table>
//   ESCALA = <number>                  installation and report codes
//   FACTOR-CTE = ..., FACTOR-TEMUDARO = ..., FACTOR-PLM = ...   stamps
//   FACTOR-METEO-1 = ..., DESPLAZAMIENTO-METEO = ..., FACTOR-METEO-2 = ...
//
// The codes detect that a file was altered by mistake or by a careless
// hand; they sign nothing.  Without the file, or with a key that does not
// read, no code is written and every check fails.
#include <array>
#include <string>

struct ClavesCodigos {
  // The end-of-data mark of project files: the project writer puts it, and
  // a line end, where a project's data part ends; stamps sum up to it.
  static constexpr char kMarcaFinDatos[] = "$#?\xBF";
  static constexpr const char* kFichero = "Codigos.ini";

  std::array<unsigned char, 112> tabla{};
  double escala = 0;
  double factorCTE = 0, factorTemudaro = 0, factorPLM = 0;
  double factorMeteo1 = 0, desplazamientoMeteo = 0, factorMeteo2 = 0;

  // Reads the settings of the installation (the folder singleton's library
  // folder); false, with nothing set, when the file or one of its keys is
  // missing or does not read.
  static bool leer(ClavesCodigos& claves);
  // The same from a given file.
  static bool leerFichero(const std::string& ruta, ClavesCodigos& claves);
};
