#pragma once
// The weather of the simulated year, as morlo reads it through the engine's
// weather reader (the 14-column text format, or a packed binary year whose
// path ends in ".bin"): outdoor dry bulb and humidity ratio of every hour.
#include <string>
#include <vector>

namespace morlo {

struct Clima {
  static constexpr int kHoras = 8760;
  std::vector<double> temperatura;  // C
  std::vector<double> humedad;      // kg/kg of dry air
};

// Aborts when the file cannot be read or is short of a year.
Clima leerClima(const std::string& ruta);

}  // namespace morlo
