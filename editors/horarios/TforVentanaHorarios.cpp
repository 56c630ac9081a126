/*
 * Shows the state of editor_ in a tree, two grids, a bar chart and a year grid, and turns the
 * user's gestures into calls on it, redrawing from the result. ArbolChange is the hinge: it stores
 * the schedule being left, then loads the one selected and shows its scheme 0. Because writing to
 * an item emits the same signal as typing in it, rellenando_ marks the code's own writes so that
 * the handlers ignore them. Mouse gestures on the chart and the year arrive through eventFilter.
 * While the window is active, some of the main window's actions are switched off, and
 * FormDeactivate gives them back.
 */
#include "editors/horarios/TforVentanaHorarios.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "editors/horarios/DialogosHorarios.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/qt/Modal.h"

using namespace QtCharts;

namespace horarios {

namespace {

// Both directions go through UTF-8, so accented captions survive the trip and can be compared
// exactly by grupoDeCaption.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

constexpr const char* kRaiz = "Horarios Anuales";
// The depth of a node: 0 the root, 1 a group, 2 a schedule.
int nivel(const QTreeWidgetItem* n) {
  // The loop stops on the root, not past it, so n is null afterwards only if it came in null. The
  // -1 then matches none of the levels the callers test for.
  int i = 0;
  for (; n && n->parent(); n = n->parent()) ++i;
  return n ? i : -1;
}

bdHorariosAnuales* listaProyecto() { return bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma); }

// The year grid's cells painted from the editor: the selection dark, the
// days in their scheme's colour, the captions as headers.
class PintorAnio : public QStyledItemDelegate {
 public:
  // The delegate copies no state: it asks the window's editor at every paint, so
  // viewport()->update() is enough after a change. The window must outlive it, which holds because
  // it is a child of CuadAn, itself a child of the window.
  PintorAnio(const TforVentanaHorarios& ventana, QObject* padre) : QStyledItemDelegate(padre), ventana_(ventana) {}
  void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& i) const override {
    const Celda c{i.column(), i.row()};
    const QPalette& paleta = opcion.palette;
    QColor fondo;
    QColor letra = Qt::white;
    // Tested before the captions, so a header or week cell inside the selection is dark too. With
    // the grids disabled no selection is drawn.
    if (ventana_.editor().seleccion().contiene(c) && ventana_.editor().habilitado()) {
      fondo = paleta.color(QPalette::Dark);
    } else if (c.fila == 0 || c.columna == 0) {
      fondo = paleta.color(QPalette::Inactive, QPalette::Window);
      letra = Qt::black;
    } else {
      const int d = diaDeCelda(c);
      // Cells after 31 December have no day and take the colour of scheme 0. Day 364 lies in row
      // 364 / 7 + 1 = 53, column 1, so columns 2 to 7 of that row are such cells.
      fondo = TforVentanaHorarios::coloresEsquemas()[d < 0 ? 0 : ventana_.editor().esquemaDia(d)];
      if (fondo == Qt::white) letra = Qt::black;
    }
    p->fillRect(opcion.rect, fondo);
    p->setPen(letra);
    p->drawText(opcion.rect, Qt::AlignCenter | Qt::TextSingleLine, q(textoCelda(c)));
  }

 private:
  const TforVentanaHorarios& ventana_;
};

}  // namespace

// Object names that FormActivate searches for under the main window; a name without a tool button
// there is passed over.
const std::array<const char*, 10>& TforVentanaHorarios::botonesPrincipales() {
  static const std::array<const char*, 10> b{"btnNuevo",  "btnAbrir",     "btnGuardar",  "btnComparar",
                                             "btnOpciones", "btn3D",      "btnBaseDatos", "btnExportar",
                                             "btnCOF",    "btnCalcular"};
  return b;
}

// The index is the scheme's number, both for the rows of cuadriculaColor and for the days of the
// year. The first entry must stay equal to Qt::white for PintorAnio to write black on it.
const std::array<QColor, 12>& TforVentanaHorarios::coloresEsquemas() {
  static const std::array<QColor, 12> c{QColor(255, 255, 255), QColor(0, 0, 128),   QColor(0, 0, 255),
                                        QColor(128, 128, 255), QColor(255, 0, 0),   QColor(255, 117, 117),
                                        QColor(255, 185, 185), QColor(0, 128, 0),   QColor(0, 223, 0),
                                        QColor(145, 0, 146),   QColor(0, 0, 0),     QColor(0, 0, 0)};
  return c;
}

TforVentanaHorarios::TforVentanaHorarios(QWidget* padre) : QWidget(padre) {
  setObjectName("TforVentanaHorarios");
  setWindowTitle("Horarios");
  // Comes first, since the calls after it use the tree, the grids and the chart made here.
  crearControles();
  habilitarRejillas(false);
  Arbol->expandItem(Arbol->topLevelItem(0));
  ponerEje();
}

TforVentanaHorarios::~TforVentanaHorarios() {
  // The controls outlive the editor's state while the widget goes: they
  // tell this window nothing more.
  for (QObject* c : std::initializer_list<QObject*>{Arbol, cuadriculaColor, cuadricula, grafico->barras()})
    c->disconnect(this);
  // The area can report another active subwindow while this one is being torn down, which would
  // run FormActivate or FormDeactivate on a window partly gone.
  if (area_) area_->disconnect(this);
  grafico->vista()->viewport()->removeEventFilter(this);
  CuadAn->viewport()->removeEventFilter(this);
  // Last chance to give the main window its actions back: the list of those switched off goes with
  // this object.
  FormDeactivate();
}

// Widgets are created and filled first and the signals connected at the end, so the initial texts
// reach no handler.
void TforVentanaHorarios::crearControles() {
  Arbol = new QTreeWidget(this);
  Arbol->setObjectName("Arbol");
  Arbol->setHeaderHidden(true);
  Arbol->setMinimumSize(193, 153);
  // Long names scroll rather than being cut.
  Arbol->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Arbol->header()->setStretchLastSection(false);
  // These triggers act only on nodes flagged editable. anadirNodo sets that flag on schedules; the
  // root and the groups lack it and cannot be renamed.
  Arbol->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  Arbol->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* raiz = new QTreeWidgetItem(Arbol, {kRaiz});
  raiz->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
  for (const GrupoHorarios& g : grupos()) {
    auto* n = new QTreeWidgetItem(raiz, {QString::fromUtf8(g.caption)});
    n->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
  }

  cuadriculaColor = new QTableWidget(kEsquemas, 2, this);
  cuadriculaColor->setObjectName("cuadriculaColor");
  cuadriculaColor->setHorizontalHeaderLabels({"Color", "Esquema horario"});
  cuadriculaColor->verticalHeader()->hide();
  cuadriculaColor->setColumnWidth(0, 45);
  cuadriculaColor->setColumnWidth(1, 99);
  cuadriculaColor->horizontalHeader()->setStretchLastSection(true);
  cuadriculaColor->setSelectionMode(QAbstractItemView::SingleSelection);
  cuadriculaColor->setMinimumSize(176, 153);
  cuadriculaColor->setContextMenuPolicy(Qt::CustomContextMenu);
  {
    QPalette p = cuadriculaColor->palette();
    p.setColor(QPalette::Highlight, p.color(QPalette::Dark));
    p.setColor(QPalette::HighlightedText, Qt::black);
    cuadriculaColor->setPalette(p);
  }
  for (int r = 0; r < kEsquemas; ++r) {
    auto* color = new QTableWidgetItem;
    // Enabled but neither selectable nor editable: a click on the colour still picks the row,
    // while only the name beside it can be typed over.
    color->setFlags(Qt::ItemIsEnabled);
    color->setBackground(coloresEsquemas()[r]);
    cuadriculaColor->setItem(r, 0, color);
    cuadriculaColor->setItem(r, 1, new QTableWidgetItem);
    cuadriculaColor->setRowHeight(r, 14);
  }

  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  Visualizar = new QPushButton("Visualizar", this);
  Visualizar->setObjectName("Visualizar");
  // Stays hidden until ArbolChange finds a current schedule to draw.
  Visualizar->hide();
  btnAsignar = new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), "Asignar", this);
  btnAsignar->setObjectName("btnAsignar");
  btnAsignar->setEnabled(false);

  grafico = std::make_unique<GraficoHorario>(this);
  grafico->vista()->setMinimumHeight(190);
  // The chart and the hourly grid start at the same 100 that the editor's unnamed schemes hold.
  for (int h = 0; h < kHoras; ++h) grafico->ponValor(h, 100.0f);

  cuadricula = new QTableWidget(1, kHoras, this);
  cuadricula->setObjectName("cuadricula");
  QStringList horas;
  for (int h = 0; h < kHoras; ++h) horas << QString::number(h + 1) + ":00";
  cuadricula->setHorizontalHeaderLabels(horas);
  cuadricula->setVerticalHeaderLabels({"Valor"});
  cuadricula->setCornerButtonEnabled(false);
  cuadricula->setFont(QFont("Arial"));
  for (int h = 0; h < kHoras; ++h) {
    cuadricula->setColumnWidth(h, 44);
    cuadricula->setItem(0, h, new QTableWidgetItem("100"));
  }
  cuadricula->resizeRowsToContents();
  // Header, the single row, the scroll bar and the frame above and below: without the scroll bar's
  // share it would cover the row.
  cuadricula->setFixedHeight(cuadricula->horizontalHeader()->sizeHint().height() + cuadricula->rowHeight(0) +
                             cuadricula->horizontalScrollBar()->sizeHint().height() + 2 * cuadricula->frameWidth());

  CuadAn = new QTableWidget(kFilasAnio, kColumnasAnio, this);
  CuadAn->setObjectName("CuadAn");
  CuadAn->horizontalHeader()->hide();
  CuadAn->verticalHeader()->hide();
  // The table's own editing, selection and focus are off because the selection lives in the editor
  // and PintorAnio draws it.
  CuadAn->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CuadAn->setSelectionMode(QAbstractItemView::NoSelection);
  CuadAn->setFocusPolicy(Qt::NoFocus);
  CuadAn->setMinimumWidth(350);
  {
    QFont f = CuadAn->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    CuadAn->setFont(f);
  }
  // Lowered before the default height is set, so that the style's larger minimum does not override
  // the tight rows.
  CuadAn->verticalHeader()->setMinimumSectionSize(12);
  CuadAn->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  CuadAn->verticalHeader()->setDefaultSectionSize(QFontMetrics(CuadAn->font()).height() + 2);
  CuadAn->horizontalHeader()->setDefaultSectionSize(40);
  CuadAn->setItemDelegate(new PintorAnio(*this, CuadAn));
  CuadAn->viewport()->installEventFilter(this);
  // Celda takes the column first and setItem the row first, hence {c, f} beside (f, c).
  for (int f = 0; f < kFilasAnio; ++f)
    for (int c = 0; c < kColumnasAnio; ++c) CuadAn->setItem(f, c, new QTableWidgetItem(q(textoCelda({c, f}))));

  PopUpArbol = new QMenu(this);
  PopUpArbol->setObjectName("PopUpArbol");
  mnuNuevoHorario = PopUpArbol->addAction("Nuevo Horario");
  mnuNuevoHorario->setObjectName("mnuNuevoHorario");
  mnuCargarHorario = PopUpArbol->addAction("Cargar Horario");
  mnuCargarHorario->setObjectName("mnuCargarHorario");
  mnuGuardarHorario = PopUpArbol->addAction("Guardar Horario");
  mnuGuardarHorario->setObjectName("mnuGuardarHorario");
  mnuEliminarHorario = PopUpArbol->addAction("Eliminar Horario");
  mnuEliminarHorario->setObjectName("mnuEliminarHorario");
  PopUpColores = new QMenu(this);
  PopUpColores->setObjectName("PopUpColores");
  btnGuardarPerfil = PopUpColores->addAction("Guardar Perfil");
  btnGuardarPerfil->setObjectName("btnGuardarPerfil");
  btnCargarPefil = PopUpColores->addAction("CargarPerfil");
  btnCargarPefil->setObjectName("btnCargarPefil");

  // Layout: the tree beside the schemes, the buttons, the chart over the
  // hourly grid on the left; the year on the right.
  auto* izquierda = new QWidget(this);
  izquierda->setFixedWidth(400);
  auto* columna = new QVBoxLayout(izquierda);
  columna->setContentsMargins(0, 0, 0, 0);
  auto* arriba = new QHBoxLayout;
  arriba->addWidget(Arbol);
  arriba->addWidget(cuadriculaColor);
  columna->addLayout(arriba);
  auto* botones = new QHBoxLayout;
  botones->addWidget(btnAceptar);
  botones->addWidget(Visualizar);
  botones->addStretch();
  botones->addWidget(btnAsignar);
  columna->addLayout(botones);
  columna->addWidget(grafico->vista(), 1);
  columna->addWidget(cuadricula);
  auto* todo = new QHBoxLayout(this);
  todo->setContentsMargins(4, 4, 4, 4);
  todo->addWidget(izquierda);
  todo->addWidget(CuadAn, 1);
  resize(762, 494);

  connect(Arbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* n) { ArbolChange(n); });
  // The item already carries the new text when this arrives; the accepted one is still in its
  // UserRole data.
  connect(Arbol, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* n, int) {
    if (!rellenando_) ArbolEdited(n, s(n->text(0)));
  });
  connect(Arbol, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // The node under the pointer becomes current before the menu opens, since the menu's state and
    // its commands all work on the current node. A click on empty space leaves the current node as
    // it is.
    if (QTreeWidgetItem* n = Arbol->itemAt(p)) Arbol->setCurrentItem(n);
    PopUpArbolPopup();
    PopUpArbol->popup(Arbol->viewport()->mapToGlobal(p));
  });
  connect(mnuNuevoHorario, &QAction::triggered, this, [this] { mnuNuevoHorarioClick(); });
  connect(mnuCargarHorario, &QAction::triggered, this, [this] { mnuCargarHorarioClick(); });
  connect(mnuGuardarHorario, &QAction::triggered, this, [this] { mnuGuardarHorarioClick(); });
  connect(mnuEliminarHorario, &QAction::triggered, this, [this] { mnuEliminarHorarioClick(); });
  connect(cuadriculaColor, &QTableWidget::cellClicked, this, [this](int r, int) { cuadriculaColorClick(r); });
  connect(cuadriculaColor, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int) { cuadriculaColorDblClick(r); });
  connect(cuadriculaColor, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!rellenando_ && i->column() == 1) cuadriculaColorSetEditText(i->row(), s(i->text()));
  });
  connect(cuadriculaColor, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PopUpColores->popup(cuadriculaColor->viewport()->mapToGlobal(p)); });
  connect(btnGuardarPerfil, &QAction::triggered, this, [this] { btnGuardarPerfilClick(); });
  connect(btnCargarPefil, &QAction::triggered, this, [this] { btnCargarPefilClick(); });
  connect(cuadricula, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
    if (!rellenando_) cuadriculaSetEditText(i->column(), s(i->text()));
  });
  connect(btnAsignar, &QPushButton::clicked, this, [this] { btnAsignarClick(); });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(Visualizar, &QPushButton::clicked, this, [this] { VisualizarClick(); });
  // The viewport's filter sees a press before the view passes it to the chart, so graficoMouseDown
  // has already noted the pointer when the bar reports itself here.
  connect(grafico->barras(), &QBarSet::pressed, this, [this](int i) { graficoClickSeries(i); });
  grafico->vista()->viewport()->installEventFilter(this);
}

void TforVentanaHorarios::ponerEn(QMdiArea* area) {
  // The window is placed once; a later call, or one without an area, changes nothing.
  if (!area || subventana_) return;
  area_ = area;
  subventana_ = area->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  subventana_->setObjectName("subventanaHorarios");
  // Closed by the user it is only hidden: the program keeps it.
  subventana_->setAttribute(Qt::WA_DeleteOnClose, false);
  // Lets eventFilter notice the subwindow's Close event.
  subventana_->installEventFilter(this);
  subventana_->hide();
  // Another subwindow becoming active, or none at all (a null pointer), counts as leaving this
  // one.
  connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
    if (w && w == subventana_) FormActivate();
    else FormDeactivate();
  });
}

// --- activation --------------------------------------------------------------------

void TforVentanaHorarios::FormActivate() {
  if (subventana_) subventana_->showMaximized();
  // A filled list means the actions are already off; going on would add nothing but a second
  // search.
  if (!botonesQuitados_.empty() || !subventana_) return;
  QWidget* principal = subventana_->mdiArea() ? subventana_->mdiArea()->window() : nullptr;
  if (!principal) return;
  for (const char* b : botonesPrincipales()) {
    auto* boton = principal->findChild<QToolButton*>(b);
    QAction* a = boton ? boton->defaultAction() : nullptr;
    // Only actions enabled at this moment are noted, so FormDeactivate does not switch on one that
    // was already off for another reason.
    if (a && a->isEnabled()) {
      a->setEnabled(false);
      botonesQuitados_.push_back(a);
    }
  }
}

// Called on leaving, on closing, from "Aceptar" and from the destructor. Emptying the list makes a
// repeated call do nothing, and the QPointer test skips actions deleted in the meantime.
void TforVentanaHorarios::FormDeactivate() {
  for (const QPointer<QAction>& a : botonesQuitados_)
    if (a) a->setEnabled(true);
  botonesQuitados_.clear();
}

// --- the tree ------------------------------------------------------------------------

QTreeWidgetItem* TforVentanaHorarios::nodoGrupo(int i) const { return Arbol->topLevelItem(0)->child(i); }

// Gives the first match in the groups' order, or null. It relies on captions being unique, which
// ArbolEdited enforces for renames.
QTreeWidgetItem* TforVentanaHorarios::nodoHorario(const std::string& nombre) const {
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < nodoGrupo(g)->childCount(); ++i)
      if (s(nodoGrupo(g)->child(i)->text(0)) == nombre) return nodoGrupo(g)->child(i);
  return nullptr;
}

QTreeWidgetItem* TforVentanaHorarios::anadirNodo(QTreeWidgetItem* grupo, const std::string& nombre) {
  // The flag returns to its earlier value, not simply to false, so a caller that raised it around
  // several nodes keeps it raised.
  const bool antes = rellenando_;
  rellenando_ = true;
  auto* nodo = new QTreeWidgetItem(grupo, {q(nombre)});
  nodo->setFlags(nodo->flags() | Qt::ItemIsEditable);
  // The caption accepted last, to give back when an edit is refused.
  nodo->setData(0, Qt::UserRole, q(nombre));
  nodo->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
  rellenando_ = antes;
  return nodo;
}

// Compares pointers only and never looks into the editor's schedule, because that schedule may
// have been deleted along with the list it was in. Callers may use the result only when it is not
// null.
HorarioAnual* TforVentanaHorarios::actualEnLista() const {
  HorarioAnual* h = editor_.horarioActual();
  bdHorariosAnuales* lista = bdHorariosAnuales::existente(bdLibreria::kPrograma);
  if (!h || !lista) return nullptr;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i) == h) return h;
  return nullptr;
}

// Null for the root, for a schedule and when nothing is selected, so the commands for a group stop
// there.
const GrupoHorarios* TforVentanaHorarios::grupoSeleccionado() const {
  QTreeWidgetItem* n = Arbol->currentItem();
  return nivel(n) == 1 ? grupoDeCaption(s(n->text(0))) : nullptr;
}

void TforVentanaHorarios::ponerEje() { grafico->ponEje(editor_.minimo(), editor_.maximo(), editor_.paso()); }

void TforVentanaHorarios::ArbolChange(QTreeWidgetItem* nodo) {
  // Must come before habilitarRejillas, which empties the editor: afterwards there would be only
  // blank schemes to store.
  if (HorarioAnual* h = actualEnLista()) editor_.leerEditor(*h);
  editor_.ponHorarioActual(nullptr);
  const int n = nivel(nodo);
  if (n == 2) {
    // Resets the editor as well as enabling the grids. rellenarEditor leaves unnamed schemes
    // untouched, so without this reset those of the previous schedule would show through.
    habilitarRejillas(true);
    editor_.ponLimites(grupoDeCaption(s(nodo->parent()->text(0))));
    ponerEje();
    // The caption is the key into the project's list, which is why a rename has to change the node
    // and the schedule together.
    editor_.ponHorarioActual(listaProyecto()->dameHorario(s(nodo->text(0))));
    if (HorarioAnual* h = editor_.horarioActual()) editor_.rellenarEditor(*h);
  } else {
    if (n == 1) nodo->setExpanded(true);
    habilitarRejillas(false);
  }
  Visualizar->setVisible(editor_.horarioActual() != nullptr);
  refrescarEsquemas();
  // Starts on scheme 0 in every case, which also sets "Asignar" and redraws the chart and the
  // hourly grid.
  cuadriculaColorClick(0);
}

void TforVentanaHorarios::PopUpArbolPopup() {
  // With no current node the level is -1 and all four commands are off.
  const int n = nivel(Arbol->currentItem());
  mnuNuevoHorario->setEnabled(n == 1);
  mnuCargarHorario->setEnabled(n == 1);
  mnuGuardarHorario->setEnabled(n == 2);
  mnuEliminarHorario->setEnabled(n == 2);
}

void TforVentanaHorarios::mnuNuevoHorarioClick() {
  const GrupoHorarios* g = grupoSeleccionado();
  if (!g) return;
  QTreeWidgetItem* grupo = Arbol->currentItem();
  // The new schedule becomes the editor's current one here. Nothing is lost by that: with a group
  // selected, ArbolChange has already stored the previous schedule and left none current.
  HorarioAnual* h = editor_.nuevoHorario(*listaProyecto(), *g);
  if (!h) return;
  QTreeWidgetItem* nodo = anadirNodo(grupo, h->dameNombre());
  grupo->setExpanded(true);
  // Runs ArbolChange before it returns.
  Arbol->setCurrentItem(nodo);
  // The selection stored the editor into the new schedule and loaded it
  // back; then every value is the upper limit and scheme 0 "Diario".
  editor_.iniciarNuevo();
  refrescarEsquemas();
  cuadriculaColorClick(0);
}

void TforVentanaHorarios::mnuCargarHorarioClick() {
  const GrupoHorarios* g = grupoSeleccionado();
  if (!g) return;
  QTreeWidgetItem* grupo = Arbol->currentItem();
  VistaCargarHA vista(g->tipo, g->grupo);
  vista.mostrar();
  // An empty name means nothing was chosen.
  if (vista.dameNombre().empty()) return;
  // Only the node is made here; ArbolChange looks the schedule up by this name when the node is
  // selected.
  anadirNodo(grupo, vista.dameNombre());
}

void TforVentanaHorarios::mnuGuardarHorarioClick() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (nivel(nodo) != 2) return;
  const std::string nombre = s(nodo->text(0));
  bdHorariosAnuales* usuario = bdHorariosAnuales::dameListaUsuario();
  // Read before searching, so a stored schedule of the same name is found and overwritten instead
  // of getting a twin.
  usuario->leerUsuario();
  HorarioAnual* copia = usuario->dameHorario(nombre);
  if (!copia) {
    // The new entry is fetched by name afterwards, and the command gives up quietly if it is still
    // not there.
    usuario->crearHijoNombre(nombre, HorarioAnual::kTipo, false);
    copia = usuario->dameHorario(nombre);
  }
  if (!copia) return;
  // Filled from the editor and not from the project's schedule, so it holds what is on screen.
  editor_.leerEditor(*copia);
  // The library copy keeps what kind of schedule it is.
  if (const GrupoHorarios* g = grupoDeCaption(s(nodo->parent()->text(0)))) {
    copia->ponAtributoTexto("Tipo", g->tipo);
    copia->ponAtributoTexto("Grupo", g->grupo);
  }
  // A store that did not read has said so itself.
  if (!usuario->escribirUsuario() && !bdHorarios::almacenIlegible(bdHorariosAnuales::kAlmacen))
    plataforma::mostrarMensaje(
        textoNoEscrito(Directorios::dameInstancia()->dameRutaLibreria(bdHorariosAnuales::kAlmacen)),
        "Información", plataforma::Icono::Aviso);
}

void TforVentanaHorarios::mnuEliminarHorarioClick() {
  QTreeWidgetItem* nodo = Arbol->currentItem();
  if (nivel(nodo) != 2) return;
  if (plataforma::preguntar("Va a eliminar un Horario, ¿Desea continuar?", "Información",
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  // eliminarActual deletes the schedule, so it runs only while the project's list still contains
  // it.
  if (actualEnLista()) editor_.eliminarActual(*listaProyecto());
  // Has to precede the deletion of the node: a change of current node runs ArbolChange, which
  // stores into whatever schedule is current.
  editor_.ponHorarioActual(nullptr);
  delete nodo;
  // Called directly too, so the grids match the node that is current now whether or not the
  // deletion signalled a change.
  ArbolChange(Arbol->currentItem());
}

void TforVentanaHorarios::ArbolEdited(QTreeWidgetItem* nodo, const std::string& texto) {
  if (!nodo) return;
  // The last accepted caption: the node's own text has already been replaced by the time the
  // signal arrives.
  const QString anterior = nodo->data(0, Qt::UserRole).toString();
  const std::string previo = s(anterior);
  // A double quote would end the name in the schedule's record of the
  // project file.
  bool valido = nivel(nodo) == 2 && !texto.empty() && texto != previo && texto.find('"') == std::string::npos;
  // Looks through the whole tree, root and groups included, so a schedule cannot be called
  // "Temperaturas" either.
  for (QTreeWidgetItemIterator i(Arbol); valido && *i; ++i)
    if (*i != nodo && s((*i)->text(0)) == texto) valido = false;
  // Both setText and setData below emit itemChanged, which would otherwise enter this method
  // again.
  rellenando_ = true;
  if (!valido) {
    plataforma::mostrarMensaje("El nombre no es válido", "Error", plataforma::Icono::Error);
    nodo->setText(0, anterior);
  } else {
    // The schedule is still listed under its previous name, so that name finds it; only then does
    // the node adopt the new one as accepted.
    if (HorarioAnual* h = listaProyecto()->dameHorario(previo)) h->ponAtributoTexto("Nombre", texto);
    nodo->setData(0, Qt::UserRole, q(texto));
  }
  rellenando_ = false;
}

void TforVentanaHorarios::btnAceptarClick() {
  // Stored first, so that whatever alAceptar_ runs finds the edited values in the project's
  // schedule.
  if (HorarioAnual* h = actualEnLista()) editor_.leerEditor(*h);
  FormDeactivate();
  if (alAceptar_) alAceptar_();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
}

void TforVentanaHorarios::cargarHorariosProyecto() {
  bdHorariosAnuales* lista = listaProyecto();
  std::vector<std::string> nombres;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) nombres.push_back(lista->dameHijo(i)->dameNombre());
  rellenando_ = true;
  for (const std::string& n : nombres) {
    HorarioAnual* h = lista->dameHorario(n);
    if (!h) break;
    const GrupoHorarios& g = grupoDeHorario(h->dameGrupoHorario());
    // Compares addresses, not texts: it depends on grupoDeHorario returning an element of grupos()
    // itself. The position found is also that of the group's node, since the nodes were created in
    // the same order.
    for (int i = 0; i < 4; ++i)
      if (&grupos()[i] == &g) anadirNodo(nodoGrupo(i), n);
  }
}

void TforVentanaHorarios::limpiarVentanaHorarios() {
  // The schedule may have gone with the project: it is not stored.
  editor_.ponHorarioActual(nullptr);
  // Keeps the removal of nodes and the cleared selection from running ArbolChange; the lines below
  // do by hand the part of its work that is needed.
  const QSignalBlocker bloqueo(Arbol);
  // takeChildren hands the schedule nodes over, so they must be deleted here. The four group nodes
  // stay.
  for (int g = 0; g < 4; ++g) qDeleteAll(nodoGrupo(g)->takeChildren());
  Arbol->setCurrentItem(nullptr);
  habilitarRejillas(false);
  Visualizar->hide();
  refrescarEsquemas();
  cuadriculaColorClick(0);
}

void TforVentanaHorarios::habilitarRejillas(bool si) {
  // This also clears the editor's schemes, but the names on screen stay until refrescarEsquemas,
  // which ArbolChange and limpiarVentanaHorarios call afterwards.
  editor_.habilitarRejillas(si);
  cuadriculaColor->setEnabled(si);
  CuadAn->setEnabled(si);
  grafico->vista()->setEnabled(si);
  cuadricula->setEnabled(si);
  CuadAn->viewport()->update();
}

// --- day schemes ---------------------------------------------------------------------------

void TforVentanaHorarios::refrescarEsquemas() {
  // Otherwise every name written would return through cuadriculaColorSetEditText as if typed, and
  // switch "Asignar" on the way.
  rellenando_ = true;
  for (int r = 0; r < kEsquemas; ++r) cuadriculaColor->item(r, 1)->setText(q(editor_.nombreEsquema(r)));
  rellenando_ = false;
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::refrescarEsquema() {
  // Without the flag each hour's text would be parsed again by teclear and written back to the
  // schedule.
  rellenando_ = true;
  for (int h = 0; h < kHoras; ++h) {
    const float v = editor_.valorMostrado(h);
    grafico->ponValor(h, v);
    cuadricula->item(0, h)->setText(q(textoValor(v)));
  }
  rellenando_ = false;
}

void TforVentanaHorarios::cuadriculaColorClick(int fila) {
  if (fila < 0 || fila >= kEsquemas) return;
  // Column 1, because the colour cell cannot be selected.
  cuadriculaColor->setCurrentCell(fila, 1);
  editor_.mostrarEsquema(fila);
  // Both conditions count: a scheme can have a name while the grids are disabled.
  btnAsignar->setEnabled(editor_.asignable() && editor_.habilitado());
  refrescarEsquema();
}

// The first click of the pair has already run cuadriculaColorClick, so "Asignar" needs no update
// here.
void TforVentanaHorarios::cuadriculaColorDblClick(int fila) {
  if (fila < 0 || fila >= kEsquemas) return;
  cuadriculaColor->setCurrentCell(fila, 1);
  editor_.mostrarEsquemaEditor(fila);
  refrescarEsquema();
}

void TforVentanaHorarios::cuadriculaColorSetEditText(int fila, const std::string& texto) {
  if (fila < 0 || fila >= kEsquemas) return;
  editor_.ponNombreEsquema(fila, texto);
  // "Asignar" is offered only if the renamed row is also the scheme shown. The repaint is needed
  // because the names belong with the year's colours.
  btnAsignar->setEnabled(!texto.empty() && fila == editor_.esquemaActual());
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::cuadriculaSetEditText(int hora, const std::string& texto) {
  // An emptied cell stops here and the hour keeps its value.
  if (hora < 0 || hora >= kHoras || texto.empty()) return;
  const std::optional<float> v = editor_.teclear(hora, texto);
  rellenando_ = true;
  if (!v) {
    cuadricula->item(0, hora)->setText(QString());
  } else {
    // Chart and cell show the value kept, not the one typed: with limits 0 and 100, typing 250
    // leaves 100 in both.
    grafico->ponValor(hora, *v);
    cuadricula->item(0, hora)->setText(q(textoValor(*v)));
  }
  rellenando_ = false;
}

// Arms the drag. No bar is known yet; graficoClickSeries supplies it when the press fell on one,
// and a press beside the bars changes nothing.
void TforVentanaHorarios::graficoMouseDown(const QPoint& punto) {
  arrastrando_ = true;
  ultimoPuntero_ = punto;
}

void TforVentanaHorarios::graficoClickSeries(int barra) {
  barraSeleccionada_ = barra;
  // A press sets the value at once, at the point noted by graficoMouseDown, without waiting for a
  // move.
  if (arrastrando_ && barra >= 0) valorDesdePuntero(ultimoPuntero_);
}

void TforVentanaHorarios::graficoMouseMove(const QPoint& punto) {
  ultimoPuntero_ = punto;
  if (!arrastrando_ || barraSeleccionada_ < 0) return;
  valorDesdePuntero(punto);
  // Makes the hour's cell current, which also scrolls it into view.
  cuadricula->setCurrentCell(0, barraSeleccionada_);
}

void TforVentanaHorarios::graficoMouseUp() {
  arrastrando_ = false;
  // -1 stands for no bar, so moves after the release are ignored.
  barraSeleccionada_ = -1;
}

void TforVentanaHorarios::valorDesdePuntero(const QPoint& punto) {
  if (barraSeleccionada_ < 0 || barraSeleccionada_ >= kHoras || editor_.esquemaActual() < 0) return;
  QChartView* vista = grafico->vista();
  QChart* c = vista->chart();
  // The point goes from the view's pixels to the scene, then to the chart, whose coordinates
  // mapToValue expects; only the y on the value axis is used.
  const QPointF enGrafico = c->mapFromScene(vista->mapToScene(punto));
  const double y = c->mapToValue(enGrafico, c->series().front()).y();
  // With limits 0 and 100, a pointer at 63.4 asks for 63 and one at 120.7 for 100. ponValor may
  // still alter it, so its result is what gets drawn.
  const float v = editor_.ponValor(barraSeleccionada_, valorDePuntero(y, editor_.minimo(), editor_.maximo()));
  grafico->ponValor(barraSeleccionada_, v);
  rellenando_ = true;
  cuadricula->item(0, barraSeleccionada_)->setText(q(textoValor(v)));
  rellenando_ = false;
}

std::string TforVentanaHorarios::tipoPerfil() const {
  QTreeWidgetItem* n = Arbol->currentItem();
  if (!n || !n->parent()) return {};
  // For a group node the parent is the root, whose caption is no group, so the type is empty there
  // as well.
  const GrupoHorarios* g = grupoDeCaption(s(n->parent()->text(0)));
  return g ? g->tipo : std::string();
}

void TforVentanaHorarios::btnCargarPefilClick() {
  const int fila = cuadriculaColor->currentRow();
  if (fila < 0) return;
  TforVentanaCargarHD dialogo(this, tipoPerfil());
  formularios::mostrarModal(dialogo);
  const std::string nombre = dialogo.elegido();
  // No choice made: the scheme keeps its name and values.
  if (nombre.empty()) return;
  rellenando_ = true;
  cuadriculaColor->item(fila, 1)->setText(q(nombre));
  rellenando_ = false;
  editor_.ponNombreEsquema(fila, nombre);
  // If the library has no daily schedule of this name, the scheme takes the name but keeps its
  // values.
  if (auto* d = dynamic_cast<HorarioDiario*>(bdHorariosDiarios::dameListaUsuario()->dameItem(nombre)))
    editor_.ponValoresEsquema(fila, d->dameValores());
  // Shows the row again, so that the chart, the hourly grid and "Asignar" follow the new name and
  // values.
  cuadriculaColorClick(fila);
}

void TforVentanaHorarios::btnGuardarPerfilClick() {
  const int fila = cuadriculaColor->currentRow();
  if (fila < 0) return;
  TforVentanaGuardarHD dialogo(this, editor_.nombreEsquema(fila), editor_.valoresEsquema(fila), tipoPerfil());
  formularios::mostrarModal(dialogo);
  const std::string nombre = dialogo.nombre();
  rellenando_ = true;
  cuadriculaColor->item(fila, 1)->setText(q(nombre));
  rellenando_ = false;
  // The name the dialog ends with becomes the scheme's own; its values are not changed.
  editor_.ponNombreEsquema(fila, nombre);
  btnAsignar->setEnabled(!nombre.empty() && fila == editor_.esquemaActual());
  CuadAn->viewport()->update();
}

// --- the year ----------------------------------------------------------------------------------

void TforVentanaHorarios::CuadAnMouseDown(int columna, int fila) {
  editor_.pulsar({columna, fila});
  pulsandoAnio_ = true;
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::CuadAnMouseMove(int columna, int fila) {
  // Moves count only after a left press on a cell of the grid.
  if (!pulsandoAnio_) return;
  editor_.arrastrar({columna, fila});
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::CuadAnMouseUp(int columna, int fila) {
  if (!pulsandoAnio_) return;
  pulsandoAnio_ = false;
  editor_.soltar({columna, fila});
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::CuadAnDblClick() {
  // Works on the cell chosen by the first press of the double-click; a header, a week number or a
  // cell after 31 December leaves everything as it is.
  if (!editor_.mostrarEsquemaDeDia()) return;
  cuadriculaColor->setCurrentCell(editor_.esquemaActual(), 1);
  refrescarEsquema();
}

void TforVentanaHorarios::btnAsignarClick() {
  // The row number is the scheme number.
  editor_.asignar(cuadriculaColor->currentRow());
  CuadAn->viewport()->update();
}

void TforVentanaHorarios::VisualizarClick() {
  // Qt stacks override cursors, so each one set needs its own restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (mostrarGrafico_) mostrarGrafico_(editor_.tablaAnual());
  QApplication::restoreOverrideCursor();
}

bool TforVentanaHorarios::eventFilter(QObject* objeto, QEvent* suceso) {
  const auto t = suceso->type();
  if (objeto == subventana_ && t == QEvent::Close) FormDeactivate();
  const bool raton = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease ||
                     t == QEvent::MouseButtonDblClick;
  // Must come before the cast below, which is valid only for mouse events.
  if (!raton) return QWidget::eventFilter(objeto, suceso);
  auto* m = static_cast<QMouseEvent*>(suceso);
  if (objeto == grafico->vista()->viewport()) {
    if (t == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) graficoMouseDown(m->pos());
    else if (t == QEvent::MouseMove) graficoMouseMove(m->pos());
    else if (t == QEvent::MouseButtonRelease) graficoMouseUp();
    // The view still has to receive the event, since the chart's press on a bar is what leads to
    // graficoClickSeries.
    return false;
  }
  if (objeto == CuadAn->viewport()) {
    const QModelIndex i = CuadAn->indexAt(m->pos());
    if (t == QEvent::MouseButtonDblClick) {
      CuadAnDblClick();
      return true;
    }
    if (!i.isValid()) {
      // Released outside the cells: the drag ends and the selection stays as last dragged, without
      // the adjustment soltar makes.
      if (t == QEvent::MouseButtonRelease) pulsandoAnio_ = false;
      return true;
    }
    if (t == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) CuadAnMouseDown(i.column(), i.row());
    else if (t == QEvent::MouseMove) CuadAnMouseMove(i.column(), i.row());
    else if (t == QEvent::MouseButtonRelease) CuadAnMouseUp(i.column(), i.row());
    // The table does not get the mouse events itself; the editor's selection is the only one.
    return true;
  }
  return QWidget::eventFilter(objeto, suceso);
}

void TforVentanaHorarios::resizeEvent(QResizeEvent* suceso) {
  QWidget::resizeEvent(suceso);
  // Shares the width equally among the eight columns, with 20 pixels as the least: a grid 427 wide
  // gives (427 - 27) / 8 = 50 each.
  CuadAn->horizontalHeader()->setDefaultSectionSize(std::max(20, (CuadAn->width() - 27) / kColumnasAnio));
}

}  // namespace horarios
