#pragma once
// The results tree of the main window as a Qt item model, and the long-lived
// forms that its nodes show.
//
// Each node carries its text, an image index (one for the normal and the
// selected image) and, as item data, the form that shows its result; a group
// node carries the group result itself.
#include <QStandardItem>
#include <QVariant>
#include <QWidget>

#include "core/Util.h"

namespace arbol {

inline constexpr int kRolIcono = Qt::UserRole + 1;
inline constexpr int kRolFormulario = Qt::UserRole + 2;
// A group node's group (`Agrupaciones::grupoDe`).
inline constexpr int kRolGrupo = Qt::UserRole + 3;

inline void ponFormulario(QStandardItem* nodo, QWidget* formulario) {
  nodo->setData(QVariant::fromValue(static_cast<QObject*>(formulario)), kRolFormulario);
}
inline QWidget* dameFormulario(const QStandardItem* nodo) {
  return qobject_cast<QWidget*>(nodo->data(kRolFormulario).value<QObject*>());
}
inline int dameIcono(const QStandardItem* nodo) {
  const QVariant v = nodo->data(kRolIcono);
  return v.isValid() ? v.toInt() : -1;
}

} // namespace arbol

// The node of the results tree keeps one image index for both images.
template <>
inline void Util::ponIconoNodo<QStandardItem>(QStandardItem* nodo, int indice) {
  if (nodo) nodo->setData(indice, arbol::kRolIcono);
}

// The result forms, created once by the program at start and shared by every
// result of their kind (none in tests that need no screen).
struct FormulariosResultados {
  QWidget* forResEdificio = nullptr;
  QWidget* forResEspacio = nullptr;
  QWidget* forResVentana = nullptr;
  QWidget* forVentanaBlanca = nullptr;

  static FormulariosResultados& dameInstancia();
};
