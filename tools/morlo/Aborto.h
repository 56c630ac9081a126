#pragma once
// The one way a run of morlo stops early.  `abortar` throws it; the entry
// (morlo::ejecutar) catches it, ends the log with the abort line and the
// text, and ends with exit code 1.  Like the engine's stop it does not derive
// from std::exception, so that no handler of ordinary exceptions swallows it.
//
// The texts never hold a path or a name taken from the input: the caller
// judges a run by its log, and a path could hold what it looks for.
#include <string>
#include <utility>

namespace morlo {

class Aborto {
 public:
  explicit Aborto(std::string texto) : texto_(std::move(texto)) {}
  const std::string& texto() const { return texto_; }

 private:
  std::string texto_;
};

[[noreturn]] inline void abortar(std::string texto) { throw Aborto(std::move(texto)); }

}  // namespace morlo
