#pragma once
// The process seam: child programs run with an argument vector (never a
// shell string) in a given working folder, waited for or left running, and
// documents or web addresses handed to the desktop.  The programs install
// the real version at start, tests a recording fake.  With nothing
// installed the POSIX version below serves (no desktop: documents are
// handed to xdg-open).
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace plataforma {

struct ResultadoProceso {
  // False when the program could not be started (missing, not executable).
  bool arrancado = false;
  // The exit code; -1 when the child ended by a signal or never started.
  int codigo = -1;
  // What the child wrote to its standard error.
  std::string errores;
  // The signal that ended the child (a crash, a kill); 0 when it exited.
  int senal = 0;
};

// A child started with a channel on which it reports its progress: the
// variable VATRO_AVANCE names the descriptor (3), where the child writes
// lines "texto <text>", "posicion <0-100>" and "tabla <path>"
// (engine/run/Avance.h).
class HijoConAvance {
 public:
  virtual ~HijoConAvance() = default;
  // Takes what the child reported since the last call, without waiting;
  // false once it has ended (its result is then known).
  virtual bool atender() = 0;
  // Asks it to stop (SIGTERM), ends it when it does not within a moment,
  // and waits for it.
  virtual void detener() = 0;
  // The descriptor its reports arrive on, to wait on (-1: none).
  virtual int descriptor() const { return -1; }

  // What it reported last: its text and position, and the path of the
  // element table it announced (empty until it does).
  std::string texto;
  int posicion = 0;
  std::string tabla;
  // How it ended; valid once atender() returned false or detener() ran.
  ResultadoProceso resultado;
};

// Waits until one of the children reports or ends, or `milisegundos` pass.
void esperarHijos(const std::vector<HijoConAvance*>& hijos, int milisegundos);

class Procesos {
 public:
  virtual ~Procesos() = default;
  // Runs `programa` (a path; it is also the first word of its command line)
  // with `argumentos` in `carpeta` (the current folder when empty) and waits
  // for it to end.
  virtual ResultadoProceso ejecutarYEsperar(const std::string& programa,
                                            const std::vector<std::string>& argumentos,
                                            const std::string& carpeta) = 0;
  // The same with `variables` ("NAME=value") added to what the child
  // inherits.  Unless overridden, ejecutarYEsperar (without them).
  virtual ResultadoProceso ejecutarConVariables(const std::string& programa,
                                                const std::vector<std::string>& argumentos,
                                                const std::string& carpeta,
                                                const std::vector<std::string>& variables);
  // Starts it with its progress channel and returns at once; null when it
  // could not start.  `variables` ("NAME=value") are added to what it
  // inherits.  Unless overridden, it runs to its end through
  // ejecutarYEsperar first (a child that then reports nothing but its end,
  // and is given no variables).
  virtual std::unique_ptr<HijoConAvance> arrancarConAvance(const std::string& programa,
                                                           const std::vector<std::string>& argumentos,
                                                           const std::string& carpeta,
                                                           const std::vector<std::string>& variables = {});
  // Starts it without waiting; true when it started.
  virtual bool arrancar(const std::string& programa, const std::vector<std::string>& argumentos,
                        const std::string& carpeta) = 0;
  // Opens a document (a path) or an address ("https://...") with the
  // desktop's handler; true when the handler took it.
  virtual bool abrirDocumento(const std::string& rutaODireccion) = 0;
};

// How long an opener is waited for before the document counts as shown:
// xdg-open ends at once when it finds no handler (exit 3 and the like) or
// hands the file to a running desktop, and without a desktop it stays as
// long as the viewer it started.
inline constexpr int kEsperaAbrirDocumento = 5000;  // milliseconds

// POSIX spawn with wait; documents through "xdg-open" with the path as its
// one argument.
class ProcesosPosix : public Procesos {
 public:
  ResultadoProceso ejecutarYEsperar(const std::string& programa,
                                    const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override;
  ResultadoProceso ejecutarConVariables(const std::string& programa, const std::vector<std::string>& argumentos,
                                        const std::string& carpeta,
                                        const std::vector<std::string>& variables) override;
  std::unique_ptr<HijoConAvance> arrancarConAvance(const std::string& programa,
                                                   const std::vector<std::string>& argumentos,
                                                   const std::string& carpeta,
                                                   const std::vector<std::string>& variables = {}) override;
  bool arrancar(const std::string& programa, const std::vector<std::string>& argumentos,
                const std::string& carpeta) override;
  // xdg-open (found on PATH) with the document as its one argument: false
  // when it cannot start or ends with a failure within
  // kEsperaAbrirDocumento; still running then, it is taken for the viewer
  // and left to end on its own.
  bool abrirDocumento(const std::string& rutaODireccion) override;

 protected:
  // Called every few milliseconds while an opener is waited for (the
  // windows' version repaints them).
  virtual void mientrasEspera() {}
};

// The variable ("NAME=value") that has a child's C library heap (glibc's
// malloc) ask the system for transparent huge pages: the tunables the
// caller's environment already sets, with "glibc.malloc.hugetlb=1" added
// unless they set that one themselves.  A program whose every step touches a
// few values of each of many large blocks (the engine's hours, a value of
// each zone's hourly series) then waits far less on the page tables; where
// the system gives no huge pages, or another C library runs, nothing changes.
std::string variablePaginasGrandes();

// The installed processes (never null).
Procesos& procesos();
// Installs p (not owned); nullptr goes back to the POSIX version.  Returns
// the one installed before.
Procesos* instalarProcesos(Procesos* p);

// Records every request and answers from a script; starts nothing.  While
// it lives it is the installed one.  Runs answer with the scripted results
// in order (then with an exit code 0); starts and opens answer `arrancan`.
class ProcesosGrabados : public Procesos {
 public:
  struct Pedido {
    enum class Tipo { Esperar, Arrancar, Abrir };
    Tipo tipo;
    std::string programa;  // or the document / address
    std::vector<std::string> argumentos;
    std::string carpeta;
    std::vector<std::string> variables;  // added to what the child inherits
  };

  ProcesosGrabados();
  ~ProcesosGrabados() override;
  ProcesosGrabados(const ProcesosGrabados&) = delete;
  ProcesosGrabados& operator=(const ProcesosGrabados&) = delete;

  ResultadoProceso ejecutarYEsperar(const std::string& programa,
                                    const std::vector<std::string>& argumentos,
                                    const std::string& carpeta) override;
  ResultadoProceso ejecutarConVariables(const std::string& programa, const std::vector<std::string>& argumentos,
                                        const std::string& carpeta,
                                        const std::vector<std::string>& variables) override;
  bool arrancar(const std::string& programa, const std::vector<std::string>& argumentos,
                const std::string& carpeta) override;
  bool abrirDocumento(const std::string& rutaODireccion) override;

  void responder(ResultadoProceso r) { resultados_.push_back(std::move(r)); }
  bool arrancan = true;

  const std::vector<Pedido>& pedidos() const { return pedidos_; }

 private:
  std::vector<Pedido> pedidos_;
  std::deque<ResultadoProceso> resultados_;
  Procesos* anterior_;
};

} // namespace plataforma
