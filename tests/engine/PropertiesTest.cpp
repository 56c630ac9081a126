// Air properties of the zonal model.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/climate/Properties.h"

using namespace motor;

TEST(Properties, GasLawDensityAndRelativePressure) {
  Properties p;
  p.ponValores();
  EXPECT_NEAR(p.densidad(293.15f), 29.0 / (0.082 * 293.15), 1e-6);
  EXPECT_NEAR(p.densidad(293.15f), 1.2064, 1e-4);
  EXPECT_NEAR(p.presionRelativa(p.densidad(293.15f), 293.15f), 0.0, 0.02);
  EXPECT_NEAR(p.difusividadTermica, 25.64e-3 / (1.2042 * 1006.1), 1e-10);
}

TEST(Properties, NaturalConvectionPicksTheFlowRegime) {
  Properties p;
  p.ponValores();
  const float aire = 293.15f, L = 0.5f;
  const double ra = 9.8 * 2.0 * L * L * L / (aire * p.viscosidadCinematica * p.difusividadTermica);
  const double fuerte = p.conductividad * 0.15 * std::pow(ra, 0.3333) / L;
  const double debil = p.conductividad * 0.27 * std::pow(ra, 0.25) / L;
  struct Caso {
    int cara;
    float superficie;
    double h;
  } casos[] = {{Properties::Arriba, aire + 2, fuerte}, {Properties::Abajo, aire + 2, debil},
               {Properties::Abajo, aire - 2, fuerte}, {Properties::Arriba, aire - 2, debil}};
  for (const auto& c : casos)
    EXPECT_NEAR(p.coeficienteHorizontal(c.cara, aire, c.superficie, L), c.h, 1e-4)
        << c.cara << " " << c.superficie;
  EXPECT_EQ(p.coeficienteHorizontal(Properties::Arriba, aire, aire, L), 0.0f);
  // Churchill and Chu for a 2.5 m wall 5 K warmer than the air: h is about
  // 2.5 W/(m2 K), the usual order for still room air.
  const float v = p.coeficienteVertical(aire, aire + 5, 2.5f);
  EXPECT_GT(v, 2.0f);
  EXPECT_LT(v, 3.0f);
}
