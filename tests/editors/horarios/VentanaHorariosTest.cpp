// The schedule editor window in a test installation with user stores: the
// tree's commands (new, rename, delete, rebuild by group), the values
// typed and dragged kept equal in bar, cell, editor and schedule, the day
// and annual stores with their dialogs, and the main window's buttons while
// the editor is active.
#include <filesystem>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QBarSet>
#include <QChartView>
#include <QListWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QValueAxis>

#include "core/Cambios.h"
#include "editors/horarios/DialogosHorarios.h"
#include "editors/horarios/TforVentanaHorarios.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using horarios::TforVentanaHorarios;

// Fixture that gives each test a fresh editor window over its own installation. Tests drive the
// window through its handlers and widgets, then compare what the widgets show with the editor's
// copy and with the project's schedules. Modal dialogs go to responder_ and messages are collected
// in avisos, so a test runs without a user.
class VentanaHorariosTest : public pruebas::InstalacionModelo {
 protected:
  // The order counts: a QWidget cannot be made before the application exists, and the dialog
  // handler is in place before the window that may need it.
  void SetUp() override {
    InstalacionModelo::SetUp();
    pruebas::asegurarAplicacion();
    // The separator is shared by the whole process, so it is set here and not taken as another
    // test left it.
    plataforma::ponSeparadorDecimal('.');
    // Takes the place of the usual showing of modal dialogs. With no responder_ set a dialog
    // counts as rejected, so an unexpected one cannot leave the test waiting.
    anterior_ = formularios::instalarMostrador([this](QDialog& d) {
      ++mostrados_;
      return responder_ ? responder_(d) : int(QDialog::Rejected);
    });
    ventana_ = std::make_unique<TforVentanaHorarios>();
  }
  void TearDown() override {
    // The window goes first, while its installation still stands. The handler captures this
    // fixture, so the previous one is put back before the fixture ends.
    ventana_.reset();
    formularios::instalarMostrador(anterior_);
    InstalacionModelo::TearDown();
  }

  TforVentanaHorarios& v() { return *ventana_; }
  bdHorariosAnuales* proyecto() { return bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma); }
  // The schedule the editor is working on, or null when none is selected.
  HorarioAnual* actual() { return v().editor().horarioActual(); }
  QString celda(int h) { return v().cuadricula->item(0, h)->text(); }
  // The bar set holds qreal; narrowing to float lets a bar be compared exactly with the float kept
  // in the schedule.
  float barra(int h) { return float(v().grafico->barras()->at(h)); }

  // A new schedule under group node g.
  HorarioAnual* nuevo(int g) {
    // The command acts on the tree's current node, so the group is selected first. The new
    // schedule becomes the current one, which is how its pointer is obtained.
    v().Arbol->setCurrentItem(v().nodoGrupo(g));
    v().mnuNuevoHorarioClick();
    return actual();
  }
  // Setting an item's text makes the table signal a change, the same way that typed text reaches
  // the window.
  void teclear(int h, const char* texto) { v().cuadricula->item(0, h)->setText(texto); }
  // Changing the current tree item also changes the schedule being edited, so a test must select
  // again before typing into another one.
  void seleccionar(const std::string& nombre) { v().Arbol->setCurrentItem(v().nodoHorario(nombre)); }

  std::unique_ptr<TforVentanaHorarios> ventana_;
  formularios::Mostrador anterior_;
  // Gets the open dialog, fills it in and returns its result. The lambdas often capture a test's
  // locals by reference, so it must not be called after those are gone.
  std::function<int(QDialog&)> responder_;
  int mostrados_ = 0;
};

// Creates one schedule in each of the four groups and checks that type, group, limit and axis
// agree in the model and on screen.
TEST_F(VentanaHorariosTest, ANewScheduleTakesItsGroupsTypeLimitsAndAxis) {
  struct Caso {
    int grupo;
    const char* tipo;
    const char* grupoHorario;
    float limite;
    int marcas;
  };
  // Groups 0 and 3 share a type and differ in the group stored. The tick counts give steps of 100
  // / 5 = 20 and 35 / 5 = 7, and just the ends 0 and 1 for on/off.
  const Caso casos[] = {{0, "FRACCIÓN", "Internas", 100, 6},
                        {1, "TEMPERATURA", "Temperaturas", 35, 6},
                        {2, "ON/OFF", "Equipos", 1, 2},
                        {3, "FRACCIÓN", "Ventilación", 100, 6}};
  for (const Caso& c : casos) {
    HorarioAnual* h = nuevo(c.grupo);
    ASSERT_NE(h, nullptr);
    std::string tipo;
    h->dameAtributoTexto("Tipo", tipo);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(h->dameGrupoHorario(), c.grupoHorario);
    EXPECT_EQ(v().grafico->eje()->max(), c.limite);
    EXPECT_EQ(v().grafico->eje()->min(), 0);
    EXPECT_EQ(v().grafico->eje()->tickCount(), c.marcas);
    EXPECT_EQ(h->dameNombreSlot(0), "Diario");
    EXPECT_EQ(v().cuadriculaColor->item(0, 1)->text(), "Diario");
    // All twelve schemes start at the group's limit, not just the one shown, and all 365 days
    // start on scheme 0.
    for (int s = 0; s < 12; ++s)
      for (float x : h->dameValoresSlot(s)) ASSERT_EQ(x, c.limite) << s;
    for (int d = 0; d < 365; ++d) ASSERT_EQ(h->dameSlotDia(d), 0);
    EXPECT_EQ(barra(7), c.limite);
    EXPECT_EQ(celda(7).toStdString(), horarios::textoValor(c.limite));
    EXPECT_TRUE(v().btnAsignar->isEnabled());
    EXPECT_EQ(v().nodoHorario(h->dameNombre())->parent(), v().nodoGrupo(c.grupo));
  }
}

TEST_F(VentanaHorariosTest, NewNamesSkipTakenNumbers) {
  // Added straight to the project, without the tree, so the free number must be sought in the
  // project: 01 is free, 02 is taken, then 03.
  proyecto()->crearHijoNombre("Horario02", HorarioAnual::kTipo, false);
  EXPECT_EQ(nuevo(0)->dameNombre(), "Horario01");
  EXPECT_EQ(nuevo(0)->dameNombre(), "Horario03");
  EXPECT_EQ(proyecto()->dameNumeroHijos(), 3);
}

// A refused name must leave both the node's caption and the schedule's name as they were. The
// schedule's own present name is refused too, as the tree already holds it.
TEST_F(VentanaHorariosTest, RenamesAreRefusedForCaptionsTheTreeHolds) {
  HorarioAnual* h = nuevo(1);
  nuevo(1);
  QTreeWidgetItem* nodo = v().nodoHorario("Horario01");
  // A double quote would end the name in the schedule's record.
  for (const char* refusado : {"Horario01", "Temperaturas", "Horarios Anuales", "Horario02", "", "Aula \"1\""}) {
    avisos.olvidar();
    {
      // With signals live, setText alone would run the tree's edit handling, and the direct call
      // below would run it again. The blocker ends with its scope, before that call.
      const QSignalBlocker editando(v().Arbol);
      nodo->setText(0, refusado);
    }
    // The node already shows the refused text at this point, so the handler has to put the old
    // caption back.
    v().ArbolEdited(nodo, refusado);
    ASSERT_EQ(avisos.cuantos(), 1u) << refusado;
    EXPECT_EQ(avisos.ultimo().texto, "El nombre no es válido");
    EXPECT_EQ(avisos.ultimo().titulo, "Error");
    EXPECT_EQ(nodo->text(0), "Horario01");
    EXPECT_EQ(h->dameNombre(), "Horario01");
  }
  avisos.olvidar();
  nodo->setText(0, "Consignas");  // through the tree's own edit signal
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_EQ(h->dameNombre(), "Consignas");
  // Finding the same pointer under the new name shows that the schedule was renamed in place and
  // not made again.
  EXPECT_EQ(proyecto()->dameHorario("Consignas"), h);
}

TEST_F(VentanaHorariosTest, DeletingAsksFirst) {
  nuevo(0);
  seleccionar("Horario01");
  // The answer is set before the command, because the question is asked and answered inside the
  // click handler.
  avisos.responder(plataforma::Respuesta::No);
  v().mnuEliminarHorarioClick();
  EXPECT_EQ(avisos.ultimo().texto, "Va a eliminar un Horario, ¿Desea continuar?");
  EXPECT_NE(proyecto()->dameHorario("Horario01"), nullptr);
  EXPECT_NE(v().nodoHorario("Horario01"), nullptr);
  avisos.responder(plataforma::Respuesta::Si);
  // After a yes the schedule leaves the project, its node leaves the tree, and the editor is left
  // with no current schedule.
  v().mnuEliminarHorarioClick();
  EXPECT_EQ(proyecto()->dameHorario("Horario01"), nullptr);
  EXPECT_EQ(v().nodoHorario("Horario01"), nullptr);
  EXPECT_EQ(actual(), nullptr);
}

TEST_F(VentanaHorariosTest, TheMenuOffersByNodeLevel) {
  nuevo(2);
  // One node of each level: the root allows nothing, a group allows new and load, a schedule
  // allows save and delete.
  const std::tuple<QTreeWidgetItem*, bool, bool> casos[] = {{v().Arbol->topLevelItem(0), false, false},
                                                            {v().nodoGrupo(2), true, false},
                                                            {v().nodoHorario("Horario01"), false, true}};
  for (const auto& [nodo, enGrupo, enHorario] : casos) {
    v().Arbol->setCurrentItem(nodo);
    // The enabled states are worked out when the menu opens, from the current node, so this call
    // must follow each selection.
    v().PopUpArbolPopup();
    EXPECT_EQ(v().mnuNuevoHorario->isEnabled(), enGrupo);
    EXPECT_EQ(v().mnuCargarHorario->isEnabled(), enGrupo);
    EXPECT_EQ(v().mnuGuardarHorario->isEnabled(), enHorario);
    EXPECT_EQ(v().mnuEliminarHorario->isEnabled(), enHorario);
  }
}

TEST_F(VentanaHorariosTest, TheTreeIsRebuiltByGroupAndEmptiedWithoutDeleting) {
  // Made directly in the project, so the tree does not know them until it is rebuilt. The group
  // Otro matches none of the four nodes and its schedule lands under the last, node 3.
  for (auto [nombre, grupo] : {std::pair{"I", "Internas"}, {"T", "Temperaturas"}, {"E", "Equipos"},
                               {"V", "Ventilación"}, {"X", "Otro"}}) {
    proyecto()->crearHijoNombre(nombre, HorarioAnual::kTipo, false);
    proyecto()->dameHorario(nombre)->ponAtributoTexto("Grupo", grupo);
  }
  v().cargarHorariosProyecto();
  for (auto [nombre, g] : {std::pair{"I", 0}, {"T", 1}, {"E", 2}, {"V", 3}, {"X", 3}}) {
    ASSERT_NE(v().nodoHorario(nombre), nullptr) << nombre;
    EXPECT_EQ(v().nodoHorario(nombre)->parent(), v().nodoGrupo(g)) << nombre;
  }
  seleccionar("T");
  EXPECT_EQ(actual(), proyecto()->dameHorario("T"));
  // The window is never shown here, so isVisible would be false in any case; isVisibleTo tells
  // whether the button itself is hidden.
  EXPECT_TRUE(v().Visualizar->isVisibleTo(&v()));
  v().limpiarVentanaHorarios();
  for (int g = 0; g < 4; ++g) EXPECT_EQ(v().nodoGrupo(g)->childCount(), 0);
  EXPECT_EQ(actual(), nullptr);
  EXPECT_FALSE(v().CuadAn->isEnabled());
  EXPECT_FALSE(v().Visualizar->isVisibleTo(&v()));
  // Emptying the window drops nodes and the current schedule, but the project still owns all five.
  EXPECT_EQ(proyecto()->dameNumeroHijos(), 5);
}

// The four places are the cell, the bar, the editor's scheme and the schedule's slot. A limited
// value must replace the typed text in the cell as well.
TEST_F(VentanaHorariosTest, TypedValuesAreLimitedAndKeptInFourPlaces) {
  HorarioAnual* fraccion = nuevo(0);
  teclear(3, "150");
  EXPECT_EQ(celda(3), "100");
  EXPECT_EQ(barra(3), 100.0f);
  teclear(4, "-3");
  EXPECT_EQ(celda(4), "0");
  EXPECT_EQ(barra(4), 0.0f);
  EXPECT_EQ(v().editor().valoresEsquema(0)[4], 0.0f);
  EXPECT_EQ(fraccion->dameValoresSlot(0)[4], 0.0f);
  // Text that is no number empties the cell and leaves the stored hour alone, here at the 100 it
  // started with.
  teclear(5, "abc");
  EXPECT_EQ(celda(5), "");
  EXPECT_EQ(fraccion->dameValoresSlot(0)[5], 100.0f);
  teclear(6, "12.3");
  // Clicking the scheme's row fills the cells again from the stored values, so 12.3 now comes from
  // the editor and is not the typed text left over.
  v().cuadriculaColorClick(0);
  EXPECT_EQ(celda(6), "12.3");

  HorarioAnual* temperatura = nuevo(1);
  teclear(0, "40");
  EXPECT_EQ(celda(0), "35");
  EXPECT_EQ(temperatura->dameValoresSlot(0)[0], 35.0f);

  // An on/off hour is on or off: a typed half is the nearest of the two.
  HorarioAnual* equipo = nuevo(2);
  // The comma is needed for 0,5 to be read as a number. It is put back below, before the remaining
  // checks.
  plataforma::ponSeparadorDecimal(',');
  // Halves round away from zero, so 0.5 becomes 1 while 0.4 becomes 0.
  teclear(1, "0,5");
  EXPECT_EQ(celda(1), "1");
  EXPECT_EQ(equipo->dameValoresSlot(0)[1], 1.0f);
  EXPECT_EQ(barra(1), 1.0f);
  teclear(2, "0,4");
  EXPECT_EQ(celda(2), "0");
  plataforma::ponSeparadorDecimal('.');

  // The editor's copy reaches the schedule left and comes back with it.
  seleccionar("Horario01");
  EXPECT_EQ(celda(4), "0");
  EXPECT_EQ(fraccion->dameValoresSlot(0)[6], 12.3f);
}

// Follows a drag through press, bar, moves and release, with pointer positions outside the chart
// at both ends.
TEST_F(VentanaHorariosTest, DragsBeyondTheChartGiveTheLimits) {
  HorarioAnual* h = nuevo(1);
  v().resize(900, 600);
  // A pixel can be turned into a value once the chart has a real size, so the window is shown and
  // its layout events run first.
  v().show();
  QApplication::processEvents();
  const int x = v().grafico->vista()->width() / 2;
  const int abajo = v().grafico->vista()->height() + 500;
  v().graficoMouseDown({x, 150});
  // The press gives no hour; this click on the series says that bar 9 is the one dragged. The
  // pointer's x stays in the middle and plays no part in the choice.
  v().graficoClickSeries(9);
  // A y of -200 lies above the view, beyond the top of the axis, and is held at the limit of 35.
  v().graficoMouseMove({x, -200});
  EXPECT_EQ(barra(9), 35.0f);
  EXPECT_EQ(h->dameValoresSlot(0)[9], 35.0f);
  v().graficoMouseMove({x, abajo});
  EXPECT_EQ(barra(9), 0.0f);
  EXPECT_EQ(celda(9), "0");
  EXPECT_EQ(v().editor().valoresEsquema(0)[9], 0.0f);
  EXPECT_EQ(h->dameValoresSlot(0)[9], 0.0f);
  // The release must also forget bar 9, or the later press beside the bars would go on dragging
  // it.
  v().graficoMouseUp();
  // After the release the moves change nothing.
  v().graficoMouseMove({x, -200});
  EXPECT_EQ(barra(9), 0.0f);
  // A press beside the bars changes nothing either.
  v().graficoMouseDown({x, 150});
  v().graficoMouseMove({x, -200});
  EXPECT_EQ(barra(9), 0.0f);
  v().graficoMouseUp();
}

// Saves one scheme as a day profile, then offers it to a schedule of another type and to one of
// its own.
TEST_F(VentanaHorariosTest, ADayProfileSavedIsLoadedIntoAnotherRow) {
  nuevo(1);
  teclear(0, "20");
  teclear(23, "18.5");
  responder_ = [](QDialog& d) {
    // The cast to a reference throws if another dialog was opened, so a wrong dialog fails the
    // test.
    auto& g = dynamic_cast<horarios::TforVentanaGuardarHD&>(d);
    g.edtNombre->setText("Invierno");
    g.btnAceptar->click();
    return d.result();
  };
  // Saving also gives the scheme being edited the name typed in the dialog.
  v().btnGuardarPerfilClick();
  EXPECT_EQ(v().editor().nombreEsquema(0), "Invierno");
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "lib" / "HDiario.bin"));

  // Offered only to a schedule of its type, loaded into row 3.
  std::vector<std::string> ofrecidos;
  responder_ = [&](QDialog& d) {
    auto& c = dynamic_cast<horarios::TforVentanaCargarHD&>(d);
    ofrecidos.clear();
    for (int i = 0; i < c.ListaHD->count(); ++i) ofrecidos.push_back(c.ListaHD->item(i)->text().toStdString());
    if (!ofrecidos.empty()) {
      c.ListaHD->setCurrentRow(0);
      // Choosing a row draws its profile in the dialog, so hour 23 shows the saved 18.5 before
      // anything is loaded.
      EXPECT_EQ(c.grafico->valor(23), 18.5f);
    }
    c.Button1->click();
    return d.result();
  };
  // The profile was saved from a temperature schedule, so this fraction schedule is offered an
  // empty list.
  nuevo(0);
  v().cuadriculaColorClick(3);
  v().btnCargarPefilClick();
  EXPECT_TRUE(ofrecidos.empty());
  HorarioAnual* h = nuevo(1);
  // The load goes into the current scheme, so row 3 is chosen first; it must still be the current
  // one afterwards.
  v().cuadriculaColorClick(3);
  v().btnCargarPefilClick();
  EXPECT_EQ(ofrecidos, std::vector<std::string>{"Invierno"});
  EXPECT_EQ(h->dameNombreSlot(3), "Invierno");
  EXPECT_EQ(h->dameValoresSlot(3)[0], 20.0f);
  EXPECT_EQ(h->dameValoresSlot(3)[23], 18.5f);
  EXPECT_EQ(celda(23), "18.5");
  EXPECT_EQ(v().editor().esquemaActual(), 3);
}

// Works on the save dialog directly, calling its accept handler, so the result tells whether it
// closed or stayed open.
TEST_F(VentanaHorariosTest, TheSaveDialogAsksToReplaceAnExactNameAndStaysOpenOnAFailedWrite) {
  // A lambda called on the spot, so that the filled array can be const: 24 hours at 1.
  const std::array<float, 24> uno = [] {
    std::array<float, 24> a;
    a.fill(1.0f);
    return a;
  }();
  {
    // No store yet: said when the dialog opens, made by the save.
    horarios::TforVentanaGuardarHD d(nullptr, "Base", uno, "FRACCIÓN");
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "No se puede abrir el fichero: HDiario.bin.\n");
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  avisos.olvidar();
  {
    // Another letter case is another name: no question, a second entry.
    horarios::TforVentanaGuardarHD d(nullptr, "BASE", uno, "FRACCIÓN");
    d.btnAceptarClick();
    EXPECT_EQ(avisos.cuantos(), 0u);
  }
  std::array<float, 24> dos = uno;
  // A single changed hour, together with another type, is enough to tell a replaced entry from the
  // old one when the store is read back.
  dos[0] = 2.0f;
  {
    horarios::TforVentanaGuardarHD d(nullptr, "Base", dos, "TEMPERATURA");
    avisos.responder(plataforma::Respuesta::Si);
    d.btnAceptarClick();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "El horario Base ya existe. ¿Desea reemplazarlo?");
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  bdHorariosDiarios* usuario = bdHorariosDiarios::dameListaUsuario();
  usuario->leerUsuario();
  // The replaced entry keeps its place before BASE; an append would have changed the order or
  // added a third name.
  EXPECT_EQ(usuario->dameNombresLeidos(), (std::vector<std::string>{"Base", "BASE"}));
  auto* base = dynamic_cast<HorarioDiario*>(usuario->dameItem("Base"));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->dameValores()[0], 2.0f);
  EXPECT_EQ(base->dameTipoHorario(), TipoHorario::Temperatura);
  usuario->liberar();

  avisos.olvidar();
  {
    horarios::TforVentanaGuardarHD d(nullptr, "", uno, "FRACCIÓN");
    d.btnAceptarClick();
    EXPECT_EQ(avisos.ultimo().texto, "Debe introducir un nombre para el horario");
    EXPECT_NE(d.result(), QDialog::Accepted);
  }
  // A store that cannot be written (a folder stands in its place): said
  // when it is read, and again, once, when it is not written; the dialog
  // stays open.
  const auto almacen = tmp.ruta() / "lib" / "HDiario.bin";
  // The file has to go first, as a folder cannot be made over it. With a folder there, both
  // reading and writing fail whatever the user's rights.
  std::filesystem::remove(almacen);
  std::filesystem::create_directory(almacen);
  {
    horarios::TforVentanaGuardarHD d(nullptr, "Nuevo", uno, "FRACCIÓN");
    // rfind with position 0 gives 0 when the text begins with the prefix, so the reason that
    // follows in the message is left unchecked.
    EXPECT_EQ(avisos.ultimo().texto.rfind("No se puede leer el fichero " + almacen.string(), 0), 0u);
    avisos.olvidar();
    d.btnAceptarClick();
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "El fichero " + almacen.string() + " no se ha leído entero: no se escribe en él.");
    EXPECT_NE(d.result(), QDialog::Accepted);
  }
}

TEST_F(VentanaHorariosTest, AnAnnualScheduleOfEachGroupIsSavedAndLoadedBackUnderItsGroup) {
  // Group g gets the schedule named Horario0 followed by g + 1, a pairing used throughout this
  // test.
  for (int g = 0; g < 4; ++g) nuevo(g);
  seleccionar("Horario02");
  // Temperatures start at 35, so 21 at hour 2 can be recognised once the schedule has been to the
  // store and back.
  teclear(2, "21");
  for (int g = 0; g < 4; ++g) {
    seleccionar("Horario0" + std::to_string(g + 1));
    v().mnuGuardarHorarioClick();
  }
  EXPECT_EQ(avisos.cuantos(), 0u);
  // A fresh project without them.
  v().limpiarVentanaHorarios();
  // The window was emptied first, so it no longer holds a current schedule when the project drops
  // them.
  proyecto()->vaciar();

  for (int g = 0; g < 4; ++g) {
    std::vector<std::string> ofrecidos;
    responder_ = [&](QDialog& d) {
      auto& c = dynamic_cast<horarios::TforCargarHA&>(d);
      for (int i = 0; i < c.ListaHA->count(); ++i) ofrecidos.push_back(c.ListaHA->item(i)->text().toStdString());
      // Looked up by exact name, since a list may hold several schedules. If the name is missing
      // nothing is selected, and the check for null below reports it.
      const auto encontrados = c.ListaHA->findItems(QString::fromStdString("Horario0" + std::to_string(g + 1)),
                                                    Qt::MatchExactly);
      if (!encontrados.isEmpty()) encontrados.front()->setSelected(true);
      c.btnAceptar->click();
      return d.result();
    };
    // The current group decides which schedules are offered, by type, and the group the loaded one
    // is put in.
    v().Arbol->setCurrentItem(v().nodoGrupo(g));
    v().mnuCargarHorarioClick();
    const std::string nombre = "Horario0" + std::to_string(g + 1);
    HorarioAnual* h = proyecto()->dameHorario(nombre);
    ASSERT_NE(h, nullptr) << nombre;
    EXPECT_EQ(h->dameGrupoHorario(), horarios::grupos()[g].grupo);
    std::string tipo;
    h->dameAtributoTexto("Tipo", tipo);
    EXPECT_EQ(tipo, horarios::grupos()[g].tipo);
    EXPECT_EQ(v().nodoHorario(nombre)->parent(), v().nodoGrupo(g));
    // Both fraction groups offer both fraction schedules.
    if (g == 0 || g == 3) {
      EXPECT_EQ(ofrecidos, (std::vector<std::string>{"Horario01", "Horario04"}));
    }
  }
  EXPECT_EQ(proyecto()->dameHorario("Horario02")->dameValoresSlot(0)[2], 21.0f);
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));

  // A name the project holds: refused with its message, the dialog open.
  bool abierto = false;
  responder_ = [&](QDialog& d) {
    auto& c = dynamic_cast<horarios::TforCargarHA&>(d);
    // The first one offered is Horario01, which the loop above has already loaded into the
    // project.
    c.ListaHA->item(0)->setSelected(true);
    c.btnAceptar->click();
    // Read between the accept and the cancel: the refused choice must leave the dialog not
    // accepted and its accept button disabled. Cancelling then ends it.
    abierto = d.result() != QDialog::Accepted && !c.btnAceptar->isEnabled();
    c.btnCancelar->click();
    return d.result();
  };
  avisos.olvidar();
  v().Arbol->setCurrentItem(v().nodoGrupo(0));
  v().mnuCargarHorarioClick();
  EXPECT_TRUE(abierto);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "EL horario elegido ya existe en la base de datos de horarios.");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_EQ(v().nodoGrupo(0)->childCount(), 1);

  // A store that cannot be read (a folder in its place) is said, and is
  // not written.
  const auto almacen = tmp.ruta() / "lib" / "HAnual.bin";
  std::filesystem::remove(almacen);
  std::filesystem::create_directory(almacen);
  avisos.olvidar();
  seleccionar("Horario01");
  v().mnuGuardarHorarioClick();
  // Saving an annual schedule reads the store first, so there are two messages: one for the failed
  // read, one for the refusal to write.
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto.rfind("No se puede leer el fichero " + almacen.string() + ": no es un fichero normal.", 0), 0u);
  EXPECT_EQ(avisos.ultimo().texto, "El fichero " + almacen.string() + " no se ha leído entero: no se escribe en él.");
}

// While the editor is the active subwindow the main buttons are disabled. They must come back
// however it is left: no active window, another one, or its accept button.
TEST_F(VentanaHorariosTest, TheMainWindowsButtonsComeBackWhenTheEditorIsLeft) {
  QMainWindow principal;
  auto* barra = principal.addToolBar("b");
  std::vector<QAction*> acciones;
  for (const char* n : TforVentanaHorarios::botonesPrincipales()) {
    QAction* a = barra->addAction(n);
    // The buttons are known by object name, so the test's toolbar gives its tool buttons the names
    // that the editor lists.
    barra->widgetForAction(a)->setObjectName(n);
    acciones.push_back(a);
  }
  // One that the program keeps disabled stays so.
  acciones.back()->setEnabled(false);
  auto* area = new QMdiArea;
  principal.setCentralWidget(area);
  auto* otra = area->addSubWindow(new QWidget);
  // release gives up the fixture's ownership as the window goes into the area, so TearDown has
  // nothing left to delete.
  TforVentanaHorarios* editor = ventana_.release();
  editor->ponerEn(area);
  principal.show();
  editor->subventana()->show();

  area->setActiveSubWindow(editor->subventana());
  // The last action is left out of these loops because it was disabled before the editor became
  // active, and must not be enabled on leaving.
  for (std::size_t i = 0; i + 1 < acciones.size(); ++i) EXPECT_FALSE(acciones[i]->isEnabled()) << i;
  area->setActiveSubWindow(nullptr);
  for (std::size_t i = 0; i + 1 < acciones.size(); ++i) EXPECT_TRUE(acciones[i]->isEnabled()) << i;
  EXPECT_FALSE(acciones.back()->isEnabled());

  area->setActiveSubWindow(editor->subventana());
  area->setActiveSubWindow(otra);
  EXPECT_TRUE(acciones.front()->isEnabled());

  bool vuelto = false;
  editor->ponAlAceptar([&] { vuelto = true; });
  area->setActiveSubWindow(editor->subventana());
  // Accepting runs the callback, gives the buttons back and marks the project as changed; the
  // subwindow is closed separately below.
  editor->btnAceptar->click();
  EXPECT_TRUE(vuelto);
  EXPECT_TRUE(acciones.front()->isEnabled());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  editor->subventana()->close();
}

}  // namespace

namespace {

// VATRO_FOTOS=<folder>: the editor on a temperature schedule of two
// schemes, to look at (docs/editor-horarios.png).
TEST_F(VentanaHorariosTest, Foto) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  v().resize(1100, 760);
  v().show();
  // Puts a second schedule in the tree for the picture; the temperature one made next becomes the
  // current one.
  nuevo(0);
  nuevo(1);
  // Column 1 holds the scheme's name, so this renames scheme 0.
  v().cuadriculaColor->item(0, 1)->setText("Laborable");
  for (int h = 0; h < 24; ++h) teclear(h, h >= 7 && h < 20 ? "21" : "17");
  // Typed hours go to the current scheme, so row 1 is chosen before its name and values are
  // entered.
  v().cuadriculaColorClick(1);
  v().cuadriculaColor->item(1, 1)->setText("Fin de semana");
  for (int h = 0; h < 24; ++h) teclear(h, h >= 9 && h < 22 ? "19" : "16");
  // Pressing the headers of columns 6 and 7 widens to all Saturdays and Sundays, which then take
  // scheme 1.
  v().CuadAnMouseDown(6, 0);
  v().CuadAnMouseUp(7, 0);
  v().btnAsignarClick();
  // Column 0 selects whole weeks. Weeks 30 to 34 are left selected and unassigned, so that the
  // picture shows a selection.
  v().CuadAnMouseDown(0, 30);
  v().CuadAnMouseUp(0, 34);
  v().cuadriculaColorClick(0);
  QApplication::processEvents();
  EXPECT_TRUE(v().grab().save(QString(carpeta) + "/editor-horarios.png"));
}

}  // namespace
