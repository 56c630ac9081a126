#pragma once
// The element table (input name with ".tbl").
// Still a placeholder: it writes nothing yet.
#include <string>

namespace motor {

class TablaElementos {
 public:
  TablaElementos() = default;
  virtual ~TablaElementos() = default;

  // Changes the extension of ruta to "tbl" in place and writes the table.
  void escribir(std::string& ruta);
};

} // namespace motor
