#pragma once
// Checks of a keyword file's text (UTF-8 with LF, as plataforma::leerTexto
// gives it) made before its records are read, so that a file that is no
// keyword text, or one cut short, is refused with the file and line named
// instead of reading as an empty or partial file:
// - comprobarTexto: an empty file, NUL or control bytes (a binary file, a
//   UTF-16 copy, random bytes);
// - comprobarCompleto: a file that ends inside its last record (the record
//   head `"name" = KEYWORD` or "SET-DEFAULT FOR" block after which no ".."
//   line follows).
// Each answers the message, empty when the text passes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/FicheroLog.h"

namespace revision {

// The line (from 1) of a position of the text.
std::size_t linea(std::string_view texto, std::size_t posicion);

std::string comprobarTexto(const std::string& ruta, std::string_view texto);
std::string comprobarCompleto(const std::string& ruta, std::string_view texto);
// A text that holds the program's head line `cabecera` was written by the
// program, which always closes what follows it with the line `pie`: without
// that line after the head it was cut short (a cut between two records).
// The message names the last line; empty when the text passes.
std::string comprobarPie(const std::string& ruta, std::string_view texto, std::string_view cabecera,
                         std::string_view pie);

// Whether a line (without its end) is a record head `"name" = KEYWORD`;
// the name without quotes and the keyword into the outputs when it is.
bool esCabecera(std::string_view linea, std::string* nombre = nullptr, std::string* palabra = nullptr);

// The line of the last head of the record `"nombre" = palabra` (any
// keyword for an empty one); 0 when the text has none.
std::size_t lineaDeRegistro(std::string_view texto, std::string_view nombre, std::string_view palabra = {});
// The line of the first head of a record of the keyword; 0 when none.
std::size_t lineaDePalabra(std::string_view texto, std::string_view palabra);
// The line of the key `clave = ` inside the record that starts at the head
// line `cabecera` (the record's own lines, up to its ".."); the head line
// when the record does not hold the key.
std::size_t lineaDeClave(std::string_view texto, std::size_t cabecera, std::string_view clave);

// " (línea N)" of what a reader noted it could not take: a log line
// "<KIND>: <name> no se ha ..." or a refusal "<record>, <KEY> = ...", the
// record named in quotes, bare, or by its keyword alone (a record of one of
// a kind, "DEFECTOS"): the line of the key in its record when the note
// names one, else of the record; empty when the text does not hold it.
std::string enLinea(std::string_view texto, const std::string& nota);

// What one read of a file could not take, apart from what was noted
// before it: the values its fields or rules refused (campos::
// anotarRechazo) and the records its lists could not load (the validation
// log's lines added meanwhile).  Made before the read; `faltas` once it is
// over gives each with " (línea N)" of its record in the file's text.  The
// refusals noted before go back for their own reader when it goes.
class LecturaVigilada {
 public:
  LecturaVigilada();
  ~LecturaVigilada();
  LecturaVigilada(const LecturaVigilada&) = delete;
  LecturaVigilada& operator=(const LecturaVigilada&) = delete;
  std::vector<std::string> faltas(std::string_view texto);

 private:
  std::vector<std::string> antes_;
  FicheroLog::Captura captura_;
};

}  // namespace revision
