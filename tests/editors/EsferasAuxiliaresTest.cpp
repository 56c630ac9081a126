// The slab tool's markers over three floors worked by hand.  The current
// floor C (level 3) has the spaces S1 (0..5 × 0..6) and S2 (5..10 × 0..6),
// 3 m high; the floor below B (level 0) the space T (2..8 × -2..3), 3 m
// high, whose raised outline reaches C's floor level; the floor above A
// (level 6) the space W (3..7 × -1..2).  S1 and S2 share their side x = 5
// as two reversed edges and meet at end points only: no crossing between
// them.  T's outline crosses C's edges at (2, 0), (5, 3) twice (S1's and
// S2's side) and (8, 0), at level 3; W's crosses C's raised edges at (3, 0),
// (5, 2) twice and (7, 0), at level 6.
#include <array>
#include <vector>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "editors/escena3d/EsferasAuxiliares.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using Punto = std::array<double, 3>;

class EsferasAuxiliaresTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    Defectos::dameInstancia()->Radio = 0.25f;
    Planta* b = planta("B", "0", {{-5, -5}, {15, -5}, {15, 10}, {-5, 10}});
    espacio(b, "T", {{2, -2}, {8, -2}, {8, 3}, {2, 3}});
    c = planta("C", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "B");
    espacio(c, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    espacio(c, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    a = planta("A", "6", {{-5, -5}, {15, -5}, {15, 10}, {-5, 10}}, "C");
    espacio(a, "W", {{3, -1}, {7, -1}, {7, 2}, {3, 2}});
    inferior = b;
  }
  static std::vector<Punto> centros(const std::vector<EsferasAuxiliares::Marcador>& m) {
    std::vector<Punto> p;
    for (const auto& e : m) p.push_back({e.fuente->GetCenter()[0], e.fuente->GetCenter()[1], e.fuente->GetCenter()[2]});
    return p;
  }
  std::vector<bool> vistos(const std::vector<EsferasAuxiliares::Marcador>& m) const {
    std::vector<bool> v;
    for (const auto& e : m) v.push_back(renderer->HasViewProp(e.actor) != 0);
    return v;
  }

  Planta* a = nullptr;
  Planta* c = nullptr;
  Planta* inferior = nullptr;
  vtkNew<vtkRenderer> renderer;
};

TEST_F(EsferasAuxiliaresTest, VerticesYCrucesDeTresPlantas) {
  EsferasAuxiliares esferas;
  esferas.crearEsferasVertices(renderer, 0.25f, a, inferior);
  esferas.crearEsferasCruce(renderer, *c, a, inferior);

  EXPECT_EQ(esferas.numEsferasVertices(), 8);
  EXPECT_EQ(esferas.numEsferasSuperiores(), 4);
  EXPECT_EQ(centros(esferas.vertices()), (std::vector<Punto>{{3, -1, 6}, {7, -1, 6}, {7, 2, 6}, {3, 2, 6},
                                                             {2, -2, 3}, {8, -2, 3}, {8, 3, 3}, {2, 3, 3}}));
  EXPECT_DOUBLE_EQ(esferas.vertices()[0].fuente->GetRadius(), 0.98 * 0.25f);
  EXPECT_DOUBLE_EQ(esferas.vertices()[0].actor->GetProperty()->GetColor()[2], 1);

  EXPECT_FLOAT_EQ(esferas.cotaSuelo(), 3);
  EXPECT_FLOAT_EQ(esferas.cotaTecho(), 6);
  // Ceiling crossings first, each on the earlier edge of its pair.
  EXPECT_EQ(centros(esferas.cruces()), (std::vector<Punto>{{3, 0, 6}, {5, 2, 6}, {7, 0, 6}, {5, 2, 6},
                                                           {2, 0, 3}, {5, 3, 3}, {8, 0, 3}, {5, 3, 3}}));
  EXPECT_DOUBLE_EQ(esferas.cruces()[0].fuente->GetRadius(), 0.25f);
  EXPECT_DOUBLE_EQ(esferas.cruces()[0].actor->GetProperty()->GetColor()[0], 1);
  EXPECT_EQ(vistos(esferas.cruces()), std::vector<bool>(8, true));

  esferas.mostrarSuelo();
  EXPECT_EQ(vistos(esferas.cruces()), (std::vector<bool>{false, false, false, false, true, true, true, true}));
  EXPECT_EQ(vistos(esferas.vertices()), (std::vector<bool>{false, false, false, false, true, true, true, true}));
  esferas.mostrarTecho();
  EXPECT_EQ(vistos(esferas.cruces()), (std::vector<bool>{true, true, true, true, false, false, false, false}));
  EXPECT_EQ(vistos(esferas.vertices()), (std::vector<bool>{true, true, true, true, false, false, false, false}));

  Defectos::dameInstancia()->Radio = 0.4f;
  esferas.actualizar();
  EXPECT_EQ(vistos(esferas.vertices()), std::vector<bool>(8, true));
  EXPECT_DOUBLE_EQ(esferas.vertices()[5].fuente->GetRadius(), 0.4f);
  EXPECT_DOUBLE_EQ(esferas.cruces()[0].fuente->GetRadius(), 0.25f);

  esferas.borrar();
  EXPECT_EQ(esferas.numEsferasVertices(), 0);
  EXPECT_EQ(esferas.numEsferasCruce(), 0);
  EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), 0);
}

TEST_F(EsferasAuxiliaresTest, SinVecinasSoloLosCrucesPropios) {
  // A space of C over S1 and S2 (4..6 × 1..5): its sides y = 1 and y = 5
  // cross the side x = 5 of S1 and that of S2, at the floor level and,
  // raised, at the ceiling level.
  espacio(c, "S4", {{4, 1}, {6, 1}, {6, 5}, {4, 5}});
  EsferasAuxiliares esferas;
  esferas.crearEsferasVertices(renderer, 0.25f, nullptr, nullptr);
  esferas.crearEsferasCruce(renderer, *c, nullptr, nullptr);
  EXPECT_EQ(esferas.numEsferasVertices(), 0);
  EXPECT_EQ(centros(esferas.cruces()), (std::vector<Punto>{{5, 1, 6}, {5, 5, 6}, {5, 1, 6}, {5, 5, 6},
                                                           {5, 1, 3}, {5, 5, 3}, {5, 1, 3}, {5, 5, 3}}));
}

}  // namespace
