#include "editors/vista3d/MenuQt.h"

#include <QCursor>
#include <QMenu>

void llenarMenu(QMenu& menu, const std::vector<EntradaMenu>& entradas,
                const std::function<void(const EntradaMenu&)>& alAbrir, std::map<QAction*, const EntradaMenu*>& items) {
  for (const EntradaMenu& e : entradas) {
    const QString texto = QString::fromStdString(e.texto);
    if (e.hijos.empty()) {
      QAction* a = menu.addAction(texto);
      a->setCheckable(e.marcada);
      a->setChecked(e.marcada);
      a->setEnabled(e.habilitada);
      items[a] = &e;
      continue;
    }
    QMenu* sub = menu.addMenu(texto);
    sub->setEnabled(e.habilitada);
    if (e.orden == OrdenMenu::MarcarElemento && alAbrir)
      QObject::connect(sub, &QMenu::aboutToShow, sub, [&alAbrir, &e] { alAbrir(e); });
    llenarMenu(*sub, e.hijos, alAbrir, items);
  }
}

const EntradaMenu* elegirEnMenu(QWidget* padre, const std::vector<EntradaMenu>& entradas,
                                const std::function<void(const EntradaMenu&)>& alAbrir) {
  QMenu menu(padre);
  std::map<QAction*, const EntradaMenu*> items;
  llenarMenu(menu, entradas, alAbrir, items);
  QAction* elegida = menu.exec(QCursor::pos());
  auto it = items.find(elegida);
  return it == items.end() ? nullptr : it->second;
}

void llenarMenuEspacios(QMenu& menu, const std::vector<std::string>& espacios,
                        const std::function<void(const std::string&)>& alAbrir, std::map<QAction*, std::string>& items) {
  for (const std::string& n : espacios) {
    QMenu* sub = menu.addMenu(QString::fromStdString(n).replace('&', "&&"));
    if (alAbrir) QObject::connect(sub, &QMenu::aboutToShow, sub, [alAbrir, n] { alAbrir(n); });
    items[sub->addAction("Asignar Espacio")] = n;
  }
}
