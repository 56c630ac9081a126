#pragma once
// The project description window: the climate locality, the building's
// north angle and type, the default use type and hygrometry class of its
// spaces, the project and author data and, in the peak-load edition, the
// design levels of the peak-load calculation.  It edits the project's
// description, the building and the current locality of the locality
// database at once; the locality follows the user's choice at once, the
// description and the building change only on "Aceptar".
//
// The copying between the description and the form, and the checks of
// "Aceptar", are functions of their own (below) so that they are tried
// without a screen.
#include <functional>
#include <optional>
#include <string>

#include <QWidget>

#include "editors/VentanaDescripcion.h"

class Descripcion;
class EspacioTrabajo;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;
class QWidget;

// The entry of the locality list that stands for no locality.
inline constexpr const char* kSinSeleccion = "-- Seleccionar --";
inline constexpr const char* kTodasZonas = "-- Todas --";

// A locality chosen in the list: an entry is selected and it is not the
// entry that stands for no selection.
bool localidadElegida(const std::string& texto, bool haySeleccion);

// The design levels of the peak-load calculation as the form gives them.
struct NivelesDiseno {
  bool nivel2 = false, nivel3 = false;
  float invierno1 = 99, verano1 = 1, invierno2 = 0, verano2 = 0, invierno3 = 0, verano3 = 0;
};
struct TextosNiveles {
  bool nivel2 = false, nivel3 = false;
  std::string invierno1, verano1, invierno2, verano2, invierno3, verano3;
};
// The levels read as typed (either decimal separator); a level that is off
// keeps the description's values.  The first text that is no number is
// given in `erroneo` and nothing is returned.
std::optional<NivelesDiseno> leerNivelesDiseno(const TextosNiveles& textos, const NivelesDiseno& actuales,
                                               std::string& erroneo);

class TforVentanaDescripcion : public QWidget {
 public:
  // `descripcion` gives the open project's description (null: none).
  explicit TforVentanaDescripcion(std::function<Descripcion*()> descripcion, QWidget* propietario = nullptr);

  // The controls that show the building and the climate state.
  void rellenar();
  // The use types after the building type chosen in the form.
  void rellenarTiposUso();

  // Handlers.
  void cbZonasChange();
  void CBLocalidadChange();
  // A message when the chosen locality's weather file is not installed
  // (once a file while the window lives).
  void avisarSinMeteorologia();
  void cbNivel2Click();
  void cbNivel3Click();
  // False when refused (no locality, a design level that is no number).
  bool btnAceptarClick();
  void btnCancelarClick();
  void FormShow();

  // Placed again after "Aceptar", for the building's north angle.
  void ponEspacioTrabajo(EspacioTrabajo* plano) { espacioTrabajo_ = plano; }

  QLabel* lbZonificacion;
  QLabel* lbZona;
  QComboBox* cbZonas;
  QLabel* lbLocalidad;
  QComboBox* CBLocalidad;
  QLabel* Label9;
  QLineEdit* edLatitud;
  QLabel* lbAltitud;
  QLineEdit* edAltitud;
  QGroupBox* GrpLocalizacion;
  QRadioButton* RdoPeninsular;
  QRadioButton* RdoExtraPeninsular;
  QLineEdit* edAngulo;
  QGroupBox* gbVivienda;
  QRadioButton* rbViviendaUnifamiliar;
  QRadioButton* rbViviendaBloque;
  QRadioButton* rbEdificioTPM;
  QWidget* pnFuncionales;
  QComboBox* cbTipoUso;
  QGroupBox* rgClase;
  QRadioButton* rbClase3;
  QRadioButton* rbClase4;
  QRadioButton* rbClase5;
  QWidget* pnRenovaciones;
  QLineEdit* edRenovaciones;
  QLineEdit* edNombre;
  QLabel* lbComunidad;
  QLineEdit* edComunidad;
  QLabel* lbLocalidadD;
  QLineEdit* edLocalidad;
  QLineEdit* edDireccion;
  QLabel* lbAutor;
  QLineEdit* edAutor;
  QLineEdit* edAutorCali;
  QLineEdit* edCorreo;
  QLineEdit* medTelefono;
  QLabel* lbMeteorologia;
  QWidget* pnMeteorologia;
  QLineEdit* edtNivel1I;
  QLineEdit* edtNivel1V;
  QCheckBox* cbNivel2;
  QLineEdit* edtNivel2I;
  QLineEdit* edtNivel2V;
  QCheckBox* cbNivel3;
  QLineEdit* edtNivel3I;
  QLineEdit* edtNivel3V;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;

 private:
  void llenarTiposUso(bool terciario);
  std::function<Descripcion*()> descripcion_;
  EspacioTrabajo* espacioTrabajo_ = nullptr;
  std::string avisadoSinMeteorologia_;
};

// The description into the form and the form into the description, the
// building and the current locality.
void mostrarDescripcion(Descripcion& descripcion, TforVentanaDescripcion& formulario);
void leerFormularioDescripcion(Descripcion& descripcion, TforVentanaDescripcion& formulario);

// The main window's description window, a child of the work area.
class VistaDescripcion : public VentanaDescripcion {
 public:
  explicit VistaDescripcion(std::function<Descripcion*()> descripcion, EspacioTrabajo* plano = nullptr);
  ~VistaDescripcion() override;
  void crear(QMdiArea* area) override;
  void mostrarDescripcion(bool abrir) override;
  void reiniciarDescripcion() override;
  TforVentanaDescripcion* formulario() const { return formulario_; }

 private:
  std::function<Descripcion*()> descripcion_;
  EspacioTrabajo* espacioTrabajo_;
  TforVentanaDescripcion* formulario_ = nullptr;
  QMdiSubWindow* marco_ = nullptr;
};
