#include "core/AreaEntera.h"

#include <gtest/gtest.h>

// Expected areas are worked out by hand from the figures (square millimetres).

namespace {

AreaEntera rectangulo(int x0, int y0, int x1, int y1) {
  ContornoEntero c;
  c.puntos = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  return AreaEntera::deContorno(c);
}

float operar(const AreaEntera& a, const AreaEntera& b, int op) {
  AreaEntera r;
  EXPECT_EQ(AreaEntera::booleana(a, b, r, op), AreaEntera::BIEN);
  return r.area();
}

} // namespace

TEST(AreaEntera, OperacionesEntreDosCuadradosSolapados) {
  // Two 10 m squares, the second moved 5 m along x and y: they share 25 m2.
  const AreaEntera a = rectangulo(0, 0, 10000, 10000);
  const AreaEntera b = rectangulo(5000, 5000, 15000, 15000);
  EXPECT_FLOAT_EQ(operar(a, b, AreaEntera::INTERSECCION), 25e6f);
  EXPECT_FLOAT_EQ(operar(a, b, AreaEntera::UNION), 175e6f);
  EXPECT_FLOAT_EQ(operar(a, b, AreaEntera::DIFERENCIA), 75e6f);
  EXPECT_FLOAT_EQ(operar(a, b, AreaEntera::O_EXCLUSIVO), 150e6f);
}

TEST(AreaEntera, TrianguloPorCuadrado) {
  // Triangle x + y <= 10 m against the square 2..8 m: the square (36 m2) less
  // the corner beyond the hypotenuse, the triangle (2, 8), (8, 2), (8, 8) of 18 m2.
  ContornoEntero t;
  t.puntos = {{0, 0}, {10000, 0}, {0, 10000}};
  EXPECT_FLOAT_EQ(operar(AreaEntera::deContorno(t), rectangulo(2000, 2000, 8000, 8000), AreaEntera::INTERSECCION),
                  18e6f);
}

TEST(AreaEntera, DiferenciaConHuecoYRegionesSeparadas) {
  AreaEntera r;
  ASSERT_EQ(AreaEntera::booleana(rectangulo(0, 0, 10000, 10000), rectangulo(3000, 3000, 6000, 6000), r,
                                 AreaEntera::DIFERENCIA),
            AreaEntera::BIEN);
  ASSERT_EQ(r.regiones().size(), 1u);
  ASSERT_EQ(r.regiones()[0].contornos.size(), 2u);
  EXPECT_TRUE(r.regiones()[0].contornos[0].esAntihorario());
  EXPECT_FALSE(r.regiones()[0].contornos[1].esAntihorario());
  EXPECT_FLOAT_EQ(r.area(), 91e6f);

  // An island added inside the hole comes back as a region of its own.
  AreaEntera isla;
  ASSERT_EQ(AreaEntera::booleana(r, rectangulo(4000, 4000, 5000, 5000), isla, AreaEntera::UNION), AreaEntera::BIEN);
  EXPECT_EQ(isla.regiones().size(), 2u);
  EXPECT_FLOAT_EQ(isla.area(), 92e6f);

  AreaEntera dos;
  ASSERT_EQ(AreaEntera::booleana(rectangulo(0, 0, 1000, 1000), rectangulo(3000, 0, 5000, 1000), dos,
                                 AreaEntera::UNION),
            AreaEntera::BIEN);
  EXPECT_EQ(dos.regiones().size(), 2u);
  EXPECT_FLOAT_EQ(dos.area(), 3e6f);
}

TEST(AreaEntera, OperandosVacios) {
  const AreaEntera a = rectangulo(0, 0, 2000, 1000);
  const AreaEntera vacia;
  struct Caso {
    const AreaEntera& x;
    const AreaEntera& y;
    int op;
    float area;
  };
  const Caso casos[] = {
      {vacia, vacia, AreaEntera::UNION, 0},      {a, vacia, AreaEntera::UNION, 2e6f},
      {a, vacia, AreaEntera::INTERSECCION, 0},   {a, vacia, AreaEntera::DIFERENCIA, 2e6f},
      {a, vacia, AreaEntera::O_EXCLUSIVO, 2e6f}, {vacia, a, AreaEntera::UNION, 2e6f},
      {vacia, a, AreaEntera::INTERSECCION, 0},   {vacia, a, AreaEntera::DIFERENCIA, 0},
      {vacia, a, AreaEntera::O_EXCLUSIVO, 2e6f},
  };
  for (const auto& k : casos) EXPECT_FLOAT_EQ(operar(k.x, k.y, k.op), k.area) << "op " << k.op;
  AreaEntera r = a;
  EXPECT_EQ(AreaEntera::booleana(a, a, r, 7), AreaEntera::OPERACION_DESCONOCIDA);
  EXPECT_TRUE(r.vacia());
}

TEST(AreaEntera, PreparacionDelContorno) {
  // Clockwise, with a repeated vertex and a vertex in the middle of an edge:
  // both dropped, the contour turned counter-clockwise.
  ContornoEntero c;
  c.puntos = {{0, 0}, {0, 1000}, {0, 1000}, {1000, 1000}, {1000, 500}, {1000, 0}};
  const AreaEntera a = AreaEntera::deContorno(c);
  ASSERT_EQ(a.regiones().size(), 1u);
  EXPECT_EQ(a.regiones()[0].contornos[0].puntos.size(), 4u);
  EXPECT_TRUE(a.regiones()[0].contornos[0].esAntihorario());
  EXPECT_FLOAT_EQ(a.area(), 1e6f);
  // A contour that encloses nothing gives no area at all.
  ContornoEntero linea;
  linea.puntos = {{0, 0}, {1000, 0}, {2000, 0}};
  EXPECT_TRUE(AreaEntera::deContorno(linea).vacia());
  EXPECT_TRUE(AreaEntera::deContorno(ContornoEntero{}).vacia());
}

TEST(AreaEntera, AreaDeUnaListaIgnoraExterioresNoPositivos) {
  AreaEntera a;
  RegionEntera buena, mala;
  buena.contornos.push_back({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
  buena.contornos.push_back({{{10, 10}, {10, 20}, {20, 20}, {20, 10}}});
  mala.contornos.push_back({{{0, 0}, {0, 100}, {100, 100}, {100, 0}}});  // clockwise outer
  a.regiones() = {buena, mala};
  EXPECT_FLOAT_EQ(a.area(), 10000 - 100);
}
