// The plan editor's tools one by one, each driven through its own gestures
// on an editor whose picture is recorded and whose window is a set of fake
// answers: which tool holds each button, that a tool whose button is up
// takes no gesture, and what each asks of the window.
#include <string>
#include <vector>

#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/HerramientaContorno.h"
#include "editors/plan2d/HerramientaLineas.h"
#include "editors/plan2d/HerramientaRegla.h"
#include "editors/plan2d/HerramientaSombras.h"
#include "editors/plan2d/HerramientaVentanas.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"

namespace {

using H = Herramienta;

class HerramientasPlantaTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
    planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    editor.activar();
  }
  // Plan point to image pixel at grid size 1 and zoom 1.
  static int px(float x) { return 300 + static_cast<int>(x * 10); }
  static int py(float y) { return 300 - static_cast<int>(y * 10); }
  static Point3 punto(float x, float y) { return Point3(x, y, 0); }
  std::vector<HerramientaPlanta*> herramientas() {
    return {&editor.contorno(), &editor.lineas(), &editor.sombras(), &editor.ventanas(), &editor.regla()};
  }
  static int numeroLineas() { return bdLineas::dameInstancia()->dameNumeroHijos(); }
  static int numeroSombras() { return bdSombras::dameInstancia()->dameNumeroHijos(); }

  pruebas::SuperficieGrabada superficie;
  EditorPlanta editor{superficie};
};

TEST_F(HerramientasPlantaTest, CadaBotonEsDeUnaSolaHerramienta) {
  struct Caso {
    H boton;
    int herramienta;  // its index in herramientas()
  };
  const Caso casos[] = {{H::CrearEspacio, 0}, {H::Rectangulo, 0}, {H::PoliLinea, 0}, {H::Desplaza, 0},
                        {H::Borra, 0},        {H::Linea, 1},      {H::LineaCubierta, 1}, {H::DefCubierta, 1},
                        {H::Sombra, 2},       {H::Ventana, 3},    {H::Regla, 4},         {H::Ejes, 4}};
  ASSERT_EQ(std::size(casos), static_cast<std::size_t>(kHerramientas));
  const std::vector<HerramientaPlanta*> hs = herramientas();
  for (const Caso& c : casos) {
    for (std::size_t i = 0; i < hs.size(); ++i)
      EXPECT_EQ(hs[i]->boton(c.boton) != nullptr, static_cast<int>(i) == c.herramienta)
          << static_cast<int>(c.boton) << " " << i;
    // The editor's button is the tool's own.
    editor.ponPulsado(c.boton, true);
    EXPECT_TRUE(*hs[static_cast<std::size_t>(c.herramienta)]->boton(c.boton));
    editor.ponPulsado(c.boton, false);
    EXPECT_FALSE(*hs[static_cast<std::size_t>(c.herramienta)]->boton(c.boton));
  }
}

// With every button up no tool takes a press, a band or a release, and
// nothing is made; the ruler takes them while a plan is being calibrated.
TEST_F(HerramientasPlantaTest, SinSuBotonNoTomaElGesto) {
  for (HerramientaPlanta* h : herramientas()) {
    if (h == &editor.contorno()) continue;  // it remembers every press, and takes none
    EXPECT_FALSE(h->pulsar(px(1), py(1), punto(1, 1)));
    EXPECT_FALSE(h->conBanda());
    EXPECT_FALSE(h->soltar(px(4), py(1), punto(4, 1)));
  }
  EXPECT_FALSE(editor.contorno().pulsar(px(1), py(1), punto(1, 1)));
  EXPECT_FALSE(editor.contorno().arrastrar(px(2), py(1)));
  EXPECT_FALSE(editor.contorno().soltar(px(4), py(1), punto(4, 1)));
  EXPECT_EQ(numeroLineas(), 0);
  EXPECT_EQ(numeroSombras(), 0);

  editor.regla().calibrar();
  EXPECT_TRUE(editor.regla().pulsar(px(1), py(1), punto(1, 1)));
  EXPECT_TRUE(editor.regla().conBanda());
}

// A roof line: begun at the press, its band drawn from its start, its ends'
// levels asked of the window at the release; a stroke shorter than a marker
// leaves no line.
TEST_F(HerramientasPlantaTest, LaLineaDeCubiertaPideSusCotas) {
  HerramientaLineas& lineas = editor.lineas();
  int preguntas = 0;
  editor.presentacion.cotas = [&](float& z0, float& z1) {
    ++preguntas;
    z0 = 3;
    z1 = 4.5f;
    return true;
  };
  editor.ponPulsado(H::LineaCubierta, true);
  ASSERT_TRUE(lineas.pulsar(px(2), py(2), punto(2, 2)));
  ASSERT_FALSE(lineas.enCurso().empty());
  EXPECT_TRUE(lineas.conBanda());
  lineas.banda(px(5), py(2));
  EXPECT_TRUE(superficie.contiene({"lapiz 255 1 continuo", "mover 320 280", "linea 350 280"}));
  EXPECT_TRUE(lineas.soltar(px(5), py(2), punto(5, 2)));
  EXPECT_TRUE(lineas.enCurso().empty());
  EXPECT_FALSE(lineas.conBanda());
  ASSERT_EQ(numeroLineas(), 1);
  auto* l = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameHijo(0));
  EXPECT_EQ(l->tipoLinea, 1);
  EXPECT_EQ(preguntas, 1);
  EXPECT_FLOAT_EQ(l->inicio.z, 3);
  EXPECT_FLOAT_EQ(l->fin.z, 4.5f);
  EXPECT_FALSE(l->enConstruccion);

  lineas.pulsar(px(7), py(2), punto(7, 2));
  lineas.soltar(px(7), py(2), punto(7.1f, 2));
  EXPECT_EQ(numeroLineas(), 1);
  EXPECT_EQ(preguntas, 1);
  // An empty project forgets a line begun.
  lineas.pulsar(px(7), py(2), punto(7, 2));
  lineas.reiniciar();
  EXPECT_TRUE(lineas.enCurso().empty());
}

// A shade takes the name the window gives when names are not automatic, and
// its button goes up at the release; one that cannot extend goes.
TEST_F(HerramientasPlantaTest, LaSombraTomaElNombreDeLaVentana) {
  HerramientaSombras& sombras = editor.sombras();
  Defectos::dameInstancia()->nombresAutomaticos = false;
  editor.presentacion.nombre = [](std::string& n) {
    n = "Valla";
    return true;
  };
  editor.ponPulsado(H::Sombra, true);
  ASSERT_TRUE(sombras.pulsar(px(1), py(1), punto(1, 1)));
  EXPECT_TRUE(sombras.conBanda());
  EXPECT_TRUE(sombras.soltar(px(4), py(1), punto(4, 1)));
  EXPECT_FALSE(editor.pulsado(H::Sombra));
  ASSERT_EQ(numeroSombras(), 1);
  EXPECT_EQ(bdSombras::dameInstancia()->dameHijo(0)->dameNombre(), "Valla");

  // A name another shade holds is refused with its box (two shades of one
  // name reopened as one), as is one holding a double quote (it ended the
  // name in its record): the shade keeps its own name.
  for (const char* tecleado : {"Valla", "Valla \"alta\""}) {
    SCOPED_TRACE(tecleado);
    editor.presentacion.nombre = [tecleado](std::string& n) {
      n = tecleado;
      return true;
    };
    const int antes = numeroSombras();
    avisos.olvidar();
    editor.ponPulsado(H::Sombra, true);
    ASSERT_TRUE(sombras.pulsar(px(1), py(2), punto(1, 2)));
    EXPECT_TRUE(sombras.soltar(px(4), py(2), punto(4, 2)));
    ASSERT_EQ(numeroSombras(), antes + 1);
    const std::string nombre = bdSombras::dameInstancia()->dameHijo(antes)->dameNombre();
    EXPECT_NE(nombre, "Valla");
    EXPECT_EQ(nombre.find('"'), std::string::npos) << nombre;
    EXPECT_EQ(avisos.cuantos(), 1u);
  }

  editor.ponPulsado(H::Sombra, true);
  editor.presentacion.nombre = nullptr;
  sombras.pulsar(px(2), py(2), punto(2, 2));
  sombras.soltar(px(2), py(2), punto(2, 2));
  EXPECT_EQ(numeroSombras(), 3);
}

// The calibration hands the window the measured pixels and takes the grid
// size it answers; below 10 pixels it asks for the points again.  The
// ruler tells the distance and goes up.
TEST_F(HerramientasPlantaTest, LaReglaMideYCalibra) {
  HerramientaRegla& regla = editor.regla();
  std::vector<float> medidas;
  editor.presentacion.calibrar = [&](float& g, float d) {
    medidas.push_back(d);
    g = 10 * 10 / d;
    return true;
  };
  regla.calibrar();
  regla.pulsar(100, 100, punto(0, 0));
  regla.soltar(105, 100, punto(0, 0));
  EXPECT_TRUE(regla.calibrando());
  EXPECT_TRUE(medidas.empty());
  regla.pulsar(100, 100, punto(0, 0));
  regla.banda(300, 100);
  EXPECT_TRUE(superficie.contiene({"lapiz 255 1 continuo", "mover 100 100", "linea 300 100"}));
  regla.soltar(300, 100, punto(0, 0));
  EXPECT_FALSE(regla.calibrando());
  EXPECT_EQ(medidas, std::vector<float>{200});
  EXPECT_FLOAT_EQ(editor.tamCuadricula(), 0.5f);
  EXPECT_EQ(editor.textoTamCuadricula, "0.5000");

  avisos.olvidar();
  editor.ponPulsado(H::Regla, true);
  regla.pulsar(100, 100, punto(0, 0));
  regla.soltar(300, 100, punto(0, 0));
  EXPECT_FALSE(editor.pulsado(H::Regla));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La distancia entre los dos puntos vale: 10.00 m.\n");
  EXPECT_EQ(medidas.size(), 1u);
}

// A polyline closed by a press on its first vertex (a few pixels off) adds
// no vertex, so no wall of no length follows: the polyline ends; a press
// on its last vertex adds none either.
TEST_F(HerramientasPlantaTest, CerrarLaPolilineaEnSuPrimerVerticeNoLoRepite) {
  HerramientaContorno& contorno = editor.contorno();
  editor.elegirPlanta("P1");  // (0, 0), (10, 0), (10, 6), (0, 6)
  ASSERT_EQ(editor.nVertices(), 4);
  editor.ponPulsado(H::PoliLinea, true);
  ASSERT_TRUE(contorno.pulsar(px(0) + 2, py(6), punto(0.2f, 6)));
  EXPECT_EQ(editor.nVertices(), 4);
  ASSERT_TRUE(contorno.pulsar(px(-3), py(3), punto(-3, 3)));
  EXPECT_EQ(editor.nVertices(), 5);
  ASSERT_TRUE(contorno.pulsar(px(0) + 2, py(0) - 2, punto(0.2f, 0.2f)));
  EXPECT_EQ(editor.nVertices(), 5);
  EXPECT_EQ(editor.poligonoActual()->dameNumeroVertices(), 5);
  EXPECT_FALSE(editor.pulsado(H::PoliLinea));
  EXPECT_FALSE(contorno.pulsar(px(3), py(3), punto(3, 3)));
  EXPECT_EQ(editor.nVertices(), 5);
}

// The polyline's press is the outline's next vertex, the one chosen; an
// empty project forgets it.
TEST_F(HerramientasPlantaTest, ElContornoAnadeVerticesYReiniciarLosOlvida) {
  HerramientaContorno& contorno = editor.contorno();
  editor.elegirPlanta("P1");
  editor.ponPulsado(H::PoliLinea, true);
  const int antes = editor.nVertices();
  ASSERT_TRUE(contorno.pulsar(px(3), py(3), punto(3, 3)));
  EXPECT_EQ(editor.nVertices(), antes + 1);
  EXPECT_EQ(contorno.verticeSeleccionado(), antes + 1);
  EXPECT_EQ(editor.verticeSeleccionado(), antes + 1);
  contorno.reiniciar();
  EXPECT_EQ(editor.verticeSeleccionado(), 0);
}

}  // namespace
