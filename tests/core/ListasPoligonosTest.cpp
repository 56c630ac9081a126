/*
 * Exercises the polygon lists, which bdPoligonos hands out by type number, and the single plan
 * list of bdPlanos. Both are reached through static functions and outlive a test, so the fixture
 * releases them after each one. Tests fill a list with heap objects through anadirHijo and never
 * delete them, then check the child count or the BDL text that the list writes.
 */
#include "core/Poligono.h"
#include "core/bdPlanos.h"
#include "core/bdPoligonos.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

// Vertex i lies at (i, i * i), so three vertices give (0, 0), (1, 1) and (2, 4), the coordinates
// expected in EscrituraConBanner. The caller must pass the raw pointer on to a list.
Poligono* poligono(const std::string& nombre, int vertices) {
  auto* p = new Poligono(nombre);
  for (int i = 0; i < vertices; ++i) p->anadirVertice(float(i), float(i * i));
  return p;
}

std::string escrito(ObjetoBase& o) {
  std::ostringstream s;
  o.escribirBDL(s);
  return s.str();
}

const char* const kBanner =
    "\n$ -----------------------------------\n$             POLIGONOS\n$ -----------------------------------\n$\n";

class ListasPoligonos : public ::testing::Test {
 protected:
  // Without this, polygons added by one test would still be counted and written in the next.
  void TearDown() override {
    bdPoligonos::dameLista(2)->liberar();
    bdPoligonos::dameLista(3)->liberar();
    bdPlanos::destruirInstancia();
  }
};

// A plan underlay stands in for the editor's plans.
class PlanoDePrueba : public ObjetoBase {
 public:
  using ObjetoBase::ObjetoBase;
  void escribirBDL(std::ostream& f) override { f << "\"" << nombre << "\" = PLANO\n..\n"; }
};

} // namespace

TEST_F(ListasPoligonos, UnaInstanciaPorTipo) {
  // A type number without a list yields null, not a fallback list.
  for (int t : {0, 1, 4}) EXPECT_EQ(bdPoligonos::dameLista(static_cast<std::uint8_t>(t)), nullptr);
  bdPoligonos* proyecto = bdPoligonos::dameInstancia();
  EXPECT_EQ(bdPoligonos::dameLista(2), proyecto);
  std::string n;
  proyecto->dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "ListaPoligonos");
  bdPoligonos::dameLista(3)->dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "ListaPrograma");
  EXPECT_EQ(bdPoligonos::dameLista(3)->dameTipoLista(), 3);
}

TEST_F(ListasPoligonos, EscrituraConBanner) {
  bdPoligonos* l = bdPoligonos::dameInstancia();
  EXPECT_EQ(escrito(*l), kBanner);
  l->anadirHijo(poligono("Corto", 2));  // fewer than three vertices: no record
  EXPECT_EQ(escrito(*l), kBanner);
  l->anadirHijo(poligono("P1", 3));
  EXPECT_EQ(escrito(*l), std::string(kBanner) +
                             "\"P1\" = POLYGON\n    V1   =( 0, 0 )\n    V2   =( 1, 1 )\n    V3   =( 2, 4 )\n    ..\n");
}

TEST_F(ListasPoligonos, VaciarYLiberar) {
  bdPoligonos* proyecto = bdPoligonos::dameInstancia();
  proyecto->anadirHijo(poligono("A", 3));
  proyecto->anadirHijo(poligono("ListaPoligonos", 3));  // bears the list's own name
  bdPoligonos* programa = bdPoligonos::dameLista(3);
  programa->anadirHijo(poligono("B", 3));

  // Releasing list 3 must leave list 2 alone: same instance, still two children.
  programa->liberar();
  EXPECT_EQ(bdPoligonos::dameInstancia(), proyecto);
  EXPECT_EQ(proyecto->dameNumeroHijos(), 2);
  EXPECT_EQ(bdPoligonos::dameLista(3)->dameNumeroHijos(), 0);  // a new, empty list

  // Unlike liberar, vaciar keeps the list object, so pointers to it stay usable.
  proyecto->vaciar();
  EXPECT_EQ(proyecto->dameNumeroHijos(), 0);
  EXPECT_EQ(bdPoligonos::dameInstancia(), proyecto);
}

TEST_F(ListasPoligonos, ListaDePlanos) {
  bdPlanos* planos = bdPlanos::dameInstancia();
  std::string n;
  planos->dameAtributoTexto("Nombre", n);
  EXPECT_EQ(n, "Planos");
  EXPECT_EQ(planos->damePrimerPlano(), nullptr);
  auto* p1 = new PlanoDePrueba("Plano1");
  planos->anadirHijo(p1);
  planos->anadirHijo(new PlanoDePrueba("Plano2"));
  planos->ponPrimerPlano(p1);
  EXPECT_EQ(escrito(*planos),
            "$ -----------------------------------\n$              Planos\n$ -----------------------------------\n$\n"
            "\"Plano1\" = PLANO\n..\n\"Plano2\" = PLANO\n..\n");
  // Removing null is accepted and changes nothing.
  planos->quitarHijo(nullptr);
  EXPECT_EQ(planos->dameNumeroHijos(), 2);
  // Emptying deletes the plans and forgets the first one.
  planos->vaciar();
  EXPECT_EQ(planos->dameNumeroHijos(), 0);
  EXPECT_EQ(planos->damePrimerPlano(), nullptr);
  bdPlanos::destruirInstancia();
  EXPECT_EQ(bdPlanos::dameInstancia()->dameNumeroHijos(), 0);
}
