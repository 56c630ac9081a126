#include "engine/input/Global2.h"

#include <gtest/gtest.h>

#include "engine/input/LeerBDL.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using motor::Global2;
using motor::LeerBDL;
using motor::ParadaMotor;

namespace {

class Global2Test : public pruebas::ConCarpetaTemporal {
 protected:
  // A run record over an input text, as the driver makes it; the input is
  // named "newBDL.inp" (the requirement log becomes "newBDL.log").
  std::unique_ptr<Global2> registro(const std::string& entrada, const char* nombre = "newBDL.inp") {
    auto g = std::make_unique<Global2>(tmp.fichero("Error.log"));
    LeerBDL lector(tmp.escribir(nombre, entrada));
    lector.ponFichero(clavesMotor::Fichero::Entrada);
    g->leerParametros(lector, tmp.fichero(nombre));
    return g;
  }
  bool existe(const char* nombre) const { return std::filesystem::exists(tmp.ruta() / nombre); }
};

std::vector<int> meses(const std::array<int, 12>& flags) {
  std::vector<int> r;
  for (int m = 0; m < 12; ++m)
    if (flags[m]) r.push_back(m + 1);
  return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Run settings

TEST_F(Global2Test, DefaultsMakeAWholeYearOfDemand) {
  auto g = registro("X = 1\n");
  EXPECT_EQ(g->tipoEdificio, "OBJETO");
  EXPECT_EQ(g->primeraHora, 0);
  EXPECT_EQ(g->ultimaHora, 8759);
  EXPECT_EQ(g->numeroHoras, 8760);
  EXPECT_FLOAT_EQ(g->numeroPasos, 8760.0f);
  EXPECT_FLOAT_EQ(g->latitud, 40.0f);
  EXPECT_FLOAT_EQ(g->altitud, -99.0f);
  EXPECT_FLOAT_EQ(g->longitudReferencia, 15.0f);
  EXPECT_TRUE(g->invertirLongitud);
  EXPECT_EQ(meses(g->mesesCalefaccion), (std::vector<int>{1, 2, 12}));
  EXPECT_EQ(meses(g->mesesRefrigeracion), (std::vector<int>{6, 7, 8, 9}));
  ASSERT_EQ(g->temporadaCalefaccion.size(), 8760u);
  EXPECT_EQ(g->temporadaCalefaccion[0], 1.0f);     // 1 January
  EXPECT_EQ(g->temporadaCalefaccion[1416], 0.0f);  // 1 March
  EXPECT_FLOAT_EQ(g->sigma, 5.67e-8f);
  EXPECT_FLOAT_EQ(g->tolerancia, 0.01f);
}

TEST_F(Global2Test, TimeStepDividesTheHours) {
  EXPECT_FLOAT_EQ(registro("TIME-STEP = 900\n")->numeroPasos, 35040.0f);
  EXPECT_PARADA(registro("TIME-STEP = rapido\n"), "TIME-STEP: rapido");
}

TEST_F(Global2Test, DatesDecideTheLengthOverNumHoras) {
  auto g = registro("NUM-HORAS = 100\nSTART-DAY = 1\nSTART-MONTH = 2\nEND-DAY = 28\nEND-MONTH = 2\n");
  EXPECT_EQ(g->diaInicio, 32);
  EXPECT_EQ(g->primeraHora, 744);
  EXPECT_EQ(g->diaFin, 59);
  EXPECT_EQ(g->ultimaHora, 1415);
  EXPECT_EQ(g->numeroHoras, 672);

  auto h = registro("NUM-HORAS = 100\n");
  EXPECT_EQ(h->numeroHoras, 100);
  EXPECT_EQ(h->primeraHora, 0);
  EXPECT_EQ(h->ultimaHora, 99);
  EXPECT_EQ(h->temporadaCalefaccion.size(), 100u);

  // One date alone is enough: the others take their defaults.
  auto d = registro("NUM-HORAS = 100\nSTART-MONTH = 12\n");
  EXPECT_EQ(d->primeraHora, 24 * 334);
  EXPECT_EQ(d->numeroHoras, 31 * 24);

  // The start as the input files write it, BEGIN-DAY and BEGIN-MONTH.
  auto b = registro("BEGIN-DAY = 1\nBEGIN-MONTH = 2\nEND-DAY = 28\nEND-MONTH = 2\n");
  EXPECT_EQ(b->primeraHora, 744);
  EXPECT_EQ(b->numeroHoras, 672);
}

// A period that is no period of the year stops with its own message.
TEST_F(Global2Test, ARunPeriodOutsideTheYearOrReversedStops) {
  const struct {
    const char* entrada;
    const char* mensaje;
  } casos[] = {
      {"END-MONTH = 0\n", "END-MONTH fuera de rango: 0 (admite de 1 a 12)"},
      {"END-DAY = 32\n", "END-DAY fuera de rango: 32 (admite de 1 a 31)"},
      {"BEGIN-DAY = 29\nBEGIN-MONTH = 2\n", "Periodo de cálculo mal definido: BEGIN-DAY 29 no es un día del mes 2"},
      {"START-MONTH = 13\n", "START-MONTH fuera de rango: 13"},
      {"BEGIN-MONTH = 6\nEND-MONTH = 3\n", "empieza el 1/6 y termina antes, el 31/3"},
      {"NUM-HORAS = 9000\n", "NUM-HORAS fuera de rango: 9000 (admite de 1 a 8760 h)"},
      {"TIME-STEP = 0\n", "TIME-STEP fuera de rango: 0 (admite de 1 a 3600 s)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entrada);
    EXPECT_PARADA(registro(c.entrada), c.mensaje);
  }
}

TEST_F(Global2Test, SeasonLists) {
  struct Caso {
    const char* entrada;
    std::vector<int> calefaccion;
  } casos[] = {
      {"HEATING-PERIOD = ( 0 )\n", {}},
      {"HEATING-PERIOD = ( )\n", {}},
      {"HEATING-PERIOD = ( 11, 12, 1, 2, 3 )\n", {1, 2, 3, 11, 12}},
  };
  for (const auto& c : casos) {
    auto g = registro(c.entrada);
    EXPECT_EQ(meses(g->mesesCalefaccion), c.calefaccion) << c.entrada;
  }
  // A season's month is one of the twelve.
  EXPECT_PARADA(registro("COOLING-PERIOD = ( 7, 2.5 )\n"), "no es un mes");
  for (const char* e : {"HEATING-PERIOD = ( 1, 13 )\n", "HEATING-PERIOD = ( -2 )\n"})
    EXPECT_PARADA(registro(e), "HEATING-PERIOD fuera de rango");
  auto g = registro("HEATING-PERIOD = ( 0 )\nCOOLING-PERIOD = ( 7 )\n");
  EXPECT_EQ(meses(g->mesesRefrigeracion), (std::vector<int>{7}));
  // No heating month: every hour counts as cooling.
  for (int h : {0, 4000, 8759}) {
    EXPECT_FALSE(g->esCalefaccion(h));
    EXPECT_TRUE(g->esRefrigeracion(h));
  }
}

TEST_F(Global2Test, ReferenceLongitudeSelectsTheSpanishRules) {
  const std::pair<const char*, bool> casos[] = {{"LONGITUD-DE-REFERENCIA = 30\n", true},
                                                {"LONGITUD-DE-REFERENCIA = 30.5\n", false},
                                                {"LONGITUD-DE-REFERENCIA = -30\n", true},
                                                {"LONGITUD-DE-REFERENCIA = -70\n", false}};
  for (const auto& [entrada, invertir] : casos) EXPECT_EQ(registro(entrada)->invertirLongitud, invertir) << entrada;
}

TEST_F(Global2Test, SiteAltitudeOnlyWhenTheInputGaveNone) {
  auto dada = registro("ALTITUDE = 100\n");
  dada->fijarAltitud(650);
  EXPECT_FLOAT_EQ(dada->altitud, 100.0f);
  auto sin = registro("X = 1\n");
  sin->fijarAltitud(650);
  EXPECT_FLOAT_EQ(sin->altitud, 650.0f);
}

TEST_F(Global2Test, HeatingFollowsTheSeasonVectorInDemandRunsAndTheMonthsElsewhere) {
  auto g = registro("START-MONTH = 2\nEND-MONTH = 3\nEND-DAY = 31\n");  // February and March
  ASSERT_EQ(g->primeraHora, 744);
  EXPECT_TRUE(g->esMesCalefaccion(0));     // run hour 0 is in February
  EXPECT_FALSE(g->esMesCalefaccion(672));  // 1 March
  g->temporadaCalefaccion[0] = 0.0f;       // as a season schedule would
  EXPECT_FALSE(g->esCalefaccion(0));
  g->ponPrograma("OTRO");
  EXPECT_TRUE(g->esCalefaccion(0));
}

// The PROGRAM word is classified again whenever it changes, at any letter,
// in place too: the run's words of 5, 7 and 8 letters and a longer one cut
// back.  (A "temudaro" run shorter than a year heats by the day of the
// month: not on 21 January.)
TEST_F(Global2Test, ProgramWordIsClassifiedAgainAtEveryLetter) {
  Global2 g;
  for (const std::string palabra : {"PUNTA", "VATRO", "DEMANDA"})
    for (std::size_t k = 0; k < palabra.size(); ++k) {
      g.programa = palabra;
      EXPECT_TRUE(g.esProgramaEstacional()) << palabra;
      g.programa[k] = 'x';
      EXPECT_FALSE(g.esProgramaEstacional()) << palabra << " " << k;
      g.programa[k] = palabra[k];
      EXPECT_TRUE(g.esProgramaEstacional()) << palabra << " " << k;
    }
  g.numeroHoras = 100;
  g.primeraHora = 0;
  g.mesesCalefaccion[0] = 1;
  const std::string temudaro = "temudaro";
  for (std::size_t k = 0; k < temudaro.size(); ++k) {
    g.programa = temudaro;
    EXPECT_FALSE(g.esCalefaccion(20 * 24));
    g.programa[k] = 'X';
    EXPECT_TRUE(g.esCalefaccion(20 * 24)) << k;
    g.programa[k] = temudaro[k];
    EXPECT_FALSE(g.esCalefaccion(20 * 24)) << k;
  }
  g.programa = "DEMANDAXXXXXXXXX";
  EXPECT_FALSE(g.esProgramaEstacional());
  g.programa.resize(7);
  EXPECT_TRUE(g.esProgramaEstacional());
}

// ---------------------------------------------------------------------------
// Calendar

TEST(Global2Calendario, HourOfTheYear) {
  struct Caso {
    int horaAnio, hora, dia, mes;
  } casos[] = {
      {0, 0, 0, 0},        {8760, 0, 0, 0},      {-1, 23, 30, 11}, {744, 0, 0, 1},
      {743, 23, 30, 0},    {1416, 0, 0, 2},      {8759, 23, 30, 11},
  };
  for (const auto& c : casos) {
    int hora = -9, dia = -9, mes = -9;
    Global2::dameHoraDiaMes(c.horaAnio, hora, dia, mes);
    EXPECT_EQ(hora, c.hora) << c.horaAnio;
    EXPECT_EQ(dia, c.dia) << c.horaAnio;
    EXPECT_EQ(mes, c.mes) << c.horaAnio;
  }
  // Every hour of the year: its day and month give back its day of the year.
  for (int h = 0; h < 8760; ++h) {
    int hora, dia, mes;
    Global2::dameHoraDiaMes(h, hora, dia, mes);
    ASSERT_TRUE(mes >= 0 && mes < 12 && dia >= 0 && dia < Global2::diasMes[std::size_t(mes)]) << h;
    ASSERT_EQ(Global2::diaDelAnio(dia + 1, mes + 1) - 1, h / 24) << h;
    ASSERT_EQ(hora, h % 24);
  }
  EXPECT_EQ(Global2::diaDelAnio(1, 3), 60);
  EXPECT_EQ(Global2::diaDelAnio(31, 12), 365);
  float h = 0;
  Global2::horaDelAnio(h, 6.5f, 2, 1);
  EXPECT_FLOAT_EQ(h, 30.5f);
}

TEST(Global2Texto, ChangeOfExtension) {
  const std::pair<std::string, std::string> casos[] = {
      {"/t/newBDL.inp", "/t/newBDL.log"},
      {"/t/newBDL.inp2", "/t/newBDL.log2"},
      {"/t.d/newBDL", "/t.d/newBDL.log"},
  };
  for (auto [ruta, esperada] : casos) {
    Global2::cambiarExtension(ruta, "log");
    EXPECT_EQ(ruta, esperada);
  }
  std::string nombre = "ABC";
  Global2::entrecomillar(nombre);
  EXPECT_EQ(nombre, "\"ABC\"");
}

// ---------------------------------------------------------------------------
// Error log, stops and verdict

TEST_F(Global2Test, CompleteRunWithoutNoticesComplies) {
  registro("BUILDING-TYPE = OBJETO\n").reset();
  EXPECT_EQ(tmp.leer("Error.log"), "CUMPLE");
  EXPECT_EQ(tmp.leer("newBDL.log"), "CUMPLE");
}

TEST_F(Global2Test, NoticesAreListedByClassOnceEachThenTheVerdict) {
  auto g = registro("X = 1\n");
  g->avisoRequisito(false, "Muro M1 con U excesiva", 1);
  g->avisoRequisito(false, "Ventana V1 permeable", 3);
  g->avisoRequisito(false, "Cubierta C1 con U excesiva", 0);
  g->avisoRequisito(false, "Cubierta C1 con U excesiva", 0);
  g->avisoRequisito(true, "no cuenta", 0);
  EXPECT_EQ(g->numeroAvisos(0), 1);
  g.reset();
  EXPECT_EQ(tmp.leer("Error.log"), "NO CUMPLE");
  EXPECT_EQ(tmp.leer("newBDL.log"),
            "Cubierta C1 con U excesiva, \"REQUERIMIENTOS M\xCDNIMOS\"\r\n"
            "Muro M1 con U excesiva, \"CONDENSACIONES SUPERFICIALES\"\r\n"
            "Ventana V1 permeable, \"PERMEABILIDAD\"\r\n"
            "NO CUMPLE");
}

TEST_F(Global2Test, RequirementLogReplacesOnlyThreeCharacters) {
  registro("X = 1\n", "newBDL.inp2").reset();
  EXPECT_EQ(tmp.leer("newBDL.log2"), "CUMPLE");
}

// The stop carries its text; the driver hands it to the record, which logs it.
TEST_F(Global2Test, ErrorStopsWithCodeThreeAndLeavesOnlyItsText) {
  auto g = registro("X = 1\n");
  EXPECT_NO_THROW(g->error(true, "nada"));
  try {
    g->error(false, "No se encuentra: \"E9\"");
    ADD_FAILURE() << "no stop";
  } catch (const ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 3);
    EXPECT_EQ(p.texto(), "No se encuentra: \"E9\"");
    g->registrarParada(p);
  }
  g.reset();  // a stopped run writes no verdict
  EXPECT_EQ(tmp.leer("Error.log"), "No se encuentra: \"E9\"");
  EXPECT_FALSE(existe("newBDL.log"));
}

// Notices come without a line end; each entry still gets a line of its own.
TEST_F(Global2Test, EachErrorLogEntryStartsItsOwnLine) {
  auto g = registro("X = 1\n");
  g->escribirError("El espacio E1: la torre T1 limita su evaporación");
  g->escribirError("El cerramiento M1 está mal definido\n");
  g->escribirError("falta TILT");
  g.reset();
  EXPECT_EQ(tmp.leer("Error.log"),
            "El espacio E1: la torre T1 limita su evaporaci\xF3n\r\n"
            "El cerramiento M1 est\xE1 mal definido\r\n"
            "falta TILT\r\n"
            "CUMPLE");
}

// A calculation fault is the catalogue's message 35: each one is logged, and a
// run that reported any ends stopped with code 3 and no verdict, whether its
// end comes in order, after failed requirements or through its record's end.
TEST_F(Global2Test, CalculationErrorsAreLoggedAndLeaveNoVerdict) {
  const char* const log =
      "Error en c\xE1lculo: Resultado no num\xE9rico en el espacio E1: carga de la hora 7.\r\n"
      "Error en c\xE1lculo: Resultado no num\xE9rico en el espacio E2: carga de la hora 9.";
  enum Fin { Veredicto, Requisitos, Registro };
  for (const Fin fin : {Veredicto, Requisitos, Registro}) {
    SCOPED_TRACE(fin);
    auto g = registro("X = 1\n");
    EXPECT_FALSE(g->hayErrorCalculo());
    g->avisoRequisito(false, "Muro M1 con U excesiva", 0);
    g->errorCalculo("Resultado no numérico en el espacio E1: carga de la hora 7");
    g->errorCalculo("Resultado no numérico en el espacio E2: carga de la hora 9");
    EXPECT_TRUE(g->hayErrorCalculo());
    try {
      if (fin == Veredicto) g->escribirVeredictoFinal();
      if (fin == Requisitos) g->terminarConVeredicto(2);
      if (fin != Registro) ADD_FAILURE() << "no stop";
    } catch (const ParadaMotor& p) {
      EXPECT_EQ(p.codigo(), 3);
    }
    g.reset();
    EXPECT_EQ(tmp.leer("Error.log"), log);
    EXPECT_FALSE(existe("newBDL.log"));
  }

  // Found where the run cannot go on, it stops the run at once with its text.
  auto g = registro("X = 1\n");
  try {
    g->pararCalculo("Resultado no numérico en el espacio E1 en el paso 3");
    ADD_FAILURE() << "no stop";
  } catch (const ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 3);
    EXPECT_EQ(p.texto(), "Error en cálculo: Resultado no numérico en el espacio E1 en el paso 3.");
    g->registrarParada(p);
  }
  EXPECT_TRUE(g->hayErrorCalculo());
  g.reset();
  EXPECT_EQ(tmp.leer("Error.log"), "Error en c\xE1lculo: Resultado no num\xE9rico en el espacio E1 en el paso 3.");
}

TEST_F(Global2Test, ReferenceRunLogsNothingAndLeavesTheObjectRunsLog) {
  tmp.escribir("Error.log", "CUMPLE");
  auto g = registro("BUILDING-TYPE = REFERENCIA\n");
  try {
    g->error(false, "No se encuentra: x");
    ADD_FAILURE() << "no stop";
  } catch (const ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 3);
    g->registrarParada(p);
  }
  g.reset();
  EXPECT_EQ(tmp.leer("Error.log"), "CUMPLE");
  EXPECT_FALSE(existe("newBDL.log"));

  registro("BUILDING-TYPE = REFERENCIA\n").reset();  // a complete reference run
  EXPECT_EQ(tmp.leer("Error.log"), "CUMPLE");
  EXPECT_FALSE(existe("newBDL.log"));
}

TEST_F(Global2Test, EarlyEndAfterFailedRequirementsWritesTheVerdictFirst) {
  auto g = registro("X = 1\n");
  g->avisoRequisito(false, "Muro M1 con U excesiva", 0);
  try {
    g->terminarConVeredicto(2);
    ADD_FAILURE() << "no stop";
  } catch (const ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 2);
  }
  g.reset();
  EXPECT_EQ(tmp.leer("Error.log"), "NO CUMPLE");
  EXPECT_EQ(tmp.leer("newBDL.log"), "Muro M1 con U excesiva, \"REQUERIMIENTOS M\xCDNIMOS\"\r\nNO CUMPLE");
}

TEST_F(Global2Test, ShortLivedRecordWritesNothing) {
  { Global2 g; }
  EXPECT_TRUE(std::filesystem::is_empty(tmp.ruta()));
}
