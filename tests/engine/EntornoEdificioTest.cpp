// The run's environment over the solar excitation and the building's zones:
// one box zone with a south wall and a south window, two days of weather.
#include "engine/building/EntornoEdificio.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/solar/Excitacion.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/Radiacion.h"
#include "engine/solar/Recinto.h"
#include "engine/building/BalanceZona.h"
#include "tests/engine/EntradaMotor.h"
#include "tests/engine/MallaAbierta.h"
#include "tests/engine/RunElementos.h"

using motor::BalanceZona;
using motor::Elemento1D;
using motor::EntornoEdificio;
using motor::Excitacion;
using Serie = std::vector<float>;

namespace {

struct P {
  float x, y, z;
};

std::unique_ptr<motor::PoliArea> area(std::initializer_list<P> puntos) {
  auto a = std::make_unique<motor::PoliArea>(1);
  motor::PLinea& l = a->crearLinea(0, int(puntos.size()));
  int k = 0;
  for (const P& p : puntos) l.ponPunto(k++, p.x, p.y, p.z);
  a->inicializar();
  return a;
}

Serie primeras(const float* s, int n) { return s ? Serie(s, s + n) : Serie{}; }

// An element that keeps, for every hour, what the base hands to its
// conduction model on both faces.
class Grabadora : public Elemento1D {
 public:
  Grabadora(const motor::ContextoEjecucion& contexto, const std::string& tipo_, int c0, int c1, int n)
      : Elemento1D(contexto) {
    tipo = tipo_;
    crearConexiones(2);
    codigos = {c0, c1};
    areas = {4.0f, 4.0f};
    crearHistoriaNodos();
    for (float& h : hcInterior) h = 2.5f;
    gananciaA.assign(n, 0.0f);
    cargaA.assign(n, 0.0f);
  }
  ~Grabadora() override { liberarConexiones(); }

  struct Cara {
    Serie I1, I2, I3, Ta, Tr, hc, hr;
  };
  void calcularCaras(int n, int, const float* I1a, const float* I1b, const float* I1c,
                     const float* Ta1, const float* Tr1, const float* hc1, const float* hr1,
                     const float* I2a, const float* I2b, const float* I2c, const float* Ta2,
                     const float* Tr2, const float* hc2, const float* hr2, bool) override {
    cara1 = {primeras(I1a, n), primeras(I1b, n), primeras(I1c, n), primeras(Ta1, n),
             primeras(Tr1, n), primeras(hc1, n), primeras(hr1, n)};
    cara2 = {primeras(I2a, n), primeras(I2b, n), primeras(I2c, n), primeras(Ta2, n),
             primeras(Tr2, n), primeras(hc2, n), primeras(hr2, n)};
  }
  Cara cara1, cara2;
};

// The building's side of the zone queries.
class EdificioPrueba : public motor::EntornoZona {
 public:
  const float* temperaturaExterior() override { return exterior; }
  const float* humedadExterior() override { return nullptr; }
  int numeroZonas() override { return int(zonas.size()); }
  BalanceZona* zona(int k) override { return zonas[std::size_t(k)]; }
  std::string ficheroTemporal(const std::string& n) override { return "tmp/" + n; }
  void registrarCargaPunta(bool final, int hora, int zona, float carga, float, float) override {
    cargas.push_back({final ? 1.0f : 0.0f, float(hora), float(zona), carga});
  }

  const float* exterior = nullptr;
  std::vector<BalanceZona*> zonas;
  std::vector<std::vector<float>> cargas;
};

// The excitation's own series of surface i, computed apart.
struct Referencia {
  Serie directa, difusa, incidencia, aire, entorno, hc, hr;
  Serie sinSombra, cieloFijo, sombreada, recinto;
};
Referencia referencia(Excitacion& e, int i) {
  e.calcularRadiacion(i);
  return {e.directa,         e.difusa,          e.incidencia,       e.temperaturaAire,
          e.temperaturaEntorno, e.hConveccion,  e.hRadiacion,       e.directaSinSombra,
          e.difusaCieloFijo, e.directaSombreada, e.difusaRecinto};
}

class EntornoEdificioTest : public pruebas::ConRunElementos {
 protected:
  void SetUp() override {
    ConRunElementos::SetUp();
    // Surface 0 a 4 x 3 south wall, surface 1 its 2 x 1.5 south window.
    muro = area({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
    hueco = area({{1, 0, 1}, {3, 0, 1}, {3, 0, 2.5f}, {1, 0, 2.5f}});
    recinto = std::make_unique<motor::Recinto>(2);
    recinto->superficies = {muro.get(), hueco.get()};
    excitacion = std::make_unique<Excitacion>(contexto, "nada.met", true);
    excitacion->ponFabricaMalla([this] {
      ++mallas;
      return std::make_unique<pruebas::MallaAbierta>(0.8f);
    });
    std::vector<std::array<float, 16>> registros(1);
    excitacion->ponRecinto(recinto.get(), std::vector<int>{1}, {}, registros, 1, 0);
    Excitacion& e = *excitacion;
    e.latitud = 43.3f;
    e.numeroHoras = horas;
    for (auto* s : {&e.temperatura, &e.temperaturaCielo, &e.directaHorizontal, &e.difusaHorizontal,
                    &e.azimutSol, &e.cenitSol, &e.humedad, &e.velocidadViento, &e.direccionViento,
                    &e.directa, &e.difusa, &e.incidencia, &e.temperaturaEntorno,
                    &e.temperaturaAire, &e.humedadAire, &e.hConveccion, &e.hRadiacion,
                    &e.cieloSuperficie})
      s->assign(std::size_t(horas), 0.0f);
    for (int h = 0; h < horas; ++h) {
      const auto k = std::size_t(h);
      const double dia = std::sin(3.14159265 * (h % 24 - 6) / 12.0);  // sun from 6 to 18 h
      e.temperatura[k] = 8.0f + 0.25f * float(h % 24);
      e.temperaturaCielo[k] = -5.0f + 0.1f * float(h);
      e.directaHorizontal[k] = dia > 0 ? float(500.0 * dia) : 0.0f;
      e.difusaHorizontal[k] = dia > 0 ? float(120.0 * dia) : 0.0f;
      e.azimutSol[k] = float(15 * (h % 24 - 12));  // from south, west positive
      e.cenitSol[k] = dia > 0 ? float(90.0 - 50.0 * dia) : 90.0f;
      e.velocidadViento[k] = 1.0f + 0.5f * float(h % 5);
      e.humedad[k] = 0.006f;
    }

    condiciones = std::make_unique<motor::CondicionesOperacionales>(contexto);
    condiciones->nombre = "\"Oficina\"";
    zona = std::make_unique<BalanceZona>(contexto);
    zona->codigo = -1;
    zona->nombre = "\"CAJA\"";
    zona->condiciones = condiciones.get();
    zona->temperatura.resize(std::size_t(horas));
    for (int h = 0; h < horas; ++h) zona->temperatura[std::size_t(h)] = 20.0f + 0.05f * float(h);
    pared = std::make_unique<Grabadora>(contexto, "wall", 0, -1, horas);
    ventana = std::make_unique<Grabadora>(contexto, "window", 1, -1, horas);
    zona->elementos = {pared.get(), ventana.get()};
    edificio.zonas = {zona.get()};
    edificio.exterior = e.temperatura.data();
  }
  void TearDown() override {
    contexto.entornoElementos = nullptr;
    contexto.entornoZona = nullptr;
    ConRunElementos::TearDown();
  }

  std::unique_ptr<motor::PoliArea> muro, hueco;
  std::unique_ptr<motor::Recinto> recinto;
  std::unique_ptr<Excitacion> excitacion;
  int mallas = 0;
  std::unique_ptr<motor::CondicionesOperacionales> condiciones;
  std::unique_ptr<BalanceZona> zona;
  std::unique_ptr<Grabadora> pared, ventana;
  EdificioPrueba edificio;
};

} // namespace

// Each element's outdoor face gets the excitation's series of its own
// surface (with that surface's film coefficients) and its zone face the
// zone's air temperature; the installation lasts as long as the
// environment.
TEST_F(EntornoEdificioTest, ElementsGetTheirSurfaceSeriesAndTheZoneTemperature) {
  {
    EntornoEdificio entorno(contexto, *excitacion, edificio);
    entorno.instalar();
    EXPECT_EQ(contexto.entornoElementos, &entorno);
    EXPECT_EQ(contexto.entornoZona, &entorno);
    pared->calcularPeriodoZonas(-1);
    ventana->calcularPeriodoZonas(-1);
    EXPECT_EQ(contexto.entornoZona->zona(0), zona.get());
  }
  EXPECT_EQ(contexto.entornoElementos, nullptr);
  EXPECT_EQ(contexto.entornoZona, nullptr);

  for (auto [elemento, superficie] : {std::pair{pared.get(), 0}, std::pair{ventana.get(), 1}}) {
    SCOPED_TRACE(elemento->tipo);
    const Referencia r = referencia(*excitacion, superficie);
    const Grabadora::Cara& fuera = elemento->cara1;
    EXPECT_EQ(fuera.I1, r.directa);
    EXPECT_EQ(fuera.I2, r.difusa);
    EXPECT_EQ(fuera.I3, r.incidencia);
    EXPECT_EQ(fuera.Ta, excitacion->temperatura);
    EXPECT_EQ(fuera.Tr, r.entorno);
    EXPECT_EQ(fuera.hc, r.hc);
    EXPECT_EQ(fuera.hr, r.hr);
    EXPECT_EQ(elemento->cara2.Ta, zona->temperatura);
    EXPECT_EQ(elemento->cara2.Tr, zona->temperatura);
  }
  // The series are those of a sunny day on a south face, not zeros.
  const Referencia r = referencia(*excitacion, 0);
  EXPECT_GT(r.directa[12], 100.0f);
  // Sun due south 50 degrees up on a vertical south face: cos(theta) =
  // sin(zenith) cos(azimuth) (Duffie and Beckman 1.6.3), theta = 50.
  EXPECT_NEAR(r.incidencia[12], 50.0f, 1e-3f);
}

// Series handed out stay valid while other surfaces are asked; asking a
// surface again reuses its series; the window's four detail series are the
// excitation's for it, a wall has none.
TEST_F(EntornoEdificioTest, SurfaceSeriesStayValidAndAreKept) {
  const Referencia muro0 = referencia(*excitacion, 0), hueco1 = referencia(*excitacion, 1);
  mallas = 0;
  EntornoEdificio entorno(contexto, *excitacion, edificio);
  const auto s0 = entorno.calcularSuperficie(0);
  const float* hc0 = entorno.coeficienteRadiativoExterior();
  const auto s1 = entorno.calcularSuperficie(1);
  EXPECT_EQ(primeras(s0.directa, horas), muro0.directa);
  EXPECT_EQ(primeras(s0.temperaturaRadiante, horas), muro0.entorno);
  EXPECT_EQ(primeras(hc0, horas), muro0.hr);
  EXPECT_EQ(primeras(s1.directa, horas), hueco1.directa);
  EXPECT_EQ(primeras(entorno.coeficienteRadiativoExterior(), horas), hueco1.hr);
  EXPECT_EQ(mallas, 2);
  entorno.calcularSuperficie(0);
  EXPECT_EQ(mallas, 2);
  EXPECT_EQ(primeras(entorno.coeficienteRadiativoExterior(), horas), muro0.hr);

  const auto d = entorno.detalleSuperficie(1);
  EXPECT_EQ(primeras(d.directaSinObstruccion, horas), hueco1.sinSombra);
  EXPECT_EQ(primeras(d.difusaCieloDefecto, horas), hueco1.cieloFijo);
  EXPECT_EQ(primeras(d.directaConObstruccion, horas), hueco1.sombreada);
  EXPECT_EQ(primeras(d.difusaCieloDetallado, horas), hueco1.recinto);
  EXPECT_NE(hueco1.sinSombra, hueco1.directa);  // the window's devices shade it
  const auto ninguno = entorno.detalleSuperficie(0);
  EXPECT_EQ(ninguno.directaSinObstruccion, nullptr);
  EXPECT_EQ(ninguno.difusaCieloDetallado, nullptr);

  // More surfaces than are kept: the oldest are computed again, right.
  for (int k = 0; k < EntornoEdificio::kCopias + 2; ++k) entorno.calcularSuperficie(k % 2 ? 1 : 0);
  EXPECT_EQ(primeras(entorno.calcularSuperficie(1).difusa, horas), hueco1.difusa);
  EXPECT_EQ(primeras(entorno.velocidadViento(), horas), excitacion->velocidadViento);
}

// The window's other questions: the locality's latitude and the zone's
// SPACE-CONDITIONS name as read; a space without a zone of its own has
// neither elements nor conditions, and asking its temperature stops the run.
TEST_F(EntornoEdificioTest, ZoneQuestionsOfTheElements) {
  EntornoEdificio entorno(contexto, *excitacion, edificio);
  EXPECT_FLOAT_EQ(entorno.latitudSitio(), 43.3f);
  EXPECT_EQ(entorno.condicionesZona(0), "\"Oficina\"");
  EXPECT_EQ(entorno.elementosZona(0), zona->elementos);
  EXPECT_EQ(entorno.temperaturaZona(0), zona->temperatura.data());

  edificio.zonas.push_back(nullptr);  // a multiplied space
  EXPECT_TRUE(entorno.elementosZona(1).empty());
  EXPECT_EQ(entorno.condicionesZona(1), "");
  EXPECT_PARADA(entorno.temperaturaZona(1), "no tiene zona propia");
  EXPECT_PARADA(entorno.temperaturaZona(5), "no tiene zona propia");
  zona->temperatura.clear();
  EXPECT_PARADA(entorno.temperaturaZona(0), "\"CAJA\"");
}

// The direct method: every surface's series come from the excitation's
// tables, the film coefficients of the surface asked last.
TEST_F(EntornoEdificioTest, DirectMethodReadsTheTables) {
  const Referencia muro0 = referencia(*excitacion, 0), hueco1 = referencia(*excitacion, 1);
  excitacion->ponMetodo("DIRECTO");
  EntornoEdificio entorno(contexto, *excitacion, edificio);
  const auto s1 = entorno.calcularSuperficie(1);
  const auto s0 = entorno.calcularSuperficie(0);
  EXPECT_EQ(primeras(s1.directa, horas), hueco1.directa);
  EXPECT_EQ(primeras(s0.tercera, horas), muro0.incidencia);
  EXPECT_EQ(primeras(s0.temperaturaRadiante, horas), muro0.entorno);
  EXPECT_EQ(primeras(entorno.coeficienteRadiativoExterior(), horas), muro0.hr);
  EXPECT_EQ(primeras(entorno.detalleSuperficie(1).directaConObstruccion, horas), hueco1.sombreada);
  EXPECT_EQ(entorno.detalleSuperficie(0).directaSinObstruccion, nullptr);
  EXPECT_PARADA(entorno.calcularSuperficie(2), "no existe la superficie 2");
}

// The box-model split: the excitation's approximate distribution inside
// its own grid (13, 5, 7, 49 at the locality's latitude), released after;
// the zone's areas are not touched.
TEST_F(EntornoEdificioTest, BoxSplitRunsInsideTheGrid) {
  std::vector<float> areas{12, 12, 12, 12, 20, 20, 3}, prop{1.5f}, refl(7, 0.3f), trans(7, 0.0f);
  trans[6] = 0.7f;
  const std::vector<float> areasAntes = areas;
  const float orient[1] = {0.0f};
  const int codigos[1] = {1};

  // The same call made by hand on the excitation.
  std::vector<float> e1(7, 0.0f), e2(7, 0.0f);
  {
    std::vector<float> a = areas;
    int posiciones = 49;
    excitacion->crearRadiacion(43.3f, 13, 5, 7, &posiciones);
    float* r[2] = {e1.data(), e2.data()};
    excitacion->calcularRadiacionAproximada(0, 1, 0.0f, 0, r, a.data(), prop.data(), orient, codigos,
                                            refl.data(), trans.data());
    excitacion->liberarRadiacion();
  }

  EntornoEdificio entorno(contexto, *excitacion, edificio);
  std::vector<float> r1(7, -1.0f), r2(7, -1.0f);
  entorno.repartirSolarRecinto(0, 1, 0.0f, 7, r1.data(), r2.data(), areas.data(), prop.data(), orient,
                               codigos, refl.data(), trans.data());
  EXPECT_EQ(r1, e1);
  EXPECT_EQ(r2, e2);
  EXPECT_GT(r1[4], 0.0f);  // the floor takes sun
  EXPECT_EQ(excitacion->radiacion, nullptr);
  EXPECT_EQ(excitacion->nDirecciones1, 13);
  EXPECT_EQ(excitacion->nPosiciones, 49);
  EXPECT_FLOAT_EQ(excitacion->latitud, 43.3f);
  EXPECT_EQ(areas, areasAntes);
}

// The traced split needs the building's enclosures: without them the run
// stops, and the grid is released all the same.
TEST_F(EntornoEdificioTest, TracedSplitWithoutBuildingStopsAndReleases) {
  EntornoEdificio entorno(contexto, *excitacion, edificio);
  std::vector<float> r1(2), r2(2);
  EXPECT_PARADA(entorno.calcularManchaSolar(0, 2, r1.data(), r2.data()), "Radiación interior");
  EXPECT_EQ(excitacion->radiacion, nullptr);
}
