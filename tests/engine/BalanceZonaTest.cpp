#include <gtest/gtest.h>
#include <algorithm>
#include <bit>
#include <random>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/input/Global2.h"
#include "engine/input/ListaSchedule.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/building/BalanceZona.h"
#include "engine/climate/CorrienteAire.h"
#include "engine/building/RespuestasGuardadas.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/Marco.h"
#include "engine/envelope/Muro1D.h"
#include "engine/envelope/MuroCapas.h"
#include "engine/envelope/Underground.h"
#include "engine/envelope/Ventana.h"
#include "engine/envelope/Vidrio.h"
#include "platform/Ficheros.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::BalanceZona;
using motor::Elemento;
using motor::FilaCaudales;

constexpr int horas = 240;  // ten days from 1 January

// A wall without heat capacity between an outdoor surface and the zone:
// flux into the zone U (Tout - Tzone), the load equal to the gain.
class MuroEstacionario : public Elemento {
 public:
  MuroEstacionario(const motor::ContextoEjecucion& contexto, std::string n, float U_, float A, int codigoZona,
                   const float* Tout_, int exterior = 0)
      : Elemento(contexto), U(U_), Tout(Tout_) {
    nombre = std::move(n);
    numConexiones = 2;
    codigos = {exterior, codigoZona};
    areas = {A, A};
  }
  void calcularPeriodo(int, const float* Tz) override {
    gananciaA.assign(horas, 0.0f);
    for (int t = 0; t < horas; ++t) gananciaA[t] = U * (lado(t) - Tz[t]);
  }
  void calcularPeriodoZonas(int) override {
    if (zonaPropia) calcularPeriodo(0, zonaPropia->data());
  }
  void calcularRespuesta(int n, int, const float*, int, const float*, float,
                         const motor::PonderacionZona&, bool, int) override {
    // The run's hours, or a start-up's longer block.
    cargaA = gananciaA;
    cargaA.resize(static_cast<std::size_t>(std::max(n, horas)), 0.0f);
  }
  void dameFlujo(int, float* q, int n) override {
    for (int t = 0; t < n; ++t) q[t] = t < static_cast<int>(cargaA.size()) ? cargaA[t] : 0.0f;
  }
  void dameTransmitanciaArea(float* out, float, float) override { *out = U * areas[0]; }
  void dameAbsortanciaSolar(float* out) override { *out = 0.6f; }
  void dameTransmitanciaSolar(float* out) override { *out = tau; }
  float lado(int t) const { return otraZona ? (*otraZona)[t] : Tout[t]; }

  float U;
  float tau = 0.0f;
  const float* Tout;
  const std::vector<float>* otraZona = nullptr;   // a partition: the other zone's air
  const std::vector<float>* zonaPropia = nullptr;  // the zone's air after the run
};

// Schedule "UNO": 1 every hour.
std::string horarioUno() {
  return "\"UNO\" = DAY-SCHEDULE-PD\n  VALUES = ( 1)\n  ..\n\"SUNO\" = WEEK-SCHEDULE-PD\n"
         "  DAY-SCHEDULES = ( \"UNO\")\n  ..\n\"UNO\" = SCHEDULE-PD\n  MONTH = ( 12)\n  DAY = ( 31)\n"
         "  WEEK-SCHEDULES = ( \"SUNO\")\n  ..\n";
}

class Entorno : public motor::EntornoZona {
 public:
  void repartirSolarRecinto(int, int orientaciones, float, int superficies, float* a1, float* a2,
                            const float* areas, const float*, const float*, const int*,
                            const float*, const float*) override {
    ++llamadasRecinto;
    superficiesRecinto = superficies;
    // The sun falls in proportion to the surfaces' areas.
    for (int s = 0; s < superficies; ++s) a1[s] = a2[s] = areas[s];
  }
  const float* temperaturaExterior() override { return exterior.data(); }
  const float* humedadExterior() override { return humedad.data(); }
  int numeroZonas() override { return static_cast<int>(zonas.size()); }
  BalanceZona* zona(int k) override { return zonas[k]; }
  std::string ficheroTemporal(const std::string& n) override { return carpeta + "/" + n; }

  std::vector<float> exterior = std::vector<float>(horas, 5.0f);
  std::vector<float> humedad = std::vector<float>(horas, 0.004f);
  std::vector<BalanceZona*> zonas;
  std::string carpeta;
  int llamadasRecinto = 0;
  int superficiesRecinto = 0;

  void registrarCargaPunta(bool final, int hora, int, float carga, float, float) override {
    (final ? cargasFinales : cargas).push_back(carga);
  }
  void registrarDesglosePunta(bool final, int, int, const float* v) override {
    float suma = 0.0f;
    for (int k = 0; k < 17; ++k) suma += v[k];
    (final ? desglosesFinales : desgloses).push_back(suma);
  }
  std::vector<float> cargas, cargasFinales, desgloses, desglosesFinales;
};

class BalanceZonaTest : public pruebas::EntradaMotor {
 protected:
  void SetUp() override { iniciar(""); }
  void TearDown() override {
    contexto.entornoZona = nullptr;
    EntradaMotor::TearDown();
  }

  // A second wall of the box (a floor, a ceiling, a window ...).
  MuroEstacionario& anadir(BalanceZona& z, const std::string& nombre, float A, int clase,
                           float azimut = 0.0f) {
    otros.push_back(std::make_unique<MuroEstacionario>(contexto, nombre, 1.0f, A, z.codigo,
                                                       entorno.exterior.data()));
    z.elementos.push_back(otros.back().get());
    z.claseElemento.push_back(clase);
    z.azimutElemento.push_back(azimut);
    return *otros.back();
  }

  // The run objects for an input with a space "Z" (and whatever more).
  void iniciar(const std::string& espacio, const std::string& resto = "", int numeroHoras = horas) {
    TearDown();
    preparar("NUM-HORAS = " + std::to_string(numeroHoras) + "\n" + horarioUno() + "\"Z\" = SPACE\n" + espacio +
             "  ..\n" + resto);
    global_->fijarAltitud(0.0f);  // air at sea level
    global_->numeroEspacios = 3;  // zone pairs of the elements
    entorno.carpeta = tmp.ruta().string();
    contexto.entornoZona = &entorno;
    co = std::make_unique<motor::CondicionesOperacionales>(contexto);
    cs = std::make_unique<motor::CondicionesSistemas>(contexto);
    std::fill(co->temperatura.begin(), co->temperatura.end(), 20.0f);
    co->pesoMobiliario = 0.0f;
    co->fraccionMobiliario = 0.0f;
    co->metodoInfiltracion = 0;  // CRACK: the building's air changes
  }

  // A 20 m2 box, 3 m high, of the medium class with one wall of U A = 60 W/K.
  BalanceZona& caja(float pesoForjado = 300.0f) {
    zona = std::make_unique<BalanceZona>(contexto);
    BalanceZona& z = *zona;
    z.codigo = -1;
    z.nombre = "\"Z\"";
    z.area = 20.0f;
    z.altura = 3.0f;
    z.pesoForjado = pesoForjado;
    z.condiciones = co.get();
    z.sistemas = cs.get();
    muro = std::make_unique<MuroEstacionario>(contexto, "\"M\"", 2.0f, 30.0f, -1, entorno.exterior.data());
    muro->zonaPropia = &z.temperatura;
    z.elementos = {muro.get()};
    z.claseElemento = {0};
    z.azimutElemento = {0.0f};
    z.crearSeries(horas, co->temperatura.data());
    z.crearCoeficientes(4, 24, horas);
    motor::FactoresPonderacion::asignar(z.pesoForjado, z.area, z.conductanciaExterior(), z.w,
                                        z.vConduccion, z.vRadiante, z.vIluminacion, z.g,
                                        z.gEfectivo);
    entorno.zonas = {&z};
    return z;
  }

  // A zone's flows at half an air change, 0.01 m3/s from zone 1 and a base
  // load of 100 W every hour.
  BalanceZona& zonaConParticion(BalanceZona& otra, bool aire);
  void conAireDeOtraZona(BalanceZona& z) {
    z.leerCaudales(fila);
    z.ponInfiltracion(0.5f);
    z.calcularCaudalesAnuales(horas, fila);
    fila.desdeZona(1).assign(horas, 0.01f);
    z.cargaBase.assign(horas, 100.0f);
  }

  // The building's run of one zone: flows, loads at the reference
  // temperature, then every hour once.
  void simular(BalanceZona& z, float renovaciones) {
    z.leerCaudales(fila);
    z.ponInfiltracion(renovaciones);
    z.calcularCaudalesAnuales(horas, fila);
    z.calcularCargas();
    float desviaciones[1] = {0.0f};
    for (int t = 0; t < horas; ++t) {
      float fraccion = 0.0f;
      z.calcularCaudales(t, fila, &fraccion);
      z.resolverHora(true, t, 1, fila, desviaciones);
    }
  }

  // Ventilation conductance of n air changes per hour at t C, W/K.
  float ventilacion(float n, float t) const {
    return global_->densidadAire(t) * n * (3.0f - 0.2f) * 20.0f / 3600.0f;
  }

  Entorno entorno;
  std::unique_ptr<motor::CondicionesOperacionales> co;
  std::unique_ptr<motor::CondicionesSistemas> cs;
  std::unique_ptr<BalanceZona> zona;
  std::unique_ptr<MuroEstacionario> muro;
  std::vector<std::unique_ptr<MuroEstacionario>> otros;
  FilaCaudales fila;
};

// Energy balance of a zone with a constant gain G in a constant outdoor
// temperature: it settles at Tout + G / (UA + rho cp V); with an ideal
// thermostat the heating is (UA + rho cp V) (Tset - Tout).
TEST_F(BalanceZonaTest, BoxSettlesAtTheSteadyStateOfItsConductances) {
  const float UA = 60.0f, n = 0.5f, Tout = 5.0f;
  const float H = UA + ventilacion(n, Tout);
  struct Caso {
    const char* nombre;
    float ganancia;  // W/m2 of equipment
    float ventilador, consigna, potencia;
    float temperatura, extraccion;  // expected at the last hour
    int controlada;
  } casos[] = {
      {"free floating", 10.0f, 0.0f, 20.0f, 1e6f, Tout + 200.0f / H, 0.0f, 0},
      {"free floating, no gain", 0.0f, 0.0f, 20.0f, 1e6f, Tout, 0.0f, 0},
      {"thermostat at the reference", 0.0f, 1.0f, 20.0f, 1e6f, 20.0f, -H * 15.0f, 1},
      {"thermostat above the reference", 0.0f, 1.0f, 21.0f, 1e6f, 21.0f, -H * 16.0f, 1},
      {"thermostat with a gain", 10.0f, 1.0f, 21.0f, 1e6f, 21.0f, -H * 16.0f + 200.0f, 1},
      {"capacity short of the demand", 0.0f, 1.0f, 21.0f, 500.0f, Tout + 500.0f / H, -500.0f, 1},
      {"no capacity", 0.0f, 1.0f, 21.0f, 0.0f, Tout, 0.0f, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), c.ganancia);
    std::fill(cs->ventilador.begin(), cs->ventilador.end(), c.ventilador);
    std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), c.consigna);
    std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 30.0f);
    std::fill(cs->potenciaCalefaccion.begin(), cs->potenciaCalefaccion.end(), c.potencia);
    BalanceZona& z = caja();
    simular(z, n);
    const int t = horas - 1;
    EXPECT_NEAR(z.temperatura[t], c.temperatura, 0.02f);
    EXPECT_NEAR(z.extraccion[t], c.extraccion, 0.002f * std::fabs(c.extraccion) + 0.5f);
    EXPECT_EQ(z.controlada[t], c.controlada);
  }
}

// The same steady state through each weighting-factor class.
TEST_F(BalanceZonaTest, SteadyStateDoesNotDependOnTheClass) {
  std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), 10.0f);
  const float H = 60.0f + ventilacion(1.0f, 5.0f);
  for (float peso : {100.0f, 300.0f, 600.0f}) {
    BalanceZona& z = caja(peso);
    simular(z, 1.0f);
    EXPECT_NEAR(z.temperatura[horas - 1], 5.0f + 200.0f / H, 0.05f) << peso;
  }
}

// --- Solar split -----------------------------------------------------------

TEST_F(BalanceZonaTest, ApproximateSplitByFloorFractionAndFurniture) {
  struct Caso {
    float fs, ff;
    float suelo, muro, techo;
  } casos[] = {
      {0.5f, 0.0f, 0.5f, 0.3f, 0.2f},
      {0.0f, 0.0f, 0.0f, 0.6f, 0.4f},      // floors get nothing
      {1.0f, 0.0f, 1.0f, 0.0f, 0.0f},      // floors get everything
      {0.5f, 0.5f, 1.0f / 3, 0.4f, 0.8f / 3},  // furniture: floor (1 - ff) fs / (1 - fs ff)
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fs);
    co->fraccionSolarSuelo = c.fs;
    co->fraccionMobiliario = c.ff;
    BalanceZona& z = caja();
    anadir(z, "\"S\"", 20.0f, 3);
    anadir(z, "\"T\"", 20.0f, 2);
    z.nombresSuelo = {"\"S\""};
    std::vector<float> r;
    z.repartirSolarAproximado(r);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], c.muro, 1e-5);
    EXPECT_NEAR(r[1], c.suelo, 1e-5);
    EXPECT_NEAR(r[2], c.techo, 1e-5);
  }
}

TEST_F(BalanceZonaTest, ApproximateSplitNeedsAFloorInAHabitableZone) {
  BalanceZona& z = caja();
  EXPECT_PARADA(z.preparar(), "La zona \"Z\" no tiene definido ningún suelo");
  z.habitable = false;
  z.preparar();  // an uninhabited zone without floors is accepted
}

// Shares each element keeps for the zone: the solar split, and its area share.
TEST_F(BalanceZonaTest, SharesGoToTheElements) {
  struct Caso {
    const char* espacio;
    const char* modo;
    bool ventana;
    int llamadas;  // to the box model of the solar service
  } casos[] = {
      {"", "OBJETO", true, 0},
      {"  INTERIOR-RADIATION = APPROACHED\n", "OBJETO", false, 0},  // no windows
      {"  INTERIOR-RADIATION = APPROACHED\n", "REFERENCIA", true, 0},
      {"  INTERIOR-RADIATION = APPROACHED\n", "OBJETO", true, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.espacio) + c.modo);
    iniciar(c.espacio);
    global_->tipoEdificio = c.modo;
    co->fraccionSolarSuelo = 0.5f;
    BalanceZona& z = caja();
    anadir(z, "\"S\"", 20.0f, 3);
    z.nombresSuelo = {"\"S\""};
    if (c.ventana) anadir(z, "\"V\"", 10.0f, 4).tau = 0.6f;
    z.preparar();
    EXPECT_EQ(entorno.llamadasRecinto, c.llamadas);
    float suma = 0.0f, radiante = 0.0f;
    for (Elemento* e : z.elementos) {
      float v = 0.0f;
      e->dameFactorZona(z.codigo, 0, &v);
      suma += v;
      e->dameFactorZona(z.codigo, 1, &v);
      radiante += v;
    }
    EXPECT_NEAR(suma, 1.0f, 1e-5);
    EXPECT_NEAR(radiante, 1.0f, 1e-5);
    float suelo = 0.0f;
    z.elementos[1]->dameFactorZona(z.codigo, 1, &suelo);
    EXPECT_NEAR(suelo, 20.0f / (c.ventana ? 60.0f : 50.0f), 1e-5);
    if (c.llamadas) {
      // Box surfaces: 4 walls, floor, ceiling, one window group.
      EXPECT_EQ(entorno.superficiesRecinto, 7);
      z.elementos[1]->dameFactorZona(z.codigo, 0, &suelo);
      // The fake service shares by area: wall 0 holds the wall and the
      // window group (40 m2), the floor 20, the group itself 10.
      EXPECT_NEAR(suelo, 20.0f / 70.0f, 1e-5);
    }
  }
}

TEST_F(BalanceZonaTest, BoxModelOfTheSunPatch) {
  co->fraccionMobiliario = 0.25f;
  BalanceZona& z = caja();                         // wall 30 m2 facing north (azimuth 0)
  anadir(z, "\"E\"", 15.0f, 0, 90.0f);           // a wall facing east
  anadir(z, "\"S\"", 20.0f, 3);
  anadir(z, "\"V\"", 2.0f, 4, 10.0f).tau = 0.5f;  // a window facing north
  z.nombresSuelo = {"\"S\""};
  const std::vector<float> o = z.dameOrientacionesVentanas();
  ASSERT_EQ(o, std::vector<float>{180.0f});
  const auto r = z.prepararRecintoSolar(o);
  ASSERT_EQ(r.superficies, 8);  // 4 walls, floor, ceiling, one window group, furniture
  EXPECT_EQ(r.superficieElemento, (std::vector<int>{0, 3, 4, 6}));
  EXPECT_NEAR(r.areas[0], 32.0f, 1e-5);   // the wall and its windows
  EXPECT_NEAR(r.areas[3], 15.0f, 1e-5);
  EXPECT_NEAR(r.areas[7], 5.0f, 1e-5);    // furniture: floor area x FURN-FRACTION
  EXPECT_NEAR(r.reflectancias[7], 0.1f, 1e-6);
  EXPECT_NEAR(r.reflectancias[5], 0.3f, 1e-6);  // no ceiling
  EXPECT_NEAR(r.reflectancias[0], 0.4f, 1e-6);  // 1 - absorptance 0.6
  EXPECT_NEAR(r.reflectancias[6], 0.0f, 1e-6);  // 1 - 0.6 - 0.5, floored
  EXPECT_NEAR(r.transmitancias[6], 0.5f, 1e-6);
  EXPECT_NEAR(r.proporciones[0], 32.0f / 15.0f, 1e-5);
  EXPECT_EQ(BalanceZona::dameOrientacionCardinal(45.0f), 180.0f);
  EXPECT_EQ(BalanceZona::dameOrientacionCardinal(135.0f), 270.0f);
  EXPECT_EQ(BalanceZona::dameOrientacionCardinal(225.0f), 0.0f);
  EXPECT_EQ(BalanceZona::dameOrientacionCardinal(226.0f), 90.0f);
}

// --- Own weighting factors ----------------------------------------------------

// Unit responses given by the test: R4 of each element.
class MuroRespuesta : public MuroEstacionario {
 public:
  using MuroEstacionario::MuroEstacionario;
  void calcularConCoeficientes(int, int n, float*, float*, float*, float* D) override {
    for (int k = 0; k < n; ++k) D[k] = k == 0 ? 0.1f : valor;
  }
  float valor = 0.0f;
};

TEST_F(BalanceZonaTest, CrossResponseIterationConvergesOrStopsAfterAHundredPasses) {
  BalanceZona& z = caja(0.0f);
  auto a = std::make_unique<MuroRespuesta>(contexto, "\"A\"", 1.0f, 10.0f, -1, entorno.exterior.data());
  auto b = std::make_unique<MuroRespuesta>(contexto, "\"B\"", 1.0f, 10.0f, -1, entorno.exterior.data());
  z.elementos = {a.get(), b.get()};
  a->valor = b->valor = 0.01f;  // weak coupling: converges
  z.crearRespuestas();
  z.calcularRespuestasElementos();
  EXPECT_LT(z.iterarRespuesta(0), 100);
  a->valor = b->valor = 1.0f;   // the exchange grows without bound
  z.calcularRespuestasElementos();
  EXPECT_EQ(z.iterarRespuesta(0), 100);
  z.liberarRespuestas();
}

// Unit responses R3 and R4 of a wall whose other face may see a zone.
class MuroDosRespuestas : public MuroEstacionario {
 public:
  using MuroEstacionario::MuroEstacionario;
  void calcularConCoeficientes(int, int n, float*, float*, float* C, float* D) override {
    for (int k = 0; k < n; ++k) {
      D[k] = k == 0 ? 0.1f : valor / float(k);
      C[k] = k == 0 ? 0.05f : 0.5f * valor / float(k);
    }
  }
  float valor = 0.0f;
};

// A zone of many elements iterates the sum of every source's cross
// responses at once: each element's summed series stands where the sum of
// its series over the source-by-source iterations stands, within their
// stop, an element with zones on both faces counting both its responses.
TEST_F(BalanceZonaTest, SummedCrossResponsesAreTheSumOverEverySource) {
  BalanceZona& z = caja(0.0f);
  const std::size_t n = BalanceZona::kFuentesJuntas + 9;
  std::vector<std::unique_ptr<MuroDosRespuestas>> muros;
  z.elementos.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const int otraCara = k % 5 == 0 ? -2 : 0;
    muros.push_back(std::make_unique<MuroDosRespuestas>(contexto, "\"M" + std::to_string(k) + "\"", 1.0f,
                                                        2.0f + float(k % 7), -1, entorno.exterior.data(), otraCara));
    muros.back()->valor = 0.002f + 0.0005f * float(k % 11);
    z.elementos.push_back(muros.back().get());
  }
  z.crearRespuestas();
  z.calcularRespuestasElementos();
  std::vector<std::vector<double>> suma(n);
  for (std::size_t i = 0; i < n; ++i) {
    ASSERT_LT(z.iterarRespuesta(static_cast<int>(i)), 100);
    const auto& fila = z.filaCruzada(i);
    for (std::size_t j = 0; j < n; ++j) {
      suma[j].resize(fila[j].size(), 0.0);
      for (std::size_t k = 0; k < fila[j].size(); ++k) suma[j][k] += fila[j][k];
    }
  }
  ASSERT_LT(z.iterarRespuestasJuntas(), 100);
  const auto& juntas = z.filaCruzada(0);
  double mayor = 0.0;
  for (const auto& s : suma)
    for (double v : s) mayor = std::max(mayor, std::fabs(v));
  ASSERT_GT(mayor, 0.0);
  for (std::size_t j = 0; j < n; ++j) {
    ASSERT_EQ(juntas[j].size(), suma[j].size());
    for (std::size_t k = 0; k < suma[j].size(); ++k)
      ASSERT_NEAR(juntas[j][k], suma[j][k], 1e-4 * mayor) << "element " << j << ", term " << k;
  }
  z.liberarRespuestas();
}

TEST_F(BalanceZonaTest, OwnFactorsOfAZoneWithoutResponseStopTheRun) {
  BalanceZona& z = caja(0.0f);
  z.calcularFraccionesArea();
  z.ponFraccionRadianteElementos();
  EXPECT_PARADA(z.calcularFactoresPropios(),
                "Error en la definición geométrica y/o constructiva del espacio: \"Z\"");
}

// A massive wall: its face warms after a pulse of absorbed heat with three
// time constants (as a layered wall does), which gives the zone weighting
// factors of higher order than the fixed classes.  Its face gives back by
// convection 90 % of the pulse (HCINT 3 x 0.3 K h) and conducts the rest out.  Its start-up with the zone
// at 22.5 C and the outdoor side at 0 gives U A of steady conductance.
class MuroMasivo : public MuroEstacionario {
 public:
  using MuroEstacionario::MuroEstacionario;
  void calcularConCoeficientes(int, int n, float*, float*, float*, float* D) override {
    for (int k = 0; k < n; ++k)
      D[k] = k == 0 ? 0.0f
                    : 0.005f * std::pow(0.95f, k - 1) + 0.03f * std::pow(0.7f, k - 1) +
                          0.07f * std::pow(0.3f, k - 1);
  }
  void calcularArranque(int, int n) override { gananciaA.assign(n, -U * 22.5f); }
};

// A massive wall whose response D is scaled by escala, with C taken as
// escalaC times it.
class MuroEscalado : public MuroMasivo {
 public:
  using MuroMasivo::MuroMasivo;
  void calcularConCoeficientes(int z, int n, float* A, float* B, float* C, float* D) override {
    MuroMasivo::calcularConCoeficientes(z, n, A, B, C, D);
    for (int k = 0; k < n; ++k) {
      D[k] *= escala;
      C[k] = escalaC * D[k];
    }
  }
  float escala = 1.0f, escalaC = 0.1f;
};

// Zones alike take the cross responses kept for the first one; a zone that
// differs in any value they are computed from (an element's area, its
// response, whether both its faces see zones) computes its own.  Each zone's
// factors are those it computes without kept responses.
TEST_F(BalanceZonaTest, OwnFactorsOfZonesAlikeAreSharedAndOfZonesThatDifferAreNot) {
  struct Caso {
    const char* nombre;
    float area = 10.0f, escala = 1.0f, escalaC = 0.1f;
    bool particion = false;
  };
  struct Factores {
    std::vector<float> w, v1, g, v2;
    bool operator==(const Factores&) const = default;
  };
  const auto factores = [&](const Caso& c, motor::RespuestasGuardadas* guardadas) {
    contexto.respuestasGuardadas = guardadas;
    BalanceZona& z = caja(0.0f);
    MuroEscalado a(contexto, "\"A\"", 2.0f, 20.0f, -1, entorno.exterior.data());
    MuroEscalado b(contexto, "\"B\"", 1.0f, c.area, -1, entorno.exterior.data());
    b.escala = c.escala;
    b.escalaC = c.escalaC;
    if (c.particion) b.codigos = {-1, -2};
    z.elementos = {&a, &b};
    z.claseElemento = {0, 0};
    z.azimutElemento = {0.0f, 0.0f};
    z.calcularFraccionesArea();
    z.ponFraccionRadianteElementos();
    a.ponerFactorZona(-1, 0, 0.7f);
    b.ponerFactorZona(-1, 0, 0.3f);
    z.calcularFactoresPropios();
    contexto.respuestasGuardadas = nullptr;
    return Factores{z.w.c, z.vPropio1.c, z.g.c, z.vPropio2.c};
  };
  const Caso igual{"alike"};
  const Factores propios = factores(igual, nullptr);
  motor::RespuestasGuardadas guardadas;
  EXPECT_EQ(factores(igual, &guardadas), propios);
  EXPECT_EQ(factores(igual, &guardadas), propios);
  EXPECT_EQ(guardadas.cuantas(), 1u);  // the second zone took the first one's
  const Caso distintos[] = {
      {"area", 10.5f},
      {"response", 10.0f, 1.001f},
      {"both faces see zones", 10.0f, 1.0f, 0.1f, true},
      {"response of the other face, both faces seeing zones", 10.0f, 1.0f, 0.05f, true},
  };
  std::vector<Factores> antes{propios};
  for (const Caso& c : distintos) {
    SCOPED_TRACE(c.nombre);
    const Factores solos = factores(c, nullptr);
    for (const Factores& f : antes) ASSERT_NE(solos, f);  // the value changes the factors
    EXPECT_EQ(factores(c, &guardadas), solos);
    antes.push_back(solos);
    EXPECT_EQ(guardadas.cuantas(), antes.size());
  }
}

// The records of a room of layered elements (an exterior wall, a
// partition with zone "Z2", a ground floor and a window), read by salaPropia.
const char* const kRegistrosSala =
    "\"Ladrillo\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.24\n CONDUCTIVITY = 0.85\n"
    " DENSITY = 1800\n SPECIFIC-HEAT = 1000\n ..\n"
    "\"Lana\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.06\n CONDUCTIVITY = 0.04\n"
    " DENSITY = 40\n SPECIFIC-HEAT = 1000\n ..\n"
    "\"Hormigon\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.20\n CONDUCTIVITY = 1.65\n"
    " DENSITY = 2300\n SPECIFIC-HEAT = 920\n ..\n"
    "\"C\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"L\"\n ..\n"
    "\"L\" = LAYERS\n MATERIAL = ( \"Ladrillo\", \"Lana\" )\n ..\n"
    "\"CS\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LS\"\n ..\n"
    "\"LS\" = LAYERS\n MATERIAL = ( \"Hormigon\", \"Lana\" )\n ..\n"
    "\"M\" = EXTERIOR-WALL\n CONSTRUCTION = \"C\"\n ABSORPTANCE = 0.6\n ..\n"
    "\"P\" = INTERIOR-WALL\n CONSTRUCTION = \"C\"\n NEXT-TO = \"Z2\"\n ..\n"
    "\"S\" = UNDERGROUND-WALL\n CONSTRUCTION = \"CS\"\n LOCATION = BOTTOM\n ..\n"
    "\"G\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 0.7\n GLASS-CONDUCTANCE = 2.8\n ..\n"
    "\"V\" = WINDOW\n GLASS-TYPE = \"G\"\n WIDTH = 2\n HEIGHT = 1.5\n ..\n";

// That room: a wall with a bridge, a partition, a ground floor and a window.
struct Sala {
  std::unique_ptr<motor::Muro1D> muro, particion;
  std::unique_ptr<motor::Underground> suelo;
  std::unique_ptr<motor::Ventana> ventana;
};
Sala salaPropia(const motor::ContextoEjecucion& contexto) {
  const std::vector<std::string> zonas{"\"Z\"", "\"Z2\""};
  Sala s;
  const float am[2] = {12.0f, 12.0f}, ap[2] = {15.0f, 15.0f}, as[2] = {20.0f, 18.0f}, av[2] = {3.0f, 3.0f};
  const int exterior[2] = {0, -1}, particion[2] = {-1, -2};
  s.muro = std::make_unique<motor::Muro1D>(contexto, 0, "\"M\"", 2, am, exterior, zonas, 0);
  s.muro->psiPuente.insert(s.muro->psiPuente.begin(), 0.3f);
  s.muro->longitudPuente.insert(s.muro->longitudPuente.begin(), 4.0f);
  s.muro->frsiPuente.insert(s.muro->frsiPuente.begin(), 1.0f);
  ++s.muro->numTiposPuente;
  s.particion = std::make_unique<motor::Muro1D>(contexto, 0, "\"P\"", 2, ap, particion, zonas, 0);
  s.suelo = std::make_unique<motor::Underground>(contexto, "\"S\"", 2, as, exterior, 3.0f, 0.0f, 0);
  s.suelo->sumarPerimetroSuelo(9.0f);
  s.suelo->calcularCoeficienteSuelo();
  s.ventana = std::make_unique<motor::Ventana>(contexto, 1, "\"V\"", 2, av, exterior, 1.5707963f);
  return s;
}

// A value one step up in its last bit.
void mas(float& v) { v = std::nextafter(v, 2.0f * v + 1.0f); }
void mas(double& v) { v = std::nextafter(v, 2.0 * v + 1.0); }

// The step response of a zone with its own factors, element by element:
// an element alike an earlier one (the walls, windows and floors of rooms
// alike) takes that element's part, and the zone's response is bit for bit
// the one it computes alone; an element with a value it reads one step off
// in its last bit computes its own.  The zone's weighting data are held
// fixed, so that the elements alone tell the cases apart; with other data,
// each part is computed again, from the series the element's kept period
// left when the run is as long as the step.
TEST_F(BalanceZonaTest, StepResponseOfElementsAlikeIsKeptAndOfAnElementOneBitOffIsNot) {
  // A run of ten days, and one as long as the step.
  for (const int numeroHoras : {horas, Elemento::kHorasEscalon}) {
    SCOPED_TRACE(numeroHoras);
    iniciar("", kRegistrosSala, numeroHoras);
    const auto sala = [&] { return salaPropia(contexto); };
    const auto enZona = [](BalanceZona& z, Sala& s) {
      z.elementos = {s.muro.get(), s.particion.get(), s.suelo.get(), s.ventana.get()};
      z.claseElemento = {0, 0, 3, 4};
      z.azimutElemento = {0.0f, 90.0f, 0.0f, 0.0f};
      z.calcularFraccionesArea();
      z.ponFraccionRadianteElementos();
      const float sol[4] = {0.2f, 0.1f, 0.6f, 0.1f};
      for (std::size_t i = 0; i < 4; ++i) z.elementos[i]->ponerFactorZona(-1, 0, sol[i]);
    };
    // The first room's weighting data, worked out: every room below filters
    // with them.
    Sala primera = sala();
    enZona(caja(0.0f), primera);
    zona->calcularFactoresPropios();
    ASSERT_GT(zona->w.n, 1);
    const motor::Coeficientes w = zona->w, v1 = zona->vPropio1, v2 = zona->vPropio2;
    const auto escalon = [&](Sala& s, motor::RespuestasGuardadas* guardadas, float w1 = 0.0f) {
      BalanceZona& z = caja(0.0f);
      enZona(z, s);
      z.w = w;
      z.vPropio1 = v1;
      z.vPropio2 = v2;
      if (w1 != 0.0f) z.w[1] = w1;
      contexto.respuestasGuardadas = guardadas;
      const float U = z.dameRespuestaEscalon();
      contexto.respuestasGuardadas = nullptr;
      return std::bit_cast<std::uint32_t>(U);
    };

    Sala a = sala(), b = sala();
    const std::uint32_t propia = escalon(a, nullptr);
    motor::RespuestasGuardadas guardadas;
    EXPECT_EQ(escalon(a, &guardadas), propia);
    EXPECT_EQ(guardadas.escalonesTomados(), 0u);
    EXPECT_EQ(guardadas.escalonesGuardados(), 4u);
    EXPECT_EQ(escalon(b, &guardadas), propia);
    EXPECT_EQ(guardadas.escalonesTomados(), 4u);  // every element of the room alike

    // Each change reaches one element's key alone.
    struct Caso {
      const char* nombre;
      std::function<void(Sala&)> cambio;
      std::size_t tomados;  // parts taken, the other elements'
    };
    const Caso casos[] = {
        {"wall: zone film", [&](Sala& s) { mas(s.muro->hcInterior[0]); }, 3},
        {"wall: a term of its series", [&](Sala& s) { mas(s.muro->serieY[1]); }, 3},
        {"wall: its bridge", [&](Sala& s) { mas(s.muro->psiPuente[0]); }, 3},
        {"wall: outdoor absorptance", [&](Sala& s) { mas(s.muro->absortancia1); }, 3},
        {"wall: area", [&](Sala& s) { mas(s.muro->areas[0]); }, 3},
        {"partition: the other face's film", [&](Sala& s) { mas(s.particion->hcInterior[1]); }, 3},
        {"ground: its coefficient", [&](Sala& s) { mas(s.suelo->coeficienteTerreno); }, 3},
        {"ground: a term of its series",
         [&](Sala& s) {
           double& x = s.suelo->serieXDoble[1];
           x = std::nextafter(x, 2.0 * x + 1.0);
         },
         3},
        {"window: frame share", [&](Sala& s) { mas(s.ventana->fraccionMarco); }, 3},
        {"window: winter conductance multiplier", [&](Sala& s) { mas(s.ventana->vidrio->multConductanciaInvierno); }, 3},
        {"window: summer shading coefficient", [&](Sala& s) { mas(s.ventana->vidrio->coefSombraVerano); }, 3},
        {"window: frame absorptance", [&](Sala& s) { mas(s.ventana->marco->absortancia); }, 3},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      Sala s = sala();
      c.cambio(s);
      const std::uint32_t sola = escalon(s, nullptr);
      const std::size_t antes = guardadas.escalonesTomados();
      EXPECT_EQ(escalon(s, &guardadas), sola);
      EXPECT_EQ(guardadas.escalonesTomados() - antes, c.tomados);
    }
    // Other weighting data of the zone: every element computes its own.
    Sala s = sala();
    float w1 = w.valor(1);
    mas(w1);
    const std::uint32_t sola = escalon(s, nullptr, w1);
    ASSERT_NE(sola, propia);
    const std::size_t antes = guardadas.escalonesTomados();
    EXPECT_EQ(escalon(s, &guardadas, w1), sola);
    EXPECT_EQ(guardadas.escalonesTomados(), antes);
    // In a run as long as the step, each element took the series its period
    // left instead of computing it again.
    EXPECT_EQ(guardadas.seriesTomadas(), numeroHoras == Elemento::kHorasEscalon ? 4u : 0u);
  }
}

// The elements' unit responses, kept under keys that name every value they
// are computed from: a room alike an earlier one takes its wall's,
// partition's and ground floor's (a window computes its own: a few
// products), bit for bit what it computes alone, and its elements are left as
// computing them leaves them.  A room with one value they read one step off
// in its last bit computes that element's again; a change of the defaults or
// of the zone's side of the elements computes every one again, and a value
// they do not read changes nothing.
TEST_F(BalanceZonaTest, UnitResponsesOfElementsAlikeAreKeptAndOfAnElementOneBitOffAreNot) {
  iniciar("", kRegistrosSala);
  struct Zona : BalanceZona {
    using BalanceZona::BalanceZona;
    using BalanceZona::respuestas_;
  };
  // The bits of every response, then of the series the elements are left with.
  const auto respuestas = [&](Sala& s, motor::RespuestasGuardadas* guardadas, int codigo) {
    Zona z(contexto);
    z.codigo = codigo;
    z.elementos = {s.muro.get(), s.particion.get(), s.suelo.get(), s.ventana.get()};
    contexto.respuestasGuardadas = guardadas;
    z.crearRespuestas();
    z.calcularRespuestasElementos();
    contexto.respuestasGuardadas = nullptr;
    std::vector<std::uint32_t> bits;
    const auto anadir = [&](const std::vector<float>& v) {
      bits.push_back(static_cast<std::uint32_t>(v.size()));
      for (float x : v) bits.push_back(std::bit_cast<std::uint32_t>(x));
    };
    for (const auto& r : z.respuestas_)
      for (const auto& serie : r) anadir(serie);
    for (const Elemento* e : z.elementos)
      for (const auto* serie : {&e->gananciaA, &e->cargaA, &e->gananciaB, &e->cargaB}) anadir(*serie);
    return bits;
  };
  Sala a = salaPropia(contexto), b = salaPropia(contexto);
  const auto propias = respuestas(a, nullptr, -1);
  motor::RespuestasGuardadas guardadas;
  EXPECT_EQ(respuestas(a, &guardadas, -1), propias);
  EXPECT_EQ(guardadas.respuestasGuardadas(), 3u);
  EXPECT_EQ(guardadas.respuestasTomadas(), 0u);
  EXPECT_EQ(respuestas(b, &guardadas, -1), propias);
  EXPECT_EQ(guardadas.respuestasTomadas(), 3u);

  struct Caso {
    const char* nombre;
    std::function<void(Sala&)> cambio;
    std::size_t tomadas;  // responses taken, the other elements'
    int codigo = -1;      // the zone
  };
  motor::ValoresPorDefecto& d = *defectos_;
  const Caso casos[] = {
      {"wall: outdoor absorptance (its bridge's share)", [](Sala& s) { mas(s.muro->absortancia1); }, 2},
      {"wall: zone face's absorptance", [](Sala& s) { mas(s.muro->absortancia2); }, 2},
      {"wall: a term of X", [](Sala& s) { mas(s.muro->serieX[1]); }, 2},
      {"wall: a term of Y", [](Sala& s) { mas(s.muro->serieY[2]); }, 2},
      {"wall: a term of Z", [](Sala& s) { mas(s.muro->serieZ[1]); }, 2},
      {"wall: a term of Phi", [](Sala& s) { mas(s.muro->seriePhi[1]); }, 2},
      {"wall: its bridges' psi L", [](Sala& s) { mas(s.muro->psiPuente[0]); }, 2},
      {"wall: area", [](Sala& s) { mas(s.muro->areas[0]); }, 2},
      {"partition: zone face's absorptance", [](Sala& s) { mas(s.particion->absortancia1); }, 2},
      {"partition: a term of Phi", [](Sala& s) { mas(s.particion->seriePhi[2]); }, 2},
      {"ground: a term of its series", [](Sala& s) { mas(s.suelo->serieXDoble[1]); }, 2},
      {"ground: zone face's absorptance", [](Sala& s) { mas(s.suelo->absortancia2); }, 2},
      {"ground: area", [](Sala& s) { mas(s.suelo->areas[0]); }, 2},
      {"zone convective film", [&](Sala&) { mas(d.hcint); }, 0},
      {"zone radiant film", [&](Sala&) { mas(d.hrint); }, 0},
      {"outdoor convective film", [&](Sala&) { mas(d.hcext); }, 0},
      {"outdoor radiant film", [&](Sala&) { mas(d.hrext); }, 0},
      {"hours", [&](Sala&) { ++d.nintWf; }, 0},
      {"the elements seen from the partition's other zone", [](Sala&) {}, 0, -2},
      // Values the responses do not read (they take the defaults' films):
      // every response is taken, and is what the room computes alone.
      {"wall: its own zone film", [](Sala& s) { mas(s.muro->hcInterior[0]); }, 3},
      {"partition: the other face's film", [](Sala& s) { mas(s.particion->hcInterior[1]); }, 3},
      {"ground: its coefficient", [](Sala& s) { mas(s.suelo->coeficienteTerreno); }, 3},
  };
  const motor::ValoresPorDefecto antes = d;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sala s = salaPropia(contexto);
    c.cambio(s);
    const auto solas = respuestas(s, nullptr, c.codigo);
    if (c.tomadas == 3) {
      EXPECT_EQ(solas, propias);
    }
    const std::size_t tomadas = guardadas.respuestasTomadas();
    EXPECT_EQ(respuestas(s, &guardadas, c.codigo), solas);
    EXPECT_EQ(guardadas.respuestasTomadas() - tomadas, c.tomadas);
    d = antes;
  }
}

// Energy balance of a box with its own weighting factors: whatever their
// order, the recursion stays stable and settles at the steady state the
// conductances predict, with outdoor air and furniture in the balance.
TEST_F(BalanceZonaTest, OwnFactorsOfABoxSettleAtTheSteadyStateOfItsConductances) {
  const float UA = 60.0f, n = 0.5f, Tout = 5.0f;
  const float H = UA + ventilacion(n, Tout);
  struct Caso {
    const char* nombre;
    float mobiliario;  // kg/m2
    float ventilador;
    float temperatura, extraccion;  // expected at the last hour
  } casos[] = {
      {"free floating", 0.0f, 0.0f, Tout, 0.0f},
      {"free floating with furniture", 20.0f, 0.0f, Tout, 0.0f},
      {"thermostat", 20.0f, 1.0f, 20.0f, -H * 15.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    co->pesoMobiliario = c.mobiliario;
    std::fill(cs->ventilador.begin(), cs->ventilador.end(), c.ventilador);
    std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 20.0f);
    std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 30.0f);
    std::fill(cs->potenciaCalefaccion.begin(), cs->potenciaCalefaccion.end(), 1e6f);
    BalanceZona& z = caja(0.0f);
    MuroMasivo masivo(contexto, "\"M\"", 2.0f, 30.0f, -1, entorno.exterior.data());
    masivo.zonaPropia = &z.temperatura;
    z.elementos = {&masivo};
    z.calcularFraccionesArea();
    z.ponFraccionRadianteElementos();
    simular(z, n);
    ASSERT_GT(z.w.n, 2);  // of higher order than the classes' (1, w1)
    const int t = horas - 1;
    EXPECT_NEAR(z.temperatura[t], c.temperatura, 0.02f);
    EXPECT_NEAR(z.extraccion[t], c.extraccion, 0.002f * std::fabs(c.extraccion) + 0.5f);
    for (int h = 0; h < horas; ++h) ASSERT_LT(std::fabs(z.temperatura[h] - 12.0f), 30.0f) << h;
  }
}

// A zone's list of elements follows the input's records.  Its own factors
// do not: a wall, partitions to two other zones, a floor and a window give
// the same factors to the bit in every order of the list, and so do two
// partitions alike in every value the factors read, whichever comes first.
TEST_F(BalanceZonaTest, OwnFactorsAreTheSameInEveryOrderOfTheZonesElements) {
  struct Pieza {
    const char* nombre;
    float U, area, escala;
    int exterior, zona;  // the element's side codes
    int clase;
    float azimut, sol;
  };
  const Pieza piezas[] = {
      {"\"M\"", 2.0f, 20.0f, 0.3f, 0, -1, 0, 180.0f, 0.2f},
      {"\"P1\"", 1.0f, 12.0f, 0.25f, -1, -2, 1, 90.0f, 0.05f},
      {"\"P1b\"", 1.0f, 12.0f, 0.25f, -1, -2, 1, 90.0f, 0.05f},  // alike P1
      {"\"P2\"", 1.0f, 12.0f, 0.25f, -3, -1, 1, 90.0f, 0.05f},   // the zone on its other face
      {"\"S\"", 1.5f, 20.0f, 0.35f, 0, -1, 3, 0.0f, 0.55f},
      {"\"V\"", 3.0f, 4.0f, 0.1f, 0, -1, 4, 180.0f, 0.1f},
  };
  const auto factores = [&](const std::vector<std::size_t>& orden) {
    BalanceZona& z = caja(0.0f);
    std::vector<std::unique_ptr<MuroEscalado>> muros;
    z.elementos.clear();
    z.claseElemento.clear();
    z.azimutElemento.clear();
    for (std::size_t k : orden) {
      const Pieza& p = piezas[k];
      muros.push_back(std::make_unique<MuroEscalado>(contexto, p.nombre, p.U, p.area, p.zona, entorno.exterior.data(),
                                                     p.exterior));
      muros.back()->escala = p.escala;
      z.elementos.push_back(muros.back().get());
      z.claseElemento.push_back(p.clase);
      z.azimutElemento.push_back(p.azimut);
    }
    z.calcularFraccionesArea();
    z.ponFraccionRadianteElementos();
    for (std::size_t i = 0; i < orden.size(); ++i) z.elementos[i]->ponerFactorZona(-1, 0, piezas[orden[i]].sol);
    const std::vector<Elemento*> lista = z.elementos;
    const std::vector<float> fracciones = z.fraccionesArea;
    z.calcularFactoresPropios();
    // The zone's list and its arrays are back in their order.
    EXPECT_EQ(z.elementos, lista);
    EXPECT_EQ(z.fraccionesArea, fracciones);
    std::vector<std::uint32_t> bits;
    for (const motor::Coeficientes* c : {&z.w, &z.vPropio1, &z.g, &z.vPropio2}) {
      bits.push_back(static_cast<std::uint32_t>(c->n));
      for (int k = 0; k < c->n; ++k) bits.push_back(std::bit_cast<std::uint32_t>(c->valor(k)));
    }
    return bits;
  };
  std::vector<std::size_t> orden{0, 1, 2, 3, 4, 5};
  const std::vector<std::uint32_t> primeros = factores(orden);
  ASSERT_GT(primeros.front(), 2u);  // a denominator of its own
  while (std::next_permutation(orden.begin(), orden.end()))
    ASSERT_EQ(factores(orden), primeros) << "order " << ::testing::PrintToString(orden);
}

// --- Air flows ------------------------------------------------------------------

TEST_F(BalanceZonaTest, AirFromOtherZones) {
  struct Caso {
    const char* espacio;
    const char* parada;  // null: read
  } casos[] = {
      {"  AIR-FLOW-RATE = ( 360 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"Y\" )\n", nullptr},
      {"  AIR-FLOW-RATE = ( 360, 720 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"Y\" )\n",
       "Error en definición de ventilación entre zonas \"Z\""},
      {"  AIR-FLOW-RATE = ( 360 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"X\" )\n",
       "Error no se encuentra la zona \"X\""},
      // Air from the zone itself moves nothing: a reference to itself.
      {"  AIR-FLOW-RATE = ( 360 )\n  AIR-FLOW-SCH = ( \"UNO\" )\n  AIR-FLOW-FROM = ( \"Z\" )\n",
       "Error en definición de ventilación entre zonas \"Z\": recibe aire de sí misma (AIR-FLOW-FROM)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.espacio);
    iniciar(c.espacio);
    BalanceZona& z = caja();
    BalanceZona otra(contexto);
    otra.nombre = "\"Y\"";
    entorno.zonas = {&z, &otra};
    if (c.parada) {
      EXPECT_PARADA(z.leerCaudales(fila), c.parada);
      continue;
    }
    z.leerCaudales(fila);
    EXPECT_EQ(fila.entreZonas.size(), 1u);  // only the flow that exists
    EXPECT_NEAR(fila.dame(2, 10), 0.1f, 1e-6);
    EXPECT_EQ(fila.dame(1, 10), 0.0f);
  }
}

TEST_F(BalanceZonaTest, OutdoorAirByInfiltrationMethod) {
  // Scheduled air: 1 m3/h per m2 of floor (20 m3/h, 0.357 air changes of
  // the 56 m3 clear volume); building air changes 0.2 or 0.5.
  const float programadas = 20.0f / 56.0f;
  struct Caso {
    int metodo;
    float edificio, gente;
    float renovaciones, grieta;
  } casos[] = {
      {0, 0.2f, 0.0f, programadas, 1.0f},  // CRACK, scheduled air larger: all of it crack air
      {0, 0.5f, 0.0f, 0.5f, 1.0f},
      {1, 0.5f, 0.0f, 0.5f, 1.0f},         // CRACK-AIR-CHANGE, nobody in
      {1, 0.5f, 5.0f, programadas, 0.0f},  // ... occupied
      {2, 0.5f, 0.0f, programadas, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.metodo);
    co->metodoInfiltracion = static_cast<unsigned char>(c.metodo);
    co->infiltracion = 0.0f;
    co->horarioInfiltracion = contexto.listaSchedules->dameValores("\"UNO\"");
    std::fill(co->ocupantesSensible.begin(), co->ocupantesSensible.end(), c.gente);
    BalanceZona& z = caja();
    z.infiltracion = 1.0f;
    z.leerCaudales(fila);
    z.ponInfiltracion(c.edificio);
    float fraccion = -1.0f;
    z.calcularCaudales(5, fila, &fraccion);
    EXPECT_NEAR(fila.dame(0, 5) * 3600.0f / 56.0f, c.renovaciones, 1e-4);
    EXPECT_NEAR(fraccion, c.grieta, 1e-6);
  }
}

// Without floor weight the partitions, the air from other zones and the
// furniture enter the air-temperature coefficients of the hour.
TEST_F(BalanceZonaTest, ExchangesOfAZoneWithoutFloorWeight) {
  co->pesoMobiliario = 9.0f;  // C = 9 x 1600 / 3600 = 4 W/m2K
  BalanceZona& z = caja();
  z.pesoForjado = 0.0f;
  MuroEstacionario& p = anadir(z, "\"P\"", 10.0f, 1);
  p.codigos = {-1, -2};
  BalanceZona otra(contexto);
  entorno.zonas = {&z, &otra};
  conAireDeOtraZona(z);
  float desviaciones[2] = {0.0f, 2.0f};
  z.sumarAireExterior(5, fila, desviaciones);
  const float V0 = fila.dame(0, 5), rc = global_->densidadAire(5.0f);
  EXPECT_NEAR(z.carga[5], 100.0f + 10.0f * 2.0f + 2.0f * rc * 0.01f + (5.0f - 20.0f) * rc * V0, 1e-3);
  const float Fa = rc * (V0 + 0.01f), w1 = z.w[1], CA = 80.0f;
  EXPECT_NEAR(z.gEfectivo[0], z.g[0] + 10.0f + Fa + CA, 1e-3);
  EXPECT_NEAR(z.gEfectivo[1], z.g[1] + w1 * (10.0f + Fa) - (1.0f - w1) * CA, 1e-3);
  EXPECT_NEAR(z.gEfectivo[2], z.g[2] - w1 * CA, 1e-3);
  EXPECT_EQ(desviaciones[0], 0.0f);  // the zone's own entry is given back
}

// A past hour's air flows enter the air-temperature coefficients as that
// hour's own sum; once its outdoor air changed (a ventilated element's first
// pass), the sum is taken again, as a zone that never took it finds it.
TEST_F(BalanceZonaTest, PastHourAirSumFollowsItsOutdoorAir) {
  const auto coeficientes = [&](bool cambiarAntes) {
    BalanceZona& z = caja();
    z.pesoForjado = 0.0f;
    conAireDeOtraZona(z);
    float desviaciones[2] = {0.0f, 2.0f};
    if (cambiarAntes) fila.exterior[4] *= 2.0f;
    else {
      z.sumarAireExterior(5, fila, desviaciones);
      fila.exterior[4] *= 2.0f;
      z.sumarAireExterior(6, fila, desviaciones);
    }
    z.sumarAireExterior(5, fila, desviaciones);
    return z.gEfectivo.c;
  };
  const std::vector<float> despues = coeficientes(false), fresca = coeficientes(true);
  ASSERT_GE(despues.size(), 2u);
  EXPECT_EQ(despues, fresca);
}

// --- Ventilated elements ------------------------------------------------------

// A Trombe wall whose flux into the zone is given by the test, or grows at
// every call.
class MuroVentilado : public MuroEstacionario {
 public:
  MuroVentilado(const motor::ContextoEjecucion& contexto, float A, float q, int tipo, const float* Tout)
      : MuroEstacionario(contexto, "\"TW\"", 1.0f, A, -1, Tout), flujo(q) {
    esMuroTrombe = true;
    tipoTrombe = tipo;
    caudalAire = 0.012f;
    fraccionVentilacion.assign(horas, 0.0f);
    temperaturaSalida.assign(horas, 25.0f);
  }
  void dameFlujoHora(int, float* q, float, float) override {
    ++llamadas;
    *q = crece ? flujo * static_cast<float>(llamadas) : flujo;
  }
  float flujo;
  bool crece = false;
  int llamadas = 0;
};

// The building leaves a zone out of the hour's remaining relaxation passes
// when its pass says another would give the same values: that must hold to
// the bit, and zones that read other zones' deviations, ventilated elements
// and peak-load runs must never say so.
TEST_F(BalanceZonaTest, AHourSaidRepeatableGivesTheSameBitsAgain) {
  struct Caso {
    const char* nombre;
    float pesoForjado;
    bool particion, aireDeOtra, ventilado, punta, sinClase;
    bool repetible;
  } casos[] = {
      {"fixed class", 300.0f, false, false, false, false, false, true},
      {"fixed class with a partition", 300.0f, true, true, false, false, false, true},
      {"own factors, alone", 0.0f, false, false, false, false, false, true},
      {"own factors with a partition", 0.0f, true, false, false, false, false, false},
      {"own factors with air from another zone", 0.0f, false, true, false, false, false, false},
      {"a ventilated element", 300.0f, false, false, true, false, false, false},
      {"peak-load run", 300.0f, false, false, false, true, false, false},
      {"falls back to the light class", 300.0f, false, false, false, false, true, false},
  };
  for (const Caso& c : casos) try {
    SCOPED_TRACE(c.nombre);
    iniciar("");
    if (c.punta) global_->ponPrograma("PUNTA");
    std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), 10.0f);
    std::fill(co->ocupantesSensible.begin(), co->ocupantesSensible.end(), 5.0f);
    std::fill(cs->ventilador.begin(), cs->ventilador.end(), 1.0f);
    std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 21.0f);
    std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 30.0f);
    std::fill(cs->potenciaCalefaccion.begin(), cs->potenciaCalefaccion.end(), 400.0f);
    BalanceZona& z = caja();
    BalanceZona otra(contexto);
    otra.crearSeries(horas, co->temperatura.data());
    entorno.zonas = {&z, &otra};
    if (c.particion) anadir(z, "\"P\"", 10.0f, 1).codigos = {-1, -2};
    MuroVentilado trombe(contexto, 2.0f, 10.0f, 0, entorno.exterior.data());
    if (c.ventilado) {
      z.elementos.push_back(&trombe);
      z.claseElemento.push_back(0);
      z.azimutElemento.push_back(0.0f);
    }
    z.leerCaudales(fila);
    if (c.aireDeOtra) fila.desdeZona(1).assign(horas, 0.01f);
    z.ponInfiltracion(c.sinClase ? 0.0f : 0.5f);  // without air the light class needs g0 alone
    z.calcularCaudalesAnuales(horas, fila);
    z.calcularCargas();
    z.pesoForjado = c.pesoForjado;  // own factors: the class's stand in for them
    float desviaciones[2] = {0.0f, 1.5f};
    float fraccion = 0.0f;
    for (int t = 0; t < 30; ++t) {
      z.calcularCaudales(t, fila, &fraccion);
      z.resolverHora(true, t, 2, fila, desviaciones);
    }
    const int t = 30;
    if (c.sinClase) std::fill(z.g.c.begin(), z.g.c.end(), 0.0f);  // no g0: the light class again
    const int reinicios = z.dameReinicios();
    z.calcularCaudales(t, fila, &fraccion);
    z.resolverHora(true, t, 2, fila, desviaciones);
    EXPECT_EQ(z.horaRepetible(reinicios, fila), c.repetible);
    const float T = z.temperatura[t], Q = z.carga[t], E = z.extraccion[t], D = z.desviacion[t];
    desviaciones[1] = -3.0f;  // another zone's deviation moved in the meantime
    z.calcularCaudales(t, fila, &fraccion);
    z.resolverHora(false, t, 2, fila, desviaciones);
    if (c.pesoForjado == 0.0f && c.particion) {  // the partition's U A times the change
      EXPECT_NEAR(z.carga[t] - Q, 10.0f * (-3.0f - 1.5f), 1e-3f);
    }
    if (!c.repetible) continue;
    EXPECT_EQ(z.temperatura[t], T);
    EXPECT_EQ(z.carga[t], Q);
    EXPECT_EQ(z.extraccion[t], E);
    EXPECT_EQ(z.desviacion[t], D);
  } catch (const motor::ParadaMotor& p) {
    ADD_FAILURE() << c.nombre << ": " << p.texto();
  }
}

// The fixed classes' recursion leaves out the zero coefficients at the end
// of its lags: the deviation must be the sum over every lag in order to the
// bit, wherever the last coefficient that is not a zero stands (within four
// of the end, on a boundary of four or just past one, the first), whatever
// zeros follow it (+0 or -0) and for a tiny one or one that is not a number.
TEST_F(BalanceZonaTest, TheFixedRecursionIsTheSumOverEveryLag) {
  const float diminuto = std::numeric_limits<float>::denorm_min();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* nombre;
    int ultimo;     // lag of the last coefficient that is not a zero (-1: none past g0)
    float valor;    // its value
    bool menosCero; // the zeros after it are -0
  } casos[] = {
      {"the class's own three", 2, 0.0f, false},  {"lag 3", 3, 0.37f, false},
      {"lag 4", 4, -1.25f, false},                {"lag 7", 7, 2.5f, true},
      {"lag 8", 8, 0.5f, false},                  {"lag 19", 19, -3.0f, false},
      {"lag 20", 20, 4.0f, true},                 {"the last lag", 23, 0.75f, false},
      {"a tiny one at lag 21", 21, diminuto, false}, {"not a number at lag 23", 23, nan, false},
      {"not a number at lag 5", 5, nan, true},    {"only -0 after g0", -1, 0.0f, true},
  };
  iniciar("");
  BalanceZona& z = caja();
  z.calcularCargas();
  const std::vector<float> clase = z.gEfectivo.c;
  for (int t : {30, 10})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.nombre) + ", hour " + std::to_string(t));
      std::mt19937 azar(static_cast<unsigned>(t + c.ultimo));
      std::uniform_real_distribution<float> u(-2.0f, 2.0f);
      for (int i = 0; i < horas; ++i) {
        z.desviacion[i] = u(azar);
        z.cargaMasAporte[i] = 100.0f * u(azar);
      }
      for (float& v : z.historiaDesviacion) v = u(azar);
      for (float& v : z.historiaAporte) v = 100.0f * u(azar);
      z.gEfectivo.c = clase;
      z.gEfectivo.n = 24;
      z.gEfectivo.c.resize(24, 0.0f);
      if (c.ultimo < 0) std::fill(z.gEfectivo.c.begin() + 1, z.gEfectivo.c.end(), 0.0f);
      if (c.ultimo >= 3) z.gEfectivo.c[static_cast<std::size_t>(c.ultimo)] = c.valor;
      for (int i = std::max(c.ultimo + 1, 1); i < 24; ++i)
        if (c.menosCero || z.gEfectivo.c[static_cast<std::size_t>(i)] == 0.0f)
          z.gEfectivo.c[static_cast<std::size_t>(i)] = c.menosCero ? -0.0f : 0.0f;
      const auto pasado = [t](const std::vector<float>& serie, const std::vector<float>& historia, int i) {
        return t - i >= 0 ? serie[static_cast<std::size_t>(t - i)] : historia[static_cast<std::size_t>(i - t)];
      };
      const float x0 = z.cargaMasAporte[t];
      float s = 0.0f;
      for (int i = 0; i < z.w.n; ++i) s += z.w.c[static_cast<std::size_t>(i)] * pasado(z.cargaMasAporte, z.historiaAporte, i);
      for (int i = 1; i < 24; ++i) s -= z.gEfectivo.c[static_cast<std::size_t>(i)] * pasado(z.desviacion, z.historiaDesviacion, i);
      const float esperada = s / z.gEfectivo.c[0];
      z.calcularDesviacion(t);
      EXPECT_EQ(z.cargaMasAporte[t], x0);
      if (std::isnan(esperada))
        EXPECT_TRUE(std::isnan(z.desviacion[t]));
      else
        EXPECT_EQ(std::bit_cast<std::uint32_t>(z.desviacion[t]), std::bit_cast<std::uint32_t>(esperada));
    }
}

// The recursion's sums over the hour's kept products, straight code for the
// usual lengths: each must give the plain sum of the terms in lag order to
// the bit, for every pair of lengths (signed zeros, cancellations and the
// magnitudes of loads and conductances among the terms).
TEST(SumaPasados, ComoLaSumaEnOrden) {
  std::mt19937 azar(56);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  float pa[24], pb[24];
  for (int caso = 0; caso < 40; ++caso)
    for (int na = 0; na <= 24; ++na)
      for (int nb = 0; nb <= 24; ++nb) {
        for (int i = 0; i < 24; ++i) {
          pa[i] = u(azar) * std::pow(10.0f, static_cast<float>(caso % 7 - 2));
          pb[i] = i % 5 == caso % 5 ? (caso % 2 ? -0.0f : 0.0f) : u(azar) * 1000.0f;
        }
        if (caso % 3 == 0 && nb > 1) pb[nb - 1] = pa[1];  // a cancellation
        const float c0 = u(azar) * 50.0f, x0 = caso % 4 == 0 ? -0.0f : u(azar) * 300.0f;
        float s = 0.0f;
        if (na > 0) s += c0 * x0;
        for (int i = 1; i < na; ++i) s += pa[i];
        for (int i = 1; i < nb; ++i) s -= pb[i];
        const float r = motor::BalanceZona::sumaPasados(na, nb)(c0, x0, na, pa, nb, pb);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(r), std::bit_cast<std::uint32_t>(s))
            << "na " << na << " nb " << nb << " case " << caso;
      }
}

// The later passes of an hour's zones side by side in lanes: every zone's
// series must be what its own record's passes write, to the bit, whatever
// the count of zones (groups and blocks short of four), the lengths of
// their sums (alike in a group or not, the longest a record holds), their
// partitions (none to seven, some reading zones of no lane), held and free
// hours, capacities short or none, and past terms or deviations not numbers
// (those zones' own sums); the deviations they hold blend as the
// building's and go back to it.  The last pass's values reach the series
// when written (zone by zone, all at once, or by the next hour's taking),
// once, when the lanes hold them: a zone's series written over since are
// not written again.
TEST(PasadasJuntas, CadaZonaComoSuPasada) {
  using motor::BalanceZona;
  struct Caso {
    int zonas;
    int longitudes;  // 0: all (4, 23); 1: (4, 23) and (23, 4) and others; 2: any in 1 .. 24
    int raro;        // 0: none; 1: a past term not a number; 2: a deviation infinite; 3: both
  };
  const Caso casos[] = {{1, 0, 0}, {3, 1, 0}, {4, 0, 0}, {5, 1, 0}, {16, 0, 0}, {17, 1, 0},
                        {37, 2, 0}, {20, 2, 1}, {23, 1, 2}, {40, 2, 3}, {64, 1, 0}};
  std::mt19937 azar(56);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  // Each case with the last pass's values written by the lanes, then held.
  for (std::size_t vez = 0; vez < 2 * std::size(casos); ++vez) {
    const Caso& caso = casos[vez / 2];
    const bool retener = vez % 2 == 1;
    SCOPED_TRACE(testing::Message() << caso.zonas << " zones, lengths " << caso.longitudes << ", odd "
                                    << caso.raro << (retener ? ", held" : ""));
    const int n = caso.zonas;
    // A zone's record and the series it writes (five and the control), twice: one
    // for the lanes, one for the zone's own passes.
    struct Zona {
      std::array<float, 24> w{}, g{};
      std::vector<float> ua;
      std::vector<int> otras;
      float serie[2][5] = {};
      std::uint8_t controlada[2] = {};
    };
    std::vector<Zona> zonas(static_cast<std::size_t>(n));
    // Two positions more: zones whose deviations partitions read but that
    // run no pass.
    std::vector<BalanceZona::PasadaHora> lanes(static_cast<std::size_t>(n + 2)),
        propias(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      Zona& z = zonas[static_cast<std::size_t>(i)];
      int nw = 4, ng = 23;
      if (caso.longitudes == 1 && i % 3 == 1) std::swap(nw, ng);
      if (caso.longitudes == 1 && i % 7 == 2) ng = 24;
      if (caso.longitudes == 2) {
        nw = 1 + static_cast<int>(azar() % 24);
        ng = i % 5 == 0 ? 24 : 1 + static_cast<int>(azar() % 24);
      }
      for (int k = 0; k < 24; ++k) {
        // Products past a zone's lengths hold what a longer hour left.
        z.w[static_cast<std::size_t>(k)] = u(azar) * 40.0f;
        z.g[static_cast<std::size_t>(k)] = k % 6 == 3 ? -0.0f : u(azar) * 90.0f;
      }
      const int np = i % 8;
      for (int k = 0; k < np; ++k) {
        z.ua.push_back(k == 2 ? 0.0f : 5.0f + 20.0f * u(azar));
        z.otras.push_back(static_cast<int>(azar() % static_cast<unsigned>(n + 2)));
      }
      BalanceZona::PasadaHora& p = lanes[static_cast<std::size_t>(i)];
      p.t = 7;
      p.ua = z.ua.data();
      p.otras = z.otras.data();
      p.particiones = np;
      p.cargaBase = 300.0f * u(azar);
      p.cargaAire = i % 4 == 0 ? 0.0f : 80.0f * u(azar);
      p.w0 = 1.0f;
      p.g0 = 60.0f + 30.0f * u(azar);
      p.nw = nw;
      p.ng = ng;
      p.pw = z.w.data();
      p.pg = z.g.data();
      p.sumaDesviacion = BalanceZona::sumaPasados(nw, ng);
      p.sumaExtraccion = BalanceZona::sumaPasados(ng, nw);
      p.Tref = 20.0f + 3.0f * u(azar);
      p.Tcal = 20.0f;
      p.Tenf = 25.0f;
      // Capacities ample, short and none; the fan off in some zones.
      p.Pcal = i % 3 == 0 ? 5000.0f : (i % 3 == 1 ? 15.0f : 0.0f);
      p.Penf = i % 5 == 0 ? 0.0f : -5000.0f;
      p.ventilador = i % 6 != 5;
      p.base = 21.0f + u(azar);
      propias[static_cast<std::size_t>(i)] = p;
      for (int lado = 0; lado < 2; ++lado) {
        BalanceZona::PasadaHora& q = (lado == 0 ? lanes : propias)[static_cast<std::size_t>(i)];
        float* serie = z.serie[lado];
        q.carga = serie;
        q.cargaMasAporte = serie + 1;
        q.desviacion = serie + 2;
        q.temperatura = serie + 3;
        q.extraccion = serie + 4;
        q.controlada = &z.controlada[lado];
      }
    }
    if (caso.raro & 1) zonas[static_cast<std::size_t>(n / 2)].g[1] = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::size_t> orden;
    for (int i = n - 1; i >= 0; --i) orden.push_back(static_cast<std::size_t>(i));
    BalanceZona::PasadasJuntas juntas;
    juntas.retener(retener);
    std::vector<float> d(static_cast<std::size_t>(n + 2));
    std::vector<const BalanceZona::PasadaHora*> registros;
    for (const BalanceZona::PasadaHora& p : lanes) registros.push_back(&p);
    const auto compararZona = [&](int i, int hora) {
      const Zona& z = zonas[static_cast<std::size_t>(i)];
      for (int k = 0; k < 5; ++k)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(z.serie[0][k]), std::bit_cast<std::uint32_t>(z.serie[1][k]))
            << "zone " << i << " series " << k << " hour " << hora;
      ASSERT_EQ(z.controlada[0], z.controlada[1]) << "zone " << i << " hour " << hora;
    };
    const auto comparar = [&](int hora) {
      for (int i = 0; i < n; ++i) compararZona(i, hora);
    };
    for (int hora = 0; hora < 3; ++hora) {
      // A later hour takes the records again (the same layout, new terms),
      // and the deviations as the building left them.
      for (Zona& z : zonas)
        for (float& v : z.w) v *= 1.25f;
      for (float& v : d) v = 6.0f * u(azar);
      if (caso.raro & 2) d[static_cast<std::size_t>(hora * 7 % (n + 2))] = -std::numeric_limits<float>::infinity();
      ASSERT_TRUE(juntas.tomar(registros, orden, d.data()));
      // The hour before's values, left held, were written first.
      if (hora == 2) comparar(1);
      for (int pasada = 0; pasada < 6; ++pasada) {
        // The building's blend before every pass but the first.
        const float a = static_cast<float>(pasada + 1) / 6.0f;
        if (pasada > 0) {
          juntas.mezclar(a);
          for (std::size_t i = 0; i < propias.size(); ++i)
            d[i] = (1.0f - a) * d[i] + a * (*propias[i].temperatura - propias[i].base);
        }
        const bool todo = pasada == 5;
        juntas.pasada(todo);
        for (std::size_t i = 0; i < propias.size(); ++i)
          (todo ? BalanceZona::resolverPasada : BalanceZona::temperaturaPasada)(propias[i], d.data());
        // The passes before the last write nothing: their air temperatures
        // go into the blend, which the last pass's values and the
        // deviations given back show.
        if (!todo || hora == 1) continue;
        // Every other position (those of no lane among them) one by one,
        // then the rest.
        for (std::size_t i = 0; i < registros.size(); i += 2) {
          juntas.escribir(i);
          if (i < static_cast<std::size_t>(n)) compararZona(static_cast<int>(i), hora);
        }
        juntas.escribirTodas();
        comparar(hora);
        for (Zona& z : zonas) {
          std::fill_n(z.serie[0], 5, -7.0f);
          z.controlada[0] = 9;
        }
        for (std::size_t i = 0; i < registros.size(); ++i) juntas.escribir(i);
        juntas.escribirTodas();
        for (int i = 0; i < n; ++i) {
          const Zona& z = zonas[static_cast<std::size_t>(i)];
          for (int k = 0; k < 5; ++k) ASSERT_EQ(z.serie[0][k], -7.0f) << "zone " << i << " written twice";
          ASSERT_EQ(z.controlada[0], 9) << "zone " << i << " written twice";
        }
      }
      // The deviations held go back where the building's blend left them;
      // the others stand.
      std::vector<float> devueltas = d;
      for (int i = 0; i < n; ++i) devueltas[static_cast<std::size_t>(i)] = -123.0f;
      juntas.devolver(devueltas.data());
      for (std::size_t i = 0; i < d.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint32_t>(devueltas[i]), std::bit_cast<std::uint32_t>(d[i])) << "position " << i;
    }
  }
  // A zone with no terms on a side leaves the zones to their own passes.
  BalanceZona::PasadaHora p;
  p.nw = 0;
  p.ng = 3;
  BalanceZona::PasadasJuntas juntas;
  const float d0 = 0.0f;
  EXPECT_FALSE(juntas.tomar({&p}, {0}, &d0));
}

// The recursion's past products, four lags at a time: each must be the
// coefficient times that lag's value (in the series, in its history before
// hour 0, 0 past the history's end) to the bit, for every length, hour and
// history length (signed zeros among the values).
TEST(ProductosPasados, CadaRetardoPorSuCoeficiente) {
  std::mt19937 azar(56);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (const int H : {0, 3, 23, 24})
    for (int n = 0; n <= 24; ++n)
      for (int t = 0; t <= 30; ++t) {
        std::vector<float> c(24), serie(40), historia(static_cast<std::size_t>(H));
        for (float& v : c) v = u(azar) * 50.0f;
        for (float& v : serie) v = u(azar) * 300.0f;
        for (float& v : historia) v = u(azar) * 3.0f;
        serie[static_cast<std::size_t>(t) / 2] = -0.0f;
        float p[24];
        std::fill(std::begin(p), std::end(p), 7.0f);
        BalanceZona::productosPasados(p, c.data(), n, serie, historia, t);
        for (int i = 1; i < n; ++i) {
          const int k = i - t;
          const float x = k <= 0 ? serie[static_cast<std::size_t>(t - i)] : k < H ? historia[static_cast<std::size_t>(k)] : 0.0f;
          ASSERT_EQ(std::bit_cast<std::uint32_t>(p[i]), std::bit_cast<std::uint32_t>(c[i] * x))
              << "n " << n << " t " << t << " history " << H << " lag " << i;
        }
        for (int i = std::max(n, 1); i < 24; ++i) ASSERT_EQ(p[i], 7.0f) << "n " << n << " lag " << i;
      }
}

// With its own weighting factors a zone's hour takes the partitions' products
// and the past hours' air sums it kept: every hour's air-temperature
// coefficients and air load must be those worked out afresh (by a zone that
// keeps nothing, and by the coefficients' definition), bit for bit, while a
// layered partition's U and another's area (told), the interior films, the
// partitions (one of a kind whose U then changes, untold), the flows between
// zones and a past hour's outdoor air change; and when the zone reads the
// outdoor air and the season from the run's record of the hour.
TEST_F(BalanceZonaTest, AnHoursAirTermsAreThoseWorkedOutAfresh) {
  co->pesoMobiliario = 9.0f;  // furniture: C = 4 W/m2K
  for (int t = 0; t < horas; ++t) {
    co->temperatura[t] = 18.0f + 0.3f * static_cast<float>(t % 24);
    entorno.exterior[t] = 2.0f + 0.7f * static_cast<float>(t % 17);
  }
  std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 21.0f);
  cs->temperaturaRecuperacion = -50.0f;  // heat recovery on every warm enough hour
  cs->eficienciaRecuperacion = 0.6f;
  const auto capas = [&](float U, float A) {
    auto m = std::make_unique<motor::MuroCapas>(contexto);
    m->numConexiones = 2;
    m->codigos = {-1, -2};
    m->areas = {A, A};
    m->transmitancia = U;
    return m;
  };
  struct Zona {
    std::unique_ptr<BalanceZona> z;
    std::vector<std::unique_ptr<Elemento>> propios;
    FilaCaudales fila;
  };
  BalanceZona otra(contexto);
  const auto montar = [&](Zona& r) {
    BalanceZona& z = caja();
    r.z = std::move(zona);
    r.propios.push_back(std::move(muro));
    r.propios.push_back(capas(1.2f, 12.0f));
    r.propios.push_back(capas(0.6f, 4.0f));
    for (std::size_t e = 1; e < r.propios.size(); ++e) {
      z.elementos.push_back(r.propios[e].get());
      z.claseElemento.push_back(1);
      z.azimutElemento.push_back(0.0f);
    }
    z.pesoForjado = 0.0f;
    z.leerCaudales(r.fila);
    z.ponInfiltracion(0.5f);
    z.calcularCaudalesAnuales(horas, r.fila);
    r.fila.desdeZona(1).assign(horas, 0.01f);
    z.cargaBase.assign(horas, 100.0f);
  };
  Zona a, b;
  montar(a);
  montar(b);
  entorno.zonas = {a.z.get(), &otra, &otra};
  // The coefficients by their definition, the sums of each hour from its own flows.
  const auto definicion = [&](BalanceZona& z, const FilaCaudales& fila, int t) {
    const float h = defectos_->hcint + defectos_->hrint;
    float Ui = 0.0f;
    for (Elemento* e : z.elementos)
      if (e->codigos[0] < 0 && e->codigos[1] < 0) {
        float ua = 0.0f;
        e->dameTransmitanciaArea(&ua, h, h);
        Ui += ua;
      }
    const auto suma = [&](int hora) {
      if (hora < 0) hora += 24;
      const float V = fila.exterior[hora];
      const float r = global_->densidadAire(z.dameTemperaturaImpulsion(hora, entorno.exterior[hora], co->temperatura[hora], V));
      float f = r * V;
      for (const auto& [k, serie] : fila.entreZonas) f += r * serie[hora];
      return f;
    };
    const float CA = co->pesoMobiliario * defectos_->furnCp / defectos_->deltat * z.area;
    const int nw = std::max(z.w.n, 1);
    std::vector<float> ge(static_cast<std::size_t>(std::max({z.g.n, nw + 1, 3})), 0.0f);
    std::copy_n(z.g.c.begin(), z.g.n, ge.begin());
    const auto wk = [&](int k) { return k == 0 ? 1.0f : z.w.valor(k); };
    for (int k = 0; k < nw; ++k) ge[k] += wk(k) * (Ui + suma(t - k));
    for (int k = 0; k <= nw; ++k) ge[k] += (wk(k) - (k > 0 ? wk(k - 1) : 0.0f)) * CA;
    return ge;
  };
  const auto bits = [](const std::vector<float>& v, std::size_t n) {
    std::vector<std::uint32_t> r;
    for (std::size_t i = 0; i < n; ++i) r.push_back(std::bit_cast<std::uint32_t>(v[i]));
    return r;
  };
  float desviaciones[3] = {0.0f, 1.5f, -0.5f};
  // a reads the hour as a run gives it to every zone (at some hours the
  // record is of the next hour, which it must not read); b asks for itself.
  BalanceZona::HoraComun comun;
  a.z->ponHoraComun(&comun);
  for (int t = 0; t < 60; ++t) {
    SCOPED_TRACE(t);
    comun = BalanceZona::horaComun(contexto, t % 3 == 2 ? t + 1 : t);
    for (Zona* r : {&a, &b}) {
      BalanceZona& z = *r->z;
      // The walls' changes are told, as the zone asks of whoever makes them within the hours.
      if (t == 15) {
        static_cast<motor::MuroCapas&>(*r->propios[2]).transmitancia *= 1.5f;
        z.particionesCambiadas();
      }
      if (t == 20) {
        r->propios[1]->areas[0] *= 0.5f;
        z.particionesCambiadas();
      }
      if (t == 35) {  // a partition of another kind, asked every hour
        r->propios.push_back(std::make_unique<MuroEstacionario>(contexto, "\"P\"", 0.8f, 9.0f, -1, entorno.exterior.data()));
        r->propios.back()->codigos = {-2, -1};
        z.elementos.push_back(r->propios.back().get());
        z.claseElemento.push_back(1);
        z.azimutElemento.push_back(0.0f);
      }
      if (t == 40) static_cast<MuroEstacionario&>(*r->propios.back()).U *= 2.0f;
      if (t == 45) r->fila.desdeZona(2).assign(horas, 0.02f);
      if (t == 50) r->fila.exterior[49] *= 2.0f;
    }
    if (t == 25) defectos_->hcint += 0.5f;
    b.z->calcularCaudalesAnuales(0, b.fila);  // b keeps nothing from the hours before
    a.z->sumarAireExterior(t, a.fila, desviaciones);
    b.z->sumarAireExterior(t, b.fila, desviaciones);
    const std::size_t n = static_cast<std::size_t>(a.z->gEfectivo.n);
    ASSERT_EQ(b.z->gEfectivo.n, a.z->gEfectivo.n);
    EXPECT_EQ(bits(a.z->gEfectivo.c, n), bits(b.z->gEfectivo.c, n));
    EXPECT_EQ(bits(a.z->gEfectivo.c, n), bits(definicion(*a.z, a.fila, t), n));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.z->carga[t]), std::bit_cast<std::uint32_t>(b.z->carga[t]));
  }
  a.z->ponHoraComun(nullptr);
  entorno.zonas.clear();
}

// An own-factor zone with a partition to `otra` (zone 1), and with air from
// it when aire, its loads taken.
BalanceZona& BalanceZonaTest::zonaConParticion(BalanceZona& otra, bool aire) {
  BalanceZona& z = caja();
  otra.crearSeries(horas, co->temperatura.data());
  entorno.zonas = {&z, &otra};
  anadir(z, "\"P\"", 10.0f, 1).codigos = {-1, -2};
  z.leerCaudales(fila);
  if (aire) fila.desdeZona(1).assign(horas, 0.01f);
  z.ponInfiltracion(0.5f);
  z.calcularCaudalesAnuales(horas, fila);
  z.calcularCargas();
  z.pesoForjado = 0.0f;  // own factors: the class's stand in for them
  return z;
}

// With its own weighting factors a zone's later passes of an hour keep what
// its first pass took (the hour's air, the recursion's past terms): each
// must give what a pass that takes all again gives, over hours, held and
// free ones, with the warm-up's blended histories in between, with
// partitions alone and with air from the other zone.
TEST_F(BalanceZonaTest, LaterPassesOfAnHourGiveWhatAFirstPassGives) {
  const auto correr = [&](bool tomarTodo, bool aire) {
    iniciar("");
    std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), 10.0f);
    std::fill(cs->ventilador.begin(), cs->ventilador.end(), 1.0f);
    std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 21.0f);
    std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 23.0f);
    for (int t = 0; t < horas; ++t) {
      cs->potenciaCalefaccion[t] = t % 3 == 0 ? 40.0f : 4000.0f;  // short of the set point, or not
      co->temperatura[t] = 18.0f + 0.3f * static_cast<float>(t % 24);
    }
    BalanceZona otra(contexto);
    BalanceZona& z = zonaConParticion(otra, aire);
    float fraccion = 0.0f;
    const auto hora = [&](int t) {
      const float pasadas[] = {1.5f, -3.0f, 0.25f * static_cast<float>(t % 7) - 1.0f};
      float desviaciones[2] = {0.0f, 0.0f};
      for (int k = 0; k < 3; ++k) {
        desviaciones[1] = pasadas[k];
        z.calcularCaudales(t, fila, &fraccion);
        z.resolverHora(tomarTodo || k == 0, t, 2, fila, desviaciones);
      }
    };
    for (int t = 0; t < 30; ++t) hora(t);
    z.mezclarHistoria(0.6f);
    for (int t = 0; t < 40; ++t) hora(t);
    std::vector<std::vector<float>> series{z.temperatura, z.carga, z.extraccion, z.desviacion,
                                           z.cargaMasAporte};
    entorno.zonas.clear();
    return series;
  };
  for (const bool aire : {false, true}) {
    SCOPED_TRACE(aire ? "air from the other zone" : "partition");
    const auto tomadas = correr(true, aire);
    const auto guardadas = correr(false, aire);
    for (std::size_t s = 0; s < guardadas.size(); ++s) {
      SCOPED_TRACE(s);
      for (int t = 0; t < 40; ++t) EXPECT_EQ(guardadas[s][t], tomadas[s][t]) << "hour " << t;
    }
  }
}

// The building runs an own-factor zone's later passes of an hour from what
// its first pass left (resolverPasada): each must give what resolverHora's
// later pass gives, to the bit, over held and free hours, with capacities
// short of the set point or of none, and the warm-up's blend in between.  A
// zone with air from another zone keeps resolverHora.  A first pass that
// leaves its recursion and control to the record's pass gives the same.
TEST_F(BalanceZonaTest, LaterPassesFromTheFirstPassGiveWhatTheZoneGives) {
  const auto correr = [&](bool deLaPrimera, bool aire, int& tomadas, bool aplazada = false) {
    iniciar("");
    std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), 10.0f);
    std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 21.0f);
    std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 23.0f);
    for (int t = 0; t < horas; ++t) {
      cs->ventilador[t] = t % 11 == 5 ? 0.0f : 1.0f;
      // Short of the set point, of no capacity at all, or not short.
      cs->potenciaCalefaccion[t] = t % 3 == 0 ? 40.0f : (t % 5 == 1 ? 0.0f : 4000.0f);
      cs->potenciaRefrigeracion[t] = t % 4 == 0 ? -30.0f : -4000.0f;
      co->temperatura[t] = 18.0f + 0.3f * static_cast<float>(t % 24);
    }
    BalanceZona otra(contexto);
    BalanceZona& z = zonaConParticion(otra, aire);
    BalanceZona::PasadaHora p;
    std::vector<float> porPasada;  // the air temperature after each pass
    const auto hora = [&](int t) {
      // The other zone's deviations over the passes: warm, cold, and around.
      const float pasadas[] = {1.37f, -2.91f, 0.23f * static_cast<float>(t % 7) - 1.1f, 3.7f, -0.53f};
      float desviaciones[2] = {0.0f, 0.0f};
      for (int k = 0; k < 5; ++k) {
        desviaciones[1] = pasadas[k];
        if (k > 0 && deLaPrimera && p.t == t) {
          // All but the last give only their air temperature.
          if (k < 4)
            BalanceZona::temperaturaPasada(p, desviaciones);
          else
            BalanceZona::resolverPasada(p, desviaciones);
        } else {
          z.resolverHora(k == 0, t, 2, fila, desviaciones, aplazada && k == 0);
          if (k == 0 && z.pasadaHora(t)) {
            p = *z.pasadaHora(t);
            ++tomadas;
            if (aplazada) BalanceZona::resolverPasada(p, desviaciones);
          }
        }
        porPasada.push_back(z.temperatura[t]);
      }
    };
    for (int t = 0; t < 30; ++t) hora(t);
    z.mezclarHistoria(0.6f);
    for (int t = 0; t < 40; ++t) hora(t);
    std::vector<std::vector<float>> series{z.temperatura, z.carga, z.extraccion, z.desviacion, z.cargaMasAporte,
                                           std::vector<float>(z.controlada.begin(), z.controlada.end()), porPasada};
    entorno.zonas.clear();
    return series;
  };
  int tomadas = 0;
  const auto zona = correr(false, false, tomadas);
  const auto rapidas = correr(true, false, tomadas);
  EXPECT_EQ(tomadas, 2 * 70);  // every hour's later passes ran from the first
  const auto aplazadas = correr(true, false, tomadas, true);
  EXPECT_EQ(tomadas, 3 * 70);
  for (const auto* r : {&rapidas, &aplazadas}) {
    SCOPED_TRACE(r == &rapidas ? "later passes" : "first pass's control left to its record");
    for (std::size_t s = 0; s + 1 < zona.size(); ++s) {
      SCOPED_TRACE(s);
      for (int t = 0; t < 40; ++t)
        EXPECT_EQ(std::bit_cast<std::uint32_t>((*r)[s][t]), std::bit_cast<std::uint32_t>(zona[s][t])) << "hour " << t;
    }
    ASSERT_EQ(r->back().size(), zona.back().size());
    for (std::size_t k = 0; k < zona.back().size(); ++k)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(r->back()[k]), std::bit_cast<std::uint32_t>(zona.back()[k]))
          << "pass " << k % 5 << " of the " << k / 5 << "th hour run";
  }
  // Both set points and both limits were reached, held and not.
  const std::vector<float>& controlada = zona[5];
  EXPECT_GT(std::count(controlada.begin(), controlada.begin() + 40, 1.0f), 5);
  EXPECT_GT(std::count(controlada.begin(), controlada.begin() + 40, 0.0f), 5);
  // With air from the other zone no record is taken: a first pass that
  // would leave its control to one makes the hour's load after all.
  tomadas = 0;
  const auto conAire = correr(false, true, tomadas);
  const auto conAireAplazada = correr(true, true, tomadas, true);
  EXPECT_EQ(tomadas, 0);
  for (std::size_t s = 0; s < conAire.size(); ++s)
    for (std::size_t t = 0; t < conAire[s].size(); ++t)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(conAireAplazada[s][t]), std::bit_cast<std::uint32_t>(conAire[s][t]))
          << "series " << s << " value " << t;
}

TEST_F(BalanceZonaTest, VentilatedElementsAddTheirFluxesToTheLoadKeptBeforeTheHour) {
  std::fill(co->ocupantesSensible.begin(), co->ocupantesSensible.end(), 5.0f);  // vents open
  BalanceZona& z = caja();
  MuroVentilado a(contexto, 2.0f, 10.0f, 2, entorno.exterior.data());  // OUT-IN
  MuroVentilado b(contexto, 3.0f, -4.0f, 0, entorno.exterior.data());
  z.elementos = {muro.get(), &a, &b};
  z.claseElemento = {0, 0, 0};
  z.leerCaudales(fila);
  z.ponInfiltracion(0.5f);
  z.calcularCaudalesAnuales(horas, fila);
  z.calcularCargas();
  const float V0 = fila.dame(0, 3);
  float desviaciones[1] = {0.0f};
  z.resolverHora(true, 3, 1, fila, desviaciones);
  EXPECT_EQ(a.fraccionVentilacion[3], 1.0f);
  EXPECT_NEAR(fila.dame(0, 3), std::max(V0 - 0.01f, 0.0f), 1e-7);  // the OUT-IN wall's air
  // The outdoor air's load replaces the base load; the walls add theirs once.
  const float previa = z.cargaBase[3] + (5.0f - 20.0f) * global_->densidadAire(5.0f) * fila.dame(0, 3);
  EXPECT_NEAR(z.carga[3], previa + 10.0f * 2.0f - 4.0f * 3.0f, 0.05f);

  a.crece = true;
  a.llamadas = 5;
  z.resolverHora(true, 4, 1, fila, desviaciones);
  EXPECT_EQ(a.llamadas, 15);  // the load never settles: ten passes
}

TEST_F(BalanceZonaTest, ConvergenceOfTheVentilatedLoadIsKeptPerZone) {
  BalanceZona& a = caja();
  BalanceZona b(contexto);
  b.crearSeries(horas, co->temperatura.data());
  a.carga[3] = b.carga[3] = 100.0f;
  EXPECT_FALSE(a.cargaConvergida(3));
  EXPECT_TRUE(a.cargaConvergida(3));
  EXPECT_FALSE(b.cargaConvergida(3));  // judged against its own previous load
}

// --- Outputs ----------------------------------------------------------------------

TEST_F(BalanceZonaTest, ZoneFileAndSummaryCloseTheBalance) {
  std::fill(co->equiposSensible.begin(), co->equiposSensible.end(), 10.0f);
  std::fill(cs->ventilador.begin(), cs->ventilador.end(), 1.0f);
  std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 21.0f);
  std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 30.0f);
  std::fill(cs->potenciaCalefaccion.begin(), cs->potenciaCalefaccion.end(), 1e6f);
  BalanceZona& z = caja();
  simular(z, 0.5f);
  z.cerrarResultados();
  // The outputs let go of the hours' series only they read: each further run
  // of them here is given those back.
  const std::vector<float> extraccion = z.extraccion, internas = z.gananciasInternas;
  // Outside a peak-load run the internal gains are kept as their sum only.
  ASSERT_EQ(internas.size(), static_cast<std::size_t>(horas));
  EXPECT_TRUE(z.gananciaOcupantes.empty() && z.gananciaEquipos.empty() && z.gananciaIluminacion.empty());
  const std::vector<std::uint8_t> controladas = z.controlada;
  const auto devolver = [&] {
    z.extraccion = extraccion;
    z.controlada = controladas;
    z.gananciasInternas = internas;
  };
  z.escribirSalidas();
  EXPECT_TRUE(z.salidasEscritas);
  EXPECT_TRUE(z.extraccion.empty() && z.controlada.empty() && z.gananciasInternas.empty());

  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("E001.txt"), texto));
  std::vector<std::string> lineas;
  for (std::size_t i = 0, j; i <= texto.size(); i = j + 1) {
    j = texto.find('\n', i);
    if (j == std::string::npos) j = texto.size();
    lineas.push_back(texto.substr(i, j - i));
  }
  ASSERT_EQ(lineas.size(), static_cast<std::size_t>(horas + 1));
  EXPECT_EQ(lineas[0], "\"Z\" Area: 20.000000 m2");
  int t, ventilador, controlada;
  float c[13];
  ASSERT_EQ(std::sscanf(lineas[101].c_str(), "%d %d %d %f %f %f %f %f %f %f %f %f %f %f %f %f", &t,
                        &ventilador, &controlada, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6],
                        &c[7], &c[8], &c[9], &c[10], &c[11], &c[12]),
            16);
  EXPECT_EQ(t, 100);
  EXPECT_EQ(ventilador, 1);
  EXPECT_EQ(controlada, 1);
  EXPECT_NEAR(c[6], 10.0f, 0.01f);  // the equipment gain, W/m2
  EXPECT_NEAR(c[12], 1.0f, 1e-6);   // all crack air

  const auto registro = std::make_unique<motor::ResumenZona>();
  z.componerResumen(*registro);
  const motor::ResumenZona& r = *registro;
  EXPECT_STREQ(r.cabecera.nombre, "\"Z\"");
  EXPECT_FLOAT_EQ(r.cabecera.volumen, 56.0f);
  EXPECT_FLOAT_EQ(r.cabecera.uaExterior, 60.0f);
  EXPECT_EQ(r.cabecera.numeroVecinos, 0);
  for (int h : {0, 1, 100, horas - 1}) {
    // The components, residual spread, add up to the extraction.
    EXPECT_NEAR(r.cargaSensible[h], extraccion[h], 0.01f * std::fabs(extraccion[h]) + 0.1f) << h;
    EXPECT_EQ(r.calefaccionDisponible[h], 1);
    EXPECT_EQ(r.refrigeracionDisponible[h], 0);
    EXPECT_FLOAT_EQ(r.temperaturaAire[h], z.temperatura[h]);
    EXPECT_EQ(r.consignaCalefaccion[h], 21.0f);
    EXPECT_EQ(r.consignaRefrigeracion[h], 30.0f);
  }
  EXPECT_GT(r.caudalMasicoExterior[5], 0.0f);
  const float masaAntes = r.caudalMasicoExterior[5];

  // The same values kept in memory instead of the file; with wetter outdoor
  // air at hour 5 its mass flow is worked out again for that air.
  std::filesystem::remove(tmp.fichero("E001.txt"));
  global_->ponPrograma("VATRO");
  entorno.humedad[5] = 0.010f;
  devolver();
  z.escribirSalidas();
  z.componerResumen(*registro);
  motor::CorrienteAire aire;
  aire.pont_w_p(entorno.exterior[5], 0.010f, 101325.0f);
  aire.ponm(z.filaCaudales->dame(0, 5), "m3/s");
  EXPECT_EQ(registro->caudalMasicoExterior[5], aire.dame("m"));
  EXPECT_NE(registro->caudalMasicoExterior[5], masaAntes);
  EXPECT_FALSE(plataforma::existeFichero(tmp.fichero("E001.txt")));
  const motor::RegistroHora& h = z.registrosHora[100];
  EXPECT_EQ(h.controlada, 1);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(h.valores[k], c[k], 1e-3f * std::fabs(c[k]) + 1e-5f) << k;
  EXPECT_EQ(z.horaComponentesNoFinitos, -1);

  // A component that is not a number is found at its hour (the run stops
  // on it before anything is written from the records).
  for (Elemento* e : z.elementos) e->cargaA[7] = std::numeric_limits<float>::quiet_NaN();
  devolver();
  z.escribirSalidas();
  EXPECT_EQ(z.horaComponentesNoFinitos, 7);
}

TEST_F(BalanceZonaTest, ResidualOfElementsWithoutFluxGoesByArea) {
  BalanceZona& z = caja();
  anadir(z, "\"S\"", 10.0f, 3);
  z.temperatura.assign(horas, 20.0f);
  for (Elemento* e : z.elementos) e->cargaA.assign(horas, 0.0f);
  z.extraccion[0] = -400.0f;
  BalanceZona::Desglose c{};
  z.cerrarBalance(0, c);
  EXPECT_NEAR(z.elementos[0]->cargaA[0] * 30.0f, -300.0f, 1e-3);
  EXPECT_NEAR(z.elementos[1]->cargaA[0] * 10.0f, -100.0f, 1e-3);
  EXPECT_NEAR((c[0] + c[3]) * 20.0f, -400.0f, 1e-3);
  EXPECT_EQ(c[8], 0.0f);  // hour 0 has no furniture term
}

// The residual spread closes the hour's balance: the ten components add up
// to the zone's extraction whatever the zone holds.  A Trombe wall's gap air
// and the air from another zone counted in the weights the residual is
// spread by but took none of it: the example dwelling's Trombe room missed
// its extraction by up to 330 W in the hours it floated, and its annual
// heating by 5 %.
TEST_F(BalanceZonaTest, TheComponentsAddUpToTheExtraction) {
  struct Caso {
    const char* que;
    bool trombe, aire;
  } casos[] = {{"walls alone", false, false},
               {"an open Trombe wall", true, false},
               {"air from another zone", false, true},
               {"both", true, true}};
  const int t = 7;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    BalanceZona& z = caja();
    anadir(z, "\"S\"", 10.0f, 3);
    MuroVentilado trombe(contexto, 4.0f, 0.0f, 0, entorno.exterior.data());
    trombe.fraccionVentilacion.assign(horas, 1.0f);  // 25 C gap air into the 18 C zone
    if (c.trombe) {
      z.elementos.push_back(&trombe);
      z.claseElemento.push_back(0);
      z.azimutElemento.push_back(0.0f);
    }
    BalanceZona otra(contexto);
    otra.crearSeries(horas, co->temperatura.data());  // at 20 C
    entorno.zonas = {&z, &otra};
    z.leerCaudales(fila);
    if (c.aire) fila.desdeZona(1).assign(horas, 0.05f);
    z.temperatura.assign(horas, 18.0f);
    for (Elemento* e : z.elementos) e->cargaA.assign(horas, -5.0f);
    z.extraccion[t] = -400.0f;
    BalanceZona::Desglose d{};
    z.desglosarCargas(t, d);
    z.cerrarBalance(t, d);
    float suma = 0.0f;
    for (int k = 0; k <= 9; ++k) suma += d[k];
    EXPECT_NEAR(suma * z.area, -400.0f, 0.01f);
  }
}

// The outputs take the hours in blocks, four at a time: every hour's
// breakdown and every element's load after the residual is spread are the
// bits the hour's own balance gives (desglosarCargas, then cerrarBalance),
// over several blocks, a last one not a multiple of four, series that end
// inside a block and an element without area.
TEST_F(BalanceZonaTest, OutputsByBlocksOfHoursAreEachHoursOwnBalance) {
  constexpr int N = 2 * BalanceZona::horasBloque + 91;
  BalanceZona& z = caja();
  MuroEstacionario& ventana = anadir(z, "\"V\"", 6.0f, 4);
  MuroEstacionario& cubierta = anadir(z, "\"C\"", 20.0f, 2);
  MuroEstacionario& suelo = anadir(z, "\"S\"", 20.0f, 3);
  anadir(z, "\"N\"", 0.0f, 0);
  std::mt19937 azar(56);
  std::uniform_real_distribution<float> valor(-40.0f, 40.0f);
  const auto serie = [&](std::size_t n) {
    std::vector<float> s(n);
    for (float& v : s) v = valor(azar);
    return s;
  };
  std::vector<float> referencia(N);
  for (float& T : referencia) T = 20.0f + valor(azar) / 8.0f;
  z.crearSeries(N, referencia.data());
  z.extraccion = serie(N);
  entorno.exterior = serie(N);
  entorno.humedad.assign(N, 0.004f);
  for (Elemento* e : z.elementos) e->cargaA = serie(N);
  for (MuroEstacionario* e : {&cubierta, &suelo}) {
    e->numTiposPuente = 1;
    e->psiPuente = e->frsiPuente = {0.5f};
    e->longitudPuente = {4.0f};
  }
  cubierta.cargaB = serie(N);
  suelo.cargaA.resize(300);  // ends inside the second block
  suelo.cargaB = serie(500);
  ventana.cargaVentana1 = serie(N);
  ventana.cargaVentana2 = serie(N);
  ventana.gananciaVentana1 = serie(N);
  ventana.gananciaVentana2 = serie(N);
  // The outputs let go of the loads of elements without bridges first.
  for (Elemento* e : z.elementos) e->soltarSeriesHoras();
  std::vector<std::vector<float>> cargasA, cargasB;
  for (Elemento* e : z.elementos) {
    cargasA.push_back(e->cargaA);
    cargasB.push_back(e->cargaB);
  }
  std::vector<BalanceZona::Desglose> horaAHora(N);
  for (int t = 0; t < N; ++t) {
    z.desglosarCargas(t, horaAHora[t]);
    z.cerrarBalance(t, horaAHora[t]);
  }
  // The bridges' loads go after the outputs; what the residual made of them
  // is in the breakdown's c[9].
  std::vector<std::vector<float>> finalesA;
  for (std::size_t j = 0; j < z.elementos.size(); ++j) {
    finalesA.push_back(z.elementos[j]->cargaA);
    z.elementos[j]->cargaA = cargasA[j];
    z.elementos[j]->cargaB = cargasB[j];
  }
  global_->ponPrograma("VATRO");
  z.escribirSalidas();
  ASSERT_EQ(z.registrosHora.size(), static_cast<std::size_t>(N));
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  for (int t = 0; t < N; ++t)
    for (int k = 0; k < 10; ++k) ASSERT_EQ(bits(z.registrosHora[t].valores[k]), bits(horaAHora[t][k])) << t << " " << k;
  for (std::size_t j = 0; j < z.elementos.size(); ++j) {
    const Elemento& e = *z.elementos[j];
    ASSERT_EQ(e.cargaA.size(), finalesA[j].size()) << j;
    for (std::size_t t = 0; t < e.cargaA.size(); ++t) ASSERT_EQ(bits(e.cargaA[t]), bits(finalesA[j][t])) << j << " " << t;
  }
  EXPECT_EQ(suelo.cargaA.size(), static_cast<std::size_t>(N));  // grown by the residual
}

TEST_F(BalanceZonaTest, NeighboursInTheSummary) {
  BalanceZona& z = caja();
  BalanceZona y, x;
  y.nombre = "\"Y\"";
  x.nombre = "\"X\"";
  entorno.zonas = {&z, &y, &x};
  MuroEstacionario& p = anadir(z, "\"P\"", 10.0f, 1);
  p.codigos = {-1, -2};
  z.prepararResumen();
  EXPECT_EQ(z.resumen->cabecera.numeroVecinos, 0);  // one neighbour
  EXPECT_FLOAT_EQ(z.resumen->cabecera.uaVecinos[0], 10.0f);
  EXPECT_STREQ(z.resumen->cabecera.nombresVecinos[0], "\"Y\"");
  EXPECT_STREQ(z.resumen->cabecera.nombresVecinos[1], "");
  MuroEstacionario& q = anadir(z, "\"Q\"", 5.0f, 1);
  q.codigos = {-3, -1};
  z.prepararResumen();
  EXPECT_EQ(z.resumen->cabecera.numeroVecinos, 1);
  EXPECT_FLOAT_EQ(z.resumen->cabecera.uaVecinos[1], 5.0f);
  EXPECT_STREQ(z.resumen->cabecera.nombresVecinos[1], "\"X\"");
  EXPECT_FLOAT_EQ(z.resumen->cabecera.uaExterior, 60.0f);
}

// After a zone's outputs an element it shares keeps the series the outputs
// read until the other zone's outputs are done too; the zone's own go.
TEST_F(BalanceZonaTest, SharedElementsKeepTheOutputsSeriesUntilEveryZoneIsDone) {
  BalanceZona& z = caja();
  BalanceZona y;
  entorno.zonas = {&z, &y};
  MuroEstacionario& p = anadir(z, "\"P\"", 10.0f, 1);
  p.codigos = {-1, -2};
  for (Elemento* e : z.elementos) {
    e->cargaA.assign(horas, 2.0f);
    e->cargaB.assign(horas, 1.0f);
  }
  z.soltarSeriesSalidas();
  EXPECT_TRUE(z.extraccion.empty() && z.controlada.empty());
  EXPECT_TRUE(z.elementos[0]->cargaB.empty());  // an exterior wall
  EXPECT_EQ(p.cargaB.size(), static_cast<std::size_t>(horas));
  EXPECT_EQ(p.cargaA.size(), static_cast<std::size_t>(horas));  // the post-processing reads it
  y.salidasEscritas = true;
  z.soltarSeriesSalidas();
  EXPECT_TRUE(p.cargaB.empty());
}

TEST_F(BalanceZonaTest, WarmUpBlendsTheHistories) {
  BalanceZona& z = caja();
  for (int t = 0; t < horas; ++t) {
    z.cargaMasAporte[t] = static_cast<float>(t);
    z.desviacion[t] = -static_cast<float>(t);
  }
  z.mezclarHistoria(1.0f);
  EXPECT_EQ(z.historiaAporte[1], 23.0f);
  EXPECT_EQ(z.historiaDesviacion[2], -22.0f);
  z.mezclarHistoria(0.5f);
  EXPECT_EQ(z.historiaAporte[1], 23.0f);
  z.historiaAporte[0] = 0.0f;
  z.mezclarHistoria(0.25f);
  EXPECT_EQ(z.historiaAporte[0], 6.0f);
}

// --- Peak loads -------------------------------------------------------------------

TEST_F(BalanceZonaTest, PeakLoadTemperatureAndRecords) {
  iniciar("  PEAK-LOAD-TYPE = CONDITIONED-TM\n",
          "\"C\" = SPACE-CONDITIONS\n  PEAK-LOAD-TEMP-S = 26\n  ..\n");
  global_->ponPrograma("PUNTA");
  co->nombre = "\"C\"";
  std::fill(cs->ventilador.begin(), cs->ventilador.end(), 1.0f);
  std::fill(cs->consignaCalefaccion.begin(), cs->consignaCalefaccion.end(), 20.0f);
  std::fill(cs->consignaRefrigeracion.begin(), cs->consignaRefrigeracion.end(), 30.0f);
  std::fill(cs->potenciaCalefaccion.begin(), cs->potenciaCalefaccion.end(), 1e6f);
  BalanceZona& z = caja();
  z.leerCaudales(fila);
  z.ponInfiltracion(0.5f);
  z.calcularCaudalesAnuales(horas, fila);
  z.calcularCargas();
  z.prepararCargaPunta();
  EXPECT_EQ(z.tipoCargaPunta, 3);
  EXPECT_EQ(z.temperaturaCargaPunta[7], 26.0f);  // SEASON-SCH 0: the summer value
  EXPECT_FLOAT_EQ(z.dameTemperaturaReferencia(7), (5.0f + 20.0f) / 2);
  // One load and one breakdown record per hour; the load is that of the
  // envelope and the crack air at the reference temperature.
  ASSERT_EQ(entorno.cargas.size(), static_cast<std::size_t>(horas));
  ASSERT_EQ(entorno.desgloses.size(), static_cast<std::size_t>(horas));
  EXPECT_NEAR(entorno.cargas[10], -(60.0f + ventilacion(0.5f, 5.0f)) * 15.0f, 0.5f);

  float desviaciones[1] = {0.0f};
  for (int t = 0; t < horas; ++t) z.resolverHora(true, t, 1, fila, desviaciones);
  z.cerrarResultados();
  ASSERT_EQ(entorno.cargasFinales.size(), static_cast<std::size_t>(horas));
  EXPECT_EQ(entorno.cargasFinales[horas - 1], z.extraccion[horas - 1]);
  z.escribirSalidas();
  EXPECT_EQ(entorno.desglosesFinales.size(), static_cast<std::size_t>(horas));
}

} // namespace
