#include "editors/plan2d/RejillaVertices.h"

#include <QString>

namespace {
const std::string kVacio;
}

void RejillaVertices::ponFilas(int n) {
  if (n < 0) n = 0;
  if (n == filas()) return;
  beginResetModel();
  filas_.resize(static_cast<std::size_t>(n));
  endResetModel();
}

const std::string& RejillaVertices::celda(int fila, int columna) const {
  if (fila < 0 || fila >= filas() || columna < 0 || columna > 2) return kVacio;
  return filas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
}

void RejillaVertices::ponCelda(int fila, int columna, const std::string& texto) {
  if (fila < 0 || columna < 0 || columna > 2) return;
  if (fila >= filas()) ponFilas(fila + 1);
  std::string& c = filas_[static_cast<std::size_t>(fila)][static_cast<std::size_t>(columna)];
  if (c == texto) return;
  c = texto;
  const QModelIndex i = index(fila, columna);
  emit dataChanged(i, i);
}

bool RejillaVertices::completa(int fila) const { return !celda(fila, 1).empty() && !celda(fila, 2).empty(); }

int RejillaVertices::ultimaCompleta() const {
  const int r = filas();
  if (r - 1 > 0 && completa(r - 1)) return r - 1;
  if (r - 2 > 0 && completa(r - 2)) return r - 2;
  return r - 3 > 0 ? r - 3 : 0;
}

int RejillaVertices::rowCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : filas(); }

int RejillaVertices::columnCount(const QModelIndex& padre) const { return padre.isValid() ? 0 : 3; }

QVariant RejillaVertices::data(const QModelIndex& i, int rol) const {
  if (!i.isValid() || (rol != Qt::DisplayRole && rol != Qt::EditRole)) return {};
  return QString::fromStdString(celda(i.row(), i.column()));
}

bool RejillaVertices::setData(const QModelIndex& i, const QVariant& valor, int rol) {
  if (!i.isValid() || rol != Qt::EditRole) return false;
  ponCelda(i.row(), i.column(), valor.toString().toStdString());
  return true;
}

Qt::ItemFlags RejillaVertices::flags(const QModelIndex& i) const {
  if (!i.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (i.row() > 0 && i.column() > 0) f |= Qt::ItemIsEditable;
  return f;
}
