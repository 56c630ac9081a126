// The editors' small dialogs: what "Aceptar" takes, what it refuses and how
// the refusal shows, and that a dialog closed otherwise changes nothing.
#include "editors/dialogos/DialogosEditor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/Cambios.h"
#include "editors/planos/DialogosPlanos.h"
#include "editors/planos/Plano.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "tests/editors/planos/InstalacionPlanos.h"
#include "tests/model/InstalacionModelo.h"

namespace {

// Checks the editors' small dialogs at two levels: the acceptance functions called with plain
// strings, and the Qt forms typed into and clicked like a user would. Except for the floor
// heights, which go into a Planta, results come back through variables of the caller, so the tests
// seed these with recognisable values and look at whether they survived. Refusals are read from
// the recorded notices, and the changed mark from the Cambios singleton, which SetUp resets before
// each test.
class DialogosEditorTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    pruebas::InstalacionModelo::SetUp();
    // Qt aborts when a widget is built with no QApplication, so the application has to exist
    // before a test makes its form.
    pruebas::asegurarAplicacion();
    Cambios::dameInstancia()->inicializar();
  }
  static bool cambiado() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios); }
  // Types into the edit and presses the button, as the user would.
  static void teclear(QLineEdit* e, const char* texto) {
    // keyClicks inserts at the cursor, so the old text must go first or the new one would be
    // joined to it. Key events also pass through a validator of the edit, which setText would
    // bypass.
    e->clear();
    QTest::keyClicks(e, texto);
  }
  static void pulsar(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // Records the notices raised. Tests with several cases call olvidar between them, so that
  // cuantos and ultimo speak of the current case.
  plataforma::AvisosGrabados avisos;
};

TEST_F(DialogosEditorTest, ComprobacionesDeLaDistanciaReal) {
  // A distance that is no number, or none above 0, is refused naming the
  // field, and the text stays as typed (it never turns into "1.0").
  struct Caso {
    const char* texto;
    float medida;
    // The expected return of aceptarCalibrar. It says whether the form may close, which is not the
    // same as a factor having been written: see the last case.
    bool cierra;
    float factor;  // 7 = not written
    const char* aviso;
  };
  const std::string rechazo = std::string("no es válido: ") + kAdmiteDistancia + ".";
  // The factor is the real distance over the measured one: "5" over 2 gives 2.5, and "2,5" over 1
  // gives 2.5 with the comma read as a decimal point. In the last case the text is good but the
  // measure is 0, so there is nothing to divide by: the call returns true, the factor stays at 7
  // and the notice says that the points coincide.
  const Caso casos[] = {
      {"5", 2, true, 2.5f, nullptr},   {"2,5", 1, true, 2.5f, nullptr},
      {"abc", 2, false, 7, "abc"},      {"0.", 2, false, 7, "0."},
      {"0", 2, false, 7, "0"},          {"-3", 2, false, 7, "-3"},
      {"", 2, false, 7, ""},            {"5", 0, true, 7, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    avisos.olvidar();
    std::string texto = c.texto;
    float factor = 7;
    EXPECT_EQ(aceptarCalibrar(texto, c.medida, factor), c.cierra);
    EXPECT_EQ(texto, c.texto);
    EXPECT_FLOAT_EQ(factor, c.factor);
    if (c.aviso) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, std::string("Distancia: \"") + c.aviso + "\" " + rechazo);
    } else if (c.medida > 0) {
      EXPECT_EQ(avisos.cuantos(), 0u);
    } else {
      EXPECT_EQ(avisos.ultimo().texto, kPuntosCoincidentes);
    }
  }
}

TEST_F(DialogosEditorTest, ComprobacionesDeNombreCotasYUnidad) {
  std::string nombre = "antes";
  EXPECT_FALSE(aceptarNombre("", nombre));
  EXPECT_EQ(nombre, "antes");
  EXPECT_TRUE(aceptarNombre("Salón", nombre));
  EXPECT_EQ(nombre, "Salón");
  // A double quote would end the name in its record: refused with its box.
  EXPECT_FALSE(aceptarNombre("Salón \"A\"", nombre));
  EXPECT_EQ(nombre, "Salón");
  // Nothing has cleared the notices since the empty name, so a count of one also shows that the
  // empty name was refused in silence.
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El valor que introdujo no es válido para este campo.\n");
  avisos.olvidar();

  // Levels are written together or not at all.
  float c1 = 1, c2 = 2;
  std::string t1 = "3.5", t2 = "x";
  avisos.olvidar();
  EXPECT_FALSE(aceptarCotas(t1, t2, c1, c2));
  EXPECT_EQ(t2, "x");
  EXPECT_EQ(avisos.ultimo().texto, std::string("Cota Segundo Punto: \"x\" no es válido: ") + kAdmiteCota + ".");
  // "3.5" was valid on its own, so c1 still being 1 shows that both texts are checked before
  // either is written.
  EXPECT_EQ(c1, 1);
  t2 = "-0,5";
  EXPECT_TRUE(aceptarCotas(t1, t2, c1, c2));
  EXPECT_EQ(c1, 3.5f);
  EXPECT_EQ(c2, -0.5f);

  struct Caso {
    const char* texto;
    bool acepta;
    const char* mensaje;
  };
  // Zero and -1 are numbers outside the range, while "m" is no number at all, hence the two
  // different messages. The 9 put in beforehand must survive each refusal.
  for (const Caso& c : {Caso{"0,001", true, nullptr}, Caso{"0", false, "Valor no valido"},
                        Caso{"-1", false, "Valor no valido"}, Caso{"m", false, "m no es un flotante"}}) {
    SCOPED_TRACE(c.texto);
    avisos.olvidar();
    float unidad = 9;
    EXPECT_EQ(aceptarUnidad(c.texto, unidad), c.acepta);
    EXPECT_EQ(unidad, c.acepta ? 0.001f : 9.0f);
    if (c.mensaje) EXPECT_EQ(avisos.ultimo().texto, c.mensaje);
    else EXPECT_EQ(avisos.cuantos(), 0u);
  }
}

TEST_F(DialogosEditorTest, AlturasDeUnaPlanta) {
  Planta planta("P1");
  planta.ponAtributoTexto("AlturaPlanta", "3.20");
  planta.ponAtributoTexto("AlturaEspacios", "2.70");
  TforVentanaAlturaPlanta d(nullptr, &planta);
  EXPECT_EQ(d.windowTitle(), "Altura de la Planta");
  EXPECT_EQ(d.edtAPlanta->text(), "3.20");
  EXPECT_EQ(d.edtAEspacio->text(), "2.70");
  d.show();
  // One bad box and one good one in the same press. The bad text gives way to the stored 3.20
  // without holding the dialog open, so the press still accepts and the height of the spaces goes
  // from 2.70 to 2.50.
  teclear(d.edtAPlanta, "tres");
  teclear(d.edtAEspacio, "2.5");
  pulsar(d.btnAceptar);
  EXPECT_EQ(d.edtAPlanta->text(), "3.20");
  float alto = 0;
  planta.dameAtributoReal("AlturaPlanta", alto);
  EXPECT_FLOAT_EQ(alto, 3.2f);
  planta.dameAtributoReal("AlturaEspacios", alto);
  EXPECT_FLOAT_EQ(alto, 2.5f);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_TRUE(cambiado());
}

TEST_F(DialogosEditorTest, ElNombreNoSeAceptaVacio) {
  std::string nombre = "antes";
  TforVentanaNombre d(nullptr, nombre);
  EXPECT_TRUE(cambiado());  // on opening
  d.show();
  pulsar(d.btnAceptar);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(nombre, "antes");
  teclear(d.edtNombre, "Cocina");
  QTest::keyClick(d.edtNombre, Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(nombre, "Cocina");
}

TEST_F(DialogosEditorTest, DistanciaYCotasEnSusFormularios) {
  float factor = 7;
  TforVentanaCalibrar calibrar(nullptr, factor, 2);
  EXPECT_EQ(calibrar.windowTitle(), "Distancia Real");
  EXPECT_TRUE(calibrar.edtDistancia->text().isEmpty());
  calibrar.show();
  teclear(calibrar.edtDistancia, "abc");
  pulsar(calibrar.btnAceptar);
  EXPECT_EQ(calibrar.edtDistancia->text(), "abc");
  EXPECT_TRUE(calibrar.isVisible());
  EXPECT_FALSE(cambiado());
  calibrar.close();  // closed with its box: nothing written
  EXPECT_EQ(factor, 7);
  EXPECT_FALSE(cambiado());

  float c1 = 0.5f, c2 = -1;
  TforVentanaCota cota(nullptr, c1, c2);
  EXPECT_EQ(cota.edtCota1->text(), "0.50");
  EXPECT_EQ(cota.edtCota2->text(), "-1.00");
  cota.show();
  teclear(cota.edtCota2, "2.25");
  pulsar(cota.btnAceptar);
  EXPECT_FALSE(cota.isVisible());
  EXPECT_EQ(c2, 2.25f);
  EXPECT_TRUE(cambiado());
}

// "Aceptar" takes only a unit above 0; Escape gives the question up with
// the unit as it was, whatever is typed.
TEST_F(DialogosEditorTest, LaUnidadDXFSeAceptaValidaOSeCancela) {
  float unidad = 0.01f;
  TforVentanaUnidadesDXF d(nullptr, unidad);
  EXPECT_EQ(d.windowTitle(), "Unidad");
  // The box opens at 1.000 although the variable holds 0.01: the caller's value does not fill the
  // form.
  EXPECT_EQ(d.edtUnidad->text(), "1.000");
  d.show();
  teclear(d.edtUnidad, "0");
  pulsar(d.btnAceptar);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(avisos.ultimo().texto, "Valor no valido");
  teclear(d.edtUnidad, "0.001");
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(unidad, 0.01f);
  // The same form shown again still holds the "0.001" typed before Escape, so pressing the button
  // with nothing retyped writes 0.001.
  d.show();
  pulsar(d.btnAceptar);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(unidad, 0.001f);
}

}  // namespace
