// The plan editor's commands on the model: floors, spaces, the kinds of
// edges, floors and ceilings, the line, shade and window gestures, roof
// lines and the filling of the roof view.
#include "editors/plan2d/EditorPlanta.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editors/DialogosEditor.h"
#include "model/project/Defectos.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"

namespace {

using H = Herramienta;
using plataforma::Respuesta;

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  o->dameAtributoTexto(a, t);
  return t;
}

float real(ObjetoBase* o, const char* a) {
  float v = 0;
  o->dameAtributoReal(a, v);
  return v;
}

// The elements of a space as "<type> <Origen>", in child order.
std::vector<std::string> elementos(Espacio* e) {
  std::vector<std::string> v;
  for (int i = 0; i < e->dameNumeroHijos(); ++i)
    v.push_back(std::to_string(e->dameHijo(i)->dameTipo()) + " " + atributo(e->dameHijo(i), "Origen"));
  return v;
}

std::vector<Linea*> lineas() {
  std::vector<Linea*> v;
  bdLineas* l = bdLineas::dameInstancia();
  for (int i = 0; i < l->dameNumeroHijos(); ++i) v.push_back(dynamic_cast<Linea*>(l->dameHijo(i)));
  return v;
}

class ComandosPlantaTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
    Edificio::dameInstancia();
  }
  // Plan point to image pixel at the editor's grid size (zoom 1).
  int px(float x) const { return 300 + static_cast<int>(std::lround(x * 10 / editor.tamCuadricula())); }
  int py(float y) const { return 300 - static_cast<int>(std::lround(y * 10 / editor.tamCuadricula())); }
  void arrastrar(float x0, float y0, float x1, float y1) {
    editor.pulsar(BotonRaton::Izquierdo, false, px(x0), py(y0));
    editor.mover(true, px((x0 + x1) / 2), py((y0 + y1) / 2));
    editor.mover(true, px(x1), py(y1));
    editor.soltar(BotonRaton::Izquierdo, false, px(x1), py(y1));
  }
  // The right button over a plan point: the menu of what lies there.
  void menuEn(float x, float y) { editor.soltar(BotonRaton::Derecho, false, px(x), py(y)); }

  pruebas::SuperficieGrabada superficie;
  EditorPlanta editor{superficie};
  DialogosEditorGrabados dialogos;
};

// --- Floors ------------------------------------------------------------------------

TEST_F(ComandosPlantaTest, PlantasNuevasConSusCotasYCancelar) {
  editor.activar();
  editor.crearPlanta();
  // The first floor of an empty building: only "Ninguna", preselected.
  EXPECT_EQ(dialogos.ultimaPlanta.plantas, (std::vector<std::string>{"Ninguna"}));
  EXPECT_EQ(dialogos.ultimaPlanta.cotas, (std::vector<std::string>{"0.000"}));
  EXPECT_EQ(dialogos.ultimaPlanta.preseleccion, "Ninguna");
  const std::string primera = editor.plantaActual();
  ASSERT_FALSE(primera.empty());
  Planta* p = hijoDeTipo<Planta>(Edificio::existente(), primera);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(atributo(p, "Poligono"), editor.poligonoActual()->dameNombre());
  EXPECT_EQ(editor.listaEspacios(), (std::vector<std::string>{""}));

  // The second: the first proposes its top, Z + height x multiplier.
  p->ponAtributoTexto("Multiplicador", "2");
  editor.crearPlanta();
  EXPECT_EQ(dialogos.ultimaPlanta.plantas, (std::vector<std::string>{primera, "Ninguna"}));
  EXPECT_EQ(dialogos.ultimaPlanta.cotas, (std::vector<std::string>{"6", "0.000"}));
  EXPECT_EQ(dialogos.ultimaPlanta.preseleccion, "");
  EXPECT_EQ(editor.listaPlantas().size(), 2u);

  // Cancel leaves the building, the lists and the counter as they were.
  const int hijos = Edificio::existente()->dameNumeroHijos();
  const int poligonos = bdPoligonos::dameInstancia()->dameNumeroHijos();
  const int contador = editor.contadorPlantas();
  const std::string actual = editor.plantaActual();
  dialogos.responderPlanta = [](PeticionPlantaNueva&) { return false; };
  editor.crearPlanta();
  EXPECT_EQ(Edificio::existente()->dameNumeroHijos(), hijos);
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), poligonos);
  EXPECT_EQ(editor.contadorPlantas(), contador);
  EXPECT_EQ(editor.listaPlantas().size(), 2u);
  EXPECT_EQ(editor.plantaActual(), actual);
}

TEST_F(ComandosPlantaTest, PlantaQueTomaContornoEspaciosMurosYVentanasDeSuModelo) {
  // The model floor: a 50 x 6 m outline whose bottom side has 101
  // vertices, so that its right side is edge 100.
  pruebas::Contorno c;
  for (int i = 0; i <= 100; ++i) c.push_back({0.5f * i, 0});
  c.push_back({50, 6});
  c.push_back({0, 6});
  Planta* p1 = planta("P1", "0", c);
  p1->ponAtributoTexto("PlantaAnterior", "Ninguna");
  Espacio* s1 = espacio(p1, "S1", c);
  auto* sur = muro<ParedExterior>(s1, "S1_PE1", "ESPCO-V1");
  auto* v = new Ventana("S1_V");
  sur->anadirHijo(v);
  v->ponAtributoTexto("Anchura", "1.5");
  v->ponAtributoTexto("X", "2");
  muro<ParedExterior>(s1, "S1_PE101", "ESPCO-V101");
  muro<ParedInterior>(s1, "S1_Med", "ESPCO-V102");
  muro<ParedContactoTerreno>(s1, "S1_PCT", "ESPCO-V103");
  muro<ParedExterior>(s1, "S1_Cubierta", "TECHO");
  editor.activar();

  dialogos.responderPlanta = [](PeticionPlantaNueva& pet) {
    pet.planta->ponAtributoTexto("PlantaAnterior", "P1");
    pet.planta->ponAtributoTexto("PlantaIgual", "P1");
    pet.planta->ponAtributoEntero("AceptarCosas", 2);
    return true;
  };
  editor.crearPlanta();
  Planta* nueva = hijoDeTipo<Planta>(Edificio::existente(), editor.plantaActual());
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(editor.poligonoActual() ? 0 : 1, 0);
  ASSERT_EQ(nueva->dameNumeroHijos(), 1);
  auto* copia = dynamic_cast<Espacio*>(nueva->dameHijo(0));
  // The walls on the edges, edge 100 read whole; ground contact is not
  // taken over; an interior floor over the floor below.
  EXPECT_EQ(elementos(copia),
            (std::vector<std::string>{"3 ESPCO-V1", "3 ESPCO-V101", "5 ESPCO-V102", "5 SUELO"}));
  ASSERT_EQ(copia->dameHijo(0)->dameNumeroHijos(), 1);
  EXPECT_FLOAT_EQ(real(copia->dameHijo(0)->dameHijo(0), "Anchura"), 1.5f);
  EXPECT_EQ(editor.listaEspacios(), (std::vector<std::string>{"", copia->dameNombre()}));
  // The roof of the space below gave way to an interior ceiling.
  EXPECT_EQ(elementos(s1), (std::vector<std::string>{"3 ESPCO-V1", "3 ESPCO-V101", "5 ESPCO-V102",
                                                    "6 ESPCO-V103", "5 TECHO"}));
  Poligono* contorno = hijoDeTipo<Poligono>(bdPoligonos::dameInstancia(), atributo(nueva, "Poligono"));
  ASSERT_NE(contorno, nullptr);
  EXPECT_EQ(contorno->dameNumeroVertices(), 103);

  // Mode 3: the outline and one space equal to the floor.
  dialogos.responderPlanta = [](PeticionPlantaNueva& pet) {
    pet.planta->ponAtributoTexto("PlantaAnterior", "P1");
    pet.planta->ponAtributoTexto("PlantaIgual", "P1");
    pet.planta->ponAtributoEntero("AceptarCosas", 3);
    return true;
  };
  editor.crearPlanta();
  Planta* tercera = hijoDeTipo<Planta>(Edificio::existente(), editor.plantaActual());
  ASSERT_NE(tercera, nullptr);
  EXPECT_EQ(tercera->dameNumeroHijos(), 1);
  EXPECT_EQ(editor.listaEspacios().size(), 2u);
}

TEST_F(ComandosPlantaTest, EliminarPlanta) {
  construirDosPlantas();
  editor.activar();
  editor.elegirPlanta("P1");
  // P2 stands on P1: refused, nothing changes.
  editor.eliminarPlanta();
  EXPECT_EQ(avisos.ultimo().texto, "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antes P2");
  EXPECT_NE(hijoDeTipo<Planta>(Edificio::existente(), "P1"), nullptr);

  // P2 goes with its spaces and its lines only, after the question.
  Linea* otra = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameItem(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO)));
  otra->nombrePlanta = "P2";
  editor.elegirPlanta("P2");
  avisos.responder(Respuesta::No);
  editor.eliminarPlanta();
  EXPECT_NE(hijoDeTipo<Planta>(Edificio::existente(), "P2"), nullptr);
  editor.eliminarPlanta();
  EXPECT_EQ(hijoDeTipo<Planta>(Edificio::existente(), "P2"), nullptr);
  EXPECT_EQ(hijoDeTipo<Poligono>(bdPoligonos::dameInstancia(), "S3_Pol"), nullptr);
  EXPECT_EQ(lineas(), (std::vector<Linea*>{linea}));
  EXPECT_EQ(editor.plantaActual(), "P1");
  EXPECT_EQ(editor.listaPlantas(), (std::vector<std::string>{"P1"}));

  // The level box and the two facts about floors.
  editor.cambiarCota("1.5");
  EXPECT_FLOAT_EQ(p1->dameZ(), 1.5f);
  p1->ponAtributoTexto("PlantaAnterior", "Ninguna");
  EXPECT_TRUE(editor.esPlantaBaja("P1"));
  EXPECT_FALSE(editor.hayPlantaSiguiente());
}

// A lower floor the upper one does not name as its previous floor (the
// examples name none) goes as its spaces would one by one: the space over
// it kept its slabs naming the spaces that were gone (the engine stopped
// on them) and now stands on an exterior floor.
TEST_F(ComandosPlantaTest, UnaPlantaEliminadaNoQuedaComoVecinaDeLaDeEncima) {
  construirDosPlantas();
  p2->ponAtributoTexto("PlantaAnterior", "");
  s3->calcularSuelos("P1");
  const auto nombra = [](Espacio* e, const std::string& vecino) {
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (atributo(e->dameHijo(i), "Vecino") == vecino) return true;
    return false;
  };
  ASSERT_TRUE(nombra(s3, "S1") && nombra(s3, "S2"));
  editor.activar();
  editor.elegirPlanta("P1");
  editor.eliminarPlanta();
  ASSERT_EQ(hijoDeTipo<Planta>(Edificio::existente(), "P1"), nullptr);
  EXPECT_FALSE(nombra(s3, "S1") || nombra(s3, "S2"));
  int suelos = 0;
  for (int i = 0; i < s3->dameNumeroHijos(); ++i)
    if (auto* m = dynamic_cast<Muro*>(s3->dameHijo(i)); m && m->dameTipo() == 3 && m->estaEnCotaPlanta()) ++suelos;
  EXPECT_GE(suelos, 1);
}

// --- Spaces ------------------------------------------------------------------------

TEST_F(ComandosPlantaTest, EspacioNuevoYSuEliminacion) {
  Planta* p = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  p->ponAtributoTexto("AlturaEspacios", "2.7");
  editor.activar();
  editor.pulsarHerramienta(H::CrearEspacio);
  ASSERT_EQ(editor.espacioActual(), "P1_E01");
  EXPECT_TRUE(editor.pulsado(H::PoliLinea));
  EXPECT_TRUE(editor.pulsado(H::CrearEspacio));
  Espacio* e = hijoDeTipo<Espacio>(p, "P1_E01");
  EXPECT_FLOAT_EQ(e->dameAltura(), 2.7f);
  EXPECT_EQ(editor.poligonoActual()->dameNombre(), atributo(e, "Poligono"));
  // The right button while it is drawn starts the next one.
  editor.soltar(BotonRaton::Derecho, false, px(1), py(1));
  EXPECT_EQ(editor.espacioActual(), "P1_E02");
  // The button again toggles the command off.
  editor.pulsarHerramienta(H::CrearEspacio);
  EXPECT_FALSE(editor.pulsado(H::PoliLinea));
  EXPECT_FALSE(editor.pulsado(H::CrearEspacio));

  editor.ponTipoEspacio("No habitable");
  EXPECT_EQ(atributo(hijoDeTipo<Espacio>(p, "P1_E02"), "TipoEspacio"), "No habitable");
  editor.eliminarEspacio();
  EXPECT_EQ(hijoDeTipo<Espacio>(p, "P1_E02"), nullptr);
  EXPECT_EQ(editor.espacioActual(), "");
  EXPECT_EQ(editor.poligonoActual()->dameNombre(), "P1_Pol");
  EXPECT_EQ(editor.listaEspacios(), (std::vector<std::string>{"", "P1_E01"}));
}

// A space deleted in the plan editor leaves nothing that names it, as in
// the 3D view: its neighbour's partition became a wall naming a space that
// was gone (the engine stopped on it), the space above kept its slab over
// it, and the space below was left without a ceiling.
TEST_F(ComandosPlantaTest, UnEspacioEliminadoNoQuedaComoVecino) {
  construirDosPlantas();
  auto* particion = dynamic_cast<ParedInterior*>(s1->buscarPorNombre("S1_I1"));
  ASSERT_NE(particion, nullptr);
  particion->ponAtributoTexto("Vecino", "S2");
  p2->ponAtributoTexto("PlantaAnterior", "");
  s3->calcularSuelos("P1");
  const auto nombran = [](Espacio* e, const std::string& vecino) {
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (atributo(e->dameHijo(i), "Vecino") == vecino) return true;
    return false;
  };
  ASSERT_TRUE(nombran(s3, "S2"));
  editor.activar();
  editor.elegirPlanta("P1");
  editor.elegirEspacio("S2");
  editor.eliminarEspacio();
  ASSERT_EQ(hijoDeTipo<Espacio>(p1, "S2"), nullptr);
  EXPECT_FALSE(nombran(s1, "S2"));
  EXPECT_FALSE(nombran(s3, "S2"));
  ASSERT_NE(s1->dameMuroDelContorno(1), nullptr);
  EXPECT_EQ(s1->dameMuroDelContorno(1)->dameTipo(), 3);
}

// The plan editor's walls are the 3D view's (tests/editing/MurosTest.cpp):
// here, that the command reaches them and adds the floors and ceilings.
// The space touches its floor's outline along the bottom side only: its
// other edges face no space, and are façades too.
TEST_F(ComandosPlantaTest, MurosSuelosYTechosPorNivel) {
  Planta* p = planta("P0", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  p->ponAtributoTexto("PlantaAnterior", "Ninguna");
  Espacio* s = espacio(p, "S0", {{1, 0}, {4, 0}, {4, 3}, {1, 3}});
  editor.activar();
  editor.elegirPlanta("P0");
  editor.crearMuros();
  const std::vector<std::string> abajo = {"3 ESPCO-V1", "3 ESPCO-V2", "3 ESPCO-V3", "3 ESPCO-V4", "6 SUELO"};
  EXPECT_EQ(elementos(s), abajo);
  // Twice adds nothing.
  editor.crearMuros();
  EXPECT_EQ(elementos(s), abajo);
  // On a floor above: interior floors, and interior ceilings below.
  Planta* arriba = planta("PA", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "P0");
  Espacio* e = espacio(arriba, "SA", {{1, 1}, {4, 1}, {4, 3}, {1, 3}});
  editor.elegirPlanta("PA");
  editor.crearMuros();
  EXPECT_EQ(elementos(e).back(), "5 SUELO");
  std::vector<std::string> conTecho = abajo;
  conTecho.push_back("5 TECHO");
  EXPECT_EQ(elementos(s), conTecho);
}

// --- Kinds ----------------------------------------------------------------------------

TEST_F(ComandosPlantaTest, TiposDeBordeSueloYTecho) {
  Planta* p = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  p->ponAtributoTexto("PlantaAnterior", "Ninguna");
  Espacio* e = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
  editor.activar();
  editor.elegirPlanta("P1");
  editor.crearMuros();
  editor.elegirEspacio("S1");
  ObjetoBase* sur = e->dameMuroDelContorno(0);
  ASSERT_NE(sur, nullptr);
  const std::string nombre = sur->dameNombre();
  auto* v = new Ventana("VS");
  sur->anadirHijo(v);

  // "Exterior" over the south wall keeps it, windows and all, and opens it.
  menuEn(2.5f, 0);
  editor.definirContorno("ParedExterior");
  ASSERT_EQ(e->dameMuroDelContorno(0), sur);
  EXPECT_EQ(sur->dameNumeroHijos(), 1);
  EXPECT_EQ(dialogos.abiertos.back(), "elemento " + nombre);

  // "Medianera" puts one interior wall there in place of the generated one.
  menuEn(2.5f, 0);
  editor.definirContorno("ParedInterior");
  EXPECT_EQ(elementos(e),
            (std::vector<std::string>{"3 ESPCO-V3", "3 ESPCO-V4", "3 ESPCO-V2", "6 SUELO", "5 ESPCO-V1"}));

  struct Caso {
    bool suelo;
    const char* clase;
    int tipo;
  };
  for (Caso c : {Caso{true, "SueloInterior", 5}, Caso{true, "SueloExterior", 3}, Caso{true, "Suelo", 6},
                 Caso{false, "TechoExterior", 3}, Caso{false, "TechoInterior", 5},
                 Caso{false, "TechoTerreno", 6}, Caso{false, "TechoTerreno", 6}}) {
    if (c.suelo)
      editor.definirSuelo(c.clase);
    else
      editor.definirTecho(c.clase);
    Muro* m = c.suelo ? e->dameSuelo() : e->dameTecho();
    ASSERT_NE(m, nullptr) << c.clase;
    EXPECT_EQ(m->dameTipo(), c.tipo) << c.clase;
  }
  EXPECT_EQ(elementos(e).size(), 6u);
  EXPECT_TRUE(editor.tieneTechoPropio());
  // "Cubierta" leaves the ceiling and draws roof lines.
  Muro* techo = e->dameTecho();
  editor.cubierta();
  EXPECT_EQ(e->dameTecho(), techo);
  EXPECT_TRUE(editor.pulsado(H::LineaCubierta));
}

// --- Gestures ---------------------------------------------------------------------------

TEST_F(ComandosPlantaTest, SombrasPorSuDireccion) {
  planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  editor.activar();
  struct Caso {
    float dx, dy, azimut;
  };
  // The bearing of the drag plus 90 degrees.
  for (Caso c : {Caso{3, 0, 180}, Caso{0, 3, 90}, Caso{-2, 2, 45}, Caso{-2, -2, 315}, Caso{-3, 0, 0}}) {
    editor.pulsarHerramienta(H::Sombra);
    arrastrar(1, 1, 1 + c.dx, 1 + c.dy);
    EXPECT_FALSE(editor.pulsado(H::Sombra));
    bdSombras* sombras = bdSombras::dameInstancia();
    ObjetoBase* s = sombras->dameHijo(sombras->dameNumeroHijos() - 1);
    EXPECT_NEAR(real(s, "Azimuth"), c.azimut, 1e-3) << c.dx << " " << c.dy;
    EXPECT_NEAR(real(s, "Anchura"), std::hypot(c.dx, c.dy), 1e-4);
    EXPECT_FLOAT_EQ(real(s, "Altura"), 5);
    EXPECT_FLOAT_EQ(real(s, "X"), 1);
  }
  // A click makes none.
  const int antes = bdSombras::dameInstancia()->dameNumeroHijos();
  editor.pulsarHerramienta(H::Sombra);
  arrastrar(2, 2, 2, 2);
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), antes);

  // The shade menu: edit opens its dialog, delete takes it out of the scene.
  ObjetoBase* ultima = bdSombras::dameInstancia()->dameHijo(antes - 1);
  const std::string nombre = ultima->dameNombre();
  editor.soltar(BotonRaton::Derecho, false, px(-0.5f), py(1));
  ASSERT_EQ(editor.ultimoMenu().tipo, MenuContextual::Tipo::Sombra);
  EXPECT_EQ(editor.sombraSeleccionada(), nombre);
  editor.editarSeleccion();
  EXPECT_EQ(dialogos.abiertos.back(), "sombra " + nombre);
  escena.olvidar();
  editor.eliminarSeleccion();
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), antes - 1);
  EXPECT_FALSE(escena.operaciones().empty());
}

TEST_F(ComandosPlantaTest, VentanaArrastradaSobreUnMuro) {
  Planta* p = planta("P1", "0", {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
  Espacio* e = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
  Defectos::dameInstancia()->VTIPO = "Doble";
  // 1 pixel is 2 mm.
  editor.mostrarEditor(0, 0.02f);
  editor.elegirPlanta("P1");
  editor.elegirEspacio("S1");
  editor.pulsarHerramienta(H::Ventana);
  // Without a default overhang none is written.
  for (auto [x0, x1] : {std::pair{2.04f, 3.26f}, {3.26f, 2.04f}}) {
    arrastrar(x0, 0, x1, 0);
    ASSERT_NE(e->dameMuroDelContorno(0), nullptr);
    Muro* muro = e->dameMuroDelContorno(0);
    ASSERT_EQ(muro->dameNumeroHijos(), 1);
    ObjetoBase* v = muro->dameHijo(0);
    EXPECT_FLOAT_EQ(real(v, "X"), 2.0f) << x0;
    EXPECT_FLOAT_EQ(real(v, "Anchura"), 1.2f) << x0;
    EXPECT_EQ(atributo(v, "Hueco"), "Doble");
    EXPECT_FLOAT_EQ(real(v, "longOD"), 0);
    EXPECT_TRUE(editor.pulsado(H::Ventana));
    // The next drag makes the same window the other way.
    if (x0 < x1) muro->eliminarHijo(v);
  }
  Muro* muro = e->dameMuroDelContorno(0);
  // The overhang of the defaults goes into "longOD".
  Defectos::dameInstancia()->VlongOD = 0.5f;
  arrastrar(1, 0, 2, 0);
  ASSERT_EQ(muro->dameNumeroHijos(), 2);
  EXPECT_FLOAT_EQ(real(muro->dameHijo(1), "longOD"), 0.5f);
  // A window the wall cannot hold, past the wall's end or over another of
  // its windows, is refused with the reason (the calculation refused it),
  // and no marker line is left.
  for (auto [x0, x1] : {std::pair{4.0f, 7.0f}, {2.5f, 3.5f}}) {
    SCOPED_TRACE(x0);
    const std::size_t marcas = lineas().size();
    avisos.olvidar();
    arrastrar(x0, 0, x1, 0);
    EXPECT_EQ(muro->dameNumeroHijos(), 2);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_NE(avisos.ultimo().texto.find(x0 == 4.0f ? "no cabe en su cerramiento" : "se solapan"),
              std::string::npos)
        << avisos.ultimo().texto;
    EXPECT_EQ(lineas().size(), marcas);
  }
  // Away from every edge: refused naming the space and the nearest side,
  // and no marker line is left.
  const std::size_t marcas = lineas().size();
  arrastrar(2, 2, 3, 2);
  ASSERT_GT(avisos.cuantos(), 0u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Imposible situar la ventana.\nUna ventana se dibuja sobre un lado del espacio \"S1\": pulse a menos de 5 "
            "píxeles de ese lado y arrastre a lo largo de él. El lado más cercano, de V1 a V2, queda a 1000 píxeles.");
  EXPECT_EQ(lineas().size(), marcas);
}

// The window tool picks a side within 5 pixels of the pointer, whatever the
// scale and the zoom; a press on another space's side says to choose it.
TEST_F(ComandosPlantaTest, LaVentanaTomaElLadoAPocosPixeles) {
  Planta* p = planta("P1", "0", {{0, 0}, {8, 0}, {8, 4}, {0, 4}});
  Espacio* s1 = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 4}, {0, 4}});
  espacio(p, "S2", {{5, 0}, {8, 0}, {8, 4}, {5, 4}});
  editor.mostrarEditor(0, 0.1f);
  editor.elegirPlanta("P1");
  editor.elegirEspacio("S1");
  std::string paso = "100";
  editor.cambiarPasoZoom(paso);
  editor.pulsarHerramienta(H::Ventana);
  // A vertical drag beside the side x = 0 (V4 to V1), `fuera` image pixels
  // to its left, at zoom z.
  struct Caso {
    float z;
    int fuera;
    bool toma;
  };
  int hechas = 0;
  float y = 0.2f;
  for (Caso c : {Caso{1, 4, true}, Caso{1, 6, false}, Caso{2, 4, true}, Caso{2, 6, false}, Caso{4, 5, true}}) {
    SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.fuera));
    while (editor.vista().factorZoom < c.z) editor.aumentarZoom();
    const float z = editor.vista().factorZoom;
    const int x = static_cast<int>(px(0) * z) - c.fuera;
    avisos.olvidar();
    editor.pulsar(BotonRaton::Izquierdo, false, x, static_cast<int>(py(y) * z));
    editor.mover(true, x, static_cast<int>(py(y + 0.3f) * z));
    editor.soltar(BotonRaton::Izquierdo, false, x, static_cast<int>(py(y + 0.5f) * z));
    Muro* muro = s1->dameMuroDelContorno(3);
    hechas += c.toma;
    EXPECT_EQ(muro ? muro->dameNumeroHijos() : 0, hechas);
    if (c.toma) {
      EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
      y += 0.7f;
    } else {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_NE(avisos.ultimo().texto.find("El lado más cercano, de V4 a V1, queda a " + std::to_string(c.fuera) +
                                           " píxeles."),
                std::string::npos)
          << avisos.ultimo().texto;
    }
  }
  // The side at x = 8 is S2's only.
  const float z = editor.vista().factorZoom;
  avisos.olvidar();
  editor.pulsar(BotonRaton::Izquierdo, false, static_cast<int>(px(8) * z), static_cast<int>(py(1) * z));
  editor.soltar(BotonRaton::Izquierdo, false, static_cast<int>(px(8) * z), static_cast<int>(py(2) * z));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("El lado pulsado es del espacio \"S2\": elíjalo antes en \"Espacio\"."),
            std::string::npos)
      << avisos.ultimo().texto;
}

// A line's end attaches to no line of a floor the editor does not show.
TEST_F(ComandosPlantaTest, UnaLineaNoSeAjustaALaDeOtraPlanta) {
  planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  planta("P9", "9", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  Linea* otra = lineaDeCubierta();
  otra->inicio = {8, 0, 0};
  otra->fin = {8, 5, 0};
  otra->nombrePlanta = "P9";
  editor.activar();
  editor.elegirPlanta("P1");
  editor.pulsarHerramienta(H::LineaCubierta);
  arrastrar(8.1f, 3, 9.5f, 3);
  Linea* l = lineas().back();
  ASSERT_NE(l, otra);
  EXPECT_EQ(l->estado0, Linea::kLibre);
  EXPECT_NEAR(l->inicio.x, 8.1f, 1e-4);
}

TEST_F(ComandosPlantaTest, LineasAuxiliaresYDeCubierta) {
  planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  editor.activar();
  // An auxiliary line across another is split where they cross, and so is
  // the line it crosses.
  editor.pulsarHerramienta(H::Linea);
  arrastrar(2, 1, 2, 5);
  arrastrar(1, 3, 4, 3);
  ASSERT_EQ(lineas().size(), 4u);
  for (Linea* l : lineas()) EXPECT_EQ(l->tipoLinea, 0);
  EXPECT_FLOAT_EQ(lineas()[0]->fin.y, 3);
  EXPECT_FLOAT_EQ(lineas()[1]->fin.x, 2);
  // A click is no line; a line never snaps to itself.
  arrastrar(6, 1, 6, 1);
  EXPECT_EQ(lineas().size(), 4u);

  // Roof lines are not split; their ends attach to the outline's side and
  // to another roof line, never to an auxiliary line.
  editor.pulsarHerramienta(H::LineaCubierta);
  EXPECT_FALSE(editor.pulsado(H::Linea));
  arrastrar(7, 0, 7, 5);
  Linea* primera = lineas().back();
  EXPECT_EQ(primera->tipoLinea, 1);
  EXPECT_EQ(primera->estado0, Linea::kAjustado);
  EXPECT_FLOAT_EQ(primera->inicio.y, 0);
  arrastrar(7.1f, 3, 9, 3);
  Linea* segunda = lineas().back();
  EXPECT_EQ(lineas().size(), 6u);
  EXPECT_EQ(segunda->estado0, Linea::kAjustado);
  EXPECT_FLOAT_EQ(segunda->inicio.x, 7);
  arrastrar(2.1f, 4, 2.5f, 5.5f);
  EXPECT_EQ(lineas().back()->estado0, Linea::kLibre);
  // A roof line across another roof line splits neither.
  arrastrar(6, 1.5f, 8.5f, 1.5f);
  EXPECT_EQ(lineas().size(), 8u);
  EXPECT_FLOAT_EQ(primera->fin.y, 5);

  // The line menu: the heights of a roof line, and its deletion.
  editor.soltar(BotonRaton::Derecho, false, px(7), py(2));
  ASSERT_EQ(editor.ultimoMenu().tipo, MenuContextual::Tipo::Linea);
  EXPECT_EQ(editor.lineaSeleccionada(), primera->dameNombre());
  editor.presentacion.cotas = [](float& z0, float& z1) {
    z0 = 3;
    z1 = 4.5f;
    return true;
  };
  editor.editarSeleccion();
  EXPECT_FLOAT_EQ(primera->inicio.z, 3);
  EXPECT_FLOAT_EQ(primera->fin.z, 4.5f);
  editor.eliminarSeleccion();
  const std::vector<Linea*> quedan = lineas();
  EXPECT_EQ(quedan.size(), 7u);
  EXPECT_EQ(std::count(quedan.begin(), quedan.end(), primera), 0);
}

// --- The roof view -------------------------------------------------------------------------

TEST_F(ComandosPlantaTest, DefinirCubiertaLlenaLaVistaUnaVez) {
  construirDosPlantas();
  Linea* cubierta = lineaDeCubierta();
  std::vector<std::string> mostradas;
  editor.presentacion.mostrarCubiertas = [&](const std::string& p) { mostradas.push_back(p); };
  editor.activar();
  editor.elegirPlanta("P2");
  editor.pulsarHerramienta(H::DefCubierta);
  editor.pulsarHerramienta(H::DefCubierta);
  EXPECT_EQ(mostradas, (std::vector<std::string>{"P2", "P2"}));
  EXPECT_FALSE(editor.pulsado(H::DefCubierta));
  // One set of markers: the floor's one space and the roof line's ends.
  EXPECT_EQ(escena.marcadores().size(), 1u);
  EXPECT_EQ(escena.marcadores().count(s3->dameCodigoUnico()), 1u);
  EXPECT_EQ(escena.esferas().size(), 1u);
  EXPECT_EQ(escena.esferas().count(cubierta->dameCodigoUnico()), 1u);

  // Another floor empties the view first; the line menu's delete takes
  // the spheres out.
  editor.elegirPlanta("P1");
  editor.pulsarHerramienta(H::DefCubierta);
  EXPECT_EQ(escena.marcadores().count(s3->dameCodigoUnico()), 0u);
  EXPECT_EQ(escena.marcadores().size(), 2u);
  EXPECT_TRUE(escena.esferas().empty());
  EXPECT_EQ(editor.plantaCubiertas(), "P1");
}

}  // namespace
