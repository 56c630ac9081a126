// The evaporative cooling tower and the night-sky air radiator of the
// direct method: their records, the tower's air over outdoor states and
// room humidity, the radiator's outlet, and the zones that use them.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/building/ZonalZone.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Directorios.h"
#include "engine/zonal/AirRadiator.h"
#include "engine/zonal/Pdec.h"
#include "tests/engine/CajasPrueba.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::AirRadiator;
using motor::CorrienteAire;
using motor::Pdec;
using motor::ZonalZone;

// A year of one day's values.
std::string horarioDia(const std::string& nombre, const std::string& valores) {
  return "\"" + nombre + "-D\" = DAY-SCHEDULE-PD\n TYPE = FRACTION\n VALUES = ( " + valores + " )\n ..\n\"" + nombre +
         "-W\" = WEEK-SCHEDULE-PD\n TYPE = FRACTION\n DAY-SCHEDULES = ( \"" + nombre + "-D\" )\n ..\n\"" + nombre +
         "\" = SCHEDULE-PD\n TYPE = FRACTION\n MONTH = ( 12 )\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"" + nombre +
         "-W\" )\n ..\n";
}

class RegistrosTest : public pruebas::EntradaMotor {
 protected:
  void prepararRegistros() {
    preparar("NUM-HORAS = 48\n" + horarioDia("Noche", "1, 0.5, 0") +
             "\"R1\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n FUNCTION-SCHEDULE = \"Noche\"\n ..\n"
             "\"R13\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n FUNCTION-SCHEDULE = \"Noche\"\n EMISIVITY-1 = 0.2\n"
             " EMISIVITY-3 = 0.1\n ..\n"
             "\"R0\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n RADIATOR-LENGTH = 0\n FUNCTION-SCHEDULE = \"Noche\"\n ..\n"
             "\"V4\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n WIND-VELOCITY = 4\n FUNCTION-SCHEDULE = \"Noche\"\n ..\n"
             "\"V401\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n WIND-VELOCITY = 4.01\n FUNCTION-SCHEDULE = \"Noche\"\n ..\n"
             "\"SINW\" = AIR-RADIATOR\n FUNCTION-SCHEDULE = \"Noche\"\n ..\n"
             "\"SINH\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n ..\n"
             "\"OTROH\" = AIR-RADIATOR\n RADIATOR-WIDTH = 1\n FUNCTION-SCHEDULE = \"Nunca\"\n ..\n"
             "\"T0\" = PDEC\n ..\n"
             "\"T1\" = PDEC\n RH-MAX-TOWER = 70\n DESIGN-WATER-FLOW = 0.001\n ..\n");
  }
  std::unique_ptr<AirRadiator> radiador(const std::string& nombre) {
    auto r = std::make_unique<AirRadiator>(contexto);
    r->nombre = "\"" + nombre + "\"";
    r->leer(motor::LeerBDL(*lector_, "AIR-RADIATOR", r->nombre));
    return r;
  }
};

// With the defaults and a width of 1 m, outdoor air at 20 C under a sky at
// 5 C.  The inner film is Dittus and Boelter's Nu = 0.023 Re^0.8 Pr^0.4
// (Incropera, 8.5) with air's Pr 0.71: 0.023 x 0.71^0.4 = 0.0201, the
// model's 0.02 to 0.5 %.
TEST_F(RegistrosTest, AirRadiatorOfTheDefaults) {
  prepararRegistros();
  const auto r = radiador("R1");
  EXPECT_NEAR(r->hi, 8.08f, 0.01f);
  EXPECT_NEAR(r->hri, 3.81f, 0.01f);
  EXPECT_FLOAT_EQ(r->hce, 13.3f);
  EXPECT_NEAR(r->hrs, 1.65f, 0.01f);
  const double dittusBoelter = 0.023 * std::pow(r->reynolds, 0.8) * std::pow(0.71, 0.4);
  EXPECT_NEAR(r->nusselt, dittusBoelter, 0.005 * dittusBoelter);
  r->calcular(20.0f, 5.0f);
  EXPECT_NEAR(r->temperaturaSalida, 18.27f, 0.01f);

  // The outlet lies between the sky and the air, and equals the air with
  // nothing to drive it (no sky difference, no channel).
  for (float Tcielo : {-20.0f, 0.0f, 10.0f, 19.0f}) {
    r->calcular(20.0f, Tcielo);
    EXPECT_LT(r->temperaturaSalida, 20.0f);
    EXPECT_GT(r->temperaturaSalida, Tcielo);
  }
  r->calcular(20.0f, 20.0f);
  EXPECT_NEAR(r->temperaturaSalida, 20.0f, 1e-4f);
  const auto corto = radiador("R0");
  corto->calcular(20.0f, 5.0f);
  EXPECT_NEAR(corto->temperaturaSalida, 20.0f, 1e-4f);
  // Only the second band's emissivity counts.
  const auto otras = radiador("R13");
  otras->calcular(20.0f, 5.0f);
  r->calcular(20.0f, 5.0f);
  EXPECT_FLOAT_EQ(otras->temperaturaSalida, r->temperaturaSalida);
  // Wind: 5.7 + 3.8 V up to 4 m/s, 7.3 V^0.8 above.
  EXPECT_FLOAT_EQ(radiador("V4")->hce, 20.9f);
  EXPECT_NEAR(radiador("V401")->hce, 7.3 * std::pow(4.01, 0.8), 1e-4);
  // The schedule: runs only at exactly 1.
  float f = -1.0f;
  r->dame("Funcionamiento", 1, f);
  EXPECT_FLOAT_EQ(f, 0.5f);
  r->dame("Otra cosa", 0, f);
  EXPECT_FLOAT_EQ(f, 0.5f);
}

TEST_F(RegistrosTest, AirRadiatorWithoutWidthOrScheduleIsRefused) {
  prepararRegistros();
  EXPECT_PARADA(radiador("SINW"), "falta RADIATOR-WIDTH");
  EXPECT_PARADA(radiador("SINH"), "falta FUNCTION-SCHEDULE");
  EXPECT_PARADA(radiador("OTROH"), "No se encuentra: \"Nunca\"");
}

TEST_F(RegistrosTest, AirRadiatorTracesEverySecondCall) {
  prepararRegistros();
  instalarCarpetas();
  {
    const auto r = radiador("R1");
    for (int i = 0; i < 4; ++i) r->calcular(20.0f, 5.0f);
  }
  std::ifstream f(tmp.fichero("ar.txt"));
  std::string linea;
  std::vector<std::string> lineas;
  while (std::getline(f, linea)) lineas.push_back(linea);
  ASSERT_EQ(lineas.size(), 3u);
  EXPECT_EQ(lineas[0], "Text\t Tcielo\t Tin\t Tout ");
  EXPECT_EQ(lineas[1], "20.00\t 5.00\t 20.00\t 18.27");
}

TEST_F(RegistrosTest, TowerRecordKeepsItsDefaultsAndWritesItself) {
  prepararRegistros();
  Pdec t;
  t.leer(motor::LeerBDL(*lector_, "PDEC", "\"T0\""));
  float v = -1.0f;
  t.dame("Humedad relativa maxima", v);
  EXPECT_FLOAT_EQ(v, 60.0f);
  t.dame("Caudal agua", v);
  EXPECT_FLOAT_EQ(v, 0.0008518770f);
  t.dame("Caudal del rio", v);
  EXPECT_FLOAT_EQ(v, 0.0008518770f);  // unknown names leave the value
  Pdec u;
  u.nombre = "T1";
  u.leer(motor::LeerBDL(*lector_, "PDEC", "\"T1\""));
  u.dame("Humedad relativa maxima salida", v);
  EXPECT_FLOAT_EQ(v, 70.0f);
  u.dame("Humedad relativa maxima", v);
  EXPECT_FLOAT_EQ(v, 60.0f);  // RH-MAX is not found inside RH-MAX-TOWER
  std::FILE* f = std::fopen(tmp.fichero("pdec.txt").c_str(), "w");
  u.escribir(f);
  std::fclose(f);
  std::ifstream in(tmp.fichero("pdec.txt"));
  const std::string texto((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(texto.rfind("            \"T1\" = PDEC\n                  RH-MAX   =             60\n", 0), 0u) << texto;
  EXPECT_NE(texto.find("                  DESIGN-WATER-FLOW =          0.001\n                  ..\n"), std::string::npos);
}

TEST(Torre, SwitchHasAHysteresisOfOneKelvin) {
  struct Caso {
    float Tp, Tt;
    bool antes, despues;
  };
  for (const Caso& c : {Caso{25.0f, 23.5f, false, true}, Caso{25.0f, 24.5f, false, false},
                        Caso{25.0f, 25.5f, true, true}, Caso{25.0f, 26.5f, true, false},
                        Caso{25.0f, 24.0f, false, false}, Caso{25.0f, 26.0f, true, true}}) {
    SCOPED_TRACE(c.Tt);
    EXPECT_EQ(ZonalZone::conmutarTorre(c.Tp, c.Tt, c.antes), c.despues);
  }
}

// The tower's air over outdoor states and room humidity (the defaults:
// design air 0.4621622 kg/s, drop 4.6 K, water 0.000851877 kg/s; outdoor
// air 0.1 kg/s).  Wherever it runs: it evaporates between Emin and the
// design water; its flow is stack-driven, Va sqrt(dT / dTd); its outlet
// follows adiabatic saturation (ASHRAE Handbook-Fundamentals,
// psychrometrics: the enthalpy stays, up to the model's constant properties)
// with a saturation effectiveness (To - Tt) / (To - Twb) between 0 and 1
// (ASHRAE Handbook-HVAC Systems and Equipment, evaporative air cooling).
TEST(Torre, AirOverOutdoorStatesAndRoomHumidity) {
  Pdec p;
  const float moa = 0.1f, Va = p.caudalAire, dTd = p.saltoTermico, mw = p.caudalAgua;
  const float Emin = (moa / Va) * (moa / Va) * moa * 1017.0f * dTd / 2.501e6f;
  enum Evaporacion { Nada, Minima, Agua, Media };
  struct Caso {
    const char* que;
    float To, wo, Tp, HRp;
    bool encendida;
    Evaporacion E;
    bool refrigeracion = true;  // an hour of the cooling season
  };
  const std::vector<Caso> casos{
      {"too cold outdoors", 11.0f, 0.004f, 25.0f, 40.0f, true, Nada},
      {"too humid outdoors", 26.0f, 0.018f, 27.0f, 40.0f, true, Nada},
      {"dry room, the water limits", 30.0f, 0.010f, 27.0f, 40.0f, true, Agua},
      {"room at RH-MAX", 30.0f, 0.010f, 27.0f, 60.0f, true, Minima},
      {"halfway in the band", 30.0f, 0.010f, 27.0f, 55.0f, true, Media},
      {"the water cannot reach the room", 35.0f, 0.008f, 28.0f, 40.0f, true, Minima},
      {"an idle tower that would not cool the room by 1 K stays idle", 30.0f, 0.010f, 26.0f, 40.0f, false, Minima},
      {"a heating-season hour: idle", 30.0f, 0.010f, 27.0f, 40.0f, true, Nada, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const ZonalZone::AireTorre a =
        ZonalZone::calcularTorre(p, c.To, c.wo, c.Tp, c.HRp, moa, c.encendida, c.refrigeracion);
    EXPECT_LE(a.E, mw);
    EXPECT_FALSE(a.saturada);
    if (c.E == Nada) {
      EXPECT_EQ(a.mt, 0.0f);
      EXPECT_EQ(a.E, 0.0f);
      EXPECT_EQ(a.Tt, c.To);
      EXPECT_EQ(a.wt, c.wo);
      continue;
    }
    const float esperada = c.E == Minima ? Emin : c.E == Agua ? mw : Emin + (mw - Emin) * 0.5f;
    EXPECT_NEAR(a.E, esperada, 1e-3f * esperada);
    ASSERT_GT(a.mt, 0.0f);
    const float dT = c.To - a.Tt;
    EXPECT_NEAR(a.mt, Va * std::sqrt(dT / dTd), 1e-3f * a.mt);
    EXPECT_NEAR(a.wt - c.wo, a.E / a.mt, 1e-7f);
    CorrienteAire o, s;
    o.pont_w_p(c.To, c.wo, 101325.0f);
    s.pont_w_p(a.Tt, a.wt, 101325.0f);
    // The model's constant cp 1017 and latent heat at 0 C put the outlet
    // 1 to 2.5 % of cp dT above the constant-enthalpy line of these states.
    EXPECT_LT(std::fabs(s.dame("h") - o.dame("h")), 0.025 * 1017.0 * dT);
    const float eficacia = dT / (c.To - o.dame("th"));
    EXPECT_GT(eficacia, 0.0f);
    EXPECT_LE(eficacia, 1.0f);
  }
}

// A tower of ample water facing dry air would cool past the wet bulb: the
// evaporation stops where the outlet saturates.
TEST(Torre, OutletStopsAtSaturation) {
  Pdec p;
  p.caudalAgua = 1.0f;
  p.humedadMaximaSalida = 100.0f;
  p.temperaturaMinimaSalida = -50.0f;
  const float To = 40.0f, wo = 0.004f;
  const ZonalZone::AireTorre a = ZonalZone::calcularTorre(p, To, wo, 20.0f, 0.0f, 0.1f, true, true);
  CorrienteAire o, s;
  o.pont_w_p(To, wo, 101325.0f);
  s.pont_w_p(a.Tt, a.wt, 101325.0f);
  EXPECT_TRUE(a.saturada);
  EXPECT_GE(a.Tt, o.dame("th") - 1e-3f);
  EXPECT_LE(s.dame("hr"), 100.0f + 1e-3f);
  EXPECT_GT(s.dame("hr"), 95.0f);
  EXPECT_LT(a.E, p.caudalAgua);
}

// Boxes of the direct method whose system type needs a component that no
// element carries.
TEST(TorreRadiadorZona, TypeWithoutItsComponentIsRefusedNamingTheZone) {
  using namespace pruebas::cajas;
  for (const char* tipo : {"FULLY-MIXED-PDEC", "SISTEMA-IDEAL-AIR-RADIATOR"}) {
    SCOPED_TRACE(tipo);
    Instalacion ins(climaConstante(10.0));
    std::string s = "CALCULATION-METHOD = DIRECTO\r\nINTERNAL-PARTITIONS = DIRECTO\r\n" + entrada({Caja{}});
    const std::string clave = "ZONAL-ZONE-METHOD = FULLY-MIXED";
    s.replace(s.find(clave), clave.size(), std::string("ZONAL-ZONE-METHOD = ") + tipo);
    EXPECT_EQ(ins.codigo(s), 3);
    EXPECT_NE(ins.leer("Temporal/Error.log").find(std::string("El espacio \"E0\" tiene el sistema ") + tipo),
              std::string::npos)
        << ins.leer("Temporal/Error.log");
  }
}

// The dwelling of examples/vivienda-sistemas for a year at Bilbao: one zone
// per tower and radiator type.  No tower evaporates more than its design
// water, and the towers bring air in the cooling months only (their fan
// runs all year; the heating months are January, February and December).
TEST(TorreRadiadorZona, DwellingWithOneZonePerTypeRunsAYear) {
  std::ifstream f(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda-sistemas/NewBDL.inp", std::ios::binary);
  const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  pruebas::cajas::Instalacion ins;
  ASSERT_TRUE(ins.correr(texto));
  for (const char* traza : {"Temporal/PDEC001.txt", "Temporal/PDEC002.txt"}) {
    std::istringstream in(ins.leer(traza));
    std::string linea;
    int lineas = 0, conTorre = 0;
    std::vector<double> aireTorre;
    while (std::getline(in, linea)) {
      std::istringstream l(linea);
      std::vector<double> v;
      for (double x; l >> x;) v.push_back(x);
      ASSERT_EQ(v.size(), 16u);
      EXPECT_LE(v[14], 0.0005 * (1 + 1e-6));  // E against DESIGN-WATER-FLOW
      conTorre += v[11] > 0;
      aireTorre.push_back(v[11]);
      ++lineas;
    }
    EXPECT_GT(conTorre, 0);
    // One line an iteration (four a step) of the simulated steps from the
    // run's second hour: January and February, June to September, December.
    const int pasos = 5088 - 1;
    ASSERT_EQ(lineas, 4 * pasos);
    for (int k = 0; k < lineas; ++k) {
      const bool calefaccion = k / 4 < 59 * 24 - 1 || k / 4 >= pasos - 31 * 24;
      EXPECT_TRUE(!calefaccion || aireTorre[k] == 0.0) << k;
    }
  }
  EXPECT_FALSE(ins.leer("Temporal/FUlaw.txt").empty());
}

} // namespace
