#pragma once
// The general-data dialog of the plan editor: the default height of the
// spaces and the building's orientation to the north.  The name, locality,
// day and month are hidden but travel through unchanged, except that the
// locality becomes the project description's on "Aceptar".  The presenter
// takes the building's day, month, locality and orientation into the
// general data when it is made; "Aceptar" writes the form back and gives
// the building the day and month.  A refused value keeps the dialog open,
// filled again, and the project is then not marked changed.
#include <functional>
#include <string>
#include <vector>

#include <QDialog>

#include "editors/dialogos/ControlesElemento.h"
#include "model/building/DatosGenerales.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TforVentanaDatosGenerales : public QDialog {
 public:
  // `localidad` gives the locality of the project description (none: the
  // locality shown stays).
  TforVentanaDatosGenerales(QWidget* propietario, Vista* vista, std::function<std::string()> localidad = {});

  QLineEdit* edNombre;
  QComboBox* cbLocalidad;
  QLineEdit* edAlturaEspacios;
  QLineEdit* edBuilding;
  QLineEdit* edDia;
  QComboBox* cbMes;
  QLabel* lbAltura;
  QLabel* lbBuilding;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  void btnAceptarClick();

 private:
  Vista* vista_;
  std::function<std::string()> localidad_;
};

class VistaDatosGenerales : public Vista {
 public:
  VistaDatosGenerales(DatosGenerales& datos, QWidget* propietario = nullptr,
                      std::function<std::string()> localidad = {});
  ~VistaDatosGenerales() override;
  VistaDatosGenerales(const VistaDatosGenerales&) = delete;
  VistaDatosGenerales& operator=(const VistaDatosGenerales&) = delete;

  int mostrar() override;
  void rellenar() override;
  // "Nombre", "Localidad", "Altura espacios", "Building"; in Spanish and
  // English also "Dia" and "Mes" with the date check.  The building takes
  // the day and month in every language.  True when a value was refused.
  bool aceptar() override;
  TforVentanaDatosGenerales* formulario() const { return formulario_; }

 private:
  DatosGenerales& datos_;
  std::vector<std::string> localidades_;
  TforVentanaDatosGenerales* formulario_;
};
