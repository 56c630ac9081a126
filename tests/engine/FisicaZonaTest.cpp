// The zone balance's physics, through whole-year runs of ravix on one-zone
// boxes: results that do not depend on the zone's reference temperature (an
// arbitrary point of the linearisation), and the steady state of a box under
// a constant outdoor temperature without sun or gains.
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/engine/CajasPrueba.h"

namespace {

using namespace pruebas::cajas;

// Heating and cooling of the year, kWh.
struct Demandas {
  double calefaccion = 0, refrigeracion = 0;
};
Demandas demandas(const Zona& z) {
  Demandas d;
  for (std::size_t t = 0; t < z.carga.size(); ++t) {
    if (z.carga[t] < 0) d.calefaccion -= z.carga[t] / 1000;
    else d.refrigeracion += z.carga[t] / 1000;
  }
  return d;
}

// A light and a heavy box, with a constant outdoor-air flow and with a large
// one by night only (5 air changes, some 470 W/K, 13 hours a day), each at
// three reference temperatures: the annual heating and cooling agree within
// 0.5 %.  The heavy box's first weeks hold the warm-up: with the five
// replays of the first day alone its year moved by 2.5 % between 18 and
// 27 C, its night-ventilated cooling from 35 to 100 kWh.  The same with the
// fixed light and heavy classes by night ventilation: with the current
// hour's flow in the recursion's past term, every switch of the flow left
// (w1 x the change of flow x the deviation) in the zone's balance, and the
// heavy class's cooling went from 189 to 996 kWh between 18 and 27 C.
TEST(FisicaZona, ResultsDoNotDependOnTheReferenceTemperature) {
  const double referencias[] = {18.0, 22.5, 27.0};
  struct Variante {
    bool pesada, noche;
    double pesoForjado;
  };
  const Variante variantes[] = {{false, false, 0}, {false, true, 0}, {true, false, 0},
                                {true, true, 0},   {false, true, 100}, {true, true, 600}};
  std::vector<Caja> casos;
  for (const Variante& v : variantes)
    for (double tref : referencias) {
      Caja c;
      c.pesada = v.pesada;
      c.pesoForjado = v.pesoForjado;
      c.temperaturaReferencia = tref;
      c.equipos = 15;
      if (v.noche) {
        c.renovaciones = 5;
        c.horarioAire = "Noche";
      }
      casos.push_back(c);
    }
  Instalacion ins;
  const auto zonas = ins.ejecutar(casos);
  ASSERT_EQ(zonas.size(), casos.size());
  for (std::size_t i = 0; i < casos.size(); i += 3) {
    const bool pesada = casos[i].pesada;
    SCOPED_TRACE(std::string(pesada ? "heavy" : "light") +
                 (casos[i].horarioAire == "Noche" ? ", night ventilation" : ", constant air") +
                 (casos[i].pesoForjado > 0 ? ", fixed class" : ""));
    const Demandas base = demandas(zonas[i + 1]);
    EXPECT_GT(base.calefaccion, 100.0);
    EXPECT_GT(base.refrigeracion, 10.0);
    for (int k : {0, 2}) {
      const Demandas d = demandas(zonas[i + k]);
      SCOPED_TRACE("reference temperature " + std::to_string(referencias[k]));
      EXPECT_NEAR(d.calefaccion, base.calefaccion, 0.005 * base.calefaccion);
      EXPECT_NEAR(d.refrigeracion, base.refrigeracion, 0.005 * base.refrigeracion + 0.5);
    }
  }
}

// U and area of every element of the element table.
struct ElementoTabla {
  std::string nombre;
  double area = 0, U = 0;
};
std::vector<ElementoTabla> tablaElementos(const std::string& texto) {
  std::istringstream in(texto);
  std::vector<ElementoTabla> r;
  std::string linea;
  std::getline(in, linea);
  std::getline(in, linea);
  std::getline(in, linea);  // element count, zone count
  while (std::getline(in, linea)) {
    if (linea.empty() || linea[0] != '"' || linea.find('_') == std::string::npos) continue;  // zones
    ElementoTabla e;
    e.nombre = linea;
    std::getline(in, linea);
    std::istringstream v(linea);
    v >> e.area >> e.U;
    r.push_back(e);
  }
  return r;
}

// Steady state: outdoor and sky at 10 C, no sun, no gains, 20 C inside all
// year.  The annual heating is H x 10 K x 8760 h, with H the conductance of
// the walls plus that of the outdoor air at the site's density.  The element
// table gives U with the combined interior film (hc + hr); in a room whose
// surfaces are all alike and at one temperature the long-wave exchange
// between them is nil, so that only the convective film (hc) joins air and
// surface: each element conducts A / (1/U - 1/(hc + hr) + 1/hc).  The
// exterior film is the table's (hc + 4 sigma eps T^3 at 10 C).
TEST(FisicaZona, SteadyStateHeatingIsTheConductanceTimesTheDifference) {
  Instalacion ins(climaConstante(10.0));
  std::vector<Caja> casos(2);
  casos[0].temperaturaReferencia = casos[1].temperaturaReferencia = 20;
  casos[1].pesada = true;
  const auto zonas = ins.ejecutar(casos);
  ASSERT_EQ(zonas.size(), 2u);
  const auto elementos = tablaElementos(ins.leer("Resultados/Cajas.tbl"));
  ASSERT_EQ(elementos.size(), 12u);
  const double hc = 2.5, hr = 5.13;  // the defaults' HCINT and HRINT
  const double rocp = 1210.0 * std::exp(-0.0001219755 * 39.0) * 293.15 / (10.0 + 273.15);
  const double volumen = 0.5 * lado * lado * (altura - 0.2) / 3600.0;  // m3/s, 0.5 air changes
  for (std::size_t z = 0; z < 2; ++z) {
    SCOPED_TRACE(z ? "heavy" : "light");
    double H = rocp * volumen;
    for (std::size_t i = 6 * z; i < 6 * z + 6; ++i)
      H += elementos[i].area / (1.0 / elementos[i].U - 1.0 / (hc + hr) + 1.0 / hc);
    const double esperada = H * 10.0 * 8760.0 / 1000.0;
    const Demandas d = demandas(zonas[z]);
    EXPECT_EQ(d.refrigeracion, 0.0);
    // The heavy wall's transfer functions carry 0.7 % less in steady state
    // than its U (a known limit of their fit): 1 % for the heavy box.
    EXPECT_NEAR(d.calefaccion, esperada, (z ? 0.01 : 0.001) * esperada);
  }
}

// The zone summary's outdoor-air mass flow is the dry air of the flow the
// load heated, at the site's pressure: a box at sea level and one at
// 1,600 m (0.5 air changes of its clear volume, outdoor air at 10 C and a
// humidity ratio of 0.006 all year) against V / v, with v the moist air's
// specific volume R_da T (1 + 1.607858 W) / p and p the standard
// atmosphere's p = 101325 (1 - 2.25577e-5 Z)^5.2559 Pa (ASHRAE Handbook -
// Fundamentals 2017, chapter 1, eqs. 3 and 28).  The engine's pressure
// falls as its air's heat capacity does, by exp(-0.0001219755 Z), 0.2 %
// below the standard atmosphere's at 1,600 m.  The summary once took the
// sea-level pressure at every altitude: 21 % more air at 1,600 m.
TEST(FisicaZona, TheSummarysOutdoorAirIsTheMassOfTheLoadsAirAtTheSitesPressure) {
  const std::string clima = climaConstante(10.0, "0.006");  // humidity ratio 0.006
  const double volumen = 0.5 * lado * lado * (altura - 0.2) / 3600.0;  // m3/s
  for (const double z : {0.0, 1600.0}) {
    SCOPED_TRACE(z);
    Instalacion ins(clima);
    Sitio sitio;
    sitio.altitud = z;
    ASSERT_EQ(ins.ejecutar(std::vector<Caja>(1), sitio).size(), 1u);
    const std::string b = ins.leer("Temporal/ResumenRCC.bin");
    ASSERT_EQ(b.size(), 4u + 285896u);
    std::vector<float> masa(8760);
    std::memcpy(masa.data(), b.data() + 4 + 250856, masa.size() * 4);
    const double p = 101325.0 * std::pow(1.0 - 2.25577e-5 * z, 5.2559);
    const double v = 287.042 * (10.0 + 273.15) * (1.0 + 1.607858 * 0.006) / p;
    for (int t : {0, 100, 4000, 8759}) EXPECT_NEAR(masa[t], volumen / v, 0.003 * volumen / v) << t;
  }
}

} // namespace

namespace {

// The zone's own weighting factors of a run of two days and of a year: the
// coefficients of the summary record (w0, w1, g) are the same bits.  Their
// steady value is the zone's load after a step of its temperature; with the
// step as long as the run, two days left the heavy boxes' g apart in the
// seventh digit (a wall slower than these boxes' would be further off).
TEST(FisicaZona, OwnWeightingFactorsDoNotDependOnTheLengthOfTheRun) {
  std::vector<Caja> casos(3);
  casos[1].pesada = true;
  casos[2].pesada = true;
  casos[2].ventana = true;
  const std::string anio = entrada(casos);
  std::string dias = anio;
  const std::string fin = "END-MONTH = 12\r\n   END-DAY = 31";
  ASSERT_NE(dias.find(fin), std::string::npos);
  dias.replace(dias.find(fin), fin.size(), "END-MONTH = 1\r\n   END-DAY = 2");
  const auto coeficientes = [](const std::string& resumen, std::size_t z) {
    constexpr std::size_t registro = 285896;
    return resumen.substr(4 + z * registro + 64, 168 - 64);
  };
  Instalacion ins;
  ASSERT_TRUE(ins.correr(anio));
  const std::string deAnio = ins.leer("Temporal/ResumenRCC.bin");
  ASSERT_TRUE(ins.correr(dias));
  const std::string deDias = ins.leer("Temporal/ResumenRCC.bin");
  for (std::size_t z = 0; z < casos.size(); ++z) {
    SCOPED_TRACE(z);
    EXPECT_TRUE(coeficientes(deAnio, z) == coeficientes(deDias, z));
  }
}

} // namespace
