#include "core/PLinea.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

PLinea anillo(const std::vector<Point3>& pts) {
  PLinea r(static_cast<int>(pts.size()));
  for (std::size_t i = 0; i < pts.size(); ++i) r.ponPunto(static_cast<int>(i), pts[i]);
  return r;
}

const Vector3 kArriba(0, 0, 1);

} // namespace

TEST(PLinea, LocalizaPuntosContraUnCuadrado) {
  const PLinea c = anillo({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  struct Caso {
    Point3 p;
    int esperado;
    int lado;  // -1: not written
  };
  const Caso casos[] = {
      {{5, 5, 0}, PLinea::DENTRO, -1},      // angle sum 2 pi
      {{15, 5, 0}, PLinea::FUERA, -1},      // angle sum 0
      {{-3, -3, 0}, PLinea::FUERA, -1},
      {{10, 10, 0}, PLinea::EN_VERTICE, -1},
      {{5, 0, 0}, PLinea::EN_LADO, 0},
      {{10, 4, 0}, PLinea::EN_LADO, 1},
      {{0, 5, 0}, PLinea::EN_LADO, 3},      // the closing edge
      {{5, 0.5f, 0}, PLinea::EN_LADO, 0},   // 168.6 degrees apart: still on the edge
      {{5, 1, 0}, PLinea::DENTRO, -1},      // 157.4 degrees apart
  };
  for (const auto& k : casos) {
    int lado = -1;
    EXPECT_EQ(c.localizarConLado(k.p, kArriba, lado), k.esperado) << k.p.x << "," << k.p.y;
    EXPECT_EQ(lado, k.lado) << k.p.x << "," << k.p.y;
    EXPECT_EQ(c.localizar(k.p, kArriba), k.esperado);
  }
  // Without the edge test a point on an edge is settled by the angle sum.
  EXPECT_EQ(c.localizarSinLado({5, 0.5f, 0}, kArriba), PLinea::DENTRO);
  EXPECT_EQ(c.localizarSinLado({10, 10, 0}, kArriba), PLinea::EN_VERTICE);
  // Seen from below the sum is -2 pi: still inside.
  EXPECT_EQ(c.localizar({5, 5, 0}, Vector3(0, 0, -1)), PLinea::DENTRO);
}

TEST(PLinea, PruebaRefinadaDeLadoEnPlanta) {
  // A slanted edge from (0, 0) to (20, 2) and a near-vertical one at x = 20.
  const PLinea c = anillo({{0, 0, 0}, {20, 2, 0}, {20.1f, 20, 0}, {0, 20, 0}});
  int lado = 7;
  // 0.6 above the slanted edge's line, near its middle: a coarse on-edge hit
  // that the refined test keeps.
  EXPECT_EQ(c.localizarLado({10, 1.6f, 0}, kArriba, lado), PLinea::EN_LADO);
  EXPECT_EQ(lado, 0);
  // 0.9 beside the near-vertical edge.
  EXPECT_EQ(c.localizarLado({19.2f, 10, 0}, kArriba, lado), PLinea::EN_LADO);
  EXPECT_EQ(lado, 1);
  // Inside, far from every edge: localizar's answer and the index untouched.
  lado = 7;
  EXPECT_EQ(c.localizarLado({10, 10, 0}, kArriba, lado), PLinea::DENTRO);
  EXPECT_EQ(lado, 7);
}

TEST(PLinea, PruebaRefinadaRechazaUnaCoincidenciaLejana) {
  // A 100 m edge: 5 m off its middle the coarse angle test still says "on the
  // edge" (about 169 degrees); no edge line passes within 0.75.
  const PLinea c = anillo({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  ASSERT_EQ(c.localizar({50, 5, 0}, kArriba), PLinea::EN_LADO);
  int lado = 7;
  EXPECT_EQ(c.localizarLado({50, 5, 0}, kArriba, lado), PLinea::FUERA);
  EXPECT_EQ(lado, -1);
}

TEST(PLinea, Autocorte) {
  struct Caso {
    const char* nombre;
    std::vector<Point3> pts;
    int esperado;
  };
  const Caso casos[] = {
      {"rectangulo", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}}, 0},
      {"pajarita", {{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, 1},
      {"dos puntos", {{0, 0, 0}, {10, 0, 0}}, 0},
      {"triangulo", {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}}, 0},
      // A C-shaped outline: two non-adjacent vertical edges on one line x = 10.
      {"forma en C", {{0, 0, 0}, {10, 0, 0}, {10, 3, 0}, {5, 3, 0}, {5, 6, 0}, {10, 6, 0}, {10, 9, 0}, {0, 9, 0}}, 0},
      // A vertical edge crossing a horizontal one at height 0.
      {"cruce a altura 0", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 10, 0}, {5, -5, 0}}, 1},
      // A vertex touching a non-adjacent edge.
      {"vertice sobre lado", {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 0, 0}, {0, 10, 0}}, 1},
      // Collinear edges that overlap.
      {"lados solapados", {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {4, 5, 0}, {4, 0, 0}, {2, 0, 0}, {2, 5, 0}, {0, 5, 0}}, 1},
  };
  for (const auto& k : casos) EXPECT_EQ(anillo(k.pts).seCorta(), k.esperado) << k.nombre;
}

TEST(PLinea, AreaConSignoSegunLaNormal) {
  const PLinea ccw = anillo({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}});
  EXPECT_DOUBLE_EQ(ccw.dameArea(kArriba), 12.0);
  EXPECT_DOUBLE_EQ(ccw.dameArea(Vector3(0, 0, -1)), -12.0);
  // An L of area 10 x 10 - 6 x 6 = 64 (a fan with reflex corner).
  const PLinea l = anillo({{0, 0, 0}, {10, 0, 0}, {10, 4, 0}, {4, 4, 0}, {4, 10, 0}, {0, 10, 0}});
  EXPECT_DOUBLE_EQ(l.dameArea(kArriba), 64.0);
  // A vertical wall 5 m long and 3 m high, seen from +y.
  const PLinea muro = anillo({{0, 0, 0}, {0, 0, 3}, {5, 0, 3}, {5, 0, 0}});
  EXPECT_DOUBLE_EQ(muro.dameArea(Vector3(0, 1, 0)), 15.0);
  EXPECT_EQ(anillo({{0, 0, 0}, {1, 0, 0}}).dameArea(kArriba), 0.0);
}
