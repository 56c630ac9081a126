// Numeric routines, counters, text helpers and formula functions of the run
// record.
#include <new>

#include "engine/Global2.h"

namespace motor {

std::vector<float> Global2::crearVectorHorario(int n) {
  try {
    return std::vector<float>(static_cast<std::size_t>(n > 0 ? n : 0));
  } catch (const std::bad_alloc&) {
    error(false, "Sin Memoria");
  }
  return {};
}

void Global2::entrecomillar(std::string& nombre) { nombre = '"' + nombre + '"'; }

void Global2::cambiarExtension(std::string& ruta, const std::string& ext) {
  const std::size_t barra = ruta.find_last_of("/\\");
  const std::size_t punto = ruta.rfind('.');
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) {
    ruta += '.' + ext;
    return;
  }
  // Only the three characters after the dot: "x.inp2" becomes "x.log2".
  ruta.replace(punto + 1, 3, ext.substr(0, 3));
}

} // namespace motor
