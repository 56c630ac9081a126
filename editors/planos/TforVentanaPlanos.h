#pragma once
// The plans window "Planos": the project's plan underlays, one row each
// (name, file, visible, level), where the user shows or hides a plan,
// changes its level, loads a new plan, starts placing a plan by its
// reference points and deletes a plan.  Not modal: a tool window of the 3D
// editor, kept above the main window, that Escape closes; the editor's plan
// work (TrabajoPlanos) takes the loading and the reference points.
#include <string>

#include <QWidget>

class Plano;
class QPushButton;
class QTableWidget;
class TrabajoPlanos;

class TforVentanaPlanos : public QWidget {
  Q_OBJECT
 public:
  TforVentanaPlanos(QWidget* propietario, TrabajoPlanos* trabajo);

  // The rows anew from the plan list.
  void FormShow();
  // A click on a cell: "Visible" switches the plan shown or hidden,
  // "Cota" asks for its level.
  void gdPlanosClick(int fila, int columna);
  void btnCargarClick();
  void btnCalibrarClick();
  void btnEliminarClick();
  void btnAceptarClick();

  QTableWidget* gdPlanos = nullptr;
  QPushButton* btnAceptar = nullptr;
  QPushButton* btnCargar = nullptr;
  QPushButton* btnCalibrar = nullptr;
  QPushButton* btnEliminar = nullptr;

  static constexpr const char* kSinPlano = "Debe seleccionar un plano antes";

 protected:
  void showEvent(QShowEvent* suceso) override;
  void keyPressEvent(QKeyEvent* suceso) override;

 private:
  // The plan named in the first cell of the row; null when none.
  Plano* planoDeFila(int fila) const;
  std::string celda(int fila, int columna) const;
  void ponCelda(int fila, int columna, const std::string& texto);

  TrabajoPlanos* trabajo_;
};
