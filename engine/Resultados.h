#pragma once
// The results-file writer (word 4 of the command line, results folder).
// Still a placeholder: it writes nothing yet.
#include <string>

namespace motor {

class Resultados {
 public:
  explicit Resultados(const std::string& ruta);
  virtual ~Resultados() = default;
};

} // namespace motor
