// The schedule editor's rules without its window: the year grid's cells and
// texts, the widening of its selections, the assignment, the double-click,
// and the values' limits, rounding and texts.
#include "editors/horarios/EditorHorarios.h"

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

#include "model/schedules/HorarioAnual.h"
#include "model/schedules/TipoHorario.h"
#include "platform/Numeros.h"

namespace {

using horarios::Celda;
using horarios::EditorHorarios;
using horarios::Rango;

TEST(AnioHorarios, EveryDayHasOneCellAndTheCellsReadAsACalendar) {
  for (int d = 0; d < horarios::kDias; ++d) ASSERT_EQ(horarios::diaDeCelda(horarios::celdaDeDia(d)), d);
  const std::tuple<Celda, const char*> casos[] = {
      {{1, 1}, "01 Ene"}, {{1, 53}, "31 Dic"}, {{4, 5}, "01 Feb"}, {{4, 9}, "01 Mar"},
      {{2, 53}, ""},      {{7, 53}, ""},       {{0, 0}, "Sem"},    {{3, 0}, "Mie"},
      {{0, 53}, "53"},    {{7, 0}, "Dom"}};
  for (const auto& [celda, texto] : casos)
    EXPECT_EQ(horarios::textoCelda(celda), texto) << celda.columna << "," << celda.fila;
  EXPECT_EQ(horarios::diaDeCelda({0, 3}), -1);
  EXPECT_EQ(horarios::diaDeCelda({3, 0}), -1);
  EXPECT_EQ(horarios::diaDeCelda({2, 53}), -1);
}

TEST(AnioHorarios, HeaderAndWeekPressesWidenToWholeWeekdaysAndWeeks) {
  struct Caso {
    const char* que;
    Celda pulsada;
    Celda soltada;
    Rango esperado;
  };
  const Caso casos[] = {
      {"Mie", {3, 0}, {3, 0}, {3, 1, 3, 53}},
      {"Mie to Vie", {3, 0}, {5, 0}, {3, 1, 5, 53}},
      {"week 10", {0, 10}, {0, 10}, {1, 10, 7, 10}},
      {"weeks 10 to 15", {0, 10}, {0, 15}, {1, 10, 7, 15}},
      {"week 10 up to 5", {0, 10}, {0, 5}, {1, 10, 7, 10}},
      {"a day up into the header", {4, 5}, {4, 0}, {4, 0, 4, 5}},
      {"days", {2, 3}, {5, 7}, {2, 3, 5, 7}},
  };
  for (const Caso& c : casos) {
    EditorHorarios e;
    e.pulsar(c.pulsada);
    e.arrastrar(c.soltada);
    e.soltar(c.soltada);
    EXPECT_EQ(e.seleccion(), c.esperado) << c.que;
  }
}

TEST(AnioHorarios, AssigningSkipsHeadersAndEmptyCellsAndReachesTheSchedule) {
  EditorHorarios e;
  HorarioAnual h("H");
  e.ponHorarioActual(&h);
  // Saturdays and Sundays: 52 of each (31 December is a Monday).
  e.pulsar({6, 0});
  e.soltar({7, 0});
  e.asignar(3);
  int pintados = 0;
  for (int d = 0; d < horarios::kDias; ++d) {
    const bool finDeSemana = d % 7 >= 5;
    EXPECT_EQ(e.esquemaDia(d), finDeSemana ? 3 : 0) << d;
    EXPECT_EQ(h.dameSlotDia(d), e.esquemaDia(d)) << d;
    pintados += e.esquemaDia(d) == 3;
  }
  EXPECT_EQ(pintados, 104);

  // Dragged from a day into the header row: the header cell is skipped.
  e.pulsar({1, 2});
  e.soltar({1, 0});
  e.asignar(5);
  EXPECT_EQ(e.esquemaDia(0), 5);
  EXPECT_EQ(e.esquemaDia(7), 5);
  EXPECT_EQ(e.esquemaDia(14), 0);
}

TEST(AnioHorarios, ADoubleClickShowsTheSchemeOfTheCurrentCellsDay) {
  EditorHorarios e;
  e.pulsar({7, 10});  // day 69, a Sunday
  e.soltar({7, 10});
  e.asignar(2);
  e.pulsar({1, 53});  // 31 December
  e.soltar({1, 53});
  e.asignar(4);
  const std::tuple<Celda, int> casos[] = {{{0, 10}, 2}, {{1, 0}, 4}, {{2, 0}, -1}, {{0, 53}, -1}, {{3, 53}, -1}};
  for (const auto& [pulsada, esquema] : casos) {
    e.mostrarEsquemaEditor(0);
    e.pulsar(pulsada);
    EXPECT_EQ(e.mostrarEsquemaDeDia(), esquema >= 0) << pulsada.columna << "," << pulsada.fila;
    EXPECT_EQ(e.esquemaActual(), esquema >= 0 ? esquema : 0);
  }
}

TEST(ValoresHorarios, LimitsRoundingAndTexts) {
  // Typed values: limited, kept as typed otherwise.
  const std::tuple<float, float, float, float> limites[] = {
      {150, 0, 100, 100}, {40, 0, 35, 35}, {-3, 0, 100, 0}, {0.5f, 0, 1, 0.5f}, {100, 0, 100, 100}};
  for (const auto& [v, minimo, maximo, esperado] : limites)
    EXPECT_EQ(horarios::limitar(v, minimo, maximo), esperado) << v;
  // The pointer: whole numbers, halves away from zero, then the limits.
  const std::tuple<double, float, float, float> puntero[] = {
      {49.5, 0, 100, 50}, {49.4, 0, 100, 49}, {1e6, 0, 100, 100}, {-20, 0, 100, 0},
      {0.6, 0, 1, 1},     {0.4, 0, 1, 0},     {-0.6, 0, 35, 0}};
  for (const auto& [eje, minimo, maximo, esperado] : puntero)
    EXPECT_EQ(horarios::valorDePuntero(eje, minimo, maximo), esperado) << eje;

  plataforma::ponSeparadorDecimal('.');
  EXPECT_EQ(horarios::textoValor(12.3f), "12.3");
  EXPECT_EQ(horarios::textoValor(100.0f), "100");
  EXPECT_EQ(horarios::leerValor("12.3"), 12.3f);
  EXPECT_EQ(horarios::leerValor("abc"), std::nullopt);
  EXPECT_EQ(horarios::leerValor("-"), std::nullopt);
  plataforma::ponSeparadorDecimal(',');
  EXPECT_EQ(horarios::leerValor("0,5"), 0.5f);
  EXPECT_EQ(horarios::leerValor("0.5"), std::nullopt);
  EXPECT_EQ(horarios::textoValor(0.5f), "0,5");
  plataforma::ponSeparadorDecimal('.');
}

TEST(ValoresHorarios, EditsReachTheEditorAndTheScheduleAlike) {
  EditorHorarios e;
  HorarioAnual h("H");
  e.habilitarRejillas(true);
  e.ponLimites(horarios::grupoDeCaption("Temperaturas"));
  e.ponHorarioActual(&h);
  e.mostrarEsquema(2);
  EXPECT_EQ(e.teclear(5, "40"), 35.0f);
  EXPECT_EQ(e.teclear(6, "x"), std::nullopt);
  EXPECT_EQ(e.teclear(7, ""), e.valorMostrado(7));
  EXPECT_EQ(e.valoresEsquema(2)[5], 35.0f);
  EXPECT_EQ(h.dameValoresSlot(2)[5], 35.0f);
  e.ponNombreEsquema(2, "Noche");
  EXPECT_EQ(h.dameNombreSlot(2), "Noche");
  e.ponNombreEsquema(2, "");
  EXPECT_EQ(h.dameNombreSlot(2), " ");

  // Stored and loaded back: names, values and days; unnamed schemes keep
  // what the editor had.
  e.ponNombreEsquema(1, "Tarde");
  e.pulsar({2, 0});
  e.soltar({2, 0});
  e.asignar(1);
  HorarioAnual copia("C");
  e.leerEditor(copia);
  EXPECT_EQ(copia.dameNombreSlot(1), "Tarde");
  EXPECT_EQ(copia.dameNombreSlot(0), " ");
  EXPECT_EQ(copia.dameSlotDia(1), 1);
  EditorHorarios otro;
  otro.rellenarEditor(copia);
  EXPECT_EQ(otro.nombreEsquema(1), "Tarde");
  EXPECT_EQ(otro.esquemaDia(8), 1);
  EXPECT_EQ(otro.esquemaDia(9), 0);
  EXPECT_EQ(otro.valoresEsquema(2)[5], 100.0f);
}

// What the editor keeps for an hour its schedule's reader and the engine
// take: every group's limits lie within its type's rule, and a value typed
// or set in an on/off schedule is 0 or 1 (a typed 0.5 stayed 0.5, and the
// engine stopped the calculation on it).
TEST(ValoresHorarios, WhatTheEditorKeepsTheRuleOfItsTypeAdmits) {
  for (const horarios::GrupoHorarios& g : horarios::grupos()) {
    SCOPED_TRACE(g.caption);
    const TipoHorario tipo = tipoHorarioDeTexto(g.tipo);
    EditorHorarios e;
    HorarioAnual h("H");
    e.habilitarRejillas(true);
    e.ponLimites(&g);
    e.ponHorarioActual(&h);
    e.mostrarEsquema(0);
    for (const char* tecleado : {"0.5", "0.4", "-3", "1e6", "12.7", "1", "0"}) {
      SCOPED_TRACE(tecleado);
      const std::optional<float> v = e.teclear(3, tecleado);
      ASSERT_TRUE(v.has_value());
      EXPECT_TRUE(admiteValorHorario(tipo, *v)) << *v;
      EXPECT_EQ(h.dameValoresSlot(0)[3], *v);
    }
    for (float v : {g.minimo, g.maximo}) EXPECT_TRUE(admiteValorHorario(tipo, v)) << v;
  }
  EditorHorarios e;
  e.habilitarRejillas(true);
  e.ponLimites(horarios::grupoDeCaption("Equipo Acondicionador"));
  e.mostrarEsquema(0);
  EXPECT_EQ(e.teclear(0, "0.5"), 1.0f);
  EXPECT_EQ(e.teclear(0, "0.4"), 0.0f);
}

}  // namespace
