// The building's 3D scene without drawing: each record takes the colours,
// offsets and opacity of its type code, walls their level class, windows
// their two faces; the extents grow and stay symmetric with the axes over
// them; names cascade from floors and spaces; traces and loose spheres
// replace, hide and show by code; the kind table of "TPUENTES.DAT"; each
// outline's triangles.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCellArray.h>
#include <vtkFollower.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolygon.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSetGet.h>
#include <vtkSphereSource.h>
#include <vtkTriangleFilter.h>

#include <gtest/gtest.h>

#include "editors/escena3d/Actores.h"
#include "editors/escena3d/Vedificio.h"
#include "model/project/Defectos.h"
#include "tests/support/TemporalTest.h"

namespace {

using plataforma::EtiquetasEscena;
using plataforma::PuntoEscena;
using Puntos = std::vector<PuntoEscena>;

// The corners run counter-clockwise seen from above, so the normal points up. The order matters to
// the tests: point 1 is (x1, y0) and point 2 is (x1, y1), and both are read back by index further
// down.
Puntos rectanguloHorizontal(float z, float x0 = 0, float y0 = 0, float x1 = 10, float y1 = 6) {
  return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
}

// A vertical rectangle in the plane y = 0, from z0 to z1.
Puntos rectanguloVertical(float z0, float z1, float x0 = 0, float x1 = 5) {
  // Lower edge first, then the upper one. The edges (x1 - x0, 0, 0) and (0, 0, z1 - z0) give a
  // normal towards -y, which the window test needs, and point 2 is an upper corner, so its z is
  // z1.
  return {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
}

// VTK answers with a position counted from 1, or 0 when the actor is not in the list, hence the
// comparison with 0. A null actor counts as not in the renderer.
bool enRenderer(vtkRenderer* r, vtkActor* a) { return a && r->GetActors()->IsItemPresent(a) != 0; }

// The tests make their own scenes on this renderer as local variables, so a scene is gone before
// the renderer is, and a test can still look at the renderer after a scene has ended.
class VedificioTest : public ::testing::Test {
 protected:
  // The defaults are one instance shared by the whole process, and the sphere test changes its
  // radius. Destroying it here, after the test body and its scenes have ended, keeps that value
  // from the next test.
  void TearDown() override { Defectos::destruirInstancia(); }

  vtkNew<vtkRenderer> renderer;
};

struct Color {
  double r, g, b;
};

// Takes the three components as the scene's record holds them; the trace test copies them out of
// the VTK property first, because a trace keeps its colour in its actor.
void esperarColor(const std::array<double, 3>& v, const Color& c) {
  EXPECT_NEAR(v[0], c.r, 1e-9);
  EXPECT_NEAR(v[1], c.g, 1e-9);
  EXPECT_NEAR(v[2], c.b, 1e-9);
}

// Each type code is tried in a fresh scene, once opaque and once transparent, and the look is read
// from the record rather than from a drawn image.
TEST_F(VedificioTest, CadaTipoTieneSuAspecto) {
  struct Caso {
    int tipo;
    Color superficie;
    Color contorno;
    double z;  // the offset of surface and outline
    double opacidad;
  };
  const Color rojo{1, 0, 0}, oscuro{0.042, 0.169, 0.143};
  // Types 3, 5 and 6 expect 0.006 because the outline lies flat at the height of floor P; the same
  // types would get another offset elsewhere. Type 2 is the one kind that is half transparent even
  // in the opaque mode.
  const std::vector<Caso> casos = {
      {1, {0.09, 0.02, 0.7}, rojo, -0.004, 1},
      {2, {0.678, 0.976, 0.356}, rojo, 0.004, 0.5},
      {3, {0.5, 0.5, 0.5}, rojo, 0.006, 1},  // horizontal, on its floor's level
      {5, {0.5, 0.5, 0}, rojo, 0.006, 1},
      {6, {0.996, 0.828, 0.773}, rojo, 0.006, 1},
      {7, {0.142, 0.169, 0.043}, oscuro, 0, 1},
      {64, {0.142, 0.169, 0.043}, oscuro, 0, 1},
      {8, {0.8, 0.4, 0.4}, oscuro, 0, 1},
      {41, {0, 1, 0}, oscuro, 0, 1},
      {54, {0.98, 0.699, 0.3}, {0.042, 0.069, 0.043}, 0, 1},
      {42, {0.01, 0.674, 0.21}, rojo, 0, 1},
      {53, {0.66, 0, 0.738}, rojo, 0, 1},
      {99, {1, 1, 1}, rojo, 0, 1},
  };
  for (bool transparente : {false, true}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE("tipo " + std::to_string(c.tipo) + (transparente ? " transparente" : " opaco"));
      Vedificio escena(renderer);
      // The mode is set before the records go in, so what is checked is the opacity a record gets
      // when it is added.
      escena.ponModoTransparente(transparente);
      // The floor P must exist before the record under test: walls are set against the level of
      // the floor they name, and without this record type 3 would get 0.001 instead of 0.006.
      escena.anadirPoligono(1, 1, rectanguloHorizontal(0), {"P", "", "P"});
      escena.anadirPoligono(2, c.tipo, rectanguloHorizontal(0), {"P", "E", "X"});
      const poligono* p = escena.buscarPoligono(2);
      // For type 1 the floor added first is examined, with a second floor record already in the
      // scene after it.
      if (c.tipo == 1) p = escena.buscarPoligono(1);
      ASSERT_NE(p, nullptr);
      esperarColor(p->superficie.color, c.superficie);
      esperarColor(p->borde.color, c.contorno);
      EXPECT_DOUBLE_EQ(p->superficie.posicion[2], c.z);
      EXPECT_DOUBLE_EQ(p->borde.posicion[2], c.z);
      // The transparent mode gives 0.5 whatever the type; otherwise the value of the table holds,
      // 0.5 for type 2 and 1 for the rest.
      EXPECT_DOUBLE_EQ(p->superficie.opacidad, transparente ? 0.5 : c.opacidad);
      EXPECT_DOUBLE_EQ(p->superficie.ambiente, 0.7);
      EXPECT_DOUBLE_EQ(p->superficie.difusa, 0.3);
      EXPECT_EQ(p->borde.representacion, VTK_WIREFRAME);
      EXPECT_TRUE(p->superficie.enVista);
      EXPECT_TRUE(p->borde.enVista);
      // Thermal bridges are tubes along their line.
      if (c.tipo >= 42 && c.tipo <= 53) EXPECT_NE(p->tubo, nullptr);
      else EXPECT_EQ(p->tubo, nullptr);
    }
  }
  // 13 types in two modes make 26 scenes on the same renderer, each destroyed at the end of its
  // turn, so one actor left behind by any of them would show in this count.
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0) << "a scene takes its actors with it";
}

// The class comes from the outline and the floor's height: 1 for a horizontal outline on the
// level, 2 for a horizontal one away from it, 0 for a vertical one or when the floor has no
// record. The class then picks the offset: 0.006, -0.006 or 0.001.
TEST_F(VedificioTest, LosMurosSeApartanSegunSuNivel) {
  Vedificio escena(renderer);
  // This record sets the level of P1 at z = 3, against which the cases are measured. A height of
  // 3.009 is 0.009 off and still counts as on the level; 6 does not.
  escena.anadirPoligono(1, 1, rectanguloHorizontal(3), {"P1", "", "P1"});
  struct Caso {
    const char* nombre;
    std::string planta;
    Puntos puntos;
    int clase;
    double z;
  };
  const std::vector<Caso> casos = {
      {"suelo en el nivel de la planta", "P1", rectanguloHorizontal(3), 1, 0.006},
      {"techo sin punto en el nivel", "P1", rectanguloHorizontal(6), 2, -0.006},
      {"casi en el nivel", "P1", rectanguloHorizontal(3.009f), 1, 0.006},
      {"vertical", "P1", rectanguloVertical(3, 6), 0, 0.001},
      {"planta sin registro", "P9", rectanguloHorizontal(3), 0, 0.001},
  };
  // Raised before use, so the walls get codes 11 to 15 and never meet the floor's code 1. They
  // gather in one scene, since a wall's class depends on its floor and not on the other walls.
  int codigo = 10;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    escena.anadirPoligono(++codigo, 3, c.puntos, {c.planta, "E", "M"});
    const poligono* p = escena.buscarPoligono(codigo);
    // The class is asked for directly as well as seen through the offset, so a failure tells a
    // wrong class from a wrong distance.
    EXPECT_EQ(escena.clasificarNivel(*p), c.clase);
    EXPECT_DOUBLE_EQ(p->superficie.posicion[2], c.z);
  }
}

// The two faces are moved 0.003 along the normal in opposite senses. With the normal (0, -1, 0)
// the front and its outline go to y = -0.003 and the back face to y = +0.003, one on each side of
// the wall's plane.
TEST_F(VedificioTest, LaVentanaTieneUnaCaraACadaLadoDelMuro) {
  Vedificio escena(renderer);
  // Counter-clockwise seen from -y: the normal points to -y.
  escena.anadirPoligono(4, 4, rectanguloVertical(1, 2, 1, 3), {"P", "E", "V", "M"});
  const poligono* p = escena.buscarPoligono(4);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->normal[1], -1, 1e-12);
  const std::array<double, 3>& delante = p->superficie.posicion;
  const std::array<double, 3>& detras = p->posterior.posicion;
  EXPECT_NEAR(delante[1], -0.003, 1e-12);
  EXPECT_NEAR(p->borde.posicion[1], -0.003, 1e-12);
  EXPECT_NEAR(detras[1], 0.003, 1e-12);
  // The other two components stay at zero: a window moves along its normal alone, without the
  // vertical offset that walls take.
  EXPECT_NEAR(delante[0], 0, 1e-12);
  EXPECT_NEAR(delante[2], 0, 1e-12);
  esperarColor(p->posterior.color, {0.05, 0.674, 1});
  EXPECT_TRUE(p->posterior.enVista);
  // Only a window has a back face in the scene.
  escena.anadirPoligono(5, 3, rectanguloVertical(0, 3), {"P", "E", "M"});
  EXPECT_FALSE(escena.buscarPoligono(5)->posterior.enVista);
}

TEST_F(VedificioTest, LaExtensionCreceSimetricaYLosEjesLaSiguen) {
  Vedificio escena(renderer);
  escena.crearEjesIniciales();
  // The scene starts with extents of 30 each way. A label stands 0.5 beyond the end of its axis,
  // and the axis reaches 1.1 times the extent: 33 + 0.5 = 33.5.
  EXPECT_DOUBLE_EQ(escena.etiquetaEje(1)->GetPosition()[0], 1.1 * 30 + 0.5);
  // Within ±30 nothing moves.
  escena.anadirPoligono(1, 1, rectanguloHorizontal(0, -5, -5, 20, 25), {"P", "", "P"});
  EXPECT_FLOAT_EQ(escena.extension().xMax, 30);
  // Held by a smart pointer on purpose: the scene lets go of this label when it makes the axes
  // again, and the comparison below needs the old object alive so that its address cannot be given
  // to a new one.
  vtkSmartPointer<vtkFollower> antes = escena.etiquetaEje(0);

  // The larger distance from the origin rules on each axis: x runs from -10 to 45 and gives 45
  // both ways, y from -50 to 10 and gives 50 both ways. One axis grows from its positive end, the
  // other from its negative end.
  escena.anadirPoligono(2, 2, rectanguloHorizontal(0, -10, -50, 45, 10), {"P", "E", "E"});
  const auto& e = escena.extension();
  EXPECT_FLOAT_EQ(e.xMin, -45);
  EXPECT_FLOAT_EQ(e.xMax, 45);
  EXPECT_FLOAT_EQ(e.yMin, -50);
  EXPECT_FLOAT_EQ(e.yMax, 50);
  EXPECT_NE(escena.etiquetaEje(0), antes) << "the axes are made again";
  EXPECT_FALSE(enRenderer(renderer, antes));
  struct Etiqueta {
    int i;
    double x, y;
  };
  // Label 0 is at the +y end, 1 at +x, 2 at -x and 3 at -y. With extents of 45 and 50 they stand
  // at 50 and 55.5 from the origin, each 0.5 to the side of its axis.
  for (const Etiqueta& t : {Etiqueta{0, -0.5, 1.1 * 50 + 0.5}, Etiqueta{1, 1.1 * 45 + 0.5, -0.5},
                            Etiqueta{2, -1.1 * 45 - 0.5, -0.5}, Etiqueta{3, -0.5, -1.1 * 50 - 0.5}}) {
    const double* p = escena.etiquetaEje(t.i)->GetPosition();
    EXPECT_NEAR(p[0], t.x, 1e-5) << t.i;
    EXPECT_NEAR(p[1], t.y, 1e-5) << t.i;
    EXPECT_DOUBLE_EQ(p[2], -0.1);
    EXPECT_TRUE(enRenderer(renderer, escena.etiquetaEje(t.i)));
  }
  double caja[6];
  // The lines themselves end at 1.1 times the extents, 49.5 in x and 55 in y, which is 0.5 short
  // of the labels.
  vtkPolyData::SafeDownCast(escena.actorEjes()->GetMapper()->GetInput())->GetBounds(caja);
  EXPECT_NEAR(caja[0], -49.5, 1e-5);
  EXPECT_NEAR(caja[1], 49.5, 1e-5);
  EXPECT_NEAR(caja[2], -55, 1e-5);
  EXPECT_NEAR(caja[3], 55, 1e-5);
}

// Two floors hold a space with the same name S1, so a cascade that matched on the space's name
// alone would reach the wrong floor and be seen.
TEST_F(VedificioTest, LosNombresBajanDeLaPlantaYDelEspacio) {
  Vedificio escena(renderer);
  escena.anadirPoligono(1, 1, rectanguloHorizontal(0), {"P1", "", "P1"});
  escena.anadirPoligono(2, 2, rectanguloHorizontal(0), {"P1", "S1", "S1"});
  escena.anadirPoligono(3, 3, rectanguloVertical(0, 3), {"P1", "S1", "M1"});
  escena.anadirPoligono(4, 4, rectanguloVertical(1, 2), {"P1", "S1", "V1", "M1"});
  escena.anadirPoligono(5, 1, rectanguloHorizontal(3), {"P2", "", "P2"});
  escena.anadirPoligono(6, 2, rectanguloHorizontal(3), {"P2", "S1", "S1"});

  // Renaming the floor's record changes the floor name in the records that stood on P1: its space,
  // its wall and the window. Those on P2 keep theirs.
  escena.renombrarPoligono(1, {"Baja", "", "Baja"});
  for (int c : {1, 2, 3, 4}) EXPECT_EQ(escena.buscarPoligono(c)->nombrePlanta, "Baja") << c;
  EXPECT_EQ(escena.buscarPoligono(6)->nombrePlanta, "P2");

  // A space renamed with its new outline: its floor's records of it follow,
  // not a space of the same name on another floor.
  escena.actualizarPoligono(2, 2, rectanguloHorizontal(0, 0, 0, 8, 6), {"Baja", "Salon", "Salon"});
  for (int c : {2, 3, 4}) EXPECT_EQ(escena.buscarPoligono(c)->nombreEspacio, "Salon") << c;
  EXPECT_EQ(escena.buscarPoligono(6)->nombreEspacio, "S1");
  // The search takes element, floor and space in that order and uses the names now in force. Both
  // renamings have reached the wall, so its old floor and space find nothing.
  EXPECT_EQ(escena.buscarPoligono("M1", "Baja", "Salon"), escena.buscarPoligono(3));
  EXPECT_EQ(escena.buscarPoligono("M1", "P1", "S1"), nullptr);
  EXPECT_EQ(escena.buscarPoligono(2)->numPuntos(), 4);
  EXPECT_FLOAT_EQ(escena.buscarPoligono(2)->punto(1).x, 8);
}

// Follows records through adding, marking and removal, with the counts and the mark checked after
// each step.
TEST_F(VedificioTest, RegistrosQueEntranYSalen) {
  Vedificio escena(renderer);
  escena.actualizarPoligono(9, 3, rectanguloVertical(0, 3), {"P", "E", "M"});
  EXPECT_EQ(escena.numPoligonos(), 0) << "an update of no record does nothing";
  // Types 7 and 64 both count as shadow elements, whatever floor name they carry.
  escena.anadirPoligono(1, 7, rectanguloVertical(0, 3), {"La planta", "El espacio", "Sombra"});
  escena.anadirPoligono(2, 64, rectanguloVertical(0, 9), {"NULLL", "Vecino", "Vecino"});
  EXPECT_EQ(escena.numSombras(), 2);
  escena.marcarPoligono(2);
  EXPECT_EQ(escena.idMarcado(), 2);
  esperarColor(escena.buscarPoligono(2)->superficie.color, {1, 0, 0});
  // One record is marked at a time: marking another gives the first its type's colour back.
  escena.marcarPoligono(1);
  esperarColor(escena.buscarPoligono(2)->superficie.color, {0.142, 0.169, 0.043});
  // Removing the marked record also clears the mark, leaving -1 so that no code of a missing
  // record is kept.
  escena.eliminarPoligono(1);
  EXPECT_EQ(escena.idMarcado(), -1);
  EXPECT_EQ(escena.numSombras(), 1);
  escena.eliminarPoligono(2);
  EXPECT_EQ(escena.numPoligonos(), 0);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0);

  // A record without points waits outside the view for its outline.
  escena.anadirPoligono(3, 3, {}, {"P", "E", "M"});
  EXPECT_FALSE(escena.buscarPoligono(3)->enEscena);
  EXPECT_FALSE(escena.buscarPoligono(3)->superficie.enVista);
  escena.actualizarPoligono(3, 3, rectanguloVertical(0, 3), {"P", "E", "M"});
  EXPECT_TRUE(escena.buscarPoligono(3)->enEscena);
  EXPECT_TRUE(escena.buscarPoligono(3)->superficie.enVista);
}

// Each record's triangles, as VTK's triangle filter makes them of its
// outline as one polygon cell (how the scene made them before), for
// outlines of every shape the program draws: a triangle, rectangles
// horizontal and vertical, concave outlines, points in line on a side,
// a warped quad, outlines with nothing to fill.
std::vector<vtkIdType> triangulosDelFiltro(const Puntos& puntos) {
  // Points go in outline order, so a point's VTK id is its index in the outline. That is what lets
  // the filter's ids be compared with the indices of triangularContorno.
  auto vtkPuntos = vtkSmartPointer<vtkPoints>::New();
  for (const PuntoEscena& q : puntos) vtkPuntos->InsertNextPoint(q.x, q.y, q.z);
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  celdas->InsertNextCell(static_cast<vtkIdType>(puntos.size()));
  for (vtkIdType i = 0; i < static_cast<vtkIdType>(puntos.size()); ++i) celdas->InsertCellPoint(i);
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(vtkPuntos);
  datos->SetPolys(celdas);
  vtkNew<vtkTriangleFilter> filtro;
  filtro->SetInputData(datos);
  filtro->Update();
  std::vector<vtkIdType> t;
  vtkCellArray* polis = filtro->GetOutput()->GetPolys();
  // The traversal must be set back to the start before cells are read. The ids belong to VTK and
  // hold until the next read, so they are copied out at once.
  polis->InitTraversal();
  vtkIdType tam;
  const vtkIdType* ids;
  while (polis->GetNextCell(tam, ids))
    if (tam == 3) t.insert(t.end(), ids, ids + 3);
  return t;
}

// Order counts as much as content: the lists are compared index by index, so the same triangles in
// another sequence or starting from another corner would fail.
TEST_F(VedificioTest, LosTriangulosDeCadaContornoSonLosDelFiltroDeVTK) {
  const std::pair<const char*, Puntos> casos[] = {
      {"triangle", {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}},
      {"floor", rectanguloHorizontal(0)},
      {"floor, clockwise", {{0, 0, 3}, {0, 6, 3}, {10, 6, 3}, {10, 0, 3}}},
      {"wall", rectanguloVertical(0, 3)},
      {"L-shaped space", {{0, 0, 0}, {8, 0, 0}, {8, 3, 0}, {3, 3, 0}, {3, 7, 0}, {0, 7, 0}}},
      {"U-shaped wall", {{0, 0, 0}, {9, 0, 0}, {9, 0, 4}, {6, 0, 4}, {6, 0, 1}, {3, 0, 1}, {3, 0, 4}, {0, 0, 4}}},
      {"points in line", {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 6, 0}, {5, 6, 0}, {0, 6, 0}}},
      {"warped quad", {{0, 0, 0}, {5, 0, 0.4f}, {5.3f, 4, 0}, {0, 4.1f, 0.3f}}},
      {"far off, single precision", {{4012.31f, -2203.7f, 12.2f}, {4017.83f, -2203.7f, 12.2f},
                                     {4017.83f, -2197.9f, 12.2f}, {4012.31f, -2197.9f, 12.2f}}},
      {"in line", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"two points", {{0, 0, 0}, {1, 1, 0}}},
      {"a point twice", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}},
  };
  // One polygon serves as working space for all the outlines in turn. They go from eight points
  // down to two, so anything left over from a larger outline would spoil a later result.
  vtkNew<vtkPolygon> taller;
  for (const auto& [nombre, puntos] : casos) {
    // The list starts with three entries of its own because the function must add to what it is
    // given. Triangles are therefore compared from the fourth entry on.
    std::vector<vtkIdType> t{7, 7, 7};
    triangularContorno(puntos, *taller, t);
    EXPECT_EQ(std::vector<vtkIdType>(t.begin() + 3, t.end()), triangulosDelFiltro(puntos))
        << nombre << ": appended after what the list held";
  }
  // The scene's record keeps them.
  Vedificio escena(renderer);
  // The L-shaped outline again, this time through a space's record, which must store the same
  // indices as the filter gives.
  escena.anadirPoligono(1, 2, casos[4].second, {"P", "E", ""});
  EXPECT_EQ(escena.buscarPoligono(1)->triangulos, triangulosDelFiltro(casos[4].second));
}

TEST_F(VedificioTest, LasEsferasDeLosVerticesDePlantasYEspacios) {
  // Set before any record is added, since the spheres take their radius from the shared defaults.
  Defectos::dameInstancia()->Radio = 0.25f;
  Vedificio escena(renderer);
  escena.anadirPoligono(1, 1, rectanguloHorizontal(0), {"P", "", "P"});
  escena.anadirPoligono(2, 2, rectanguloHorizontal(0), {"P", "S1", "S1"});
  escena.anadirPoligono(3, 3, rectanguloVertical(0, 3), {"P", "S1", "M"});
  // These pointers are used again after another record is added and after updates, so the test
  // also relies on a record keeping its address until it is removed.
  const poligono* planta = escena.buscarPoligono(1);
  const poligono* espacio = escena.buscarPoligono(2);
  // A sphere on each vertex.
  ASSERT_EQ(planta->vertices.numero(), 4);
  ASSERT_EQ(espacio->vertices.numero(), 4);
  EXPECT_EQ(escena.buscarPoligono(3)->vertices.numero(), 0);
  EXPECT_FLOAT_EQ(planta->vertices.radio, 0.25f);
  // A space's spheres are 2 % larger, 0.255 against 0.25, so where a floor and a space share a
  // vertex the space's sphere encloses the floor's.
  EXPECT_FLOAT_EQ(espacio->vertices.radio, 1.02f * 0.25f);
  EXPECT_EQ(espacio->vertices.centro(2), rectanguloHorizontal(0)[2]);
  esperarColor(planta->vertices.color, {1, 0, 0});
  esperarColor(espacio->vertices.color, {0, 0, 1});
  // By code: another floor's space of the same name stays blue.
  escena.anadirPoligono(4, 2, rectanguloHorizontal(3), {"Q", "S1", "S1"});
  escena.ponEspacioActual(2);
  esperarColor(escena.buscarPoligono(2)->vertices.color, {0, 1, 0});
  esperarColor(escena.buscarPoligono(4)->vertices.color, {0, 0, 1});
  EXPECT_TRUE(escena.buscarPoligono(2)->vertices.enVista);

  // The spheres follow the outline's edits: moved, fewer, none; hidden
  // and shown with the rest.
  const std::vector<plataforma::PuntoEscena> triangulo{{1, 1, 2}, {6, 1, 2}, {6, 7, 2}};
  escena.actualizarPoligono(2, 2, triangulo, {"P", "S1", "S1"});
  ASSERT_EQ(espacio->vertices.numero(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(espacio->vertices.centro(i), triangulo[static_cast<std::size_t>(i)]);
  escena.ocultarEsferas();
  EXPECT_FALSE(espacio->vertices.enVista);
  // The update makes four spheres again from the triangle's three, but hiding is a state of the
  // scene and must survive it.
  escena.actualizarPoligono(2, 2, rectanguloHorizontal(0), {"P", "S1", "S1"});
  EXPECT_FALSE(espacio->vertices.enVista) << "hidden spheres stay hidden";
  escena.mostrarEsferas();
  EXPECT_TRUE(espacio->vertices.enVista);
  EXPECT_EQ(espacio->vertices.numero(), 4);
  // The record changes type from space to wall under the same code. Its spheres go, while the
  // floor's stay in view.
  escena.actualizarPoligono(2, 3, rectanguloVertical(0, 3), {"P", "S1", "S1"});
  EXPECT_EQ(espacio->vertices.numero(), 0) << "not a space any more";
  EXPECT_FALSE(espacio->vertices.enVista);
  EXPECT_TRUE(planta->vertices.enVista);
  escena.eliminarPoligono(1);
  EXPECT_EQ(escena.buscarPoligono(1), nullptr);
}

// An update with unchanged points still has work to do: it takes the new names and puts the type's
// colour back, but leaves hidden surfaces hidden.
TEST_F(VedificioTest, UnaActualizacionConElMismoContornoVuelveASuAspecto) {
  Vedificio escena(renderer);
  escena.anadirPoligono(1, 1, rectanguloHorizontal(0), {"P", "", "P"});
  escena.anadirPoligono(2, 3, rectanguloVertical(0, 3), {"P", "S1", "M"});
  escena.anadirPoligono(3, 3, rectanguloVertical(0, 3, 5, 9), {"P", "S1", "N"});
  const poligono* muro = escena.buscarPoligono(2);
  escena.colorearSuperficie(2, {0.1, 0.9, 0.1});  // as the sun tools grey a face
  escena.ocultarPoligono(3);
  escena.actualizarPoligono(2, 3, rectanguloVertical(0, 3), {"P", "S1", "M2"});
  escena.actualizarPoligono(3, 3, rectanguloVertical(0, 3, 5, 9), {"P", "S1", "N"});
  EXPECT_EQ(muro->nombreElemento, "M2");
  esperarColor(muro->superficie.color, {0.5, 0.5, 0.5});  // its type's colour again
  EXPECT_TRUE(muro->superficie.enVista);
  EXPECT_FALSE(escena.buscarPoligono(3)->superficie.enVista) << "a hidden one stays hidden";
  // Hiding a record takes out its surface alone; the outline stays in view.
  EXPECT_TRUE(escena.buscarPoligono(3)->borde.enVista);
  // The marked one stays in view, even hidden.
  escena.marcarPoligono(3);
  escena.ocultarPoligono(3);
  escena.actualizarPoligono(3, 3, rectanguloVertical(0, 3, 5, 9), {"P", "S1", "N"});
  EXPECT_TRUE(escena.buscarPoligono(3)->superficie.enVista);
  // The mark wins over the type here: the update would otherwise bring back the grey of a wall.
  esperarColor(escena.buscarPoligono(3)->superficie.color, {1, 0, 0});
  // New points: a new outline.
  escena.actualizarPoligono(2, 3, rectanguloVertical(0, 4), {"P", "S1", "M2"});
  // Point 2 is an upper corner, so its height follows the new top, from 3 to 4. The pointer taken
  // before the updates still reads the record.
  EXPECT_FLOAT_EQ(muro->punto(2).z, 4);
}

TEST_F(VedificioTest, TrazosYEsferasSueltasPorCodigo) {
  Vedificio escena(renderer);
  const plataforma::ColorEscena azul{0, 0, 1};
  // Three points make a tube along the line and two spheres, one at each end; the middle point
  // gets none.
  escena.anadirTrazo(7, {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}, 0.05f, 0.2f, azul);
  const Vedificio::Trazo* t = escena.trazo(7);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->tubo, nullptr);
  ASSERT_EQ(t->extremos.size(), 2u);
  // A reference of the test's own, so that the actor can still be looked up after the scene has
  // dropped it with the trace it belonged to.
  vtkSmartPointer<vtkActor> tubo = t->tubo;
  esperarColor({tubo->GetProperty()->GetColor()[0], tubo->GetProperty()->GetColor()[1], tubo->GetProperty()->GetColor()[2]},
               {0, 0, 1});
  EXPECT_TRUE(enRenderer(renderer, tubo));
  vtkSphereSource* ultima = t->extremos[1].fuente;
  EXPECT_DOUBLE_EQ(ultima->GetCenter()[1], 5) << "the last sphere on the last point";
  // The radius was passed in single precision and is widened to double on its way to VTK. It must
  // be compared with 0.2f, as the double 0.2 is a slightly different number.
  EXPECT_DOUBLE_EQ(ultima->GetRadius(), 0.2f);

  // A hidden trace leaves the renderer but not the scene: its record stays, and showing it puts
  // the same actor back.
  escena.ocultarTrazo(7);
  EXPECT_FALSE(enRenderer(renderer, tubo));
  EXPECT_FALSE(escena.trazo(7)->visible);
  escena.mostrarTrazo(7);
  EXPECT_TRUE(enRenderer(renderer, tubo));

  // One point: the sphere alone, in place of the whole trace.
  escena.anadirTrazo(7, {{1, 1, 0}}, 0.05f, 0.2f, azul);
  EXPECT_FALSE(enRenderer(renderer, tubo));
  EXPECT_EQ(escena.trazo(7)->tubo, nullptr);
  ASSERT_EQ(escena.trazo(7)->extremos.size(), 1u);
  EXPECT_TRUE(enRenderer(renderer, escena.trazo(7)->extremos[0].actor));
  escena.eliminarTrazo(7);
  EXPECT_EQ(escena.trazo(7), nullptr);

  escena.anadirEsferas(8, {{0, 0, 0}, {1, 0, 0}}, 0.3f, {1, 0, 0});
  vtkSmartPointer<vtkActor> primera = (*escena.esferas(8))[0].actor;
  // The same code replaces the whole group: two spheres before, one now, and the old actors leave
  // the renderer.
  escena.anadirEsferas(8, {{2, 0, 0}}, 0.3f, {1, 0, 0});
  EXPECT_FALSE(enRenderer(renderer, primera));
  EXPECT_EQ(escena.esferas(8)->size(), 1u);
  escena.eliminarEsferas(8);
  EXPECT_EQ(escena.esferas(8), nullptr);
  EXPECT_EQ(renderer->GetActors()->GetNumberOfItems(), 0);
}

TEST_F(VedificioTest, InstaladaDejaDeSerLaEscenaAlIrse) {
  {
    // The inner block ends the scene's life before the check, with the scene still installed at
    // that moment.
    Vedificio escena(renderer);
    plataforma::instalarEscena3D(&escena);
  }
  // Installing returns the scene that was installed before, so passing null is a way to ask for
  // it. Null here means the destructor withdrew the scene.
  EXPECT_EQ(plataforma::instalarEscena3D(nullptr), nullptr) << "no scene left installed that is gone";
}

// Made, the scene keeps VTK's warnings off the output and leaves its
// errors there (a display VTK cannot reach is one, just before it aborts).
TEST_F(VedificioTest, LosErroresDeVTKSeVenYSusAvisosNo) {
  // Constructing the scene is what sets up VTK's messages, so it has to come before the two
  // macros; nothing else is asked of it.
  Vedificio escena(renderer);
  vtkNew<vtkPolyData> objeto;
  // From here until the text is fetched, the error output goes to a buffer. Both messages are
  // raised in between, so the one text shows which of them got through.
  testing::internal::CaptureStderr();
  vtkWarningWithObjectMacro(objeto, "aviso de un contorno degenerado");
  vtkErrorWithObjectMacro(objeto, "error que acaba el programa");
  const std::string salida = testing::internal::GetCapturedStderr();
  EXPECT_EQ(salida.find("aviso de un contorno degenerado"), std::string::npos) << salida;
  EXPECT_NE(salida.find("error que acaba el programa"), std::string::npos) << salida;
}

// First the table the program installs, then small ones written on the spot. A table that does not
// hold together gives no kinds at all rather than the part that could be read.
TEST(TiposPuentes, LaTablaInstaladaYLasRotas) {
  const TiposPuentes instalada =
      TiposPuentes::leer((std::filesystem::path(VATRO_SOURCE_DIR) / "data/Libreria/TPUENTES.DAT").string());
  const std::vector<std::string> nombres = {"OTROS",
                                            "HUECO_VENTANA",
                                            "FRENTE_FORJADO",
                                            "UNION_CUBIERTA",
                                            "PILAR",
                                            "UNION_T_CERRAMIENTO",
                                            "ESQUINA_CONVEXA_FORJADO",
                                            "ESQUINA_CONVEXA_CERRAMIENTO",
                                            "ESQUINA_CONCAVA_CERRAMIENTO"};
  EXPECT_EQ(instalada.nombres, nombres);
  // Names and descriptions run in parallel: entry 1 describes HUECO_VENTANA, the second name of
  // the list.
  EXPECT_EQ(instalada.descripciones[1], "Contorno de hueco: alféizar, jambas y dintel");
  EXPECT_EQ(instalada.lineas.size(), 3u);
  // Reading the table leaves one length per kind, nine in all, each at zero.
  EXPECT_EQ(instalada.longitudPorTipo, std::vector<float>(9, 0.0f));

  pruebas::CarpetaTemporal tmp;
  const std::string largo(120, 'x');
  struct Caso {
    const char* nombre;
    std::string texto;
    std::size_t tipos;
  };
  // The layout is a heading, the count of kinds, a heading, the count of lines, a heading, one
  // name*description row per kind, a heading and the lines. Announcing 5 kinds with two rows
  // present gives 0, not 2.
  const std::vector<Caso> casos = {
      {"textos largos enteros", "t\n1\nl\n1\nc\n" + largo + "*" + largo + "\nl\n" + largo + "\n", 1},
      {"más tipos de los que hay", "t\n5\nl\n0\nc\nA*a\nB*b\nl\n", 0},
      {"cuenta que no es un número", "t\ncinco\nl\n0\nc\nA*a\nl\n", 0},
      {"tipo sin asterisco", "t\n1\nl\n0\nc\nA a\nl\n", 0},
      {"vacío", "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    tmp.escribir("T.DAT", c.texto);
    const TiposPuentes t = TiposPuentes::leer((tmp.ruta() / "T.DAT").string());
    EXPECT_EQ(t.nombres.size(), c.tipos);
    EXPECT_EQ(t.descripciones.size(), c.tipos);
    // Just the first case yields a kind. Its texts of 120 characters must come back whole, as
    // name, as description and as line.
    if (c.tipos == 1) {
      EXPECT_EQ(t.nombres[0], largo);
      EXPECT_EQ(t.descripciones[0], largo);
      EXPECT_EQ(t.lineas, std::vector<std::string>{largo});
    }
  }
  // A missing file is not an error to the caller: the result is an empty table.
  EXPECT_TRUE(TiposPuentes::leer((tmp.ruta() / "no-existe.dat").string()).nombres.empty());
}

}  // namespace
