// The zone balance's physics, through whole-year runs of ravix on one-zone
// boxes: results that do not depend on the zone's reference temperature (an
// arbitrary point of the linearisation), and the steady state of a box under
// a constant outdoor temperature without sun or gains.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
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

namespace {

// The office example with its floor replaced by n rooms of 5 x 6 m in a row
// (a south wall with its window, a north wall, a roof, a ground slab; the
// rooms at the ends have an outdoor wall more, every other pair shares an
// interior wall), the rooms' records in the order given: orden[k] is the
// room (from 0, west to east) the k-th record is of.
std::string plantaDeSalas(const std::vector<int>& orden, bool propios) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp", std::ios::binary);
  const std::string ejemplo{std::istreambuf_iterator<char>(f), {}};
  const std::size_t inicio = ejemplo.find("\"P01\" = FLOOR");
  const std::size_t fin = ejemplo.find("$ ------------------------------------------------------------------\r\n$  CONDICIONES");
  EXPECT_TRUE(inicio != std::string::npos && fin != std::string::npos && inicio < fin);
  const auto registro = [](const std::string& nombre, const std::string& clave, const std::vector<std::string>& lineas) {
    std::string r = "\"" + nombre + "\" = " + clave + "\r\n";
    for (const auto& l : lineas) r += "   " + l + "\r\n";
    return r + "   ..\r\n";
  };
  const auto poligono = [&](const std::string& nombre, double x0, double x1) {
    const auto v = [](int i, double x, double y) {
      char t[64];
      std::snprintf(t, sizeof t, "V%d = ( %g, %g )", i, x, y);
      return std::string(t);
    };
    return registro(nombre, "POLYGON", {v(1, x0, 0), v(2, x1, 0), v(3, x1, 6), v(4, x0, 6)});
  };
  const int n = static_cast<int>(orden.size());
  std::string t = ejemplo.substr(0, inicio);
  t += registro("P01", "FLOOR", {"Z = 0", "SPACE-HEIGHT = 3.5", "POLYGON = \"P01_Poligono\"", "MULTIPLIER = 1"});
  t += poligono("P01_Poligono", 0, 5.0 * n);
  for (int i : orden) {
    const std::string e = "P01_E" + std::to_string(i + 1);
    std::vector<std::string> espacio{"TYPE = CONDITIONED", "HEIGHT = 3.5", "POLYGON = \"" + e + "_Poligono\"",
                                     "SPACE-CONDITIONS = \"Oficina\"", "SYSTEM-CONDITIONS = \"Oficina\"",
                                     "MULTIPLIER = 1", "MULTIPLIED = 0"};
    if (!propios) espacio.push_back("FLOOR-WEIGHT = 300");
    t += registro(e, "SPACE", espacio);
    t += registro(e + "_S", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V1"});
    t += registro(e + "_S_V1", "WINDOW",
                  {"GLASS-TYPE = \"Doble bajo emisivo\"", "X = 1", "Y = 1", "WIDTH = 3", "HEIGHT = 1.5",
                   "FRAME-WIDTH = 0.08", "FRAME-CONDUCT = 3.2", "OVERHANG-A = 0.2", "OVERHANG-B = 0.2",
                   "OVERHANG-W = 3.4", "OVERHANG-D = 0.8"});
    t += registro(e + "_N", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V3"});
    if (i == 0) t += registro(e + "_W", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V4"});
    if (i == n - 1)
      t += registro(e + "_E", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V2"});
    else
      t += registro(e + "_I", "INTERIOR-WALL",
                    {"CONSTRUCTION = \"Tabique\"", "LOCATION = SPACE-V2", "NEXT-TO = \"P01_E" + std::to_string(i + 2) + "\""});
    t += registro(e + "_Cubierta", "ROOF", {"CONSTRUCTION = \"Cubierta\"", "LOCATION = TOP"});
    t += registro(e + "_Solera", "UNDERGROUND-WALL", {"CONSTRUCTION = \"Solera\"", "LOCATION = BOTTOM"});
    t += poligono(e + "_Poligono", 5.0 * i, 5.0 * (i + 1));
  }
  return t + ejemplo.substr(fin);
}

std::vector<std::string> lineasCrlf(const std::string& texto) {
  std::vector<std::string> l;
  std::size_t i = 0;
  while (i <= texto.size()) {
    std::size_t f = texto.find("\r\n", i);
    if (f == std::string::npos) f = texto.size();
    l.push_back(texto.substr(i, f - i));
    i = f + 2;
  }
  return l;
}

// An input with the SPACE records of each FLOOR (each with the records
// that follow it up to the next space or floor) in the reverse order.
std::string espaciosInvertidos(const std::string& texto) {
  const std::vector<std::string> l = lineasCrlf(texto);
  const auto es = [&](std::size_t i, const std::string& clave) {
    const std::string& s = l[i];
    const std::string fin = "\" = " + clave;
    return !s.empty() && s[0] == '"' && s.size() > fin.size() && s.compare(s.size() - fin.size(), fin.size(), fin) == 0;
  };
  std::string r;
  std::vector<std::string> espacios;
  const auto soltar = [&] {
    for (auto it = espacios.rbegin(); it != espacios.rend(); ++it) r += *it;
    espacios.clear();
  };
  bool enEspacio = false;
  for (std::size_t i = 0; i < l.size(); ++i) {
    const bool planta = es(i, "FLOOR"), espacio = es(i, "SPACE");
    // The building's records end where the conditions' section begins.
    if (planta || (!l[i].empty() && l[i][0] == '$')) {
      soltar();
      enEspacio = false;
    }
    if (espacio) {
      espacios.emplace_back();
      enEspacio = true;
    }
    std::string& destino = enEspacio ? espacios.back() : r;
    destino += l[i];
    if (i + 1 < l.size()) destino += "\r\n";
  }
  soltar();
  return r;
}

// Every result of each zone, by its name: its block of the results file
// (its element lines sorted: they follow the zone's list), its line of the
// zones' table and its monthly lines, and its record of the zone summary,
// its neighbours by name.  The building's figures are left out: they are
// sums over the zones in the input's order.
std::map<std::string, std::string> resultadosPorZona(const std::string& res, const std::string& resumen) {
  std::map<std::string, std::string> r;
  const std::vector<std::string> l = lineasCrlf(res);
  std::size_t i = 0;
  std::string zona;
  std::vector<std::string> elementos;
  const auto cerrar = [&] {
    std::sort(elementos.begin(), elementos.end());
    for (const auto& e : elementos) r[zona] += e + "\n";
    elementos.clear();
    zona.clear();
  };
  for (; i < l.size() && l[i] != "RESULTADOS A NIVEL EDIFICIO"; ++i) {
    const std::string& s = l[i];
    const bool nombrada = !s.empty() && s[0] == '"';
    if (s.rfind("Zona ", 0) == 0 && s.find(", \"") != std::string::npos) {
      cerrar();
      zona = s.substr(s.find(", \"") + 2);
    } else if (s == "RESULTADOS A NIVEL DE ZONAS" || (nombrada && s.find(", ") == std::string::npos)) {
      cerrar();  // a floor's heading
    } else if (!zona.empty() && !s.empty()) {
      if (nombrada) elementos.push_back(s);
      else r[zona] += s + "\n";
    }
  }
  cerrar();
  std::vector<std::string> orden;
  for (; i < l.size(); ++i) {
    if (l[i].rfind("Nombre, m2", 0) == 0) {
      for (++i; i < l.size() && !l[i].empty() && l[i][0] == '"'; ++i) {
        orden.push_back(l[i].substr(0, l[i].find(", ")));
        r[orden.back()] += l[i] + "\n";
      }
    } else if (l[i].find(" por zonas") != std::string::npos) {
      const std::string titulo = l[i];
      for (std::size_t k = 0; k < orden.size() && i + 1 < l.size(); ++k) r[orden[k]] += titulo + ": " + l[++i] + "\n";
    }
  }
  EXPECT_FALSE(orden.empty());
  constexpr std::size_t registro = 285896, vecinos = 100;
  std::int32_t n = 0;
  if (resumen.size() >= 4) std::memcpy(&n, resumen.data(), 4);
  EXPECT_EQ(resumen.size(), 4 + static_cast<std::size_t>(n) * registro);
  for (std::int32_t z = 0; z < n && resumen.size() >= 4 + static_cast<std::size_t>(z + 1) * registro; ++z) {
    const std::string rz = resumen.substr(4 + static_cast<std::size_t>(z) * registro, registro);
    const std::string nombre = rz.substr(0, rz.find('\0'));
    std::vector<std::string> v;
    for (std::size_t k = 0; k < vecinos; ++k) v.push_back(rz.substr(576 + 50 * k, 50) + rz.substr(176 + 4 * k, 4));
    std::sort(v.begin(), v.end());
    std::string& d = r[nombre];
    d += rz.substr(52, 176 - 52);
    for (const auto& x : v) d += x;
    d += rz.substr(5576);
  }
  return r;
}

// A building's results do not depend on the order of its input's records:
// a floor of three rooms whose records come in the reverse order, and the
// example dwelling with each floor's two spaces swapped, give each zone the
// same bits in every result.  With the zones' own weighting factors the
// reversed floor's rooms used to move by up to 0.2 % in heating and 0.4 %
// in cooling: a partition's place in its zones' element lists follows the
// input, and the factors' iteration and fit followed that place.
TEST(FisicaZona, TheResultsOfEachZoneDoNotDependOnTheOrderOfTheInputsSpaces) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp", std::ios::binary);
  const std::string vivienda{std::istreambuf_iterator<char>(f), {}};
  struct Caso {
    const char* nombre;
    std::string entrada, cambiada;
  };
  const Caso casos[] = {
      {"three rooms of their own factors", plantaDeSalas({0, 1, 2}, true), plantaDeSalas({2, 1, 0}, true)},
      {"three rooms of the fixed factors", plantaDeSalas({0, 1, 2}, false), plantaDeSalas({2, 1, 0}, false)},
      {"the dwelling, of its own factors", vivienda, espaciosInvertidos(vivienda)},
  };
  Instalacion ins;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_NE(c.entrada, c.cambiada);
    std::map<std::string, std::string> resultados[2];
    for (int k = 0; k < 2; ++k) {
      ASSERT_TRUE(ins.correr(k == 0 ? c.entrada : c.cambiada));
      resultados[k] = resultadosPorZona(ins.leer("Resultados/Cajas.res"), ins.leer("Temporal/ResumenRCC.bin"));
    }
    EXPECT_GE(resultados[0].size(), 3u);
    for (const auto& [zona, bits] : resultados[0]) {
      SCOPED_TRACE(zona);
      const auto otra = resultados[1].find(zona);
      ASSERT_NE(otra, resultados[1].end());
      EXPECT_TRUE(otra->second == bits);
    }
    EXPECT_EQ(resultados[0].size(), resultados[1].size());
  }
}

} // namespace
