// The 3D editor's drawing of the building, driven with typed points
// (millimetres) through the press: floors with their dialog and the model
// floor's take-overs, the vertex tools, spaces, the walls of a floor, the
// snapping onto existing points and edges, "Nuevo Elemento" and "Fin".
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "core/Cambios.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editors/DialogosEditor.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/MenuElementos.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "tests/editors/vista3d/ArbolPrueba.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

using pruebas::Contorno;

class DibujoEdificioTest : public pruebas::EscenaPrueba {
 protected:
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  Editor3D& crear(const std::string& plantaActual = "") {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->ponerListaPlantas();
    if (!plantaActual.empty()) {
      editor->ponTextoListaPlantas(plantaActual);
      editor->cbListaPlantasChange();
    }
    return *editor;
  }
  // Floors A (Z 0, height 3, ×1) and B (Z 3, height 2.5, ×2).
  void dosPlantas() {
    a = planta("A", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    a->ponAtributoTexto("AlturaEspacios", "3");
    b = planta("B", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "A");
    b->ponAtributoTexto("AlturaEspacios", "2.5");
    b->ponAtributoTexto("Multiplicador", "2");
  }
  // The dialog accepts with the given mode and model floor.
  void aceptar(int modo, const std::string& igual = "Ninguna", const std::string& anterior = "Ninguna",
               int multiplicador = 1) {
    dialogos.responderPlanta = [=](PeticionPlantaNueva& pet) {
      pet.planta->ponAtributoTexto("PlantaIgual", igual);
      pet.planta->ponAtributoTexto("PlantaAnterior", anterior);
      pet.planta->ponAtributoTexto("Multiplicador", std::to_string(multiplicador));
      pet.planta->ponAtributoEntero("AceptarCosas", modo);
      return true;
    };
  }
  void pulsar(float x, float y) { editor->pulsarTecleado(static_cast<long>(x * 1000), static_cast<long>(y * 1000)); }
  static int numeroPlantas() { return Edificio::dameInstancia()->dameNumeroHijos(); }
  static Planta* plantaLlamada(const std::string& n) {
    return dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(n));
  }
  static std::vector<Espacio*> espacios(ObjetoBase* p) {
    std::vector<Espacio*> v;
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) v.push_back(e);
    return v;
  }
  static std::string atributo(ObjetoBase* o, const char* n) {
    std::string t;
    o->dameAtributoTexto(n, t);
    return t;
  }
  static int adiabaticos(ObjetoBase* espacio, const std::string& origen) {
    int n = 0;
    for (int i = 0; i < espacio->dameNumeroHijos(); ++i) {
      ObjetoBase* m = espacio->dameHijo(i);
      if (atributo(m, "TipoParamento") == "ADIABATICO" && atributo(m, "Origen") == origen) ++n;
    }
    return n;
  }

  DialogosEditorGrabados dialogos;
  std::unique_ptr<Editor3D> editor;
  Planta* a = nullptr;
  Planta* b = nullptr;
};

// --- Floors ------------------------------------------------------------------------------------

TEST_F(DibujoEdificioTest, LaPlantaNuevaProponeLasCotasYCancelarNoDejaNada) {
  dosPlantas();
  Editor3D& e = crear("A");
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  const int poligonos = bdPoligonos::dameInstancia()->dameNumeroHijos();
  dialogos.responderPlanta = [](PeticionPlantaNueva&) { return false; };
  e.dibujo().btnCrearPlanta1Click();
  const PeticionPlantaNueva& pet = dialogos.ultimaPlanta;
  EXPECT_EQ(pet.plantas, (std::vector<std::string>{"A", "B", "Ninguna"}));
  EXPECT_EQ(pet.cotas, (std::vector<std::string>{"3", "8", "0.000"}));
  EXPECT_EQ(numeroPlantas(), 2);
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), poligonos);
  EXPECT_EQ(e.listaPlantas(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(e.nombrePlantaActual(), "A");
  EXPECT_FALSE(e.control("btnCrearPlanta").abajo);
  EXPECT_FALSE(e.modo(Interruptor::Planta));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
}

TEST_F(DibujoEdificioTest, UnaPlantaDibujadaQuedaConTresVerticesYSeDescartaConDos) {
  dosPlantas();
  Editor3D& e = crear("A");
  aceptar(0);
  e.dibujo().btnCrearPlanta1Click();
  const std::string nueva = e.nombrePlantaActual();
  EXPECT_EQ(nueva.rfind("P", 0), 0u);
  EXPECT_TRUE(e.modo(Interruptor::Planta));
  EXPECT_TRUE(e.control("btnPoliLinea").abajo);
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::PoliLinea);
  for (auto [x, y] : Contorno{{20, 0}, {25, 0}, {25, 4}}) pulsar(x, y);
  ASSERT_NE(e.poligonoActual(), nullptr);
  EXPECT_EQ(e.poligonoActual()->dameNumeroVertices(), 3);
  e.dibujo().btnCrearPlanta1Click();
  EXPECT_FALSE(e.modo(Interruptor::Planta));
  EXPECT_FALSE(e.control("btnPoliLinea").habilitado);
  EXPECT_NE(plantaLlamada(nueva), nullptr);

  // Two clicks: the floor goes with its outline, the list shows its first.
  e.dibujo().btnCrearPlanta1Click();
  const std::string otra = e.nombrePlantaActual();
  const int poligonos = bdPoligonos::dameInstancia()->dameNumeroHijos();
  pulsar(30, 0);
  pulsar(35, 0);
  e.dibujo().btnCrearPlanta1Click();
  EXPECT_EQ(plantaLlamada(otra), nullptr);
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), poligonos - 1);
  EXPECT_EQ(e.nombrePlantaActual(), "A");
  EXPECT_EQ(e.textoListaPlantas(), "A");
  EXPECT_EQ(e.poligonoActual(), nullptr);
}

TEST_F(DibujoEdificioTest, LosModosDeCreacionTomanLaPlantaModelo) {
  dosPlantas();
  espacio(a, "SA", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  struct Caso {
    int modo;
    int espacios;
    bool dibujando;
  };
  for (const Caso& c : {Caso{1, 0, false}, Caso{3, 1, false}}) {
    Editor3D& e = crear("B");
    aceptar(c.modo, "A", "B");
    e.dibujo().btnCrearPlanta1Click();
    Planta* p = plantaLlamada(e.nombrePlantaActual());
    ASSERT_NE(p, nullptr) << c.modo;
    EXPECT_EQ(e.poligonoActual()->dameNumeroVertices(), 4) << c.modo;
    EXPECT_EQ(e.modo(Interruptor::Planta), c.dibujando) << c.modo;
    ASSERT_EQ(espacios(p).size(), static_cast<std::size_t>(c.espacios)) << c.modo;
    if (c.modo == 3) {
      Espacio* s = espacios(p)[0];
      EXPECT_EQ(s->dameNombre(), p->dameNombre() + "_E");
      EXPECT_EQ(atributo(s, "Poligono"), p->dameNombre() + "_E_Pol");
    }
  }

  // Mode 4: drawn, and the one space made when the outline is finished.
  Editor3D& e = crear("B");
  aceptar(4);
  e.dibujo().btnCrearPlanta1Click();
  EXPECT_TRUE(e.dibujo().plantaPendiente());
  for (auto [x, y] : Contorno{{40, 0}, {45, 0}, {45, 4}}) pulsar(x, y);
  Planta* p = plantaLlamada(e.nombrePlantaActual());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(espacios(p).empty());
  e.dibujo().btnCrearPlanta1Click();
  ASSERT_EQ(espacios(p).size(), 1u);
  EXPECT_EQ(espacios(p)[0]->dameNombre(), p->dameNombre() + "_E");
  EXPECT_FALSE(e.dibujo().plantaPendiente());
}

TEST_F(DibujoEdificioTest, ElModo2CopiaEspaciosMurosYVentanasYLosAdiabaticosDePlantasRepetidas) {
  dosPlantas();
  // A model space of 12 edges with a wall on edge 12, and a multiplied one.
  Contorno doce;
  for (int i = 0; i < 6; ++i) doce.push_back({static_cast<float>(i), static_cast<float>(i % 2)});
  for (int i = 5; i >= 0; --i) doce.push_back({static_cast<float>(i), static_cast<float>(5 + i % 2)});
  Espacio* modelo = espacio(b, "SB", doce);
  muro<ParedExterior>(modelo, "SB_E12", "ESPCO-V12");
  Espacio* repetido = espacio(b, "SR", {{6, 0}, {10, 0}, {10, 6}, {6, 6}});
  repetido->ponAtributoEntero("Multiplicado", 1);
  Espacio* abajo = espacio(a, "SA", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});

  Editor3D& e = crear("B");
  aceptar(2, "B", "A", 3);
  e.dibujo().btnCrearPlanta1Click();
  Planta* p = plantaLlamada(e.nombrePlantaActual());
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(e.modo(Interruptor::Planta));
  const std::vector<Espacio*> copias = espacios(p);
  ASSERT_EQ(copias.size(), 2u);
  Espacio* c0 = copias[0];
  EXPECT_EQ(c0->dameNombre().rfind(p->dameNombre() + "_E", 0), 0u);
  EXPECT_EQ(atributo(c0, "Altura"), "3") << "the new floor's space height";
  bool enLado12 = false;
  for (int i = 0; i < c0->dameNumeroHijos(); ++i)
    if (dynamic_cast<ParedExterior*>(c0->dameHijo(i))) enLado12 = atributo(c0->dameHijo(i), "Origen") == "ESPCO-V12";
  EXPECT_TRUE(enLado12) << "the wall of edge 12 lands on edge index 11";
  EXPECT_EQ(adiabaticos(c0, "SUELO"), 1);
  EXPECT_EQ(copias[1]->dameNumeroHijos(), 0) << "a multiplied space comes without walls";
  EXPECT_EQ(adiabaticos(abajo, "TECHO"), 1);

  // Multiplier 1 on both floors: no adiabatic element.
  b->ponAtributoTexto("Multiplicador", "1");
  aceptar(2, "B", "A", 1);
  e.dibujo().btnCrearPlanta1Click();
  Planta* q = plantaLlamada(e.nombrePlantaActual());
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(espacios(q).size(), 2u);
  EXPECT_EQ(adiabaticos(espacios(q)[0], "SUELO"), 0);
  EXPECT_EQ(adiabaticos(abajo, "TECHO"), 1);

  // Without a floor below the spaces come all the same, and the automatic
  // slabs give the space that is not multiplied its floor.
  aceptar(2, "B", "Ninguna", 1);
  e.dibujo().btnCrearPlanta1Click();
  Planta* r = plantaLlamada(e.nombrePlantaActual());
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(espacios(r).size(), 2u);
  EXPECT_NE(espacios(r)[0]->dameSuelo(), nullptr);
  EXPECT_EQ(espacios(r)[1]->dameSuelo(), nullptr);
}

// --- The vertex tools ---------------------------------------------------------------------------

TEST_F(DibujoEdificioTest, VerticesAnadidosInsertadosYBorrados) {
  Editor3D& e = crear();
  aceptar(0);
  e.dibujo().btnCrearPlanta1Click();
  for (auto [x, y] : Contorno{{0, 0}, {10, 0}, {10, 6}, {0, 6}}) pulsar(x, y);
  Poligono* pol = e.poligonoActual();
  ASSERT_EQ(pol->dameNumeroVertices(), 4);

  // Too close to a vertex: refused with its box.
  avisos.olvidar();
  pulsar(0.1f, 6.1f);
  EXPECT_EQ(pol->dameNumeroVertices(), 4);
  EXPECT_EQ(avisos.ultimo().texto, "El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente");

  // Insertion: a first click away from every vertex keeps picking; then the
  // vertex after vertex 0 goes in exactly where the second click is.
  e.dibujo().btnInsertarVerticeClick();
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::InsertarVertice);
  pulsar(5, 3);
  EXPECT_TRUE(e.dibujo().insertarVerticePrimerPaso());
  pulsar(0.2f, 0.1f);
  EXPECT_FALSE(e.dibujo().insertarVerticePrimerPaso());
  pulsar(5, 0.3f);
  ASSERT_EQ(pol->dameNumeroVertices(), 5);
  EXPECT_FLOAT_EQ(pol->dameX(1), 5);
  EXPECT_FLOAT_EQ(pol->dameY(1), 0.3f);
  EXPECT_TRUE(e.dibujo().insertarVerticePrimerPaso());
  pulsar(0, 0);
  avisos.olvidar();
  pulsar(5.1f, 0.3f);
  EXPECT_EQ(pol->dameNumeroVertices(), 5) << "within 0.2 m of vertex 1";
  EXPECT_EQ(avisos.cuantos(), 1u);

  // Deletion of the vertex under the point (the floor has no spaces).
  e.dibujo().btnBorrarClick();
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::BorrarVertices);
  avisos.responder(plataforma::Respuesta::Si);
  pulsar(5, 0.3f);
  EXPECT_EQ(pol->dameNumeroVertices(), 4);
}

TEST_F(DibujoEdificioTest, ElAvisoDeVerticesA29Y30) {
  Editor3D& e = crear();
  aceptar(0);
  e.dibujo().btnCrearPlanta1Click();
  for (int i = 0; i < 29; ++i) pulsar(static_cast<float>(i), static_cast<float>(i % 2));
  ASSERT_EQ(e.poligonoActual()->dameNumeroVertices(), 29);
  avisos.olvidar();
  pulsar(29, 1);
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.vistos().front().texto.rfind("Ha definido un elemento con 30 vértices.", 0), 0u);
  EXPECT_EQ(e.poligonoActual()->dameNumeroVertices(), 30);
  avisos.olvidar();
  pulsar(30, 0);
  ASSERT_GE(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.vistos().front().texto.rfind("Ha definido un elemento con más de 30 vértices.", 0), 0u);
}

// --- Spaces ------------------------------------------------------------------------------------------

TEST_F(DibujoEdificioTest, EspaciosEmpezadosCerradosYDescartados) {
  construirDosPlantas();
  Editor3D& e = crear("P1");
  // Refused while a floor is being drawn.
  e.control("btnCrearPlanta").abajo = true;
  e.dibujo().btnCrearEspacioClick();
  EXPECT_EQ(avisos.ultimo().texto, "Termine de crear la Planta antes de crear un nuevo Espacio");
  EXPECT_FALSE(e.modo(Interruptor::Espacio));
  e.control("btnCrearPlanta").abajo = false;

  const std::size_t antes = espacios(p1).size();
  e.dibujo().btnCrearEspacioClick();
  EXPECT_TRUE(e.modo(Interruptor::Espacio));
  const std::string primero = e.nombreEspacioActual();
  EXPECT_EQ(primero.rfind("P1_E", 0), 0u);
  ObjetoBase* primerEspacio = p1->buscarPorNombre(primero);
  ASSERT_NE(e.poligonoActual(), nullptr);
  EXPECT_EQ(e.poligonoActual()->dameNombre().rfind(primero + "_Poligono", 0), 0u);
  EXPECT_EQ(espacios(p1).size(), antes + 1);
  // Two points, then "Nuevo Elemento": that space goes, the next begins.
  pulsar(0, 10);
  pulsar(4, 10);
  e.btnNuevoElementoClick();
  EXPECT_EQ(espacios(p1).size(), antes + 1) << "the first went, the next began";
  const std::string segundo = e.nombreEspacioActual();
  EXPECT_NE(p1->buscarPorNombre(segundo), nullptr);
  (void)primerEspacio;
  for (auto [x, y] : Contorno{{0, 10}, {4, 10}, {4, 14}}) pulsar(x, y);
  // With its third vertex the space's surface is in view, half transparent.
  const poligono* registro = escena3D.buscarPoligono(p1->buscarPorNombre(segundo)->dameCodigoUnico());
  ASSERT_NE(registro, nullptr);
  EXPECT_TRUE(registro->enEscena);
  EXPECT_TRUE(registro->superficie.enVista);
  EXPECT_DOUBLE_EQ(registro->superficie.opacidad, 0.5);
  e.btnNuevoElementoClick();
  EXPECT_NE(p1->buscarPorNombre(segundo), nullptr) << "three vertices keep it";
  // The tool switched off at once deletes the space just begun.
  const std::string tercero = e.nombreEspacioActual();
  e.dibujo().btnCrearEspacioClick();
  EXPECT_FALSE(e.modo(Interruptor::Espacio));
  EXPECT_FALSE(e.control("btnPoliLinea").habilitado);
  EXPECT_EQ(p1->buscarPorNombre(tercero), nullptr);
  EXPECT_EQ(espacios(p1).size(), antes + 1);
}

TEST_F(DibujoEdificioTest, UnEspacioLlamadoUnSaludoConservaSuNombre) {
  construirDosPlantas();
  Defectos::dameInstancia()->nombresAutomaticos = false;
  Editor3D::Entorno entorno;
  editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos, entorno);
  editor->entorno().pedirNombre = [](std::string& n) {
    n = "Un saludo";
    return true;
  };
  editor->ponerListaPlantas();
  editor->ponTextoListaPlantas("P1");
  editor->cbListaPlantasChange();
  editor->dibujo().btnCrearEspacioClick();
  const std::string nombre = editor->nombreEspacioActual();
  EXPECT_EQ(nombre.rfind("Un saludo", 0), 0u);
  for (auto [x, y] : Contorno{{0, 10}, {4, 10}, {4, 14}}) pulsar(x, y);
  editor->btnFinClick();
  ASSERT_NE(p1->buscarPorNombre(nombre), nullptr);
  EXPECT_EQ(editor->nombreEspacioActual(), nombre);
  EXPECT_FALSE(editor->modo(Interruptor::Espacio));
  Defectos::dameInstancia()->nombresAutomaticos = true;
}

TEST_F(DibujoEdificioTest, AjusteAVerticesYAristas) {
  construirDosPlantas();
  Editor3D& e = crear("P2");
  // The floor's own vertex comes before a space's and the floor below's.
  struct Caso {
    float x, y;
    bool ajusta;
    float xa, ya;
  };
  const Caso casos[] = {
      {0.2f, 0.3f, true, 0, 0},      // P2's outline vertex
      {5.1f, 0.2f, true, 5, 0},      // a vertex of P1's space (floor below)
      {10.2f, 3.0f, true, 10, 3.0f},  // on P2's vertical edge x = 10
      {20, 20, false, 20, 20},
  };
  for (const Caso& c : casos) {
    float x = c.x, y = c.y;
    EXPECT_EQ(e.dibujo().ajustarAVertice(x, y), c.ajusta) << c.x << " " << c.y;
    EXPECT_NEAR(x, c.xa, 1e-4) << c.x << " " << c.y;
    EXPECT_NEAR(y, c.ya, 1e-4) << c.x << " " << c.y;
  }

  // Floor vertex before space vertex, line ends (never a window's anchor),
  // and the floor's own edges left out while a floor is drawn.
  espacio(p2, "S4", {{0.4f, 0.3f}, {3, 0.3f}, {3, 3}});
  struct Orden {
    const char* nombre;
    float x, y;
    int tipoLinea;
    bool dibujandoPlanta;
    bool ajusta;
    float xa, ya;
  };
  const Orden ordenes[] = {
      {"floor vertex before a nearer space vertex", 0.25f, 0.25f, 0, false, true, 0, 0},
      {"a space vertex", 3.1f, 3.1f, 0, false, true, 3, 3},
      {"a line end", 1.1f, 1.2f, 0, false, true, 1, 1},
      {"a window anchor's end is no point", 1.1f, 1.2f, 2, false, false, 1.1f, 1.2f},
      {"the floor's own edge", 10.2f, 3, 0, false, true, 10, 3},
  };
  for (const Orden& c : ordenes) {
    linea->tipoLinea = c.tipoLinea;
    e.ponModo(Interruptor::Planta, c.dibujandoPlanta);
    float x = c.x, y = c.y;
    EXPECT_EQ(e.dibujo().ajustarAVertice(x, y), c.ajusta) << c.nombre;
    EXPECT_NEAR(x, c.xa, 1e-4) << c.nombre;
    EXPECT_NEAR(y, c.ya, 1e-4) << c.nombre;
  }
  linea->tipoLinea = 0;
  // On the lowest floor, its own edge is the only one near; not while it is
  // being drawn.
  Editor3D& abajo = crear("P1");
  for (bool dibujando : {false, true}) {
    abajo.ponModo(Interruptor::Planta, dibujando);
    float x = 10.2f, y = 3;
    EXPECT_EQ(abajo.dibujo().ajustarAVertice(x, y), !dibujando) << dibujando;
    EXPECT_NEAR(x, dibujando ? 10.2f : 10, 1e-4);
  }

  // Edge fitting against a vertical, a flat and a sloped edge.
  Poligono tri("T");
  for (auto [x, y] : Contorno{{0, 0}, {4, 0}, {4, 4}}) tri.anadirVertice(x, y);
  struct Arista {
    float x, y;
    bool ajusta;
    float xa, ya;
  };
  const Arista aristas[] = {
      {4.0005f, 2, true, 4, 2},   // vertical: x takes the edge's
      {2, 0.0001f, true, 2, 0},   // flat: y takes the edge's
      {2, 2.0f, true, 2, 2},      // on the slope y = x: its own foot
      {2.1f, 1.9f, true, 2, 2},   // beside the slope: the perpendicular foot
      {1, 3, false, 1, 3},        // inside, on no edge
  };
  for (const Arista& c : aristas) {
    float x = c.x, y = c.y;
    EXPECT_EQ(editor3d::ajustarAArista(x, y, tri), c.ajusta) << c.x << " " << c.y;
    EXPECT_NEAR(x, c.xa, 1e-3);
    EXPECT_NEAR(y, c.ya, 1e-3);
  }
}

TEST_F(DibujoEdificioTest, EnUnaPlantaGiradaElDibujoQuedaDondeSePulsa) {
  // A building with a reference point and a new floor turned and moved:
  // what is drawn on it stands where the points are given, and the
  // snapping finds its outline where it stands.
  Edificio::dameInstancia()->ponAtributoReal("XRef", 4);
  Editor3D& e = crear();
  dialogos.responderPlanta = [](PeticionPlantaNueva& pet) {
    for (auto [a, v] : {std::pair{"PlantaIgual", "Ninguna"}, {"PlantaAnterior", "Ninguna"}, {"Azimuth", "30"},
                        {"X", "2"}, {"Y", "1"}})
      pet.planta->ponAtributoTexto(a, v);
    pet.planta->ponAtributoEntero("AceptarCosas", 0);
    return true;
  };
  auto cerca = [](const std::vector<Point3>& v, const Contorno& esperado) {
    if (v.size() != esperado.size()) return ::testing::AssertionFailure() << v.size() << " points";
    for (std::size_t i = 0; i < v.size(); ++i)
      if (std::hypot(v[i].x - esperado[i].first, v[i].y - esperado[i].second) > 1e-3)
        return ::testing::AssertionFailure() << "point " << i << " at " << v[i].x << ", " << v[i].y;
    return ::testing::AssertionSuccess();
  };
  e.dibujo().btnCrearPlanta1Click();
  Planta* p = plantaLlamada(e.nombrePlantaActual());
  ASSERT_NE(p, nullptr);
  const Contorno suelo{{10, 10}, {20, 10}, {20, 16}, {10, 16}};
  for (auto [x, y] : suelo) pulsar(x, y);
  e.dibujo().btnCrearPlanta1Click();
  EXPECT_TRUE(cerca(p->dameCoordenadas()->damePuntos(), suelo));

  struct Caso {
    float x, y, xa, ya;
  };
  for (const Caso& c : {Caso{10.2f, 10.1f, 10, 10}, Caso{15, 10.1f, 15, 10}, Caso{19.9f, 13, 20, 13}}) {
    float x = c.x, y = c.y;
    EXPECT_TRUE(e.dibujo().ajustarAVertice(x, y)) << c.x << " " << c.y;
    EXPECT_NEAR(x, c.xa, 1e-3) << c.x << " " << c.y;
    EXPECT_NEAR(y, c.ya, 1e-3) << c.x << " " << c.y;
  }

  // A space on it, with a vertex inserted and one deleted.
  e.dibujo().btnCrearEspacioClick();
  Espacio* s = dynamic_cast<Espacio*>(p->buscarPorNombre(e.nombreEspacioActual()));
  ASSERT_NE(s, nullptr);
  for (auto [x, y] : Contorno{{10, 10}, {15, 10}, {15, 16}}) pulsar(x, y);
  EXPECT_TRUE(cerca(s->dameCoordenadas()->damePuntos(), {{10, 10}, {15, 10}, {15, 16}}));
  e.dibujo().btnInsertarVerticeClick();
  pulsar(15, 10);
  pulsar(15, 13);
  EXPECT_TRUE(cerca(s->dameCoordenadas()->damePuntos(), {{10, 10}, {15, 10}, {15, 13}, {15, 16}}));
  e.dibujo().btnBorrarClick();
  avisos.responder(plataforma::Respuesta::Si);
  pulsar(15, 10);
  EXPECT_TRUE(cerca(s->dameCoordenadas()->damePuntos(), {{10, 10}, {15, 13}, {15, 16}}));
  float x = 15.1f, y = 13.1f;
  EXPECT_TRUE(e.dibujo().ajustarAVertice(x, y));
  EXPECT_NEAR(x, 15, 1e-3);
  EXPECT_NEAR(y, 13, 1e-3);
}

// --- Walls and "Fin" ----------------------------------------------------------------------------------

TEST_F(DibujoEdificioTest, MurosDeUnaPlantaDeDosEspacios) {
  Planta* p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  Espacio* s1 = espacio(p, "E1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
  Espacio* s2 = espacio(p, "E2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
  Espacio* corto = espacio(p, "E3", {{0, 8}, {2, 8}});
  (void)corto;
  Editor3D& e = crear("P");
  pruebas::ArbolMostrado arbol(e);
  e.dibujo().btnCrearMurosClick();
  EXPECT_TRUE(arbol.alDia());
  EXPECT_EQ(p->buscarPorNombre("E3"), nullptr) << "an outline of two vertices goes";
  int interiores = 0, exteriores = 0;
  for (Espacio* s : {s1, s2})
    for (int i = 0; i < s->dameNumeroHijos(); ++i) {
      if (dynamic_cast<ParedInterior*>(s->dameHijo(i))) ++interiores;
      if (dynamic_cast<ParedExterior*>(s->dameHijo(i))) ++exteriores;
    }
  EXPECT_EQ(exteriores, 6);
  EXPECT_GE(interiores, 1) << "the shared edge is a partition";

  // Without a floor: the message.
  Editor3D& sin = crear();
  sin.dibujo().btnCrearMurosClick();
  EXPECT_EQ(avisos.ultimo().texto, "Debe seleccionar una planta para crear los cerramientos");
}

TEST_F(DibujoEdificioTest, FinTerminaLaPlantaYLasHerramientas) {
  Editor3D& e = crear();
  aceptar(0);
  e.dibujo().btnCrearPlanta1Click();
  const std::string nueva = e.nombrePlantaActual();
  pulsar(0, 0);
  e.btnFinClick();
  EXPECT_EQ(plantaLlamada(nueva), nullptr);
  EXPECT_EQ(numeroPlantas(), 0);
  EXPECT_EQ(e.nombrePlantaActual(), "");
  for (const char* b : {"btnCrearPlanta", "btnPoliLinea", "btnCrearEspacio"}) EXPECT_FALSE(e.control(b).abajo) << b;
  EXPECT_EQ(e.pulsacionActiva(), std::nullopt);

  // "Nuevo Elemento" on a finished outline keeps the floor and starts the next.
  pruebas::ArbolMostrado arbol(e);
  e.dibujo().btnCrearPlanta1Click();
  const std::string primera = e.nombrePlantaActual();
  for (auto [x, y] : Contorno{{0, 0}, {5, 0}, {5, 5}}) pulsar(x, y);
  e.btnNuevoElementoClick();
  EXPECT_TRUE(arbol.alDia());
  EXPECT_NE(plantaLlamada(primera), nullptr);
  EXPECT_NE(e.nombrePlantaActual(), primera);
  EXPECT_TRUE(e.modo(Interruptor::Planta));
}

}  // namespace
