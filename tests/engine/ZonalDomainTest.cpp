// The zonal domain's surfaces: which element a cell face looks at (openings
// before their wall), the correspondence table and the air next to each
// element.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/solar/Recinto.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"
#include "engine/input/LeerBDL.h"
#include "tests/engine/Parada.h"
#include "tests/engine/SalaZonal.h"

namespace {

using motor::Cell;
using motor::Domain;

using pruebas::Rectangulo;

// A 4 x 3 x 3 m room whose local frame is the global one: elements 0 floor,
// 1 ceiling, 2 North wall (x = 4), 3 a window in it (x 4, y 1 to 2, z 1 to
// 2), 4 South, 5 East (y = 0), 6 West (y = 3).
struct Sala {
  Sala() : paredes(12), ventanas(2) {
    const auto poner = [&](motor::Recinto& r, int k, std::unique_ptr<Rectangulo> s) {
      r.superficies[static_cast<std::size_t>(2 * k)] = r.superficies[static_cast<std::size_t>(2 * k + 1)] = s.get();
      piezas.push_back(std::move(s));
    };
    poner(paredes, 0, std::make_unique<Rectangulo>(2, 0.0f, 0, 4, 0, 3));
    poner(paredes, 1, std::make_unique<Rectangulo>(2, 3.0f, 0, 4, 0, 3));
    poner(paredes, 2, std::make_unique<Rectangulo>(0, 4.0f, 0, 3, 0, 3));
    poner(ventanas, 0, std::make_unique<Rectangulo>(0, 4.0f, 1, 2, 1, 2));
    poner(paredes, 3, std::make_unique<Rectangulo>(0, 0.0f, 0, 3, 0, 3));
    poner(paredes, 4, std::make_unique<Rectangulo>(1, 0.0f, 0, 4, 0, 3));
    poner(paredes, 5, std::make_unique<Rectangulo>(1, 3.0f, 0, 4, 0, 3));
    d.largoX = 4;
    d.anchoY = 3;
    d.alto = 3;
    d.temperaturaAireInicial = d.temperaturaAire = 293.15f;
    // Two cells side by side along y, both against the North wall; the
    // first's mass centre faces the window.
    for (int i = 0; i < 2; ++i) {
      auto c = std::make_unique<Cell>();
      c->ponEsquinasXZ({{{3, 2}, {4, 2}, {3, 1}, {4, 1}}});
      c->ponY(i == 0 ? 1.0f : 2.0f, i == 0 ? 2.0f : 3.0f);
      c->calcularCentro();
      c->calcularCaras();
      c->temperatura = i == 0 ? 290.0f : 300.0f;
      c->ponVecino(Cell::Norte, Cell::ParedNorte);
      c->ponVecino(Cell::Sur, 3);
      c->ponVecino(Cell::Arriba, 5);
      c->ponVecino(Cell::Abajo, 6);
      c->ponVecino(Cell::Este, i == 0 ? 7 : 1);
      c->ponVecino(Cell::Oeste, i == 0 ? 2 : Cell::ParedOeste);
      celdas.push_back(std::move(c));
    }
    d.ponCeldas({nullptr, celdas[0].get(), celdas[1].get()});
    d.ponNumeroElementos(7);
    d.ponRecintos(&paredes, {0, 0, 0, 1, 0, 0, 0});
    d.ponRecintoAberturas(&ventanas);
  }
  motor::Recinto paredes, ventanas;
  std::vector<std::unique_ptr<Rectangulo>> piezas;
  std::vector<std::unique_ptr<Cell>> celdas;
  motor::LeerBDL vacio;
  Domain d{motor::ContextoEjecucion{}, vacio};
};

TEST(ZonalDomain, FacesLookAtTheirElementsOpeningsFirst) {
  Sala s;
  for (int e = 0; e < 7; ++e) s.d.ponTemperaturaElemento(e, 280.0f + e);
  // Through the window region the window (element 3) is met before its wall.
  EXPECT_EQ(s.d.elementoDeRayo(s.d.rayoCara({3.5f, 1.5f, 1.5f}, Cell::Norte)), 3);
  EXPECT_EQ(s.d.elementoDeRayo(s.d.rayoCara({3.5f, 2.5f, 1.5f}, Cell::Norte)), 2);
  EXPECT_EQ(s.d.elementoDeRayo(s.d.rayoCara({1, 1, 1}, Cell::Arriba)), 1);
  EXPECT_EQ(s.d.elementoDeRayo(s.d.rayoCara({1, 1, 1}, Cell::Este)), 5);
  EXPECT_FLOAT_EQ(s.d.dameTemperaturaCara({3.5f, 1.5f, 1.5f}, Cell::Norte), 283.0f);
  EXPECT_FLOAT_EQ(s.d.dameTemperaturaCara({1, 1, 1}, Cell::Abajo), 280.0f);
}

TEST(ZonalDomain, CorrespondenceAndTheAirNextToEachElement) {
  Sala s;
  s.d.calcularCorrespondencia();
  // Cell 1 sees the window through its North face (code 3); cell 2 the
  // North wall through its North face and the West wall through its West
  // face (code 6).
  EXPECT_EQ(s.d.correspondencia[3], (std::vector<int>{3, 0}));
  EXPECT_EQ(s.d.correspondencia[2], (std::vector<int>{0, 3}));
  EXPECT_EQ(s.d.correspondencia[6], (std::vector<int>{0, 6}));
  EXPECT_EQ(s.d.textoCorrespondencia().substr(0, 24), "Element:  0\t 0\t 0\t\nEleme");
  EXPECT_FLOAT_EQ(s.d.dameTemperaturaElemento(3), 290.0f);
  EXPECT_FLOAT_EQ(s.d.dameTemperaturaElemento(6), 300.0f);
  // No face looks at the floor: the defaults' air temperature, no pollutant.
  EXPECT_FLOAT_EQ(s.d.dameTemperaturaElemento(0), 293.15f);
  for (auto& c : s.celdas) c->reservarContaminantes(1);
  s.celdas[1]->concentraciones[0] = 0.002f;
  EXPECT_FLOAT_EQ(s.d.dameConcentracionElemento(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(s.d.dameConcentracionElemento(0, 6), 0.002f);
}

TEST(ZonalDomain, LocalAndGlobalCoordinates) {
  motor::LeerBDL vacio;
  Domain d{motor::ContextoEjecucion{}, vacio};
  d.ponOrigen(10, 20, 3);
  d.ponOrientacion(0.0f, 1.0f);  // local x along global y
  const auto g = d.aCoordenadasGlobales({2, 1, 0.5f});
  EXPECT_FLOAT_EQ(g[0], 9.0f);
  EXPECT_FLOAT_EQ(g[1], 22.0f);
  EXPECT_FLOAT_EQ(g[2], 3.5f);
  d.ponCentroEntrada(g[0], g[1], g[2]);
  d.aCoordenadasLocales();
  EXPECT_NEAR(d.centroEntrada[0], 2.0f, 1e-6);
  EXPECT_NEAR(d.centroEntrada[1], 1.0f, 1e-6);
  EXPECT_NEAR(d.centroEntrada[2], 0.5f, 1e-6);
}

// A boundary face that looks at no element (a space that is not a box)
// stops the run at set-up, naming the space and the cell.
TEST(ZonalDomain, EveryBoundaryFaceLooksAtAnElement) {
  Sala s;
  s.d.comprobarCaras("\"S1\"");
  s.paredes.superficies[12 - 2] = s.paredes.superficies[12 - 1] = nullptr;  // no West wall
  EXPECT_PARADA(s.d.comprobarCaras("\"S1\""), "\"S1\" (ZONAL-MODEL) no es una caja: la cara 6 de la celda 2");
}

// A space of the zonal model lacking what its mesh needs stops, naming the
// space and the lack.
TEST(ZonalDomain, ZonalSpacesNeedInletOutletAndPartitions) {
  motor::LeerBDL vacio;
  Domain d{motor::ContextoEjecucion{}, vacio};
  EXPECT_PARADA(d.comprobarModeloZonal("\"S1\""), "\"S1\" (ZONAL-MODEL): falta POLLUTANT-CONDITIONS");
  d.conContaminantes = true;
  d.avisos = {"Falta OUTLET-CONDITIONS"};
  EXPECT_PARADA(d.comprobarModeloZonal("\"S1\""), "Falta OUTLET-CONDITIONS");
  d.avisos.clear();
  d.particionTransversal = 1;
  EXPECT_PARADA(d.comprobarModeloZonal("\"S1\""), "CROSS-PARTITION");
  d.particionTransversal = 2;
  d.alto = 3;
  d.centroEntrada = {1, 1, 1};  // in neither the wall at x = 0 nor the ceiling
  EXPECT_PARADA(d.comprobarModeloZonal("\"S1\""), "la entrada (INLET-WALL none) no está");
  d.centroEntrada = {0, 1, 1};
  d.comprobarModeloZonal("\"S1\"");
  d.centroEntrada = {2, 1, 3};
  d.comprobarModeloZonal("\"S1\"");
}

} // namespace
