// The zonal model's regular mesh (the jet off): numbering, neighbours,
// boundaries with the outlet's face, and the cells' geometry.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/zonal/Mesh.h"

namespace {

using motor::Cell;
using motor::Mesh;

// A 4 x 3 x 3 m room cut 3 x 2 x 4, with a 0.1 x 0.1 m outlet in the
// ceiling at (2, 1, 3).
Mesh regular() {
  Mesh m;
  m.largoX = 4;
  m.anchoY = 3;
  m.alto = 3;
  m.particionX = 3;
  m.particionY = 2;
  m.particionZ = 4;
  m.formaSalida = 2;
  m.salidaX = m.salidaY = 0.1f;
  m.xs = 2;
  m.ys = 1;
  m.zs = 3;
  m.construirMallaSinChorro();
  m.crearCeldasSinChorro();
  return m;
}

TEST(ZonalMesh, RegularGridNumberingAndBoundaries) {
  const Mesh m = regular();
  ASSERT_EQ(m.dameNumeroCeldas(), 24);
  const auto& c = m.dameCeldas();
  // Cell 1: top row, at the South wall, in the East layer.
  EXPECT_EQ(c[1]->vecinos[Cell::Arriba], Cell::Techo);
  EXPECT_EQ(c[1]->vecinos[Cell::Sur], Cell::ParedSur);
  EXPECT_EQ(c[1]->vecinos[Cell::Este], Cell::ParedEste);
  EXPECT_EQ(c[1]->vecinos[Cell::Norte], 2);
  EXPECT_EQ(c[1]->vecinos[Cell::Abajo], 4);
  EXPECT_EQ(c[1]->vecinos[Cell::Oeste], 13);
  EXPECT_EQ(c[13]->vecinos[Cell::Este], 1);
  EXPECT_EQ(c[24]->vecinos[Cell::Abajo], Cell::Suelo);
  EXPECT_EQ(c[24]->vecinos[Cell::Norte], Cell::ParedNorte);
  EXPECT_EQ(c[24]->vecinos[Cell::Oeste], Cell::ParedOeste);
}

TEST(ZonalMesh, RegularGridTilesTheRoom) {
  const Mesh m = regular();
  const auto& c = m.dameCeldas();
  double volumen = 0;
  int salidas = 0;
  for (int i = 1; i <= m.dameNumeroCeldas(); ++i) {
    volumen += c[i]->volumen;
    for (int f = 0; f < 6; ++f) {
      const int v = c[i]->vecinos[f];
      EXPECT_NE(v, 0) << "cell " << i << " face " << f;
      if (v == Cell::Salida) {
        ++salidas;
        EXPECT_EQ(c[i]->tipo, Cell::ConSalida);
        EXPECT_EQ(f, Cell::Arriba);
        EXPECT_NEAR(c[i]->areas[f], 4.0f / 3.0f * 1.5f - 0.01f, 1e-5);
      }
      if (v <= 0) continue;
      // The neighbour's matching face points back with the same area.
      const int opuesta = f % 2 == 0 ? f + 1 : f - 1;
      EXPECT_EQ(c[v]->vecinos[opuesta], i);
      EXPECT_FLOAT_EQ(c[v]->areas[opuesta], c[i]->areas[f]);
      EXPECT_GT(c[i]->distancias[f], 0.0f);
    }
  }
  EXPECT_NEAR(volumen, 36.0, 1e-4 * 36.0);
  EXPECT_EQ(salidas, 1);
}

} // namespace
