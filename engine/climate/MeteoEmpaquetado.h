#pragma once
// One year of a packed binary weather file (".bin"), in the file's units:
// what leerMeteoEmpaquetado returns per hour of the year.
#include <array>
#include <string>
#include <vector>

namespace motor {

struct MeteoEmpaquetado {
  static constexpr int kHoras = 8760;
  static constexpr int kRegistros = 24;          // two per month
  static constexpr int kBytesRegistro = 6208;
  static constexpr int kPalabras = 1536;         // 16 days x 24 hours x 4 words

  std::vector<int> mes;                     // 1-12
  std::vector<float> dia;                   // 1-31
  std::vector<float> hora;                  // 1-24
  std::vector<float> tSeca;                 // dry bulb, degrees F
  std::vector<float> tHumeda;               // wet bulb, degrees F
  std::vector<float> radiacionDirectaNormal;    // Btu/(h ft2)
  std::vector<float> radiacionTotalHorizontal;  // Btu/(h ft2)
  std::vector<float> humedadAbsoluta;       // humidity ratio
  std::vector<float> nubosidad;             // cloud amount 0-10
  std::vector<float> presion;               // inches of mercury
  std::vector<float> velocidadViento;       // knots
  std::vector<float> direccionViento;       // compass sector 0-15
  float latitud = 0.0f;                     // degrees
  float longitud = 0.0f;                    // degrees, west positive
  float zonaHoraria = 0.0f;                 // hours
  std::array<float, 12> temperaturaTerreno{};  // ground temperature per month

  // The 14 values of one packed hour (four data words), as the format
  // defines them: wet bulb, dry bulb, pressure, cloud amount, snow, rain,
  // wind sector, humidity ratio, density, enthalpy, total horizontal and
  // direct normal radiation, cloud type and wind speed.
  static std::array<float, 14> desempaquetar(int w1, int w2, int w3, int w4);
};

// Reads the whole year of a packed binary weather file (24 records of 6208
// bytes) in the file's units.  A file that cannot be read or holds fewer
// records stops the run naming it.
void leerMeteoEmpaquetado(const std::string& ruta, MeteoEmpaquetado& anio);

} // namespace motor
