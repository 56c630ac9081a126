#pragma once
// The dialogs that place the plan underlays: a plan's level, the real
// coordinates of the reference point just picked on a plan, and how many
// metres one unit of a DXF drawing is.  Their checks are functions of their
// own, which the tests call without the forms.
#include <array>
#include <string>

#include <QDialog>

class Plano;
class QLineEdit;
class QPushButton;

// "Cota del Plano": the text as a level (an empty text is 0; one that is
// no number keeps the level, after its message).
void aceptarCotaPlano(const std::string& texto, float& cota);
// "Situar Plano": the point (x, y) in metres, each between -500 and 500
// (outside: the range message and 0; no number: 0); an empty text keeps
// that coordinate of the plan's first marker.
std::array<float, 2> coordenadasSituar(const std::string& x, const std::string& y, const Plano& plano);
// "Unidad": the text as metres per drawing unit, stored when above 0
// (true); "Valor no valido" for 0 or less, the conversion message for a
// text that is no number (false).
bool aceptarUnidad(const std::string& texto, float& unidad);

class TforVentanaCotaPlano : public QDialog {
  Q_OBJECT
 public:
  // The edit starts at the level given.
  TforVentanaCotaPlano(QWidget* propietario, float& cota);
  void btnAceptarClick();
  void btnCancelarClick();
  QLineEdit* edtCota = nullptr;
  QPushButton* btnAceptar = nullptr;
  QPushButton* btnCancelar = nullptr;

 private:
  float& cota_;
};

class TforVentanaSituarPlano : public QDialog {
  Q_OBJECT
 public:
  TforVentanaSituarPlano(QWidget* propietario, Plano* plano);
  // Moves the plan so that its first marker lands on the point typed.
  void btnAceptarClick();
  QLineEdit* edtX = nullptr;
  QLineEdit* edtY = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  Plano* plano_;
};

class TforVentanaUnidadesDXF : public QDialog {
  Q_OBJECT
 public:
  // The edit starts at "1.000", whatever the variable holds.
  TforVentanaUnidadesDXF(QWidget* propietario, float& unidad);
  void btnAceptarClick();
  // Closing the window (Escape among others) leaves the unit as it was and
  // the dialog rejected: the caller gives its load up.
  QLineEdit* edtUnidad = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  float& unidad_;
};
