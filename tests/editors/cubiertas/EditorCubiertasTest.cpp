// The roof view: roof elements defined pick by pick for the space the
// picks or the menu give, finished, edited and deleted (the pick scripted);
// and the building scene drawing the view floor's records into the view's
// own renderer.
#include "editors/cubiertas/EditorCubiertas.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Coordenadas.h"
#include "editors/DialogosEditor.h"
#include "editors/cubiertas/TforVentanaVisualizacionCubiertas.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/plan2d/EditorPlanta.h"
#include "model/project/Defectos.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

using Marca = ImpactoCubiertas::Marca;

std::vector<MuroCubierta*> cubiertas(Espacio* e) {
  std::vector<MuroCubierta*> v;
  for (int i = 0; i < e->dameNumeroHijos(); ++i)
    if (auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(i))) v.push_back(m);
  return v;
}

class EditorCubiertasTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
    construirDosPlantas();
    Defectos::dameInstancia()->CUConstruccion = "Cubierta plana";
    editor.presentacion.seleccionar = [this](int x, int y) { return impactos[{x, y}]; };
    editor.presentacion.elegirEspacio = [this](const std::vector<std::string>& espacios) {
      ofrecidos = espacios;
      return respuesta;
    };
    editor.ponPlanta("P1");
  }
  // A marker of a space at a pixel of its own.
  void vertice(int x, Espacio* e, int indice, plataforma::PuntoEscena c) {
    impactos[{x, 0}].vertices.push_back({e->dameCodigoUnico(), indice, c});
  }

  EditorCubiertas editor;
  std::map<std::pair<int, int>, ImpactoCubiertas> impactos;
  std::vector<std::string> ofrecidos;
  std::optional<std::string> respuesta;
  DialogosEditorGrabados dialogos;
};

TEST_F(EditorCubiertasTest, ElementoPuntoAPuntoParaElEspacioElegido) {
  vertice(1, s1, 0, {0, 0, 3});
  vertice(2, s1, 1, {5, 0, 3});
  impactos[{3, 0}].extremos.push_back({linea->dameCodigoUnico(), 1, {2.5f, 6, 4}});
  editor.pulsarCrear();
  EXPECT_TRUE(editor.crearPulsado());
  // A pick on nothing places no point.
  editor.clic(9, 9, false);
  EXPECT_EQ(editor.numPuntos(), 0);
  // One space's marker: the element is made at once for it.
  editor.clic(1, 0, false);
  EXPECT_TRUE(ofrecidos.empty());
  ASSERT_EQ(cubiertas(s1).size(), 1u);
  MuroCubierta* m = cubiertas(s1).front();
  EXPECT_EQ(m->dameNombre().rfind("S1C", 0), 0u);
  EXPECT_EQ(m->dameConstruccion(), "Cubierta plana");
  editor.clic(2, 0, false);
  editor.clic(3, 0, false);
  EXPECT_EQ(editor.numPuntos(), 3);
  editor.pulsarFinCrear();
  EXPECT_FALSE(editor.crearPulsado());
  EXPECT_EQ(m->dameVertices().size(), 3u);
  EXPECT_TRUE(escena.muestra(m->dameCodigoUnico()));

  // Two spaces' markers: the menu offers both; the choice makes it theirs.
  vertice(4, s1, 1, {5, 0, 3});
  vertice(4, s2, 0, {5, 0, 3});
  editor.pulsarCrear();
  respuesta = "S2";
  editor.clic(4, 0, false);
  EXPECT_EQ(ofrecidos, (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(cubiertas(s2).size(), 1u);
  // Finished with two points: it goes.
  editor.clic(4, 0, false);
  editor.pulsarFinCrear();
  EXPECT_TRUE(cubiertas(s2).empty());

  // A line end first: every space of the floor is offered; closing the
  // menu places nothing.
  editor.pulsarCrear();
  respuesta.reset();
  editor.clic(3, 0, false);
  EXPECT_EQ(ofrecidos, (std::vector<std::string>{"S1", "S2"}));
  EXPECT_EQ(editor.elementoActual(), "");
  EXPECT_EQ(editor.numPuntos(), 0);
}

TEST_F(EditorCubiertasTest, NoMasDeCienVertices) {
  vertice(1, s1, 0, {0, 0, 3});
  editor.pulsarCrear();
  for (int i = 0; i < EditorCubiertas::kMaximoPuntos + 1; ++i) editor.clic(1, 0, false);
  EXPECT_EQ(editor.numPuntos(), EditorCubiertas::kMaximoPuntos);
  EXPECT_EQ(cubiertas(s1).front()->dameVertices().size(), static_cast<std::size_t>(EditorCubiertas::kMaximoPuntos));
}

TEST_F(EditorCubiertasTest, MenuDeElementosEditarYEliminar) {
  vertice(1, s1, 0, {0, 0, 3});
  vertice(2, s1, 1, {5, 0, 3});
  vertice(3, s1, 2, {5, 6, 3});
  editor.pulsarCrear();
  for (int x : {1, 2, 3}) editor.clic(x, 0, false);
  MuroCubierta* m = cubiertas(s1).front();
  const int codigo = m->dameCodigoUnico();
  impactos[{5, 0}].elementos = {codigo};
  std::vector<std::pair<int, std::string>> entradas;
  std::optional<std::pair<int, EditorCubiertas::Accion>> eleccion{{codigo, EditorCubiertas::Accion::Editar}};
  editor.presentacion.elegirElemento = [&](const std::vector<std::pair<int, std::string>>& e) {
    entradas = e;
    return eleccion;
  };
  // The right button while defining finishes the element and opens the
  // menu of what lies under it in the same click.
  editor.clic(5, 0, true);
  EXPECT_FALSE(editor.crearPulsado());
  EXPECT_EQ(entradas, (std::vector<std::pair<int, std::string>>{{codigo, m->dameNombre()}}));
  EXPECT_EQ(dialogos.abiertos.back(), "elemento " + m->dameNombre());
  // "Eliminar": out of the scene and of its space, without a question.
  eleccion = {{codigo, EditorCubiertas::Accion::Eliminar}};
  editor.clic(5, 0, false);
  EXPECT_TRUE(cubiertas(s1).empty());
  EXPECT_FALSE(escena.muestra(codigo));
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// Hovering over a space's entry turns its outline blue and the one hovered
// before back to its colour; assigning the space, or the next click, gives
// the highlighted one its colour back.
TEST_F(EditorCubiertasTest, EspacioResaltadoAlPasarPorSuEntrada) {
  std::vector<std::pair<int, bool>> colores;
  editor.presentacion.colorearEspacio = [&](int codigo, bool resaltado) { colores.emplace_back(codigo, resaltado); };
  const int c1 = s1->dameCodigoUnico();
  const int c2 = s2->dameCodigoUnico();
  impactos[{3, 0}].extremos.push_back({linea->dameCodigoUnico(), 1, {2.5f, 6, 4}});
  editor.presentacion.elegirEspacio = [&](const std::vector<std::string>&) -> std::optional<std::string> {
    editor.resaltarEspacio("S1");
    editor.resaltarEspacio("S2");
    EXPECT_EQ(editor.espacioResaltado(), "S2");
    return respuesta;
  };
  editor.pulsarCrear();
  // The menu closed without a choice: S2 stays blue until the next click.
  editor.clic(3, 0, false);
  EXPECT_EQ(colores, (std::vector<std::pair<int, bool>>{{c1, true}, {c1, false}, {c2, true}}));
  colores.clear();
  editor.clic(9, 9, false);
  EXPECT_EQ(colores, (std::vector<std::pair<int, bool>>{{c2, false}}));
  EXPECT_EQ(editor.espacioResaltado(), "");
  // "Asignar Espacio" under the highlighted space.
  colores.clear();
  respuesta = "S2";
  editor.clic(3, 0, false);
  EXPECT_EQ(editor.espacioAsignado(), "S2");
  EXPECT_EQ(colores, (std::vector<std::pair<int, bool>>{{c1, true}, {c1, false}, {c2, true}, {c2, false}}));
  EXPECT_EQ(editor.espacioResaltado(), "");
}

// The real scene installed while the building is made.
class EscenaCubiertasTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
    antes = plataforma::instalarEscena3D(&v);
    construirDosPlantas();
  }
  void TearDown() override {
    v.ponVistaCubiertas(nullptr, "");
    EdificioPrueba::TearDown();
    plataforma::instalarEscena3D(antes);
  }
  // The roof of s3 laid flat at 6 m over the space's 10 x 6 m.
  MuroCubierta* techoPlano() {
    MuroCubierta* techo = cubiertas(s3).front();
    Coordenadas esquinas;
    esquinas.redimensionar(4);
    for (int i = 0; i < 4; ++i) esquinas.ponPunto(i, i == 1 || i == 2 ? 10.0f : 0.0f, i >= 2 ? 6.0f : 0.0f, 6);
    techo->ponPuntos(esquinas);
    techo->calcularGeometria();
    return techo;
  }
  vtkNew<vtkRenderer> principal;
  vtkNew<vtkRenderer> vista;
  Vedificio v{principal};
  plataforma::Escena3D* antes = nullptr;
};

// The view's renderer holds the records of its floor only.
TEST_F(EscenaCubiertasTest, LaEscenaDibujaEnLaVistaSoloSuPlanta) {
  MuroCubierta* techo = techoPlano();
  Linea* cubierta = lineaDeCubierta();

  pruebas::SuperficieGrabada superficie;
  EditorPlanta plano(superficie);
  plano.activar();
  plano.elegirPlanta("P1");
  plano.definirCubiertas();
  plano.elegirPlanta("P2");
  plano.definirCubiertas();
  v.ponVistaCubiertas(vista, "P2");
  auto en = [](vtkRenderer* r, vtkActor* a) { return a && r->GetActors()->IsItemPresent(a) != 0; };
  const poligono* registro = v.buscarPoligono(techo->dameCodigoUnico());
  ASSERT_NE(registro, nullptr);
  EXPECT_TRUE(en(vista, v.actorCubiertas(registro->identificador)));
  ASSERT_NE(v.marcadores(s3->dameCodigoUnico()), nullptr);
  EXPECT_TRUE(en(vista, v.marcadores(s3->dameCodigoUnico())->esferas.front().actor));
  ASSERT_NE(v.esferas(cubierta->dameCodigoUnico()), nullptr);
  EXPECT_TRUE(en(vista, v.esferas(cubierta->dameCodigoUnico())->front().actor));
  // Nothing of the other floor: its spaces' markers went with the first showing.
  EXPECT_EQ(v.marcadores(s1->dameCodigoUnico()), nullptr);
  const poligono* otro = v.buscarPoligono(sur->dameCodigoUnico());
  ASSERT_NE(otro, nullptr);
  EXPECT_EQ(v.actorCubiertas(otro->identificador), nullptr);

  // A deleted roof element leaves both panels.
  vtkSmartPointer<vtkActor> superficieTecho = v.actorCubiertas(registro->identificador);
  const int codigoTecho = techo->dameCodigoUnico();
  s3->quitarMuro(techo);
  EXPECT_FALSE(en(vista, superficieTecho));
  EXPECT_EQ(v.actorCubiertas(codigoTecho), nullptr);
  EXPECT_EQ(v.buscarPoligono(codigoTecho), nullptr);
}

// The roof view's panel may go without telling the scene (its window goes
// while another scene is installed): the scene is left with no roof view,
// and a change of the floor, a drawing and the next roof view touch
// nothing of the renderer that went.
TEST_F(EscenaCubiertasTest, LaVistaQueSeVaNoQuedaEnLaEscena) {
  auto ida = vtkSmartPointer<vtkRenderer>::New();
  v.ponVistaCubiertas(ida, "P2");
  ASSERT_EQ(v.rendererCubiertas(), ida.Get());
  ida = nullptr;
  EXPECT_EQ(v.rendererCubiertas(), nullptr);

  MuroCubierta* techo = techoPlano();
  v.dibujar();

  v.ponVistaCubiertas(vista, "P2");
  const poligono* registro = v.buscarPoligono(techo->dameCodigoUnico());
  ASSERT_NE(registro, nullptr);
  vtkActor* superficie = v.actorCubiertas(registro->identificador);
  ASSERT_NE(superficie, nullptr);
  EXPECT_NE(vista->GetActors()->IsItemPresent(superficie), 0);
}

// A pick in the roof view finds the roof element drawn at the pixel
// through the view's own actors; the colour the roof tools give it shows
// there and in the 3D view's record.
TEST_F(EscenaCubiertasTest, LaVistaEncuentraYColoreaSuCubierta) {
  REQUIERE_PANTALLA();
  MuroCubierta* techo = techoPlano();
  const int codigo = techo->dameCodigoUnico();
  pruebas::VentanaDibujo dibujo{400, 300};
  v.ponVistaCubiertas(dibujo.renderer, "P2");
  ASSERT_NE(v.actorCubiertas(codigo), nullptr);
  EXPECT_EQ(v.codigoEnCubiertas(v.actorCubiertas(codigo)), codigo);
  vtkCamera* camara = dibujo.renderer->GetActiveCamera();
  camara->SetFocalPoint(5, 3, 6);
  camara->SetPosition(5, 3, 40);
  camara->SetViewUp(0, 1, 0);
  dibujo.renderer->ResetCameraClippingRange();
  dibujo.ventana->Render();
  SeleccionCubiertasVTK selector(v, dibujo.renderer);
  const std::vector<int> centro = selector.seleccionar(200, 150, "P2").elementos;
  EXPECT_NE(std::find(centro.begin(), centro.end(), codigo), centro.end());
  EXPECT_TRUE(selector.seleccionar(2, 2, "P2").elementos.empty()) << "beside the roof";

  v.colorearSuperficie(codigo, {1, 1, 0});
  const double* k = v.actorCubiertas(codigo)->GetProperty()->GetColor();
  EXPECT_EQ((std::array<double, 3>{k[0], k[1], k[2]}), (std::array<double, 3>{1, 1, 0}));
  EXPECT_EQ(v.buscarPoligono(codigo)->superficie.color, (std::array<double, 3>{1, 1, 0}));
  // Shown again, the roof view keeps the colour of the scene's record.
  v.sincronizarCubiertas();
  k = v.actorCubiertas(codigo)->GetProperty()->GetColor();
  EXPECT_EQ((std::array<double, 3>{k[0], k[1], k[2]}), (std::array<double, 3>{1, 1, 0}));
  v.ponVistaCubiertas(nullptr, "");
}

}  // namespace
