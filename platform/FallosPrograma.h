#pragma once
// Faults of the program itself, never of the user's data: an attribute asked
// by a name that no kind holds, for instance.  The program goes on as the
// operation specifies for an unknown name; the fault is told to whoever
// develops it.  With nothing installed it goes to standard error; every test
// program installs a handler that fails the running test, and a test that
// provokes a fault on purpose records it with FallosGrabados.
#include <string>
#include <vector>

namespace plataforma {

using ManejadorFallos = void (*)(const std::string& texto);

// Tells the installed handler.
void avisarFalloPrograma(const std::string& texto);
// Installs m; nullptr goes back to standard error.  Returns the one
// installed before.
ManejadorFallos instalarManejadorFallos(ManejadorFallos m);

// Records every fault told while it lives (one at a time).
class FallosGrabados {
 public:
  FallosGrabados();
  ~FallosGrabados();
  FallosGrabados(const FallosGrabados&) = delete;
  FallosGrabados& operator=(const FallosGrabados&) = delete;

  const std::vector<std::string>& vistos() const;
  void olvidar();

 private:
  ManejadorFallos anterior_;
};

}  // namespace plataforma
