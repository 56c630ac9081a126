#include "engine/input/ListaSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Global2.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::ListaSchedule;

std::string diario(const std::string& nombre, const std::string& valores) {
  return "\"" + nombre + "\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( " + valores + ")\n  ..\n";
}

std::string semanal(const std::string& nombre, const std::vector<std::string>& dias) {
  std::string lista;
  for (const auto& d : dias) lista += (lista.empty() ? "\"" : ", \"") + d + "\"";
  return "\"" + nombre + "\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( " + lista + ")\n  ..\n";
}

std::string anual(const std::string& nombre, const std::string& meses, const std::string& dias,
                  const std::vector<std::string>& semanas) {
  std::string lista;
  for (const auto& s : semanas) lista += (lista.empty() ? "\"" : ", \"") + s + "\"";
  return "\"" + nombre + "\" = SCHEDULE-PD\n  TYPE  = FRACTION\n  MONTH = ( " + meses + ")\n  DAY   = ( " +
         dias + ")\n  WEEK-SCHEDULES = ( " + lista + ")\n  ..\n";
}

// Seven day schedules of the constant values 0 to 6 and a week of them, so
// that every value tells the week day it comes from.
std::string semanaNumerada() {
  std::string t;
  for (int k = 0; k < 7; ++k) t += diario("K" + std::to_string(k), std::to_string(k));
  return t + semanal("SEMANA", {"K0", "K1", "K2", "K3", "K4", "K5", "K6"});
}

class ListaScheduleTest : public pruebas::EntradaMotor {};

TEST_F(ListaScheduleTest, ExpandsWeekAndAnnualSchedulesHourByHour) {
  // Three periods: to 31 May, to 30 September and to 31 December.  The
  // first and last use week W1 (D1 on week day 0, D2 on every other day),
  // the summer uses W2 (D3 every day).
  std::string entrada = diario("D1", "0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, "
                                     "21, 22, 23") +
                        diario("D2", "0.5") + diario("D3", "1, &d, 3") + semanal("W1", {"D1", "D2"}) +
                        semanal("W2", {"D3"}) + anual("A", "5, 9, 12", "31, 30, 31", {"W1", "W2", "W1"});
  preparar(entrada);

  // The hand-made table: 31 May is day 150 and 30 September day 272.
  std::vector<float> esperado;
  for (int d = 0; d < 365; ++d) {
    for (int h = 0; h < 24; ++h) {
      if (d > 150 && d <= 272) esperado.push_back(h < 2 ? 1.0f : 3.0f);
      else if (d % 7 == 0) esperado.push_back(static_cast<float>(h));
      else esperado.push_back(0.5f);
    }
  }
  const float* v = horarios_->dameValores("\"A\"");
  ASSERT_EQ(global_->numeroHoras, 8760);
  for (int k = 0; k < 8760; ++k) ASSERT_EQ(v[k], esperado[k]) << "hour " << k;

  EXPECT_EQ(horarios_->damePeriodo(150, 0), 0);
  EXPECT_EQ(horarios_->damePeriodo(151, 0), 1);  // 1 June
  EXPECT_EQ(horarios_->damePeriodo(364, 0), 2);
}

TEST_F(ListaScheduleTest, ADayAfterTheLastPeriodUsesTheLastPeriod) {
  preparar(diario("UNO", "1") + diario("DOS", "2") + semanal("S1", {"UNO"}) + semanal("S2", {"DOS"}) +
           anual("A", "3, 6", "31, 30", {"S1", "S2"}));
  EXPECT_EQ(horarios_->damePeriodo(200, 0), 1);
  const float* v = horarios_->dameValores("\"A\"");
  EXPECT_EQ(v[24 * 89], 1.0f);   // 31 March
  EXPECT_EQ(v[24 * 90], 2.0f);   // 1 April
  EXPECT_EQ(v[24 * 364], 2.0f);  // 31 December, after 30 June
}

// The DAY list counts the periods: months and week schedules listed beyond
// it are not used, and a year of 256 periods, the most a list holds, reads.
TEST_F(ListaScheduleTest, TheDaysCountThePeriods) {
  std::string meses, dias;
  std::vector<std::string> semanas;
  for (int p = 0; p < ListaSchedule::maxPeriodos; ++p) {
    meses += std::string(p ? ", " : "") + (p < 200 ? "1" : "12");
    dias += std::string(p ? ", " : "") + (p < 200 ? "31" : "30");
    semanas.push_back(p % 2 ? "S2" : "S1");
  }
  preparar(diario("UNO", "1") + diario("DOS", "2") + semanal("S1", {"UNO"}) + semanal("S2", {"DOS"}) +
           anual("A", "3, 6, 9, 12", "31, 30", {"S1", "S2", "S1", "S2"}) + anual("B", meses, dias, semanas));
  ASSERT_EQ(horarios_->mesesFin[0].size(), 2u);
  EXPECT_EQ(horarios_->dameValores("\"A\"")[24 * 364], 2.0f);  // after 30 June: the second period's
  ASSERT_EQ(horarios_->mesesFin[1].size(), 256u);
  // 1 January to 31 January in the first period; then the last one, which
  // ends on 30 December, holds 31 December too.
  EXPECT_EQ(horarios_->damePeriodo(30, 1), 0);
  EXPECT_EQ(horarios_->damePeriodo(364, 1), 255);
  EXPECT_EQ(horarios_->dameValores("\"B\"")[24 * 364], 2.0f);
}

TEST_F(ListaScheduleTest, SeriesStartAtTheRunsFirstHour) {
  // February only: the first simulated hour is hour 744 of the year.
  preparar("START-DAY = 1\nSTART-MONTH = 2\nEND-DAY = 28\nEND-MONTH = 2\n" + semanaNumerada() +
           anual("A", "12", "31", {"SEMANA"}));
  ASSERT_EQ(global_->primeraHora, 744);
  ASSERT_EQ(global_->numeroHoras, 672);
  const float* v = horarios_->dameValores("\"A\"");
  EXPECT_EQ(v[0], 31 % 7);    // 1 February is day 31 of the year
  EXPECT_EQ(v[24], 32 % 7);   // hour 768
  EXPECT_EQ(v[671], 58 % 7);  // 28 February, last hour
}

TEST_F(ListaScheduleTest, CalendarConversions) {
  EXPECT_EQ(ListaSchedule::dameDiaDelAno(0, 0), 0);
  EXPECT_EQ(ListaSchedule::dameDiaDelAno(2, 0), 59);    // 1 March
  EXPECT_EQ(ListaSchedule::dameDiaDelAno(11, 30), 364);  // 31 December
  int mes = -1, dia = -1;
  ListaSchedule::dameMesDia(59, mes, dia);
  EXPECT_EQ(mes, 2);
  EXPECT_EQ(dia, 0);
  ListaSchedule::dameMesDia(30, mes, dia);
  EXPECT_EQ(mes, 0);
  EXPECT_EQ(dia, 30);
  ListaSchedule::dameMesDia(364, mes, dia);
  EXPECT_EQ(mes, 11);
  EXPECT_EQ(dia, 30);
  EXPECT_EQ(ListaSchedule::dameDiaSemana(7), 0);
  EXPECT_EQ(ListaSchedule::dameDiaSemana(13), 6);
}

TEST_F(ListaScheduleTest, NamesCompareWithTheirQuotes) {
  // "UNO DOS" and "UNO  DOS" are different names; a reference without quotes
  // names no schedule.
  preparar(diario("X", "1") + diario("Y", "2") + semanal("SX", {"X"}) + semanal("SY", {"Y"}) +
           anual("UNO DOS", "12", "31", {"SX"}) + anual("UNODOS", "12", "31", {"SY"}));
  EXPECT_EQ(horarios_->dameValores("\"UNO DOS\"")[0], 1.0f);
  EXPECT_EQ(horarios_->dameValores("\"UNODOS\"")[0], 2.0f);
  EXPECT_PARADA(horarios_->dameValores("UNODOS"), "No se encuentra: UNODOS");
}

TEST_F(ListaScheduleTest, FaultyDefinitionsStopTheRunNamingWhatIsWrong) {
  const auto largo = [](const std::string& valor) {
    std::string t = valor;
    for (int k = 1; k < 257; ++k) t += ", " + valor;
    return t;
  };
  const std::string dia = diario("D", "1");
  const std::string semana = semanal("S", {"D"});
  struct Caso {
    const char* que;
    std::string entrada;
    const char* texto;
  } casos[] = {
      {"day without values", "\"D\" = DAY-SCHEDULE-PD\n  TYPE = FRACTION\n  ..\n" + semana +
                                 anual("A", "12", "31", {"S"}),
       "Error leyendo schedule diario \"D\""},
      {"values starting with &d", diario("D", "&d, 1") + semana + anual("A", "12", "31", {"S"}),
       "El schedule VALUES esta mal definido"},
      {"week without days", dia + "\"S\" = WEEK-SCHEDULE-PD\n  TYPE = FRACTION\n  ..\n" +
                                anual("A", "12", "31", {"S"}),
       "Error leyendo schedule semanal \"S\""},
      {"unknown day schedule", dia + semanal("S", {"D", "OTRO"}) + anual("A", "12", "31", {"S"}),
       "No se encuentra el schedule diario \"OTRO\""},
      {"unknown week schedule", dia + semana + anual("A", "6, 12", "30, 31", {"S", "NADA"}),
       "No se encuentra el schedule semanal \"NADA\""},
      {"annual without weeks", dia + semana + "\"A\" = SCHEDULE-PD\n  MONTH = ( 12)\n  DAY = ( 31)\n  ..\n",
       "Error leyendo schedule anual \"A\""},
      {"annual without months", dia + semana + "\"A\" = SCHEDULE-PD\n  DAY = ( 31)\n  WEEK-SCHEDULES = ( \"S\")\n  ..\n",
       "Error leyendo meses en schedule anual \"A\""},
      {"annual without days", dia + semana + "\"A\" = SCHEDULE-PD\n  MONTH = ( 12)\n  WEEK-SCHEDULES = ( \"S\")\n  ..\n",
       "Error leyendo dias en schedule anual \"A\""},
      {"fewer months than periods", dia + semana + anual("A", "12", "30, 31", {"S", "S"}),
       "Error leyendo meses en schedule anual \"A\""},
      {"fewer weeks than periods", dia + semana + anual("A", "6, 12", "30, 31", {"S"}),
       "Error leyendo schedule anual \"A\""},
      {"month outside the year", dia + semana + anual("A", "13", "31", {"S"}),
       "\"A\" MONTH fuera de rango: 13 (admite de 1 a menos de 13)"},
      {"month of 1e30", dia + semana + anual("A", "6, 1e30", "30, 31", {"S", "S"}),
       "\"A\" MONTH fuera de rango: 1e+30"},
      {"day outside the month", dia + semana + anual("A", "12", "0", {"S"}),
       "\"A\" DAY fuera de rango: 0 (admite de 1 a menos de 32)"},
      {"day of -1e30", dia + semana + anual("A", "12", "-1e30", {"S"}),
       "\"A\" DAY fuera de rango: -1e+30"},
      // More periods than a list holds (the input's check names the line).
      {"257 periods", dia + semana + anual("A", largo("12"), largo("31"), std::vector<std::string>(257, "S")),
       "Error leyendo schedule anual \"A\": WEEK-SCHEDULES tiene 257 entradas (admite hasta 256)"},
      {"257 end days", dia + semana + anual("A", "12", largo("31"), {"S"}),
       "Error leyendo dias en schedule anual \"A\": DAY tiene 257 entradas (admite hasta 256)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    EXPECT_PARADA(preparar(c.entrada), c.texto);
  }
}

// Each type of day schedule has its range: a fraction (or multiplier) never
// negative and at most 100, so that an infiltration schedule that multiplies
// its air changes fourfold stays; a temperature within -100 and 100 C, the
// ends included (how a set point is switched off); a flag 0 or 1; without a
// type, the widest of them.
TEST_F(ListaScheduleTest, DayValuesStayWithinTheRangeOfTheirType) {
  const auto dia = [](const std::string& tipo, const std::string& valores) {
    return "\"D\" = DAY-SCHEDULE-PD\n" + (tipo.empty() ? std::string() : "  TYPE = " + tipo + "\n") +
           "  VALUES = ( " + valores + ")\n  ..\n" + semanal("S", {"D"}) + anual("A", "12", "31", {"S"});
  };
  const struct {
    std::string tipo, valores;
    const char* texto;  // null: accepted
  } casos[] = {
      {"FRACTION", "0, 1, 4, 100", nullptr},
      {"MULTIPLIER", "2.38095", nullptr},
      {"TEMPERATURE", "-100, 20, 100", nullptr},
      {"ON/OFF", "0, 1", nullptr},
      {"", "-100, 100", nullptr},
      {"FRACTION", "1, -0.1", "El schedule diario \"D\" (TYPE = FRACTION) tiene -0.1 en la hora 2"},
      {"FRACTION", "-1", "tiene -1 en la hora 1, fuera de rango (admite de 0 a 100)"},
      {"ON/OFF", "0.5", "(TYPE = ON/OFF) tiene 0.5 en la hora 1, fuera de rango (admite 0 o 1)"},
      // Beyond the widest of them, the values' own limit.
      {"MULTIPLIER", "101", "\"D\" VALUES fuera de rango: 101 (admite de -100 a 100)"},
      {"TEMPERATURE", "150", "\"D\" VALUES fuera de rango: 150"},
      {"", "1e30", "\"D\" VALUES fuera de rango: 1e+30"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo + " " + c.valores);
    TearDown();
    if (c.texto) EXPECT_PARADA(preparar(dia(c.tipo, c.valores)), c.texto);
    else preparar(dia(c.tipo, c.valores));
  }
}

} // namespace
