// The zonal model's supply jet: classification, path and sections against
// free-jet references.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/zonal/Mesh.h"
#include "tests/engine/Parada.h"

namespace {

using motor::Mesh;

// A 4 x 3 x 3 m room with a round inlet of 0.1 m in the South wall, 2.5 m
// up, at 3 m/s; room air at 295 K.
Mesh sala(float T0, int forma = 1) {
  Mesh m;
  m.largoX = 4;
  m.anchoY = 3;
  m.alto = 3;
  m.formaEntrada = forma;
  m.diametroEntrada = 0.1f;
  m.entradaX = 0.02f;
  m.entradaY = 1.0f;
  m.formaSalida = 2;
  m.salidaX = m.salidaY = 0.1f;
  m.x0 = 0;
  m.y0 = 1.5f;
  m.z0 = 2.5f;
  m.V0 = 3;
  m.T0 = T0;
  m.Ta = 295;
  m.J = 4;
  m.C = 2;
  m.clasificarChorro();
  m.calcularTrayectoria();
  return m;
}

TEST(ZonalJet, Classification) {
  Mesh m = sala(295, 2);  // 0.02 x 1.0 m: ratio 50, a plane jet
  EXPECT_EQ(m.tipoChorro, Mesh::Plano);
  EXPECT_FLOAT_EQ(m.b0, 0.02f);
  m.entradaX = 0.2f;
  m.entradaY = 0.5f;
  m.clasificarChorro();
  EXPECT_EQ(m.tipoChorro, Mesh::Redondo);
  EXPECT_FLOAT_EQ(m.D0, std::sqrt(0.1f / 3.1416f));
  EXPECT_EQ(m.posicionChorro, Mesh::EnPared);
  EXPECT_EQ(m.flotacion, Mesh::Isotermo);
  // Neither in the South wall nor in the ceiling, and an isothermal ceiling
  // jet: no path.
  Mesh otra = sala(290);
  otra.x0 = 1.0f;
  otra.clasificarChorro();
  otra.calcularTrayectoria();
  EXPECT_EQ(otra.numeroPuntos, 0);
  Mesh techo = sala(295);
  techo.x0 = 2.0f;
  techo.z0 = 3.0f;
  techo.clasificarChorro();
  techo.calcularTrayectoria();
  EXPECT_EQ(techo.posicionChorro, Mesh::EnTecho);
  EXPECT_EQ(techo.numeroPuntos, 0);
}

TEST(ZonalJet, IsothermalWallJetRunsStraight) {
  const Mesh m = sala(295);
  ASSERT_GT(m.numeroPuntos, 100);
  for (int i = 0; i <= m.numeroPuntos; ++i) {
    EXPECT_FLOAT_EQ(m.Z[i], 2.5f);
    EXPECT_FLOAT_EQ(m.theta[i], 0.0f);
  }
}

// Entrainment of a round free jet (Ricou and Spalding, J. Fluid Mech. 11,
// 1961): m / m0 = 0.32 x / D0, within 15 %; the centreline's temperature
// difference falls at 0.8 of the velocity's (V / V0 = 6.2 D0 / x, the
// throw constant of a free round jet, ASHRAE Handbook - Fundamentals,
// space air diffusion), within 5 %; the jet ends at the throw to 0.25 m/s.
TEST(ZonalJet, RoundJetAgainstFreeJetReferences) {
  const Mesh m = sala(290);
  const float D0 = 0.1f;
  for (int i : {100, 200}) {  // 10 and 20 diameters out
    const float x = m.S[i];
    SCOPED_TRACE(x);
    EXPECT_NEAR(m.m[i] / m.m[0], 0.32f * x / D0, 0.15f * 0.32f * x / D0);
    const float temperatura = (m.T[i] - m.Ta) / (m.T0 - m.Ta), velocidad = 6.2f * D0 / x;
    EXPECT_NEAR(temperatura / velocidad, 0.8f, 0.04f);
  }
  EXPECT_NEAR(6.2f * D0 * m.V0 / m.extincion, 0.25f, 1e-5);
  // Near the inlet the jet keeps its supply's temperature and flow.
  EXPECT_FLOAT_EQ(m.T[1], m.T0);
  EXPECT_FLOAT_EQ(m.m[1], m.m[0]);
}

// The plane jet's throw: V / V0 = 2.62 sqrt(b0 / x) reaches 0.25 m/s.
TEST(ZonalJet, PlaneJetThrow) {
  const Mesh m = sala(295, 2);
  ASSERT_EQ(m.tipoChorro, Mesh::Plano);
  EXPECT_NEAR(2.62f * m.V0 * std::sqrt(m.b0 / m.extincion), 0.25f, 1e-5);
}

// Koestel's paths of chilled and heated horizontal jets (ASHAE Transactions
// 61, 1955): a cold jet drops and a warm one rises, by the cube of the
// distance and in proportion to the temperature difference.
TEST(ZonalJet, BuoyantWallJetsBend) {
  const Mesh frio = sala(285), caliente = sala(305);
  const int i = 100, j = 200;  // 1 m and 2 m from the inlet
  const float bajada = frio.Z[i] - 2.5f, subida = caliente.Z[i] - 2.5f;
  EXPECT_LT(bajada, 0.0f);
  EXPECT_GT(subida, 0.0f);
  EXPECT_NEAR((frio.Z[j] - 2.5f) / bajada, 8.0f, 1e-3);
  EXPECT_NEAR(subida, -bajada, 1e-5);
  EXPECT_GT(frio.theta[j], frio.theta[i]);
}

TEST(ZonalJet, CeilingJetsHaveACentrelineTemperature) {
  Mesh m = sala(290);
  m.x0 = 2.0f;
  m.z0 = 3.0f;
  m.clasificarChorro();
  m.calcularTrayectoria();
  ASSERT_EQ(m.posicionChorro, Mesh::EnTecho);
  ASSERT_GT(m.numeroPuntos, 10);
  for (int i = 1; i <= m.numeroPuntos; ++i) {
    EXPECT_GE(m.T[i], m.T0);
    EXPECT_LE(m.T[i], m.Ta);
  }
  EXPECT_LT(m.T[m.numeroPuntos], m.Ta);
  EXPECT_GT(m.T[m.numeroPuntos], m.T0);
}

TEST(ZonalJet, SectionsAndTheOutOfRangeStop) {
  Mesh m = sala(290);
  m.z0 = 1.5f;  // half way up: the jet's spread stays within the room
  m.clasificarChorro();
  m.calcularTrayectoria();
  m.discretizarChorro();
  ASSERT_EQ(m.anchoSeccion.size(), 5u);
  EXPECT_FLOAT_EQ(m.anchoSeccion[0], 0.0f);  // the start point
  for (std::size_t k = 1; k < 5; ++k) EXPECT_GE(m.caudalSeccion[k], m.caudalSeccion[k - 1]);
  for (std::size_t k = 1; k < 5; ++k) EXPECT_LE(m.DZs[k - 1], m.DZs[k]);  // sorted
  // A cold jet 0.2 m under the ceiling: section 0, stretched back to the
  // wall along the jet's spread, reaches above the ceiling.
  Mesh alto = sala(270);
  alto.z0 = 2.8f;
  alto.V0 = 1;
  alto.clasificarChorro();
  alto.calcularTrayectoria();
  EXPECT_PARADA(alto.discretizarChorro(), "Jet points out of range");
}

TEST(ZonalJet, StatusReport) {
  const Mesh m = sala(290);
  const std::string r = m.informeChorro();
  EXPECT_NE(r.find("STATUS REPORT:\n*************\n\n\n"), std::string::npos);
  EXPECT_NE(r.find("Jet type: 1, 1, 1 jet\n\n"), std::string::npos);
  EXPECT_NE(r.find("      Doi: 0.1 m\n"), std::string::npos);
  EXPECT_NE(r.find("Jet trajectory (extintion at S="), std::string::npos);
  const std::string fin = "\n\n" + std::to_string(m.numeroPuntos) + "\n";
  EXPECT_EQ(r.substr(r.size() - fin.size()), fin);
}

} // namespace
