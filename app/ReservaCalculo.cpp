#include "app/ReservaCalculo.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"

namespace {

// The lock this process holds: its descriptor, how many steps hold it, and
// the process that took it (a child made by fork holds nothing of it).
struct Estado {
  int descriptor = -1;
  int cuenta = 0;
  pid_t proceso = 0;
};

Estado& estado() {
  static Estado e;
  if (e.descriptor >= 0 && e.proceso != ::getpid()) {
    // Inherited: closing this copy leaves the parent's lock as it is.
    ::close(e.descriptor);
    e = Estado{};
  }
  return e;
}

std::string linea(const std::string& texto, std::size_t n) {
  std::size_t desde = 0;
  for (std::size_t i = 0; i < n && desde != std::string::npos; ++i) {
    desde = texto.find('\n', desde);
    if (desde != std::string::npos) ++desde;
  }
  if (desde == std::string::npos || desde >= texto.size()) return {};
  return texto.substr(desde, texto.find('\n', desde) - desde);
}

}  // namespace

std::string ReservaCalculo::rutaBloqueo() {
  return Directorios::dameInstancia()->dameCarpetaPrograma() + "Calculo.bloqueo";
}

std::string ReservaCalculo::textoOcupada() {
  std::string contenido;
  plataforma::leerBytes(rutaBloqueo(), contenido);
  const std::string proyecto = linea(contenido, 0), proceso = linea(contenido, 1);
  std::string quien;
  if (!proyecto.empty()) quien = ": el del proyecto \"" + proyecto + "\"";
  if (!proceso.empty()) quien += " (proceso " + proceso + ")";
  return "Hay otro cálculo en curso en esta instalación" + quien + ". Espere a que termine.\n";
}

ReservaCalculo::ReservaCalculo(const std::string& proyecto, bool callada) {
  Estado& e = estado();
  if (e.cuenta > 0) {
    ++e.cuenta;
    tomada_ = true;
    return;
  }
  const std::string ruta = rutaBloqueo();
  const int fd = ::open(plataforma::rutaParaEscribir(ruta).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    if (!callada)
      plataforma::mostrarMensaje("No se puede abrir el fichero: " + ruta + ".\n", "Información",
                                 plataforma::Icono::Informacion);
    return;
  }
  int r;
  while ((r = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (r != 0) {
    ::close(fd);
    if (!callada) plataforma::mostrarMensaje(textoOcupada(), "Información", plataforma::Icono::Informacion);
    return;
  }
  // Who holds it, for the program that is refused.
  const std::string quien = proyecto + "\n" + std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t escrito = ::pwrite(fd, quien.data(), quien.size(), 0);
  }
  e.descriptor = fd;
  e.cuenta = 1;
  e.proceso = ::getpid();
  tomada_ = true;
}

ReservaCalculo::~ReservaCalculo() {
  if (!tomada_) return;
  Estado& e = estado();
  if (e.cuenta == 0 || --e.cuenta > 0) return;
  // Emptied before it goes, so that nobody is told of a calculation that
  // ended.
  if (::ftruncate(e.descriptor, 0) != 0) {
  }
  ::close(e.descriptor);
  e = Estado{};
}
