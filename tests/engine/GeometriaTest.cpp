// Clock, view factors and the polygon areas of the engine.
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/run/Clock.h"
#include "engine/solar/FactoresForma.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/Recinto.h"
#include "tests/engine/Parada.h"

using namespace motor;

namespace {

struct P {
  float x, y, z;
};

// An area with one ring per list of points, initialised.
std::unique_ptr<PoliArea> area(std::initializer_list<std::initializer_list<P>> anillos,
                               bool inicializar = true) {
  auto a = std::make_unique<PoliArea>(int(anillos.size()));
  int i = 0;
  for (const auto& anillo : anillos) {
    PLinea& l = a->crearLinea(i++, int(anillo.size()));
    int k = 0;
    for (const P& p : anillo) l.ponPunto(k++, p.x, p.y, p.z);
  }
  if (inicializar) a->inicializar();
  return a;
}

class Geometria : public pruebas::ConRegistro {};

// A tilted plane of the tests: its axes a and b made unit and square to
// each other, its normal and its origin; a point of it at (x, y) and h off it.
struct PlanoPrueba {
  double a[3], b[3], n[3], o[3];
  PlanoPrueba(const double (&a0)[3], const double (&b0)[3], const double (&o0)[3]) {
    const auto normaliza = [](double* v) {
      const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      for (int k = 0; k < 3; ++k) v[k] /= l;
    };
    for (int k = 0; k < 3; ++k) a[k] = a0[k], b[k] = b0[k], o[k] = o0[k];
    normaliza(a);
    const double ab = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    for (int k = 0; k < 3; ++k) b[k] -= ab * a[k];
    normaliza(b);
    n[0] = a[1] * b[2] - a[2] * b[1], n[1] = a[2] * b[0] - a[0] * b[2], n[2] = a[0] * b[1] - a[1] * b[0];
  }
  Point3 operator()(double x, double y, double h) const {
    return Point3(float(o[0] + x * a[0] + y * b[0] + h * n[0]), float(o[1] + x * a[1] + y * b[1] + h * n[1]),
                  float(o[2] + x * a[2] + y * b[2] + h * n[2]));
  }
};

// A point of the plane over the shape's rectangle (ux, uy in [-1, 1] put it
// up to a twentieth beyond), or, four times in five by i, beyond one of its
// sides by t.
void juntoALaForma(int i, const double (&minimo)[2], const double (&maximo)[2], double ux, double uy, double t,
                   double& x, double& y) {
  x = minimo[0] + (maximo[0] - minimo[0]) * (0.5 + 0.55 * ux);
  y = minimo[1] + (maximo[1] - minimo[1]) * (0.5 + 0.55 * uy);
  switch (i % 5) {
    case 0: x = minimo[0] - t; break;
    case 1: x = maximo[0] + t; break;
    case 2: y = minimo[1] - t; break;
    case 3: y = maximo[1] + t; break;
    default: break;
  }
}

// The shape laid on the plane as the area's one line, bent within the
// tolerance: the points but the three that give the plane (the first edge's
// and the last) off it by `curva` times a draw in [-1, 1]; the shape's
// rectangle in the plane's axes.
template <class Azar>
void trazarForma(PoliArea& area, const std::vector<std::array<double, 2>>& forma, const PlanoPrueba& enPlano,
                 double curva, Azar&& azar, double (&minimo)[2], double (&maximo)[2]) {
  PLinea& l = area.crearLinea(0, int(forma.size()));
  minimo[0] = minimo[1] = 1e9;
  maximo[0] = maximo[1] = -1e9;
  for (std::size_t k = 0; k < forma.size(); ++k) {
    const bool plano = k < 2 || k + 1 == forma.size();
    const Point3 q = enPlano(forma[k][0], forma[k][1], plano ? 0.0 : curva * azar());
    l.ponPunto(int(k), q.x, q.y, q.z);
    for (int e = 0; e < 2; ++e) {
      minimo[e] = std::min(minimo[e], forma[k][e]);
      maximo[e] = std::max(maximo[e], forma[k][e]);
    }
  }
}

} // namespace

TEST(Clock, SplitsDecimalHoursIntoTruncatedMinutes) {
  struct Caso {
    double x;
    int h, m;
  } casos[] = {{13.75, 13, 45}, {7.999, 7, 59}, {0.0, 0, 0}, {23.5, 23, 30}};
  Clock reloj;
  for (const auto& c : casos) {
    int h = -1, m = -1;
    reloj.convertir(c.x, h, m);
    EXPECT_EQ(h, c.h) << c.x;
    EXPECT_EQ(m, c.m) << c.x;
  }
}

TEST_F(Geometria, ViewFactorOfFacingSquaresIsTheCentroidEstimateBothWays) {
  // Unit squares at z = 0 (facing up) and z = 2 (facing down) on one axis.
  auto abajo = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  auto arriba = area({{{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}}});
  auto lado = area({{{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}}});  // faces up, like abajo
  Recinto r(3);
  r.superficies = {abajo.get(), arriba.get(), lado.get()};
  FactoresForma f(&r);
  f.calcular();
  const float esperado = float(1.0 / (3.1416 * 4.0));
  EXPECT_NEAR(f.factor(0, 1), esperado, 1e-6);
  EXPECT_NEAR(f.factor(1, 0), esperado, 1e-6);
  // Normals that point the same way never exchange.
  EXPECT_EQ(f.factor(0, 2), 0.0f);
  EXPECT_EQ(f.factor(2, 0), 0.0f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.factor(i, i), 0.0f);
  // Reciprocity with unequal areas: A1 F12 = A2 F21.
  auto grande = area({{{0, 0, 2}, {0, 2, 2}, {2, 2, 2}, {2, 0, 2}}});
  Recinto r2(2);
  r2.superficies = {abajo.get(), grande.get()};
  FactoresForma g(&r2);
  g.calcular();
  EXPECT_GT(g.factor(0, 1), 0.0f);
  EXPECT_NEAR(1.0 * g.factor(0, 1), 4.0 * g.factor(1, 0), 1e-6);
}

TEST_F(Geometria, FrameOfASquare) {
  auto a = area({{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}});
  EXPECT_FLOAT_EQ(a->normal.z, 1.0f);
  EXPECT_FLOAT_EQ(a->ejeU.x, 1.0f);
  EXPECT_FLOAT_EQ(a->ejeV.y, 1.0f);
  EXPECT_DOUBLE_EQ(a->dameArea(), 4.0);
  EXPECT_DOUBLE_EQ(a->damePerimetro(), 8.0);
  EXPECT_FLOAT_EQ(a->uMax, 2.0f);
  EXPECT_FLOAT_EQ(a->vMax, 2.0f);
  Point3 c;
  a->dameCentro(c);
  EXPECT_FLOAT_EQ(c.x, 2.0f);
  EXPECT_FLOAT_EQ(c.y, 2.0f);
  // A local direction to global.
  Vector3 g;
  a->aGlobal(g, Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(g.z, 1.0f);
  auto n = a->dameNormalNueva();
  EXPECT_FLOAT_EQ(n->z, 1.0f);
}

TEST_F(Geometria, ClockwiseOutlineGetsItsNormalReversed) {
  // Entered clockwise seen from above: the normal points down and the area
  // stays positive, with ejeV on the polygon's side of the first edge.
  auto a = area({{{0, 0, 0}, {0, 2, 0}, {3, 2, 0}, {3, 0, 0}}});
  EXPECT_FLOAT_EQ(a->normal.z, -1.0f);
  EXPECT_DOUBLE_EQ(a->dameArea(), 6.0);
  EXPECT_FLOAT_EQ(a->ejeU.y, 1.0f);
  EXPECT_FLOAT_EQ(a->ejeV.x, 1.0f);
}

TEST_F(Geometria, NormalSearchFallsBackWhenTheLastPointLiesOnTheFirstEdge) {
  // 2 m x 1 m rectangle with an extra vertex at the origin's edge: the last
  // point is collinear with the first edge.
  auto a = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}});
  EXPECT_FLOAT_EQ(a->normal.z, 1.0f);
  EXPECT_NEAR(a->dameArea(), 2.0, 1e-9);
  EXPECT_FLOAT_EQ(a->uMin, -1.0f);
}

TEST_F(Geometria, TriangleIsValidAndCollinearPointsStopAtTheArea) {
  auto t = area({{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}});
  EXPECT_DOUBLE_EQ(t->dameArea(), 6.0);
  EXPECT_DOUBLE_EQ(t->damePerimetro(), 12.0);
  auto recta = area({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
  EXPECT_PARADA(recta->dameArea(), "Error");
}

TEST_F(Geometria, InclusionCountsBordersOfTheOutlineInAndOfHolesOut) {
  // 4 x 4 square with a 2 x 2 hole in the middle.
  auto a = area({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                 {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}});
  EXPECT_DOUBLE_EQ(a->dameArea(), 12.0);
  EXPECT_DOUBLE_EQ(a->damePerimetro(), 24.0);
  struct Caso {
    P p;
    bool dentro;
  } casos[] = {
      {{0.5f, 0.5f, 0}, true},  {{4, 4, 0}, true},   // outline vertex
      {{2, 0, 0}, true},                             // outline edge
      {{2, 2, 0}, false},                            // in the hole
      {{1, 1, 0}, false},       {{2, 1, 0}, false},  // hole vertex and edge
      {{5, 2, 0}, false},       {{-0.5f, 2, 0}, false},
  };
  for (const auto& c : casos)
    EXPECT_EQ(a->contienePunto(Point3(c.p.x, c.p.y, c.p.z)), c.dentro)
        << c.p.x << ", " << c.p.y;
}

// A hit far enough beyond the outline's rectangle is told outside without
// the winding angle; the angle must say outside wherever it is so told:
// outlines of every shape (a triangle, rectangles both ways round, an L, a
// five-pointed star) in tilted planes, flat and bent within the planarity
// tolerance, points from a hair to more than half a metre beyond them, on
// the plane and off it.
TEST_F(Geometria, ClearlyOutsideOnlyWhereTheWindingAngleSaysOutside) {
  std::mt19937 gen(20261220);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const std::vector<std::vector<std::array<double, 2>>> formas = {
      {{0, 0}, {4, 0}, {0, 3}},
      {{0, 0}, {5, 0}, {5, 2.7}, {0, 2.7}},
      {{0, 0}, {0, 2.7}, {5, 2.7}, {5, 0}},
      {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}},
      {{0, 2}, {1.18, -1.62}, {-1.9, 0.62}, {1.9, 0.62}, {-1.18, -1.62}},
  };
  int fuera = 0, casos = 0;
  for (int vuelta = 0; vuelta < 24; ++vuelta) {
    // The plane's axes (a facade every fourth time), its normal and an
    // origin near the global one or far out, where floats are coarser.
    double a[3] = {u(gen), u(gen), u(gen)}, b[3] = {u(gen), u(gen), u(gen)};
    if (vuelta % 4 == 0) a[0] = 1, a[1] = 0, a[2] = 0, b[0] = 0, b[1] = 0, b[2] = 1;
    const double lejos = vuelta % 2 ? 80.0 : 0.0;
    const double o[3] = {lejos * u(gen), lejos * u(gen), lejos / 8 * u(gen)};
    const PlanoPrueba enPlano(a, b, o);
    // Bent within the tolerance: the points but the three that give the
    // plane (the first edge's and the last) off it by up to 9 mm.
    const double curva = vuelta % 3 == 0 ? 0.009 : 0.0;
    for (const auto& forma : formas) {
      PoliArea area(1);
      double minimo[2], maximo[2];
      trazarForma(area, forma, enPlano, curva, [&] { return u(gen); }, minimo, maximo);
      area.inicializar();
      for (int i = 0; i < 400; ++i) {
        // Beyond a side of the shape's rectangle by 0.1 mm to 0.7 m, or
        // anywhere over it.
        const double ux = u(gen), uy = u(gen);
        const double t = std::pow(10.0, -4 + 3.85 * (0.5 + 0.5 * u(gen)));
        double x, y;
        juntoALaForma(i, minimo, maximo, ux, uy, t, x, y);
        const double h = i % 3 == 0 ? 0.0 : std::pow(10.0, -7 + 5 * (0.5 + 0.5 * u(gen))) * u(gen);
        const Point3 p = enPlano(x, y, h);
        ++casos;
        if (!area.claramenteFuera(p)) continue;
        ++fuera;
        ASSERT_FALSE(area.contienePunto(p)) << "shape " << &forma - formas.data() << " turn " << vuelta << " case " << i;
      }
    }
  }
  // Points beyond the rectangle by more than some millimetres are.
  EXPECT_GT(fuera, casos / 4);
}

// A bundle of rays that sinImpactoDesde says gets past no point of an
// area gets no from every one of its rays and stops none: areas near the
// origin and 5 km out (where floats are coarsest), boxes of points on
// a facade's plane and in front of it, near the area and far from it, and
// directions that graze the facade or meet the area square on.
TEST_F(Geometria, BundleSaysNoOnlyWhereEveryRayMisses) {
  std::mt19937 gen(20261229);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int dice = 0, casos = 0, impactos = 0;
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    const float x0 = vuelta % 2 ? 4900.0f + float(int(50 * u(gen))) * 5.0f : float(int(10 * u(gen))) * 5.0f;
    // A partition across a facade at y = 0 (the facade's outside is -y),
    // 6 m deep and 3.5 m high, its normal along -x or +x; every third time
    // a tilted panel instead.
    std::unique_ptr<PoliArea> a;
    if (vuelta % 3 == 2)
      a = area({{{x0, 0, 0}, {x0 + 2, -1, 1}, {x0 + 2, 1, 3}, {x0, 2, 2}}});
    else if (vuelta % 2)
      a = area({{{x0, 0, 0}, {x0, 6, 0}, {x0, 6, 3.5f}, {x0, 0, 3.5f}}});
    else
      a = area({{{x0, 0, 0}, {x0, 0, 3.5f}, {x0, 6, 3.5f}, {x0, 6, 0}}});
    for (int i = 0; i < 60; ++i) {
      // The box of a grid's points: on the facade's plane a room or more
      // away along it, or a little in front of it.
      const double lejos = std::pow(10.0, 3.0 * (0.5 + 0.5 * u(gen))) * (u(gen) < 0 ? -1 : 1);
      const double y = i % 2 ? 0.0 : -0.3 * (0.5 + 0.5 * u(gen));
      const double minimo[3] = {double(float(x0 + lejos)), double(float(y)), double(float(0.2 + 0.5 * u(gen)))};
      const double maximo[3] = {double(float(minimo[0] + 5.0 * (0.5 + 0.5 * u(gen)))), minimo[1],
                                double(float(minimo[2] + 3.0 * (0.5 + 0.5 * u(gen))))};
      // Along the facade 0.15 to 30 degrees off it, or any way.
      const double beta = (i % 3 == 0 ? 0.15 : (i % 3 == 1 ? 15.0 : 90.0 * u(gen))) * 3.14159265358979 / 180.0;
      const double phi = 3.14159265358979 * (i % 4 == 0 ? u(gen) : (u(gen) < 0 ? 0.0 : 1.0) + 0.05 * u(gen));
      const Vector3 d(float(std::cos(beta) * std::cos(phi)), float(-std::sin(beta)),
                      float(std::cos(beta) * std::sin(phi)));
      ++casos;
      const bool ninguno = a->sinImpactoDesde(minimo, maximo, d);
      // Said of a bundle that meets the area's plane from in front of it.
      Vector3 n;
      a->dameNormal(n);
      const double delante = (double(maximo[0] + minimo[0]) / 2 - a->origen.x) * n.x +
                             (double(maximo[1] + minimo[1]) / 2 - a->origen.y) * n.y +
                             (double(maximo[2] + minimo[2]) / 2 - a->origen.z) * n.z;
      dice += ninguno && n.escalar(d) < -1e-3 && delante > 0.1;
      for (int k = 0; k < 27; ++k) {
        // Corners, edges' midpoints and the centre of the box, then
        // points anywhere in it.
        double f[3];
        for (int e = 0; e < 3; ++e) {
          const int paso = (k / (e == 0 ? 1 : e == 1 ? 3 : 9)) % 3;
          f[e] = paso * 0.5;
        }
        const Point3 p(float(minimo[0] + f[0] * (maximo[0] - minimo[0])),
                       float(minimo[1] + f[1] * (maximo[1] - minimo[1])),
                       float(minimo[2] + f[2] * (maximo[2] - minimo[2])));
        Point3 punto;
        double distancia = 0;
        const bool impacta = a->intersectarRayo(Rayo(p, d), punto, distancia);
        impactos += impacta;
        ASSERT_FALSE(ninguno && impacta) << "turn " << vuelta << " case " << i << " point " << k;
        // Nor by chance: a ray in front ends on the plane out of the box or
        // where the winding test is not needed (the hit point computed as
        // the ray test computes it).
        const double d0 = (p - a->origen).escalar(a->normal), cn = a->normal.escalar(d);
        if (!ninguno || d0 < Superficie::kDelante || cn > -1e-10) continue;
        const Point3 q = p + d * (-d0 / cn);
        const bool enCaja = q.x >= a->cajaMin[0] && q.x <= a->cajaMax[0] && q.y >= a->cajaMin[1] &&
                            q.y <= a->cajaMax[1] && q.z >= a->cajaMin[2] && q.z <= a->cajaMax[2];
        ASSERT_TRUE(!enCaja || a->claramenteFuera(q)) << "turn " << vuelta << " case " << i << " point " << k;
      }
    }
  }
  // Bundles that reach the plane are often said to get past nowhere, and
  // rays of the bundles asked hit.
  EXPECT_GT(dice, casos / 10);
  EXPECT_GT(impactos, 100);
  // A direction that is not unit: the rays in front would stop.
  auto a = area({{{0, 0, 0}, {0, 6, 0}, {0, 6, 3}, {0, 0, 3}}});
  const double minimo[3] = {-50, -1, 0}, maximo[3] = {-45, -1, 3};
  EXPECT_FALSE(a->sinImpactoDesde(minimo, maximo, Vector3(2.0f, 0.0f, 0.0f)));
  EXPECT_TRUE(a->sinImpactoDesde(minimo, maximo, Vector3(-1.0f, 0.0f, 0.0f)));
}

// Every point the clear test cannot put outside lies in the area's near box
// widened at the point's height over the plane: outlines of several shapes
// in tilted planes and facades, flat and bent within the planarity
// tolerance, near the origin and 5 km out, points from on the outline to
// more than half a metre beyond it, on the plane and up to a centimetre off.
TEST_F(Geometria, NearBoxHoldsEveryPointTheClearTestLetsThrough) {
  std::mt19937 gen(20261229);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const std::vector<std::vector<std::array<double, 2>>> formas = {
      {{0, 0}, {4, 0}, {0, 3}},
      {{0, 0}, {6, 0}, {6, 3.5}, {0, 3.5}},
      {{0, 2}, {1.18, -1.62}, {-1.9, 0.62}, {1.9, 0.62}, {-1.18, -1.62}},
  };
  int dentro = 0, cerca = 0;
  for (int vuelta = 0; vuelta < 24; ++vuelta) {
    double a[3] = {u(gen), u(gen), u(gen)}, b[3] = {u(gen), u(gen), u(gen)};
    if (vuelta % 4 == 0) a[0] = 0, a[1] = 1, a[2] = 0, b[0] = 0, b[1] = 0, b[2] = 1;  // a partition
    const double o[3] = {vuelta % 2 ? 4900.0 + 100 * u(gen) : 5 * u(gen), 6 * u(gen), 2 * u(gen)};
    const PlanoPrueba enPlano(a, b, o);
    const double curva = vuelta % 3 == 0 ? 0.009 : 0.0;
    for (const auto& forma : formas) {
      PoliArea area(1);
      double minimo[2], maximo[2];
      trazarForma(area, forma, enPlano, curva, [&] { return u(gen); }, minimo, maximo);
      area.inicializar();
      PoliArea::Cercania c{};
      ASSERT_TRUE(area.cercania(c));
      for (int i = 0; i < 400; ++i) {
        const double ux = u(gen), uy = u(gen);
        const double t = std::pow(10.0, -6 + 5.85 * (0.5 + 0.5 * u(gen)));
        double x, y;
        juntoALaForma(i, minimo, maximo, ux, uy, t, x, y);
        const double h = i % 3 == 0 ? 0.0 : std::pow(10.0, -8 + 6 * (0.5 + 0.5 * u(gen))) * u(gen);
        const Point3 p = enPlano(x, y, h);
        if (area.claramenteFuera(p)) continue;
        // The height as the clear test takes it.
        const double H = std::fabs((double(p.x) - area.origen.x) * area.normal.x +
                                   (double(p.y) - area.origen.y) * area.normal.y +
                                   (double(p.z) - area.origen.z) * area.normal.z);
        const double X[3] = {p.x, p.y, p.z};
        bool fuera = false;
        for (int k = 0; k < 3; ++k) {
          const double w = c.fijo[k] + c.porAltura[k] * H;
          fuera = fuera || X[k] < c.minimo[k] - w || X[k] > c.maximo[k] + w;
        }
        ASSERT_FALSE(fuera) << "shape " << &forma - formas.data() << " turn " << vuelta << " case " << i;
        ++dentro;
        // Beyond the rectangle by more than a millimetre.
        cerca += i % 5 < 4 && t > 1e-3;
      }
    }
  }
  EXPECT_GT(dentro, 3000);
  EXPECT_GT(cerca, 500);
}

// The hit point's rounding lies within its bounds: rays from boxes of points
// a few metres to 150 m away, near the origin and 5 km out, aimed at points
// of a partition, of a facade and of a tilted panel, square on or grazing;
// the hit point's offset from the exact ray's point at the reported
// distance, and its height over the plane as the clear test takes it, for
// any normal and for a normal along one axis.
TEST_F(Geometria, HitPointRoundingWithinItsBounds) {
  std::mt19937 gen(20261229);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  int impactos = 0;
  double mayorError = 0.0, mayorAltura = 0.0, mayorEje = 0.0;
  for (int vuelta = 0; vuelta < 60; ++vuelta) {
    // Near the origin the area's plane lies at a coordinate with finer
    // floats than the points', where the hit point's rounding shows.
    const float x0 = vuelta % 2 ? 4900.0f + float(int(50 * u(gen))) * 5.0f : 0.3f * float(1 + vuelta % 5);
    std::unique_ptr<PoliArea> a;
    switch (vuelta % 3) {
      case 0: a = area({{{x0, 0, 0}, {x0, 6, 0}, {x0, 6, 3.5f}, {x0, 0, 3.5f}}}); break;      // partition
      case 1: a = area({{{x0, x0, 0}, {x0 + 5, x0, 0}, {x0 + 5, x0, 3.5f}, {x0, x0, 3.5f}}}); break;  // facade
      default: a = area({{{x0, 0, 0}, {x0 + 2, 2, 1}, {x0 + 2, 3, 3}, {x0, 1, 2}}}); break;      // tilted
    }
    // Points in front of the area's plane, off it along x or in front of
    // the facade.
    const double lejos = std::pow(10.0, 0.5 + 1.7 * (0.5 + 0.5 * u(gen)));
    double dMin[3], dMax[3];
    const double centro[3] = {x0 + (vuelta % 3 == 1 ? 30.0 * u(gen) : 0.0), 3.0, 1.5};
    double o[3] = {centro[0], centro[1], centro[2]};
    for (int k = 0; k < 3; ++k) o[k] += lejos * a->normal.escalar(Vector3(k == 0, k == 1, k == 2));
    for (int k = 0; k < 3; ++k) {
      dMin[k] = double(float(o[k] - 2.5));
      dMax[k] = double(float(o[k] + 2.5));
    }
    double error[3], altura = 0.0, alturaEje[3];
    PoliArea::alturaImpacto(dMin, dMax, a->cajaMin, a->cajaMax, error, altura, alturaEje);
    int eje = -1;
    for (int k = 0; k < 3; ++k)
      if (a->normal.escalar(Vector3(k == 0, k == 1, k == 2)) != 0 &&
          a->normal.escalar(Vector3(k == 1, k == 2, k == 0)) == 0 && a->normal.escalar(Vector3(k == 2, k == 0, k == 1)) == 0)
        eje = k;
    ASSERT_EQ(eje >= 0, vuelta % 3 != 2);
    for (int i = 0; i < 200; ++i) {
      const Point3 p(float(dMin[0] + (dMax[0] - dMin[0]) * (0.5 + 0.5 * u(gen))),
                     float(dMin[1] + (dMax[1] - dMin[1]) * (0.5 + 0.5 * u(gen))),
                     float(dMin[2] + (dMax[2] - dMin[2]) * (0.5 + 0.5 * u(gen))));
      const auto& c = a->lineas[0]->puntos;
      const double s = 0.5 + 0.5 * u(gen), r = 0.5 + 0.5 * u(gen);
      const Point3 objetivo(float(c[0]->x + s * (c[1]->x - c[0]->x) + r * (c[3]->x - c[0]->x)),
                            float(c[0]->y + s * (c[1]->y - c[0]->y) + r * (c[3]->y - c[0]->y)),
                            float(c[0]->z + s * (c[1]->z - c[0]->z) + r * (c[3]->z - c[0]->z)));
      Vector3 d = objetivo - p;
      d.normalizar();
      Point3 X;
      double t = 0.0;
      if (!a->intersectarRayo(Rayo(p, d), X, t)) continue;
      ++impactos;
      const long double exacto[3] = {p.x + (long double)d.x * t, p.y + (long double)d.y * t, p.z + (long double)d.z * t};
      const float x[3] = {X.x, X.y, X.z};
      for (int k = 0; k < 3; ++k) {
        const double e = double(std::fabs((long double)x[k] - exacto[k]));
        mayorError = std::max(mayorError, e / error[k]);
        ASSERT_LE(e, error[k]) << "turn " << vuelta << " ray " << i << " axis " << k;
      }
      const double h = std::fabs((double(X.x) - a->origen.x) * a->normal.x + (double(X.y) - a->origen.y) * a->normal.y +
                                 (double(X.z) - a->origen.z) * a->normal.z);
      mayorAltura = std::max(mayorAltura, h / altura);
      ASSERT_LE(h, altura) << "turn " << vuelta << " ray " << i;
      if (eje < 0) continue;
      mayorEje = std::max(mayorEje, h / alturaEje[eje]);
      ASSERT_LE(h, alturaEje[eje]) << "turn " << vuelta << " ray " << i;
    }
  }
  EXPECT_GT(impactos, 8000);
  // The bounds are not loose by orders of magnitude.
  EXPECT_GT(mayorError, 0.2);
  EXPECT_GT(mayorAltura, 0.1);
  EXPECT_GT(mayorEje, 0.1);
}

TEST_F(Geometria, RaysHitOnlyTheFrontFace) {
  auto a = area({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}});
  Point3 punto;
  double d = 0;
  EXPECT_TRUE(a->intersectarRayo(Rayo(Point3(1, 1, 3), Vector3(0, 0, -1)), punto, d));
  EXPECT_DOUBLE_EQ(d, 3.0);
  EXPECT_FLOAT_EQ(punto.x, 1.0f);
  EXPECT_FLOAT_EQ(punto.z, 0.0f);
  // Oblique hit.
  const float s = float(1.0 / std::sqrt(2.0));
  EXPECT_TRUE(a->intersectarRayo(Rayo(Point3(0, 1, 1), Vector3(s, 0, -s)), punto, d));
  EXPECT_NEAR(punto.x, 1.0f, 1e-6);
  // Misses: outside the polygon (the distance is still given), from behind,
  // starting in the plane, parallel, away from the face.
  EXPECT_FALSE(a->intersectarRayo(Rayo(Point3(5, 5, 2), Vector3(0, 0, -1)), punto, d));
  EXPECT_DOUBLE_EQ(d, 2.0);
  EXPECT_FALSE(a->intersectarRayo(Rayo(Point3(1, 1, -1), Vector3(0, 0, 1)), punto, d));
  EXPECT_FALSE(a->intersectarRayo(Rayo(Point3(1, 1, 0), Vector3(0, 0, -1)), punto, d));
  EXPECT_FALSE(a->intersectarRayo(Rayo(Point3(1, 1, 1), Vector3(1, 0, 0)), punto, d));
  EXPECT_FALSE(a->intersectarRayo(Rayo(Point3(1, 1, 1), Vector3(0, 0, 1)), punto, d));
  // A direction that is not of unit length stops the run.
  EXPECT_PARADA(a->intersectarRayo(Rayo(Point3(1, 1, 1), Vector3(0, 0, -2)), punto, d), "Error");
}

TEST_F(Geometria, CellGrid) {
  // 10 m along the first edge, 1 m across.
  auto a = area({{{0, 0, 0}, {10, 0, 0}, {10, 1, 0}, {0, 1, 0}}});
  int nu = 0, nv = 0;
  a->dividirCeldas(10, nu, nv);
  EXPECT_EQ(nu, 10);
  EXPECT_EQ(nv, 1);
  // Few cells on a long strip: one row, the wanted count along it.
  a->dividirCeldas(2, nu, nv);
  EXPECT_EQ(nv, 1);
  EXPECT_EQ(nu, 2);
  Point3 c;
  EXPECT_TRUE(a->puntoCeldaDentro(c, 0, 1, 3, 10));
  EXPECT_FLOAT_EQ(c.x, 3.5f);
  EXPECT_FLOAT_EQ(c.y, 0.5f);
  auto nuevo = a->puntoCelda(0, 1, 9, 10);
  EXPECT_FLOAT_EQ(nuevo->x, 9.5f);
  // An outline reaching behind its first point: the grid starts at the
  // origin, so cells beyond the outline report themselves outside.
  auto b = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, 0, 0}}});
  EXPECT_FALSE(b->puntoCeldaDentro(c, 0, 1, 1, 2));  // u = 1.5
  EXPECT_TRUE(b->puntoCeldaDentro(c, 0, 1, 0, 2));   // u = 0.5
}

TEST_F(Geometria, PlanarityToleranceAndRepeatedNodes) {
  auto casi = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.005f}, {0, 1, 0}}});
  EXPECT_GT(casi->dameArea(), 0.99);
  auto torcido = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.02f}, {0, 1, 0}}}, false);
  EXPECT_PARADA(torcido->inicializar(), "Error");
  auto repetido = area({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}}}, false);
  EXPECT_PARADA(repetido->inicializar(), "No se pueden repetir nodos");
  auto compartido = area({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
                          {{0, 0, 0}, {2, 1, 0}, {1, 2, 0}}},
                         false);
  EXPECT_PARADA(compartido->inicializar(), "No se pueden repetir nodos");
  auto sinPunto = std::make_unique<PoliArea>(1);
  sinPunto->crearLinea(0, 3).ponPunto(0, 0, 0, 0);
  EXPECT_PARADA(sinPunto->inicializar(), "Error");
}
