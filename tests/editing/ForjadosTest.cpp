// The slabs of a floor's spaces made automatically, and one slab of a
// space equal to its outline ("Igual al Espacio") of each kind, with the
// refusals that keep the old slab.  Two floors: P1 at 0 with S1 and S2
// side by side, P2 at 3 over P1 with S3 over both.
#include "editing/Forjados.h"

#include <functional>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "editing/Busquedas.h"
#include "model/project/Defectos.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using ordenes::TipoForjado;

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  if (o) o->dameAtributoTexto(a, t);
  return t;
}

class ForjadosTest : public pruebas::EdificioPrueba {
 public:
  using EdificioPrueba::p1;
  using EdificioPrueba::p2;
  using EdificioPrueba::s1;
  using EdificioPrueba::s2;
  using EdificioPrueba::s3;

 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    Defectos* d = Defectos::dameInstancia();
    d->ForjadosTerreno = "FT";
    d->ForjadosExteriores = "FE";
    d->PEConstruccionH = "PEH";
    d->ParticionesInterioresConstruccion = "PI";
    p1 = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p1, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p1, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    p2 = planta("P2", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "P1");
    s3 = espacio(p2, "S3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
  void TearDown() override {
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    EdificioPrueba::TearDown();
  }
};

// Each slab as "<type> <Vecino> <TipoParamento>" (the last two only
// partitions have).
std::string slab(Muro* m) {
  if (!m) return "none";
  return std::to_string(m->dameTipo()) + " " + atributo(m, "Vecino") + " " + atributo(m, "TipoParamento");
}

// The slabs at the level of the space's floor, its own or those cut to
// lie over the spaces below.
std::vector<std::string> suelos(Espacio* e) {
  std::vector<std::string> v;
  for (Muro* m : ordenes::hijosDe<Muro>(e))
    if (atributo(m, "Origen") == "SUELO" || m->estaEnCotaPlanta()) v.push_back(slab(m));
  return v;
}

TEST_F(ForjadosTest, Automaticos) {
  // Single floors: the ground under P1; S3 stands on both spaces below, an
  // interior piece over each.
  ASSERT_TRUE(ordenes::crearForjados(*p1).hecho());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(slab(s1->dameSuelo()), "6  ");
  EXPECT_EQ(slab(s2->dameSuelo()), "6  ");
  ASSERT_TRUE(ordenes::crearForjados(*p2).hecho());
  EXPECT_EQ(suelos(s3), (std::vector<std::string>{"5 S1 ESTANDAR", "5 S2 ESTANDAR"}));

  // P2 repeated twice: adiabatic floors over P1 and ceilings under P2, of
  // the defaults' horizontal construction.
  for (Muro* m : ordenes::hijosDe<Muro>(s3)) s3->quitarMuro(m);
  p2->ponAtributoTexto("Multiplicador", "2");
  ASSERT_TRUE(ordenes::crearForjados(*p2).hecho());
  EXPECT_EQ(slab(s3->dameSuelo()), "5 Ninguno ADIABATICO");
  EXPECT_EQ(atributo(s3->dameSuelo(), "Construcción"), "PEH");
  for (Espacio* s : {s1, s2}) EXPECT_EQ(slab(s->dameTecho()), "5 Ninguno ADIABATICO") << s->dameNombre();
}

TEST_F(ForjadosTest, SinPlantaDebajoSueloTerrenoOExteriorYSinMultiplicados) {
  // A floor above 0 with nothing under it stands over the outside, one of
  // another kind replaced; a multiplied space gets nothing.
  p1->ponAtributoTexto("Z", "2");
  p1->calcularGeometria();
  muro<ParedContactoTerreno>(s1, "S1_Suelo", "SUELO");
  s2->ponAtributoEntero("Multiplicado", 1);
  ASSERT_TRUE(ordenes::crearForjados(*p1).hecho());
  EXPECT_EQ(suelos(s1), (std::vector<std::string>{"3  "}));
  EXPECT_EQ(s2->dameSuelo(), nullptr);
}

struct CasoIgual {
  const char* nombre;
  std::function<void(ForjadosTest&)> preparar;
  TipoForjado tipo;
  const char* planta;  // S1's (P1) or S3's (P2)
  bool suelo;
  std::string rechazo;  // empty: made
  std::string esperado;  // the slab: "<type> <Vecino> <TipoParamento>"
  const char* construccion;  // null: the generator's
};

void PrintTo(const CasoIgual& c, std::ostream* os) { *os << c.nombre; }

class IgualAlEspacioTest : public ForjadosTest, public ::testing::WithParamInterface<CasoIgual> {};

// A click at (2, 3): a point of S1 on P1 and of S3 on P2, over S1.
TEST_P(IgualAlEspacioTest, ElForjadoDelEspacio) {
  const CasoIgual& c = GetParam();
  if (c.preparar) c.preparar(*this);
  Espacio* s = std::string(c.planta) == "P1" ? s1 : s3;
  // The slabs there before: a ground floor and an exterior roof.
  muro<ParedContactoTerreno>(s, s->dameNombre() + "_Suelo", "SUELO");
  muro<ParedExterior>(s, s->dameNombre() + "_Techo", "TECHO");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  const ordenes::Resultado r = ordenes::forjadoIgualAlEspacio(*s, c.tipo, 2, 3);
  EXPECT_EQ(r.rechazo(), c.rechazo);
  EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), r.hecho());
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(ordenes::hijosDe<Muro>(s).size(), 2u);
  if (!r.hecho()) {
    EXPECT_EQ(slab(s->dameSuelo()), "6  ");
    EXPECT_EQ(slab(s->dameTecho()), "3  ");
    return;
  }
  Muro* m = c.suelo ? s->dameSuelo() : s->dameTecho();
  EXPECT_EQ(slab(m), c.esperado);
  if (c.construccion) {
    EXPECT_EQ(atributo(m, "Construcción"), c.construccion);
  }
}

const auto kMultiplicado = [](ForjadosTest& t) { t.s1->ponAtributoEntero("Multiplicado", 1); };
const auto kNoHabitable = [](ForjadosTest& t) { t.s3->ponAtributoTexto("TipoEspacio", "No habitable"); };
const auto kChileno = [](ForjadosTest& t) {
  kMultiplicado(t);
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
};

INSTANTIATE_TEST_SUITE_P(
    Casos, IgualAlEspacioTest,
    ::testing::Values(
        CasoIgual{"SueloTerreno", nullptr, TipoForjado::SueloTerreno, "P1", true, "", "6  ", "FT"},
        CasoIgual{"SueloInterior", nullptr, TipoForjado::SueloInterior, "P2", true, "", "5 S1 ESTANDAR", nullptr},
        CasoIgual{"SueloExterior", nullptr, TipoForjado::SueloExterior, "P2", true, "", "3  ", nullptr},
        CasoIgual{"TechoTerreno", nullptr, TipoForjado::TechoTerreno, "P2", false, "", "6  ", nullptr},
        CasoIgual{"TechoInterior", nullptr, TipoForjado::TechoInterior, "P1", false, "", "5 S3 ESTANDAR", nullptr},
        CasoIgual{"TechoExterior", nullptr, TipoForjado::TechoExterior, "P2", false, "", "3  ", "FE"},
        CasoIgual{"SueloAdiabatico", nullptr, TipoForjado::SueloAdiabatico, "P1", true, "", "5 Ninguno ADIABATICO",
                  nullptr},
        CasoIgual{"TechoAdiabatico", nullptr, TipoForjado::TechoAdiabatico, "P2", false, "", "5 Ninguno ADIABATICO",
                  nullptr},
        CasoIgual{"SueloInteriorSinPlantaDebajo", nullptr, TipoForjado::SueloInterior, "P1", true,
                  "No es posible crear un suelo interior en una planta que no tiene planta anterior", "", nullptr},
        CasoIgual{"TechoInteriorSinEspacioEncima", nullptr, TipoForjado::TechoInterior, "P2", false,
                  "No se ha encontrado el espacio al que da el Techo interior. No se creará ningún Techo", "", nullptr},
        CasoIgual{"Multiplicado", kMultiplicado, TipoForjado::SueloTerreno, "P1", true,
                  "Imposible añadir Forjado. El Espacio seleccionado está Multiplicado", "", nullptr},
        CasoIgual{"MultiplicadoChile", kChileno, TipoForjado::SueloTerreno, "P1", true,
                  "Imposible añadir Losa. El Espacio seleccionado está Multiplicado", "", nullptr},
        CasoIgual{"InteriorDeNoHabitable", kNoHabitable, TipoForjado::SueloInterior, "P2", true,
                  "Imposible añadir Forjado. El Espacio seleccionado es no habitable", "", nullptr}),
    [](const ::testing::TestParamInfo<CasoIgual>& i) { return std::string(i.param.nombre); });

// An exterior floor with a space under it is made, and the user is told.
TEST_F(ForjadosTest, SueloExteriorSobreUnaZona) {
  const ordenes::Resultado r = ordenes::forjadoIgualAlEspacio(*s3, TipoForjado::SueloExterior, 2, 3);
  ASSERT_TRUE(r.hecho());
  ASSERT_EQ(r.notas().size(), 1u);
  EXPECT_EQ(r.notas()[0].texto, "Bajo el suelo exterior definido hay una zona. Compruebe si es correcto");
}

}  // namespace
