#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "platform/FallosPrograma.h"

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
  c->ponEstado(Cambios::Marca::Calculado, true);
  c->ponEstado(Cambios::Marca::CalculadoMurvane, true);
  c->ponEstado(Cambios::Marca::Cambios, false);
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Calculado));
  c->ponEstado(Cambios::Marca::Cambios, true);
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::Calculado));
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::CalculadoMurvane));

  c->ponEstado(Cambios::Marca::CambiosMurvane, true);
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::CalculadoMurvane));

  c->ponEstado(Cambios::Marca::Calculado, true);  // a calculation leaves the change flag alone
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Cambios));

  c->inicializar();
  for (Cambios::Marca n : {Cambios::Marca::Cambios, Cambios::Marca::Calculado, Cambios::Marca::CambiosMurvane,
                           Cambios::Marca::CalculadoMurvane})
    EXPECT_FALSE(c->dameEstado(n)) << static_cast<int>(n);
}

// By name the flags are attributes of the kind's table: they follow the same
// rule, and a misspelt flag is a fault that changes nothing.
TEST_F(CambiosTest, PorNombreUnaMarcaDesconocidaEsUnFallo) {
  plataforma::FallosGrabados fallos;
  c->ponAtributoLogico("Calculado Murvane", true);
  c->ponAtributoLogico("Cambios Murvane", true);
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::CambiosMurvane));
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::CalculadoMurvane));
  bool v = false;
  c->dameAtributoLogico("Cambios Murvane", v);
  EXPECT_TRUE(v);
  EXPECT_TRUE(fallos.vistos().empty());

  c->ponAtributoLogico("cambios", true);  // names are compared exactly
  c->ponAtributoLogico("Calculado Murvan", true);
  v = true;
  c->dameAtributoLogico("Cambio", v);
  EXPECT_TRUE(v);
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::CalculadoMurvane));
  ASSERT_EQ(fallos.vistos().size(), 3u);
  EXPECT_EQ(fallos.vistos()[0], "attribute \"cambios\" asked of a Cambios: no kind has it");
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
    c->ponEstado(Cambios::Marca::Cambios, k.cambios);
    c->ponEstado(Cambios::Marca::Calculado, k.calculado);
    c->ponEstado(Cambios::Marca::CambiosMurvane, k.cambiosM);
    c->ponEstado(Cambios::Marca::CalculadoMurvane, k.calculadoM);
    EXPECT_EQ(escrito(), k.texto);
  }
}

TEST_F(CambiosTest, LecturaDelProyecto) {
  // A CAMBIO line with SI reopens changed and keeps the calculated flag.
  c->ponEstado(Cambios::Marca::Calculado, true);
  LeerBDL cambiado = LeerBDL::desdeTexto("$\nCAMBIO = SI\nCAMBIO-MURVANE = NO\n");
  c->leerBDL(&cambiado);
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Cambios));
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Calculado));
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::CambiosMurvane));
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::CalculadoMurvane));

  c->inicializar();
  c->leerBDL(&cambiado);
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::Calculado));

  // Without the lines: unchanged and calculated, both pairs.
  c->inicializar();
  c->ponEstado(Cambios::Marca::Cambios, true);
  c->ponEstado(Cambios::Marca::CambiosMurvane, true);
  LeerBDL sinLineas = LeerBDL::desdeTexto("\"P01\" = FLOOR\n  ..\n");
  c->leerBDL(&sinLineas);
  for (Cambios::Marca n : {Cambios::Marca::Calculado, Cambios::Marca::CalculadoMurvane}) EXPECT_TRUE(c->dameEstado(n)) << static_cast<int>(n);
  for (Cambios::Marca n : {Cambios::Marca::Cambios, Cambios::Marca::CambiosMurvane}) EXPECT_FALSE(c->dameEstado(n)) << static_cast<int>(n);

  // What is written reads back the same.
  c->inicializar();
  c->ponEstado(Cambios::Marca::CalculadoMurvane, true);
  c->ponEstado(Cambios::Marca::Cambios, true);
  LeerBDL escritoYLeido = LeerBDL::desdeTexto(escrito());
  c->inicializar();
  c->leerBDL(&escritoYLeido);
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(c->dameEstado(Cambios::Marca::CambiosMurvane));
  EXPECT_TRUE(c->dameEstado(Cambios::Marca::CalculadoMurvane));
}
