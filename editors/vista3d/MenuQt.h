#pragma once
// The element menus shown as pop-up menus: a head entry with entries below
// it becomes a submenu (opening it runs `alAbrir` with the head entry, the
// element's mark), an entry without entries an item, ticked and greyed as
// the entry says.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editors/vista3d/MenuElementos.h"

class QAction;
class QMenu;
class QWidget;

// Fills the menu; each item's entry by its action.
void llenarMenu(QMenu& menu, const std::vector<EntradaMenu>& entradas,
                const std::function<void(const EntradaMenu&)>& alAbrir, std::map<QAction*, const EntradaMenu*>& items);
// Shows the entries at the pointer and waits: the entry chosen (null: none).
const EntradaMenu* elegirEnMenu(QWidget* padre, const std::vector<EntradaMenu>& entradas,
                                const std::function<void(const EntradaMenu&)>& alAbrir);

// The candidate spaces of a new element: a submenu for each space (opening
// it runs `alAbrir` with the space's name) holding "Asignar Espacio"; the
// space of each such item by its action.  A "&" in a name is shown as it
// is.
void llenarMenuEspacios(QMenu& menu, const std::vector<std::string>& espacios,
                        const std::function<void(const std::string&)>& alAbrir, std::map<QAction*, std::string>& items);
