// The main window: the command line, the menus, the commands acting on the
// active window and the exit.
#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QMdiArea>
#include <QTabWidget>

#include <functional>
#include <string>

#include "dbmanager/EntradaTesmo.h"
#include "library/bdPuentesTermicos.h"
#include "tests/dbmanager/InstalacionTesmo.h"

namespace {

using pruebas::InstalacionTesmo;

class PrincipalTest : public InstalacionTesmo {};

TEST(LineaComandosTesmo, LosArgumentosSeUnenConUnBlanco) {
  EXPECT_EQ(entradaTesmo::lineaComandos({"tesmo"}), "");
  EXPECT_EQ(entradaTesmo::lineaComandos({"tesmo", "/tmp/a.bdc"}), "/tmp/a.bdc");
  EXPECT_EQ(entradaTesmo::lineaComandos({"tesmo", "/tmp/mi", "base", "de datos.bdc"}),
            "/tmp/mi base de datos.bdc");
}

TEST_F(PrincipalTest, SinLineaNoHayVentanaYNadaSePuedeGuardar) {
  principal->abrirLineaComandos("", true);
  EXPECT_TRUE(principal->mdiArea->subWindowList().isEmpty());
  EXPECT_EQ(principal->windowTitle(), QString::fromUtf8("Gestión de la Base de Datos"));
  EXPECT_FALSE(principal->mnuGuardar->isEnabled());
  EXPECT_FALSE(principal->mnuGuardarcomo->isEnabled());
  EXPECT_FALSE(principal->mnuXML->isEnabled());
  EXPECT_TRUE(principal->mnuNuevo->isEnabled());
  // Hidden menus stay hidden, with or without a window.
  principal->mnuNuevoClick();
  EXPECT_TRUE(principal->mnuGuardar->isEnabled());
  EXPECT_TRUE(principal->mnuXML->isEnabled());
  for (QMenu* m : {principal->mnuEdicion, principal->mnuExportar, principal->mnuAyuda})
    EXPECT_FALSE(m->menuAction()->isVisible()) << m->objectName().toStdString();
  // Nothing to save to: the commands do nothing without a dialog answer.
  principal->mnuGuardarcomoClick();
  principal->mnuXMLClick();
  EXPECT_TRUE(avisos.vistos().empty());
}

TEST_F(PrincipalTest, UnaRutaConBlancosSeAbreEnteraEnModoExterno) {
  const std::string ruta = fixture("mi base.bdc");
  principal->abrirLineaComandos(ruta, true);
  VistaGestorBD* c = principal->controladorActivo();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->formulario()->windowTitle(), "mi base");
  EXPECT_EQ(raiz(c)->text(0), "Proyecto: mi base");
  EXPECT_FALSE(principal->mnuNuevo->isEnabled());
  EXPECT_FALSE(principal->mnuAbrir->isEnabled());
  EXPECT_FALSE(principal->mnuGuardarcomo->isEnabled());
  EXPECT_TRUE(principal->mnuGuardar->isEnabled());
  EXPECT_EQ(principal->mnuSalir->text(), "Volver a VATRO");
  // No thermal bridges (they are still in the database), no close box.
  EXPECT_EQ(hijos(raiz(c)), (std::vector<std::string>{"Opacos", "Semitransparentes"}));
  TforGestorBD* f = c->formulario();
  EXPECT_FALSE(f->pcBaseDatos->isTabVisible(f->pcBaseDatos->indexOf(f->tsPuentes)));
  EXPECT_FALSE(c->subventana()->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(c->subventana()->windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(c->baseDatos()->damePuentesTermicos()->dameNumeroHijos(), 2);
}

// "tesmo file.bdc" from a user opens the file as "Abrir" does: every menu,
// the thermal bridges and the window's own buttons; only Vatro's hand-off
// (its variable set) opens it in the hand-off's mode.
TEST_F(PrincipalTest, UnaRutaDelUsuarioSeAbreComoConAbrir) {
  const std::string ruta = fixture("mi base.bdc");
  unsetenv("VATRO_TESMO_ENTREGA");
  EXPECT_FALSE(entradaTesmo::esEntregaDeVatro());
  principal->abrirLineaComandos(ruta, entradaTesmo::esEntregaDeVatro());
  VistaGestorBD* c = principal->controladorActivo();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(raiz(c)->text(0), "Proyecto: mi base");
  for (QAction* a : {principal->mnuNuevo, principal->mnuAbrir, principal->mnuGuardar, principal->mnuGuardarcomo})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_EQ(principal->mnuSalir->text(), "Salir");
  EXPECT_EQ(hijos(raiz(c)), (std::vector<std::string>{"Opacos", "Semitransparentes", "Puentes térmicos"}));
  EXPECT_TRUE(c->subventana()->windowFlags() & Qt::WindowCloseButtonHint);
  setenv("VATRO_TESMO_ENTREGA", "1", 1);
  EXPECT_TRUE(entradaTesmo::esEntregaDeVatro());
  unsetenv("VATRO_TESMO_ENTREGA");
}

// Each database window, new or opened, closed with its × and then every
// command of the menus run again: none crashes, each window that a command
// opens fills the work area's list, and the commands on the active window
// find the one that is there.
TEST_F(PrincipalTest, CadaVentanaCerradaYLuegoCadaOrden) {
  const std::string ruta = fixture("Pequena.bdc");
  struct Apertura {
    const char* nombre;
    std::function<VistaGestorBD*()> abrirla;
  };
  const Apertura aperturas[] = {
      {"Nuevo", [this] { principal->mnuNuevoClick(); return principal->controladorActivo(); }},
      {"Abrir", [&] { return abrir(ruta); }},
  };
  struct Orden {
    const char* nombre;
    std::function<void()> ejecutar;
  };
  const Orden ordenes[] = {
      {"Nuevo", [this] { principal->mnuNuevoClick(); }},
      {"Abrir", [&] { abrir(ruta); }},
      {"Guardar como (cancelado)", [this] { dialogos.cancelar(); principal->mnuGuardarcomoClick(); }},
      {"Cascada", [this] { principal->mnuCascadaClick(); }},
      {"Horizontal", [this] { principal->mnuHorizontalClick(); }},
      {"Vertical", [this] { principal->mnuVerticalClick(); }},
      {"Minimizar", [this] { principal->mnuMinimizarClick(); }},
  };
  for (const Apertura& a : aperturas) {
    SCOPED_TRACE(a.nombre);
    VistaGestorBD* c = a.abrirla();
    ASSERT_NE(c, nullptr);
    QPointer<QMdiSubWindow> marco = c->subventana();
    ASSERT_TRUE(marco && marco->isVisible());
    cerrarVentana(c);
    EXPECT_TRUE(!marco || !marco->isVisible());
    for (const Orden& o : ordenes) {
      SCOPED_TRACE(o.nombre);
      const int antes = principal->mdiArea->subWindowList().size();
      o.ejecutar();
      if (std::string(o.nombre) == "Nuevo" || std::string(o.nombre) == "Abrir") {
        EXPECT_EQ(principal->mdiArea->subWindowList().size(), antes + 1);
      }
      EXPECT_TRUE(avisos.vistos().empty()) << (avisos.vistos().empty() ? "" : avisos.ultimo().texto);
    }
    // Every window it left, closed with its ×.
    avisos.responder(plataforma::Respuesta::No);
    for (QMdiSubWindow* w : principal->mdiArea->subWindowList()) w->close();
    QApplication::processEvents();
    avisos.olvidar();
  }
}

}  // namespace
