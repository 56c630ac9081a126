/*
 * Checks the table of building elements that TablaElementos writes, in two stages. The first feeds
 * unit normals straight to the static orientation function and compares north angle and tilt. The
 * second assembles a small building through the fixture, writes it to a temporary folder and
 * compares the whole text, so column order, number format and line endings all count.
 */
#include "engine/output/TablaElementos.h"

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "tests/engine/EdificioPrueba.h"
#include "tests/support/TemporalTest.h"

using motor::TablaElementos;

namespace {

// An element with a fixed U x A and the table's solar values.
class ElementoTabla : public motor::Elemento {
 public:
  ElementoTabla(float u, float p, float f) : u_(u), p_(p), f_(f) {}
  // Yields the product, not U: with u = 0.5 and an area of 10 it gives 5, while the expected rows
  // show 0.5 in the U column.
  void dameTransmitanciaAreaTabla(float* out, float, float) override { *out = u_ * areas[0]; }
  void dameMasaSuperficial(float* out) override { *out = p_; }
  void dameFactorSolar(float* out) override { *out = f_; }
  void dameFactorSolarSombra(float* out) override { *out = f_ * 0.5f; }

 private:
  float u_, p_, f_;
};

class TablaElementosTest : public pruebas::ConCarpetaTemporal {
 protected:
  motor::ContextoEjecucion contexto;
  // c0 and c1 are the codes of the two sides. The reference returned lets a test change clase or
  // tipo before the table is written.
  motor::Elemento& elemento(motor::BalanceZona& z, const char* nombre, int c0, int c1, float nx, float ny, float nz,
                            float u = 0.5f) {
    auto& e = edificio.anadirElemento(z, nombre, 0, c0, c1, 10.0f, std::make_unique<ElementoTabla>(u, 200.0f, 0.0f));
    e.poligonos[0]->normal = motor::Vector3(motor::Space3(nx, ny, nz));
    e.clase = "onedimensional_wall";
    return e;
  }
  pruebas::EdificioPrueba edificio;
};

} // namespace

TEST(TablaElementosOrientacion, TiltAndNorthAngleOfTheNormal) {
  // North is +y and angles grow towards +x, so (-0.7071, -0.7071) gives 225. Tilt is the angle
  // from straight up: z = 0.866 gives 30. A normal pointing straight down gives 180 only with
  // suelo set, otherwise 0.
  struct Caso {
    float x, y, z;
    bool suelo;
    float angNorte, tilt;
  } casos[] = {
      {0, -1, 0, false, 180, 90},  // south wall
      {1, 0, 0, false, 90, 90},    {-1, 0, 0, false, 270, 90}, {0, 1, 0, false, 0, 90},
      {0, 0, 1, false, 270, 0},    // roof: x and y below the tolerance, x <= 0
      {0, 0, -1, true, 270, 180},  // floor with a floor mark
      {0, 0, -1, false, 270, 0},
      {0.7071f, 0.7071f, 0, false, 45, 90},
      {-0.7071f, -0.7071f, 0, false, 225, 90},
      {0.5f, 0, 0.866f, false, 90, 30},
      {0, -0.5f, -0.866f, true, 180, 150},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
    // No case expects -1, so an output left unwritten fails.
    float angNorte = -1, tilt = -1;
    TablaElementos::orientacion(c.x, c.y, c.z, c.suelo, angNorte, tilt);
    EXPECT_NEAR(angNorte, c.angNorte, 0.01f);
    EXPECT_NEAR(tilt, c.tilt, 0.01f);
  }
}

TEST_F(TablaElementosTest, EntriesTypesAndTheZoneSection) {
  auto& a = edificio.anadirZona("\"A\"", 0, 20.0f, 24);
  auto& b = edificio.anadirZona("\"B\"", 0, 15.0f, 24);
  auto& c = edificio.anadirZona("\"C\"", 0, 8.0f, 24);
  c.habitable = false;
  edificio.ventanas = {3};

  elemento(a, "\"fachada\"", 0, a.codigo, 0, -1, 0);
  elemento(a, "\"forjado\"", a.codigo, b.codigo, 0, 0, -1);   // between two habitable zones, horizontal
  elemento(a, "\"tabique\"", a.codigo, b.codigo, 1, 0, 0);    // vertical
  // The outer code 3 reappears unchanged as codigo0, whereas zone sides print as -1, -2 and -3 in
  // the order the zones were added.
  auto& v = elemento(a, "\"ventana\"", 3, a.codigo, 0, -1, 0, 2.0f);
  v.clase = "window";
  elemento(a, "\"a garaje\"", a.codigo, c.codigo, 1, 0, 0);  // to a non-habitable zone
  elemento(c, "\"garaje\"", 2, c.codigo, 0, 1, 0);           // only zone side not habitable: no entry
  elemento(a, "\"medianera\"", 4, a.codigo, 1, 0, 0).tipo = "PARTY-WALL";
  elemento(a, "\"solera\"", 5, a.codigo, 0, 0, -1).clase = "underground_wall";

  std::string ruta = tmp.fichero("newBDL.res");
  TablaElementos tabla(contexto, edificio);
  // escribir also changes its argument, replacing the .res extension with .tbl.
  tabla.escribir(ruta);
  EXPECT_EQ(ruta, tmp.fichero("newBDL.tbl"));

  // Eight elements give seven entries, since "garaje" is left out, hence "7 3" with the three
  // zones. The tipo column separates horizontal (-5) from vertical (-4) partitions between
  // habitable zones, while the wall to the non-habitable zone gets 0, like the facade.
  const std::string esperado =
      "Nombre\r\n A U p f fv angNorte tilt tipo codigo0 codigo1\r\n"
      "7 3\r\n"
      "\"fachada\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 180.000000 90.000000 0 0 -1\r\n"
      "\"forjado\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 270.000000 180.000000 -5 -1 -2\r\n"
      "\"tabique\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 90.000000 90.000000 -4 -1 -2\r\n"
      "\"ventana\"\r\n 10.000000 2.000000 200.000000 0.000000 0.000000 180.000000 90.000000 1 3 -1\r\n"
      "\"a garaje\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 90.000000 90.000000 0 -1 -3\r\n"
      "\"medianera\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 90.000000 90.000000 -2 4 -1\r\n"
      "\"solera\"\r\n 10.000000 0.500000 200.000000 0.000000 0.000000 270.000000 180.000000 -3 5 -1\r\n"
      "\"A\"\r\n -1 1 20.000000 0.000000\r\n"
      "\"B\"\r\n -2 1 15.000000 0.000000\r\n"
      "\"C\"\r\n -3 0 8.000000 0.000000\r\n";
  EXPECT_EQ(tmp.leer("newBDL.tbl"), esperado);
}
