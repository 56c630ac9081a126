#pragma once
// The element table that the engine writes at the end of a demand run, read
// back: one row per envelope element and one per zone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bastel {

struct FilaElemento {
  std::string nombre;
  float area = 0, u = 0, p = 0, f = 0, fv = 0, angNorte = 0, tilt = 0;
  int tipo = 0, codigo0 = 0, codigo1 = 0;

  // Exactly one side is a zone and the other an outside surface.
  bool daAlExterior() const { return (codigo0 < 0) != (codigo1 < 0); }
};

struct FilaZona {
  std::string nombre;
  int codigo = 0;
  bool habitable = false;
  float area = 0, ganancia = 0;  // m2, W/m2
};

struct TablaLeida {
  std::vector<FilaElemento> elementos;
  std::vector<FilaZona> zonas;

  // Reads the table's text; nothing, and `error` says why, when it is not one.
  static std::optional<TablaLeida> leer(std::string_view texto, std::string& error);
};

}  // namespace bastel
