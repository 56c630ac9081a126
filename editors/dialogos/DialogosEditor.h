#pragma once
// The small dialogs of both editors: the name of a new element, the heights
// of a floor outline, the real length of a distance measured on a plan, and
// the levels of a line's two ends.  Each writes its result into the caller's
// variable (or object) on "Aceptar" and closes itself; closed any other way
// it leaves them as they were.  Accepting marks the project changed (the
// name dialog marks it when it opens).  What "Aceptar" checks is a function
// of its own, which the tests call without the forms.
#include <string>

#include <QDialog>

class ObjetoBase;
class QLineEdit;
class QPushButton;

// Two points on one spot measure no distance (caption "Error").
inline constexpr const char* kPuntosCoincidentes =
    "Los dos puntos marcados coinciden: no se puede medir la distancia entre ellos";

// A number as the user types it, with a point or a comma; false when the
// text is not one number.
bool leerNumeroTecleado(const std::string& texto, float& valor);

// The name dialog: an empty name is refused (false), and so is one holding a
// double quote, with its box (nombreAdmitido); otherwise the name becomes
// the text.
bool aceptarNombre(const std::string& texto, std::string& nombre);
// The heights dialog: each text that is no number goes back to the object's
// value ("0.00"); then the object takes both as "AlturaPlanta" and
// "AlturaEspacios".  So a wrong entry leaves that height as it was.
void aceptarAlturas(ObjetoBase& objeto, std::string& alturaPlanta, std::string& alturaEspacios);
// What the calibration's distance and a line's levels take, as their
// refusals say it after the field's caption and the text typed.
inline constexpr const char* kAdmiteDistancia =
    "escriba la distancia real entre los dos puntos, un número mayor que 0 (m)";
inline constexpr const char* kAdmiteCota = "escriba un número (m)";

// The calibration dialog: the factor becomes the real distance typed over
// the distance measured (5 over 2 gives 2.5), and true.  A text that is no
// number, or a distance not above 0, is refused with a message naming the
// field, the text kept as typed: false, nothing written.  A measured
// distance not above 0 cannot be scaled: the message, true, nothing written.
bool aceptarCalibrar(std::string& texto, float medida, float& factor);
// The levels dialog: both levels are written when both texts are numbers
// (true); a text that is no number is refused with a message naming its
// field, the texts kept, and neither level is written.
bool aceptarCotas(std::string& texto1, std::string& texto2, float& cota1, float& cota2);

class TforVentanaNombre : public QDialog {
  Q_OBJECT
 public:
  TforVentanaNombre(QWidget* propietario, std::string& nombre);
  void btnAceptarClick();
  QLineEdit* edtNombre = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  std::string& nombre_;
};

class TforVentanaAlturaPlanta : public QDialog {
  Q_OBJECT
 public:
  // The object answers and takes "AlturaPlanta" and "AlturaEspacios".
  TforVentanaAlturaPlanta(QWidget* propietario, ObjetoBase* objeto);
  void btnAceptarClick();
  QLineEdit* edtAPlanta = nullptr;
  QLineEdit* edtAEspacio = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  ObjetoBase* objeto_;
};

class TforVentanaCalibrar : public QDialog {
  Q_OBJECT
 public:
  // The measured distance, in the caller's units.
  TforVentanaCalibrar(QWidget* propietario, float& factor, float medida);
  void btnAceptarClick();
  QLineEdit* edtDistancia = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  float& factor_;
  float medida_;
};

class TforVentanaCota : public QDialog {
  Q_OBJECT
 public:
  TforVentanaCota(QWidget* propietario, float& cota1, float& cota2);
  void btnAceptarClick();
  QLineEdit* edtCota1 = nullptr;
  QLineEdit* edtCota2 = nullptr;
  QPushButton* btnAceptar = nullptr;

 private:
  float& cota1_;
  float& cota2_;
};
