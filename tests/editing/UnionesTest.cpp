// Joining spaces: the picks, which join each pair of spaces gets (merged on
// one floor, virtual across floors or when asked, refused), what the
// virtual join moves and what it removes.  The join asks nothing: the
// window asks its confirmation and the question preguntaVirtual gives.
#include "editing/Uniones.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/editing/UnionPrueba.h"

namespace {

using ordenes::UnionEspacios;

class UnionesTest : public pruebas::UnionPrueba {
 public:
  using UnionPrueba::a;
  using UnionPrueba::apiladas;
  using UnionPrueba::b;

  // A and B side by side on one floor, 4 × 5 m each, the edge x = 4
  // between them.
  void juntas() {
    Planta* p = planta("P1", "0", {{0, 0}, {8, 0}, {8, 5}, {0, 5}});
    a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    b = espacio(p, "B", {{4, 0}, {8, 0}, {8, 5}, {4, 5}});
  }
  // A and B on one floor, overlapping over 2 m.
  void solapadas() {
    Planta* p = planta("P1", "0", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
    a = espacio(p, "A", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
    b = espacio(p, "B", {{2, 0}, {6, 0}, {6, 5}, {2, 5}});
  }
};

TEST_F(UnionesTest, ElegirHastaDos) {
  UnionEspacios u;
  EXPECT_TRUE(u.elegir("A").hecho());
  EXPECT_TRUE(u.elegir("B").hecho());
  EXPECT_EQ(u.base(), "A");
  EXPECT_EQ(u.elegir("C").rechazo(), ordenes::kMasDeDosEspacios);
  EXPECT_EQ(u.elegidos(), (std::vector<std::string>{"A", "B"}));
  // Taking the base out makes the other the base.
  EXPECT_TRUE(u.elegir("A").hecho());
  EXPECT_EQ(u.base(), "B");
  EXPECT_EQ(u.comprobar().rechazo(), ordenes::kMenosDeDosEspacios);
  EXPECT_EQ(u.unir(true).rechazo(), ordenes::kMenosDeDosEspacios);
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  u.elegir("B");
  EXPECT_EQ(u.base(), "");
  EXPECT_EQ(avisos.cuantos(), 0u);
}

struct CasoUnion {
  const char* nombre;
  std::function<void(UnionesTest&)> preparar;
  bool virtualmente;            // the answer to the question, when one is asked
  std::string pregunta;         // how the question begins; empty: none
  std::string rechazo;
  UnionEspacios::Hecha hecha;
  bool quedaB;                  // B is still a space of the building
};

void PrintTo(const CasoUnion& c, std::ostream* os) { *os << c.nombre; }

class UnionTest : public UnionesTest, public ::testing::WithParamInterface<CasoUnion> {};

TEST_P(UnionTest, QueUnionSeHace) {
  const CasoUnion& c = GetParam();
  c.preparar(*this);
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  const std::string pregunta = u.preguntaVirtual();
  EXPECT_EQ(pregunta.rfind(c.pregunta, 0), 0u) << pregunta;
  EXPECT_EQ(pregunta.empty(), c.pregunta.empty()) << pregunta;
  UnionEspacios::Hecha hecha = UnionEspacios::Hecha::Ninguna;
  const ordenes::Resultado r = u.unir(c.virtualmente, &hecha);
  EXPECT_EQ(r.rechazo(), c.rechazo);
  EXPECT_EQ(hecha, c.hecha);
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("B") != nullptr, c.quedaB);
  // Whatever it did, the user had confirmed a join; nothing was asked or shown.
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(avisos.cuantos(), 0u);
}

using H = UnionEspacios::Hecha;
INSTANTIATE_TEST_SUITE_P(
    Casos, UnionTest,
    ::testing::Values(
        CasoUnion{"Apiladas", [](UnionesTest& t) { t.apiladas(); }, false, "", "", H::Virtual, false},
        CasoUnion{"Juntas", [](UnionesTest& t) { t.juntas(); }, false, "", "", H::Unidos, false},
        CasoUnion{"SolapadasVirtual", [](UnionesTest& t) { t.solapadas(); }, true, "No se pueden unir", "",
                  H::Virtual, false},
        CasoUnion{"SolapadasDeclinada", [](UnionesTest& t) { t.solapadas(); }, false, "No se pueden unir", "",
                  H::Ninguna, true},
        CasoUnion{"ColocadaPorSuOrigen",
                  [](UnionesTest& t) {
                    t.apiladas();
                    t.b->ponAtributoTexto("X", "1");
                  },
                  true, "", ordenes::kEspacioDesplazado, H::Ninguna, true}),
    [](const ::testing::TestParamInfo<CasoUnion>& i) { return std::string(i.param.nombre); });

TEST_F(UnionesTest, LaUnionVirtualDeApiladas) {
  apiladas();
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  ASSERT_TRUE(u.unir(false).hecho());
  // Two stacked spaces of 20 m² and 3 m: the plan's area once, both volumes.
  EXPECT_DOUBLE_EQ(registrado(a, "AREA "), 20.0);
  float volumen = 0;
  a->dameAtributoReal("Volumen", volumen);
  EXPECT_FLOAT_EQ(volumen, 120.0f);
  // The partitions between them gone; C's faces the base.
  EXPECT_EQ(a->buscarPorNombre("A_Techo"), nullptr);
  EXPECT_EQ(texto(c->buscarPorNombre("C_I1"), "Vecino"), "A");
  // B's façade with its window and its Trombe wall moved into A; the floor
  // partition over A not.
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedExterior::TIPO), 1);
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedTrombe::TIPO), 1);
  EXPECT_EQ(empiezanPor(a, "A_MCP", ParedInterior::TIPO), 0);
  for (int i = 0; i < a->dameNumeroHijos(); ++i) {
    ObjetoBase* w = a->dameHijo(i);
    if (w->dameTipo() == ParedTrombe::TIPO) {
      EXPECT_EQ(texto(w, "Construcción"), "MuroT");
    }
    if (w->dameTipo() == ParedExterior::TIPO && w->dameNombre().rfind("A_MCP", 0) == 0) {
      EXPECT_EQ(w->dameNumeroHijos(), 1);
    }
  }
  EXPECT_FALSE(hayPoligono("B_Pol"));
  EXPECT_EQ(u.elegidos(), (std::vector<std::string>{"A"}));
}

TEST_F(UnionesTest, UnContornoCompartidoSeQueda) {
  apiladas();
  // B drawn on A's outline: both use it.
  b->ponAtributoTexto("Poligono", "A_Pol");
  b->calcularGeometria();
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  ASSERT_TRUE(u.unir(false).hecho());
  EXPECT_TRUE(hayPoligono("A_Pol"));
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio("B"), nullptr);
}

TEST_F(UnionesTest, SolapadasCuentanElSolapeUnaVez) {
  solapadas();
  UnionEspacios u;
  u.elegir("A");
  u.elegir("B");
  ASSERT_TRUE(u.unir(true).hecho());
  // The union in plan counts the overlap once: 6 × 5 m; the volume is both
  // spaces' own: 2 × 20 m² × 3 m.
  EXPECT_DOUBLE_EQ(registrado(a, "AREA "), 30.0);
  float volumen = 0;
  a->dameAtributoReal("Volumen", volumen);
  EXPECT_FLOAT_EQ(volumen, 120.0f);
}

}  // namespace
