#pragma once
// The folders that "config.ini" names lie inside the installation: the
// programs write and delete their files there, and a folder that led
// outside it (by "..", or by a link) would have them do so in a folder of
// somebody else's.  The main program and the engine refuse such a file at
// start.
#include <string>
#include <utility>
#include <vector>

namespace carpetas {

// The message for the first entry (key as "config.ini" writes it, folder
// as read) whose folder, the installation's folder `programa` joined with
// it, lies outside `programa` by its text or, when it exists, through a
// link; empty when every one lies inside.  An empty entry is the
// installation's folder itself.  `rutaIni` and its text `textoIni` name the
// line in the message.
std::string fueraDeInstalacion(const std::string& programa, const std::string& rutaIni, const std::string& textoIni,
                               const std::vector<std::pair<std::string, std::string>>& entradas);

}  // namespace carpetas
