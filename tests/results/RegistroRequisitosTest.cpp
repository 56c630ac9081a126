// The requirements log: the one reading that the compliance view, the
// minimum-requirements view and the report share.
#include "results/compliance/RegistroRequisitos.h"
#include "tests/results/InstalacionResultados.h"

#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "project/Proyecto.h"

namespace {

using Estado = RegistroRequisitos::Estado;

class Requisitos : public pruebas::InstalacionResultados {};

TEST_F(Requisitos, AnEngineLogWithEveryFormOfLine) {
  tmp.escribir("tmp/Casa.log", datos("requisitos.log"));
  const RegistroRequisitos r = RegistroRequisitos::leer("casa");  // any case
  EXPECT_EQ(r.estado(), Estado::NoCumple);
  EXPECT_TRUE(r.incumple());
  ASSERT_EQ(r.avisos().size(), 6u);
  const auto& ventana = r.avisos()[0];
  EXPECT_EQ(ventana.elemento, "P01_E01_EV1_V1");
  EXPECT_EQ(ventana.detalle, "Uventana = 5.16W/m2K Ulimite = 4.40W/m2K");
  EXPECT_EQ(ventana.categoria, "REQUERIMIENTOS MÍNIMOS");
  EXPECT_EQ(ventana.texto, "\"P01_E01_EV1_V1\": Uventana = 5.16W/m2K Ulimite = 4.40W/m2K");
  EXPECT_EQ(r.avisos()[2].elemento, "P01_E01_EV1");
  EXPECT_EQ(r.avisos()[2].categoria, "CONDENSACIONES SUPERFICIALES");
  const auto& intersticial = r.avisos()[4];
  EXPECT_EQ(intersticial.elemento, "P01_E01_EV1");
  EXPECT_EQ(intersticial.detalle, "");
  EXPECT_EQ(intersticial.categoria, "CONDENSACIONES INTERSTICIALES");
  const auto& puente = r.avisos()[5];
  EXPECT_EQ(puente.elemento, "PILAR");
  EXPECT_EQ(puente.detalle, "fRsi = 0.61 fRsi_minimo = 0.80");
  EXPECT_EQ(puente.categoria, "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS");
  EXPECT_EQ(r.categorias(), (std::vector<std::string>{"REQUERIMIENTOS MÍNIMOS", "CONDENSACIONES SUPERFICIALES",
                                                      "CONDENSACIONES INTERSTICIALES",
                                                      "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS"}));
}

TEST_F(Requisitos, ACommaInANameStaysInTheName) {
  const auto r = RegistroRequisitos::desdeTexto(
      "\"Sala, norte_EV1\": fRsi = 0.77 fRsi_minimo = 0.80, \"CONDENSACIONES SUPERFICIALES\"\n"
      "\"Sala, norte_EV2\", \"CONDENSACIONES INTERSTICIALES\"\nNO CUMPLE");
  ASSERT_EQ(r.avisos().size(), 2u);
  EXPECT_EQ(r.avisos()[0].elemento, "Sala, norte_EV1");
  EXPECT_EQ(r.avisos()[0].categoria, "CONDENSACIONES SUPERFICIALES");
  EXPECT_EQ(r.avisos()[1].elemento, "Sala, norte_EV2");
  EXPECT_EQ(r.avisos()[1].categoria, "CONDENSACIONES INTERSTICIALES");
}

struct Caso {
  const char* nombre;
  const char* texto;
  Estado estado;
};

const Caso casos[] = {
    {"CumpleWithoutLineEnd", "CUMPLE", Estado::Cumple},
    {"CumpleWithCrLf", "CUMPLE\r\n", Estado::Cumple},
    {"CumpleWithLf", "CUMPLE\n", Estado::Cumple},
    {"NoCumpleWithCrLf", "\"M\": U = 2, \"REQUERIMIENTOS MÍNIMOS\"\r\nNO CUMPLE\r\n", Estado::NoCumple},
    {"Empty", "", Estado::Desconocido},
    {"NoVerdict", "\"M\": U = 2, \"REQUERIMIENTOS MÍNIMOS\"\r\n", Estado::Desconocido},
    {"CutInsideALine", "\"M\": U = 2, \"REQUERIMIEN", Estado::Desconocido},
    {"LineWithoutCategory", "\"M\": U = 2\r\nNO CUMPLE", Estado::Desconocido},
    {"LineWithoutColonOrQuote", "M U = 2, \"PERMEABILIDAD\"\r\nNO CUMPLE", Estado::Desconocido},
    {"CumpleAfterFailures", "\"M\": U = 2, \"REQUERIMIENTOS MÍNIMOS\"\r\nCUMPLE", Estado::Desconocido},
    {"AnotherVerdict", "QUIZA", Estado::Desconocido},
};

class FormasDelRegistro : public ::testing::TestWithParam<Caso> {};

TEST_P(FormasDelRegistro, Estado) {
  const auto r = RegistroRequisitos::desdeTexto(GetParam().texto);
  EXPECT_EQ(r.estado(), GetParam().estado);
  EXPECT_EQ(r.incumple(), GetParam().estado != Estado::Cumple);
  if (r.estado() == Estado::Desconocido) {
    EXPECT_TRUE(r.avisos().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, FormasDelRegistro, ::testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

// The bridges' least factor is the largest the spaces' hygrometry gives:
// the memo names it, so that a room of class 4 that fails every bridge says
// why.
TEST_F(Requisitos, TheBridgesLeastFactorNamesTheHygrometryItComesFrom) {
  Proyecto::actual().reiniciar();
  auto* planta = new Planta("P01");
  Edificio::dameInstancia()->anadirHijo(planta);
  for (const char* n : {"P01_E01", "P01_E02", "P01_E03"}) planta->anadirHijo(new Espacio(n));
  const std::string log = "PILAR: fRsi = 0.56 fRsi_minimo = 0.69, \"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"\n"
                          "NO CUMPLE\n";
  const auto memo = [&] { return RegistroRequisitos::desdeTexto(log).lineasMemo("Casa"); };
  EXPECT_EQ(memo(), (std::vector<std::string>{"\"CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS\"", "",
                                               "PILAR: fRsi = 0.56 fRsi_minimo = 0.69",
                                               "fRsi_minimo es el de la clase de higrometría 3 de todos los espacios.",
                                               ""}));
  ObjetoBase* e1 = planta->buscarPorNombre("P01_E01");
  e1->ponAtributoLogico("Clase higrometría", true);
  e1->ponAtributoEntero("Clase higrometría", 4);
  ObjetoBase* e3 = planta->buscarPorNombre("P01_E03");
  e3->ponAtributoLogico("Clase higrometría", false);
  e3->ponAtributoLogico("Humedad", true);
  e3->ponAtributoTexto("Humedad", "70");
  EXPECT_EQ(memo()[3],
            "fRsi_minimo es el de la higrometría más exigente de los espacios: humedad relativa interior 70 % "
            "(P01_E03); clase de higrometría 4 (P01_E01); clase de higrometría 3 (P01_E02).");
  Proyecto::actual().reiniciar();
}

TEST_F(Requisitos, AMissingLogIsUnknownNeverMet) {
  const auto r = RegistroRequisitos::leer("NoHay");
  EXPECT_EQ(r.estado(), Estado::Desconocido);
  EXPECT_TRUE(r.incumple());
}

}  // namespace
