#include "core/PoliArea.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<PLinea> anillo(const std::vector<Point3>& pts) {
  auto r = std::make_unique<PLinea>(static_cast<int>(pts.size()));
  for (std::size_t i = 0; i < pts.size(); ++i) r->ponPunto(static_cast<int>(i), pts[i]);
  return r;
}

void esperarVector(const Vector3& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-6);
  EXPECT_NEAR(v.y, y, 1e-6);
  EXPECT_NEAR(v.z, z, 1e-6);
}

} // namespace

TEST(PoliArea, PlanoYMarcoDeUnMuroVertical) {
  // A wall facing -y, its outline drawn counter-clockwise seen from the front.
  auto r = anillo({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.calcularPlano(), 1);
  esperarVector(a.dameNormal(), 0, -1, 0);
  esperarVector(a.dameEjeX(), 1, 0, 0);
  esperarVector(a.dameEjeY(), 0, 0, 1);
  EXPECT_FLOAT_EQ(a.dameUMax(), 5);
  EXPECT_FLOAT_EQ(a.dameVMax(), 3);
  EXPECT_DOUBLE_EQ(a.dameArea(), 15.0);
  const Point3 c = a.dameCentro();
  EXPECT_FLOAT_EQ(c.x, 2.5f);
  EXPECT_FLOAT_EQ(c.z, 1.5f);
  const Point3 g = a.transformarAGlobal(Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(g.x, 1);
  EXPECT_FLOAT_EQ(g.y, -3);
  EXPECT_FLOAT_EQ(g.z, 2);
}

TEST(PoliArea, UnAnilloHorarioDaLaNormalInvertida) {
  auto r = anillo({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.preparar(), 1);
  esperarVector(a.dameNormal(), 0, 0, -1);
  EXPECT_DOUBLE_EQ(a.dameArea(), 100.0);
}

TEST(PoliArea, UltimoPuntoSobreElPrimerLado) {
  // Five points; the last lies on the line of the first edge, the fourth not.
  auto r = anillo({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {-5, 0, 0}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  EXPECT_EQ(a.calcularPlano(), 0);
  ASSERT_EQ(a.preparar(), 1);
  esperarVector(a.dameNormal(), 0, 0, 1);
  // A triangle with a vertex inserted on its closing edge (four points).
  auto t = anillo({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {-5, 0, 0}});
  PoliArea b(1);
  b.ponAnillo(0, t.get());
  ASSERT_EQ(b.preparar(), 1);
  esperarVector(b.dameNormal(), 0, 0, 1);
  EXPECT_EQ(b.contienePunto({2, 2, 0}), 1);
}

TEST(PoliArea, AnillosDegenerados) {
  auto dos = anillo({{0, 0, 0}, {1, 0, 0}});
  auto linea = anillo({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  for (PLinea* r : {dos.get(), linea.get()}) {
    PoliArea a(1);
    a.ponAnillo(0, r);
    EXPECT_EQ(a.calcularPlano(), 0);
    EXPECT_EQ(a.preparar(), 0);
    EXPECT_EQ(a.dameArea(), 0.0);
  }
  PoliArea sinContorno(1);
  EXPECT_EQ(sinContorno.calcularPlano(), 0);
  EXPECT_EQ(sinContorno.contienePunto({0, 0, 0}), 0);
  PLinea incompleto(3);
  incompleto.ponPunto(0, {0, 0, 0});
  PoliArea a(1);
  a.ponAnillo(0, &incompleto);
  EXPECT_EQ(a.calcularPlano(), 0);
  EXPECT_EQ(a.preparar(), 0);
}

TEST(PoliArea, AreaConDosHuecos) {
  auto exterior = anillo({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  auto h1 = anillo({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});   // 4, clockwise
  auto h2 = anillo({{5, 5, 0}, {8, 5, 0}, {8, 8, 0}, {5, 8, 0}});   // 9, counter-clockwise
  PoliArea a(3);
  a.ponAnillo(0, exterior.get());
  a.ponAnillo(1, h1.get());
  a.ponAnillo(2, h2.get());
  ASSERT_EQ(a.preparar(), 1);
  EXPECT_DOUBLE_EQ(a.dameArea(), 100.0 - 4.0 - 9.0);
  EXPECT_EQ(a.contienePunto({2, 2, 0}), 0);   // inside a hole
  EXPECT_EQ(a.contienePunto({1, 2, 0}), 1);   // on a hole's edge
  EXPECT_EQ(a.contienePunto({4, 4, 0}), 1);
  EXPECT_EQ(a.contienePuntoEstricto({0, 4, 0}, false), 1);
  EXPECT_EQ(a.contienePuntoEstricto({0, 4, 0}, true), 0);
  EXPECT_EQ(a.contienePuntoEstricto({10, 10, 0}, true), 0);
}

TEST(PoliArea, ContenidoJuntoAUnLadoLargo) {
  // 0.5 m outside the middle of a 20 m edge the angle test alone says "on
  // the edge"; containment settles it by the angle sum.
  auto r = anillo({{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.preparar(), 1);
  int lado;
  ASSERT_EQ(a.localizarPunto({10, -0.5f, 0}, lado), PLinea::EN_LADO);
  EXPECT_EQ(a.contienePunto({10, -0.5f, 0}), 0);
  EXPECT_EQ(a.contienePuntoEstricto({10, 0.5f, 0}, true), 1);
  EXPECT_EQ(a.contienePuntoEstricto({10, 0.0005f, 0}, true), 0);  // within a millimetre: on it
}

TEST(PoliArea, ImpactoDeUnRayo) {
  // A floor 10 x 10 at z = 3, facing up.
  auto r = anillo({{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.calcularPlano(), 1);
  Point3 h;
  double t = 0;
  ASSERT_EQ(a.intersectar(Rayo({2, 3, 8}, {0, 0, -1}), h, t), 1);
  EXPECT_DOUBLE_EQ(t, 5.0);
  EXPECT_FLOAT_EQ(h.x, 2);
  EXPECT_FLOAT_EQ(h.y, 3);
  EXPECT_FLOAT_EQ(h.z, 3);
  // A slanted unit ray: direction (0.6, 0, -0.8) from (0, 5, 7) meets z = 3
  // after t = 5 at x = 3.
  ASSERT_EQ(a.intersectar(Rayo({0, 5, 7}, {0.6f, 0, -0.8f}), h, t), 1);
  EXPECT_NEAR(t, 5.0, 1e-6);
  EXPECT_NEAR(h.x, 3.0, 1e-6);

  struct Caso {
    const char* nombre;
    Rayo rayo;
  };
  const Caso fallos[] = {
      {"origen sobre el plano", Rayo({2, 3, 3}, {0, 0, -1})},
      {"origen detras", Rayo({2, 3, 1}, {0, 0, 1})},
      {"paralelo", Rayo({2, 3, 8}, {1, 0, 0})},
      {"direccion de modulo 1.1", Rayo({2, 3, 8}, {0, 0, -1.1f})},
      {"se aleja", Rayo({2, 3, 8}, {0, 0, 1})},
      {"fuera del area", Rayo({12, 3, 8}, {0, 0, -1})},
  };
  for (const auto& k : fallos) EXPECT_EQ(a.intersectar(k.rayo, h, t), 0) << k.nombre;
  // Against the plane only: no inside test and no length check.
  ASSERT_TRUE(a.intersectarRecta(Rayo({12, 3, 8}, {0, 0, -2}), t).has_value());
  EXPECT_DOUBLE_EQ(t, 2.5);
  EXPECT_FALSE(a.intersectarRecta(Rayo({2, 3, 3}, {0, 0, -1}), t).has_value());
}

TEST(PoliArea, RejillaDeMuestreo) {
  auto r = anillo({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.preparar(), 1);
  int columnas = -1, filas = -1;
  // 16 points: rows a = sqrt(16 * 2 / 4) = 2.83, columns a * 4 / 2 = 5.66.
  a.dameRejilla(2.0, columnas, filas);
  EXPECT_EQ(filas, 2);
  EXPECT_EQ(columnas, 5);
  a.dameRejilla(0.1, columnas, filas);
  EXPECT_EQ(filas, 0);
  EXPECT_EQ(columnas, 0);
  const auto p = a.damePuntoRejilla(0, 2, 0, 4);
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, 0.5f);
  EXPECT_FLOAT_EQ(p->y, 0.5f);
}

TEST(PoliArea, RejillaDeUnContornoQueSeExtiendeDetrasDelOrigen) {
  // A trapezoid whose first point is not its lowest-u corner: the box runs
  // from u = -2, and the cells cover it from there.
  auto r = anillo({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {-2, 2, 0}});
  PoliArea a(1);
  a.ponAnillo(0, r.get());
  ASSERT_EQ(a.preparar(), 1);
  EXPECT_FLOAT_EQ(a.dameUMin(), -2);
  const auto p = a.damePuntoRejilla(3, 4, 0, 6);
  ASSERT_TRUE(p.has_value());
  EXPECT_FLOAT_EQ(p->x, -1.5f);
  EXPECT_FLOAT_EQ(p->y, 1.75f);
  EXPECT_FALSE(a.damePuntoRejilla(0, 2, 0, 6).has_value());  // (-1.5, 0.5) lies outside
}
