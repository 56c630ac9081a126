#pragma once
// Result files written whole: the text goes to a temporary name beside the
// file ("<name>.parcial") and is renamed into place once complete, so that
// a stopped or killed run leaves either the complete file or none, never a
// part of one over an older result.
#include <functional>
#include <string>
#include <string_view>

namespace motor {

// As plataforma::escribirTexto (Windows-1252, CR LF); false when the file
// cannot be written or renamed (nothing is left under the temporary name).
bool escribirTextoCompleto(const std::string& ruta, const std::string& texto);
// As plataforma::escribirBytes.
bool escribirBytesCompletos(const std::string& ruta, const std::string& bytes);
// The same with the file's bytes made in parts, one at a time: `producir`
// hands each, in order, to the function it is given, which writes it before
// the next is made (no copy of the whole file is made).
using EscribirParte = std::function<void(std::string_view)>;
bool escribirBytesCompletos(const std::string& ruta, const std::function<void(const EscribirParte&)>& producir);
// Removes the file (in any case of its name) if it exists; true when no
// such file is left.
bool borrarResultado(const std::string& ruta);

} // namespace motor
