/*
 * Builds the operating-conditions window: a tree with the building, its floors and spaces and the
 * project's conditions, beside pages that show one condition. Choosing a node loads the condition
 * that applies to it; accepting writes the pages into an existing or new condition and assigns its
 * name to the selected building or space. The condition loaded, the one the pages were filled from
 * and the one accepting writes to are tracked separately and may differ. The loaded one belongs to
 * the window only while condicionPropia is set. The last class hosts this form in the program's
 * work area.
 */
#include "editors/conditions/TforVentanaAsignarPropiedades.h"

#include <map>
#include <vector>

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "editors/VentanaHorarios.h"
#include "editors/conditions/FormularioCondicion.h"
#include "editors/conditions/TforDescripcionCondicion.h"
#include "editors/dialogos/ControlesElemento.h"
#include "library/bdLibreria.h"
#include "platform/qt/VentanasHijas.h"
#include "model/building/Edificio.h"
#include "model/building/NombresEdificio.h"
#include "model/building/Planta.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "platform/qt/Fichas.h"

namespace {

constexpr const char* kTextoEdificio = "Edificio";
constexpr const char* kTextoCondiciones = "Condiciones operacionales";
// Choosing this item makes desglosar create a new description. It must equal the text that the
// page filling adds to the breakdown lists.
constexpr const char* kDefinidoPorUsuario = "Definido por usuario";
// The picture number is kept as data beside the icon, because a number cannot be read back from
// the icon.
constexpr int kRolImagen = Qt::UserRole + 1;

// An empty text and the word "Ninguno" both mean that no condition is assigned.
bool nombraCondicion(const std::string& t) { return !t.empty() && t != "Ninguno"; }

// A null object gives an empty text, which the callers then treat as no condition named.
std::string texto(ObjetoBase* o, const char* atributo) { return o ? controles::texto(*o, atributo) : std::string(); }

std::string textoDe(const QTreeWidgetItem* nodo) { return nodo ? nodo->text(0).toStdString() : std::string(); }

// A missing list, an unknown name and an item of another type all give null, so callers have a
// single case to test.
CondicionOperacion* condicionDe(bdCondicionOperacion* lista, const std::string& nombre) {
  return lista ? dynamic_cast<CondicionOperacion*>(lista->dameItem(nombre)) : nullptr;
}

// The pictures of the tree, one tile of its own colour and letter per node
// kind.
std::map<int, QIcon> dibujarImagenes() {
  struct Tile {
    int imagen;
    QColor color;
    const char* letra;
  };
  const Tile tiles[] = {
      {TforVentanaAsignarPropiedades::kPlanta, QColor(150, 150, 150), "P"},
      {TforVentanaAsignarPropiedades::kEspacio, QColor(190, 190, 190), "E"},
      {TforVentanaAsignarPropiedades::kRaizCondiciones, QColor(200, 140, 40), "C"},
      {TforVentanaAsignarPropiedades::kEdificio, QColor(60, 110, 190), "B"},
      {TforVentanaAsignarPropiedades::kEspacioConCondicion, QColor(40, 150, 70), "E"},
      {TforVentanaAsignarPropiedades::kPlantaConCondicion, QColor(30, 120, 60), "P"},
      {TforVentanaAsignarPropiedades::kCondicion, QColor(220, 170, 60), "c"},
  };
  std::map<int, QIcon> imagenes;
  for (const Tile& t : tiles)
    imagenes[t.imagen] = formularios::dibujarFicha({t.color, t.letra, 140, 11, Qt::white});
  return imagenes;
}

template <class T>
T* hacer(QWidget* padre, const char* nombre) {
  auto* w = new T(padre);
  w->setObjectName(nombre);
  return w;
}

QLabel* etiqueta(const char* texto, QWidget* padre, bool negrita = false) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  if (negrita) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = hacer<QPushButton>(padre, nombre);
  b->setText(QString::fromUtf8(texto));
  return b;
}

// Radio buttons exclude those that share their parent, so the parent passed here decides which
// options form a set. Each set needs a box or panel of its own.
QRadioButton* opcion(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = hacer<QRadioButton>(padre, nombre);
  b->setText(QString::fromUtf8(texto));
  return b;
}

QComboBox* lista(QWidget* padre, const char* nombre) {
  auto* c = hacer<QComboBox>(padre, nombre);
  // The width follows a fixed number of characters and not the longest item, so refilling a list
  // with long names does not stretch the page.
  c->setMinimumContentsLength(24);
  c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return c;
}

QLineEdit* edicion(QWidget* padre, const char* nombre) {
  auto* e = hacer<QLineEdit>(padre, nombre);
  e->setMaximumWidth(110);
  return e;
}

// Widgets side by side in one row of the grid, from its first column.
void enFila(QGridLayout* rejilla, int fila, std::initializer_list<QWidget*> controles) {
  int columna = 0;
  for (QWidget* w : controles) rejilla->addWidget(w, fila, columna++);
}

// The two options of a group, each before its edit.
void enPares(QGroupBox& grupo, QRadioButton* a, QLineEdit* edicionA, QRadioButton* b, QLineEdit* edicionB) {
  auto* rejilla = new QGridLayout(&grupo);
  enFila(rejilla, 0, {a, edicionA});
  enFila(rejilla, 1, {b, edicionB});
}

// A combo with the names, the one it showed chosen again when it is still
// among them; no signals: a refill is not the user's choice.
void rellenarConservando(QComboBox& c, const std::vector<std::string>& nombres) {
  const bool bloqueado = c.blockSignals(true);
  const std::string antes = c.currentIndex() < 0 ? std::string() : c.currentText().toStdString();
  // Read before the refill and handed to it, so the list keeps the colour state it had.
  const int estado = controles::estadoDeColor(c);
  controles::rellenarLista(c, nombres, antes, estado);
  c.blockSignals(bloqueado);
}

// Adds decimals until the text converts back to the same float: 12.5 gives "12.50" at the first
// try and 0.125 stops at "0.125". A value too small for nine decimals, such as 1e-12, falls
// through to nine significant digits, which are enough to restore any finite float.
std::string textoExacto(float v) {
  // The shortest text that reads back as the same float.
  for (int d = 2; d <= 9; ++d) {
    std::string t = plataforma::formatoC("%.*f", d, static_cast<double>(v));
    if (static_cast<float>(plataforma::leerDoubleC(t.c_str())) == v) return t;
  }
  return plataforma::formatoC("%.9g", static_cast<double>(v));
}

}  // namespace

// --- Construction --------------------------------------------------------------------------

TforVentanaAsignarPropiedades::TforVentanaAsignarPropiedades(std::function<VentanaHorarios*()> horarios,
                                                             QWidget* propietario)
    : QWidget(propietario), horarios_(std::move(horarios)), ImageListG(dibujarImagenes()) {
  setObjectName("forVentanaAsignarPropiedades");
  setWindowTitle(QString::fromUtf8("Condición operacional"));
  // The order matters: conectar uses the pointers that construir fills, and the option construir
  // checks must not yet run a rule or mark the pages as changed.
  construir();
  conectar();
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  listaDescripciones = bdDescripcionCondicion::dameInstancia();
  listaDescripciones->leerLibreria();
}

// A condition taken from the project's list is left to that list. Only one that the window made,
// or has taken out of the list, is deleted here.
TforVentanaAsignarPropiedades::~TforVentanaAsignarPropiedades() {
  if (condicionPropia) delete condicionActual;
}

// No rule runs during construction, so the states that must hold before a condition is shown, such
// as closed edits and setpoint lists, are set by hand.
void TforVentanaAsignarPropiedades::construir() {
  auto* fondo = new QHBoxLayout(this);
  fondo->setContentsMargins(0, 0, 0, 0);
  Splitter1 = hacer<QSplitter>(this, "Splitter1");
  fondo->addWidget(Splitter1);

  // A widget made with the splitter as its parent joins it at once, so the tree, being created
  // first, becomes the left pane.
  tvGeometria = hacer<QTreeWidget>(Splitter1, "tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setSelectionMode(QAbstractItemView::SingleSelection);
  tvGeometria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The tree is never narrower than 60 pixels.
  tvGeometria->setMinimumWidth(60);
  // Brings the tree's key releases to eventFilter, from where Delete removes a condition.
  tvGeometria->installEventFilter(this);
  // A collapsible pane could still be dragged shut in spite of its minimum width.
  Splitter1->setChildrenCollapsible(false);

  auto* derecha = new QWidget(Splitter1);
  auto* columna = new QVBoxLayout(derecha);
  Panel2 = hacer<QWidget>(derecha, "Panel2");
  auto* fila = new QHBoxLayout(Panel2);
  fila->addWidget(etiqueta("Nombre", Panel2));
  cbNombre = lista(Panel2, "cbNombre");
  cbNombre->setEditable(true);
  // A typed name does not become an item of the box; a condition of that name comes into being
  // only on accepting.
  cbNombre->setInsertPolicy(QComboBox::NoInsert);
  cbNombre->setMinimumContentsLength(40);
  fila->addWidget(cbNombre);
  fila->addStretch();
  columna->addWidget(Panel2);

  pcPagina = hacer<QTabWidget>(derecha, "pcPagina");
  columna->addWidget(pcPagina, 1);
  auto* filaAceptar = new QHBoxLayout;
  btnAceptar = boton(derecha, "btnAceptar", "Aceptar");
  filaAceptar->addStretch();
  filaAceptar->addWidget(btnAceptar);
  columna->addLayout(filaAceptar);
  Splitter1->addWidget(derecha);
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({240, 760});

  // 1. Internal loads.
  tsCargasInternas = hacer<QWidget>(pcPagina, "tsCargasInternas");
  pcPagina->addTab(tsCargasInternas, QString::fromUtf8("Cargas internas "));
  auto* cargas = new QVBoxLayout(tsCargasInternas);
  {
    auto* g = new QGroupBox(QString::fromUtf8("Ocupación"), tsCargasInternas);
    auto* r = new QGridLayout(g);
    cbDescripcionO = lista(g, "cbDescripcionO");
    btnDescripcionO = boton(g, "btnDescripcionO", "Desglose");
    edPotOcu = edicion(g, "edPotOcu");
    edPotOcu->setEnabled(false);
    cbHorarioO = lista(g, "cbHorarioO");
    btnHorarioO = boton(g, "btnHorarioO", "...");
    enFila(r, 0, {etiqueta("Descripción", g), cbDescripcionO, btnDescripcionO});
    enFila(r, 1, {etiqueta("Potencia (W/persona)", g), edPotOcu});
    enFila(r, 2, {etiqueta("Horario", g), cbHorarioO, btnHorarioO});
    gbOcu = hacer<QGroupBox>(g, "gbOcu");
    rbPersonas = opcion(gbOcu, "rbPersonas", "Personas");
    rbAreaPersonas = opcion(gbOcu, "rbAreaPersonas", "Área/Personas");
    edPersonas = edicion(gbOcu, "edPersonas");
    edAreaPersonas = edicion(gbOcu, "edAreaPersonas");
    enPares(*gbOcu, rbPersonas, edPersonas, rbAreaPersonas, edAreaPersonas);
    r->addWidget(gbOcu, 0, 3, 3, 1);
    r->setColumnStretch(4, 1);
    cargas->addWidget(g);
  }
  {
    auto* g = new QGroupBox(QString::fromUtf8("Iluminación"), tsCargasInternas);
    auto* r = new QGridLayout(g);
    cbTipoIluminacion = lista(g, "cbTipoIluminacion");
    cbHorarioI = lista(g, "cbHorarioI");
    btnHorarioI = boton(g, "btnHorarioI", "...");
    enFila(r, 0, {etiqueta("Tipo iluminación", g), cbTipoIluminacion});
    enFila(r, 1, {etiqueta("Horario", g), cbHorarioI, btnHorarioI});
    gbIlu = hacer<QGroupBox>(g, "gbIlu");
    gbIlu->setTitle(QString::fromUtf8("Potencia de iluminación "));
    rbKWIlu = opcion(gbIlu, "rbKWIlu", "kW");
    rbWAreaIlu = opcion(gbIlu, "rbWAreaIlu", "W/Área");
    edKWIlu = edicion(gbIlu, "edKWIlu");
    edWAreaIlu = edicion(gbIlu, "edWAreaIlu");
    enPares(*gbIlu, rbKWIlu, edKWIlu, rbWAreaIlu, edWAreaIlu);
    r->addWidget(gbIlu, 0, 3, 2, 1);
    r->setColumnStretch(4, 1);
    cargas->addWidget(g);
  }
  {
    auto* g = new QGroupBox(QString::fromUtf8("Equipos"), tsCargasInternas);
    auto* r = new QGridLayout(g);
    cbDescripcionE = lista(g, "cbDescripcionE");
    btnDescripcionE = boton(g, "btnDescripcionE", "Desglose");
    lbPotEqu = etiqueta("Potencia (W/m²)", g);
    lbPotEqu->setObjectName("lbPotEqu");
    edPotEqu = edicion(g, "edPotEqu");
    // Hidden, but still filled and read with the rest of the page, so the code that moves the
    // values needs no exception for it.
    lbPotEqu->hide();
    edPotEqu->hide();
    cbHorarioE = lista(g, "cbHorarioE");
    btnHorarioE = boton(g, "btnHorarioE", "...");
    enFila(r, 0, {etiqueta("Descripción", g), cbDescripcionE, btnDescripcionE});
    enFila(r, 1, {lbPotEqu, edPotEqu});
    enFila(r, 2, {etiqueta("Horario", g), cbHorarioE, btnHorarioE});
    gbEqu = hacer<QGroupBox>(g, "gbEqu");
    gbEqu->setTitle(QString::fromUtf8("Potencia de equipos  "));
    rbKWEqu = opcion(gbEqu, "rbKWEqu", "kW");
    rbWAreaEqu = opcion(gbEqu, "rbWAreaEqu", "W/Área");
    edKWEqu = edicion(gbEqu, "edKWEqu");
    edWAreaEqu = edicion(gbEqu, "edWAreaEqu");
    enPares(*gbEqu, rbKWEqu, edKWEqu, rbWAreaEqu, edWAreaEqu);
    r->addWidget(gbEqu, 0, 3, 3, 1);
    r->setColumnStretch(4, 1);
    cargas->addWidget(g);
  }
  cargas->addStretch();

  // 2. Furniture.
  tsMobiliario = hacer<QWidget>(pcPagina, "tsMobiliario");
  pcPagina->addTab(tsMobiliario, QString::fromUtf8("Mobiliario "));
  {
    auto* r = new QGridLayout(tsMobiliario);
    edPeso = edicion(tsMobiliario, "edPeso");
    enFila(r, 0, {etiqueta("Peso", tsMobiliario), edPeso, etiqueta("kg/m²", tsMobiliario)});
    r->setColumnStretch(3, 1);
    r->setRowStretch(1, 1);
  }

  // 3. Ventilation and infiltration.
  tsInfiltracion = hacer<QWidget>(pcPagina, "tsInfiltracion");
  pcPagina->addTab(tsInfiltracion, QString::fromUtf8("Ventilación/ Infiltración "));
  {
    auto* r = new QGridLayout(tsInfiltracion);
    cbMetodo = lista(tsInfiltracion, "cbMetodo");
    enFila(r, 0, {etiqueta("Método", tsInfiltracion), cbMetodo});
    r->addWidget(etiqueta("Ventilación", tsInfiltracion, true), 1, 0, 1, 2);
    auto* panel = new QWidget(tsInfiltracion);
    auto* p = new QGridLayout(panel);
    cbHorarioF = lista(panel, "cbHorarioF");
    Button1 = boton(panel, "Button1", "...");
    rbCaudal = opcion(panel, "rbCaudal", "Caudal");
    rbRenovaciones = opcion(panel, "rbRenovaciones", "Renovaciones hora");
    edCaudal = edicion(panel, "edCaudal");
    edRenovaciones = edicion(panel, "edRenovaciones");
    // Caudal is the starting choice. Its partner's edit is closed by hand because rbCaudalClick is
    // not connected yet.
    rbCaudal->setChecked(true);
    edRenovaciones->setEnabled(false);
    enFila(p, 0, {etiqueta("Horario", panel), cbHorarioF, Button1});
    enFila(p, 1, {rbCaudal, edCaudal, etiqueta("m³/h m²", panel)});
    enFila(p, 2, {rbRenovaciones, edRenovaciones});
    r->addWidget(panel, 2, 0, 1, 3);
    r->setColumnStretch(3, 1);
    r->setRowStretch(3, 1);
  }

  // 4. Solar redistribution.
  tsSolar = hacer<QWidget>(pcPagina, "tsSolar");
  pcPagina->addTab(tsSolar, QString::fromUtf8("Redistribución solar  "));
  {
    auto* r = new QGridLayout(tsSolar);
    edSolar = edicion(tsSolar, "edSolar");
    enFila(r, 0, {etiqueta("Fracción solar", tsSolar), edSolar});
    r->setColumnStretch(2, 1);
    r->setRowStretch(1, 1);
  }

  // 5. Conditioning unit.
  tsTemperaturas = hacer<QWidget>(pcPagina, "tsTemperaturas");
  pcPagina->addTab(tsTemperaturas, QString::fromUtf8("Equipo de acondicionamiento  "));
  {
    auto* r = new QGridLayout(tsTemperaturas);
    cbTipEsp = lista(tsTemperaturas, "cbTipEsp");
    enFila(r, 0, {etiqueta("Tipo de espacio", tsTemperaturas), cbTipEsp});
    // Makes one setpoint row and stores its three widgets in the members passed by reference.
    // Label and list start closed, to be opened by actualizarTipoEspacio; the button is not part
    // of that rule and stays enabled.
    auto consigna = [&](int fila, QLabel*& lb, const char* nlb, const char* texto, QComboBox*& cb, const char* ncb,
                        QPushButton*& b, const char* nb) {
      lb = etiqueta(texto, tsTemperaturas);
      lb->setObjectName(nlb);
      cb = lista(tsTemperaturas, ncb);
      b = boton(tsTemperaturas, nb, "...");
      lb->setEnabled(false);
      cb->setEnabled(false);
      r->addWidget(lb, fila, 0);
      r->addWidget(cb, fila, 1);
      r->addWidget(b, fila, 2);
    };
    consigna(1, lbHorMax, "lbHorMax", "Temperatura de consigna máxima", cbHorMax, "cbHorMax", btnHorMax, "btnHorMax");
    consigna(2, lbHorMin, "lbHorMin", "Temperatura de consigna mínima", cbHorMin, "cbHorMin", btnHorMin, "btnHorMin");
    consigna(3, lbHorFun, "lbHorFun", "Funcionamiento del equipo", cbHorFun, "cbHorFun", btnHorFun, "btnHorFun");
    r->setColumnStretch(3, 1);
    r->setRowStretch(4, 1);
  }

  // 6. Peak load.
  TabSheet2 = hacer<QWidget>(pcPagina, "TabSheet2");
  pcPagina->addTab(TabSheet2, QString::fromUtf8("Carga punta"));
  {
    auto* r = new QVBoxLayout(TabSheet2);
    r->addWidget(etiqueta("Condiciones de Cálculo", TabSheet2, true));
    // The main options and the modes sit in separate panels, so each set excludes only its own
    // members and rbAcondicionado can be checked together with rbMultizona.
    auto* principales = new QWidget(TabSheet2);
    auto* fila = new QHBoxLayout(principales);
    rbAcondicionado = opcion(principales, "rbAcondicionado", "Acondicionado");
    rbNoAcondicionado = opcion(principales, "rbNoAcondicionado", "No acondicionado");
    rbNoHabitable = opcion(principales, "rbNoHabitable", "No habitable");
    // Not offered to the user, yet the filling and the reading of the peak load still handle it
    // along with the other two main options.
    rbNoHabitable->hide();
    fila->addWidget(rbAcondicionado);
    fila->addWidget(rbNoAcondicionado);
    fila->addWidget(rbNoHabitable);
    fila->addStretch();
    r->addWidget(principales);
    pnAcondicionado = hacer<QWidget>(TabSheet2, "pnAcondicionado");
    auto* p = new QGridLayout(pnAcondicionado);
    p->setContentsMargins(24, 0, 0, 0);
    rbMultizona = opcion(pnAcondicionado, "rbMultizona", "Multizona");
    rbTemImp = opcion(pnAcondicionado, "rbTemImp", "Temperatura impuesta");
    rbTemMed = opcion(pnAcondicionado, "rbTemMed", "Temperatura media entre el local y el exterior");
    rbTemMedPon = opcion(pnAcondicionado, "rbTemMedPon", "Temperatura media ponderada entre el local  y el exterior");
    p->addWidget(rbMultizona, 0, 0, 1, 4);
    p->addWidget(rbTemImp, 1, 0, 1, 4);
    lbTemVer = etiqueta("Verano", pnAcondicionado);
    lbTemVer->setObjectName("lbTemVer");
    edTemVer = edicion(pnAcondicionado, "edTemVer");
    lbTemVerC = etiqueta("ºC", pnAcondicionado);
    lbTemVerC->setObjectName("lbTemVerC");
    lbTemInv = etiqueta("Invierno", pnAcondicionado);
    lbTemInv->setObjectName("lbTemInv");
    edTemInv = edicion(pnAcondicionado, "edTemInv");
    lbTemInvC = etiqueta("ºC", pnAcondicionado);
    lbTemInvC->setObjectName("lbTemInvC");
    p->addWidget(lbTemVer, 2, 1);
    p->addWidget(edTemVer, 2, 2);
    p->addWidget(lbTemVerC, 2, 3);
    p->addWidget(lbTemInv, 3, 1);
    p->addWidget(edTemInv, 3, 2);
    p->addWidget(lbTemInvC, 3, 3);
    p->addWidget(rbTemMed, 4, 0, 1, 4);
    p->addWidget(rbTemMedPon, 5, 0, 1, 4);
    p->setColumnMinimumWidth(0, 24);
    p->setColumnStretch(4, 1);
    r->addWidget(pnAcondicionado);
    r->addWidget(etiqueta("Coeficiente de ponderación para fuentes internas", TabSheet2, true));
    auto* ponderacion = new QWidget(TabSheet2);
    auto* q = new QGridLayout(ponderacion);
    edCal = edicion(ponderacion, "edCal");
    edRef = edicion(ponderacion, "edRef");
    enFila(q, 0, {etiqueta("Calefacción", ponderacion), edCal});
    enFila(q, 1, {etiqueta("Refrigeración", ponderacion), edRef});
    q->setColumnStretch(2, 1);
    r->addWidget(ponderacion);
    r->addWidget(etiqueta("Percentiles meteorológicos", TabSheet2, true));
    // Stays empty until ponNiveles makes the buttons. It inserts them before the stretch added
    // here, which keeps them together on the left.
    rgNiveles = hacer<QGroupBox>(TabSheet2, "rgNiveles");
    (new QHBoxLayout(rgNiveles))->addStretch();
    gruposNiveles = new QButtonGroup(rgNiveles);
    r->addWidget(rgNiveles);
    r->addStretch();
  }

  // 7. The standard condition it stands for.
  TabSheet1 = hacer<QWidget>(pcPagina, "TabSheet1");
  pcPagina->addTab(TabSheet1, QString::fromUtf8("VATRO"));
  {
    auto* r = new QGridLayout(TabSheet1);
    cbConCTE = lista(TabSheet1, "cbConCTE");
    enFila(r, 0, {etiqueta("Condición operacional", TabSheet1), cbConCTE});
    r->setColumnStretch(2, 1);
    r->setRowStretch(1, 1);
  }
}

// Lists are connected through activated, which only a choice by the user sends, so filling them
// from code runs nothing. Edits and options use textChanged and toggled, which code triggers as
// well; showing a condition therefore marks the pages as changed until the caller clears the mark.
void TforVentanaAsignarPropiedades::conectar() {
  connect(tvGeometria, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo, QTreeWidgetItem*) { tvGeometriaChange(nodo); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnDescripcionO, &QPushButton::clicked, this, [this] { btnDescripcionOClick(); });
  connect(btnDescripcionE, &QPushButton::clicked, this, [this] { btnDescripcionEClick(); });
  connect(cbNombre, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbNombreClick(); });
  // The seven buttons share one action: it opens the schedules window and does not say which list
  // asked for it.
  for (QPushButton* b : {btnHorarioO, btnHorarioI, btnHorarioE, Button1, btnHorMax, btnHorMin, btnHorFun})
    connect(b, &QPushButton::clicked, this, [this] { btnHorarioOClick(); });
  for (QComboBox* c : {cbDescripcionO, cbDescripcionE})
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbDescripcionOClick(); });
  connect(cbTipEsp, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbTipEspClick(); });
  // Checking an option, by the user or by a condition shown, runs its rule.
  auto alMarcar = [this](QRadioButton* b, void (TforVentanaAsignarPropiedades::*f)()) {
    // Changing an option sends two signals, one from the button that is unchecked and one from the
    // button that is checked. Acting only on the second runs the rule once, with the new state in
    // place.
    connect(b, &QRadioButton::toggled, this, [this, f](bool marcado) {
      if (marcado) (this->*f)();
    });
  };
  for (QRadioButton* b : {rbPersonas, rbAreaPersonas}) alMarcar(b, &TforVentanaAsignarPropiedades::rbPersonasClick);
  for (QRadioButton* b : {rbKWIlu, rbWAreaIlu}) alMarcar(b, &TforVentanaAsignarPropiedades::rbKWIluClick);
  for (QRadioButton* b : {rbKWEqu, rbWAreaEqu}) alMarcar(b, &TforVentanaAsignarPropiedades::rbKWEquClick);
  for (QRadioButton* b : {rbCaudal, rbRenovaciones}) alMarcar(b, &TforVentanaAsignarPropiedades::rbCaudalClick);
  for (QRadioButton* b : {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon})
    connect(b, &QRadioButton::toggled, this, [this](bool marcado) {
      if (!marcado) return;
      actualizarTemperaturas();
      marcarCambios();
    });
  connect(rbAcondicionado, &QRadioButton::toggled, this, [this](bool marcado) {
    if (!marcado) return;
    actualizarModosAcondicionado();
    actualizarTemperaturas();
    marcarCambios();
  });
  for (QRadioButton* b : {rbNoAcondicionado, rbNoHabitable})
    connect(b, &QRadioButton::toggled, this, [this](bool marcado) {
      if (!marcado) return;
      actualizarModosAcondicionado();
      marcarCambios();
    });
  // Any other edit or choice only marks the pages changed; the weighting
  // coefficients do not.
  for (QLineEdit* e : {edPersonas, edAreaPersonas, edKWIlu, edWAreaIlu, edKWEqu, edWAreaEqu, edPeso, edCaudal,
                       edRenovaciones, edSolar, edTemVer, edTemInv})
    connect(e, &QLineEdit::textChanged, this, [this] { marcarCambios(); });
  for (QComboBox* c : {cbHorarioO, cbHorarioI, cbHorarioE, cbTipoIluminacion, cbHorarioF, cbMetodo, cbHorMax,
                       cbHorMin, cbHorFun, cbConCTE})
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this](int) { marcarCambios(); });
}

// The key is only observed: the event goes on to the base class, and the tree still handles it.
bool TforVentanaAsignarPropiedades::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == tvGeometria && evento->type() == QEvent::KeyRelease)
    tvGeometriaKeyUp(static_cast<QKeyEvent*>(evento)->key());
  return QWidget::eventFilter(objeto, evento);
}

// --- The tree ---------------------------------------------------------------------------------

int TforVentanaAsignarPropiedades::imagen(const QTreeWidgetItem* nodo) {
  return nodo ? nodo->data(0, kRolImagen).toInt() : -1;
}

// Number and icon are changed together, so imagen agrees with what is drawn. A number without a
// picture clears the icon.
void TforVentanaAsignarPropiedades::ponerImagen(QTreeWidgetItem* nodo, int i) {
  if (!nodo) return;
  nodo->setData(0, kRolImagen, i);
  const auto dibujo = ImageListG.find(i);
  nodo->setIcon(0, dibujo == ImageListG.end() ? QIcon() : dibujo->second);
}

// A null parent makes a top-level node. Once added, the node belongs to the tree.
QTreeWidgetItem* TforVentanaAsignarPropiedades::anadirNodo(QTreeWidgetItem* padre, const std::string& texto, int i) {
  auto* nodo = new QTreeWidgetItem(QStringList{QString::fromStdString(texto)});
  ponerImagen(nodo, i);
  if (padre) padre->addChild(nodo);
  else tvGeometria->addTopLevelItem(nodo);
  return nodo;
}

// Searches a single level, the children of the given node or the top level when it is null. Among
// equal names the first one is returned.
QTreeWidgetItem* TforVentanaAsignarPropiedades::buscarNodo(const std::string& t, QTreeWidgetItem* padre) const {
  const int n = padre ? padre->childCount() : tvGeometria->topLevelItemCount();
  for (int i = 0; i < n; ++i) {
    QTreeWidgetItem* nodo = padre ? padre->child(i) : tvGeometria->topLevelItem(i);
    if (textoDe(nodo) == t) return nodo;
  }
  return nullptr;
}

// Rebuilds the tree from the project. The other methods tell nodes apart by their depth: the
// building is at the top, floors are below it and spaces below those, while the conditions hang
// from a second top-level node. A change of this shape has to be followed there.
void TforVentanaAsignarPropiedades::llenarArbol() {
  bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  // The project may have changed since the pages were filled: what they
  // show is no longer any condition's.
  condicionMostrada_ = nullptr;
  // Emptying and filling the tree can change its current node; while this flag is set
  // tvGeometriaChange ignores that and loads nothing.
  llenando_ = true;
  tvGeometria->clear();
  // The node it pointed to was deleted by clear, and the old address must not be compared with the
  // new nodes.
  nodoCondiciones = nullptr;
  QTreeWidgetItem* raiz = anadirNodo(nullptr, kTextoEdificio, kEdificio);
  Edificio* edificio = Edificio::dameInstancia();
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
    if (!planta) continue;
    QTreeWidgetItem* nodoPlanta = anadirNodo(
        raiz, planta->dameNombre(), nombraCondicion(texto(planta, "Condición operación")) ? kPlantaConCondicion : kPlanta);
    for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      if (!espacio) continue;
      anadirNodo(nodoPlanta, espacio->dameNombre(),
                 nombraCondicion(texto(espacio, "CondicionesOperacionales")) ? kEspacioConCondicion : kEspacio);
    }
  }
  nodoCondiciones = anadirNodo(nullptr, kTextoCondiciones, kRaizCondiciones);
  for (int i = 0; listaCondiciones && i < listaCondiciones->dameNumeroHijos(); ++i)
    anadirNodo(nodoCondiciones, listaCondiciones->dameHijo(i)->dameNombre(), kCondicion);
  tvGeometria->expandAll();
  // No node is left current, so choosing any of them afterwards, the first included, counts as a
  // change and loads its condition.
  tvGeometria->setCurrentItem(nullptr);
  tvGeometria->clearSelection();
  llenando_ = false;
}

void TforVentanaAsignarPropiedades::ponNiveles(int n) {
  // buttons() returns a copy of the list, so the group can lose its buttons while the loop walks
  // them.
  for (QAbstractButton* b : gruposNiveles->buttons()) {
    gruposNiveles->removeButton(b);
    delete b;
  }
  for (int i = 0; i < n; ++i) {
    // Labels count from 1 and ids from 0: with n = 3 the buttons read Nivel1 to Nivel3 and carry
    // the ids 0 to 2 that elegirNivel and nivelElegido use.
    auto* b = new QRadioButton(QString("Nivel%1").arg(i + 1), rgNiveles);
    b->setObjectName(QString("rgNiveles%1").arg(i + 1));
    gruposNiveles->addButton(b, i);
    static_cast<QHBoxLayout*>(rgNiveles->layout())->insertWidget(i, b);
  }
  elegirNivel(0);
}

int TforVentanaAsignarPropiedades::numeroNiveles() const { return static_cast<int>(gruposNiveles->buttons().size()); }

// Gives -1 when no level is checked; the reading of the pages then leaves the condition's own
// level alone.
int TforVentanaAsignarPropiedades::nivelElegido() const { return gruposNiveles->checkedId(); }

void TforVentanaAsignarPropiedades::elegirNivel(int indice) {
  if (QAbstractButton* b = gruposNiveles->button(indice)) {
    b->setChecked(true);
    return;
  }
  // A level the window does not offer: none chosen.
  gruposNiveles->setExclusive(false);
  // An exclusive group would not let its checked button be unchecked, hence the switch around this
  // loop.
  for (QAbstractButton* b : gruposNiveles->buttons()) b->setChecked(false);
  gruposNiveles->setExclusive(true);
}

// --- Activation and loading -------------------------------------------------------------------

void TforVentanaAsignarPropiedades::FormShow() { llenarArbol(); }

// Runs on each activation, because schedules can be added, renamed or deleted while another window
// is in front. Each list is refilled from its own schedule group and, when possible, keeps its
// choice.
void TforVentanaAsignarPropiedades::refrescarListas() {
  std::vector<std::string> internas, ventilacion, temperaturas, equipos;
  if (bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)) {
    anuales->dameNombresPorGrupo(internas, "Internas");
    anuales->dameNombresPorGrupo(ventilacion, "Ventilación");
    anuales->dameNombresPorGrupo(temperaturas, "Temperaturas");
    anuales->dameNombresPorGrupo(equipos, "Equipos");
  }
  for (QComboBox* c : {cbHorarioO, cbHorarioI, cbHorarioE}) rellenarConservando(*c, internas);
  rellenarConservando(*cbHorarioF, ventilacion);
  for (QComboBox* c : {cbHorMax, cbHorMin}) rellenarConservando(*c, temperaturas);
  rellenarConservando(*cbHorFun, equipos);
}

void TforVentanaAsignarPropiedades::FormActivate() {
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  refrescarListas();
  std::vector<std::string> nombres;
  if (listaCondiciones) listaCondiciones->dameNombresHijos(nombres);
  if (estandar) estandar->dameNombresHijos(nombres);
  // What the user has typed in the name box is saved before the box is emptied and put back after
  // it, so an unfinished name survives a change of window.
  const QString texto = cbNombre->currentText();
  const bool bloqueado = cbNombre->blockSignals(true);
  cbNombre->clear();
  for (const std::string& n : nombres) cbNombre->addItem(QString::fromStdString(n));
  // Adding the first item to an empty combo makes that item current, so the choice is taken away
  // before the text is put back.
  cbNombre->setCurrentIndex(-1);
  cbNombre->setEditText(texto);
  cbNombre->blockSignals(bloqueado);
}

void TforVentanaAsignarPropiedades::mostrarPaginas(bool visibles) {
  pcPagina->setVisible(visibles);
  btnAceptar->setVisible(visibles);
  Panel2->setVisible(visibles);
}

// Has to run before condicionActual is given another condition; otherwise one owned by the window
// would never be deleted.
void TforVentanaAsignarPropiedades::soltarCondicionActual() {
  if (condicionPropia) {
    // Left in place, the record would point to a deleted condition. A later one created at the
    // same address would then pass for the one shown, and its untouched edits would be skipped by
    // the reading.
    if (condicionMostrada_ == condicionActual) condicionMostrada_ = nullptr;
    delete condicionActual;
  }
  condicionActual = nullptr;
  condicionPropia = false;
}

// Gives the loaded condition only while it is still there to use. The stored pointer is compared
// with the list's children and not followed, since the object behind it may be gone.
CondicionOperacion* TforVentanaAsignarPropiedades::condicionVigente() {
  // A condition owned by the window is in no list, so searching for it would wrongly drop it.
  if (!condicionActual || condicionPropia) return condicionActual;
  // The project's list may have been emptied or replaced since the
  // condition was loaded (another project opened).
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  for (int i = 0; listaCondiciones && i < listaCondiciones->dameNumeroHijos(); ++i)
    if (listaCondiciones->dameHijo(i) == condicionActual) return condicionActual;
  condicionActual = nullptr;
  return nullptr;
}

// Loads what applies to the chosen node. The conditions' root and the floors hide the pages; a
// condition node shows that condition; the building shows the one it names; a space shows its own
// or, failing that, the building's.
void TforVentanaAsignarPropiedades::tvGeometriaChange(QTreeWidgetItem* nodo) {
  if (!nodo || llenando_) return;
  mostrarPaginas(true);
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  // Comes before the branches, so an early return cannot leave the previous node's condition
  // loaded.
  soltarCondicionActual();
  Edificio* edificio = Edificio::dameInstancia();
  QTreeWidgetItem* padre = nodo->parent();
  // The tree has just two top-level nodes, so one without a parent that is not the conditions'
  // root is the building.
  const bool esRaizEdificio = !padre && nodo != nodoCondiciones;
  std::string nombre;
  if (nodo == nodoCondiciones) {
    mostrarPaginas(false);
    return;
  }
  if (padre && padre == nodoCondiciones) {
    condicionActual = condicionDe(listaCondiciones, textoDe(nodo));
    if (condicionActual) mostrarCondicion(*condicionActual, *this);
    return;
  }
  // Children of the conditions' root have returned above, so a top-level parent can only be the
  // building here.
  if (padre && !padre->parent()) {
    // A floor.
    mostrarPaginas(false);
    return;
  }
  if (esRaizEdificio) {
    nombre = texto(edificio, "SpaceCondition");
    if (!nombre.empty()) {
      condicionActual = condicionDe(listaCondiciones, nombre);
      if (!condicionActual && listaCondiciones) {
        // A name not found as it stands is tried as a short name. When that succeeds the building
        // takes the condition's own name, so that the next search finds it directly.
        condicionActual = dynamic_cast<CondicionOperacion*>(listaCondiciones->buscarPorNombreCorto(nombre));
        if (condicionActual) edificio->ponAtributoTexto("SpaceCondition", condicionActual->dameNombre());
      }
    }
  } else {
    const std::string nombrePlanta = textoDe(padre);
    if (nombrePlanta.empty()) return;
    auto* planta = hijoDeTipo<Planta>(edificio, nombrePlanta);
    auto* espacio = planta ? hijoDeTipo<Espacio>(planta, textoDe(nodo)) : nullptr;
    if (!espacio) return;
    nombre = texto(espacio, "SistemaCondiciones");
    condicionActual = condicionDe(listaCondiciones, nombre);
    // nombre moves to the building's condition together with the search, so the test below asks
    // about the last name tried.
    if (!condicionActual) {
      nombre = texto(edificio, "SpaceCondition");
      condicionActual = condicionDe(listaCondiciones, nombre);
    }
  }
  if (!nombraCondicion(nombre)) {
    // With no condition assigned, a blank one outside the project's list gives the pages something
    // to show. It does not join the project: accepting creates another one in the list, and this
    // one is deleted when the next node is chosen.
    condicionActual = new CondicionOperacion("Condición");
    condicionPropia = true;
  }
  if (condicionActual) {
    nombre = condicionActual->dameNombre();
    mostrarCondicion(*condicionActual, *this);
  }
  // The building keeps its picture in every case. A space gets the plain one while it shows the
  // window's blank condition, and otherwise the one that marks an assigned condition.
  ponerImagen(nodo, esRaizEdificio ? kEdificio : condicionPropia ? kEspacio : kEspacioConCondicion);
  std::vector<std::string> nombres;
  if (listaCondiciones) listaCondiciones->dameNombresHijos(nombres);
  const bool bloqueado = cbNombre->blockSignals(true);
  cbNombre->clear();
  for (const std::string& n : nombres) cbNombre->addItem(QString::fromStdString(n));
  cbNombre->setCurrentIndex(-1);
  cbNombre->setEditText(QString::fromStdString(nombre));
  cbNombre->blockSignals(bloqueado);
  // Filling the pages ran the handlers that mark changes, so the mark can be cleared only here at
  // the end.
  hayCambios = false;
}

// Fills the pages from the condition picked by name, but leaves condicionActual and the node's
// assignment as they are until the user accepts. A name that the project's list does not hold
// changes nothing on the pages.
void TforVentanaAsignarPropiedades::cbNombreClick() {
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  condicionDestino = condicionDe(listaCondiciones, cbNombre->currentText().toStdString());
  if (condicionDestino) mostrarCondicion(*condicionDestino, *this);
}

// --- Enabling rules ---------------------------------------------------------------------------

namespace {
void abrirUna(bool primera, QWidget* a, QWidget* b) {
  a->setEnabled(primera);
  b->setEnabled(!primera);
}
}  // namespace

// Serves both options of the pair: the checked state, not the button that sent the signal, says
// which edit opens.
void TforVentanaAsignarPropiedades::rbPersonasClick() {
  abrirUna(rbPersonas->isChecked(), edPersonas, edAreaPersonas);
  marcarCambios();
}

void TforVentanaAsignarPropiedades::rbKWIluClick() {
  abrirUna(rbKWIlu->isChecked(), edKWIlu, edWAreaIlu);
  marcarCambios();
}

void TforVentanaAsignarPropiedades::rbKWEquClick() {
  abrirUna(rbKWEqu->isChecked(), edKWEqu, edWAreaEqu);
  marcarCambios();
}

void TforVentanaAsignarPropiedades::rbCaudalClick() {
  abrirUna(rbCaudal->isChecked(), edCaudal, edRenovaciones);
  marcarCambios();
}

// Like the other two actualizar rules, it only enables and disables. Marking the change is left to
// the handlers, so mostrarCondicion can call these rules without making an edit of it.
void TforVentanaAsignarPropiedades::actualizarTemperaturas() {
  const bool impuesta = rbTemImp->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{lbTemVer, edTemVer, lbTemVerC, lbTemInv, edTemInv, lbTemInvC})
    w->setEnabled(impuesta);
}

void TforVentanaAsignarPropiedades::actualizarModosAcondicionado() {
  const bool acondicionado = rbAcondicionado->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{rbMultizona, rbTemImp, rbTemMed, rbTemMedPon})
    w->setEnabled(acondicionado);
}

// Goes by the text shown, which has to match this word exactly. With any other type, or with none
// chosen, the three setpoint rows have their labels and lists closed.
void TforVentanaAsignarPropiedades::actualizarTipoEspacio() {
  const bool acondicionado = cbTipEsp->currentText() == QString::fromUtf8("Acondicionado");
  for (QWidget* w : std::initializer_list<QWidget*>{lbHorMax, lbHorMin, lbHorFun, cbHorMax, cbHorMin, cbHorFun})
    w->setEnabled(acondicionado);
}

void TforVentanaAsignarPropiedades::cbTipEspClick() {
  actualizarTipoEspacio();
  marcarCambios();
}

void TforVentanaAsignarPropiedades::cbDescripcionOClick() {
  if (condicionVigente()) actualizarEdicionIluminacion(*this);
  marcarCambios();
}

void TforVentanaAsignarPropiedades::btnHorarioOClick() { mostrarHorarios(); }

void TforVentanaAsignarPropiedades::mostrarHorarios() {
  if (!horarios_) return;
  // The schedules window is asked for at each click and not kept, so it may be created after this
  // one. If there is none, nothing opens.
  if (VentanaHorarios* h = horarios_()) h->mostrarHorarios();
}

// --- Accepting and deleting -------------------------------------------------------------------

void TforVentanaAsignarPropiedades::btnAceptarClick() {
  // Accepting goes in three steps: find or create the target condition, read the pages into it,
  // then give its name to the building or space selected in the tree.
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  if (!listaCondiciones) return;
  const std::string nombreCaja = cbNombre->currentText().toStdString();
  // The name box picks the target, whichever condition was loaded. Typing a new name over a loaded
  // condition therefore creates another one and does not rename the first.
  condicionDestino = condicionDe(listaCondiciones, nombreCaja);
  // A new name the condition's records could not hold is refused with its
  // box; the window stays as it is.
  if (!condicionDestino && !nombreCaja.empty() && !nombreAdmitido(nombreCaja)) return;
  auto nueva = [&](const std::string& n) {
    auto* c = condicionDe(listaCondiciones, n);
    // The box names the condition: its reading takes that name.
    cbNombre->setEditText(QString::fromStdString(n));
    if (c && nodoCondiciones) anadirNodo(nodoCondiciones, n, kCondicion);
    return c;
  };
  if (!condicionDestino) {
    // An empty box gets the automatic name, which the box then shows.
    const std::string n = nombreCaja.empty() ? listaCondiciones->crearHijo("Condición", CondicionOperacion::TIPO)
                                             : listaCondiciones->crearHijoNombre(nombreCaja, CondicionOperacion::TIPO,
                                                                                 false);
    condicionDestino = nueva(n);
    if (!condicionDestino) return;
    leerFormularioCondicion(*condicionDestino, *this);
  } else if (hayCambios) {
    // Asked only when the target already exists and the pages have changed. Answering yes alters
    // the condition for everything that uses it, since the building and its spaces refer to
    // conditions by name.
    switch (plataforma::preguntar("¿Desea modificar la condición (SI) o crear una nueva (NO)?\n", "Información",
                                  plataforma::Botones::SiNoCancelar, plataforma::Icono::Informacion)) {
      case plataforma::Respuesta::Si:
        break;
      case plataforma::Respuesta::No: {
        const std::string n = listaCondiciones->crearHijo("Condición", CondicionOperacion::TIPO);
        CondicionOperacion* c = condicionDe(listaCondiciones, n);
        if (!c) return;
        leerFormularioCondicion(*c, *this);
        // The box still held the existing condition's name, and the reading has just given it to
        // the new one. The automatic name is put back so that the search in nueva finds this
        // condition and not the other.
        c->ponAtributoTexto("Nombre", n);
        condicionDestino = nueva(n);
        break;
      }
      default:
        return;
    }
  }
  const std::string nombre = condicionDestino->dameNombre();
  // After a "No", nueva has put the new name in the box, so this reading keeps that name. For an
  // existing condition this is the reading that stores the pages.
  leerFormularioCondicion(*condicionDestino, *this);

  QTreeWidgetItem* nodo = tvGeometria->currentItem();
  Edificio* edificio = Edificio::dameInstancia();
  bool asignada = true;
  if (nodo && !nodo->parent() && nodo != nodoCondiciones) {
    edificio->ponAtributoTexto("SpaceCondition", nombre);
  } else if (nodo && nodo->parent() == nodoCondiciones) {
    // Stored in the condition only, nothing assigned.
    mostrarCondicion(*condicionDestino, *this);
    asignada = false;
  } else if (nodo && nodo->parent() && nodo->parent()->parent()) {
    // The nodes hold no pointers into the building, so the space is found again by the names of
    // its floor and of itself.
    const std::string nombrePlanta = textoDe(nodo->parent());
    auto* planta = nombrePlanta.empty() ? nullptr : hijoDeTipo<Planta>(edificio, nombrePlanta);
    auto* espacio = planta ? hijoDeTipo<Espacio>(planta, textoDe(nodo)) : nullptr;
    if (!espacio) {
      // The condition has taken the pages all the same.
      Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
      return;
    }
    espacio->ponAtributoTexto("Condicion", nombre);
    // Taken from the condition after the reading, so the space receives the type that was just
    // accepted.
    espacio->ponAtributoTexto("TipoEspacio", texto(condicionDestino, "Tipo espacio"));
  }
  if (asignada) {
    // Shown again so that the pages carry the values as the condition converted and bounded them,
    // and so that later readings recognise it as the condition shown.
    mostrarCondicion(*condicionDestino, *this);
    if (nodo && !nodo->parent() && nodo != nodoCondiciones) ponerImagen(nodo, kEdificio);
    else if (nodo && nodo->parent() && nodo->parent()->parent()) ponerImagen(nodo, kEspacioConCondicion);
  }
  hayCambios = false;
  // The condition changed in the project's list: the project must be saved.
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
}

// Compares names, because that is how the building, its floors and its spaces refer to a
// condition. It returns at the first use found.
bool TforVentanaAsignarPropiedades::condicionUtilizada(const std::string& nombre) {
  Edificio* edificio = Edificio::dameInstancia();
  if (texto(edificio, "SpaceCondition") == nombre) return true;
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
    if (!planta) continue;
    if (texto(planta, "Condición operación") == nombre) return true;
    for (int j = 0; j < planta->dameNumeroHijos(); ++j)
      if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
          espacio && texto(espacio, "CondicionesOperacionales") == nombre)
        return true;
  }
  return false;
}

void TforVentanaAsignarPropiedades::tvGeometriaKeyUp(int tecla) {
  if (tecla != Qt::Key_Delete) return;
  QTreeWidgetItem* nodo = tvGeometria->currentItem();
  // Only a child of the conditions' root can be deleted; on any other node the key does nothing
  // here.
  if (!nodo || !nodoCondiciones || nodo->parent() != nodoCondiciones) return;
  const std::string nombre = textoDe(nodo);
  // The users of a condition hold its name and nothing more, so removing one in use would leave
  // them naming a condition that cannot be found.
  if (condicionUtilizada(nombre)) {
    plataforma::mostrarMensaje("La condición: " + nombre + ", está siendo utilizada.\n", "Información",
                               plataforma::Icono::Informacion);
    return;
  }
  if (plataforma::preguntar("¿realmente desea eliminar la condición: " + nombre + "?\n", "Información",
                            plataforma::Botones::SiNo, plataforma::Icono::Informacion) != plataforma::Respuesta::Si)
    return;
  listaCondiciones = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  if (CondicionOperacion* c = condicionDe(listaCondiciones, nombre)) {
    // Taken out of the list first, so the list no longer holds the pointer when the condition is
    // deleted, now or later.
    listaCondiciones->quitarHijo(c);
    if (condicionDestino == c) condicionDestino = nullptr;
    // Out of the list, the condition is nobody's but the window's: it goes
    // now, or with the next node loaded when the pages still show it.
    if (condicionActual == c) {
      // Hands the condition over to the window; soltarCondicionActual or the destructor deletes
      // it.
      condicionPropia = true;
    } else {
      if (condicionMostrada_ == c) condicionMostrada_ = nullptr;
      delete c;
    }
  }
  // Removing the current node makes the tree move to another, which can run tvGeometriaChange and
  // release the condition kept above. Nothing after this line may use either of them.
  delete nodo;
}

// --- Gain breakdowns --------------------------------------------------------------------------

void TforVentanaAsignarPropiedades::btnDescripcionOClick() { desglosar(false); }

void TforVentanaAsignarPropiedades::btnDescripcionEClick() { desglosar(true); }

// Runs one breakdown from start to end: chooses or creates a description, lets the user edit it in
// W/persona, copies its three parts into the loaded condition and shows that condition again. It
// does nothing when the loaded condition is no longer in the project.
void TforVentanaAsignarPropiedades::desglosar(bool equipo) {
  CondicionOperacion* condicion = condicionVigente();
  if (!condicion) return;
  listaDescripciones = bdDescripcionCondicion::dameInstancia();
  const char* tipo = equipo ? "Equipo" : "Ocupación";
  const std::string sufijo = std::string(" ") + tipo;
  // The condition keeps the parts of both gains under names that differ in their ending: for
  // equipment they are "Latente Equipo", "Convectivo Equipo" and "Radiante Equipo".
  const std::string latente = "Latente" + sufijo, convectivo = "Convectivo" + sufijo, radiante = "Radiante" + sufijo;
  auto tomarPartes = [&](ObjetoBase& d) {
    d.ponAtributoTexto("Tipo", tipo);
    d.ponAtributoTexto("Fracción latente", texto(condicion, latente.c_str()));
    d.ponAtributoTexto("Fracción convectivo", texto(condicion, convectivo.c_str()));
    d.ponAtributoTexto("Fracción radiante", texto(condicion, radiante.c_str()));
  };
  const std::string elegida = (equipo ? cbDescripcionE : cbDescripcionO)->currentText().toStdString();
  DescripcionCondicion* descripcion = nullptr;
  if (elegida == kDefinidoPorUsuario) {
    // The new description starts from the parts the condition has now. It is searched by the name
    // the list returns, which need not be the one asked for.
    descripcion = descripcionDeNombre(
        listaDescripciones->crearHijoNombre("Descripción", DescripcionCondicion::TIPO, false));
    if (!descripcion) return;
    tomarPartes(*descripcion);
  } else {
    descripcion = descripcionDeNombre(elegida);
    if (!descripcion) return;
    // A listed equipment description is first given the condition's parts, while an occupancy one
    // is opened with the values it already holds.
    if (equipo) tomarPartes(*descripcion);
  }
  {
    // The inner block ends the presenter before the description is used again: its destructor
    // deletes the dialog and withdraws the view.
    VistaDescripcionCondicion vista(*descripcion, this);
    vista.mostrarModo(1);
  }
  bool modificado = false;
  // The flag is set when the dialog writes its values; the modal result is not consulted.
  descripcion->dameAtributoLogico("Modificado", modificado);
  if (modificado) {
    listaDescripciones->guardarLibreria();
    // Stores whatever else the user has typed on the pages. The refill at the end would otherwise
    // overwrite it with the condition's old values.
    leerFormularioCondicion(*condicion, *this);
    // Must follow the reading, which has just written the list's earlier choice into this same
    // attribute.
    condicion->ponAtributoTexto(equipo ? "Descripción Equipo" : "Descripción Ocupación", descripcion->dameNombre());
    auto parte = [&](const std::string& atributo, const char* fraccion) {
      float v = 0;
      descripcion->dameAtributoReal(fraccion, v);
      // The attribute is set through text, so the text has to read back as exactly the same float;
      // a rounded one would change the part.
      condicion->ponAtributoTexto(atributo, textoExacto(v));
    };
    parte(latente, "Fracción latente");
    parte(convectivo, "Fracción convectivo");
    parte(radiante, "Fracción radiante");
    // Comes once the three parts are in, so that the power is worked out from the new ones.
    condicion->recalcularPotencia(tipo);
  }
  mostrarCondicion(*condicion, *this);
  // Set after the refill and whether or not values were saved, so the next accept on an existing
  // condition asks before modifying it.
  hayCambios = true;
}

// --- The program's window ---------------------------------------------------------------------

VentanaAsignarCondiciones::VentanaAsignarCondiciones(std::function<VentanaHorarios*()> horarios)
    : horarios_(std::move(horarios)) {}

VentanaAsignarCondiciones::~VentanaAsignarCondiciones() {
  // A form without its work area is this window's own.
  if (!marco_) delete formulario_;
}

// A second call keeps the form already made. Without a work area the form stays a window of its
// own, which mostrar and the destructor tell by the null marco_.
void VentanaAsignarCondiciones::crear(QMdiArea* area) {
  if (formulario_) return;
  formulario_ = new TforVentanaAsignarPropiedades(horarios_);
  if (!area) return;
  // Its × (or Ctrl+F4) hides it; "COF" shows it again.
  marco_ = plataforma::alojarCerrable(*area, formulario_, [this] {
    if (!marco_->isVisible() && alCerrar) alCerrar();
  });
  // The form is the context of this connection, so the connection ends with it and f is not used
  // after it is gone. Returning from another window thus refreshes the schedule lists and the name
  // box.
  QObject::connect(area, &QMdiArea::subWindowActivated, formulario_, [f = formulario_](QMdiSubWindow* w) {
    if (w && w->widget() == f) f->FormActivate();
  });
}

void VentanaAsignarCondiciones::mostrar() {
  if (!formulario_) crear(nullptr);
  // The tree is rebuilt at each showing, so it reflects the project as it is now; no node is
  // selected afterwards.
  formulario_->FormShow();
  if (marco_) {
    marco_->showMaximized();
    marco_->raise();
    // The window the user sees on top is the one the keys go to.
    if (QMdiArea* area = marco_->mdiArea()) area->setActiveSubWindow(marco_);
    marco_->setFocus();
  } else {
    formulario_->showMaximized();
  }
  // Called directly because the area sends no activation when this window was already the active
  // one, and there is no area at all for a free window. Running it twice only refreshes the same
  // lists again.
  formulario_->FormActivate();
}

void VentanaAsignarCondiciones::mostrarCondiciones(int niveles) {
  if (!formulario_) crear(nullptr);
  // The level buttons must exist before a node is chosen, since showing a condition checks the
  // button of its level.
  formulario_->ponNiveles(niveles);
  mostrar();
}

// Keeps the level buttons of the last mostrarCondiciones. Before the first such call there are
// none, so no level can be chosen and conditions keep theirs.
void VentanaAsignarCondiciones::abrirCondiciones() { mostrar(); }
