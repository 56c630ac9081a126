/*
 * Turns the building model into a plain tree of NodoArbol values, then into tree items that carry
 * a picture index and an element code. Clicks and menus read those two values back from the
 * current item and hand the code to the editor, so no item holds a model pointer. A map from code
 * to item lets notices of removal and renaming touch one node, while additions queue a full
 * rebuild for the next turn of the event loop. A hidden window ignores notices and is filled again
 * on being shown. The map points into the tree, so the two must be changed together.
 */
#include "editors/vista3d/TforVentanaArbol.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/MenuQt.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/qt/Fichas.h"

namespace {

// The window's first width: its caption shows whole.
constexpr int kAnchoArbol = 260;

// The tree, which tells what its names need across.
class ArbolNombres : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // sizeHintForColumn is protected in the base class, and this subclass exists to expose it.
  int anchoColumna() const { return sizeHintForColumn(0); }
};

// Both values live as item data in column 0, from Qt::UserRole up so that they do not collide with
// Qt's own text and icon roles.
constexpr int kCodigo = Qt::UserRole;
constexpr int kImagen = Qt::UserRole + 1;

// The pictures of the nodes whose element the click marks.
bool conElemento(int imagen) {
  // Left out are the headings 6, 8 and 15, and -1 for children shown by name alone.
  for (int i : {0, 1, 2, 3, 4, 5, 11, 17, 18})
    if (imagen == i) return true;
  return false;
}

// A null element gives code 0, so a child whose lookup or cast fails still appears by name but
// acts on nothing.
NodoArbol nodo(const std::string& texto, int imagen, ObjetoBase* elemento = nullptr) {
  NodoArbol n;
  n.texto = texto;
  n.imagen = imagen;
  n.codigo = elemento ? elemento->dameCodigoUnico() : 0;
  return n;
}

std::vector<std::string> nombres(Contenedor& c) {
  std::vector<std::string> n;
  c.dameNombresHijos(n);
  return n;
}

// The picture of a space's child by its type code (-1: its name alone).
int imagenDe(int tipo) {
  // Type codes and picture indices are separate numberings that overlap: type 5 gives picture 4,
  // while type 6 gives picture 5. Passing one where the other is expected would pick the wrong
  // kind.
  switch (tipo) {
    case 3: return 3;
    case 6: return 5;
    case 41: return 17;
    case 8: return 18;
    case 5: return 4;
    default: return -1;
  }
}

}  // namespace

NodoArbol arbolEdificio() {
  NodoArbol proyecto = nodo("Proyecto", 15);
  NodoArbol edificio = nodo("Edificio", 6);
  Edificio* e = Edificio::dameInstancia();
  for (const std::string& np : nombres(*e)) {
    // If the cast fails the node stays, with code 0 and no children; spaces are handled the same
    // way below.
    auto* planta = dynamic_cast<Planta*>(e->buscarPorNombre(np));
    NodoArbol nPlanta = nodo(np, 0, planta);
    if (planta)
      for (const std::string& ne : nombres(*planta)) {
        auto* espacio = dynamic_cast<Espacio*>(planta->buscarPorNombre(ne));
        NodoArbol nEspacio = nodo(ne, 1, espacio);
        if (espacio)
          for (const std::string& nm : nombres(*espacio)) {
            ObjetoBase* hijo = espacio->buscarPorNombre(nm);
            const int imagen = hijo ? imagenDe(hijo->dameTipo()) : -1;
            // A child of another type drops its code even though the element was found, so it gets
            // no entry in nodos_ and a click on it clears the marks.
            NodoArbol nMuro = imagen < 0 ? nodo(nm, -1) : nodo(nm, imagen, hijo);
            // Windows under the walls that carry them.
            if (auto* muro = dynamic_cast<Contenedor*>(hijo); muro && (imagen == 3 || imagen == 4 || imagen == 18))
              for (const std::string& nv : nombres(*muro))
                if (ObjetoBase* v = muro->buscarPorNombre(nv)) nMuro.hijos.push_back(nodo(nv, 2, v));
            // Nodes are moved into their parent only once their own children are in; anything
            // added to the local node afterwards would not reach the tree.
            nEspacio.hijos.push_back(std::move(nMuro));
          }
        nPlanta.hijos.push_back(std::move(nEspacio));
      }
    edificio.hijos.push_back(std::move(nPlanta));
  }
  proyecto.hijos.push_back(std::move(edificio));
  NodoArbol obstaculos = nodo("Obstáculos Remotos", 8);
  // The casts give both lists one common type, which the braced list needs.
  for (Contenedor* lista : {static_cast<Contenedor*>(bdBuildingShades::dameInstancia()),
                            static_cast<Contenedor*>(bdSombras::dameInstancia())})
    for (const std::string& n : nombres(*lista)) obstaculos.hijos.push_back(nodo(n, 11, lista->buscarPorNombre(n)));
  proyecto.hijos.push_back(std::move(obstaculos));
  return proyecto;
}

TforVentanaArbol::TforVentanaArbol(Editor3D& editor, QWidget* padre) : QWidget(padre), editor_(editor) {
  setObjectName("forVentanaArbol");
  setWindowTitle("Elementos del Edificio");
  // Above the main window, below the dialogs opened from it.
  setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint);
  // Wide enough for its caption; llenarArbol widens it for long names.
  setGeometry(484, 182, kAnchoArbol, 540);
  tvGeometria = new ArbolNombres(this);
  tvGeometria->setObjectName("tvGeometria");
  tvGeometria->setHeaderHidden(true);
  tvGeometria->setMinimumHeight(20);
  tvGeometria->setIndentation(19);
  // Several rows can be highlighted, but the click and the menu work on the current item alone.
  tvGeometria->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tvGeometria->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Without this policy Qt does not emit customContextMenuRequested, which opens the menu below.
  tvGeometria->setContextMenuPolicy(Qt::CustomContextMenu);
  // Long names scroll rather than being cut.
  tvGeometria->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // The only column is also the last; stretched, it would fill the view instead of keeping the
  // width of its contents.
  tvGeometria->header()->setStretchLastSection(false);
  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->addWidget(tvGeometria);
  connect(tvGeometria, &QTreeWidget::itemClicked, this, [this] { tvGeometriaClick(); });
  // A right click selects the node under the pointer first.
  connect(tvGeometria, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    QTreeWidgetItem* item = tvGeometria->itemAt(p);
    if (!item) return;
    tvGeometria->setCurrentItem(item);
    mostrarMenu();
  });
  notificaciones::escuchar(*this);
}

TforVentanaArbol::~TforVentanaArbol() { notificaciones::dejarDeEscuchar(*this); }

void TforVentanaArbol::notificar(const notificaciones::Notificacion& n) {
  // Hidden, it is built when shown.
  if (!isVisible()) return;
  // Removal and renaming look the node up by code, and a code with no node is ignored. An element
  // still waiting for the queued rebuild gets its current name then.
  switch (n.suceso) {
    case notificaciones::Suceso::Eliminado:
      if (auto it = nodos_.find(n.codigo); it != nodos_.end()) quitarNodo(it->second);
      break;
    case notificaciones::Suceso::Renombrado:
      if (auto it = nodos_.find(n.codigo); it != nodos_.end())
        it->second->setText(0, QString::fromStdString(n.elemento.dameNombre()));
      break;
    case notificaciones::Suceso::Anadido:
      if (notificaciones::reteniendo()) alSoltar_ = true;
      else llenarDespues();
      break;
    case notificaciones::Suceso::Cambiado: break;
  }
}

// The flag is dropped even when the window is hidden, because showEvent fills the tree anyway.
void TforVentanaArbol::soltadas() {
  if (!alSoltar_) return;
  alSoltar_ = false;
  if (isVisible()) llenarDespues();
}

void TforVentanaArbol::llenarDespues() {
  if (llenadoPendiente_) return;
  llenadoPendiente_ = true;
  // A zero timer fires when control returns to the event loop, and the flag turns further requests
  // before that into no-ops. With this window as context, the call is dropped if the window is
  // destroyed first.
  QTimer::singleShot(0, this, [this] {
    // A direct llenarArbol in the meantime clears the flag, so the queued call then does nothing.
    if (!llenadoPendiente_) return;
    llenadoPendiente_ = false;
    if (isVisible()) llenarArbol();
  });
}

void TforVentanaArbol::quitarNodo(QTreeWidgetItem* item) {
  // Deleting an item also deletes its children, so the codes of the whole branch leave nodos_
  // first; otherwise the map would keep dangling pointers.
  std::function<void(QTreeWidgetItem*)> olvidar = [&](QTreeWidgetItem* i) {
    if (const int codigo = i->data(0, kCodigo).toInt()) {
      auto it = nodos_.find(codigo);
      // When two items carry the same code the map holds the later one, so removing the earlier
      // must not erase that entry.
      if (it != nodos_.end() && it->second == i) nodos_.erase(it);
    }
    for (int k = 0; k < i->childCount(); ++k) olvidar(i->child(k));
  };
  olvidar(item);
  delete item;
}

QIcon TforVentanaArbol::icono(int imagen) {
  struct Dibujo {
    int imagen;
    QColor color;
    const char* letra;
  };
  static const Dibujo dibujos[] = {
      {0, QColor::fromRgbF(0.09, 0.02, 0.7), "P"},    {1, QColor::fromRgbF(0.678, 0.976, 0.356), "E"},
      {2, QColor::fromRgbF(0.05, 0.674, 1), "V"},     {3, QColor::fromRgbF(0.5, 0.5, 0.5), "M"},
      {4, QColor::fromRgbF(0.5, 0.5, 0), "I"},        {5, QColor::fromRgbF(0.996, 0.828, 0.773), "T"},
      {6, QColor(120, 90, 60), "B"},                  {8, QColor(90, 90, 90), "O"},
      {11, QColor::fromRgbF(0.142, 0.169, 0.043), "S"}, {15, QColor(60, 60, 160), "Pr"},
      {17, QColor::fromRgbF(0, 1, 0), "Tr"},          {18, QColor::fromRgbF(0.8, 0.4, 0.4), "C"},
  };
  // The letter is black on light colours and white on dark ones. Picture 1 has a lightness of
  // about 170, above 140, so black; picture 0 has about 92, so white. An index not in the table
  // gives an empty icon.
  for (const Dibujo& d : dibujos)
    if (d.imagen == imagen)
      return formularios::dibujarFicha(
          {d.color, d.letra, 160, 9, d.color.lightness() > 140 ? Qt::black : Qt::white});
  return {};
}

void TforVentanaArbol::llenarArbol() {
  llenadoPendiente_ = false;
  tvGeometria->clear();
  // clear() has just deleted every item, so the old pointers must go too.
  nodos_.clear();
  std::function<void(QTreeWidgetItem*, const NodoArbol&)> anadir = [&](QTreeWidgetItem* padre, const NodoArbol& n) {
    auto* item = padre ? new QTreeWidgetItem(padre) : new QTreeWidgetItem(tvGeometria);
    item->setText(0, QString::fromStdString(n.texto));
    item->setData(0, kImagen, n.imagen);
    item->setData(0, kCodigo, n.codigo);
    if (n.imagen >= 0) item->setIcon(0, icono(n.imagen));
    // Code 0 means no element and is never registered, so headings cannot be reached by a notice.
    if (n.codigo) nodos_[n.codigo] = item;
    for (const NodoArbol& h : n.hijos) anadir(item, h);
  };
  anadir(nullptr, arbolEdificio());
  // Expanded before measuring, so that the deeper, indented names count towards the width.
  tvGeometria->expandAll();
  // The longest name shows whole, up to twice the first width.
  const int contenido = anchoNombres() + 2 * tvGeometria->frameWidth() +
                        tvGeometria->verticalScrollBar()->sizeHint().width() + 16;
  // With a first width of 260, contents needing 300 give 300 and contents needing 600 stop at 520,
  // leaving the rest to scrolling. The window only grows: one already 400 wide stays so when 300
  // would do.
  const int ancho = std::clamp(contenido, kAnchoArbol, 2 * kAnchoArbol);
  if (width() < ancho) resize(ancho, height());
}

int TforVentanaArbol::anchoNombres() const {
  // The cast holds only while tvGeometria is the ArbolNombres made in the constructor; the member
  // is public, so it must not be pointed at another kind of tree.
  return static_cast<const ArbolNombres*>(tvGeometria)->anchoColumna();
}

void TforVentanaArbol::tvGeometriaClick() {
  QTreeWidgetItem* item = tvGeometria->currentItem();
  if (!item) return;
  const int imagen = item->data(0, kImagen).toInt();
  const int codigo = item->data(0, kCodigo).toInt();
  // Both tests are needed: a floor whose lookup failed still has picture 0 but no code to mark.
  if (conElemento(imagen) && codigo) {
    editor_.seleccionarPoligono(codigo);
    return;
  }
  editor_.restaurarColores();
  if (Vedificio* escena = editor_.edificio3D()) escena->renderizar();
}

std::optional<EntradaMenu> TforVentanaArbol::PopupMenu2Popup() {
  QTreeWidgetItem* item = tvGeometria->currentItem();
  if (!item) return std::nullopt;
  const int imagen = item->data(0, kImagen).toInt();
  const int codigo = item->data(0, kCodigo).toInt();
  if (!conElemento(imagen) || !codigo) return std::nullopt;
  if (std::optional<EntradaMenu> cabeza = editor_.menuArbol(codigo)) return cabeza;
  // A wall the view does not show is corrupt: out of its space and the tree.
  if (imagen == 3 || imagen == 4 || imagen == 5 || imagen == 17 || imagen == 18) {
    // The parent item's code leads back to the space, and the wall is taken out of it only if the
    // model still names that space as its parent.
    QTreeWidgetItem* padre = item->parent();
    auto* espacio = padre ? dynamic_cast<Contenedor*>(buscarElemento(padre->data(0, kCodigo).toInt())) : nullptr;
    ObjetoBase* elemento = buscarElemento(codigo);
    if (espacio && elemento && elemento->damePadre() == espacio) espacio->eliminarHijo(elemento);
    plataforma::mostrarMensaje("El elemento seleccionado está corrupto, y será eliminado", "Información",
                               plataforma::Icono::Informacion);
    quitarNodo(item);
  }
  // Floors, spaces, windows and shades without a menu also end here, but keep their nodes.
  return std::nullopt;
}

std::vector<EntradaMenu> entradasMenuArbol(const EntradaMenu& cabeza) {
  // A head without commands stays enabled as the single entry. One with two commands becomes three
  // entries: the disabled title, then the commands in their order.
  if (cabeza.hijos.empty()) return {cabeza};
  EntradaMenu titulo;
  titulo.texto = cabeza.texto;
  titulo.imagen = cabeza.imagen;
  titulo.codigo = cabeza.codigo;
  titulo.habilitada = false;
  std::vector<EntradaMenu> entradas{titulo};
  entradas.insert(entradas.end(), cabeza.hijos.begin(), cabeza.hijos.end());
  return entradas;
}

void TforVentanaArbol::mostrarMenu() {
  const std::optional<EntradaMenu> cabeza = PopupMenu2Popup();
  if (!cabeza) return;
  const std::vector<EntradaMenu> menu = entradasMenuArbol(*cabeza);
  // The commands show at once, so the element is marked now (a head alone
  // marks it when chosen).
  if (!cabeza->hijos.empty()) editor_.ejecutar(*cabeza);
  auto marcar = [this](const EntradaMenu& e) { editor_.ejecutar(e); };
  if (const EntradaMenu* elegida = elegirEnMenu(this, menu, marcar)) {
    const EntradaMenu copia = *elegida;
    editor_.ejecutar(copia);
  }
}

void TforVentanaArbol::showEvent(QShowEvent* e) {
  // Notices were ignored while hidden, so this fill is what brings the tree up to date.
  llenarArbol();
  QWidget::showEvent(e);
}

void TforVentanaArbol::closeEvent(QCloseEvent* e) {
  // A plain hide() sends no close event, so the editor is told here only of a real close.
  editor_.ventanaArbolCerrada();
  QWidget::closeEvent(e);
}
