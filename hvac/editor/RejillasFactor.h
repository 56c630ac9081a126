#pragma once
// The grids and boxes of the correction-factor panels, shared by the
// window that builds them and the controller that fills and reads them.
#include <QColor>
#include <QHeaderView>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include "hvac/editor/DefinicionFactores.h"

namespace hvac::rejillas {

inline const QColor kGris(0xA4, 0xA0, 0xA0);

inline QLineEdit* edicionNombrada(QWidget* padre, const char* nombre, bool soloLectura = false) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  e->setReadOnly(soloLectura);
  return e;
}

inline QSpinBox* contador(QWidget* padre, const char* nombre) {
  auto* c = new QSpinBox(padre);
  c->setObjectName(nombre);
  c->setRange(1, 999);
  return c;
}

inline QTableWidget* rejilla(QWidget* padre, const char* nombre) {
  auto* g = new QTableWidget(padre);
  g->setObjectName(nombre);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->horizontalHeader()->setDefaultSectionSize(64);
  g->verticalHeader()->setMinimumSectionSize(24);
  g->verticalHeader()->setDefaultSectionSize(24);
  return g;
}

// The cell's text, empty for a cell never written.
inline QString celda(const QTableWidget* g, int fila, int columna) {
  const QTableWidgetItem* i = g->item(fila, columna);
  return i ? i->text() : QString();
}

inline QTableWidgetItem* ponerCelda(QTableWidget* g, int fila, int columna, const QString& texto) {
  QTableWidgetItem* i = g->item(fila, columna);
  if (!i) {
    i = new QTableWidgetItem;
    g->setItem(fila, columna, i);
  }
  i->setText(texto);
  return i;
}

// A heading cell: centred, grey, not editable.
inline void cabecera(QTableWidget* g, int fila, int columna, const QString& texto) {
  QTableWidgetItem* i = ponerCelda(g, fila, columna, texto);
  i->setTextAlignment(Qt::AlignCenter);
  i->setBackground(kGris);
  i->setFlags(Qt::ItemIsEnabled);
}

// The grid's size to n rows and m columns, every cell emptied and editable.
inline void dimensionar(QTableWidget* g, int filas, int columnas) {
  g->clearSpans();
  g->clear();
  g->setRowCount(filas);
  g->setColumnCount(columnas);
  for (int r = 0; r < filas; ++r)
    for (int c = 0; c < columnas; ++c) ponerCelda(g, r, c, QString());
}

// A grid of two heading rows and columns: the top-left 2 × 2 merged, row 0
// over the data columns headed `arriba`, column 0 down the data rows
// headed `lado`, row 1 and column 1 (the variables' values) grey but
// editable.
inline void rejillaDosVariables(QTableWidget* g, int filas, int columnas, const char* arriba, const char* lado) {
  dimensionar(g, filas + 2, columnas + 2);
  g->setSpan(0, 0, 2, 2);
  cabecera(g, 0, 0, QString());
  if (columnas > 1) g->setSpan(0, 2, 1, columnas);
  cabecera(g, 0, 2, arriba);
  if (filas > 1) g->setSpan(2, 0, filas, 1);
  cabecera(g, 2, 0, lado);
  for (int c = 2; c < columnas + 2; ++c) g->item(1, c)->setBackground(kGris);
  for (int r = 2; r < filas + 2; ++r) g->item(r, 1)->setBackground(kGris);
}

inline int comoEntero(const QString& t) {
  bool ok = false;
  const int n = t.trimmed().toInt(&ok);
  return ok ? n : 0;
}

// The one-variable grid of n rows and its two columns, the variable's
// grey, sized to its rows.
inline void rejillaUnaVariable(QTableWidget* g, int filas) {
  dimensionar(g, filas, 2);
  for (int r = 0; r < filas; ++r) g->item(r, 0)->setBackground(kGris);
  const auto [ancho, alto] = tamanoRejillaUnaVariable(filas, g->horizontalHeader()->defaultSectionSize(),
                                                      g->verticalHeader()->defaultSectionSize(), 1);
  g->setFixedSize(ancho, alto);
}

// The first variable's strip of a three-variable table: "Vi1" over a
// column per layer.
inline void rejillaCapas(QTableWidget* g, int capas) {
  dimensionar(g, 2, capas);
  if (capas > 1) g->setSpan(0, 0, 1, capas);
  cabecera(g, 0, 0, "Vi1");
}

// The curve's grids emptied with their headings: the terms (a row each,
// the coefficient, then an exponent per variable) and the variables (a
// column each: name, maximum, minimum).
inline void rejillasCurva(QTableWidget* terminos, QTableWidget* variables, int t, int v) {
  dimensionar(terminos, t + 1, v + 2);
  cabecera(terminos, 0, 0, QString());
  cabecera(terminos, 0, 1, "Coeficientes");
  for (int i = 1; i <= v; ++i) cabecera(terminos, 0, i + 1, QString("Exponente VI%1").arg(i));
  for (int r = 1; r <= t; ++r) cabecera(terminos, r, 0, QString("Termino %1").arg(r));
  dimensionar(variables, 4, v + 1);
  cabecera(variables, 0, 0, QString());
  for (int i = 1; i <= v; ++i) cabecera(variables, 0, i, QString("VI%1").arg(i));
  cabecera(variables, 1, 0, "Nombre");
  cabecera(variables, 2, 0, QString::fromUtf8("Máximo"));
  cabecera(variables, 3, 0, QString::fromUtf8("Mínimo"));
  terminos->resizeColumnsToContents();
  variables->resizeColumnToContents(0);
}

}  // namespace hvac::rejillas
