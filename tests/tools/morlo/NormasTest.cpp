// Morlo against values worked by hand from the public standards its
// method follows.
#include "tests/tools/morlo/PruebasMorlo.h"

#include <cmath>

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "tools/morlo/Psicrometria.h"

namespace {

using pruebas::zonaResumen;
constexpr std::uint8_t kPrograma = bdLibreria::kPrograma;

// ASHRAE Handbook of Fundamentals (2017, SI), chapter 1, worked by hand:
// saturation pressure by eq. 6 (Table 3 lists 2.339 kPa at 20 C and
// 7.384 kPa at 40 C), humidity ratio by eq. 20 and 24 (50 % at 20 C:
// 0.621945 × 1169.40 / (101325 − 1169.40) = 0.0072617), enthalpy by eq. 32
// (1.006 × 20 + 0.0072617 × (2501 + 1.86 × 20) = 38.552 kJ/kg) and the wet
// bulb of eq. 33: air at 40 C whose wet bulb is 20 C holds
// ((2501 − 2.326 × 20) × 0.014696 − 1.006 × 20) / (2501 + 1.86 × 40 −
// 4.186 × 20) = 0.0064008 kg/kg, and 20 C is found back from it.
TEST(PsicrometriaTest, ValoresDelManualASHRAE) {
  namespace ps = morlo::psicrometria;
  EXPECT_NEAR(ps::presionSaturacion(20.0), 2338.8, 0.1);
  EXPECT_NEAR(ps::presionSaturacion(40.0), 7383.5, 0.1);
  EXPECT_NEAR(ps::presionSaturacion(-10.0), 259.90, 0.01);  // eq. 5, over ice (Table 3: 0.2600 kPa)
  const double w = ps::humedadEspecificaRelativa(20.0, 0.5);
  EXPECT_NEAR(w, 0.0072617, 1e-7);
  EXPECT_NEAR(ps::entalpia(20.0, w), 38552.0, 1.0);
  EXPECT_NEAR(ps::temperaturaHumeda(40.0, 0.0064008), 20.0, 1e-3);
  EXPECT_NEAR(ps::temperaturaHumeda(20.0, w), 13.78, 0.01);  // the chart's 13.8 C
}

class NormasTest : public pruebas::InstalacionMorlo {};

// EN 14825 (bin method, "Average" heating season of its annex: Tdesignh
// −10 C and the bin hours hj of Tj = −10 ... 15 C, as the Commission's
// regulations on air conditioners and heat pumps publish them).  An
// air-to-air heat pump of the equipment database's kind (4 kW and COP 4 at
// 7 C, its capacity and input-ratio curves) against the design load line
// Ph(Tj) = 2 kW × (Tj − 16) / (−10 − 16); the capacity meets the load at
// every bin, so there is no back-up heater, and no off-mode consumption is
// modelled.  Without a part-load curve the unit cycles with the standard's
// Cd = 0.25: COPbin = COPd (1 − 0.25 (1 − Ph / Pdh)).  By hand, Pdh(Tj) = 4 ×
// capCal_T(Tj) and COPd(Tj) = 4 / conCal_T(Tj) of the curves give
// QH = Σ hj Ph = 4131.23 kWh and Σ hj Ph / COPbin = 1376.63 kWh:
// SCOP = 3.001.
TEST_F(NormasTest, BombaDeCalorEnElClimaMedioDeEN14825) {
  struct Bin {
    int tj, horas;
  };
  const Bin bins[] = {{-10, 1},  {-9, 25},  {-8, 23},  {-7, 24},  {-6, 27},  {-5, 68},  {-4, 91},
                      {-3, 89},  {-2, 165}, {-1, 173}, {0, 240},  {1, 280},  {2, 320},  {3, 357},
                      {4, 356},  {5, 303},  {6, 330},  {7, 326},  {8, 348},  {9, 335},  {10, 315},
                      {11, 215}, {12, 169}, {13, 151}, {14, 105}, {15, 74}};
  std::vector<double> temperatura(8760, 20.0);
  auto z = zonaResumen("Salon");
  int t = 0;
  double qh = 0;
  for (const Bin& b : bins)
    for (int h = 0; h < b.horas; ++h, ++t) {
      temperatura[std::size_t(t)] = b.tj;
      z->calefaccionDisponible[t] = 1;
      z->cargaSensible[t] = static_cast<float>(-2000.0 * (b.tj - 16) / (-10 - 16));
      qh -= z->cargaSensible[t] / 1000.0;
    }
  ASSERT_EQ(t, 4910);
  for (const char* c : {"BDC capCal_T", "BDC conCal_T"}) curvaDeLaBase(c);
  nuevo<EQ_ED_AireAire_BDC, bdEquipos>(
      kPrograma, "Bomba",
      {{"capCalNom", "4"}, {"conCalNom", "1"}, {"capCal_T", "BDC capCal_T"}, {"conCal_T", "BDC conCal_T"}});
  nuevo<SIS_EDUnizona, bdSistemaBase>(kPrograma, "Clima", {{"Zona", "Salon"}, {"equipo", "Bomba"}});
  ponerResumen({z.get()});
  ponerMeteo([&temperatura](int h) { return std::pair(temperatura[std::size_t(h)], 0.001); });
  ASSERT_EQ(correr(), 0) << log();
  EXPECT_NEAR(informe("Global Demanda Cubierta", "CAL"), 4131.23, 0.01);
  EXPECT_NEAR(qh, 4131.23, 0.01);
  const double scop = qh / informe("Global Energía Final", "CAL");
  EXPECT_NEAR(scop, 3.001, 0.01 * 3.001);
}

// EN 15316-4-1:2008 (boiler efficiency method, annex B defaults): the
// equipment database's 24 kW boilers at its two test loads, full load at a
// mean water temperature of 70 C (supply 80 C) and 30 % at its own low
// temperature (standard 50 C, condensing 30 C: supplies of 60 and 40 C),
// heating through water radiators.  The standard's efficiencies, from the
// minimum ones of Directive 92/42/EEC: standard 84 + 2 log10(24) = 86.76 %
// and 80 + 3 log10(24) = 84.14 %, condensing 91 + log10(24) = 92.38 % and
// 97 + log10(24) = 98.38 %.  The database's curves are a product of a
// temperature factor and a load factor, so at 30 % they meet the standard
// within 0.25 points (the nominal efficiencies are stored as 0.868 and
// 0.924: 0.05 points of rounding).
TEST_F(NormasTest, CalderasALasCargasDeEnsayoDeEN15316_4_1) {
  struct Caso {
    const char* tipo;  // "estandar", "condensacion"
    const char* renNom;
    double carga;  // W
    const char* impulsion;
    double rendimiento, tolerancia;
  };
  for (const Caso& caso : {Caso{"estandar", "0.868", 24000, "80", 0.8676, 0.0006},
                           Caso{"estandar", "0.868", 7200, "60", 0.8414, 0.0025},
                           Caso{"condensacion", "0.924", 24000, "80", 0.9238, 0.0006},
                           Caso{"condensacion", "0.924", 7200, "40", 0.9838, 0.0025}}) {
    SCOPED_TRACE(std::string(caso.tipo) + " " + caso.impulsion);
    TearDown();
    SetUp();
    const std::string t = caso.tipo;
    for (const std::string& c : {"Caldera " + t + " ren_T", "Caldera " + t + " ren_FCP_Potencia"})
      curvaDeLaBase(c.c_str());
    nuevo<EQ_Caldera, bdEquipos>(kPrograma, "Caldera",
                                 {{"tipoEnergia", "Gasoleo"}, {"capNom", "24"}, {"renNom", caso.renNom},
                                  {"ren_T", ("Caldera " + t + " ren_T").c_str()},
                                  {"ren_FCP_Potencia", ("Caldera " + t + " ren_FCP_Potencia").c_str()}});
    nuevo<UT_AguaCaliente, bdUnidadesTerminales>(kPrograma, "Radiadores", {{"Zona", "Salon"}, {"capNom", "30"}});
    auto* s = nuevo<SIS_Cal_Multizona_Agua, bdSistemaBase>(kPrograma, "Agua",
                                                           {{"Equipo", "Caldera"}, {"tImpulsion", caso.impulsion}});
    s->anadirUnidadTerminal("Radiadores");
    auto z = zonaResumen("Salon");
    for (int h = 0; h < 100; ++h) z->calefaccionDisponible[h] = 1, z->cargaSensible[h] = float(-caso.carga);
    ponerResumen({z.get()});
    ponerMeteo([](int) { return std::pair(0.0, 0.003); });
    ASSERT_EQ(correr(), 0) << log();
    const double entregado = caso.carga * 100 / 1000;
    EXPECT_NEAR(informe("Global Demanda Cubierta", "CAL"), entregado, 1e-3);
    EXPECT_NEAR(entregado / informe("Energía Final Gasoleo", "CAL"), caso.rendimiento, caso.tolerancia);
  }
}

// EN 15316-3-1: 100 l a day heated from 15 to 60 C need 100 × 4.182 × 45 ×
// 365 / 3600 = 1908.04 kWh a year; a solar share of 70 % leaves 572.41 kWh,
// which a boiler of 0.92 burns as 622.19 kWh.  EN 15316-5: a tank of UA
// 1.2 W/K held at 60 C among air at 20 C loses 1.2 × 40 × 8760 = 420.48 kWh
// more, which the boiler covers too.
TEST_F(NormasTest, AguaCalienteDeEN15316_3_1YSuDeposito) {
  struct Caso {
    const char* solar;
    bool deposito;
    double entregado, final;
  };
  for (const Caso& caso : {Caso{"0", false, 1908.0375, 1908.0375 / 0.92},
                           Caso{"70", false, 572.41125, 572.41125 / 0.92},
                           Caso{"70", true, 992.89125, 992.89125 / 0.92}}) {
    SCOPED_TRACE(std::string(caso.solar) + (caso.deposito ? " con depósito" : ""));
    TearDown();
    SetUp();
    nuevo<EQ_Caldera, bdEquipos>(kPrograma, "Caldera",
                                 {{"tipoEnergia", "Gasoleo"}, {"capNom", "24"}, {"renNom", "0.92"}});
    nuevo<demandaACS, bddemandaACS>(kPrograma, "Vivienda", {{"conACSDiario", "100"}, {"TUso", "60"}, {"TredLibre", "15"}});
    auto* s = nuevo<SIS_Acs, bdSistemaBase>(kPrograma, "ACS");
    s->anadirEquipo("Caldera");
    s->anadirDemandaACS("Vivienda");
    s->ponAtributoTexto("porcentajeES", caso.solar);
    if (caso.deposito) {
      nuevo<EQ_Acumulador_AC, bdEquipos>(kPrograma, "Deposito", {{"UA", "1.2"}, {"tConsignaBaja", "60"}});
      s->ponAtributoTexto("EquipoAcumulador", "Deposito");
    }
    auto z = zonaResumen("Salon");
    ponerResumen({z.get()});
    ponerMeteo([](int) { return std::pair(10.0, 0.005); });
    ASSERT_EQ(correr(), 0) << log();
    EXPECT_NEAR(informe("Global Demanda Cubierta", "ACS"), caso.entregado, 0.01);
    EXPECT_NEAR(informe("Global Energía Final", "ACS"), caso.final, 0.01);
    EXPECT_NEAR(informe("Global Emisiones CO2", "ACS"), caso.final * 0.311, 0.01);
  }
}

}  // namespace
