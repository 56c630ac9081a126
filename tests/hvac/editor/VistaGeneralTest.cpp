// The controller of the systems editor: sections of "control.txt" built
// into the window, the four aligned lists, computed fields, conditions,
// limits, removal, and the shipped file's panels.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QPointer>
#include <QTest>

#include <vector>

#include "hvac/editor/TFormPrueba.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/EvaluadoresControl.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/systems/TiposSistema.h"
#include "platform/Ficheros.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class VistaGeneralTest : public InstalacionEditor {
 protected:
  // The test's own control.txt (a "Vacio" section first).
  void escribirControl(const std::string& secciones) {
    tmp.escribir("lib/control.txt", "[Vacio]\n" + secciones);
  }
  // Builds a section of the file as the panels do.
  bool cargar(const std::string& seccion) {
    vista().ocultarPaneles();
    return vista().cargarSeccion(seccion);
  }
  QWidget* control(std::size_t i) { return vista().dameControles().at(i)->control; }
  template <class T>
  T* de(const std::string& nombre) {
    return qobject_cast<T*>(vista().controlDeNombre(nombre));
  }
  static bool rojo(QWidget* w) { return w->palette().color(QPalette::Text) == QColor(255, 0, 0); }
  void alineadas() {
    const std::size_t n = vista().dameNombres().size();
    EXPECT_EQ(vista().dameCondiciones().size(), n);
    EXPECT_EQ(vista().dameControles().size(), n);
    EXPECT_EQ(vista().dameLimites().size(), n);
  }
};

TEST_F(VistaGeneralTest, LaPrimeraInstanciaMuestraLaSeccionVacia) {
  escribirControl("");
  EXPECT_TRUE(vista().dameControles().empty());
  EXPECT_EQ(vista().dameSeccion(), "Vacio");
  EXPECT_FALSE(vista().estaVacio());
  ASSERT_NE(vista().dameVentana(), nullptr);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(VistaGeneralTest, SeccionQueFaltaYFicheroQueFalta) {
  escribirControl("");
  ASSERT_FALSE(cargar("SIS_ACS"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La sección no ha sido encontrada.");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  // The window stays.
  EXPECT_NE(vista().dameVentana(), nullptr);
  std::filesystem::remove(tmp.ruta() / "lib" / "control.txt");
  avisos.olvidar();
  EXPECT_FALSE(cargar("SIS_ACS"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Control"), std::string::npos);
}

TEST_F(VistaGeneralTest, LineasMalasSeCuentanYElRestoSeConstruye) {
  escribirControl("[A]\nBoton,1\nLabel,2,no,i,0,0,Hola,no,\n");
  ASSERT_TRUE(cargar("A"));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("línea 3: \"Boton\""), std::string::npos) << avisos.ultimo().texto;
  ASSERT_EQ(vista().dameControles().size(), 1u);
  EXPECT_EQ(vista().dameControles()[0]->tipo, "TLabel");
}

// The developer's window: Enter in its edit builds the typed section in an
// editor window of its own, beside the editor's controller; a name the file
// lacks is told and leaves no window.
TEST_F(VistaGeneralTest, VentanaDePruebaConstruyeLaSeccionEscrita) {
  escribirControl("[A]\nLabel,2,no,i,0,0,Hola,no,\n");
  vistaGeneral* propio = &vista();
  TFormPrueba forma;
  EXPECT_EQ(forma.windowTitle().toStdString(), "Demo. Versión 0.0");
  EXPECT_EQ(forma.size(), QSize(371, 235));
  EXPECT_EQ(forma.btnEjecutar->text(), "Probar");
  EXPECT_EQ(forma.Edit1->toolTip().toStdString(), "Indica nombre de la sección");

  QTest::keyClicks(forma.Edit1, "A");
  // The editor windows other than the editor's own.
  const auto otras = [this] {
    std::vector<TFormVentanaSistemas*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFormVentanaSistemas*>(w); f && f != &ventana()) v.push_back(f);
    return v;
  };
  ASSERT_TRUE(otras().empty());
  QTest::keyClick(forma.Edit1, Qt::Key_Return);
  EXPECT_EQ(avisos.cuantos(), 0u);
  ASSERT_EQ(otras().size(), 1u);
  QPointer<TFormVentanaSistemas> ventanaA = otras().front();
  EXPECT_TRUE(ventanaA->isVisible());
  EXPECT_NE(ventanaA->findChild<QLabel*>(), nullptr);
  EXPECT_EQ(&vista(), propio);
  EXPECT_TRUE(vista().dameControles().empty());
  // Closed, the window goes and its controller after it.
  ventanaA->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ventanaA);

  forma.Edit1->setText("B");
  EXPECT_EQ(forma.btnEjecutarClick(), nullptr);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La sección no ha sido encontrada.");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(otras().empty());
}

TEST_F(VistaGeneralTest, GrupoRecibeSusControles) {
  escribirControl(
      "[A]\n"
      "Grupo,1,2,i,0,0,100,80,G,no\n"
      "Label,2,no,i,0,0,L,no,\n"
      "; una nota\n"
      "Edit,3,a,no,i,0,10,50,no,no\n%f 0 1 0\n"
      "Edit,4,b,no,i,0,20,50,no,no\n%f 0 1 0\n");
  ASSERT_TRUE(cargar("A"));
  alineadas();
  ASSERT_EQ(vista().dameControles().size(), 4u);
  auto* grupo = qobject_cast<QGroupBox*>(control(0));
  ASSERT_NE(grupo, nullptr);
  EXPECT_TRUE(grupo->isAncestorOf(control(1)));
  EXPECT_TRUE(grupo->isAncestorOf(control(2)));
  EXPECT_FALSE(grupo->isAncestorOf(control(3)));
  EXPECT_EQ(control(3)->parentWidget(), grupo->parentWidget());
  EXPECT_EQ(vista().dameNombres(), (std::vector<std::string>{"no", "no", "a", "b"}));
  EXPECT_EQ(vista().dameLimites()[0], nullptr);
  ASSERT_NE(vista().dameLimites()[2], nullptr);
}

TEST_F(VistaGeneralTest, CombosEtiquetasYCasosDelEdificio) {
  escribirControl(
      "[A]\n"
      "Combo,1,tres,no,i,0,0,50,no\n3\nx\ny\nz\n0\n"
      "Combo,2,dos,no,i,0,10,50,no\n2\nx\ny\n2\n"
      "Combo,3,ninguno,no,i,0,20,50,no\n-1\n"
      "Combo,4,zonas,no,i,0,30,50,no\n-999\nLZonas\n"
      "Label,5,no,i,0,40,Siempre,no,\n"
      "Label,6,no,i,0,40,Terciario,no,x\n"
      "Edit,7,e1,no,i,0,50,50,no,otro\n%s 0 0 0\n"
      "Edit,8,e2,no,i,0,50,50,no,PyMT\n%s 0 0 0\n");
  planta("P", {"E1", "E2"});
  for (const char* tipo : {"Unifamiliar", "Terciario"}) {
    tipoEdificio(tipo);
    ASSERT_TRUE(cargar("A"));
    auto* tres = de<QComboBox>("tres");
    EXPECT_EQ(tres->count(), 3);
    EXPECT_EQ(tres->currentIndex(), -1);
    EXPECT_EQ(de<QComboBox>("dos")->currentText(), "y");
    EXPECT_EQ(de<QComboBox>("ninguno")->count(), 0);
    EXPECT_EQ(de<QComboBox>("zonas")->count(), 2);
    EXPECT_EQ(de<QComboBox>("zonas")->currentIndex(), -1);
    const bool terciario = std::string(tipo) == "Terciario";
    EXPECT_FALSE(control(4)->isHidden());
    EXPECT_EQ(control(5)->isHidden(), !terciario) << tipo;
    EXPECT_FALSE(de<QLineEdit>("e1")->isHidden());
    EXPECT_EQ(de<QLineEdit>("e2")->isHidden(), !terciario) << tipo;
  }
}

TEST_F(VistaGeneralTest, FormulasYCondicionesTrasCadaCambio) {
  escribirControl(
      "[A]\n"
      "Edit,1,a,no,i,0,0,50,no,no\n%.1f 0 100 2.5\n"
      "Edit,2,b,no,i,0,0,50,no,no\n%.1f 0 100 4\n"
      "Edit,3,producto,no,i,0,0,50,no,no\n%.2f 0 1000 -999\n#1, #2, *\n"
      "Chequeo,4,c4,no,i,0,10,50,Cuatro,0,no\n"
      "Chequeo,5,c5,no,i,0,10,50,Cinco,1,no\n"
      "Label,6,no,i,0,20,Depende,4 == 1 | 5 == 0,\n"
      "Radio,7,r1,no,i,0,30,50,R1,1,no\n"
      "Radio,8,r2,no,i,0,30,50,R2,0,no\n");
  ASSERT_TRUE(cargar("A"));
  auto* producto = de<QLineEdit>("producto");
  EXPECT_EQ(producto->text(), "10,00");  // computed once the section stands
  auto* a = de<QLineEdit>("a");
  a->selectAll();
  QTest::keyClicks(a, "3");
  EXPECT_EQ(producto->text(), "12,00");
  a->selectAll();
  QTest::keyClicks(a, "x");  // no number: counts 0 and turns red
  EXPECT_EQ(producto->text(), "0,00");
  EXPECT_TRUE(rojo(producto));
  EXPECT_TRUE(rojo(a));

  QWidget* depende = control(5);
  EXPECT_FALSE(depende->isEnabled());
  de<QCheckBox>("c4")->click();
  EXPECT_TRUE(depende->isEnabled());
  de<QCheckBox>("c4")->click();
  de<QCheckBox>("c5")->click();
  EXPECT_TRUE(depende->isEnabled());

  // Radio buttons of one container exclude one another.
  EXPECT_TRUE(de<QRadioButton>("r1")->isChecked());
  de<QRadioButton>("r2")->click();
  EXPECT_FALSE(de<QRadioButton>("r1")->isChecked());
}

TEST_F(VistaGeneralTest, RangosDeLasEdiciones) {
  escribirControl(
      "[A]\n"
      "Edit,1,v,no,i,0,0,50,no,no\n%.2f 0 10 1\n"
      "Edit,2,w,no,i,0,0,50,no,no\n%.1f -5 5 0\n"
      "Edit,3,Nombre,no,i,0,0,50,no,no\n%s 0 0 0\n");
  ASSERT_TRUE(cargar("A"));
  auto* v = de<QLineEdit>("v");
  auto* w = de<QLineEdit>("w");
  de<QLineEdit>("Nombre")->setText("un nombre");  // a text field is never checked
  v->setText("  3,5");
  w->selectAll();
  QTest::keyClicks(w, "1.5");
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(w->text(), "1,5");  // a point typed, the user's separator shown
  w->setText("2.5");
  EXPECT_TRUE(vista().comprobarRangos());
  EXPECT_EQ(v->text(), "3,50");
  EXPECT_EQ(w->text(), "2,5");
  EXPECT_EQ(avisos.cuantos(), 0u);

  v->setText("abc");
  w->setText("-6");
  EXPECT_FALSE(vista().comprobarRangos());
  EXPECT_TRUE(rojo(v));
  EXPECT_TRUE(rojo(w));
  ASSERT_EQ(avisos.cuantos(), 2u);  // one box per faulty edit
  EXPECT_EQ(avisos.vistos()[0].titulo, "Error en el rango de una variable");
  EXPECT_EQ(avisos.vistos()[0].texto,
            "El valor de la variable no está comprendido\nentre 0,00 y 10,00, o no es un número válido");
  EXPECT_EQ(avisos.vistos()[1].texto,
            "El valor de la variable no está comprendido\nentre -5,0 y 5,0, o no es un número válido");
}

TEST_F(VistaGeneralTest, BorrarQuitaLosHijosAntesQueSuContenedor) {
  escribirControl(
      "[A]\n"
      "Label,1,no,i,0,0,Arriba,no,\n"
      "Pagina,2,20,100\n"
      "Pestaña,3,Uno\n"
      "Label,4,no,i,0,0,En uno,no,\n"
      "Grupo,5,0,i,0,10,100,50,G,no\n"
      "Edit,6,x,no,i,0,0,50,no,no\n%f 0 1 0\n"
      "Pestaña,7,Dos\n"
      "Chequeo,8,c,no,i,0,0,50,C,1,no\n");
  ASSERT_TRUE(cargar("A"));
  const std::size_t n = vista().dameControles().size();
  ASSERT_EQ(n, 8u);
  std::vector<std::string> destruidos;
  for (std::size_t i = 0; i < n; ++i) {
    const std::string tipo = vista().dameControles()[i]->tipo + std::to_string(i);
    QObject::connect(control(i), &QObject::destroyed, [&destruidos, tipo] { destruidos.push_back(tipo); });
  }
  vista().borrarControles();
  EXPECT_EQ(destruidos, (std::vector<std::string>{"TLabel0", "TLabel3", "TEdit5", "TGroupBox4", "TTabSheet2",
                                                  "TChequeo7", "TTabSheet6", "TPageControl1"}));
  EXPECT_TRUE(vista().estaVacio());
  EXPECT_TRUE(vista().dameControles().empty());
  alineadas();
  vista().borrarControles();  // a second removal does nothing
  EXPECT_TRUE(vista().estaVacio());
  // A build while controls are shown builds nothing.
  ASSERT_TRUE(vista().cargarSeccion("A"));
  EXPECT_FALSE(vista().cargarSeccion("A"));
  EXPECT_EQ(vista().dameControles().size(), n);
}

// A value within the limits of an edit, in its format.
std::string valorDentro(const vistaGeneral::ValLimYDef& l) {
  const double v = l.maximo >= l.minimo + 1 ? l.minimo + 1 : (l.minimo + l.maximo) / 2;
  return controlTxt::formatear(l.formato, v);
}

TEST_F(VistaGeneralTest, CadaSeccionDelFicheroSeConstruyeYSusControlesVanYVuelven) {
  planta("P", {"Sala", "Cocina"});
  equipo("C", 71);
  equipo("BC", 73);
  equipo("UE", 78);
  equipo("AA", 72);
  equipo("J", 76);
  equipo("T", 77);
  for (const auto& k : hvac::kTiposSistema) {
    const std::string seccion = hvac::seccionSistema(k.tipo);
    SCOPED_TRACE(seccion);
    ASSERT_TRUE(cargar(seccion));
    EXPECT_EQ(avisos.cuantos(), 0u) << (avisos.cuantos() ? avisos.ultimo().texto : "");
    ASSERT_NE(de<QLineEdit>("Nombre"), nullptr);
    EXPECT_EQ(vista().dameNombres()[1], "Nombre");
    bdSistemaBase* lista = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
    ObjetoBase* s = lista->dameItem(lista->crearHijo(seccion, k.tipo));
    ASSERT_NE(s, nullptr);
    std::map<std::string, std::string> puesto;
    for (std::size_t i = 0; i < vista().dameControles().size(); ++i) {
      const std::string& nombre = vista().dameNombres()[i];
      if (nombre == "no" || nombre == "Nombre") continue;
      if (auto* e = qobject_cast<QLineEdit*>(control(i))) {
        e->setText(QString::fromStdString(valorDentro(*vista().dameLimites()[i])));
        puesto[nombre] = e->text().toStdString();
      } else if (auto* c = qobject_cast<QComboBox*>(control(i))) {
        ASSERT_GT(c->count(), 0) << nombre;
        c->setCurrentIndex(c->count() - 1);
        puesto[nombre] = c->currentText().toStdString();
      }
    }
    EXPECT_TRUE(vista().comprobarRangos());
    vista().guardarEnObjeto(*s);
    // (The hot-water kinds look for the locality's climate, which this
    // installation has not: the model says so.)
    avisos.olvidar();
    // Shown again in a fresh panel, every control shows what was put in.
    ASSERT_TRUE(cargar(seccion));
    vista().mostrarObjeto(*s);
    for (const auto& [nombre, texto] : puesto) {
      QWidget* w = vista().controlDeNombre(nombre);
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        double a = 0, b = 0;
        ASSERT_TRUE(controlTxt::leerNumeroUsuario(e->text().toStdString(), a)) << nombre;
        ASSERT_TRUE(controlTxt::leerNumeroUsuario(texto, b)) << nombre;
        EXPECT_DOUBLE_EQ(a, b) << nombre;
      } else {
        EXPECT_EQ(qobject_cast<QComboBox*>(w)->currentText().toStdString(), texto) << nombre;
      }
    }
    // The next kind finds the equipment free again.
    bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->quitarHijo(s);
  }
}

TEST_F(VistaGeneralTest, EdicionFueraDeRangoRojaAlMomentoYElSistemaSeRechaza) {
  planta("P", {"Sala"});
  equipo("AA", 72);
  ASSERT_NE(vista().dameVentana(), nullptr);
  vista().dameVentana()->show();
  vista().nuevoSistema(79);
  EXPECT_TRUE(vista().dameVentana()->esNuevo);
  EXPECT_TRUE(vista().dameVentana()->PanelSistemaPie->isVisibleTo(vista().dameVentana()));
  de<QLineEdit>("Nombre")->setText("Mi sistema");
  de<QComboBox>("Zona")->setCurrentIndex(0);
  de<QComboBox>("equipo")->setCurrentIndex(0);
  auto* v = de<QLineEdit>("vVentilacion");
  v->selectAll();
  QTest::keyClicks(v, "1e20");
  EXPECT_TRUE(rojo(v));
  EXPECT_FALSE(vista().aceptarSistema());
  EXPECT_EQ(avisos.ultimo().titulo, "Error en el rango de una variable");
  EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
  // Refused, the entries stay; the flag is set all the same.
  EXPECT_EQ(de<QLineEdit>("Nombre")->text(), "Mi sistema");
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane));

  v->selectAll();
  QTest::keyClicks(v, "120");
  EXPECT_FALSE(rojo(v));
  EXPECT_TRUE(vista().aceptarSistema());
  ObjetoBase* s = hvac::sistemaDelPrograma("Mi sistema");
  ASSERT_NE(s, nullptr);
  std::string zona, caudal;
  s->dameAtributoTexto("Zona", zona);
  s->dameAtributoTexto("vVentilacion", caudal);
  EXPECT_EQ(caudal, "120,0");
  EXPECT_TRUE(vista().estaVacio());  // panels hidden after the acceptance

  // Shown again from the tree and updated.
  vista().mostrarSistema("Mi sistema");
  EXPECT_FALSE(vista().dameVentana()->esNuevo);
  EXPECT_EQ(de<QLineEdit>("vVentilacion")->text(), "120,0");
  de<QLineEdit>("vVentilacion")->setText("80");
  EXPECT_TRUE(vista().aceptarSistema());
  s->dameAtributoTexto("vVentilacion", caudal);
  EXPECT_EQ(caudal, "80,0");
  EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1);
}

}  // namespace
