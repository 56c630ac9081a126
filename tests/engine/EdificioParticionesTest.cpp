// Two spaces side by side on one floor slab: the partition the building
// generates between them, the thermal bridges of the envelope's edges and
// the minimum-requirements check of the assembled building.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/input/Directorios.h"
#include "engine/building/Edificio.h"
#include "engine/geometry/PoliArea.h"
#include "engine/building/ElementContour.h"
#include "engine/envelope/Elemento.h"
#include "engine/building/Zona.h"
#include "engine/envelope/Underground.h"
#include "platform/Ficheros.h"
#include "tests/engine/EdificioParticionesPrueba.h"

namespace pruebas {
namespace {

using motor::Edificio;

class EdificioParticionesTest : public EdificioParticionesPrueba {
 protected:
  static std::vector<const motor::Elemento*> particiones(const Edificio& e) {
    std::vector<const motor::Elemento*> r;
    for (const auto& el : e.elementos)
      if (el->nombre.rfind("PARTICION-", 0) == 0) r.push_back(el.get());
    return r;
  }
  static const motor::Elemento* buscar(const Edificio& e, const std::string& nombre) {
    for (const auto& el : e.elementos)
      if (el->nombre == nombre) return el.get();
    return nullptr;
  }
};

TEST_F(EdificioParticionesTest, OnePartitionAlongTheSharedFloorEdge) {
  auto e = construir(dosEspacios("DEFAULT-OVERWRITTEN"));
  ASSERT_TRUE(e);
  const auto p = particiones(*e);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0]->nombre.find("-E000-E001"), std::string::npos) << p[0]->nombre;
  EXPECT_EQ(p[0]->codigos[0], -1);
  EXPECT_EQ(p[0]->codigos[1], -2);
  // 4 m long, of the mean height 2.75 m.
  EXPECT_NEAR(p[0]->areas[0], 11.0f, 1e-4);
  const motor::PLinea& cara = *p[0]->poligonos[0]->lineas[0];
  for (const auto& q : cara.puntos) EXPECT_NEAR(q->x, 4.0f, 1e-5);
  float zMax = 0.0f;
  for (const auto& q : cara.puntos) zMax = std::max(zMax, q->z);
  EXPECT_NEAR(zMax, 2.75f, 1e-5);
  // Its foot is the edge both ground slabs share: that contour lists it.
  int indice = -1;
  for (std::size_t i = 0; i < e->elementos.size(); ++i)
    if (e->elementos[i].get() == p[0]) indice = int(i);
  int pie = 0;
  for (const auto& c : e->contornos) {
    const auto &a = c->inicio(), &b = c->fin();
    if (std::fabs(a[0] - 4) > 1e-4 || std::fabs(b[0] - 4) > 1e-4 || std::fabs(a[2]) > 1e-4 || std::fabs(b[2]) > 1e-4 ||
        std::fabs(std::fabs(a[1] - b[1]) - 4) > 1e-4)
      continue;
    ++pie;
    EXPECT_NE(std::find(c->elementos.begin(), c->elementos.end(), indice), c->elementos.end());
  }
  EXPECT_EQ(pie, 1);

  const std::string texto = particio();
  EXPECT_EQ(texto.rfind(p[0]->nombre + "*\"F1\"*\"A\"*4 0 4 ", 0), 0u) << texto;
  EXPECT_EQ(texto.substr(texto.size() - 2), "\n1");

  // The element list zone by zone: A's elements (the partition among them),
  // then its ground slab, then B's.
  std::vector<std::string> orden;
  for (const auto& el : e->elementos) orden.push_back(el->nombre);
  const std::vector<std::string> esperado{"\"A-S\"", "\"A-N\"", "\"A-W\"", "\"A-R\"", p[0]->nombre, "\"A-F\"",
                                          "\"B-S\"", "\"B-E\"", "\"B-N\"", "\"B-R\"", "\"B-F\""};
  EXPECT_EQ(orden, esperado);
}

TEST_F(EdificioParticionesTest, AnInputWallOnTheEdgeCoversItWhenPartitionsAreAdded) {
  const std::string pared = "\"A-E\" = INTERIOR-WALL\n  LOCATION = SPACE-V2\n  NEXT-TO = \"B\"\n  ..\n";
  auto e = construir(dosEspacios("DEFAULT-ADDED", pared));
  ASSERT_TRUE(e);
  EXPECT_TRUE(particiones(*e).empty());
  EXPECT_NE(buscar(*e, "\"A-E\""), nullptr);
  EXPECT_EQ(particio(), "\n0");
}

TEST_F(EdificioParticionesTest, OverwritingReplacesTheInputWall) {
  const std::string pared = "\"A-E\" = INTERIOR-WALL\n  LOCATION = SPACE-V2\n  NEXT-TO = \"B\"\n  ..\n";
  auto e = construir(dosEspacios("DEFAULT-OVERWRITTEN", pared));
  ASSERT_TRUE(e);
  EXPECT_EQ(buscar(*e, "\"A-E\""), nullptr);
  EXPECT_EQ(particiones(*e).size(), 1u);
}

TEST_F(EdificioParticionesTest, CustomPartitionsGenerateNothing) {
  auto e = construir(dosEspacios("CUSTOM"));
  ASSERT_TRUE(e);
  EXPECT_TRUE(particiones(*e).empty());
  EXPECT_EQ(particio(), "(none)");
}

// The upright corner of A's south and west walls is a projecting corner
// (90 degrees): each wall carries half of its 3 m.  Each ground slab takes
// its three outer edges as exposed perimeter.
TEST_F(EdificioParticionesTest, ThermalBridgesOfTheEnvelope) {
  auto e = construir(dosEspacios("DEFAULT-OVERWRITTEN"));
  ASSERT_TRUE(e);
  const motor::ElementContour* esq = nullptr;
  for (const auto& c : e->contornos) {
    const auto &a = c->inicio(), &b = c->fin();
    if (std::fabs(a[0]) < 1e-4 && std::fabs(a[1]) < 1e-4 && std::fabs(b[0]) < 1e-4 && std::fabs(b[1]) < 1e-4)
      esq = c.get();
  }
  ASSERT_NE(esq, nullptr);
  EXPECT_EQ(esq->nombrePuente, "\"ESQUINA\"");
  EXPECT_EQ(esq->dameNumElementosPuente(), 2);
  // The west wall has a second projecting corner at its north end.
  for (auto [muro, longitud] : {std::pair{"\"A-S\"", 3.0f}, std::pair{"\"A-W\"", 6.0f}}) {
    const motor::Elemento* m = buscar(*e, muro);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->longitudPuente[0], longitud, 1e-4) << muro;
    EXPECT_NEAR(m->psiPuente[0], 0.1f, 1e-5) << muro;
  }
  // The edge between the two slabs is not exposed.
  for (const char* suelo : {"\"A-F\"", "\"B-F\""}) {
    const auto* s = dynamic_cast<const motor::Underground*>(buscar(*e, suelo));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->perimetroExpuesto, 12.0f, 1e-4) << suelo;
  }
}

} // namespace
} // namespace pruebas

namespace pruebas {
namespace {

std::string libreria(const std::string& nombre) { return std::string(VATRO_SOURCE_DIR) + "/data/Libreria/" + nombre; }

// The assembled building against zone E1 of the shipped tables (roofs at
// most 0.46 W/m2K): with the better roof it complies; with the roof of the
// walls' construction both roofs are named and the run stops with code 2
// (STOP-AFTER-MINIMUM-REQUIREMENTS is YES by default).
TEST_F(EdificioParticionesTest, RequirementsOfTheAssembledBuilding) {
  std::array<float, 12> te{}, ti{}, hre{}, hri{};
  te.fill(8.0f);
  ti.fill(20.0f);
  hre.fill(70.0f);
  hri.fill(75.0f);
  for (const char* cubierta : {"\"CR\"", "\"CU\""}) {
    SCOPED_TRACE(cubierta);
    auto e = construir(dosEspacios("DEFAULT-OVERWRITTEN", "", cubierta));
    ASSERT_TRUE(e);
    int codigo = 0;
    try {
      e->comprobarRequisitosMinimos(te, 8.0f, ti, hre, hri, "E1", libreria("Tablas(Dunar).dat"));
    } catch (const motor::ParadaMotor& p) {
      codigo = p.codigo();
    }
    if (std::string(cubierta) == "\"CR\"") {
      for (int k = 0; k < motor::Global2::clasesAviso; ++k)
        for (const auto& t : global_->avisosClase(k)) ADD_FAILURE() << k << ": " << t;
      EXPECT_EQ(codigo, 0);
    } else {
      EXPECT_EQ(global_->avisosClase(0), (std::vector<std::string>{"\"A-R\": U = 0.462W/m2K Ulimite = 0.460W/m2K",
                                                                   "\"B-R\": U = 0.462W/m2K Ulimite = 0.460W/m2K"}));
      EXPECT_EQ(codigo, 2);
    }
    MuroEntrada::TearDown();
  }
}

} // namespace
} // namespace pruebas
