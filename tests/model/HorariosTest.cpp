// Day and week schedules: their records, attributes and store lines.
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/HorarioSemanal.h"

#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "tests/model/InstalacionModelo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Horarios : public pruebas::InstalacionModelo {
 protected:
  static std::unique_ptr<HorarioDiario> leerDiario(const std::string& cuerpo) {
    LeerBDL l = LeerBDL::desdeTexto("\"D\" = DAY-SCHEDULE-PD\n" + cuerpo + "  ..\n");
    LeerBDL registro(l, "DAY-SCHEDULE-PD", "D");
    auto d = std::make_unique<HorarioDiario>("D");
    d->leerBDL(&registro);
    return d;
  }
  static std::vector<std::string> diarios(const std::string& cuerpo) {
    LeerBDL l = LeerBDL::desdeTexto("\"S\" = WEEK-SCHEDULE-PD\n" + cuerpo + "  ..\n");
    LeerBDL registro(l, "WEEK-SCHEDULE-PD", "S");
    HorarioSemanal s("S");
    s.leerBDL(&registro);
    std::vector<std::string> r{"x"};
    s.dameAtributoLista("Diarios", r);
    return r;
  }
};

TEST_F(Horarios, DayRecordsGiveTheirKindAndPercentages) {
  struct Caso {
    const char* cuerpo;
    const char* tipo;        // the editor word read back
    float h0, h1, h2, h23;   // values in memory
  };
  const Caso casos[] = {
      // Fractions become percentages; "&d" repeats; the last value runs on.
      {"  TYPE = FRACTION\n  VALUES = ( 1, &d, 0.5 )\n", "FRACCIÓN", 100, 100, 50, 50},
      // Every spelling of the fraction kind is the same kind.
      {"  TYPE = FRACCIÓN\n  VALUES = ( 0.2 )\n", "FRACCIÓN", 20, 20, 20, 20},
      {"  TYPE = FRACCION\n  VALUES = ( 0.2,0.3 )\n", "FRACCIÓN", 20, 30, 30, 30},
      // Temperatures and on/off profiles stay as they are.
      {"  TYPE = TEMPERATURE\n  VALUES = ( 20.5, 18 )\n", "TEMPERATURA", 20.5f, 18, 18, 18},
      {"  TYPE = ON/OFF\n  VALUES = ( 0, 1 )\n", "ON/OFF", 0, 1, 1, 1},
      // A value above 1000 is no fraction: it takes the hour before.
      {"  TYPE = FRACTION\n  VALUES = ( 0.5, 2000, 0.1 )\n", "FRACCIÓN", 50, 50, 10, 10},
      // No VALUES: the values stay.
      {"  TYPE = TEMPERATURE\n", "TEMPERATURA", 0, 0, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    auto pd = leerDiario(c.cuerpo);
    HorarioDiario& d = *pd;
    std::string tipo;
    d.dameAtributoTexto("Tipo", tipo);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_FLOAT_EQ(d.dameValores()[0], c.h0);
    EXPECT_FLOAT_EQ(d.dameValores()[1], c.h1);
    EXPECT_FLOAT_EQ(d.dameValores()[2], c.h2);
    EXPECT_FLOAT_EQ(d.dameValores()[23], c.h23);
    EXPECT_FALSE(d.estaMalDefinido());
  }
}

// A value outside its profile's rule (the engine's: a fraction up to 100
// times the full value, a temperature within -100 and 100 °C, on/off 0 or
// 1 only) keeps the hour's value and is noted, with the record and the
// hour, for the file's reader.
TEST_F(Horarios, DayValuesOutsideTheirProfileAreRefusedAndNoted) {
  campos::tomarRechazos();
  struct Caso {
    const char* cuerpo;
    float h0, h1, h2;
    const char* nota;
  };
  const Caso casos[] = {
      {"  TYPE = FRACTION\n  VALUES = ( 0.5, -1e30, 0.1 )\n", 50, 0, 10, "\"D\", VALUES hora 2 = -1e+30: fuera de [0, 100]"},
      {"  TYPE = FRACTION\n  VALUES = ( 0.5, -0.2, 0.1 )\n", 50, 0, 10, "\"D\", VALUES hora 2 = -0.2: fuera de [0, 100]"},
      {"  TYPE = FRACTION\n  VALUES = ( 0.5, 150, 0.1 )\n", 50, 0, 10, "\"D\", VALUES hora 2 = 150: fuera de [0, 100]"},
      {"  TYPE = TEMPERATURE\n  VALUES = ( 20, 1e30, 21 )\n", 20, 0, 21, "\"D\", VALUES hora 2 = 1e+30: fuera de [-100, 100]"},
      {"  TYPE = TEMPERATURE\n  VALUES = ( 20, 150, 21 )\n", 20, 0, 21, "\"D\", VALUES hora 2 = 150: fuera de [-100, 100]"},
      {"  TYPE = ON/OFF\n  VALUES = ( 1, 5, 0 )\n", 1, 0, 0, "\"D\", VALUES hora 2 = 5: admite 0 o 1"},
      {"  TYPE = ON/OFF\n  VALUES = ( 1, 0.5, 0 )\n", 1, 0, 0, "\"D\", VALUES hora 2 = 0.5: admite 0 o 1"},
      {"  TYPE = TEMPERATURE\n  VALUES = ( 20, 12abc, 21 )\n", 20, 0, 21, "\"D\", VALUES = 12abc: no es un número"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    auto d = leerDiario(c.cuerpo);
    EXPECT_FLOAT_EQ(d->dameValores()[0], c.h0);
    EXPECT_FLOAT_EQ(d->dameValores()[1], c.h1);
    EXPECT_FLOAT_EQ(d->dameValores()[2], c.h2);
    const std::vector<std::string> notas = campos::tomarRechazos();
    ASSERT_FALSE(notas.empty());
    EXPECT_EQ(notas[0], c.nota);
  }
}

TEST_F(Horarios, DayRecordStartingWithARepeatMarkIsMalformed) {
  auto pd = leerDiario("  TYPE = FRACTION\n  INDEX = 4\n  VALUES = ( &d, 0.5 )\n");
  HorarioDiario& d = *pd;
  EXPECT_TRUE(d.estaMalDefinido());
  EXPECT_FLOAT_EQ(d.dameValores()[1], 0.0f);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("esta mal definido"), std::string::npos);
  EXPECT_EQ(d.dameIndice(), 4);
  EXPECT_TRUE(d.tieneIndiceLeido());
}

TEST_F(Horarios, DayRecordFormAndValuesAttribute) {
  auto pd = leerDiario("  TYPE = FRACTION\n  VALUES = ( 0.25 )\n");
  HorarioDiario& d = *pd;
  std::vector<std::string> valores{"x"};
  d.dameAtributoLista("Valores", valores);
  ASSERT_EQ(valores.size(), 24u);
  EXPECT_EQ(valores[0], "25");
  // The record form writes fractions under the record word, so that it
  // reads back as it was.
  const std::string r = texto([&](std::ostream& f) { d.escribirBDL(f); });
  EXPECT_EQ(r.substr(0, r.find("VALUES")), "\"D\" = DAY-SCHEDULE-PD\n    TYPE  = FRACTION\n    ");
  EXPECT_NE(r.find("VALUES = ( 0.250000, 0.250000 , "), std::string::npos) << r;
  LeerBDL l = LeerBDL::desdeTexto(r);
  LeerBDL registro(l, "DAY-SCHEDULE-PD", "D");
  HorarioDiario otra("D");
  otra.leerBDL(&registro);
  EXPECT_EQ(otra.dameValores(), d.dameValores());

  // Setting values takes at most 24 entries.
  d.ponAtributoLista("Valores", std::vector<std::string>(30, "7.5"));
  EXPECT_FLOAT_EQ(d.dameValores()[23], 7.5f);
}

TEST_F(Horarios, WeekRecordsNameSevenDays) {
  using V = std::vector<std::string>;
  EXPECT_EQ(diarios("  DAY-SCHEDULES = ( \"A\", \"B\", \"C\" )\n"), (V{"A", "B", "C", "C", "C", "C", "C"}));
  EXPECT_EQ(diarios("  TYPE = FRACTION\n"), V{});
  EXPECT_EQ(diarios("  DAY-SCHEDULES = ( \"1\", \"2\", \"3\", \"4\", \"5\", \"6\", \"7\", \"8\", \"9\" )\n"),
            (V{"1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(Horarios, StoreLinesKeepNamesWithBlanksAndAccents) {
  HorarioDiario d("DÍA de verano");
  std::array<float, 24> v{};
  for (int h = 0; h < 24; ++h) v[h] = static_cast<float>(h) * 2.5f;
  d.ponValores(v);
  d.ponAtributoTexto("Tipo", "TEMPERATURA");
  std::string linea;
  d.escribirLinea(linea);
  EXPECT_EQ(linea.rfind("\"DÍA de verano\" TEMPERATURA 32768.000000 0.000000 2.500000 ", 0), 0u) << linea;
  HorarioDiario leido("x");
  leido.leerLinea(linea);
  EXPECT_EQ(leido.dameNombre(), "DÍA de verano");
  EXPECT_EQ(leido.dameTipoHorario(), TipoHorario::Temperatura);
  EXPECT_EQ(leido.dameValores(), v);
  EXPECT_EQ(d.dameNombre(), "DÍA de verano");

  // A line of an older store: the name as one token, blanks coded.
  HorarioDiario antiguo("x");
  antiguo.leerLinea("OficinaÍma\xC3\x8D" "ana FRACCIÓN 32768.000000 50.000000 25.000000");
  EXPECT_EQ(antiguo.dameNombre(), "Oficina ma ana");
  EXPECT_FLOAT_EQ(antiguo.dameValores()[1], 25.0f);

  HorarioSemanal s("Semana tipo");
  s.ponAtributoLista("Diarios", {"Día laborable", "DÍA festivo"});
  std::string ls;
  s.escribirLinea(ls);
  HorarioSemanal s2("x");
  s2.leerLinea(ls);
  EXPECT_EQ(s2.dameNombre(), "Semana tipo");
  EXPECT_EQ(s2.dameDiarios(), (std::vector<std::string>{"Día laborable", "DÍA festivo"}));
}

}  // namespace
