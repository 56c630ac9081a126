/*
 * Exercises Ventana, a window placed on an exterior wall, from its starting values and typed
 * limits to its geometry, its checks and the records it writes and reads. SetUp fills the project
 * library and hangs window "V1" on wall "M1"; each test then changes attributes as text and
 * compares points, colours, scene operations or written text. The window holds its type by name
 * and looks up glazing, frame and permeability in the library, so the type must be there when it
 * is checked or written. The library lists are global and are released after each test.
 */
#include "tests/model/MurosPrueba.h"

#include <cmath>

#include "core/LeerBDL.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "model/shades/Linea.h"
#include "model/envelope/ParedExterior.h"
#include "model/openings/Ventana.h"

namespace {

using Punto = std::tuple<float, float, float>;

// A wall of S1 with the vertices (0,0,0), (5,0,0), (5,0,3), (0,0,3) and a
// window of it; the project library holds the window type "H1" (glazing
// "Doble", frame "PVC", 20 % frame, permeability 27) and "HOtro" (its own
// glazing "Otro").
class VentanaTest : public pruebas::MurosPrueba {
 protected:
  void SetUp() override {
    MurosPrueba::SetUp();
    // The glazing has a key, "VID1", and a full name, "Doble". Window types refer to it by the
    // full name, and a test below relies on the key not being accepted.
    auto* vidrio = new Acristalamiento("VID1");
    vidrio->ponNombreCompleto("Doble");
    bdAcristalamientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(vidrio);
    // No width is set, so the frame keeps its default of 0.1; later tests use that to tell it from
    // the width calculated for a window.
    marco = new Marco("PVC");
    marco->ponAtributoReal("frameConduct", 2.2f);
    marco->ponAtributoReal("frameAbs", 0.7f);
    bdMarcos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(marco);
    for (auto [n, a] : {std::pair{"H1", "Doble"}, std::pair{"HOtro", "Otro"}}) {
      auto* h = new Hueco(n);
      h->ponAtributoTexto("Acristalamiento", a);
      h->ponAtributoTexto("Marco", "PVC");
      h->ponAtributoTexto("Porcentaje", "20");
      h->ponAtributoTexto("Permeabilidad", "27");
      bdHuecos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(h);
    }
    // The wall lies in the plane y = 0 and its outer side looks towards -Y, so overhangs and fins
    // come out with negative y.
    pared = muro<ParedExterior>("M1");
    puntos(pared, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
    // The window type is left at its default "Otro"; tests that need glazing or a frame set
    // "Hueco" to "H1" themselves. Its values go in as text, which marks them as entered.
    ventana = new Ventana("V1");
    pared->anadirHijo(ventana);
    for (auto [a, v] : {std::pair{"X", "1"}, {"Y", "0.9"}, {"Anchura", "1.2"}, {"Altura", "1.0"}})
      ventana->ponAtributoTexto(a, v);
  }
  void TearDown() override {
    // The building goes first, with its walls and windows, while the library and the lines they
    // name still exist.
    Edificio::destruirInstancia();
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
      // `existente` may answer null for a list that was not made, so this releases what there is
      // instead of creating a list just to destroy it.
      if (auto* l = bdHuecos::existente(t)) l->destruirInstancia();
      if (auto* l = bdMarcos::existente(t)) l->destruirInstancia();
      if (auto* l = bdAcristalamientos::existente(t)) l->destruirInstancia();
    }
    bdLineas::dameInstancia()->destruirInstancia();
    MurosPrueba::TearDown();
  }
  // The points must come in the same order, not just be the same set. The count is checked first
  // so that the loop stays within `e`.
  static void esperar(const Coordenadas& c, const std::vector<Punto>& e, float tolerancia = 1e-5f) {
    ASSERT_EQ(c.dameNumeroPuntos(), static_cast<int>(e.size()));
    for (int i = 0; i < c.dameNumeroPuntos(); ++i) {
      EXPECT_NEAR(c.dameX(i), std::get<0>(e[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
      EXPECT_NEAR(c.dameY(i), std::get<1>(e[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
      EXPECT_NEAR(c.dameZ(i), std::get<2>(e[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
    }
  }
  float real(const char* a) const {
    // A start value that no test expects, so an attribute that is not answered cannot pass for a
    // 0.
    float v = -12345;
    ventana->dameAtributoReal(a, v);
    return v;
  }
  // The project's record. Writing it also checks the window, as the tests that read estado(4)
  // right after it show.
  std::string proyecto() {
    std::ostringstream s;
    ventana->escribirBDL(s);
    return s.str();
  }
  // The other program's record, which gives the opening without its frame.
  std::string hermano() {
    std::ostringstream s;
    ventana->escribirBDLMurvane(s);
    return s.str();
  }

  // Filled by SetUp and owned by the library list, the building and the wall in turn; tests must
  // not delete them.
  Marco* marco = nullptr;
  ParedExterior* pared = nullptr;
  Ventana* ventana = nullptr;
};

TEST_F(VentanaTest, ValoresDeUnaVentanaNueva) {
  // This window hangs from no wall, so its starting values must not need a parent.
  Ventana v("N");
  EXPECT_EQ(texto(&v, "Hueco"), "Otro");
  EXPECT_EQ(texto(&v, "Tipo lama"), "Ninguno");
  EXPECT_EQ(texto(&v, "Persiana"), "Ninguno");
  // These are multipliers and start at the neutral 1, whereas the sizes below start at 0.
  for (const char* a : {"Transmisividad", "TransmisividadInvierno", "TransmisividadVerano", "Conductancia",
                        "ConductanciaInvierno", "ConductanciaVerano"}) {
    EXPECT_EQ(texto(&v, a), "1.00") << a;
    EXPECT_EQ(color(&v, a), ESTADO_DEFECTO) << a;
  }
  for (const char* a : {"X", "Y", "Retranqueo", "Altura", "Anchura", "longLD", "longOW", "longRB", "Angulo",
                        "Ancho lama", "Angulo lama"}) {
    EXPECT_EQ(texto(&v, a), "0.00") << a;
    EXPECT_EQ(color(&v, a), ESTADO_DEFECTO) << a;
  }
  for (const char* a : {"Hueco", "Tipo lama", "Persiana", "Nombre"}) EXPECT_EQ(color(&v, a), ESTADO_DEFECTO);
  // Four codes: the window's and its three devices'.
  const auto& c = v.dameCodigosDispositivos();
  // The codes are consecutive: a window with code n gives its devices n + 1 to n + 3, in the order
  // overhang, right fin, left fin.
  EXPECT_EQ(c[0], v.dameCodigoUnico() + 1);
  EXPECT_EQ(c[2], v.dameCodigoUnico() + 3);
}

TEST_F(VentanaTest, EntradasConSusLimites) {
  struct Caso {
    const char* atributo;
    const char* entrada;
    float guardado;
    int estado;
    bool aviso;
  };
  // An entry beyond its limits gives a notice, while text that is no number gives none; both are
  // marked wrong and replaced by a default. That default need not be the starting value: the
  // louvre angle starts at 0 but falls back to 45. The limits differ between similar keys, as -0.5
  // is kept for longLB and longRB and refused for longLA.
  const Caso casos[] = {
      {"longLB", "-0.5", -0.5f, ESTADO_ENTRADO, false}, {"longRB", "-0.5", -0.5f, ESTADO_ENTRADO, false},
      {"longLA", "-0.5", 0, ESTADO_ERRONEO, true},      {"Angulo lama", "", 45, ESTADO_ERRONEO, false},
      {"Ancho lama", "x", 0.1f, ESTADO_ERRONEO, false}, {"Angulo lama", "-90", -90, ESTADO_ENTRADO, false},
      // Beyond a quarter turn either way, as the engine refuses it.
      {"Angulo lama", "-180", 45, ESTADO_ERRONEO, true},
      {"TransmisividadVerano", "1.2", 1, ESTADO_ERRONEO, true}, {"X", "-998", -998, ESTADO_ENTRADO, false},
      {"Retranqueo", "-1", 0, ESTADO_ERRONEO, true},    {"Reflectividad lama", "0.3", 0.3f, ESTADO_ENTRADO, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.atributo) + " <- '" + c.entrada + "'");
    avisos.olvidar();
    // The error mark accumulates over entries, so it is cleared before each row; otherwise one bad
    // row would spoil the good ones after it.
    ventana->limpiarErrorAcumulado();
    ventana->ponAtributoTexto(c.atributo, c.entrada);
    EXPECT_FLOAT_EQ(real(c.atributo), c.guardado);
    EXPECT_EQ(color(ventana, c.atributo), c.estado);
    EXPECT_EQ(avisos.cuantos() > 0, c.aviso);
    EXPECT_EQ(ventana->hayErrorAcumulado(), c.estado == ESTADO_ERRONEO);
  }
  // "Otro" is the default type, so entering it gives the default colour and not the entered one.
  ventana->ponAtributoTexto("Hueco", "Otro");
  EXPECT_EQ(color(ventana, "Hueco"), ESTADO_DEFECTO);
  ventana->ponAtributoTexto("Hueco", "H1");
  EXPECT_EQ(color(ventana, "Hueco"), ESTADO_ENTRADO);
  float p = 0;
  // The window answers with the frame percentage of its type: H1 was made with 20.
  ventana->dameAtributoReal("porcentaje", p);
  EXPECT_FLOAT_EQ(p, 20);
}

TEST_F(VentanaTest, ComprobacionDeLaVentana) {
  struct Caso {
    const char* hueco;
    const char* anchura;
    bool bien;
  };
  // Only the first row is right; each other row breaks one thing, either the type or the width.
  const Caso casos[] = {{"H1", "1.2", true}, {"Ninguno", "1.2", false}, {"", "1.2", false},
                        {"NoExiste", "1.2", false}, {"H1", "0", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.hueco) + " / " + c.anchura);
    // The log keeps its errors and verdict until it is started again, so each row begins with a
    // new one.
    FicheroLog::dameInstancia()->inicializar();
    ventana->ponAtributoTexto("Hueco", c.hueco);
    ventana->ponAtributoTexto("Anchura", c.anchura);
    ventana->comprobar();
    EXPECT_EQ(estado(4), c.bien ? "bien" : "mal");
    EXPECT_EQ(FicheroLog::dameInstancia()->esCorrecto(), c.bien);
  }
  // Only the last row's messages remain. Its type H1 is valid, so the zero width is the one thing
  // reported.
  EXPECT_EQ(errores(), std::vector<std::string>{"VENTANA: V1: La altura o la anchura de la ventana es cero."});
  // A window type whose glazing the library lacks.
  auto* h = dynamic_cast<Hueco*>(bdHuecos::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre("H1"));
  h->ponAtributoTexto("Acristalamiento", "VID1");  // the key, not the short name
  // The width is made valid again so that the missing glazing is the only thing wrong.
  ventana->ponAtributoTexto("Anchura", "1.2");
  EXPECT_FALSE(ventana->comprobarVidrio());
}

TEST_F(VentanaTest, ComprobacionDeLasLamas) {
  // Transmission and reflection must add up to less than 1: 0.5 + 0.5 = 1 is refused and 0.5 +
  // 0.49 = 0.99 passes. The check also sets the colour, so a pair that passes takes the error
  // colour off again.
  for (auto [t, r, bien] : {std::tuple{"0.5", "0.5", false}, {"0.5", "0.49", true}}) {
    ventana->ponAtributoTexto("Transmisividad lama", t);
    ventana->ponAtributoTexto("Reflectividad lama", r);
    ventana->limpiarErrorAcumulado();
    EXPECT_EQ(ventana->comprobarLamas(), bien);
    EXPECT_EQ(ventana->hayErrorAcumulado(), !bien);
    EXPECT_EQ(color(ventana, "Transmisividad lama"), bien ? ESTADO_ENTRADO : ESTADO_ERRONEO);
  }
  // This setter takes a state and not a value: it changes the colour of the louvre attribute
  // directly.
  ventana->ponAtributoLamas("Reflectividad lama", ESTADO_DEFECTO);
  EXPECT_EQ(color(ventana, "Reflectividad lama"), ESTADO_DEFECTO);
}

TEST_F(VentanaTest, CopiaYRestauracionDelDialogo) {
  ventana->ponAtributoTexto("TransmisividadVerano", "0.8");
  auto* otra = new Ventana("V2");
  pared->anadirHijo(otra);
  // Values are copied and most colours checked here turn to the copied one, but the correctors
  // keep the colour of the receiving window: 0.80 arrives while the state remains the default.
  otra->copiarAtributosDe(ventana);
  EXPECT_EQ(texto(otra, "X"), "1.00");
  EXPECT_EQ(color(otra, "X"), Ventana::ESTADO_COPIADO);
  EXPECT_EQ(texto(otra, "TransmisividadVerano"), "0.80");
  EXPECT_EQ(color(otra, "TransmisividadVerano"), ESTADO_DEFECTO);  // keeps its own colour
  EXPECT_EQ(color(otra, "Tipo lama"), Ventana::ESTADO_COPIADO);

  // Takes a snapshot that restaurarEstado brings back, so the width returns to 1.20 and not to the
  // 2 entered in between.
  ventana->guardarEstado();
  ventana->ponAtributoTexto("Anchura", "2");
  ventana->ponAtributoTexto("Tipo lama", "Horizontal");
  ventana->ponAtributoTexto("Ancho lama", "0.3");
  ventana->restaurarEstado();
  EXPECT_EQ(texto(ventana, "Anchura"), "1.20");
  // The louvres are restored too.
  EXPECT_EQ(texto(ventana, "Tipo lama"), "Ninguno");
  EXPECT_EQ(texto(ventana, "Ancho lama"), "0.00");
}

TEST_F(VentanaTest, FilasDelInforme) {
  std::vector<std::string> fila;
  // The louvre type is still "Ninguno", so there is no row to write.
  ventana->escribirFilaLamas(fila);
  EXPECT_TRUE(fila.empty());
  ventana->ponAtributoTexto("Tipo lama", "Vertical");
  ventana->ponAtributoTexto("Ancho lama", "0.1");
  ventana->escribirFilaLamas(fila);
  EXPECT_EQ(fila.size(), 7u);
  EXPECT_EQ(fila[1], "Vertical");
  fila.clear();
  ventana->ponAtributoTexto("longOD", "0.5");
  ventana->escribirFilaInforme(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"V1", "0.00", "0.50", "0.00", "0.00"}));
  fila.clear();
  ventana->ponAtributoTexto("Hueco", "H1");
  // The summary gives the orientation, which comes from the geometry, so this has to be calculated
  // first. The wall faces -Y, written as 180.0.
  ventana->calcularGeometria();
  ventana->rellenarFilaResumen(fila);
  // Glazing and frame are not the window's own: they are found through H1 in the library.
  EXPECT_EQ(fila, (std::vector<std::string>{"V1", "Doble", "PVC", "S1", "1.20", "180.0"}));
}

TEST_F(VentanaTest, RectanguloYDispositivos) {
  ventana->calcularGeometria();
  // X and Y are measured in the plane of the wall from its first vertex: x runs from 1 to 1 + 1.2
  // = 2.2 and z from 0.9 to 0.9 + 1.0 = 1.9.
  esperar(*ventana->dameHueco("Hueco"), {{1, 0, 0.9f}, {2.2f, 0, 0.9f}, {2.2f, 0, 1.9f}, {1, 0, 1.9f}});
  EXPECT_EQ(ventana->dameHueco("Otro"), nullptr);
  float area = 0;
  ventana->dameAtributoReal("Area", area);
  EXPECT_NEAR(area, 1.2f, 1e-5f);

  // The overhang starts longOA to the left of the window, 1 - 0.2 = 0.8, and is longOW wide, up to
  // 0.8 + 1.6 = 2.4. It sits longOB above the top, 1.9 + 0.1 = 2.0, and at 90 degrees stands out
  // by longOD, to y = -0.5.
  for (auto [a, v] : {std::pair{"longOA", "0.2"}, {"longOB", "0.1"}, {"longOW", "1.6"}, {"longOD", "0.5"},
                      {"Angulo", "90"}})
    ventana->ponAtributoTexto(a, v);
  ventana->calcularGeometria();
  esperar(*ventana->dameVoladizo(), {{0.8f, 0, 2}, {0.8f, -0.5f, 2}, {2.4f, -0.5f, 2}, {2.4f, 0, 2}});
  // The angle is measured from the wall, so at 0 the overhang hangs flat against it, from z = 2
  // down to 2 - 0.5 = 1.5.
  ventana->ponAtributoTexto("Angulo", "0");
  ventana->calcularGeometria();
  esperar(*ventana->dameVoladizo(), {{0.8f, 0, 2}, {0.8f, 0, 1.5f}, {2.4f, 0, 1.5f}, {2.4f, 0, 2}}, 1e-5f);

  // The fins stand 0.1 off each side, at x = 2.2 + 0.1 = 2.3 and 1 - 0.1 = 0.9. They start at the
  // top of the window and go down by their height, 1.9 - 1.0 = 0.9, and out by 0.4.
  for (auto [a, v] : {std::pair{"longRA", "0.1"}, {"longRB", "0"}, {"longRH", "1.0"}, {"longRD", "0.4"},
                      {"longLA", "0.1"}, {"longLB", "0"}, {"longLH", "1.0"}, {"longLD", "0.4"}})
    ventana->ponAtributoTexto(a, v);
  // Forgets the operations of the earlier calculations, so that exactly four remain: one for the
  // window and one for each device.
  escena.olvidar();
  ventana->calcularGeometria();
  esperar(*ventana->dameAletaDerecha(), {{2.3f, 0, 1.9f}, {2.3f, -0.4f, 1.9f}, {2.3f, -0.4f, 0.9f}, {2.3f, 0, 0.9f}});
  // The left fin goes down the wall first and the right one outwards first, so their windings are
  // opposite. The order of the points matters here.
  esperar(*ventana->dameAletaIzquierda(), {{0.9f, 0, 1.9f}, {0.9f, 0, 0.9f}, {0.9f, -0.4f, 0.9f}, {0.9f, -0.4f, 1.9f}});
  const auto& codigos = ventana->dameCodigosDispositivos();
  ASSERT_EQ(escena.operaciones().size(), 4u);
  // rfind with position 0 tests whether the text starts so. The window and the overhang were
  // already in the scene and are updated; the right fin is new and is added.
  EXPECT_EQ(escena.operaciones()[0].rfind("actualizar " + std::to_string(ventana->dameCodigoUnico()), 0), 0u);
  EXPECT_EQ(escena.operaciones()[1].rfind("actualizar " + std::to_string(codigos[0]) + " 54", 0), 0u);
  EXPECT_EQ(escena.operaciones()[2].rfind("anadir " + std::to_string(codigos[1]) + " 54", 0), 0u);
  EXPECT_EQ(escena.poligonos().at(codigos[2]).etiquetas.elemento, "LEFTFIN");
  EXPECT_EQ(escena.poligonos().at(ventana->dameCodigoUnico()).etiquetas,
            (plataforma::EtiquetasEscena{"P1", "S1", "V1", "M1"}));

  // An overhang set back to 0 leaves the view and keeps its points.
  ventana->ponAtributoTexto("longOW", "0");
  ventana->calcularGeometria();
  EXPECT_FALSE(escena.muestra(codigos[0]));
  // Hiding the overhang does not clear its points, so their presence does not tell whether it is
  // shown.
  EXPECT_EQ(ventana->dameVoladizo()->dameNumeroPuntos(), 4);

  // Out of the view: the window, its devices and its line's trace, but the
  // line stays in the model.
  ventana->quitarDe3D();
  EXPECT_FALSE(escena.muestra(ventana->dameCodigoUnico()));
  EXPECT_FALSE(escena.muestra(codigos[1]));
}

TEST_F(VentanaTest, ParedesDegeneradas) {
  // The first three vertices collinear: with four vertices the window stops
  // (its points at the origin); with five the last vertex stands in.
  puntos(pared, {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {0, 0, 3}});
  // The operations are forgotten so that the empty list below proves that nothing was drawn for
  // the degenerate wall.
  escena.olvidar();
  ventana->calcularGeometria();
  // The window still has its four points, all at the origin, so counting points does not reveal
  // the failure.
  esperar(*ventana->dameHueco("Hueco"), {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
  EXPECT_TRUE(escena.operaciones().empty());
  puntos(pared, {{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
  // With the fifth vertex the plane can be found, and the window lands just where the plain
  // rectangular wall puts it.
  ventana->calcularGeometria();
  esperar(*ventana->dameHueco("Hueco"), {{1, 0, 0.9f}, {2.2f, 0, 0.9f}, {2.2f, 0, 1.9f}, {1, 0, 1.9f}});
}

// The band of width f around a w x h window covers 2f(w + h) - 4f², set equal to the given share
// of w * h. The smaller root is the one wanted; the larger, about 1.04 here, is wider than the
// window allows.
TEST_F(VentanaTest, AnchoDelMarco) {
  // The band of 20 % of a 1.2 x 1.0 window: (4.4 - sqrt(19.36 - 3.84)) / 8.
  EXPECT_NEAR(Ventana::anchoMarco(20, 1.2f, 1.0f), 0.057557f, 1e-6f);
  const float f = Ventana::anchoMarco(20, 1.2f, 1.0f);
  // Works back from the result: the inside measures about 1.0849 x 0.8849 = 0.96, which leaves 1.2
  // - 0.96 = 0.24 for the frame, 20 % of the window.
  EXPECT_NEAR(1.2 * 1.0 - (1.2 - 2 * f) * (1.0 - 2 * f), 0.24, 1e-6);
  // A window without size must give exactly 0, and so must a share of 0 %.
  EXPECT_EQ(Ventana::anchoMarco(20, 0, 0), 0.0f);
  EXPECT_EQ(Ventana::anchoMarco(0, 1.2f, 1.0f), 0.0f);
}

TEST_F(VentanaTest, RegistroDelProyecto) {
  ventana->ponAtributoTexto("Hueco", "H1");
  // FRAME-WIDTH is calculated from the window's size and the 20 % of its type, and is not the
  // library frame's own 0.1. Conductance and absorptance do come from that frame, and INF-COEF
  // from the type. X, Y and the sizes are those of the whole opening.
  EXPECT_EQ(proyecto(),
            "                  \"V1\" = WINDOW\n"
            "                        X              =              1\n"
            "                        Y              =            0.9\n"
            "                        SETBACK        =              0\n"
            "                        HEIGHT         =              1\n"
            "                        WIDTH          =            1.2\n"
            "                        GAP            = \"H1\"\n"
            "                        COEFF = ( 1.000000, 1.000000, 1.000000, 1.000000)\n"
            "                        GLASS-TYPE     = \"Doble\"\n"
            "                        FRAME-WIDTH   =     0.05755711\n"
            "                        FRAME-CONDUCT =            2.2\n"
            "                        FRAME-ABS     =            0.7\n"
            "                        INF-COEF       =             27\n"
            "                        OVERHANG-A     =              0\n"
            "                        OVERHANG-B     =              0\n"
            "                        OVERHANG-W     =              0\n"
            "                        OVERHANG-D     =              0\n"
            "                        OVERHANG-ANGLE =              0\n"
            "                        LEFT-FIN-A     =              0\n"
            "                        LEFT-FIN-B     =              0\n"
            "                        LEFT-FIN-H     =              0\n"
            "                        LEFT-FIN-D     =              0\n"
            "                        RIGHT-FIN-A    =              0\n"
            "                        RIGHT-FIN-B    =              0\n"
            "                        RIGHT-FIN-H    =              0\n"
            "                        RIGHT-FIN-D    =              0\n"
            "                        ..\n");
  // Nothing has called comprobar here, so this verdict comes from the writing itself.
  EXPECT_EQ(estado(4), "bien");
  // A window type with its own glazing names "Otro_<type>"; louvres write a
  // zero setback; the line's name is quoted.
  ventana->ponAtributoTexto("Hueco", "HOtro");
  // The setback must be other than zero for the check below to mean something: with louvres the
  // project's record writes 0 in its place, while the other record still writes 0.15.
  ventana->ponAtributoTexto("Retranqueo", "0.15");
  ventana->ponAtributoTexto("Tipo lama", "Horizontal");
  // The line is put in its list before the window refers to it by name.
  bdLineas::dameInstancia()->crearHijoNombre("Linea de fachada", 30, false);
  ventana->ponLinea("Linea de fachada");
  const std::string t = proyecto();
  EXPECT_NE(t.find("GLASS-TYPE     = \"Otro_HOtro\"\n"), std::string::npos);
  EXPECT_NE(t.find("SETBACK        =              0\n"), std::string::npos);
  EXPECT_NE(t.find("POSITION-LAMAS      = Horizontal\n"), std::string::npos);
  EXPECT_NE(t.find("LINEW = \"Linea de fachada\"\n"), std::string::npos);
  EXPECT_NE(hermano().find("SETBACK        =           0.15\n"), std::string::npos);
  // A window type the library lacks: no glazing, frame or permeability.
  ventana->ponAtributoTexto("Hueco", "Falta");
  const std::string sin = proyecto();
  // "FRAME-" stands for all the frame keys at once, so none of them may appear.
  for (const char* k : {"GLASS-TYPE", "FRAME-", "INF-COEF"}) EXPECT_EQ(sin.find(k), std::string::npos) << k;
  EXPECT_EQ(estado(4), "mal");
}

TEST_F(VentanaTest, RegistroDelProgramaHermano) {
  ventana->ponAtributoTexto("Hueco", "H1");
  // This mark decides whether the frame's lines are written in this record; it is cleared further
  // down to see them go.
  marco->ponAtributoLogico("Utilizado", true);
  const std::string t = hermano();
  // The cut leaves the first part of the record. With a band of 0.057557 the origin moves inwards,
  // 1 + 0.057557 and 0.9 + 0.057557, and each size loses the band twice: 1.2 - 0.115114 = 1.084886
  // and 1.0 - 0.115114 = 0.884886.
  EXPECT_EQ(t.substr(0, t.find("                        OVERHANG-A")),
            "                  \"V1\" = WINDOW\n"
            "                        X              =       1.057557\n"
            "                        Y              =      0.9575571\n"
            "                        SETBACK        =              0\n"
            "                        HEIGHT         =      0.8848858\n"
            "                        WIDTH          =       1.084886\n"
            "                        GLASS-TYPE     = \"Doble\"\n"
            "      FRAME-WIDTH   =     0.05755711\n"
            "      FRAME-CONDUCT =            2.2\n");
  EXPECT_EQ(t.find("GAP"), std::string::npos);
  EXPECT_EQ(t.find("COEFF"), std::string::npos);
  // The library frame keeps its own width.
  float ancho = 0;
  // The width written is that of this window; the frame in the library may serve others and must
  // not be changed by writing.
  marco->dameAtributoReal("frameWidth", ancho);
  EXPECT_FLOAT_EQ(ancho, 0.1f);
  // A frame not marked used writes no frame lines.
  marco->ponAtributoLogico("Utilizado", false);
  EXPECT_EQ(hermano().find("FRAME-"), std::string::npos);
}

TEST_F(VentanaTest, LecturaDelRegistro) {
  ventana->ponAtributoTexto("Hueco", "H1");
  ventana->ponAtributoTexto("TransmisividadInvierno", "0.7");
  ventana->ponAtributoTexto("longLB", "-0.2");
  ventana->ponAtributoTexto("Tipo lama", "Vertical");
  ventana->ponAtributoTexto("Angulo lama", "30");
  bdLineas::dameInstancia()->crearHijoNombre("Linea 1", 30, false);
  ventana->ponLinea("Linea 1");
  std::string registro = proyecto();
  // The record is renamed because a window's name is unique in the building and "V1" is still
  // there. The replacement changes the name between its quotes, four characters in all.
  registro.replace(registro.find("\"V1\""), 4, "\"L1\"");
  auto* leida = new Ventana("L1");
  // The window joins the wall before it is read, so it has its place in the building by then.
  pared->anadirHijo(leida);
  LeerBDL todo = LeerBDL::desdeTexto(registro);
  LeerBDL r(todo, "WINDOW", "L1");
  leida->leerBDL(&r);
  // Writes the window just read; with its name put back to "V1" the text must equal the
  // original's, so every value written has survived the reading.
  std::string otra = [&] {
    std::ostringstream s;
    leida->escribirBDL(s);
    return s.str();
  }();
  otra.replace(otra.find("\"L1\""), 4, "\"V1\"");
  EXPECT_EQ(otra, proyecto());
  EXPECT_EQ(color(leida, "TransmisividadInvierno"), ESTADO_LEIDO);
  EXPECT_EQ(color(leida, "Nombre"), ESTADO_LEIDO);
  ASSERT_NE(leida->dameLinea(), nullptr);
  EXPECT_EQ(leida->dameLinea()->dameNombre(), "Linea 1");

  // Without COEFF the correctors stay; a short COEFF gives 0 for the rest;
  // a frame block makes a frame the project lacks, and only then.
  auto lee = [&](const std::string& cuerpo) {
    // The wall's child count makes each name different: the wall already holds V1 and L1, so the
    // first one is "R2" and the next "R3".
    auto* v = new Ventana("R" + std::to_string(pared->dameNumeroHijos()));
    pared->anadirHijo(v);
    // A value that is neither the default 1 nor 0, so it shows whether the reading touched it.
    v->ponAtributoTexto("ConductanciaVerano", "0.9");
    LeerBDL t = LeerBDL::desdeTexto("\"" + v->dameNombre() + "\" = WINDOW\n" + cuerpo + "  ..\n");
    LeerBDL uno(t, "WINDOW", v->dameNombre());
    v->leerBDL(&uno);
    return v;
  };
  Ventana* sinCoeff = lee("  WIDTH = 2\n  FRAME-WIDTH = 0.3\n");
  EXPECT_EQ(texto(sinCoeff, "ConductanciaVerano"), "0.90");
  EXPECT_EQ(texto(sinCoeff, "Anchura"), "2.00");
  // FRAME-WIDTH without NAME-FRAME creates nothing: the library still holds only "PVC".
  EXPECT_EQ(bdMarcos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1);
  // The two values given fill the first two correctors and the rest become 0, so the 0.9 set
  // beforehand is lost. "Nada" is in no list of lines, so the window ends up without one.
  Ventana* corto = lee("  COEFF = ( 0.5, 0.6)\n  NAME-FRAME = \"Aluminio\"\n  FRAME-CONDUCT = 5.7\n  LINEW = \"Nada\"\n");
  EXPECT_EQ(texto(corto, "TransmisividadVerano"), "0.60");
  EXPECT_EQ(texto(corto, "ConductanciaVerano"), "0.00");
  EXPECT_EQ(corto->dameLinea(), nullptr);
  auto* aluminio = bdMarcos::dameInstancia(bdLibreria::kPrograma)->buscarPorNombre("Aluminio");
  ASSERT_NE(aluminio, nullptr);
  float conductancia = 0, ancho = 0;
  aluminio->dameAtributoReal("frameConduct", conductancia);
  aluminio->dameAtributoReal("frameWidth", ancho);
  EXPECT_FLOAT_EQ(conductancia, 5.7f);
  // The block gave no width, so the new frame keeps the default.
  EXPECT_FLOAT_EQ(ancho, 0.1f);
}

TEST_F(VentanaTest, CadaMuroLeeSusVentanas) {
  // Two walls each followed by a window named "V": each wall takes its own.
  LeerBDL proyecto = LeerBDL::desdeTexto(
      "\"A\" = EXTERIOR-WALL\n  ..\n\"V\" = WINDOW\n  WIDTH = 1\n  HEIGHT = 1\n  ..\n"
      "\"W\" = WINDOW\n  WIDTH = 3\n  ..\n"
      "\"B\" = INTERIOR-WALL\n  ..\n\"V\" = WINDOW\n  WIDTH = 2\n  ..\n");
  auto* a = muro<ParedExterior>("A");
  puntos(a, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
  auto* b = muro<ParedExterior>("B");
  // The second argument is the keyword of the wall's record. Together with the wall's name it
  // finds where to start, and the windows taken are those that follow, up to the next wall.
  a->leerVentanas(proyecto, "EXTERIOR-WALL");
  b->leerVentanas(proyecto, "INTERIOR-WALL");
  ASSERT_EQ(a->dameNumeroHijos(), 2);
  EXPECT_EQ(a->dameHijo(0)->dameNombre(), "V");
  // The widths tell the two windows named "V" apart: 1 belongs to A and 2 to B.
  EXPECT_EQ(texto(a->dameHijo(0), "Anchura"), "1.00");
  EXPECT_EQ(texto(a->dameHijo(1), "Anchura"), "3.00");
  ASSERT_EQ(b->dameNumeroHijos(), 1);
  EXPECT_EQ(texto(b->dameHijo(0), "Anchura"), "2.00");
  // Placed once read.
  EXPECT_EQ(dynamic_cast<Ventana*>(a->dameHijo(0))->dameHueco("Hueco")->dameNumeroPuntos(), 4);
}

TEST_F(VentanaTest, LasVentanasDeUnMuroSeCopianYSeCreanEnLaFabrica) {
  auto* otra = muro<ParedExterior>("M2");
  // Copying a wall copies its windows too. The copies get names that start with the new wall's,
  // because "V1" is already taken.
  otra->copiarAtributosDe(pared);
  ASSERT_EQ(otra->dameNumeroHijos(), 1);
  EXPECT_EQ(otra->dameHijo(0)->dameNombre().rfind("M2_V", 0), 0u);
  EXPECT_EQ(texto(otra->dameHijo(0), "Anchura"), "1.20");
  // The name is left empty, so the factory picks one and returns it; that is the name to look the
  // window up by. Such a window is marked as new in the dialog.
  const std::string n = pared->crearHijoEspecial("", 1, Ventana::TIPO);
  auto* especial = dynamic_cast<Ventana*>(pared->buscarPorNombre(n));
  ASSERT_NE(especial, nullptr);
  EXPECT_TRUE(especial->esNuevaEnDialogo());
  // A window's name is unique in the whole building.
  EXPECT_NE(otra->crearHijoNombre("V1", Ventana::TIPO, false), "V1");
}

}  // namespace
