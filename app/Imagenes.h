#pragma once
// The program's image lists: the toolbar's (ImageListBotones) and the
// results trees'.  The pictures are our own, drawn at start: a rounded tile
// in the colour of the command's family with a short sign on it, so that no
// picture file has to ship with the program.
#include <QIcon>

namespace imagenes {

// The toolbar image of an index; a null icon for an index without one.
QIcon boton(int indice);
// The image of a results-tree node by its image index.
QIcon nodo(int indice);

}  // namespace imagenes
