// One iteration of the air node of the direct method's zone, case by case:
// the coil of the fully mixed systems, its supply limits and bands, the
// economiser and the integral term of free cooling.  Each case is a space of
// its own in one building, read without weather (outdoor air at 0 C and
// dry), starting at 22 C and 0.01 kg/kg.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/building/Edificio.h"
#include "engine/building/ZonalZone.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/input/Directorios.h"
#include "tests/engine/MuroEntrada.h"

namespace pruebas {
namespace {

using motor::ZonalZone;

// A year of one value.
std::string constante(const std::string& nombre, const std::string& tipo, float valor) {
  return "\"" + nombre + "-D\" = DAY-SCHEDULE-PD\n TYPE = " + tipo + "\n VALUES = ( " + std::to_string(valor) +
         " )\n ..\n\"" + nombre + "-W\" = WEEK-SCHEDULE-PD\n TYPE = " + tipo + "\n DAY-SCHEDULES = ( \"" +
         nombre + "-D\" )\n ..\n\"" + nombre + "\" = SCHEDULE-PD\n TYPE = " + tipo +
         "\n MONTH = ( 12 )\n DAY = ( 31 )\n WEEK-SCHEDULES = ( \"" + nombre + "-W\" )\n ..\n";
}

// The system of one case: type, heating and cooling set points, power
// limits (W), fan value; 6 m3/h m2 of supply with 1.5 of outdoor air and a
// throttling range of 2 K.
struct Sistema {
  std::string tipo;
  float Tmin, Tmax, calor = 1e6f, frio = 1e6f, ventilador = 1.0f;
  std::string extra = {};
};

class ZonaDirectaTest : public MuroEntrada {
 protected:
  // One 10 x 10 x 3 m space per system, 100 m apart, walls of U 0.5.
  void construir(const std::vector<Sistema>& sistemas) {
    std::string s =
        "\"BP\" = BUILD-PARAMETERS\n HEATING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )\n"
        " COOLING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )\n ..\n"
        "SET-DEFAULT FOR EXTERIOR-WALL\n CONSTRUCTION = \"CU\"\n ..\n"
        "SET-DEFAULT FOR ROOF\n CONSTRUCTION = \"CU\"\n ..\n"
        "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 0.5\n ..\n" +
        constante("Uno", "FRACTION", 1.0f) + constante("Cero", "FRACTION", 0.0f);
    for (std::size_t i = 0; i < sistemas.size(); ++i) {
      const Sistema& y = sistemas[i];
      const std::string k = std::to_string(i), x0 = std::to_string(100 * i), x1 = std::to_string(100 * i + 10);
      s += "\"F" + k + "\" = FLOOR\n Z = 0\n POLYGON = \"P" + k + "\"\n ..\n\"P" + k + "\" = POLYGON\n V1 = ( " +
           x0 + ", 0 )\n V2 = ( " + x1 + ", 0 )\n V3 = ( " + x1 + ", 10 )\n V4 = ( " + x0 + ", 10 )\n ..\n\"S" +
           k + "\" = SPACE\n HEIGHT = 3\n POLYGON = \"P" + k +
           "\"\n SPACE-CONDITIONS = \"SIN-FUENTES-INTERNAS-POR-DEFECTO\"\n SYSTEM-CONDITIONS = \"Y" + k +
           "\"\n ..\n";
      for (int m = 1; m <= 4; ++m)
        s += "\"S" + k + "-" + std::to_string(m) + "\" = EXTERIOR-WALL\n LOCATION = SPACE-V" + std::to_string(m) +
             "\n ..\n";
      s += "\"S" + k + "-R\" = ROOF\n LOCATION = TOP\n ..\n\"S" + k + "-F\" = EXTERIOR-WALL\n LOCATION = BOTTOM\n ..\n";
      s += constante("Cal" + k, "TEMPERATURE", y.Tmin) + constante("Ref" + k, "TEMPERATURE", y.Tmax) +
           constante("Fan" + k, "FRACTION", y.ventilador);
      s += "\"Y" + k + "\" = SYSTEM-CONDITIONS\n ZONAL-ZONE-METHOD = " + y.tipo + "\n HEAT-TEMP-SCH = \"Cal" + k +
           "\"\n COOL-TEMP-SCH = \"Ref" + k + "\"\n HEATING-SCHEDULE = \"Uno\"\n COOLING-SCHEDULE = \"Uno\"\n"
           " FAN-SCHEDULE = \"Fan" + k + "\"\n SEASON-SCH = \"Cero\"\n MAX-HEAT-RATE = " + std::to_string(y.calor) +
           "\n MAX-COOL-RATE = " + std::to_string(y.frio) +
           "\n FLOW/AREA = 6\n OUTSIDE-AIR-FLOW = 1.5\n THROTTLING-RANGE = 2\n" + y.extra + " ..\n";
    }
    tmp.escribir("config.ini", "LIB = \"lib/\"\r\n");
    tmp.escribir("lib/default.bulb", "2\r\n0 0\r\n90 1\r\n");
    instalarCarpetas();
    prepararMuros("NUM-HORAS = 48\n" + s, "DIRECTO");
    contexto.excitacion = nullptr;  // no weather
    try {
      edificio = std::make_unique<motor::Edificio>(contexto, "DIRECTO", "DEMANDA", "");
    } catch (const motor::ParadaMotor& parada) {
      FAIL() << parada.texto();
    }
  }
  void TearDown() override {
    edificio.reset();
    MuroEntrada::TearDown();
  }
  ZonalZone& zona(std::size_t i) { return *edificio->zonasDirectas[i]; }

  std::unique_ptr<motor::Edificio> edificio;
};

constexpr float msup = 100 * 6 / 3000.0f, moa = 100 * 1.5 / 3000.0f;  // kg/s

// The mixed air of the first iteration: the room's return (22 C, 0.01)
// with the outdoor share (0 C, dry).
motor::CorrienteAire mezclaInicial() {
  motor::CorrienteAire oa, ra, ma;
  oa.pont_w_p(0.0f, 0.0f, 101325.0f);
  oa.ponm(moa, "kg/s");
  ra.pont_w_p(22.0f, 0.01f, 101325.0f);
  ra.ponm(msup - moa, "kg/s");
  ma = oa;
  motor::mezclar(oa, ra, ma);
  return ma;
}

// The coil heats or cools the mixed air: its sensible part is
// Qs = m (1006 + 1805 w) (Tsup - Tm), the
// sensible heat of moist air (ASHRAE Handbook - Fundamentals,
// psychrometrics).  Supply limits from the power, 11 and 30 C; the bands
// of the throttling schedule on the previous 22 C.
TEST_F(ZonaDirectaTest, CoilOfTheFullyMixedSystemCaseByCase) {
  const motor::CorrienteAire ma = mezclaInicial();
  const float Tm = ma.dame("t"), wm = ma.dame("w"), cpm = 1006.0f + 1805.0f * wm;
  struct Caso {
    const char* nombre;
    Sistema sistema;
    float Tsup;  // < -100: not checked
    float Qs;    // < -1e8: msup cpm (Tsup - Tm)
  };
  const float libre = -1e9f;
  const std::vector<Caso> casos{
      {"full heating band, supply capped at 30 C", {"FULLY-MIXED", 25, 28}, 30.0f, libre},
      {"heating power limit", {"FULLY-MIXED", 25, 28, 500.0f}, -1000, 500.0f},
      {"proportional heating band", {"FULLY-MIXED", 22.5f, 28}, Tm + (30.0f - Tm) * 0.75f, libre},
      {"dead band", {"FULLY-MIXED", 18, 28}, Tm, 0.0f},
      {"full cooling band, supply raised to 11 C", {"FULLY-MIXED", 10, 15}, 11.0f, libre},
      {"cooling power limit", {"FULLY-MIXED", 10, 15, 1e6f, 400.0f}, -1000, -400.0f},
      {"fan off: infiltration only", {"FULLY-MIXED", 25, 28, 1e6f, 1e6f, 0.0f}, -1000, 0.0f},
  };
  std::vector<Sistema> sistemas;
  for (const Caso& c : casos) sistemas.push_back(c.sistema);
  construir(sistemas);
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    SCOPED_TRACE(c.nombre);
    ZonalZone::ResultadosHora out;
    zona(i).calcularFullyMixed(0, out);
    if (c.Tsup > -100) {
      EXPECT_NEAR(out.temperaturaImpulsion, c.Tsup, 1e-3);
    }
    if (c.sistema.ventilador > 0.5f) {
      EXPECT_NEAR(out.temperaturaMezcla, Tm, 1e-4);
      EXPECT_NEAR(out.caudalTotal, msup, 1e-6);
      EXPECT_NEAR(out.caudalExterior, moa, 1e-6);
      EXPECT_NEAR(out.potenciaSensible, msup * cpm * (out.temperaturaImpulsion - Tm),
                  1e-3 * std::fabs(out.potenciaSensible) + 1e-3);
      // Heating keeps the humidity; the cooling coil may also dry the air.
      if (out.potenciaSensible >= 0.0f) {
        EXPECT_NEAR(out.potenciaLatente, 0.0f, 1e-3);
      } else {
        EXPECT_LE(out.potenciaLatente, 0.0f);
      }
    } else {
      EXPECT_NEAR(out.temperaturaImpulsion, 0.0f, 1e-6);  // the outdoor air
      EXPECT_NEAR(out.caudalExterior, out.caudalTotal, 1e-9);
    }
    if (c.Qs > -1e8f) {
      EXPECT_NEAR(out.potenciaSensible, c.Qs, 2e-3 * std::fabs(c.Qs) + 1e-3);
    }
  }
}

// Free cooling: with the room on the cooling side and the outdoor air
// colder (by temperature, or by enthalpy), the economiser mixes outdoor and
// return air to the supply temperature itself, so the coil does nothing.
// The integral term adds trunc((T - Tset) dt)/3600 to the proportional band's
// supply in the next iteration, and restarts at 6:00.
TEST_F(ZonaDirectaTest, EconomiserAndIntegralTermOfFreeCooling) {
  construir({{"FULLY-MIXED-FREE-COOLING", 10, 15},
             {"FULLY-MIXED-FREE-COOLING", 10, 15, 1e6f, 1e6f, 1.0f, " OA-CONTROL = ENTHALPY\n"},
             {"FULLY-MIXED-FREE-COOLING", 10, 21.5f}});
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ZonalZone::ResultadosHora out;
    zona(i).calcularFreeCooling(0, out);
    EXPECT_NEAR(out.temperaturaImpulsion, 11.0f, 1e-3);
    EXPECT_NEAR(out.temperaturaMezcla, 11.0f, 0.05);
    EXPECT_NEAR(out.potenciaSensible, 0.0f, 0.05f * msup * 1024.0f);
    EXPECT_GT(out.caudalExterior, 2 * moa);  // more outdoor air than the minimum
    EXPECT_LT(out.caudalExterior, msup);
  }
  // Tp = 22 lies in the proportional band (20.5, 22.5] of Tmax 21.5.
  const motor::CorrienteAire ma = mezclaInicial();
  const float Tm = ma.dame("t"), Tcool = 11.0f;
  const float banda = Tcool + (Tm - Tcool) * (22.5f - 22.0f) / 2.0f;
  ZonalZone& z = zona(2);
  ZonalZone::ResultadosHora primera, segunda, seis;
  z.calcularFreeCooling(1, primera);
  EXPECT_NEAR(primera.temperaturaImpulsion, banda, 1e-3);
  const float I = std::trunc((primera.temperatura - 22.5f) * 3600.0f);
  z.calcularFreeCooling(1, segunda);
  EXPECT_NEAR(segunda.temperaturaImpulsion, banda + I / 3600.0f, 1e-3);
  z.calcularFreeCooling(6, seis);  // 6:00
  EXPECT_NEAR(seis.temperaturaImpulsion, banda, 1e-3);
}

} // namespace
} // namespace pruebas
