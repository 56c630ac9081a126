#pragma once
// Files written whole: the new content goes to a file beside the target,
// which replaces the target only once it is complete, so that a failed
// write never leaves a half-written file where a program would read it.
#include <functional>
#include <string>
#include <string_view>

namespace plataforma {

// `escribir` writes the file beside the target (the path it is given);
// once it has and the file is on the disk (fsync), it replaces `ruta`
// (found as rutaParaEscribir finds it).  False when it cannot be written,
// flushed or moved, with the cause in errorEscritura(): nothing is left
// beside the target, which stays as it was.  With `alDisco` false the
// complete file replaces the target without waiting for the disk: for
// working files that are made again whenever they are needed.  A target
// marked read-only is refused (EACCES) and left as it is; any other keeps
// its permissions, and a link's target is written, the link kept.
bool escribirEntero(std::string_view ruta, const std::function<bool(const std::string& junto)>& escribir,
                    bool alDisco = true);

}  // namespace plataforma
