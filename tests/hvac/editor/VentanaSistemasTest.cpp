// The editor window: its trees as the controller fills them, the project
// tree's menus, the panels and the change flag.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include "hvac/editor/TFormVentanaSistemas.h"
#include "hvac/equipment/Equipos.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "tests/hvac/editor/InstalacionEditor.h"

namespace {

using pruebas::InstalacionEditor;

class VentanaSistemasTest : public InstalacionEditor {
 protected:
  // The editor opened as the main window opens it.
  void abrir() {
    vista().mostrar();
    vista().cargarArbolBaseDatos();
    vista().cargarArbolProyecto();
    vista().mostrarMaximizado();
    vista().actualizarMenuSistemas();
  }
  static QStringList hijos(QTreeWidgetItem* n) {
    QStringList t;
    for (int i = 0; i < n->childCount(); ++i) t << n->child(i)->text(0);
    return t;
  }
  static QTreeWidgetItem* buscar(QTreeWidget* arbol, const QString& texto) {
    const auto l = arbol->findItems(texto, Qt::MatchExactly | Qt::MatchRecursive);
    return l.isEmpty() ? nullptr : l.first();
  }
  bool cambiado() { return Cambios::dameInstancia()->dameEstado(Cambios::Marca::CambiosMurvane); }
  // The visible items of a menu, by object name.
  static QStringList visibles(QMenu* m) {
    QStringList t;
    for (QAction* a : m->actions())
      if (a->isVisible()) t << a->objectName();
    return t;
  }
};

TEST_F(VentanaSistemasTest, NodosSuperioresYPestanaProyecto) {
  abrir();
  EXPECT_EQ(ventana().tvBaseDatos->topLevelItemCount(), 3);
  EXPECT_EQ(ventana().tvBaseDatos->topLevelItem(0)->text(0), "Factores de Corrección");
  QStringList proyecto;
  for (int i = 0; i < ventana().tvProyecto->topLevelItemCount(); ++i)
    proyecto << ventana().tvProyecto->topLevelItem(i)->text(0);
  EXPECT_EQ(proyecto, (QStringList{"Demandas ACS", "Unidades Terminales", "Equipos", "Sistemas",
                                   "Factores de Corrección"}));
  EXPECT_EQ(ventana().CompletarSistemasReferencia->currentWidget()->objectName(), "PestanaPR");
  for (const char* p : TFormVentanaSistemas::kPaneles) {
    ASSERT_NE(ventana().panel(p), nullptr) << p;
    EXPECT_TRUE(ventana().panel(p)->isHidden()) << p;
  }
}

TEST_F(VentanaSistemasTest, ArbolesDelProyectoYDeLaBaseDeDatos) {
  equipo("Caldera 2", 71);
  equipo("Caldera 1", 71);
  equipo("BC", 73);
  equipo("Tanque", 77);
  auto* acs = sistema("ACS", 85);
  acs->ponAtributoTexto("EquipoAcumulador", "Tanque");
  equipo("Estandar", 71, bdLibreria::kEstandar);
  abrir();
  QTreeWidgetItem* calderas = buscar(ventana().tvProyecto, "Caldera eléctrica o de combustible");
  ASSERT_NE(calderas, nullptr);
  EXPECT_EQ(hijos(calderas), (QStringList{"Caldera 1", "Caldera 2"}));
  EXPECT_TRUE(calderas->isExpanded());
  EXPECT_EQ(TFormVentanaSistemas::imagenNodo(calderas->child(0)), 1);
  EXPECT_TRUE(TFormVentanaSistemas::esAtenuado(calderas->child(0)));
  EXPECT_EQ(TFormVentanaSistemas::imagenNodo(buscar(ventana().tvProyecto, "BC")), 3);
  // A tank that a system holds is drawn normally.
  EXPECT_FALSE(TFormVentanaSistemas::esAtenuado(buscar(ventana().tvProyecto, "Tanque")));
  EXPECT_FALSE(TFormVentanaSistemas::esAtenuado(buscar(ventana().tvProyecto, "ACS")));
  EXPECT_EQ(hijos(ventana().nodoEquiposBD), (QStringList{"Caldera eléctrica o de combustible"}));
  EXPECT_FALSE(TFormVentanaSistemas::esAtenuado(buscar(ventana().tvBaseDatos, "Estandar")));

  // A system lists a boiler: the rebuild draws it normally.
  auto* uni = sistema("Uni", 79);
  uni->ponAtributoTexto("equipo", "Caldera 1");
  uni->ponAtributoTexto("Zona", "Sala");
  // The user's collapsed "Equipos" stays collapsed; "Demandas ACS" keeps its state.
  ventana().nodoEquiposPR->setExpanded(false);
  ventana().nodoDemandasPR->setExpanded(true);
  vista().cargarArbolProyecto();
  EXPECT_FALSE(ventana().nodoEquiposPR->isExpanded());
  EXPECT_TRUE(ventana().nodoDemandasPR->isExpanded());
  EXPECT_FALSE(TFormVentanaSistemas::esAtenuado(buscar(ventana().tvProyecto, "Caldera 1")));
  EXPECT_EQ(hijos(buscar(ventana().tvProyecto, "Uni")), (QStringList{"Sala"}));

  // No doubling.
  vista().cargarArbolBaseDatos();
  vista().cargarArbolProyecto();
  EXPECT_EQ(hijos(ventana().nodoEquiposBD).size(), 1);
  EXPECT_EQ(hijos(ventana().nodoSistemasPR), (QStringList{"ACS", "Uni"}));
  EXPECT_EQ(ventana().nodoEquiposPR->childCount(), 3);
}

TEST_F(VentanaSistemasTest, MenuDeSistemasSegunElTipoDeEdificio) {
  struct Caso {
    const char* tipo;
    bool segundos;
  };
  for (const Caso& c : {Caso{"Unifamiliar", false}, Caso{"", false}, Caso{"Terciario", true}}) {
    tipoEdificio(c.tipo);
    abrir();
    EXPECT_EQ(ventana().accion("SIS_ED2")->isEnabled(), c.segundos) << c.tipo;
    EXPECT_EQ(ventana().accion("SIS_CD2")->isEnabled(), c.segundos) << c.tipo;
    EXPECT_TRUE(ventana().accion("SIS_Uni")->isEnabled()) << c.tipo;
  }
}

TEST_F(VentanaSistemasTest, MenusDelArbolDelProyecto) {
  equipo("C", 71);
  sistema("S", 79);
  abrir();
  auto* arbol = ventana().tvProyecto;
  // Releasing another button opens nothing.
  arbol->setCurrentItem(ventana().nodoEquiposPR);
  ventana().tvProyectoMouseUp(Qt::LeftButton, {});
  EXPECT_FALSE(ventana().MenuEquiposPR->isVisible());

  QMenu* m = ventana().mostrarMenuProyecto({0, 0});
  ASSERT_EQ(m, ventana().MenuEquiposPR);
  EXPECT_EQ(visibles(m), (QStringList{"AnadirEquipo", "ImportarEquipo"}));
  m->hide();
  arbol->setCurrentItem(buscar(arbol, "C"));
  EXPECT_EQ(visibles(ventana().mostrarMenuProyecto({0, 0})), (QStringList{"BorrarEquipo"}));
  ventana().MenuEquiposPR->hide();
  arbol->setCurrentItem(buscar(arbol, "Caldera eléctrica o de combustible"));  // a group: no menu
  EXPECT_EQ(ventana().mostrarMenuProyecto({0, 0}), nullptr);
  arbol->setCurrentItem(buscar(arbol, "S"));
  EXPECT_EQ(ventana().mostrarMenuProyecto({0, 0}), ventana().MenuSistemaPR);
  EXPECT_EQ(visibles(ventana().MenuSistemaPR), (QStringList{"BorrarSistema"}));
  ventana().MenuSistemaPR->hide();

  // The import items themselves change nothing but the flag.
  ventana().accion("ImportarEquipo")->trigger();
  EXPECT_TRUE(cambiado());
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1);
}

TEST_F(VentanaSistemasTest, CadaClaseNuevaMarcaElPanelComoNuevo) {
  planta("P", {"Sala"});
  sistema("S", 79)->ponAtributoTexto("Zona", "Sala");
  abrir();
  // A project system shown first.
  ventana().tvProyecto->setCurrentItem(buscar(ventana().tvProyecto, "S"));
  ventana().tvProyectoClick();
  EXPECT_FALSE(ventana().esNuevo);
  EXPECT_EQ(vista().dameSeccion(), "SIS_EDUnizona");
  EXPECT_EQ(ventana().nombreSistema, "S");
  for (const char* item : {"SIS_Cal", "SIS_Mixto"}) {
    ventana().esNuevo = false;
    ventana().accion(item)->trigger();
    EXPECT_TRUE(ventana().esNuevo) << item;
  }
  EXPECT_EQ(vista().dameSeccion(), "SIS_MIXTO");
  ventana().esNuevo = false;
  ventana().accion("AnadirEQ_Caldera")->trigger();
  EXPECT_TRUE(ventana().esNuevo);
  EXPECT_TRUE(vista().estaVacio());
  EXPECT_FALSE(ventana().panel("PanelEQ_Caldera")->isHidden());
  // Switching the tree pages hides it again.
  ventana().CompletarSistemasReferencia->setCurrentIndex(0);
  EXPECT_TRUE(ventana().panel("PanelEQ_Caldera")->isHidden());
  ventana().CompletarSistemasReferencia->setCurrentIndex(1);
  EXPECT_TRUE(ventana().panel("PanelEQ_Caldera")->isHidden());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(VentanaSistemasTest, LasPaginasDelPanelCambianLasListas) {
  abrir();
  ventana().accion("SIS_Mixto")->trigger();
  QTabWidget* pagina = nullptr;
  for (const auto& c : vista().dameControles())
    if (c->tipo == "TPageControl") pagina = qobject_cast<QTabWidget*>(c->control.data());
  ASSERT_NE(pagina, nullptr);
  auto visible = [this](const char* p) { return !ventana().panel(p)->isHidden(); };
  struct Caso {
    int pagina;
    bool multizona, demandas, calderas;
  };
  for (const Caso& c : {Caso{1, true, false, false}, Caso{2, false, true, false}, Caso{3, false, false, true},
                        Caso{0, false, false, false}}) {
    pagina->setCurrentIndex(c.pagina);
    EXPECT_EQ(visible("PanelSISMultizona"), c.multizona) << c.pagina;
    EXPECT_EQ(visible("PanelDemandas"), c.demandas) << c.pagina;
    EXPECT_EQ(visible("PanelCalderas"), c.calderas) << c.pagina;
  }
  // A caption outside the four leaves the panels as they were.
  pagina->setCurrentIndex(2);
  pagina->addTab(new QWidget, "Otra");
  pagina->setCurrentIndex(4);
  EXPECT_TRUE(visible("PanelDemandas"));
}

TEST_F(VentanaSistemasTest, TiposDeEnergiaYListasDestruidas) {
  nuevo<bdTipoEnergia>(bdLibreria::kEstandar, 92, "Electricidad");
  nuevo<bdTipoEnergia>(bdLibreria::kEstandar, 92, "Gas Natural");
  QComboBox combo;
  combo.addItem("viejo");
  vistaGeneral::llenarTiposEnergia(&combo);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(1), "Gas Natural");

  equipo("C", 71);
  abrir();
  vistaGeneral::destruirListas();
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdTipoEnergia::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  vista().cargarArbolProyecto();
  EXPECT_EQ(ventana().nodoEquiposPR->childCount(), 0);
}

TEST_F(VentanaSistemasTest, AbrirConstruirRecargarYCerrar) {
  // The whole life of the editor, for the sanitizer build: open, build a
  // panel, reload, accept, close; then a new controller.
  planta("P", {"Sala"});
  equipo("C", 71);
  nuevo<bddemandaACS>(bdLibreria::kPrograma, 90, "D");
  abrir();
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    ventana().accion("SIS_Cal")->trigger();
    vista().cargarArbolProyecto();
    ventana().accion("SIS_ACS")->trigger();
  }
  qobject_cast<QLineEdit*>(vista().controlDeNombre("Nombre"))->setText("ACS");
  qobject_cast<QComboBox*>(vista().controlDeNombre("EquipoAcumulador"))->setCurrentIndex(0);
  ventana().Demandas->setCurrentIndex(0);
  ventana().AgregarClick();
  ventana().Calderas->setCurrentIndex(0);
  ventana().AceptarCalderClick();
  ASSERT_TRUE(vista().aceptarSistema());
  EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 1);
  ventana().accion("SIS_ED")->trigger();
  vistaGeneral::destruirListas();
  vistaGeneral::destruirInstancia();
  abrir();
  EXPECT_EQ(vista().dameSeccion(), "Vacio");
  EXPECT_EQ(ventana().nodoSistemasPR->childCount(), 0);
}

}  // namespace

namespace {

TEST_F(VentanaSistemasTest, LosControlesDeUnaYCompartenFila) {
  planta("Planta 1", {"Salón", "Dormitorio"});
  equipo("Caldera de gas", 71);
  equipo("Bomba de calor", 73);
  equipo("Depósito 200 l", 77);
  auto* acs = sistema("ACS vivienda", 85);
  acs->ponAtributoTexto("EquipoAcumulador", "Depósito 200 l");
  nuevo<bdUnidadesTerminales>(bdLibreria::kPrograma, 87, "Radiador salón");
  nuevo<bddemandaACS>(bdLibreria::kPrograma, 90, "Demanda vivienda");
  abrir();
  ventana().showNormal();
  ventana().resize(1100, 640);
  ventana().tvProyecto->expandAll();
  ventana().accion("SIS_Cal")->trigger();
  QApplication::processEvents();
  auto centro = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()).y(); };
  QWidget* etiqueta = vista().dameControles()[0]->control;
  QWidget* nombre = vista().controlDeNombre("Nombre");
  QWidget* equipo = vista().controlDeNombre("Equipo");
  QWidget* acumulador = vista().controlDeNombre("EquipoAcumulador");
  EXPECT_EQ(centro(etiqueta), centro(nombre));
  EXPECT_LT(etiqueta->mapTo(&ventana(), QPoint()).x(), nombre->mapTo(&ventana(), QPoint()).x());
  EXPECT_LT(centro(equipo), centro(acumulador));
  EXPECT_GE(nombre->width(), 220);
  if (const char* captura = std::getenv("VATRO_CAPTURA_SISTEMAS")) ventana().grab().save(captura);
}

}  // namespace

namespace {

TEST_F(VentanaSistemasTest, BorrarSoloLoQueNadieUsa) {
  auto* caldera = dynamic_cast<Equipos*>(equipo("C", 71));
  caldera->ponFactor(0, "F1");
  nuevo<bdTablas>(bdLibreria::kPrograma, 65, "F1");
  equipo("T", 77);
  nuevo<bdUnidadesTerminales>(bdLibreria::kPrograma, 87, "UT1");
  nuevo<bddemandaACS>(bdLibreria::kPrograma, 90, "D1");
  auto* agua = dynamic_cast<SIS_Cal_Multizona_Agua*>(sistema("Agua", 80));
  agua->ponAtributoTexto("Equipo", "C");
  agua->ponAtributoTexto("EquipoAcumulador", "T");
  agua->anadirUnidadTerminal("UT1");
  dynamic_cast<SIS_Acs*>(sistema("ACS", 85))->anadirDemandaACS("D1");
  abrir();
  auto borrar = [this](const char* item, const char* nodo) {
    QTreeWidgetItem* n = buscar(ventana().tvProyecto, nodo);
    EXPECT_NE(n, nullptr) << nodo;
    ventana().tvProyecto->setCurrentItem(n);
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, false);
    avisos.olvidar();
    ventana().accion(item)->trigger();
    EXPECT_TRUE(cambiado()) << item;  // whatever came of it
    return avisos.cuantos() ? avisos.ultimo().texto : std::string();
  };
  struct Caso {
    const char* item;
    const char* nodo;
    const char* mensaje;
  };
  const Caso enUso[] = {
      {"BorrarTabla", "F1", "No puede eliminar este factor de corrección. Pertenece a un equipo"},
      {"BorrarUT", "UT1", "No puede usar esta unidad terminal. Pertenece a un Sistema"},
      {"BorrarEquipo", "T", "No se puede eliminar el equipo.Pertenece a un sistema"},
      {"BorrarEquipo", "C", "No se puede eliminar el equipo.Pertenece a un sistema"},
      {"BorrarDemandaACS", "D1", "No se puede eliminar la demanda.Pertenece a un sistema"},
  };
  for (const Caso& c : enUso) {
    EXPECT_EQ(borrar(c.item, c.nodo), c.mensaje) << c.nodo;
    EXPECT_NE(buscar(ventana().tvProyecto, c.nodo), nullptr) << c.nodo;
  }
  // Systems go without a check, and what they named becomes free; the
  // equipment before its factor.
  EXPECT_EQ(borrar("BorrarSistema", "Agua"), "");
  EXPECT_EQ(borrar("BorrarSistema", "ACS"), "");
  for (const char* nodo : {"C", "T"}) EXPECT_EQ(borrar("BorrarEquipo", nodo), "") << nodo;
  EXPECT_EQ(borrar("BorrarTabla", "F1"), "");
  EXPECT_EQ(borrar("BorrarUT", "UT1"), "");
  EXPECT_EQ(borrar("BorrarDemandaACS", "D1"), "");
  for (const char* nodo : {"Agua", "ACS", "C", "T", "F1", "UT1", "D1"})
    EXPECT_EQ(buscar(ventana().tvProyecto, nodo), nullptr) << nodo;
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(), 0);
}

// A panel starts at the top of the column, however tall the system panel
// shown before it was (its run-time controls gone, their host takes no room).
TEST_F(VentanaSistemasTest, UnPanelEmpiezaArribaTrasOtroMasAlto) {
  abrir();
  ventana().resize(931, 644);
  ventana().show();
  equipo("Caldera", 71);
  auto arriba = [&] {
    QApplication::processEvents();
    return ventana().panel("PanelEQ_Caldera")->mapTo(&ventana(), QPoint(0, 0)).y();
  };
  clic("Caldera");
  const int antes = arriba();
  for (int vez = 0; vez < 2; ++vez) {
    vista().nuevoSistemaMixto();
    QApplication::processEvents();
    clic("Caldera");
    EXPECT_EQ(arriba(), antes) << vez;
  }
  ventana().hide();
}

}  // namespace
