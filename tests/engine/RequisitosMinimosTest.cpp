#include "engine/building/RequisitosMinimos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Tablas.h"
#include "engine/envelope/Elemento.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Elemento;
using motor::ElementoRequisitos;
using motor::RequisitosMinimos;
using motor::Tablas;
using motor::ZonaRequisitos;

const std::string espana = "LONGITUD-DE-REFERENCIA = 0.0\n";
const std::string chile = "LONGITUD-DE-REFERENCIA = -70.0\n";

std::string libreria(const std::string& nombre) { return std::string(VATRO_SOURCE_DIR) + "/data/Libreria/" + nombre; }

// An element of a given air-to-air U that records the checks it is asked for.
class ElementoPrueba : public Elemento {
 public:
  ElementoPrueba(const motor::ContextoEjecucion& contexto, const std::string& n, float area, int c1, int c2, float u)
      : Elemento(contexto), U(u) {
    nombre = n;
    codigos = {c1, c2};
    areas = {area, area};
    clase = "onedimensional_wall";
  }
  void dameTransmitanciaArea(float* out, float ha, float hb) override {
    ultimoHa = ha;
    ultimoHb = hb;
    *out = U * areas[0];
  }
  void ajustarSuelo(float* out, float, float, float, float) override { *out = uPerimetro; }
  void comprobarCondensacionIntersticial(float f, float, float, const float*, const float*, const float*,
                                         const float* hri) override {
    frsiIntersticial = f;
    humedadInterior = hri[0];
  }
  void comprobarCondensacionVentana(float uLimite, float, float, float permeabilidad) override {
    limiteVentana = uLimite;
    permeabilidadVentana = permeabilidad;
  }

  float U;
  float uPerimetro = 0.0f;
  float ultimoHa = 0.0f, ultimoHb = 0.0f;
  float frsiIntersticial = -1.0f, humedadInterior = -1.0f;
  float limiteVentana = -1.0f, permeabilidadVentana = -1.0f;
};

class RequisitosMinimosTest : public pruebas::EntradaMotor {
 protected:
  std::array<float, 12> te{}, ti{}, hre{};
  std::vector<std::unique_ptr<ElementoPrueba>> elementos;
  RequisitosMinimos req{contexto};

  void SetUp() override {
    te.fill(5.0f);
    ti.fill(20.0f);
    hre.fill(80.0f);
    req.he = 25.0f;
    req.hi = 7.7f;
    req.pararTrasRequisitos = "NO";
  }
  ZonaRequisitos& zona(const std::string& nombre, bool habitable = true) {
    ZonaRequisitos z;
    z.nombre = nombre;
    z.habitable = habitable;
    z.area = 20.0f;
    z.altura = 2.7f;
    z.claseHigrometria = 3.0f;
    req.zonas.push_back(z);
    return req.zonas.back();
  }
  // An element listed in zone z's list with the class and tilt given.
  ElementoPrueba& elemento(int z, const std::string& nombre, float area, int c1, int c2, float U, int clase,
                           float inclinacion = 90.0f) {
    elementos.push_back(std::make_unique<ElementoPrueba>(contexto, nombre, area, c1, c2, U));
    ElementoRequisitos er;
    er.elemento = elementos.back().get();
    er.clase = clase;
    er.inclinacion = inclinacion;
    req.zonas[z].elementos.push_back(er);
    return *elementos.back();
  }
  void comprobar(const std::string& zonaClimatica, const std::string& fichero) {
    req.comprobar(te, ti, hre, zonaClimatica, libreria(fichero));
  }
  const std::vector<std::string>& avisos() const { return global_->avisosClase(0); }
};

// EN ISO 13788: saturation pressure over water (Magnus form of the standard)
// and the dew point that inverts it.
double psatNorma(double t) { return 610.5 * std::exp(17.269 * t / (237.3 + t)); }
double rocioNorma(double p) {
  const double x = std::log(p / 610.5);
  return 237.3 * x / (17.269 - x);
}

// EN ISO 13788, surface criterion: the inner surface may reach at most 80 %
// relative humidity, so fRsi,min = (theta_si,min - theta_e) / (theta_i -
// theta_e) with theta_si,min the dew point of p_i / 0.8.
TEST(RequisitosMinimosFormulas, TemperatureFactorFollowsTheSurfaceHumidityCriterion) {
  for (float te : {-5.0f, 0.0f, 5.0f, 10.0f}) {
    for (float phi : {50.0f, 62.0f, 70.0f}) {
      SCOPED_TRACE(std::to_string(te) + " " + std::to_string(phi));
      const double pi = phi / 100.0 * psatNorma(20.0);
      const double esperado = (rocioNorma(pi / 0.8) - te) / (20.0 - te);
      EXPECT_NEAR(RequisitosMinimos::calcularFRsiMinimo(te, phi), esperado, 0.005);
    }
  }
}

// EN ISO 13788: indoor vapour pressure = outdoor pressure + G / (n V) Rv T,
// Rv = 462 J/kgK, T the mean of the two temperatures in kelvin.
TEST(RequisitosMinimosFormulas, IndoorHumidityFromTheMoistureProduction) {
  const float Ti = 20.0f, Te = 0.0f, phie = 80.0f, V = 100.0f, G = 0.5f, n = 0.5f;
  float frsi = 0.0f, phii = 0.0f;
  RequisitosMinimos::calcularHumedadInterior(Ti, Te, phie, V, G, n, &frsi, &phii);
  const double pi = 0.8 * psatNorma(0.0) + G / (n * V) * 462.0 * 283.15;
  EXPECT_NEAR(phii, pi / psatNorma(20.0) * 100.0, 0.5);
  EXPECT_NEAR(phii, 76.9, 0.5);  // 488 + 1308 Pa over 2337 Pa
  EXPECT_FLOAT_EQ(frsi, RequisitosMinimos::calcularFRsiMinimo(Te, phii));
}

// EN ISO 13789: b = (Hue + Hve) / (Hiu + Hue + Hve), with Hve = rho c V'.
// Here a habitable zone 0 and an unheated zone 1 of 20 m2 x 2.7 m with 0.5
// air changes per hour: the partition (U 1.0, 10 m2: Hiu 10 W/K) lies in
// both lists, the unheated zone has 30 W/K to outdoors.
TEST_F(RequisitosMinimosTest, ReductionFactorOfAnUnheatedZone) {
  preparar(espana);
  zona("HAB");
  ZonaRequisitos& u = zona("GARAJE", false);
  u.infiltracion = 0.5f;
  u.infiltracionPorRenovaciones = true;
  elemento(0, "\"P\"", 10.0f, -1, -2, 1.0f, 1);
  req.zonas[1].elementos.push_back(req.zonas[0].elementos.back());
  elemento(1, "\"F\"", 20.0f, -2, 3, 1.5f, 0);
  const double Hve = 0.34 * 0.5 * 20.0 * (2.7 - 0.2);
  const double b = (30.0 + Hve) / (10.0 + 30.0 + Hve);
  EXPECT_NEAR(req.factorReduccion(1), b, 1e-5);
  EXPECT_NEAR(req.calcularFactorReduccion(2.0f, 0, 0, 1), 2.0 * b, 1e-5);
  EXPECT_NEAR(req.calcularFactorReduccion(2.0f, 0, 1, 0), 2.0 * b, 1e-5);
  // Flow per floor area: no height.
  req.zonas[1].infiltracionPorRenovaciones = false;
  EXPECT_NEAR(req.factorReduccion(1), (30.0 + 0.34 * 10.0) / (40.0 + 0.34 * 10.0), 1e-5);
}

// Limits of zone D3 in the shipped tables (CTE DB HE 1, 2006, table 2.1:
// walls 0.86, floors 0.64, roofs 0.49, party walls 1.00, windows 3.5 W/m2K).
TEST_F(RequisitosMinimosTest, ACompliantEnvelopePassesAndEachFailingElementIsNamed) {
  preparar(espana);
  zona("SALON");
  auto& muro = elemento(0, "\"MURO-N\"", 12.0f, 0, -1, 0.86f, 0);  // on the limit
  auto& cubierta = elemento(0, "\"CUB\"", 20.0f, 1, -1, 0.40f, 2, 0.0f);
  auto& suelo = elemento(0, "\"SUELO\"", 20.0f, 2, -1, 0.50f, 3, 180.0f);
  auto& medianera = elemento(0, "\"MED\"", 10.0f, -1, -1, 0.9f, 1);
  medianera.tipo = "PARTY-WALL";
  auto& ventana = elemento(0, "\"V1\"", 2.0f, 3, -1, 2.8f, 4);
  comprobar("D3", "Tablas(Dunar).dat");
  EXPECT_TRUE(avisos().empty());
  EXPECT_FALSE(global_->requisitoIncumplido);
  // Exterior elements take the outdoor film sum, the party wall the indoor one.
  EXPECT_FLOAT_EQ(muro.ultimoHa, 25.0f);
  EXPECT_FLOAT_EQ(medianera.ultimoHa, 7.7f);
  // Interstitial condensation with the zone's factor (class 3 in D: 0.61, 55 %).
  EXPECT_FLOAT_EQ(muro.frsiIntersticial, 0.61f);
  EXPECT_FLOAT_EQ(muro.humedadInterior, 55.0f);
  EXPECT_FLOAT_EQ(cubierta.frsiIntersticial, 0.61f);
  EXPECT_FLOAT_EQ(suelo.frsiIntersticial, -1.0f);
  EXPECT_FLOAT_EQ(ventana.limiteVentana, 3.5f);
  EXPECT_FLOAT_EQ(ventana.permeabilidadVentana, 27.0f);

  muro.U = 0.87f;
  cubierta.U = 0.5f;
  suelo.U = 0.65f;
  medianera.U = 1.01f;
  comprobar("D3", "Tablas(Dunar).dat");
  EXPECT_TRUE(global_->requisitoIncumplido);
  EXPECT_EQ(avisos(), (std::vector<std::string>{
                          "\"MURO-N\": U = 0.87W/m2K Ulimite = 0.86W/m2K",
                          "\"CUB\": U = 0.50W/m2K Ulimite = 0.49W/m2K",
                          "\"SUELO\": U = 0.65W/m2K Ulimite = 0.64W/m2K",
                          "\"MED\": U = 1.01W/m2K Ulimite = 1.00W/m2K",
                      }));
}

// A U above its limit whose two decimals read as the limit's is shown with
// three, rounded up when three still read as the limit (zone C1: walls
// 0.95 W/m2K).
TEST_F(RequisitosMinimosTest, AFailingUNeverReadsAsItsLimit) {
  preparar(espana);
  zona("SALON");
  for (const float U : {0.952f, 0.96f, std::nextafter(0.95f, 1.0f), 0.95f, 0.948f})
    elemento(0, "\"" + std::to_string(U) + "\"", 12.0f, 0, -1, U, 0);
  comprobar("C1", "Tablas(Dunar).dat");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"\"0.952000\": U = 0.952W/m2K Ulimite = 0.950W/m2K",
                                                "\"0.960000\": U = 0.96W/m2K Ulimite = 0.95W/m2K",
                                                "\"0.950000\": U = 0.951W/m2K Ulimite = 0.950W/m2K"}));
}

TEST_F(RequisitosMinimosTest, WhatTheCheckSkips) {
  preparar(espana);
  zona("SALON");
  zona("TRASTERO", false);
  auto& sinComprobar = elemento(0, "\"A\"", 10.0f, 0, -1, 5.0f, 0);
  req.zonas[0].elementos.back().comprobar = false;
  elemento(1, "\"B\"", 10.0f, 0, -2, 5.0f, 0);          // non-habitable zone
  elemento(0, "\"C\"", 10.0f, -1, -1, 5.0f, 0);         // partition inside the zone
  ZonaRequisitos& copia = zona("COPIA");
  copia.simulada = false;
  elemento(2, "\"D\"", 10.0f, 0, -3, 5.0f, 0);          // copy of a multiplied space
  comprobar("E1", "Tablas(Dunar).dat");
  EXPECT_TRUE(avisos().empty());
  EXPECT_FLOAT_EQ(sinComprobar.frsiIntersticial, -1.0f);
}

// The bridges' surface check of every element takes the largest factor of all
// zones (class 5 in E: 0.90), not its own zone's.
TEST_F(RequisitosMinimosTest, SurfaceCheckTakesTheLargestZoneFactor) {
  preparar(espana, defectosMinimos() + "\"FRENTE\" = THERMAL-BRIDGE\n  TTL = 0.5\n  FRSI = 0.70\n  ..\n");
  zona("A");
  zona("B").claseHigrometria = 5.0f;
  elemento(0, "\"M\"", 10.0f, 0, -1, 0.5f, 0).iniciarPuentesTermicos();
  comprobar("E1", "Tablas(Dunar).dat");
  EXPECT_TRUE(avisos().empty());
  ASSERT_EQ(global_->numeroAvisos(4), 1);
  EXPECT_NE(global_->avisosClase(4)[0].find("fRsi = 0.70 fRsi_minimo = 0.90"), std::string::npos)
      << global_->avisosClase(4)[0];
}

TEST_F(RequisitosMinimosTest, OneMessageForAnElementInTwoZonesLists) {
  preparar(espana);
  zona("A");
  zona("B");
  auto& med = elemento(0, "\"MED\"", 10.0f, -1, -2, 1.5f, 1);
  med.tipo = "PARTY-WALL";
  req.zonas[1].elementos.push_back(req.zonas[0].elementos.back());
  comprobar("E1", "Tablas(Dunar).dat");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"\"MED\": U = 1.50W/m2K Ulimite = 1.00W/m2K"}));
}

// The partition (U 2.0, 10 m2) is in both lists: Hiu = 40 W/K, halved; the
// unheated zone has 30 W/K to outdoors and no air change: b = 30 / 50.
TEST_F(RequisitosMinimosTest, PartitionToAnUnheatedZoneTakesTheLimitOfItsTilt) {
  struct Caso {
    float inclinacion;
    const char* espera;
  } casos[] = {
      {0.0f, "\"P\": U = 1.20W/m2K Ulimite = 0.46W/m2K"},
      {-10.0f, "\"P\": U = 1.20W/m2K Ulimite = 0.46W/m2K"},
      {180.0f, "\"P\": U = 1.20W/m2K Ulimite = 0.62W/m2K"},
      {90.0f, "\"P\": U = 1.20W/m2K Ulimite = 0.74W/m2K"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inclinacion);
    preparar(espana);
    req.zonas.clear();
    elementos.clear();
    zona("A");
    zona("GARAJE", false);
    elemento(0, "\"P\"", 10.0f, -1, -2, 2.0f, 1, c.inclinacion);
    req.zonas[1].elementos.push_back(req.zonas[0].elementos.back());
    elemento(1, "\"F\"", 20.0f, -2, 3, 1.5f, 0);
    comprobar("E1", "Tablas(Dunar).dat");
    EXPECT_EQ(avisos(), (std::vector<std::string>{c.espera}));
  }
}

// A partition from a conditioned zone to a habitable one that is not
// conditioned: its own U against the limit of its tilt, one message however
// many lists hold it; between two conditioned zones, none.
TEST_F(RequisitosMinimosTest, PartitionToAnUnconditionedZoneTakesTheLimitOfItsTilt) {
  struct Caso {
    bool acondicionadoB;
    float inclinacion;
    std::vector<std::string> espera;
  } casos[] = {
      {false, 90.0f, {"\"P\": U = 2.00W/m2K Ulimite = 0.74W/m2K"}},
      {false, 180.0f, {"\"P\": U = 2.00W/m2K Ulimite = 0.62W/m2K"}},
      {true, 90.0f, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inclinacion);
    preparar(espana);
    req.zonas.clear();
    elementos.clear();
    zona("A");
    zona("B").acondicionado = c.acondicionadoB;
    elemento(0, "\"P\"", 10.0f, -1, -2, 2.0f, 1, c.inclinacion);
    req.zonas[1].elementos.push_back(req.zonas[0].elementos.back());
    comprobar("E1", "Tablas(Dunar).dat");
    EXPECT_EQ(avisos(), c.espera);
  }
}

TEST_F(RequisitosMinimosTest, GroundSlabChecksItsPerimeterBand) {
  preparar(espana);
  zona("A");
  auto& solera = elemento(0, "\"SOLERA\"", 50.0f, 2, -1, 0.5f, 3, 180.0f);
  solera.clase = "underground_wall";
  solera.uPerimetro = 0.80f;
  comprobar("E1", "Tablas(Dunar).dat");
  EXPECT_EQ(avisos(), (std::vector<std::string>{"\"Aislamiento Perimetral de la Solera\": U = 0.80W/m2K Ulimite = 0.74W/m2K"}));
}

TEST_F(RequisitosMinimosTest, HygrometryOfTheZone) {
  preparar(espana);
  ZonaRequisitos& clase4 = zona("A");
  clase4.claseHigrometria = 4.0f;
  ZonaRequisitos& hr = zona("B");
  hr.higrometriaHR = 60.0f;
  ZonaRequisitos& g = zona("C");
  g.higrometriaG = 0.5f;
  g.higrometriaN = 1.0f;
  comprobar("E1", "Tablas(Dunar).dat");
  EXPECT_FLOAT_EQ(req.zonas[0].fRsi, 0.78f);
  EXPECT_FLOAT_EQ(req.zonas[0].humedadInterior[11], 62.0f);
  EXPECT_FLOAT_EQ(req.zonas[1].fRsi, RequisitosMinimos::calcularFRsiMinimo(5.0f, 65.0f));
  EXPECT_FLOAT_EQ(req.zonas[1].humedadInterior[6], 65.0f);
  float frsi = 0.0f, phii = 0.0f;
  RequisitosMinimos::calcularHumedadInterior(20.0f, 5.0f, 80.0f, 54.0f, 0.5f, 1.0f, &frsi, &phii);
  EXPECT_FLOAT_EQ(req.zonas[2].fRsi, frsi);
  EXPECT_FLOAT_EQ(req.zonas[2].humedadInterior[0], phii);
}

// Chilean rules, zone 4 of the shipped tables (walls 1.7, roofs 0.38,
// ventilated floors 0.60 W/m2K; glazed shares 21, 60 and 75 %).
TEST_F(RequisitosMinimosTest, ChileanRulesMessagesAndWindowShares) {
  preparar(chile);
  zona("A");
  auto& muro = elemento(0, "\"M\"", 80.0f, 0, -1, 1.8f, 0);
  muro.tipo = "";
  req.zonas[0].elementos.back().comprobar = false;  // checked all the same
  elemento(0, "\"T\"", 50.0f, 1, -1, 0.4f, 2, 0.0f);
  auto& med = elemento(0, "\"MED\"", 20.0f, -1, -1, 9.0f, 1);  // party wall: area only
  med.tipo = "PARTY-WALL";
  elemento(0, "\"V1\"", 10.0f, 3, -1, 5.8f, 4);  // single glazing
  elemento(0, "\"V2\"", 10.0f, 4, -1, 3.6f, 4);  // double glazing
  elemento(0, "\"V3\"", 10.0f, 5, -1, 2.4f, 4);  // low-emissivity double glazing
  elemento(0, "\"LUC\"", 2.0f, 6, -1, 4.0f, 4, 0.0f);  // roof window
  comprobar("4", "Tablas(Chile).dat");
  // Ao = 80 + 20 = 100, Aw = 32: P = 10 / 132 = 7.6 %, Pmax = 10 / 32 x limit.
  EXPECT_EQ(avisos(), (std::vector<std::string>{
                          "Ventana proyecto techumbre U = 4.00 W/m2K U máximo permitido = 3.6 W/m2K ",
                          "\"M\": U = 1.80W/m2K U máximo permitido muros = 1.70W/m2K",
                          "\"T\": U = 0.40W/m2K U máximo permitido techumbres = 0.38W/m2K",
                          "Porcentaje de ventanas proyecto vidrio monolítico: 8% Máximo permitido: 7%",
                      }));
}

TEST_F(RequisitosMinimosTest, ChileanRoofWindowsOfAWarmZoneAreOnlyCounted) {
  preparar(chile);
  zona("A");
  elemento(0, "\"M\"", 10.0f, 0, -1, 1.0f, 0);
  elemento(0, "\"LUC\"", 2.0f, 6, -1, 5.0f, 4, 0.0f);
  elemento(0, "\"V\"", 1.0f, 3, -1, 2.0f, 4);
  comprobar("2", "Tablas(Chile).dat");
  // 1 / 13 = 7.7 % against 1 / 3 of 80 %.
  EXPECT_TRUE(avisos().empty());
}

TEST_F(RequisitosMinimosTest, StopsWithCodeTwoOnlyWhenAskedInAnObjectRun) {
  struct Caso {
    const char* parar;
    const char* modo;
    bool falla;
    int codigo;  // 0: the run goes on
  } casos[] = {
      {"YES", "OBJETO", true, 2},
      {"\"YES\"", "OBJETO", true, 2},
      {"YES", "REFERENCIA", true, 0},
      {"NO", "OBJETO", true, 0},
      {"YES", "OBJETO", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.parar) + " " + c.modo);
    preparar(espana);
    global_->tipoEdificio = c.modo;
    req.zonas.clear();
    elementos.clear();
    req.pararTrasRequisitos = c.parar;
    zona("A");
    elemento(0, "\"M\"", 10.0f, 0, -1, c.falla ? 2.0f : 0.5f, 0);
    int codigo = 0;
    try {
      comprobar("E1", "Tablas(Dunar).dat");
    } catch (const motor::ParadaMotor& p) {
      codigo = p.codigo();
    }
    EXPECT_EQ(codigo, c.codigo);
  }
}

} // namespace
