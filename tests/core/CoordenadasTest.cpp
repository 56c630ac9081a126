/*
 * Checks a polygon of 3D points through its derived data: area and normal, compass orientation, an
 * integer copy in thousandths used for overlaps, hit tests in plan, reversal and drawing. Most
 * cases build their polygon with one helper and then query it. Some results are stored by an
 * earlier call, so order matters: the area fills in the normal, and the integer contour must be
 * built before two outlines are intersected. The decimal separator and the selection radius are
 * shared by the whole process.
 */
#include "core/Coordenadas.h"

#include "core/RadioSeleccion.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// The size is set first because points are then stored by index.
Coordenadas puntos(const std::vector<Point3>& pts) {
  Coordenadas c;
  c.redimensionar(static_cast<int>(pts.size()));
  for (std::size_t i = 0; i < pts.size(); ++i) c.ponPunto(static_cast<int>(i), pts[i].x, pts[i].y, pts[i].z);
  return c;
}

// Sets the decimal separator for a scope. The old one is read in the initialiser list, before the
// body replaces it. It needs a named variable: an unnamed temporary would restore the old
// separator at the end of its own statement.
class SeparadorDecimal {
 public:
  explicit SeparadorDecimal(char s) : antes_(plataforma::separadorDecimal()) { plataforma::ponSeparadorDecimal(s); }
  ~SeparadorDecimal() { plataforma::ponSeparadorDecimal(antes_); }

 private:
  char antes_;
};

} // namespace

TEST(Coordenadas, AreaYNormalDeUnMuro) {
  Coordenadas c = puntos({{0, 0, 0}, {0, 4, 0}, {0, 4, 2.5f}, {0, 0, 2.5f}});
  // The normal has no value until the area has been computed; dameArea stores it as it goes. The
  // wall is 4 long and 2.5 high, hence 10.
  EXPECT_FALSE(c.dameNormal().has_value());
  EXPECT_DOUBLE_EQ(c.dameArea(), 10.0);
  ASSERT_TRUE(c.dameNormal().has_value());
  EXPECT_FLOAT_EQ(c.dameNormal()->x, 1);
  EXPECT_FLOAT_EQ(c.dameZMedia(), 1.25f);
  // Fewer than three points: area 0 and the zero normal.
  Coordenadas dos = puntos({{0, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(dos.dameArea(), 0.0);
  EXPECT_EQ(dos.dameNormal()->x, 0.0f);
}

TEST(Coordenadas, Orientacion) {
  SeparadorDecimal punto('.');
  struct Caso {
    std::vector<Point3> pts;
    const char* texto;
  };
  // Sine and cosine of 45 degrees, so the slanted sides in plan have length 1.
  const float r = 0.70710678f;
  const Caso casos[] = {
      {{{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, "Horizontal"},  // normal (0, 0, -1)
      {{{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, "90.0"},            // (1, 0, 0), east
      {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, "270.0"},           // (-1, 0, 0), west
      {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, "180.0"},           // (0, -1, 0), south
      {{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}, "0.0"},             // (0, 1, 0), north
      {{{0, 0, 0}, {r, r, 0}, {r, r, 1}, {0, 0, 1}}, "135.0"},           // (r, -r, 0), south-east
      {{{0, 0, 0}, {0, 0, 1}, {r, r, 1}, {r, r, 0}}, "315.0"},           // (-r, r, 0), north-west
  };
  for (const auto& k : casos) {
    Coordenadas c = puntos(k.pts);
    c.dameArea();
    std::string t;
    c.dameOrientacion(t);
    EXPECT_EQ(t, k.texto);
  }
  // Nested inside the first guard: on exit this one puts back the point, then the other one the
  // original separator.
  SeparadorDecimal coma(',');
  Coordenadas c = puntos(casos[1].pts);
  std::string t;
  c.dameOrientacion(t);  // no normal stored yet: computed first
  EXPECT_EQ(t, "90,0");
}

TEST(Coordenadas, CopiaEnteraTruncaHaciaCero) {
  // Coordinates are multiplied by 1000 and cut, not rounded: -1.2345 gives -1234, 1.9999 gives
  // 1999 and 0.0005 gives 0.
  Coordenadas c = puntos({{-1.2345f, 1.9999f, 7}, {3, 0.0005f, 0}, {3, 2, 0}});
  c.construirAreaEntera();
  const auto& e = c.damePuntosEnteros();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0], (PuntoEntero{-1234, 1999}));
  EXPECT_EQ(e[1], (PuntoEntero{3000, 0}));
  EXPECT_FALSE(c.dameAreaEntera().vacia());
  // Rebuilt from scratch; no points, no area.
  c.redimensionar(0);
  c.construirAreaEntera();
  EXPECT_TRUE(c.damePuntosEnteros().empty());
  EXPECT_TRUE(c.dameAreaEntera().vacia());
}

TEST(Coordenadas, InclusionDeDosContornos) {
  // A floor 6 x 4 m and, clockwise, a space 3 x 3 m overlapping it by 2 x 3.
  Coordenadas suelo = puntos({{0, 0, 0}, {6, 0, 0}, {6, 4, 0}, {0, 4, 0}});
  Coordenadas espacio = puntos({{4, 1, 0}, {4, 4, 0}, {7, 4, 0}, {7, 1, 0}});
  suelo.construirAreaEntera();
  espacio.construirAreaEntera();
  auto r = suelo.dameInclusion(espacio);
  ASSERT_TRUE(r.has_value());
  // The overlap runs from x 4 to 6 and y 1 to 4: 2000 x 3000 = 6e6 in integer units, whatever the
  // direction of each contour.
  EXPECT_FLOAT_EQ(r->area(), 6e6f);
  Coordenadas lejos = puntos({{10, 10, 0}, {11, 10, 0}, {11, 11, 0}});
  lejos.construirAreaEntera();
  r = suelo.dameInclusion(lejos);
  // Outlines that do not touch still give a value, an empty region.
  ASSERT_TRUE(r.has_value());
  EXPECT_TRUE(r->vacia());
}

TEST(Coordenadas, BusquedaDeVerticesYLocalizacionEnPlanta) {
  Coordenadas c = puntos({{0, 0, 3}, {10, 0, 3}, {10, 10, 3}, {0, 10, 3}});
  int i = 9;
  ASSERT_TRUE(c.buscarVertice(10.5f, 10, i).has_value());  // exactly the radius
  EXPECT_EQ(i, 2);
  EXPECT_FALSE(c.buscarVertice(10.51f, 10, i).has_value());
  EXPECT_EQ(i, -1);
  // The point is 0.9 from vertex 2, so radius 1 finds it and 0.5 does not. The last call leaves
  // 0.5 for whatever runs next.
  ponRadioSeleccion(1.0f);
  EXPECT_TRUE(c.hayVerticeCerca(10.9f, 10).has_value());
  ponRadioSeleccion(0.5f);
  EXPECT_FALSE(c.hayVerticeCerca(10.9f, 10).has_value());

  int lado = -1;
  EXPECT_EQ(c.contienePunto(5, 5, lado), 1);
  // 1 is inside, 2 on a vertex, 3 on a side; side 1 goes from vertex 1 to vertex 2. esInterior
  // answers 1 for a vertex too.
  EXPECT_EQ(c.contienePunto(10, 5, lado), 3);
  EXPECT_EQ(lado, 1);
  EXPECT_EQ(c.contienePunto(0, 0, lado), 2);
  EXPECT_EQ(c.esInterior(5, 5), 1);
  EXPECT_EQ(c.esInterior(0, 0), 1);
  EXPECT_EQ(c.esInterior(12, 5), 0);
  EXPECT_EQ(c.estaEnBorde(5, 0.2f), 3);
  EXPECT_EQ(c.estaEnBorde(5, 5), 1);
}

TEST(Coordenadas, InvertirConservaElPrimerPunto) {
  Coordenadas c = puntos({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  c.invertirOrden();
  EXPECT_EQ(c.dameX(0), 0);
  EXPECT_EQ(c.dameX(1), 3);
  EXPECT_EQ(c.dameX(2), 2);
  EXPECT_EQ(c.dameX(3), 1);
}

TEST(Coordenadas, DibujoEnPlanta) {
  Coordenadas c = puntos({{0, 0, 0}, {2, 0, 0}, {2, 1.5f, 0}});
  plataforma::LienzoGrabado l(100);
  // The 5 is subtracted from x and the 2 multiplies both axes. The first point gives x (0 - 5) * 2
  // + 1 = -9 and y 100 - 0 - 1 = 99.
  c.dibujar(l, 0x00FF00, 5, 0, 2);
  // x: (10 * 2 - 5) * 2 + 1 = 31; y: 100 - (10 * 1.5) * 2 - 1 = 69.
  const std::vector<std::string> esperado = {"lapiz 0 1 continuo", "brocha 65280", "poligono -9,99 31,99 31,69"};
  EXPECT_EQ(l.operaciones(), esperado);
}
