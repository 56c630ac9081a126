#include "engine/building/PuentesTermicos.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/PoliArea.h"
#include "engine/envelope/Elemento.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Elemento;
using motor::PuenteContorno;
using motor::PuentesTermicos;
using P = std::array<float, 3>;

std::string fila(const std::string& nombre, const std::string& tipo, float ttl, float min, float max,
                 const std::string& particion = "BOTH") {
  return "\"" + nombre + "\" = THERMAL-BRIDGE\n  TTL = " + std::to_string(ttl) + "\n  FRSI = 0.7\n  ANGLE-MIN = " +
         std::to_string(min) + "\n  ANGLE-MAX = " + std::to_string(max) + "\n  TYPE = " + tipo +
         "\n  PARTITION = " + particion + "\n  ..\n";
}

const std::string filas = fila("VENTANA", "WINDOW-FRAME", 0.3f, 0, 0) +
                          fila("ESQ_SALIENTE", "MASONRY", 0.1f, 80, 100) +
                          fila("ESQ_ENTRANTE", "MASONRY", -0.1f, 260, 280) +
                          fila("FRENTE", "SLAB", 0.4f, 170, 190, "YES") +
                          fila("PLANO", "SLAB", 0.05f, 170, 190, "NO") +
                          fila("TERRENO", "UNDER-EXT", 0.3f, 80, 100) +
                          fila("ESQ_SALIENTE_2", "MASONRY", 0.5f, 80, 100) +
                          fila("AISLADO", "ISOLATED-WALL", 0.2f, 0, 0);

// A ground floor that records its exposed perimeter.
class SueloPrueba : public Elemento {
 public:
  void sumarPerimetroSuelo(float l) override { perimetro += l; }
  void calcularCoeficienteSuelo() override { calculado = true; }
  float perimetro = 0.0f;
  bool calculado = false;
};

class PuentesTermicosTest : public pruebas::EntradaMotor {
 protected:
  std::vector<std::unique_ptr<Elemento>> propios;
  std::vector<Elemento*> tabla;

  void preparar(const std::string& entrada = "", const std::string& extra = "") {
    EntradaMotor::preparar("LONGITUD-DE-REFERENCIA = 0.0\n" + entrada, defectosMinimos() + extra + filas);
  }
  // A rectangle whose ring runs so that its normal is n.
  static void rectangulo(motor::PoliArea& pol, std::array<P, 4> q, const P& n) {
    auto poner = [&] {
      auto& l = pol.crearLinea(0, 4);
      for (int i = 0; i < 4; ++i) l.ponPunto(i, q[i][0], q[i][1], q[i][2]);
      pol.inicializar();
    };
    poner();
    if (pol.normal.x * n[0] + pol.normal.y * n[1] + pol.normal.z * n[2] < 0) {
      std::swap(q[1], q[3]);
      poner();
    }
  }
  // An element with connections c1, c2 whose face 1 has normal n (face 2 the
  // opposite one).
  Elemento& elemento(std::array<P, 4> q, const P& n, int c1, int c2, const std::string& clase = "onedimensional_wall",
                     std::unique_ptr<Elemento> e = nullptr) {
    if (!e) e = std::make_unique<Elemento>(contexto);
    e->codigos = {c1, c2};
    e->areas = {1.0f, 1.0f};
    e->clase = clase;
    rectangulo(*e->poligonos[0], q, n);
    rectangulo(*e->poligonos[1], q, {-n[0], -n[1], -n[2]});
    e->iniciarPuentesTermicos();
    propios.push_back(std::move(e));
    tabla.push_back(propios.back().get());
    return *tabla.back();
  }
  // Walls on the planes y = 0 (x 0..4) and x = 0 (y 0..4), z 0..3, facing
  // outdoors with the normals given.
  void esquina(float ny, float nx) {
    elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, {0, ny, 0}, 0, -1);
    elemento({P{0, 0, 0}, P{0, 4, 0}, P{0, 4, 3}, P{0, 0, 3}}, {nx, 0, 0}, 1, -1);
  }
  PuenteContorno clasificar(const P& p1, const P& p2, const std::vector<int>& lista) {
    return PuentesTermicos(contexto, tabla).clasificar(p1, p2, lista);
  }
};

TEST_F(PuentesTermicosTest, AnEdgeOfOneElementTakesTheFirstRowOfItsKind) {
  preparar();
  elemento({P{0, 0, 1}, P{1, 0, 1}, P{1, 0, 2}, P{0, 0, 2}}, {0, -1, 0}, 0, -1, "window");
  elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, {0, -1, 0}, 0, -1);
  PuenteContorno v = clasificar({0, 0, 1}, {1, 0, 1}, {0});
  EXPECT_EQ(v.nombre, "\"VENTANA\"");
  EXPECT_EQ(v.tipo, 0);
  EXPECT_FLOAT_EQ(v.psi, 0.3f);
  EXPECT_EQ(v.elementosPuente, (std::vector<int>{0}));
  EXPECT_EQ(clasificar({0, 0, 0}, {4, 0, 0}, {1}).nombre, "\"AISLADO\"");
  // The whole length goes to the window.
  PuentesTermicos(contexto, tabla).repartir(1.0f, v);
  EXPECT_FLOAT_EQ(tabla[0]->longitudPuente[0], 1.0f);
  EXPECT_FLOAT_EQ(tabla[0]->psiPuente[0], 0.3f);
}

// A vertical corner of two exterior walls: 90 degrees through the inside
// when the walls enclose the quarter x > 0, y > 0; 270 when they enclose the
// rest.  Each wall carries half the bridge.
TEST_F(PuentesTermicosTest, CornerOfTwoWallsByTheSideTheyEnclose) {
  preparar();
  esquina(-1, -1);
  PuenteContorno saliente = clasificar({0, 0, 0}, {0, 0, 3}, {0, 1});
  EXPECT_EQ(saliente.nombre, "\"ESQ_SALIENTE\"");
  EXPECT_EQ(saliente.elementosPuente, (std::vector<int>{0, 1}));
  PuentesTermicos(contexto, tabla).repartir(3.0f, saliente);
  for (int k : {0, 1}) {
    EXPECT_FLOAT_EQ(tabla[k]->longitudPuente[1], 3.0f);
    EXPECT_FLOAT_EQ(tabla[k]->psiPuente[1], 0.05f);
  }
  // The same edge given the other way round.
  EXPECT_EQ(clasificar({0, 0, 3}, {0, 0, 0}, {0, 1}).nombre, "\"ESQ_SALIENTE\"");

  tabla.clear();
  esquina(1, 1);
  EXPECT_EQ(clasificar({0, 0, 0}, {0, 0, 3}, {0, 1}).nombre, "\"ESQ_ENTRANTE\"");
}

// A slab front: the facade wall below and above the edge, and an interior
// floor meeting it (both sides zones).
TEST_F(PuentesTermicosTest, SlabFrontDependsOnThePartitionColumn) {
  preparar();
  elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, {0, -1, 0}, 0, -1);
  elemento({P{0, 0, 3}, P{4, 0, 3}, P{4, 0, 6}, P{0, 0, 6}}, {0, -1, 0}, 1, -2);
  elemento({P{0, 0, 3}, P{4, 0, 3}, P{4, 5, 3}, P{0, 5, 3}}, {0, 0, -1}, -1, -2);
  PuenteContorno frente = clasificar({0, 0, 3}, {4, 0, 3}, {0, 1, 2});
  EXPECT_EQ(frente.nombre, "\"FRENTE\"");
  EXPECT_EQ(frente.elementosPuente, (std::vector<int>{0, 1}));
  EXPECT_EQ(clasificar({0, 0, 3}, {4, 0, 3}, {0, 1}).nombre, "\"PLANO\"");
}

TEST_F(PuentesTermicosTest, HorizontalSlabRowsNeedAFloorWithinTheTolerance) {
  preparar("", fila("FORJADO", "HORIZONTAL-SLAB", 0.6f, 170, 190));
  auto suelo = [&](float inclinacion) {
    const float s = std::sin(inclinacion * 3.141592f / 180.0f), c = std::cos(inclinacion * 3.141592f / 180.0f);
    tabla.clear();
    elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, {0, -1, 0}, 0, -1);
    elemento({P{0, 0, 3}, P{4, 0, 3}, P{4, 0, 6}, P{0, 0, 6}}, {0, -1, 0}, 1, -2);
    elemento({P{0, 0, 3}, P{4, 0, 3}, P{4, 5 * c, 3 + 5 * s}, P{0, 5 * c, 3 + 5 * s}}, {0, -s, c}, -1, -2);
    return clasificar({0, 0, 3}, {4, 0, 3}, {0, 1, 2}).nombre;
  };
  // The FORJADO row comes first; without a slab the SLAB row of the
  // partition column YES takes the edge.
  EXPECT_EQ(suelo(0.0f), "\"FORJADO\"");
  EXPECT_EQ(suelo(25.0f), "\"FORJADO\"");
  EXPECT_EQ(suelo(35.0f), "\"FRENTE\"");
}

TEST_F(PuentesTermicosTest, NotTwoExteriorFacesGivesTheEmptyBridge) {
  preparar();
  esquina(-1, -1);
  // A fin with outdoor surfaces on both sides.
  elemento({P{0, 0, 0}, P{-2, -2, 0}, P{-2, -2, 3}, P{0, 0, 3}}, {0.7071f, -0.7071f, 0}, 2, 3);
  PuenteContorno p = clasificar({0, 0, 0}, {0, 0, 3}, {0, 1, 2});
  EXPECT_EQ(p.tipo, -1);
  EXPECT_FLOAT_EQ(p.psi, 0.0f);
  EXPECT_FLOAT_EQ(p.frsi, 1.0f);
  EXPECT_EQ(p.nombre, "default");
  EXPECT_EQ(p.elementosPuente, (std::vector<int>{0, 1, 2, 2}));
  // Its length still goes to them, a quarter for each face, in the last
  // entry that collects bridges of no type.
  PuentesTermicos(contexto, tabla).repartir(3.0f, p);
  EXPECT_FLOAT_EQ(tabla[2]->longitudPuente.back(), 6.0f);
}

TEST_F(PuentesTermicosTest, SeveralOptionsTakesTheLargerPsi) {
  preparar("", "SEVERAL-OPTIONS = YES\n");
  esquina(-1, -1);
  EXPECT_EQ(clasificar({0, 0, 0}, {0, 0, 3}, {0, 1}).nombre, "\"ESQ_SALIENTE_2\"");
  EXPECT_FLOAT_EQ(clasificar({0, 0, 0}, {0, 0, 3}, {0, 1}).psi, 0.5f);
}

TEST_F(PuentesTermicosTest, TheInputOverridesARowsValues) {
  preparar("\"ESQ_SALIENTE\" = THERMAL-BRIDGE\n  TTL = 0.9\n  EFE = 0.55\n  ..\n");
  esquina(-1, -1);
  PuenteContorno p = clasificar({0, 0, 0}, {0, 0, 3}, {0, 1});
  EXPECT_EQ(p.tipo, 1);
  EXPECT_FLOAT_EQ(p.psi, 0.9f);
  EXPECT_FLOAT_EQ(p.frsi, 0.55f);
}

// A ground slab under a facade wall: one ground-contact element on the edge.
TEST_F(PuentesTermicosTest, GroundFloorTakesTheEdgeAsExposedPerimeter) {
  preparar();
  auto& solera = static_cast<SueloPrueba&>(elemento({P{0, 0, 0}, P{0, 5, 0}, P{4, 5, 0}, P{4, 0, 0}}, {0, 0, -1}, 5, -1,
                                                    "underground_wall", std::make_unique<SueloPrueba>()));
  elemento({P{0, 0, 0}, P{4, 0, 0}, P{4, 0, 3}, P{0, 0, 3}}, {0, -1, 0}, 0, -1);
  PuenteContorno p = clasificar({0, 0, 0}, {4, 0, 0}, {0, 1});
  EXPECT_EQ(p.nombre, "\"TERRENO\"");
  PuentesTermicos puentes(contexto, tabla);
  puentes.asignarPerimetroSuelo(4.0f, p);
  puentes.calcularCoeficientesSuelo(2);
  EXPECT_FLOAT_EQ(solera.perimetro, 4.0f);
  EXPECT_TRUE(solera.calculado);
  // Two slabs side by side: their shared edge is not exposed.
  auto& otra = static_cast<SueloPrueba&>(elemento({P{4, 0, 0}, P{4, 5, 0}, P{8, 5, 0}, P{8, 0, 0}}, {0, 0, -1}, 6, -2,
                                                  "underground_wall", std::make_unique<SueloPrueba>()));
  PuenteContorno interior;
  interior.elementosPuente = {0, 2};
  puentes.asignarPerimetroSuelo(5.0f, interior);
  EXPECT_FLOAT_EQ(solera.perimetro, 4.0f);
  EXPECT_FLOAT_EQ(otra.perimetro, 0.0f);
  // A ground-contact wall takes no perimeter.
  solera.esPared = 1;
  puentes.asignarPerimetroSuelo(4.0f, p);
  EXPECT_FLOAT_EQ(solera.perimetro, 4.0f);
}

} // namespace
