// Sunlit fraction of a window under its reveals, overhang and fins.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/solar/SombraVentana.h"

using namespace motor;

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;

// A window W x H with nothing around it.
RegistroSombra ventana(float W, float H) {
  RegistroSombra r{};
  r[0] = W;
  r[1] = H;
  r[8] = 90.0f;
  r[13] = 90.0f;
  r[18] = 90.0f;
  return r;
}

// Sun direction in the window frame for a solar altitude beta and a
// surface-solar azimuth gamma (positive toward the window's right).
struct Sol {
  float x, y, z;
};
Sol sol(double beta, double gamma) {
  const double b = beta * kGrados, g = gamma * kGrados;
  return {float(std::cos(b) * std::sin(g)), float(std::sin(b)), float(std::cos(b) * std::cos(g))};
}

float fraccion(const Sol& s, const RegistroSombra& r) {
  float f = -1.0f;
  calcularFraccionSoleada(s.x, s.y, s.z, r, f);
  return f;
}

} // namespace

// Duffie and Beckman, Solar Engineering of Thermal Processes, section 1.9:
// a long overhang of projection P casts a shadow of height P tan(omega) below
// its edge, with the profile angle tan(omega) = tan(beta) / cos(gamma).
TEST(SombraVentana, LongOverhangShadesByTheProfileAngle) {
  struct Caso {
    double beta, gamma, P, G;
  } casos[] = {{30, 0, 0.5, 0.1}, {50, 40, 0.6, 0.2}, {60, -25, 0.4, 0.0}, {70, 60, 0.3, 0.3}};
  for (const auto& c : casos) {
    RegistroSombra r = ventana(2.0f, 1.5f);
    r[3] = float(c.P);
    r[5] = float(c.G);
    r[6] = r[7] = 50.0f;  // long: reaches far beyond both edges
    const double perfil = std::tan(c.beta * kGrados) / std::cos(c.gamma * kGrados);
    // The plate's edge sits 0.001 m above the window top.
    const double sombra = std::clamp(c.P * perfil - c.G - 0.001, 0.0, 1.5);
    EXPECT_NEAR(fraccion(sol(c.beta, c.gamma), r), 1.0 - sombra / 1.5, 2e-5)
        << c.beta << " " << c.gamma;
  }
}

TEST(SombraVentana, OverhangWithFrontPanelAddsTheDrop) {
  RegistroSombra r = ventana(2.0f, 1.5f);
  r[3] = 0.5f;  // projection
  r[4] = 0.3f;  // drop
  r[5] = 0.2f;
  r[6] = r[7] = 50.0f;
  const double perfil = std::tan(40 * kGrados);
  EXPECT_NEAR(fraccion(sol(40, 0), r), 1.0 - (0.5 * perfil + 0.3 - 0.2 - 0.001) / 1.5, 2e-5);
  // Sun from below: only the panel can reach the window, and it hangs above it.
  EXPECT_NEAR(fraccion(sol(-20, 0), r), 1.0, 1e-6);
}

// The same construction in plan: a fin of projection P at a gap g from the
// window's edge shades a strip P tan(gamma) - g wide when the sun stands on
// its side.
TEST(SombraVentana, FinsShadeOnlyFromTheirOwnSide) {
  RegistroSombra r = ventana(2.0f, 1.5f);
  r[9] = 0.8f;    // left fin
  r[10] = 0.1f;   // gap
  r[11] = 50.0f;  // far above and below the window
  r[12] = 50.0f;
  const double ancho = 0.8 * std::tan(35 * kGrados) - 0.1 - 0.001;
  EXPECT_NEAR(fraccion(sol(0, -35), r), 1.0 - ancho / 2.0, 2e-5);
  EXPECT_NEAR(fraccion(sol(20, -35), r), 1.0 - ancho / 2.0, 2e-5);
  EXPECT_NEAR(fraccion(sol(0, 35), r), 1.0, 1e-6);

  // Mirrored on the right.
  RegistroSombra d = ventana(2.0f, 1.5f);
  d[14] = 0.8f;
  d[15] = 0.1f;
  d[16] = d[17] = 50.0f;
  EXPECT_NEAR(fraccion(sol(0, 35), d), 1.0 - ancho / 2.0, 2e-5);
  EXPECT_NEAR(fraccion(sol(0, -35), d), 1.0, 1e-6);

  // A fin of no projection casts nothing.
  r[9] = 0.0f;
  EXPECT_FLOAT_EQ(fraccion(sol(0, -35), r), 1.0f);
}

TEST(SombraVentana, RevealsShadeABandFromTheirSunnySide) {
  const float H = 1.5f, W = 2.0f, D = 0.3f;
  RegistroSombra r = ventana(W, H);
  r[2] = D;
  // Sun 45 degrees above the normal: the top reveal's shadow reaches D down
  // from its edge, which lies 0.001 above the window.
  EXPECT_NEAR(fraccion({0.0f, float(std::sqrt(0.5)), float(std::sqrt(0.5))}, r), (H - D + 0.001) / H,
              2e-5);
  // Sun 45 degrees to the right: the right reveal shades a strip.
  EXPECT_NEAR(fraccion({float(std::sqrt(0.5)), 0.0f, float(std::sqrt(0.5))}, r), (W - D + 0.001) / W,
              2e-5);
  // Both: the two strips overlap in a corner.
  const Sol s = sol(35.2643896828, 45);  // x = y = z
  const double lit = (W - D + 0.001) * (H - D + 0.001);
  EXPECT_NEAR(fraccion(s, r), lit / (W * H), 2e-5);
}

TEST(SombraVentana, SunAlongTheNormalOrBehindTheWindow) {
  RegistroSombra r = ventana(2.0f, 1.5f);
  r[2] = 0.3f;
  r[3] = 1.0f;
  r[5] = 0.2f;
  r[9] = r[14] = 0.5f;
  r[10] = r[15] = 0.1f;
  // Devices outside the window's outline cast their shadows beside it.
  EXPECT_FLOAT_EQ(fraccion({0.0f, 0.0f, 1.0f}, r), 1.0f);
  // Behind the window plane, or in it, the sun reaches nothing.
  EXPECT_EQ(fraccion({0.0f, 0.6f, -0.8f}, r), 0.0f);
  EXPECT_EQ(fraccion({0.0f, 1.0f, 0.0f}, r), 0.0f);
}

TEST(SombraVentana, ShadowOverTheWholeWindowGivesZero) {
  RegistroSombra r = ventana(2.0f, 1.5f);
  r[3] = 10.0f;
  r[6] = r[7] = 50.0f;
  EXPECT_EQ(fraccion(sol(60, 0), r), 0.0f);
  // A sun grazing the wall stretches the reveal's shadow over kilometres.
  r = ventana(2.0f, 1.5f);
  r[2] = 0.3f;
  EXPECT_EQ(fraccion({0.0f, 1.0f, 1e-7f}, r), 0.0f);
  EXPECT_NEAR(fraccion({0.0f, -0.9999f, 1e-6f}, r), 0.0f, 1e-6);
}

TEST(SombraVentana, SubtractionKeepsHolesAndSharedEdges) {
  const Poligono2D cuadrado{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // A shadow wholly inside the lit polygon leaves a hole.
  Conjunto2D c{cuadrado};
  restarPoligono(c, {{0.5, 0.5}, {1.5, 0.5}, {1.5, 1.5}, {0.5, 1.5}});
  EXPECT_NEAR(areaConjunto(c), 3.0, 1e-9);
  // A shadow along one edge, either way round, and a second one beside it.
  c = {cuadrado};
  restarPoligono(c, {{0, 2}, {0, 0}, {1, 0}, {1, 2}});
  EXPECT_NEAR(areaConjunto(c), 2.0, 1e-9);
  restarPoligono(c, {{1, 0}, {2, 0}, {2, 1}, {1, 1}});
  EXPECT_NEAR(areaConjunto(c), 1.0, 1e-9);
  // A shadow beside the polygon, and a flat one, take nothing.
  restarPoligono(c, {{5, 5}, {6, 5}, {6, 6}});
  restarPoligono(c, {{0, 0}, {2, 2}, {1, 1}});
  EXPECT_NEAR(areaConjunto(c), 1.0, 1e-9);
  // One that covers everything leaves an empty set.
  restarPoligono(c, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}});
  EXPECT_TRUE(c.empty());
}

TEST(SombraVentana, PointInPolygon) {
  const Poligono2D p{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  struct Caso {
    Punto2D q;
    int dentro;
  } casos[] = {{{1, 0.5}, 1}, {{3, 0.5}, 0}, {{0, 0}, 1}, {{1, 0}, 1}, {{2, 0.5}, 1}, {{-0.1, 0}, 0}};
  for (const auto& c : casos) EXPECT_EQ(puntoEnPoligono2D(p, c.q), c.dentro) << c.q.x << " " << c.q.y;
}
