#pragma once
// The limit values of one climate zone that the reference building takes,
// read from the limit-table file (the one the engine checks the building
// against).  A value the table does not give, or gives as a negative number
// (a dash in the code's tables), is no limit: the reference keeps the
// object's value there.
#include <array>
#include <optional>
#include <string>

namespace bastel {

// Orientation columns of the window tables.
enum Columna { Norte = 0, EsteOeste = 1, SuresteSuroeste = 2, Sur = 3 };

// Window-share bands of the tables: 0-10 %, 11-20 %, ..., 51-60 %.
constexpr int numeroBandas = 6;
using Bandas = std::array<std::optional<float>, numeroBandas>;

struct LimitesZona {
  bool reglasEspanolas = true;
  std::optional<float> muros, cubiertas, suelos;            // U, W/m2K
  std::optional<float> murosTerreno, suelosTerreno;         // U of ground elements
  std::optional<float> uLucernarios, fLucernarios;          // skylights
  std::array<Bandas, 4> uHuecos{}, fHuecosBaja{}, fHuecosAlta{};  // by Columna
};

// Reads zone `zona` of the limit-table file `ruta` under the Spanish rules
// (ZONA object and its four ORIENTACION objects) or the Chilean ones (ZONA
// object alone).  Nothing, and `error` holds the reason, when the file or one
// of the objects is missing.
std::optional<LimitesZona> leerLimites(const std::string& ruta, const std::string& zona, bool reglasEspanolas,
                                       std::string& error);

}  // namespace bastel
