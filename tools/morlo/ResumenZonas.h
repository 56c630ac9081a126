#pragma once
// The engine's zone summary ("ResumenRCC.bin"): a count, then one fixed
// record per simulated habitable zone (the layout of
// engine/building/ResumenZona.h).  Morlo keeps of each zone what its method
// reads: name, floor area, multiplier and six hourly series.
#include <cstdint>
#include <string>
#include <vector>

namespace morlo {

struct ZonaResumen {
  std::string nombre;  // without its double quotes
  float area = 0;      // m2
  int multiplicador = 1;
  // Hour by hour from 1 January, 8760 values each.
  std::vector<std::uint8_t> calefaccion, refrigeracion;  // the system is available
  std::vector<float> sensible;      // sensible extraction, W (negative: heating)
  std::vector<float> latente;       // internal latent load, W
  std::vector<float> consignaCalefaccion, consignaRefrigeracion;  // C
  std::vector<float> temperatura;   // the zone's air, C
  std::vector<float> masaExterior;  // the outdoor air the load took, kg/s of dry air
};

// The zones of a summary's bytes; aborts when the size is not that of its
// count of records, or a value that morlo reads is not finite.
std::vector<ZonaResumen> leerResumen(const std::string& bytes);

}  // namespace morlo
