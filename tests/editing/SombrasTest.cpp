// Far shades dragged from a first corner, and shades and lines deleted:
// what each leaves in the project's lists, and whether it marks the change;
// the lines a new line's ends are fitted onto.
#include "editing/Sombras.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/Cambios.h"
#include "editing/Busquedas.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

float real(ObjetoBase* o, const char* a) {
  float v = -1;
  if (o) o->dameAtributoReal(a, v);
  return v;
}

bool marcado() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios); }

class SombrasTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
};

struct Arrastre {
  const char* nombre;
  float dx, dy;
  float azimut;  // degrees; < 0: no shade
};

void PrintTo(const Arrastre& a, std::ostream* os) { *os << a.nombre; }

class ArrastreSombraTest : public SombrasTest, public ::testing::WithParamInterface<Arrastre> {};

// The bearing of the drag (north = plan +y, clockwise) plus 90 degrees: the
// shade's face looks to the drag's right.
TEST_P(ArrastreSombraTest, AnchuraAlturaYAzimut) {
  const Arrastre& c = GetParam();
  Sombra* s = ordenes::empezarSombra(10, 20);
  ASSERT_NE(s, nullptr);
  const std::string nombre = s->dameNombre();
  EXPECT_FALSE(marcado()) << "the press alone changes nothing the user keeps";
  const ordenes::Resultado r = ordenes::terminarSombra(*s, 10 + c.dx, 20 + c.dy);
  EXPECT_EQ(r.hecho(), c.azimut >= 0);
  EXPECT_TRUE(r.rechazo().empty());
  EXPECT_EQ(marcado(), r.hecho());
  ObjetoBase* hecha = bdSombras::dameInstancia()->dameItem(nombre);
  if (c.azimut < 0) {
    EXPECT_EQ(hecha, nullptr);
    EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 0);
    return;
  }
  ASSERT_EQ(hecha, s);
  EXPECT_NEAR(real(s, "Azimuth"), c.azimut, 1e-3);
  EXPECT_NEAR(real(s, "Anchura"), std::hypot(c.dx, c.dy), 1e-5);
  EXPECT_FLOAT_EQ(real(s, "Altura"), 5);
  EXPECT_FLOAT_EQ(real(s, "X"), 10);
  EXPECT_FLOAT_EQ(real(s, "Y"), 20);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArrastreSombraTest,
                         ::testing::Values(Arrastre{"Este", 4, 0, 180}, Arrastre{"Norte", 0, 4, 90},
                                           Arrastre{"Oeste", -4, 0, 0}, Arrastre{"Sur", 0, -4, 270},
                                           Arrastre{"Noreste", 3, 3, 135}, Arrastre{"Suroeste", -3, -3, 315},
                                           Arrastre{"UnMilimetro", 0.001f, 0, -1}),
                         [](const ::testing::TestParamInfo<Arrastre>& i) { return std::string(i.param.nombre); });

// A fixed shade is written as a building shade's record: a new one never
// takes a name a building shade holds, or the saved project would hold two
// records of one name, which the engine refuses.
TEST_F(SombrasTest, UnaSombraNuevaNoTomaElNombreDeOtra) {
  Sombra* primera = ordenes::empezarSombra(0, 0);
  ASSERT_NE(primera, nullptr);
  int n = 0;
  ASSERT_EQ(std::sscanf(primera->dameNombre().c_str(), "Sombra%d", &n), 1) << primera->dameNombre();
  // The names the list's counter would give next, held by building shades.
  for (int k = n + 1; k <= n + 3; ++k) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Sombra%03d", k);
    bdBuildingShades::dameInstancia()->anadirHijo(new BuildingShade(nombre));
  }
  Sombra* segunda = ordenes::empezarSombra(1, 1);
  ASSERT_NE(segunda, nullptr);
  const std::string nombre = segunda->dameNombre();
  EXPECT_NE(nombre, primera->dameNombre());
  EXPECT_EQ(bdBuildingShades::dameInstancia()->dameItem(nombre), nullptr) << nombre;
}

TEST_F(SombrasTest, EliminarSombrasYLineas) {
  Sombra* fija = ordenes::empezarSombra(0, 0);
  ASSERT_TRUE(ordenes::terminarSombra(*fija, 5, 0).hecho());
  auto* deEdificio = new BuildingShade("Muro vecino");
  bdBuildingShades::dameInstancia()->anadirHijo(deEdificio);
  Linea* linea = dynamic_cast<Linea*>(
      bdLineas::dameInstancia()->dameItem(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO)));
  ASSERT_NE(linea, nullptr);
  // An object that is no shade, or a shade of no list, is left alone.
  Sombra suelta("Suelta");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  EXPECT_FALSE(ordenes::eliminarSombra(*linea).hecho());
  EXPECT_FALSE(ordenes::eliminarSombra(suelta).hecho());
  EXPECT_FALSE(marcado());
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 1);

  EXPECT_TRUE(ordenes::eliminarSombra(*fija).hecho());
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_TRUE(marcado());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  EXPECT_TRUE(ordenes::eliminarSombra(*deEdificio).hecho());
  EXPECT_EQ(bdBuildingShades::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_TRUE(marcado());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  EXPECT_TRUE(ordenes::eliminarLinea(*linea).hecho());
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_TRUE(marcado());
}

// A new line of P2 (whose previous floor is P1) fits onto the lines shown
// with it in either editor, and onto no line of a floor it does not show.
TEST_F(SombrasTest, LineasALasQueSeAjustaUnaNueva) {
  construirDosPlantas();
  planta("P3", "6", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "P2");
  bdLineas* lineas = bdLineas::dameInstancia();
  auto nueva = [&](const char* planta, int tipo) {
    auto* l = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
    l->nombrePlanta = planta;
    l->tipoLinea = tipo;
    return l;
  };
  Linea* l = nueva("P2", 0);
  struct Caso {
    const char* nombre;
    Linea* otra;
    bool ajustable;
  };
  const Caso casos[] = {
      {"its own floor's", nueva("P2", 0), true},
      {"the previous floor's", nueva("P1", 0), true},
      {"the floor above's", nueva("P3", 0), false},
      {"a roof line", nueva("P2", 1), false},
      {"itself", l, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(ordenes::ajustableA(*l, *c.otra), c.ajustable) << c.nombre;
  // A first floor has no previous one: "Ninguna" names none.
  Linea* abajo = nueva("P1", 0);
  ordenes::plantaLlamada("P1")->ponAtributoTexto("PlantaAnterior", "Ninguna");
  EXPECT_FALSE(ordenes::ajustableA(*abajo, *nueva("Ninguna", 0)));
  EXPECT_TRUE(ordenes::ajustableA(*abajo, *casos[1].otra));
}

}  // namespace
