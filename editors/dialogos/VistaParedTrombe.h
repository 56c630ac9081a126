#pragma once
// The Trombe-wall dialog: the wall's construction and the glazing in front
// of it (both of the project's lists), its vent type with a picture of it,
// and its air flow.  The presenter fills the form from the wall, shows it
// modally (formularios::mostrarModal) and writes it back on "Aceptar"; the
// wall's values as they were when the dialog opened come back whenever it
// closes without a good "Aceptar", so a refused one leaves nothing behind.
#include <string>
#include <vector>

#include <QDialog>

#include "core/Vista.h"
#include "editors/dialogos/ControlesElemento.h"
#include "model/envelope/ParedTrombe.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The four vent types, in list order, and the picture of each ("" for any
// other text).
std::vector<std::string> tiposTrombe();
std::string imagenTrombe(const std::string& tipo);

class TforVentanaParedTrombe : public QDialog {
 public:
  TforVentanaParedTrombe(QWidget* propietario, Vista* vista);

  QTabWidget* pcPropiedades;
  QLabel* lbCerramiento;
  QComboBox* cbCerramiento;
  QLabel* lbDefinicionHueco;
  QComboBox* cbAcristalamiento;
  QLabel* lbTipo;
  QComboBox* cbTipo;
  QLabel* imgTipo;
  QLabel* lbCaudalAire;
  QLineEdit* edCaudalAire;
  QLabel* Label6;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  Vista* vista;

 private:
  void btnAceptarClick();
};

class VistaParedTrombe : public VistaElemento<ParedTrombe, TforVentanaParedTrombe> {
 public:
  explicit VistaParedTrombe(ParedTrombe& pared, QWidget* propietario = nullptr)
      : VistaElemento(pared, propietario) {
    controles::titularConNombre(*formulario_, pared.dameNombre());
  }

  // Fills and shows the form; closed without a good "Aceptar", the wall
  // gets back what it held.
  int mostrar() override;
  // The boxes and the air flow; the picture stays as it is.
  void rellenar() override;
  // The construction, the glazing, the vent type and the air flow in this
  // order; the construction and the glazing chosen are marked used.  True
  // when the wall refused a value.
  bool aceptar() override;
  // The picture of the vent type chosen (the user's change of it).
  void actualizarFormulario() override;
};
