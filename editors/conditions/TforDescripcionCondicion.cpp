/*
 * Builds the dialog that edits one gain-split description, and the presenter behind it. The dialog
 * only forwards events: a change in the name box goes to seleccionarDescripcion, and Guardar goes
 * to aceptar, whose true result means that the dialog stays open. The presenter follows the
 * description shown, which can change through the name box or by creating a new one, while it
 * stays registered as the view of the one it was made for. Values reach a description through
 * escribirDescripcion, after its accumulated error has been cleared.
 */
#include "editors/conditions/TforDescripcionCondicion.h"

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/dialogos/ControlesElemento.h"
#include "model/conditions/DescripcionCondicion.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "platform/qt/Modal.h"

namespace {

// The parent owns the new widget. The text applies to labels and push buttons only; for other
// types that branch is not compiled and the text is ignored.
template <class T>
T* hacer(QWidget* padre, const char* nombre, const char* texto = nullptr) {
  auto* w = new T(padre);
  w->setObjectName(nombre);
  if constexpr (std::is_base_of_v<QLabel, T> || std::is_base_of_v<QPushButton, T>)
    if (texto) w->setText(QString::fromUtf8(texto));
  return w;
}

QFrame* separador(QWidget* padre, const char* nombre) {
  auto* f = new QFrame(padre);
  f->setObjectName(nombre);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

// A typed value as the sum test takes it: what is no number counts as 0.
float valorTecleado(const QLineEdit& e) {
  // The conversion expects a decimal point, so "12,5" is turned into "12.5" first. An infinite
  // value counts as 0 like text that is no number, and adds nothing to the sum.
  std::string t = e.text().trimmed().toStdString();
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  if (!plataforma::convertirDoubleC(t, v) || !std::isfinite(v)) return 0;
  return static_cast<float>(v);
}

}  // namespace

// The first child that answers to the name decides: if it is of another type the result is null
// and the search does not go on.
DescripcionCondicion* descripcionDeNombre(const std::string& nombre) {
  bdDescripcionCondicion* lista = bdDescripcionCondicion::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<DescripcionCondicion*>(lista->dameHijo(i));
  return nullptr;
}

TforDescripcionCondicion::TforDescripcionCondicion(QWidget* propietario, VistaDescripcionCondicion* vista)
    : QDialog(propietario), vista_(vista) {
  setObjectName("forDescripcionCondicion");
  setWindowTitle(QString::fromUtf8("Descripción de Fuentes internas"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  auto* columna = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  Label1 = hacer<QLabel>(this, "Label1", "Nombre");
  cbNombre = hacer<QComboBox>(this, "cbNombre");
  cbNombre->setEditable(true);
  // A typed name must not become an item by itself; the items come from the description list,
  // through rellenar.
  cbNombre->setInsertPolicy(QComboBox::NoInsert);
  cbNombre->setMinimumContentsLength(32);
  fila->addWidget(Label1);
  fila->addWidget(cbNombre, 1);
  columna->addLayout(fila);

  auto* rejilla = new QGridLayout;
  lbLatente = hacer<QLabel>(this, "lbLatente", "Fracción latente");
  rejilla->addWidget(lbLatente, 0, 0, 1, 3);
  rejilla->addWidget(separador(this, "Bevel1"), 1, 0, 1, 3);
  edLatente = hacer<QLineEdit>(this, "edLatente");
  lbLat = hacer<QLabel>(this, "lbLat", "W/persona");
  lbLatP = hacer<QLabel>(this, "lbLatP", "%");
  rejilla->addWidget(edLatente, 2, 1);
  rejilla->addWidget(lbLat, 2, 2);
  rejilla->addWidget(lbLatP, 2, 3);
  lbSensible = hacer<QLabel>(this, "lbSensible", "Fracción sensible");
  rejilla->addWidget(lbSensible, 3, 0, 1, 3);
  rejilla->addWidget(separador(this, "bvl2"), 4, 0, 1, 3);
  lbConvectiva = hacer<QLabel>(this, "lbConvectiva", "Fracción convectiva");
  edConvectiva = hacer<QLineEdit>(this, "edConvectiva");
  lbCon = hacer<QLabel>(this, "lbCon", "W/persona");
  lbConP = hacer<QLabel>(this, "lbConP", "%");
  rejilla->addWidget(lbConvectiva, 5, 0);
  rejilla->addWidget(edConvectiva, 5, 1);
  rejilla->addWidget(lbCon, 5, 2);
  rejilla->addWidget(lbConP, 5, 3);
  lbRadiante = hacer<QLabel>(this, "lbRadiante", "Fracción radiante");
  edRadiante = hacer<QLineEdit>(this, "edRadiante");
  lbRad = hacer<QLabel>(this, "lbRad", "W/persona");
  lbRadP = hacer<QLabel>(this, "lbRadP", "%");
  rejilla->addWidget(lbRadiante, 6, 0);
  rejilla->addWidget(edRadiante, 6, 1);
  rejilla->addWidget(lbRad, 6, 2);
  rejilla->addWidget(lbRadP, 6, 3);
  rejilla->setColumnMinimumWidth(0, 140);
  rejilla->setColumnStretch(4, 1);
  // Both sets of unit labels start hidden, and mostrarModo shows the one of its mode.
  for (QLabel* l : {lbLat, lbLatP, lbCon, lbConP, lbRad, lbRadP}) l->hide();
  columna->addLayout(rejilla);
  columna->addStretch();

  auto* botones = new QHBoxLayout;
  btnCancelar = hacer<QPushButton>(this, "btnCancelar", "Cancelar");
  btnAceptar = hacer<QPushButton>(this, "btnAceptar", "Guardar");
  // Without automatic default buttons, Enter in an edit or in the name box does not press Guardar
  // or Cancelar.
  btnAceptar->setAutoDefault(false);
  btnCancelar->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(btnCancelar);
  botones->addWidget(btnAceptar);
  columna->addLayout(botones);
  setTabOrder(btnAceptar, btnCancelar);
  setTabOrder(btnCancelar, edLatente);
  setTabOrder(edLatente, edConvectiva);
  setTabOrder(edConvectiva, edRadiante);
  setTabOrder(edRadiante, cbNombre);
  resize(510, 303);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
  // This signal also comes with each typed character, so the dialog follows the text as soon as it
  // names a description. rellenar blocks it while it fills the box.
  connect(cbNombre, &QComboBox::currentTextChanged, this, [this](const QString&) { cbNombreChange(); });
}

// When aceptar asks to stay open, rellenar replaces the typed texts with what the description
// really holds, so the user sees which values were not taken.
void TforDescripcionCondicion::btnAceptarClick() {
  if (!vista_) return;
  if (!vista_->aceptar()) accept();
  else vista_->rellenar();
}

void TforDescripcionCondicion::btnCancelarClick() { reject(); }

void TforDescripcionCondicion::cbNombreChange() {
  if (vista_) vista_->seleccionarDescripcion();
}

// --- The presenter ------------------------------------------------------------------------

VistaDescripcionCondicion::VistaDescripcionCondicion(DescripcionCondicion& d, QWidget* propietario)
    : original_(d), descripcion_(&d), lista_(bdDescripcionCondicion::dameInstancia()), formulario_(nullptr) {
  original_.ponVista(this);
  formulario_ = new TforDescripcionCondicion(propietario, this);
}

VistaDescripcionCondicion::~VistaDescripcionCondicion() {
  // Deleting a child widget also takes it out of its parent's list, so the owner does not delete
  // it a second time.
  delete formulario_;
  // Goes by original_, not by the description now shown, because the registration was made there.
  // If another view has registered since, its registration is left alone.
  if (original_.dameVista() == this) original_.quitarVista();
}

// The mode picks the unit labels and decides whether escribirDescripcion tests the sum. A value
// other than 0 and 1 shows neither set of labels and skips the test.
int VistaDescripcionCondicion::mostrarModo(unsigned char modo) {
  rellenar();
  modo_ = modo;
  for (QLabel* l : {formulario_->lbLat, formulario_->lbCon, formulario_->lbRad}) l->setVisible(modo == 1);
  for (QLabel* l : {formulario_->lbLatP, formulario_->lbConP, formulario_->lbRadP}) l->setVisible(modo == 0);
  return formularios::mostrarModal(*formulario_);
}

// Works in the mode already set, which is 0 until mostrarModo has run, and does not touch the unit
// labels.
int VistaDescripcionCondicion::mostrar() {
  rellenar();
  return formularios::mostrarModal(*formulario_);
}

void VistaDescripcionCondicion::rellenar() {
  std::vector<std::string> nombres;
  lista_->dameNombresHijos(nombres);
  QComboBox& cb = *formulario_->cbNombre;
  // Filling the box is not the user choosing a name.
  const bool bloqueado = cb.blockSignals(true);
  // With no description shown, the text in the box is kept while its list is rebuilt.
  const std::string actual = descripcion_ ? descripcion_->dameNombre() : cb.currentText().toStdString();
  controles::rellenarLista(cb, nombres, actual, 0);
  cb.setEditText(QString::fromStdString(actual));
  cb.blockSignals(bloqueado);
  // With nothing to read from, the three values stay as the user typed them.
  if (!descripcion_) return;
  formulario_->edLatente->setText(QString::fromStdString(controles::texto(*descripcion_, "Fracción latente")));
  formulario_->edConvectiva->setText(QString::fromStdString(controles::texto(*descripcion_, "Fracción convectivo")));
  formulario_->edRadiante->setText(QString::fromStdString(controles::texto(*descripcion_, "Fracción radiante")));
}

// A text that names no description leaves descripcion_ null and the values on screen. Typing
// "Oficina 2" when only "Oficina" is listed therefore makes Guardar create a new description with
// those values.
void VistaDescripcionCondicion::seleccionarDescripcion() {
  descripcion_ = descripcionDeNombre(formulario_->cbNombre->currentText().toStdString());
  if (descripcion_) rellenar();
}

bool VistaDescripcionCondicion::aceptar() {
  const std::string nombre = formulario_->cbNombre->currentText().toStdString();
  // No description shown, or no name to give it: a new one.
  if (!descripcion_ || nombre.empty()) return crearDescripcion();
  if (nombre == descripcion_->dameNombre()) {
    // The result of writing comes from the accumulated error, so one left from an earlier attempt
    // would keep the dialog open although the new values are good.
    descripcion_->limpiarErrorAcumulado();
    return escribirDescripcion();
  }
  switch (plataforma::preguntar("¿Desea modificar la descripción (SI) o crear una nueva (NO)?\n", "Información",
                                plataforma::Botones::SiNoCancelar, plataforma::Icono::Informacion)) {
    case plataforma::Respuesta::Si:
      descripcion_->limpiarErrorAcumulado();
      return escribirDescripcion();
    case plataforma::Respuesta::No:
      return crearDescripcion();
    default:
      return false;
  }
}

bool VistaDescripcionCondicion::crearDescripcion() {
  const std::string dado = formulario_->cbNombre->currentText().toStdString();
  const std::string nombre = dado.empty() ? lista_->crearHijo("Descripción", DescripcionCondicion::TIPO)
                                          : lista_->crearHijoNombre(dado, DescripcionCondicion::TIPO, false);
  // The list decides the final name and returns it, so the new description is looked up by that
  // name and not by the typed one.
  descripcion_ = descripcionDeNombre(nombre);
  if (!descripcion_) return false;
  // The name the list gave is the one written.
  if (nombre != dado) {
    // Unblocked, the change of text would run seleccionarDescripcion, which refills the edits from
    // the new description before the typed values have been written into it.
    const bool bloqueado = formulario_->cbNombre->blockSignals(true);
    formulario_->cbNombre->setEditText(QString::fromStdString(nombre));
    formulario_->cbNombre->blockSignals(bloqueado);
  }
  descripcion_->limpiarErrorAcumulado();
  return escribirDescripcion();
}

bool VistaDescripcionCondicion::escribirDescripcion() {
  DescripcionCondicion& d = *descripcion_;
  d.ponAtributoTexto("Nombre", formulario_->cbNombre->currentText().toStdString());
  // The conditions window reads this flag after the dialog has closed, to decide whether to store
  // the library and take the values over.
  d.ponAtributoLogico("Modificado", true);
  // The sum is taken from the typed texts: 60 + 30 + 20 = 110 is reported even if each value alone
  // is accepted, while exactly 100 passes. The values are written in either case; the test only
  // affects the result.
  bool sumaExcedida = false;
  if (modo_ == 0)
    sumaExcedida = valorTecleado(*formulario_->edConvectiva) + valorTecleado(*formulario_->edRadiante) +
                       valorTecleado(*formulario_->edLatente) >
                   100;
  d.ponAtributoTexto("Fracción latente", formulario_->edLatente->text().toStdString());
  d.ponAtributoTexto("Fracción convectivo", formulario_->edConvectiva->text().toStdString());
  d.ponAtributoTexto("Fracción radiante", formulario_->edRadiante->text().toStdString());
  return d.hayErrorAcumulado() || sumaExcedida;
}
