// The property dialogs of windows, interior walls, ground-contact walls and
// Trombe walls on a small building: captions by language, colours, what
// "Aceptar" writes, refuses and marks used, and what closing otherwise
// leaves behind.  The dialogs are shown through a recording showing that
// plays the user's part.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/Cambios.h"
#include "core/Error.h"
#include "core/LeerBDL.h"
#include "editors/DialogosEditor.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/VistaParedInterior.h"
#include "editors/dialogos/VistaParedTrombe.h"
#include "editors/dialogos/VistaVentana.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "model/envelope/ParedTrombe.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/support/Programas.h"
#include "tests/support/TemporalTest.h"

namespace {

namespace fs = std::filesystem;

// The pictures the dialogs and the options window show, drawn by
// vatro_imagenes.
const char* const kImagenes[] = {"Horizontal.jpg", "Vertical.jpg", "solEnt1.jpg",        "solEntIngles.jpg",
                                 "den-den.jpg",    "den-fue.jpg",  "fue-den.jpg",        "fue-fue.jpg",
                                 "EspacioTrabajo.jpg", "EspacioTrabajoChile.jpg", "sueloTerreno.jpg",
                                 "sueloTerrenoIngles.jpg"};

// The building of the 3D tests, with a Trombe wall in S1 and a second
// window V2 in S2; the project library holds the constructions "Muro1" and
// "Muro2", the glazings "VID1" and "VID2" and the window types "H1", "H2".
class DialogosElementosTest : public pruebas::EdificioPrueba {
 protected:
  // The order counts: the application and the decimal separator come before any form, the building
  // before the elements looked up in it, and the reset of the changed mark after all of that.
  void SetUp() override {
    EdificioPrueba::SetUp();
    pruebas::asegurarAplicacion();
    // The expected texts are written with a decimal point, so the separator is fixed here and does
    // not depend on the machine's locale.
    plataforma::ponSeparadorDecimal('.');
    construirDosPlantas();
    // The fixture keeps no pointer to these library entries and deletes none of them; TearDown
    // destroys the libraries that hold them.
    for (const char* n : {"Muro1", "Muro2"}) construcciones()->anadirHijo(new Layers(n));
    for (const char* n : {"VID1", "VID2"}) acristalamientos()->anadirHijo(new Acristalamiento(n));
    for (const char* n : {"H1", "H2"}) huecos()->anadirHijo(new Hueco(n));
    // A dynamic_cast gives null when the name is missing or belongs to another class, and the
    // tests dereference these pointers unchecked. The names must therefore match what
    // construirDosPlantas builds.
    interior = dynamic_cast<ParedInterior*>(s1->buscarPorNombre("S1_I1"));
    suelo = dynamic_cast<ParedContactoTerreno*>(s1->buscarPorNombre("S1_Suelo"));
    trombe = muro<ParedTrombe>(s1, "S1_T1", "ESPCO-V3");
    otra = new Ventana("V2");
    s2->buscarPorNombre("S2_E1")->anadirHijo(otra);
    // Making the building may set the changed mark, so it is cleared last; from here on cambiado
    // speaks of what the dialogs do.
    Cambios::dameInstancia()->inicializar();
    // Takes the place of the modal showing: usuario acts on the form and no event loop waits. The
    // result is set to Rejected beforehand, so a callback that does nothing, or whose "Aceptar" is
    // refused, ends as a dialog closed without accepting.
    anterior = formularios::instalarMostrador([this](QDialog& d) {
      mostrados.push_back(d.objectName().toStdString());
      d.setResult(QDialog::Rejected);
      if (usuario) usuario(d);
      return d.result();
    });
  }
  void TearDown() override {
    // The installed function captures this fixture, and the sun view of VentanaAnimacion captures
    // a local vector. Both are taken out here so that neither can be called once what it captured
    // is gone.
    formularios::instalarMostrador(anterior);
    instalarSolYSombra({});
    Edificio::destruirInstancia();
    // The libraries go after the building whose elements name their entries. existente is tested
    // for null, so a library that does not exist is passed over.
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
      if (auto* l = bdHuecos::existente(t)) l->destruirInstancia();
      if (auto* l = bdAcristalamientos::existente(t)) l->destruirInstancia();
      if (auto* l = bdCerramientos::existente(t)) l->destruirInstancia();
    }
    EdificioPrueba::TearDown();
  }

  static bdCerramientos* construcciones() { return bdCerramientos::dameInstancia(bdLibreria::kPrograma); }
  static bdAcristalamientos* acristalamientos() { return bdAcristalamientos::dameInstancia(bdLibreria::kPrograma); }
  static bdHuecos* huecos() { return bdHuecos::dameInstancia(bdLibreria::kPrograma); }
  // Dereferences the result of the search unchecked, so the name must be in the list.
  static bool usado(Contenedor* lista, const char* nombre) { return lista->buscarPorNombre(nombre)->esUtilizado(); }
  static bool cambiado() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios); }
  static std::string texto(ObjetoBase& o, const char* a) { return controles::texto(o, a); }
  static int estado(ObjetoBase& o, const char* a) { return controles::estado(o, a); }
  // The label carries the file name of its picture in the dynamic property "fichero", which lets
  // the tests tell pictures apart without comparing pixels. A property that was not set reads as
  // "".
  static std::string fichero(const QLabel* l) { return l->property("fichero").toString().toStdString(); }
  // Replaces the whole text without key events: Qt emits textChanged for it but not textEdited.
  static void poner(QLineEdit* e, const char* t) { e->setText(QString::fromUtf8(t)); }
  // findText gives -1 for a text the list does not offer, and that index clears the selection
  // instead of failing. Choosing this way emits no activated signal, which Qt keeps for a choice
  // made by the user.
  static void elegir(QComboBox* c, const char* t) { c->setCurrentIndex(c->findText(QString::fromUtf8(t))); }
  static std::string s(const QString& t) { return t.toStdString(); }

  // Called just by the tests that look at pictures. Without it the picture boxes stay empty, as
  // SinImagenesLosRecuadrosQuedanVacios checks.
  void copiarImagenes() {
    for (const char* f : kImagenes) copiarDatos("Libreria", f, "lib");
  }

  ParedInterior* interior = nullptr;
  ParedContactoTerreno* suelo = nullptr;
  ParedTrombe* trombe = nullptr;
  // Hangs from a wall of S2, so its name "V2" serves as one already taken in another space.
  Ventana* otra = nullptr;
  // What the user does with each dialog shown (nothing: it is closed).
  std::function<void(QDialog&)> usuario;
  // Object names of the dialogs in the order shown, noted before usuario acts on them.
  std::vector<std::string> mostrados;
  // The showing function in force before SetUp, given back by TearDown.
  formularios::Mostrador anterior;
};

TEST_F(DialogosElementosTest, ColoresDeLosEstados) {
  struct Caso {
    int estado;
    QColor color;
  };
  // A form keeps the state of a value as the colour of its control, so the four colours must
  // differ or estadoDeColor could not get the state back. The other tests rely on this round trip
  // when they ask for a control's state.
  for (const Caso& c : {Caso{ESTADO_ENTRADO, QColor(0, 0, 0)}, Caso{ESTADO_ERRONEO, QColor(255, 0, 0)},
                        Caso{ESTADO_DEFECTO, QColor(0, 128, 0)}, Caso{ESTADO_LEIDO, QColor(0, 0, 255)}}) {
    SCOPED_TRACE(c.estado);
    EXPECT_EQ(controles::colorDeEstado(c.estado), c.color);
    QLineEdit e;
    controles::ponerColor(e, c.estado);
    EXPECT_EQ(controles::estadoDeColor(e), c.estado);
  }
}

TEST_F(DialogosElementosTest, TitulosPorIdioma) {
  struct Caso {
    unsigned char idioma;
    const char *interior, *cerramiento, *aceptar, *contacto, *profundidad, *trombe, *ventana, *pagina, *lamas;
    // Whether the label of the coefficient and the boxes of winter transmittance and summer
    // conductance are on view.
    bool correctores;
  };
  const Caso casos[] = {
      {Idioma::kEspanol, "Pared interior", "Comp. Cerramiento", "Aceptar", "Pared en contacto terreno",
       "Profundidad", "Pared trombe", "Hueco - V1", "Propiedades del Hueco", "Dispositivos basados en Lamas", true},
      {Idioma::kIngles, "Interior wall", "Layer", "OK", "Underground floor", "Depth", "Trombe wall",
       "Hueco - V1", "Propiedades del Hueco", "Dispositivos basados en Lamas", true},
      {Idioma::kChileno, "Pared interior", "Comp. Cerramiento", "Aceptar", "Pared en contacto terreno",
       "Profundidad", "Pared trombe", "Vano - V1", "Propiedades del Vano", "Dispositivos basados en celosías",
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.idioma));
    // The language is a shared setting that the forms consult for their captions, so it is set
    // before the presenters of each case are made.
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    VistaParedInterior vi(*interior);
    vi.rellenar();
    // Each wall dialog names its wall.
    EXPECT_EQ(s(vi.formulario()->windowTitle()), std::string(c.interior) + " - " + interior->dameNombre());
    EXPECT_EQ(s(vi.formulario()->lbCerramiento->text()), c.cerramiento);
    EXPECT_EQ(s(vi.formulario()->btnAceptar->text()), c.aceptar);
    // isHidden looks at the widget's own flag. isVisible would be false for every control here,
    // because the forms are filled but not shown.
    EXPECT_FALSE(vi.formulario()->cbTipoParamento->isHidden());

    ParedContactoTerreno enterrada("S1_PCT");
    VistaParedContactoTerreno vc(enterrada);
    vc.rellenar();
    EXPECT_EQ(s(vc.formulario()->windowTitle()), std::string(c.contacto) + " - S1_PCT");
    // A floor on the ground is called so.
    VistaParedContactoTerreno vs(*suelo);
    // vs has not been filled, so this title must already be set when the presenter hands out its
    // form, without waiting for rellenar.
    EXPECT_EQ(s(vs.formulario()->windowTitle()),
              std::string(c.idioma == Idioma::kIngles ? "Slab on ground" : "Suelo en contacto con el terreno") + " - " +
                  suelo->dameNombre());
    EXPECT_EQ(s(vc.formulario()->lbProfundidad->text()), c.profundidad);
    // The interior wall's form shows this list; for a wall in contact with the ground the list and
    // its label are hidden, as no kind is chosen there.
    EXPECT_TRUE(vc.formulario()->cbTipoParamento->isHidden());
    EXPECT_TRUE(vc.formulario()->lbTipo->isHidden());

    VistaParedTrombe vt(*trombe);
    vt.rellenar();
    EXPECT_EQ(s(vt.formulario()->windowTitle()), std::string(c.trombe) + " - " + trombe->dameNombre());
    EXPECT_EQ(s(vt.formulario()->btnCancelar->text()), c.idioma == Idioma::kIngles ? "Cancel" : "Cancelar");

    VistaVentana vv(*ventana);
    vv.rellenar();
    TforVentanaVentana& f = *vv.formulario();
    // The window's title and the two tabs checked read the same in the English row as in the
    // Spanish one. The Chilean row is the one that differs, with "Vano" for "Hueco" and "celosías"
    // for "Lamas".
    EXPECT_EQ(s(f.windowTitle()), c.ventana);
    EXPECT_EQ(s(f.pcVentana->tabText(0)), c.pagina);
    EXPECT_EQ(s(f.pcVentana->tabText(2)), c.lamas);
    // The casts give the braced list a single element type, since it mixes a label with line
    // edits.
    for (QWidget* w : {static_cast<QWidget*>(f.lbCoeficiente), static_cast<QWidget*>(f.edTransmisividadInvierno),
                       static_cast<QWidget*>(f.edConductanciaVerano)})
      EXPECT_EQ(w->isHidden(), !c.correctores) << s(w->objectName());
    EXPECT_TRUE(f.cbPersiana->isHidden());
    EXPECT_TRUE(f.edTransmisividad->isHidden());
  }
}

// --- Window -----------------------------------------------------------------------------

TEST_F(DialogosElementosTest, VentanaRellenaConSusColoresYSinTipoAjeno) {
  ventana->ponAtributoTexto("Hueco", "Otro");  // not in the project's list
  VistaVentana v(*ventana);
  v.rellenar();
  TforVentanaVentana& f = *v.formulario();
  EXPECT_EQ(s(f.edX->text()), "1.00");
  EXPECT_EQ(controles::estadoDeColor(*f.edX), ESTADO_ENTRADO);
  EXPECT_EQ(controles::estadoDeColor(*f.edRetranqueo), ESTADO_DEFECTO);
  EXPECT_EQ(s(f.edOW->text()), "1.60");
  EXPECT_EQ(f.cbHueco->count(), 2);
  // The list holds just H1 and H2, so "Otro" cannot be selected and the index is -1.
  EXPECT_EQ(f.cbHueco->currentIndex(), -1);
  EXPECT_TRUE(f.rbNinguno->isChecked());
  EXPECT_FALSE(f.edAnchoLama->isEnabled());

  // Accepted as it stands: an empty type, nothing marked.
  EXPECT_FALSE(v.aceptar());
  // With nothing selected the text of the list is empty, and that replaces "Otro". The wall
  // dialogs behave differently: they keep a construction their list does not offer.
  EXPECT_EQ(texto(*ventana, "Hueco"), "");
  EXPECT_FALSE(usado(huecos(), "H1") || usado(huecos(), "H2"));
}

TEST_F(DialogosElementosTest, VentanaRechazaFueraDeRangoYCancelarLoDevuelveTodo) {
  // A copy taken before the dialog opens. It holds the colours as well as the values, because
  // Cancel has to give back the state of each value too.
  const Ventana::Valores antes = ventana->dameValores();
  usuario = [this](QDialog& d) {
    // The cast is not checked; it relies on this test opening no other dialog than the window's.
    auto& f = static_cast<TforVentanaVentana&>(d);
    poner(f.edX, "1000");
    poner(f.edAltura, "-1");
    poner(f.edAngulo, "1000");
    poner(f.edNombre, "Nueva");
    elegir(f.cbHueco, "H2");
    f.Button1->click();
    // Refused: the messages in the order of writing, the dialog open and
    // refilled with the defaults in red.
    ASSERT_EQ(avisos.cuantos(), 3u);
    // Each message begins with the value and the limit it broke: X at most 999, height at least 0,
    // angle at most 180. rfind with position 0 compares the beginning and leaves the rest of the
    // message open.
    EXPECT_EQ(avisos.vistos()[0].texto.rfind("1000.000000 > 999", 0), 0u);
    EXPECT_EQ(avisos.vistos()[1].texto.rfind("-1.000000 < 0", 0), 0u);
    EXPECT_EQ(avisos.vistos()[2].texto.rfind("1000.000000 > 180", 0), 0u);
    // Still the Rejected put in before usuario was called: the refused press did not accept the
    // dialog.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(s(f.edX->text()), "0.00");
    EXPECT_EQ(controles::estadoDeColor(*f.edX), ESTADO_ERRONEO);
    EXPECT_EQ(controles::estadoDeColor(*f.edAltura), ESTADO_ERRONEO);
    EXPECT_EQ(controles::estadoDeColor(*f.edAngulo), ESTADO_ERRONEO);
    // Y was not touched and keeps its entered state; the red falls on the fields at fault.
    EXPECT_EQ(controles::estadoDeColor(*f.edY), ESTADO_ENTRADO);
    f.btnCancelar->click();
  };
  VistaVentana v(*ventana);
  EXPECT_EQ(v.mostrar(), QDialog::Rejected);
  EXPECT_FALSE(cambiado());
  // Cancel gives back every value written by the refused "Aceptar".
  EXPECT_EQ(ventana->dameNombre(), "V1");
  EXPECT_EQ(texto(*ventana, "X"), "1.00");
  EXPECT_EQ(estado(*ventana, "X"), antes.x.color);
  EXPECT_EQ(texto(*ventana, "Altura"), "1.00");
  EXPECT_EQ(texto(*ventana, "Angulo"), "90.00");
  // The type comes back as "Otro", which the list does not offer, so it is restored from the saved
  // values and cannot come from a selection in the form.
  EXPECT_EQ(texto(*ventana, "Hueco"), "Otro");
  EXPECT_EQ(estado(*ventana, "Hueco"), antes.colorHueco);
}

// A window its wall cannot hold (beyond the wall, or over another window
// of it) is refused with the calculation's reason and the dialog stays
// open; one that fits is taken.
TEST_F(DialogosElementosTest, VentanaQueNoCabeEnSuMuroSeRechaza) {
  auto* tercera = new Ventana("V3");
  sur->anadirHijo(tercera);
  // V3 covers X from 3.2 to 4.2 and Y from 0.9 to 1.9 of the same wall that holds V1.
  for (auto [a, v] : {std::pair{"X", "3.2"}, {"Y", "0.9"}, {"Anchura", "1"}, {"Altura", "1"}})
    tercera->ponAtributoTexto(a, v);
  tercera->calcularGeometria();
  struct Caso {
    const char* caso;
    const char* anchura;
    const char* altura;
    const char* mensaje;
  };
  // V1 starts at X 1.00. A width of 4.5 takes it to 5.5, beyond the wall; 2.5 takes it to 3.5,
  // over V3, which starts at 3.2; 2.2 ends exactly at 3.2, and touching is not overlapping. The
  // case that fits goes last because it leaves V1 2.20 wide, while the others are cancelled and
  // give the next case the 1.20 it started from.
  for (const Caso& c : {Caso{"sale del muro", "4.5", "1", "La ventana V1 no cabe en su cerramiento S1_E1."},
                        {"más alta que el muro", "1.2", "2.5", "La ventana V1 no cabe en su cerramiento S1_E1."},
                        {"pisa a otra", "2.5", "1", "Las ventanas V3 y V1 se solapan en su cerramiento S1_E1."},
                        {"cabe junto a otra", "2.2", "2.1", ""}}) {
    SCOPED_TRACE(c.caso);
    avisos.olvidar();
    bool rechazada = false;
    usuario = [&](QDialog& d) {
      auto& f = static_cast<TforVentanaVentana&>(d);
      poner(f.edAnchura, c.anchura);
      poner(f.edAltura, c.altura);
      f.Button1->click();
      // A refused press leaves the Rejected set before the callback, and that is how refusal is
      // told from acceptance here.
      rechazada = d.result() != QDialog::Accepted;
      if (rechazada) f.btnCancelar->click();
    };
    VistaVentana v(*ventana);
    const int resultado = v.mostrar();
    // An empty message marks the case that fits.
    if (*c.mensaje) {
      EXPECT_TRUE(rechazada);
      EXPECT_EQ(resultado, QDialog::Rejected);
      ASSERT_GE(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, c.mensaje);
      EXPECT_EQ(texto(*ventana, "Anchura"), "1.20");
    } else {
      EXPECT_FALSE(rechazada);
      EXPECT_EQ(resultado, QDialog::Accepted);
      EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
      EXPECT_EQ(texto(*ventana, "Anchura"), "2.20");
    }
  }
}

TEST_F(DialogosElementosTest, VentanaComprobacionDeLamas) {
  struct Caso {
    const char* reflectividad;
    bool acepta;
  };
  // What the slats let through and what they reflect must add up to less than 1: 0.5 + 0.5 = 1 is
  // refused, 0.5 + 0.49 = 0.99 is taken.
  for (const Caso& c : {Caso{"0.5", false}, Caso{"0.49", true}}) {
    SCOPED_TRACE(c.reflectividad);
    avisos.olvidar();
    // Cleared for each case, so that cambiado answers for this showing alone.
    Cambios::dameInstancia()->inicializar();
    usuario = [&](QDialog& d) {
      auto& f = static_cast<TforVentanaVentana&>(d);
      // click emits the clicked signal as a user's press would; setChecked would not. Choosing a
      // kind of slat is what enables their boxes.
      f.rbHorizontal->click();
      EXPECT_TRUE(f.edTransmisividadLama->isEnabled());
      poner(f.edTransmisividadLama, "0.5");
      poner(f.edReflectividadLama, c.reflectividad);
      elegir(f.cbHueco, "H1");
      f.Button1->click();
      if (c.acepta) return;
      // Inside a lambda a failed ASSERT leaves the lambda and not the test, so the checks after
      // mostrar still run.
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, kLamasExcesivas);
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
      EXPECT_EQ(d.result(), QDialog::Rejected);
      for (QLineEdit* e : {f.edTransmisividadLama, f.edReflectividadLama}) {
        // Both boxes go back to the default 0.10 with the colour of a default, not the red that a
        // value out of range gets.
        EXPECT_EQ(s(e->text()), "0.10");
        EXPECT_EQ(controles::estadoDeColor(*e), ESTADO_DEFECTO);
      }
    };
    VistaVentana v(*ventana);
    EXPECT_EQ(v.mostrar() == QDialog::Accepted, c.acepta);
    EXPECT_EQ(cambiado(), c.acepta);
    if (c.acepta) {
      EXPECT_EQ(avisos.cuantos(), 0u);
      EXPECT_EQ(texto(*ventana, "Tipo lama"), "Horizontal");
      EXPECT_EQ(texto(*ventana, "Reflectividad lama"), "0.49");
      EXPECT_EQ(texto(*ventana, "Hueco"), "H1");
      EXPECT_TRUE(usado(huecos(), "H1"));
    } else {
      // The callback ended without pressing Cancel, so the Rejected result alone is enough for
      // mostrar to give the window its earlier kind back.
      EXPECT_EQ(texto(*ventana, "Tipo lama"), "Ninguno");
    }
  }
}

TEST_F(DialogosElementosTest, VentanaRenombra) {
  usuario = [this](QDialog& d) {
    auto& f = static_cast<TforVentanaVentana&>(d);
    // V1 belongs to S1 and V2 to S2, so the check for a repeated name reaches beyond the window's
    // own space.
    poner(f.edNombre, "V2");  // another window's
    f.Button1->click();
    ASSERT_EQ(avisos.cuantos(), 1u);
    // The expected text is composed by Error itself: what is checked is which message appears,
    // with its type and name, and not its wording.
    EXPECT_EQ(avisos.ultimo().texto, Error::componerNombreUtilizado(Ventana::TIPO, "V2", Idioma::kEspanol).texto);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(s(f.edNombre->text()), "V1");
    poner(f.edNombre, "Salon");
    // The second press happens in the same showing, so a refusal must leave the form in working
    // order with nothing accepted yet.
    f.Button1->click();
  };
  VistaVentana v(*ventana);
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(ventana->dameNombre(), "Salon");
  EXPECT_EQ(otra->dameNombre(), "V2");
}

TEST_F(DialogosElementosTest, VentanaAnimacion) {
  VistaVentana v(*ventana);
  v.rellenar();
  TforVentanaVentana& f = *v.formulario();
  f.pcVentana->setCurrentWidget(f.TabSheet2);
  EXPECT_TRUE(f.btnAnimacion->isHidden());  // no view installed

  std::vector<PeticionSolYSombra> pedidas;
  instalarSolYSombra([&](const PeticionSolYSombra& p) { pedidas.push_back(p); });
  // The button's visibility is decided when the form is updated, so a view installed after filling
  // makes no difference until this call.
  v.actualizarFormulario();
  EXPECT_FALSE(f.btnAnimacion->isHidden());
  // Having a view installed is not enough: the button belongs to the page TabSheet2 and goes when
  // another page is chosen.
  f.pcVentana->setCurrentWidget(f.tsLamas);
  EXPECT_TRUE(f.btnAnimacion->isHidden());
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  // Going back to the page makes the form decide again, this time in the Chilean language, where
  // the button stays hidden even with a view installed.
  f.pcVentana->setCurrentWidget(f.TabSheet2);
  EXPECT_TRUE(f.btnAnimacion->isHidden());
  // Put back because the message expected below is composed in Spanish.
  Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);

  // Without a locality: message 5 and no view.
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "");
  avisos.olvidar();  // the locality's own box
  v.mostrarAnimacion();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, Error::componerError(5, "", Idioma::kEspanol)->texto);
  EXPECT_TRUE(pedidas.empty());

  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  Edificio::dameInstancia()->ponAtributoTexto("Ángulo", "30");
  // What is typed is drawn before it is accepted; a box that holds no
  // number gives the window's own value.
  ventana->ponAtributoTexto("longOW", "1.6");
  f.edLA->setText("0.3");
  f.edRH->setText("0,7");
  f.edRetranqueo->setText("0.15");
  f.edOW->setText("x");
  v.mostrarAnimacion();
  // Starts at -1 so that the 0 found below is known to have come from the window.
  float la = -1;
  ventana->dameAtributoReal("longLA", la);
  // The box already says 0.3 while the window still has 0: asking for the animation must not write
  // the form into the window.
  EXPECT_EQ(la, 0);
  ASSERT_EQ(pedidas.size(), 1u);
  const PeticionSolYSombra& p = pedidas.front();
  const float pi = 3.141592f;
  // 0.3, 0.7 and 0.15 come from the boxes, the 0.7 typed with a comma. 1.6 is the window's own
  // longOW, since its box holds "x". The two angles are turned from degrees to radians: 90 for the
  // window gives about 1.5708 and 30 for the building about 0.5236.
  const GeometriaVentana esperada{1.2f, 1.0f, 0.2f, 0.1f, 0.5f, 90 * pi / 180, 1.6f, 0.3f, 0, 0,
                                  0,    0,    0,    0,    0.7f, 0.15f,        30 * pi / 180};
  for (std::size_t i = 0; i < esperada.size(); ++i) EXPECT_FLOAT_EQ(p.geometria[i], esperada[i]) << i;
  EXPECT_EQ(p.localidad, "Bilbao");
  EXPECT_EQ(p.nombre, "V1");
  EXPECT_EQ(p.hueco.size(), 4u);
  EXPECT_FALSE(p.muro.empty());
}

// --- Interior and ground-contact walls ------------------------------------------------------

TEST_F(DialogosElementosTest, ParedInteriorEscribeAlAceptarYNadaAlCancelar) {
  interior->ponAtributoTexto("Construcción", "Muro1");
  interior->ponAtributoTexto("TipoParamento", "ESTANDAR");
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaParedInterior&>(d);
    EXPECT_EQ(s(f.cbCerramiento->currentText()), "Muro1");
    elegir(f.cbCerramiento, "Muro2");
    elegir(f.cbTipoParamento, "ADIABATICO");
    // Both lists have been changed by now, but the picks stay in the form until "Aceptar", so
    // Cancel has to leave the wall and the library's used marks alone.
    f.btnCancelar->click();
  };
  {
    // The inner scope ends this presenter before the next is made for the same wall, which keeps a
    // pointer to its presenter, as the last check of the test shows.
    VistaParedInterior v(*interior);
    EXPECT_EQ(v.mostrar(), QDialog::Rejected);
  }
  EXPECT_EQ(texto(*interior, "Construcción"), "Muro1");
  EXPECT_EQ(texto(*interior, "TipoParamento"), "ESTANDAR");
  EXPECT_FALSE(usado(construcciones(), "Muro2"));
  EXPECT_FALSE(cambiado());

  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaParedInterior&>(d);
    elegir(f.cbCerramiento, "Muro2");
    elegir(f.cbTipoParamento, "ADIABATICO");
    f.btnAceptar->click();
  };
  VistaParedInterior v(*interior);
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(texto(*interior, "Construcción"), "Muro2");
  EXPECT_EQ(texto(*interior, "TipoParamento"), "ADIABATICO");
  EXPECT_TRUE(interior->estaModificado());
  EXPECT_TRUE(usado(construcciones(), "Muro2"));
  // Muro1 was the wall's construction until now. Accepting marks the construction chosen and not
  // the one it replaces.
  EXPECT_FALSE(usado(construcciones(), "Muro1"));
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(interior->dameVista(), &v);
}

// A kind or construction the lists do not offer shows no selection; an
// unchanged "Aceptar" keeps it, a pick replaces it.
TEST_F(DialogosElementosTest, ParedInteriorConValoresAjenos) {
  struct Caso {
    const char* construccion;  // picked, or null for none
    const char* tipo;
    const char* construccionFinal;
    const char* tipoFinal;
  };
  // In the first case nothing is picked and both foreign values survive. In the other two one list
  // is changed and the other left alone, which shows that each value is kept or replaced by
  // itself.
  for (const Caso& c : {Caso{nullptr, nullptr, "Ajena", "MEDIANERA"}, Caso{nullptr, "ESTANDAR", "Ajena", "ESTANDAR"},
                        Caso{"Muro2", nullptr, "Muro2", "MEDIANERA"}}) {
    SCOPED_TRACE(std::string(c.construccionFinal) + "/" + c.tipoFinal);
    // Written again for each case, because the case before it accepted its dialog and may have
    // replaced either value.
    interior->ponAtributoTexto("Construcción", "Ajena");
    interior->ponAtributoTexto("TipoParamento", "MEDIANERA");
    usuario = [&c](QDialog& d) {
      auto& f = static_cast<TforVentanaParedInterior&>(d);
      EXPECT_EQ(f.cbCerramiento->currentIndex(), -1);
      EXPECT_EQ(f.cbTipoParamento->currentIndex(), -1);
      // The list keeps its two kinds: "MEDIANERA" is not added to it just because the wall has it.
      EXPECT_EQ(f.cbTipoParamento->count(), 2);
      if (c.construccion) elegir(f.cbCerramiento, c.construccion);
      if (c.tipo) elegir(f.cbTipoParamento, c.tipo);
      f.btnAceptar->click();
    };
    VistaParedInterior v(*interior);
    EXPECT_EQ(v.mostrar(), QDialog::Accepted);
    EXPECT_EQ(texto(*interior, "Construcción"), c.construccionFinal);
    EXPECT_EQ(texto(*interior, "TipoParamento"), c.tipoFinal);
    EXPECT_TRUE(interior->estaModificado());
  }
  EXPECT_FALSE(usado(construcciones(), "Muro1"));
  EXPECT_EQ(avisos.cuantos(), 0u);

  // The ground-contact dialog keeps its construction the same way.
  suelo->ponAtributoTexto("Construcción", "Ajena");
  usuario = [](QDialog& d) { static_cast<TforVentanaParedContactoTerreno&>(d).btnAceptar->click(); };
  VistaParedContactoTerreno v(*suelo);
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(texto(*suelo, "Construcción"), "Ajena");

  // And so does the Trombe-wall dialog, with its glazing kept beside it.
  trombe->ponAtributoTexto("Construcción", "Ajena");
  trombe->ponAtributoTexto("Acristalamiento", "VID1");
  // Read beforehand and not spelt out, since what matters is that accepting leaves it as it was.
  const std::string tipo = texto(*trombe, "Tipo trombe");
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaParedTrombe&>(d);
    EXPECT_EQ(f.cbCerramiento->currentIndex(), -1);
    f.btnAceptar->click();
  };
  VistaParedTrombe vt(*trombe);
  EXPECT_EQ(vt.mostrar(), QDialog::Accepted);
  EXPECT_EQ(texto(*trombe, "Construcción"), "Ajena");
  EXPECT_EQ(texto(*trombe, "Acristalamiento"), "VID1");
  EXPECT_EQ(texto(*trombe, "Tipo trombe"), tipo);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(DialogosElementosTest, ContactoTerrenoProfundidadEImagenPorIdioma) {
  copiarImagenes();
  // A wall on its own, outside the building and with no geometry. It gets the picture of a buried
  // wall, while suelo, a floor, gets that of a slab.
  ParedContactoTerreno sinGeometria("PCT");
  sinGeometria.ponAtributoTexto("Profundidad", "1.5");
  struct Caso {
    unsigned char idioma;
    const char* imagen;
  };
  for (const Caso& c : {Caso{Idioma::kEspanol, "solEnt1.jpg"}, Caso{Idioma::kIngles, "solEntIngles.jpg"},
                        Caso{Idioma::kChileno, "solEnt1.jpg"}}) {
    SCOPED_TRACE(c.imagen);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    VistaParedContactoTerreno v(sinGeometria);
    v.rellenar();
    EXPECT_EQ(s(v.formulario()->edProfundidad->text()), "1.50");
    // The depth is shown for information; it cannot be typed in this form.
    EXPECT_FALSE(v.formulario()->edProfundidad->isEnabled());
    EXPECT_EQ(fichero(v.formulario()->imgTipo), c.imagen);
    // The file name alone would not prove that a picture was loaded, so the pixmap is looked at
    // too. Qt::ReturnByValue picks the overload of pixmap that returns an object in place of a
    // pointer.
    EXPECT_FALSE(v.formulario()->imgTipo->pixmap(Qt::ReturnByValue).isNull());
    // A floor on the ground is pictured as a slab.
    VistaParedContactoTerreno vs(*suelo);
    vs.rellenar();
    EXPECT_EQ(fichero(vs.formulario()->imgTipo),
              c.idioma == Idioma::kIngles ? "sueloTerrenoIngles.jpg" : "sueloTerreno.jpg");
    EXPECT_FALSE(vs.formulario()->imgTipo->pixmap(Qt::ReturnByValue).isNull());
  }
}

TEST_F(DialogosElementosTest, ContactoTerrenoSoloEscribeLaConstruccion) {
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaParedContactoTerreno&>(d);
    elegir(f.cbCerramiento, "Muro1");
    f.btnAceptar->click();
  };
  VistaParedContactoTerreno v(*suelo);
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(texto(*suelo, "Construcción"), "Muro1");
  // Accepting also marks the chosen construction as used in the project's library, as the interior
  // wall's dialog does.
  EXPECT_TRUE(usado(construcciones(), "Muro1"));
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// --- Trombe wall ----------------------------------------------------------------------------

TEST_F(DialogosElementosTest, TrombeCaudalDeAire) {
  struct Caso {
    const char* caudal;
    bool acepta;
    const char* queda;
  };
  // Both limits are included: 0 and 10000 are taken and 10001 is refused. The refused case goes
  // last, since its final checks count on what the accepted ones wrote.
  for (const Caso& c : {Caso{"0", true, "0.00"}, Caso{"10000", true, "10000.00"}, Caso{"10001", false, "0.00"}}) {
    SCOPED_TRACE(c.caudal);
    avisos.olvidar();
    usuario = [&](QDialog& d) {
      auto& f = static_cast<TforVentanaParedTrombe&>(d);
      elegir(f.cbCerramiento, "Muro1");
      elegir(f.cbAcristalamiento, "VID2");
      elegir(f.cbTipo, "FUERA-DENTRO");
      poner(f.edCaudalAire, c.caudal);
      f.btnAceptar->click();
      if (c.acepta) return;
      // EXPECT and not ASSERT, so that a failure here still lets the callback reach the Cancel
      // button.
      EXPECT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(d.result(), QDialog::Rejected);
      EXPECT_EQ(s(f.edCaudalAire->text()), c.queda);
      EXPECT_EQ(controles::estadoDeColor(*f.edCaudalAire), ESTADO_ERRONEO);
      f.btnCancelar->click();
    };
    // 5 differs from the 0.00 that a refusal puts in the box, so finding 5.00 after Cancel shows
    // that the wall's own value came back.
    trombe->ponAtributoTexto("Caudal aire", "5");
    VistaParedTrombe v(*trombe);
    EXPECT_EQ(v.mostrar() == QDialog::Accepted, c.acepta);
    if (c.acepta) {
      EXPECT_EQ(texto(*trombe, "Caudal aire"), c.queda);
      EXPECT_EQ(texto(*trombe, "Acristalamiento"), "VID2");
      EXPECT_EQ(texto(*trombe, "Tipo trombe"), "FUERA-DENTRO");
      EXPECT_TRUE(usado(acristalamientos(), "VID2"));
      EXPECT_TRUE(usado(construcciones(), "Muro1"));
    } else {
      // Closed after the refusal: the wall as it was.
      EXPECT_EQ(texto(*trombe, "Caudal aire"), "5.00");
      EXPECT_EQ(estado(*trombe, "Caudal aire"), ESTADO_ENTRADO);
      // This kind was written by the accepted cases before this one, so it is the wall's earlier
      // value and not one let through by the refused press.
      EXPECT_EQ(texto(*trombe, "Tipo trombe"), "FUERA-DENTRO");
    }
  }
}

TEST_F(DialogosElementosTest, TrombeLeidoDeUnProyectoEnAzul) {
  LeerBDL proyecto = LeerBDL::desdeTexto(
      "\"S1_T1\" = TROMBE-WALL\n   AIR-FLOW-RATE = 3.5\n   GLASS-TYPE = \"VID1\"\n   ..\n");
  bool encontrado = true;
  // Narrows the reading to the one TROMBE-WALL record named S1_T1; encontrado tells whether the
  // project has it.
  LeerBDL registro(proyecto, "TROMBE-WALL", "S1_T1", encontrado);
  ASSERT_TRUE(encontrado);
  // Values that come from a project are given the read state, apart from those a user enters, and
  // the form must show them in that state's colour.
  trombe->leerBDL(&registro);
  VistaParedTrombe v(*trombe);
  v.rellenar();
  EXPECT_EQ(s(v.formulario()->edCaudalAire->text()), "3.50");
  EXPECT_EQ(controles::estadoDeColor(*v.formulario()->edCaudalAire), ESTADO_LEIDO);
  EXPECT_EQ(s(v.formulario()->cbAcristalamiento->currentText()), "VID1");
  EXPECT_EQ(controles::estadoDeColor(*v.formulario()->cbAcristalamiento), ESTADO_LEIDO);
}

TEST_F(DialogosElementosTest, TrombeImagenSoloPorElUsuario) {
  copiarImagenes();
  trombe->ponAtributoTexto("Tipo trombe", "FUERA-FUERA");
  VistaParedTrombe v(*trombe);
  v.rellenar();
  TforVentanaParedTrombe& f = *v.formulario();
  EXPECT_EQ(s(f.cbTipo->currentText()), "FUERA-FUERA");
  // Filling selects the wall's kind but does not change the picture, so the label still has the
  // one the form starts with although the kind is FUERA-FUERA.
  EXPECT_EQ(fichero(f.imgTipo), "den-den.jpg");  // the form's own
  f.cbTipo->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt sends when the user picks an entry. The
  // picture follows that signal, so the test sends it by hand.
  emit f.cbTipo->activated(1);
  EXPECT_EQ(fichero(f.imgTipo), "den-fue.jpg");
  // Filling again must leave alone the picture the user's pick brought.
  v.rellenar();
  EXPECT_EQ(fichero(f.imgTipo), "den-fue.jpg");
}

TEST_F(DialogosElementosTest, TrombeMarcaSuAcristalamientoYLaEntradaDelMotorLoLista) {
  trombe->ponAtributoTexto("Acristalamiento", "VID1");
  // Gives what the glazing writes for the calculation, worked out afresh at each call so that it
  // can be compared before and after the marking.
  auto calculo = [] {
    std::ostringstream f;
    acristalamientos()->buscarPorNombre("VID1")->escribirCalculo(f);
    return f.str();
  };
  // The wall already names VID1, but naming it is not enough: until it is marked as used the
  // glazing writes nothing.
  EXPECT_EQ(calculo(), "");
  // Marking the whole building reaches the glazing of the Trombe wall with no dialog involved, and
  // from then on its GLASS-TYPE record is written.
  Edificio::dameInstancia()->marcarUtilizados();
  EXPECT_TRUE(usado(acristalamientos(), "VID1"));
  EXPECT_NE(calculo().find("\"VID1\" = GLASS-TYPE"), std::string::npos);
}

// --- Openers and pictures -------------------------------------------------------------------

TEST_F(DialogosElementosTest, LosEditoresAbrenCadaDialogoPorSuTipo) {
  DialogosEditor dialogos;
  registrarDialogosElementos(dialogos);
  // Accepts each dialog untouched; what matters here is which one opens, and that editarElemento
  // returns true when it is accepted.
  usuario = [](QDialog& d) { d.accept(); };
  struct Caso {
    ObjetoBase* elemento;
    const char* dialogo;
  };
  for (const Caso& c : {Caso{ventana, "forVentanaVentana"}, Caso{interior, "forVentanaParedInterior"},
                        Caso{suelo, "forVentanaParedContactoTerreno"}, Caso{trombe, "forVentanaParedTrombe"}}) {
    // Emptied for each case, so the comparison below also catches a second dialog opened by the
    // same call.
    mostrados.clear();
    EXPECT_TRUE(dialogos.editarElemento(*c.elemento, nullptr));
    EXPECT_EQ(mostrados, std::vector<std::string>{c.dialogo});
  }
  // With no usuario the showing returns Rejected, which editarElemento must report as false.
  usuario = nullptr;
  EXPECT_FALSE(dialogos.editarElemento(*trombe, nullptr));
  EXPECT_EQ(trombe->dameVista(), nullptr);  // the presenter is gone
}

TEST_F(DialogosElementosTest, LaVista3DEditaPorLosDialogosRegistrados) {
  DialogosEditorGrabados grabados;
  // The opener's true stands for an accepted dialog; no real form is built in this test.
  grabados.elementos[ParedTrombe::TIPO] = [](ObjetoBase&, QWidget*) { return true; };
  // edicion is not handed grabados, yet the opening is expected there, so the recording must
  // already exist when editar is called.
  EdicionConDialogos edicion;
  edicion.editar(EdicionElementos::Dialogo::ParedTrombe, *trombe);
  EXPECT_EQ(grabados.abiertos, std::vector<std::string>{"elemento S1_T1"});
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(DialogosElementosTest, SinImagenesLosRecuadrosQuedanVacios) {
  // copiarImagenes has not been called, so the pictures are missing. A missing file leaves the box
  // empty and raises no notice.
  VistaParedContactoTerreno vc(*suelo);
  vc.rellenar();
  EXPECT_TRUE(vc.formulario()->imgTipo->pixmap(Qt::ReturnByValue).isNull());
  VistaVentana vv(*ventana);
  vv.rellenar();
  // Choosing vertical slats would bring their picture; without the file the label must not even
  // carry its name.
  vv.formulario()->rbVertical->click();
  EXPECT_EQ(fichero(vv.formulario()->imagen), "");
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST(ImagenesDialogos, VatroImagenesLasDibujaTodas) {
  pruebas::CarpetaTemporal tmp;
  const fs::path& carpeta = tmp.ruta();
  // Runs the real program with the folder to fill as its argument and expects exit status 0. This
  // is a plain TEST with no fixture: QImage, unlike QPixmap, needs no GUI application.
  ASSERT_EQ(pruebas::ejecutarPrograma({(fs::path(VATRO_BIN_DIR) / "vatro_imagenes").string(), carpeta.string()},
                                      carpeta),
            0);
  for (const char* f : kImagenes) {
    SCOPED_TRACE(f);
    QImage imagen;
    EXPECT_TRUE(imagen.load(QString::fromStdString((carpeta / f).string())));
    // A file that loads could still be tiny, so a width above 100 is asked for as well.
    EXPECT_GT(imagen.width(), 100);
  }
}

// VATRO_FOTOS=<folder>: the four dialogs on the test building, to look at
// (the pictures of docs/ are these).
TEST_F(DialogosElementosTest, Fotos) {
  const char* carpeta = std::getenv("VATRO_FOTOS");
  // GTEST_SKIP returns from the test, so an ordinary run, with the variable unset, takes no
  // pictures.
  if (!carpeta) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  copiarImagenes();
  // Photographs one form as it stands. Its size is adjusted to its contents first, and it is
  // hidden again afterwards so that the same form can be taken on another page.
  auto foto = [carpeta](QDialog& d, const char* nombre) {
    d.adjustSize();
    d.show();
    // Lets the pending layout and paint events run before the form is grabbed.
    QApplication::processEvents();
    EXPECT_TRUE(d.grab().save(QString(carpeta) + "/" + nombre));
    d.hide();
  };
  interior->ponAtributoTexto("Construcción", "Muro1");
  trombe->ponAtributoTexto("Construcción", "Muro2");
  trombe->ponAtributoTexto("Acristalamiento", "VID1");
  ventana->ponAtributoTexto("Hueco", "H1");
  VistaParedInterior vi(*interior);
  vi.rellenar();
  foto(*vi.formulario(), "dialogo-pared-interior.png");
  VistaParedContactoTerreno vc(*suelo);
  vc.rellenar();
  foto(*vc.formulario(), "dialogo-contacto-terreno.png");
  VistaParedTrombe vt(*trombe);
  vt.rellenar();
  vt.formulario()->cbTipo->setCurrentIndex(2);
  // Choosing by index emits no activated, so the form is told directly to follow the new kind
  // before its photograph.
  vt.actualizarFormulario();
  foto(*vt.formulario(), "dialogo-pared-trombe.png");
  VistaVentana vv(*ventana);
  vv.rellenar();
  foto(*vv.formulario(), "dialogo-ventana.png");
  // The same form again on its second page, with no new filling needed.
  vv.formulario()->pcVentana->setCurrentIndex(1);
  foto(*vv.formulario(), "dialogo-ventana-voladizo.png");
}

}  // namespace
