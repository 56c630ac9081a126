#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/CondicionesOperacionales.h"
#include "engine/CondicionesSistemas.h"
#include "engine/Global2.h"
#include "engine/building/BalanceZona.h"
#include "engine/building/Elemento.h"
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
  MuroEstacionario(std::string n, float U_, float A, int codigoZona, const float* Tout_,
                   int exterior = 0)
      : U(U_), Tout(Tout_) {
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
    cargaA = gananciaA;
    cargaA.resize(horas, 0.0f);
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

class Entorno : public motor::EntornoZona {
 public:
  const float* temperaturaExterior() override { return exterior.data(); }
  const float* humedadExterior() override { return humedad.data(); }
  int numeroZonas() override { return static_cast<int>(zonas.size()); }
  BalanceZona* zona(int k) override { return zonas[k]; }
  std::string ficheroTemporal(const std::string& n) override { return carpeta + "/" + n; }

  std::vector<float> exterior = std::vector<float>(horas, 5.0f);
  std::vector<float> humedad = std::vector<float>(horas, 0.004f);
  std::vector<BalanceZona*> zonas;
  std::string carpeta;
};

class BalanceZonaTest : public pruebas::EntradaMotor {
 protected:
  void SetUp() override { iniciar(""); }
  void TearDown() override {
    BalanceZona::ponerEntorno(nullptr);
    EntradaMotor::TearDown();
  }

  // The run objects for an input with a space "Z" (and whatever more).
  void iniciar(const std::string& espacio, const std::string& resto = "") {
    preparar("NUM-HORAS = " + std::to_string(horas) + "\n\"Z\" = SPACE\n" + espacio + "  ..\n" + resto);
    global_->fijarAltitud(0.0f);  // rho cp = ROCP at 20 C... times 293.15 / (T + 273.15)
    entorno.carpeta = tmp.ruta().string();
    BalanceZona::ponerEntorno(&entorno);
    co = std::make_unique<motor::CondicionesOperacionales>();
    cs = std::make_unique<motor::CondicionesSistemas>();
    std::fill(co->temperatura.begin(), co->temperatura.end(), 20.0f);
    co->pesoMobiliario = 0.0f;
    co->fraccionMobiliario = 0.0f;
    co->metodoInfiltracion = 0;  // CRACK: the building's air changes
  }

  // A 20 m2 box, 3 m high, of the medium class with one wall of U A = 60 W/K.
  BalanceZona& caja(float pesoForjado = 300.0f) {
    zona = std::make_unique<BalanceZona>();
    BalanceZona& z = *zona;
    z.codigo = -1;
    z.nombre = "\"Z\"";
    z.area = 20.0f;
    z.altura = 3.0f;
    z.pesoForjado = pesoForjado;
    z.condiciones = co.get();
    z.sistemas = cs.get();
    muro = std::make_unique<MuroEstacionario>("\"M\"", 2.0f, 30.0f, -1, entorno.exterior.data());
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

  // The building's run of one zone: flows, loads at the reference
  // temperature, then every hour once.
  void simular(BalanceZona& z, float renovaciones) {
    z.leerCaudales(fila);
    z.ponInfiltracion(renovaciones);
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

} // namespace
