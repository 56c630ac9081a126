#include <gtest/gtest.h>

#include <string>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesPolutantes.h"
#include "engine/input/CondicionesSistemas.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::CondicionesOperacionales;
using motor::CondicionesPolutantes;
using motor::CondicionesSistemas;
using motor::LeerBDL;

// Schedules of a two-day run (48 hours, from 1 January, a Monday of the
// engine's calendar): "UNO" is 1 every hour, "MITAD" 0.5 every hour, "DIA"
// is 1 from 8 to 17 h and 0 otherwise, "CONSIGNA" 21 every hour, "VERANO"
// 26 every hour.
std::string horarios() {
  std::string t = "NUM-HORAS = 48\n";
  auto dia = [](const std::string& n, const std::string& v) {
    return "\"" + n + "\" = DAY-SCHEDULE-PD\n  VALUES = ( " + v + ")\n  ..\n\"S" + n +
           "\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"" + n + "\")\n  ..\n\"" + n +
           "\" = SCHEDULE-PD\n  MONTH = ( 12)\n  DAY = ( 31)\n  WEEK-SCHEDULES = ( \"S" + n + "\")\n  ..\n";
  };
  return t + dia("UNO", "1") + dia("MITAD", "0.5") +
         dia("DIA", "0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0") + dia("CONSIGNA", "21") +
         dia("VERANO", "26");
}

class CondicionesTest : public pruebas::EntradaMotor {
 protected:
  // Prepares the run and returns the object reader of the record.
  LeerBDL objeto(const std::string& tipo, const std::string& registro, const std::string& resto = "") {
    preparar(horarios() + resto + "\"C\" = " + tipo + "\n" + registro + "  ..\n");
    return LeerBDL(*lector_, tipo, "\"C\"");
  }
  // HCINT / (HCINT + HRINT) of the test's defaults.
  static constexpr float repartoPelicula = 3.0f / 8.0f;
};

TEST_F(CondicionesTest, PeopleGainsPerPersonOrPerArea) {
  struct Caso {
    const char* registro;
    float sensible, latente;  // per hour, with the schedule at 1
    bool totales;
  } casos[] = {
      {"NUMBER-OF-PEOPLE = 4\n PEOPLE-HG-SENS = 70\n PEOPLE-HG-LAT = 45\n", 280.0f, 180.0f, true},
      {"AREA/PERSON = 10\n PEOPLE-HG-SENS = 70\n PEOPLE-HG-LAT = 45\n", 7.0f, 4.5f, false},
      {"NUMBER-OF-PEOPLE = 0\n PEOPLE-HG-SENS = 70\n PEOPLE-HG-LAT = 45\n", 0.0f, 0.0f, true},
      // No occupancy given, or no sensible gain: no people gains.
      {"PEOPLE-HG-SENS = 70\n PEOPLE-HG-LAT = 45\n", 0.0f, 0.0f, false},
      {"AREA/PERSON = 10\n PEOPLE-HG-LAT = 45\n", 0.0f, 0.0f, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    TearDown();
    LeerBDL l = objeto("SPACE-CONDITIONS", std::string(" PEOPLE-SCHEDULE = \"UNO\"\n ") + c.registro);
    CondicionesOperacionales co(contexto, l, "\"C\"");
    EXPECT_EQ(co.ocupantesTotales, c.totales);
    for (int h : {0, 13, 47}) {
      EXPECT_FLOAT_EQ(co.ocupantesSensible[h], c.sensible);
      EXPECT_FLOAT_EQ(co.latente[h], c.latente);
    }
  }
}

TEST_F(CondicionesTest, EquipmentSplitIntoSensibleAndLatent) {
  struct Caso {
    const char* registro;
    float sensible;
  } casos[] = {
      {"", 1.0f},
      {"EQUIP-SENSIBLE = 0.6\n", 1.0f},                        // no latent share given
      {"EQUIP-SENSIBLE = 0.6\n EQUIP-LATENT = 0.1\n", 0.6f},    // the latent value itself is not used
      {"EQUIPMENT-SENSIBLE = 0.7\n EQUIP-LATENT = 0.3\n", 0.7f},
      {"EQUIP-SENSIBLE = 1.0\n EQUIP-LATENT = 0\n", 1.0f},
      // The main program writes the shares in percent.
      {"EQUIP-SENSIBLE = 90\n EQUIP-LATENT = 10\n", 0.9f},
      {"EQUIP-SENSIBLE = 100\n EQUIP-LATENT = 0\n", 1.0f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    TearDown();
    LeerBDL l = objeto("SPACE-CONDITIONS", std::string(" EQUIP-SCHEDULE = \"UNO\"\n EQUIPMENT-W/AREA = 20\n ") +
                                               c.registro);
    CondicionesOperacionales co(contexto, l, "\"C\"");
    EXPECT_FLOAT_EQ(co.fraccionSensibleEquipos, c.sensible);
    EXPECT_FLOAT_EQ(co.fraccionLatenteEquipos, 1.0f - c.sensible);
    EXPECT_FLOAT_EQ(co.equiposSensible[5], 20.0f * c.sensible);
    EXPECT_FLOAT_EQ(co.latente[5], 20.0f * (1.0f - c.sensible));
  }
}

TEST_F(CondicionesTest, EquipmentLatentGainDoesNotDependOnTheOccupants) {
  LeerBDL l = objeto("SPACE-CONDITIONS",
                     " NUMBER-OF-PEOPLE = 0\n PEOPLE-SCHEDULE = \"UNO\"\n PEOPLE-HG-SENS = 70\n"
                     " EQUIP-SCHEDULE = \"UNO\"\n EQUIPMENT-KW = 2\n EQUIP-SENSIBLE = 90\n EQUIP-LATENT = 10\n");
  CondicionesOperacionales co(contexto, l, "\"C\"");
  EXPECT_TRUE(co.equiposTotales);
  EXPECT_FLOAT_EQ(co.ocupantesSensible[3], 0.0f);
  EXPECT_FLOAT_EQ(co.latente[3], 200.0f);
}

TEST_F(CondicionesTest, LightingPowerByLampType) {
  struct Caso {
    const char* registro;
    float potencia, reparto;
  } casos[] = {
      {"LIGHTING-W/AREA = 10\n LIGHTING-TYPE = REC-FLUOR-RV\n", 8.0f, 0.41f},
      {"LIGHTING-W/AREA = 10\n LIGHTING-TYPE = REC-FLUOR-RSV\n", 8.0f, 0.81f},
      {"LIGHTING-W/AREA = 10\n LIGHTING-TYPE = INCAND\n", 10.0f, 0.29f},
      {"LIGHTING-W/AREA = 10\n", 10.0f, 0.33f},  // SUS-FLUOR
      {"LIGHTING-KW = 1.5\n LIGHTING-TYPE = REC-FLUOR-NV\n LIGHTING-SPLIT-CR = 0.5\n", 1500.0f, 0.5f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    TearDown();
    LeerBDL l = objeto("SPACE-CONDITIONS", std::string(" LIGHTING-SCHEDULE = \"DIA\"\n ") + c.registro);
    CondicionesOperacionales co(contexto, l, "\"C\"");
    EXPECT_FLOAT_EQ(co.potenciaIluminacion, c.potencia);
    EXPECT_FLOAT_EQ(co.repartoIluminacion, c.reparto);
    EXPECT_FLOAT_EQ(co.iluminacion[7], 0.0f);
    EXPECT_FLOAT_EQ(co.iluminacion[8], c.potencia);
    EXPECT_FLOAT_EQ(co.iluminacion[24 + 17], c.potencia);
  }
}

TEST_F(CondicionesTest, HourlySeriesOfASpace) {
  LeerBDL l = objeto("SPACE-CONDITIONS",
                     " TEMPERATURE = 22.5\n RH-SCHEDULE = \"MITAD\"\n INF-SCHEDULE = \"DIA\"\n"
                     " AIR-CHANGES/HR = 0.8\n PEOPLE-SCHEDULE = \"DIA\"\n AREA/PERSON = 20\n"
                     " PEOPLE-HG-SENS = 80\n PEOPLE-HG-LAT = 60\n PEOPLE-SPLIT-CR = 0.5\n"
                     " LIGHTING-SCHEDULE = \"UNO\"\n LIGHTING-W/AREA = 6\n LIGHTING-SPLIT-CR = 0.2\n"
                     " EQUIP-SCHEDULE = \"MITAD\"\n EQUIPMENT-W/AREA = 10\n EQUIP-SENSIBLE = 90\n"
                     " EQUIP-LATENT = 10\n EQUIPMENT-SPLIT-CR = 0.3\n"
                     " HEATING-PONDERATION = 0.8\n PEAK-LOAD-SOURCE-S = 0.9\n COOLING-PONDERATION = 0.1\n"
                     " FURN-FRACTION = 0.4\n FRACCION-SOLAR-SUELO = 0.6\n INF-METHOD = CRACK\n");
  CondicionesOperacionales co(contexto, l, "\"C\"");
  ASSERT_EQ(co.temperatura.size(), 48u);
  EXPECT_EQ(co.tipoInfiltracion, 1);
  EXPECT_EQ(co.metodoInfiltracion, 0);
  EXPECT_FLOAT_EQ(co.ponderacionCalefaccion, 0.8f);
  EXPECT_FLOAT_EQ(co.ponderacionRefrigeracion, 0.9f);
  EXPECT_FLOAT_EQ(co.fraccionMobiliario, 0.4f);
  EXPECT_FLOAT_EQ(co.pesoMobiliario, 10.0f);  // from the defaults file
  EXPECT_FLOAT_EQ(co.fraccionSolarSuelo, 0.6f);

  // Night hour 3 and day hour 10: people 4 W/m2 by day, lighting 6 W/m2,
  // equipment 10 x 0.5 = 5 W/m2 of which 90 % sensible.
  for (int h : {3, 10, 24 + 10}) {
    const float dia = (h % 24 >= 8 && h % 24 <= 17) ? 1.0f : 0.0f;
    SCOPED_TRACE(h);
    EXPECT_FLOAT_EQ(co.temperatura[h], 22.5f);
    EXPECT_FLOAT_EQ(co.humedad[h], 0.5f);
    EXPECT_FLOAT_EQ(co.infiltracionHoraria[h], 0.8f * dia);
    EXPECT_FLOAT_EQ(co.ocupantesSensible[h], 4.0f * dia);
    EXPECT_FLOAT_EQ(co.iluminacion[h], 6.0f);
    EXPECT_FLOAT_EQ(co.equiposSensible[h], 4.5f);
    EXPECT_FLOAT_EQ(co.gananciaConvectiva[h], 4.5f * 0.3f + 6.0f * 0.2f + 4.0f * dia * 0.5f);
    EXPECT_FLOAT_EQ(co.latente[h], 0.5f + 3.0f * dia);
  }
  // 20 day hours of 48 with people: mean of 4 x 20/48 + 6 + 4.5.
  EXPECT_NEAR(co.gananciaMedia, 4.0f * 20.0f / 48.0f + 10.5f, 1e-5);
}

TEST_F(CondicionesTest, MissingKeysTakeTheirDefaults) {
  LeerBDL l = objeto("SPACE-CONDITIONS", " NAME = \"vacio\"\n");
  CondicionesOperacionales co(contexto, l, "\"C\"");
  CondicionesOperacionales defecto(contexto);
  for (const CondicionesOperacionales* c : {&co, &defecto}) {
    EXPECT_FLOAT_EQ(c->temperatura[20], 22.0f);
    EXPECT_FLOAT_EQ(c->humedad[20], 0.5f);
    EXPECT_FLOAT_EQ(c->infiltracionHoraria[20], 0.0f);
    EXPECT_FLOAT_EQ(c->gananciaConvectiva[20], 0.0f);
    EXPECT_FLOAT_EQ(c->latente[20], 0.0f);
    EXPECT_FLOAT_EQ(c->repartoOcupantes, repartoPelicula);
    EXPECT_FLOAT_EQ(c->repartoEquipos, repartoPelicula);
    EXPECT_FLOAT_EQ(c->fraccionSensibleEquipos, 1.0f);
    EXPECT_FLOAT_EQ(c->ponderacionCalefaccion, 1.0f);
    EXPECT_FLOAT_EQ(c->ponderacionRefrigeracion, 1.0f);
    EXPECT_FLOAT_EQ(c->fraccionMobiliario, 0.5f);
    EXPECT_FLOAT_EQ(c->pesoMobiliario, 10.0f);
    EXPECT_EQ(c->metodoInfiltracion, 2);
    EXPECT_EQ(c->tipoIluminacion, "SUS-FLUOR");
    EXPECT_FLOAT_EQ(c->gananciaMedia, 0.0f);
  }
  EXPECT_EQ(defecto.nombre, "SIN-FUENTES-INTERNAS-POR-DEFECTO");
  EXPECT_FLOAT_EQ(defecto.repartoIluminacion, repartoPelicula);
}

TEST_F(CondicionesTest, SystemTypeByMethod) {
  struct Caso {
    const char* registro;
    int tipo;
  } casos[] = {
      {"", CondicionesSistemas::ideal},
      {" ZONAL-ZONE-METHOD = ZONAL-MODEL\n", 0},
      {" ZONAL-ZONE-METHOD = FULLY-MIXED-FREE-COOLING\n", 1},
      {" ZONAL-ZONE-METHOD = FULLY-MIXED-PDEC\n", 2},
      {" ZONAL-ZONE-METHOD = SISTEMA-IDEAL-PDEC\n", 3},
      {" ZONAL-ZONE-METHOD = FULLY-MIXED\n", 4},
      {" ZONAL-ZONE-METHOD = SISTEMA-IDEAL\n", 5},
      {" ZONAL-ZONE-METHOD = FULLY-MIXED-AIR-RADIATOR\n", 6},
      {" ZONAL-ZONE-METHOD = SISTEMA-IDEAL-AIR-RADIATOR\n", 7},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.registro);
    TearDown();
    LeerBDL l = objeto("SYSTEM-CONDITIONS", c.registro);
    EXPECT_EQ(CondicionesSistemas(contexto, l).tipoSistema, c.tipo);
  }
  TearDown();
  LeerBDL l = objeto("SYSTEM-CONDITIONS", " ZONAL-ZONE-METHOD = IDEAL\n");
  EXPECT_PARADA(CondicionesSistemas(contexto, l), "ZONAL-ZONE-METHOD desconocido: IDEAL");
}

TEST_F(CondicionesTest, SystemSeriesAndValues) {
  LeerBDL l = objeto("SYSTEM-CONDITIONS",
                     " ZONAL-ZONE-METHOD = FULLY-MIXED-FREE-COOLING\n OA-CONTROL = ENTHALPY\n"
                     " HEAT-TEMP-SCH = \"CONSIGNA\"\n COOL-TEMP-SCH = \"VERANO\"\n HEATING-SCHEDULE = \"DIA\"\n"
                     " COOLING-SCHEDULE = \"UNO\"\n FAN-SCHEDULE = \"MITAD\"\n MAX-HEAT-RATE = 1000\n"
                     " MAX-COOL-RATE = 2000\n FLOW/AREA = 30\n OUTSIDE-AIR-FLOW = 60\n RECOV-TEMP = 18\n"
                     " RECOV-KW = 1.5\n RECOV-EFF = 0.7\n THROTTLING-RANGE = 2\n",
                     "COOLING-PERIOD = ( 1)\n");
  CondicionesSistemas cs(contexto, l);
  EXPECT_EQ(cs.controlEntalpia, 1);
  EXPECT_FLOAT_EQ(cs.caudalPorArea, 0.01f);
  EXPECT_FLOAT_EQ(cs.caudalAireExterior, 0.02f);
  EXPECT_FLOAT_EQ(cs.temperaturaRecuperacion, 18.0f);
  EXPECT_FLOAT_EQ(cs.potenciaRecuperacion, 1500.0f);
  EXPECT_FLOAT_EQ(cs.eficienciaRecuperacion, 0.7f);
  EXPECT_FLOAT_EQ(cs.rangoRegulacion, 2.0f);
  EXPECT_TRUE(cs.estacion.empty());
  // January is a heating month by default and a cooling month here.
  for (int h : {2, 9}) {
    const float dia = h >= 8 ? 1.0f : 0.0f;
    EXPECT_FLOAT_EQ(cs.consignaCalefaccion[h], 21.0f);
    EXPECT_FLOAT_EQ(cs.consignaRefrigeracion[h], 26.0f);
    EXPECT_FLOAT_EQ(cs.potenciaCalefaccion[h], 1000.0f * dia);
    EXPECT_FLOAT_EQ(cs.potenciaRefrigeracion[h], 2000.0f);
    EXPECT_FLOAT_EQ(cs.ventilador[h], 0.5f);
  }
}

TEST_F(CondicionesTest, CapacityFollowsTheMonthOfTheRunsHours) {
  // A run from 1 March: only March is a heating month.
  LeerBDL l = objeto("SYSTEM-CONDITIONS", " HEATING-SCHEDULE = \"UNO\"\n MAX-HEAT-RATE = 500\n",
                     "START-DAY = 1\nSTART-MONTH = 3\nEND-DAY = 2\nEND-MONTH = 3\nHEATING-PERIOD = ( 3)\n");
  CondicionesSistemas cs(contexto, l);
  EXPECT_FLOAT_EQ(cs.potenciaCalefaccion[0], 500.0f);
  TearDown();
  LeerBDL l2 = objeto("SYSTEM-CONDITIONS", " HEATING-SCHEDULE = \"UNO\"\n MAX-HEAT-RATE = 500\n",
                      "START-DAY = 1\nSTART-MONTH = 3\nEND-DAY = 2\nEND-MONTH = 3\nHEATING-PERIOD = ( 2)\n");
  EXPECT_FLOAT_EQ(CondicionesSistemas(contexto, l2).potenciaCalefaccion[0], 0.0f);
}

TEST_F(CondicionesTest, SeasonScheduleForcesTheRunsSetPoints) {
  // "DIA" as season: heating from 8 to 17 h, cooling otherwise.
  const std::string registro = " HEAT-TEMP-SCH = \"CONSIGNA\"\n COOL-TEMP-SCH = \"CONSIGNA\"\n";
  const std::string temperaturas = "WINTER-INTERNAL-TEMPERATURE = 20\nSUMMER-INTERNAL-TEMPERATURE = 26\n";
  LeerBDL l = objeto("SYSTEM-CONDITIONS", registro + " SEASON-SCH = \"DIA\"\n", temperaturas);
  CondicionesSistemas cs(contexto, l);
  EXPECT_FLOAT_EQ(cs.estacion[3], 0.0f);
  EXPECT_FLOAT_EQ(cs.estacion[10], 1.0f);
  EXPECT_FLOAT_EQ(global_->temporadaCalefaccion[3], 0.0f);  // January, but the season says cooling
  EXPECT_FLOAT_EQ(cs.consignaCalefaccion[10], 20.0f);
  EXPECT_FLOAT_EQ(cs.consignaCalefaccion[3], 21.0f);
  EXPECT_FLOAT_EQ(cs.consignaRefrigeracion[3], 26.0f);
  EXPECT_FLOAT_EQ(cs.consignaRefrigeracion[10], 21.0f);

  // Without a season schedule the run's temperatures change nothing.
  TearDown();
  LeerBDL sinEstacion = objeto("SYSTEM-CONDITIONS", registro, temperaturas);
  CondicionesSistemas cs2(contexto, sinEstacion);
  EXPECT_FLOAT_EQ(cs2.consignaCalefaccion[10], 21.0f);
  EXPECT_FLOAT_EQ(cs2.consignaRefrigeracion[3], 21.0f);
  EXPECT_FLOAT_EQ(global_->temporadaCalefaccion[3], 1.0f);
}

TEST_F(CondicionesTest, RunSetPointSchedulesReplaceTheSystems) {
  LeerBDL l = objeto("SYSTEM-CONDITIONS", " HEAT-TEMP-SCH = \"CONSIGNA\"\n COOL-TEMP-SCH = \"CONSIGNA\"\n",
                     "MIN-INTERNAL-TEMPERATURE-SCH = \"DIA\"\nMAX-INTERNAL-TEMPERATURE-SCH = \"VERANO\"\n");
  CondicionesSistemas cs(contexto, l);
  EXPECT_FLOAT_EQ(cs.consignaCalefaccion[3], 0.0f);
  EXPECT_FLOAT_EQ(cs.consignaCalefaccion[10], 1.0f);
  EXPECT_FLOAT_EQ(cs.consignaRefrigeracion[10], 26.0f);
}

// A set point is a room's temperature in degrees C: heating at most 40,
// cooling from 10 on (a low heating or a high cooling set point only
// switches the system off, as -100 and 100 do); the heating set points of
// 63 to 68 degrees Fahrenheit are refused with the schedule, the hour and
// the range.
TEST_F(CondicionesTest, SetPointsAreTemperaturesOfARoom) {
  const auto horario = [](const std::string& valores) {
    return "\"T\" = DAY-SCHEDULE-PD\n  TYPE = TEMPERATURE\n  VALUES = ( " + valores +
           ")\n  ..\n\"ST\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"T\")\n  ..\n\"T\" = SCHEDULE-PD\n  MONTH = ( 12)\n"
           "  DAY = ( 31)\n  WEEK-SCHEDULES = ( \"ST\")\n  ..\n";
  };
  const struct {
    const char* clave;
    const char* valores;
    const char* mensaje;  // null: taken
  } casos[] = {
      {"HEAT-TEMP-SCH", "-100, 10, 20, 40", nullptr},
      {"COOL-TEMP-SCH", "100, 99, 40, 25, 10", nullptr},
      {"MIN-INTERNAL-TEMPERATURE-SCH", "-100, 17", nullptr},
      {"HEAT-TEMP-SCH", "55, 55, 55, 55, 55, 55, 55, 55, 63, 68",
       "\"C\" HEAT-TEMP-SCH \"T\": 55 en la hora 1 del cálculo, fuera de rango (una consigna de calefacción admite "
       "hasta 40 °C)"},
      {"COOL-TEMP-SCH", "25, 5", "COOL-TEMP-SCH \"T\": 5 en la hora 2 del cálculo, fuera de rango (una consigna de "
                                 "refrigeración admite de 10 °C en adelante)"},
      {"MAX-INTERNAL-TEMPERATURE-SCH", "25, -100", "MAX-INTERNAL-TEMPERATURE-SCH \"T\": -100 en la hora 2"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + c.valores);
    TearDown();
    const bool delSistema = std::string(c.clave).find("INTERNAL") == std::string::npos;
    const std::string enlace = std::string(c.clave) + " = \"T\"\n";
    LeerBDL l = objeto("SYSTEM-CONDITIONS", delSistema ? " " + enlace : " HEATING-SCHEDULE = \"UNO\"\n",
                       horario(c.valores) + (delSistema ? "" : enlace));
    if (c.mensaje) EXPECT_PARADA(CondicionesSistemas(contexto, l), c.mensaje);
    else EXPECT_NO_THROW(CondicionesSistemas(contexto, l));
  }
}

TEST_F(CondicionesTest, DefaultSystemConditionsAreZero) {
  preparar(horarios());
  CondicionesSistemas cs(contexto);
  EXPECT_EQ(cs.tipoSistema, CondicionesSistemas::ideal);
  for (const auto* serie : {&cs.consignaCalefaccion, &cs.consignaRefrigeracion, &cs.potenciaCalefaccion,
                            &cs.potenciaRefrigeracion, &cs.ventilador, &cs.estacion}) {
    ASSERT_EQ(serie->size(), 48u);
    EXPECT_FLOAT_EQ((*serie)[30], 0.0f);
  }
}

TEST_F(CondicionesTest, UnknownScheduleNameStopsTheRun) {
  LeerBDL l = objeto("SPACE-CONDITIONS", " PEOPLE-SCHEDULE = \"NINGUNO\"\n");
  EXPECT_PARADA(CondicionesOperacionales(contexto, l, "\"C\""), "No se encuentra: \"NINGUNO\"");
}

TEST_F(CondicionesTest, PollutantLists) {
  LeerBDL l = objeto("POLLUTANT-CONDITIONS",
                     " POLLUTANT-LIST = ( \"CO2\", \"VOC\")\n OUTDOOR-AIR-CONCENTRATIONS = ( 0.0006, 0.0001)\n"
                     " JET-CONCENTRATIONS = ( 0.0007)\n MOLECULAR-MASS = ( 44, 78, 12)\n");
  CondicionesPolutantes cp(l, "\"C\"");
  EXPECT_EQ(cp.nombre, "\"C\"");
  ASSERT_EQ(cp.numeroContaminantes, 2);
  EXPECT_EQ(cp.nombresContaminantes[1], "\"VOC\"");
  EXPECT_FLOAT_EQ(cp.concentracionExterior[1], 0.0001f);
  ASSERT_EQ(cp.concentracionChorro.size(), 2u);
  EXPECT_FLOAT_EQ(cp.concentracionChorro[1], 0.0f);
  ASSERT_EQ(cp.masaMolecular.size(), 2u);
  EXPECT_FLOAT_EQ(cp.masaMolecular[1], 78.0f);
  ASSERT_EQ(cp.difusividadAire.size(), 2u);
  EXPECT_FLOAT_EQ(cp.difusividadAire[0], 0.0f);

  TearDown();
  LeerBDL vacio = objeto("POLLUTANT-CONDITIONS", " MOLECULAR-MASS = ( 44)\n");
  CondicionesPolutantes sinLista(vacio, "\"C\"");
  EXPECT_EQ(sinLista.numeroContaminantes, 0);
  EXPECT_TRUE(sinLista.masaMolecular.empty());
}

} // namespace
