// A floor's spaces made, dropped unfinished, deleted and given their
// conditioning type.  The invariant of a deletion first: no element of the
// building names the space that went.
#include "editing/Espacios.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/Cambios.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Busquedas.h"
#include "tests/editors/CondicionesPrueba.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  if (o) o->dameAtributoTexto(a, t);
  return t;
}

// The elements of the building that name the space as their neighbour.
int nombran(const std::string& espacio) {
  int n = 0;
  for (Planta* p : ordenes::hijosDe<Planta>(Edificio::dameInstancia()))
    for (Espacio* e : ordenes::hijosDe<Espacio>(p))
      for (int i = 0; i < e->dameNumeroHijos(); ++i) n += atributo(e->dameHijo(i), "Vecino") == espacio;
  return n;
}

class EspaciosTest : public pruebas::EdificioPrueba {
 public:
  using EdificioPrueba::p1;
  using EdificioPrueba::p2;
  using EdificioPrueba::s1;
  using EdificioPrueba::s2;
  using EdificioPrueba::s3;

 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
};

TEST_F(EspaciosTest, EspacioNuevo) {
  Planta* p = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  p->ponAtributoTexto("AlturaEspacios", "2.7");
  Espacio* e = ordenes::crearEspacio(*p, ordenes::baseEspacio(*p, true, ""));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dameNombre(), "P1_E01");
  EXPECT_FLOAT_EQ(e->dameAltura(), 2.7f);
  // Its own outline, empty until drawn.
  Poligono* contorno = ordenes::poligonoDe(e);
  ASSERT_NE(contorno, nullptr);
  EXPECT_EQ(contorno->dameNombre().rfind("P1_E01_Poligono", 0), 0u);
  EXPECT_EQ(contorno->dameNumeroVertices(), 0);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  // Typed names get two digits (the building's running number); an empty
  // one takes the floor's.
  EXPECT_THAT(ordenes::crearEspacio(*p, ordenes::baseEspacio(*p, false, "Aula"))->dameNombre(),
              ::testing::MatchesRegex("Aula[0-9][0-9]"));
  EXPECT_THAT(ordenes::crearEspacio(*p, ordenes::baseEspacio(*p, false, ""))->dameNombre(),
              ::testing::MatchesRegex("P1[0-9][0-9]"));
  // One dropped unfinished takes its outline with it.
  const std::string nombre = contorno->dameNombre();
  ordenes::descartarEspacio(*e);
  EXPECT_EQ(p->buscarPorNombre("P1_E01"), nullptr);
  EXPECT_EQ(ordenes::poligonoLlamado(nombre), nullptr);
}

struct CasoEliminar {
  const char* nombre;
  std::function<void(EspaciosTest&)> preparar;
  const char* espacio;
  // What is left where it stood: the kind of S1's wall on its east edge
  // (0: none) and of S3's elements naming P1's spaces.
  int muroEsteS1;
};

void PrintTo(const CasoEliminar& c, std::ostream* os) { *os << c.nombre; }

class EliminarEspacioTest : public EspaciosTest, public ::testing::WithParamInterface<CasoEliminar> {};

TEST_P(EliminarEspacioTest, NadaLoNombraDespues) {
  const CasoEliminar& c = GetParam();
  construirDosPlantas();
  if (c.preparar) c.preparar(*this);
  auto* e = dynamic_cast<Espacio*>(Edificio::dameInstancia()->buscarEspacio(c.espacio));
  ASSERT_NE(e, nullptr);
  const std::string contorno = ordenes::texto(e, "Poligono");
  avisos.olvidar();
  ASSERT_TRUE(ordenes::eliminarEspacio(*e).hecho());
  EXPECT_EQ(Edificio::dameInstancia()->buscarEspacio(c.espacio), nullptr);
  EXPECT_EQ(nombran(c.espacio), 0);
  EXPECT_EQ(ordenes::poligonoLlamado(contorno), nullptr);
  Muro* este = s1 && Edificio::dameInstancia()->buscarEspacio("S1") ? s1->dameMuroDelContorno(1) : nullptr;
  EXPECT_EQ(este ? este->dameTipo() : 0, c.muroEsteS1);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(avisos.cuantos(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EliminarEspacioTest,
    ::testing::Values(
        // S1's partition faced S2: with S2 gone it is a façade.
        CasoEliminar{"Vecino",
                     [](EspaciosTest& t) { t.s1->buscarPorNombre("S1_I1")->ponAtributoTexto("Vecino", "S2"); }, "S2", 3},
        // The space above kept slabs naming it (P2 names no previous floor,
        // as the examples do).
        CasoEliminar{"BajoOtro",
                     [](EspaciosTest& t) {
                       t.p2->ponAtributoTexto("PlantaAnterior", "");
                       t.s3->calcularSuelos("P1");
                     },
                     "S2", 5},
        // The space above goes: the ones below get their ceilings.
        CasoEliminar{"SobreOtros", nullptr, "S3", 5}),
    [](const ::testing::TestParamInfo<CasoEliminar>& i) { return std::string(i.param.nombre); });

struct CasoTipo {
  const char* nombre;
  const char* tipo;
  ordenes::CondicionDelTipo condicion;
  const char* condicionAntes;  // S1's
  const char* condicionDespues;
  bool hecho;
  bool pasaLaParticion;  // S1's partition toward S2 becomes S2's
};

void PrintTo(const CasoTipo& c, std::ostream* os) { *os << c.nombre; }

class TipoEspacioTest : public EspaciosTest, public ::testing::WithParamInterface<CasoTipo> {};

// The same building whichever editor's menu gave the type: an unhabitable
// space's neighbour holds the wall between them, with or without "Muros"
// after.
TEST_P(TipoEspacioTest, TipoCondicionYParticiones) {
  const CasoTipo& c = GetParam();
  construirDosPlantas();
  pruebas::anadirCondicionesPrueba();
  s1->buscarPorNombre("S1_I1")->ponAtributoTexto("Vecino", "S2");
  Edificio::dameInstancia()->ponAtributoTexto("SpaceCondition", "Oficina 8h");
  s1->ponAtributoTexto("Condicion", c.condicionAntes);
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  const int antesS2 = s2->dameNumeroHijos();

  const ordenes::Resultado r = ordenes::ponTipoEspacio(*s1, c.tipo, c.condicion);
  EXPECT_EQ(r.hecho(), c.hecho);
  EXPECT_TRUE(r.rechazo().empty());
  EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), c.hecho);
  EXPECT_EQ(atributo(s1, "TipoEspacio"), c.hecho ? c.tipo : "Acondicionado");
  EXPECT_EQ(atributo(s1, "CondicionesOperacionales"), c.condicionDespues);
  EXPECT_EQ(s1->buscarPorNombre("S1_I1") == nullptr, c.pasaLaParticion);
  EXPECT_EQ(s2->dameNumeroHijos(), antesS2 + (c.pasaLaParticion ? 1 : 0));
  EXPECT_EQ(nombran("S1"), c.pasaLaParticion ? 1 : 0);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

using C = ordenes::CondicionDelTipo;
INSTANTIATE_TEST_SUITE_P(
    Casos, TipoEspacioTest,
    ::testing::Values(
        // The 3D view's menu: the condition of the type from the library.
        CasoTipo{"NoHabitableVista3D", "No habitable", C::Sigue, "Oficina 8h", "Almacén", true, true},
        // The plan editor's: the type alone, the partition handed over all the same.
        CasoTipo{"NoHabitablePlano", "No habitable", C::Queda, "Oficina 8h", "Oficina 8h", true, true},
        // No condition of the type in the library: the space keeps its own.
        CasoTipo{"NoAcondicionadoSinCondicion", "No acondicionado", C::Sigue, "Almacén", "Almacén", true, false},
        // Conditioned: the building's condition.
        CasoTipo{"AcondicionadoDelEdificio", "Acondicionado", C::Sigue, "Almacén", "Oficina 8h", true, false},
        CasoTipo{"TipoDesconocido", "Habitable", C::Sigue, "Almacén", "Almacén", false, false}),
    [](const ::testing::TestParamInfo<CasoTipo>& i) { return std::string(i.param.nombre); });

}  // namespace
