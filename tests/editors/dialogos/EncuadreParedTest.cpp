// Where the wall and roof previews put their camera: 2 m in front of the
// element along its normal, looking at the mean of its vertices, with the
// view-up each dialog chooses; a degenerate outline leaves it unchanged.
#include "editors/dialogos/EncuadrePared.h"

#include <gtest/gtest.h>

namespace {

void esperar(const Punto3d& v, const Punto3d& esperado) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(v[k], esperado[k], 1e-12) << "component " << k;
}

// A vertical wall 4 m long and 3 m high on the x axis; its outline turns
// so that the normal points to −y.
const std::vector<Punto3d> kPared{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
// A flat 2 × 2 roof at 3 m, normal up.
const std::vector<Punto3d> kCubierta{{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}};

}  // namespace

TEST(EncuadrePared, ParedVerticalYHorizontal) {
  auto e = encuadreParedExterior(kPared, std::nullopt);
  ASSERT_TRUE(e);
  esperar(e->foco, {2, 0, 1.5});
  // (4,0,0) × (4,0,3) = (0,−12,0): the outline's normal keeps its length.
  esperar(e->posicion, {2, -24, 1.5});
  esperar(e->arriba, {0, 0, 1});

  // The shown polygon's unit normal, when there is one, takes its place.
  e = encuadreParedExterior(kPared, Punto3d{0, -1, 0});
  ASSERT_TRUE(e);
  esperar(e->posicion, {2, -2, 1.5});

  // A nearly horizontal element looks with x up.
  e = encuadreParedExterior(kCubierta, std::nullopt);
  ASSERT_TRUE(e);
  esperar(e->arriba, {1, 0, 0});
}

TEST(EncuadrePared, CubiertaUnitariaConSuVistaArriba) {
  auto e = encuadreMuroCubierta(kCubierta);
  ASSERT_TRUE(e);
  esperar(e->foco, {1, 1, 3});
  esperar(e->posicion, {1, 1, 5});
  esperar(e->arriba, {0, 1, 0});

  e = encuadreMuroCubierta(kPared);
  ASSERT_TRUE(e);
  esperar(e->posicion, {2, -2, 1.5});
  esperar(e->arriba, {0, 0, 1});
}

TEST(EncuadrePared, ContornosDegenerados) {
  // A repeated first vertex: an edge of length 0.
  const std::vector<Punto3d> repetido{{0, 0, 0}, {0, 0, 0}, {1, 0, 1}};
  EXPECT_FALSE(encuadreParedExterior(repetido, std::nullopt));
  EXPECT_FALSE(encuadreMuroCubierta(repetido));
  // Three collinear first vertices: with 5 vertices the last one stands in.
  const std::vector<Punto3d> alineados{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
  auto n = normalContorno(alineados);
  ASSERT_TRUE(n);
  esperar(*n, {0, -2, 0});
  // With 4 they stay collinear: no plane to stand in front of.
  const std::vector<Punto3d> cuatro{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}};
  EXPECT_FALSE(encuadreParedExterior(cuatro, std::nullopt));
  EXPECT_FALSE(encuadreMuroCubierta(cuatro));
  EXPECT_FALSE(encuadreMuroCubierta({{0, 0, 0}, {1, 0, 0}}));
}
