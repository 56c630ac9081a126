#include <gtest/gtest.h>

#include <cmath>

#include "engine/building/FactoresPonderacion.h"

namespace {

using motor::Coeficientes;
using motor::FactoresPonderacion;

// 1 Btu/(h ft2 F) in W/(m2 K), and 1 lb/ft2 in kg/m2.
constexpr double btuPorPie2 = 5.678;
constexpr double librasPorPie2 = 4.8824;

// The precalculated weighting factors and room air transfer function
// coefficients of the ASHRAE Handbook of Fundamentals (1981-1989 editions,
// cooling-load chapter) for light, medium and heavy construction: w1, v0 and
// v1 of the solar (radiant) and conduction factors, and g0*, g1*, g2* in
// Btu/(h ft2 F) of floor.
struct FilaAshrae {
  FactoresPonderacion::Clase clase;
  double w1, v0Solar, v1Solar, v0Conduccion, v1Conduccion, g0, g1, g2;
};
constexpr FilaAshrae tablaAshrae[] = {
    {FactoresPonderacion::ligera, -0.82, 0.224, -0.044, 0.703, -0.523, 1.68, -1.73, 0.05},
    {FactoresPonderacion::media, -0.87, 0.197, -0.067, 0.681, -0.551, 1.81, -1.89, 0.08},
    {FactoresPonderacion::pesada, -0.91, 0.187, -0.097, 0.676, -0.586, 1.85, -1.95, 0.10},
};

TEST(FactoresPonderacionTest, ClassesMatchTheAshraeTablesRowByRow) {
  const float A = 1.0f, UA = 0.0f;  // coefficients per m2 of floor, no envelope
  for (const FilaAshrae& fila : tablaAshrae) {
    SCOPED_TRACE(static_cast<int>(fila.clase));
    const auto& v = FactoresPonderacion::valores(fila.clase);
    EXPECT_NEAR(v.w1, fila.w1, 1e-6);
    Coeficientes w, vc, vr, vi, g, ge;
    for (Coeficientes* c : {&w, &vc, &vr, &vi, &g, &ge}) c->crear(3);
    const float peso = fila.clase == FactoresPonderacion::ligera ? 100.0f
                       : fila.clase == FactoresPonderacion::media ? 300.0f
                                                                 : 600.0f;
    FactoresPonderacion::asignar(peso, A, UA, w, vc, vr, vi, g, ge);
    EXPECT_NEAR(w[1], fila.w1, 1e-6);
    EXPECT_NEAR(vr[0], fila.v0Solar, 1e-6);
    EXPECT_NEAR(vr[1], fila.v1Solar, 5e-4);
    EXPECT_NEAR(vc[0], fila.v0Conduccion, 1e-6);
    EXPECT_NEAR(vc[1], fila.v1Conduccion, 5e-4);
    // SI per m2 converted to I-P per ft2, to the table's two decimals.
    EXPECT_NEAR(g[0] / btuPorPie2, fila.g0, 0.006);
    EXPECT_NEAR(g[1] / btuPorPie2, fila.g1, 0.006);
    EXPECT_NEAR(g[2] / btuPorPie2, fila.g2, 0.006);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ge[k], g[k]);
  }
}

TEST(FactoresPonderacionTest, ClassLimitsAreFiftyAndHundredPoundsPerSquareFoot) {
  EXPECT_NEAR(FactoresPonderacion::limiteLigera, 50 * librasPorPie2, 0.1);
  EXPECT_NEAR(FactoresPonderacion::limitePesada, 100 * librasPorPie2, 0.1);
  struct {
    float peso;
    FactoresPonderacion::Clase clase;
  } casos[] = {{100.0f, FactoresPonderacion::ligera},  {244.0f, FactoresPonderacion::ligera},
               {244.15f, FactoresPonderacion::media},  {488.3f, FactoresPonderacion::media},
               {488.4f, FactoresPonderacion::pesada},  {0.0f, FactoresPonderacion::media},
               {-10.0f, FactoresPonderacion::media}};
  for (const auto& c : casos) EXPECT_EQ(FactoresPonderacion::clasePorPeso(c.peso), c.clase) << c.peso;
}

// In the steady state a gain becomes the same load (numerators sum to the
// denominator's sum), and the air-temperature function gives the exterior
// conductance: sum(g) / sum(w) = UA, the floor terms cancelling.
TEST(FactoresPonderacionTest, SteadyStateOfEveryClass) {
  const float A = 25.0f, UA = 80.0f;
  for (float peso : {100.0f, 300.0f, 600.0f}) {
    Coeficientes w, vc, vr, vi, g, ge;
    for (Coeficientes* c : {&w, &vc, &vr, &vi, &g, &ge}) c->crear(4);
    FactoresPonderacion::asignar(peso, A, UA, w, vc, vr, vi, g, ge);
    const float sw = w[0] + w[1] + w[2] + w[3];
    for (const Coeficientes* v : {&vc, &vr, &vi})
      EXPECT_NEAR(((*v)[0] + (*v)[1] + (*v)[2]) / sw, 1.0f, 1e-4) << peso;
    EXPECT_NEAR((g[0] + g[1] + g[2]) / sw, UA, 0.02f * UA + 0.5f * A * 0.01f) << peso;
    EXPECT_EQ(vi[0], FactoresPonderacion::aIluminacion);
  }
}

} // namespace
