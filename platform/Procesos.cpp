#include "platform/Procesos.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace plataforma {
namespace {

Procesos*& instalado() {
  static Procesos* p = nullptr;
  return p;
}

// Starts the child; its standard error goes to `errores` (a descriptor, or
// -1 for /dev/null).  Returns the child's id, or -1.
pid_t lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
             const std::string& carpeta, int errores, bool buscarEnPath) {
  std::vector<std::string> palabras;
  palabras.reserve(argumentos.size() + 1);
  palabras.push_back(programa);
  palabras.insert(palabras.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (std::string& p : palabras) argv.push_back(p.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  if (!carpeta.empty()) posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
  if (errores >= 0) {
    posix_spawn_file_actions_adddup2(&acciones, errores, 2);
    posix_spawn_file_actions_addclose(&acciones, errores);
  }
  pid_t pid = -1;
  const int rc = buscarEnPath
                     ? posix_spawnp(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  return rc == 0 ? pid : -1;
}

// Waits for the child; its exit code, or -1 when it ended by a signal or
// could not be started (glibc's spawn reports a failed exec as code 127).
int esperar(pid_t pid) {
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

bool esEjecutable(const std::string& programa) {
  return access(programa.c_str(), X_OK) == 0;
}

} // namespace

ResultadoProceso ProcesosPosix::ejecutarYEsperar(const std::string& programa,
                                                 const std::vector<std::string>& argumentos,
                                                 const std::string& carpeta) {
  ResultadoProceso r;
  if (!esEjecutable(programa)) return r;
  // The child's standard error is kept in an unnamed temporary file, so a
  // talkative child never blocks on a full pipe.
  std::FILE* fichero = std::tmpfile();
  const int fd = fichero ? fileno(fichero) : -1;
  const pid_t pid = lanzar(programa, argumentos, carpeta, fd >= 0 ? dup(fd) : -1, false);
  if (pid < 0) {
    if (fichero) std::fclose(fichero);
    return r;
  }
  r.arrancado = true;
  r.codigo = esperar(pid);
  if (fichero) {
    std::rewind(fichero);
    char trozo[4096];
    std::size_t n;
    while ((n = std::fread(trozo, 1, sizeof trozo, fichero)) > 0) r.errores.append(trozo, n);
    std::fclose(fichero);
  }
  return r;
}

bool ProcesosPosix::arrancar(const std::string& programa,
                             const std::vector<std::string>& argumentos,
                             const std::string& carpeta) {
  if (!esEjecutable(programa)) return false;
  const pid_t pid = lanzar(programa, argumentos, carpeta, -1, false);
  if (pid < 0) return false;
  // A child left running is reaped when it ends, so it never lingers as a
  // zombie for the rest of the program's life.
  std::thread([pid] { esperar(pid); }).detach();
  return true;
}

bool ProcesosPosix::abrirDocumento(const std::string& rutaODireccion) {
  const pid_t pid = lanzar("xdg-open", {rutaODireccion}, "", -1, true);
  if (pid < 0) return false;
  return esperar(pid) == 0;
}

Procesos& procesos() {
  static ProcesosPosix posix;
  Procesos* p = instalado();
  return p ? *p : posix;
}

Procesos* instalarProcesos(Procesos* p) {
  Procesos* antes = instalado();
  instalado() = p;
  return antes;
}

ProcesosGrabados::ProcesosGrabados() : anterior_(instalarProcesos(this)) {}
ProcesosGrabados::~ProcesosGrabados() { instalarProcesos(anterior_); }

ResultadoProceso ProcesosGrabados::ejecutarYEsperar(const std::string& programa,
                                                    const std::vector<std::string>& argumentos,
                                                    const std::string& carpeta) {
  pedidos_.push_back({Pedido::Tipo::Esperar, programa, argumentos, carpeta});
  if (resultados_.empty()) return {true, 0, {}};
  ResultadoProceso r = resultados_.front();
  resultados_.pop_front();
  return r;
}

bool ProcesosGrabados::arrancar(const std::string& programa,
                                const std::vector<std::string>& argumentos,
                                const std::string& carpeta) {
  pedidos_.push_back({Pedido::Tipo::Arrancar, programa, argumentos, carpeta});
  return arrancan;
}

bool ProcesosGrabados::abrirDocumento(const std::string& rutaODireccion) {
  pedidos_.push_back({Pedido::Tipo::Abrir, rutaODireccion, {}, {}});
  return arrancan;
}

} // namespace plataforma
