// The engine's whole-year results of one-zone boxes against an independent
// heat balance of the same boxes (tests/engine/BalanceReferencia.h, which
// states what the two share and where they differ).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>

#include <gtest/gtest.h>

#include "tests/engine/BalanceReferencia.h"

namespace {

using pruebas::cajas::Caja;

struct Cifras {
  double calefaccion = 0, refrigeracion = 0, punta = 0;  // kWh, kWh, W
  double minima = 0, maxima = 0, media = 0;              // C
};

template <class V>
Cifras cifras(const V& carga, const V& temperatura) {
  Cifras c;
  for (auto q : carga) {
    if (q < 0) c.calefaccion -= q / 1000.0;
    else c.refrigeracion += q / 1000.0;
    c.punta = std::max(c.punta, -static_cast<double>(q));
  }
  c.minima = *std::min_element(temperatura.begin(), temperatura.end());
  c.maxima = *std::max_element(temperatura.begin(), temperatura.end());
  c.media = std::accumulate(temperatura.begin(), temperatura.end(), 0.0) / temperatura.size();
  return c;
}

std::string leerClima() {
  std::ifstream f(std::filesystem::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met",
                  std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

enum class Variante { Base, Reduccion, VentilacionNocturna, Libre };

// A light and a heavy box, without and with 12 m2 of south glazing, each
// heated to 20 C and cooled to 25 C with 15 W/m2 of equipment by day; with
// a night set-back to 15 C; cooled by 5 air changes an hour at night, with
// no heating; and floating freely.  Annual heating and cooling and the peak
// heating agree within 3 % (small cooling demands within 0.15 kWh/m2), the
// free-floating temperatures (lowest, highest and mean; the night-ventilated
// box's lowest too) within 3 % of the box's annual swing.  After a
// set-back the hourly model meets the set point's step with less heat in
// its first hour than that hour's mean in the continuous balance, and a
// light box's heating with a set-back stands 3 to 4.5 % below the
// reference's: those two values are held to 5 % (see docs/decisions.md).
TEST(BalanceReferencia, EngineAgreesWithAnIndependentHeatBalance) {
  struct Caso {
    Caja caja;
    Variante variante;
    std::string nombre;
  };
  std::vector<Caso> casos;
  for (bool pesada : {false, true})
    for (bool ventana : {false, true})
      for (Variante v : {Variante::Base, Variante::Reduccion, Variante::VentilacionNocturna,
                         Variante::Libre}) {
        Caso k{Caja{}, v, std::string(pesada ? "heavy" : "light") + (ventana ? ", south window" : "")};
        k.caja.pesada = pesada;
        k.caja.ventana = ventana;
        k.caja.equipos = 15;
        if (v == Variante::Reduccion) {
          k.caja.calefaccion = "Cal20n";
          k.nombre += ", night set-back";
        } else if (v == Variante::VentilacionNocturna) {
          k.caja.calefaccion = "Cal-99";
          k.caja.renovaciones = 5;
          k.caja.horarioAire = "Noche";
          k.nombre += ", night ventilation";
        } else if (v == Variante::Libre) {
          k.caja.calefaccion = "Cal-99";
          k.caja.refrigeracion = "Ref99";
          k.nombre += ", free-floating";
        }
        casos.push_back(k);
      }
  std::vector<Caja> cajas;
  for (const Caso& k : casos) cajas.push_back(k.caja);
  pruebas::cajas::Instalacion ins;
  const auto zonas = ins.ejecutar(cajas);
  ASSERT_EQ(zonas.size(), casos.size());
  const pruebas::referencia::Clima clima(leerClima());
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& k = casos[i];
    SCOPED_TRACE(k.nombre);
    const auto r = pruebas::referencia::Balance(k.caja, clima).ejecutar();
    const Cifras e = cifras(zonas[i].carga, zonas[i].temperatura);
    const Cifras x = cifras(r.carga, r.temperatura);
    const bool reduccion = k.variante == Variante::Reduccion;
    const double tolCalor = reduccion ? 0.05 : 0.03;
    // Small cooling demands: 3 % or 0.15 kWh/m2 of floor.
    const double tolFrio = 0.03 * x.refrigeracion + 0.15 * zonas[i].area;
    switch (k.variante) {
      case Variante::Base:
      case Variante::Reduccion:
        EXPECT_NEAR(e.calefaccion, x.calefaccion, tolCalor * x.calefaccion);
        EXPECT_NEAR(e.punta, x.punta, (reduccion ? 0.05 : 0.03) * x.punta);
        EXPECT_NEAR(e.refrigeracion, x.refrigeracion, tolFrio);
        break;
      case Variante::VentilacionNocturna:
        EXPECT_NEAR(e.calefaccion, 0.0, 0.01);
        EXPECT_NEAR(e.refrigeracion, x.refrigeracion, tolFrio);
        EXPECT_NEAR(e.minima, x.minima, 0.03 * (x.maxima - x.minima));
        break;
      case Variante::Libre: {
        EXPECT_NEAR(e.calefaccion + e.refrigeracion, 0.0, 0.01);
        const double tol = 0.03 * (x.maxima - x.minima);
        EXPECT_NEAR(e.minima, x.minima, tol);
        EXPECT_NEAR(e.maxima, x.maxima, tol);
        EXPECT_NEAR(e.media, x.media, tol);
        break;
      }
    }
  }
}

// A heavy and a light box with 12 m2 of south glazing in a hot, dry summer
// (Sevilla's typical year and Madrid's 2009): 200 W of gains day and night,
// no heating, cooled to 27 C from 07:00 to 18:00 only, and 13 air changes an
// hour of outdoor air from 18:00 to 07:00 over a small infiltration by day.
// The annual cooling agrees within 6 %: a thermostat switched by the clock
// on hourly values (docs/decisions.md, "Hot-summer figures of the zone
// balance", gives the figures and where they come from).
TEST(BalanceReferencia, NightVentilatedBoxesInAHotSummer) {
  for (const char* fichero : {"Sevilla.met", "Madrid2009.met"}) {
    SCOPED_TRACE(fichero);
    const auto sitio = pruebas::cajas::Sitio::de(fichero);
    std::vector<Caja> cajas;
    for (bool pesada : {true, false}) {
      Caja c;
      c.pesada = pesada;
      c.ventana = true;
      c.equipos = 2;  // 200 W on 100 m2
      c.horarioEquipos = "Siempre";
      c.calefaccion = "Cal-99";
      c.refrigeracion = "Ref27d";
      c.renovaciones = 13;
      c.horarioAire = "Noche";
      cajas.push_back(c);
    }
    pruebas::cajas::Instalacion ins(pruebas::cajas::textoClima(fichero));
    const auto zonas = ins.ejecutar(cajas, sitio);
    ASSERT_EQ(zonas.size(), cajas.size());
    const pruebas::referencia::Clima clima(pruebas::cajas::textoClima(fichero));
    for (std::size_t i = 0; i < cajas.size(); ++i) {
      SCOPED_TRACE(cajas[i].pesada ? "heavy" : "light");
      const auto r = pruebas::referencia::Balance(cajas[i], clima).ejecutar();
      const Cifras e = cifras(zonas[i].carga, zonas[i].temperatura);
      const Cifras x = cifras(r.carga, r.temperatura);
      EXPECT_NEAR(e.calefaccion, 0.0, 0.01);
      EXPECT_NEAR(e.refrigeracion, x.refrigeracion, 0.06 * x.refrigeracion);
    }
  }
}

// The light and the heavy box with their south window and 15 W/m2 of
// equipment by day, heated to 20 C and cooled to 25 C by systems of half
// the reference's peak heating and cooling: each system delivers its
// capacity beyond it and the air floats past the set points.  The annual
// heating and cooling agree within 3 %, the lowest and highest air
// temperatures within 3 % of the box's annual swing (the unlimited boxes
// stay within 20 and 25 C; the limited light box goes from about 10 to
// 36 C, the heavy one from 17 to 27 C).
TEST(BalanceReferencia, ASystemBelowItsPeakAgreesWithTheIndependentBalance) {
  const pruebas::referencia::Clima clima(leerClima());
  std::vector<Caja> cajas;
  for (bool pesada : {false, true}) {
    Caja c;
    c.pesada = pesada;
    c.ventana = true;
    c.equipos = 15;
    const auto r = pruebas::referencia::Balance(c, clima).ejecutar();
    c.potenciaRefrigeracion = *std::max_element(r.carga.begin(), r.carga.end()) / 2;
    c.potenciaCalefaccion = -*std::min_element(r.carga.begin(), r.carga.end()) / 2;
    cajas.push_back(c);
  }
  pruebas::cajas::Instalacion ins;
  const auto zonas = ins.ejecutar(cajas);
  ASSERT_EQ(zonas.size(), cajas.size());
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    SCOPED_TRACE(cajas[i].pesada ? "heavy" : "light");
    const auto r = pruebas::referencia::Balance(cajas[i], clima).ejecutar();
    const Cifras e = cifras(zonas[i].carga, zonas[i].temperatura);
    const Cifras x = cifras(r.carga, r.temperatura);
    EXPECT_NEAR(e.calefaccion, x.calefaccion, 0.03 * x.calefaccion);
    EXPECT_NEAR(e.refrigeracion, x.refrigeracion, 0.03 * x.refrigeracion);
    // Beyond the set points, as the limits make the air float.
    EXPECT_LT(x.minima, 19.0);
    EXPECT_GT(x.maxima, 26.0);
    const double tol = 0.03 * (x.maxima - x.minima);
    EXPECT_NEAR(e.minima, x.minima, tol);
    EXPECT_NEAR(e.maxima, x.maxima, tol);
  }
}

} // namespace
