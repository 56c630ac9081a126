#pragma once
// The building element tree "Elementos del Edificio", a small tool window
// of the 3D view: the project, the building with its floors, spaces, walls
// and windows, and the remote obstacles.  A click on a node marks its
// element in the 3D view (on the project, the building or the obstacles it
// clears every mark); a right click opens the element's menu, the same
// menu model as the view's (Editor3D::menuArbol).  Each node keeps its
// element's unique code, never the element, and its picture's index, which
// is also its kind.  The 3D view's tree button shows and hides it; closing
// it raises the button.  Shown, it follows the model's notices: a removed
// element leaves it and a renamed one shows its new name at once; what is
// added comes in when the command that adds it is over (the tree is built
// again once for all it added).
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QWidget>

#include "core/Notificaciones.h"
#include "editors/vista3d/MenuElementos.h"

class Editor3D;
class QTreeWidget;
class QTreeWidgetItem;

// One node of the tree.
struct NodoArbol {
  std::string texto;
  // The picture (-1: none).
  int imagen = -1;
  // The element's unique code (0: none).
  int codigo = 0;
  std::vector<NodoArbol> hijos;
};

// The tree of the model as it is: "Proyecto" (15) with "Edificio" (6) and
// its floors (0), spaces (1), walls by kind (exterior 3, interior 4, ground
// contact 5, Trombe 17, roof 18; any other child its name alone), the
// windows of exterior and interior walls and of roofs (2); then "Obstáculos
// Remotos" (8) with the building shades and the fixed shades (11).
NodoArbol arbolEdificio();

// The entries of the tree's menu for the element's head entry: its commands
// at once, under its name (greyed); a head without commands alone, as it
// is (choosing it marks the element).
std::vector<EntradaMenu> entradasMenuArbol(const EntradaMenu& cabeza);

class TforVentanaArbol : public QWidget, public notificaciones::Oyente {
  Q_OBJECT
 public:
  TforVentanaArbol(Editor3D& editor, QWidget* padre = nullptr);
  ~TforVentanaArbol() override;

  // The tree built again from the model, all of it expanded.
  void llenarArbol();
  // A click: the selected node's element marked, or every mark cleared.
  void tvGeometriaClick();
  // The menu of the selected node (none: no menu).  A wall whose element
  // has no scene record is corrupt: it leaves its space and the tree, with
  // a message.
  std::optional<EntradaMenu> PopupMenu2Popup();
  // The menu shown at the pointer and the entry chosen run; the element is
  // marked as its commands show.
  void mostrarMenu();
  // The pictures of the nodes, by index.
  static QIcon icono(int imagen);

  void notificar(const notificaciones::Notificacion& n) override;
  void soltadas() override;

  QTreeWidget* tvGeometria = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // What the tree's names need across, each at its depth with its picture.
  int anchoNombres() const;
  // The node and its children out of the tree.
  void quitarNodo(QTreeWidgetItem* item);
  // Built again once the present command is over.
  void llenarDespues();
  Editor3D& editor_;
  // The node of each element's code.
  std::unordered_map<int, QTreeWidgetItem*> nodos_;
  bool llenadoPendiente_ = false;
  // Something was added while notices were held.
  bool alSoltar_ = false;
};
