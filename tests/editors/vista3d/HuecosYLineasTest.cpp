// The 3D editor's drag tools and line tools: windows from the press to the
// release (the defaults, "Igual al muro", the area, fit and ground refusals),
// far shades by the drag's bearing, 2D lines split at their crossings and
// dropped when short, 3D lines with their heights, the cancel question,
// the dividing polyline and the splitting of a roof into triangles.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/MenuElementos.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"
#include "tests/editors/vista3d/ArbolPrueba.h"
#include "tests/editors/EscenaPrueba.h"

#include <vtkActor.h>
#include <vtkProperty.h>

namespace {

using plataforma::PuntoEscena;
using plataforma::Respuesta;

class HuecosYLineasTest : public pruebas::EscenaPrueba {
 protected:
  // P at 3 m: S1 (0..5 × 0..6) with an exterior wall on its south edge and
  // a ground-contact wall on its east edge, S2 (5..10 × 0..6).
  void SetUp() override {
    EscenaPrueba::SetUp();
    p = planta("P", "3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    sur = muro<ParedExterior>(s1, "S1_E1", "ESPCO-V1");
    muro<ParedContactoTerreno>(s1, "S1_T2", "ESPCO-V2");
    Defectos* d = Defectos::dameInstancia();
    d->VTIPO = "Doble";
    d->VAltura = 1;
  }
  void TearDown() override {
    editor.reset();
    bdPoliLineas::destruirInstancia();
    EscenaPrueba::TearDown();
  }
  Editor3D& crear() {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->entorno().ponEstado = [this](const std::string& t) { estados.push_back(t); };
    editor->entorno().pedirCotas = [this](float& z0, float& z1) {
      cotasPedidas = {z0, z1};
      z0 = 6;
      z1 = 7;
      return true;
    };
    editor->ponerListaPlantas();
    editor->ponTextoListaPlantas("P");
    editor->cbListaPlantasChange();
    return *editor;
  }
  // A press at one plan point, a release at another (pixels scripted).
  void arrastrar(Editor3D& e, PuntoEscena desde, PuntoEscena hasta) {
    seleccion.ponPunto(1, 1, desde);
    seleccion.ponPunto(2, 2, hasta);
    e.pulsar(1, 1, true, false);
    e.soltar(2, 2, false);
  }
  void clic(Editor3D& e, PuntoEscena q) {
    seleccion.ponPunto(3, 3, q);
    e.pulsar(3, 3, true, false);
    e.soltar(3, 3, false);
  }
  static float real(ObjetoBase* o, const char* a) {
    float v = 0;
    o->dameAtributoReal(a, v);
    return v;
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  template <class T>
  static std::vector<T*> hijos(ObjetoBase* o) {
    std::vector<T*> v;
    for (int i = 0; i < o->dameNumeroHijos(); ++i)
      if (auto* h = dynamic_cast<T*>(o->dameHijo(i))) v.push_back(h);
    return v;
  }
  static bool cambios() {
    return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios);
  }
  static void sinCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false); }
  static Ventana* ventanaNueva(Muro* m, int antes) {
    const std::vector<Ventana*> v = hijos<Ventana>(m);
    return static_cast<int>(v.size()) > antes ? v.back() : nullptr;
  }

  std::unique_ptr<Editor3D> editor;
  Planta* p = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
  ParedExterior* sur = nullptr;
  std::vector<float> cotasPedidas;
  std::vector<std::string> estados;
};

TEST_F(HuecosYLineasTest, VentanaConLosValoresPorDefectoYIgualAlMuro) {
  Defectos* d = Defectos::dameInstancia();
  d->VY = 0.9f;
  d->VAltura = 1.2f;
  d->VRetranqueo = 0.05f;
  d->VlongOD = 0.5f;
  d->VlongOA = 0.2f;
  d->VlongOW = 1.5f;
  d->VlongLD = 0;
  d->VlongLA = 0.3f;
  d->PosicionLamas = "Horizontal";
  d->AnchoLamas = 0.1f;
  Editor3D& e = crear();
  e.huecosYLineas().btnCrearVentanaClick();
  ASSERT_TRUE(e.modo(Interruptor::Ventana));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::Ventana);
  // Dragged from 3.0 back to 1.234 m along the south wall: it starts at
  // the end nearer the wall's first vertex, with two decimals.
  arrastrar(e, {3.0f, 0, 3}, {1.234f, 0, 3});
  Ventana* v = ventanaNueva(sur, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->dameNombre().rfind("S1_E1_V", 0), 0u);
  EXPECT_NEAR(real(v, "X"), 1.23, 1e-4);
  EXPECT_NEAR(real(v, "Anchura"), 1.77, 1e-4);
  EXPECT_NEAR(real(v, "Y"), 0.9, 1e-4);
  EXPECT_NEAR(real(v, "Altura"), 1.2, 1e-4);
  EXPECT_NEAR(real(v, "Retranqueo"), 0.05, 1e-4);
  EXPECT_EQ(texto(v, "Hueco"), "Doble");
  EXPECT_NEAR(real(v, "longOD"), 0.5, 1e-4);
  EXPECT_NEAR(real(v, "longOW"), 1.5, 1e-4);
  EXPECT_NEAR(real(v, "longLA"), 0, 1e-6) << "no left fin without its depth";
  EXPECT_EQ(texto(v, "Tipo lama"), "Horizontal");
  EXPECT_NEAR(real(v, "Ancho lama"), 0.1, 1e-4);
  EXPECT_TRUE(enEscena(v->dameCodigoUnico()));
  // The anchor line went with the release; the tool stays on.
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_TRUE(e.modo(Interruptor::Ventana));

  // A short drag takes the default width.
  d->VAnchura = 0.8f;
  arrastrar(e, {4.0f, 0, 3}, {4.05f, 0, 3});
  v = ventanaNueva(sur, 1);
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(real(v, "X"), 4.0, 1e-4);
  EXPECT_NEAR(real(v, "Anchura"), 0.8, 1e-4);
  // "Igual al muro" spans the wall, so on a wall without windows.
  for (Ventana* otra : hijos<Ventana>(sur)) sur->eliminarHijo(otra);
  e.huecosYLineas().mnuigualmuroClick();
  EXPECT_TRUE(e.control("IgualAlMuro").abajo);
  arrastrar(e, {2.0f, 0, 3}, {2.5f, 0, 3});
  v = ventanaNueva(sur, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_NEAR(real(v, "X"), 0.01, 1e-4);
  EXPECT_NEAR(real(v, "Anchura"), 4.98, 1e-4);
  e.huecosYLineas().mnuigualmuroClick();
  EXPECT_FALSE(e.control("IgualAlMuro").abajo);

  e.huecosYLineas().btnCrearVentanaClick();
  EXPECT_FALSE(e.modo(Interruptor::Ventana));
  EXPECT_EQ(estados.back(), " ");
}

TEST_F(HuecosYLineasTest, LosModosDelMenuDeVentanas) {
  Editor3D& e = crear();
  e.huecosYLineas().btnSeleccionarEspacioClick();
  EXPECT_FALSE(e.modo(Interruptor::Ventana));
  EXPECT_TRUE(e.control("btnSeleccionarEspacio").abajo);
  EXPECT_FALSE(e.control("btnDefinirVentana").abajo);
  e.huecosYLineas().btnDefinirVentanaClick();
  EXPECT_TRUE(e.modo(Interruptor::Ventana));
  e.control("btnCrearVentana").abajo = true;
  e.huecosYLineas().btnFin3Click();
  EXPECT_FALSE(e.modo(Interruptor::Ventana));
  EXPECT_FALSE(e.control("btnCrearVentana").abajo);
}

// The new window and those the wall has must fit in the wall: first by
// their total area, then as the window dialog and the calculation take
// them (within the wall, over no other window).
TEST_F(HuecosYLineasTest, LasVentanasCabenEnElMuro) {
  // The south wall is 5 × 3 = 15 m² from x = 0; the new window is the
  // drag × 3 m from its foot.
  Defectos::dameInstancia()->VAltura = 3;
  Defectos::dameInstancia()->VY = 0;
  const std::string area = "El área de la ventana definida es mayor que el área del cerramiento.\n";
  struct Existente {
    float x, y, anchura, altura;
  };
  struct Caso {
    std::vector<Existente> existentes;
    float desde, arrastre;
    std::string rechazo;  // empty: made
  };
  const Caso casos[] = {
      {{}, 0.05f, 5.0f, area},
      {{}, 0.05f, 4.9f, ""},
      // One window already there: its area counts with the new one's.
      {{{0, 0, 4.0f, 3.0f}}, 4.05f, 1.0f, area},
      {{{0, 0, 4.0f, 3.0f}}, 4.05f, 0.9f, ""},
      // Two: the new one's area counts with theirs.
      {{{0, 0, 1.0f, 1.5f}, {0, 1.5f, 1.0f, 1.5f}}, 1.05f, 4.0f, area},
      {{{0, 0, 1.0f, 1.5f}, {0, 1.5f, 1.0f, 1.5f}}, 1.05f, 3.9f, ""},
      // Small enough by area, but past the wall's end or over a window.
      {{}, 4.0f, 1.5f, "La ventana S1_E1_V no cabe en su cerramiento S1_E1."},
      {{{1.0f, 0, 1.0f, 1.0f}}, 0.5f, 1.0f, "Las ventanas Vx0 y S1_E1_V se solapan en su cerramiento S1_E1."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.existentes.size()) + " " + std::to_string(c.arrastre));
    for (Ventana* v : hijos<Ventana>(sur)) sur->eliminarHijo(v);
    for (const Existente& x : c.existentes) {
      auto* v = new Ventana("Vx" + std::to_string(sur->dameNumeroHijos()));
      sur->anadirHijo(v);
      for (auto [a, valor] : {std::pair{"X", x.x}, {"Y", x.y}, {"Anchura", x.anchura}, {"Altura", x.altura}})
        v->ponAtributoTexto(a, std::to_string(valor));
      v->calcularGeometria();
    }
    Editor3D& e = crear();
    e.huecosYLineas().btnCrearVentanaClick();
    sinCambios();
    avisos.olvidar();
    const int antes = static_cast<int>(c.existentes.size());
    arrastrar(e, {c.desde, 0, 3}, {c.desde + c.arrastre, 0, 3});
    EXPECT_EQ(ventanaNueva(sur, antes) != nullptr, c.rechazo.empty());
    EXPECT_EQ(cambios(), c.rechazo.empty());
    if (!c.rechazo.empty()) {
      ASSERT_GT(avisos.cuantos(), 0u);
      EXPECT_EQ(avisos.ultimo().texto, c.rechazo);
      EXPECT_EQ(static_cast<int>(hijos<Ventana>(sur).size()), antes);
    }
    EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0) << "the anchor line goes either way";
  }
}

TEST_F(HuecosYLineasTest, VentanasRechazadasYAnclaDeCadaPulsacion) {
  Editor3D& e = crear();
  e.huecosYLineas().btnCrearVentanaClick();
  // On the ground-contact wall of the east edge.
  sinCambios();
  arrastrar(e, {5, 1, 3}, {5, 2, 3});
  EXPECT_EQ(avisos.ultimo().texto, "No se puede crear una Ventana en un Cerramiento en Contacto con el Terreno");
  EXPECT_FALSE(cambios());
  // A wall found by one press is no anchor of the next: a press away from
  // every edge makes nothing, and a line drawn by hand stays.
  arrastrar(e, {1, 0, 3}, {2, 0, 3});
  ASSERT_EQ(hijos<Ventana>(sur).size(), 1u);
  bdLineas* lineas = bdLineas::dameInstancia();
  auto* aMano = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
  aMano->inicio = {1, 1, 3};
  aMano->fin = {2, 2, 3};
  sinCambios();
  arrastrar(e, {2.5f, 3, 3}, {3.5f, 3, 3});
  EXPECT_EQ(avisos.ultimo().texto, "Imposible situar la ventana.\n");
  EXPECT_EQ(hijos<Ventana>(sur).size(), 1u);
  ASSERT_EQ(lineas->dameNumeroHijos(), 1);
  EXPECT_EQ(lineas->dameHijo(0), aMano);
  EXPECT_FALSE(cambios());
  // Without glazing the window is made after the notice.
  Defectos::dameInstancia()->VTIPO = "Ninguno";
  arrastrar(e, {3, 0, 3}, {4, 0, 3});
  EXPECT_EQ(hijos<Ventana>(sur).size(), 2u);
  EXPECT_TRUE(avisos.cuantos() > 0);
  bool avisado = false;
  for (const auto& v : avisos.vistos()) avisado |= v.texto.rfind("No ha definido un acristalamiento para la ventana. Las construcciones y los tipos de hueco se eligen en "
                                            "Opciones > Construcción", 0) == 0;
  EXPECT_TRUE(avisado);
}

TEST_F(HuecosYLineasTest, SombrasLejanasPorElRumboDelArrastre) {
  // The bearing of the drag plus 90 degrees, as in the plan editor.
  struct Caso {
    float x, y, azimut;
  };
  const Caso casos[] = {{0, 5, 90}, {5, 0, 180}, {0, -5, 270}, {-5, 0, 0}, {3, 3, 135}};
  Editor3D& e = crear();
  bdSombras* sombras = bdSombras::dameInstancia();
  std::vector<std::string> nombres;
  for (const Caso& c : casos) {
    e.huecosYLineas().btnSombraClick();
    ASSERT_TRUE(e.control("btnSombra").abajo);
    EXPECT_EQ(e.pulsacionActiva(), Pulsacion::Sombra);
    arrastrar(e, {20, 20, 0}, {20 + c.x, 20 + c.y, 0});
    EXPECT_FALSE(e.control("btnSombra").abajo) << "one shade per press";
    auto* s = dynamic_cast<Sombra*>(sombras->dameHijo(sombras->dameNumeroHijos() - 1));
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(real(s, "Azimuth"), c.azimut, 1e-3) << c.x << " " << c.y;
    EXPECT_NEAR(real(s, "Anchura"), std::hypot(c.x, c.y), 1e-4);
    EXPECT_NEAR(real(s, "Altura"), 5, 1e-6);
    EXPECT_NEAR(real(s, "X"), 20, 1e-6);
    nombres.push_back(s->dameNombre());
  }
  EXPECT_EQ(nombres.front(), "Sombra001");
  EXPECT_EQ(nombres[1], "Sombra002");
  // Under 1 cm, or released off the work plane: dropped, and the project
  // not marked.
  const int antes = sombras->dameNumeroHijos();
  e.huecosYLineas().btnSombraClick();
  sinCambios();
  arrastrar(e, {20, 20, 0}, {20.005f, 20, 0});
  EXPECT_EQ(sombras->dameNumeroHijos(), antes);
  EXPECT_FALSE(cambios());
  e.huecosYLineas().btnSombraClick();
  sinCambios();
  seleccion.ponPunto(1, 1, {20, 20, 0});
  e.pulsar(1, 1, true, false);
  e.soltar(9, 9, false);
  EXPECT_EQ(sombras->dameNumeroHijos(), antes);
  EXPECT_FALSE(e.control("btnSombra").abajo);
  EXPECT_FALSE(cambios());
}

TEST_F(HuecosYLineasTest, Lineas2DPartidasEnSusCrucesYDescartadasSiCortas) {
  Editor3D& e = crear();
  e.huecosYLineas().btnLineaClick();
  ASSERT_TRUE(e.modo(Interruptor::Linea));
  bdLineas* lineas = bdLineas::dameInstancia();
  clic(e, {2, 2, 3});
  EXPECT_TRUE(e.modo(Interruptor::LineaIniciada));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::FinLinea2D);
  clic(e, {8, 2, 3});
  EXPECT_FALSE(e.modo(Interruptor::LineaIniciada));
  ASSERT_EQ(lineas->dameNumeroHijos(), 1);
  auto* a = dynamic_cast<Linea*>(lineas->dameHijo(0));
  EXPECT_FLOAT_EQ(a->inicio.z, 3) << "at the floor's level";
  EXPECT_FALSE(a->enConstruccion);
  // A line across the first: both are split where they cross.
  clic(e, {4, 1, 3});
  clic(e, {4, 3, 3});
  EXPECT_EQ(lineas->dameNumeroHijos(), 4);
  int enElCruce = 0;
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
    auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
    for (const PuntoLinea& q : {l->inicio, l->fin})
      if (std::hypot(q.x - 4, q.y - 2) < 1e-3) ++enElCruce;
  }
  EXPECT_EQ(enElCruce, 4);
  // Shorter than "Radio" (0.2 m): dropped, the next click starts anew.
  clic(e, {2, 4.5f, 3});
  clic(e, {2.1f, 4.5f, 3});
  EXPECT_EQ(lineas->dameNumeroHijos(), 4);
  EXPECT_FALSE(e.modo(Interruptor::LineaIniciada));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::InicioLinea2D);
}

TEST_F(HuecosYLineasTest, Lineas3DConSusCotasSinPartirse) {
  Editor3D& e = crear();
  bdLineas* lineas = bdLineas::dameInstancia();
  e.huecosYLineas().btnLineaCumbreClick();
  ASSERT_TRUE(e.modo(Interruptor::LineaCumbre));
  // A free end is at 0 before the heights are asked; one on a vertex at
  // the floor's level.
  clic(e, {2, 2, 3});
  clic(e, {8, 2, 3});
  ASSERT_EQ(lineas->dameNumeroHijos(), 1);
  EXPECT_EQ(cotasPedidas, (std::vector<float>{3, 0}));
  auto* l = dynamic_cast<Linea*>(lineas->dameHijo(0));
  EXPECT_EQ(l->tipoLinea, 1);
  EXPECT_FLOAT_EQ(l->inicio.z, 6);
  EXPECT_FLOAT_EQ(l->fin.z, 7);
  clic(e, {4, 1, 3});
  clic(e, {10.1f, 6.1f, 3});
  EXPECT_EQ(cotasPedidas, (std::vector<float>{3, 3}));
  EXPECT_EQ(lineas->dameNumeroHijos(), 2) << "3D lines are never split";
}

TEST_F(HuecosYLineasTest, LaPreguntaDeCancelarUnaLineaAMedias) {
  Editor3D& e = crear();
  bdLineas* lineas = bdLineas::dameInstancia();
  e.huecosYLineas().btnLineaClick();
  clic(e, {2, 2, 3});
  // No: the 2D line goes on, the 3D tool stays off.
  avisos.responder(Respuesta::No);
  e.huecosYLineas().btnLineaCumbreClick();
  EXPECT_EQ(avisos.ultimo().texto, "Va a cancelar la creación de una línea auxiliar ¿Desea continuar?");
  EXPECT_TRUE(e.modo(Interruptor::LineaIniciada));
  EXPECT_TRUE(e.modo(Interruptor::Linea));
  EXPECT_FALSE(e.modo(Interruptor::LineaCumbre));
  EXPECT_FALSE(e.control("btnLineaCumbre").abajo);
  EXPECT_EQ(lineas->dameNumeroHijos(), 1);
  // Yes: the half line goes and the 3D tool starts.
  avisos.responder(Respuesta::Si);
  e.huecosYLineas().btnLineaCumbreClick();
  EXPECT_EQ(lineas->dameNumeroHijos(), 0);
  EXPECT_FALSE(e.modo(Interruptor::LineaIniciada));
  EXPECT_TRUE(e.modo(Interruptor::LineaCumbre));
  EXPECT_FALSE(e.modo(Interruptor::Linea));

  // A 3D line kept when the divide tool asks: its tool goes on.
  clic(e, {2, 2, 3});
  avisos.responder(Respuesta::No);
  e.huecosYLineas().btnHachaClick();
  EXPECT_TRUE(e.modo(Interruptor::LineaCumbre));
  EXPECT_TRUE(e.control("btnLineaCumbre").abajo);
  EXPECT_FALSE(e.modo(Interruptor::Dividir));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::FinLinea3D);
}

TEST_F(HuecosYLineasTest, LaPoliLineaDivideElEspacioQueCruza) {
  for (Espacio* s : {s1, s2}) s->crearMurosConInteriores(true);
  Editor3D& e = crear();
  e.huecosYLineas().btnHachaClick();
  ASSERT_TRUE(e.modo(Interruptor::Dividir));
  EXPECT_EQ(e.pulsacionActiva(), Pulsacion::Dividir);
  // From S2's south edge to its north edge.
  clic(e, {7, 0, 3});
  clic(e, {7, 6, 3});
  const std::vector<Espacio*> espacios = hijos<Espacio>(p);
  ASSERT_EQ(espacios.size(), 3u);
  float area = 0;
  for (Espacio* s : espacios) {
    if (s == s1) continue;
    area += s->dameArea();
    EXPECT_TRUE(enEscena(s->dameCodigoUnico())) << s->dameNombre();
    const std::vector<Muro*> muros = hijos<Muro>(s);
    EXPECT_FALSE(muros.empty()) << s->dameNombre();
    for (Muro* m : muros) EXPECT_TRUE(enEscena(m->dameCodigoUnico())) << m->dameNombre();
  }
  EXPECT_NEAR(area, 30, 1e-3);
  EXPECT_FALSE(dynamic_cast<PoliLinea*>(bdPoliLineas::dameInstancia()->dameHijo(0))->abierta);
  // The next clicks start a new polyline.
  clic(e, {2, 3, 3});
  EXPECT_EQ(bdPoliLineas::dameInstancia()->dameNumeroHijos(), 2);
}

TEST_F(HuecosYLineasTest, NuevoElementoYFinCierranLaPoliLineaAbierta) {
  // A polyline from S2's south edge to its middle, closed by the command:
  // the space it crosses is asked to divide (its end is on no edge, so it
  // refuses with its box).
  for (bool fin : {false, true}) {
    SCOPED_TRACE(fin ? "Fin" : "Nuevo Elemento");
    Editor3D& e = crear();
    e.huecosYLineas().btnHachaClick();
    clic(e, {7, 0, 3});
    clic(e, {7, 3, 3});
    bdPoliLineas* lista = bdPoliLineas::dameInstancia();
    auto* pl = dynamic_cast<PoliLinea*>(lista->dameHijo(lista->dameNumeroHijos() - 1));
    ASSERT_NE(pl, nullptr);
    ASSERT_TRUE(pl->abierta);
    avisos.olvidar();
    fin ? e.btnFinClick() : e.btnNuevoElementoClick();
    EXPECT_FALSE(pl->abierta);
    EXPECT_EQ(avisos.cuantos(), 1u) << "the division's refusal";
    EXPECT_EQ(hijos<Espacio>(p).size(), 2u);
    EXPECT_EQ(e.modo(Interruptor::Dividir), !fin);
    EXPECT_EQ(e.control("btnHacha").abajo, !fin);
    EXPECT_EQ(e.pulsacionActiva(), fin ? std::nullopt : std::optional(Pulsacion::Dividir));
  }
}

TEST_F(HuecosYLineasTest, UnEspacioDesplazadoNoSeDivide) {
  // S2's outline is placed 1 m further east than its polygon says.
  s2->ponAtributoTexto("X", "1");
  s2->calcularGeometria();
  Editor3D& e = crear();
  e.huecosYLineas().btnHachaClick();
  clic(e, {7, 0, 3});
  clic(e, {7, 6, 3});
  EXPECT_EQ(hijos<Espacio>(p).size(), 2u);
  EXPECT_NE(avisos.ultimo().texto.find("S2"), std::string::npos) << avisos.ultimo().texto;
}

TEST_F(HuecosYLineasTest, DividirSinPlantaOTrasOtraHerramienta) {
  Editor3D& e = crear();
  e.control("btnCrearPlanta").abajo = true;
  e.huecosYLineas().btnHachaClick();
  EXPECT_EQ(avisos.ultimo().texto, "Termine de crear la Planta antes de crear un nuevo Espacio");
  EXPECT_FALSE(e.modo(Interruptor::Dividir));
  e.control("btnCrearPlanta").abajo = false;
  e.huecosYLineas().btnHachaClick();
  EXPECT_TRUE(e.modo(Interruptor::Dividir));
  e.huecosYLineas().btnHachaClick();
  EXPECT_FALSE(e.modo(Interruptor::Dividir));
  EXPECT_EQ(estados.back(), " ");
}

TEST_F(HuecosYLineasTest, TriangularUnaCubiertaDeCincoLados) {
  auto* c = new MuroCubierta("C5");
  s2->anadirHijo(c);
  Coordenadas v;
  v.redimensionar(5);
  const float xy[5][2] = {{5, 0}, {10, 0}, {10, 6}, {7.5f, 8}, {5, 6}};
  for (int i = 0; i < 5; ++i) v.ponPunto(i, xy[i][0], xy[i][1], 6);
  c->ponPuntos(v);
  c->calcularGeometria();
  Editor3D& e = crear();
  pruebas::ArbolMostrado arbol(e);
  e.huecosYLineas().TriangularCubierta(c->dameCodigoUnico());
  EXPECT_TRUE(arbol.alDia()) << "the tree follows the triangles by the notices";
  const std::vector<MuroCubierta*> techos = hijos<MuroCubierta>(s2);
  ASSERT_EQ(techos.size(), 3u);
  for (MuroCubierta* t : techos) EXPECT_EQ(t->dameVertices().size(), 3u) << t->dameNombre();
  avisos.olvidar();
  e.huecosYLineas().TriangularCubierta(techos[0]->dameCodigoUnico());
  EXPECT_EQ(avisos.ultimo().texto, "La cubierta seleccionada no necesita triangulación");
  EXPECT_EQ(hijos<MuroCubierta>(s2).size(), 3u);
}

TEST_F(HuecosYLineasTest, PoliLineasMarcadasYEliminadas) {
  bdPoliLineas* lista = bdPoliLineas::dameInstancia();
  std::vector<PoliLinea*> pls;
  for (float y : {1.0f, 2.0f, 3.0f}) {
    auto* pl = dynamic_cast<PoliLinea*>(lista->buscarPorNombre(lista->crearHijo("PoliLinea", PoliLinea::TIPO)));
    pl->nombrePlanta = "P";
    pl->anadirPunto(1, y, 3, PoliLinea::kLibre);
    pl->anadirPunto(4, y, 3, PoliLinea::kLibre);
    pl->crearActores();
    pls.push_back(pl);
  }
  Editor3D& e = crear();
  auto color = [this](PoliLinea* pl) {
    double c[3];
    escena3D.trazo(pl->dameCodigoUnico())->tubo->GetProperty()->GetColor(c);
    return std::vector<double>{c[0], c[1], c[2]};
  };
  e.huecosYLineas().MarcarPoliLinea(pls[1]->dameCodigoUnico());
  EXPECT_EQ(color(pls[1]), (std::vector<double>{1, 0, 0}));
  for (PoliLinea* pl : {pls[0], pls[2]}) {
    const std::vector<double> c = color(pl);
    EXPECT_NEAR(c[0], 0.729, 1e-3);
    EXPECT_NEAR(c[1], 0.957, 1e-3);
    EXPECT_NEAR(c[2], 0.945, 1e-3);
  }
  const int codigo = pls[1]->dameCodigoUnico();
  avisos.responder(Respuesta::No);
  e.huecosYLineas().EliminarPoliLinea(codigo);
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar la  " + pls[1]->dameNombre() + "?");
  EXPECT_EQ(lista->dameNumeroHijos(), 3);
  e.huecosYLineas().EliminarPoliLinea(codigo);
  EXPECT_EQ(lista->dameNumeroHijos(), 2);
  EXPECT_EQ(escena3D.trazo(codigo), nullptr);
}

// --- Auxiliary lines on a building of their own -------------------------------------------------

class LineasAuxiliaresTest : public pruebas::EscenaPrueba {
 protected:
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  Editor3D& crear(const std::string& plantaActual) {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->ponerListaPlantas();
    editor->ponTextoListaPlantas(plantaActual);
    editor->cbListaPlantasChange();
    return *editor;
  }

  std::unique_ptr<Editor3D> editor;
};

TEST_F(LineasAuxiliaresTest, LosExtremosLibresDeUnaLineaSeAjustan) {
  // A floor moved 20 m east: its outline stands at x 20..30.
  Planta* p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  p->ponAtributoTexto("X", "20");
  p->calcularGeometria();
  bdLineas* lineas = bdLineas::dameInstancia();
  auto nueva = [&](PuntoLinea a, PuntoLinea b, std::int32_t estado0 = Linea::kLibre) {
    auto* l = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
    l->inicio = a;
    l->fin = b;
    l->nombrePlanta = "P";
    l->estado0 = estado0;
    l->estado1 = Linea::kLibre;
    l->enConstruccion = false;
    return l;
  };
  Linea* diagonal = nueva({21, 1, 0}, {29, 5, 0});
  Editor3D& e = crear("P");
  struct Caso {
    const char* nombre;
    PuntoLinea a, b;
    std::int32_t estado0;
    PuntoLinea a2, b2;
    std::int32_t e0, e1;
  };
  const Caso casos[] = {
      {"a start beside the outline's edge", {23, 0.1f, 0}, {23, 4, 0}, Linea::kLibre, {23, 0, 0}, {23, 4, 0},
       Linea::kAjustado, Linea::kLibre},
      {"a start already on a point stays", {23, 0.1f, 0}, {23, 4, 0}, Linea::kTomado, {23, 0.1f, 0}, {23, 4, 0},
       Linea::kTomado, Linea::kLibre},
      {"an end beside another line", {25, 5, 0}, {25, 3.1f, 0}, Linea::kLibre, {25, 5, 0}, {25.04f, 3.02f, 0},
       Linea::kLibre, Linea::kAjustado},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Linea* l = nueva(c.a, c.b, c.estado0);
    e.huecosYLineas().ajustarExtremosLinea(*l);
    EXPECT_NEAR(l->inicio.x, c.a2.x, 1e-3);
    EXPECT_NEAR(l->inicio.y, c.a2.y, 1e-3);
    EXPECT_NEAR(l->fin.x, c.b2.x, 1e-3);
    EXPECT_NEAR(l->fin.y, c.b2.y, 1e-3);
    EXPECT_EQ(l->estado0, c.e0);
    EXPECT_EQ(l->estado1, c.e1);
    lineas->eliminarHijo(l);
  }
  EXPECT_FLOAT_EQ(diagonal->inicio.x, 21) << "the other line keeps its ends";
}

TEST_F(LineasAuxiliaresTest, LasLineasSeMarcanYSeEliminanTrasLaPregunta) {
  construirDosPlantas();
  Editor3D& e = crear("P1");
  const int c = linea->dameCodigoUnico();
  auto color = [&](int codigo) {
    double v[3];
    escena3D.trazo(codigo)->tubo->GetProperty()->GetColor(v);
    return std::vector<double>{v[0], v[1], v[2]};
  };
  ASSERT_NE(escena3D.trazo(c), nullptr);
  e.ejecutar(entradaLinea(linea->dameNombre(), c, false));
  EXPECT_EQ(color(c), (std::vector<double>{1, 0, 0}));
  e.huecosYLineas().restaurarColoresLineas();
  EXPECT_NEAR(color(c)[1], 0.957, 1e-9) << "a 2D line is light cyan again";

  EntradaMenu eliminar = entradaLinea(linea->dameNombre(), c, false);
  ASSERT_FALSE(eliminar.hijos.empty());
  avisos.responder(plataforma::Respuesta::No);
  e.ejecutar(eliminar.hijos[0]);
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar la  " + linea->dameNombre() + "?");
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 1);
  e.ejecutar(eliminar.hijos[0]);
  EXPECT_EQ(bdLineas::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_EQ(escena3D.trazo(c), nullptr);
}

}  // namespace
