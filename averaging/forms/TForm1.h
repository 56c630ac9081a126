#pragma once
// Quenta's window: the list of projects with their multipliers, the
// calculation of the averaged demand and its report.
//
// The grid's row 0 holds the headers; every later row is one project:
// column 0 its file, column 1 the button "Buscar Proyecto", column 2 the
// button "Eliminar Proyecto", column 3 the multiplier.  Row 1 is never
// removed.
#include <memory>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "averaging/Proyectos.h"

class TForm1 : public QWidget {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  QTableWidget* GridConPre;
  QPushButton* anadir;
  QPushButton* Calcular;
  QPushButton* Informe;
  QGroupBox* GroupBox1;
  QLineEdit* EdTotalCalefaccion;
  QLineEdit* EdTotalRefrigeracion;
  QLineEdit* EdPorcenCal;
  QLineEdit* EdPorcenRef;
  // Whether the average meets the demand limit, after a calculation; and
  // where the last report was written.
  QLabel* lbVeredicto;
  QLabel* lbInforme;

  void anadirClick();
  // A grid button: column 1 browses for the row's project, column 2 removes
  // the row.
  void GridConPreButtonClick(int columna, int fila);
  void CalcularClick();
  void InformeClick();

  // True from a completed calculation until the list is edited (a path, a
  // multiplier, a row added or removed).
  bool calculado() const { return calculado_; }
  const Proyectos* proyectos() const { return proyectos_.get(); }

 private:
  void prepararFila(int fila);
  // Every project row's multiplier a whole number >= 1; false after the
  // first one's message, its cell chosen.
  bool comprobarMultiplicadores();
  // The list changed: the figures shown are no longer its own.
  void invalidar();
  int filaDelBoton(QWidget* boton, int columna) const;

  bool calculado_ = false;
  std::unique_ptr<Proyectos> proyectos_;
};
