#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace motor {

// Line scanner of a text weather file: the whole file is read on
// construction and handed out line by line, with the stops every reader of
// the format shares (file not readable, data missing, a bad line).  Lines
// end at LF, CR LF or a lone CR; their bytes are the file's own (the numbers
// of the format are plain ASCII, so they are read without converting the
// file's characters first).
class LectorMeteoTexto {
public:
  // Stops with "No se puede leer el fichero meteorológico" when the file
  // cannot be read.
  explicit LectorMeteoTexto(std::string ruta);

  // The next line, without its end; stops with "Fichero meteorológico
  // incompleto" when the file has no more lines.
  std::string_view siguiente();

  // Whether the file has another line.
  bool quedan() const { return !resto.empty(); }

  // Stops with the error of the last line handed out (and why, when given).
  [[noreturn]] void fallo(const std::string& porque = {}) const;

  // Number (from 1) of the last line handed out.
  int linea() const { return numeroLinea; }

  // The words of a line, split at blanks, tabs and carriage returns.
  static std::vector<std::string_view> palabras(std::string_view linea);

private:
  std::string ruta;
  std::string texto;
  std::string_view resto;
  int numeroLinea = 0;
};

} // namespace motor
