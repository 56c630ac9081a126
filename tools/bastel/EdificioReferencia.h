#pragma once
// The reference building: the object building's engine input with its
// envelope brought to the limit values of its climate zone.  Same geometry,
// zones, use, conditions, schedules and remote shades; exterior walls, roofs
// and floors at the zone's limit mean U (each construction copied under a new
// name with every layer's conductivity, and fixed resistance, scaled by one
// factor), floors on the ground at it as the engine's check counts their U;
// windows at the limit U and modified solar factor of their façade's
// window-share band and the building's internal-load class, without shading
// devices of their own where they take that solar factor, and with the
// object's glazing and shading where the table has no limit.  README.md gives
// each rule with its clause.
#include <optional>
#include <string>
#include <vector>

#include "tools/bastel/FicheroRegistros.h"
#include "tools/bastel/Limites.h"
#include "tools/bastel/TablaLeida.h"

namespace bastel {

// Film coefficients of the engine's defaults, W/m2K.
struct Peliculas {
  float hcext = 20.0f, hrext = 4.63f, hcint = 2.5f, hrint = 5.13f;
  float he() const { return hcext + hrext; }
  float hi() const { return hcint + hrint; }
};

// Classes of the envelope by the code's tilt classes.
enum class Clase { Fachada, Cubierta, Suelo };
Clase claseDeInclinacion(float tilt);

// Orientation sector of a façade by the angle of its outward normal from
// north, clockwise (the element table's angNorte), and its table column.
enum class Orientacion { N, E, SE, S, SO, O };
Orientacion orientacionDe(float angNorte);
Columna columnaDe(Orientacion o);

// Band of a window share in percent: 0-10 gives 0, 11-20 gives 1, ...,
// 51-60 and above give 5 (the share rounded to a whole percent first).
int bandaDe(double porcentaje);

// Mean internal gain of the habitable zones weighted by floor area, W/m2, and
// the class it gives.
double gananciaMedia(const TablaLeida& tabla);
bool cargaInternaAlta(const TablaLeida& tabla);
constexpr double umbralCargaAlta = 6.0;

// Resistance of a construction's layers as the engine sums it (no films),
// m2K/W; nothing when a record is missing.  `libreria` is the input followed
// by the catalogue.
struct Libreria {
  const FicheroRegistros* entrada = nullptr;
  const FicheroRegistros* catalogo = nullptr;
  const Bloque* buscar(const std::string& palabra, const std::string& nombre) const;
};
std::optional<double> resistenciaCapas(const Libreria& lib, const std::string& construccion, std::string& error);

struct Resultado {
  std::string texto;                 // the reference input
  std::vector<std::string> cambios;  // one line per record changed or added
};

// Builds the reference input.  Nothing, and `error` holds the reason, when
// the table does not belong to the input or a record it needs is missing.
std::optional<Resultado> construirReferencia(FicheroRegistros entrada, const FicheroRegistros* catalogo,
                                             const TablaLeida& tabla, const LimitesZona& limites,
                                             const Peliculas& peliculas, std::string& error);

}  // namespace bastel
