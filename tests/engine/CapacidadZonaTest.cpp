// A system below its zone's peak: it delivers its capacity and the zone's
// air floats beyond the set point as the zone's balance takes it, with the
// zone's own weighting factors and with a fixed class, through whole-year
// runs of ravix on the one-zone boxes of CajasPrueba.h.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/CajasPrueba.h"

namespace {

using namespace pruebas::cajas;

constexpr int horas = 8760;

// The two kinds of zone balance: the zone's own weighting factors and the
// light fixed class.
struct Tipo {
  const char* nombre;
  double pesoForjado;
};
constexpr Tipo tipos[] = {{"own factors", 0}, {"fixed light class", 100}};

// The largest cooling (positive) and heating (as a positive number) of the
// hourly series, W.
double puntaFrio(const Zona& z) { return *std::max_element(z.carga.begin(), z.carga.end()); }
double puntaCalor(const Zona& z) { return -*std::min_element(z.carga.begin(), z.carga.end()); }

bool finitos(const Zona& z) {
  for (int t = 0; t < horas; ++t)
    if (!std::isfinite(z.carga[t]) || !std::isfinite(z.temperatura[t])) return false;
  return true;
}

// A system at its capacity P, cooling (+) or heating (-), in hour t: what it
// delivers is P (to the rounding of the zone's breakdown of the hour).
bool enCapacidad(float carga, double P) { return std::fabs(carga - P) <= 1e-5 * std::fabs(P) + 1e-3; }

// The boxes' conductances K (W/K) in a steady state with the outdoor air and
// sky at `exterior`, no sun, 10 W/m2 of gains: what the unlimited system
// cools more for each degree its set point stands lower (two boxes each,
// cooled to 25 and 27 C).
std::vector<double> conductancias(const std::vector<Caja>& cajas, double exterior) {
  std::vector<Caja> casos;
  for (const Caja& c : cajas)
    for (const char* consigna : {"Ref25", "Ref27"}) {
      Caja k = c;
      k.equipos = 10;
      k.horarioEquipos = "Siempre";
      k.refrigeracion = consigna;
      casos.push_back(k);
    }
  Instalacion ins(climaConstante(exterior));
  const auto zonas = ins.ejecutar(casos);
  std::vector<double> K;
  for (std::size_t i = 0; i + 1 < zonas.size(); i += 2)
    K.push_back((zonas[i].carga[horas - 1] - zonas[i + 1].carga[horas - 1]) / 2);
  EXPECT_EQ(K.size(), cajas.size());
  return K;
}

}  // namespace

// Steady state: outdoor air and sky at a constant temperature, no sun, the
// box's gains constant.  Without a limit the system holds the set point Tc
// with E; with a capacity P of half of E it delivers P, and the air stands
// where the zone's balance gives off what the system does not take:
// Tc + (E - P) / K for cooling (Tc - (|E| - P) / K for heating), with K the
// zone's conductance, that is what the unlimited system delivers more for
// each degree of its set point (two boxes 2 K apart).
TEST(CapacidadZona, ASteadyBoxAtItsCapacityFloatsWhereItsBalanceTakesIt) {
  struct Lado {
    const char* nombre;
    double exterior;  // C
    double equipos;   // W/m2, all day
    const char* consigna;
    const char* otra;  // 2 K beyond the set point
    double Tc;
    bool frio;
  };
  const Lado lados[] = {{"cooling", 30.0, 10.0, "Ref25", "Ref27", 25.0, true},
                        {"heating", 0.0, 0.0, "Cal20", "Cal18", 20.0, false}};
  for (const Lado& l : lados) {
    SCOPED_TRACE(l.nombre);
    Instalacion ins(climaConstante(l.exterior));
    std::vector<Caja> casos;
    for (const Tipo& tipo : tipos)
      for (int k = 0; k < 2; ++k) {
        Caja c;
        c.pesoForjado = tipo.pesoForjado;
        c.equipos = l.equipos;
        c.horarioEquipos = "Siempre";
        (l.frio ? c.refrigeracion : c.calefaccion) = k == 0 ? l.consigna : l.otra;
        casos.push_back(c);
      }
    auto zonas = ins.ejecutar(casos);
    ASSERT_EQ(zonas.size(), casos.size());
    // The unlimited delivery, steady at the end of the year.
    std::vector<double> E;
    for (const Zona& z : zonas) E.push_back(z.carga[horas - 1]);
    std::vector<Caja> limitados;
    for (std::size_t i = 0; i < casos.size(); i += 2) {
      Caja c = casos[i];
      (l.frio ? c.potenciaRefrigeracion : c.potenciaCalefaccion) = std::fabs(E[i]) / 2;
      limitados.push_back(c);
    }
    const auto capadas = ins.ejecutar(limitados);
    ASSERT_EQ(capadas.size(), limitados.size());
    for (std::size_t j = 0; j < limitados.size(); ++j) {
      SCOPED_TRACE(tipos[j].nombre);
      const double e = E[2 * j], K = std::fabs(e - E[2 * j + 1]) / 2;
      const double P = (l.frio ? limitados[j].potenciaRefrigeracion : limitados[j].potenciaCalefaccion) *
                       (l.frio ? 1 : -1);
      const double esperada = l.Tc + (e - P) / K;
      const Zona& z = capadas[j];
      ASSERT_TRUE(finitos(z));
      for (int t = 30 * 24; t < horas; ++t) {
        ASSERT_TRUE(enCapacidad(z.carga[t], P)) << t << ": " << z.carga[t] << " W";
        ASSERT_NEAR(z.temperatura[t], esperada, 0.01) << t;
      }
    }
  }
}

// A box in Bilbao's year (south window, 15 W/m2 of equipment by day, heated
// to 20 C and cooled to 25 C) with a cooling capacity of half its peak.
// Hour by hour: where the system delivers less than its capacity the air is
// held at the set point or below it, and where the air stands above the set
// point the system delivers its capacity and no more.  For the year against
// the same box without a limit: less cooling, none of it lost to the
// heating, and what the system did not take is what the warmer air gave
// off: the undelivered heat equals K times the degree-hours the air stood
// warmer (within 1 %), K the zone's conductance in a steady state at 30 C
// outdoors.
TEST(CapacidadZona, ABoxWithHalfItsPeakCoolingDeliversItsCapacityAboveTheSetPoint) {
  std::vector<Caja> libres;
  for (const Tipo& tipo : tipos) {
    Caja c;
    c.pesoForjado = tipo.pesoForjado;
    c.ventana = true;
    c.equipos = 15;
    libres.push_back(c);
  }
  Instalacion ins;
  const auto base = ins.ejecutar(libres);
  ASSERT_EQ(base.size(), libres.size());
  std::vector<Caja> limitados = libres;
  for (std::size_t j = 0; j < libres.size(); ++j) limitados[j].potenciaRefrigeracion = puntaFrio(base[j]) / 2;
  const auto zonas = ins.ejecutar(limitados);
  ASSERT_EQ(zonas.size(), limitados.size());
  const auto K = conductancias(libres, 30.0);
  ASSERT_EQ(K.size(), libres.size());
  for (std::size_t j = 0; j < limitados.size(); ++j) {
    SCOPED_TRACE(tipos[j].nombre);
    const Zona &z = zonas[j], &u = base[j];
    const double P = limitados[j].potenciaRefrigeracion;
    ASSERT_TRUE(finitos(z));
    int capadas = 0, masQueP = 0, capadasU = 0;  // hours
    double noEntregado = 0, gradosHora = 0;  // Wh, K h
    for (int t = 0; t < horas; ++t) {
      const float q = z.carga[t], T = z.temperatura[t];
      EXPECT_LE(q, P * (1 + 1e-5)) << t;
      if (T > 25.0f + 1e-3f) {
        EXPECT_TRUE(enCapacidad(q, P)) << t << ": " << q << " W at " << T << " C";
      } else if (q > 1 && !enCapacidad(q, P)) {
        EXPECT_NEAR(T, 25.0, 1e-3) << t << ": " << q << " W";
      }
      if (enCapacidad(q, P)) {
        ++capadas;
        EXPECT_GT(T, 25.0f - 1e-3f) << t;
      }
      if (u.carga[t] > P) {
        ++masQueP;
        if (enCapacidad(q, P)) ++capadasU;
      }
      noEntregado += u.carga[t] - q;
      gradosHora += T - u.temperatura[t];
    }
    // Every hour the unlimited system needed more than P is one at P.
    EXPECT_GT(masQueP, 100);
    EXPECT_EQ(capadasU, masQueP);
    EXPECT_GE(capadas, masQueP);
    EXPECT_GT(z.refrigeracion(), 0.5 * u.refrigeracion());
    EXPECT_LT(z.refrigeracion(), u.refrigeracion() - 50);
    EXPECT_LE(z.calefaccion(), u.calefaccion());
    EXPECT_GT(gradosHora, 100);
    EXPECT_NEAR(noEntregado, K[j] * gradosHora, 0.01 * noEntregado);
  }
}

// The box of Bilbao's year with a cooling or a heating capacity of a
// quarter, half, twice and four times its peak: every run ends with exit 0
// and finite results; below the peak the system delivers its capacity in
// some hours and never more, and the year's cooling or heating is less than
// without a limit and not nil; above the peak it is never reached and the
// zone's hours are those of the unlimited box to the bit.  A capacity
// written negative is the same capacity.
TEST(CapacidadZona, CapacitiesFromAQuarterToFourTimesThePeak) {
  std::vector<Caja> libres;
  for (const Tipo& tipo : tipos) {
    Caja c;
    c.pesoForjado = tipo.pesoForjado;
    c.ventana = true;
    c.equipos = 15;
    libres.push_back(c);
  }
  Instalacion ins;
  const auto base = ins.ejecutar(libres);
  ASSERT_EQ(base.size(), libres.size());
  struct Caso {
    std::size_t tipo;
    bool frio;
    double factor, P;  // factor < 0: the capacity -P written
  };
  std::vector<Caso> casos;
  std::vector<Caja> cajas;
  for (std::size_t j = 0; j < libres.size(); ++j)
    for (bool frio : {true, false})
      for (double f : {0.25, 0.5, 2.0, 4.0}) {
        Caja c = libres[j];
        const double P = f * (frio ? puntaFrio(base[j]) : puntaCalor(base[j]));
        (frio ? c.potenciaRefrigeracion : c.potenciaCalefaccion) = P;
        casos.push_back({j, frio, f, P});
        cajas.push_back(c);
        // A capacity written negative, as the main program writes heating's,
        // is the same capacity.
        if (f == 0.5) {
          (frio ? c.potenciaRefrigeracion : c.potenciaCalefaccion) = -P;
          casos.push_back({j, frio, -f, P});
          cajas.push_back(c);
        }
      }
  // The unlimited boxes again, in the same run: a zone's last bits may
  // differ between runs of other zones.
  for (const Caja& c : libres) cajas.push_back(c);
  const auto zonas = ins.ejecutar(cajas);
  ASSERT_EQ(zonas.size(), cajas.size());
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& k = casos[i];
    SCOPED_TRACE(std::string(tipos[k.tipo].nombre) + (k.frio ? ", cooling" : ", heating") + " at " +
                 std::to_string(k.factor) + " times the peak");
    const Zona &z = zonas[i], &u = zonas[casos.size() + k.tipo];
    ASSERT_TRUE(finitos(z));
    if (k.factor < 0) {
      EXPECT_TRUE(z.carga == zonas[i - 1].carga);
      EXPECT_TRUE(z.temperatura == zonas[i - 1].temperatura);
      continue;
    }
    if (k.factor > 1) {
      EXPECT_TRUE(z.carga == u.carga);
      EXPECT_TRUE(z.temperatura == u.temperatura);
      continue;
    }
    const double signo = k.frio ? 1 : -1;
    int enP = 0;
    for (int t = 0; t < horas; ++t) {
      EXPECT_LE(signo * z.carga[t], k.P * (1 + 1e-5)) << t;
      if (enCapacidad(z.carga[t], signo * k.P)) ++enP;
    }
    EXPECT_GT(enP, 0);
    const double anual = k.frio ? z.refrigeracion() : z.calefaccion();
    const double libre = k.frio ? u.refrigeracion() : u.calefaccion();
    EXPECT_GT(anual, 0.1 * libre);
    EXPECT_LT(anual, libre);
    // The other side keeps a demand of its own.
    EXPECT_GT(k.frio ? z.calefaccion() : z.refrigeracion(), 0.5 * (k.frio ? u.calefaccion() : u.refrigeracion()));
  }
}

namespace {

// The building's annual heating (negative) and cooling of a demand summary,
// kWh/m2.
std::pair<double, double> anualEdificio(const std::string& res) {
  const std::string titulo = "RESULTADOS A NIVEL EDIFICIO\r\n";
  std::size_t p = res.find(titulo);
  if (p == std::string::npos) return {NAN, NAN};
  p = res.find("\r\n", p + titulo.size());  // "Calefacción, Refrigeración anual"
  if (p == std::string::npos) return {NAN, NAN};
  double h = NAN, c = NAN;
  if (std::sscanf(res.c_str() + p + 2, "%lf, %lf", &h, &c) != 2) return {NAN, NAN};
  return {h, c};
}

}  // namespace

// The example dwelling (its four rooms cool some 1.7 kWh/m2 a year with
// rooms' systems of 1 MW) with systems of 1,000, 600 and 300 W a room: the
// summary states less cooling the smaller the system and none is nil; with
// 1,000 W the rooms' peak is never reached.  A heating system of 500 W a
// room likewise heats less, and not nil.
TEST(CapacidadZona, TheExampleDwellingWithSmallSystemsStatesTheirDemand) {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp", std::ios::binary);
  const std::string ejemplo{std::istreambuf_iterator<char>(f), {}};
  const auto con = [&](const char* clave, const char* valor) {
    std::string s = ejemplo;
    const std::string de = std::string(clave) + " = 1000000";
    const std::size_t p = s.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) s.replace(p, de.size(), std::string(clave) + " = " + valor);
    return s;
  };
  Instalacion ins;
  const auto correr = [&](const std::string& texto) {
    EXPECT_EQ(ins.codigo(texto), 0) << ins.leer("Temporal/Error.log");
    return anualEdificio(ins.leer("Resultados/Cajas.res"));
  };
  const auto libre = correr(ejemplo);
  ASSERT_TRUE(std::isfinite(libre.first) && std::isfinite(libre.second));
  ASSERT_GT(libre.second, 1.0);
  // Cooling of 1,000, 600 and 300 W a room.
  const auto mil = correr(con("MAX-COOL-RATE", "1000"));
  EXPECT_EQ(mil, libre);
  const auto seiscientos = correr(con("MAX-COOL-RATE", "600"));
  const auto trescientos = correr(con("MAX-COOL-RATE", "300"));
  EXPECT_LT(seiscientos.second, libre.second);
  EXPECT_LT(trescientos.second, seiscientos.second);
  EXPECT_GT(trescientos.second, 0.2 * libre.second);
  for (const auto& r : {seiscientos, trescientos}) EXPECT_NEAR(r.first, libre.first, 1e-3 * -libre.first);
  // Heating of 500 W a room: less heating, more than half of it.
  const auto calor = correr(con("MAX-HEAT-RATE", "500"));
  EXPECT_GT(calor.first, libre.first + 1.0);
  EXPECT_LT(calor.first, 0.5 * libre.first);
  EXPECT_NEAR(calor.second, libre.second, 1e-3 * libre.second);
}
