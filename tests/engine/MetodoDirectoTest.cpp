// The direct calculation method: the supply temperature schedule of the
// fully mixed systems, and whole runs of one-zone boxes under a constant
// synthetic weather checked against their heat balance.
#include <cmath>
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
// 10 C (eps 0.9).  The outdoor air is 0.5 air changes of the floor area
// times 3 m at 1.2 kg/m3 and 1017 J/(kg K).
TEST(MetodoDirecto, SteadyIdealHeatingIsTheConductancePlusTheAirTimesTheDifference) {
  Instalacion ins(climaConstante(10.0));
  std::vector<Caja> casos(1);
  ASSERT_TRUE(ins.correr(entradaDirecta(casos, "SISTEMA-IDEAL")));
  const std::vector<Paso> p = pasos(ins.leer("Resultados/E001.txt"));
  ASSERT_EQ(p.size(), 8760u);
  const double hre = 2.268e-07 * 0.9 * std::pow(283.15, 3);
  const double area = 4 * lado * altura + 2 * lado * lado;
  const double UA = area / (resistenciaLigera() + 1.0 / 2.5 + 1.0 / (20.0 + hre));
  const double aire = 0.5 * lado * lado * 3.0 * 1.2 / 3600.0 * 1017.0;
  const double esperada = (UA + aire) * 10.0;
  EXPECT_NEAR(p.back().T, 20.0, 1e-4);
  EXPECT_NEAR(p.back().Qs, esperada, 0.01 * esperada);
  EXPECT_NEAR(p.back().Ql, 0.0, 1.0);
  EXPECT_FALSE(fs::exists(ins.carpeta.ruta() / "Resultados/Cajas.res"));
  EXPECT_TRUE(fs::exists(ins.carpeta.ruta() / "Temporal/PDEC001.txt"));
  EXPECT_TRUE(fs::exists(ins.carpeta.ruta() / "Temporal/FUlaw.txt"));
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
                   0.5 * lado * lado * 3.0 * 1.2 / 3600.0 * 1017.0;
  const double C = lado * lado * 100.0 * 1500.0, dt = 3600.0;
  double T = 22.0;
  for (int k = 0; k < 48; ++k) {
    T = (C / dt * T + H * 10.0) / (C / dt + H);
    SCOPED_TRACE(k);
    EXPECT_NEAR(r[static_cast<std::size_t>(k)].T, T, 0.001 * (T - 10.0) + 0.002);
    EXPECT_EQ(r[static_cast<std::size_t>(k)].Qs, 0.0);
  }
}

} // namespace
