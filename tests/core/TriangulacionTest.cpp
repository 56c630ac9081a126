#include "core/Triangulacion.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Tri = std::array<int, 3>;

std::vector<Tri> triangular(const std::vector<std::array<float, 2>>& pts, bool esperado = true) {
  Triangulacion t;
  t.ponVertices(pts);
  std::vector<Tri> r;
  EXPECT_EQ(t.triangular(r), esperado);
  return r;
}

double areaTriangulos(const std::vector<std::array<float, 2>>& p, const std::vector<Tri>& ts) {
  double s = 0;
  for (const auto& t : ts) {
    const auto &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
    s += 0.5 * ((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
  }
  return s;
}

} // namespace

TEST(Triangulacion, TrianguloYCuadrado) {
  EXPECT_EQ(triangular({{0, 0}, {4, 0}, {0, 3}}), (std::vector<Tri>{{2, 0, 1}}));
  EXPECT_EQ(triangular({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), (std::vector<Tri>{{3, 0, 1}, {3, 1, 2}}));
}

TEST(Triangulacion, PoligonoConEntrante) {
  // An L (area 64) whose reflex corner is vertex 3.  Vertex 0 is no ear (the
  // diagonal 5-1 crosses the notch), vertex 1 is; after each cut the walk
  // starts again at the ear's successor.  The triangles cover the outline.
  const std::vector<std::array<float, 2>> l = {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}};
  const auto ts = triangular(l);
  const std::vector<Tri> esperado = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}};
  EXPECT_EQ(ts, esperado);
  EXPECT_DOUBLE_EQ(areaTriangulos(l, ts), 64.0);
}

TEST(Triangulacion, MasDeCincuentaVertices) {
  // A regular 72-gon of radius 10 m: 70 triangles, area (n/2) r^2 sin(2 pi / n).
  std::vector<std::array<float, 2>> p;
  const int n = 72;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    p.push_back({float(10 * std::cos(a)), float(10 * std::sin(a))});
  }
  const auto ts = triangular(p);
  EXPECT_EQ(ts.size(), 70u);
  EXPECT_NEAR(areaTriangulos(p, ts), n / 2.0 * 100 * std::sin(2 * M_PI / n), 1e-3);
}

TEST(Triangulacion, VerticesCasiIgualesUsanElUltimoIndice) {
  // Vertices 1 and 2 are 0.0005 apart: both corners refer to index 2.
  const auto ts = triangular({{0, 0}, {10, 0}, {10, 0.0005f}, {10, 10}, {0, 10}});
  for (const auto& t : ts)
    for (int k : t) EXPECT_NE(k, 1);
}

TEST(Triangulacion, EsquinasPequenasYContornosSinOreja) {
  // A 0.5 m square: every corner has a doubled area of 0.25, under the fixed
  // tolerance; it is cut with a tolerance scaled to its size.
  const std::vector<std::array<float, 2>> pequeno = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0.5f}};
  const auto ts = triangular(pequeno);
  EXPECT_EQ(ts.size(), 2u);
  EXPECT_DOUBLE_EQ(areaTriangulos(pequeno, ts), 0.25);
  // Clockwise: no ear at all, reported as incomplete.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(triangular({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, false).empty());
  const std::string volcado = testing::internal::GetCapturedStdout();
  EXPECT_EQ(volcado.rfind("%Polygon circular list:\n% vnum=    0:\tear=0\n", 0), 0u) << volcado;
  // Too few points.
  EXPECT_TRUE(triangular({{0, 0}, {1, 0}}, false).empty());
}
