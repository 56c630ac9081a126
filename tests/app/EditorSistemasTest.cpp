// The sibling edition's "Sistema" command: the systems editor in the work
// area over the project's HVAC lists, its window's life beside the
// project's and the program's.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>

#include "app/VentanaBlanca.h"
#include "hvac/Climatizacion.h"
#include "hvac/editor/ServiciosEditor.h"
#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/editor/vistaGeneral.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "project/Proyecto.h"
#include "tests/app/InstalacionVentana.h"

namespace {

namespace fs = std::filesystem;

class EditorSistemas : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria/control.txt", tmp.ruta() / "Libreria/control.txt");
    Climatizacion::registrar();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, false);
  }
  void TearDown() override {
    borrarVentana();
    vistaGeneral::destruirInstancia();
    hvac::destruirListas();
    InstalacionVentana::TearDown();
  }

  // An edition-4 window with a project open: a standard boiler and a
  // project system of hot water.
  TforVentanaPrincipal& abierta(const std::string& tipoEdificio = "Unifamiliar") {
    TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
    v.habilitarProyecto();
    Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", tipoEdificio);
    bdEquipos* estandar = bdEquipos::dameInstancia(bdLibreria::kEstandar);
    estandar->crearHijoNombre("Caldera base", 71, false);
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
    sistemas->crearHijoNombre("ACS vivienda", 85, false);
    return v;
  }
  static bool tiene(QTreeWidget* arbol, const char* texto) {
    return !arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive).isEmpty();
  }
  static TFormVentanaSistemas* forma(const TforVentanaPrincipal& v) {
    QMdiSubWindow* marco = v.marcoEditorSistemas();
    return marco ? qobject_cast<TFormVentanaSistemas*>(marco->widget()) : nullptr;
  }
};

TEST_F(EditorSistemas, SistemaAbreElEditorConAmbosArbolesEnElAreaDeTrabajo) {
  TforVentanaPrincipal& v = abierta();
  v.ponPulsado("btnNuevo", true);
  ASSERT_TRUE(v.accion("btnSistema")->isEnabled());
  v.accion("btnSistema")->trigger();

  EXPECT_TRUE(v.accion("btnSistema")->isChecked());
  EXPECT_FALSE(v.accion("btnNuevo")->isChecked());
  QMdiSubWindow* marco = v.marcoEditorSistemas();
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(v.findChild<QMdiArea*>("areaMdi")->subWindowList().contains(marco));
  EXPECT_TRUE(marco->isVisibleTo(&v));
  EXPECT_TRUE(marco->isMaximized());
  TFormVentanaSistemas* f = forma(v);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f, vistaGeneral::dameInstancia()->dameVentana());
  EXPECT_TRUE(tiene(f->tvBaseDatos, "Caldera base"));
  EXPECT_FALSE(tiene(f->tvBaseDatos, "ACS vivienda"));
  EXPECT_TRUE(tiene(f->tvProyecto, "ACS vivienda"));
  EXPECT_FALSE(tiene(f->tvProyecto, "Caldera base"));

  // Opened again: the same window, the trees showing the lists as they are now.
  bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->crearHijoNombre("ACS 2", 85, false);
  v.btnSistemaClick();
  EXPECT_EQ(v.marcoEditorSistemas(), marco);
  EXPECT_TRUE(tiene(f->tvProyecto, "ACS 2"));
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
}

TEST_F(EditorSistemas, SuAspaLoOcultaYLevantaSistema) {
  TforVentanaPrincipal& v = abierta();
  v.accion("btnSistema")->trigger();
  QMdiSubWindow* marco = v.marcoEditorSistemas();
  ASSERT_NE(marco, nullptr);
  ASSERT_TRUE(v.accion("btnSistema")->isChecked());

  marco->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(marco->isVisibleTo(&v));
  EXPECT_FALSE(v.accion("btnSistema")->isChecked());
  // "Sistema" again: the same window, the button down.
  v.accion("btnSistema")->trigger();
  EXPECT_EQ(v.marcoEditorSistemas(), marco);
  EXPECT_TRUE(marco->isVisibleTo(&v));
  EXPECT_TRUE(v.accion("btnSistema")->isChecked());
  EXPECT_EQ(avisos.cuantos(), 0u) << avisos.ultimo().texto;
}

TEST_F(EditorSistemas, LosSistemas2SoloParaUnEdificioTerciario) {
  struct Caso {
    const char* tipo;
    bool segundos;
  };
  for (const Caso& c : {Caso{"Terciario", true}, Caso{"Unifamiliar", false}, Caso{"Bloque", false}}) {
    TforVentanaPrincipal& v = abierta(c.tipo);
    v.btnSistemaClick();
    ASSERT_NE(forma(v), nullptr);
    EXPECT_EQ(forma(v)->accion("SIS_ED2")->isEnabled(), c.segundos) << c.tipo;
    EXPECT_EQ(forma(v)->accion("SIS_CD2")->isEnabled(), c.segundos) << c.tipo;
    borrarVentana();
    hvac::destruirListas();
    Directorios::dameInstanciaEn(tmp.ruta().string());
  }
}

TEST_F(EditorSistemas, NuevasListasYCambioDeEdicion) {
  TforVentanaPrincipal& v = abierta();
  v.btnSistemaClick();
  TFormVentanaSistemas* f = forma(v);
  ASSERT_NE(f, nullptr);
  vistaGeneral::dameInstancia()->mostrarSistema("ACS vivienda");
  ASSERT_TRUE(f->PanelSistemaPie->isVisibleTo(f));

  // The project's lists replaced (a new project): the open panel goes and
  // the project tree shows the empty lists.
  v.leerSistemas();
  EXPECT_FALSE(f->PanelSistemaPie->isVisibleTo(f));
  EXPECT_FALSE(tiene(f->tvProyecto, "ACS vivienda"));

  // The main edition has no systems: the editor is hidden, and shown again
  // by "Sistema" back in edition 4.
  v.btnCambiarClick();
  ASSERT_EQ(Version::dameInstancia()->dameVersion(), Version::kVatro);
  EXPECT_FALSE(v.marcoEditorSistemas()->isVisibleTo(&v));
  v.btnCambiarClick();
  v.btnSistemaClick();
  EXPECT_TRUE(v.marcoEditorSistemas()->isVisibleTo(&v));
}

TEST_F(EditorSistemas, VolverAlEditorDesdeOtraVentanaCierraSuPanel) {
  TforVentanaPrincipal& v = abierta();
  v.show();
  v.btnSistemaClick();
  TFormVentanaSistemas* f = forma(v);
  ASSERT_NE(f, nullptr);
  vistaGeneral::dameInstancia()->mostrarSistema("ACS vivienda");
  auto* area = v.findChild<QMdiArea*>("areaMdi");
  QMdiSubWindow* otra = nullptr;
  for (QMdiSubWindow* w : area->subWindowList())
    if (w != v.marcoEditorSistemas() && w->isVisible()) otra = w;
  ASSERT_NE(otra, nullptr) << "the backdrop's child window";

  // Activated again without another child in between: the panel stays.
  area->setActiveSubWindow(v.marcoEditorSistemas());
  EXPECT_TRUE(f->PanelSistemaPie->isVisibleTo(f));
  area->setActiveSubWindow(otra);
  area->setActiveSubWindow(v.marcoEditorSistemas());
  EXPECT_FALSE(f->PanelSistemaPie->isVisibleTo(f));
}

// Opened and closed twice: the controller and its window go at each close,
// the HVAC lists are made again empty, and nothing is left dangling (the
// sanitizer build runs this too).
TEST_F(EditorSistemas, CerrarElProgramaSueltaElEditorYLasListas) {
  for (int vez = 0; vez < 2; ++vez) {
    TforVentanaPrincipal& v = abierta();
    v.btnSistemaClick();
    QPointer<TFormVentanaSistemas> f = forma(v);
    ASSERT_NE(f, nullptr);
    vistaGeneral::dameInstancia()->mostrarSistema("ACS vivienda");
    avisos.responder(plataforma::Respuesta::Si);
    EXPECT_TRUE(v.close()) << vez;
    EXPECT_EQ(v.marcoEditorSistemas(), nullptr);
    EXPECT_TRUE(f.isNull()) << "the editor's window goes with its controller";
    EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
    EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
    borrarVentana();
    Directorios::dameInstanciaEn(tmp.ruta().string());
  }
  // A window deleted without the program's close lets go of the editor too.
  TforVentanaPrincipal& v = abierta();
  v.btnSistemaClick();
  QPointer<TFormVentanaSistemas> f = forma(v);
  borrarVentana();
  EXPECT_TRUE(f.isNull());
}

// Every HVAC list the program fills, by kind (the equipment database's
// standard lists, the opened systems file's project lists, a calculation's
// default systems and the reference building's), with the type code of an
// item it holds.
struct ListaCerrada {
  const char* clase;
  std::uint8_t tipo;
  bdLibreria* (*lista)(std::uint8_t tipo);
  std::uint8_t codigo;
};
template <class Lista>
bdLibreria* listaDe(std::uint8_t tipo) {
  return Lista::dameInstancia(tipo);
}
constexpr std::uint8_t kE = bdLibreria::kEstandar, kU = bdLibreria::kUsuario, kP = bdLibreria::kPrograma,
                       kR = bdLibreria::kReferencia;
const ListaCerrada kListasHVAC[] = {
    {"factores", kP, listaDe<bdTablas>, 65},          {"factores", kE, listaDe<bdTablas>, 65},
    {"factores", kR, listaDe<bdTablas>, 65},          {"sistemas", kP, listaDe<bdSistemaBase>, 85},
    {"sistemas", kU, listaDe<bdSistemaBase>, 85},     {"sistemas", kR, listaDe<bdSistemaBase>, 85},
    {"sistemas", kE, listaDe<bdSistemaBase>, 85},     {"equipos", kP, listaDe<bdEquipos>, 71},
    {"equipos", kU, listaDe<bdEquipos>, 71},          {"equipos", kE, listaDe<bdEquipos>, 71},
    {"equipos", kR, listaDe<bdEquipos>, 71},          {"unidades", kP, listaDe<bdUnidadesTerminales>, 87},
    {"unidades", kE, listaDe<bdUnidadesTerminales>, 87}, {"demandas", kP, listaDe<bddemandaACS>, 90},
    {"demandas", kE, listaDe<bddemandaACS>, 90},      {"energias", kE, listaDe<bdTipoEnergia>, 92},
};

// The program closed in the sibling edition with the example's systems
// open in the editor: every HVAC list of every kind is made again empty
// when asked for, and nothing still points into the old ones (the
// sanitizer build runs this too).
TEST_F(EditorSistemas, CerrarElProgramaVaciaCadaListaHVAC) {
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria/BDTablasyEquipos.xml",
                tmp.ruta() / "Libreria/BDTablasyEquipos.xml", fs::copy_options::overwrite_existing);
  fs::create_directories(tmp.ruta() / "proyectos");
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/vivienda.xml", tmp.ruta() / "proyectos/casa.xml");
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  v.habilitarProyecto();
  Proyecto::actual().nombrar((tmp.ruta() / "proyectos" / "casa.CTE").string());
  v.leerSistemas();
  // What the database and the file leave empty gets an item, as the
  // editor, a calculation or the reference building would give it.
  for (const ListaCerrada& l : kListasHVAC) {
    if (l.lista(l.tipo)->dameNumeroHijos() == 0)
      l.lista(l.tipo)->crearHijoNombre(std::string(l.clase) + " propio", l.codigo, false);
    ASSERT_EQ(l.lista(l.tipo)->dameNumeroHijos() > 0, true) << l.clase << " " << int(l.tipo);
  }
  v.btnSistemaClick();
  ASSERT_NE(forma(v), nullptr);
  vistaGeneral::dameInstancia()->mostrarSistema(bdSistemaBase::dameInstancia(kP)->dameHijo(0)->dameNombre());

  avisos.responder(plataforma::Respuesta::Si);
  ASSERT_TRUE(v.close());
  EXPECT_EQ(v.marcoEditorSistemas(), nullptr);
  for (const ListaCerrada& l : kListasHVAC)
    EXPECT_EQ(l.lista(l.tipo)->dameNumeroHijos(), 0) << l.clase << " " << int(l.tipo);
  borrarVentana();
  for (const ListaCerrada& l : kListasHVAC)
    EXPECT_EQ(l.lista(l.tipo)->dameNumeroHijos(), 0) << l.clase << " " << int(l.tipo);
}

// The equipment database is read once, even one without correction factors
// (whose reading nothing else stops); a systems file whose system serves a
// zone the building lacks lists it in the error window at each open.
TEST_F(EditorSistemas, BaseDeEquiposLeidaUnaVezYLoQueCuelgaListado) {
  tmp.escribir("Libreria/BDTablasyEquipos.xml",
               "<Definicion_Sistema><Edificio nombre=\"BD\">"
               "<Contenedor nombre=\"Equipos\"><EQ_Caldera nombre=\"Caldera base\"/></Contenedor>"
               "<Contenedor nombre=\"DemandasACS\"/></Edificio></Definicion_Sistema>");
  fs::create_directories(tmp.ruta() / "proyectos");
  tmp.escribir("proyectos/casa.xml",
               "<Definicion_Sistema><Edificio nombre=\"casa\"><Contenedor nombre=\"Sistemas\">"
               "<SIS_UNIZONA nombre=\"Clima\"><zona>Zona perdida</zona></SIS_UNIZONA>"
               "</Contenedor></Edificio></Definicion_Sistema>");
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar((tmp.ruta() / "proyectos" / "casa.CTE").string());
  std::vector<std::string> listados;
  alMostrar = [&](QDialog& d) {
    if (auto* lista = d.findChild<QPlainTextEdit*>("ListaErrores")) listados.push_back(lista->toPlainText().toStdString());
  };
  for (int vez = 0; vez < 2; ++vez) {
    v.leerSistemas();
    EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 1) << vez;
    EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1) << vez;
    ASSERT_EQ(listados.size(), static_cast<std::size_t>(vez + 1));
    EXPECT_NE(listados.back().find("Zona perdida"), std::string::npos) << listados.back();
  }
}

// A systems file that does not read is said to be so, its lists stay empty,
// and neither a save nor a change of edition writes over it.
TEST_F(EditorSistemas, UnFicheroDeSistemasQueNoSeLeeNoSeEscribe) {
  fs::create_directories(tmp.ruta() / "proyectos");
  const std::string danado =
      "<Definicion_Sistema><Edificio nombre=\"casa\"><Contenedor nombre=\"Equipos\">"
      "<EQ_Caldera nombre=\"B\">\n<capNom>12abc</capNom></EQ_Caldera>"
      "</Contenedor></Edificio></Definicion_Sistema>";
  tmp.escribir("proyectos/casa.xml", danado);
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar((tmp.ruta() / "proyectos" / "casa.CTE").string());
  avisos.olvidar();
  v.leerSistemas();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("casa.xml, línea 2: EQ_Caldera \"B\", capNom = \"12abc\""), std::string::npos)
      << avisos.ultimo().texto;
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
  v.escribirSistemasXML();
  EXPECT_EQ(tmp.leer("proyectos/casa.xml"), danado);
  EXPECT_NE(avisos.ultimo().texto.find("no se escribe en él"), std::string::npos);
  // Mended by hand and read again, it is written as usual.
  tmp.escribir("proyectos/casa.xml", "<Definicion_Sistema><Edificio nombre=\"casa\"/></Definicion_Sistema>");
  v.leerSistemas();
  v.escribirSistemasXML();
  EXPECT_NE(tmp.leer("proyectos/casa.xml").find("<Contenedor nombre=\"Sistemas\""), std::string::npos);
}

// An element of a kind the reader does not know is passed over, and the
// user is told which, where, and that a save will leave it out.
TEST_F(EditorSistemas, UnElementoDesconocidoSeAvisaConSuLinea) {
  fs::create_directories(tmp.ruta() / "proyectos");
  tmp.escribir("proyectos/casa.xml",
               "<Definicion_Sistema><Edificio nombre=\"casa\"><Contenedor nombre=\"Equipos\">\n"
               "<EQ_Caldera nombre=\"B\"/>\n<EQ_Calder nombre=\"C\"/>\n"
               "</Contenedor></Edificio></Definicion_Sistema>");
  TforVentanaPrincipal& v = crear(Version::kMurvaneRux);
  Proyecto::actual().nombrar((tmp.ruta() / "proyectos" / "casa.CTE").string());
  avisos.olvidar();
  v.leerSistemas();
  ASSERT_EQ(avisos.cuantos(), 1u);
  const std::string& texto = avisos.ultimo().texto;
  EXPECT_NE(texto.find("casa.xml, línea 3: se omite el elemento EQ_Calder \"C\" de Equipos"), std::string::npos)
      << texto;
  EXPECT_NE(texto.find("Al guardar el proyecto, esto no se escribirá"), std::string::npos) << texto;
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1);
  // A file with nothing unknown says nothing.
  tmp.escribir("proyectos/casa.xml", "<Definicion_Sistema><Edificio nombre=\"casa\"/></Definicion_Sistema>");
  avisos.olvidar();
  v.leerSistemas();
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// "Importar" hides the panel whose button had the focus: the editor keeps
// the focus and stays over the work area's white backdrop, which never
// comes up over another window.
TEST_F(EditorSistemas, TrasImportarElEditorSigueEncimaDelFondo) {
  TforVentanaPrincipal& v = abierta();
  v.show();
  QApplication::setActiveWindow(&v);
  v.btnSistemaClick();
  TFormVentanaSistemas* f = forma(v);
  ASSERT_NE(f, nullptr);
  auto* area = v.findChild<QMdiArea*>("areaMdi");
  auto encima = [area] {
    QApplication::processEvents();
    const QList<QMdiSubWindow*> pila = area->subWindowList(QMdiArea::StackingOrder);
    for (auto i = pila.crbegin(); i != pila.crend(); ++i)
      if ((*i)->isVisible()) return *i;
    return static_cast<QMdiSubWindow*>(nullptr);
  };
  ASSERT_EQ(encima(), v.marcoEditorSistemas());
  const auto nodos = f->tvBaseDatos->findItems("Caldera base", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_FALSE(nodos.isEmpty());
  f->tvBaseDatos->setCurrentItem(nodos[0]);
  f->tvBaseDatosClick();
  auto* importar = f->findChild<QPushButton*>("Cal_Aceptar");
  ASSERT_EQ(importar->text(), "Importar");
  importar->setFocus();
  importar->click();
  ASSERT_NE(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameItem("Caldera base"), nullptr);
  EXPECT_EQ(encima(), v.marcoEditorSistemas());
  EXPECT_EQ(area->activeSubWindow(), v.marcoEditorSistemas());
  EXPECT_TRUE(f->isAncestorOf(QApplication::focusWidget()));
  // Activated by the user's click, the backdrop goes back under.
  v.forVentanaBlanca->setFocus();
  area->setActiveSubWindow(v.forVentanaBlanca);
  EXPECT_EQ(encima(), v.marcoEditorSistemas());
  v.hide();
}

}  // namespace
