#include "platform/EscrituraEntera.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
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

// The file a write lands in: a link's target, so that the file it names
// gets the content and the link stays as it was.
fs::path sinEnlace(fs::path ruta) {
  std::error_code ec;
  if (fs::is_symlink(ruta, ec)) {
    const fs::path real = fs::weakly_canonical(ruta, ec);
    if (!ec) return real;
  }
  return ruta;
}

} // namespace

bool escribirEntero(std::string_view ruta, const std::function<bool(const std::string& junto)>& escribir,
                    bool alDisco) {
  olvidarErrorEscritura();
  // A link of the installation's to outside it is not written through.
  if (saleDeInstalacion(rutaParaEscribir(ruta))) {
    anotarErrorEscritura(ELOOP);
    return false;
  }
  const fs::path destino = sinEnlace(rutaParaEscribir(ruta));
  fs::path junto = destino;
  junto += ".tmp~";
  std::error_code ec;
  // The rename below needs only the folder's permission: a target marked
  // read-only (no write permission for anyone, or none for this user) is
  // refused as a plain write to it would be, and any other keeps its mode.
  struct stat antes {};
  const bool existe = ::stat(destino.c_str(), &antes) == 0 && S_ISREG(antes.st_mode);
  if (existe && ((antes.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(destino.c_str(), W_OK) != 0)) {
    anotarErrorEscritura(EACCES);
    return false;
  }
  // The new content reaches the disk before it takes the target's name: a
  // crash after the rename finds the whole new file, never an empty one.
  errno = 0;
  bool escrito = escribir(junto.string());
  if (escrito && existe && ::chmod(junto.c_str(), antes.st_mode & 07777) != 0) escrito = false;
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
