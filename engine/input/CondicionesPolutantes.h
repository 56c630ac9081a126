#pragma once
// Pollutant conditions of the run (first POLLUTANT-CONDITIONS object of the
// input): the pollutants with their outdoor and jet concentrations,
// molecular masses and diffusivities in air.
#include <string>
#include <vector>

namespace motor {

class LeerBDL;

class CondicionesPolutantes {
 public:
  CondicionesPolutantes(LeerBDL& lector, const std::string& nombre);

  std::string nombre;
  // One value per pollutant; a list the object lacks gives zeros.
  std::vector<float> concentracionExterior;  // OUTDOOR-AIR-CONCENTRATIONS
  std::vector<float> concentracionChorro;    // JET-CONCENTRATIONS
  std::vector<float> masaMolecular;          // MOLECULAR-MASS
  std::vector<float> difusividadAire;        // DIFFUSIVITY-ON-AIR
  std::vector<std::string> nombresContaminantes;  // POLLUTANT-LIST, quoted
  int numeroContaminantes = 0;
};

} // namespace motor
