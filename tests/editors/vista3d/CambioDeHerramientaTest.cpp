// The 3D editor's tools meeting one another: a tool started while another
// has an element half drawn (a 2D or 3D line begun, a singular closure, a
// space, a floor, a dividing polyline), and "Fin" and "Nuevo Elemento" of
// the right-click menu in each tool.  Each row gives what the user sees and
// what is left: the questions (?) and messages (!) in order, the status
// texts in order, the buttons down (and whether the vertex tools are
// enabled), the switches on, and what the building holds: floors, spaces
// of P, their elements, auxiliary lines, dividing polylines / open ones.
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Idioma.h"
#include "editors/DialogosEditor.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

using plataforma::Respuesta;

// Rows fill this by position, and since all five members are strings, swapping two of them would
// still compile while comparing the wrong texts. An empty string is an expectation too: nothing
// asked, no status set, no button down or no switch on.
struct Resumen {
  std::string avisos, estados, abajo, modos, modelo;
};

// Each row starts from the same scene: floor P with spaces S1 and S2 and nothing half drawn, which
// resumen() writes as "1 2 0 0 0/0". comprobar() rebuilds that scene between rows, so one test
// covers many cases without a row inheriting what an earlier one drew.
class CambioDeHerramientaTest : public pruebas::EscenaPrueba {
 protected:
  // Also called by comprobar() for every row, so it must work repeatedly within one test. The
  // language is set because the rows compare Spanish messages. S1 and S2 split P's 10 by 6 outline
  // at x = 5 and share that side, which the wall counts depend on.
  void SetUp() override {
    EscenaPrueba::SetUp();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    espacio(p, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    espacio(p, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    // A new floor drawn by hand on nothing.
    dialogos.responderPlanta = [](PeticionPlantaNueva& pet) {
      pet.planta->ponAtributoTexto("Z", "3");
      pet.planta->ponAtributoEntero("AceptarCosas", 0);
      return true;
    };
  }
  // The editor goes first because it was built with pointers to the fixture's scene and selection.
  // The first row calls this before crear() has run, when editor is still null; reset() then does
  // nothing.
  void TearDown() override {
    editor.reset();
    bdPoliLineas::destruirInstancia();
    EscenaPrueba::TearDown();
  }
  // Call after SetUp(), since it selects the floor P made there. The hooks stand in for the user:
  // status texts are recorded, the choice of a space is answered with S2, and the dimensions
  // request is accepted with its values untouched. The returned reference is good until the next
  // TearDown().
  Editor3D& crear() {
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor->entorno().ponEstado = [this](const std::string& t) { estados.push_back(t); };
    editor->entorno().elegirEspacio = [](const std::vector<std::string>&) { return std::string("S2"); };
    editor->entorno().pedirCotas = [](float&, float&) { return true; };
    // The list is filled before P is chosen from it, and the change handler is then called by
    // hand, as if the user had picked the floor.
    editor->ponerListaPlantas();
    editor->ponTextoListaPlantas("P");
    editor->cbListaPlantasChange();
    return *editor;
  }
  // Takes the coordinates used for the floor and spaces and passes them on as whole thousandths:
  // (12, 1) becomes 12000, 1000. The cast drops any finer fraction.
  void pulsar(float x, float y) {
    editor->pulsarTecleado(static_cast<long>(x * 1000), static_cast<long>(y * 1000));
  }

  // A message as the row keeps it: its first eight words, up to its first
  // full stop or question mark.
  static std::string corto(std::string t) {
    // The text is cut first at a full stop, then before an opening question mark. When a mark is
    // absent, find() gives npos and substr() keeps the whole text.
    for (const char* fin : {".", "¿"}) t = t.substr(0, t.find(fin));
    std::istringstream palabras(t);
    std::string c, w;
    // Reading word by word also turns line breaks and repeated spaces into single spaces. The
    // limit can stop in mid-sentence, so expected texts such as "No ha seleccionado las
    // construcciones por defecto para" end after exactly eight words.
    for (int i = 0; i < 8 && palabras >> w; ++i) anadir(c, w);
    return c;
  }
  // Empty and one-space texts are quoted so that they stay visible once joined: clearing the
  // status shows as '' in a row, whereas setting no status at all leaves the field empty. Other
  // texts are cut at their first full stop.
  static std::string estado(const std::string& t) {
    if (t.empty()) return "''";
    if (t == " ") return "' '";
    return t.substr(0, t.find('.'));
  }
  // The separator goes in only when s already holds something, so results have no leading space
  // and can be compared exactly.
  static void anadir(std::string& s, const std::string& t) { s += (s.empty() ? "" : " ") + t; }
  // Reads the state without changing it, but needs the editor made by crear() and the current p.
  // Each list is built in a fixed order, and expected strings must follow that order.
  Resumen resumen() const {
    const Editor3D& e = *editor;
    Resumen r;
    for (const auto& v : avisos.vistos()) anadir(r.avisos, (v.esPregunta ? "?" : "!") + corto(v.texto));
    for (const std::string& t : estados) anadir(r.estados, estado(t));
    // Buttons appear in the order of this list, not in the order they were pressed, so a row
    // expects "btnCrearVentana btnLineaCumbre" even when the 3D line tool was on first. A button
    // missing from the list would go unnoticed if left down.
    for (const char* b : {"btnCrearPlanta", "btnCrearEspacio", "btnCrearVentana", "btnForjados", "btnSombra",
                          "btnCrearCubiertas", "btnLinea", "btnLineaCumbre", "btnHacha", "btnBorrar",
                          "btnPoliLinea", "btnInsertarVertice", "btnMover"})
      if (e.control(b).abajo) anadir(r.abajo, b);
    // The enabled state of btnPoliLinea stands for the vertex tools. It is checked apart from
    // being down, so a row notices tools left enabled after drawing ends.
    if (e.control("btnPoliLinea").habilitado) anadir(r.abajo, "(vertices)");
    // Some labels are shorter than the switch they stand for: Borrar is BorrarVertices and
    // Iniciada is LineaIniciada. "Linea Iniciada" therefore means the 2D tool is on with a line
    // begun, and "Linea" alone that the tool is on with none.
    const std::pair<Interruptor, const char*> modos[] = {{Interruptor::Planta, "Planta"},
                                                         {Interruptor::Espacio, "Espacio"},
                                                         {Interruptor::PoliLinea, "PoliLinea"},
                                                         {Interruptor::InsertarVertice, "InsertarVertice"},
                                                         {Interruptor::BorrarVertices, "Borrar"},
                                                         {Interruptor::Cubierta, "Cubierta"},
                                                         {Interruptor::Ventana, "Ventana"},
                                                         {Interruptor::Sombra, "Sombra"},
                                                         {Interruptor::Linea, "Linea"},
                                                         {Interruptor::LineaCumbre, "LineaCumbre"},
                                                         {Interruptor::LineaIniciada, "Iniciada"},
                                                         {Interruptor::Dividir, "Dividir"},
                                                         {Interruptor::Forjado, "Forjado"}};
    for (const auto& [m, n] : modos)
      if (e.modo(m)) anadir(r.modos, n);
    // Only children of P that are spaces count, and elements are the direct children of those
    // spaces. A newly drawn floor therefore raises the floor count alone.
    int espacios = 0, elementos = 0;
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
      if (auto* sp = dynamic_cast<Espacio*>(p->dameHijo(i))) {
        ++espacios;
        elementos += sp->dameNumeroHijos();
      }
    // Open polylines are counted apart from the total, so "1/0" means one polyline is stored and
    // it is closed, while "0/0" means none is left.
    int abiertas = 0;
    bdPoliLineas* pls = bdPoliLineas::dameInstancia();
    for (int i = 0; i < pls->dameNumeroHijos(); ++i)
      if (auto* pl = dynamic_cast<PoliLinea*>(pls->dameHijo(i)); pl && pl->abierta) ++abiertas;
    std::ostringstream m;
    // For example, "1 2 7 0 0/0" reads as one floor, two spaces, seven elements in them, no
    // auxiliary lines and no polylines.
    m << Edificio::dameInstancia()->dameNumeroHijos() << ' ' << espacios << ' ' << elementos << ' '
      << bdLineas::dameInstancia()->dameNumeroHijos() << ' ' << pls->dameNumeroHijos() << '/' << abiertas;
    r.modelo = m.str();
    return r;
  }

  // The right-click menu's entries.
  static void fin(Editor3D& e) { e.btnFinClick(); }
  static void nuevoElemento(Editor3D& e) { e.btnNuevoElementoClick(); }

  using Paso = std::function<void(CambioDeHerramientaTest&, Editor3D&)>;
  // Rows are written in member order. preparar brings the editor to the half-drawn state, orden is
  // the action under test, and respuestas answers the questions orden raises, in sequence.
  struct Caso {
    const char* nombre;
    Paso preparar;
    Paso orden;
    std::vector<Respuesta> respuestas;
    Resumen esperado;
  };
  // Runs the rows one after another. The checks are EXPECT, so a mismatch does not stop the
  // remaining fields or rows, and the trace names the row that failed.
  void comprobar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      // The scene is torn down first because the test framework has already called SetUp(), or the
      // previous row has left its own scene. The last row's scene is left for the framework's
      // final TearDown().
      TearDown();
      SetUp();
      Editor3D& e = crear();
      c.preparar(*this, e);
      // Messages and statuses caused by opening the floor and by preparar are dropped, so the row
      // describes orden alone. The answers are queued afterwards, where a question raised during
      // preparation cannot use them up.
      avisos.olvidar();
      estados.clear();
      for (Respuesta r : c.respuestas) avisos.responder(r);
      c.orden(*this, e);
      const Resumen r = resumen();
      EXPECT_EQ(r.avisos, c.esperado.avisos);
      EXPECT_EQ(r.estados, c.esperado.estados);
      EXPECT_EQ(r.abajo, c.esperado.abajo);
      EXPECT_EQ(r.modos, c.esperado.modos);
      EXPECT_EQ(r.modelo, c.esperado.modelo);
    }
  }

  // The half-drawn elements.
  static void linea2D(CambioDeHerramientaTest& t, Editor3D& e) {
    // A single click begins the line without ending it. The point (12, 1) lies outside P, whose x
    // ends at 10. The begun line already counts as an auxiliary line: "1 2 0 1 0/0".
    e.huecosYLineas().btnLineaClick();
    t.pulsar(12, 1);
  }
  static void linea3D(CambioDeHerramientaTest& t, Editor3D& e) {
    e.huecosYLineas().btnLineaCumbreClick();
    t.pulsar(12, 1);
  }
  // Two corners of S2's top: the element exists, it is not finished.
  static void singular(CambioDeHerramientaTest&, Editor3D& e) {
    // These points go straight to the singular tool as 3D coordinates instead of through the
    // fixture's pulsar(). The space hook answers S2, the space whose corners they are.
    e.singulares().btnCrearCubiertasClick();
    e.singulares().pulsar({5, 0, 3});
    e.singulares().pulsar({10, 0, 3});
  }
  static void singularTres(CambioDeHerramientaTest& t, Editor3D& e) {
    // The third corner is what makes the element worth keeping: ending the tool now leaves one
    // element, while with two corners it gives a message and leaves none.
    singular(t, e);
    e.singulares().pulsar({10, 6, 3});
  }
  static void espacioDos(CambioDeHerramientaTest& t, Editor3D& e) {
    // Drawn at x = 12 to 14, clear of S1 and S2. Two vertices are too few, so "Fin" drops this
    // space and the count returns to two; with the third vertex of espacioTres it becomes three.
    e.dibujo().btnCrearEspacioClick();
    t.pulsar(12, 0);
    t.pulsar(14, 0);
  }
  static void espacioTres(CambioDeHerramientaTest& t, Editor3D& e) {
    espacioDos(t, e);
    t.pulsar(14, 3);
  }
  static void plantaDos(CambioDeHerramientaTest& t, Editor3D& e) {
    // The new floor follows the same rule as the space: "Fin" leaves one floor after two vertices,
    // and two floors after the third vertex of plantaTres.
    e.dibujo().btnCrearPlanta1Click();
    t.pulsar(0, 0);
    t.pulsar(4, 0);
  }
  static void plantaTres(CambioDeHerramientaTest& t, Editor3D& e) {
    plantaDos(t, e);
    t.pulsar(4, 4);
  }
  // A dividing polyline begun inside S1.
  static void poliLinea(CambioDeHerramientaTest& t, Editor3D& e) {
    // Both points are well inside S1, which spans x 0 to 5 and y 0 to 6, so the polyline reaches
    // no side of the space. That is why ending it gives the message that the line is not valid.
    e.huecosYLineas().btnHachaClick();
    t.pulsar(2, 2);
    t.pulsar(3, 2);
  }
  static void ventana(CambioDeHerramientaTest&, Editor3D& e) { e.huecosYLineas().btnCrearVentanaClick(); }
  static void forjados(CambioDeHerramientaTest&, Editor3D& e) { e.forjados().btnForjadosClick(); }
  static void nada(CambioDeHerramientaTest&, Editor3D&) {}

  DialogosEditorGrabados dialogos;
  std::unique_ptr<Editor3D> editor;
  // Filled by the status hook set in crear(), which captures this fixture. comprobar() empties it
  // after preparar.
  std::vector<std::string> estados;
  // Replaced by every SetUp(), so steps should read it when they run rather than keep a copy from
  // before the row's reset.
  Planta* p = nullptr;
};

// Answering no must leave the tool, its button and the begun line as they were. Answering yes
// removes the line, but the one-shot commands, walls and automatic slabs, leave the 2D line tool
// on: "Linea" without "Iniciada". The seven walls are four sides for each space with the shared
// one at x = 5 counted once. A new space or floor counts as soon as its tool starts, before any
// vertex.
TEST_F(CambioDeHerramientaTest, OtraHerramientaConUnaLineaEmpezada) {
  comprobar({
      {"2D line begun, floor: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearPlanta1Click(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea !No ha seleccionado las construcciones por defecto para",
        "Creando Planta", "btnCrearPlanta btnPoliLinea (vertices)", "Planta PoliLinea", "2 2 0 0 0/0"}},
      {"2D line begun, floor: no",
       linea2D,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearPlanta1Click(); },
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
      {"2D line begun, space: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearEspacioClick(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "Creando Espacio",
        "btnCrearEspacio btnPoliLinea (vertices)", "Espacio PoliLinea", "1 3 0 0 0/0"}},
      {"2D line begun, walls: no",
       linea2D,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearMurosClick(); },
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
      {"2D line begun, walls: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearMurosClick(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea", "1 2 7 0 0/0"}},
      {"2D line begun, singular closures: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.singulares().btnCrearCubiertasClick(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "Creando Cubiertas", "btnCrearCubiertas", "Cubierta",
        "1 2 0 0 0/0"}},
      {"2D line begun, singular closures: no",
       linea2D,
       [](auto&, Editor3D& e) { e.singulares().btnCrearCubiertasClick(); },
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
      {"2D line begun, slab tool: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.forjados().btnForjadosClick(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "Creando Forjados", "btnForjados", "Forjado",
        "1 2 0 0 0/0"}},
      {"2D line begun, automatic slabs: yes",
       linea2D,
       [](auto&, Editor3D& e) { e.forjados().ToolButton5Click(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea", "1 2 2 0 0/0"}},
      {"2D line begun, automatic slabs: no",
       linea2D,
       [](auto&, Editor3D& e) { e.forjados().ToolButton5Click(); },
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
      {"3D line begun, windows: yes",
       linea3D,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnCrearVentanaClick(); },
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "Creando Ventanas", "btnCrearVentana btnLineaCumbre",
        "Ventana LineaCumbre", "1 2 0 0 0/0"}},
      {"3D line begun, dividing: no",
       linea3D,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnHachaClick(); },
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "", "btnLineaCumbre", "LineaCumbre Iniciada",
        "1 2 0 1 0/0"}},
  });
}

// No question is asked here, hence the empty answers. Two corners bring a message and the element
// is dropped; three finish it silently. The finished element adds to what the command makes: walls
// give 7 + 1 = 8 and automatic slabs 2 + 1 = 3. Pressing the tool's own button finishes the
// element and switches the tool off.
TEST_F(CambioDeHerramientaTest, OtraHerramientaConUnCerramientoSingularEmpezado) {
  comprobar({
      {"singular, floor",
       singular,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearPlanta1Click(); },
       {},
       {"!No se puede crear un elemento con menos !No ha seleccionado las construcciones por defecto para",
        "Creando Planta", "btnCrearPlanta btnPoliLinea (vertices)", "Planta PoliLinea", "2 2 0 0 0/0"}},
      {"singular, space",
       singular,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearEspacioClick(); },
       {},
       {"!No se puede crear un elemento con menos", "Creando Espacio",
        "btnCrearEspacio btnPoliLinea (vertices)", "Espacio PoliLinea", "1 3 0 0 0/0"}},
      {"singular of three, walls",
       singularTres,
       [](auto&, Editor3D& e) { e.dibujo().btnCrearMurosClick(); },
       {},
       {"", "", "", "", "1 2 8 0 0/0"}},
      {"singular of three, windows",
       singularTres,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnCrearVentanaClick(); },
       {},
       {"", "Creando Ventanas", "btnCrearVentana", "Ventana", "1 2 1 0 0/0"}},
      {"singular of three, far shades",
       singularTres,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnSombraClick(); },
       {},
       {"", "' ' Creando Sombras Lejanas", "btnSombra", "Sombra", "1 2 1 0 0/0"}},
      {"singular of three, 2D lines",
       singularTres,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnLineaClick(); },
       {},
       {"", "Creando Línea Auxiliar", "btnLinea", "Linea", "1 2 1 0 0/0"}},
      {"singular of three, dividing",
       singularTres,
       [](auto&, Editor3D& e) { e.huecosYLineas().btnHachaClick(); },
       {},
       {"", "Dividiendo Espacios", "btnHacha", "Dividir", "1 2 1 0 0/0"}},
      {"singular of three, slab tool",
       singularTres,
       [](auto&, Editor3D& e) { e.forjados().btnForjadosClick(); },
       {},
       {"", "Creando Forjados", "btnForjados", "Forjado", "1 2 1 0 0/0"}},
      {"singular of three, automatic slabs",
       singularTres,
       [](auto&, Editor3D& e) { e.forjados().ToolButton5Click(); },
       {},
       {"", "", "", "", "1 2 3 0 0/0"}},
      {"singular of three, its own button",
       singularTres,
       [](auto&, Editor3D& e) { e.singulares().btnCrearCubiertasClick(); },
       {},
       {"", "' '", "", "", "1 2 1 0 0/0"}},
  });
}

// "Fin" clears the status in every row, even with nothing on. Drawing tools are switched off,
// including the line tools once cancelling is accepted, whereas the window and slab tools stay on.
// An invalid dividing polyline is closed but still stored, hence "1/0".
TEST_F(CambioDeHerramientaTest, FinEnCadaHerramienta) {
  const Paso orden = [](CambioDeHerramientaTest&, Editor3D& e) { fin(e); };
  comprobar({
      {"nothing on", nada, orden, {}, {"", "''", "", "", "1 2 0 0 0/0"}},
      {"space of two vertices", espacioDos, orden, {}, {"", "'' ' '", "", "", "1 2 0 0 0/0"}},
      {"space of three", espacioTres, orden, {}, {"", "'' ' '", "", "", "1 3 0 0 0/0"}},
      {"floor of two vertices", plantaDos, orden, {}, {"", "''", "", "", "1 2 0 0 0/0"}},
      {"floor of three", plantaTres, orden, {}, {"", "''", "", "", "2 2 0 0 0/0"}},
      {"singular of two",
       singular,
       orden,
       {},
       {"!No se puede crear un elemento con menos", "''", "", "", "1 2 0 0 0/0"}},
      {"singular of three", singularTres, orden, {}, {"", "''", "", "", "1 2 1 0 0/0"}},
      {"dividing polyline open",
       poliLinea,
       orden,
       {},
       {"!La línea definida no es válida", "''", "", "", "1 2 0 0 1/0"}},
      {"2D line begun: yes",
       linea2D,
       orden,
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "''", "", "", "1 2 0 0 0/0"}},
      {"2D line begun: no",
       linea2D,
       orden,
       {Respuesta::No},
       {"?Va a cancelar la creación de una línea", "''", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
      {"3D line begun: yes",
       linea3D,
       orden,
       {Respuesta::Si},
       {"?Va a cancelar la creación de una línea", "''", "", "", "1 2 0 0 0/0"}},
      {"windows", ventana, orden, {}, {"", "''", "btnCrearVentana", "Ventana", "1 2 0 0 0/0"}},
      {"slab tool", forjados, orden, {}, {"", "''", "btnForjados", "Forjado", "1 2 0 0 0/0"}},
  });
}

// Here the tool stays on and is ready for the next element. With two vertices the unfinished space
// is replaced by a new one, 2 + 1 = 3; with three it is kept and another begins, 2 + 1 + 1 = 4.
// Floors go from 2 to 3 in the same way. A begun 2D line is left alone, with no question asked.
TEST_F(CambioDeHerramientaTest, NuevoElementoEnCadaHerramienta) {
  const Paso orden = [](CambioDeHerramientaTest&, Editor3D& e) { nuevoElemento(e); };
  comprobar({
      {"nothing on", nada, orden, {}, {"", "", "", "", "1 2 0 0 0/0"}},
      {"space of two vertices",
       espacioDos,
       orden,
       {},
       {"", "", "btnCrearEspacio btnPoliLinea (vertices)", "Espacio PoliLinea", "1 3 0 0 0/0"}},
      {"space of three",
       espacioTres,
       orden,
       {},
       {"", "", "btnCrearEspacio btnPoliLinea (vertices)", "Espacio PoliLinea", "1 4 0 0 0/0"}},
      {"floor of two vertices",
       plantaDos,
       orden,
       {},
       {"!No ha seleccionado las construcciones por defecto para", "Creando Planta",
        "btnCrearPlanta btnPoliLinea (vertices)", "Planta PoliLinea", "2 2 0 0 0/0"}},
      {"floor of three",
       plantaTres,
       orden,
       {},
       {"!No ha seleccionado las construcciones por defecto para", "Creando Planta",
        "btnCrearPlanta btnPoliLinea (vertices)", "Planta PoliLinea", "3 2 0 0 0/0"}},
      {"singular of three",
       singularTres,
       orden,
       {},
       {"", "", "btnCrearCubiertas", "Cubierta", "1 2 1 0 0/0"}},
      {"dividing polyline open",
       poliLinea,
       orden,
       {},
       {"!La línea definida no es válida", "", "btnHacha", "Dividir", "1 2 0 0 1/0"}},
      {"2D line begun", linea2D, orden, {}, {"", "", "btnLinea", "Linea Iniciada", "1 2 0 1 0/0"}},
  });
}

}  // namespace
