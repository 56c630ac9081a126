// The sun's shadows on the building's scene: the faces the light turns
// away from go grey, the lit ones cast on the ground and on each other,
// and the overlay is cut to the plan extents.  The geometry is checked on
// plain points, the clipping after VTK's filters ran (nothing drawn).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkIdList.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/Rayo.h"
#include "editors/escena3d/SombrasGeometria.h"
#include "editors/escena3d/Vedificio.h"
#include "tests/editors/SombrasPrueba.h"

namespace {

using pruebas::anadirCaja;
using pruebas::MedidaPoligonos;
using pruebas::medir;
using sombras::Vector;

constexpr double kPi = 3.14159265358979323846;

// The light of a sun at the elevation (degrees) from the south, travelling
// north (+y); from the azimuth (degrees from south, towards the west) when
// given.
Vector luzSol(double elevacion, double azimut = 0) {
  const double e = elevacion * kPi / 180, a = azimut * kPi / 180;
  return {std::cos(e) * std::sin(a), std::cos(e) * std::cos(a), -std::sin(e)};
}

// Colours are read back through VTK's weighting of the lighting terms.
::testing::AssertionResult colorEs(const std::array<double, 3>& c, const std::array<double, 3>& esperado) {
  for (int k = 0; k < 3; ++k)
    if (std::fabs(c[k] - esperado[k]) > 1e-9)
      return ::testing::AssertionFailure() << c[0] << " " << c[1] << " " << c[2];
  return ::testing::AssertionSuccess();
}

Rayo rayo(const Vector& d) { return Rayo(Point3(0, 0, 200), Vector3(float(d[0]), float(d[1]), float(d[2]))); }

std::array<double, 3> color(const poligono& p, bool caraPosterior = false) {
  return (caraPosterior ? p.posterior : p.superficie).color;
}

class SombrasTest : public ::testing::Test {
 protected:
  vtkPolyData* overlay() const {
    return vtkPolyData::SafeDownCast(escena.actorSombras()->GetMapper()->GetInputAsDataSet());
  }
  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
};

// A 10 x 10 x 3 m box (walls 1 to 4: south, east, north, west; roof 5)
// under the noon sun of Madrid's 21 December, September and June: the
// shadow beyond the north wall is as long as a 3 m edge casts, 3 / tan a,
// worked by hand.
TEST_F(SombrasTest, ABoxUnderTheSunShadesItsBackAndCastsItsHeightOverTanAlpha) {
  anadirCaja(escena, 1, -5, -5, 5, 5, 3);
  const struct {
    double elevacion;
    double largo;  // 3 m / tan(elevation)
  } casos[] = {{26, 3 / 0.487733}, {50, 3 / 1.191754}, {73, 3 / 3.270853}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elevacion);
    escena.restaurarColores();
    escena.calcularSombras(rayo(luzSol(c.elevacion)));
    const std::array<double, 3> gris{0.3, 0.3, 0.3};
    // North, and east and west, which the light runs along.
    for (int muro : {2, 3, 4}) EXPECT_TRUE(colorEs(color(*escena.buscarPoligono(muro)), gris)) << muro;
    EXPECT_TRUE(colorEs(color(*escena.buscarPoligono(1)), {0.5, 0.5, 0.5}));
    EXPECT_TRUE(colorEs(color(*escena.buscarPoligono(5)), {0.8, 0.4, 0.4}));
    EXPECT_FALSE(escena.sombrasFueraDeEscena());
    EXPECT_TRUE(renderer->HasViewProp(escena.actorSombras()));
    const MedidaPoligonos m = medir(overlay());
    ASSERT_GT(m.area, 0);
    EXPECT_NEAR(m.caja[0], -5, 1e-4);
    EXPECT_NEAR(m.caja[1], 5, 1e-4);
    EXPECT_NEAR(m.caja[2], -5, 1e-4);
    EXPECT_NEAR(m.caja[3], 5 + c.largo, 1e-3);
    EXPECT_NEAR(m.caja[5], 0, 1e-4);
  }
  // A computation after the overlay was taken out puts it back.
  escena.quitarSombras();
  EXPECT_FALSE(renderer->HasViewProp(escena.actorSombras()));
  escena.calcularSombras(rayo(luzSol(50)));
  EXPECT_TRUE(renderer->HasViewProp(escena.actorSombras()));
}

// A sun below the horizon or along the ground casts nothing on it; a sun
// so low that the shadow would run past the plan extents (here +-30 m) is
// cut to them.
TEST_F(SombrasTest, NoShadowFromASunUnderOrAlongTheGroundAndTheOverlayStaysInTheExtents) {
  anadirCaja(escena, 1, -5, -5, 5, 5, 3);
  // A window on the north wall, which the light turns away from.
  escena.anadirPoligono(10, 4, {{-1, 5, 1}, {-1, 5, 2}, {1, 5, 2}, {1, 5, 1}}, {"P", "S", "V"});
  for (double elevacion : {-10.0, 0.0}) {
    SCOPED_TRACE(elevacion);
    escena.restaurarColores();
    escena.calcularSombras(rayo(luzSol(elevacion)));
    EXPECT_EQ(medir(overlay()).area, 0);
    EXPECT_TRUE(colorEs(color(*escena.buscarPoligono(5)), {0.3, 0.3, 0.3}));
  }
  escena.restaurarColores();
  // 57 m long, 30 degrees east of north.
  escena.calcularSombras(rayo(luzSol(3, 30)));
  const MedidaPoligonos m = medir(overlay());
  ASSERT_GT(m.area, 0);
  const Vedificio::Extension& e = escena.extension();
  EXPECT_LE(m.caja[1], e.xMax + 1e-4);
  EXPECT_NEAR(m.caja[3], e.yMax, 1e-4);
  EXPECT_GE(m.caja[0], e.xMin - 1e-4);
  EXPECT_GE(m.caja[2], e.yMin - 1e-4);
  // The window turned away is grey on both faces.
  const poligono& v = *escena.buscarPoligono(10);
  EXPECT_TRUE(colorEs(color(v), {0.3, 0.3, 0.3}));
  EXPECT_TRUE(colorEs(color(v, true), {0.3, 0.3, 0.3}));
}

// Box B (4 x 2 x 3 m) stands south of box A (10 x 10 x 6 m) under a sun
// at 45 degrees: B's roof edge at y = -2 lands 1 m up A's south wall (y =
// 0), its edge at y = -4 1 m under the ground, so the wall takes the
// rectangle -2 <= x <= 2, 0 <= z <= 1 (4 m2), 0.01 m out of it.
TEST_F(SombrasTest, OneBoxCastsOnTheWallOfAnotherClippedToTheWall) {
  anadirCaja(escena, 1, -5, 0, 5, 10, 6);
  anadirCaja(escena, 11, -2, -4, 2, -2, 3);
  const Vector d = luzSol(45);
  const poligono& sur = *escena.buscarPoligono(1);
  const poligono& techoB = *escena.buscarPoligono(15);
  const auto sombra = sombras::sombraSobrePlano(sur.contorno()[0], sombras::normal(sur.contorno()),
                                                techoB.contorno(), d);
  ASSERT_TRUE(sombra);
  const sombras::Contorno esperado{{-2, -0.01, -1}, {2, -0.01, -1}, {2, -0.01, 1}, {-2, -0.01, 1}};
  ASSERT_EQ(sombra->size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR((*sombra)[i][k], esperado[i][k], 1e-9) << i << " " << k;

  escena.calcularSombras(rayo(d));
  // What of the overlay lies on A's south wall.
  const MedidaPoligonos enMuro = medir(overlay(), [](const double p[3]) { return std::fabs(p[1] + 0.01) < 1e-6; });
  EXPECT_NEAR(enMuro.area, 4.0, 1e-4);
  EXPECT_NEAR(enMuro.caja[0], -2, 1e-4);
  EXPECT_NEAR(enMuro.caja[1], 2, 1e-4);
  EXPECT_NEAR(enMuro.caja[4], 0, 1e-4);
  EXPECT_NEAR(enMuro.caja[5], 1, 1e-4);
}

// The shadow of a caster on a receiver's plane, worked by hand for a
// receiver in the plane y = 0 facing -y and a sun at 45 degrees from the
// south: a caster across the plane keeps only its front part; one behind,
// or a light along the plane, casts nothing.
TEST(SombraSobrePlano, KeepsTheCastersFrontAndRefusesWhatCannotCast) {
  const Vector p0{-5, 0, 0}, n{0, -1, 0};
  const Vector d = luzSol(45);
  const sombras::Contorno placa{{-2, -2, 3}, {2, -2, 3}, {2, 2, 3}, {-2, 2, 3}};
  const auto s = sombras::sombraSobrePlano(p0, n, placa, d);
  ASSERT_TRUE(s);
  const sombras::Contorno esperado{{-2, -0.01, 1}, {2, -0.01, 1}, {2, -0.01, 3}, {-2, -0.01, 3}};
  ASSERT_EQ(s->size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i)
    for (int k = 0; k < 3; ++k) EXPECT_NEAR((*s)[i][k], esperado[i][k], 1e-9) << i << " " << k;

  const sombras::Contorno detras{{-2, 2, 3}, {2, 2, 3}, {2, 4, 3}, {-2, 4, 3}};
  EXPECT_FALSE(sombras::sombraSobrePlano(p0, n, detras, d));
  EXPECT_FALSE(sombras::sombraSobrePlano(p0, n, placa, {0, 0, -1}));
  // Two points are no shadow.
  EXPECT_FALSE(sombras::sombraSobrePlano(p0, n, {{-2, -2, 3}, {2, -2, 3}}, d));
}

}  // namespace
