#pragma once
// The shade dialog: one fixed shade (a remote obstacle) or building shade,
// its name, corner, size, tilt and azimuth (the reflectance and
// transmittance travel hidden).  The shade model knows no form: the fill
// and the read-back are the functions below, over the shade's attributes.
// "Aceptar" reads the form back into the shade, marks the project changed
// whether or not a value changed, lets the 3D view refill its element tree
// when it shows one, and closes in every case; "Cancelar" closes and
// leaves the shade as it was.
#include <functional>

#include <QDialog>

class BuildingShade;
class ObstaculoRectangular;
class QLabel;
class QLineEdit;
class QPushButton;
class Sombra;

class TforVentanaSombra : public QDialog {
 public:
  explicit TforVentanaSombra(QWidget* propietario = nullptr);

  // The shade edited: one of the two, set by the opener.
  Sombra* sombra = nullptr;
  BuildingShade* sombraEdificio = nullptr;

  QLineEdit* edNombre;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edZ;
  QLineEdit* edAltura;
  QLineEdit* edAnchura;
  QLineEdit* edInclinacion;
  QLineEdit* edAzimuth;
  QLineEdit* edtTransmi;
  QLineEdit* edtReflec;
  QPushButton* btAceptar;
  QPushButton* btCancelar;

  void btAceptarClick();
};

// Fills the form from the shade: caption "Obstáculo Remoto - <name>", the
// name and the values as "0.00", each in the colour of its state; then the
// shade is highlighted in the 3D view by its unique code.
void mostrarSombra(ObstaculoRectangular& sombra, TforVentanaSombra& formulario);
// Reads the form back: the name when it is free (ObstaculoRectangular::
// cambiarNombre, which tells when it is taken), then each value through the
// shade's setters, which check their ranges; a building shade without an
// outline takes the typed X and becomes a rectangle, one with an outline
// keeps it.  Then the shade's geometry is rebuilt.
void leerFormularioSombra(ObstaculoRectangular& sombra, TforVentanaSombra& formulario);

// Opens the shade's dialog modally (a fixed or a building shade; any other
// object opens nothing).
void editarSombra(ObstaculoRectangular& sombra, QWidget* propietario);
