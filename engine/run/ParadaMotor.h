#pragma once
// The one way the engine stops a run early.  Global2::error and
// Global2::abortar throw it once the failure is in the error log; the entry of
// ravix catches it and ends the process with its exit code.  Nothing else may
// catch it: it deliberately does not derive from std::exception, so that a
// handler for ordinary exceptions never swallows a stop.
#include <string>
#include <utility>

namespace motor {

class ParadaMotor {
 public:
  explicit ParadaMotor(int codigo, std::string texto = {}) : codigo_(codigo), texto_(std::move(texto)) {}

  // Exit code of the process (see engine/README.md).
  int codigo() const { return codigo_; }
  // The text of the failure, as written to the error log (may be empty).
  const std::string& texto() const { return texto_; }

 private:
  int codigo_;
  std::string texto_;
};

} // namespace motor
