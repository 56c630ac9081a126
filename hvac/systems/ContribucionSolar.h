#pragma once
// The minimum solar contribution to domestic hot water of the 2006 code's
// hot-water section: a whole percentage by the climate zone (I to V) of
// the project's locality, by the backing energy (the Joule-effect case: an
// electric boiler) and by the building's daily hot-water demand.
//
// The two tables are data (ContribucionSolar.cpp), one row per band of
// litres a day.  A band holds its lower bound and not its upper one; a
// demand below the first bound (50 l/day) takes the first row, a demand at
// or above the top bound the last.
#include <cstdint>
#include <optional>

namespace hvac {

enum class CasoSolar { General, Joule };

struct FilaContribucion {
  float desde;  // litres a day; the row holds demands from here to the next
  std::uint8_t porcentaje[5];  // zones I to V
};

// The minimum for the case, the zone (1 to 5) and the daily demand; none
// for a zone outside 1 to 5.
std::optional<int> contribucionSolarMinima(CasoSolar caso, int zona, double litrosDia);

}  // namespace hvac
