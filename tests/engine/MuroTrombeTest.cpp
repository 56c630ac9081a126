// The Trombe wall: its record, the sun behind its glazing, the gap air and
// its hour-by-hour conduction with the histories it keeps.
#include "engine/envelope/MuroTrombe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/envelope/VidrioSimple.h"
#include "engine/input/Global2.h"
#include "tests/engine/CajasPrueba.h"
#include "tests/engine/MuroEntrada.h"

namespace {

using motor::MuroTrombe;

constexpr float vertical = 1.5707963f;

// The solar service as the wall's outer surface sees it.
class EntornoTrombe : public motor::EntornoElementos {
 public:
  explicit EntornoTrombe(int n)
      : directa(n, 0.0f), difusa(n, 0.0f), angulo(n, 0.0f), aire(n, 20.0f), radiante(n, 20.0f), hc(n, 20.0f),
        hr(n, 4.6f), viento(n, 2.0f), zona(n, 20.0f) {}
  SeriesSuperficie calcularSuperficie(int) override {
    ++llamadas;
    return {directa.data(), difusa.data(), angulo.data(), aire.data(), radiante.data()};
  }
  const float* coeficienteConvectivoExterior() override { return hc.data(); }
  const float* coeficienteRadiativoExterior() override { return hr.data(); }
  const float* velocidadViento() override { return viento.data(); }
  const float* temperaturaZona(int) override { return zona.data(); }
  std::vector<motor::Elemento*> elementosZona(int) override { return {}; }
  std::vector<float> directa, difusa, angulo, aire, radiante, hc, hr, viento, zona;
  int llamadas = 0;
};

const std::string muros =
    "\"VT\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 1.0\n GLASS-CONDUCTANCE = 5.7\n ..\n"
    "\"VSIN\" = GLASS-TYPE\n TYPE = SHADING-COEF\n GLASS-CONDUCTANCE = 5.7\n ..\n"
    "\"VSINU\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 1.0\n ..\n"
    "\"CH\" = CONSTRUCTION\n TYPE = LAYERS\n LAYERS = \"LH\"\n ..\n"
    "\"LH\" = LAYERS\n MATERIAL = ( \"Hormigon\" )\n THICKNESS = ( 0.30 )\n ..\n"
    "\"CU\" = CONSTRUCTION\n TYPE = U-VALUE\n U-VALUE = 2.0\n ..\n"
    "\"T1\" = TROMBE-WALL\n CONSTRUCTION = \"CH\"\n GLASS-TYPE = \"VT\"\n ABSORPTANCE = 0.9\n"
    " AIR-FLOW-RATE = 360\n ..\n"
    "\"TU\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n ABSORPTANCE = 0.9\n ..\n"
    "\"TOI\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n TYPE-TROMBE = OUT-IN\n"
    " AIR-FLOW-RATE = 360\n ..\n"
    "\"TIO\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n TYPE-TROMBE = IN-OUT\n"
    " AIR-FLOW-RATE = 360\n ..\n"
    "\"TOO\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n TYPE-TROMBE = OUT-OUT\n ..\n"
    "\"TRSI\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n COMPROBAR-REQUISITOS-MINIMOS = YES\n ..\n"
    "\"TRNO\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n COMPROBAR-REQUISITOS-MINIMOS = NO\n ..\n"
    "\"TRARO\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VT\"\n TYPE-TROMBE = SIDEWAYS\n ..\n"
    "\"SINV\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n ..\n"
    "\"SINSC\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VSIN\"\n ..\n"
    "\"SINU\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"VSINU\"\n ..\n"
    "\"SINC\" = TROMBE-WALL\n GLASS-TYPE = \"VT\"\n ..\n"
    "\"OTRAC\" = TROMBE-WALL\n CONSTRUCTION = \"NADA\"\n GLASS-TYPE = \"VT\"\n ..\n"
    "\"OTROV\" = TROMBE-WALL\n CONSTRUCTION = \"CU\"\n GLASS-TYPE = \"NINGUNO\"\n ..\n";

class MuroTrombeTest : public pruebas::MuroEntrada {
 protected:
  void prepararTrombe(int horas, const std::string& metodo = "INDIRECTO") {
    prepararMuros("NUM-HORAS = " + std::to_string(horas) + "\n" + muros, metodo);
    entorno = std::make_unique<EntornoTrombe>(horas);
    contexto.entornoElementos = entorno.get();
  }
  void TearDown() override {
    contexto.entornoElementos = nullptr;
    MuroEntrada::TearDown();
  }
  std::unique_ptr<MuroTrombe> muro(const std::string& nombre, float area = 10.0f) {
    const float a[2] = {area, 4.0f * std::sqrt(area)};
    const int c[2] = {0, -1};
    return std::make_unique<MuroTrombe>(contexto, 0, "\"" + nombre + "\"", 2, a, c, zonas, vertical);
  }
  std::vector<std::string> zonas{"\"Z1\""};
  std::unique_ptr<EntornoTrombe> entorno;
};

TEST_F(MuroTrombeTest, RecordAndArrangementOfTheGap) {
  prepararTrombe(48);
  const auto m = muro("T1");
  EXPECT_EQ(m->clase, "trombe_wall");
  EXPECT_TRUE(m->esMuroTrombe);
  EXPECT_NEAR(m->caudalAire, 0.12f, 1e-6f);  // 360 m3/h at 1.2 kg/m3
  EXPECT_FLOAT_EQ(m->absortancia1, 0.9f);
  EXPECT_NEAR(m->transmitancia, 1.65 / 0.30, 1e-3);
  EXPECT_NEAR(m->masaSuperficial, 2300 * 0.30, 1e-2);
  EXPECT_EQ(m->fraccionVentilacion.size(), 48u);
  struct Caso {
    const char* nombre;
    int tipo;
  };
  for (const Caso& c : {Caso{"TU", 0}, Caso{"TIO", 1}, Caso{"TOI", 2}, Caso{"TOO", 3}, Caso{"TRARO", 0}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(muro(c.nombre)->tipoTrombe, c.tipo);
  }
  EXPECT_FLOAT_EQ(muro("TU")->caudalAire, 0.0f);  // no AIR-FLOW-RATE
}

// The minimum-requirements check takes a Trombe wall unless its record says
// NO, as it does an ordinary wall.
TEST_F(MuroTrombeTest, MinimumRequirementsFlagIsReadAsForOtherWalls) {
  prepararTrombe(48);
  struct Caso {
    const char* nombre;
    bool comprobar;
  };
  for (const Caso& c : {Caso{"TU", true}, Caso{"TRSI", true}, Caso{"TRNO", false}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(muro(c.nombre)->comprobarRequisitosMinimos, c.comprobar);
  }
}

TEST_F(MuroTrombeTest, IllDefinedRecordsStopTheRun) {
  prepararTrombe(48);
  struct Caso {
    const char* nombre;
    const char* texto;
  };
  for (const Caso& c : {Caso{"NADIE", "No se encuentra el muro: \"NADIE\""},
                        Caso{"SINV", "Muro Trombe mal definido, falta clave GLASS-TYPE"},
                        Caso{"SINSC", "GLASS-TYPE mal definido falta SHADING-COEF"},
                        Caso{"SINU", "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE"},
                        Caso{"OTROV", "No se encuentra: \"NINGUNO\""},
                        Caso{"SINC", "MURO TROMBE mal definido falta CONSTRUCTION"},
                        Caso{"OTRAC", "No se encuentra: \"NADA\""}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_PARADA(muro(c.nombre), c.texto);
  }
}

TEST_F(MuroTrombeTest, TheDirectMethodRefusesTheWallNamingItAndTheMethod) {
  prepararTrombe(48, "DIRECTO");
  EXPECT_PARADA(muro("TU"), "El muro Trombe \"TU\" no puede calcularse con el método de cálculo DIRECTO");
}

// Duffie and Beckman, Solar Engineering of Thermal Processes, 5.5: the
// transmittance-absorptance product of an absorber behind a cover of
// diffuse reflectance rho_d is (tau alpha) = tau alpha / (1 - (1 - alpha)
// rho_d).  What the wall does not absorb goes back through the glazing:
// tau I = alpha S + (1 - rho_d) R.
TEST_F(MuroTrombeTest, SunOnTheWallIsTheTransmittanceAbsorptanceProduct) {
  struct Caso {
    float Id, If, td, tf, rho, alfa;
  };
  for (const Caso& c : {Caso{600, 100, 0.80f, 0.75f, 0.16f, 0.90f}, Caso{0, 200, 0, 0.70f, 0.20f, 0.50f},
                        Caso{800, 0, 0.85f, 0.74f, 0.08f, 0.95f}}) {
    SCOPED_TRACE(c.alfa);
    const auto s = MuroTrombe::solSobrePared(c.Id, c.If, c.td, c.tf, c.rho, 1.0f - c.alfa);
    const double tauI = c.Id * c.td + c.If * c.tf;
    EXPECT_NEAR(c.alfa * s.S, tauI * c.alfa / (1.0 - (1.0 - c.alfa) * c.rho), 1e-3);
    EXPECT_NEAR(c.alfa * s.S + (1.0 - c.rho) * s.R, tauI, 1e-3);
  }
  // For tau 0.84 and alpha 0.90 under a cover of
  // rho_d 0.16 give (tau alpha) = 0.768.
  const auto s = MuroTrombe::solSobrePared(0, 1, 0, 0.84f, 0.16f, 0.10f);
  EXPECT_NEAR(0.90f * s.S, 0.768, 5e-4);
}

// Incropera, Fundamentals of Heat and Mass Transfer, 8.3.3: in a channel
// whose walls are at a uniform temperature Ts, (Ts - To) / (Ts - Ti) =
// exp(-P L h / (m cp)); here the two faces of area A, so P L = 2 A.
TEST_F(MuroTrombeTest, GapOutletFollowsTheChannelLawAtUniformWallTemperature) {
  EXPECT_NEAR(MuroTrombe::factorCanal(3.0f, 10.0f, 0.12f), std::exp(-2.0 * 3.0 * 10.0 / (0.12 * 1017.0)), 1e-6);
  EXPECT_EQ(MuroTrombe::factorCanal(3.0f, 10.0f, 0.0f), 0.0f);

  prepararTrombe(48);
  auto m = muro("T1");
  for (int h = 0; h < 48; ++h) {
    entorno->aire[h] = entorno->radiante[h] = 5.0f;
    entorno->directa[h] = 500.0f;
    entorno->difusa[h] = 100.0f;
    entorno->angulo[h] = 30.0f;
  }
  float salida = 0.0f;
  m->fraccionVentilacion[3] = 1.0f;
  for (int h = 0; h <= 3; ++h)
    for (int i = 0; i < 3; ++i) m->calcularHoraTrombe(h, &salida, 20.0f);
  const double Ts = (m->temperaturaVidrio + m->estadoHora[0]) / 2.0;
  const double phi = std::exp(-2.0 * 3.0 * 10.0 / (0.12 * 1017.0));  // HCINT 3 of the test defaults
  EXPECT_GT(Ts, 20.0);  // the sunlit gap heats the room's air
  EXPECT_NEAR(salida, Ts + (20.0 - Ts) * phi, 0.02);
  // Closed vents: the gap air takes the mean of glazing and wall.
  m->fraccionVentilacion[4] = 0.0f;
  m->calcularHoraTrombe(4, &salida, 20.0f);
  EXPECT_NEAR(salida, (m->temperaturaVidrio + m->estadoHora[0]) / 2.0, 1e-4);
}

TEST_F(MuroTrombeTest, HistoriesArePushedOncePerHourAndWheneverTheHourChanges) {
  prepararTrombe(48);
  float salida = 0.0f;
  // A U-value wall with the room, outdoors and its histories at 20 C and no
  // sun stays at 20 C with no flux.
  auto u = muro("TU");
  u->calcularHoraTrombe(0, &salida, 20.0f);
  EXPECT_NEAR(u->estadoHora[0], 20.0f, 1e-4);
  EXPECT_NEAR(u->estadoHora[1], 20.0f, 1e-4);
  EXPECT_NEAR(u->estadoHora[3], 0.0f, 1e-4);
  EXPECT_NEAR(salida, 20.0f, 1e-4);

  auto m = muro("T1");
  for (int h = 0; h < 48; ++h) entorno->aire[h] = entorno->radiante[h] = 0.0f;
  m->calcularHoraTrombe(0, &salida, 20.0f);
  const std::vector<float> tras0 = m->historiaT1;
  m->calcularHoraTrombe(0, &salida, 20.0f);  // the zone's next iteration
  EXPECT_EQ(m->historiaT1, tras0);
  for (int h = 1; h <= 24; ++h) m->calcularHoraTrombe(h, &salida, 20.0f);
  const float finDia = m->estadoHora[0];
  // The warm-up's return from hour 24 to hour 0 pushes the day's end.
  m->calcularHoraTrombe(0, &salida, 20.0f);
  EXPECT_FLOAT_EQ(m->historiaT1[0], finDia);
  EXPECT_EQ(m->ultimaHora, 0);
}

TEST_F(MuroTrombeTest, RoomGetsTheVentedAirOnlyWhenTheGapDeliversToIt) {
  prepararTrombe(48);
  struct Caso {
    const char* nombre;
    bool aire;
  };
  for (const Caso& c : {Caso{"TOI", true}, Caso{"TIO", false}, Caso{"TOO", false}, Caso{"T1", true}}) {
    SCOPED_TRACE(c.nombre);
    auto m = muro(c.nombre);
    m->fraccionVentilacion[5] = 1.0f;
    m->cargaA[5] = 7.0f;
    m->cargaB[5] = 1.0f;
    float q = 0.0f;
    m->dameFlujoHora(5, &q, 30.0f, 20.0f);
    const float aire = c.aire ? 10.0f * m->caudalAire * 1017.0f / 10.0f : 0.0f;
    EXPECT_NEAR(q, 8.0f + aire, 1e-3f);
  }
}

// Three winter months of a south wall of 0.3 m of concrete behind a clear
// glass, room at 20 C, outdoors 5 C by day and 0 C by night, a clear day's
// sun: the heat the room gets (conduction, bridges, vented air) stays below
// the sun on the glass, and above what the wall loses on sunless days.
TEST_F(MuroTrombeTest, RoomNetGainOverAWinterStaysBelowTheSunOnItsGlass) {
  const int N = 24 * 90;
  prepararTrombe(N);
  auto m = muro("T1");
  double sol = 0.0;
  for (int h = 0; h < N; ++h) {
    const int hora = h % 24;
    const double s = hora >= 8 && hora <= 16 ? std::sin(3.14159265 * (hora - 7) / 10.0) : 0.0;
    entorno->directa[h] = static_cast<float>(700.0 * s);
    entorno->difusa[h] = static_cast<float>(100.0 * s);
    entorno->angulo[h] = 30.0f;
    entorno->aire[h] = entorno->radiante[h] = s > 0 ? 5.0f : 0.0f;
    sol += (entorno->directa[h] + entorno->difusa[h]) * 10.0;
    m->fraccionVentilacion[static_cast<std::size_t>(h)] = s > 0.3 ? 1.0f : 0.0f;
  }
  const float uno = 1.0f;
  double ganancia = 0.0;
  for (int h = 0; h < N; ++h) {
    float salida = 0.0f;
    m->calcularHoraTrombe(h, &salida, 20.0f);
    m->calcularRespuesta(h, 1, &uno, 1, &uno, 0.0f, {}, true, 1);
    float q = 0.0f;
    m->dameFlujoHora(h, &q, salida, 20.0f);
    ganancia += q * 10.0;
  }
  EXPECT_GT(ganancia, 0.0);
  EXPECT_LT(ganancia, sol);
}

} // namespace

namespace {

// The dwelling of examples/vivienda-trombe at Bilbao for a year: its
// ground-floor east room, whose south front is mostly a Trombe wall, needs
// less heating than with the same wall unglazed.
TEST(MuroTrombeVivienda, TheRoomsHeatingFallsAgainstTheSameWallUnglazed) {
  std::ifstream f(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda-trombe/NewBDL.inp", std::ios::binary);
  const std::string trombe((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::string registro =
      "\"P01_E02_TR1\" = TROMBE-WALL\r\n   CONSTRUCTION = \"Muro Trombe\"\r\n   GLASS-TYPE = \"Vidrio Trombe\"\r\n";
  const std::size_t p = trombe.find(registro);
  ASSERT_NE(p, std::string::npos);
  std::string desnudo = trombe;
  desnudo.replace(p, registro.size(), "\"P01_E02_TR1\" = EXTERIOR-WALL\r\n   CONSTRUCTION = \"Muro Trombe\"\r\n");
  std::vector<double> calefaccion;
  for (const std::string* texto : {&trombe, static_cast<const std::string*>(&desnudo)}) {
    pruebas::cajas::Instalacion ins;
    ASSERT_TRUE(ins.correr(*texto));
    const auto zonas = ins.leerResumen(4);
    ASSERT_EQ(zonas.size(), 4u);
    calefaccion.push_back(zonas[1].calefaccion());
  }
  EXPECT_GT(calefaccion[0], 0.0);
  EXPECT_LT(calefaccion[0], calefaccion[1]);
}

// The same dwelling with the Trombe wall's gap open to the outside air
// (OUT-IN): in every hour its vents open, the room's outdoor air is the
// scheduled one less the wall's 150 m3/h at every pass of the hour (and the
// breakdown takes it as the hours left it), against the same dwelling with
// the gap open to the room (IN-IN), whose outdoor air is the scheduled one.
TEST(MuroTrombeVivienda, AnOutdoorVentedWallTakesItsAirOffTheRoomsAtEveryPass) {
  std::ifstream f(std::string(VATRO_SOURCE_DIR) + "/examples/vivienda-trombe/NewBDL.inp", std::ios::binary);
  std::string dentro((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A demand run, which writes the zones' files.
  const std::string programa = "PROGRAM = VATRO";
  ASSERT_NE(dentro.find(programa), std::string::npos);
  dentro.replace(dentro.find(programa), programa.size(), "PROGRAM = DEMANDA");
  const std::string tipo = "TYPE-TROMBE = IN-IN";
  const std::size_t p = dentro.find(tipo);
  ASSERT_NE(p, std::string::npos);
  std::string fuera = dentro;
  fuera.replace(p, tipo.size(), "TYPE-TROMBE = OUT-IN");
  // Column 15 of the room's zone file: its outdoor air per m2 of floor.
  const auto aire = [](const std::string& texto, double& area) {
    std::istringstream in(texto);
    std::string linea;
    std::getline(in, linea);
    area = std::stod(linea.substr(linea.find("Area: ") + 6));
    std::vector<double> v;
    while (std::getline(in, linea)) {
      std::istringstream l(linea);
      double x = 0;
      for (int k = 0; k < 15; ++k) l >> x;
      v.push_back(x);
    }
    return v;
  };
  double area = 0;
  std::vector<std::vector<double>> V;
  for (const std::string* texto : {&dentro, &fuera}) {
    pruebas::cajas::Instalacion ins;
    ASSERT_TRUE(ins.correr(*texto));
    V.push_back(aire(ins.leer("Temporal/E002.txt"), area));
  }
  ASSERT_EQ(V[0].size(), 8760u);
  ASSERT_EQ(V[1].size(), 8760u);
  const double pared = 150.0 / 3600.0;  // m3/s
  int abiertas = 0;
  for (std::size_t t = 0; t < 8760; ++t) {
    // The file holds six decimals of m3/s per m2.
    if (std::fabs(V[1][t] - V[0][t]) < 1.5e-6) continue;
    ++abiertas;
    ASSERT_NEAR(V[1][t] * area, std::max(V[0][t] * area - pared, 0.0), 1.5e-6 * area) << t;
  }
  EXPECT_GT(abiertas, 100);
}

} // namespace
