#include "platform/EscrituraEntera.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Ficheros.h"

namespace plataforma {

namespace {

// Flushes the file (or folder) to the disk; errno on a failure.
bool aDisco(const fs::path& ruta, int banderas) {
  const int fd = ::open(ruta.c_str(), banderas | O_CLOEXEC);
  if (fd < 0) return false;
  const bool bien = ::fsync(fd) == 0;
  const int e = errno;
  ::close(fd);
  errno = e;
  return bien;
}

} // namespace

bool escribirEntero(std::string_view ruta, const std::function<bool(const std::string& junto)>& escribir,
                    bool alDisco) {
  const fs::path destino = rutaParaEscribir(ruta);
  fs::path junto = destino;
  junto += ".tmp~";
  std::error_code ec;
  olvidarErrorEscritura();
  // The new content reaches the disk before it takes the target's name: a
  // crash after the rename finds the whole new file, never an empty one.
  errno = 0;
  const bool escrito = escribir(junto.string());
  if (!escrito || (alDisco && !aDisco(junto, O_RDONLY))) {
    if (errorEscritura() == 0) anotarErrorEscritura(escrito ? errno : 0);
    fs::remove(junto, ec);
    return false;
  }
  fs::rename(junto, destino, ec);
  if (ec) {
    anotarErrorEscritura(ec.value());
    fs::remove(junto, ec);
    return false;
  }
  if (alDisco) aDisco(destino.has_parent_path() ? destino.parent_path() : fs::path("."), O_RDONLY | O_DIRECTORY);
  return true;
}

}  // namespace plataforma
