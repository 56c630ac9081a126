#pragma once
// The window of a calculation in progress, "Calculando ...": over the main
// window (which it keeps from input while it shows), one row a stage with
// its name and its bar, the engine's own text of what it does, and
// "Cancelar", which asks the calculation to stop (closing the window asks
// the same).  Stages that run at once advance side by side; the text is the
// one a stage changed to last (a stage that says again what it said does
// not take the text back).  The engine reports many lines a second: each
// one is taken at once, but the window is painted at most a few times a
// second (what the last ones left, by a timer), not once a line.
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <string>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

class TforVentanaCalculo : public QDialog {
 public:
  TforVentanaCalculo(QWidget* propietario, const std::vector<std::string>& etapas);

  // Stage `etapa` is at `posicion` (0-100) and its child says `texto`.
  void avanzar(int etapa, int posicion, const std::string& texto);
  bool cancelado() const { return cancelado_; }
  void btnCancelarClick();

  int etapas() const { return static_cast<int>(barras_.size()); }
  QProgressBar* barra(int etapa) const;
  QLabel* etiqueta(int etapa) const;

  QLabel* lbTexto;
  QPushButton* btnCancelar;

 protected:
  void reject() override;  // Esc and the window's ×: the same as "Cancelar"

 private:
  // The time between two paintings of the window's progress.
  static constexpr int kIntervaloPintura = 200;
  void pintar();

  QElapsedTimer desdePintura_;
  QTimer pintura_;
  std::vector<QLabel*> etiquetas_;
  std::vector<QProgressBar*> barras_;
  // What each stage said last.
  std::vector<std::string> textos_;
  bool cancelado_ = false;
};
