// The compliance results: the project building against its reference
// building, in Spain and in Chile, on the real summaries of the dwelling and
// on tables of cases; the systems table of the defaults file.
#include <QStandardItemModel>

#include "platform/Numeros.h"

#include "model/building/Edificio.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResEdificioChileVatro.h"
#include "results/compliance/ResEspaciosVatro.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/compliance/Veredicto.h"
#include "tests/results/InstalacionResultados.h"

namespace {

class Cumplimiento : public pruebas::InstalacionCumplimiento {
 protected:
  void chile(const std::string& tipo) {
    Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
    Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", tipo);
  }
};

// O: the dwelling; R: the same with thinner wall insulation.  Heating
// 29.329859 against 35.536613, cooling 2.108587 against 1.863322 kWh/m2.
// Cooling is 7.2 % of heating (at most 10 %): only heating decides, and it
// is below the reference's.
TEST_F(Cumplimiento, SpanishVerdictOnTheDwellingAgainstItsThinnerInsulatedTwin) {
  ResultadosVatro r;
  ASSERT_TRUE(r.leer("CasaO", "CasaR", "Casa"));
  std::vector<std::string> resumen;
  EXPECT_TRUE(r.cumple(resumen));
  // 29.329859 / 35.536613 = 82.53 %; 2.108587 / 1.863322 = 113.16 %;
  // shares of 31.438446: 93.29 % and 6.71 %.
  EXPECT_EQ(resumen, (std::vector<std::string>{"82.5", "113.2", "93.3", "6.7"}));
  // A failed minimum requirement makes the verdict false, the figures stay.
  const Veredicto conRequisitos = Veredicto::de(r, false), sinRequisitos = Veredicto::de(r, true);
  EXPECT_TRUE(conRequisitos.cumple);
  EXPECT_FALSE(sinRequisitos.cumple);
  EXPECT_EQ(sinRequisitos.figuras, resumen);
  EXPECT_TRUE(sinRequisitos.grafico.empty());
  const auto p = r.dameEdificio()->calcularPorcentajes();
  EXPECT_NEAR(p[0], 82.534, 0.001);
  EXPECT_NEAR(p[1], 113.163, 0.001);

  ListasTabla t;
  r.dameEdificio()->llenarTabla(t);
  // Heating of P01_E01: 26.432857 of the largest row 32.232494 (P02_E02) is
  // 82.0 %, of its reference 33.778266 is 78.3 %; cooling of P02_E01:
  // 4.237686 is the largest (100.0), 113.0 % of 3.751597.
  EXPECT_EQ(t[0], (std::vector<std::string>{"P01_E01", "P01_E02", "P02_E01", "P02_E02", "Total"}));
  EXPECT_EQ(t[1], (std::vector<std::string>{"40.0", "40.0", "40.0", "40.0", "160.0"}));
  EXPECT_EQ(t[2], (std::vector<std::string>{"1", "1", "1", "1"}));
  EXPECT_EQ(t[3][0], "82.0");
  EXPECT_EQ(t[4][0], "78.3");
  EXPECT_EQ(t[5][0], "0.0");
  EXPECT_EQ(t[6][0], "0.0");  // the reference's cooling is 0
  EXPECT_EQ(t[5][2], "100.0");
  EXPECT_EQ(t[6][2], "113.0");

  ListasTabla informe;
  r.dameTablaEspacios(informe);
  EXPECT_EQ(informe[0].size(), 4u);
  EXPECT_EQ(informe[0][0], "P01_E01");
  EXPECT_EQ(informe[1][0], "40.0  ");
  EXPECT_EQ(informe[4][0], "78.3  ");
  EXPECT_EQ(informe[6][0], "0.0  ");

  std::array<std::vector<std::string>, 5> mensual;
  r.dameEdificio()->llenarTablaMensual(mensual);
  EXPECT_EQ(mensual[0].front(), "Enero");
  EXPECT_EQ(mensual[0].back(), "Total");
  EXPECT_EQ(mensual[1][0], "-9.5");
  EXPECT_EQ(mensual[2][11], "-12.7");
  EXPECT_EQ(mensual[1][12], "-29.3");
  EXPECT_EQ(mensual[4][12], "1.9");

  float cal = 0, ref = 0;
  EXPECT_TRUE(r.dameValorEspacio("p02_e01", cal, ref));
  EXPECT_FLOAT_EQ(ref, 4.237686f);
  EXPECT_FALSE(r.dameValorEspacio("P03_E01", cal, ref));
  float v = 0;
  r.dameAtributoReal("CalTotal referencia", v);
  EXPECT_FLOAT_EQ(v, -35.536613f);

  // Floors and spaces, with the project's breakdowns.
  ResEdificioVatro& ed = *r.dameEdificio();
  ASSERT_EQ(ed.dameNumeroHijos(), 2);
  auto* e = dynamic_cast<ResEspacioVatro*>(ed.dameHijo(1)->dameHijo(0));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dameNombre(), "P02_E01");
  EXPECT_FLOAT_EQ(e->conceptos[8].calNeto, -32.081137f);
  EXPECT_EQ(e->numComponentes(), 7);
  EXPECT_EQ(e->numComponentesOmitidos, 7);
}

TEST_F(Cumplimiento, ChileanVerdictOnTheDwellingByBuildingType) {
  chile("Unifamiliar");
  ResultadosVatro r;
  ASSERT_TRUE(r.leer("CasaO", "CasaR", "Casa"));
  EXPECT_EQ(r.dameEdificio(), nullptr);
  ResEdificioChileVatro& ed = *r.dameEdificioChile();
  // A house on its totals: heating 29.33 <= 35.54, but cooling 2.11 > 1.86.
  std::vector<std::string> resumen;
  EXPECT_FALSE(r.cumple(resumen));
  // Consumptions: 29.329859 / 0.75 = 39.11, 2.108587 / 2 = 1.05,
  // 35.536612 / 0.75 = 47.38, 1.863322 / 2 = 0.93; case P stays 0.
  EXPECT_EQ(resumen, (std::vector<std::string>{"29.33", "2.11", "0.00", "0.00", "35.54", "1.86", "39.11", "1.05",
                                               "47.38", "0.93"}));
  // A block, space by space: P02_E01 cools 4.237686 against 3.751597.
  Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", "Bloque");
  EXPECT_FALSE(ed.cumple());

  ListasTabla t;
  ed.llenarTabla(t);
  EXPECT_EQ(t[0].back(), "Total");
  EXPECT_EQ(t[3][0], "26.4");
  EXPECT_EQ(t[4][0], "33.8");
  ListasTabla informe;
  r.dameTablaEspacios(informe);
  EXPECT_EQ(informe[1][0], "40.00");
  EXPECT_EQ(informe[3][0], "-26.43");
  EXPECT_EQ(informe[4][0], "-33.78");

  ListasTabla plantas;
  ed.llenarTablaPlantas(plantas);
  // P01: the TOTAL concept rows -26.432863 and -26.572939 over 40 m2 each.
  EXPECT_EQ(plantas[0], (std::vector<std::string>{"P01", "P02"}));
  EXPECT_EQ(plantas[1][0], "-26.50");
  EXPECT_EQ(plantas[2][0], "0.00");
  ed.llenarTablaPlantas(plantas);  // again: the same figures
  EXPECT_EQ(plantas[1][2], "-26.50");

  float a = 0;
  ed.dameHijo(0)->dameHijo(0)->dameAtributoReal("Area", a);
  EXPECT_FLOAT_EQ(a, 40.0f);
  std::string texto;
  ed.dameAtributoTexto("calTotalM", texto);
  EXPECT_EQ(texto, "-35.54");
  float cal = 0, ref = 0;
  EXPECT_FALSE(r.dameValorEspacio("P01_E01", cal, ref));
}

// --- Verdicts by table -------------------------------------------------------

struct CasoEspana {
  const char* nombre;
  float C, R, Cr, Rr;
  bool cumple;
};

const CasoEspana casosEspana[] = {
    {"HeatingFivePercentOfCoolingOnlyCoolingDecides", 5, 100, 1, 120, true},
    {"HeatingExactlyTenPercentCountsAsSmall", 10, 100, 1, 120, true},
    {"HeatingAboveTenPercentBothCompared", 10.5f, 100, 10, 120, false},
    {"CoolingExactlyTenPercentOfHeating", 100, 10, 120, 1, true},
    {"EqualToTheReferenceFails", 50, 40, 50, 40, false},
    {"BothBelow", 40, 30, 50, 40, true},
    {"NoCoolingOnlyHeating", 40, 0, 50, 0, true},
    {"NoCoolingHeatingAbove", 60, 0, 50, 0, false},
    {"NoHeatingOnlyCooling", 0, 30, 0, 40, true},
    {"AllZeroFails", 0, 0, 0, 0, false},
    {"SignsDoNotCount", -40, 30, -50, 40, true},
    {"NegativeHeatingAboveFails", -60, 30, -50, 40, false},
};

class VeredictoEspana : public ::testing::TestWithParam<CasoEspana> {};

TEST_P(VeredictoEspana, FollowsTheRule) {
  const CasoEspana& c = GetParam();
  ResEdificioVatro o("O"), ref("R");
  o.proyecto.calTotal = c.C;
  o.proyecto.refTotal = c.R;
  ref.proyecto.calTotal = c.Cr;
  ref.proyecto.refTotal = c.Rr;
  EXPECT_FALSE(o.cumple());  // no reference yet: never a pass
  ASSERT_TRUE(o.ponerReferencia(ref));
  EXPECT_EQ(o.cumple(), c.cumple);
  EXPECT_EQ(o.cumplido, c.cumple);
}

INSTANTIATE_TEST_SUITE_P(Casos, VeredictoEspana, ::testing::ValuesIn(casosEspana),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST(PorcentajesEspana, GuardedDivisions) {
  plataforma::ponSeparadorDecimal('.');
  ResEdificioVatro o("O"), ref("R");
  o.proyecto.calTotal = -20;
  o.proyecto.refTotal = 5;
  ref.proyecto.refTotal = 10;  // reference heating 0
  ASSERT_TRUE(o.ponerReferencia(ref));
  std::vector<std::string> l;
  o.cumpleResumen(l);
  EXPECT_EQ(l, (std::vector<std::string>{"0.0", "50.0", "80.0", "20.0"}));
  ResEdificioVatro vacio("V"), refVacio("RV");
  ASSERT_TRUE(vacio.ponerReferencia(refVacio));
  l.clear();
  vacio.cumpleResumen(l);
  EXPECT_EQ(l, (std::vector<std::string>{"0.0", "0.0", "0.0", "0.0"}));
  ListasTabla t;
  vacio.llenarTabla(t);
  EXPECT_EQ(t[0], std::vector<std::string>{"Total"});
  EXPECT_EQ(t[1], std::vector<std::string>{"0.0"});
}

struct CasoChile {
  const char* nombre;
  const char* tipo;
  float calO, refO, calM, refM;      // monthly sums, put in January
  std::vector<std::array<float, 4>> espacios;  // heating O, cooling O, heating M, cooling M
  bool cumple;
};

class VeredictoChile : public Cumplimiento, public ::testing::WithParamInterface<CasoChile> {};

TEST_P(VeredictoChile, FollowsTheRule) {
  const CasoChile& c = GetParam();
  chile(c.tipo);
  ResEdificioChileVatro o("O"), m("M");
  o.casoO.calMensual[0] = c.calO;
  o.casoO.refMensual[0] = c.refO;
  m.casoO.calMensual[0] = c.calM;
  m.casoO.refMensual[0] = c.refM;
  for (const auto& e : c.espacios) {
    for (auto [t, cal, ref] : {std::tuple{&o.tablaO, e[0], e[1]}, std::tuple{&m.tablaO, e[2], e[3]}}) {
      t->nombres.push_back("E" + std::to_string(t->numZonas));
      t->area.push_back(10);
      t->multiplicador.push_back(1);
      t->calefaccion.push_back(cal);
      t->refrigeracion.push_back(ref);
      ++t->numZonas;
    }
  }
  EXPECT_FALSE(o.cumple());  // no reference yet
  ASSERT_TRUE(o.ponerCasoM(m));
  EXPECT_EQ(o.cumple(), c.cumple);
}

const CasoChile casosChile[] = {
    {"HouseEqualHeatingLowerCoolingComplies", "Unifamiliar", -30, 5, -30, 6, {}, true},
    {"HouseHeatingAbove", "Unifamiliar", -31, 5, -30, 6, {}, false},
    {"BlockEverySpaceAtMost", "Bloque", 0, 0, 0, 0, {{-10, 2, -10, 3}, {-5, 1, -6, 1}}, true},
    {"BlockOneSpaceAboveDespiteLowTotals", "Bloque", -1, 0, -100, 100, {{-10, 2, -12, 3}, {-7, 1, -6, 1}}, false},
    {"TertiaryWithoutSpacesComplies", "Terciario", 50, 50, 0, 0, {}, true},
    {"BlockSignsDoNotCount", "Bloque", 0, 0, 0, 0, {{10, -2, -12, 3}}, true},
};

INSTANTIATE_TEST_SUITE_P(Casos, VeredictoChile, ::testing::ValuesIn(casosChile),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Cumplimiento, ChileanConsumptionsAndPercentages) {
  chile("Unifamiliar");
  ResEdificioChileVatro o("O"), m("M");
  o.casoO.calMensual = {-10, -20};  // sums 30 and 10
  o.casoO.refMensual = {4, 6};
  o.casoO.calTotal = -30;
  o.casoO.refTotal = 10;
  ASSERT_TRUE(o.ponerCasoM(m));
  EXPECT_FLOAT_EQ(o.consumoCal, 40.0f);
  EXPECT_FLOAT_EQ(o.consumoRef, 5.0f);
  const auto p = o.calcularPorcentajes();
  EXPECT_EQ(p[0], 0.0f);  // case M heating is 0
  EXPECT_FLOAT_EQ(p[2], 75.0f);
  EXPECT_FLOAT_EQ(p[3], 25.0f);
}

// --- Reading both runs -------------------------------------------------------

TEST_F(Cumplimiento, EmptyProjectNameChangesNothing) {
  ResultadosVatro r;
  ResEdificioVatro* antes = r.dameEdificio();
  EXPECT_FALSE(r.leer("CasaO", "CasaR", ""));
  EXPECT_EQ(r.dameEdificio(), antes);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

struct Referencia {
  const char* nombre;
  std::string (*cambiar)(std::string);
};

std::string cambiar(std::string t, const std::string& de, const std::string& a) {
  for (std::size_t i; (i = t.find(de)) != std::string::npos;) t.replace(i, de.size(), a);
  return t;
}

const Referencia referenciasMalas[] = {
    {"ASpaceOfAnotherName", [](std::string t) { return cambiar(t, "P02_E02", "P02_E09"); }},
    {"AFloorOfAnotherName", [](std::string t) { return cambiar(t, "\"P02\"", "\"P03\""); }},
    {"CutShort", [](std::string t) { return t.substr(0, t.find("RESULTADOS A NIVEL EDIFICIO")); }},
    {"AValueThatIsNoNumber", [](std::string t) { return cambiar(t, "-35.536613, 1.863322", "-35.536613, ?"); }},
    {"Missing", nullptr},
};

class ReferenciaMala : public Cumplimiento, public ::testing::WithParamInterface<Referencia> {};

TEST_P(ReferenciaMala, IsRefusedAndGivesNoVerdict) {
  if (GetParam().cambiar) ponerTexto("Mala", GetParam().cambiar(textoDatos("viviendaR.res")));
  for (bool enChile : {false, true}) {
    if (enChile) chile("Unifamiliar");
    avisos.olvidar();
    ResultadosVatro r;
    EXPECT_FALSE(r.leer("CasaO", "Mala", "Casa"));
    EXPECT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "Los resultados no se pueden visualizar.\n");
    std::vector<std::string> resumen;
    EXPECT_FALSE(r.cumple(resumen));
    // The project's figures stay.
    float v = 0;
    if (!enChile) {
      r.dameAtributoReal("CalTotal", v);
      EXPECT_FLOAT_EQ(v, -29.329859f);
      r.dameAtributoReal("CalTotal referencia", v);
      EXPECT_EQ(v, 0.0f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ficheros, ReferenciaMala, ::testing::ValuesIn(referenciasMalas),
                         [](const auto& i) { return std::string(i.param.nombre); });

TEST_F(Cumplimiento, ABrokenProjectFileGivesNoTreeAndNoVerdict) {
  ponerTexto("Rota", cambiar(textoDatos("vivienda.res"), "Numero de Componentes\n7", "Numero de Componentes\n9"));
  ResultadosVatro r;
  EXPECT_FALSE(r.leer("Rota", "CasaR", "Casa"));
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(r.dameEdificio(), nullptr);
  std::vector<std::string> resumen;
  EXPECT_FALSE(r.cumple(resumen));
  EXPECT_TRUE(resumen.empty());
  ListasTabla t;
  r.dameTablaEspacios(t);
  EXPECT_TRUE(t[0].empty());
}

// --- Systems table -------------------------------------------------------------

TEST_F(Cumplimiento, SystemsOfTheInstalledDefaultsFile) {
  // The installation's own defaults file, which the engine reads too.
  tmp.escribir("lib/defectos.inp", datos("../../../data/Libreria/defectos.inp"));
  CaleRefri& c = *CaleRefri::dameInstancia();
  int n = 0;
  c.dameAtributoEntero("Calefacción", n);
  EXPECT_EQ(n, 5);
  std::vector<std::string> fuel;
  c.dameAtributoLista("CombustibleR", fuel);
  EXPECT_EQ(fuel, std::vector<std::string>{"Electricidad"});
  float v = 0;
  c.dameAtributoReal("RendimientoC", v);
  EXPECT_EQ(v, 1.0f);  // "Ninguna" is no system
  c.ponAtributoTexto("Calefacción", "estufa a leña");
  c.dameAtributoReal("Poder calorífico", v);
  EXPECT_FLOAT_EQ(v, 4.33f);  // wood, 15.6 MJ/kg
  c.ponAtributoTexto("Calefacción", "Calefactor eléctrico");
  c.dameAtributoReal("RendimientoC", v);
  EXPECT_FLOAT_EQ(v, 1.0f);
  c.ponAtributoTexto("Refrigeración", "Equipo de aire acondicionado");
  c.dameAtributoReal("RendimientoR", v);
  EXPECT_FLOAT_EQ(v, 2.0f);
  EXPECT_EQ(CaleRefri::dameInstancia(), &c);
}

TEST_F(Cumplimiento, SystemsListsCutToTheirSystems) {
  tmp.escribir("lib/Defectos.inp",
               "SISTEMAS-CALEFACCION = ( \"A\", \"B\" )\nRENDIMIENTOS-CALEFACCION = ( 0.9, 0.8, 0.7 )\n"
               "PODER-CALORIFICO = ( 10 )\nCOMBUSTIBLE-CALEFACCION = ( \"Gas\" )\n");
  CaleRefri& c = *CaleRefri::dameInstancia();
  EXPECT_EQ(c.rendimientosCalefaccion, (std::vector<float>{0.9f, 0.8f}));
  c.ponAtributoTexto("Calefacción", "B");
  float v = 0;
  c.dameAtributoReal("RendimientoC", v);
  EXPECT_FLOAT_EQ(v, 0.8f);
  c.dameAtributoReal("Poder calorífico", v);
  EXPECT_FLOAT_EQ(v, 1.0f);  // missing value
  std::vector<float> columna;
  c.dameValores("Poder calorífico", columna);
  EXPECT_EQ(columna, (std::vector<float>{10.0f, 1.0f}));
  std::vector<std::string> fuel;
  c.dameAtributoLista("CombustibleC", fuel);
  EXPECT_EQ(fuel, std::vector<std::string>{"Gas"});
}

TEST_F(Cumplimiento, NoDefaultsFileGivesEmptyLists) {
  CaleRefri& c = *CaleRefri::dameInstancia();
  EXPECT_TRUE(c.sistemasCalefaccion.empty());
  float v = 0;
  c.dameAtributoReal("RendimientoR", v);
  EXPECT_EQ(v, 1.0f);
}

}  // namespace
