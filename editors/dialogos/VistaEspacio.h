#pragma once
// The dialog of a space: its type and operating condition, multiplier and
// pillars, the interior distribution of the radiation, the interior
// hygrometry (a class, a moisture production with its air renewal, or a
// constant humidity), the lighting of a tertiary building and the air
// changes; height, area and volume shown read only.  The types and
// conditions offered follow the edition, the building type and the
// language; the Chilean Spanish layout shows no conditions, radiation,
// multiplier or pillars.  The name is shown only: partitions name their
// neighbour space by it, so it is not renamed here.
//
// "Aceptar" writes the form back; a value the space refuses keeps the
// dialog open with the entries as typed (the space has already reported
// it), and the project is marked changed only after a good "Aceptar".
#include <string>
#include <vector>

#include <QDialog>

#include "editors/dialogos/ControlesElemento.h"
#include "model/spaces/Espacio.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

// The space types offered in an edition, by building type and language.
std::vector<std::string> tiposEspacioOfrecidos(unsigned char edicion, const std::string& tipoEdificio,
                                               unsigned char idioma);
// The operating conditions offered for a space type: in the demand and
// export editions "Residencial" alone for a conditioned space outside a
// tertiary building, otherwise the standard conditions of the type by
// visible name; in the peak-load edition the program's conditions of the
// type by name; none in the other editions.
std::vector<std::string> condicionesOfrecidas(unsigned char edicion, const std::string& tipoEdificio,
                                              const std::string& tipoEspacio);

class TforVentanaEspacio : public QDialog {
 public:
  TforVentanaEspacio(QWidget* propietario, Vista* vista);

  QTabWidget* pcPropiedades;
  QWidget* tsPropiedades;
  QWidget* tsIluminarias;
  QLineEdit* EdNombre;
  QComboBox* CB_TipoEspacio;
  QComboBox* cbSpaceConditions;
  QLabel* lbPilares;
  QLineEdit* edPilares;
  QLabel* lbMultiplicador;
  QLineEdit* edRepetidor;
  QLineEdit* edAltura;
  QLineEdit* edArea;
  QLineEdit* edVolumen;
  QGroupBox* gbRedistribucion;
  QRadioButton* rbPrefijada;
  QRadioButton* rbAproximada;
  QRadioButton* rbCalculada;
  QGroupBox* gbCondiciones;
  QRadioButton* rbClaseHigro;
  QRadioButton* rbRitmo;
  QRadioButton* rbHumedad;
  QGroupBox* gbClase;
  QRadioButton* rbClase3;
  QRadioButton* rbClase4;
  QRadioButton* rbClase5;
  QLineEdit* edRitmo;
  QLabel* lbRitmoM;
  QLabel* lbTasa;
  QLineEdit* edTasa;
  QLabel* lbTasaM;
  QLineEdit* edHumedad;
  QLabel* lbHumedadM;
  QGroupBox* gbRenovaciones;
  QLabel* lbRenovaciones;
  QLineEdit* edRenovaciones;
  QLineEdit* edPotencia;
  QLineEdit* edVEEIObj;
  QLineEdit* edVEEIRef;
  // The location and geometry, filled and never shown.
  QLineEdit* E_Altura;
  QLineEdit* CB_Poligono;
  QLineEdit* CB_Inicio;
  QLineEdit* E_Pesado;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edZ;
  QLineEdit* edAzimuth;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  // Whether the lighting page is shown.
  bool iluminacionVisible() const;
  void ponIluminacionVisible(bool visible);

  void btnAceptarClick();

 private:
  Vista* vista_;
};

class VistaEspacio : public VistaElemento<Espacio, TforVentanaEspacio> {
 public:
  explicit VistaEspacio(Espacio& espacio, QWidget* propietario = nullptr);

  void rellenar() override;
  // The conditions of the type shown, the hygrometry inputs of the option
  // chosen, the lighting page and air changes by building type, the layout
  // by language.  The type list and the hygrometry options call it.
  void actualizarFormulario() override;
  // The type first (a space made unhabitable hands its partitions over to
  // its habitable neighbours at once), then the condition, multiplier,
  // pillars, floor weight, radiation, hygrometry, lighting and air changes.
  // True when the space refused a value.
  bool aceptar() override;

 private:
  std::string tipoEdificio_;
};
