#pragma once
// The data part of a keyword file the program writes (a project, an engine
// input): from its general-data heading "$          Datos Generales" up to
// its end-of-data line "$      Fin del Fichero de Datos", the first of
// each; without the heading it starts with the file and takes the "$" of
// the end line too.  It is what the file's verification code covers
// ("$CODE = ", results/codes/inspector.h), and all that the project reader
// takes: a record put before it or after it could change the building
// without the code telling.
#include <cstddef>
#include <string_view>

namespace parteDatos {

inline constexpr const char* kCabecera = "$          Datos Generales";
inline constexpr const char* kFin = "$      Fin del Fichero de Datos";

struct Tramo {
  std::size_t inicio = 0, longitud = 0;
  // Whether the text has the heading (the part then starts there).
  bool conCabecera = false;
};

// The part in the text; of no length when the text has no end line, or
// has it before the heading.
Tramo buscar(std::string_view texto);

}  // namespace parteDatos
