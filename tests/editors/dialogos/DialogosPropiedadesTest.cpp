// The dialogs of spaces, floors, the general data and the shades on the
// two-floor building of the 3D tests with the standard conditions: what each
// offers by edition, building type and language, what "Aceptar" writes or
// refuses, and what the openers registered for the editors answer.  The
// dialogs are shown through a recording showing that plays the user's part.
#include <functional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "core/Notificaciones.h"
#include "core/Cambios.h"
#include "editors/DialogosEditor.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/DialogosPropiedades.h"
#include "editors/dialogos/VentanaSombra.h"
#include "editors/dialogos/VistaDatosGenerales.h"
#include "editors/dialogos/VistaEspacio.h"
#include "editors/dialogos/VistaPlanta.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/CondicionesPrueba.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using Lista = std::vector<std::string>;

// The leading 2 is the number of rows that follow. Both the locality the building holds (Toledo)
// and the one the description answers (Madrid) are listed, so a test can tell which of the two a
// dialog wrote.
const char* const kLocalidades =
    "2\n"
    "Madrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, 1.05, P, D3, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n"
    "Toledo, Toledo.met, 39.86, -4.02, 529, 15, 111110000111, 000001111000, 1.12, 1.05, P, C4, 4, "
    "15.0, 60.5, 10.5, 40.5, 8.5, 7, 28\n";

// Keeps the order of the list, so comparing with a Lista checks the order of the entries as well
// as their texts.
Lista elementos(const QComboBox& c) {
  Lista l;
  for (int i = 0; i < c.count(); ++i) l.push_back(c.itemText(i).toStdString());
  return l;
}

// Base fixture of every dialog test here. A test puts the user's actions in usuario before it
// calls mostrar() or an opener; tests that call rellenar() and aceptar() themselves never go
// through the showing. Derived fixtures run this SetUp first and this TearDown last.
class DialogosPropiedadesTest : public pruebas::EdificioPrueba {
 protected:
  // The order matters: a QApplication must exist before any widget is built, and the change mark
  // is reset after the model is prepared, so cambiado() tells what happened from then on.
  void SetUp() override {
    EdificioPrueba::SetUp();
    pruebas::asegurarAplicacion();
    // The expected texts, such as "2.50", are written with a point, so the separator is fixed
    // here.
    plataforma::ponSeparadorDecimal('.');
    construirDosPlantas();
    pruebas::anadirCondicionesPrueba();
    s1->ponAtributoTexto("TipoEspacio", "Acondicionado");
    Cambios::dameInstancia()->inicializar();
    // Takes the place of running the dialog modally, which would wait for a real user. The lambda
    // holds this, so it must not stay installed once the test is over; the previous showing is
    // kept for TearDown.
    anterior = formularios::instalarMostrador([this](QDialog& d) {
      mostrados.push_back(d.objectName().toStdString());
      // Set before the user's part runs: a click that leaves the dialog open therefore reads as
      // Rejected, and so does a dialog shown with no usuario.
      d.setResult(QDialog::Rejected);
      if (usuario) usuario(d);
      return d.result();
    });
  }
  // The previous showing goes back first, since the installed one refers to this fixture. The base
  // fixture is torn down last, mirroring SetUp.
  void TearDown() override {
    formularios::instalarMostrador(anterior);
    Ciudad::liberar();
    EdificioPrueba::TearDown();
  }

  // The mark belongs to a single shared instance, not to a dialog, so a test that wants to see it
  // set a second time has to call inicializar() in between.
  static bool cambiado() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios); }
  static std::string texto(ObjetoBase& o, const char* a) { return controles::texto(o, a); }
  static std::string s(const QString& t) { return t.toStdString(); }
  static std::string s(const QLineEdit* e) { return e->text().toStdString(); }
  // setText() sends no key events and ignores read-only, so it can fill a locked field and does
  // not exercise a key filter. The filter test uses QTest key clicks for that reason.
  static void poner(QLineEdit* e, const char* t) { e->setText(QString::fromUtf8(t)); }
  // The user picks the item (the list tells its handlers).
  static void elegir(QComboBox* c, const char* t) {
    c->setCurrentIndex(c->findText(QString::fromUtf8(t)));
    // Qt emits activated() only when a person picks an item; setCurrentIndex() alone would leave
    // handlers of that signal unrun. A text the list lacks gives index -1, which clears the
    // selection.
    emit c->activated(c->currentIndex());
  }
  // Call it before the view is filled: the type decides which lists, values and enabled fields the
  // space dialog shows.
  static void tipoEdificio(const char* tipo) { Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", tipo); }

  // Runs inside mostrar(), while the dialog counts as shown. Checks placed in it see the state
  // before the dialog returns. Left empty, the dialog is simply rejected.
  std::function<void(QDialog&)> usuario;
  // Object names of the dialogs in the order they were shown, which tells which form an opener
  // chose.
  std::vector<std::string> mostrados;
  formularios::Mostrador anterior;
};

// --- Space ------------------------------------------------------------------------------

TEST_F(DialogosPropiedadesTest, EspacioTiposYCondicionesPorEdicionEdificioEIdioma) {
  // Each case gives the expected types, then the expected conditions while the space is
  // "Acondicionado" and after it is switched to "No habitable".
  struct Caso {
    unsigned char edicion;
    const char* edificio;
    unsigned char idioma;
    Lista tipos, acondicionado, noHabitable;
  };
  const Lista tres{"Acondicionado", "No acondicionado", "No habitable"};
  const Lista dos{"Acondicionado", "No habitable"};
  // Read by rows: under kVatro a "Unifamiliar" building in kEspanol drops "No acondicionado",
  // while kChileno or "Terciario" brings it back. kPelmar has conditions of its own and offers
  // three types in both of its rows. kTemudaro offers two types and no conditions at all.
  const Caso casos[] = {
      {Version::kVatro, "Unifamiliar", Idioma::kEspanol, dos, {"Residencial"}, {"Almacén"}},
      {Version::kVatro, "Unifamiliar", Idioma::kChileno, tres, {"Residencial"}, {"Almacén"}},
      {Version::kVatro, "Terciario", Idioma::kEspanol, tres, {"Oficina 8h"}, {"Almacén"}},
      {Version::kVatro, "Terciario", Idioma::kChileno, tres, {"Oficina 8h"}, {"Almacén"}},
      {Version::kPelmar, "Unifamiliar", Idioma::kEspanol, tres, {"OficinaP"}, {"AlmacenP"}},
      {Version::kPelmar, "Terciario", Idioma::kChileno, tres, {"OficinaP"}, {"AlmacenP"}},
      {Version::kMurvaneRux, "Unifamiliar", Idioma::kEspanol, dos, {"Residencial"}, {"Almacén"}},
      {Version::kMurvaneRux, "Terciario", Idioma::kEspanol, tres, {"Oficina 8h"}, {"Almacén"}},
      {Version::kTemudaro, "Unifamiliar", Idioma::kEspanol, dos, {}, {}},
      {Version::kTemudaro, "Terciario", Idioma::kChileno, dos, {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.edicion) + " " + c.edificio + " " + std::to_string(c.idioma));
    Version::dameInstancia()->ponVersion(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    tipoEdificio(c.edificio);
    // A new view for each case, built after edition, language and building type are set, so
    // nothing filled under the previous case remains.
    VistaEspacio v(*s1);
    v.rellenar();
    TforVentanaEspacio& f = *v.formulario();
    EXPECT_EQ(elementos(*f.CB_TipoEspacio), c.tipos);
    EXPECT_EQ(s(f.CB_TipoEspacio->currentText()), "Acondicionado");
    EXPECT_EQ(elementos(*f.cbSpaceConditions), c.acondicionado);
    // A condition the list lacks shows its first entry.
    EXPECT_EQ(f.cbSpaceConditions->currentIndex(), c.acondicionado.empty() ? -1 : 0);
    // The condition list must follow the type at once, without "Aceptar". As aceptar() is not
    // called, s1 stays "Acondicionado", which the next case relies on.
    elegir(f.CB_TipoEspacio, "No habitable");
    EXPECT_EQ(elementos(*f.cbSpaceConditions), c.noHabitable);
  }
}

TEST_F(DialogosPropiedadesTest, EspacioCondicionElegidaYEscritaPorSuNombreVisible) {
  tipoEdificio("Terciario");
  s1->ponAtributoTexto("Condicion", "Oficina 8h");
  // The button is found by its object name, so renaming it in the form breaks this lookup:
  // findChild() would give null.
  usuario = [](QDialog& d) { d.findChild<QPushButton*>("btnAceptar")->click(); };
  VistaEspacio v(*s1);
  // Emptied on purpose: the entry found after mostrar() proves that showing the dialog fills the
  // list itself, with no earlier rellenar().
  v.formulario()->cbSpaceConditions->clear();
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(s(v.formulario()->cbSpaceConditions->currentText()), "Oficina 8h");
  EXPECT_EQ(texto(*s1, "CondicionesOperacionales"), "Oficina 8h");
  EXPECT_TRUE(cambiado());
}

TEST_F(DialogosPropiedadesTest, EspacioRenovacionesDelEdificioOPropias) {
  Edificio::dameInstancia()->ponAtributoTexto("Renovaciones", "0.8");
  struct Caso {
    const char* edificio;
    const char* propias;  // null: undefined
    const char* mostrado;
    int estado;
    bool activo;
  };
  // With the building's value at 0.8, a "Unifamiliar" space shows 0.8 even though it holds 2, and
  // the field is locked. A "Terciario" space shows 0.8 as a default while it has no value, and its
  // own 2 as "2.0" when it has one.
  const Caso casos[] = {
      {"Unifamiliar", "2", "0.8", ESTADO_ENTRADO, false},
      {"Terciario", nullptr, "0.8", ESTADO_DEFECTO, true},
      {"Terciario", "2", "2.0", ESTADO_ENTRADO, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edificio) + (c.propias ? c.propias : "-"));
    // The building is made anew for each case because aceptar() writes the shown value into the
    // space. Otherwise the second case, which needs the value undefined, would find the 0.8
    // written by the first.
    Edificio::destruirInstancia();
    construirDosPlantas();
    Edificio::dameInstancia()->ponAtributoTexto("Renovaciones", "0.8");
    s1->ponAtributoTexto("TipoEspacio", "Acondicionado");
    tipoEdificio(c.edificio);
    if (c.propias) s1->ponAtributoTexto("Renovaciones", c.propias);
    VistaEspacio v(*s1);
    v.rellenar();
    TforVentanaEspacio& f = *v.formulario();
    EXPECT_EQ(s(f.edRenovaciones), c.mostrado);
    // The state is read back from the field's colour, so this checks what the user sees as entered
    // or default, not just the text.
    EXPECT_EQ(controles::estadoDeColor(*f.edRenovaciones), c.estado);
    EXPECT_EQ(f.edRenovaciones->isEnabled(), c.activo);
    EXPECT_EQ(f.iluminacionVisible(), c.activo);
    // aceptar() answers true when it refuses and the dialog has to stay open; false means the
    // values were taken.
    EXPECT_FALSE(v.aceptar());
    // Accepting stores what was shown: the "Unifamiliar" space loses its own 2 and holds 0.8
    // afterwards.
    EXPECT_EQ(texto(*s1, "Renovaciones"), c.mostrado);
  }
}

// In a "Terciario" building it is the type of the space that decides: "No habitable" hides the
// lighting and locks the renewals.
TEST_F(DialogosPropiedadesTest, EspacioNoHabitableDeEdificioTerciarioSinIluminacionNiRenovaciones) {
  tipoEdificio("Terciario");
  s1->ponAtributoTexto("TipoEspacio", "No habitable");
  VistaEspacio v(*s1);
  v.rellenar();
  TforVentanaEspacio& f = *v.formulario();
  EXPECT_FALSE(f.iluminacionVisible());
  EXPECT_FALSE(f.edRenovaciones->isEnabled());
  // The lighting values are still written as they were filled.
  poner(f.edPotencia, "12");
  EXPECT_FALSE(v.aceptar());
  EXPECT_EQ(texto(*s1, "Potencia iluminación"), "12.00");
  // Visibility follows the list directly, so the lighting returns as soon as the type changes,
  // before anything is accepted.
  elegir(f.CB_TipoEspacio, "Acondicionado");
  EXPECT_TRUE(f.iluminacionVisible());
}

TEST_F(DialogosPropiedadesTest, EspacioAlturaAreaYVolumen) {
  VistaEspacio v(*s1);
  v.rellenar();
  TforVentanaEspacio& f = *v.formulario();
  // An undefined volume is the height times the area: 3 m × 30 m².
  EXPECT_EQ(s(f.edAltura), "3.000");
  EXPECT_EQ(s(f.edArea), "30.000");
  EXPECT_EQ(s(f.edVolumen), "90.000");
  // A volume of its own wins over the product: 100 is shown although 3 × 30 is 90.
  s1->ponAtributoTexto("Volumen", "100");
  v.rellenar();
  EXPECT_EQ(s(f.edVolumen), "100.000");
  // The refused text does not leave the earlier 100 in place; the volume counts as undefined again
  // and the product 90 comes back.
  s1->ponAtributoTexto("Volumen", "x");  // refused
  v.rellenar();
  EXPECT_EQ(s(f.edVolumen), "90.000");
}

TEST_F(DialogosPropiedadesTest, EspacioHigrometriaMuestraSusEntradasYEscribeSuOpcion) {
  struct Caso {
    // A pointer to member, because each case builds a new form: the table names the button and
    // (f.*c.opcion) finds it in the form at hand.
    QRadioButton* TforVentanaEspacio::*opcion;
    bool clase, ritmo, humedad;
    int codigo;
  };
  const Caso casos[] = {
      {&TforVentanaEspacio::rbClaseHigro, true, false, false, 1},
      {&TforVentanaEspacio::rbRitmo, false, true, false, 2},
      {&TforVentanaEspacio::rbHumedad, false, false, true, 3},
  };
  // All cases work on the same s1, so each view after the first opens with the option the previous
  // case stored and has to switch away from it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    VistaEspacio v(*s1);
    v.rellenar();
    TforVentanaEspacio& f = *v.formulario();
    // The dialog names its space; the group's caption is spelt right.
    EXPECT_EQ(s(f.windowTitle()), "Espacio - " + s1->dameNombre());
    EXPECT_EQ(s(f.gbCondiciones->title()), "Condiciones higrométricas interiores");
    (f.*c.opcion)->click();
    // isHidden() reads the widget's own flag, so it works on a form that is never put on screen.
    // isVisible() would be false for every widget here.
    EXPECT_EQ(f.gbClase->isHidden(), !c.clase);
    EXPECT_EQ(f.edRitmo->isHidden(), !c.ritmo);
    EXPECT_EQ(f.edTasa->isHidden(), !c.ritmo);
    EXPECT_EQ(f.lbTasa->isEnabled(), c.ritmo);
    EXPECT_EQ(f.edHumedad->isHidden(), !c.humedad);
    // All inputs are filled whichever option is chosen, including the hidden ones; below, only
    // those belonging to the chosen option are checked.
    f.rbClase5->setChecked(true);
    poner(f.edRitmo, "12.5");
    poner(f.edTasa, "3");
    poner(f.edHumedad, "70");
    EXPECT_FALSE(v.aceptar());
    int opcion = 0, clase = 0;
    s1->dameAtributoEntero("Opción", opcion);
    s1->dameAtributoEntero("Clase higrometría", clase);
    EXPECT_EQ(opcion, c.codigo);
    if (c.clase) {
      EXPECT_EQ(clase, 5);
    }
    if (c.ritmo) {
      // Each value is written with the decimals of its field: 12.5 becomes "12.50" and 3 becomes
      // "3.00", while the humidity stays the whole number "70".
      EXPECT_EQ(texto(*s1, "Ritmo"), "12.50");
      EXPECT_EQ(texto(*s1, "Tasa"), "3.00");
    }
    if (c.humedad) {
      EXPECT_EQ(texto(*s1, "Humedad"), "70");
    }
    // Filling again from s1 closes the round trip: the code just written must select the same
    // button.
    v.rellenar();
    EXPECT_TRUE((f.*c.opcion)->isChecked());
  }
}

// A space that becomes "No habitable" hands its partitions to the neighbour: the wall leaves S1,
// appears in S2, and its "Vecino" turns from S2 into S1, since it is now seen from the other side.
TEST_F(DialogosPropiedadesTest, EspacioNoHabitableEntregaSusParticiones) {
  auto* particion = dynamic_cast<ParedInterior*>(s1->buscarPorNombre("S1_I1"));
  particion->ponAtributoTexto("Vecino", "S2");
  // Counted beforehand because the wall handed over is added at the end of S2's children, so its
  // index is the old count.
  const int antes = s2->dameNumeroHijos();
  VistaEspacio v(*s1);
  v.rellenar();
  elegir(v.formulario()->CB_TipoEspacio, "No habitable");
  EXPECT_FALSE(v.aceptar());
  EXPECT_EQ(texto(*s1, "TipoEspacio"), "No habitable");
  EXPECT_EQ(s1->buscarPorNombre("S1_I1"), nullptr);
  ASSERT_EQ(s2->dameNumeroHijos(), antes + 1);
  EXPECT_EQ(texto(*s2->dameHijo(antes), "Vecino"), "S1");
}

TEST_F(DialogosPropiedadesTest, EspacioChilenoOcultaSusCuatroGrupos) {
  for (unsigned char idioma : {Idioma::kEspanol, Idioma::kChileno}) {
    SCOPED_TRACE(static_cast<int>(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    VistaEspacio v(*s1);
    v.rellenar();
    TforVentanaEspacio& f = *v.formulario();
    // The four groups are the two boxes and two label-and-field pairs; a label must disappear
    // together with its field.
    for (QWidget* w : std::initializer_list<QWidget*>{f.gbCondiciones, f.gbRedistribucion, f.lbMultiplicador,
                                                      f.edRepetidor, f.lbPilares, f.edPilares})
      EXPECT_EQ(w->isHidden(), idioma == Idioma::kChileno) << s(w->objectName());
    // The renewals group is the contrast: it stays in both languages, so the Chilean form is not
    // simply hidden as a whole.
    EXPECT_FALSE(f.gbRenovaciones->isHidden());
  }
}

TEST_F(DialogosPropiedadesTest, EspacioValorRechazadoDejaAbiertoYNombreNoSeToma) {
  // Plays two attempts in the same open dialog: the first is refused and the second, after the
  // correction, closes it as accepted.
  usuario = [this](QDialog& d) {
    auto& f = static_cast<TforVentanaEspacio&>(d);
    // The name field is read-only, but setText() still changes it. The space must keep "S1" all
    // the same, which shows that accepting does not take the name.
    poner(f.EdNombre, "Otro");
    poner(f.edRepetidor, "0");  // below the range
    f.btnAceptar->click();
    // Still the Rejected set before the user's part began, so the first click did not close the
    // dialog. The change mark must not be set by a refused attempt either.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(cambiado());
    EXPECT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(s(f.edRepetidor), "0");  // kept as typed
    poner(f.edRepetidor, "2");
    f.btnAceptar->click();
  };
  VistaEspacio v(*s1);
  EXPECT_TRUE(v.formulario()->EdNombre->isReadOnly());
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(s1->dameNombre(), "S1");
  EXPECT_EQ(s1->dameRepetidor(), 2);
}

// The typed 4 lives only in the form; after "Cancelar" the multiplier is still the 1 the space had
// and the project is not marked.
TEST_F(DialogosPropiedadesTest, EspacioCancelarNoEscribeNada) {
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaEspacio&>(d);
    poner(f.edRepetidor, "4");
    f.btnCancelar->click();
  };
  VistaEspacio v(*s1);
  EXPECT_EQ(v.mostrar(), QDialog::Rejected);
  EXPECT_EQ(s1->dameRepetidor(), 1);
  EXPECT_FALSE(cambiado());
}

// --- General data ----------------------------------------------------------------------

class DialogoDatosGeneralesTest : public DialogosPropiedadesTest {
 protected:
  // The locality table is written once per language because the file name depends on it and the
  // tests switch between the three. Ciudad::liberar() then drops what was loaded earlier, so these
  // files are the ones read.
  void SetUp() override {
    DialogosPropiedadesTest::SetUp();
    tmp.escribir("met/" + Ciudad::dameFichero(Version::kVatro, Idioma::kEspanol), kLocalidades);
    tmp.escribir("met/" + Ciudad::dameFichero(Version::kVatro, Idioma::kIngles), kLocalidades);
    tmp.escribir("met/" + Ciudad::dameFichero(Version::kVatro, Idioma::kChileno), kLocalidades);
    Ciudad::liberar();
    Edificio* e = Edificio::dameInstancia();
    // Place, date and "Building" are put in the building, name and height in datos, so the tests
    // show that the dialog gathers its values from both.
    e->ponAtributoTexto("Localidad", "Toledo");
    e->ponAtributoTexto("Dia", "20");
    e->ponAtributoTexto("Mes", "3");
    e->ponAtributoTexto("Building", "30");
    datos.ponAtributoTexto("Nombre", "Proyecto 1");
    datos.ponAtributoTexto("Altura espacios", "2.7");
  }
  // Answers a locality other than the building's Toledo, so that finding Madrid in the result can
  // only come from here.
  std::function<std::string()> descripcion = [] { return std::string("Madrid"); };
  DatosGenerales datos{"Datos"};
};

TEST_F(DialogoDatosGeneralesTest, ValoresOcultosPasanYLaLocalidadEsLaDeLaDescripcion) {
  usuario = [](QDialog& d) { d.findChild<QPushButton*>("btnAceptar")->click(); };
  VistaDatosGenerales v(datos, nullptr, descripcion);
  TforVentanaDatosGenerales& f = *v.formulario();
  // These fields are hidden from the user yet take part in filling and accepting: name, day and
  // month must come through unchanged. The locality is the exception, taken from the description.
  EXPECT_TRUE(f.edNombre->isHidden());
  EXPECT_TRUE(f.cbLocalidad->isHidden());
  EXPECT_TRUE(f.cbMes->isHidden());
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_EQ(s(f.edAlturaEspacios), "2.70");
  EXPECT_EQ(s(f.edBuilding), "30.00");
  EXPECT_EQ(texto(datos, "Nombre"), "Proyecto 1");
  EXPECT_EQ(texto(datos, "Dia"), "20");
  EXPECT_EQ(texto(datos, "Mes"), "3");
  EXPECT_EQ(texto(datos, "Localidad"), "Madrid");
  EXPECT_EQ(texto(datos, "Altura espacios"), "2.70");
  EXPECT_EQ(texto(*Edificio::dameInstancia(), "Dia"), "20");
  EXPECT_TRUE(cambiado());
}

TEST_F(DialogoDatosGeneralesTest, FechaComprobadaSoloEnEspanolEIngles) {
  // 31 February: each number is within the range of its own field, and only the pair is
  // impossible.
  Edificio::dameInstancia()->ponAtributoTexto("Dia", "31");
  Edificio::dameInstancia()->ponAtributoTexto("Mes", "2");
  for (unsigned char idioma : {Idioma::kEspanol, Idioma::kIngles, Idioma::kChileno}) {
    SCOPED_TRACE(static_cast<int>(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    VistaDatosGenerales v(datos, nullptr, descripcion);
    v.rellenar();
    // True means refused, so the date stops the dialog in Spanish and English, while Chilean
    // accepts it.
    EXPECT_EQ(v.aceptar(), idioma != Idioma::kChileno);
    // The day reaches datos even when the date is refused, as the values are written before the
    // date check.
    EXPECT_EQ(texto(datos, "Dia"), "31");
    // The building takes the day and month in every language.
    int mes = 0;
    Edificio::dameInstancia()->dameAtributoEntero("Mes", mes);
    EXPECT_EQ(mes, 2);
  }
}

TEST_F(DialogoDatosGeneralesTest, AlturaRechazadaDejaAbiertoYRellena) {
  usuario = [this](QDialog& d) {
    auto& f = static_cast<TforVentanaDatosGenerales&>(d);
    poner(f.edAlturaEspacios, "25");  // above the range
    // A good value beside the refused one: 45 must be taken and survive the refill even though the
    // dialog stays open.
    poner(f.edBuilding, "45");
    f.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(avisos.cuantos(), 1u);
    EXPECT_FALSE(cambiado());
    // Filled again: the default in red, the other value as taken.
    EXPECT_EQ(s(f.edAlturaEspacios), "0.00");
    EXPECT_EQ(controles::estadoDeColor(*f.edAlturaEspacios), ESTADO_ERRONEO);
    EXPECT_EQ(s(f.edBuilding), "45.00");
    poner(f.edAlturaEspacios, "2.5");
    f.btnAceptar->click();
  };
  VistaDatosGenerales v(datos, nullptr, descripcion);
  EXPECT_EQ(v.mostrar(), QDialog::Accepted);
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(texto(datos, "Altura espacios"), "2.50");
  EXPECT_EQ(texto(datos, "Building"), "45.00");
}

TEST_F(DialogoDatosGeneralesTest, TitulosEnIngles) {
  // Set before the view is built: the titles are read below without any call to rellenar().
  Idioma::dameInstancia()->ponIdioma(Idioma::kIngles);
  VistaDatosGenerales v(datos, nullptr, descripcion);
  EXPECT_EQ(s(v.formulario()->windowTitle()), "General data");
  EXPECT_EQ(s(v.formulario()->lbAltura->text()), "Zone height");
  EXPECT_EQ(s(v.formulario()->btnCancelar->text()), "Cancel");
}

// --- Floors ------------------------------------------------------------------------------

class DialogoPlantaNuevaTest : public DialogosPropiedadesTest {
 protected:
  // P3 is handed to the building by anadirHijo() and is not deleted in this fixture. It hangs from
  // the building but has no spaces or level of its own set here.
  void SetUp() override {
    DialogosPropiedadesTest::SetUp();
    nueva = new Planta("P3");
    Edificio::dameInstancia()->anadirHijo(nueva);
  }
  // The dialog as the editors open it: the floors P1 and P2 proposing 3 and
  // 6.5 m, "Ninguna" 0.
  std::unique_ptr<VistaPlanta> abrir() {
    auto v = std::make_unique<VistaPlanta>(*nueva);
    v->ponListaPlantas({"P1", "P2"});
    // One entry more than the floors: the view adds "Ninguna" after P1 and P2, and its level is
    // the third. The two lists match by position, and both are given before rellenar().
    v->ponListaCotas({"3", "6.5", "0.000"});
    v->rellenar();
    return v;
  }
  Planta* nueva = nullptr;
};

TEST_F(DialogoPlantaNuevaTest, CodigoDeCreacion) {
  struct Caso {
    const char* igual;
    bool espacios, espacioIgual;
    int codigo;  // -1: refused
  };
  // With a model floor, the code is 2 for copying its spaces, 3 for one space equal to the floor
  // and 1 for neither. With "Ninguna" it is 4 for the single space and 0 for nothing; copying
  // spaces is refused, as there is no floor to copy from.
  const Caso casos[] = {{"P1", true, false, 2},     {"P1", false, true, 3},     {"P1", false, false, 1},
                        {"Ninguna", false, true, 4}, {"Ninguna", false, false, 0}, {"Ninguna", true, false, -1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.igual) + std::to_string(c.espacios) + std::to_string(c.espacioIgual));
    // 9 is none of the expected codes, so finding it afterwards shows that a refusal did not touch
    // the attribute.
    nueva->ponAtributoEntero("AceptarCosas", 9);
    auto v = abrir();
    TforVentanaPlanta& f = *v->formulario();
    f.cbPlanta->setCurrentIndex(f.cbPlanta->findText(c.igual));
    f.cbEspacio->setChecked(c.espacios);
    f.cbEspIgualPlanta->setChecked(c.espacioIgual);
    // Clears the notices before accepting, so the count below belongs to this case alone.
    avisos.olvidar();
    EXPECT_EQ(v->aceptar(), c.codigo < 0);
    int codigo = 0;
    nueva->dameAtributoEntero("AceptarCosas", codigo);
    EXPECT_EQ(codigo, c.codigo < 0 ? 9 : c.codigo);
    EXPECT_EQ(avisos.cuantos(), c.codigo < 0 ? 1u : 0u);
    if (c.codigo > 0) {
      // The case of code 4 chooses "Ninguna" and still expects P1 here; nueva is the same floor in
      // all the cases, and the earlier ones chose P1.
      EXPECT_EQ(texto(*nueva, "PlantaIgual"), "P1");
    }
  }
}

TEST_F(DialogoPlantaNuevaTest, CasillasExcluyentes) {
  auto v = abrir();
  TforVentanaPlanta& f = *v->formulario();
  // Filling checks this box by default, so accepting an untouched dialog asks for a space equal to
  // the floor.
  EXPECT_TRUE(f.cbEspIgualPlanta->isChecked());
  f.cbEspacio->click();
  EXPECT_FALSE(f.cbEspIgualPlanta->isChecked());
  f.cbEspacio->click();  // unchecking checks nothing
  EXPECT_FALSE(f.cbEspIgualPlanta->isChecked());
  // The exclusion is tried in the other direction too: with the first box checked again, clicking
  // the second must clear it.
  f.cbEspacio->click();
  f.cbEspIgualPlanta->click();
  EXPECT_FALSE(f.cbEspacio->isChecked());
}

TEST_F(DialogoPlantaNuevaTest, RechazoSinPlantaIgualPorIdioma) {
  const std::pair<unsigned char, const char*> casos[] = {
      {Idioma::kEspanol, "Debe seleccionar la planta a la que es igual la que vamos a crear"},
      {Idioma::kIngles, "You must select the floor that the new floor is equal to"},
      {Idioma::kChileno, "Debe seleccionar el piso modelo."}};
  for (auto [idioma, mensaje] : casos) {
    SCOPED_TRACE(static_cast<int>(idioma));
    Idioma::dameInstancia()->ponIdioma(idioma);
    avisos.olvidar();
    // Only the box is checked; the model floor stays at "Ninguna", where filling leaves it, and
    // that combination is the refused one.
    usuario = [](QDialog& d) {
      auto& f = static_cast<TforVentanaPlanta&>(d);
      f.cbEspacio->setChecked(true);
      f.btnAceptar->click();
    };
    auto v = abrir();
    EXPECT_EQ(v->mostrar(), QDialog::Rejected);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, mensaje);
    EXPECT_EQ(avisos.ultimo().titulo, "Error");
    EXPECT_FALSE(cambiado());
    // The values before the check are written.
    EXPECT_EQ(texto(*nueva, "PlantaAnterior"), "");
  }
}

TEST_F(DialogoPlantaNuevaTest, CotaPropuestaPorLaPlantaAnterior) {
  auto v = abrir();
  TforVentanaPlanta& f = *v->formulario();
  // With no floor preselected the list shows nothing, which is different from having "Ninguna"
  // chosen.
  EXPECT_EQ(f.cbPlantaAnterior->currentIndex(), -1);
  EXPECT_EQ(elementos(*f.cbPlantaAnterior), (Lista{"P1", "P2", "Ninguna"}));
  EXPECT_EQ(elementos(*f.cbPlanta), (Lista{"P1", "P2", "Ninguna"}));
  EXPECT_EQ(s(f.cbPlanta->currentText()), "Ninguna");
  // Called directly with no selection: index -1 has no level in the list, and the field must show
  // 0 instead of reading outside it.
  f.cbPlantaAnteriorChange();
  EXPECT_EQ(s(f.edtCota), "0.00");
  struct Caso {
    const char* planta;
    const char* cota;
  };
  // P2 comes first and each case picks another floor, so the index changes every time and the
  // handler has to run: P2 is the second entry, hence its level 6.5.
  for (const Caso& c : {Caso{"P2", "6.50"}, Caso{"P1", "3.00"}, Caso{"Ninguna", "0.00"}}) {
    f.cbPlantaAnterior->setCurrentIndex(f.cbPlantaAnterior->findText(c.planta));
    EXPECT_EQ(s(f.edtCota), c.cota) << c.planta;
  }
  // A proposal that is no number shows 0.
  v->ponListaCotas({"abc", "6.5", "0.000"});
  v->seleccionarPlantaAnterior("P1");
  EXPECT_EQ(s(f.edtCota), "0.00");
  // A floor the list lacks clears the selection, and the level falls back to 0 as when nothing is
  // chosen.
  v->seleccionarPlantaAnterior("P9");
  EXPECT_EQ(f.cbPlantaAnterior->currentIndex(), -1);
  EXPECT_EQ(s(f.edtCota), "0.00");
}

TEST_F(DialogoPlantaNuevaTest, FiltroDeDosDecimales) {
  struct Caso {
    const char* texto;
    bool seleccion, retroceso, admitida;
  };
  // A text with two decimals takes no further character: "2.50" is refused, and "1,25" too, as the
  // comma counts like the point. "1,2" has room for one more and "12345" has no decimals. A
  // selection, which the key would replace, or a backspace is admitted even at "2.50".
  const Caso casos[] = {
      {"2.50", false, false, false}, {"2.50", true, false, true},  {"2.50", false, true, true},
      {"1,25", false, false, false}, {"1,2", false, false, true},  {"12", false, false, true},
      {"12345", false, false, true}, {"", false, false, true},     {"3.", false, false, true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(teclaAdmitidaDosDecimales(c.texto, c.seleccion, c.retroceso), c.admitida) << c.texto;

  // On the form's level field, as typed.
  auto v = abrir();
  QLineEdit* cota = v->formulario()->edtCota;
  cota->setText("2.50");
  // The cursor is at the end with nothing selected, so the refusal of the 7 is due to the two
  // decimals alone.
  cota->setCursorPosition(4);
  QTest::keyClick(cota, Qt::Key_7);
  EXPECT_EQ(s(cota), "2.50");
  QTest::keyClick(cota, Qt::Key_Backspace);
  EXPECT_EQ(s(cota), "2.5");
  cota->selectAll();
  QTest::keyClick(cota, Qt::Key_7);
  EXPECT_EQ(s(cota), "7");
  v->formulario()->edtAltura->clear();
  // Typed key by key, the filter sees "2.75" when the last 5 arrives and drops it.
  QTest::keyClicks(v->formulario()->edtAltura, "2.755");
  EXPECT_EQ(s(v->formulario()->edtAltura), "2.75");
}

TEST_F(DialogoPlantaNuevaTest, AceptarEscribeLaPlanta) {
  // The default height feeds the new floor: the dialog shows it as "2.80" and accepting writes
  // 2.8, although the user never touches the field.
  Defectos::dameInstancia()->GAlturaEspacios = 2.8f;
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaPlanta&>(d);
    // Choosing P2 is what fills the level; the 6.5 read from the floor below was never typed.
    f.cbPlantaAnterior->setCurrentIndex(f.cbPlantaAnterior->findText("P2"));
    f.edMultiplicador->setText("2");
    f.btnAceptar->click();
  };
  // Built without abrir(), which would fill it beforehand: here mostrar() has to do the filling
  // from the lists given.
  auto v = std::make_unique<VistaPlanta>(*nueva);
  v->ponListaPlantas({"P1", "P2"});
  v->ponListaCotas({"3", "6.5", "0.000"});
  EXPECT_EQ(v->mostrar(), QDialog::Accepted);
  EXPECT_EQ(s(v->formulario()->edtAltura), "2.80");
  EXPECT_NEAR(nueva->dameZ(), 6.5f, 1e-6f);
  EXPECT_NEAR(nueva->dameAlturaEspacios(), 2.8f, 1e-6f);
  EXPECT_EQ(nueva->dameMultiplicador(), 2);
  EXPECT_EQ(texto(*nueva, "PlantaAnterior"), "P2");
  EXPECT_TRUE(cambiado());
}

TEST_F(DialogoPlantaNuevaTest, TitulosChilenosYCancelar) {
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  usuario = [](QDialog& d) { static_cast<TforVentanaPlanta&>(d).btnCancelar->click(); };
  auto v = abrir();
  TforVentanaPlanta& f = *v->formulario();
  EXPECT_EQ(s(f.windowTitle()), "Propiedades del piso");
  EXPECT_EQ(s(f.lbPlantaAnterior->text()), "Piso anterior");
  EXPECT_EQ(s(f.lbIgualPlanta->text()), "Igual a piso");
  EXPECT_EQ(s(f.cbEspIgualPlanta->text()), "Crear espacio igual a piso");
  EXPECT_EQ(v->mostrar(), QDialog::Rejected);
  // Besides the Rejected result, the view itself remembers that the user cancelled.
  EXPECT_TRUE(v->dameCancelado());
  EXPECT_FALSE(cambiado());
}

TEST_F(DialogoPlantaNuevaTest, ElAbridorDeLosEditores) {
  DialogosEditor dialogos;
  registrarDialogosPropiedades(dialogos, {});
  PeticionPlantaNueva peticion;
  peticion.planta = nueva;
  // This list already ends in "Ninguna", unlike the one abrir() gives; the check in usuario makes
  // sure the entry is not added twice.
  peticion.plantas = {"P1", "P2", "Ninguna"};
  peticion.cotas = {"3", "6.5", "0.000"};
  peticion.preseleccion = "Ninguna";
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaPlanta&>(d);
    EXPECT_EQ(elementos(*f.cbPlantaAnterior), (Lista{"P1", "P2", "Ninguna"}));
    EXPECT_EQ(s(f.cbPlantaAnterior->currentText()), "Ninguna");
    f.btnAceptar->click();
  };
  EXPECT_TRUE(dialogos.plantaNueva(peticion, nullptr));
  EXPECT_EQ(texto(*nueva, "PlantaAnterior"), "Ninguna");
  int codigo = -1;
  nueva->dameAtributoEntero("AceptarCosas", codigo);
  // The user only accepts, so the defaults decide: the box for a space equal to the floor is
  // checked and the model floor is "Ninguna", which gives 4.
  EXPECT_EQ(codigo, 4);
  usuario = [](QDialog& d) { static_cast<TforVentanaPlanta&>(d).btnCancelar->click(); };
  EXPECT_FALSE(dialogos.plantaNueva(peticion, nullptr));
}

TEST_F(DialogosPropiedadesTest, PropiedadesDePlantaSoloElMultiplicador) {
  DialogosEditor dialogos;
  registrarDialogosPropiedades(dialogos, {});
  // A level changed without its geometry: "Aceptar" rebuilds it.
  p1->ponAtributoTexto("Z", "1");
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaEditarPlanta&>(d);
    // An existing floor shows its name, previous floor, height and level but locks them; the
    // multiplier is the one field to edit.
    for (QLineEdit* e : {f.edtNombre, f.edtPlantaAnterior, f.edtAltura, f.edtCota}) EXPECT_FALSE(e->isEnabled());
    EXPECT_TRUE(f.edMultiFlor->isEnabled());
    EXPECT_TRUE(f.cbPoligono->isHidden());
    f.edMultiFlor->setText("3");
    f.btnAceptar->click();
  };
  EXPECT_TRUE(dialogos.editarElemento(*p1, nullptr));
  EXPECT_EQ(mostrados.back(), "forVentanaEditarPlanta");
  EXPECT_EQ(p1->dameMultiplicador(), 3);
  float x = 0, y = 0, z = 0;
  s1->damePunto(0, x, y, z);
  // The first point of S1 lies at z = 1, the level set above, so the geometry followed the
  // attribute when the dialog was accepted.
  EXPECT_NEAR(z, 1, 1e-5f);
  EXPECT_TRUE(cambiado());
}

// --- Shades ------------------------------------------------------------------------------

class DialogoSombraTest : public DialogosPropiedadesTest {
 protected:
  void SetUp() override {
    DialogosPropiedadesTest::SetUp();
    registrarDialogosPropiedades(dialogos, EntornoPropiedades{});
    // oido is a member of the fixture, so TearDown has to unregister it before the fixture is
    // destroyed.
    notificaciones::escuchar(oido);
    bdBuildingShades* lista = bdBuildingShades::dameInstancia();
    // crearHijo() gives the position of the new shade and dameItem() fetches it. The cast is to
    // BuildingShade because the tests need its outline.
    edificio = dynamic_cast<BuildingShade*>(lista->dameItem(lista->crearHijo("Obstaculo", BuildingShade::TIPO)));
  }
  void TearDown() override {
    // Unregistered before the base tears the building down, so no notice reaches the listener
    // during that.
    notificaciones::dejarDeEscuchar(oido);
    DialogosPropiedadesTest::TearDown();
  }
  // The renames the element tree hears.
  struct Oido : notificaciones::Oyente {
    void notificar(const notificaciones::Notificacion& n) override {
      // Only renames are kept, and the name is read when the notice arrives, so the list holds the
      // name the tree would show at that moment.
      if (n.suceso == notificaciones::Suceso::Renombrado) nombres.push_back(n.elemento.dameNombre());
    }
    std::vector<std::string> nombres;
  } oido;
  DialogosEditor dialogos;
  BuildingShade* edificio = nullptr;
};

TEST_F(DialogoSombraTest, FijaRellenaYLeeSusValores) {
  usuario = [this](QDialog& d) {
    auto& f = static_cast<TforVentanaSombra&>(d);
    EXPECT_EQ(s(f.windowTitle()), "Obstáculo Remoto - " + sombra->dameNombre());
    EXPECT_EQ(s(f.edNombre), sombra->dameNombre());
    EXPECT_EQ(s(f.edX), "12.00");
    EXPECT_EQ(s(f.edY), "-4.00");
    EXPECT_EQ(s(f.edAnchura), "3.00");
    EXPECT_EQ(s(f.edInclinacion), "90.00");
    EXPECT_EQ(s(f.edtReflec), "0.70");
    // The reflectance is filled but not shown, so its value is checked apart from its visibility.
    EXPECT_TRUE(f.edtReflec->isHidden());
    EXPECT_EQ(controles::estadoDeColor(*f.edZ), ESTADO_DEFECTO);
    // While its dialog is open the shade is the one marked in the scene, which lets the user see
    // what is being edited.
    EXPECT_EQ(escena.marcado(), sombra->dameCodigoUnico());
    poner(f.edNombre, "Valla");
    poner(f.edX, "15");
    poner(f.edAltura, "600");  // out of range: refused, the default taken
    poner(f.edAzimuth, "30");
    f.btAceptar->click();
  };
  dialogos.editarSombra(*sombra, nullptr);
  EXPECT_EQ(mostrados, (Lista{"forVentanaSombra"}));
  EXPECT_EQ(sombra->dameNombre(), "Valla");
  EXPECT_FLOAT_EQ(sombra->dameX(), 15);
  // 600 is not kept: the height takes its default 5 and stays in the error state. Here one refused
  // value gives a notice but does not keep the dialog open, and the other values are written.
  EXPECT_FLOAT_EQ(sombra->dameAltura(), 5);
  EXPECT_EQ(sombra->dameEstadoFormulario("Altura"), ESTADO_ERRONEO);
  EXPECT_FLOAT_EQ(sombra->dameAzimut(), 30);
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_TRUE(cambiado());
  // Exactly one rename must be heard, with the new name already in place.
  EXPECT_EQ(oido.nombres, (std::vector<std::string>{"Valla"}));
}

// "Cancelar" leaves the shade as it was and the project unchanged.
TEST_F(DialogoSombraTest, CancelarDejaLaSombraComoEstaba) {
  // Copied before the dialog opens, to compare with the shade after "Cancelar".
  const std::string nombre = sombra->dameNombre();
  const float x = sombra->dameX();
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaSombra&>(d);
    poner(f.edNombre, "Otra");
    poner(f.edX, "40");
    f.btCancelar->click();
  };
  dialogos.editarSombra(*sombra, nullptr);
  EXPECT_EQ(sombra->dameNombre(), nombre);
  EXPECT_FLOAT_EQ(sombra->dameX(), x);
  EXPECT_FALSE(cambiado());
  EXPECT_TRUE(oido.nombres.empty());
}

TEST_F(DialogoSombraTest, NombreOcupadoConservaElAnteriorYMarcaCambios) {
  const std::string nombre = sombra->dameNombre();
  usuario = [this](QDialog& d) {
    // The name of another shade is already in use, so the rename is refused with a notice that
    // mentions that name.
    poner(static_cast<TforVentanaSombra&>(d).edNombre, edificio->dameNombre().c_str());
    static_cast<TforVentanaSombra&>(d).btAceptar->click();
  };
  dialogos.editarSombra(*sombra, nullptr);
  EXPECT_EQ(sombra->dameNombre(), nombre);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find(edificio->dameNombre()), std::string::npos);
  // Nothing changed, still marked.
  Cambios::dameInstancia()->inicializar();
  usuario = [](QDialog& d) { static_cast<TforVentanaSombra&>(d).btAceptar->click(); };
  dialogos.editarSombra(*sombra, nullptr);
  EXPECT_TRUE(cambiado());
  EXPECT_TRUE(oido.nombres.empty());
}

TEST_F(DialogoSombraTest, SombraDeEdificioNuevaTomaLaXYSeVuelveRectangulo) {
  // A shade just created counts as polygonal though no vertices were given; this is the state from
  // which typing a position and a size turns it into a rectangle.
  ASSERT_TRUE(edificio->esPoligonal());
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaSombra&>(d);
    poner(f.edX, "4");
    poner(f.edAnchura, "2");
    poner(f.edAltura, "3");
    f.btAceptar->click();
  };
  dialogos.editarSombra(*edificio, nullptr);
  EXPECT_FALSE(edificio->esPoligonal());
  EXPECT_FLOAT_EQ(edificio->dameX(), 4);
  // The written record is checked as well as the object: a rectangle is saved by its X and carries
  // no vertex lines such as V1.
  const std::string registro = escrito(*edificio);
  EXPECT_NE(registro.find("X        = 4.000000"), std::string::npos) << registro;
  EXPECT_EQ(registro.find("V1"), std::string::npos);
  EXPECT_TRUE(escena.muestra(edificio->dameCodigoUnico()));
}

TEST_F(DialogoSombraTest, SombraPoligonalConservaSuContorno) {
  // Three points of x, y, z each: (0,0,0), (2,0,0) and (2,0,2), a vertical triangle.
  const float v[] = {0, 0, 0, 2, 0, 0, 2, 0, 2};
  edificio->ponerVertices(v, 3);
  usuario = [](QDialog& d) {
    auto& f = static_cast<TforVentanaSombra&>(d);
    poner(f.edX, "7");
    f.btAceptar->click();
  };
  dialogos.editarSombra(*edificio, nullptr);
  // With real vertices, a new X does not turn the shade into a rectangle, unlike the newly created
  // one; its three points are kept and V3 is still written.
  EXPECT_TRUE(edificio->esPoligonal());
  EXPECT_EQ(edificio->dameCoordenadas().dameNumeroPuntos(), 3);
  EXPECT_NE(escrito(*edificio).find("V3"), std::string::npos);
}

}  // namespace
