#pragma once
// The dialog "Descripción de Fuentes internas": the name of a gain-split
// description and its latent, convective and radiant values.  Its
// presenter shows one description, follows the name box to another listed
// description, and on "Guardar" writes the values into the description
// shown, renamed or not, or into a new one.
#include <string>

#include <QDialog>

#include "core/Vista.h"

class DescripcionCondicion;
class bdDescripcionCondicion;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaDescripcionCondicion;

// The description of exactly that name in the one list, none otherwise.
DescripcionCondicion* descripcionDeNombre(const std::string& nombre);

class TforDescripcionCondicion : public QDialog {
 public:
  TforDescripcionCondicion(QWidget* propietario, VistaDescripcionCondicion* vista);

  // Handlers.  "Guardar" closes the dialog when the presenter took the
  // values, and shows what was stored otherwise.
  void btnAceptarClick();
  void btnCancelarClick();
  void cbNombreChange();

  QLabel* Label1;
  QComboBox* cbNombre;
  QLabel* lbLatente;
  QLineEdit* edLatente;
  QLabel* lbLat;
  QLabel* lbLatP;
  QLabel* lbSensible;
  QLabel* lbConvectiva;
  QLineEdit* edConvectiva;
  QLabel* lbCon;
  QLabel* lbConP;
  QLabel* lbRadiante;
  QLineEdit* edRadiante;
  QLabel* lbRad;
  QLabel* lbRadP;
  QPushButton* btnCancelar;
  QPushButton* btnAceptar;

 private:
  VistaDescripcionCondicion* vista_;
};

class VistaDescripcionCondicion : public Vista {
 public:
  // Mode 0: values in per cent, whose sum may not pass 100; mode 1: values
  // in W/persona, no sum test.
  explicit VistaDescripcionCondicion(DescripcionCondicion& descripcion, QWidget* propietario = nullptr);
  ~VistaDescripcionCondicion() override;
  VistaDescripcionCondicion(const VistaDescripcionCondicion&) = delete;
  VistaDescripcionCondicion& operator=(const VistaDescripcionCondicion&) = delete;

  // Filled, in the mode's units, shown modally; the modal result.
  int mostrarModo(unsigned char modo);
  int mostrar() override;
  // The names of every description, the shown one's chosen, its values.
  void rellenar() override;
  // True when the dialog must stay open (a value refused, or in mode 0 a
  // sum above 100); the values taken stay taken.
  bool aceptar() override;
  // The listed description of the name box's text becomes the one shown.
  void seleccionarDescripcion();

  DescripcionCondicion* dameDescripcion() const { return descripcion_; }
  TforDescripcionCondicion* formulario() const { return formulario_; }
  unsigned char dameModo() const { return modo_; }

 private:
  bool crearDescripcion();
  bool escribirDescripcion();

  DescripcionCondicion& original_;
  DescripcionCondicion* descripcion_;
  bdDescripcionCondicion* lista_;
  TforDescripcionCondicion* formulario_;
  unsigned char modo_ = 0;
};
