// A window of the project's defaults on a wall, in each editor's form, and
// the check that the wall holds it (the window dialog's too).  The
// invariant first: a refused window leaves nothing on the wall.
#include "editing/Ventanas.h"

#include <functional>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "editing/Busquedas.h"
#include "model/project/Defectos.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  if (o) o->dameAtributoTexto(a, t);
  return t;
}

class VentanasTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    // A wall 5 m long and 3 m high, the south one of a 5 × 4 m room.
    Planta* p = planta("P1", "0", {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
    Espacio* e = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
    muro_ = muro<ParedExterior>(e, "S1_Sur", "ESPCO-V1");
    suelo_ = muro<ParedContactoTerreno>(e, "S1_Suelo", "ESPCO-V2");
    Defectos* d = Defectos::dameInstancia();
    d->VTIPO = "Doble";
    d->VY = 1;
    d->VAltura = 1.25f;
    d->PosicionLamas = "Horizontal";
    d->AnchoLamas = 0.05f;
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }

  Muro* muro_ = nullptr;
  Muro* suelo_ = nullptr;
};

struct CasoVentana {
  const char* nombre;
  std::function<void(Muro&)> preparar;  // windows already on the wall, defaults
  bool terreno;                         // on the ground-contact wall
  ordenes::FormaVentana forma;
  float posicion, ancho;
  std::string rechazo;                  // how the refusal begins; empty: made
  std::vector<std::pair<const char*, std::string>> textos;  // of the new window
};

void PrintTo(const CasoVentana& c, std::ostream* os) { *os << c.nombre; }

class VentanaTest : public VentanasTest, public ::testing::WithParamInterface<CasoVentana> {};

TEST_P(VentanaTest, LoQueQuedaEnElMuro) {
  const CasoVentana& c = GetParam();
  Muro& muro = c.terreno ? *suelo_ : *muro_;
  if (c.preparar) c.preparar(muro);
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  const int antes = muro.dameNumeroHijos();
  Ventana* v = nullptr;
  const ordenes::Resultado r = ordenes::crearVentana(muro, c.posicion, c.ancho, c.forma, &v);
  EXPECT_EQ(r.rechazo().rfind(c.rechazo, 0), 0u) << r.rechazo();
  EXPECT_EQ(r.hecho(), c.rechazo.empty());
  EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), r.hecho());
  EXPECT_EQ(avisos.cuantos(), 0u);
  if (!r.hecho()) {
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(muro.dameNumeroHijos(), antes);
    return;
  }
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->damePadre(), &muro);
  EXPECT_EQ(v->dameNombre().rfind(muro.dameNombre() + "_V", 0), 0u);
  for (const auto& [clave, valor] : c.textos) EXPECT_EQ(atributo(v, clave), valor) << clave;
  // What it holds it holds: the dialog's check passes it.
  EXPECT_TRUE(ordenes::comprobarVentana(*v).hecho());
}

using F = ordenes::FormaVentana;
INSTANTIATE_TEST_SUITE_P(
    Casos, VentanaTest,
    ::testing::Values(
        // The plan editor: a drag from 2.04 m to 3.26 m gives one decimal,
        // and no louvres.
        CasoVentana{"Plano", nullptr, false, ordenes::kVentanaPlano, 2.04f, 1.22f, "",
                    {{"X", "2.00"}, {"Anchura", "1.20"}, {"Y", "1.00"}, {"Altura", "1.20"}, {"Hueco", "Doble"},
                     {"Tipo lama", "Ninguno"}}},
        // The 3D view: two decimals, and the defaults' louvres.
        CasoVentana{"Vista3D", nullptr, false, ordenes::kVentanaVista3D, 2.04f, 1.22f, "",
                    {{"X", "2.04"}, {"Anchura", "1.22"}, {"Altura", "1.25"}, {"Tipo lama", "Horizontal"},
                     {"Ancho lama", "0.05"}}},
        // The overhang of the defaults only when it has a depth.
        CasoVentana{"ConVoladizo", [](Muro&) { Defectos::dameInstancia()->VlongOD = 0.5f; }, false,
                    ordenes::kVentanaVista3D, 1, 1, "", {{"longOD", "0.50"}}},
        CasoVentana{"PasaElFinal", nullptr, false, ordenes::kVentanaPlano, 4, 3, "La ventana ", {}},
        CasoVentana{"SobreOtra",
                    [](Muro& m) { ordenes::crearVentana(m, 1, 2, ordenes::kVentanaPlano); }, false,
                    ordenes::kVentanaPlano, 2.5f, 1, "Las ventanas ", {}},
        // 15 m² of wall: 12 m × 1.25 m of window reach it.
        CasoVentana{"MayorQueElMuro", nullptr, false, ordenes::kVentanaVista3D, 0, 12, ordenes::kVentanaMayorQueMuro,
                    {}},
        CasoVentana{"EnElTerreno", nullptr, true, ordenes::kVentanaVista3D, 1, 1, ordenes::kVentanaEnTerreno, {}}),
    [](const ::testing::TestParamInfo<CasoVentana>& i) { return std::string(i.param.nombre); });

// The window dialog's check: a window moved past its wall's end, or over
// another, is refused with the reason; back in place it passes.
TEST_F(VentanasTest, ElDialogoCompruebaLaCabida) {
  Ventana* a = nullptr;
  Ventana* b = nullptr;
  ASSERT_TRUE(ordenes::crearVentana(*muro_, 0.5f, 1, ordenes::kVentanaVista3D, &a).hecho());
  ASSERT_TRUE(ordenes::crearVentana(*muro_, 3, 1, ordenes::kVentanaVista3D, &b).hecho());
  b->ponAtributoTexto("X", "4.5");
  b->calcularGeometria();
  EXPECT_EQ(ordenes::comprobarVentana(*b).rechazo(),
            "La ventana " + b->dameNombre() + " no cabe en su cerramiento S1_Sur.");
  b->ponAtributoTexto("X", "1");
  b->calcularGeometria();
  EXPECT_EQ(ordenes::comprobarVentana(*b).rechazo().rfind("Las ventanas ", 0), 0u);
  b->ponAtributoTexto("X", "3");
  b->calcularGeometria();
  EXPECT_TRUE(ordenes::comprobarVentana(*b).hecho());
}

}  // namespace
