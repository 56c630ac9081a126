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

}  // namespace revision
