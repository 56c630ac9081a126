/*
 * Moves an element's values into Qt controls and back as text, with the display state shown as the
 * text colour. rellenarEdicion reads the element itself, while rellenarLista is handed the value
 * and state by its caller; both finish in ponerColor. On the way back, elegido and escrito read
 * the controls and ponerElegido stores a choice in the element. No state is kept here: it lives in
 * the element, the controls and the shared Directorios, Idioma and Cambios instances.
 */
#include "editors/dialogos/ControlesElemento.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVariant>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Vista.h"

namespace controles {

// The shifts work on the unsigned value, one byte per channel: 32768 is 0x8000, so red is 0, green
// 128 and blue 0.
QColor colorDeEstado(int estado) {
  const auto c = static_cast<unsigned>(estado);
  return QColor(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff));
}

void ponerColor(QWidget& control, int estado) {
  QPalette p = control.palette();
  const QColor color = colorDeEstado(estado);
  // Qt widgets draw their text from different roles (edits from Text, labels from WindowText,
  // buttons from ButtonText), so all three are set. The Disabled group is left alone, and a
  // disabled control keeps its greyed look.
  for (QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
    p.setColor(QPalette::Active, r, color);
    p.setColor(QPalette::Inactive, r, color);
  }
  control.setPalette(p);
}

int estadoDeColor(const QWidget& control) {
  const QColor c = control.palette().color(QPalette::Active, QPalette::Text);
  return c.red() | (c.green() << 8) | (c.blue() << 16);
}

std::string texto(ObjetoBase& elemento, const std::string& atributo) {
  std::string t;
  elemento.dameAtributoTexto(atributo, t);
  return t;
}

int estado(ObjetoBase& elemento, const std::string& atributo) {
  int e = 0;
  elemento.dameColorAtributo(atributo, e);
  return e;
}

std::vector<std::string> nombresDe(Contenedor* lista) {
  std::vector<std::string> nombres;
  if (lista) lista->dameNombresHijos(nombres);
  return nombres;
}

void marcarUtilizado(Contenedor* lista, const std::string& nombre) {
  if (!lista || nombre.empty()) return;
  // Only the first item of that name is marked; a later duplicate stays as it was.
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) {
      lista->dameHijo(i)->ponAtributoLogico("Utilizado", true);
      return;
    }
}

void rellenarLista(QComboBox& lista, const std::vector<std::string>& nombres, const std::string& valor,
                   int estado) {
  lista.clear();
  int elegida = -1;
  for (const std::string& n : nombres) {
    // The count before the insertion is the index the new item will get. For the names A, B, B and
    // the value B it gives 1, the first match.
    if (elegida < 0 && n == valor) elegida = lista.count();
    lista.addItem(QString::fromStdString(n));
  }
  // Qt selects the first item added to an empty combo box by itself, so -1 has to be set
  // explicitly to show that the value is not in the list.
  lista.setCurrentIndex(elegida);
  ponerColor(lista, estado);
}

void rellenarEdicion(QLineEdit& edicion, ObjetoBase& elemento, const std::string& atributo) {
  edicion.setText(QString::fromStdString(texto(elemento, atributo)));
  ponerColor(edicion, estado(elemento, atributo));
}

std::string elegido(const QComboBox& lista) {
  return lista.currentIndex() < 0 ? std::string() : lista.currentText().toStdString();
}

std::string ponerElegido(ObjetoBase& elemento, const std::string& atributo, const QComboBox& lista) {
  if (lista.currentIndex() >= 0) elemento.ponAtributoTexto(atributo, elegido(lista));
  return texto(elemento, atributo);
}

std::string escrito(const QLineEdit& edicion) { return edicion.text().toStdString(); }

// The name is appended to the caption as it stands, so a second call on the same dialog would add
// a second name.
void titularConNombre(QWidget& dialogo, const std::string& nombre) {
  const QString titulo = dialogo.windowTitle().trimmed();
  dialogo.setWindowTitle(nombre.empty() ? titulo : titulo + " - " + QString::fromStdString(nombre));
}

void mostrarImagen(QLabel& imagen, const std::string& fichero) {
  const QString ruta = QString::fromStdString(Directorios::dameInstancia()->dameRutaLibreria(fichero));
  QPixmap dibujo;
  // Both failures go through quitarImagen, so the picture shown before does not stay under the new
  // name.
  if (!QFileInfo(ruta).isFile() || !dibujo.load(ruta)) {
    quitarImagen(imagen);
    return;
  }
  imagen.setPixmap(dibujo);
  imagen.setProperty("fichero", QString::fromStdString(fichero));
}

void quitarImagen(QLabel& imagen) {
  imagen.clear();
  imagen.setProperty("fichero", QString());
}

bool aceptarFormulario(Vista& vista) {
  // Vista::aceptar answers true for a refusal, the opposite of this function's own result.
  if (vista.aceptar()) {
    vista.rellenar();
    return false;
  }
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  return true;
}

QHBoxLayout* filaAceptarCancelar(QDialog& dialogo, QPushButton*& aceptar, QPushButton*& cancelar) {
  Idioma* idioma = Idioma::dameInstancia();
  aceptar = new QPushButton(QString::fromStdString(idioma->traducirBoton("Aceptar")), &dialogo);
  aceptar->setObjectName("btnAceptar");
  aceptar->setDefault(true);
  cancelar = new QPushButton(QString::fromStdString(idioma->traducirBoton("Cancelar")), &dialogo);
  cancelar->setObjectName("btnCancelar");
  QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
  // The row has no parent until the caller adds it to a layout; the buttons already belong to the
  // dialog.
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(aceptar);
  fila->addWidget(cancelar);
  return fila;
}

}  // namespace controles
