// The direct calculation method: the supply temperature schedule of the
// fully mixed systems, and whole runs of one-zone boxes under a constant
// synthetic weather checked against their heat balance.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/building/ZonalZone.h"
#include "tests/engine/CajasPrueba.h"

namespace {

using namespace pruebas::cajas;
using motor::ZonalZone;

TEST(MetodoDirecto, ThrottlingBandsOfTheSupplyTemperature) {
  // Tmax 25, Tmin 20, range 2: the bands are split at 26, 24, 21 and 19.
  struct Caso {
    float Tp;
    int banda;
    float Tsup;
  };
  const float Tm = 18, Tcool = 12, Theat = 30;
  const std::vector<Caso> casos{
      {27.0f, 0, Tcool},
      {26.0f, 1, Tcool},                      // the edge lies in the proportional band
      {25.0f, 1, Tcool + (Tm - Tcool) * 0.5f},
      {22.0f, 2, Tm},
      {20.0f, 3, Tm + (Theat - Tm) * 0.5f},
      {19.0f, 4, Theat},                      // Tmin - range/2 is the full heating band
      {10.0f, 4, Theat},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Tp);
    int banda = -1;
    EXPECT_FLOAT_EQ(ZonalZone::temperaturaRegulada(c.Tp, 25, 20, 2, Tm, Tcool, Theat, 0, &banda), c.Tsup);
    EXPECT_EQ(banda, c.banda);
  }
  // The integral term counts only in the proportional bands.
  EXPECT_FLOAT_EQ(ZonalZone::temperaturaRegulada(25, 25, 20, 2, Tm, Tcool, Theat, 3600, nullptr),
                  Tcool + (Tm - Tcool) * 0.5f + 1.0f);
  EXPECT_FLOAT_EQ(ZonalZone::temperaturaRegulada(22, 25, 20, 2, Tm, Tcool, Theat, 3600, nullptr), Tm);
}

// The boxes' input for the direct method with the given system type.
std::string entradaDirecta(const std::vector<Caja>& casos, const std::string& tipo, const std::string& extra = {}) {
  std::string s = "CALCULATION-METHOD = DIRECTO\r\nINTERNAL-PARTITIONS = DIRECTO\r\n" + entrada(casos);
  const std::string clave = "ZONAL-ZONE-METHOD = FULLY-MIXED";
  for (std::size_t p = s.find(clave); p != std::string::npos; p = s.find(clave, p + 1))
    s.replace(p, clave.size(), "ZONAL-ZONE-METHOD = " + tipo);
  const std::string condiciones = "TYPE = RESIDENCIAL";
  if (!extra.empty())
    for (std::size_t p = s.find(condiciones); p != std::string::npos; p = s.find(condiciones, p + 1))
      s.insert(p + condiciones.size(), "\r\n   " + extra);
  return s;
}

// One line of a zone result file "E%03d.txt".
struct Paso {
  double t, hora, T, Qs, Ql;
};
std::vector<Paso> pasos(const std::string& texto) {
  std::istringstream in(texto);
  std::vector<Paso> r;
  Paso p;
  while (in >> p.t >> p.hora >> p.T >> p.Qs >> p.Ql) r.push_back(p);
  return r;
}

// Layers of the light box (gypsum, mineral wool, gypsum) in series.
double resistenciaLigera() {
  double R = 0;
  for (const Capa& c : capas(false)) R += c.espesor / c.conductividad;
  return R;
}

// Outdoor and sky at 10 C, no sun, no gains, 20 C inside.  Every surface of
// the box is alike and at one temperature, so that only the convective film
// (HCINT 2.5) joins them to the air: each element conducts
// A / (R + 1/hc + 1/(hce + hre)), hce = HCEXT 20 and hre = 4 sigma eps T^3 at
// 10 C (eps 0.9).  The outdoor air is 0.5 air changes of the room's clear
// volume (floor area times its height less the 0.2 m slab) at 1.2 kg/m3 and
// 1017 J/(kg K), for a room of 3 m and one of 4.5 m.
TEST(MetodoDirecto, SteadyIdealHeatingIsTheConductancePlusTheAirTimesTheDifference) {
  for (const double h : {altura, 4.5}) {
    SCOPED_TRACE(h);
    Instalacion ins(climaConstante(10.0));
    std::vector<Caja> casos(1);
    std::string s = entradaDirecta(casos, "SISTEMA-IDEAL");
    const std::string de = "HEIGHT = " + std::to_string(altura), a = "HEIGHT = " + std::to_string(h);
    for (std::size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + 1)) s.replace(p, de.size(), a);
    ASSERT_TRUE(ins.correr(s));
    const std::vector<Paso> p = pasos(ins.leer("Resultados/E001.txt"));
    ASSERT_EQ(p.size(), 8760u);
    const double hre = 2.268e-07 * 0.9 * std::pow(283.15, 3);
    const double area = 4 * lado * h + 2 * lado * lado;
    const double UA = area / (resistenciaLigera() + 1.0 / 2.5 + 1.0 / (20.0 + hre));
    const double aire = 0.5 * lado * lado * (h - 0.2) * 1.2 / 3600.0 * 1017.0;
    const double esperada = (UA + aire) * 10.0;
    EXPECT_NEAR(p.back().T, 20.0, 1e-4);
    EXPECT_NEAR(p.back().Qs, esperada, 0.005 * esperada);
    EXPECT_NEAR(p.back().Ql, 0.0, 1.0);
    EXPECT_FALSE(fs::exists(ins.carpeta.ruta() / "Resultados/Cajas.res"));
    EXPECT_TRUE(fs::exists(ins.carpeta.ruta() / "Temporal/PDEC001.txt"));
    EXPECT_TRUE(fs::exists(ins.carpeta.ruta() / "Temporal/FUlaw.txt"));
  }
}

// A box of walls without mass (a U-value construction) and a furniture
// capacity C, no system: from 22 C the air falls towards the outdoor 10 C
// by the implicit first-order step T' = (C/dt T + H To)/(C/dt + H), with H
// the walls' conductance plus the outdoor air's.
TEST(MetodoDirecto, FreeBoxOfMasslessWallsFollowsTheFirstOrderResponse) {
  Instalacion ins(climaConstante(10.0));
  std::vector<Caja> casos(1);
  casos[0].calefaccion = "Cal-99";
  casos[0].refrigeracion = "Ref99";
  std::string texto = entradaDirecta(casos, "SISTEMA-IDEAL", "FURN-WEIGHT = 100");
  // The light construction becomes a U-value of the same layers.
  const std::string ligera = "TYPE = LAYERS\r\n   LAYERS = \"Ligero\"";
  const std::size_t p = texto.find(ligera);
  ASSERT_NE(p, std::string::npos);
  texto.replace(p, ligera.size(), "TYPE = U-VALUE\r\n   U-VALUE = " + std::to_string(1.0 / resistenciaLigera()));
  ASSERT_TRUE(ins.correr(texto));
  const std::vector<Paso> r = pasos(ins.leer("Resultados/E001.txt"));
  ASSERT_GE(r.size(), 48u);
  const double hre = 2.268e-07 * 0.9 * std::pow(283.15, 3);
  const double area = 4 * lado * altura + 2 * lado * lado;
  const double H = area / (resistenciaLigera() + 1.0 / 2.5 + 1.0 / (20.0 + hre)) +
                   0.5 * lado * lado * (altura - 0.2) * 1.2 / 3600.0 * 1017.0;
  const double C = lado * lado * 100.0 * 1500.0, dt = 3600.0;
  double T = 22.0;
  for (int k = 0; k < 48; ++k) {
    T = (C / dt * T + H * 10.0) / (C / dt + H);
    SCOPED_TRACE(k);
    EXPECT_NEAR(r[static_cast<std::size_t>(k)].T, T, 0.001 * (T - 10.0) + 0.002);
    EXPECT_EQ(r[static_cast<std::size_t>(k)].Qs, 0.0);
  }
}

// Two boxes side by side, the wall between them of 200 mm of concrete on one
// side and 100 mm of mineral wool on the other, given once as a wall of the
// first box and once as a wall of the second with its layers the other way
// round: the same building, so each zone must see the same face of it,
// and both runs give the same hours (up to the wall's transfer series,
// fitted from one face, which agree to 0.1 %; a zone that sees the wall
// reversed is 5 % off).
// Two boxes side by side, x 0 to 10 and 10 to 20: the wall on x = 10 is an
// interior wall of the construction given, a wall of the second box when
// desdeLaSegunda, else of the first; `hueco` (a WINDOW record's keys) puts a
// window in it.
std::string cajasJuntas(std::vector<Caja> casos, const std::string& tipo, bool desdeLaSegunda,
                        const std::string& construccion, const std::string& hueco = {}) {
  std::string s = entradaDirecta(casos, tipo);
  const auto cambiar = [&s](const std::string& de, const std::string& a) {
    const std::size_t p = s.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) s.replace(p, de.size(), a);
  };
  for (int k = 0; k < 2; ++k) cambiar("500.000000", "10.000000");
  for (int k = 0; k < 2; ++k) cambiar("510.000000", "20.000000");
  const std::string muro = " = EXTERIOR-WALL\r\n   CONSTRUCTION = \"Ligero\"\r\n   ABSORPTANCE = 0.6\r\n"
                           "   LOCATION = SPACE-V";
  // The first box's east wall and the second's west wall stand on x = 10.
  const std::string propio = desdeLaSegunda ? "\"E1_M4\"" : "\"E0_M2\"";
  const std::string otro = desdeLaSegunda ? "\"E0_M2\"" : "\"E1_M4\"";
  const std::string v = desdeLaSegunda ? "4" : "2";
  cambiar(otro + muro + (desdeLaSegunda ? "2" : "4") + "\r\n   ..\r\n", "");
  cambiar(propio + muro + v + "\r\n   ..\r\n",
          propio + " = INTERIOR-WALL\r\n   CONSTRUCTION = \"" + construccion + "\"\r\n   NEXT-TO = \"" +
              (desdeLaSegunda ? "E0" : "E1") + "\"\r\n   LOCATION = SPACE-V" + v + "\r\n   ..\r\n" +
              (hueco.empty() ? "" : "\"Interior\" = WINDOW\r\n" + hueco + "   ..\r\n"));
  return s;
}

TEST(MetodoDirecto, EachZoneSeesItsOwnFaceOfAnAsymmetricInteriorWall) {
  const auto edificio = [](bool desdeLaSegunda) {
    std::vector<Caja> casos(2);
    casos[1].calefaccion = "Cal-99";  // the second box floats
    casos[1].refrigeracion = "Ref99";
    // Layers from the side of NEXT-TO: concrete towards the second box.
    return cajasJuntas(casos, "SISTEMA-IDEAL", desdeLaSegunda, desdeLaSegunda ? "AsimR" : "Asim") +
           "\"Asim\" = LAYERS\r\n   MATERIAL = ( \"Hormigon\", \"Lana\" )\r\n   ..\r\n"
           "\"Asim\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"Asim\"\r\n   ..\r\n"
           "\"AsimR\" = LAYERS\r\n   MATERIAL = ( \"Lana\", \"Hormigon\" )\r\n   ..\r\n"
           "\"AsimR\" = CONSTRUCTION\r\n   TYPE = LAYERS\r\n   LAYERS = \"AsimR\"\r\n   ..\r\n";
  };
  std::vector<Paso> zonas[2][2];
  for (int caso = 0; caso < 2; ++caso) {
    Instalacion ins;
    ASSERT_TRUE(ins.correr(edificio(caso == 1)));
    zonas[caso][0] = pasos(ins.leer("Resultados/E001.txt"));
    zonas[caso][1] = pasos(ins.leer("Resultados/E002.txt"));
  }
  for (int z = 0; z < 2; ++z) {
    ASSERT_EQ(zonas[0][z].size(), 8760u);
    ASSERT_EQ(zonas[1][z].size(), 8760u);
    double energia[2] = {0, 0}, desvio = 0;
    for (std::size_t h = 0; h < 8760; ++h) {
      for (int caso = 0; caso < 2; ++caso) energia[caso] += std::fabs(zonas[caso][z][h].Qs);
      desvio = std::max(desvio, std::fabs(zonas[0][z][h].T - zonas[1][z][h].T));
    }
    SCOPED_TRACE(z);
    EXPECT_LT(desvio, 0.01);
    EXPECT_NEAR(energia[1], energia[0], 1e-3 * energia[0] + 1.0);
  }
}

// Two boxes side by side, both held at 20 C under a constant 10 C outdoors:
// nothing flows between them, so an interior window in the wall they share
// changes neither box's heating (within 0.5 %: a zone hands the others the
// radiant temperature its first element sees, not the shared wall's).  A
// window between two zones used to keep its starting 22 C surfaces all
// year, 18 % less heating.  With the second box floating, the
// window passes the first box's heat: its heating grows.
TEST(MetodoDirecto, AWindowBetweenTwoZonesPassesHeatAsAGlazingWithoutMass) {
  const std::string hueco = "   GLASS-TYPE = \"Vidrio\"\r\n   X = 1\r\n   Y = 0.8\r\n   WIDTH = 8\r\n"
                            "   HEIGHT = 1.5\r\n   FRAME-WIDTH = 0\r\n   FRAME-CONDUCT = 2.8\r\n   INF-COEF = 0\r\n";
  const auto calor = [](const std::string& texto, int zona) {
    Instalacion ins(climaConstante(10.0));
    EXPECT_TRUE(ins.correr(texto));
    const std::vector<Paso> p = pasos(ins.leer("Resultados/E00" + std::to_string(zona + 1) + ".txt"));
    return p.empty() ? 0.0 : p.back().Qs;
  };
  std::vector<Caja> casos(2);
  for (int z = 0; z < 2; ++z) {
    SCOPED_TRACE(z);
    const double sin = calor(cajasJuntas(casos, "SISTEMA-IDEAL", false, "Ligero"), z);
    const double con = calor(cajasJuntas(casos, "SISTEMA-IDEAL", false, "Ligero", hueco), z);
    EXPECT_GT(sin, 100.0);
    EXPECT_NEAR(con, sin, 0.005 * sin);
  }
  casos[1].calefaccion = "Cal-99";
  casos[1].refrigeracion = "Ref99";
  const double sin = calor(cajasJuntas(casos, "SISTEMA-IDEAL", false, "Ligero"), 0);
  const double con = calor(cajasJuntas(casos, "SISTEMA-IDEAL", false, "Ligero", hueco), 0);
  EXPECT_GT(con, sin + 20.0);
}

// A box whose surfaces all carry a coating that emits 1000 ug/(m2 h) of one
// pollutant into the air, with walls that take next to none of it (a
// porosity of 1e-6 and no sorption: what they hold and pass is below
// 1e-4 of the air's share), and 0.5 air changes an hour of outdoor air at 1e-6: the well-mixed room,
// M dc/dt = S + m (co - c), stepped implicitly hour by hour, settling at
// c = co + S/m (the steady well-mixed mass balance, ASHRAE Handbook -
// Fundamentals, indoor environmental modeling).  The zone file gives the
// concentration after the five thermal columns.
TEST(MetodoDirecto, PollutantOfAVentilatedBoxFollowsTheWellMixedBalance) {
  // Also with materials that give no pollutant data (no POROSITY nor
  // TORTUOSITY): their walls take none.
  for (const bool poroso : {true, false}) {
    SCOPED_TRACE(poroso);
    Instalacion ins;
    std::vector<Caja> casos(1);
    std::string s = entradaDirecta(casos, "SISTEMA-IDEAL");
    const std::string ligera = "TYPE = LAYERS\r\n   LAYERS = \"Ligero\"";
    const std::size_t p = s.find(ligera);
    ASSERT_NE(p, std::string::npos);
    s.insert(p + ligera.size(), "\r\n   SURFACE-COATING = \"Pintura\"");
    const std::string material = "TYPE = PROPERTIES";
    for (std::size_t q = s.find(material); poroso && q != std::string::npos; q = s.find(material, q + 1))
      s.insert(q + material.size(), "\r\n   POROSITY = 0.000001\r\n   TORTUOSITY = 1");
    s += "\"Aire\" = POLLUTANT-CONDITIONS\r\n   POLLUTANT-LIST = ( \"CO2\" )\r\n"
         "   OUTDOOR-AIR-CONCENTRATIONS = ( 0.000001 )\r\n   DIFFUSIVITY-ON-AIR = ( 0.000016 )\r\n   ..\r\n"
         "\"Pintura\" = SURFACE-COATING\r\n   EMMI-POLLUTANT = ( \"CO2\" )\r\n   EMMI-RATE = ( 1000 )\r\n   ..\r\n"
         "\"CO2\" = PARTITION-COEFFICIENT\r\n   ..\r\n";
    ASSERT_TRUE(ins.correr(s));
    std::istringstream in(ins.leer("Resultados/E001.txt"));
    std::vector<double> c;
    for (std::string linea; std::getline(in, linea);) {
      std::istringstream l(linea);
      double v[6] = {};
      for (double& x : v) l >> x;
      ASSERT_TRUE(l) << linea;
      c.push_back(v[5]);
    }
    ASSERT_EQ(c.size(), 8760u);
    const double area = 4 * lado * altura + 2 * lado * lado;
    const double S = 1000.0 * 1e-9 / 3600.0 * area;           // kg/s
    const double m = 0.5 * lado * lado * (altura - 0.2) * 1.2 / 3600.0;  // kg/s, of the clear volume
    const double M = lado * lado * 3.0 * 1.2, dt = 3600.0, co = 1e-6;    // the air of a 3 m room
    double esperada = 0.0;
    for (std::size_t k = 0; k < 48; ++k) {
      esperada = (M / dt * esperada + S + m * co) / (M / dt + m);
      SCOPED_TRACE(k);
      EXPECT_NEAR(c[k], esperada, 1e-4 * esperada);
    }
    EXPECT_NEAR(c.back(), co + S / m, 1e-4 * (co + S / m));
  }
}

// The same box with the evaporative tower types in a year that is all
// heating season (the tower idle) and 10 C outdoors: the supply's outdoor
// air (OUTSIDE-AIR-FLOW, 0.05 kg/s) dilutes the pollutant, which settles at
// co + S/m.  With the tower's flow as the zone's outdoor air, an idle tower
// let the pollutant grow without end.
TEST(MetodoDirecto, AnIdleTowersSupplyStillDilutesThePollutant) {
  for (const char* tipo : {"FULLY-MIXED-PDEC", "SISTEMA-IDEAL-PDEC"}) {
    SCOPED_TRACE(tipo);
    Instalacion ins(climaConstante(10.0));
    std::string s = entradaDirecta(std::vector<Caja>(1), tipo);
    const auto insertar = [&](const std::string& tras, const std::string& texto) {
      const std::size_t p = s.find(tras);
      ASSERT_NE(p, std::string::npos) << tras;
      s.insert(p + tras.size(), texto);
    };
    insertar("TYPE = LAYERS\r\n   LAYERS = \"Ligero\"", "\r\n   SURFACE-COATING = \"Pintura\"");
    for (std::size_t q = s.find("TYPE = PROPERTIES"); q != std::string::npos; q = s.find("TYPE = PROPERTIES", q + 1))
      s.insert(q + std::string("TYPE = PROPERTIES").size(), "\r\n   POROSITY = 0.000001\r\n   TORTUOSITY = 1");
    insertar("\"E0_M1\" = EXTERIOR-WALL", "\r\n   PDEC = \"Torre\"");
    insertar(std::string("ZONAL-ZONE-METHOD = ") + tipo, "\r\n   FLOW/AREA = 6\r\n   OUTSIDE-AIR-FLOW = 1.5");
    s += "\"Torre\" = PDEC\r\n   DESIGN-AIR-FLOW = 0.3\r\n   DESIGN-DELTAT = 4.6\r\n"
         "   DESIGN-WATER-FLOW = 0.0005\r\n   ..\r\n"
         "\"Aire\" = POLLUTANT-CONDITIONS\r\n   POLLUTANT-LIST = ( \"CO2\" )\r\n"
         "   OUTDOOR-AIR-CONCENTRATIONS = ( 0.000001 )\r\n   DIFFUSIVITY-ON-AIR = ( 0.000016 )\r\n   ..\r\n"
         "\"Pintura\" = SURFACE-COATING\r\n   EMMI-POLLUTANT = ( \"CO2\" )\r\n   EMMI-RATE = ( 1000 )\r\n   ..\r\n"
         "\"CO2\" = PARTITION-COEFFICIENT\r\n   ..\r\n";
    ASSERT_TRUE(ins.correr(s));
    std::istringstream in(ins.leer("Resultados/E001.txt"));
    double ultima = 0;
    for (std::string linea; std::getline(in, linea);) {
      std::istringstream l(linea);
      double v[6] = {};
      for (double& x : v) l >> x;
      ASSERT_TRUE(l) << linea;
      ultima = v[5];
    }
    const double area = 4 * lado * altura + 2 * lado * lado;
    const double S = 1000.0 * 1e-9 / 3600.0 * area;  // kg/s
    const double m = 1.5 * lado * lado / 3000.0;     // kg/s
    EXPECT_NEAR(ultima, 1e-6 + S / m, 1e-3 * (1e-6 + S / m));
  }
}

// A year whose heating months are January, February and December and whose
// cooling months are June to September, at a constant 30 C (so that a run
// that starts in June reads the same weather as the year does there): the
// stretch from June on starts afresh after the months the method skips, as
// a run of its own from 1 June does, step for step.
TEST(MetodoDirecto, AStretchAfterSkippedMonthsStartsAsAFreshRun) {
  std::vector<Caja> casos(1);
  casos[0].pesada = true;
  casos[0].ventana = true;
  std::string anio = entradaDirecta(casos, "SISTEMA-IDEAL");
  const auto cambiar = [](std::string& s, const std::string& a, const std::string& b) {
    const std::size_t p = s.find(a);
    ASSERT_NE(p, std::string::npos) << a;
    s.replace(p, a.size(), b);
  };
  cambiar(anio, "HEATING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )", "HEATING-PERIOD = ( 1, 2, 12 )");
  cambiar(anio, "COOLING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )", "COOLING-PERIOD = ( 6, 7, 8, 9 )");
  std::string junio = anio;
  cambiar(junio, "BEGIN-MONTH = 1", "START-MONTH = 6");
  const auto lineas = [](const std::string& texto) {
    std::vector<std::string> r;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) r.push_back(l.substr(l.find(' ')));  // all but the step's hour
    return r;
  };
  Instalacion a(climaConstante(30.0)), b(climaConstante(30.0));
  ASSERT_TRUE(a.correr(anio));
  ASSERT_TRUE(b.correr(junio));
  const auto todo = lineas(a.leer("Resultados/E001.txt")), desdeJunio = lineas(b.leer("Resultados/E001.txt"));
  const std::size_t invierno = 59 * 24;  // January and February
  ASSERT_EQ(todo.size(), invierno + desdeJunio.size());
  ASSERT_EQ(desdeJunio.size(), std::size_t(24 * (122 + 31)));
  for (std::size_t k = 0; k < desdeJunio.size(); ++k) ASSERT_EQ(todo[invierno + k], desdeJunio[k]) << k;
}

// The heavy box on the ground (an UNDERGROUND-WALL floor of the box's
// layers, either way round) at a constant 10 C outdoors: its steady heating
// is the same either way and its floor is colder than its air.  Through the
// soil layer's transfer functions to the outdoor air the floor with the
// insulation next to the soil stood at 21.1 C over 20 C air, a source of
// heat, and the box heated 466 W against 1,499 W the other way round.
TEST(MetodoDirecto, AGroundFloorIsASteadyConductanceToTheGround) {
  std::vector<double> calor;
  for (const char* construccion : {"Pesado", "Invertido"}) {
    SCOPED_TRACE(construccion);
    std::vector<Caja> casos(1);
    casos[0].pesada = true;
    std::string s = entradaDirecta(casos, "SISTEMA-IDEAL");
    const std::string suelo = "\"E0_S\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"Pesado\"";
    ASSERT_NE(s.find(suelo), std::string::npos);
    s.replace(s.find(suelo), suelo.size(),
              std::string("\"E0_S\" = UNDERGROUND-WALL\r\n   CONSTRUCTION = \"") + construccion + "\"");
    s += "\"Invertido\" = LAYERS\r\n   MATERIAL = ( \"Hormigon\", \"Lana\" )\r\n   ..\r\n\"Invertido\" = CONSTRUCTION\r\n"
         "   TYPE = LAYERS\r\n   LAYERS = \"Invertido\"\r\n   ..\r\n";
    Instalacion ins(climaConstante(10.0));
    ASSERT_TRUE(ins.correr(s));
    const std::vector<Paso> p = pasos(ins.leer("Resultados/E001.txt"));
    ASSERT_FALSE(p.empty());
    EXPECT_NEAR(p.back().T, 20.0, 1e-4);
    calor.push_back(p.back().Qs);
    // The floor's inner surface, last of the surfaces' last line.
    const std::string t = ins.leer("Temporal/TemperaturasSuperficiales1.txt");
    std::istringstream ultima(t.substr(t.rfind('\n', t.size() - 2) + 1));
    std::vector<double> Ts;
    for (double x; ultima >> x;) Ts.push_back(x);
    ASSERT_EQ(Ts.size(), 6u);
    EXPECT_LT(Ts[5], 20.0);
  }
  EXPECT_NEAR(calor[0], calor[1], 1e-3 * calor[0]);
}

// The glazed light box at Bilbao with heating months October to May and
// cooling months June to September: the window's sun takes the summer
// shading coefficient in the cooling months and the window's summer solar
// multiplier (COEFF) with it, as the indirect method's split does.  A
// summer coefficient of half the winter one cuts the cooling, leaves every
// step before June as it was, and is the same run as the winter value with
// a summer multiplier of 0.5.  The direct method once kept the winter value
// all year and took no multiplier.
TEST(MetodoDirecto, TheWindowsSunTakesTheSeasonsShadingCoefficientAndMultiplier) {
  std::vector<Caja> casos(1);
  casos[0].ventana = true;
  std::string base = entradaDirecta(casos, "SISTEMA-IDEAL");
  const std::string calor = "HEATING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )",
                    frio = "COOLING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 )";
  ASSERT_NE(base.find(calor), std::string::npos);
  ASSERT_NE(base.find(frio), std::string::npos);
  base.replace(base.find(calor), calor.size(), "HEATING-PERIOD = ( 1, 2, 3, 4, 5, 10, 11, 12 )");
  base.replace(base.find(frio), frio.size(), "COOLING-PERIOD = ( 6, 7, 8, 9 )");
  const auto variante = [&](const std::string& verano, const std::string& coeficientes) {
    std::string s = base;
    const std::string de = "SHADING-COEF-SUMMER = 0.69";
    s.replace(s.find(de), de.size(), "SHADING-COEF-SUMMER = " + verano);
    const std::string ventana = "INF-COEF = 0";
    if (!coeficientes.empty()) s.insert(s.find(ventana) + ventana.size(), "\r\n   COEFF = " + coeficientes);
    return s;
  };
  const std::string entradas[] = {variante("0.69", ""), variante("0.345", ""), variante("0.69", "( 1, 0.5, 1, 1 )")};
  std::string ficheros[3];
  for (int i = 0; i < 3; ++i) {
    Instalacion ins;
    ASSERT_TRUE(ins.correr(entradas[i])) << i;
    ficheros[i] = ins.leer("Resultados/E001.txt");
  }
  EXPECT_EQ(ficheros[2], ficheros[1]);
  const std::vector<Paso> igual = pasos(ficheros[0]), mitad = pasos(ficheros[1]);
  ASSERT_EQ(igual.size(), 8760u);
  ASSERT_EQ(mitad.size(), 8760u);
  const std::size_t junio = 24 * (31 + 28 + 31 + 30 + 31);
  double frioIgual = 0, frioMitad = 0;
  for (std::size_t k = 0; k < igual.size(); ++k) {
    if (k < junio) {
      ASSERT_EQ(igual[k].Qs, mitad[k].Qs) << k;
      ASSERT_EQ(igual[k].T, mitad[k].T) << k;
    }
    frioIgual -= std::min(igual[k].Qs, 0.0);
    frioMitad -= std::min(mitad[k].Qs, 0.0);
  }
  EXPECT_GT(frioMitad, 0.0);
  EXPECT_LT(frioMitad, 0.8 * frioIgual);
}

TEST(MetodoDirecto, KefoSavingsAreTheYearsCoolingWhateverTheTimeStep) {
  std::vector<Caja> casos(1);
  const std::string base = entradaDirecta(casos, "SISTEMA-IDEAL");
  struct Resultado {
    double ahorro = 0, desdeZona = 0;
  };
  const auto correr = [&](int paso, Resultado& r) {
    Instalacion ins(climaConstante(35.0));
    std::string s = "PROGRAM = KEFO\r\nTIME-STEP = " + std::to_string(paso) + "\r\n" + base;
    const std::string planta = "MULTIPLIER = 1\r\n   ..\r\n\"P0_Pol\"";
    const std::size_t p = s.find(planta);
    ASSERT_NE(p, std::string::npos);
    s.replace(p, std::string("MULTIPLIER = 1").size(), "MULTIPLIER = 3");
    ASSERT_TRUE(ins.correr(s));
    r.ahorro = std::stod(ins.leer("Resultados/Ahorro.res"));
    for (const Paso& q : pasos(ins.leer("Resultados/E001.txt")))
      if (q.Qs + q.Ql < 0) r.desdeZona += (q.Qs + q.Ql) * 3.0 / (3600.0 / paso * 1000.0);
    for (const char* f : {"Comfort23.res", "Comfort25.res", "Comfort27.res", "ComfortMax.res", "ComfortMed.res"})
      EXPECT_EQ(ins.leer(std::string("Resultados/") + f), "0.000000\n") << f;
    EXPECT_FALSE(fs::exists(ins.carpeta.ruta() / "Resultados/Gasto.res"));
  };
  Resultado r[3];
  const int pasosTiempo[3] = {3600, 900, 2400};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(pasosTiempo[i]);
    correr(pasosTiempo[i], r[i]);
    EXPECT_LT(r[i].ahorro, 0.0);
    EXPECT_NEAR(r[i].ahorro, r[i].desdeZona, 1e-5 * std::fabs(r[i].desdeZona) + 0.01);
    EXPECT_NEAR(r[i].ahorro, r[0].ahorro, 0.01 * std::fabs(r[0].ahorro));
  }
}

// The engine input of an example.
std::string textoEjemplo(const char* ejemplo) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "examples" / ejemplo / "NewBDL.inp", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// examples/vivienda-directo runs a year at Bilbao, and its two ideal zones
// (P01_E01 and P02_E02) heat within 35 % of the indirect run of the same
// dwelling (examples/vivienda), the band docs/decisions.md states and
// explains ("Direct method, examples/vivienda-directo").
TEST(MetodoDirecto, TheDirectExampleHeatsItsIdealZonesNearTheIndirectRun) {
  Instalacion indirecta;
  ASSERT_TRUE(indirecta.correr(textoEjemplo("vivienda")));
  const std::vector<Zona> zonas = indirecta.leerResumen(4);
  ASSERT_EQ(zonas.size(), 4u);
  Instalacion directa;
  ASSERT_TRUE(directa.correr(textoEjemplo("vivienda-directo")));
  const std::pair<int, const char*> ideales[] = {{0, "Resultados/E001.txt"}, {3, "Resultados/E004.txt"}};
  for (const auto& [zona, fichero] : ideales) {
    SCOPED_TRACE(fichero);
    const std::vector<Paso> p = pasos(directa.leer(fichero));
    EXPECT_EQ(p.size(), 5088u);  // the steps of the heating and cooling months
    double calor = 0;
    for (const Paso& q : p) calor += q.Qs > 0 ? q.Qs / 1000.0 : 0.0;
    const double referencia = zonas[static_cast<std::size_t>(zona)].calefaccion();
    EXPECT_GT(referencia, 100.0);
    EXPECT_NEAR(calor, referencia, 0.35 * referencia);
  }
}

// Both methods on the same buildings, every room an ideal system at the same
// set points: the differences docs/decisions.md states and explains, on
// one-room boxes at Bilbao (no bridges, a floor over outdoor air) and on the
// two-storey dwelling of examples/vivienda, whose bridges the direct method
// does not take.
TEST(MetodoDirecto, BothMethodsDifferAsStatedOnOneRoomAndOnTheDwelling) {
  const auto sumas = [](const std::vector<Paso>& p) {
    std::pair<double, double> r{0, 0};  // heating and cooling, kWh
    for (const Paso& q : p) (q.Qs > 0 ? r.first : r.second) += std::fabs(q.Qs) / 1000.0;
    return r;
  };
  // Direct over indirect: heating and cooling (NAN where neither cools).
  struct Caso {
    bool pesada, ventana;
    double calor, frio;
  };
  const Caso casos[] = {{false, false, 0.99, 0.98}, {true, false, 0.98, NAN}, {false, true, 1.04, 0.86}, {true, true, 1.07, 0.61}};
  std::vector<Caja> cajas;
  for (const Caso& c : casos) {
    Caja k;
    k.pesada = c.pesada;
    k.ventana = c.ventana;
    cajas.push_back(k);
  }
  Instalacion indirecta, directa;
  const std::vector<Zona> zonas = indirecta.ejecutar(cajas);
  ASSERT_EQ(zonas.size(), cajas.size());
  ASSERT_TRUE(directa.correr(entradaDirecta(cajas, "SISTEMA-IDEAL")));
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    SCOPED_TRACE(i);
    const auto [calor, frio] = sumas(pasos(directa.leer("Resultados/E00" + std::to_string(i + 1) + ".txt")));
    EXPECT_NEAR(calor / zonas[i].calefaccion(), casos[i].calor, 0.03);
    if (std::isnan(casos[i].frio)) {
      EXPECT_LT(frio + zonas[i].refrigeracion(), 1.0);
    } else {
      EXPECT_NEAR(frio / zonas[i].refrigeracion(), casos[i].frio, 0.06);
    }
  }

  std::string ideal = textoEjemplo("vivienda-directo");
  for (const std::string tipo : {"\"Residencial Mezcla\"", "\"Residencial Libre\""}) {
    const std::string de = "SYSTEM-CONDITIONS = " + tipo;
    const std::size_t p = ideal.find(de);
    ASSERT_NE(p, std::string::npos);
    ideal.replace(p, de.size(), "SYSTEM-CONDITIONS = \"Residencial Ideal\"");
  }
  std::string sinPuentes = textoEjemplo("vivienda");
  for (const char* p : {"FRENTE_FORJADO", "UNION_CUBIERTA", "ESQUINA_CONVEXA_FORJADO", "ESQUINA_CONCAVA_CERRAMIENTO",
                        "ESQUINA_CONVEXA_CERRAMIENTO", "UNION_VERTICAL_ENT_EXT", "PILAR", "HUECO_VENTANA",
                        "UNION_SOLERA_PAREDEXT", "BORDE_MURO", "ENTERRADO"})
    sinPuentes += std::string("\"") + p + "\" = THERMAL-BRIDGE\r\n   TTL = 0\r\n   ..\r\n";
  Instalacion conPuentesIns, sinPuentesIns, vivienda;
  ASSERT_TRUE(conPuentesIns.correr(textoEjemplo("vivienda")));
  ASSERT_TRUE(sinPuentesIns.correr(sinPuentes));
  ASSERT_TRUE(vivienda.correr(ideal));
  const std::vector<Zona> con = conPuentesIns.leerResumen(4), sin = sinPuentesIns.leerResumen(4);
  ASSERT_EQ(con.size(), 4u);
  ASSERT_EQ(sin.size(), 4u);
  // Ground floor, then upper floor: the direct method over the indirect run
  // without bridges, and the bridges' heating in the indirect run (kWh/m2).
  const double calor[] = {1.09, 1.09, 0.965, 0.965}, frio[] = {0.29, 0.29, 0.46, 0.46};
  const double puentes[] = {7.1, 7.1, 7.83, 7.83};
  std::vector<double> directo;
  for (std::size_t z = 0; z < 4; ++z) {
    SCOPED_TRACE(z);
    const auto [c, f] = sumas(pasos(vivienda.leer("Resultados/E00" + std::to_string(z + 1) + ".txt")));
    directo.push_back(c);
    EXPECT_NEAR((con[z].calefaccion() - sin[z].calefaccion()) / con[z].area, puentes[z], 0.3);
    EXPECT_NEAR(c / sin[z].calefaccion(), calor[z], 0.03);
    EXPECT_NEAR(f / sin[z].refrigeracion(), frio[z], 0.08);
  }
  // The mirror-image rooms of each floor.
  EXPECT_NEAR(directo[0], directo[1], 0.005 * directo[0]);
  EXPECT_NEAR(directo[2], directo[3], 0.005 * directo[2]);
}

} // namespace
