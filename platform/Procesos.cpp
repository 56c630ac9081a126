#include "platform/Procesos.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace plataforma {
namespace {

Procesos*& instalado() {
  static Procesos* p = nullptr;
  return p;
}

// The child's descriptor of its progress channel.
constexpr int kCanalAvance = 3;

// What a child wrote to its standard error, from the unnamed file that
// held it.
std::string leerErrores(std::FILE* fichero) {
  std::string r;
  if (!fichero) return r;
  std::rewind(fichero);
  char trozo[4096];
  std::size_t n;
  while ((n = std::fread(trozo, 1, sizeof trozo, fichero)) > 0) r.append(trozo, n);
  std::fclose(fichero);
  return r;
}

// Starts the child; its standard error goes to `errores` (a descriptor, or
// -1 for /dev/null).  Returns the child's id, or -1.
// With `avance` >= 0 that descriptor becomes the child's 3, named by
// VATRO_AVANCE; `anadidas` ("NAME=value") replace or add to the variables
// it inherits.
pid_t lanzar(const std::string& programa, const std::vector<std::string>& argumentos,
             const std::string& carpeta, int errores, bool buscarEnPath, int avance = -1,
             const std::vector<std::string>& anadidas = {}) {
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
  std::vector<std::string> variables;
  std::vector<char*> entorno;
  char** envp = environ;
  if (avance >= 0 || !anadidas.empty()) {
    std::vector<std::string> propias(anadidas);
    if (avance >= 0) {
      posix_spawn_file_actions_adddup2(&acciones, avance, kCanalAvance);
      propias.push_back("VATRO_AVANCE=" + std::to_string(kCanalAvance));
    }
    const auto sustituida = [&](const char* e) {
      for (const std::string& v : propias) {
        const std::size_t igual = v.find('=');
        if (igual != std::string::npos && std::strncmp(e, v.c_str(), igual + 1) == 0) return true;
      }
      return false;
    };
    for (char** e = environ; *e; ++e)
      if (!sustituida(*e)) variables.emplace_back(*e);
    variables.insert(variables.end(), propias.begin(), propias.end());
    for (std::string& v : variables) entorno.push_back(v.data());
    entorno.push_back(nullptr);
    envp = entorno.data();
  }
  pid_t pid = -1;
  const int rc = buscarEnPath
                     ? posix_spawnp(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp)
                     : posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp);
  posix_spawn_file_actions_destroy(&acciones);
  return rc == 0 ? pid : -1;
}

// How a child ended, from its wait status (-1: not known): its exit code,
// or -1 and the signal that ended it (glibc's spawn reports a failed exec
// as code 127).
void anotarFin(int estado, ResultadoProceso& r) {
  r.codigo = estado >= 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  r.senal = estado >= 0 && WIFSIGNALED(estado) ? WTERMSIG(estado) : 0;
}

// Waits for the child; its wait status, or -1 when it could not be waited for.
int esperar(pid_t pid) {
  int estado = 0;
  while (waitpid(pid, &estado, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return estado;
}

bool esEjecutable(const std::string& programa) {
  return access(programa.c_str(), X_OK) == 0;
}

} // namespace

ResultadoProceso Procesos::ejecutarConVariables(const std::string& programa,
                                                const std::vector<std::string>& argumentos,
                                                const std::string& carpeta, const std::vector<std::string>&) {
  return ejecutarYEsperar(programa, argumentos, carpeta);
}

ResultadoProceso ProcesosPosix::ejecutarYEsperar(const std::string& programa,
                                                 const std::vector<std::string>& argumentos,
                                                 const std::string& carpeta) {
  return ejecutarConVariables(programa, argumentos, carpeta, {});
}

ResultadoProceso ProcesosPosix::ejecutarConVariables(const std::string& programa,
                                                     const std::vector<std::string>& argumentos,
                                                     const std::string& carpeta,
                                                     const std::vector<std::string>& variables) {
  ResultadoProceso r;
  if (!esEjecutable(programa)) return r;
  // The child's standard error is kept in an unnamed temporary file, so a
  // talkative child never blocks on a full pipe.
  std::FILE* fichero = std::tmpfile();
  const int fd = fichero ? fileno(fichero) : -1;
  const int copia = fd >= 0 ? dup(fd) : -1;
  const pid_t pid = lanzar(programa, argumentos, carpeta, copia, false, -1, variables);
  if (copia >= 0) close(copia);
  if (pid < 0) {
    if (fichero) std::fclose(fichero);
    return r;
  }
  r.arrancado = true;
  anotarFin(esperar(pid), r);
  r.errores = leerErrores(fichero);
  return r;
}

namespace {

// A child running with its progress channel: the reading end of a pipe
// whose writing end is the child's descriptor 3.
class HijoPosix : public HijoConAvance {
 public:
  HijoPosix(pid_t pid, int canal, std::FILE* errores) : pid_(pid), canal_(canal), errores_(errores) {
    resultado.arrancado = true;
  }
  ~HijoPosix() override {
    if (pid_ > 0) detener();
    if (canal_ >= 0) close(canal_);
  }
  HijoPosix(const HijoPosix&) = delete;
  HijoPosix& operator=(const HijoPosix&) = delete;

  bool atender() override {
    if (pid_ <= 0) return false;
    const bool abierto = leer();
    // A closed channel means the child is ending: it is waited for a
    // moment (a child that closed it early and runs on is looked at again
    // at the next call).  An open one may be held by a child of its own.
    int estado = 0;
    for (int espera = 0;; ++espera) {
      const pid_t r = waitpid(pid_, &estado, WNOHANG);
      if (r == pid_ || (r < 0 && errno != EINTR)) {
        if (r < 0) estado = -1;
        break;
      }
      if (abierto || espera >= 50) return true;
      if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    leer();
    terminar(estado);
    return false;
  }

  void detener() override {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // A moment to stop on its own (the engine stops at its next report).
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int estado = 0;
    for (;;) {
      leer();
      const pid_t r = waitpid(pid_, &estado, WNOHANG);
      if (r == pid_ || (r < 0 && errno != EINTR)) break;
      if (std::chrono::steady_clock::now() > limite) {
        kill(pid_, SIGKILL);
        while (waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
        }
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    terminar(estado);
  }

  int descriptor() const override { return canal_; }

 private:
  // Takes the complete lines that arrived; false once the channel is
  // closed (or was never open).
  bool leer() {
    if (canal_ < 0) return false;
    char trozo[1024];
    for (;;) {
      const ssize_t n = read(canal_, trozo, sizeof trozo);
      if (n > 0) {
        pendiente_.append(trozo, static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      close(canal_);  // end of the channel, or a fault of it
      canal_ = -1;
      break;
    }
    for (std::size_t fin; (fin = pendiente_.find('\n')) != std::string::npos;) {
      const std::string linea = pendiente_.substr(0, fin);
      pendiente_.erase(0, fin + 1);
      if (linea.rfind("texto ", 0) == 0) {
        texto = linea.substr(6);
      } else if (linea.rfind("posicion ", 0) == 0) {
        const int p = std::atoi(linea.c_str() + 9);
        if (p >= 0 && p <= 100) posicion = p;
      } else if (linea.rfind("tabla ", 0) == 0) {
        tabla = linea.substr(6);
      }
    }
    return canal_ >= 0;
  }

  void terminar(int estado) {
    anotarFin(estado, resultado);
    resultado.errores = leerErrores(errores_);
    errores_ = nullptr;
    pid_ = -1;
  }

  pid_t pid_;
  int canal_;
  std::FILE* errores_;
  std::string pendiente_;
};

// A child that ran to its end before it was handed over.
class HijoTerminado : public HijoConAvance {
 public:
  explicit HijoTerminado(ResultadoProceso r) {
    resultado = std::move(r);
    posicion = resultado.codigo == 0 ? 100 : 0;
  }
  bool atender() override { return false; }
  void detener() override {}
};

} // namespace

std::unique_ptr<HijoConAvance> Procesos::arrancarConAvance(const std::string& programa,
                                                           const std::vector<std::string>& argumentos,
                                                           const std::string& carpeta,
                                                           const std::vector<std::string>&) {
  ResultadoProceso r = ejecutarYEsperar(programa, argumentos, carpeta);
  if (!r.arrancado) return nullptr;
  return std::make_unique<HijoTerminado>(std::move(r));
}

std::unique_ptr<HijoConAvance> ProcesosPosix::arrancarConAvance(const std::string& programa,
                                                                const std::vector<std::string>& argumentos,
                                                                const std::string& carpeta,
                                                                const std::vector<std::string>& variables) {
  if (!esEjecutable(programa)) return nullptr;
  int canal[2];
  if (pipe2(canal, O_CLOEXEC) != 0) return nullptr;
  std::FILE* fichero = std::tmpfile();
  const int fd = fichero ? fileno(fichero) : -1;
  const int copia = fd >= 0 ? dup(fd) : -1;
  const pid_t pid = lanzar(programa, argumentos, carpeta, copia, false, canal[1], variables);
  if (copia >= 0) close(copia);
  close(canal[1]);
  if (pid < 0) {
    close(canal[0]);
    if (fichero) std::fclose(fichero);
    return nullptr;
  }
  fcntl(canal[0], F_SETFL, fcntl(canal[0], F_GETFL) | O_NONBLOCK);
  return std::make_unique<HijoPosix>(pid, canal[0], fichero);
}

void esperarHijos(const std::vector<HijoConAvance*>& hijos, int milisegundos) {
  std::vector<pollfd> descriptores;
  for (HijoConAvance* h : hijos)
    if (h && h->descriptor() >= 0) descriptores.push_back({h->descriptor(), POLLIN, 0});
  if (descriptores.empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
    return;
  }
  while (poll(descriptores.data(), descriptores.size(), milisegundos) < 0 && errno == EINTR) {
  }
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
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(kEsperaAbrirDocumento);
  while (std::chrono::steady_clock::now() < limite) {
    int estado = 0;
    const pid_t r = waitpid(pid, &estado, WNOHANG);
    if (r == pid) return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    if (r < 0 && errno != EINTR) return false;
    mientrasEspera();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The viewer it runs: reaped when it ends.
  std::thread([pid] { esperar(pid); }).detach();
  return true;
}

std::string variablePaginasGrandes() {
  const std::string nombre = "GLIBC_TUNABLES", ajuste = "glibc.malloc.hugetlb";
  const char* actual = std::getenv(nombre.c_str());
  std::string valor = actual ? actual : "";
  // The tunables are "name=value" items separated by colons.
  bool dado = false;
  for (std::size_t i = 0; i <= valor.size() && !dado;) {
    const std::size_t fin = std::min(valor.find(':', i), valor.size());
    const std::string item = valor.substr(i, fin - i);
    dado = item == ajuste || item.rfind(ajuste + "=", 0) == 0;
    i = fin + 1;
  }
  if (!dado) valor += (valor.empty() ? "" : ":") + ajuste + "=1";
  return nombre + "=" + valor;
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
  pedidos_.push_back({Pedido::Tipo::Esperar, programa, argumentos, carpeta, {}});
  if (resultados_.empty()) return {true, 0, {}};
  ResultadoProceso r = resultados_.front();
  resultados_.pop_front();
  return r;
}

ResultadoProceso ProcesosGrabados::ejecutarConVariables(const std::string& programa,
                                                        const std::vector<std::string>& argumentos,
                                                        const std::string& carpeta,
                                                        const std::vector<std::string>& variables) {
  ResultadoProceso r = ejecutarYEsperar(programa, argumentos, carpeta);
  pedidos_.back().variables = variables;
  return r;
}

bool ProcesosGrabados::arrancar(const std::string& programa,
                                const std::vector<std::string>& argumentos,
                                const std::string& carpeta) {
  pedidos_.push_back({Pedido::Tipo::Arrancar, programa, argumentos, carpeta, {}});
  return arrancan;
}

bool ProcesosGrabados::abrirDocumento(const std::string& rutaODireccion) {
  pedidos_.push_back({Pedido::Tipo::Abrir, rutaODireccion, {}, {}, {}});
  return arrancan;
}

} // namespace plataforma
