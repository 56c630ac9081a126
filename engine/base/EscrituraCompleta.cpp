#include "engine/base/EscrituraCompleta.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Ficheros.h"

namespace motor {

namespace fs = std::filesystem;

namespace {

// The file on the disk before it takes its final name (a crash after the
// rename finds the whole file); the cause kept on a failure.
bool aDisco(const std::string& ruta) {
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    plataforma::anotarErrorEscritura(errno);
    return false;
  }
  const bool bien = ::fsync(fd) == 0;
  if (!bien) plataforma::anotarErrorEscritura(errno);
  ::close(fd);
  return bien;
}

bool renombrar(const std::string& parcial, const std::string& destino, bool duradero) {
  if (duradero && !aDisco(parcial)) return false;
  std::error_code ec;
  fs::rename(parcial, destino, ec);
  if (ec) plataforma::anotarErrorEscritura(ec.value());
  return !ec;
}

template <class Escribir>
bool escribirYRenombrar(const std::string& ruta, SalidasPendientes* pendientes, Escribir escribir,
                        bool duradero = true) {
  const fs::path destino = plataforma::rutaParaEscribir(ruta);
  const fs::path parcial = rutaParcial(destino.string());
  std::error_code ec;
  plataforma::olvidarErrorEscritura();
  if (!escribir(parcial.string())) {
    fs::remove(parcial, ec);
    return false;
  }
  if (pendientes) {
    pendientes->anotar(parcial.string(), destino.string(), {}, duradero);
    return true;
  }
  if (!renombrar(parcial.string(), destino.string(), duradero)) {
    fs::remove(parcial, ec);
    return false;
  }
  return true;
}

} // namespace

std::string rutaParcial(const std::string& ruta) { return ruta + ".parcial"; }

std::string textoFalloEscritura(const std::string& ruta) {
  return "No se puede escribir el fichero " + ruta + ": " + plataforma::causaErrorEscritura(plataforma::errorEscritura());
}

void SalidasPendientes::anotar(std::string parcial, std::string destino, std::function<bool()> terminar,
                               bool duradero) {
  pendientes_.push_back({std::move(parcial), std::move(destino), std::move(terminar), duradero});
}

bool SalidasPendientes::confirmar(std::string& fallo) {
  // Every file complete first: none is put in place while another may fail.
  plataforma::olvidarErrorEscritura();
  for (const Pendiente& p : pendientes_) {
    errno = 0;
    if (p.terminar && !p.terminar()) {
      plataforma::anotarErrorEscritura(errno);
      fallo = p.destino;
      descartar();
      return false;
    }
  }
  while (!pendientes_.empty()) {
    const Pendiente& p = pendientes_.front();
    if (!renombrar(p.parcial, p.destino, p.duradero)) {
      fallo = p.destino;
      descartar();
      return false;
    }
    pendientes_.erase(pendientes_.begin());
  }
  return true;
}

void SalidasPendientes::descartar() {
  for (const Pendiente& p : pendientes_) {
    std::error_code ec;
    fs::remove(p.parcial, ec);
  }
  pendientes_.clear();
}

bool escribirTextoCompleto(const std::string& ruta, const std::string& texto, SalidasPendientes* pendientes) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) { return plataforma::escribirTexto(p, texto); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::string& bytes, SalidasPendientes* pendientes) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) { return plataforma::escribirBytes(p, bytes); });
}

bool escribirBytesCompletos(const std::string& ruta, const std::function<void(const EscribirParte&)>& producir,
                            SalidasPendientes* pendientes, bool duradero) {
  return escribirYRenombrar(ruta, pendientes, [&](const std::string& p) {
    const int fd = ::open(plataforma::rutaParaEscribir(p).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      plataforma::anotarErrorEscritura(errno);
      return false;
    }
    bool bien = true;
    producir([&](std::string_view parte) {
      for (std::size_t hecho = 0; bien && hecho < parte.size();) {
        const ssize_t n = ::write(fd, parte.data() + hecho, parte.size() - hecho);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          plataforma::anotarErrorEscritura(n == 0 ? ENOSPC : errno);
          bien = false;
        } else {
          hecho += static_cast<std::size_t>(n);
        }
      }
    });
    if (::close(fd) != 0 && bien) {
      plataforma::anotarErrorEscritura(errno);
      bien = false;
    }
    return bien;
  }, duradero);
}

bool borrarResultado(const std::string& ruta) {
  const fs::path destino = plataforma::rutaParaEscribir(ruta);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(destino, ec))) return true;
  if (fs::is_directory(destino, ec)) return false;
  return fs::remove(destino, ec) && !ec;
}

} // namespace motor
