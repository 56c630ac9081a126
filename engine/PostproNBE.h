#pragma once
// Demand post-processing and the demand summary (input name with ".res").
// Still a placeholder: it writes nothing yet.
#include <string>

namespace motor {

class PostproNBE {
 public:
  // Changes the extension of ruta to "res" in place.
  explicit PostproNBE(std::string& ruta);
  virtual ~PostproNBE() = default;

  void calcular() {}
};

} // namespace motor
