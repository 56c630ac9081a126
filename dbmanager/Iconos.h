#pragma once
// The pictures of the database window's tree, by the image index the tree
// views give their nodes: 2 window type, 7 open group, 8 closed group and
// category, 9 material, 12 glazing, 13 frame, 15 database root, 19
// construction, 20 thermal bridge.  They are drawn in code, so no picture
// file ships with the program.
#include <QIcon>

class QTreeWidgetItem;

namespace iconosTesmo {

// A null icon for an index without a picture.
QIcon icono(int indice);

// The image index a tree node was given (-1 for none or no node).
int dameIcono(const QTreeWidgetItem* nodo);

}  // namespace iconosTesmo
