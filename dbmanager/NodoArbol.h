#pragma once
// The node of the database window's tree.  It carries its caption and its
// image index (the tree views and the window address images by index, as
// the image list of the window numbers them); the picture follows the
// index.
#include <QTreeWidgetItem>

#include "core/Util.h"
#include "dbmanager/Iconos.h"

namespace nodoArbol {

inline constexpr int kRolIcono = Qt::UserRole + 1;

// Levels counted from the root (0); -1 for no node.
inline int nivel(const QTreeWidgetItem* nodo) {
  int n = -1;
  for (; nodo; nodo = nodo->parent()) ++n;
  return n;
}

}  // namespace nodoArbol

// One index for the image and the selected image.
template <>
inline void Util::ponIconoNodo<QTreeWidgetItem>(QTreeWidgetItem* nodo, int indice) {
  if (!nodo) return;
  nodo->setData(0, nodoArbol::kRolIcono, indice);
  nodo->setIcon(0, iconosTesmo::icono(indice));
}
