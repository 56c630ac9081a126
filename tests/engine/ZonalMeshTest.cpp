// The zonal model's meshes, regular (the jet off) and fitted to each kind
// of jet: numbering, neighbours, boundaries with the outlet's face, the
// jet's cells, and the cells' geometry tiling the room.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/base/ContextoEjecucion.h"
#include "engine/input/LeerBDL.h"
#include "engine/zonal/Domain.h"
#include "engine/zonal/Mesh.h"
#include "tests/engine/Parada.h"
#include "tests/engine/SalaZonal.h"

namespace {

using motor::Cell;
using motor::Mesh;

// A 4 x 3 x 3 m room cut 3 x 2 x 4, with a 0.1 x 0.1 m outlet in the
// ceiling at (2, 1, 3).
Mesh regular() {
  Mesh m;
  m.largoX = 4;
  m.anchoY = 3;
  m.alto = 3;
  m.particionX = 3;
  m.particionY = 2;
  m.particionZ = 4;
  m.formaSalida = 2;
  m.salidaX = m.salidaY = 0.1f;
  m.xs = 2;
  m.ys = 1;
  m.zs = 3;
  m.construirMallaSinChorro();
  m.crearCeldasSinChorro();
  return m;
}

TEST(ZonalMesh, RegularGridNumberingAndBoundaries) {
  const Mesh m = regular();
  ASSERT_EQ(m.dameNumeroCeldas(), 24);
  const auto& c = m.dameCeldas();
  // Cell 1: top row, at the South wall, in the East layer.
  EXPECT_EQ(c[1]->vecinos[Cell::Arriba], Cell::Techo);
  EXPECT_EQ(c[1]->vecinos[Cell::Sur], Cell::ParedSur);
  EXPECT_EQ(c[1]->vecinos[Cell::Este], Cell::ParedEste);
  EXPECT_EQ(c[1]->vecinos[Cell::Norte], 2);
  EXPECT_EQ(c[1]->vecinos[Cell::Abajo], 4);
  EXPECT_EQ(c[1]->vecinos[Cell::Oeste], 13);
  EXPECT_EQ(c[13]->vecinos[Cell::Este], 1);
  EXPECT_EQ(c[24]->vecinos[Cell::Abajo], Cell::Suelo);
  EXPECT_EQ(c[24]->vecinos[Cell::Norte], Cell::ParedNorte);
  EXPECT_EQ(c[24]->vecinos[Cell::Oeste], Cell::ParedOeste);
}

TEST(ZonalMesh, RegularGridTilesTheRoom) {
  const Mesh m = regular();
  const auto& c = m.dameCeldas();
  double volumen = 0;
  int salidas = 0;
  for (int i = 1; i <= m.dameNumeroCeldas(); ++i) {
    volumen += c[i]->volumen;
    for (int f = 0; f < 6; ++f) {
      const int v = c[i]->vecinos[f];
      EXPECT_NE(v, 0) << "cell " << i << " face " << f;
      if (v == Cell::Salida) {
        ++salidas;
        EXPECT_EQ(c[i]->tipo, Cell::ConSalida);
        EXPECT_EQ(f, Cell::Arriba);
        EXPECT_NEAR(c[i]->areas[f], 4.0f / 3.0f * 1.5f - 0.01f, 1e-5);
      }
      if (v <= 0) continue;
      // The neighbour's matching face points back with the same area.
      const int opuesta = f % 2 == 0 ? f + 1 : f - 1;
      EXPECT_EQ(c[v]->vecinos[opuesta], i);
      EXPECT_FLOAT_EQ(c[v]->areas[opuesta], c[i]->areas[f]);
      EXPECT_GT(c[i]->distancias[f], 0.0f);
    }
  }
  EXPECT_NEAR(volumen, 36.0, 1e-4 * 36.0);
  EXPECT_EQ(salidas, 1);
}

// A 4 x 3 x 3 m room with an inlet of 0.1 m at 1 m/s and room air at
// 295 K; the outlet 0.1 x 0.1 m in the North wall at (4, 1.5, 0.5).
struct CasoChorro {
  const char* nombre;
  int forma;         // 1 round, 2 rectangular (0.02 x 1.0 m: a plane jet)
  float x0, z0, T0;  // inlet centre (y 1.5) and supply temperature
  int J, C;
  float V0 = 1;  // m/s
};

Mesh mallaChorro(const CasoChorro& k) {
  Mesh m;
  m.largoX = 4;
  m.anchoY = 3;
  m.alto = 3;
  m.formaEntrada = k.forma;
  m.diametroEntrada = 0.1f;
  m.entradaX = 0.02f;
  m.entradaY = 1.0f;
  m.formaSalida = 2;
  m.salidaX = m.salidaY = 0.1f;
  m.xs = 4;
  m.ys = 1.55f;
  m.zs = 0.55f;
  m.x0 = k.x0;
  m.y0 = 1.5f;
  m.z0 = k.z0;
  m.V0 = k.V0;
  m.T0 = k.T0;
  m.Ta = 295;
  m.J = k.J;
  m.C = k.C;
  m.reservarMallaChorro();
  m.clasificarChorro();
  m.calcularTrayectoria();
  m.construirMallaChorro();
  m.crearCeldasChorro();
  return m;
}

const CasoChorro kCasos[] = {
    {"round wall jet, cold", 1, 0, 1.5f, 290, 4, 3},
    {"round wall jet, warm", 1, 0, 1.5f, 300, 4, 3},
    {"round wall jet, isothermal", 1, 0, 1.5f, 295, 4, 3},
    {"plane wall jet, cold", 2, 0, 1.5f, 290, 4, 2},
    // Its upper boundary spreads, then falls: laid as its envelope.
    {"plane wall jet, cold, turning", 2, 0, 1.5f, 290, 5, 2},
    // Spent 15 m from the inlet: cut where it meets the floor.
    {"round wall jet, cold, leaving the room", 1, 0, 1.5f, 280, 4, 3, 6},
    {"plane wall jet, warm", 2, 0, 1.5f, 300, 3, 3},
    {"round ceiling jet, cold", 1, 2, 3, 290, 4, 3},
    {"round ceiling jet, warm", 1, 2, 3, 300, 4, 3},
    {"plane ceiling jet, cold", 2, 2, 3, 290, 3, 2},
};

// Each kind of jet: the cells tile the room (volumes add up, every inner
// face has its neighbour's matching face of the same area, no face with an
// area is left without a neighbour or a boundary), the middle layer holds
// the jet cells and one cell receives the jet, exactly one face is the
// outlet, and every boundary face looks at an element of the box.
TEST(ZonalMesh, JetMeshesTileTheRoom) {
  pruebas::CajaZonal caja(4, 3, 3);
  for (const CasoChorro& k : kCasos) {
    SCOPED_TRACE(k.nombre);
    const Mesh m = mallaChorro(k);
    const auto& c = m.dameCeldas();
    ASSERT_GT(m.dameNumeroCeldas(), k.J);
    EXPECT_EQ(m.dameNumeroCeldas(), m.celdasPorCapa * k.C);
    EXPECT_EQ(m.celdaSinVolumen(), 0);
    double volumen = 0;
    int salidas = 0, chorro = 0, receptoras = 0;
    for (int i = 1; i <= m.dameNumeroCeldas(); ++i) {
      volumen += c[i]->volumen;
      chorro += c[i]->tipo == Cell::Chorro;
      receptoras += c[i]->tipo == Cell::Receptora;
      for (int f = 0; f < 6; ++f) {
        const int v = c[i]->vecinos[f];
        if (c[i]->areas[f] > 1e-6f) {
          EXPECT_NE(v, 0) << "cell " << i << " face " << f;
        }
        salidas += v == Cell::Salida;
        if (v <= 0) continue;
        const int opuesta = f % 2 == 0 ? f + 1 : f - 1;
        EXPECT_EQ(c[v]->vecinos[opuesta], i) << "cell " << i << " face " << f;
        EXPECT_FLOAT_EQ(c[v]->areas[opuesta], c[i]->areas[f]) << "cell " << i << " face " << f;
      }
    }
    EXPECT_NEAR(volumen, 36.0, 1e-4 * 36.0);
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(chorro, k.J);
    EXPECT_EQ(receptoras, 1);
    // The jet cells are the band of the middle layer.
    const int primera = (k.C / 2) * m.celdasPorCapa + 1;
    EXPECT_EQ(c[primera]->tipo, Cell::Chorro);
    EXPECT_GT(c[primera + k.J - 1]->caudalSalida, c[primera]->caudalEntrada);
    // Every boundary face looks at one of the box's elements.
    motor::LeerBDL vacio;
    motor::Domain d{motor::ContextoEjecucion{}, vacio};
    d.largoX = 4;
    d.anchoY = 3;
    d.alto = 3;
    d.ponNumeroElementos(6);
    d.ponRecintos(&caja.paredes, caja.tipos());
    std::vector<Cell*> punteros{nullptr};
    for (int i = 1; i <= m.dameNumeroCeldas(); ++i) punteros.push_back(c[i].get());
    d.ponCeldas(punteros);
    d.comprobarCaras("\"S1\"");
    // The far column's slot matrix, two lines a slot row.
    const std::string t = m.textoColumna();
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 3 + 2 * (k.J + 4));
  }
}

// With three layers the jet's layer is the middle one, of the jet's final
// width, centred in the room.
TEST(ZonalMesh, JetLayerIsCentred) {
  const Mesh m = mallaChorro(kCasos[0]);
  ASSERT_EQ(m.lineasYChorro.size(), 4u);
  EXPECT_NEAR(m.lineasYChorro[1], (3 - m.anchoFinal) / 2, 1e-6);
  EXPECT_NEAR(m.lineasYChorro[2], (3 + m.anchoFinal) / 2, 1e-6);
  EXPECT_FLOAT_EQ(m.lineasYChorro[3], 3.0f);
  const auto& c = m.dameCeldas();
  const Cell& chorro = *c[m.celdasPorCapa + 1];
  EXPECT_FLOAT_EQ(chorro.esquinasEste[0][1], m.lineasYChorro[1]);
  EXPECT_FLOAT_EQ(chorro.esquinasOeste[0][1], m.lineasYChorro[2]);
}

} // namespace
