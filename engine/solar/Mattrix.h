#pragma once
// Sky-direction grid of one surface of an enclosure: the share of the
// surface's sample points from which a ray along each direction of a
// hemisphere fixed to the surface leaves the enclosure without hitting
// anything, and its resampling to world directions.
//
// Local sample (a, b): altitude a * 90/(nAlt - 1) degrees above the surface
// (the lowest row just above it, at 0.01 of a step) and azimuth
// b * 360/(nAz - 1) from the surface's U axis towards its V axis.  World
// direction of azimuth A and altitude h (degrees; azimuth from south,
// positive toward west): (-cos h sin A, -cos h cos A, sin h).
#include <array>
#include <span>
#include <vector>

#include "engine/geometry/Point3.h"

namespace motor {

struct EstadoEjecucion;

class Recinto;
class Superficie;

class Mattrix {
 public:
  Mattrix() = default;

  void ponRecinto(Recinto* r) { recinto = r; }
  // Where the run keeps the sunlit fractions of the windows' own devices by
  // their inputs (null: none is kept).
  void ponEstado(EstadoEjecucion* e) { estado_ = e; }

  // Fills the grid for surface i of the enclosure from an nPuntos x nPuntos
  // division of it.  A surface with no cell centre inside it sees everything.
  void preparar(int nAlt, int nAz, int i, int nPuntos);
  // The same on a 9 x 9 division; a surface with no cell centre inside it
  // sees nothing.
  void prepararFrondel(int nAlt, int nAz, int i);

  // World visibility map of surface i: mapa[i * nAlt + j] for azimuth
  // i * 360/(nAz - 1) and altitude j * 90/(nAlt - 1).
  void calcularMapa(std::vector<float>& mapa, int nAz, int nAlt, int i) const;
  // Three such maps, each weighted by |e . n| for the axes e = x, y, z.
  void calcularMapasEjes(std::array<std::vector<float>, 3>& mapas, int nAz, int nAlt,
                         int i) const;

  // Applies the window's own overhang, fins and setback to the directions
  // seen from every point.  registro is the window's 16 values: width,
  // height, OVERHANG-A, -B, -D, -ANGLE, -W, LEFT-FIN-A, -B, -D, -H,
  // RIGHT-FIN-A, -B, -D, -H, SETBACK.  salida takes the grid's first value.
  void aplicarRetranqueo(float& salida, int i, std::span<const float, 16> registro);

  // Visibility of the world direction (A, h) for surface i, interpolated in
  // the grid; 0 behind the surface.
  float dameVisibilidad(float A, float h, int i) const;

  std::vector<float> rejilla;  // nAlt x nAz, position a * nAz + b
  int nAlt = 0;
  int nAz = 0;
  Recinto* recinto = nullptr;
  std::vector<Point3> puntos;  // sample points of the last preparation
  int numeroPuntos = 0;

 private:
  void calcularRejilla(int i, int n, float sinPuntos);
  Superficie& superficie(int i) const;
  // World direction of local sample (a, b) of surface s.
  Vector3 direccionMuestra(const Superficie& s, int a, int b) const;
  EstadoEjecucion* estado_ = nullptr;
};

} // namespace motor
