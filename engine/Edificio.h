#pragma once
// The engine's building with its zones and elements.
// Still a placeholder: it has no zones and simulates nothing yet.
#include <array>
#include <string>

namespace motor {

class Progreso;

class Edificio {
 public:
  Edificio(const std::string& metodo, const std::string& programa, const std::string& rutaMeteo);
  virtual ~Edificio() = default;

  int numeroZonas() const { return 0; }

  // The minimum-requirement and condensation check of the building itself.
  void comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior, float temperaturaMediaAnual,
                                  const std::array<float, 12>& temperaturaInterior,
                                  const std::array<float, 12>& humedadExterior,
                                  const std::array<float, 12>& humedadInterior, const std::string& zona,
                                  const std::string& rutaTablas);
  // The hourly simulation of the run; advances the progress bar 0 to 100.
  void calcular(Progreso& barra, const std::string& rutaDefectos);
  // The building's own results at the end of every run.
  void escribirResultados();
};

} // namespace motor
