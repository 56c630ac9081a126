// The 2D editor without its window: the transform, the floor and space
// selection, the vertex grid, the drawing (recorded and in pixels), the
// outline tools, the context menu, the ruler, the plan and its calibration.
#include "editors/plan2d/EditorPlanta.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>

#include "core/Poligono.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"
#include "model/project/Defectos.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using pruebas::Contorno;
using H = Herramienta;
namespace fs = std::filesystem;

using pruebas::SuperficieGrabada;

class EditorPlantaTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EdificioPrueba::SetUp();
  }
  // The floor P1 (10 × 6 m) with the space S1 (0..5 × 0..6), and the floor
  // P0 without spaces.
  void dosPlantas() {
    Planta* p1 = planta("P1", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    espacio(p1, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    planta("P0", "0", {{0, 0}, {8, 0}, {8, 4}});
  }
  std::vector<std::string> filas(EditorPlanta& e) {
    std::vector<std::string> f;
    for (int i = 0; i < e.rejilla().filas(); ++i)
      f.push_back(e.rejilla().celda(i, 0) + " " + e.rejilla().celda(i, 1) + " " + e.rejilla().celda(i, 2));
    return f;
  }
  static std::vector<std::pair<float, float>> vertices(const Poligono* p) {
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < p->dameNumeroVertices(); ++i) v.emplace_back(p->dameX(i), p->dameY(i));
    return v;
  }
  static QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }
  void clic(EditorPlanta& e, int x, int y) {
    e.pulsar(BotonRaton::Izquierdo, false, x, y);
    e.soltar(BotonRaton::Izquierdo, false, x, y);
  }
  void arrastrar(EditorPlanta& e, int x0, int y0, int x1, int y1) {
    e.pulsar(BotonRaton::Izquierdo, false, x0, y0);
    e.mover(true, (x0 + x1) / 2, (y0 + y1) / 2);
    e.mover(true, x1, y1);
    e.soltar(BotonRaton::Izquierdo, false, x1, y1);
  }
};

TEST(VistaPlano, MundoYPantalla) {
  EXPECT_EQ(redondearDecena(-15), -10);
  EXPECT_EQ(redondearDecena(299), 290);
  VistaPlano v;
  v.derivar(605, 609);
  EXPECT_EQ(v.anchoLienzo, 600);
  EXPECT_EQ(v.origenX, 300);
  EXPECT_EQ(v.origenY, 300);
  struct Caso {
    float g;
    int x, y;
  };
  for (Caso c : {Caso{1.0f, 310, 280}, Caso{0.5f, 320, 260}}) {
    v.tamCuadricula = c.g;
    EXPECT_EQ(v.mundoAPantalla("X", 1.0f), c.x) << c.g;
    EXPECT_EQ(v.mundoAPantalla("Y", 2.0f), c.y) << c.g;
  }
  v.tamCuadricula = 1.0f;
  v.factorZoom = 2.0f;
  EXPECT_FLOAT_EQ(v.pantallaAMundo("X", 620), 1.0f);
  EXPECT_FLOAT_EQ(v.pantallaAMundo("Y", 560), 2.0f);
  EXPECT_FLOAT_EQ(v.pantallaAMundo("Z", 7), 7.0f);
  EXPECT_EQ(v.mundoAPantalla("Z", 7.9f), 7);
}

TEST_F(EditorPlantaTest, SeleccionDePlantaYEspacio) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  // An empty building: both combos empty, nothing drawn but the background.
  Edificio::dameInstancia();
  e.activar();
  EXPECT_TRUE(e.listaPlantas().empty());
  EXPECT_TRUE(e.listaEspacios().empty());
  EXPECT_EQ(e.poligonoActual(), nullptr);
  EXPECT_EQ(filas(e), (std::vector<std::string>{"Vértices   X   Y", "V1  "}));

  dosPlantas();
  e.activar();
  EXPECT_EQ(e.listaPlantas(), (std::vector<std::string>{"P0", "P1"}));
  EXPECT_EQ(e.plantaActual(), "P0");
  EXPECT_TRUE(e.listaEspacios().empty());

  e.elegirPlanta("P1");
  EXPECT_EQ(e.textoCota, "3.0");
  EXPECT_EQ(e.listaEspacios(), (std::vector<std::string>{"", "S1"}));
  EXPECT_EQ(e.espacioActual(), "");
  EXPECT_EQ(e.nVertices(), 4);
  EXPECT_EQ(filas(e)[1], "V1 0.000 0.000");
  EXPECT_EQ(filas(e)[5], "V5  ");

  e.elegirEspacio("S1");
  EXPECT_EQ(e.poligonoActual()->dameNombre(), "S1_Pol");
  // The selected space is drawn red last; green while the floor is shown.
  EXPECT_TRUE(s.contiene({"lapiz 255 3 continuo"}));

  // The same choice again does nothing: no redraw.
  const std::size_t antes = s.grabado.operaciones().size();
  e.elegirEspacio("S1");
  e.elegirPlanta("P1");
  EXPECT_EQ(s.grabado.operaciones().size(), antes);

  // A name the model no longer holds keeps the selection.
  e.elegirEspacio("S9");
  e.elegirPlanta("P9");
  EXPECT_EQ(e.espacioActual(), "S1");
  EXPECT_EQ(e.plantaActual(), "P1");

  // The empty entry: the floor outline again, drawn blue on top.
  e.elegirEspacio("");
  EXPECT_EQ(e.poligonoActual()->dameNombre(), "P1_Pol");

  // A floor without spaces: no space entries at all, the floor outline.
  e.elegirPlanta("P0");
  EXPECT_TRUE(e.listaEspacios().empty());
  EXPECT_EQ(e.espacioActual(), "");
  EXPECT_EQ(e.poligonoActual()->dameNombre(), "P0_Pol");
  EXPECT_EQ(e.rejilla().filas(), 5);

  // The outline removed by another window: none is current, and a tool
  // finds nothing to change.
  Poligono* contorno = e.poligonoActual();
  bdPoligonos::dameInstancia()->quitarHijo(contorno);
  delete contorno;
  EXPECT_EQ(e.poligonoActual(), nullptr);
  e.pulsarHerramienta(H::Rectangulo);
  arrastrar(e, 100, 100, 200, 150);
  e.redibujar();

  // No floor: nothing current.
  e.elegirPlanta("");
  EXPECT_EQ(e.poligonoActual(), nullptr);
  EXPECT_EQ(e.nVertices(), 0);
}

TEST_F(EditorPlantaTest, RejillaYTamanoDeCuadricula) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  e.elegirPlanta("P1");
  // "abc" in a cell: selecting it shows message 17 and changes nothing.
  e.rejilla().ponCelda(2, 1, "abc");
  const std::size_t antes = s.grabado.operaciones().size();
  EXPECT_FALSE(e.seleccionarCelda(2, 1));
  EXPECT_EQ(avisos.ultimo().texto, "El valor que introdujo no es válido para este campo.\n");
  EXPECT_EQ(s.grabado.operaciones().size(), antes);
  EXPECT_EQ(e.rejilla().celda(2, 1), "abc");
  // The grid check stops at that cell.
  EXPECT_FALSE(e.validarRejillaVertices());
  EXPECT_EQ(e.filaActual, 2);

  // A typed vertex in the entry row: Enter makes it the fifth vertex.
  e.rejilla().ponCelda(2, 1, "10");
  e.rejilla().ponCelda(5, 1, "5,5");
  e.rejilla().ponCelda(5, 2, "8");
  e.introEnRejilla();
  EXPECT_EQ(e.nVertices(), 5);
  EXPECT_EQ(vertices(e.poligonoActual()).back(), (std::pair<float, float>{5.5f, 8.0f}));
  EXPECT_EQ(filas(e).back(), "V6  ");

  // The grid size: out of range gives 1.0 after the conversion's message.
  struct Caso {
    const char* texto;
    float g;
    std::size_t mensajes;
  };
  for (Caso c : {Caso{"0", 1.0f, 1}, Caso{"1000", 1.0f, 1}, Caso{"0.5", 0.5f, 0}}) {
    avisos.olvidar();
    e.cambiarTamCuadricula(c.texto);
    EXPECT_FLOAT_EQ(e.tamCuadricula(), c.g) << c.texto;
    EXPECT_FLOAT_EQ(Defectos::dameInstancia()->TamCuad, c.g) << c.texto;
    EXPECT_EQ(avisos.cuantos(), c.mensajes) << c.texto;
  }
}

TEST_F(EditorPlantaTest, DibujoEnPixeles) {
  SuperficiePlano s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  e.elegirPlanta("P1");
  e.redibujar();
  QImage img = s.imagen();
  ASSERT_EQ(img.size(), QSize(600, 600));
  EXPECT_EQ(img.pixel(300, 5), rgb(0, 0, 0));     // the vertical axis
  EXPECT_EQ(img.pixel(10, 10), rgb(0, 0, 0));     // a grid dot
  EXPECT_EQ(img.pixel(15, 15), rgb(255, 255, 255));
  EXPECT_EQ(img.pixel(380, 240), rgb(0, 0, 255));  // the floor's top edge, blue
  EXPECT_EQ(img.pixel(320, 300), rgb(0, 0, 255));

  // The up arrow: the axis at row 290, the outline 10 pixels up.
  e.moverEjes(0, -10);
  EXPECT_EQ(e.vista().origenY, 290);
  img = s.imagen();
  EXPECT_EQ(img.pixel(5, 290), rgb(0, 0, 0));
  EXPECT_EQ(img.pixel(380, 230), rgb(0, 0, 255));
  EXPECT_NE(img.pixel(380, 240), rgb(0, 0, 255));
}

TEST_F(EditorPlantaTest, SombraYLineasDibujadas) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  bdSombras* sombras = bdSombras::dameInstancia();
  ObjetoBase* sombra = sombras->dameItem(sombras->crearHijo("Sombra", Sombra::TIPO));
  sombra->ponAtributoReal("Anchura", 2);
  sombra->ponAtributoReal("Azimuth", 0);
  bdLineas* lineas = bdLineas::dameInstancia();
  auto* linea = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
  linea->inicio = {1, 1, 0};
  linea->fin = {2, 1, 0};
  linea->nombrePlanta = "P0";
  linea->enConstruccion = false;
  e.redibujar();
  // Azimuth 0, width 2 at the origin: 20 pixels to the left, maroon.
  EXPECT_TRUE(s.contiene({"lapiz 128 3 continuo", "mover 300 300", "linea 280 300"}));
  // The auxiliary line of the floor: dotted blue, red end marks.
  EXPECT_TRUE(s.contiene({"lapiz 16711680 1 discontinuo", "mover 310 290", "linea 320 290", "lapiz 255 8 continuo"}));
  // A line of another floor is not drawn.
  linea->nombrePlanta = "P1";
  s.grabado = plataforma::LienzoGrabado();
  e.redibujar();
  EXPECT_FALSE(s.contiene({"mover 310 290", "linea 320 290"}));
}

TEST_F(EditorPlantaTest, RectanguloEnLasDosDirecciones) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  using V = std::vector<std::pair<float, float>>;
  struct Caso {
    int x, y;
    V esperado;
  };
  for (const Caso& c : {Caso{200, 50, V{{-20, 20}, {-10, 20}, {-10, 25}, {-20, 25}}},
                        Caso{200, 150, V{{-20, 20}, {-20, 15}, {-10, 15}, {-10, 20}}}}) {
    e.pulsarHerramienta(H::Rectangulo);
    ASSERT_TRUE(e.pulsado(H::Rectangulo));
    arrastrar(e, 100, 100, c.x, c.y);
    EXPECT_EQ(vertices(e.poligonoActual()), c.esperado) << c.y;
    EXPECT_FALSE(e.pulsado(H::Rectangulo));
    EXPECT_EQ(e.rejilla().filas(), 6);
  }
  // The rubber band was a red frame from the press to the pointer.
  EXPECT_TRUE(s.contiene({"mover 100 100", "linea 200 100", "linea 200 150", "linea 100 150", "linea 100 100"}));
  // Without a floor the tool does not stay down.
  e.elegirPlanta("");
  e.pulsarHerramienta(H::Rectangulo);
  EXPECT_FALSE(e.pulsado(H::Rectangulo));
}

TEST_F(EditorPlantaTest, PolilineaAjustaAlContornoDeLaPlanta) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  e.elegirPlanta("P1");
  e.elegirEspacio("S1");
  // S1's outline emptied: the polyline gives it its vertices.
  e.poligonoActual()->ponAtributoTexto("Numero puntos", "0");
  e.mostrarVertices();
  e.pulsarHerramienta(H::PoliLinea);
  // 0.4 m from the floor's vertex (10, 6): on it; the others where pressed.
  clic(e, 404, 240);  // (10.4, 6)
  clic(e, 300, 300);
  clic(e, 350, 250);
  EXPECT_EQ(vertices(e.poligonoActual()),
            (std::vector<std::pair<float, float>>{{10, 6}, {0, 0}, {5, 5}}));
  EXPECT_TRUE(e.pulsado(H::PoliLinea));
  // Past the radius (0.6 m) the press stays where it is.
  clic(e, 306, 300);
  EXPECT_EQ(vertices(e.poligonoActual()).back(), (std::pair<float, float>{0.6f, 0}));
  EXPECT_EQ(filas(e).back(), "V5  ");

  // The right button raises it (the menu of the press is shown).
  e.soltar(BotonRaton::Derecho, false, 350, 250);
  EXPECT_FALSE(e.pulsado(H::PoliLinea));
}

TEST_F(EditorPlantaTest, BorrarYDesplazarVertices) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  e.elegirPlanta("P1");
  e.pulsarHerramienta(H::Borra);
  // At 100 pixels a metre: 1.42 m from (0, 0) nothing; 1.40 m, that vertex goes.
  e.cambiarTamCuadricula("0.1");
  clic(e, 442, 300);
  EXPECT_EQ(e.nVertices(), 4);
  clic(e, 440, 300);
  EXPECT_EQ(vertices(e.poligonoActual()), (std::vector<std::pair<float, float>>{{10, 0}, {10, 6}, {0, 6}}));
  EXPECT_EQ(filas(e), (std::vector<std::string>{"Vértices   X   Y", "V1 10.000 0.000", "V2 10.000 6.000",
                                                "V3 0.000 6.000", "V4  "}));
  e.cambiarTamCuadricula("1");

  // Ties take the later row: (5, 6) is as far from (10, 6) as from (0, 6).
  e.pulsarHerramienta(H::Desplaza);
  EXPECT_FALSE(e.pulsado(H::Borra));
  arrastrar(e, 350, 240, 330, 220);
  EXPECT_EQ(e.verticeSeleccionado(), 3);
  EXPECT_EQ(vertices(e.poligonoActual()), (std::vector<std::pair<float, float>>{{10, 0}, {10, 6}, {3, 8}}));
  EXPECT_TRUE(e.pulsado(H::Desplaza));
}

TEST_F(EditorPlantaTest, MenuContextualPorPosicion) {
  SuperficieGrabada s;
  EditorPlanta e(s);
  std::vector<MenuContextual::Tipo> mostrados;
  e.presentacion.mostrarMenu = [&](const MenuContextual& m) { mostrados.push_back(m.tipo); };
  dosPlantas();
  e.activar();
  e.elegirPlanta("P1");
  using T = MenuContextual::Tipo;
  struct Caso {
    const char* espacio;
    float x, y;
    std::vector<T> esperado;
  };
  // With the space: outside, inside, on an edge, on a vertex (none); with
  // the floor only: inside (the floor menu), on its outline (outside).
  for (const Caso& c : {Caso{"S1", 8, 3, {T::Exterior}}, Caso{"S1", 2, 3, {T::Espacio}}, Caso{"S1", 5, 3, {T::Borde}},
                        Caso{"S1", 5, 6, {}}, Caso{"", 8, 3, {T::Planta}}, Caso{"", 10, 3, {T::Exterior}}}) {
    e.elegirEspacio(c.espacio);
    mostrados.clear();
    e.xPulsado = c.x;
    e.yPulsado = c.y;
    EXPECT_FALSE(e.mostrarMenuContextual());
    EXPECT_EQ(mostrados, c.esperado) << c.espacio << " " << c.x << "," << c.y;
  }
  // The space menu shows the conditioning items; the edge menu hides them
  // and enables only the contour.
  e.elegirEspacio("S1");
  e.xPulsado = 2;
  e.mostrarMenuContextual();
  EXPECT_TRUE(e.ultimoMenu().elementos.at("btnAcondicionado").visible);
  EXPECT_FALSE(e.ultimoMenu().elementos.at("mnuContorno").habilitado);
  EXPECT_TRUE(e.ultimoMenu().elementos.at("mnuSuelo").habilitado);
  e.xPulsado = 5;
  e.mostrarMenuContextual();
  EXPECT_FALSE(e.ultimoMenu().elementos.at("btnAcondicionado").visible);
  EXPECT_TRUE(e.ultimoMenu().elementos.at("mnuContorno").habilitado);
  EXPECT_FALSE(e.ultimoMenu().elementos.at("mnuSuelo").habilitado);

  // A press with no tool inside a space selects it.
  e.elegirEspacio("");
  clic(e, 320, 270);
  EXPECT_EQ(e.espacioActual(), "S1");
  // A release without its press does nothing.
  e.pulsarHerramienta(H::Rectangulo);
  e.soltar(BotonRaton::Izquierdo, false, 200, 200);
  EXPECT_TRUE(e.pulsado(H::Rectangulo));
  EXPECT_EQ(e.poligonoActual()->dameNumeroVertices(), 4);
}

TEST_F(EditorPlantaTest, ReglaCalibracionYPlano) {
  SuperficiePlano s;
  EditorPlanta e(s);
  dosPlantas();
  e.activar();
  // A 1200 × 800 bitmap shows whole in the picture, which keeps its size,
  // and the two points are asked for.
  QImage bmp(1200, 800, QImage::Format_RGB32);
  bmp.fill(Qt::white);
  const std::string ruta = (tmp.ruta() / "plano.bmp").string();
  ASSERT_TRUE(bmp.save(QString::fromStdString(ruta), "BMP"));
  ASSERT_TRUE(e.cargarPlanoDe(ruta));
  EXPECT_EQ(e.anchoControl(), 600);
  EXPECT_EQ(e.altoControl(), 600);
  EXPECT_TRUE(e.planoCargado());
  EXPECT_TRUE(e.calibrandoPlano());
  EXPECT_TRUE(e.zoomHabilitado());
  EXPECT_EQ(s.imagen().size(), QSize(600, 600));
  EXPECT_NEAR(e.metrosPixelPlano() * 1200, 580 * e.tamCuadricula() / 10, 1e-3);
  EXPECT_EQ(avisos.ultimo().titulo, "Información");

  // Too short: asked again.  200 pixels as 10 m: a cell of 0.5 m.
  std::vector<float> medidas;
  e.presentacion.calibrar = [&](float& g, float d) {
    medidas.push_back(d);
    g = 10 * 10 / d;
    return true;
  };
  avisos.olvidar();
  arrastrar(e, 100, 100, 105, 100);
  EXPECT_TRUE(e.calibrandoPlano());
  EXPECT_EQ(avisos.cuantos(), 1u);
  arrastrar(e, 100, 100, 300, 100);
  EXPECT_FALSE(e.calibrandoPlano());
  EXPECT_EQ(medidas, std::vector<float>{200});
  EXPECT_EQ(e.textoTamCuadricula, "0.5000");
  EXPECT_FLOAT_EQ(Defectos::dameInstancia()->TamCuad, 0.5f);

  // The ruler measures those points as 10 m; then 30 pixels at g = 1, z = 1
  // and z = 2.
  struct Caso {
    float g, z;
    int largo;
    const char* texto;
  };
  std::string paso = "100";
  e.cambiarPasoZoom(paso);
  for (Caso c : {Caso{0.5f, 1, 200, "10.00"}, Caso{1, 1, 30, "3.00"}, Caso{1, 2, 30, "1.50"}}) {
    if (c.g == 1 && e.tamCuadricula() != 1) e.cambiarTamCuadricula("1");
    if (c.z == 2) e.aumentarZoom();
    e.pulsarHerramienta(H::Regla);
    avisos.olvidar();
    arrastrar(e, 100, 100, 100, 100 + c.largo);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, std::string("La distancia entre los dos puntos vale: ") + c.texto + " m.\n");
    EXPECT_FALSE(e.pulsado(H::Regla));
  }
  EXPECT_EQ(e.anchoControl(), 1200);

  // The zoom step box: "0." is kept while typed, text that is no number
  // becomes "100" (a step of 2).
  struct Paso {
    const char* texto;
    const char* queda;
    float paso;
  };
  for (Paso c : {Paso{"25", "25", 1.25f}, Paso{"0.", "0.", 1.25f}, Paso{"", "100", 2.0f}, Paso{"x", "100", 2.0f}}) {
    std::string t = c.texto;
    e.cambiarPasoZoom(t);
    EXPECT_EQ(t, c.queda) << c.texto;
    EXPECT_FLOAT_EQ(e.vista().pasoZoom, c.paso) << c.texto;
  }

  // A file that cannot be read changes nothing: message 0 with the path,
  // the cursor restored.
  std::vector<bool> cursor;
  e.presentacion.cursorEspera = [&](bool espera) { cursor.push_back(espera); };
  avisos.olvidar();
  const std::string falta = (tmp.ruta() / "no.bmp").string();
  EXPECT_FALSE(e.cargarPlanoDe(falta));
  EXPECT_NE(avisos.ultimo().texto.find(falta), std::string::npos);
  EXPECT_EQ(s.anchoPlano(), 1200);
  EXPECT_EQ(cursor, (std::vector<bool>{true, false}));

  // The reset drops the plan and gives the picture back its size and zoom.
  e.reiniciar();
  EXPECT_FALSE(e.planoCargado());
  EXPECT_FALSE(s.hayPlano());
  EXPECT_FLOAT_EQ(e.vista().factorZoom, 1.0f);
  EXPECT_EQ(e.anchoControl(), 600);
  EXPECT_EQ(e.altoControl(), 600);
  EXPECT_EQ(e.vista().origenX, 300);
  EXPECT_EQ(e.rejilla().filas(), 2);
  EXPECT_EQ(e.plantaActual(), "");
}

// A drawing of a 12 × 8 rectangle, calibrated by its lower side, lies under
// the building's 12 × 8 rectangle within a pixel; moving the axes moves the
// building, not the drawing; its hidden layer is not painted, and "Quitar
// Plano" takes it away.
TEST_F(EditorPlantaTest, UnPlanoCalibradoQuedaBajoElEdificio) {
  SuperficiePlano s;
  EditorPlanta e(s);
  e.activar();
  const std::string dxf = tmp.escribir("rectangulo.dxf",
                                       "  0\nSECTION\n  2\nENTITIES\n"
                                       "  0\nLWPOLYLINE\n  8\nMUROS\n 90\n4\n 70\n1\n"
                                       " 10\n0\n 20\n0\n 10\n12\n 20\n0\n 10\n12\n 20\n8\n 10\n0\n 20\n8\n"
                                       "  0\nLINE\n  8\nCOTAS\n 10\n-3\n 20\n-2\n 11\n15\n 21\n-2\n"
                                       "  0\nENDSEC\n  0\nEOF\n");
  ASSERT_TRUE(e.cargarPlanoDe(dxf));
  EXPECT_EQ(s.capasPlano(), (std::vector<std::string>{"MUROS", "COTAS"}));
  // The drawing's lines: the rows and columns with long black runs, told
  // from the axes (whole rows and columns) and the other layer's line (the
  // drawing's whole width) by their length.
  struct Caja {
    int izquierda = -1, derecha = -1, arriba = -1, abajo = -1, filaCotas = -1;
  };
  const auto caja = [&s] {
    const QImage& img = s.imagen();
    Caja c;
    for (int y = 0; y < img.height(); ++y) {
      int n = 0;
      for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(0, 0, 0);
      if (n > 300 && n < 500) (c.arriba < 0 ? c.arriba : c.abajo) = y;
      if (n >= 500 && n < 590) c.filaCotas = y;
    }
    for (int x = 0; x < img.width(); ++x) {
      int n = 0;
      for (int y = 0; y < img.height(); ++y) n += img.pixel(x, y) == qRgb(0, 0, 0);
      if (n > 150 && n < 400) (c.izquierda < 0 ? c.izquierda : c.derecha) = x;
    }
    return c;
  };
  const Caja antes = caja();
  ASSERT_GE(antes.derecha, 0);
  ASSERT_GE(antes.abajo, 0);
  EXPECT_GE(antes.filaCotas, 0);
  // The whole drawing shows: 18 × 10 units in the 600-pixel picture.
  EXPECT_NEAR(antes.derecha - antes.izquierda, 12 * 580 / 18.0, 2);

  // Its layers: the other one hidden.
  e.presentacion.capasPlano = [](const std::vector<std::string>& capas, std::vector<bool>& visibles) {
    EXPECT_EQ(capas.size(), visibles.size());
    visibles = {true, false};
    return true;
  };
  e.elegirCapasPlano();
  EXPECT_EQ(s.capasVisibles(), (std::vector<bool>{true, false}));
  EXPECT_LT(caja().filaCotas, 0);

  // The lower side is 12 m.
  e.presentacion.calibrar = [](float& g, float d) {
    g = 10 * 12 / d;
    return true;
  };
  arrastrar(e, antes.izquierda, antes.abajo, antes.derecha, antes.abajo);
  ASSERT_FALSE(e.calibrandoPlano());
  // Each side of the building's rectangle runs along a black line of the
  // drawing, within a pixel (the lower and left sides lie on the axes now,
  // so the upper and right ones tell).
  const auto sobreLineaNegra = [&s](int x0, int y0, int x1, int y1) {
    const QImage& img = s.imagen();
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    int negros = 0, total = 0;
    for (int i = 3; i <= n - 3; ++i, ++total) {
      const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
      bool negro = false;
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          negro |= img.valid(x + dx, y + dy) && img.pixel(x + dx, y + dy) == qRgb(0, 0, 0);
      negros += negro;
    }
    return total > 0 && negros == total;
  };
  const auto bajoElEdificio = [&] {
    const VistaPlano& v = e.vista();
    const int x0 = v.mundoAPantalla("X", 0), x1 = v.mundoAPantalla("X", 12);
    const int y0 = v.mundoAPantalla("Y", 0), y1 = v.mundoAPantalla("Y", 8);
    EXPECT_TRUE(sobreLineaNegra(x0, y1, x1, y1)) << "upper side at " << y1;
    EXPECT_TRUE(sobreLineaNegra(x1, y0, x1, y1)) << "right side at " << x1;
    EXPECT_TRUE(sobreLineaNegra(x0, y0, x1, y0)) << "lower side at " << y0;
    EXPECT_TRUE(sobreLineaNegra(x0, y0, x0, y1)) << "left side at " << x0;
  };
  bajoElEdificio();
  EXPECT_NEAR(e.vista().origenX, antes.izquierda, 1);
  EXPECT_NEAR(e.vista().origenY, antes.abajo, 1);

  // The axes put with the mouse, then moved by a typed step: the building
  // follows them, the drawing keeps its place under the plan.
  e.pulsarHerramienta(H::Ejes);
  clic(e, 150, 520);
  EXPECT_FALSE(e.pulsado(H::Ejes));
  EXPECT_EQ(e.vista().origenX, 150);
  EXPECT_EQ(e.vista().origenY, 520);
  const Caja movido = caja();
  EXPECT_EQ(movido.izquierda, antes.izquierda);
  EXPECT_EQ(movido.abajo, antes.abajo);
  EXPECT_EQ(movido.derecha, antes.derecha);
  avisos.olvidar();
  e.textoPasoEjes = "abc";
  e.desplazarEjes(1, 0);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Paso: \"abc\" no es válido"), std::string::npos);
  EXPECT_EQ(e.vista().origenX, 150);
  e.textoPasoEjes = "2";
  e.desplazarEjes(1, -1);
  EXPECT_NEAR(e.vista().origenX, 150 + 2 * 10 / e.tamCuadricula(), 0.5);
  EXPECT_NEAR(e.vista().origenY, 520 - 2 * 10 / e.tamCuadricula(), 0.5);
  EXPECT_EQ(caja().izquierda, antes.izquierda);

  // Back on the drawing's corner with the mouse: under the building again.
  e.textoPasoEjes.clear();
  e.pulsarHerramienta(H::Ejes);
  clic(e, antes.izquierda, antes.abajo);
  bajoElEdificio();

  // "Quitar Plano": the dots again, no layers.
  e.quitarPlano();
  EXPECT_FALSE(e.planoCargado());
  EXPECT_TRUE(s.capasPlano().empty());
  EXPECT_LT(caja().abajo, 0);
}

// The zoom works without a plan.
TEST_F(EditorPlantaTest, ZoomSinPlano) {
  SuperficiePlano s;
  EditorPlanta e(s);
  ASSERT_FALSE(e.planoCargado());
  EXPECT_TRUE(e.zoomHabilitado());
  std::string paso = "100";
  e.cambiarPasoZoom(paso);
  e.aumentarZoom();
  EXPECT_EQ(e.anchoControl(), 1200);
  e.reducirZoom();
  EXPECT_EQ(e.anchoControl(), 600);
}

TEST_F(EditorPlantaTest, PlanoDXF) {
  SuperficiePlano s;
  EditorPlanta e(s);
  const std::string dxf = (fs::path(VATRO_SOURCE_DIR) / "tests/editors/data/planos/planta_r12.dxf").string();
  fs::copy_file(dxf, tmp.ruta() / "planta.dxf");
  ASSERT_TRUE(e.cargarPlanoDe((tmp.ruta() / "planta.dxf").string()));
  const QImage& img = s.imagen();
  int negros = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) negros += img.pixel(x, y) == qRgb(0, 0, 0);
  EXPECT_GT(negros, 100);
  // A drawing that cannot be opened: nothing changes, no calibration.
  avisos.responder(plataforma::Respuesta::No);
  EditorPlanta otro(s);
  EXPECT_FALSE(otro.cargarPlanoDe((tmp.ruta() / "falta.dxf").string()));
  EXPECT_FALSE(otro.planoCargado());
  EXPECT_FALSE(otro.calibrandoPlano());
}

}  // namespace
