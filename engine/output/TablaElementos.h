#pragma once
// The element table (the input's name with ".tbl" in the results folder):
// for each envelope element that faces a zone its area, U-value, mass per
// area, solar factors, orientation, tilt, type and side codes, and for each
// zone its code, habitable flag, floor area and mean sensible internal
// gains.  The reference-building generator builds its input from it.
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class EntornoResultados;

class TablaElementos {
 public:
  TablaElementos(const ContextoEjecucion& contexto, const EntornoResultados& edificio);
  virtual ~TablaElementos() = default;
  TablaElementos(const TablaElementos&) = delete;
  TablaElementos& operator=(const TablaElementos&) = delete;

  // Fills the columns, changes the extension of ruta to "tbl" in place and
  // writes the table; a file that cannot be written stops the run.
  void escribir(std::string& ruta);
  void rellenar();
  static void cambiarExtension(std::string& ruta, const std::string& ext);

  // Tilt and north azimuth (degrees, 0-360) of an element of normal (x, y,
  // z); marcaSuelo: either of the element's floor marks is set.
  static void orientacion(float x, float y, float z, bool marcaSuelo, float& angNorte, float& tilt);

  // One entry per element of the building, in building order.
  struct Fila {
    std::string nombre;
    float area = 0, u = 0, p = 0, f = 0, fv = 0, angNorte = 0, tilt = 0;
    int tipo = 0, codigo0 = 0, codigo1 = 0;
    bool escrita = false;  // it faces a zone and makes an entry
  };
  std::vector<Fila> filas;

 private:
  bool zonaHabitable(int codigo) const;
  const ContextoEjecucion& contexto_;
  const EntornoResultados& edificio_;
};

} // namespace motor
