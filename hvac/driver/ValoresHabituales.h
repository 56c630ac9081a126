#pragma once
// What the numbers of the HVAC files are in a building's plant.  Each
// number has its field's range (its setter's, the editor's and the
// readers' alike): a value outside it refuses the file.  Many of those
// ranges are the kinds' own and wide (a capacity up to 1e16 kW), so a value
// in a wrong unit passes them: 24000 for a boiler of 24 kW (W for kW),
// 0.15 for a tank of 150 l (m³ for l), a consumption of 970 for 0.97 kW.
// This table holds, for the numbers where that can happen, the range a
// building's equipment lies in; a value within its field's range but
// outside this one is read as it stands and named to the user after the
// read, to be checked.
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace hvac {

struct ValorHabitual {
  const char* clase;     // the item's element ("EQ_Caldera"), "DemandaACS" or "TipoEnergia"
  const char* elemento;  // the value's element
  // Null: the value itself; else the element that divides it (the value
  // is the ratio of the two, a COP or a flow per kW).
  const char* divisor;
  double minimo, maximo;
  const char* unidad;  // of the value or ratio, for the notice
};
extern const std::vector<ValorHabitual> kValoresHabituales;

// The item's values outside their range, each with the element it is read
// from (the numerator of a ratio) and the notice's text after the item's
// place: "capNom = 24000 kW, fuera de lo habitual en un edificio (de 1 a
// 10000 kW)".  `clase` is the item's class element, or "DemandaACS" or
// "TipoEnergia" for the items of those containers.  A value or divisor
// that the element lacks (its default is taken), is no number or is 0 (a
// divisor) is not judged.
struct ValorInusual {
  pugi::xml_node elemento;
  std::string texto;
};
std::vector<ValorInusual> valoresInusuales(const std::string& clase, pugi::xml_node item);

}  // namespace hvac
