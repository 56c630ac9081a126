#pragma once
// The conduction series of the layered walls derived once per distinct set
// of layers: the walls of one construction (the same layers, options, time
// step and fit limits) take what the first one's derivation left behind
// (the series, the transmittance, the layers as the node model took them and
// the node model after its pulse responses, which they share: it is not
// stepped again).
// One per run, in the run context; without it every wall derives its own.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/envelope/FiniteDifferences.h"

namespace motor {

class SeriesDerivadas {
 public:
  // What a derivation leaves in the wall.
  struct Derivada {
    float transmitancia = 0.0f;
    // The first numCapas entries of the layers after the derivation.
    std::vector<float> espesor, conductividad, densidad, calorEspecifico;
    std::shared_ptr<const FiniteDifferences> modelo;
    int numTerminos = 0;
    std::vector<float> serieX, serieY, serieZ, seriePhi;
    std::vector<double> serieXDoble, serieYDoble, serieZDoble, seriePhiDoble;
  };
  // Everything a derivation reads, bit for bit (numbers by their bits, so
  // that two derivations share only when their inputs are identical).
  using Clave = std::vector<std::uint32_t>;

  // The derivation of these inputs, or null when none was kept.
  const Derivada* buscar(const Clave& clave) const;
  void guardar(Clave clave, Derivada derivada);
  std::size_t cuantas() const { return derivadas_.size(); }

 private:
  std::map<Clave, Derivada> derivadas_;
};

} // namespace motor
