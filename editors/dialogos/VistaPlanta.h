#pragma once
// The two dialogs of a floor.  The new-floor dialog (VistaPlanta with
// TforVentanaPlanta) gives a floor just made its level, the height of its
// spaces, its multiplier and its previous floor, and says how the editor
// completes it: from another floor's outline, with or without that floor's
// spaces, with or without one space equal to the floor (the creation code
// "AceptarCosas").  The floor-properties dialog (VistaEditarPlanta with
// TforVentanaEditarPlanta) shows an existing floor and lets the user change
// its multiplier only.  Both write back on "Aceptar" (a value the floor
// refuses keeps the dialog open with the texts as typed) and mark the
// project changed.
#include <string>
#include <vector>

#include <QDialog>
#include <QObject>

#include "core/Vista.h"
#include "editors/dialogos/ControlesElemento.h"
#include "model/building/Planta.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VistaPlanta;

// The key filter of the level and height fields: a key is refused, unless
// it is backspace, while nothing is selected and the text already holds two
// or more characters after its "." (or, without one, its ",").
bool teclaAdmitidaDosDecimales(const std::string& texto, bool haySeleccion, bool retroceso);

// The filter above on an edit (typed characters only: moving the caret
// or deleting forwards always works).
class FiltroDosDecimales : public QObject {
 public:
  explicit FiltroDosDecimales(QObject* padre) : QObject(padre) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

// The creation code of the chosen model floor and the two boxes; -1 when
// spaces are to be taken over without a model floor.
int codigoCreacion(bool hayPlantaIgual, bool aceptarEspacios, bool espacioIgualPlanta);

class TforVentanaPlanta : public QDialog {
 public:
  TforVentanaPlanta(QWidget* propietario, Vista* vista);

  QLabel* lbPropiedades;
  QLineEdit* edtNombre;
  QLabel* lbPlantaAnterior;
  QComboBox* cbPlantaAnterior;
  QLineEdit* edMultiplicador;
  QLineEdit* edtAltura;
  QLineEdit* edtCota;
  QLabel* lbIgualPlanta;
  QComboBox* cbPlanta;
  QCheckBox* cbEspacio;
  QCheckBox* cbEspIgualPlanta;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

  // The proposed levels, parallel to the previous-floor list.
  std::vector<std::string> cotas;

  // The level the chosen previous floor proposes, "0.00" with none (or a
  // proposal that is no number).
  void cbPlantaAnteriorChange();
  void btnAceptarClick();
  void btnCancelarClick();

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  Vista* vista_;
};

class VistaPlanta : public VistaElemento<Planta, TforVentanaPlanta> {
 public:
  explicit VistaPlanta(Planta& planta, QWidget* propietario = nullptr) : VistaElemento(planta, propietario) {}

  // The floors that stood before the new one: the previous-floor list is
  // them and "Ninguna"; nothing is selected unless they hold "Ninguna".
  void ponListaPlantas(const std::vector<std::string>& plantas);
  // The level each choice proposes, one per floor and one for "Ninguna".
  void ponListaCotas(const std::vector<std::string>& cotas);
  // Selects that previous floor; a name not offered clears the selection.
  void seleccionarPlantaAnterior(const std::string& nombre);

  int mostrar() override;
  // The name, the project's default space height, the level, the
  // multiplier; "Igual a Planta" offers the previous-floor list with
  // "Ninguna" chosen.
  void rellenar() override;
  // The Chilean captions ("piso").
  void actualizarFormulario() override;
  // "Nombre", "Z", "AlturaPlanta" (also the spaces' height), "Multiplicador",
  // "PlantaAnterior", the model floor "PlantaIgual" and the creation code.
  // Spaces taken over without a model floor are refused with a message.
  // True when something was refused.
  bool aceptar() override;

  void ponCancelado(bool cancelado) { cancelado_ = cancelado; }
  bool dameCancelado() const { return cancelado_; }

 private:
  bool cancelado_ = false;
};

class TforVentanaEditarPlanta : public QDialog {
 public:
  TforVentanaEditarPlanta(QWidget* propietario, Vista* vista);

  QLabel* lbPropiedades;
  QLineEdit* edtNombre;
  QLabel* lbPlantaAnterior;
  QLineEdit* edtPlantaAnterior;
  QLineEdit* edtAltura;
  QLineEdit* edtCota;
  QLineEdit* edMultiFlor;
  // Filled, never shown; edZ is neither.
  QComboBox* cbPoligono;
  QLineEdit* edX;
  QLineEdit* edY;
  QLineEdit* edZ;
  QLineEdit* edAzimuth;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  Vista* vista_;
};

class VistaEditarPlanta : public VistaElemento<Planta, TforVentanaEditarPlanta> {
 public:
  explicit VistaEditarPlanta(Planta& planta, QWidget* propietario = nullptr)
      : VistaElemento(planta, propietario) {}

  void rellenar() override;
  void actualizarFormulario() override;
  // "Z", "AlturaEspacios" and "Multiplicador", then the geometry of the
  // floor, its spaces, walls and windows is rebuilt; true when refused.
  bool aceptar() override;
};
