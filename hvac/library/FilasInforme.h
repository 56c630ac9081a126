#pragma once
// Rows that every HVAC report section writes.
#include "platform/InformePDF.h"

#include <string>

namespace hvac {

// Caption (0.4, "Black") and value (0.6, "Normal") in one framed row.
inline void filaPropiedad(plataforma::InformePDF& d, const std::string& titulo,
                          const std::string& valor) {
  d.escribirFilaTabla({titulo, valor}, {0.4f, 0.6f}, {"Black", "Normal"});
}

}  // namespace hvac
