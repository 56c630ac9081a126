#pragma once
// What the item editors of a database window share: an attribute shown in
// its control with its state as the font colour, the typed text of a
// number edit, controls enabled together with their labels, the pictures
// of the images folder, and the name and group steps of an acceptance.
#include <initializer_list>
#include <utility>
#include <vector>
#include <string>

#include <QColor>

class ObjetoBase;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class TforGestorBD;

namespace paginas {

// An attribute state (core/ObjetoBase.h ESTADO_*, a colour 0x00BBGGRR) as a
// Qt colour.
QColor colorDeEstado(int estado);
// The font colour of a control; the state the control shows.
void ponColor(QWidget* control, int estado);
int dameEstado(ObjetoBase& objeto, const char* atributo);

// The attribute's text in the edit, with its state; numbers with the
// regional decimal separator.
void mostrarTexto(QLineEdit* edit, ObjetoBase& objeto, const char* atributo);
void mostrarNumero(QLineEdit* edit, ObjetoBase& objeto, const char* atributo);
// Whether the user changed the edit since an attribute was shown in it
// (mostrarNumero): an edit shown otherwise, or never, counts as changed.
// A field shows its number rounded ("0.038" for 0.0375): only a changed
// one is written back, so that "Aceptar" keeps what the user did not touch.
bool editado(const QLineEdit* edit);
// The edit no longer shows the attribute as stored (a text of the page's
// own, "0.000" for a property a material by resistance has none of).
void mostrarOtro(QLineEdit* edit, const QString& texto);
// Sets the attribute from the edit when the user changed it (an empty one
// takes `porDefecto`, when given); true when it was set.
bool ponerSiEditado(ObjetoBase& objeto, const char* atributo, const QLineEdit* edit,
                    const std::string& porDefecto = {});
// A number edit's text as the setters take it (regional separator).
std::string numero(const QLineEdit* edit);
std::string texto(const QLineEdit* edit);
std::string texto(const QComboBox* combo);
// A number's text with the regional separator.
std::string conSeparador(std::string texto);
// A field's limit as the messages give it ("0,001", "2").
std::string limite(double valor);

// Whether the number edits of a page hold numbers their item's fields
// admit, before anything of the item is set: each enabled, non-empty edit
// the user changed
// (an empty one takes its default) must hold a plain decimal number (either
// separator) within its field's range.  The first that does not gets the
// message naming the field, its range and its unit ("Información") and the
// focus, and the answer is false: the page keeps what was typed and the
// item stays as it was.
bool comprobarNumeros(ObjetoBase& item, std::initializer_list<std::pair<QLineEdit*, const char*>> edits);
// The same for one edit against a range of its own (a layer's thickness
// between its material's limits), named as given.
bool comprobarNumero(QLineEdit* edit, double minimo, double maximo, const std::string& campo,
                     const std::string& unidad);

// Enables or disables the controls and the labels that name them (their
// buddies).
void habilitar(std::initializer_list<QWidget*> controles, bool si);

// Items of the combo, the entry whose text it is selected (none when
// absent).
void rellenarCombo(QComboBox* combo, const std::vector<std::string>& textos, const std::string& elegido);

// The picture of the images folder's subfolder ("Materiales", "Puentes")
// that the name's file part names: loaded into the image with its path in
// the edit when the file exists; otherwise the image is cleared and the edit
// shows the name as it stands (empty for none).  True when loaded.
bool mostrarImagen(QLabel* imagen, QLineEdit* ruta, const std::string& carpeta, const std::string& nombre);
// The path of a picture of that subfolder (the name's file part).
std::string rutaImagen(const std::string& carpeta, const std::string& nombre);

// Shows the page of the item's type code as the active page, enabled with
// the window's tree and page controls, with the item's group and name.
void abrirPagina(TforGestorBD& formulario, int tipo, ObjetoBase& item);

// The caption of the parent of the tree's selected node (the item's
// group); empty without one.
std::string grupoSeleccionado(const TforGestorBD& formulario);

// The name step of an acceptance: a non-empty text of an item not used by
// the project goes to its "Nombre" setter (which refuses bad characters and
// ignores a name in use), and the tree's selected node takes the name read
// back, and what names the item in its database follows the new name; the
// message `incorrecto` ("Información") when that name fails the character
// test.  An item that may not be renamed (empty text, or used)
// shows message 60 when the text differs from its name.  True when the
// item bears the text afterwards.
bool aceptarNombre(ObjetoBase& objeto, const QLineEdit* edit, TforGestorBD& formulario,
                   const std::string& incorrecto);

}  // namespace paginas
