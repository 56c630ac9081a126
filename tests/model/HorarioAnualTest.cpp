// Annual schedules: reading records into slots and days, the record sets,
// their round trip through the lists and through the engine's reader.
#include "model/schedules/HorarioAnual.h"

#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "model/schedules/bdHorarios.h"
#include "platform/FallosPrograma.h"
#include "tests/engine/EntradaMotor.h"
#include "tests/model/InstalacionModelo.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace {

std::string dia(const std::string& nombre, const std::string& valores, const std::string& extra = "") {
  return "\"" + nombre + "\" = DAY-SCHEDULE-PD\n  TYPE = FRACTION\n" + extra + "  VALUES = ( " + valores +
         " )\n  ..\n";
}

std::string semana(const std::string& nombre, const std::string& dias) {
  return "\"" + nombre + "\" = WEEK-SCHEDULE-PD\n  TYPE = FRACTION\n  DAY-SCHEDULES = ( " + dias +
         " )\n  ..\n";
}

std::string anual(const std::string& nombre, const std::string& meses, const std::string& dias,
                  const std::string& semanas) {
  return "\"" + nombre + "\" = SCHEDULE-PD\n  TYPE = FRACTION\n  GROUP = Internas\n  MONTH = ( " + meses +
         " )\n  DAY = ( " + dias + " )\n  WEEK-SCHEDULES = ( " + semanas + " )\n  ..\n";
}

// A working day L (100 %) and a holiday F (0 %); week W1 works Monday to
// Friday, week W2 rests all week.
const std::string kDiasBase = dia("L", "1") + dia("F", "0") +
                              semana("W1", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"") +
                              semana("W2", "\"F\"");

class HorariosAnuales : public pruebas::InstalacionModelo {
 protected:
  // Reads a file text into the project lists, as a project is opened.
  HorarioAnual* leer(const std::string& fichero, const std::string& nombre) {
    LeerBDL l = LeerBDL::desdeTexto(fichero);
    bdHorariosSemanales::dameInstancia(3)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(3)->leerBDL(&l);
    bdHorariosAnuales::dameInstancia(3)->leerBDL(&l);
    bdHorariosSemanales::dameInstancia(3)->liberar();
    bdHorariosDiarios::dameInstancia(3)->liberar();
    return bdHorariosAnuales::dameInstancia(3)->dameHorario(nombre);
  }
  static std::vector<std::string> slots(HorarioAnual& h) {
    std::vector<std::string> r;
    h.dameAtributoLista("Semanales", r);
    return r;
  }
};

TEST_F(HorariosAnuales, RecordsGiveSlotsAndDays) {
  struct Caso {
    const char* que;
    std::string fichero;
    std::vector<std::string> slots;       // the first slot names
    std::map<int, int> dias;              // day (0-364) -> slot
  };
  const Caso casos[] = {
      {"one week all year", kDiasBase + anual("A", "12", "31", "\"W1\""), {"L", "F", " "},
       {{0, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 0}, {363, 1}, {364, 0}}},
      {"February 0 is 31 January", kDiasBase + anual("A", "2, 12", "0, 31", "\"W1\", \"W2\""), {"L", "F"},
       {{30, 0}, {31, 1}, {35, 1}, {364, 1}}},
      {"a season ending on 30 September", kDiasBase + anual("A", "9, 12", "30, 31", "\"W1\", \"W2\""),
       {"L", "F"}, {{270, 0}, {271, 1}, {272, 1}, {273, 1}, {364, 1}}},
      {"the same season written as October 0", kDiasBase + anual("A", "10, 12", "0, 31", "\"W1\", \"W2\""),
       {"L", "F"}, {{266, 0}, {273, 1}}},
      {"INDEX chooses the slot",
       dia("L", "1", "  INDEX = 3\n") + dia("F", "0", "  INDEX = 5\n") +
           semana("W", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"") + anual("A", "12", "31", "\"W\""),
       {" ", " ", " ", "L", " ", "F"}, {{0, 3}, {6, 5}}},
      {"a repeated INDEX: the later one takes the slot",
       dia("L", "1", "  INDEX = 2\n") + dia("F", "0", "  INDEX = 2\n") +
           semana("W", "\"L\", \"L\", \"L\", \"L\", \"L\", \"F\", \"F\"") + anual("A", "12", "31", "\"W\""),
       {" ", " ", "F"}, {{0, -1}, {6, 2}}},
      {"a missing day schedule gives no slot; a missing week slot 0",
       dia("L", "1") + semana("W", "\"L\", \"X\"") + anual("A", "6, 12", "30, 31", "\"W\", \"NADA\""),
       {"L", " "}, {{0, 0}, {1, -1}, {175, 0}, {180, -1}, {181, 0}, {364, 0}}},
      {"generated prefixes come off, other names stay",
       dia("HA2_Oficina", "1") + dia("HABITACION_1", "0") + dia("HA2-3_Oficina", "0.5") +
           semana("W", "\"HA2_Oficina\", \"HABITACION_1\", \"HA2-3_Oficina\"") + anual("A", "12", "31", "\"W\""),
       {"Oficina", "HABITACION_1", "Oficina"}, {{0, 0}, {1, 1}, {2, 2}, {6, 2}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    HorarioAnual* h = leer(c.fichero, "A");
    ASSERT_NE(h, nullptr);
    const auto s = slots(*h);
    for (std::size_t i = 0; i < c.slots.size(); ++i) EXPECT_EQ(s[i], c.slots[i]) << "slot " << i;
    for (auto [j, slot] : c.dias) EXPECT_EQ(h->dameSlotDia(j), slot) << "day " << j;
    bdHorariosAnuales::dameInstancia(3)->vaciar();
  }
  // Slot values are the day profiles in percent.
  HorarioAnual* h = leer(kDiasBase + anual("A", "12", "31", "\"W1\""), "A");
  EXPECT_FLOAT_EQ(h->dameValoresSlot(0)[12], 100.0f);
  EXPECT_FLOAT_EQ(h->dameValor(5, 3), 0.0f);
}

TEST_F(HorariosAnuales, ADayListStartingWithARepeatMarkEndsTheFirstPeriodAtTheYearsEnd) {
  HorarioAnual* h = leer(kDiasBase + anual("A", "6, 12", "&d, 31", "\"W1\", \"W2\""), "A");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->dameMesesFin().front(), 12);
  EXPECT_EQ(h->dameDiasFin().front(), 31);
  EXPECT_EQ(h->dameSlotDia(200), 0);
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El schedule esta mal definido");
}

// A period end that is no date of the year is noted with its record and key
// (the engine refuses the same schedule), and the end of the year is taken
// in its place; the ends in range stay.
TEST_F(HorariosAnuales, AnEndThatIsNoDateIsNotedAndTheYearsEndTaken) {
  struct Caso {
    const char* meses;
    const char* dias;
    std::vector<int> mesesFin, diasFin;
    const char* nota;
  };
  const Caso casos[] = {
      {"13, 12", "30, 31", {12, 12}, {30, 31}, "\"A\", MONTH = 13: fuera de [1, 12], valor por defecto: 12"},
      {"0, 12", "30, 31", {12, 12}, {30, 31}, "\"A\", MONTH = 0: fuera de [1, 12], valor por defecto: 12"},
      {"-6, 12", "30, 31", {12, 12}, {30, 31}, "\"A\", MONTH = -6: fuera de [1, 12], valor por defecto: 12"},
      {"6, 12", "40, 31", {6, 12}, {31, 31}, "\"A\", DAY = 40: fuera de [0, 31], valor por defecto: 31"},
      {"6, 12", "-1, 31", {6, 12}, {31, 31}, "\"A\", DAY = -1: fuera de [0, 31], valor por defecto: 31"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.meses) + " / " + c.dias);
    campos::tomarRechazos();
    HorarioAnual* h = leer(kDiasBase + anual("A", c.meses, c.dias, "\"W1\", \"W2\""), "A");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->dameMesesFin(), c.mesesFin);
    EXPECT_EQ(h->dameDiasFin(), c.diasFin);
    EXPECT_EQ(campos::tomarRechazos(), std::vector<std::string>{c.nota});
    bdHorariosAnuales::dameInstancia(3)->vaciar();
  }
  // Day 0 (older files) and 31 are ends of the year's months.
  campos::tomarRechazos();
  ASSERT_NE(leer(kDiasBase + anual("A", "10, 12", "0, 31", "\"W1\", \"W2\""), "A"), nullptr);
  EXPECT_TRUE(campos::tomarRechazos().empty());
}

// The example of a laboratory: one profile all year.
TEST_F(HorariosAnuales, GoldenSetOfAScheduleWithOneProfile) {
  HorarioAnual h("Lab");
  h.ponNombreSlot(0, "Lab");
  std::array<float, 24> v;
  v.fill(100.0f);
  h.ponValoresSlot(0, v);
  std::string unos = "1.00";
  for (int i = 1; i < 24; ++i) unos += ", 1.00";
  EXPECT_EQ(texto([&](std::ostream& f) { h.escribirBDLConjunto(f, 0); }),
            "\"HA0_Lab\" = DAY-SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    GROUP = Internas\n"
            "    INDEX = 0\n"
            "    VALUES  = ( " + unos + ")\n"
            "    ..\n"
            "  \"HA0_HS0\" = WEEK-SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    DAY-SCHEDULES = ( \"HA0_Lab\",\n"
            "                      \"HA0_Lab\",\n"
            "                      \"HA0_Lab\",\n"
            "                      \"HA0_Lab\",\n"
            "                      \"HA0_Lab\",\n"
            "                      \"HA0_Lab\",\n"
            "                      \"HA0_Lab\")\n"
            "    ..\n"
            "\"Lab\" = SCHEDULE-PD\n"
            "    TYPE  = FRACTION\n"
            "    GROUP = Internas\n"
            "    MONTH = ( 12)\n"
            "    DAY   = ( 31)\n"
            "    WEEK-SCHEDULES = ( \"HA0_HS0\")\n"
            "    ..\n");

  // The sibling program's form: no GROUP or INDEX, values four lines of six.
  const std::string m = texto([&](std::ostream& f) { h.escribirBDLConjuntoMurvane(f, 0); });
  EXPECT_EQ(m.find("GROUP"), std::string::npos);
  EXPECT_EQ(m.find("INDEX"), std::string::npos);
  EXPECT_NE(m.find("( 1.00, 1.00, 1.00, 1.00, 1.00, 1.00\n, 1.00"), std::string::npos) << m;

  // The peak-load form: one period ending on 17 June.
  const std::string p = texto([&](std::ostream& f) { h.escribirBDLConjuntoPunta(f, 0); });
  EXPECT_NE(p.find("    MONTH = ( 6)\n    DAY   = ( 17)\n"), std::string::npos) << p;

  // In the peak-load edition a schedule that no condition uses writes nothing.
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  EXPECT_EQ(texto([&](std::ostream& f) { h.escribirBDLConjunto(f, 0); }), "");
  h.ponAtributoLogico("Utilizado", true);
  EXPECT_NE(texto([&](std::ostream& f) { h.escribirBDLConjunto(f, 0); }), "");
}

TEST_F(HorariosAnuales, PeriodsEndOnRealDates) {
  struct Caso {
    const char* que;
    int cambio;       // first day of the second profile (0-based)
    int ultimoDia;    // slot of day 365
    const char* meses;
    const char* dias;
    const char* semanas;
  };
  const Caso casos[] = {
      // Weeks 0-21 and 22-51: the first period ends with week 21, 3 June.
      {"two seasons", 154, 1, "( 6, 12)", "( 3, 31)", "( \"HA0_HS0\",\n                       \"HA0_HS1\")"},
      // Week 39 starts on 1 October: the summer ends on 30 September, not
      // on "October 0", which the engine refuses.
      {"a season to 30 September", 273, 1, "( 9, 12)", "( 30, 31)", nullptr},
      // Day 365 on a profile that no week has on Monday.
      {"a last day of its own", 400, 2, "( 12, 12)", "( 30, 31)",
       "( \"HA0_HS0\",\n                       \"HA0_HS1\")"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    HorarioAnual h("A");
    h.ponNombreSlot(0, "Uno");
    h.ponNombreSlot(1, "Dos");
    h.ponNombreSlot(2, "Tres");
    for (int j = 0; j < 365; ++j) h.ponSlotDia(j, j >= c.cambio ? 1 : 0);
    h.ponSlotDia(364, c.ultimoDia);
    const std::string r = texto([&](std::ostream& f) { h.escribirBDLConjunto(f, 0); });
    EXPECT_NE(r.find(std::string("    MONTH = ") + c.meses + "\n    DAY   = " + c.dias + "\n"),
              std::string::npos)
        << r;
    if (c.semanas) {
      EXPECT_NE(r.find(std::string("WEEK-SCHEDULES = ") + c.semanas), std::string::npos) << r;
    }
    std::vector<std::string> dias;
    h.dameAtributoLista("Dia", dias);
    EXPECT_EQ(dias.back(), "31.00");
  }
}

TEST_F(HorariosAnuales, KindsWriteTheirWordsAndDecimals) {
  struct Caso {
    const char* tipo;
    const char* grupo;
    float valor;
    const char* tipoEscrito;
    const char* grupoEscrito;
    const char* valorEscrito;
  };
  const Caso casos[] = {
      {"TEMPERATURA", "Temperaturas", 20.5f, "TEMPERATURE", "Temperaturas", "( 20.5, 20.5"},
      {"TEMPERATURE", "Internas", 20.5f, "TEMPERATURE", "Temperaturas", "( 20.5, 20.5"},
      {"ON/OFF", "Equipos", 1.0f, "ON/OFF", "Equipos", "( 1, 1"},
      {"FRACCIÓN", "Ventilación", 50.0f, "FRACTION", "Ventilación", "( 0.50, 0.50"},
      {"FRACCION", "Internas", 50.0f, "FRACTION", "Internas", "( 0.50, 0.50"},
      {"FRACTION", "Equipos", 50.0f, "FRACTION", "Internas", "( 0.50, 0.50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    HorarioAnual h("A");
    h.ponAtributoTexto("Tipo", c.tipo);
    h.ponAtributoTexto("Grupo", c.grupo);
    h.ponNombreSlot(0, "P");
    std::array<float, 24> v;
    v.fill(c.valor);
    h.ponValoresSlot(0, v);
    const std::string r = texto([&](std::ostream& f) { h.escribirBDLConjunto(f, 1); });
    EXPECT_NE(r.find(std::string("TYPE  = ") + c.tipoEscrito + "\n    GROUP = " + c.grupoEscrito + "\n"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(c.valorEscrito), std::string::npos) << r;
  }
}

// A schedule of three profiles, two of them under one name, with a summer
// season, survives writing and reading back.
TEST_F(HorariosAnuales, WriteReadRoundTrip) {
  HorarioAnual h("Oficina 8-18");
  h.ponAtributoTexto("Tipo", "FRACCIÓN");
  const std::string nombres[3] = {"Laborable", "Festivo", "Laborable"};
  const int slotsUsados[3] = {0, 2, 5};
  for (int k = 0; k < 3; ++k) {
    std::array<float, 24> v{};
    for (int hora = 0; hora < 24; ++hora) v[hora] = static_cast<float>((hora * 7 + k * 13) % 101);
    h.ponNombreSlot(slotsUsados[k], nombres[k]);
    h.ponValoresSlot(slotsUsados[k], v);
  }
  for (int j = 0; j < 365; ++j) {
    const bool verano = j >= 181 && j < 273;  // July to September
    const bool finDeSemana = j % 7 >= 5;
    h.ponSlotDia(j, finDeSemana ? 2 : (verano ? 5 : 0));
  }
  std::ostringstream f;
  h.escribirBDLConjunto(f, 7);
  // Each profile has a record of its own, the repeated name too.
  EXPECT_NE(f.str().find("\"HA7_Laborable\" = DAY-SCHEDULE-PD"), std::string::npos);
  EXPECT_NE(f.str().find("\"HA7-5_Laborable\" = DAY-SCHEDULE-PD"), std::string::npos);

  HorarioAnual* leido = leer(f.str(), "Oficina 8-18");
  ASSERT_NE(leido, nullptr);
  for (int j = 0; j < 365; ++j) ASSERT_EQ(leido->dameSlotDia(j), h.dameSlotDia(j)) << "day " << j;
  for (int i = 0; i < HorarioAnual::kSlots; ++i) {
    EXPECT_EQ(leido->dameNombreSlot(i), h.dameNombreSlot(i));
    if (!h.slotEnUso(i)) continue;
    // Written as fractions with two decimals: whole percentages come back.
    for (int hora = 0; hora < 24; ++hora)
      EXPECT_NEAR(leido->dameValoresSlot(i)[hora], h.dameValoresSlot(i)[hora], 1e-4) << "slot " << i;
  }
  EXPECT_EQ(leido->dameTipoHorario(), TipoHorario::Fraccion);
  EXPECT_EQ(leido->dameMesesFin(), h.dameMesesFin());
  EXPECT_EQ(leido->dameDiasFin(), h.dameDiasFin());
}

TEST_F(HorariosAnuales, StoreLineRoundTrip) {
  HorarioAnual h("DÍA de obra");
  h.ponAtributoTexto("Tipo", "TEMPERATURA");
  h.ponNombreSlot(0, "Mañana fría");
  h.ponNombreSlot(2, "DÍA festivo");
  std::array<float, 24> v{};
  v.fill(21.5f);
  h.ponValoresSlot(2, v);
  for (int j = 0; j < 365; ++j) h.ponSlotDia(j, j % 3 == 0 ? 2 : 0);
  std::string linea;
  h.escribirLinea(linea);
  EXPECT_EQ(linea.rfind("\"DÍA de obra\" TEMPERATURA 2 0 \"Mañana fría\" ", 0), 0u) << linea;
  HorarioAnual otra("x");
  otra.leerLinea(linea);
  EXPECT_EQ(otra.dameNombre(), "DÍA de obra");
  EXPECT_EQ(otra.dameNombreSlot(0), "Mañana fría");
  EXPECT_EQ(otra.dameNombreSlot(2), "DÍA festivo");
  EXPECT_EQ(otra.dameValoresSlot(2), v);
  for (int j = 0; j < 365; ++j) ASSERT_EQ(otra.dameSlotDia(j), h.dameSlotDia(j));
}

TEST_F(HorariosAnuales, AttributesAndInfiltrationProfiles) {
  HorarioAnual h("A");
  std::string t = "x";
  h.dameAtributoTexto("Tipo", t);
  EXPECT_EQ(t, "FRACCIÓN");
  h.dameAtributoTexto("Grupo", t);
  EXPECT_EQ(t, "Internas");
  {
    plataforma::FallosGrabados fallos;
    h.dameAtributoTexto("Otro", t);
    EXPECT_EQ(fallos.vistos().size(), 1u);
  }
  EXPECT_EQ(t, "Internas");
  EXPECT_EQ(avisos.ultimo().texto, "Atributo erroneo pedido a horario anual");

  h.ponAtributoReal("HR", 2.0f);
  EXPECT_FLOAT_EQ(h.dameValoresSlot(1)[0], 200.0f);
  EXPECT_FLOAT_EQ(h.dameValoresSlot(1)[8], 100.0f);
  EXPECT_FLOAT_EQ(h.dameValoresSlot(0)[3], 100.0f);
  h.ponAtributoReal("HR", 0.0f);
  EXPECT_FLOAT_EQ(h.dameValoresSlot(1)[0], 40000.0f);

  h.ponAtributoLista("Mes", {"6", "200", "x"});
  EXPECT_EQ(h.dameMesesFin(), (std::vector<int>{6, 3, 3}));

  HorarioAnual copia("B");
  copia.copiarAtributosDe(&h);
  EXPECT_EQ(copia.dameNombre(), "B");
  EXPECT_FLOAT_EQ(copia.dameValoresSlot(1)[0], 40000.0f);
}

TEST(FechasHorario, DayNumbersAndDates) {
  int m = 0, d = 0;
  HorarioAnual::fechaDeDia(273, m, d);
  EXPECT_EQ(m * 100 + d, 1000);
  HorarioAnual::fechaDeDia(365, m, d);
  EXPECT_EQ(m * 100 + d, 1231);
  HorarioAnual::fechaRealDeDia(273, m, d);
  EXPECT_EQ(m * 100 + d, 930);
  HorarioAnual::fechaRealDeDia(31, m, d);
  EXPECT_EQ(m * 100 + d, 131);
  HorarioAnual::fechaRealDeDia(154, m, d);
  EXPECT_EQ(m * 100 + d, 603);
  EXPECT_EQ(HorarioAnual::diaDeFecha(0, 10), 273);
  EXPECT_EQ(HorarioAnual::diaDeFecha(30, 9), 273);
  EXPECT_EQ(HorarioAnual::diaDeFecha(31, 1), 31);
}

// The engine reads the record sets: a heating season that ends on
// 30 September and a schedule whose last day has a profile of its own.
class HorariosEnMotor : public pruebas::EntradaMotor {};

TEST_F(HorariosEnMotor, TheEngineReadsASeasonChangingOnTheFirstOfOctober) {
  HorarioAnual h("Temporada");
  h.ponNombreSlot(0, "Verano");
  h.ponNombreSlot(1, "Invierno");
  std::array<float, 24> v0{}, v1{};
  v0.fill(50.0f);
  v1.fill(100.0f);
  h.ponValoresSlot(0, v0);
  h.ponValoresSlot(1, v1);
  for (int j = 0; j < 365; ++j) h.ponSlotDia(j, j >= 273 ? 1 : 0);
  HorarioAnual t("Consigna");
  t.ponAtributoTexto("Tipo", "TEMPERATURA");
  t.ponNombreSlot(0, "Dia");
  t.ponNombreSlot(3, "Ultimo");
  std::array<float, 24> c{};
  for (int hora = 0; hora < 24; ++hora) c[hora] = hora < 8 ? 17.0f : 20.5f;
  t.ponValoresSlot(0, c);
  std::array<float, 24> u{};
  u.fill(15.0f);
  t.ponValoresSlot(3, u);
  t.ponSlotDia(364, 3);
  std::ostringstream f;
  h.escribirBDLConjunto(f, 0);
  t.escribirBDLConjunto(f, 1);
  ASSERT_NO_THROW(preparar(f.str()));

  const float* a = horarios_->dameValores("\"Temporada\"");
  EXPECT_FLOAT_EQ(a[24 * 272 + 12], 0.5f);  // 30 September
  EXPECT_FLOAT_EQ(a[24 * 273], 1.0f);       // 1 October
  EXPECT_FLOAT_EQ(a[24 * 364 + 23], 1.0f);
  const float* b = horarios_->dameValores("\"Consigna\"");
  EXPECT_FLOAT_EQ(b[24 * 100 + 7], 17.0f);
  EXPECT_FLOAT_EQ(b[24 * 100 + 8], 20.5f);
  EXPECT_FLOAT_EQ(b[24 * 363 + 8], 20.5f);
  EXPECT_FLOAT_EQ(b[24 * 364 + 8], 15.0f);  // 31 December
}

}  // namespace

namespace {

// The shipped standard libraries read without an error, and their schedules
// written as a project writes them are read by the engine.
class LibreriasEstandar : public pruebas::InstalacionModelo {};

// Each library in its hemisphere's seasons: COF.LIB heats from October to
// May and cools (with its summer nights' ventilation) from June to
// September; CONDCL.LIB heats from April to October and cools from December
// to March, the months of the Chilean localities.
TEST_F(LibreriasEstandar, TheShippedLibrariesReadWithoutError) {
  struct Estaciones {
    const char* fichero;
    std::array<bool, 12> calefaccion, refrigeracion;
  };
  const Estaciones libreria[] = {
      {"COF.LIB", {1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}},
      {"CONDCL.LIB", {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}}};
  const int primerDia[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (const Estaciones& e : libreria) {
    SCOPED_TRACE(e.fichero);
    LeerBDL l(datoInstalado(e.fichero));
    ASSERT_TRUE(l.tieneTexto());
    bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
    bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(0);
    anuales->leerBDL(&l);
    bdHorariosSemanales::dameInstancia(0)->liberar();
    bdHorariosDiarios::dameInstancia(0)->liberar();
    EXPECT_TRUE(errores().empty());
    EXPECT_EQ(avisos.cuantos(), 0u);
    EXPECT_EQ(anuales->dameNumeroHijos(), 20);

    HorarioAnual* baja = anuales->dameHorario("Residencial consigna baja");
    HorarioAnual* alta = anuales->dameHorario("Residencial consigna alta");
    HorarioAnual* ventilacion = anuales->dameHorario("Residencial ventilación");
    ASSERT_NE(baja, nullptr);
    ASSERT_NE(alta, nullptr);
    ASSERT_NE(ventilacion, nullptr);
    EXPECT_EQ(baja->dameTipoHorario(), TipoHorario::Temperatura);
    for (int m = 0; m < 12; ++m) {
      SCOPED_TRACE(m + 1);
      // The first and the last day of the month, at noon, at night and in
      // the evening.
      for (int dia : {primerDia[m], (m < 11 ? primerDia[m + 1] : 365) - 1}) {
        EXPECT_FLOAT_EQ(baja->dameValor(dia, 12), e.calefaccion[m] ? 20.0f : -100.0f);
        EXPECT_FLOAT_EQ(baja->dameValor(dia, 6), e.calefaccion[m] ? 17.0f : -100.0f);
        EXPECT_FLOAT_EQ(alta->dameValor(dia, 20), e.refrigeracion[m] ? 25.0f : 100.0f);
        EXPECT_FLOAT_EQ(ventilacion->dameValor(dia, 3), e.refrigeracion[m] ? 400.0f : 100.0f);
        EXPECT_FLOAT_EQ(ventilacion->dameValor(dia, 12), 100.0f);
      }
    }
    HorarioAnual* ocupacion = anuales->dameHorario("Residencial ocupación");
    EXPECT_FLOAT_EQ(ocupacion->dameValor(0, 10), 25.0f);  // Monday, percent
    EXPECT_FLOAT_EQ(ocupacion->dameValor(5, 10), 100.0f); // Saturday
    std::string grupo;
    ventilacion->dameAtributoTexto("Grupo", grupo);
    EXPECT_EQ(grupo, "Ventilación");
    EXPECT_FLOAT_EQ(anuales->dameHorario("Uso 8h")->dameValor(2, 8), 100.0f);
    EXPECT_FLOAT_EQ(anuales->dameHorario("Uso 8h")->dameValor(2, 16), 0.0f);
    anuales->liberar();
  }
}

class LibreriasEstandarEnMotor : public pruebas::EntradaMotor {
 protected:
  void TearDown() override {
    pruebas::destruirListasHorarios();
    pruebas::EntradaMotor::TearDown();
  }
};

TEST_F(LibreriasEstandarEnMotor, TheEngineReadsTheStandardSchedulesAsWritten) {
  FabricaObjetos::vaciar();
  Modelo::registrar();
  LeerBDL l(pruebas::datoInstalado("COF.LIB"));
  bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
  bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
  bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(0);
  anuales->leerBDL(&l);
  std::ostringstream f;
  anuales->escribirBDLProyecto(f);
  ASSERT_NO_THROW(preparar(f.str()));
  EXPECT_EQ(horarios_->numeroAnuales(), anuales->dameNumeroHijos());
  for (int i = 0; i < anuales->dameNumeroHijos(); ++i) {
    auto* h = dynamic_cast<HorarioAnual*>(anuales->dameHijo(i));
    SCOPED_TRACE(h->dameNombre());
    const float* v = horarios_->dameValores("\"" + h->dameNombre() + "\"");
    const float escala = h->dameTipoHorario() == TipoHorario::Fraccion ? 0.01f : 1.0f;
    for (int j = 0; j < 365; j += 1)
      for (int hora = 0; hora < 24; hora += 5)
        ASSERT_NEAR(v[24 * j + hora], h->dameValor(j, hora) * escala, 1e-4) << "day " << j;
  }
}

}  // namespace
