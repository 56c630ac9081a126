#pragma once
// The lists of frame profiles (MarcoK) of the simpler window description:
// one per kind, the standard catalogue (0, "ListaMarEstandar") and the user
// library (2, "ListaMarUsuario"), created on first use and kept for the
// whole run.
#include "core/Contenedor.h"

#include <cstdint>
#include <string>

class bdMarcosK : public Contenedor {
 public:
  explicit bdMarcosK(const std::string& nombre);
  ~bdMarcosK() override;

  // The list of that kind; none for kinds other than 0 and 2.
  static bdMarcosK* dameInstancia(std::uint8_t tipoLista);
};
