/*
 * Checks the search for partitions between zones, and the grouping of elements by zone, against
 * small hand-made tables of walls and slabs. The fixture builds elements one by one and puts them
 * in a table; the tests then name them by their index there, so the order of creation is part of
 * the expected results. A zone of index z stands on an element's side as code -(z + 1), so -2 is
 * zone 1, while the positive codes used here name no zone. Classification, zones above a
 * candidate, decision, faces and side file are tested apart, as static calls on plain inputs.
 */
#include "engine/building/Particiones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/building/Zona.h"
#include "engine/geometry/PoliArea.h"
#include "engine/envelope/Elemento.h"
#include "platform/Ficheros.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Elemento;
using motor::Particion;
using motor::Particiones;
using P = std::array<float, 3>;

// GoogleTest makes a new fixture object for each test, so the table starts empty and element
// indices start at 0 every time.
class ParticionesTest : public pruebas::EntradaMotor {
 protected:
  // Owns the elements; tabla holds plain pointers to them in the same order. Each element has its
  // own heap allocation, so the references handed out stay valid while both vectors grow.
  std::vector<std::unique_ptr<Elemento>> propios;
  std::vector<Elemento*> tabla;

  void SetUp() override { preparar("LONGITUD-DE-REFERENCIA = 0.0\n"); }
  static void anillo(motor::PoliArea& pol, const std::vector<P>& q) {
    auto& l = pol.crearLinea(0, static_cast<int>(q.size()));
    for (std::size_t i = 0; i < q.size(); ++i) l.ponPunto(static_cast<int>(i), q[i][0], q[i][1], q[i][2]);
    pol.inicializar();
  }
  // Face 1 through the points in their order, face 2 the other way round.
  Elemento& elemento(std::vector<P> q, int c1, int c2, const std::string& clase = "onedimensional_wall",
                     const std::string& tipo = "none") {
    auto e = std::make_unique<Elemento>();
    e->codigos = {c1, c2};
    e->clase = clase;
    e->tipo = tipo;
    anillo(*e->poligonos[0], q);
    // q is this function's own copy and face 1 has already taken its points, so reversing it in
    // place changes neither face 1 nor the caller's list.
    std::reverse(q.begin(), q.end());
    anillo(*e->poligonos[1], q);
    propios.push_back(std::move(e));
    tabla.push_back(propios.back().get());
    return *tabla.back();
  }
  // A floor slab of the square x, y in 0..4 at height z; face 1 looks down
  // when abajo.
  Elemento& losa(float z, int c1, int c2, bool abajo, const std::string& tipo = "none") {
    // Counter-clockwise seen from above, which makes face 1 look up; the reversal below turns it
    // down and face 2 up.
    std::vector<P> q{P{0, 0, z}, P{4, 0, z}, P{4, 4, z}, P{0, 4, z}};
    if (abajo) std::reverse(q.begin(), q.end());
    return elemento(q, c1, c2, "onedimensional_wall", tipo);
  }
  Elemento& muro(int c1, int c2, const std::string& tipo = "none") {
    return elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, c1, c2, "onedimensional_wall", tipo);
  }
};

TEST_F(ParticionesTest, WhichElementsTakePartInTheSearch) {
  // What the rows pin down: an element between two different zones covers candidates, and the
  // others remove them. Four contour vertices come only from an element with a zone on one side
  // alone. A horizontal element is a source when a zone lies on its upward face, except the party
  // floor whose face 1 looks up.
  struct Caso {
    const char* que;
    int c1, c2;
    bool horizontal, abajo;
    const char* tipo;
    bool usuario, fuente, elimina, cubre;
    int vertices;
  } casos[] = {
      {"floor on the ground", 3, -1, true, true, "none", false, true, true, false, 4},
      {"roof", 3, -1, true, false, "none", false, false, true, false, 4},
      {"floor between zones", -1, -2, true, true, "none", false, true, false, true, 0},
      {"floor between zones, face 1 up", -1, -2, true, false, "none", false, true, false, true, 0},
      {"party floor looking up", -1, -1, true, false, "PARTY-WALL", false, false, true, false, 0},
      {"party floor looking down", -1, -1, true, true, "PARTY-WALL", false, true, true, false, 0},
      {"interior wall", -1, -2, false, false, "none", true, false, false, true, 0},
      {"party wall", -1, -1, false, false, "PARTY-WALL", false, false, true, false, 0},
      {"exterior wall", 3, -1, false, false, "none", false, false, true, false, 4},
      {"wall whose zone is its first side", -1, 3, false, false, "none", false, false, true, false, 4},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    // abajo matters to slabs only; a wall has the same geometry whatever the row says.
    Elemento& e = c.horizontal ? losa(3.0f, c.c1, c.c2, c.abajo, c.tipo) : muro(c.c1, c.c2, c.tipo);
    EXPECT_EQ(Particiones::esParticionUsuario(e), c.usuario);
    EXPECT_EQ(Particiones::esFuente(e), c.fuente);
    EXPECT_EQ(Particiones::eliminaCandidatos(e), c.elimina);
    EXPECT_EQ(Particiones::cubreCandidatos(e), c.cubre);
    EXPECT_EQ(Particiones::verticesContorno(e), c.vertices);
  }
  // The search face: face 2 only when the zone is on the first side alone.
  EXPECT_EQ(Particiones::caraCandidata(muro(-1, 3)), 1);
  EXPECT_EQ(Particiones::caraCandidata(muro(3, -1)), 0);
  EXPECT_EQ(Particiones::caraCandidata(muro(-1, -2)), 0);
  EXPECT_EQ(Particiones::aristas(losa(0, 3, -1, true)).size(), 4u);
  EXPECT_FLOAT_EQ(Particiones::alturaMaxima(muro(3, -1)), 3.0f);
}

// Zone 0 stands on a slab over the ground, zone 1 on a floor over zone 2.
TEST_F(ParticionesTest, ZonesAboveACandidate) {
  losa(0, 5, -1, true);           // face 2 looks up into zone 0
  losa(3, -3, -2, true);          // face 2 looks up into zone 1
  losa(3, -2, -3, false);         // the same floor given the other way
  EXPECT_EQ(Particiones::zonasDe({0}, tabla), (std::vector<int>{0}));
  EXPECT_EQ(Particiones::zonasDe({0, 1}, tabla), (std::vector<int>{0, 1}));
  // Elements 1 and 2 both give zone 1 and the repeat is kept, since decidir tells one zone from
  // the same zone twice. Index 7 lies beyond the three elements and adds nothing.
  EXPECT_EQ(Particiones::zonasDe({1, 2, 7}, tabla), (std::vector<int>{1, 1}));
}

TEST_F(ParticionesTest, WhatACandidateGives) {
  // Indexed by zone. Zones 0 and 1 together expect 3.0, the mean of 2.5 and 3.5; zone 1 alone
  // keeps its own 3.5 and fills both sides of the partition.
  const std::vector<float> alturas{2.5f, 3.5f, 3.0f};
  struct Caso {
    std::vector<int> zonas;
    bool cubierto;
    bool hay;
    Particion p;
  } casos[] = {
      {{1}, false, true, {1, 1, 3.5f}},
      {{1}, true, true, {1, 1, 3.5f}},
      {{0, 1}, false, true, {0, 1, 3.0f}},
      {{0, 1}, true, false, {}},
      {{2, 2}, false, false, {}},
      {{}, false, false, {}},
  };
  for (const auto& c : casos) {
    Particion p;
    ASSERT_EQ(Particiones::decidir(c.zonas, c.cubierto, alturas, p), c.hay);
    // Without a partition the contents of p are not part of what is checked.
    if (!c.hay) continue;
    EXPECT_EQ(p.zona1, c.p.zona1);
    EXPECT_EQ(p.zona2, c.p.zona2);
    EXPECT_FLOAT_EQ(p.altura, c.p.altura);
  }
  Particion p;
  EXPECT_PARADA(Particiones::decidir({0, 1, 2}, false, alturas, p), "tres o mas");
}

TEST_F(ParticionesTest, FacesNameAndSideFile) {
  std::array<P, 4> c1, c2;
  // Both faces start at the same base point and run round the rectangle in opposite directions, so
  // they look opposite ways.
  Particiones::caras({0, 0, 0}, {4, 0, 0}, 2.5f, c1, c2);
  EXPECT_EQ(c1, (std::array<P, 4>{P{0, 0, 0}, P{0, 0, 2.5f}, P{4, 0, 2.5f}, P{4, 0, 0}}));
  EXPECT_EQ(c2, (std::array<P, 4>{P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 2.5f}, P{0, 0, 2.5f}}));
  EXPECT_EQ(Particiones::nombre(3, 0, 12), "PARTICION-003-E000-E012");
  const std::string linea = Particiones::lineaFichero("PARTICION-000-E000-E001", "\"P01\"", "\"E01\"", c1);
  EXPECT_EQ(linea,
            "PARTICION-000-E000-E001*\"P01\"*\"E01\"*4 0 4 0.000000 0.000000 0.000000 0.000000 0.000000 2.500000 "
            "4.000000 0.000000 2.500000 4.000000 0.000000 0.000000 \n");

  const std::string ruta = tmp.fichero("Particio.dat");
  Particiones::escribirFichero(ruta, {linea, linea});
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  // Lines are written as given, each with its own line end; a line feed and the count close the
  // file, with no line end after the count.
  EXPECT_EQ(texto, linea + linea + "\n2");
  // Writing again replaces the earlier contents, and an empty list still leaves a file with the
  // count 0.
  Particiones::escribirFichero(ruta, {});
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_EQ(texto, "\n0");
}

TEST_F(ParticionesTest, ElementsZoneByZone) {
  muro(3, -2);                                                                 // 0: zone 1
  elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 4, 0}}, 4, -1, "underground_wall");  // 1: zone 0, ground
  muro(5, -1);                                                                 // 2: zone 0
  elemento({P{0, 0, 0}, P{1, 0, 0}, P{1, 0, 1}}, 6, -1, "window");           // 3: zone 0
  muro(-1, -2);                                                                // 4: zones 0 and 1
  muro(7, -3);                                                                 // 5: zone 2 only
  elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 4, 0}}, -2, -1, "underground_wall"); // 6: zones 1 and 0, ground
  muro(-2, -2);                                                                // 7: zone 1 on both sides
  muro(-3, -1);                                                                // 8: zones 2 and 0
  // The side list is cut down after creation; tabla points to the same element, so the tests below
  // see one side here and none in the next.
  muro(-2, 0).codigos = {-2};                                                  // 9: one side only
  muro(0, 0).codigos = {};                                                     // 10: no side
  // Each element at the first listed zone of its two sides, ground-contact
  // walls after the others, elements of no listed zone at the end.
  const struct {
    // For {-1, -2}, zone 0 gives 2, 3, 4, 8 and then its ground walls 1, 6. Zone 1 adds only 0, 7,
    // 9, because 4 and 6 are already placed, and 5 and 10 are left for the end. A repeated code,
    // as in {-3, -1, -3}, adds nothing.
    std::vector<int> codigos;
    std::vector<int> orden;
  } casos[] = {
      {{-1, -2}, {2, 3, 4, 8, 1, 6, 0, 7, 9, 5, 10}},
      {{-2, -1}, {0, 4, 7, 9, 6, 2, 3, 8, 1, 5, 10}},
      {{-1}, {2, 3, 4, 8, 1, 6, 0, 5, 7, 9, 10}},
      {{-3, -1, -3}, {5, 8, 2, 3, 4, 1, 6, 0, 7, 9, 10}},
      {{}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Particiones::ordenarPorZona(tabla, c.codigos), c.orden) << testing::PrintToString(c.codigos);

  // Each code's elements in table order, an element once however many of
  // its sides name the code; empty slots are skipped.
  std::vector<Elemento*> conHueco = tabla;
  // The gap moves later elements up one slot, so de looks each pointer up in tabla, without the
  // gap, to get the indices noted above.
  conHueco.insert(conHueco.begin() + 3, nullptr);
  const auto porCodigo = motor::Zona::elementosPorCodigo(conHueco);
  // A code that no element carries gives an empty list, as -4 does.
  const auto de = [&](int codigo) {
    std::vector<int> k;
    const auto it = porCodigo.find(codigo);
    if (it != porCodigo.end())
      for (const Elemento* e : it->second) k.push_back(int(std::find(tabla.begin(), tabla.end(), e) - tabla.begin()));
    return k;
  };
  EXPECT_EQ(de(-1), (std::vector<int>{1, 2, 3, 4, 6, 8}));
  EXPECT_EQ(de(-2), (std::vector<int>{0, 4, 6, 7, 9}));
  EXPECT_EQ(de(-3), (std::vector<int>{5, 8}));
  // Codes that are not zones are keys too: 7 leads to the wall that has it on its first side.
  EXPECT_EQ(de(7), (std::vector<int>{5}));
  EXPECT_EQ(de(-4), (std::vector<int>{}));
}

} // namespace
