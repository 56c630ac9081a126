#pragma once
// The element tree shown beside a 3D editor, for the tests that check it
// follows the model by the notices alone: the editor's tree button stays
// up, so no command refills it by hand.
#include <functional>
#include <string>

#include <QApplication>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "editors/vista3d/TforVentanaArbol.h"
#include "tests/editors/AplicacionQt.h"

namespace pruebas {

// The names of a node and its children, depth first: "name[child child]".
inline std::string nombresDe(const NodoArbol& n) {
  std::string s = n.texto;
  if (n.hijos.empty()) return s;
  s += "[";
  for (std::size_t i = 0; i < n.hijos.size(); ++i) s += (i ? " " : "") + nombresDe(n.hijos[i]);
  return s + "]";
}

inline std::string nombresDe(const QTreeWidgetItem& item) {
  std::string s = item.text(0).toStdString();
  if (item.childCount() == 0) return s;
  s += "[";
  for (int i = 0; i < item.childCount(); ++i) s += (i ? " " : "") + nombresDe(*item.child(i));
  return s + "]";
}

struct ArbolMostrado {
  explicit ArbolMostrado(Editor3D& editor) : arbol(editor) {
    arbol.show();
    QApplication::processEvents();
  }
  ~ArbolMostrado() { arbol.hide(); }
  ArbolMostrado(const ArbolMostrado&) = delete;
  ArbolMostrado& operator=(const ArbolMostrado&) = delete;

  // What the tree shows now, without letting any pending event run.
  std::string ahora() const {
    const QTreeWidget& t = *arbol.tvGeometria;
    return t.topLevelItemCount() == 1 ? nombresDe(*t.topLevelItem(0)) : std::string();
  }
  // Once the command's events have run, the tree shows the model as it is.
  ::testing::AssertionResult alDia() {
    QApplication::processEvents();
    const std::string modelo = nombresDe(arbolEdificio());
    const std::string mostrado = ahora();
    if (mostrado == modelo) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the tree shows\n  " << mostrado << "\nthe model holds\n  " << modelo;
  }

  // The application comes before the window.
  bool conAplicacion = (asegurarAplicacion(), true);
  TforVentanaArbol arbol;
};

}  // namespace pruebas
