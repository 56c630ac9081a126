// The exterior-wall and roof dialogs on a small building: the openings grid
// and the element's windows kept equal through add, change and delete, the
// typed values' bounds, unique window names, what Cancel, the close box and
// a refused "Aceptar" leave, the preview's actors and camera, captions and
// edition rules.  The dialogs are shown through a recording showing that
// plays the user's part.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkPropCollection.h>
#include <vtkActorCollection.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/FabricaObjetos.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/DialogosEditor.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/VistaMuroCubierta.h"
#include "editors/dialogos/VistaParedExterior.h"
#include "editors/dialogos/VistaVentana.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

// A window that counts its destructions, made by the factory in its place.
class VentanaSonda : public Ventana {
 public:
  using Ventana::Ventana;
  // The count is static and outlives the windows themselves, so SetUp sets it back to zero; a
  // window deleted twice or left alive shows up as a wrong total.
  ~VentanaSonda() override { ++destruidas; }
  static inline int destruidas = 0;
};

// The values stay as text because they go into the edit boxes unparsed. The order is that of grid
// columns 1 to 6: {"H2", "2", "0.5", "1", "0.8", "0.1"} is type H2 at X 2 and Y 0.5, height 1,
// width 0.8, retranqueo 0.1.
struct Hueco6 {
  std::string tipo, x, y, alto, ancho, retranqueo;
};

// The building of the 3D tests drawn into a real scene with its axes: the
// exterior wall W (S1_E1, with the window V1) and the flat roof R1 over
// S3, the ceiling S1_Techo; the library holds the constructions "Muro1",
// "Muro2", the glazing "VID1" and the window types "H1", "H2".
class DialogosParedTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    pruebas::asegurarAplicacion();
    // The expected cells are written with a point ("2.00"), so the separator is fixed here and not
    // left to the machine's locale.
    plataforma::ponSeparadorDecimal('.');
    // Installed before the building is made, so that the elements are drawn into this scene. The
    // previous one is kept for TearDown to put back.
    anteriorEscena = plataforma::instalarEscena3D(&escena);
    escena.crearEjesIniciales();
    for (const char* n : {"Muro1", "Muro2"}) construcciones()->anadirHijo(new Layers(n));
    bdAcristalamientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Acristalamiento("VID1"));
    for (const char* n : {"H1", "H2"}) bdHuecos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Hueco(n));
    construirDosPlantas();
    w = sur;
    ventana->ponAtributoTexto("Hueco", "H1");
    r1 = muro<MuroCubierta>(s3, "R1", "TECHO");
    techo = muro<MuroCubierta>(s1, "S1_Techo", "TECHO");
    // From here on a window made by the factory is a probe. V1 exists already and stays a plain
    // Ventana, so deleting it does not raise the count.
    FabricaObjetos::registrarConModo(Ventana::TIPO, [](const std::string& n, std::uint8_t modo) {
      return std::make_unique<VentanaSonda>(n, modo);
    });
    VentanaSonda::destruidas = 0;
    // Done after the building is complete, so that a change mark read later comes from a dialog
    // and not from setting up.
    Cambios::dameInstancia()->inicializar();
    // Stands in for the modal loop: it notes the dialog's name, runs the user's part and returns
    // the result the dialog was left with. It runs inside mostrar(), so the dialog is still open
    // while a test's function works on it.
    anterior = formularios::instalarMostrador([this](QDialog& d) {
      mostrados.push_back(d.objectName().toStdString());
      // Set before the user acts: a user who does nothing, or whose "Aceptar" is refused, ends
      // with Rejected, as with the close box.
      d.setResult(QDialog::Rejected);
      // The window dialog opens while the wall's function is still running, so it needs a function
      // of its own; with a single one, the wall's part would be called again with the wrong form.
      auto& u = d.objectName() == "forVentanaVentana" ? usuarioVentana : usuario;
      if (u) u(d);
      return d.result();
    });
  }
  void TearDown() override {
    // The showing captures this fixture, so it is taken out before the fixture goes.
    formularios::instalarMostrador(anterior);
    // The building goes while the scene is still installed, because removing an element also
    // removes its record from the scene.
    Edificio::destruirInstancia();
    plataforma::instalarEscena3D(anteriorEscena);
    // The libraries are single instances that would carry "Muro1", "VID1" or "H1" into the next
    // test. existente() can give null, hence the check before each one is destroyed.
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
      if (auto* l = bdHuecos::existente(t)) l->destruirInstancia();
      if (auto* l = bdAcristalamientos::existente(t)) l->destruirInstancia();
      if (auto* l = bdCerramientos::existente(t)) l->destruirInstancia();
    }
    EdificioPrueba::TearDown();
  }

  static bdCerramientos* construcciones() { return bdCerramientos::dameInstancia(bdLibreria::kPrograma); }
  static std::string texto(ObjetoBase& o, const char* a) { return controles::texto(o, a); }
  // A table cell that was not filled has no item at all; it reads as "" here, the same as an item
  // with empty text.
  static std::string celda(const QTableWidget& g, int f, int c) {
    return g.item(f, c) ? g.item(f, c)->text().toStdString() : std::string();
  }
  // The list's order matters: the name at position r - 1 belongs to grid row r, and
  // comprobarIguales relies on it.
  static std::vector<std::string> ventanas(Muro& m) {
    std::vector<std::string> v;
    m.dameAtributoLista("Ventanas", v);
    return v;
  }
  // The opening typed into the boxes.
  static void escribir(TforVentanaPared& f, const Hueco6& h) {
    // findText gives -1 for a type the box does not offer, and index -1 leaves the box with
    // nothing chosen.
    f.cbHuecos->setCurrentIndex(f.cbHuecos->findText(QString::fromStdString(h.tipo)));
    f.edX->setText(QString::fromStdString(h.x));
    f.edY->setText(QString::fromStdString(h.y));
    f.edAlto->setText(QString::fromStdString(h.alto));
    f.edAncho->setText(QString::fromStdString(h.ancho));
    f.edRetran->setText(QString::fromStdString(h.retranqueo));
  }
  static void anadir(TforVentanaPared& f, const Hueco6& h) {
    escribir(f, h);
    // click() runs the button's handler before it returns, so the grid and the wall can be read
    // straight after. A disabled button would ignore it.
    f.btnAnadir->click();
  }
  static void elegirFila(TforVentanaPared& f, int fila) {
    // The table reports a cell only when the current one changes. Going through (-1, -1) first
    // makes choosing the row that is already current fill the boxes again.
    f.sgHuecos->setCurrentCell(-1, -1);
    f.sgHuecos->setCurrentCell(fila, 1);
  }
  // Every opening row shows the window the list names there, and no row
  // past them holds anything.
  static void comprobarIguales(VistaPared& v, Muro& m) {
    const QTableWidget& g = *v.formulario()->sgHuecos;
    const std::vector<std::string> nombres = ventanas(m);
    // The names are indexed by row below, so a different count has to stop here. The assertion
    // leaves this helper only; the calling test goes on.
    ASSERT_EQ(v.numeroHuecos(), static_cast<int>(nombres.size()));
    // The number of rows is fixed, whatever the wall holds: row 0 for the captions and one for
    // each possible opening, 51 with the limit of 50.
    ASSERT_EQ(g.rowCount(), kMaximoHuecos + 1);
    for (int r = 1; r < g.rowCount(); ++r) {
      SCOPED_TRACE(r);
      // Deleting moves the rows below up by one, so a last row that was not emptied would be
      // caught here.
      if (r > v.numeroHuecos()) {
        for (int c = 0; c < 7; ++c) EXPECT_EQ(celda(g, r, c), "");
        continue;
      }
      // With three windows, row 3 looks up nombres[2]. The lookup goes through the wall, so a name
      // left in the list after its window went gives null.
      ObjetoBase* o = m.buscarPorNombre(nombres[static_cast<std::size_t>(r - 1)]);
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(celda(g, r, 0), std::to_string(r));
      // Column 0 holds the row number and the six attributes follow in columns 1 to 6. The
      // comparison is of text, so grid and window must also agree in format: a typed "2" has to be
      // "2.00" in both.
      int c = 1;
      for (const char* a : {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo"}) EXPECT_EQ(celda(g, r, c++), texto(*o, a));
    }
  }

  // Declared before the scene, which takes it when constructed, and so destroyed after it.
  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
  plataforma::Escena3D* anteriorEscena = nullptr;
  plataforma::AvisosGrabados avisos;
  ParedExterior* w = nullptr;
  MuroCubierta* r1 = nullptr;
  MuroCubierta* techo = nullptr;
  // What the user does with the wall or roof dialog, and with a window
  // dialog opened from it (nothing: it is closed).
  std::function<void(QDialog&)> usuario;
  std::function<void(QDialog&)> usuarioVentana;
  // Object names in the order of showing, a window dialog coming after the wall dialog that opened
  // it.
  std::vector<std::string> mostrados;
  formularios::Mostrador anterior;
};

TEST_F(DialogosParedTest, RejillaYVentanasIgualesAlAnadirCambiarYEliminar) {
  VistaParedExterior vista(*w);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    comprobarIguales(vista, *w);
    anadir(f, {"H2", "2", "0.5", "1", "0.8", "0.1"});
    anadir(f, {"H1", "3.5", "1", "1.2", "1", "0"});
    comprobarIguales(vista, *w);
    // The new names are the wall's name, "_V" and the row: V1 fills row 1, so the two additions
    // propose V2 and V3.
    EXPECT_EQ(ventanas(*w), (std::vector<std::string>{"V1", "S1_E1_V2", "S1_E1_V3"}));
    EXPECT_EQ(celda(*f.sgHuecos, 2, 2), "2.00");

    // No window type chosen: nothing.
    f.cbHuecos->setCurrentIndex(-1);
    f.btnAnadir->click();
    elegirFila(f, 1);
    // Choosing row 1 has just put its type, H1, in the box, so the box is cleared after the choice
    // and not before.
    f.cbHuecos->setCurrentIndex(-1);
    f.btnCambiar->click();
    EXPECT_EQ(vista.numeroHuecos(), 3);
    // With no type the change is dropped as a whole, and the window keeps the one it had.
    EXPECT_EQ(texto(*ventana, "Hueco"), "H1");

    // A row chosen fills the boxes; changed, row and window agree.
    elegirFila(f, 1);
    EXPECT_EQ(f.edX->text().toStdString(), "1.00");
    EXPECT_EQ(f.cbHuecos->currentText().toStdString(), "H1");
    escribir(f, {"H2", "1.5", "0.9", "1", "1.2", "0.05"});
    f.btnCambiar->click();
    comprobarIguales(vista, *w);
    EXPECT_EQ(texto(*ventana, "X"), "1.50");

    // Row 2 of 3 deleted: the third moves up.
    elegirFila(f, 2);
    f.btnEliminar->click();
    EXPECT_EQ(vista.numeroHuecos(), 2);
    // Moving up a row does not rename a window: S1_E1_V3 now stands in row 2. The name therefore
    // cannot be worked out from the row.
    EXPECT_EQ(ventanas(*w), (std::vector<std::string>{"V1", "S1_E1_V3"}));
    EXPECT_EQ(celda(*f.sgHuecos, 2, 2), "3.50");
    comprobarIguales(vista, *w);
    // This also covers the two clicks with no type chosen, which are ignored without a message.
    EXPECT_TRUE(avisos.vistos().empty());
  };
  vista.mostrar();
  EXPECT_EQ(mostrados, std::vector<std::string>{"forVentanaParedExterior"});
}

TEST_F(DialogosParedTest, CincuentaHuecosYNombresUnicos) {
  // The first proposal, R1_V1, is taken by a window of another wall.
  ventana->ponNombre("R1_V1");
  VistaMuroCubierta vista(*r1);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    // Three equal openings in the same place are accepted without a message; this test is about
    // their names.
    for (int i = 0; i < 3; ++i) anadir(f, {"H1", "1", "1", "0.5", "0.5", "0"});
    std::vector<std::string> nombres = ventanas(*r1);
    ASSERT_EQ(nombres.size(), 3u);
    // As R1_V1 is taken, the name is that proposal with three more characters, 5 + 3 = 8. Which
    // characters they are is left open.
    EXPECT_EQ(nombres[0].substr(0, 5), "R1_V1");
    EXPECT_EQ(nombres[0].size(), 8u);
    // Rows 2 and 3 propose names that are free, so these are used with nothing added.
    EXPECT_EQ(nombres[1], "R1_V2");
    EXPECT_EQ(nombres[2], "R1_V3");
    // Row 2 deleted, the next opening's row 3 proposes R1_V3 again: the
    // counter follows.
    elegirFila(f, 2);
    f.btnEliminar->click();
    // Two openings are left, so this one goes to row 3 and proposes R1_V3, still held by the
    // window that moved up to row 2. It gets the eight-character form, as the first one did.
    anadir(f, {"H1", "1", "1", "0.5", "0.5", "0"});
    nombres = ventanas(*r1);
    ASSERT_EQ(nombres.size(), 3u);
    EXPECT_EQ(nombres[2].substr(0, 5), "R1_V3");
    EXPECT_EQ(nombres[2].size(), 8u);
    EXPECT_NE(nombres[2], nombres[0]);

    while (vista.numeroHuecos() < kMaximoHuecos) anadir(f, {"H2", "2", "2", "0.5", "0.5", "0"});
    EXPECT_EQ(celda(*f.sgHuecos, 50, 0), "50");
    EXPECT_EQ(celda(*f.sgHuecos, 50, 1), "H2");
    // The opening after the fiftieth is ignored without a message.
    anadir(f, {"H1", "1", "1", "0.5", "0.5", "0"});
    EXPECT_EQ(vista.numeroHuecos(), kMaximoHuecos);
    // Counting the wall's children as well shows that no window was made for the refused opening
    // and left out of the grid.
    EXPECT_EQ(r1->dameNumeroHijos(), kMaximoHuecos);
    comprobarIguales(vista, *r1);
    // The last possible row is the edge case: no row below it can move up, so it has to be emptied
    // by itself.
    elegirFila(f, 50);
    f.btnEliminar->click();
    EXPECT_EQ(vista.numeroHuecos(), 49);
    comprobarIguales(vista, *r1);
    EXPECT_TRUE(avisos.vistos().empty());
  };
  vista.mostrar();
}

TEST_F(DialogosParedTest, ValoresEscritosAcotados) {
  // One typed value: the box by its object name, the text, the grid column it ends in, the text
  // expected in cell and window, and the message, or null where none is expected.
  struct Caso {
    const char* caja;
    const char* valor;
    int columna;
    const char* celda;
    const char* mensaje;
  };
  // The height must lie in 0 to 999; outside, it becomes 0 with a message that names the limit
  // broken. Text that is no number gives 0.00 silently, X may be negative, and "1,25" is read as
  // 1.25 although the separator set is the point.
  const Caso casos[] = {
      {"edAlto", "-5", 4, "0.00", "-5.000000 < 0.000000 (mínimo), valor por defecto: 0.000000"},
      {"edAlto", "1000", 4, "0.00", "1000.000000 > 999.000000 (máximo), valor por defecto: 0.000000"},
      {"edAncho", "abc", 5, "0.00", nullptr},
      {"edX", "-999", 2, "-999.00", nullptr},
      {"edY", "1,25", 3, "1.25", nullptr},
      {"edRetran", "0.3", 6, "0.30", nullptr},
  };
  VistaParedExterior vista(*w);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.caja) + " " + c.valor);
      avisos.olvidar();
      // The boxes all get good values first, so a message can come only from the one overwritten
      // next.
      escribir(f, {"H1", "1", "1", "1", "1", "0"});
      f.findChild<QLineEdit*>(c.caja)->setText(QString::fromUtf8(c.valor));
      f.btnAnadir->click();
      // A new opening goes in the last used row, so the count is its row number.
      const int fila = vista.numeroHuecos();
      EXPECT_EQ(celda(*f.sgHuecos, fila, c.columna), c.celda);
      // The attribute is picked by the grid column: column 4 gives "Altura". The first two entries
      // are fillers, since no case uses columns 0 and 1. The last name in the wall's list is the
      // window just added.
      EXPECT_EQ(texto(*w->buscarPorNombre(ventanas(*w).back()),
                      std::vector<const char*>{"", "", "X", "Y", "Altura", "Anchura", "Retranqueo"}[c.columna]),
                c.celda);
      if (c.mensaje) {
        ASSERT_EQ(avisos.cuantos(), 1u);
        EXPECT_EQ(avisos.ultimo().texto, c.mensaje);
        EXPECT_EQ(avisos.ultimo().titulo, "Error");
      } else {
        EXPECT_EQ(avisos.cuantos(), 0u);
      }
    }
  };
  vista.mostrar();
}

TEST_F(DialogosParedTest, CancelarDevuelveLosValoresDelPrincipio) {
  // The louvres are not edited in the wall dialog itself, so they get known values here to tell
  // whether Cancel brings them back too.
  ventana->ponAtributoTexto("Tipo lama", "Horizontal");
  ventana->ponAtributoTexto("Ancho lama", "0.2");
  const std::vector<const char*> atributos = {"Hueco", "X", "Y", "Altura", "Anchura", "Retranqueo",
                                              "Tipo lama", "Ancho lama", "longOW"};
  // Read before the view exists, so these are the values from before any dialog.
  std::vector<std::string> antes;
  for (const char* a : atributos) antes.push_back(texto(*ventana, a));

  // The cast to the window form holds because the showing passes only dialogs named
  // forVentanaVentana to this function.
  usuarioVentana = [&](QDialog& d) {
    auto& f = static_cast<TforVentanaVentana&>(d);
    f.rbVertical->click();
    f.edAnchoLama->setText("0.5");
    f.Button1->click();
  };
  VistaParedExterior vista(*w);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    // (Clear of the window, which its own dialog would refuse.)
    anadir(f, {"H2", "2.5", "0.5", "1", "0.8", "0.1"});
    anadir(f, {"H2", "3.5", "0.5", "1", "0.8", "0.1"});
    elegirFila(f, 1);
    escribir(f, {"H2", "0.5", "0.2", "2", "2", "0.2"});
    f.btnCambiar->click();
    // A second change to the same window: Cancel has to go back to the values at the opening, not
    // to those left by the first change.
    escribir(f, {"H1", "0.7", "0.3", "1.5", "1.5", "0.1"});
    f.btnCambiar->click();
    // The louvres changed in the window's own dialog.
    f.btnHueco->click();
    EXPECT_EQ(texto(*ventana, "Tipo lama"), "Vertical");
    // V1 and the two added windows; the edits so far have made no further ones.
    EXPECT_EQ(w->dameNumeroHijos(), 3);
    f.btnCancelar->click();
  };
  EXPECT_NE(vista.mostrar(), QDialog::Accepted);
  EXPECT_EQ(mostrados, (std::vector<std::string>{"forVentanaParedExterior", "forVentanaVentana"}));
  EXPECT_EQ(w->dameNumeroHijos(), 1);
  EXPECT_EQ(vista.numeroHuecos(), 1);
  // The two added windows were made by the factory and go once each on Cancel, while V1 stays.
  EXPECT_EQ(VentanaSonda::destruidas, 2);
  for (std::size_t i = 0; i < atributos.size(); ++i) EXPECT_EQ(texto(*ventana, atributos[i]), antes[i]) << atributos[i];
  // Cancel clears the edit mark as well as restoring the values, so a later dialog does not take
  // the window for one still being edited.
  EXPECT_FALSE(ventana->esEditadaEnDialogo());
}

TEST_F(DialogosParedTest, UnaEliminacionQuedaAunqueSeCancele) {
  VistaParedExterior vista(*w);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    anadir(f, {"H2", "2", "0.5", "1", "0.8", "0.1"});
    elegirFila(f, 1);
    f.btnEliminar->click();
    f.btnCancelar->click();
  };
  // Read now because V1 is deleted inside the dialog, and afterwards the pointer may not be used.
  const int codigoV1 = ventana->dameCodigoUnico();
  vista.mostrar();
  // Zero for two different reasons: V1 was deleted by the user, which Cancel does not undo, and
  // the added window was taken back by Cancel.
  EXPECT_EQ(w->dameNumeroHijos(), 0);
  EXPECT_EQ(escena.buscarPoligono(codigoV1), nullptr);
  // V1 was not made by the factory; the new one was, and went once.
  EXPECT_EQ(VentanaSonda::destruidas, 1);
}

TEST_F(DialogosParedTest, SoloUnAceptarBuenoHaceFinalesLosCambios) {
  enum class Cierre { Cancelar, Caja };
  for (Cierre cierre : {Cierre::Cancelar, Cierre::Caja}) {
    SCOPED_TRACE(cierre == Cierre::Cancelar ? "Cancelar" : "close box");
    avisos.olvidar();
    // Of the editions tried in this file's tests, this is the one whose wall dialog shows the
    // inclination box, used here to get "Aceptar" refused.
    Version::dameInstancia()->ponVersion(Version::kEdicion2);
    {
      VistaParedExterior vista(*w);
      usuario = [&](QDialog& d) {
        TforVentanaPared& f = *vista.formulario();
        anadir(f, {"H2", "2", "0.5", "1", "0.8", "0.1"});
        elegirFila(f, 1);
        escribir(f, {"H2", "0.5", "0.2", "2", "2", "0.2"});
        f.btnCambiar->click();
        f.edtInclinacion->setText("400");
        f.btnAceptar->click();
        // Refused: the form shows the wall's values again and stays.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // An ASSERT inside this function leaves only the function, and the dialog then closes as
        // rejected.
        ASSERT_EQ(avisos.cuantos(), 1u);
        EXPECT_EQ(avisos.ultimo().texto, "400.000000 > 360.000000 (máximo), valor por defecto: 90.000000");
        EXPECT_EQ(f.edtInclinacion->text().toStdString(), "90");
        // The refusal touches the form's own values only: the added opening is still there,
        // waiting for a good "Aceptar" or for Cancel.
        EXPECT_EQ(w->dameNumeroHijos(), 2);
        // For the close box nothing more is clicked, and the result stays the Rejected it was set
        // to.
        if (cierre == Cierre::Cancelar) f.btnCancelar->click();
      };
      vista.mostrar();
    }
    EXPECT_EQ(w->dameNumeroHijos(), 1);
    EXPECT_EQ(texto(*ventana, "X"), "1.00");
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    // Starts as true, so an attribute that could not be read fails the test instead of passing it.
    bool modificado = true;
    w->dameAtributoLogico("Modificado", modificado);
    EXPECT_FALSE(modificado);
  }

  // A good "Aceptar" keeps everything, and a later dialog finds no marks.
  {
    VistaParedExterior vista(*w);
    usuario = [&](QDialog& d) {
      TforVentanaPared& f = *vista.formulario();
      anadir(f, {"H2", "2", "0.5", "1", "0.8", "0.1"});
      elegirFila(f, 1);
      escribir(f, {"H2", "0.5", "0.2", "2", "2", "0.2"});
      f.btnCambiar->click();
      f.edtInclinacion->setText("80");
      f.btnAceptar->click();
      EXPECT_EQ(d.result(), QDialog::Accepted);
    };
    EXPECT_EQ(vista.mostrar(), QDialog::Accepted);
  }
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_EQ(texto(*w, "Inclinación"), "80");
  ASSERT_EQ(w->dameNumeroHijos(), 2);
  // "Aceptar" has to clear both marks. With one left on, closing the next dialog could remove the
  // new window or put back V1's old position.
  for (int i = 0; i < 2; ++i) {
    auto* v = dynamic_cast<Ventana*>(w->dameHijo(i));
    EXPECT_FALSE(v->esNuevaEnDialogo());
    EXPECT_FALSE(v->esEditadaEnDialogo());
  }
  {
    VistaParedExterior vista(*w);
    // With no function the dialog closes at once as rejected, which is the case that would undo a
    // window still marked.
    usuario = nullptr;
    vista.mostrar();
  }
  EXPECT_EQ(w->dameNumeroHijos(), 2);
  EXPECT_EQ(texto(*ventana, "X"), "0.50");
}

TEST_F(DialogosParedTest, LaCubiertaSoloEscribeLaConstruccion) {
  r1->ponAtributoTexto("Inclinación", "0");
  VistaMuroCubierta vista(*r1);
  usuario = [&](QDialog& d) {
    TforVentanaPared& f = *vista.formulario();
    f.cbCerramiento->setCurrentIndex(f.cbCerramiento->findText("Muro2"));
    // The roof dialog hides this box, but text can still be set in a hidden one. The 30 must not
    // reach the roof, which keeps its "0".
    f.edtInclinacion->setText("30");
    f.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  };
  vista.mostrar();
  EXPECT_EQ(texto(*r1, "Construcción"), "Muro2");
  EXPECT_EQ(texto(*r1, "Inclinación"), "0");
  // Choosing a construction writes its name in the roof and does not mark the library's own object
  // as used.
  EXPECT_FALSE(construcciones()->buscarPorNombre("Muro2")->esUtilizado());
}

TEST_F(DialogosParedTest, FilaSinHuecoOSinTipoOfrecido) {
  // "Otro" is not among the library's window types, so the box has no entry for it.
  ventana->ponAtributoTexto("Hueco", "Otro");
  struct Caso {
    const char* nombre;
    bool cubierta;
  };
  for (const Caso& c : {Caso{"wall", false}, Caso{"roof", true}}) {
    SCOPED_TRACE(c.nombre);
    mostrados.clear();
    avisos.olvidar();
    std::unique_ptr<VistaPared> vista;
    if (c.cubierta) {
      // R1 gets a window whose type the list does not offer.
      r1->crearHijoEspecial("R1_V1", 0, Ventana::TIPO);
      r1->dameHijo(0)->ponAtributoTexto("Hueco", "Otro");
      vista = std::make_unique<VistaMuroCubierta>(*r1);
    } else {
      vista = std::make_unique<VistaParedExterior>(*w);
    }
    usuario = [&](QDialog&) {
      TforVentanaPared& f = *vista->formulario();
      elegirFila(f, 1);
      // The two dialogs differ here: for a type that is not offered the wall still fills in the
      // sizes (X is 1.00), while the roof leaves the boxes empty.
      if (c.cubierta) {
        EXPECT_EQ(f.cbHuecos->currentText().toStdString(), "");
        EXPECT_EQ(f.edX->text().toStdString(), "");
      } else {
        EXPECT_EQ(f.cbHuecos->currentIndex(), -1);
        EXPECT_EQ(f.edX->text().toStdString(), "1.00");
      }
      // Nothing to change with no type.
      f.btnCambiar->click();
      EXPECT_TRUE(avisos.vistos().empty());
      // An empty row: the two messages, no window dialog.
      elegirFila(f, 2);
      // A type is chosen so that the change gets past the check that ends it silently and reaches
      // the one for a missing window.
      f.cbHuecos->setCurrentIndex(0);
      f.btnCambiar->click();
      f.btnEliminar->click();
      f.btnHueco->click();
      // Three buttons but two messages: the window button does nothing on an empty row, and no
      // second dialog is noted below.
      ASSERT_EQ(avisos.cuantos(), 2u);
      EXPECT_EQ(avisos.vistos()[0].texto, kCambiarSinVentana);
      EXPECT_EQ(avisos.vistos()[1].texto, kEliminarSinVentana);
      EXPECT_EQ(vista->numeroHuecos(), 1);
    };
    vista->mostrar();
    EXPECT_EQ(mostrados.size(), 1u);
  }
}

TEST_F(DialogosParedTest, VentanasQuitadasSinRegistrosEnLaEscena) {
  // Declared before the view and so destroyed after it: it receives the drawings made while the
  // dialog works, and muestra() tells by code whether one is still there.
  plataforma::Escena3DGrabada grabada;
  std::vector<int> codigos;
  VistaParedExterior vista(*w);
  usuario = [&](QDialog&) {
    TforVentanaPared& f = *vista.formulario();
    anadir(f, {"H2", "2", "0.5", "1", "0.8", "0.1"});
    anadir(f, {"H2", "3", "0.5", "1", "0.8", "0.1"});
    // Child 0 is V1, so the added windows are children 1 and 2.
    for (int i = 1; i < 3; ++i) {
      // The codes are kept because the windows themselves are gone by the time the scene is asked
      // about them.
      codigos.push_back(w->dameHijo(i)->dameCodigoUnico());
      EXPECT_TRUE(grabada.muestra(codigos.back()));
    }
    elegirFila(f, 3);
    f.btnEliminar->click();
    // Deleting destroys the window at once, without waiting for the dialog to close; the other
    // added one follows when the dialog is rejected.
    EXPECT_EQ(VentanaSonda::destruidas, 1);
  };
  vista.mostrar();
  EXPECT_EQ(VentanaSonda::destruidas, 2);
  for (int c : codigos) EXPECT_FALSE(grabada.muestra(c)) << c;
}

// The preview builds when the dialog shows, on the panel the dialog holds,
// out of actors of its own with the records' geometry and colours, never
// an actor of the 3D view, whose axis labels keep following the view's
// camera.
TEST_F(DialogosParedTest, LaVistaPreviaDibujaCopiasDeLaEscena) {
  REQUIERE_PANTALLA();
  auto actores = [&](ObjetoBase& o) { return escena.buscarPoligono(o.dameCodigoUnico()); };
  // The preview holds copies, so pointers cannot tell which actor matches which. Two are taken as
  // equal with the same bounds, colour and opacity; different things may pass for equal, which is
  // why the checks below ask for at least one copy.
  auto igual = [](vtkActor* a, vtkActor* b) {
    double ca[6], cb[6], ka[3], kb[3];
    a->GetBounds(ca);
    b->GetBounds(cb);
    a->GetProperty()->GetColor(ka);
    b->GetProperty()->GetColor(kb);
    for (int i = 0; i < 6; ++i)
      if (std::abs(ca[i] - cb[i]) > 1e-9) return false;
    return ka[0] == kb[0] && ka[1] == kb[1] && ka[2] == kb[2] &&
           a->GetProperty()->GetOpacity() == b->GetProperty()->GetOpacity();
  };
  // How many actors of the preview draw what the record's drawing draws
  // (an actor of the view: one of its own, or the view's axes).
  auto copias = [&](vtkRenderer* previa, vtkActor* original) {
    int n = 0;
    vtkActorCollection* todos = previa->GetActors();
    todos->InitTraversal();
    while (vtkActor* a = todos->GetNextActor()) {
      EXPECT_NE(a, original);
      if (igual(a, original)) ++n;
    }
    return n;
  };
  auto de = [&](const poligono* p, Parte parte) { return escena.actorDe(*p, parte); };
  // Goes through the view props and not just the actors, so that a shared prop of another kind is
  // found too.
  auto ningunoDeLaEscena = [&](vtkRenderer* previa) {
    vtkPropCollection* props = previa->GetViewProps();
    props->InitTraversal();
    while (vtkProp* p = props->GetNextProp()) {
      EXPECT_FALSE(escena.dibujaRegistros(p));
      EXPECT_NE(p, escena.actorEjes());
      for (int i = 0; i < 4; ++i) EXPECT_NE(p, escena.etiquetaEje(i));
    }
  };
  const poligono* muroW = actores(*w);
  const poligono* v1 = actores(*ventana);
  const poligono* otroMuro = actores(*s2->buscarPorNombre("S2_E1"));
  ASSERT_TRUE(muroW && v1 && otroMuro);
  // Kept outside the function because it is read again after the dialog closes; the renderer
  // belongs to the form, so it may be used only while the view lives.
  vtkRenderer* previa = nullptr;
  {
    VistaParedExterior vista(*w);
    usuario = [&](QDialog& d) {
      // The recording showing does not put the dialog on screen, and the preview is built only
      // when it shows.
      d.show();
      previa = vista.formulario()->VentanaRep->GetRenderer();
      ningunoDeLaEscena(previa);
      for (const vtkSmartPointer<vtkActor>& a :
           {de(muroW, Parte::Superficie), de(muroW, Parte::Contorno), de(v1, Parte::Superficie),
            de(v1, Parte::CaraPosterior), de(v1, Parte::Contorno), de(otroMuro, Parte::Contorno),
            vtkSmartPointer<vtkActor>(escena.actorEjes())})
        EXPECT_GE(copias(previa, a), 1);
      // Another wall appears as an outline without its surface, so that it does not cover the
      // element being edited.
      EXPECT_EQ(copias(previa, de(otroMuro, Parte::Superficie)), 0);
      // The labels' copies follow the preview's camera; the view's own
      // labels keep the view's.
      int etiquetas = 0;
      vtkActorCollection* todos = previa->GetActors();
      todos->InitTraversal();
      while (vtkActor* a = todos->GetNextActor())
        if (auto* f = vtkFollower::SafeDownCast(a)) {
          ++etiquetas;
          EXPECT_EQ(f->GetCamera(), previa->GetActiveCamera());
        }
      // One copy for each of the scene's four axis labels, etiquetaEje(0) to etiquetaEje(3).
      EXPECT_EQ(etiquetas, 4);
      EXPECT_EQ(escena.etiquetaEje(0)->GetCamera(), renderer->GetActiveCamera());
      // An added opening shows at once, and a changed one is drawn anew.
      anadir(*vista.formulario(), {"H2", "2", "0.5", "1", "0.8", "0.1"});
      EXPECT_GE(copias(previa, de(actores(*w->dameHijo(1)), Parte::Contorno)), 1);
      const int antes = previa->GetActors()->GetNumberOfItems();
      elegirFila(*vista.formulario(), 2);
      vista.formulario()->edX->setText("3");
      vista.formulario()->btnCambiar->click();
      // Redrawing a changed opening must take its old actors out first; otherwise the number would
      // grow with each change.
      EXPECT_EQ(previa->GetActors()->GetNumberOfItems(), antes);
      // The record is looked up again after the change, since the window may have been drawn anew.
      EXPECT_GE(copias(previa, de(actores(*w->dameHijo(1)), Parte::Contorno)), 1);
      ningunoDeLaEscena(previa);
      d.hide();
    };
    vista.mostrar();
    // The preview is emptied when the dialog has closed, although the view and its renderer still
    // exist.
    EXPECT_EQ(previa->GetViewProps()->GetNumberOfItems(), 0);
    EXPECT_EQ(escena.etiquetaEje(0)->GetCamera(), renderer->GetActiveCamera());
  }

  VistaMuroCubierta vista(*r1);
  // The window is added after the view is made but before the dialog shows, which is when the
  // preview is built, so it still appears.
  r1->crearHijoEspecial("R1_V1", 0, Ventana::TIPO);
  usuario = [&](QDialog& d) {
    d.show();
    previa = vista.formulario()->VentanaRep->GetRenderer();
    const poligono* cubierta = actores(*r1);
    const poligono* hueco = actores(*r1->dameHijo(0));
    ASSERT_TRUE(cubierta && hueco);
    ningunoDeLaEscena(previa);
    for (const vtkSmartPointer<vtkActor>& a :
         {de(cubierta, Parte::Superficie), de(cubierta, Parte::Contorno), de(hueco, Parte::Superficie),
          de(hueco, Parte::CaraPosterior), de(hueco, Parte::Contorno)})
      EXPECT_GE(copias(previa, a), 1);
    // The roof is previewed alone.
    EXPECT_EQ(copias(previa, de(muroW, Parte::Contorno)), 0);
    d.hide();
  };
  vista.mostrar();
  EXPECT_EQ(previa->GetViewProps()->GetNumberOfItems(), 0);
}

TEST_F(DialogosParedTest, CamaraDeLaVistaPrevia) {
  auto direccion = [](vtkCamera* c) {
    double d[3];
    c->GetDirectionOfProjection(d);
    return std::vector<double>{d[0], d[1], d[2]};
  };
  auto arriba = [](vtkCamera* c) {
    double u[3];
    c->GetViewUp(u);
    return std::vector<double>{u[0], u[1], u[2]};
  };
  auto cerca = [](const std::vector<double>& a, const std::vector<double>& b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > 1e-6) return false;
    return true;
  };
  // W faces south (its outline's normal points to -y): the camera stands
  // out there looking north, upright.
  {
    VistaParedExterior vista(*w);
    BCBvtkRenderWindow& panel = *vista.formulario()->VentanaRep;
    // Called directly, without showing the dialog, so this test needs no screen.
    vista.mostrarElemento(panel);
    vtkCamera* c = panel.GetRenderer()->GetActiveCamera();
    // The camera looks against the outline's normal: a normal of (0, -1, 0) gives the direction
    // (0, 1, 0).
    const std::array<double, 3> n = Vedificio::calcularNormal(*escena.buscarPoligono(w->dameCodigoUnico()));
    EXPECT_TRUE(cerca(direccion(c), {-n[0], -n[1], -n[2]}));
    EXPECT_TRUE(cerca(arriba(c), {0, 0, 1}));
    // The reset to the actors takes the angle back to VTK's 30 degrees
    // before the zoom, as in the 3D view's standard views.
    EXPECT_NEAR(c->GetViewAngle(), 30 / 1.4, 1e-9);
  }
  // The flat roof is looked at from above with y up.
  {
    VistaMuroCubierta vista(*r1);
    BCBvtkRenderWindow& panel = *vista.formulario()->VentanaRep;
    vista.mostrarElemento(panel);
    vtkCamera* c = panel.GetRenderer()->GetActiveCamera();
    // The check is that the camera looks along z; the sign is left out.
    EXPECT_NEAR(std::abs(direccion(c)[2]), 1, 1e-9);
    // Looking along z, the up direction cannot be z too, so y takes its place.
    EXPECT_TRUE(cerca(arriba(c), {0, 1, 0}));
    // Framed alone, it is looked at in its middle: the mean of its corners
    // over S3 (0..10 x 0..6 at 6 m).
    double foco[3];
    c->GetFocalPoint(foco);
    // The mean of 0 and 10 is 5, and below, that of 0 and 6 is 3. The height has a wider tolerance
    // than these two.
    EXPECT_NEAR(foco[0], 5, 1e-3);
    EXPECT_NEAR(foco[1], 3, 1e-3);
    EXPECT_NEAR(foco[2], 6, 0.1);
  }
  // An element with no outline leaves the camera as it was.
  {
    // An element of type "Ninguno" gets no outline, so there is no normal to place the camera by.
    auto* vacio = muro<MuroCubierta>(s3, "R0", "Ninguno");
    VistaMuroCubierta vista(*vacio);
    BCBvtkRenderWindow& panel = *vista.formulario()->VentanaRep;
    vtkCamera* c = panel.GetRenderer()->GetActiveCamera();
    const std::vector<double> antes = direccion(c);
    vista.situarCamara(panel);
    EXPECT_EQ(direccion(c), antes);
    // Upwards along y and 30 degrees are the values a new VTK camera starts with, so neither the
    // turn nor the zoom was applied.
    EXPECT_TRUE(cerca(arriba(c), {0, 1, 0}));
    EXPECT_DOUBLE_EQ(c->GetViewAngle(), 30);
  }
}

TEST_F(DialogosParedTest, TitulosPorIdiomaYReglasDeEdicion) {
  struct Caso {
    unsigned char idioma;
    const char *titulo, *huecos, *anadir, *cambiar, *eliminar, *columna, *alto, *aceptar;
  };
  const Caso casos[] = {
      {Idioma::kEspanol, "Pared exterior", "Huecos", "Añadir hueco", "Cambiar hueco", "Eliminar hueco", "Hueco", "Alto",
       "Aceptar"},
      {Idioma::kIngles, "Exterior wall", "Openings", "Add Opening", "Change Opening", "Delete Opening", "Opening",
       "Height", "OK"},
      {Idioma::kChileno, "Pared exterior", "Vanos", "Añadir vano", "Cambiar vano", "Eliminar vano", "Vano", "Alto",
       "Aceptar"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.idioma));
    // Set before the views are made, so that captions written in the constructor and those written
    // by rellenar() both follow it.
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    VistaParedExterior pared(*w);
    VistaMuroCubierta cubierta(*r1);
    pared.rellenar();
    cubierta.rellenar();
    for (VistaPared* v : std::initializer_list<VistaPared*>{&pared, &cubierta}) {
      TforVentanaPared& f = *v->formulario();
      EXPECT_EQ(f.lbHuecos->text().toStdString(), c.huecos);
      EXPECT_EQ(f.btnAnadir->text().toStdString(), c.anadir);
      EXPECT_EQ(f.btnCambiar->text().toStdString(), c.cambiar);
      EXPECT_EQ(f.btnEliminar->text().toStdString(), c.eliminar);
      // Row 0 of the grid holds the column captions, which have to follow the language like the
      // buttons.
      EXPECT_EQ(celda(*f.sgHuecos, 0, 1), c.columna);
      EXPECT_EQ(celda(*f.sgHuecos, 0, 4), c.alto);
      EXPECT_EQ(f.btnAceptar->text().toStdString(), c.aceptar);
    }
    // Each names its element.
    EXPECT_EQ(pared.formulario()->windowTitle().toStdString(), std::string(c.titulo) + " - " + w->dameNombre());
    // The roof's title word is the same in the three languages, so it has no column in the table
    // of cases.
    EXPECT_EQ(cubierta.formulario()->windowTitle().toStdString(), "Cubierta - " + r1->dameNombre());
  }
  // The language is a shared instance that outlives this test, so it goes back to Spanish.
  Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);

  struct Edicion {
    unsigned char modo;
    bool construccion, inclinacionPared;
  };
  for (const Edicion& e : {Edicion{Version::kVatro, true, false}, Edicion{Version::kMurvaneRux, true, false},
                           Edicion{Version::kTemudaro, false, false}, Edicion{Version::kEdicion2, true, true}}) {
    SCOPED_TRACE(static_cast<int>(e.modo));
    // The edition comes before the views: their controls are read straight after construction,
    // with no call to rellenar().
    Version::dameInstancia()->ponVersion(e.modo);
    VistaParedExterior pared(*w);
    VistaMuroCubierta cubierta(*r1);
    // isHidden() tells whether a control was hidden on purpose. isVisible() would be false for
    // them all, as the dialogs are not shown here.
    EXPECT_EQ(!pared.formulario()->cbCerramiento->isHidden(), e.construccion);
    EXPECT_EQ(!pared.formulario()->lbCerramiento->isHidden(), e.construccion);
    EXPECT_EQ(!cubierta.formulario()->cbCerramiento->isHidden(), e.construccion);
    EXPECT_EQ(!pared.formulario()->edtInclinacion->isHidden(), e.inclinacionPared);
    EXPECT_TRUE(cubierta.formulario()->edtInclinacion->isHidden());
  }
  // Back to an edition that shows the construction, which the last check on the ceiling needs.
  Version::dameInstancia()->ponVersion(Version::kVatro);

  // A space's own ceiling offers no openings.
  VistaMuroCubierta vista(*techo);
  vista.rellenar();
  TforVentanaPared& f = *vista.formulario();
  for (QWidget* c : std::initializer_list<QWidget*>{f.sgHuecos, f.cbHuecos, f.edX, f.btnAnadir, f.btnHueco})
    EXPECT_TRUE(c->isHidden());
  // The retranqueo box stays although the other opening controls are hidden, so the group is not
  // hidden as a whole.
  EXPECT_FALSE(f.edRetran->isHidden());
  EXPECT_FALSE(f.cbCerramiento->isHidden());
}

TEST_F(DialogosParedTest, LosEditoresAbrenLosDosDialogos) {
  DialogosEditor dialogos;
  registrarDialogosElementos(dialogos);
  // The registry is a local object, so the one in place before is put back ahead of the end of the
  // test.
  DialogosEditor* antes = instalarDialogosEditor(&dialogos);
  // With no user function the dialog closes as rejected, and the editor answers false: nothing was
  // edited.
  EXPECT_FALSE(dialogosEditor().editarElemento(*w, nullptr));
  EXPECT_FALSE(dialogosEditor().editarElemento(*r1, nullptr));
  instalarDialogosEditor(antes);
  EXPECT_EQ(mostrados, (std::vector<std::string>{"forVentanaParedExterior", "forVentanaMuroCubierta"}));
}

// VATRO_FOTOS=<folder>: the two dialogs with their previews, to look at
// (the pictures of docs/ are these).
TEST_F(DialogosParedTest, Fotos) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  // Without the variable the test counts as skipped, so an ordinary run writes no pictures.
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  REQUIERE_PANTALLA();
  auto foto = [&](VistaPared& vista, const char* nombre, const std::vector<Hueco6>& huecos) {
    // The references stay good because vista.mostrar() runs this function before foto returns.
    usuario = [&, nombre](QDialog& d) {
      d.show();
      for (const Hueco6& h : huecos) anadir(*vista.formulario(), h);
      elegirFila(*vista.formulario(), 1);
      // A few rounds of events let the pending layout and painting happen before the picture is
      // taken; the same is done after the zoom.
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      vista.formulario()->zoom(1.0);
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      // The dialog's grab leaves the OpenGL surface out: it is drawn in.
      QPixmap dibujo = d.grab();
      BCBvtkRenderWindow& panel = *vista.formulario()->VentanaRep;
      // The cast gives null when the panel draws on another kind of widget; the picture is then
      // saved as grabbed, with nothing drawn in.
      if (auto* gl = qobject_cast<QOpenGLWidget*>(panel.superficie())) {
        QPainter pintor(&dibujo);
        // The panel's corner is converted to the dialog's coordinates, so the image lands where
        // the panel stands however deep it is nested.
        pintor.drawImage(panel.mapTo(&d, QPoint(0, 0)), gl->grabFramebuffer());
      }
      EXPECT_TRUE(dibujo.save(QString(carpeta) + "/" + nombre));
      d.hide();
    };
    vista.mostrar();
  };
  w->ponAtributoTexto("Construcción", "Muro1");
  VistaParedExterior pared(*w);
  foto(pared, "dialogo-pared-exterior.png", {{"H2", "3", "1", "1.2", "1", "0.1"}});
  r1->ponAtributoTexto("Construcción", "Muro2");
  VistaMuroCubierta cubierta(*r1);
  foto(cubierta, "dialogo-cubierta.png", {{"H1", "2", "2", "1", "1", "0"}, {"H2", "6", "3", "1.5", "1", "0"}});
}

}  // namespace
