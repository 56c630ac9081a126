#pragma once
// The lists of glass records (Vidrio) of the simpler window description:
// one per kind, the standard catalogue (0, "ListaMarEstandar") and the user
// library (2, "ListaMarUsuario"), created on first use and kept for the
// whole run.  The window-type record finds its glass in the standard one.
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

class bdVidrios : public Contenedor {
 public:
  explicit bdVidrios(const std::string& nombre);
  ~bdVidrios() override;

  // The list of that kind; none (and nothing made) for kinds other than 0
  // and 2.
  static bdVidrios* dameLista(std::uint8_t tipoLista);
};
