// The 3D editor's refusals while drawing: each creation tool refused while
// a floor or a space is being drawn (its message, nothing changed), the
// tools that need a current floor, the questions before a vertex inside or
// on another space, and the refusals of an element or a line that cannot
// be made.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Poligono.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "model/envelope/MuroCubierta.h"
#include "model/shades/Linea.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

using plataforma::PuntoEscena;
using plataforma::Respuesta;

class RechazosDibujoTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s1 = espacio(p, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    s2 = espacio(p, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
  }
  void TearDown() override {
    editor.reset();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    EscenaPrueba::TearDown();
  }
  Editor3D& crear(const std::string& actual = "P") {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->ponerListaPlantas();
    if (!actual.empty()) {
      editor->ponTextoListaPlantas(actual);
      editor->cbListaPlantasChange();
    }
    return *editor;
  }
  // Every control and switch of the editor, and the project's change flag.
  using Foto = std::tuple<std::map<std::string, std::tuple<std::string, int, bool, bool, bool>>,
                          std::map<std::string, bool>, bool, int>;
  Foto foto() const {
    std::map<std::string, std::tuple<std::string, int, bool, bool, bool>> controles;
    for (const auto& [n, c] : editor->controles()) controles[n] = {c.texto, c.imagen, c.abajo, c.habilitado, c.visible};
    std::map<std::string, bool> modos;
    for (Interruptor m : {Interruptor::Planta, Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea,
                          Interruptor::LineaCumbre, Interruptor::PoliLinea, Interruptor::InsertarVertice,
                          Interruptor::BorrarVertices, Interruptor::Ventana, Interruptor::Forjado,
                          Interruptor::Dividir, Interruptor::Sombra})
      modos[std::to_string(static_cast<int>(m))] = editor->modo(m);
    modos["zoom"] = editor->modoZoom();
    modos["desplazar"] = editor->modoDesplazar();
    modos["navegar"] = editor->modoNavegar();
    return {controles, modos, Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), p->dameNumeroHijos()};
  }
  void pulsar(float x, float y) { editor->pulsarTecleado(static_cast<long>(x * 1000), static_cast<long>(y * 1000)); }

  std::unique_ptr<Editor3D> editor;
  Planta* p = nullptr;
  Espacio* s1 = nullptr;
  Espacio* s2 = nullptr;
};

TEST_F(RechazosDibujoTest, CadaHerramientaSeRechazaMientrasSeDibujaUnaPlantaOUnEspacio) {
  using Orden = void (*)(Editor3D&);
  const char* const planta = "btnCrearPlanta";
  const char* const espacio = "btnCrearEspacio";
  struct Caso {
    const char* herramienta;
    Orden orden;
    // The buttons down before the click.
    std::vector<const char*> abajo;
    bool chileno;
    const char* texto;
  };
  const Caso casos[] = {
      {"spaces", [](Editor3D& e) { e.dibujo().btnCrearEspacioClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear un nuevo Espacio"},
      {"walls", [](Editor3D& e) { e.dibujo().btnCrearMurosClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear los Cerramientos"},
      {"walls", [](Editor3D& e) { e.dibujo().btnCrearMurosClick(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear los Cerramientos"},
      {"walls", [](Editor3D& e) { e.dibujo().btnCrearMurosClick(); }, {espacio, planta}, false,
       "Termine de crear la Planta antes de crear los Cerramientos"},
      {"singular closures", [](Editor3D& e) { e.singulares().btnCrearCubiertasClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear una Cubierta"},
      {"singular closures", [](Editor3D& e) { e.singulares().btnCrearCubiertasClick(); }, {planta}, true,
       "Termine de crear el Piso antes de crear una Cubierta"},
      {"singular closures", [](Editor3D& e) { e.singulares().btnCrearCubiertasClick(); }, {espacio}, true,
       "Termine de crear el Espacio antes de crear una Cubierta"},
      {"windows", [](Editor3D& e) { e.huecosYLineas().btnCrearVentanaClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear una Ventana"},
      {"windows", [](Editor3D& e) { e.huecosYLineas().btnCrearVentanaClick(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear una Ventana"},
      {"far shades", [](Editor3D& e) { e.huecosYLineas().btnSombraClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear Sombras"},
      {"far shades", [](Editor3D& e) { e.huecosYLineas().btnSombraClick(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear Sombras"},
      {"2D lines", [](Editor3D& e) { e.huecosYLineas().btnLineaClick(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear una nueva Planta"},
      {"2D lines", [](Editor3D& e) { e.huecosYLineas().btnLineaClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear un nuevo Espacio"},
      {"3D lines", [](Editor3D& e) { e.huecosYLineas().btnLineaCumbreClick(); }, {espacio, planta}, false,
       "Termine de crear el Espacio antes de crear una nueva Planta"},
      {"3D lines", [](Editor3D& e) { e.huecosYLineas().btnLineaCumbreClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear un nuevo Espacio"},
      {"floors", [](Editor3D& e) { e.dibujo().btnCrearPlanta1Click(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear una nueva Planta"},
      {"automatic slabs", [](Editor3D& e) { e.forjados().ToolButton5Click(); }, {planta}, false,
       "Termine de crear la Planta antes de crear Forjados"},
      {"automatic slabs", [](Editor3D& e) { e.forjados().ToolButton5Click(); }, {planta}, true,
       "Termine de crear el Piso antes de crear Losas"},
      {"automatic slabs", [](Editor3D& e) { e.forjados().ToolButton5Click(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear Forjados"},
      {"automatic slabs", [](Editor3D& e) { e.forjados().ToolButton5Click(); }, {espacio}, true,
       "Termine de crear el Espacio antes de crear Losas"},
      {"slab tool", [](Editor3D& e) { e.forjados().btnForjadosClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear Forjados"},
      {"slab tool", [](Editor3D& e) { e.forjados().btnForjadosClick(); }, {planta}, true,
       "Termine de crear la Planta antes de crear Losas"},
      {"slab tool", [](Editor3D& e) { e.forjados().btnForjadosClick(); }, {espacio}, true,
       "Termine de crear el Espacio antes de crear Losas"},
      {"splitting", [](Editor3D& e) { e.huecosYLineas().btnHachaClick(); }, {planta}, false,
       "Termine de crear la Planta antes de crear un nuevo Espacio"},
      {"splitting", [](Editor3D& e) { e.huecosYLineas().btnHachaClick(); }, {espacio}, false,
       "Termine de crear el Espacio antes de crear una nueva Planta"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.herramienta) + ": " + c.texto);
    Idioma::dameInstancia()->ponIdioma(c.chileno ? Idioma::kChileno : Idioma::kEspanol);
    Editor3D& e = crear();
    for (const char* b : c.abajo) e.control(b).abajo = true;
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
    avisos.olvidar();
    const Foto antes = foto();
    c.orden(e);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, c.texto);
    EXPECT_EQ(avisos.ultimo().titulo, "Información");
    EXPECT_FALSE(avisos.ultimo().esPregunta);
    EXPECT_TRUE(foto() == antes) << "a refused tool changes nothing";
  }
}

TEST_F(RechazosDibujoTest, LasHerramientasQueNecesitanUnaPlantaActual) {
  struct Caso {
    const char* herramienta;
    void (*orden)(Editor3D&);
    bool chileno;
    const char* texto;
    std::optional<Interruptor> modo;
  };
  const Caso casos[] = {
      {"spaces", [](Editor3D& e) { e.dibujo().btnCrearEspacioClick(); }, false, "No hay seleccionada una planta",
       Interruptor::Espacio},
      {"walls", [](Editor3D& e) { e.dibujo().btnCrearMurosClick(); }, false,
       "Debe seleccionar una planta para crear los cerramientos", std::nullopt},
      {"singular closures", [](Editor3D& e) { e.singulares().btnCrearCubiertasClick(); }, false, "No hay planta seleccionada",
       Interruptor::Cubierta},
      {"singular closures", [](Editor3D& e) { e.singulares().btnCrearCubiertasClick(); }, true, "No hay piso seleccionado",
       Interruptor::Cubierta},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.herramienta) + ": " + c.texto);
    Idioma::dameInstancia()->ponIdioma(c.chileno ? Idioma::kChileno : Idioma::kEspanol);
    Editor3D& e = crear("");
    ASSERT_TRUE(e.nombrePlantaActual().empty());
    avisos.olvidar();
    c.orden(e);
    ASSERT_GE(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, c.texto);
    EXPECT_EQ(avisos.ultimo().titulo, "Error");
    if (c.modo) {
      EXPECT_FALSE(e.modo(*c.modo));
    }
    EXPECT_EQ(s1->dameNumeroHijos() + s2->dameNumeroHijos(), 0) << "nothing is built";
    EXPECT_EQ(p->dameNumeroHijos(), 2);
  }
}

TEST_F(RechazosDibujoTest, UnVerticeDentroOSobreOtroEspacioSePregunta) {
  // A third space over the middle of the floor, overlapping both.
  espacio(p, "S3", {{3, 1}, {7, 1}, {7, 5}, {3, 5}});
  const char* const dentro =
      "No debe insertar el vértice definido, pues es interior a un espacio ya existente\n¿Realmente desea insertarlo?";
  const char* const lado = "No debe insertar el vértice definido, pues está sobre un lado de un espacio ya "
                           "existente\n¿Realmente desea insertarlo?";
  struct Caso {
    const char* nombre;
    float x, y;
    std::vector<Respuesta> respuestas;
    std::vector<const char*> preguntas;
    bool anadido;
  };
  const Caso casos[] = {
      {"inside S1, No", 1, 3, {Respuesta::No}, {dentro}, false},
      {"inside S1, Yes", 1, 3, {Respuesta::Si}, {dentro}, true},
      {"on an edge of S1", 2, 0, {Respuesta::No}, {lado}, false},
      {"inside S1 and S3, No to the first", 4, 3, {Respuesta::No}, {dentro}, false},
      {"inside S1 and S3, Yes to both", 4, 3, {Respuesta::Si, Respuesta::Si}, {dentro, dentro}, true},
      {"outside every space", 12, 3, {}, {}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Editor3D& e = crear();
    e.dibujo().btnCrearEspacioClick();
    ASSERT_TRUE(e.modo(Interruptor::Espacio));
    // A vertex of its own away from the others; with two, "Fin" discards
    // the space again.
    pulsar(12, 0);
    avisos.olvidar();
    for (Respuesta r : c.respuestas) avisos.responder(r);
    const int antes = e.poligonoActual()->dameNumeroVertices();
    pulsar(c.x, c.y);
    std::vector<std::string> vistas;
    for (const auto& v : avisos.vistos()) {
      EXPECT_TRUE(v.esPregunta);
      EXPECT_EQ(v.titulo, "Confirmación");
      vistas.push_back(v.texto);
    }
    EXPECT_EQ(vistas, std::vector<std::string>(c.preguntas.begin(), c.preguntas.end()));
    EXPECT_EQ(e.poligonoActual()->dameNumeroVertices(), antes + (c.anadido ? 1 : 0));
    e.btnFinClick();
    EXPECT_EQ(p->dameNumeroHijos(), 3);
  }
}

TEST_F(RechazosDibujoTest, ElementosYLineasQueNoSePuedenHacer) {
  // A singular element of two vertices: its message, and it goes.
  Editor3D& e = crear();
  e.singulares().btnCrearCubiertasClick();
  e.entorno().elegirEspacio = [](const std::vector<std::string>&) { return std::string("S2"); };
  e.singulares().pulsar({10, 0, 3});
  e.singulares().pulsar({10, 6, 3});
  ASSERT_NE(e.singulares().muroEnCurso(), nullptr);
  const int codigoElemento = e.singulares().muroEnCurso()->dameCodigoUnico();
  e.btnFinClick();
  EXPECT_EQ(avisos.ultimo().texto, "No se puede crear un elemento con menos de tres vértices");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_EQ(s2->dameNumeroHijos(), 0);
  EXPECT_FALSE(enEscena(codigoElemento));

  // A line fitted onto a floor outline of two vertices: its message, and
  // the line keeps its ends.
  Planta* corta = planta("Corta", "6", {{0, 0}, {10, 0}});
  (void)corta;
  Editor3D& f = crear("Corta");
  bdLineas* lineas = bdLineas::dameInstancia();
  auto* l = dynamic_cast<Linea*>(lineas->dameItem(lineas->crearHijo("Linea", Linea::TIPO)));
  ASSERT_NE(l, nullptr);
  l->inicio = {0.1f, 0.1f, 6};
  l->fin = {5, 3, 6};
  l->nombrePlanta = "Corta";
  avisos.olvidar();
  f.huecosYLineas().ajustarExtremosLinea(*l);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La planta actual tiene menos de tres vértices");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_FLOAT_EQ(l->inicio.x, 0.1f);
  EXPECT_FLOAT_EQ(l->inicio.y, 0.1f);
}

}  // namespace
