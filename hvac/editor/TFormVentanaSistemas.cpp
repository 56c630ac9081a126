/*
 * Builds the editor window, with two trees on the left and a column of mostly hidden panels on the
 * right, and passes the user's actions to the controller. Panels are made once, registered by name
 * in a map and found there by the rest of the code, so they must exist before the lists and object
 * fields are put into them. A click in a tree goes to the controller, while a right click on the
 * project tree opens the menu of its branch. Accepting or adding an object calls the controller
 * and raises the change flag. The controller sends back plain nodes, from which the trees are
 * refilled.
 */
#include "hvac/editor/TFormVentanaSistemas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/Cambios.h"
#include "hvac/editor/vistaGeneral.h"
#include "platform/Avisos.h"
#include "platform/qt/Fichas.h"

// The declared size must match the names given: a missing one would leave a null pointer that the
// constructor hands to anadirPanel. The four names that are also in kPanelesSistema are skipped
// there, as they are already made.
const char* const TFormVentanaSistemas::kPaneles[22] = {
    "PanelTabTip1",           "PanelTabTip2",
    "PanelTabTip3",           "PanelElegirTabla",
    "PanelSistemaPie",        "PanelSISMultizona",
    "PanelEQ_ED_AireAgua_BDC", "PanelEQ_Caldera",
    "PanelEQ_CalefaccionElectrica", "PanelEQ_Acu_AC",
    "PanelEQ_RendimientoCte", "PanelEQ_ED_UnidadExterior",
    "PanelEQ_ED_AireAire_SF", "PanelEQ_ED_AireAire_BDC",
    "PanelUT_AguaCaliente",   "PanelUT_ImpulsionAire",
    "PanelUT_ED_UnidadInterior", "PanelElegirCurva",
    "PanelCurva",             "PaneldemandaACS",
    "PanelDemandas",          "PanelCalderas"};

namespace {

// The title label of the object panels that have one.
struct TituloPanel {
  const char* panel;
  const char* titulo;
};
// Matched to a panel by exact name when the panel is made; a panel without an entry here, such as
// PanelElegirTabla, gets no title label.
constexpr TituloPanel kTitulos[] = {
    {"PanelEQ_ED_AireAire_SF", "Equipo aire aire solo frio"},
    {"PanelEQ_ED_AireAire_BDC", "Equipo aire aire bomba de calor"},
    {"PanelEQ_ED_AireAgua_BDC", "Bomba de calor para la producción de agua caliente"},
    {"PanelEQ_Caldera", "Equipo caldera eléctrica o combustible"},
    {"PanelEQ_CalefaccionElectrica", "Equipo calefacción por efecto Joule"},
    {"PanelEQ_Acu_AC", "Equipo acumulación agua caliente"},
    {"PanelEQ_RendimientoCte", "Equipo ideal de rendimiento constante"},
    {"PanelEQ_ED_UnidadExterior", "Unidad exterior de equipo autónomo aire-aire"},
    {"PanelUT_AguaCaliente", "Unidad terminal agua caliente"},
    {"PanelUT_ImpulsionAire", "Unidad terminal impulsión de aire"},
    {"PanelUT_ED_UnidadInterior", "Unidad terminal en expansión directa"},
    {"PaneldemandaACS", "Demanda de ACS"}};

// The panels of a system panel, first on the right side.
constexpr const char* kPanelesSistema[] = {"PanelSISMultizona", "PanelDemandas", "PanelCalderas",
                                           "PanelSistemaPie"};

// One "add" entry of a menu: nombre becomes the action's object name, by which accion finds it,
// and panel is the name that nuevoObjeto uses to decide what to do.
struct ItemNuevo {
  const char* nombre;
  const char* caption;
  const char* panel;
};

constexpr ItemNuevo kNuevosEquipos[] = {
    {"AnadirEQ_ED_AireAire_BDC", "Aire-aire bomba de calor", "PanelEQ_ED_AireAire_BDC"},
    {"AnadirEQ_ED_AireAire_SF", "Aire-aire solo frio unizona", "PanelEQ_ED_AireAire_SF"},
    {"AnadirEQ_ED_AireAgua_BDC", "Aire-agua bomba de calor", "PanelEQ_ED_AireAgua_BDC"},
    {"AnadirEQ_Caldera", "Caldera eléctrica o combustible", "PanelEQ_Caldera"},
    {"AnadirEQ_CalefaccionElectrica", "Calefacción electrica unizona", "PanelEQ_CalefaccionElectrica"},
    {"AnadirEQ_Acu_AC", "De acumulación de agua caliente", "PanelEQ_Acu_AC"},
    {"AnadirEQ_RendimientoCte", "De rendimiento constante", "PanelEQ_RendimientoCte"},
    {"AnadirEQ_ED_UnidadExterior", "Unidad exterior en expansión directa", "PanelEQ_ED_UnidadExterior"}};
// nuevoObjeto picks out these two panel names and sends each to a click handler of its own, so the
// names must stay equal in both places.
constexpr ItemNuevo kNuevasTablas[] = {
    {"AnadirTablaComportamiento", "Tabla de Comportamiento", "PanelElegirTabla"},
    {"AnadirCurvaComportamiento", "Curva de Comportamiento", "PanelElegirCurva"}};
constexpr ItemNuevo kNuevasUnidades[] = {
    {"AnadirUT_AguaCaliente", "Unidad terminal de agua caliente", "PanelUT_AguaCaliente"},
    {"AnadirUT_ImpulsionAire", "Unidad terminal de impulsión de aire", "PanelUT_ImpulsionAire"},
    {"AnadirUT_ED_UnidadInterior", "Unidad terminal de expansión directa", "PanelUT_ED_UnidadInterior"}};

// tipo is the system type code that is handed to the controller's nuevoSistema. The menu follows
// the order of the table, not of the codes: 83 and 84 come after 86.
struct ItemSistema {
  const char* nombre;
  const char* caption;
  std::uint8_t tipo;
};
constexpr ItemSistema kNuevosSistemas[] = {
    {"SIS_Uni", "Sistema de climatización unizona", 79},
    {"SIS_Cal", "Sistema de calefacción multizona por agua", 80},
    {"SIS_ED", "Sistema de climatización multizona por expansión directa", 81},
    {"SIS_CD", "Sistema de climatización multizona por conductos", 82},
    {"SIS_ACS", "Sistema de agua caliente sanitaria", 85},
    {"SIS_Mixto", "Sistema mixto de calefacción y agua caliente sanitaria", 86},
    {"SIS_ED2", "Sistema de climatización multizona por expansión directa 2", 83},
    {"SIS_CD2", "Sistema de climatización multizona por conductos 2", 84}};

// The pictures of the trees, by image index: a letter on a colour of its
// family (factors green, equipment warm, terminal units violet, systems
// and zones blue, demands cyan).
QIcon iconoEditor(int indice) {
  struct Dibujo {
    int indice;
    const char* letra;
    QColor color;
  };
  // Built on the first call and kept for later ones. An index may be absent here, since the loop
  // below simply finds nothing for it.
  static const Dibujo kDibujos[] = {
      {1, "C", QColor(214, 110, 40)},  {3, "E", QColor(150, 120, 90)},  {6, "S", QColor(40, 90, 170)},
      {7, "1", QColor(60, 150, 70)},   {8, "2", QColor(60, 150, 70)},   {9, "Z", QColor(90, 140, 200)},
      {10, "3", QColor(60, 150, 70)},  {11, "U", QColor(130, 80, 160)}, {13, "~", QColor(60, 150, 70)},
      {14, "A", QColor(40, 150, 170)}, {15, "W", QColor(200, 140, 40)}, {16, "F", QColor(70, 130, 200)},
      {18, "G", QColor(128, 128, 128)}, {19, "B", QColor(200, 90, 60)}, {20, "C", QColor(214, 110, 40)},
      {21, "X", QColor(110, 110, 160)}, {23, "J", QColor(200, 60, 60)}, {28, "A", QColor(90, 120, 190)},
      {29, "D", QColor(40, 160, 190)}, {30, "I", QColor(130, 80, 160)}, {31, "X", QColor(110, 110, 160)},
      {32, "i", QColor(130, 80, 160)}, {33, "J", QColor(200, 60, 60)},  {34, "H", QColor(130, 80, 160)}};
  for (const Dibujo& d : kDibujos)
    if (d.indice == indice)
      return formularios::dibujarFicha({d.color, QString::fromUtf8(d.letra), 140, 11, Qt::white});
  // An unknown index, such as the -1 that a NodoHVAC has by default, gives an empty icon and the
  // node shows text alone.
  return {};
}

// Passing the tree to the constructor appends the item at the top level and makes the tree its
// owner.
QTreeWidgetItem* nodoSuperior(QTreeWidget* arbol, const char* texto) {
  auto* n = new QTreeWidgetItem(arbol, QStringList{QString::fromUtf8(texto)});
  return n;
}

// Depth in the tree, counted by climbing to the root: a top node gives 0, its child 1, a
// grandchild 2, and a null pointer -1.
int nivel(const QTreeWidgetItem* n) {
  int k = -1;
  for (; n; n = n->parent()) ++k;
  return k;
}

}  // namespace

// The controller may be null; the handlers here test it before each use. The order inside matters:
// panels first, then what fills them, then the top nodes, and the signals last.
TFormVentanaSistemas::TFormVentanaSistemas(QWidget* propietario, vistaGeneral* c)
    : QWidget(propietario), controlador(c) {
  setObjectName("TFormVentanaSistemas");
  setWindowTitle("Sistemas");
  resize(931, 644);
  auto* principal = new QHBoxLayout(this);

  // Left: the two trees.
  auto* PanelArbol = new QWidget(this);
  PanelArbol->setObjectName("PanelArbol");
  PanelArbol->setFixedWidth(377);
  auto* izquierda = new QVBoxLayout(PanelArbol);
  izquierda->setContentsMargins(0, 0, 0, 0);
  CompletarSistemasReferencia = new QTabWidget(PanelArbol);
  CompletarSistemasReferencia->setObjectName("CompletarSistemasReferencia");
  izquierda->addWidget(CompletarSistemasReferencia);
  // The page is made without a parent because addTab takes it over. Editing is switched off so
  // that a double click cannot rename a node.
  auto arbol = [this](const char* pagina, const char* caption, const char* nombre) {
    auto* p = new QWidget;
    p->setObjectName(pagina);
    auto* l = new QVBoxLayout(p);
    auto* t = new QTreeWidget(p);
    t->setObjectName(nombre);
    t->setHeaderHidden(true);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(t);
    CompletarSistemasReferencia->addTab(p, QString::fromUtf8(caption));
    return t;
  };
  tvBaseDatos = arbol("PestanaBD", "Base de Datos", "tvBaseDatos");
  tvProyecto = arbol("PestanaPR", "Proyecto", "tvProyecto");
  principal->addWidget(PanelArbol);

  // Right: the run-time controls' host, then the panels.
  auto* desplazable = new QScrollArea(this);
  desplazable->setWidgetResizable(true);
  auto* derecha = new QWidget;
  derecha->setObjectName("PanelDerecho");
  auto* columna = new QVBoxLayout(derecha);
  // Kept as a member because recogerListas later puts the list panels back into this layout by
  // position.
  columnaDerecha = columna;
  PanelControles = new QWidget(derecha);
  PanelControles->setObjectName("PanelControles");
  columna->addWidget(PanelControles);
  // Each panel starts hidden and has a QVBoxLayout, which later code reaches with a static_cast;
  // another kind of layout here would break those casts.
  auto anadirPanel = [&](const char* nombre) {
    auto* p = new QFrame(derecha);
    p->setObjectName(nombre);
    p->setFrameShape(QFrame::StyledPanel);
    auto* l = new QVBoxLayout(p);
    for (const TituloPanel& t : kTitulos)
      if (std::string(t.panel) == nombre) {
        auto* titulo = new QLabel(QString::fromUtf8(t.titulo), p);
        QFont f = titulo->font();
        f.setBold(true);
        titulo->setFont(f);
        l->addWidget(titulo);
      }
    p->hide();
    paneles[nombre] = p;
    columna->addWidget(p);
  };
  // These go first so that the three list panels take places 1 to 3 of the column, right after
  // PanelControles at 0. recogerListas counts on those places.
  for (const char* p : kPanelesSistema) anadirPanel(p);
  for (const char* p : kPaneles)
    if (!paneles.count(p)) anadirPanel(p);
  // Takes up the spare height, so that the visible panels stay at the top instead of being
  // stretched.
  columna->addStretch(1);
  PanelSistemaPie = paneles["PanelSistemaPie"];
  BitBtn7 = new QPushButton("Aceptar", PanelSistemaPie);
  BitBtn7->setObjectName("BitBtn7");
  auto* pie = static_cast<QVBoxLayout*>(PanelSistemaPie->layout());
  pie->addWidget(BitBtn7, 0, Qt::AlignRight);
  // These calls look panels up in the map by name, so they can run only after the two loops above
  // have filled it.
  crearListas();
  crearPanelesObjeto();
  crearPanelesFactores();
  // Done once the column has its layout and contents, as QScrollArea expects; from here the scroll
  // area owns the widget.
  desplazable->setWidget(derecha);
  principal->addWidget(desplazable, 1);

  // The trees' top nodes.
  nodoFactoresBD = nodoSuperior(tvBaseDatos, "Factores de Corrección");
  nodoUnidadesBD = nodoSuperior(tvBaseDatos, "Unidades Terminales");
  nodoEquiposBD = nodoSuperior(tvBaseDatos, "Equipos");
  // The project branches follow the order of kRamasProyecto. The pointers stay valid for the life
  // of the window, because a refill replaces only the children of these nodes.
  nodoDemandasPR = nodoSuperior(tvProyecto, "Demandas ACS");
  nodoUnidadesPR = nodoSuperior(tvProyecto, "Unidades Terminales");
  nodoEquiposPR = nodoSuperior(tvProyecto, "Equipos");
  nodoSistemasPR = nodoSuperior(tvProyecto, "Sistemas");
  nodoFactoresPR = nodoSuperior(tvProyecto, "Factores de Corrección");
  // Opens on the project tree. It comes before currentChanged is connected below, so this change
  // of tab does not call the controller while the window is still being built.
  CompletarSistemasReferencia->setCurrentIndex(1);

  crearMenus();

  connect(tvBaseDatos, &QTreeWidget::itemClicked, this, [this] { tvBaseDatosClick(); });
  connect(tvProyecto, &QTreeWidget::itemClicked, this, [this] { tvProyectoClick(); });
  // A tree view receives its mouse events through its viewport, so a filter on the tree itself
  // would not see the button release.
  tvProyecto->viewport()->installEventFilter(this);
  // A panel belongs to a node of the tree being left, so a change of tab hides what is shown.
  connect(CompletarSistemasReferencia, &QTabWidget::currentChanged, this, [this] {
    if (controlador) controlador->ocultarPaneles();
  });
  connect(BitBtn7, &QPushButton::clicked, this, [this] { AceptarClick(); });
}

// Only watches the release and lets it go on, so the tree still does its own handling of the
// click.
bool TFormVentanaSistemas::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvProyecto->viewport() && evento->type() == QEvent::MouseButtonRelease) {
    auto* m = static_cast<QMouseEvent*>(evento);
    tvProyectoMouseUp(m->button(), m->pos());
  }
  return QWidget::eventFilter(objeto, evento);
}

// Uses find rather than the map's operator[], which would add a null entry for an unknown name.
// Such a name gives null.
QWidget* TFormVentanaSistemas::panel(const std::string& nombre) const {
  const auto p = paneles.find(nombre);
  return p == paneles.end() ? nullptr : p->second;
}

// findChild also searches the submenus, so an entry such as AnadirEQ_Caldera is found through
// MenuEquiposPR. The first match wins, which is why names should differ across the five menus.
QAction* TFormVentanaSistemas::accion(const std::string& nombre) const {
  for (QMenu* m : {MenuSistemaPR, MenuEquiposPR, MenuTablasPR, MenuTerminalesPR, MenudemandaACSPR})
    if (auto* a = m->findChild<QAction*>(QString::fromStdString(nombre))) return a;
  return nullptr;
}

void TFormVentanaSistemas::marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, true); }

// The object name is more than a label: accion searches by it, and mostrarMenuProyecto reads its
// start to decide when to show the entry.
QAction* TFormVentanaSistemas::anadirAccion(QMenu* menu, const char* nombre, const QString& caption) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(nombre);
  a->setParent(menu);
  return a;
}

// Three routes by panel name. The two choosing panels go to their own handlers; a panel described
// in the object table is left to the controller, by type code, and counts as a change at once; for
// another name, the panel is just shown, with esNuevo set, and nothing is marked as changed yet.
void TFormVentanaSistemas::nuevoObjeto(const char* nombre) {
  if (std::string(nombre) == "PanelElegirTabla") return tabladeComportamiento1Click();
  if (std::string(nombre) == "PanelElegirCurva") return CurvadeComportamiento1Click();
  if (const hvac::PanelObjeto* p = hvac::panelObjetoDeNombre(nombre); p && controlador) {
    controlador->nuevoObjeto(p->tipo);
    marcarCambios();
    return;
  }
  if (controlador) controlador->ocultarPaneles();
  // aceptarPanel hands this flag to the controller, which thus learns that the values are for a
  // new object and not for the selected one.
  esNuevo = true;
  if (QWidget* p = panel(nombre)) p->show();
}

// Makes one context menu for each branch of the project tree. Entries meant for an object node
// must have a name that begins with "Borrar"; others appear on the branch's top node.
void TFormVentanaSistemas::crearMenus() {
  auto submenu = [this](QMenu* menu, const char* nombre, const char* caption) {
    QMenu* s = menu->addMenu(QString::fromUtf8(caption));
    // The submenu and the action that opens it get different names: for "AnadirEquipo" the action
    // keeps that name and the menu becomes "AnadirEquipoMenu", so a search by name is not
    // ambiguous.
    s->setObjectName(QString(nombre) + "Menu");
    s->menuAction()->setObjectName(nombre);
    s->menuAction()->setParent(menu);
    return s;
  };
  // Each delete item: the controller's deletion, then the change flag
  // whatever came of it.
  auto borrar = [this](QMenu* menu, const char* nombre, const char* caption, void (vistaGeneral::*borra)()) {
    connect(anadirAccion(menu, nombre, QString::fromUtf8(caption)), &QAction::triggered, this, [this, borra] {
      if (controlador) (controlador->*borra)();
      marcarCambios();
    });
  };
  auto importar = [&](QMenu* menu, const char* nombre, const char* caption) {
    // The submenu starts without entries; mostrarMenuProyecto asks the controller to fill it each
    // time, before the menu opens.
    QMenu* s = submenu(menu, nombre, caption);
    connect(s->menuAction(), &QAction::triggered, this, [this] { marcarCambios(); });
  };
  auto nuevos = [this](QMenu* s, const auto& items) {
    for (const ItemNuevo& i : items) {
      // The lambda runs long after the loop, so it keeps a copy of this pointer, which refers to a
      // string literal and stays valid.
      const char* p = i.panel;
      connect(anadirAccion(s, i.nombre, QString::fromUtf8(i.caption)), &QAction::triggered, this,
              [this, p] { nuevoObjeto(p); });
    }
  };

  MenuSistemaPR = new QMenu(this);
  MenuSistemaPR->setObjectName("MenuSistemaPR");
  QMenu* sistemas = submenu(MenuSistemaPR, "AnadirSistema", "Añadir Sistema");
  for (const ItemSistema& i : kNuevosSistemas) {
    const std::uint8_t tipo = i.tipo;
    connect(anadirAccion(sistemas, i.nombre, QString::fromUtf8(i.caption)), &QAction::triggered, this,
            [this, tipo] {
              // The result of the controller's call is not looked at: the change flag is raised in
              // either case.
              if (controlador) controlador->nuevoSistema(tipo);
              marcarCambios();
            });
  }
  // Merely opening the submenu sets the flag, before a kind of system is chosen.
  connect(sistemas, &QMenu::aboutToShow, this, [this] { esNuevo = true; });
  borrar(MenuSistemaPR, "BorrarSistema", "Borrar Sistema", &vistaGeneral::borrarSistema);

  MenuEquiposPR = new QMenu(this);
  MenuEquiposPR->setObjectName("MenuEquiposPR");
  nuevos(submenu(MenuEquiposPR, "AnadirEquipo", "Añadir Equipo"), kNuevosEquipos);
  borrar(MenuEquiposPR, "BorrarEquipo", "Borrar Equipo", &vistaGeneral::borrarEquipo);
  importar(MenuEquiposPR, "ImportarEquipo", "Importar Equipo");

  MenuTablasPR = new QMenu(this);
  MenuTablasPR->setObjectName("MenuTablasPR");
  nuevos(submenu(MenuTablasPR, "AnadirTabla", "Añadir Factor de Corrección"), kNuevasTablas);
  borrar(MenuTablasPR, "BorrarTabla", "Borrar Factor de Corrección", &vistaGeneral::borrarFactorCorreccion);
  importar(MenuTablasPR, "ImportarTabla", "Importar Factor de Corrección");

  MenuTerminalesPR = new QMenu(this);
  MenuTerminalesPR->setObjectName("MenuTerminalesPR");
  nuevos(submenu(MenuTerminalesPR, "AnadirUT", "Añadir Unidad Terminal"), kNuevasUnidades);
  borrar(MenuTerminalesPR, "BorrarUT", "Borrar Unidad Terminal", &vistaGeneral::borrarUnidadTerminal);
  importar(MenuTerminalesPR, "ImportarUT", "Importar Unidad Terminal");

  MenudemandaACSPR = new QMenu(this);
  MenudemandaACSPR->setObjectName("MenudemandaACSPR");
  // There is a single kind of demand, so the entry sits directly in the menu instead of in a
  // submenu.
  connect(anadirAccion(MenudemandaACSPR, "AnadirDemandaACS", "Añadir demanda ACS"), &QAction::triggered,
          this, [this] { nuevoObjeto("PaneldemandaACS"); });
  borrar(MenudemandaACSPR, "BorrarDemandaACS", "Borrar demanda ACS", &vistaGeneral::borrarDemandaACS);
}

// Works on the current node, not on the mouse position, so the caller must make the clicked node
// current first. Returns the menu it opened, or null when the node has none.
QMenu* TFormVentanaSistemas::mostrarMenuProyecto(const QPoint& global) {
  QTreeWidgetItem* nodo = tvProyecto->currentItem();
  if (!nodo) return nullptr;
  // The branch is decided by the top ancestor, found by climbing from the node.
  QTreeWidgetItem* superior = nodo;
  while (superior->parent()) superior = superior->parent();
  // The import submenu of the branch, from the database as it is now.
  if (controlador) controlador->rellenarMenuImportar(superior);
  QMenu* menu = superior == nodoSistemasPR    ? MenuSistemaPR
                : superior == nodoEquiposPR   ? MenuEquiposPR
                : superior == nodoFactoresPR  ? MenuTablasPR
                : superior == nodoUnidadesPR  ? MenuTerminalesPR
                : superior == nodoDemandasPR  ? MenudemandaACSPR
                                              : nullptr;
  if (!menu) return nullptr;
  // Object nodes: under a group node, or right under the top node for
  // systems and demands.
  const bool agrupado = superior != nodoSistemasPR && superior != nodoDemandasPR;
  // For example, a piece of equipment lies at level 2 (Equipos, group, object), while a system
  // lies at level 1, right under Sistemas.
  const int n = nivel(nodo);
  const bool esSuperior = n == 0;
  const bool esObjeto = n == (agrupado ? 2 : 1);
  // Group nodes and whatever hangs below an object get no menu.
  if (!esSuperior && !esObjeto) return nullptr;
  // The menus are reused, so each entry is set both ways every time; otherwise one hidden for an
  // earlier node would stay hidden. An object node shows the delete entries, a top node the rest.
  for (QAction* a : menu->actions()) {
    const bool borra = a->objectName().startsWith("Borrar");
    a->setVisible(borra ? esObjeto : esSuperior);
  }
  // popup returns at once without waiting for a choice; the action's own connection does the work
  // later.
  menu->popup(global);
  return menu;
}

void TFormVentanaSistemas::FormActivate() {
  if (controlador) controlador->ocultarPaneles();
}

void TFormVentanaSistemas::tvBaseDatosClick() {
  if (controlador) controlador->mostrarNodoBaseDatos();
}

void TFormVentanaSistemas::tvProyectoClick() {
  if (controlador) controlador->mostrarNodoProyecto();
}

void TFormVentanaSistemas::tvProyectoMouseUp(Qt::MouseButton boton, const QPoint& punto) {
  if (boton != Qt::RightButton) return;
  // A right click on empty space leaves the current node as it was, and the menu is then that
  // node's.
  if (QTreeWidgetItem* nodo = tvProyecto->itemAt(punto)) tvProyecto->setCurrentItem(nodo);
  // The point is in viewport coordinates, so the viewport must map it; the tree's own origin can
  // differ by its frame.
  mostrarMenuProyecto(tvProyecto->viewport()->mapToGlobal(punto));
}

void TFormVentanaSistemas::AceptarClick() {
  if (controlador) controlador->aceptarSistema();
}

// --- List editors of the system panels ---------------------------------------------------------

namespace {

QPushButton* boton(QWidget* padre, const char* nombre, const char* caption) {
  auto* b = new QPushButton(QString::fromUtf8(caption), padre);
  b->setObjectName(nombre);
  return b;
}

QComboBox* eleccion(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setMinimumWidth(200);
  return c;
}

QListWidget* listaNombres(QWidget* padre, const char* nombre) {
  auto* l = new QListWidget(padre);
  l->setObjectName(nombre);
  l->setMinimumHeight(120);
  return l;
}

// The row of the list whose caption is the text; null when none.
QTreeWidgetItem* filaDe(QTreeWidget* lista, const QString& texto) {
  // Column 0 holds the terminal unit, which acts as the key of a row. The comparison is exact,
  // case included.
  for (int i = 0; i < lista->topLevelItemCount(); ++i)
    if (lista->topLevelItem(i)->text(0) == texto) return lista->topLevelItem(i);
  return nullptr;
}

// A choice and a list side by side: the list, then the drop-down list and
// its two buttons under it.
void disponerLista(QWidget* panel, QWidget* lista, const std::vector<QWidget*>& abajo) {
  // The cast relies on the vertical layout that the constructor gives each panel; the list goes in
  // below what that layout already holds.
  auto* l = static_cast<QVBoxLayout*>(panel->layout());
  l->addWidget(lista);
  auto* fila = new QHBoxLayout;
  for (QWidget* w : abajo) fila->addWidget(w);
  fila->addStretch(1);
  l->addLayout(fila);
}

}  // namespace

// Builds three editors inside panels that already exist. The first pairs a terminal unit with a
// zone in two columns; the other two are plain lists of names that share the same helpers. The
// drop-down lists start empty here.
void TFormVentanaSistemas::crearListas() {
  QWidget* multizona = paneles["PanelSISMultizona"];
  ListaTerminales = new QTreeWidget(multizona);
  ListaTerminales->setObjectName("ListaTerminales");
  ListaTerminales->setHeaderLabels({"Terminales", "Zonas"});
  ListaTerminales->setColumnWidth(0, 214);
  ListaTerminales->setColumnWidth(1, 215);
  ListaTerminales->setRootIsDecorated(false);
  // Lets several rows be selected, which Button5Click then deletes together.
  ListaTerminales->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListaTerminales->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListaTerminales->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListaTerminales->setMinimumHeight(140);
  ListaTerminales->setMinimumWidth(440);
  Terminales = eleccion(multizona, "Terminales");
  Zonas = eleccion(multizona, "Zonas");
  AnadirTerminalZona = boton(multizona, "AnadirTerminalZona", "Agregar");
  Button9 = boton(multizona, "Button9", "Actualizar");
  Button5 = boton(multizona, "Button5", "Borrar");
  auto* l = static_cast<QVBoxLayout*>(multizona->layout());
  l->addWidget(ListaTerminales);
  auto* elegir = new QGridLayout;
  elegir->addWidget(new QLabel("Terminal", multizona), 0, 0);
  elegir->addWidget(Terminales, 0, 1);
  elegir->addWidget(new QLabel("Zona", multizona), 1, 0);
  elegir->addWidget(Zonas, 1, 1);
  elegir->setColumnStretch(2, 1);
  l->addLayout(elegir);
  auto* botones = new QHBoxLayout;
  for (QWidget* b : {AnadirTerminalZona, Button9, Button5}) botones->addWidget(b);
  botones->addStretch(1);
  l->addLayout(botones);

  QWidget* demandas = paneles["PanelDemandas"];
  ListaDemandas = listaNombres(demandas, "ListaDemandas");
  Demandas = eleccion(demandas, "Demandas");
  Agregar = boton(demandas, "Agregar", "Agregar");
  Borrar = boton(demandas, "Borrar", "Borrar");
  disponerLista(demandas, ListaDemandas, {Demandas, Agregar, Borrar});

  QWidget* calderas = paneles["PanelCalderas"];
  ListaCalderas = listaNombres(calderas, "ListaCalderas");
  Calderas = eleccion(calderas, "Calderas");
  AceptarCalder = boton(calderas, "AceptarCalder", "Agregar");
  BorrarCalder = boton(calderas, "BorrarCalder", "Borrar");
  disponerLista(calderas, ListaCalderas, {Calderas, AceptarCalder, BorrarCalder});

  connect(AnadirTerminalZona, &QPushButton::clicked, this, [this] { AnadirTerminalZonaClick(); });
  connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(ListaTerminales, &QTreeWidget::itemClicked, this, [this] { ListaTerminalesClick(); });
  connect(Agregar, &QPushButton::clicked, this, [this] { AgregarClick(); });
  connect(Borrar, &QPushButton::clicked, this, [this] { BorrarClick(); });
  connect(ListaDemandas, &QListWidget::itemClicked, this, [this] { ListaDemandasClick(); });
  connect(AceptarCalder, &QPushButton::clicked, this, [this] { AceptarCalderClick(); });
  connect(BorrarCalder, &QPushButton::clicked, this, [this] { BorrarCalderClick(); });
  connect(ListaCalderas, &QListWidget::itemClicked, this, [this] { ListaCalderasClick(); });
}

// Keeps one row per terminal unit. Only the terminal is compared, so the same zone may stand in
// several rows.
void TFormVentanaSistemas::AnadirTerminalZonaClick() {
  const QString terminal = Terminales->currentText(), zona = Zonas->currentText();
  if (filaDe(ListaTerminales, terminal)) {
    plataforma::mostrarMensaje("Ya existe ese terminal", "Información");
    return;
  }
  if (terminal.isEmpty() || zona.isEmpty()) {
    plataforma::mostrarMensaje("Debe completar todos los campos", "Información");
    return;
  }
  new QTreeWidgetItem(ListaTerminales, QStringList{terminal, zona});
  // Clears both choices, so a second click at once adds nothing and asks for the fields to be
  // completed.
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

// Gives a listed terminal another zone. The terminal is the key, so it cannot be changed here; if
// it has no row, only the choices are cleared.
void TFormVentanaSistemas::Button9Click() {
  if (QTreeWidgetItem* fila = filaDe(ListaTerminales, Terminales->currentText()))
    fila->setText(1, Zonas->currentText());
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

void TFormVentanaSistemas::Button5Click() {
  // selectedItems returns a list of its own, so deleting rows does not disturb the loop; the
  // destructor of a row takes it out of the tree.
  for (QTreeWidgetItem* fila : ListaTerminales->selectedItems()) delete fila;
  Terminales->setCurrentIndex(-1);
  Zonas->setCurrentIndex(-1);
}

void TFormVentanaSistemas::ListaTerminalesClick() {
  QTreeWidgetItem* fila = ListaTerminales->currentItem();
  // A Ctrl click can deselect the row and still leave it current; the choices are then left as
  // they are.
  if (!fila || !fila->isSelected()) return;
  // Copies the row into the drop-down lists, ready to be updated. A name that is no longer offered
  // gives -1, which leaves that choice empty.
  Terminales->setCurrentIndex(Terminales->findText(fila->text(0), Qt::MatchExactly));
  Zonas->setCurrentIndex(Zonas->findText(fila->text(1), Qt::MatchExactly));
}

// Inserts at the sorted place, which requires the list to be sorted already. An exact duplicate is
// ignored, but two names that differ in case both stay.
void TFormVentanaSistemas::anadirOrdenado(QListWidget* lista, const QString& texto) {
  if (!lista->findItems(texto, Qt::MatchExactly).isEmpty()) return;
  auto antes = [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    // Names equal but for case are ordered by exact comparison, so their order does not depend on
    // which was added first.
    return c != 0 ? c < 0 : a < b;
  };
  // With "Acumulador" and "caldera" listed, "Bomba" passes the first, stops before the second and
  // goes in at 1. A name that comes after the rest ends at count(), which appends it.
  int i = 0;
  while (i < lista->count() && !antes(texto, lista->item(i)->text())) ++i;
  lista->insertItem(i, texto);
}

namespace {

void agregarEleccion(QListWidget* lista, QComboBox* eleccion) {
  const QString texto = eleccion->currentText();
  // The duplicate test is made here too, so that a refused name stays chosen; the choice is
  // cleared only when something was added.
  if (texto.isEmpty() || !lista->findItems(texto, Qt::MatchExactly).isEmpty()) return;
  TFormVentanaSistemas::anadirOrdenado(lista, texto);
  eleccion->setCurrentIndex(-1);
}

void borrarElegido(QListWidget* lista, QComboBox* eleccion) {
  // Deleting a list item also removes it from its list. With nothing selected, only the choice is
  // cleared.
  for (QListWidgetItem* e : lista->selectedItems()) delete e;
  eleccion->setCurrentIndex(-1);
}

// The counterpart of agregarEleccion: shows the clicked name in the drop-down list, or no choice
// when it is not offered there.
void elegirDeLista(QListWidget* lista, QComboBox* eleccion) {
  if (QListWidgetItem* e = lista->currentItem())
    eleccion->setCurrentIndex(eleccion->findText(e->text(), Qt::MatchExactly));
}

}  // namespace

void TFormVentanaSistemas::AgregarClick() { agregarEleccion(ListaDemandas, Demandas); }
void TFormVentanaSistemas::BorrarClick() { borrarElegido(ListaDemandas, Demandas); }
void TFormVentanaSistemas::ListaDemandasClick() { elegirDeLista(ListaDemandas, Demandas); }
void TFormVentanaSistemas::AceptarCalderClick() { agregarEleccion(ListaCalderas, Calderas); }
void TFormVentanaSistemas::BorrarCalderClick() { borrarElegido(ListaCalderas, Calderas); }
void TFormVentanaSistemas::ListaCalderasClick() { elegirDeLista(ListaCalderas, Calderas); }

namespace {

// The list panels, each with the caption of the tab sheet that holds it.
struct PanelDePestana {
  const char* panel;
  const char* pestana;
};
// The order is that of the list panels in the right column, since recogerListas derives each one's
// place from its position here. The captions must equal the tab texts exactly, or the panel is not
// moved.
constexpr PanelDePestana kListasEnPestanas[] = {{"PanelSISMultizona", "Unidades Terminales"},
                                                {"PanelDemandas", "Demandas de ACS"},
                                                {"PanelCalderas", "Equipos"}};

}  // namespace

// Moves the list panels into the tab sheets with the matching captions. They keep their entries in
// the panel map, so the rest of the code reaches them as before. recogerListas must bring them
// back before the sheets are destroyed, since a sheet deletes its child widgets.
void TFormVentanaSistemas::alojarListas(QTabWidget* pagina) {
  if (!pagina) return;
  for (int i = 0; i < pagina->count(); ++i)
    for (const PanelDePestana& p : kListasEnPestanas) {
      if (pagina->tabText(i) != QString::fromUtf8(p.pestana)) continue;
      QWidget* hoja = pagina->widget(i);
      QWidget* lista = paneles[p.panel];
      // A change of parent can alter visibility, so the state is noted first and restored
      // afterwards. isHidden tells whether the panel itself was hidden; isVisible would also be
      // false merely because its tab is not the current one.
      const bool oculto = lista->isHidden();
      // A sheet that already has a layout keeps it, as a widget can have only one.
      if (!hoja->layout()) new QVBoxLayout(hoja);
      hoja->layout()->addWidget(lista);
      lista->setVisible(!oculto);
    }
}

void TFormVentanaSistemas::recogerListas() {
  // Back to their places after PanelControles, in the column's order.
  int lugar = 1;
  for (const PanelDePestana& p : kListasEnPestanas) {
    QWidget* lista = paneles[p.panel];
    // Panels still in the column share the parent of PanelControles; only those moved elsewhere
    // are put back.
    if (lista->parentWidget() != PanelControles->parentWidget()) {
      const bool oculto = lista->isHidden();
      columnaDerecha->insertWidget(lugar, lista);
      lista->setVisible(!oculto);
    }
    // Counts panels that did not move too. If only PanelDemandas was away, it returns at 2, after
    // PanelControles at 0 and PanelSISMultizona at 1.
    ++lugar;
  }
}

// --- Object panels --------------------------------------------------------------------------------

void TFormVentanaSistemas::crearPanelesObjeto() {
  // Builds the contents of each object panel from its table entry: a name row, a grid of fields
  // and the accept button. The panel named by the entry must already be in the map, because the
  // lookup here would otherwise give a null widget.
  for (const hvac::PanelObjeto& p : hvac::kPanelesObjeto) {
    QWidget* panel = paneles[p.panel];
    auto* l = static_cast<QVBoxLayout*>(panel->layout());
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel("Nombre", panel));
    auto* nombre = new QLineEdit(panel);
    nombre->setObjectName(p.nombre);
    nombre->setMinimumWidth(220);
    fila->addWidget(nombre);
    fila->addStretch(1);
    l->addLayout(fila);
    // Two tabs are made only when at least one field is marked advanced; otherwise the fields go
    // straight into the panel.
    const bool paginas = std::any_of(p.campos.begin(), p.campos.end(), [](const hvac::CampoPanel& c) { return c.avanzado; });
    QWidget* basica = panel;
    QWidget* avanzada = nullptr;
    QTabWidget* pagina = nullptr;
    if (paginas) {
      pagina = new QTabWidget(panel);
      basica = new QWidget;
      avanzada = new QWidget;
      if (p.pestanaAvanzada) avanzada->setObjectName(p.pestanaAvanzada);
      pagina->addTab(basica, QString::fromUtf8("Propiedades básicas"));
      pagina->addTab(avanzada, QString::fromUtf8("Propiedades avanzadas"));
      l->addWidget(pagina);
    }
    std::map<QWidget*, QGridLayout*> rejillas;
    auto rejilla = [&](QWidget* hoja) {
      // A reference into the map, so the grid made below is stored there and the next field of the
      // same sheet reuses it.
      QGridLayout*& g = rejillas[hoja];
      if (!g) {
        g = new QGridLayout;
        g->setColumnStretch(3, 1);
        // In the panel itself the grid comes between the name row and the button; a tab sheet
        // needs a layout of its own, with a stretch that keeps the fields at the top.
        if (hoja == panel) l->addLayout(g);
        else {
          auto* v = new QVBoxLayout(hoja);
          v->addLayout(g);
          v->addStretch(1);
        }
      }
      return g;
    };
    for (const hvac::CampoPanel& c : p.campos) {
      using F = hvac::CampoPanel::Forma;
      QWidget* hoja = c.avanzado ? avanzada : basica;
      QWidget* e = nullptr;
      switch (c.forma) {
        case F::Texto:
        case F::Oculto: e = new QLineEdit(hoja); break;
        case F::Factor:
        case F::Energia:
        case F::EnergiaTexto: {
          auto* combo = new QComboBox(hoja);
          // Of the three forms that share this branch, only EnergiaTexto also accepts typed text.
          combo->setEditable(c.forma == F::EnergiaTexto);
          combo->setMinimumWidth(200);
          e = combo;
          break;
        }
        case F::SiNo: {
          // The radio buttons sit in a container that will bear the control's name. "Si" and "No"
          // repeat in each such field, so a search must go through the container first, as
          // siguiendoSi does.
          e = new QWidget(hoja);
          auto* fila = new QHBoxLayout(e);
          fila->setContentsMargins(0, 0, 0, 0);
          auto* grupo = new QButtonGroup(e);
          for (const char* opcion : {"Si", "No"}) {
            auto* r = new QRadioButton(opcion, e);
            r->setObjectName(opcion);
            grupo->addButton(r);
            fila->addWidget(r);
          }
          fila->addStretch(1);
          break;
        }
      }
      e->setObjectName(c.control);
      // A hidden field still exists and can be found by its object name, but takes no row, label
      // or unit.
      if (c.forma == F::Oculto) {
        e->hide();
        continue;
      }
      QGridLayout* g = rejilla(hoja);
      // Read once, before the label goes in: adding the label raises rowCount, and the field would
      // then land one row lower. An empty grid already reports 1, so the first field stands in row
      // 1.
      const int r = g->rowCount();
      g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), hoja), r, 0);
      g->addWidget(e, r, 1);
      if (c.unidad) g->addWidget(new QLabel(QString::fromUtf8(c.unidad), hoja), r, 2);
    }
    // Only this type code has the two yes/no groups that enable an edit. Both buttons are
    // connected, so one switch runs the handler twice; it reads the state afresh each time, and
    // the last run settles it.
    if (p.tipo == 75)
      for (auto [grupo, manejador] : {std::pair{"Ren_sumCal", &TFormVentanaSistemas::Ren_sumCalClick},
                                      std::pair{"Ren_sumRef", &TFormVentanaSistemas::Ren_sumRefClick}})
        for (auto* r : panel->findChild<QWidget*>(grupo)->findChildren<QRadioButton*>())
          connect(r, &QRadioButton::toggled, this, manejador);
    // The tank opens on its set points.
    if (pagina && p.tipo == 77) pagina->setCurrentIndex(1);
    auto* aceptar = new QPushButton("Aceptar", panel);
    aceptar->setObjectName(p.boton);
    l->addWidget(aceptar, 0, Qt::AlignRight);
    // The lambda outlives the loop, so it holds a pointer to the entry in the table, not to
    // something local.
    const hvac::PanelObjeto* kind = &p;
    // The same button imports while the panel shows a database object.
    connect(aceptar, &QPushButton::clicked, this, [this, kind, aceptar] {
      // The button's caption is the mode switch: changing the text "Importar" in one place only
      // would make the button accept instead of import.
      if (aceptar->text() != "Importar") {
        aceptarPanel(*kind);
      } else if (controlador) {
        controlador->importarSeleccionado(*kind);
        marcarCambios();
      }
    });
  }
}

namespace {

// An edit of the panel enabled exactly while its group shows "Si".
void siguiendoSi(QWidget* panel, const char* grupo, const char* edicion) {
  // Neither lookup is tested for null, so both names must match controls that crearPanelesObjeto
  // made. With neither button checked the edit is disabled.
  panel->findChild<QLineEdit*>(edicion)->setEnabled(
      panel->findChild<QWidget*>(grupo)->findChild<QRadioButton*>("Si")->isChecked());
}

}  // namespace

void TFormVentanaSistemas::Ren_sumCalClick() { siguiendoSi(paneles["PanelEQ_RendimientoCte"], "Ren_sumCal", "Ren_renCal"); }
void TFormVentanaSistemas::Ren_sumRefClick() { siguiendoSi(paneles["PanelEQ_RendimientoCte"], "Ren_sumRef", "Ren_renRef"); }

// Common end of the accept buttons. Without a controller nothing happens, and the change flag
// stays as it was.
void TFormVentanaSistemas::aceptarPanel(const hvac::PanelObjeto& p) {
  if (!controlador) return;
  // esNuevo tells creation from update, and nombreSeleccionado is the name of the object selected
  // in the tree, needed when an existing one is changed.
  controlador->aceptarObjeto(p, esNuevo, nombreSeleccionado);
  // The terminal units' panels close whatever came of it; the demand's
  // stays open on a refusal, with the tree rebuilt; the tank's stays.
  if (p.lista == hvac::ListaPanel::Unidades) {
    controlador->cargarArbolProyecto();
    controlador->ocultarPaneles();
  } else if (p.lista == hvac::ListaPanel::Demandas) {
    controlador->cargarArbolProyecto();
  }
  marcarCambios();
}

// These handlers do the same as the panels' accept buttons, by type code. The pointer is used
// without a test, so each of the five codes must have an entry in the object table.
void TFormVentanaSistemas::AceptarUT_AguaCalienteClick() { aceptarPanel(*hvac::panelObjeto(87)); }
void TFormVentanaSistemas::UT_imp_AceptarClick() { aceptarPanel(*hvac::panelObjeto(88)); }
void TFormVentanaSistemas::UTED_AceptarClick() { aceptarPanel(*hvac::panelObjeto(89)); }
void TFormVentanaSistemas::Acu_AceptarClick() { aceptarPanel(*hvac::panelObjeto(77)); }
void TFormVentanaSistemas::Button8Click() { aceptarPanel(*hvac::panelObjeto(90)); }

// --- Trees (the controller's fill) --------------------------------------------------------------

namespace {

// Qt leaves the roles from UserRole upwards to the program, so these two values do not collide
// with the text, icon or colour of the item.
constexpr int kRolImagen = Qt::UserRole + 1;
constexpr int kRolAtenuado = Qt::UserRole + 2;

void anadirNodos(QTreeWidgetItem* padre, const std::vector<hvac::NodoHVAC>& nodos) {
  for (const hvac::NodoHVAC& n : nodos) {
    auto* item = new QTreeWidgetItem(padre, QStringList{QString::fromStdString(n.texto)});
    // The index and the dimmed mark are stored besides being drawn, because imagenNodo and
    // esAtenuado read them back from the item.
    item->setData(0, kRolImagen, n.imagen);
    item->setData(0, kRolAtenuado, n.atenuado);
    QIcon icono = iconoEditor(n.imagen);
    if (n.atenuado) {
      // Dimmed: the picture and the text drawn as disabled.
      icono = QIcon(icono.pixmap(16, 16, QIcon::Disabled));
      item->setForeground(0, QBrush(QColor(150, 150, 150)));
    }
    item->setIcon(0, icono);
    // Goes down through the children before this item is opened. setExpanded works only for an
    // item that is already in a tree, so the parent passed in must be in one.
    anadirNodos(item, n.hijos);
    item->setExpanded(n.expandido);
  }
}

void rellenar(QTreeWidgetItem* superior, const std::vector<hvac::NodoHVAC>& nodos) {
  // takeChildren detaches the children first and leaves them to the caller, which has to delete
  // them; each takes its own subtree along. Pointers to the old child items are invalid after
  // this, while the top node itself survives.
  for (QTreeWidgetItem* h : superior->takeChildren()) delete h;
  anadirNodos(superior, nodos);
}

}  // namespace

int TFormVentanaSistemas::imagenNodo(const QTreeWidgetItem* nodo) {
  // A null node gives -1. The top nodes never have an index stored, so they give 0.
  return nodo ? nodo->data(0, kRolImagen).toInt() : -1;
}

bool TFormVentanaSistemas::esAtenuado(const QTreeWidgetItem* nodo) {
  return nodo && nodo->data(0, kRolAtenuado).toBool();
}

void TFormVentanaSistemas::rellenarBaseDatos(const std::vector<std::vector<hvac::NodoHVAC>>& ramas) {
  // The order must be that of kRamasBaseDatos, since branches and nodes are paired by position
  // alone.
  QTreeWidgetItem* superiores[] = {nodoFactoresBD, nodoUnidadesBD, nodoEquiposBD};
  // With fewer branches than nodes, the remaining nodes keep their old children; extra branches
  // are ignored.
  for (std::size_t i = 0; i < 3 && i < ramas.size(); ++i) {
    rellenar(superiores[i], ramas[i]);
    superiores[i]->setExpanded(true);
  }
  tvBaseDatos->update();
}

void TFormVentanaSistemas::rellenarProyecto(const std::vector<std::vector<hvac::NodoHVAC>>& ramas) {
  // Same order as kRamasProyecto, which differs from the database tree: the demands come first and
  // the factors last.
  QTreeWidgetItem* superiores[] = {nodoDemandasPR, nodoUnidadesPR, nodoEquiposPR, nodoSistemasPR,
                                   nodoFactoresPR};
  for (std::size_t i = 0; i < 5 && i < ramas.size(); ++i) {
    // Noted before the refill, because a node that loses its children may not stay open. Each top
    // node thus keeps the state the user left it in, while the nodes below take theirs from the
    // data; the database tree opens its branches instead.
    const bool abierto = superiores[i]->isExpanded();
    rellenar(superiores[i], ramas[i]);
    superiores[i]->setExpanded(abierto);
  }
  tvProyecto->update();
}
