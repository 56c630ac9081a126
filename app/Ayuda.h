#pragma once
// The program's help: the user sections of the suite's README (laid beside
// the programs), as an HTML page that the desktop's viewer shows.
#include <optional>
#include <string>

namespace ayuda {

// The README's user sections: its opening and every "## " section but
// those that set up, build or test the suite ("Set up…", "Run the tests…"),
// each with its subsections.  Empty for an empty text.
std::string seccionesUsuario(const std::string& markdown);

// The page of those sections written at `destino` (UTF-8 HTML with its
// title); false when the README cannot be read or the page written.
bool escribirPagina(const std::string& rutaReadme, const std::string& destino);

}  // namespace ayuda
