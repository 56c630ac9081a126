#pragma once
// A zone's record of the zone summary file: a fixed block of 285896 bytes
// (little-endian on every platform the engine runs on) written with one
// block write.  Its readers fix the layout.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace motor {

// The record's heading: the zone and its neighbours.
struct CabeceraResumen {
  static constexpr int maxVecinos = 100;

  char nombre[52];                 // zone name as stored (with its quotes), zero-terminated
  float area;                      // m2
  float volumen;                   // m3
  std::int32_t multiplicador;      // the building's multiplier of the space
  float w0;
  float w1;
  float g[24];                     // air-temperature coefficients, zero padded
  std::int32_t numeroVecinos;      // neighbours minus one, 0 when none
  float uaExterior;                // W/K
  float uaVecinos[maxVecinos];     // W/K, building zone order
  char nombresVecinos[maxVecinos][50];
};

struct ResumenZona {
  static constexpr int horas = 8760;
  static constexpr int maxVecinos = CabeceraResumen::maxVecinos;

  CabeceraResumen cabecera;
  std::int32_t calefaccionDisponible[horas];
  std::int32_t refrigeracionDisponible[horas];
  float cargaSensible[horas];      // W
  float cargaLatenteInterna[horas];  // W
  float temperaturaAire[horas];    // C
  float consignaRefrigeracion[horas];
  float consignaCalefaccion[horas];
  float caudalMasicoExterior[horas];  // kg/s
};

static_assert(sizeof(ResumenZona) == 285896, "the zone summary record has a fixed layout");
static_assert(offsetof(CabeceraResumen, numeroVecinos) == 168);
static_assert(offsetof(CabeceraResumen, nombresVecinos) == 576);
static_assert(offsetof(ResumenZona, calefaccionDisponible) == 5576);
static_assert(offsetof(ResumenZona, caudalMasicoExterior) == 250856);

// What a zone keeps of its record from its outputs until the record is
// written: the heading, the systems' availability hour by hour (0 or 1; the
// post-processing clears the months below the minimum demands) and the
// hours' values the outputs work out, ResumenZona::horas of each.  The air
// temperature and the set points are the zone's and its systems' own
// series, taken when the record is made whole (BalanceZona::componerResumen).
struct ResumenSalidas {
  CabeceraResumen cabecera{};
  std::vector<std::uint8_t> calefaccionDisponible, refrigeracionDisponible;
  std::vector<float> cargaSensible, cargaLatenteInterna, caudalMasicoExterior;
  int horas = 0;  // hours the outputs filled

  // Every hourly series with ResumenZona::horas zeros, no hour filled.
  ResumenSalidas();
};

// The per-hour values a "VATRO" run keeps in memory in place of the zone
// file: what the post-processing reads of each line.
struct RegistroHora {
  std::int32_t controlada;
  float valores[10];  // c0 .. c9
};

static_assert(sizeof(RegistroHora) == 44);

} // namespace motor
