#pragma once
// The weather year of the locality, read for the condensation check of the
// minimum requirements: hourly series and their monthly means.
#include <array>
#include <string>
#include <vector>

namespace motor {

class AnioMeteo;
struct MeteoEmpaquetado;

class Meteo {
 public:
  static constexpr int kHoras = 8760;

  Meteo();

  // A path whose text from its last dot is exactly ".bin" is a packed
  // binary file; any other is the 14-column text format.  A file that
  // cannot be read, is short or holds a bad line stops the run.
  void leer(const std::string& ruta);
  // The same from the run's weather year, already read.
  void leer(const AnioMeteo& anio);
  void resumirMeses();

  float latitud = 0.0f;
  float longitud = 0.0f;     // east positive (packed files only)
  float zonaHoraria = 0.0f;  // packed files only

  std::vector<float> temperatura;       // degrees C
  std::vector<float> humedadRelativa;   // %
  std::vector<float> radiacionDirecta;  // on the horizontal, W/m2
  std::vector<float> radiacionDifusa;   // on the horizontal, W/m2
  std::vector<float> zenit;             // degrees
  std::vector<float> azimut;            // degrees from south, west positive
  std::vector<float> velocidadViento;   // m/s
  std::vector<float> direccionViento;   // degrees

  std::array<float, 12> mediaMensualTemperatura{};
  std::array<float, 12> mediaMensualHumedad{};
  float mediaAnualTemperatura = 0.0f;

  // Month 0-11 of an hour of the year 0-8759.
  static int dameDiaMes(int hora);

 private:
  void leerTexto(const AnioMeteo& anio);
  void leerEmpaquetado(const MeteoEmpaquetado& anio);
};

} // namespace motor
