// The 3D view's editor without its window: the controls as the window
// starts, activation and reset; visibility, marking, selection and the
// normal arrow on the real scene (no drawing); the points of view and the
// navigation modes.
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkLinearTransform.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "model/project/Defectos.h"
#include "platform/Avisos.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

using plataforma::PuntoEscena;
using Dialogo = EdicionElementos::Dialogo;

// The dialogs asked for, in order.
struct EdicionGrabada : EdicionElementos {
  void editar(Dialogo d, ObjetoBase& e) override { pedidos.push_back({d, &e}); }
  std::vector<std::pair<Dialogo, ObjetoBase*>> pedidos;
};

void esperarColor(const std::array<double, 3>& v, const std::array<double, 3>& c) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(v[i], c[i], 1e-9) << i;
}

bool enVista(vtkRenderer* r, vtkActor* a) { return a && r->GetActors()->IsItemPresent(a) != 0; }


constexpr std::array<double, 3> kRojo{1, 0, 0};

// --- Without a scene: controls, activation, reset -------------------------

class Editor3DTest : public pruebas::EdificioPrueba {
 protected:
  EdicionGrabada edicion;
  plataforma::AvisosGrabados avisos;
};

TEST_F(Editor3DTest, ComoEmpiezaLaVentana) {
  struct Caso {
    unsigned char edicion;
    unsigned char idioma;
    bool hacha;
    const char* forjados;
    const char* forjadosA;
  };
  const Caso casos[] = {
      {Version::kVatro, Idioma::kEspanol, true, "Crear Forjados", "Crear Forjados Automáticos"},
      {Version::kPelmar, Idioma::kEspanol, true, "Crear Forjados", "Crear Forjados Automáticos"},
      {Version::kTemudaro, Idioma::kEspanol, false, "Crear Forjados", "Crear Forjados Automáticos"},
      {Version::kVatro, Idioma::kChileno, true, "Crear Losas", "Crear Losas Automáticas"},
  };
  for (const Caso& c : casos) {
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    Editor3D e(nullptr, nullptr, &edicion);
    SCOPED_TRACE(std::to_string(c.edicion) + "/" + std::to_string(c.idioma));
    EXPECT_EQ(e.control("btnHacha").visible, c.hacha);
    EXPECT_EQ(e.control("btnForjados").texto, c.forjados);
    EXPECT_EQ(e.control("btnForjadosA").texto, c.forjadosA);
    for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) EXPECT_FALSE(e.control(b).habilitado) << b;
    for (const char* b : {"btnMover", "ToolButton1", "ToolButton2", "ToolButton4", "ToolButton5", "ToolButton7",
                          "PuentesTrmicos1", "btnTrackball"})
      EXPECT_FALSE(e.control(b).visible) << b;
    EXPECT_TRUE(e.seleccion());
    EXPECT_EQ(e.control("Opaco2").imagen, 10);
    EXPECT_EQ(e.control("SeleccinDesactivada2").imagen, 10);
    EXPECT_TRUE(e.control("btnDefinirPuntos").abajo);
    EXPECT_EQ(e.visible("plantasVisibles"), 1);
    EXPECT_EQ(e.visible("puenteTipo12Visible"), 1);
    EXPECT_TRUE(e.enCurso().primerPunto);
    EXPECT_FALSE(e.modoNavegar() || e.modoZoom() || e.modoDesplazar() || e.modoTrackball());
    e.FormActivate();
    EXPECT_EQ(e.control("lbPlantaActual").texto, c.idioma == Idioma::kChileno ? "Piso actual" : "Planta actual");
  }
}

TEST_F(Editor3DTest, LaActivacionEligeLaPrimeraPlantaYElReinicioLaOlvida) {
  construirDosPlantas();
  Editor3D e(nullptr, nullptr, &edicion);
  e.FormActivate();
  EXPECT_EQ(e.listaPlantas(), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(e.nombrePlantaActual(), "P1");
  EXPECT_EQ(e.textoListaPlantas(), "P1");

  // A floor chosen stays through another activation.
  e.ponTextoListaPlantas("P2");
  e.cbListaPlantasChange();
  e.FormActivate();
  EXPECT_EQ(e.nombrePlantaActual(), "P2");
  EXPECT_FLOAT_EQ(e.cotaActual(), 3);
  ASSERT_NE(e.poligonoActual(), nullptr);
  EXPECT_EQ(e.poligonoActual()->dameNombre(), "P2_Pol");

  // While a space is being drawn the floor does not change.
  e.ponModo(Interruptor::Espacio, true);
  e.ponTextoListaPlantas("P1");
  e.cbListaPlantasChange();
  EXPECT_EQ(e.textoListaPlantas(), "P2");
  EXPECT_EQ(e.nombrePlantaActual(), "P2");
  e.ponModo(Interruptor::Espacio, false);
  // A name that is no floor keeps the floor.
  e.ponTextoListaPlantas("P9");
  e.cbListaPlantasChange();
  EXPECT_EQ(e.nombrePlantaActual(), "P2");

  e.control("btnCrearEspacio").abajo = true;
  e.reiniciarEstado();
  EXPECT_TRUE(e.listaPlantas().empty());
  EXPECT_EQ(e.nombrePlantaActual(), "");
  EXPECT_EQ(e.poligonoActual(), nullptr);
  EXPECT_FALSE(e.control("btnCrearEspacio").abajo);
  EXPECT_FALSE(e.enCurso().primerPunto);
  EXPECT_FLOAT_EQ(e.escalaPlano(), 1.0f);
}

// Each switch is held by one tool: set alone, it is the only one on, and
// the tool that holds it sees it.
TEST_F(Editor3DTest, CadaInterruptorEsDeUnaSolaHerramienta) {
  Editor3D e(nullptr, nullptr, &edicion);
  HerramientaEditor3D* herramientas[] = {&e.dibujo(), &e.singulares(), &e.huecosYLineas(), &e.forjados()};
  for (std::size_t i = 0; i < kInterruptores; ++i) {
    const auto encendido = static_cast<Interruptor>(i);
    SCOPED_TRACE(i);
    int duenos = 0;
    for (HerramientaEditor3D* h : herramientas)
      if (h->interruptor(encendido)) ++duenos;
    EXPECT_EQ(duenos, 1);
    e.ponModo(encendido, true);
    for (std::size_t j = 0; j < kInterruptores; ++j) EXPECT_EQ(e.modo(static_cast<Interruptor>(j)), i == j) << j;
    e.ponModo(encendido, false);
  }
}

// Every control is made up front, by the editor or by the tool that owns it
// (the singular closures' kinds with their tool, before any use): a
// misspelt name is a fault and makes nothing, as is a tool making a name
// made already or a visibility flag that is none.
TEST_F(Editor3DTest, UnNombreQueNadieHizoEsUnFallo) {
  Editor3D e(nullptr, nullptr, &edicion);
  const Editor3D& c = e;
  const std::size_t antes = e.controles().size();
  for (const char* t : {"Cubierta2", "CerramientoInterior2", "CerramientoExterior2", "CerramientoContactoconTerreno2",
                        "MuroTrombe2", "Medianera2", "ElementodeSombra1"})
    EXPECT_TRUE(e.tieneControl(t)) << t;
  EXPECT_TRUE(e.control("Cubierta2").abajo);
  for (const char* n : {"btnCrearCubierta", "Cubierta3", "btnfin", ""}) {
    SCOPED_TRACE(n);
    EXPECT_THROW(e.control(n), std::logic_error);
    EXPECT_THROW(c.control(n), std::logic_error);
    EXPECT_FALSE(e.tieneControl(n));
  }
  EXPECT_EQ(e.controles().size(), antes);
  EXPECT_THROW(e.declararControl("btnFin", "Fin"), std::logic_error);
  EXPECT_EQ(e.control("btnFin").texto, "Fin");
  EXPECT_THROW(e.visible("plantaVisible"), std::logic_error);
}

// --- On the scene ---------------------------------------------------------------------

class Editor3DEscenaTest : public Editor3DTest {
 protected:
  void SetUp() override {
    Editor3DTest::SetUp();
    anterior = plataforma::instalarEscena3D(&escena3D);
    construirDosPlantas();
  }
  void TearDown() override {
    Editor3DTest::TearDown();
    plataforma::instalarEscena3D(anterior);
  }
  const poligono& registro(ObjetoBase* o) { return *escena3D.buscarPoligono(o->dameCodigoUnico()); }
  const poligono& registro(const std::string& muro, Espacio* e) { return registro(e->buscarPorNombre(muro)); }
  // Every record of the kind in view or out of it.
  bool todos(int tipo, bool enEscena) {
    bool alguno = false;
    for (const auto& r : escena3D.registros())
      if (r->tipo == tipo) {
        alguno = true;
        if (r->enEscena != enEscena || r->superficie.enVista != enEscena) return false;
      }
    return alguno;
  }

  vtkNew<vtkRenderer> renderer;
  Vedificio escena3D{renderer};
  plataforma::Escena3D* anterior = nullptr;
  Editor3D editor{&escena3D, nullptr, &edicion};
};

TEST_F(Editor3DEscenaTest, CadaTipoSeOcultaYSeMuestra) {
  struct Caso {
    const char* entrada;
    std::vector<int> tipos;
    const char* oculto;
    const char* visible;
  };
  const Caso casos[] = {
      {"PlantasVisibles1", {1}, "Plantas No Visibles", "Plantas Visibles"},
      {"EspaciosVisibles1", {2}, "Espacios No Visibles", "Espacios Visibles"},
      {"MurosInterioresVisibles1", {5}, "Cerramientos Interiores No Visibles", "Cerramientos Interiores Visibles"},
      {"MurosExterioresVisibles1", {3}, "Cerramientos Exteriores No Visibles", "Cerramientos Exteriores Visibles"},
      {"ParedesCTerreno1", {6}, "Cerramientos C. Terreno No Visibles", "Cerramientos C. Terreno Visibles"},
      {"CubiertasVisibles1", {8}, "Cubiertas No Visibles", "Cubiertas Visibles"},
      {"VentanasVisibles1", {4, 54}, "Ventanas No Visibles", "Ventanas Visibles"},
      {"ToldosVisibles1", {54}, "Protecciones No Visibles", "Protecciones Visibles"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    editor.alternarVisibilidad(c.entrada);
    for (int t : c.tipos) EXPECT_TRUE(todos(t, false)) << t;
    EXPECT_EQ(editor.control(c.entrada).texto, c.oculto);
    // Hidden surfaces keep their outline while the mesh is shown.
    EXPECT_TRUE(registro(p1).borde.enVista);
    editor.alternarVisibilidad(c.entrada);
    for (int t : c.tipos) EXPECT_TRUE(todos(t, true)) << t;
    EXPECT_EQ(editor.control(c.entrada).texto, c.visible);
  }
  // A window's back face goes and comes with it.
  editor.alternarVisibilidad("VentanasVisibles1");
  EXPECT_FALSE(registro(ventana).posterior.enVista);
  EXPECT_EQ(editor.control("VentanasVisibles1").imagen, 7);

  // "Mostrar Todo" brings back every element and the captions of its
  // kinds, not those of the others.
  editor.alternarVisibilidad("ObjetosLejanos2");
  editor.alternarVisibilidad("PlantasVisibles1");
  editor.NoVisible1Click(s2->dameCodigoUnico());
  editor.btnMostrarTodoClick();
  for (int t : {1, 2, 3, 4, 5, 6, 8, 54}) EXPECT_TRUE(todos(t, true)) << t;
  EXPECT_EQ(editor.control("PlantasVisibles1").texto, "Plantas Visibles");
  EXPECT_EQ(editor.control("VentanasVisibles1").texto, "Ventanas Visibles");
  EXPECT_EQ(editor.visible("ventanasVisibles"), 1);
  EXPECT_EQ(editor.control("ObjetosLejanos2").texto, "Objetos Lejanos No Visibles");
  EXPECT_EQ(editor.visible("objetosLejanosVisibles"), 0);

  // The wire mesh.
  editor.MalladeAlambre1Click();
  EXPECT_EQ(editor.control("MalladeAlambre2").texto, "Malla No Visible");
  EXPECT_FALSE(registro(p1).borde.enVista);
  editor.MalladeAlambre1Click();
  EXPECT_TRUE(registro(p1).borde.enVista);
}

TEST_F(Editor3DEscenaTest, UnaPlantaSolaEspaciosYModoTransparente) {
  editor.ponTextoListaPlantas("P2");
  editor.cbListaPlantasChange();
  editor.MostrarPlantaSeleccionada1Click();
  EXPECT_FALSE(registro(p1).enEscena);
  EXPECT_FALSE(registro("S1_E1", s1).enEscena);
  EXPECT_TRUE(registro(p2).enEscena);
  EXPECT_TRUE(registro("S3_Cubierta", s3).enEscena);
  editor.MostrarFloor1Click(s1->dameCodigoUnico());
  EXPECT_TRUE(registro(p1).enEscena);
  EXPECT_TRUE(registro(ventana).enEscena);

  // A space's elements by the record of one of them.
  editor.OcultarSpaceClick(registro("S1_E1", s1).identificador);
  EXPECT_FALSE(registro(s1).enEscena);
  EXPECT_FALSE(registro("S1_I1", s1).enEscena);
  EXPECT_TRUE(registro(s2).enEscena);
  editor.MostrarSpace1Click(s1->dameCodigoUnico());
  EXPECT_TRUE(registro("S1_I1", s1).enEscena);

  // Transparent: every surface at half, and the new ones too.
  editor.TransparenteClick();
  EXPECT_EQ(editor.control("Transparente2").imagen, 10);
  EXPECT_EQ(editor.control("Opaco2").imagen, -1);
  EXPECT_DOUBLE_EQ(registro("S1_E1", s1).superficie.opacidad, 0.5);
  auto* nuevo = muro<ParedExterior>(s2, "S2_E2", "ESPCO-V2");
  EXPECT_DOUBLE_EQ(registro(nuevo).superficie.opacidad, 0.5);
  editor.OpacoClick();
  EXPECT_DOUBLE_EQ(registro(nuevo).superficie.opacidad, 1.0);
  EXPECT_DOUBLE_EQ(registro(s1).superficie.opacidad, 1.0);
}

TEST_F(Editor3DEscenaTest, UnProyectoNuevoLoMuestraTodo) {
  editor.alternarVisibilidad("PlantasVisibles1");
  editor.alternarVisibilidad("Puentestrmicostipo32");
  editor.MalladeAlambre1Click();
  editor.btnEsferasClick();
  EXPECT_EQ(editor.control("Puentestrmicostipo32").texto, "FRENTE_FORJADO No Visibles");

  Edificio::dameInstancia()->borrarGeometria();
  editor.reiniciarEstado();
  EXPECT_EQ(editor.visible("plantasVisibles"), 1);
  EXPECT_EQ(editor.control("PlantasVisibles1").texto, "Plantas Visibles");
  EXPECT_EQ(editor.control("PlantasVisibles1").imagen, 0);
  EXPECT_EQ(editor.control("Puentestrmicostipo32").texto, "FRENTE_FORJADO");
  EXPECT_EQ(editor.visible("mallaVisible"), 1);
  EXPECT_EQ(editor.control("MalladeAlambre2").texto, "Malla Visible");
  EXPECT_TRUE(editor.esferasVisibles());
  EXPECT_EQ(editor.control("btnEsferas").texto, "Ocultar Esferas");
  // The next project's floors come in view with their outline and spheres.
  Planta* nueva = planta("N1", "0", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  const poligono& r = registro(nueva);
  EXPECT_TRUE(r.enEscena);
  EXPECT_TRUE(r.borde.enVista);
  EXPECT_EQ(r.vertices.numero(), 4);
  EXPECT_TRUE(r.vertices.enVista);
}

TEST_F(Editor3DEscenaTest, MarcarYSeleccionar) {
  const poligono& pared = registro("S1_E1", s1);
  const poligono& v = registro(ventana);
  editor.marcarPoligono(pared.identificador);
  esperarColor(pared.superficie.color, kRojo);
  // Marking it again keeps it red; marking the window restores the wall.
  editor.marcarPoligono(pared.identificador);
  esperarColor(pared.superficie.color, kRojo);
  editor.marcarPoligono(v.identificador);
  esperarColor(pared.superficie.color, std::array<double, 3>{0.5, 0.5, 0.5});
  esperarColor(v.superficie.color, kRojo);
  esperarColor(v.posterior.color, kRojo);
  editor.marcarPoligono(-1);
  EXPECT_EQ(escena3D.idMarcado(), -1);
  esperarColor(v.posterior.color, std::array<double, 3>{0.05, 0.674, 1});

  // Selected from outside the view, a hidden element shows while selected.
  const poligono& suelo = registro("S1_Suelo", s1);
  editor.alternarVisibilidad("ParedesCTerreno1");
  s1->buscarPorNombre("S1_Suelo");
  plataforma::escena3D().seleccionarPoligono(suelo.identificador);
  EXPECT_TRUE(suelo.superficie.enVista);
  EXPECT_FALSE(suelo.enEscena);
  esperarColor(suelo.superficie.color, kRojo);
  editor.seleccionarPoligono(pared.identificador);
  EXPECT_FALSE(suelo.superficie.enVista);
  // Marked in the view, a hidden element stays in view.
  editor.marcarPoligono(suelo.identificador);
  editor.marcarPoligono(pared.identificador);
  EXPECT_TRUE(suelo.enEscena);
  EXPECT_TRUE(suelo.superficie.enVista);

  // The space selects itself through the seam.
  s2->seleccionar3D();
  EXPECT_EQ(escena3D.idMarcado(), s2->dameCodigoUnico());

  // "Marcar3D" off: the mark entry only takes the arrow away.
  editor.MostrarNormal(pared.identificador);
  Defectos::dameInstancia()->Marcar3D = 0;
  editor.MarcarElemento(v.identificador);
  EXPECT_FALSE(escena3D.normalVisible());
  EXPECT_EQ(escena3D.idMarcado(), s2->dameCodigoUnico());
}

TEST_F(Editor3DEscenaTest, RestaurarColoresPorTipo) {
  escena3D.anadirPoligono(9001, 43, {{0, 0, 0}, {5, 0, 0}}, {"P1", "S1", "Puente"});
  escena3D.anadirPoligono(9002, 55, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}}, {"P1", "S1", "Otro"});
  for (const auto& r : escena3D.registros()) {
    r->superficie.color = {1, 0, 0};
    r->posterior.color = {1, 0, 0};
    r->enSombraPropia = true;
  }
  editor.restaurarColores();
  esperarColor(registro(p1).superficie.color, std::array<double, 3>{0.09, 0.02, 0.7});
  esperarColor(registro(s1).superficie.color, std::array<double, 3>{0.678, 0.976, 0.356});
  esperarColor(registro("S1_I1", s1).superficie.color, std::array<double, 3>{0.5, 0.5, 0});
  esperarColor(registro("S1_Suelo", s1).superficie.color, std::array<double, 3>{0.996, 0.828, 0.773});
  esperarColor(registro("S3_Cubierta", s3).superficie.color, std::array<double, 3>{0.8, 0.4, 0.4});
  esperarColor(registro(ventana).posterior.color, std::array<double, 3>{0.05, 0.674, 1});
  esperarColor(registro(sombra).superficie.color, std::array<double, 3>{0.142, 0.169, 0.043});
  esperarColor(escena3D.buscarPoligono(9002)->superficie.color, std::array<double, 3>{0.8, 0.8, 0.8});
  // A thermal bridge keeps its colour here; unmarked it gets its own back.
  esperarColor(escena3D.buscarPoligono(9001)->superficie.color, kRojo);
  for (const auto& r : escena3D.registros()) EXPECT_FALSE(r->enSombraPropia);
  editor.marcarPoligono(9001);
  editor.marcarPoligono(-1);
  esperarColor(escena3D.buscarPoligono(9001)->superficie.color, std::array<double, 3>{0.2561, 0.345, 0.821});
}

TEST_F(Editor3DEscenaTest, LaFlechaDeLaNormal) {
  struct Caso {
    std::vector<PuntoEscena> puntos;
    std::array<double, 3> normal;
  };
  const Caso casos[] = {
      // A wall along y = 6 facing +y, and one along x = 0 facing -x.
      {{{5, 6, 0}, {0, 6, 0}, {0, 6, 3}, {5, 6, 3}}, {0, 1, 0}},
      {{{0, 6, 0}, {0, 0, 0}, {0, 0, 3}, {0, 6, 3}}, {-1, 0, 0}},
      // A floor facing down.
      {{{0, 0, 0}, {0, 6, 0}, {5, 6, 0}, {5, 0, 0}}, {0, 0, -1}},
  };
  int codigo = 9100;
  for (const Caso& c : casos) {
    escena3D.anadirPoligono(++codigo, 3, c.puntos, {"P1", "S1", "M"});
    editor.MostrarNormal(codigo);
    ASSERT_TRUE(escena3D.normalVisible());
    EXPECT_TRUE(enVista(renderer, escena3D.actorFlecha()));
    EXPECT_TRUE(enVista(renderer, escena3D.actorPunta()));
    // The cone, made along +x at its centre, points along the normal and
    // stands 1.4 beyond the first point.
    vtkLinearTransform* t = escena3D.actorPunta()->GetUserTransform();
    ASSERT_NE(t, nullptr);
    double eje[3] = {1, 0, 0}, origen[3] = {0, 0, 0};
    t->TransformVector(eje, eje);
    t->TransformPoint(origen, origen);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(eje[i], c.normal[i], 1e-9) << codigo << " axis " << i;
      EXPECT_NEAR(origen[i], (&c.puntos[0].x)[i] + 1.4 * c.normal[i], 1e-6) << codigo << " centre " << i;
    }
    double caja[6];
    escena3D.actorFlecha()->GetBounds(caja);
    for (int i = 0; i < 3; ++i)
      if (c.normal[i] != 0) {
        EXPECT_NEAR(caja[2 * i + 1] - caja[2 * i], 1.0, 1e-6);
      }
  }
  // A mark takes it away.
  editor.marcarPoligono(codigo);
  EXPECT_FALSE(escena3D.normalVisible());
  EXPECT_FALSE(enVista(renderer, escena3D.actorPunta()));
}

// --- Points of view and navigation ------------------------------------------------------

TEST_F(Editor3DEscenaTest, LosPuntosDeVista) {
  struct Caso {
    void (Editor3D::*orden)();
    std::array<double, 3> direccion;
    std::array<double, 3> arriba;
  };
  const Caso casos[] = {
      {&Editor3D::PVPlantaClick, {0, 0, -1}, {0, 1, 0}},  {&Editor3D::PVNorteClick, {0, -1, 0}, {0, 0, 1}},
      {&Editor3D::PVSurClick, {0, 1, 0}, {0, 0, 1}},      {&Editor3D::PVEsteClick, {-1, 0, 0}, {0, 0, 1}},
      {&Editor3D::FachadaOeste1Click, {1, 0, 0}, {0, 0, 1}},
  };
  vtkCamera* camara = renderer->GetActiveCamera();
  for (const Caso& c : casos) {
    (editor.*c.orden)();
    double d[3], u[3], f[3], p[3];
    camara->GetDirectionOfProjection(d);
    camara->GetViewUp(u);
    camara->GetFocalPoint(f);
    camara->GetPosition(p);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(d[i], c.direccion[i], 1e-6) << i;
      EXPECT_NEAR(u[i], c.arriba[i], 1e-6) << i;
    }
    // The focal point is the centre of what is shown, which fits: the
    // building lies within the extents of ±30 m.
    double caja[6];
    renderer->ComputeVisiblePropBounds(caja);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], 0.5 * (caja[2 * i] + caja[2 * i + 1]), 1e-6) << i;
  }
  EXPECT_FALSE(camara->GetParallelProjection());
}

TEST_F(Editor3DEscenaTest, LosModosDeNavegacion) {
  std::vector<CursorVista> cursores;
  std::vector<std::string> estados;
  Editor3D::Entorno entorno;
  entorno.ponCursor = [&](CursorVista c) { cursores.push_back(c); };
  entorno.ponEstado = [&](const std::string& t) { estados.push_back(t); };
  Editor3D e(&escena3D, nullptr, &edicion, entorno);
  struct Caso {
    void (Editor3D::*orden)();
    bool zoom, desplazar, trackball;
    std::vector<const char*> marcadas, sinMarcar, abajo, arriba;
    CursorVista cursor;
  };
  const Caso casos[] = {
      {&Editor3D::btnTrackballClick, false, false, true, {"btnTrackball"},
       {"btnDesplazar", "btnZoom", "btnDefinirPuntos"}, {"btnTrackball3"}, {"btnDesplazar3", "btnZoom3"},
       CursorVista::Normal},
      {&Editor3D::btnZoomClick, true, false, false, {"btnZoom", "btnZoom2"},
       {"btnDesplazar", "btnDesplazar2", "btnDefinirPuntos", "btnDefinirPuntos2"}, {"btnZoom3"},
       {"btnDesplazar3", "btnTrackball3"}, CursorVista::Zoom},
      {&Editor3D::btnDesplazarClick, false, true, false, {"btnDesplazar", "btnDesplazar2"},
       {"btnZoom", "btnZoom2", "btnDefinirPuntos", "btnDefinirPuntos2"}, {"btnDesplazar3"},
       {"btnZoom3", "btnTrackball3"}, CursorVista::Mover},
      // Points defined again: the toolbar's buttons as they were.
      {&Editor3D::btnDefinirPuntosClick, false, false, false, {"btnDefinirPuntos", "btnDefinirPuntos2"},
       {"btnZoom", "btnZoom2", "btnDesplazar", "btnDesplazar2"}, {"btnDesplazar3"}, {"btnMover"},
       CursorVista::Normal},
      {&Editor3D::btnFin1Click, false, false, false, {}, {}, {},
       {"btnMover", "btnDesplazar3", "btnZoom3", "btnTrackball3"}, CursorVista::Normal},
  };
  for (const Caso& c : casos) {
    (e.*c.orden)();
    EXPECT_EQ(e.modoZoom(), c.zoom);
    EXPECT_EQ(e.modoDesplazar(), c.desplazar);
    EXPECT_EQ(e.modoTrackball(), c.trackball);
    EXPECT_FALSE(e.modoGirar() || e.modoNavegar4());
    for (const char* n : c.marcadas) EXPECT_TRUE(e.control(n).abajo) << n;
    for (const char* n : c.sinMarcar) EXPECT_FALSE(e.control(n).abajo) << n;
    for (const char* n : c.abajo) EXPECT_TRUE(e.control(n).abajo) << n;
    for (const char* n : c.arriba) EXPECT_FALSE(e.control(n).abajo) << n;
    EXPECT_EQ(cursores.back(), c.cursor);
  }
  EXPECT_EQ(estados.back(), "");

  // The toolbar's camera tools: one on at a time, the same one twice off.
  e.ToolButton15Click();
  EXPECT_TRUE(e.modoNavegar() && e.modoZoom() && e.control("btnMover").abajo && e.control("btnZoom3").abajo);
  e.ToolButton14Click();
  EXPECT_TRUE(e.modoDesplazar() && !e.modoZoom() && !e.control("btnZoom3").abajo);
  e.ToolButton14Click();
  EXPECT_FALSE(e.modoNavegar() || e.modoDesplazar() || e.control("btnMover").abajo);
  EXPECT_EQ(estados.back(), " ");
  EXPECT_EQ(cursores.back(), CursorVista::Normal);
  // The pan button, twice.
  e.btnMoverClick();
  EXPECT_TRUE(e.modoNavegar() && e.modoDesplazar());
  e.btnMoverClick();
  EXPECT_FALSE(e.modoNavegar() || e.modoDesplazar() || e.modoZoom() || e.modoTrackball());

  // The right-click menu's ticks follow the modes.
  e.btnZoomClick();
  e.control("btnCrearCubiertas").abajo = true;
  e.PopupDerechoPopup();
  EXPECT_TRUE(e.control("btnZoom").abajo);
  EXPECT_FALSE(e.control("btnDefinirPuntos").abajo);
  EXPECT_TRUE(e.control("TipodeCerramiento1").visible);
  e.PopUpZoomPopup();
  EXPECT_TRUE(e.control("btnZoom1").abajo);
  EXPECT_FALSE(e.control("btnDesplazar1").abajo);
}

TEST_F(Editor3DEscenaTest, ElPunteroMueveLaCamaraOMarca) {
  pruebas::asegurarAplicacion();
  SeleccionGuionizada seleccion;
  std::vector<std::string> pasados;
  std::vector<std::string> cajas;
  Editor3D::Entorno entorno;
  entorno.pasarMovimiento = [&](int x, int y, bool shift, bool ctrl) {
    pasados.push_back(std::to_string(x) + "," + std::to_string(y) + (shift ? "S" : "") + (ctrl ? "C" : ""));
  };
  entorno.ponCoordenadas = [&](const std::string& x, const std::string& y, const std::string& z) {
    cajas = {x, y, z};
  };
  Editor3D e(&escena3D, &seleccion, &edicion, entorno);
  const int pared = s1->buscarPorNombre("S1_E1")->dameCodigoUnico();
  seleccion.ponElemento(10, 20, pared);
  seleccion.ponPunto(11, 21, {1.234f, 5.678f, -0.01f});

  // Hovering shows the point (a z of -0.01 shows as zero).
  e.mover(11, 21, false, false);
  EXPECT_EQ(cajas, (std::vector<std::string>{"1.23", "5.68", "0.00"}));
  // With no tool on a left press marks what is under it.
  e.pulsar(10, 20, true, false);
  EXPECT_EQ(escena3D.idMarcado(), pared);
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  e.soltar(10, 20, false);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_FALSE(e.botonPulsado());

  // While the camera moves, a drag goes to the interactor and marks nothing.
  e.ToolButton15Click();
  e.marcarPoligono(-1);
  e.pulsar(10, 20, true, false);
  EXPECT_EQ(escena3D.idMarcado(), -1);
  cajas.clear();
  e.mover(11, 21, true, true);
  EXPECT_EQ(pasados, (std::vector<std::string>{"11,21SC"}));
  EXPECT_TRUE(cajas.empty());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  e.soltar(11, 21, false);
  EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  // Hovering in a navigation mode still shows the point.
  e.mover(11, 21, false, false);
  EXPECT_EQ(cajas.size(), 3u);
}

}  // namespace

namespace {

TEST_F(Editor3DTest, ElBotonDelArbolSigueASuVentana) {
  bool abierto = false;
  bool sePuede = true;
  Editor3D::Entorno entorno;
  entorno.mostrarArbol = [&](bool mostrar) { abierto = mostrar && sePuede; };
  entorno.arbolVisible = [&] { return abierto; };
  Editor3D e(nullptr, nullptr, &edicion, entorno);
  e.btnArbolClick();
  EXPECT_TRUE(abierto);
  EXPECT_TRUE(e.control("btnArbol").abajo);
  e.btnArbolClick();
  EXPECT_FALSE(abierto);
  EXPECT_FALSE(e.control("btnArbol").abajo);
  // A window that cannot be shown leaves the button up, so that nothing
  // asks to close it.
  sePuede = false;
  e.btnArbolClick();
  EXPECT_FALSE(e.control("btnArbol").abajo);
}

}  // namespace
