// The record kinds and keys of the input: what the main program, its sibling
// export and hand-made inputs write runs; a misspelt kind or key, a head or a
// read value with its quote left open stop naming the line.
#include "engine/input/Vocabulario.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/engine/Parada.h"

namespace {

TEST(Vocabulario, WhatTheWritersWriteIsAccepted) {
  const std::string texto =
      "$PROGRAM = VATRO\r\n"
      "$ a comment \" with an odd quote and UNKNOWN = 1\r\n"
      "CAMBIO = NO\r\n"
      "CALCULATION-METHOD = DIRECTO\r\n"
      "++++++++++++++\r\n"
      "        MARCOS\r\n"  // banners without "$"
      "\"Otro\" = NAME-FRAME\r\n   ANY-KEY = 1\r\n   ..\r\n"  // a kind the engine does not read
      "\"Cond\" = SPACE-CONDITIONS\r\n   PEOPLE-DESCRIPTION = \"12\" de pie\"\r\n   TEMPERATURE = 20\r\n   ..\r\n"
      "SET-DEFAULT FOR WINDOW\r\n   FRAME-WIDTH = 0.1\r\n   ..\r\n"
      "\"A\" = SCHEDULE-PD\r\n  MONTH = ( 6,\r\n    12 )\r\n  DAY = ( 30, 31)\r\n"
      "  WEEK-SCHEDULES = ( \"S1\",\r\n   \"S2\")\r\n  ..\r\n"
      "\"P\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V12 =( 1, 0 )\r\n   ..\r\n"
      "\"F\" = FUNCTION\r\n  VARIABLE = ( \"T\" )\r\n  X2 = \"X1+1\"\r\n  CALCULATE = \"X1*X2\"\r\n  ..\r\n"
      "\"CO2\" = PARTITION-COEFFICIENT\r\n \"Yeso\" = 3.0\r\n ..\r\n"
      "\"Periodo\" = RUN-PERIOD-PD\r\n   BEGIN-MONTH = 1\r\n   END-DAY = 31\r\n   ..\r\n"
      "\"E\" = BUILD-PARAMETERS\r\n   LATITUDE = 43\r\n   ISPENINSULAR = YES\r\n   ..\r\n"
      "  \"Sala\" =  SPACE\r\n   TYPE = CONDITIONED\r\n   VEEI-OBJ = 1\r\n   ..\r\n";
  EXPECT_NO_THROW(motor::comprobarVocabulario(texto, "e.inp"));
}

TEST(Vocabulario, AnUnknownKindOrKeyOrAnOpenQuoteStopsAtItsLine) {
  const struct {
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"\"P02\" = FLOO\r\n  Z = 3\r\n  ..\r\n", "Tipo de registro desconocido en la línea 1 de e.inp: \"P02\" = FLOO"},
      {"SET-DEFAULT FOR WINDOWS\r\n  X = 1\r\n  ..\r\n", "Tipo de registro desconocido en la línea 1"},
      {"\"M\" = MATERIAL\r\n  DESITY = 900\r\n  ..\r\n",
       "Palabra desconocida en la línea 2 de e.inp: DESITY en \"M\" (MATERIAL)"},
      {"SET-DEFAULT FOR WINDOW\r\n  FRAME-WIDHT = 0.1\r\n  ..\r\n", "FRAME-WIDHT en SET-DEFAULT FOR (WINDOW)"},
      {"\"P\" = POLYGON\r\n  V1 = ( 0, 0 )\r\n  W2 = ( 1, 0 )\r\n  ..\r\n", "línea 3 de e.inp: W2 en \"P\" (POLYGON)"},
      {"CALCULATION-METOD = DIRECTO\r\n", "CALCULATION-METOD fuera de todo registro"},
      {"\"S\" = SPACE\r\n  ..\r\nMULTIPLIER = 2\r\n", "línea 3 de e.inp: MULTIPLIER fuera de todo registro"},
      {"\"S = SPACE\r\n  ..\r\n", "Comillas sin cerrar en la línea 1 de e.inp: \"S = SPACE"},
      {"\"S\" = SPACE\r\n  SPACE-CONDITIONS = \"Oficina\r\n  ..\r\n", "Comillas sin cerrar en la línea 2"},
      {"\"S\"=SPACE\r\n  ..\r\n", "Definición mal escrita (el \"=\" va entre blancos) en la línea 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_PARADA(motor::comprobarVocabulario(c.texto, "e.inp"), c.mensaje);
  }
}

// A number beyond its key's limits stops at its line, in every record and
// defaults block of its kinds and outside records for the run's settings;
// within them, the values admitted besides them, no plain number (left to
// the readers), a comment or a key of no entry pass.
TEST(Vocabulario, ANumberBeyondItsKeysLimitsStopsAtItsLine) {
  using clavesMotor::Fichero;
  const std::string bien =
      "\"P\" = POLYGON\r\n   V1 = ( 0, 0 )\r\n   V2 = ( 1000000, -1e6 )\r\n   V3 = ( 0,\r\n  5 )\r\n   ..\r\n"
      "\"S\" = SPACE\r\n   X = -999999.5\r\n   Y = 12abc\r\n   Z = 0,5\r\n   MULTIPLIER = 1.5\r\n   ..\r\n"
      "\"C\" = SYSTEM-CONDITIONS\r\n   MAX-HEAT-RATE = -1e20\r\n   MAX-COOL-RATE = 1e20\r\n   ..\r\n"
      "\"L\" = LAYERS\r\n   THICKNESS = ( 0.1, &d, 0.2 )\r\n   ..\r\n"
      "\"K\" = PARTITION-COEFFICIENT\r\n   \"Ladrillo\" = 0.5\r\n   ..\r\n"
      "\"A\" = AUX-LINE\r\n   X0 = 1e30\r\n   ..\r\n"
      "$ V1 = ( 1e30, 0 )\r\nLATITUDE = 43.3\r\n";
  EXPECT_NO_THROW(motor::comprobarValores(bien, "e.inp", Fichero::Entrada));
  const struct {
    const char* texto;
    Fichero fichero;
    const char* mensaje;
  } casos[] = {
      {"\"P\" = POLYGON\r\n  V1 = ( 0, 0 )\r\n  V2 = ( 1e30, 0 )\r\n  ..\r\n", Fichero::Entrada,
       "\"P\" V2 fuera de rango: 1e+30 (admite de -1e+06 a 1e+06 m) en la línea 3 de e.inp"},
      {"\"S\" = BUILDING-SHADE\r\n  V1 = ( 0, 0,\r\n    -1e30 )\r\n  ..\r\n", Fichero::Entrada,
       "\"S\" V1 fuera de rango: -1e+30 (admite de -1e+06 a 1e+06 m) en la línea 2"},
      {"\"P01\" = FLOOR\r\n  Z = 1000001\r\n  ..\r\n", Fichero::Entrada, "\"P01\" Z fuera de rango: 1e+06"},
      {"SET-DEFAULT FOR WINDOW\r\n  X = -1e30\r\n  ..\r\n", Fichero::Entrada, "SET-DEFAULT FOR WINDOW X fuera de rango"},
      {"\"E\" = BUILD-PARAMETERS\r\n  Y-REF = 1e39\r\n  ..\r\n", Fichero::Entrada,
       "\"E\" Y-REF fuera de rango: 1e+39 (admite de -1e+06 a 1e+06 m) en la línea 2"},
      // A setting of the run, in its record or outside any.
      {"\"E\" = BUILD-PARAMETERS\r\n  LATITUDE = 95\r\n  ..\r\n", Fichero::Entrada,
       "\"E\" LATITUDE fuera de rango: 95 (admite de -90 a 90 °) en la línea 2"},
      {"$ banner\r\nTIME-STEP = 0\r\n", Fichero::Entrada, "TIME-STEP fuera de rango: 0 (admite de 1 a 3600 s) en la línea 2"},
      // An open bound refuses the bound itself; a list refuses any item.
      {"\"M\" = MATERIAL\r\n  DENSITY = 0\r\n  ..\r\n", Fichero::Entrada,
       "\"M\" DENSITY fuera de rango: 0 (admite más de 0 y hasta 20000 kg/m3) en la línea 2"},
      {"\"L\" = LAYERS\r\n  THICKNESS = ( 0.1,\r\n  &d, -0.2 )\r\n  ..\r\n", Fichero::Entrada,
       "\"L\" THICKNESS fuera de rango: -0.2 (admite más de 0 y hasta 10 m) en la línea 2"},
      {"\"C\" = SYSTEM-CONDITIONS\r\n  MAX-HEAT-RATE = -1e21\r\n  ..\r\n", Fichero::Entrada,
       "(admite de -1e+09 a 1e+09 W, o -1e+20, o 1e+20)"},
      {"\"K\" = PARTITION-COEFFICIENT\r\n  \"Ladrillo\" = -1\r\n  ..\r\n", Fichero::Entrada,
       "\"K\" \"Ladrillo\" fuera de rango: -1"},
      // The defaults file, with its own keys and records.
      {"$ s\r\nHCINT = 0\r\n", Fichero::Defectos, "HCINT fuera de rango: 0 (admite más de 0 y hasta 100 W/m2K) en la línea 2"},
      {"\"PILAR\" = THERMAL-BRIDGE\r\n  FRSI = 2\r\n  ..\r\n", Fichero::Defectos, "\"PILAR\" FRSI fuera de rango: 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_PARADA(motor::comprobarValores(c.texto, "e.inp", c.fichero), c.mensaje);
  }
}

// A second record of a name in its kind stops at its line, naming the
// first one's: a building's part even as a copy, a definition when it
// differs; walls of every kind are one kind, as shades are; records of one
// name in different kinds, a definition written again as it was (its
// indentation aside), a quoted key of a partition coefficient or a name
// with " = " inside are no repetition.
TEST(Vocabulario, ASecondRecordOfANameInItsKindStopsNamingBothLines) {
  const std::string bien =
      "\"Fachada\" = LAYERS\r\n  MATERIAL = ( \"M\" )\r\n  ..\r\n\"Fachada\" = CONSTRUCTION\r\n  LAYERS = \"Fachada\"\r\n  ..\r\n"
      "\"K\" = PARTITION-COEFFICIENT\r\n  \"M\" = 0.5\r\n  \"N\" = 0.5\r\n  ..\r\n\"M\" = MATERIAL\r\n  ..\r\n"
      "SET-DEFAULT FOR MATERIAL\r\n  DENSITY = 1\r\n  ..\r\nSET-DEFAULT FOR MATERIAL\r\n  ..\r\n"
      "\"a = b\" = SPACE\r\n  ..\r\n\"a\" = SPACE\r\n  ..\r\n"
      "\"C\" = CONSTRUCTION\r\n  TYPE = LAYERS\r\n  ..\r\n\"C\" =  CONSTRUCTION\r\n        TYPE = LAYERS\r\n\r\n ..\r\n";
  EXPECT_NO_THROW(motor::comprobarNombres(bien, "e.inp"));
  const struct {
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"\"M\" = MATERIAL\r\n  DENSITY = 900\r\n  ..\r\n$ x\r\n\"M\" = MATERIAL\r\n  DENSITY = 9000\r\n  ..\r\n",
       "Registro repetido: el nombre \"M\" se repite con otros valores (MATERIAL en la línea 1 y MATERIAL en la "
       "línea 5 de e.inp)"},
      {"\"W\" = EXTERIOR-WALL\r\n  ..\r\n\"W\" = TROMBE-WALL\r\n  ..\r\n",
       "el nombre \"W\" se repite (EXTERIOR-WALL en la línea 1 y TROMBE-WALL en la línea 3 de e.inp)"},
      {"\"S\" = FIXED-SHADE\r\n  ..\r\n\"S\" = BLOCK-SHADE\r\n  ..\r\n", "el nombre \"S\" se repite"},
      {"\"P\" = FLOOR\r\n  Z = 0\r\n  ..\r\n\"P\" = FLOOR\r\n  Z = 0\r\n  ..\r\n", "el nombre \"P\" se repite (FLOOR"},
      {"\"H\" = DAY-SCHEDULE-PD\r\n  VALUES = ( 1 )\r\n  ..\r\n\"H\" = DAY-SCHEDULE-PD\r\n  ..\r\n",
       "(DAY-SCHEDULE-PD en la línea 1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_PARADA(motor::comprobarNombres(c.texto, "e.inp"), c.mensaje);
  }
}

// A list of n entries, each the item, one line after every 100 of them.
std::string lista(std::size_t n, const std::string& item) {
  std::string t = "( ";
  for (std::size_t k = 0; k < n; ++k) t += item + (k + 1 == n ? " )" : (k + 1) % 100 == 0 ? ",\r\n  " : ", ");
  return t;
}

// An annual schedule's end month or day that is no date of the year, or a
// list of more periods than it has room for (256), stops at its line; a
// fraction is taken as its whole part, a week schedule's name with a comma
// is one entry, and the same keys of other records, or no plain number
// (left to the reader), pass.
TEST(Vocabulario, AnAnnualScheduleDateOutsideTheYearOrAListTooLongStopsAtItsLine) {
  const std::string bien =
      "\"A\" = SCHEDULE-PD\r\n  MONTH = ( 1, 12.9 )\r\n  DAY = ( 31,\r\n  1 )\r\n  ..\r\n"
      "\"B\" = SCHEDULE-PD\r\n  MONTH = ( 12abc )\r\n  DAY = ( 0,5 )\r\n  ..\r\n"
      "\"C\" = DAY-SCHEDULE-PD\r\n  MONTH = 1e30\r\n  DAY = ( 40 )\r\n  ..\r\n"
      "\"D\" = SCHEDULE-PD\r\n  MONTH = " + lista(256, "12") + "\r\n  DAY = " + lista(256, "31") +
      "\r\n  WEEK-SCHEDULES = " + lista(256, "\"Semana, todo el año\"") + "\r\n  ..\r\n"
      "\"E\" = WEEK-SCHEDULE-PD\r\n  DAY-SCHEDULES = " + lista(300, "\"Dia\"") + "\r\n  ..\r\n"
      "$ MONTH = ( 13 )\r\n";
  EXPECT_NO_THROW(motor::comprobarHorariosAnuales(bien, "e.inp"));
  const std::string largos[] = {
      "\"A\" = SCHEDULE-PD\r\n  MONTH = ( 12 )\r\n  DAY = " + lista(257, "31") + "\r\n  ..\r\n",
      "\"A\" = SCHEDULE-PD\r\n  MONTH = " + lista(300, "12") + "\r\n  DAY = ( 31 )\r\n  ..\r\n",
      "\"A\" = SCHEDULE-PD\r\n\r\n  WEEK-SCHEDULES = " + lista(257, "\"S\"") + "\r\n  ..\r\n",
  };
  const struct {
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {largos[0], "Error leyendo dias en schedule anual \"A\": DAY tiene 257 entradas (admite hasta 256) en la línea 3 "
                  "de e.inp"},
      {largos[1], "Error leyendo meses en schedule anual \"A\": MONTH tiene 300 entradas (admite hasta 256) en la "
                  "línea 2 de e.inp"},
      {largos[2], "Error leyendo schedule anual \"A\": WEEK-SCHEDULES tiene 257 entradas (admite hasta 256) en la "
                  "línea 3 de e.inp"},
      {"\"A\" = SCHEDULE-PD\r\n  MONTH = ( 6, 1e30 )\r\n  ..\r\n",
       "Error leyendo meses en schedule anual \"A\": MONTH fuera de rango: 1e+30 (admite de 1 a 12) en la línea 2 de "
       "e.inp"},
      {"\"A\" = SCHEDULE-PD\r\n  MONTH = ( 12 )\r\n  DAY = ( 30,\r\n  32 )\r\n  ..\r\n",
       "Error leyendo dias en schedule anual \"A\": DAY fuera de rango: 32 (admite de 1 a 31) en la línea 3 de e.inp"},
      {"\"A\" = SCHEDULE-PD\r\n  DAY = ( 0.5 )\r\n  ..\r\n", "DAY fuera de rango: 0.5"},
      {"SET-DEFAULT FOR SCHEDULE-PD\r\n  MONTH = ( -1e30 )\r\n  ..\r\n",
       "Error leyendo meses en schedule anual SET-DEFAULT FOR SCHEDULE-PD: MONTH fuera de rango: -1e+30"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_PARADA(motor::comprobarHorariosAnuales(c.texto, "e.inp"), c.mensaje);
  }
}

} // namespace
