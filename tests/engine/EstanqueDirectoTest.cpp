// The roof pond, its night-sky radiator and a cooling panel fed by the pond
// in a whole year of the direct method: the example building and variants
// of it without the radiator running and without the panel.
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/CajasPrueba.h"

namespace {

using pruebas::cajas::Instalacion;

std::string ejemplo() {
  std::ifstream f(std::string(VATRO_SOURCE_DIR) + "/examples/estanque-directo/NewBDL.inp", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Column c (0-based) of a tab-separated trace with a heading line.
std::vector<double> columna(const std::string& texto, int c) {
  std::istringstream in(texto);
  std::string linea;
  std::getline(in, linea);
  std::vector<double> v;
  while (std::getline(in, linea)) {
    std::istringstream l(linea);
    double x = 0;
    for (int i = 0; i <= c && (l >> x); ++i) {
    }
    v.push_back(x);
  }
  return v;
}

double media(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return v.empty() ? 0.0 : s / static_cast<double>(v.size());
}

// Cooling of the year of a zone result file, kWh (negative).
double refrigeracion(const std::string& texto) {
  std::istringstream in(texto);
  double t, h, T, Qs, Ql, suma = 0;
  while (in >> t >> h >> T >> Qs >> Ql)
    if (Qs < 0) suma += Qs / 1000.0;
  return suma;
}

TEST(EstanqueDirecto, PondRadiatorAndPanelOverAYear) {
  const std::string base = ejemplo();
  ASSERT_NE(base.find("ROOFPOND"), std::string::npos);

  Instalacion ins;
  ASSERT_TRUE(ins.correr(base));
  const std::vector<double> estanque = columna(ins.leer("Temporal/rp.txt"), 4);
  ASSERT_FALSE(estanque.empty());
  const double frioConPanel = refrigeracion(ins.leer("Resultados/E001.txt"));
  // The radiator switched off by its "Night" schedule.
  std::string sinRadiador = base;
  const std::size_t a = sinRadiador.find("\"Night dia\" = DAY-SCHEDULE-PD");
  ASSERT_NE(a, std::string::npos);
  const std::size_t v = sinRadiador.find("VALUES", a), fin = sinRadiador.find(')', v);
  sinRadiador.replace(v, fin + 1 - v, "VALUES = ( 0 )");
  ASSERT_TRUE(ins.correr(sinRadiador));
  const std::vector<double> estanqueSin = columna(ins.leer("Temporal/rp.txt"), 4);
  ASSERT_EQ(estanqueSin.size(), estanque.size());
  EXPECT_LT(media(estanque), media(estanqueSin));

  // The zone without its panel needs more cooling.
  std::string sinPanel = base;
  const std::size_t p = sinPanel.find("\"P01_E01_Panel\" = COOL-PANEL");
  ASSERT_NE(p, std::string::npos);
  sinPanel.erase(p, sinPanel.find("..", p) + 4 - p);
  ASSERT_TRUE(ins.correr(sinPanel));
  const double frioSinPanel = refrigeracion(ins.leer("Resultados/E001.txt"));
  EXPECT_LT(frioSinPanel, 0.0);
  EXPECT_GT(frioConPanel, frioSinPanel);
}

} // namespace
