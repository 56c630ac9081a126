#pragma once
// The engine's defaults file (word 6 of the command line, library folder).
// Still a placeholder: it reads nothing yet and holds the values the run
// settings need; the full reader replaces it.
#include <string>

namespace motor {

class ValoresPorDefecto {
 public:
  explicit ValoresPorDefecto(const std::string& ruta);
  virtual ~ValoresPorDefecto() = default;

  // Removes surrounding double quotes in place.
  static void quitarComillas(std::string& texto);

  float longitudReferencia = 15.0f;  // LONGITUD-DE-REFERENCIA
  float rocp = 1205.0f;              // ROCP, J/(m3 K)
  int numeroHoras = 8760;            // NUM-HORAS
  std::string stopTrasRequisitos = "YES";  // STOP-AFTER-MINIMUM-REQUIREMENTS
};

} // namespace motor
