#pragma once
// The results tree of the main window as a Qt item model.
//
// Each node carries its text and an image index (one for the normal and the
// selected image); a group node carries the group result itself.  The
// results root has its nodes made through ModeloArbolResultados and gets
// them back as NodoResultados (arbol::nodo).
#include <QStandardItem>
#include <QVariant>

#include "core/Util.h"
#include "results/ArbolResultados.h"

class QStandardItemModel;

namespace arbol {

inline constexpr int kRolIcono = Qt::UserRole + 1;
// A group node's group (`NodosAgrupaciones::grupoDe`).
inline constexpr int kRolGrupo = Qt::UserRole + 3;

inline int dameIcono(const QStandardItem* nodo) {
  const QVariant v = nodo->data(kRolIcono);
  return v.isValid() ? v.toInt() : -1;
}

// The node as the results root reads it (no node: an empty path).
NodoResultados nodo(const QStandardItem* nodo);

} // namespace arbol

// The node of the results tree keeps one image index for both images.
template <>
inline void Util::ponIconoNodo<QStandardItem>(QStandardItem* nodo, int indice) {
  if (nodo) nodo->setData(indice, arbol::kRolIcono);
}

// The nodes of a results root in the main window's item model (not owned),
// appended after the rows it holds.
class ModeloArbolResultados : public ArbolResultados {
 public:
  explicit ModeloArbolResultados(QStandardItemModel* modelo) : modelo_(modelo) {}

  void construir(ResEdificio& edificio, const Agrupaciones* agrupaciones) override;
  void anadirVentana(int planta, int espacio, const ResVentana& ventana) override;

 private:
  QStandardItemModel* modelo_;
};
