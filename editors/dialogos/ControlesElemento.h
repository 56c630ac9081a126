#pragma once
// What the property dialogs of the building's elements share: the font
// colour of a control from the display state of its attribute, a drop-down
// list filled from a list of names with the element's value selected, an
// edit filled from an attribute's text, a picture of the library folder,
// and the steps of their "Aceptar" button.  Values travel only as the
// attributes' texts: the element converts and bounds them.
#include <string>
#include <vector>

#include <QColor>

#include "core/ObjetoBase.h"
#include "core/Vista.h"
#include "platform/qt/Modal.h"

class Contenedor;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace controles {

// The colour of a display state (0 black, 255 red, 32768 green, 16711680
// blue): the state is a colour with red in its lowest byte.
QColor colorDeEstado(int estado);
// The control's text in that colour.
void ponerColor(QWidget& control, int estado);
// The colour the control's text shows, as a display state.
int estadoDeColor(const QWidget& control);

// The attribute's text and display state (0 when the element keeps none).
std::string texto(ObjetoBase& elemento, const std::string& atributo);
int estado(ObjetoBase& elemento, const std::string& atributo);

// The names of a library list, in its order (none without a list).
std::vector<std::string> nombresDe(Contenedor* lista);
// Marks the list's item of exactly that name used (nothing when there is
// none).
void marcarUtilizado(Contenedor* lista, const std::string& nombre);

// The list's names as the items, the value selected when one of them
// equals it exactly (none otherwise), in the colour of the state.
void rellenarLista(QComboBox& lista, const std::vector<std::string>& nombres, const std::string& valor,
                   int estado);
// The attribute into the edit, with its colour.
void rellenarEdicion(QLineEdit& edicion, ObjetoBase& elemento, const std::string& atributo);
// The selected item's text; empty with no selection.
std::string elegido(const QComboBox& lista);
// The selected item into the attribute, the text it now holds returned.
// With no selection (the element's value is none of the list and the user
// picked none) the attribute is left as it is, so that a value the list
// does not offer survives an unchanged "Aceptar".
std::string ponerElegido(ObjetoBase& elemento, const std::string& atributo, const QComboBox& lista);
std::string escrito(const QLineEdit& edicion);

// Shows the picture of that name from the library folder; a picture that
// is missing or unreadable leaves the control empty, without a message.
// The control keeps the name shown in its property "fichero" (empty for
// none).
void mostrarImagen(QLabel& imagen, const std::string& fichero);
// The dialog's caption followed by " - " and the element's name (the
// caption alone for an element without one).
void titularConNombre(QWidget& dialogo, const std::string& nombre);
void quitarImagen(QLabel& imagen);

// The "Aceptar" of a property dialog: the presenter takes the form; false
// (nothing refused) marks the project changed and true is returned, so
// that the caller closes the form; on a refusal the form is refilled from
// the element and stays.
bool aceptarFormulario(Vista& vista);

// The row of buttons at the foot of a property dialog: "Aceptar" (the
// default button, named "btnAceptar") and "Cancelar" ("btnCancelar", which
// rejects the dialog) at its right, in the program's language.  The row is
// for the caller's layout; what "Aceptar" does is the caller's too.
QHBoxLayout* filaAceptarCancelar(QDialog& dialogo, QPushButton*& aceptar, QPushButton*& cancelar);

}  // namespace controles

// The presenter of one element E with its form F (made with the owner and
// the presenter, deleted with the presenter): it stands as the element's
// presenter while it lives, and shows the form filled.
template <class E, class F>
class VistaElemento : public Vista {
 public:
  VistaElemento(E& elemento, QWidget* propietario) : elemento_(elemento), formulario_(nullptr) {
    elemento_.ponVista(this);
    formulario_ = new F(propietario, this);
  }
  ~VistaElemento() override {
    delete formulario_;
    if (elemento_.dameVista() == this) elemento_.quitarVista();
  }
  VistaElemento(const VistaElemento&) = delete;
  VistaElemento& operator=(const VistaElemento&) = delete;

  // Fills the form and shows it modally; the modal result.
  int mostrar() override {
    rellenar();
    return formularios::mostrarModal(*formulario_);
  }
  F* formulario() const { return formulario_; }

 protected:
  E& elemento_;
  F* formulario_;
};
