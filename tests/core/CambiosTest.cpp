#include "core/Cambios.h"
#include "core/LeerBDL.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class CambiosTest : public ::testing::Test {
 protected:
  void SetUp() override { c = Cambios::dameInstancia(); c->inicializar(); }
  void TearDown() override { Cambios::destruirInstancia(); }

  std::string escrito() {
    std::ostringstream s;
    c->escribirBDL(s);
    return s.str();
  }

  Cambios* c = nullptr;
};

}  // namespace

TEST_F(CambiosTest, UnCambioInvalidaSoloSuCalculo) {
  EXPECT_EQ(c->dameNombre(), "Cambios");
  c->ponAtributoLogico("Calculado", true);
  c->ponAtributoLogico("Calculado Murvane", true);
  c->ponAtributoLogico("Cambios", false);
  EXPECT_TRUE(c->dameEstado("Calculado"));
  c->ponAtributoLogico("Cambios", true);
  EXPECT_TRUE(c->dameEstado("Cambios"));
  EXPECT_FALSE(c->dameEstado("Calculado"));
  EXPECT_TRUE(c->dameEstado("Calculado Murvane"));

  c->ponAtributoLogico("Cambios Murvane", true);
  EXPECT_FALSE(c->dameEstado("Calculado Murvane"));

  c->ponAtributoLogico("Calculado", true);  // a calculation leaves the change flag alone
  EXPECT_TRUE(c->dameEstado("Cambios"));

  c->ponAtributoLogico("cambios", false);  // names are compared exactly
  c->ponAtributoLogico("Otro", false);
  EXPECT_TRUE(c->dameEstado("Cambios"));
  EXPECT_FALSE(c->dameEstado("Otro"));

  c->inicializar();
  for (const char* n : {"Cambios", "Calculado", "Cambios Murvane", "Calculado Murvane"})
    EXPECT_FALSE(c->dameEstado(n)) << n;
}

TEST_F(CambiosTest, LineasEscritas) {
  struct Caso {
    bool cambios, calculado, cambiosM, calculadoM;
    const char* texto;
  } casos[] = {
      {false, true, false, true, "$\nCAMBIO = NO\nCAMBIO-MURVANE = NO\n"},
      {false, false, false, true, "$\nCAMBIO = SI\nCAMBIO-MURVANE = NO\n"},  // not calculated
      {true, false, false, false, "$\nCAMBIO = SI\nCAMBIO-MURVANE = SI\n"},
      // Each line follows its own pair of flags.
      {true, false, false, true, "$\nCAMBIO = SI\nCAMBIO-MURVANE = NO\n"},
      {false, true, true, false, "$\nCAMBIO = NO\nCAMBIO-MURVANE = SI\n"},
  };
  for (const auto& k : casos) {
    c->inicializar();
    c->ponAtributoLogico("Cambios", k.cambios);
    c->ponAtributoLogico("Calculado", k.calculado);
    c->ponAtributoLogico("Cambios Murvane", k.cambiosM);
    c->ponAtributoLogico("Calculado Murvane", k.calculadoM);
    EXPECT_EQ(escrito(), k.texto);
  }
}

TEST_F(CambiosTest, LecturaDelProyecto) {
  // A CAMBIO line with SI reopens changed and keeps the calculated flag.
  c->ponAtributoLogico("Calculado", true);
  LeerBDL cambiado = LeerBDL::desdeTexto("$\nCAMBIO = SI\nCAMBIO-MURVANE = NO\n");
  c->leerBDL(&cambiado);
  EXPECT_TRUE(c->dameEstado("Cambios"));
  EXPECT_TRUE(c->dameEstado("Calculado"));
  EXPECT_FALSE(c->dameEstado("Cambios Murvane"));
  EXPECT_TRUE(c->dameEstado("Calculado Murvane"));

  c->inicializar();
  c->leerBDL(&cambiado);
  EXPECT_FALSE(c->dameEstado("Calculado"));

  // Without the lines: unchanged and calculated, both pairs.
  c->inicializar();
  c->ponAtributoLogico("Cambios", true);
  c->ponAtributoLogico("Cambios Murvane", true);
  LeerBDL sinLineas = LeerBDL::desdeTexto("\"P01\" = FLOOR\n  ..\n");
  c->leerBDL(&sinLineas);
  for (const char* n : {"Calculado", "Calculado Murvane"}) EXPECT_TRUE(c->dameEstado(n)) << n;
  for (const char* n : {"Cambios", "Cambios Murvane"}) EXPECT_FALSE(c->dameEstado(n)) << n;

  // What is written reads back the same.
  c->inicializar();
  c->ponAtributoLogico("Calculado Murvane", true);
  c->ponAtributoLogico("Cambios", true);
  LeerBDL escritoYLeido = LeerBDL::desdeTexto(escrito());
  c->inicializar();
  c->leerBDL(&escritoYLeido);
  EXPECT_TRUE(c->dameEstado("Cambios"));
  EXPECT_FALSE(c->dameEstado("Cambios Murvane"));
  EXPECT_TRUE(c->dameEstado("Calculado Murvane"));
}
