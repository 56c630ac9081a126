#include "engine/run/Avance.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "engine/base/ParadaMotor.h"
#include "engine/run/Ejecucion.h"

namespace motor {
namespace {

volatile std::sig_atomic_t pedida = 0;

extern "C" void alPedirParada(int) { pedida = 1; }

}  // namespace

void instalarCancelacion() {
  struct sigaction accion {};
  accion.sa_handler = alPedirParada;
  sigemptyset(&accion.sa_mask);
  sigaction(SIGTERM, &accion, nullptr);
  sigaction(SIGINT, &accion, nullptr);
  // A caller may start it with them blocked, so that a request made before
  // this point is not lost: it arrives now.
  sigset_t senales;
  sigemptyset(&senales);
  sigaddset(&senales, SIGTERM);
  sigaddset(&senales, SIGINT);
  sigprocmask(SIG_UNBLOCK, &senales, nullptr);
  // A caller that went away leaves its channel without a reader: the run
  // goes on without reporting rather than dying on the write.
  std::signal(SIGPIPE, SIG_IGN);
}

void comprobarCancelacion() {
  if (pedida) throw ParadaMotor(Ejecucion::Cancelado, "Cálculo cancelado a petición del usuario");
}

AvanceCanal::AvanceCanal(int descriptor) : descriptor_(descriptor) {}

int AvanceCanal::descriptorPedido() {
  const char* valor = std::getenv("VATRO_AVANCE");
  if (!valor || !*valor) return -1;
  char* fin = nullptr;
  const long n = std::strtol(valor, &fin, 10);
  if (*fin != '\0' || n < 0 || n > 1024) return -1;
  const int fd = static_cast<int>(n);
  const int marcas = fcntl(fd, F_GETFD);
  if (marcas < 0) return -1;
  // Nothing the run starts inherits it.
  fcntl(fd, F_SETFD, marcas | FD_CLOEXEC);
  return fd;
}

void AvanceCanal::escribir(const std::string& linea) {
  const char* p = linea.data();
  std::size_t falta = linea.size();
  while (falta > 0) {
    const ssize_t n = ::write(descriptor_, p, falta);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // nobody reads any more
    p += n;
    falta -= static_cast<std::size_t>(n);
  }
}

void AvanceCanal::ponTexto(const std::string& texto) {
  comprobarCancelacion();
  std::string linea = texto;
  for (char& c : linea)
    if (c == '\n' || c == '\r') c = ' ';
  escribir("texto " + linea + "\n");
}

void AvanceCanal::anunciarTablaElementos(const std::string& ruta) {
  comprobarCancelacion();
  escribir("tabla " + ruta + "\n");
}

void AvanceCanal::ponPosicion(int posicion) {
  comprobarCancelacion();
  if (posicion == posicion_) return;
  posicion_ = posicion;
  escribir("posicion " + std::to_string(posicion) + "\n");
}

} // namespace motor
