#pragma once
// What the sun's tests draw and measure: a box of exterior walls and a
// roof put straight into the scene, and the area and extent of the polygons
// of a poly data.
#include <array>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <vtkCell.h>
#include <vtkPolyData.h>

#include "editors/escena3d/SombrasGeometria.h"
#include "editors/escena3d/Vedificio.h"

namespace pruebas {

// The box [x0, x1] x [y0, y1] x [0, h]: the exterior walls south, east,
// north and west under the codes primero .. primero + 3, their normals
// outwards, and the roof (type code 8) under primero + 4.
inline void anadirCaja(Vedificio& escena, int primero, float x0, float y0, float x1, float y1, float h) {
  const float c[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (int i = 0; i < 4; ++i) {
    const float* a = c[i];
    const float* b = c[(i + 1) % 4];
    escena.anadirPoligono(primero + i, 3, {{a[0], a[1], 0}, {b[0], b[1], 0}, {b[0], b[1], h}, {a[0], a[1], h}},
                          {"P", "S", "M" + std::to_string(i)});
  }
  escena.anadirPoligono(primero + 4, 8, {{x0, y0, h}, {x1, y0, h}, {x1, y1, h}, {x0, y1, h}}, {"P", "S", "C"});
}

struct MedidaPoligonos {
  double area = 0;
  // x, y and z ranges of their points (empty when none).
  std::array<double, 6> caja{1e300, -1e300, 1e300, -1e300, 1e300, -1e300};
};

// Of the polygon cells (not the vertex cells) every point of which passes
// the test (none: all).
inline MedidaPoligonos medir(vtkPolyData* datos, std::function<bool(const double[3])> elegir = {}) {
  MedidaPoligonos m;
  if (!datos) return m;
  for (vtkIdType i = 0; i < datos->GetNumberOfCells(); ++i) {
    vtkCell* celda = datos->GetCell(i);
    const int tipo = celda->GetCellType();
    if (tipo != VTK_TRIANGLE && tipo != VTK_POLYGON && tipo != VTK_QUAD) continue;
    const vtkIdType n = celda->GetNumberOfPoints();
    sombras::Contorno puntos(static_cast<std::size_t>(n));
    bool elegida = true;
    for (vtkIdType k = 0; k < n; ++k) {
      datos->GetPoint(celda->GetPointId(k), puntos[static_cast<std::size_t>(k)].data());
      if (elegir && !elegir(puntos[static_cast<std::size_t>(k)].data())) elegida = false;
    }
    if (!elegida) continue;
    // Half the length of the sum of the fan's cross products.
    sombras::Vector s{0, 0, 0};
    for (std::size_t k = 1; k + 1 < puntos.size(); ++k) {
      const auto c = sombras::vectorial(sombras::resta(puntos[k], puntos[0]), sombras::resta(puntos[k + 1], puntos[0]));
      for (int j = 0; j < 3; ++j) s[j] += c[j];
    }
    m.area += 0.5 * std::sqrt(sombras::escalar(s, s));
    for (const auto& p : puntos)
      for (int j = 0; j < 3; ++j) {
        m.caja[2 * j] = std::min(m.caja[2 * j], p[j]);
        m.caja[2 * j + 1] = std::max(m.caja[2 * j + 1], p[j]);
      }
  }
  return m;
}

}  // namespace pruebas
