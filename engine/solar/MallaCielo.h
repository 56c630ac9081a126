#pragma once
// The sky-direction grid that the solar excitation asks, surface by
// surface, which part of the sky a surface of the building's enclosure sees
// (the world visibility maps) and how a window's own overhang, fins and
// setback shade it.  The run's grid traces rays through the enclosure;
// tests may install simpler ones.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace motor {

class Recinto;

class MallaCielo {
 public:
  virtual ~MallaCielo() = default;

  virtual void ponRecinto(Recinto* recinto) = 0;
  // Grid of surface i (nAlt altitude and nAz azimuth samples) from an
  // nPuntos x nPuntos division of the surface.
  virtual void preparar(int nAlt, int nAz, int i, int nPuntos) = 0;
  // The same on the fixed 9 x 9 division.
  virtual void prepararFrondel(int nAlt, int nAz, int i) = 0;
  // World visibility map: mapa[a * nAlt + b] for azimuth a * 360/(nAz - 1)
  // and altitude b * 90/(nAlt - 1), each between 0 and 1.
  virtual void calcularMapa(std::vector<float>& mapa, int nAz, int nAlt, int i) = 0;
  // Three maps weighted by |e . n| for the axes e = x, y, z.
  virtual void calcularMapasEjes(std::array<std::vector<float>, 3>& mapas, int nAz, int nAlt,
                                 int i) = 0;
  // Applies the window's 16-value shading record to the grid.
  virtual void aplicarRetranqueo(float& salida, int i, std::span<const float, 16> registro) = 0;
};

// Makes the grid used for each surface.
using FabricaMallaCielo = std::function<std::unique_ptr<MallaCielo>()>;

} // namespace motor
