#pragma once
// Linear thermal bridges along the edges of the envelope.  Each edge (a
// contour of the building, shared by the elements listed on it, those facing
// outdoors first) gets the thermal-bridge type of the THERMAL-BRIDGE rows of
// the defaults file that matches its elements and the angle between its two
// exterior faces; its length is then shared among the elements that face
// outdoors along it, and ground floors take it as exposed perimeter.
//
// Rows are read from the run's defaults (with its SEVERAL-OPTIONS,
// TOLERANCIA-PTL and TOL-HOR-FRENTE-FORJADO); a THERMAL-BRIDGE record of the
// run's input with a row's name overrides its TTL and FRSI (or EFE).
#include <array>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class Elemento;

// The thermal bridge of one edge.
struct PuenteContorno {
  int tipo = -1;  // row of the defaults' table; -1: none
  float psi = 0.0f;
  float frsi = 1.0f;
  std::string nombre = "default";
  // The elements that carry the bridge: each exterior face on the edge lists
  // its element once (an element with two exterior faces twice).
  std::vector<int> elementosPuente;
};

class PuentesTermicos {
 public:
  // The building's element table, indexed as the contours' element lists.
  PuentesTermicos(const ContextoEjecucion& contexto, const std::vector<Elemento*>& elementos)
      : contexto_(contexto), elementos_(elementos) {}

  // The bridge of the edge from p1 to p2 shared by the listed elements.
  PuenteContorno clasificar(const std::array<float, 3>& p1, const std::array<float, 3>& p2,
                            const std::vector<int>& elementosContorno) const;
  // Gives each element of the bridge its share of the edge's length.
  void repartir(float longitud, const PuenteContorno& puente) const;
  // The first ground-contact floor among the bridge's elements takes the
  // edge's length as exposed perimeter, unless the edge joins ground floors
  // only (it lies inside the building).
  void asignarPerimetroSuelo(float longitud, const PuenteContorno& puente) const;
  // Every ground-contact element among the first n computes its ground
  // coefficient (after all perimeters were added).
  void calcularCoeficientesSuelo(int n) const;

  // The row (with the input's overrides) or the empty result.
  PuenteContorno puenteDeFila(int fila) const;

 private:
  const ContextoEjecucion& contexto_;
  const std::vector<Elemento*>& elementos_;
};

} // namespace motor
