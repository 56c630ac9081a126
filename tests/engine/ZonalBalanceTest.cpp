// The zonal model's balances: the energy and pressure systems as assembled,
// and whole steps of a box room, regular and fitted to each kind of jet,
// checked for the conservation of mass, energy and pollutant.
#include <cmath>
#include <memory>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/base/ContextoEjecucion.h"
#include "engine/climate/Properties.h"
#include "engine/input/LeerBDL.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"
#include "engine/zonal/Energy.h"
#include "engine/zonal/Mass.h"
#include "engine/zonal/Room101.h"
#include "engine/zonal/ZonalModel.h"
#include "tests/engine/Parada.h"
#include "tests/engine/SalaZonal.h"

namespace {

using motor::Cell;
using motor::Domain;

// Two cells side by side in x (1 x 1 x 1 m each), the first with a second
// face on the second (its Up face, as a mesh can leave it).
struct DosCeldas {
  DosCeldas() {
    p.ponValores();
    for (int i = 0; i < 2; ++i) {
      auto c = std::make_unique<Cell>();
      const float x = static_cast<float>(i);
      c->ponEsquinasXZ({{{x, 1}, {x + 1, 1}, {x, 0}, {x + 1, 0}}});
      c->ponY(0, 1);
      c->ponPropiedades(&p);
      c->calcularCentro();
      c->calcularCaras();
      c->calcularVolumen();
      c->temperatura = 293.15f;
      c->actualizarDensidad();
      celdas.push_back(std::move(c));
    }
    for (auto& c : celdas)
      for (int f = 0; f < 6; ++f) c->ponVecino(f, Cell::ParedEste);
    celdas[0]->ponVecino(Cell::Norte, 2);
    celdas[0]->ponVecino(Cell::Arriba, 2);
    celdas[1]->ponVecino(Cell::Sur, 1);
    for (auto& c : celdas)
      for (std::size_t f = 0; f < 6; ++f) c->distancias[f] = c->vecinos[f] > 0 ? 1.0f : 0.0f;
  }
  std::vector<Cell*> punteros() { return {nullptr, celdas[0].get(), celdas[1].get()}; }
  motor::Properties p;
  std::vector<std::unique_ptr<Cell>> celdas;
};

// Off-diagonal entries are added: a cell that meets one neighbour across two
// faces keeps both off the diagonal as on it, so every row of the pure
// conduction between the two sums to zero.
TEST(ZonalEnergy, FacesOnOneNeighbourAddUp) {
  DosCeldas d;
  for (auto& c : d.celdas) c->coeficientesConveccion.fill(0.0f);
  motor::Energy e;
  e.ponPropiedades(&d.p);
  e.ponCeldas(d.punteros());
  e.ensamblarConduccion();
  const auto& A = e.dameMatrizA();
  const float k = d.p.conductividad;
  EXPECT_FLOAT_EQ(A[0][0], 2 * k);
  EXPECT_FLOAT_EQ(A[0][1], -2 * k);
  EXPECT_FLOAT_EQ(A[1][0], -k);
  // With no flows the full system is the conduction system.
  const auto Ac = A;
  e.ensamblar();
  EXPECT_TRUE(motor::Algebra::matricesIguales(Ac, e.dameMatrizA()));
}

// The cell receiving a jet of 0.05 kg/s at 288.15 K gains
// 0.05 x 1006.1 x 15 = 754.6 W on its right-hand side.
TEST(ZonalEnergy, ReceivingCellTakesTheJetsEnthalpy) {
  DosCeldas d;
  for (auto& c : d.celdas) c->coeficientesConveccion.fill(0.0f);
  d.celdas[1]->ponReceptor(0.1f, 288.15f, 0.05f);
  d.celdas[1]->calcularFuenteMasa();
  motor::Energy e;
  e.ponPropiedades(&d.p);
  e.ponCeldas(d.punteros());
  e.ensamblar();
  EXPECT_NEAR(e.dameVectorB()[1], 754.6f, 0.05f);
}

// Two stacked cells of equal pressure, densities 1.20 (lower) and 1.18, on
// a face at 1.5 m: -(1.20 - 1.18) 9.8 x 1.5 = -0.294 Pa across it for the
// lower one, whose air then comes from above at the upper density.
TEST(ZonalMass, StackedCellsDriveTheirFlowByBuoyancy) {
  motor::Properties p;
  p.ponValores();
  std::vector<std::unique_ptr<Cell>> c;
  for (int i = 0; i < 2; ++i) {
    c.push_back(std::make_unique<Cell>());
    const float z = 1.5f * static_cast<float>(1 - i);
    c[i]->ponEsquinasXZ({{{0, z + 1.5f}, {1, z + 1.5f}, {0, z}, {1, z}}});
    c[i]->ponY(0, 1);
    c[i]->calcularCentro();
    c[i]->calcularCaras();
    c[i]->presion = 0.0f;
    for (int f = 0; f < 6; ++f) c[i]->ponVecino(f, Cell::ParedSur);
  }
  c[0]->ponVecino(Cell::Abajo, 2);  // upper cell
  c[1]->ponVecino(Cell::Arriba, 1);  // lower cell
  c[0]->densidad = 1.18f;
  c[1]->densidad = 1.20f;
  c[0]->densidadesCaras[Cell::Abajo] = 1.20f;
  c[1]->densidadesCaras[Cell::Arriba] = 1.18f;
  motor::Mass m;
  m.ponPropiedades(&p);
  m.ponCeldas({nullptr, c[0].get(), c[1].get()});
  m.reservar();
  m.ponPresionesCaras();
  m.ensamblar();
  m.calcularCaudalesCaras();
  EXPECT_NEAR(c[1]->caudalesCaras[Cell::Arriba], 1.2 * 1.18 * 1.0 * -0.294, 1e-5);
  EXPECT_FLOAT_EQ(c[0]->caudalesCaras[Cell::Abajo], -c[1]->caudalesCaras[Cell::Arriba]);
}

TEST(ZonalConvergence, ResidualAndRelaxation) {
  bool c = false;
  EXPECT_NEAR(motor::Room101::calcularConvergencia({3, 4}, {3, 4.004f}, 0.001f, c), 0.0008f, 1e-6);
  EXPECT_TRUE(c);
  motor::Room101::calcularConvergencia({0, 0}, {0, 0}, 0.001f, c);
  EXPECT_TRUE(c);  // not a number
  EXPECT_EQ(motor::Room101::relajar(0.25f, {0, 4}, {4, 8}), (std::vector<float>{1, 5}));
}

// A 4 x 3 x 3 m box, its elements 0 floor, 1 ceiling, 2 North, 3 South,
// 4 East, 5 West; a round inlet of 0.1 m at 1 m/s in the South wall, the
// outlet 0.1 x 0.1 m in the North wall low down; one pollutant.
struct Sala {
  Sala(float T0, float z0 = 1.5f, float x0 = 0.0f) : caja(4, 3, 3) {
    d.largoX = 4;
    d.anchoY = 3;
    d.alto = 3;
    d.formaEntrada = 1;
    d.diametroEntrada = 0.1f;
    d.centroEntrada = {x0, 1.5f, z0};
    d.velocidadEntrada = 1;
    d.temperaturaEntrada = T0;
    d.formaSalida = 2;
    d.salidaX = d.salidaY = 0.1f;
    d.centroSalida = {4, 1.55f, 0.55f};
    d.temperaturaAire = d.temperaturaAireInicial = 295;
    d.numeroContaminantes = 1;
    d.difusividad = {1e-5f};
    d.concentracionChorro = {0.0f};
    d.particionChorro = 4;
    d.particionTransversal = 3;
    d.particiones = {3, 2, 4};
    d.ponNumeroElementos(6);
    d.ponRecintos(&caja.paredes, caja.tipos());
    d.reservarContaminantes(1, 6);
    for (int e = 0; e < 6; ++e) d.ponTemperaturaElemento(e, 295);
  }
  pruebas::CajaZonal caja;
  motor::LeerBDL vacio;
  Domain d{motor::ContextoEjecucion{}, vacio};
};

double volumenPorDensidad(const motor::ZonalModel& m, const Domain& d) {
  double s = 0;
  for (int i = 1; i <= m.dameNumeroCeldas(); ++i) s += double(d.celdas[i]->densidad) * d.celdas[i]->volumen;
  return s;
}

// Still air of one temperature, walls at it, the jet off: every cell at the
// walls' temperature, no flow, and one pressure field: p_i - rho g z is the
// same in every cell, the exterior's at the outlet.
TEST(ZonalModel, StillIsothermalAirIsHydrostatic) {
  Sala s(295);
  motor::ZonalModel m(s.d, "\"S1\"", 1, 0.0f, "");
  m.inicializar(100, 3600, 100, false);
  m.paso({std::vector<float>(static_cast<std::size_t>(m.dameNumeroCeldas()), 0.0f)});
  ASSERT_EQ(m.dameNumeroCeldas(), 24);
  for (int i = 1; i <= 24; ++i) {
    const Cell& c = *s.d.celdas[i];
    EXPECT_NEAR(c.temperatura, 295.0f, 1e-3);
    EXPECT_NEAR(c.presion, s.d.celdas[1]->presion, 1e-4);
    for (float q : c.caudalesCaras) EXPECT_NEAR(q, 0.0f, 1e-5);
  }
  // The outlet's face (the North face of cell 24) at 0.375 m.
  ASSERT_EQ(s.d.celdas[24]->vecinos[Cell::Norte], Cell::Salida);
  EXPECT_NEAR(s.d.celdas[1]->presion, s.d.celdas[12]->densidad * 9.8f * 0.375f, 1e-3);
  EXPECT_NEAR(m.dameTemperaturaMedia(), 295.0f, 1e-3);
  m.liberar();
}

// Every mesh: in a converged step the air leaving by the outlet is the
// jet's supply (none with the jet off), to 1e-6 kg/s, and the heat from the
// walls with the jet's enthalpy leaves by the outlet, within 0.5 %.
TEST(ZonalModel, ConvergedStepsKeepMassAndEnergy) {
  struct Caso {
    const char* nombre;
    float T0, z0, x0;
    bool chorro;
  };
  const Caso casos[] = {{"jet off", 290, 1.5f, 0, false},     {"cold wall jet", 290, 1.5f, 0, true},
                        {"warm wall jet", 300, 1.5f, 0, true}, {"isothermal wall jet", 295, 1.5f, 0, true},
                        {"cold ceiling jet", 290, 3, 2, true}, {"warm ceiling jet", 300, 3, 2, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Sala s(k.T0, k.z0, k.x0);
    // Warm floor and cold ceiling, so that the air moves.
    s.d.ponTemperaturaElemento(0, 298);
    s.d.ponTemperaturaElemento(1, 292);
    motor::ZonalModel m(s.d, "\"S1\"", 1, 0.0f, "");
    m.inicializar(100, 3600, 100, k.chorro);
    m.paso({std::vector<float>(static_cast<std::size_t>(m.dameNumeroCeldas()), 0.0f)});
    EXPECT_LT(m.iteracionEnergia, motor::ZonalModel::kMaxEnergia);
    const auto& c = s.d.celdas;
    const int primera = (3 / 2) * m.dameMalla().celdasPorCapa + 1;
    const double entrada = k.chorro ? c[primera]->caudalEntrada : 0.0;
    EXPECT_NEAR(m.dameMasa().caudalSalida(), entrada, 1e-6);
    if (k.chorro) {
      const double m0 = 29.0 / (0.082 * k.T0) * 3.1416 * 0.01 / 4.0;
      EXPECT_NEAR(entrada, m0, 1e-6 * m0);
    }
    const auto& b = m.balance;
    EXPECT_NEAR(b.paredes + b.chorro, b.salida, 0.005 * std::max(std::fabs(b.salida), 1.0));
    m.liberar();
  }
}

// No flow and no transfer to the walls (HPINT 0), one wall emitting G per
// m2: the room's mean mass fraction rises by G A dt / (rho V) a step.
TEST(ZonalModel, AnEmittingWallFillsTheRoom) {
  Sala s(295);
  const float G = 1e-7f;  // kg/(m2 s)
  s.d.ponEmisionElemento(0, 4, G);  // the East wall, 4 x 3 m
  motor::ZonalModel m(s.d, "\"S1\"", 1, 0.0f, "");
  m.inicializar(100, 3600, 100, false);
  const std::size_t n = static_cast<std::size_t>(m.dameNumeroCeldas());
  m.paso({std::vector<float>(n, 1e-6f)});
  EXPECT_NEAR(m.dameConcentracionesMedias()[0] - 1e-6f, G * 12.0 * 3600 / volumenPorDensidad(m, s.d) * 36.0 / 36.0,
              1e-3 * G * 12.0 * 3600 / volumenPorDensidad(m, s.d));
  m.liberar();
}

// With the jet on, the outlet carries away what the wall emits once the
// room has filled (hour steps from the cells' own last values).
TEST(ZonalModel, WithTheJetTheOutletCarriesTheEmission) {
  Sala s(290);
  const float G = 1e-7f;
  s.d.ponEmisionElemento(0, 4, G);
  motor::ZonalModel m(s.d, "\"S1\"", 1, 0.0f, "");
  std::vector<float> previas;
  double fuera = 0.0;
  for (int paso = 0; paso < 40; ++paso) {
    m.inicializar(100 + paso, 3600, 100.0f + paso, true);
    const std::size_t n = static_cast<std::size_t>(m.dameNumeroCeldas());
    if (previas.size() != n) previas.assign(n, 0.0f);
    m.paso({previas});
    fuera = 0.0;
    for (std::size_t i = 1; i <= n; ++i) {
      const Cell& c = *s.d.celdas[i];
      previas[i - 1] = c.concentraciones[0];
      for (std::size_t f = 0; f < 6; ++f)
        if (c.vecinos[f] == Cell::Salida) fuera += double(c.caudalesCaras[f]) * c.concentraciones[0];
    }
    m.liberar();
  }
  EXPECT_NEAR(fuera, G * 12.0, 0.02 * G * 12.0);
}

// A singular system stops, naming the system, the space and the step.
TEST(ZonalModel, ASingularSystemStopsNamingSpaceAndStep) {
  EXPECT_PARADA(motor::Algebra::resolver({{0, 0}, {0, 0}}, {1, 1}, "(energía) del espacio \"S1\" en el paso 97"),
                "singular en el modelo zonal (energía) del espacio \"S1\" en el paso 97");
}

} // namespace
