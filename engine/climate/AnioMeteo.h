#pragma once
// The weather file of a run, read once and shared by everything that needs
// the weather: the solar excitation (also in its Frondel mode) and the
// minimum-requirements check.
#include <array>
#include <string>
#include <vector>

#include "engine/climate/MeteoEmpaquetado.h"

namespace motor {

class LectorMeteoTexto;

class AnioMeteo {
 public:
  // Number of hourly lines a text file holds at most (one year); lines after
  // them are not read.
  static constexpr int kHoras = 8760;
  // The values of one hourly line of the text format: month, day, hour, dry
  // bulb, sky temperature, direct and diffuse on the horizontal, humidity
  // ratio, relative humidity, wind speed and direction, sun azimuth, zenith
  // and altitude.
  using Linea = std::array<double, 14>;

  // Reads the whole file.  A path whose text from its last dot is exactly
  // ".bin" is a packed binary file; any other is the 14-column text format:
  // a title line, the locality line (latitude, longitude, altitude), then one
  // line per hour.  A file that cannot be read or holds a bad line stops the
  // run naming the file (and the line).  The lines follow each other hour by
  // hour, the hours of a day from 0 or 1 up; in a year (calendario) line k
  // is the k-th hour of the 365-day year from 1 January, otherwise (the
  // design days of a peak-load run) a day may follow any other.
  explicit AnioMeteo(std::string ruta, bool calendario = true);

  const std::string& ruta() const { return ruta_; }
  bool empaquetado() const { return empaquetado_; }
  // The packed year (packed files only).
  const MeteoEmpaquetado& paquete() const { return paquete_; }

  // Text files: the locality line.
  double latitud = 0.0, longitud = 0.0, altitud = 0.0;
  // Hourly line i (0 = the file's third line).  A file that ends before it
  // stops the run ("Fichero meteorológico incompleto").
  const Linea& linea(int i) const;
  // Number of hourly lines the file holds (up to kHoras).
  int lineas() const { return static_cast<int>(lineas_.size()); }

 private:
  // Stops when the hourly line about to be added does not follow the ones
  // before it (see the constructor).
  void comprobarOrden(const LectorMeteoTexto& lector, const long (&fecha)[3], bool calendario) const;

  std::string ruta_;
  bool empaquetado_ = false;
  MeteoEmpaquetado paquete_;
  std::vector<Linea> lineas_;
};

} // namespace motor
