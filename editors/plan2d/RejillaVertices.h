#pragma once
// The vertex grid of the plan editor as a table model: row 0 the header,
// one row per vertex ("V" + its number, x and y in metres), then one
// labelled entry row where the user types a new vertex.  Three columns:
// the label, X and Y, all texts; the coordinate cells are editable.
#include <array>
#include <string>
#include <vector>

#include <QAbstractTableModel>

class RejillaVertices : public QAbstractTableModel {
  Q_OBJECT
 public:
  using Fila = std::array<std::string, 3>;

  int filas() const { return static_cast<int>(filas_.size()); }
  // Rows added come empty; rows dropped are lost.
  void ponFilas(int n);
  const std::string& celda(int fila, int columna) const;
  void ponCelda(int fila, int columna, const std::string& texto);
  // Both coordinate cells of the row hold text.
  bool completa(int fila) const;
  // The last complete row L: the last row when complete, else the one
  // before it when complete, else the one before that (0: none).
  int ultimaCompleta() const;

  // --- Table model ----------------------------------------------------------------
  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 private:
  std::vector<Fila> filas_;
};
