#pragma once
// The dialogs of an interior wall and of a wall or floor in contact with the
// ground, built on one design: the construction of the project's list and
// the wall kind; the ground-contact one hides the kind and shows the depth
// (read only) beside a picture of the case.  Each presenter fills its form
// from the wall, shows it modally (formularios::mostrarModal) and writes it
// back on "Aceptar"; "Cancelar" writes nothing.
#include <string>
#include <vector>

#include <QDialog>

#include "core/Vista.h"
#include "editors/dialogos/ControlesElemento.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedInterior.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The wall kinds the interior-wall dialog offers, and the ground contact's.
std::vector<std::string> tiposParamentoInterior();
std::vector<std::string> tiposParamentoContacto();
// The ground-contact picture of a language: "solEnt1.jpg" (Spanish),
// "solEntIngles.jpg" (English), none for Chilean Spanish (the form's own
// stays).
std::string imagenContactoTerreno(unsigned char idioma);

// The design both forms share.
class TforDisenoPared : public QDialog {
 public:
  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbTipo;
  QComboBox* cbTipoParamento;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  Vista* vista;

 protected:
  TforDisenoPared(QWidget* propietario, Vista* vista, const char* nombre);
  // The row of the two buttons, under what the form adds.
  void ponerBotones();
  void btnAceptarClick();
};

class TforVentanaParedInterior : public TforDisenoPared {
 public:
  TforVentanaParedInterior(QWidget* propietario, Vista* vista);
};

class TforVentanaParedContactoTerreno : public TforDisenoPared {
 public:
  TforVentanaParedContactoTerreno(QWidget* propietario, Vista* vista);
  QLabel* imgTipo;
  QLabel* lbProfundidad;
  QLineEdit* edProfundidad;
  QLabel* lbProfundidadM;
};

class VistaParedInterior : public VistaElemento<ParedInterior, TforVentanaParedInterior> {
 public:
  explicit VistaParedInterior(ParedInterior& pared, QWidget* propietario = nullptr)
      : VistaElemento(pared, propietario) {
    controles::titularConNombre(*formulario_, pared.dameNombre());
  }

  void rellenar() override;
  // "Construcción" (the construction of that name marked used),
  // "TipoParamento" and "Modificado"; a list with nothing selected (the
  // wall's value is not offered and the user picked none) leaves its value
  // as it is.  True when the wall refused a value.
  bool aceptar() override;
};

class VistaParedContactoTerreno : public VistaElemento<ParedContactoTerreno, TforVentanaParedContactoTerreno> {
 public:
  // A floor on the ground is called so, and pictured as a slab.
  explicit VistaParedContactoTerreno(ParedContactoTerreno& pared, QWidget* propietario = nullptr);

  // The construction, the (hidden) kind, the depth as "0.00" and the
  // picture of the language.
  void rellenar() override;
  // Only "Construcción" (marked used; kept with nothing selected); true
  // when the wall refused it.
  bool aceptar() override;
};

// Whether the element in contact with the ground is a floor: generated as
// one ("Origen" "SUELO") or lying flat.
bool esSueloTerreno(ParedContactoTerreno& elemento);
// The caption and picture of the ground-contact dialog for a floor, by
// language.
std::string tituloSueloTerreno(unsigned char idioma);
std::string imagenSueloTerreno(unsigned char idioma);

// The project's construction names, in list order.
std::vector<std::string> nombresConstrucciones();
// Marks the project's construction of that name used (and its materials).
void marcarConstruccion(const std::string& nombre);
