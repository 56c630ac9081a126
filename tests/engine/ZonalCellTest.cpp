// Cells of the zonal model and its numeric toolbox: face areas, centres and
// volumes against hand values, the jet's and the outlet's share of a face,
// the boundary coefficients, and the dense solver.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/climate/Properties.h"
#include "engine/zonal/Algebra.h"
#include "engine/zonal/Cell.h"
#include "tests/engine/Parada.h"

namespace {

using motor::Algebra;
using motor::Cell;

// A cell of section (x, z) corners top-South, top-North, bottom-South,
// bottom-North, from y = 0 to y = 3.
Cell celda(std::array<std::array<float, 2>, 4> xz) {
  Cell c;
  c.ponEsquinasXZ(xz);
  c.ponY(0.0f, 3.0f);
  c.calcularCentro();
  c.calcularCaras();
  c.calcularVolumen();
  return c;
}

TEST(ZonalCell, RectangularCell) {
  const Cell c = celda({{{0, 1.5f}, {2, 1.5f}, {0, 0}, {2, 0}}});
  const float areas[6] = {6, 6, 4.5f, 4.5f, 3, 3};  // up, down, north, south, east, west
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(c.areas[k], areas[k]) << k;
  EXPECT_FLOAT_EQ(c.volumen, 9.0f);
  EXPECT_NEAR(c.centro[0], 1.0f, 1e-6);
  EXPECT_NEAR(c.centro[1], 1.5f, 1e-6);
  EXPECT_NEAR(c.centro[2], 0.75f, 1e-6);
  // Face centres: the north face at x = 2, half way up; the east face on y = 0.
  EXPECT_FLOAT_EQ(c.centroCaraX[Cell::Norte], 2.0f);
  EXPECT_FLOAT_EQ(c.centroCaraZ[Cell::Norte], 0.75f);
  EXPECT_FLOAT_EQ(c.centroCaraY[Cell::Este], 0.0f);
  EXPECT_FLOAT_EQ(c.centroCaraY[Cell::Oeste], 3.0f);
}

// A trapezoid (0,0) (4,0) (4,3) (0,2): area 10, centroid (32/15, 19/15) by
// the polygon formulas; the sloping top is sqrt(17) long.
TEST(ZonalCell, QuadrilateralCell) {
  const Cell c = celda({{{0, 2}, {4, 3}, {0, 0}, {4, 0}}});
  EXPECT_NEAR(c.areas[Cell::Este], 10.0f, 1e-5);
  EXPECT_NEAR(c.volumen, 30.0f, 1e-4);
  EXPECT_NEAR(c.centro[0], 32.0f / 15.0f, 1e-5);
  EXPECT_NEAR(c.centro[2], 19.0f / 15.0f, 1e-5);
  EXPECT_NEAR(c.areas[Cell::Arriba], 3.0f * std::sqrt(17.0f), 1e-5);
  EXPECT_NEAR(c.areas[Cell::Norte], 9.0f, 1e-5);
  EXPECT_NEAR(c.areas[Cell::Sur], 6.0f, 1e-5);
}

// A triangle (0,2) (0,0) (4,0): the top-North corner repeats the top-South
// one, so the top face has no area; area 4, centroid (4/3, 2/3).
TEST(ZonalCell, TriangularCell) {
  const Cell c = celda({{{0, 2}, {0, 2}, {0, 0}, {4, 0}}});
  EXPECT_FLOAT_EQ(c.areas[Cell::Arriba], 0.0f);
  EXPECT_NEAR(c.areas[Cell::Este], 4.0f, 1e-5);
  EXPECT_NEAR(c.volumen, 12.0f, 1e-5);
  EXPECT_NEAR(c.centro[0], 4.0f / 3.0f, 1e-5);
  EXPECT_NEAR(c.centro[2], 2.0f / 3.0f, 1e-5);
}

TEST(ZonalCell, JetAndOutletTakeTheirShareOfTheFaces) {
  Cell s = celda({{{0, 1}, {1, 1}, {0, 0}, {1, 0}}});
  s.ponSalidaRectangular(Cell::Arriba, 0.1f, 0.1f);
  s.corregirAreas();
  EXPECT_NEAR(s.areas[Cell::Arriba], 3.0f - 0.01f, 1e-6);
  EXPECT_EQ(s.tipo, Cell::ConSalida);

  Cell j;
  j.ponEsquinasXZ({{{0, 1}, {1, 1}, {0, 0}, {1, 0}}});
  j.ponY(0.0f, 3.0f);
  j.ponChorro(0.1f, 0.2f, 0.05f, 0.08f, 290.0f, 292.0f);
  j.calcularCentro();
  j.calcularCaras();
  j.corregirAreas();
  j.calcularFuenteMasa();
  EXPECT_NEAR(j.areas[Cell::Sur], 3.0f - 3.1416f * 0.01f, 1e-6);
  EXPECT_NEAR(j.areas[Cell::Norte], 3.0f - 3.1416f * 0.04f, 1e-6);
  EXPECT_NEAR(j.fuenteMasa, 0.03f, 1e-7);

  Cell r = celda({{{0, 1}, {1, 1}, {0, 0}, {1, 0}}});
  r.ponReceptor(0.2f, 292.0f, 0.08f);
  r.calcularCaras();
  r.corregirAreas();
  r.calcularFuenteMasa();
  EXPECT_NEAR(r.areas[Cell::Sur], 3.0f - 3.1416f * 0.04f, 1e-6);
  EXPECT_FLOAT_EQ(r.fuenteMasa, -0.08f);
}

// A corner cell: every boundary face gets a coefficient and a mass-transfer
// coefficient, the inner faces none.
TEST(ZonalCell, BoundaryFacesOfACornerCell) {
  motor::Properties p;
  p.ponValores();
  Cell c = celda({{{0, 3}, {1, 3}, {0, 2}, {1, 2}}});
  c.ponPropiedades(&p);
  c.temperatura = 295.0f;
  c.temperaturasCaras.fill(290.0f);
  const int codigos[6] = {Cell::Techo, 7, 3, Cell::ParedSur, Cell::ParedEste, 9};
  for (int k = 0; k < 6; ++k) c.ponVecino(k, codigos[k]);
  c.calcularConveccion(4.0f, 3.0f, 3.0f);
  c.reservarContaminantes(2);
  c.ponCoeficientesMasa(0.0021f);
  for (int k = 0; k < 6; ++k) {
    const bool frontera = codigos[k] < 0;
    EXPECT_EQ(c.coeficientesConveccion[k] > 0.0f, frontera) << k;
    for (int q = 0; q < 2; ++q) EXPECT_FLOAT_EQ(c.coeficientesMasa[q][k], frontera ? 0.0021f : 0.0f);
  }
  c.actualizarDensidad();
  EXPECT_NEAR(c.densidad, 29.0 / (0.082 * 295.0), 1e-4);
}

TEST(ZonalAlgebra, SolvesByLuWithPivoting) {
  // The first pivot is zero: partial pivoting is needed.
  const std::vector<std::vector<float>> A{{0, 2, 1}, {1, 1, 1}, {2, 1, 3}};
  const std::vector<float> x0{1.0f, -2.0f, 3.0f};
  std::vector<float> b(3, 0.0f);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) b[i] += A[i][j] * x0[j];
  const auto x = Algebra::resolver(A, b);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i], x0[i], 1e-5);
  EXPECT_PARADA(Algebra::resolver({{1, 2}, {2, 4}}, {1, 2}), "singular");
}

TEST(ZonalAlgebra, VectorAndPlaneOperations) {
  std::vector<float> a{3, 1, 2};
  Algebra::ordenar(a);
  EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
  const float u[2] = {1, 0}, v[2] = {0, 2};
  EXPECT_NEAR(Algebra::angulo(u, v), 1.5707963f, 1e-6);
  const float p[2] = {1.0f, 2.0f}, q[2] = {1.0f, std::nextafter(2.0f, 3.0f)};
  EXPECT_FALSE(Algebra::iguales(p, q, 2));  // the last bit counts
  EXPECT_TRUE(Algebra::iguales(p, q, 0));
  const auto m = Algebra::interseccionXZ({0, 5, 0}, {2, 5, 2}, {0, 1, 2}, {2, 1, 0});
  EXPECT_NEAR(m[0], 1.0f, 1e-6);
  EXPECT_NEAR(m[2], 1.0f, 1e-6);
  EXPECT_FLOAT_EQ(m[1], 5.0f);
  const auto z = Algebra::centroideTriangulo({0, 0, 0}, {1, 0, 0}, {2, 0, 0});  // on one line
  EXPECT_EQ(z, (motor::Punto3{0, 0, 0}));
}

} // namespace
