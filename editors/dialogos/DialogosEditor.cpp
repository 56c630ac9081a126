/*
 * Four small forms, each made of a constructor that lays out its edits and a click handler that
 * passes the typed text to a free function. That function parses and checks the text and writes
 * the result; in the name, calibration and levels forms its answer decides whether accept() is
 * called. The heights form has no refusal: a wrong text is replaced and the form closes. Results
 * go through a reference or an object pointer kept by the form, so the caller's target must
 * outlive it.
 */
#include "editors/dialogos/DialogosEditor.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/ObjetoBase.h"
#include "model/building/NombresEdificio.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }

void marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

QLineEdit* edicion(QWidget* padre, const char* nombre, const std::string& texto = {}) {
  auto* e = new QLineEdit(q(texto), padre);
  e->setObjectName(nombre);
  return e;
}

QPushButton* aceptar(QDialog* d) {
  auto* b = new QPushButton("Aceptar", d);
  b->setObjectName("btnAceptar");
  // As the default button it also answers the Enter key.
  b->setDefault(true);
  return b;
}

// Rows of a label, an edit and a unit, then the button.
void disponer(QDialog* d, const std::vector<std::pair<const char*, QLineEdit*>>& filas, const char* unidad,
              QPushButton* boton, const char* cabecera = nullptr) {
  // Built on the dialog, the layout installs itself there; the grid and the button row are handed
  // to it further down and belong to it from then on.
  auto* capa = new QVBoxLayout(d);
  if (cabecera) capa->addWidget(new QLabel(cabecera, d));
  auto* rejilla = new QGridLayout();
  int i = 0;
  for (auto [etiqueta, e] : filas) {
    rejilla->addWidget(new QLabel(etiqueta, d), i, 0);
    rejilla->addWidget(e, i, 1);
    // Without a unit the third column is simply not made, as in the name form.
    if (unidad) rejilla->addWidget(new QLabel(unidad, d), i, 2);
    ++i;
  }
  capa->addLayout(rejilla);
  auto* botones = new QHBoxLayout();
  botones->addStretch(1);
  botones->addWidget(boton);
  botones->addStretch(1);
  capa->addLayout(botones);
}

// A typed number of a field, or its refusal naming the field, what it
// takes and what was typed: the text stays as typed for the user to mend.
bool numeroDeCampo(const std::string& texto, float& valor, const char* campo, const char* admite,
                   bool positivo = false) {
  // The range test runs only after a successful reading. With positivo set, "0" and "-3" are
  // refused; without it both pass, as levels may be zero or negative. A refused number may already
  // be in valor, so callers read into a local and copy it on success.
  if (leerNumeroTecleado(texto, valor) && (!positivo || valor > 0)) return true;
  plataforma::mostrarMensaje(std::string(campo) + " \"" + texto + "\" no es válido: " + admite + ".", "Error",
                             plataforma::Icono::Error);
  return false;
}

} // namespace

// Commas become points before the conversion, so "2,5" and "2.5" both give 2.5, while "1.234,5"
// becomes "1.234.5", which is not one number.
bool leerNumeroTecleado(const std::string& texto, float& valor) {
  std::string t = texto;
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  if (!plataforma::convertirDoubleC(t, v) || !std::isfinite(v)) return false;
  valor = static_cast<float>(v);
  // A finite double can still be too large for a float: 1e39 passes the first test but lies above
  // the float limit of about 3.4e38, and this second test refuses it. valor has been written by
  // then, so it means nothing after false.
  return std::isfinite(valor);
}

bool aceptarNombre(const std::string& texto, std::string& nombre) {
  // The empty text is tested first and refused without calling nombreAdmitido. On either refusal
  // the caller's name is untouched.
  if (texto.empty() || !nombreAdmitido(texto)) return false;
  nombre = texto;
  return true;
}

void aceptarAlturas(ObjetoBase& objeto, std::string& alturaPlanta, std::string& alturaEspacios) {
  // The loop holds pointers to the caller's strings, so a replaced text is seen by the form, which
  // puts it back into its edit. Each height is handled alone: a wrong text in one does not stop
  // the other from being stored.
  for (auto [atributo, texto] : {std::pair{"AlturaPlanta", &alturaPlanta}, {"AlturaEspacios", &alturaEspacios}}) {
    float v = 0;
    if (!leerNumeroTecleado(*texto, v)) {
      float actual = 0;
      objeto.dameAtributoReal(atributo, actual);
      *texto = plataforma::formatoDecimales(actual, 2);
    }
    // v only serves to test the text; what the object receives is the text itself.
    objeto.ponAtributoTexto(atributo, *texto);
  }
}

bool aceptarCalibrar(std::string& texto, float medida, float& factor) {
  float real = 0;
  if (!numeroDeCampo(texto, real, "Distancia:", kAdmiteDistancia, true)) return false;
  // Written as a negation so that a NaN measure is caught along with zero and negative ones,
  // before the division. The answer is true because no other text could mend it: the form closes
  // with the factor unchanged.
  if (!(medida > 0)) {
    plataforma::mostrarMensaje(kPuntosCoincidentes, "Error", plataforma::Icono::Error);
    return true;
  }
  factor = real / medida;
  return true;
}

bool aceptarCotas(std::string& texto1, std::string& texto2, float& cota1, float& cota2) {
  float a = 0, b = 0;
  // Both texts are read into locals before either level is written, so a bad second text cannot
  // leave only the first one changed. The || stops at the first bad text, and the user gets one
  // message at a time.
  if (!numeroDeCampo(texto1, a, "Cota Primer Punto:", kAdmiteCota) ||
      !numeroDeCampo(texto2, b, "Cota Segundo Punto:", kAdmiteCota))
    return false;
  cota1 = a;
  cota2 = b;
  return true;
}

// --- The forms -------------------------------------------------------------------

TforVentanaNombre::TforVentanaNombre(QWidget* propietario, std::string& nombre)
    : QDialog(propietario), nombre_(nombre) {
  setObjectName("forVentanaNombre");
  setWindowTitle("Nombre");
  edtNombre = edicion(this, "edtNombre");
  btnAceptar = aceptar(this);
  disponer(this, {{"Nombre:", edtNombre}}, nullptr, btnAceptar, "Introduzca el nombre del elemento");
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  marcarCambios();
}

void TforVentanaNombre::btnAceptarClick() {
  // On a refusal the form just stays open with the text as typed.
  if (aceptarNombre(s(edtNombre), nombre_)) accept();
}

TforVentanaAlturaPlanta::TforVentanaAlturaPlanta(QWidget* propietario, ObjetoBase* objeto)
    : QDialog(propietario), objeto_(objeto) {
  setObjectName("forVentanaAlturaPlanta");
  setWindowTitle("Altura de la Planta");
  // The zeros stand when there is no object, and the edits then show 0.00.
  float planta = 0, espacios = 0;
  if (objeto_) {
    objeto_->dameAtributoReal("AlturaPlanta", planta);
    objeto_->dameAtributoReal("AlturaEspacios", espacios);
  }
  edtAPlanta = edicion(this, "edtAPlanta", plataforma::formatoDecimales(planta, 2));
  edtAEspacio = edicion(this, "edtAEspacio", plataforma::formatoDecimales(espacios, 2));
  btnAceptar = aceptar(this);
  disponer(this, {{"Altura de la Planta:", edtAPlanta}, {"Altura de los Espacios:", edtAEspacio}}, "m", btnAceptar);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaAlturaPlanta::btnAceptarClick() {
  if (objeto_) {
    std::string planta = s(edtAPlanta), espacios = s(edtAEspacio);
    aceptarAlturas(*objeto_, planta, espacios);
    // Shows the texts as aceptarAlturas left them, with any wrong entry already replaced by the
    // object's value.
    edtAPlanta->setText(q(planta));
    edtAEspacio->setText(q(espacios));
  }
  marcarCambios();
  accept();
}

// factor is kept by reference and written only on acceptance; medida is a plain copy.
TforVentanaCalibrar::TforVentanaCalibrar(QWidget* propietario, float& factor, float medida)
    : QDialog(propietario), factor_(factor), medida_(medida) {
  setObjectName("forVentanaCalibrar");
  setWindowTitle("Distancia Real");
  edtDistancia = edicion(this, "edtDistancia");
  btnAceptar = aceptar(this);
  disponer(this, {{"Distancia:", edtDistancia}}, "m", btnAceptar);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaCalibrar::btnAceptarClick() {
  std::string texto = s(edtDistancia);
  const bool cerrar = aceptarCalibrar(texto, medida_, factor_);
  edtDistancia->setText(q(texto));
  // Still open after a refused text, so the user can correct it and press the button again; the
  // change mark is set only when the form closes this way.
  if (!cerrar) return;
  marcarCambios();
  accept();
}

TforVentanaCota::TforVentanaCota(QWidget* propietario, float& cota1, float& cota2)
    : QDialog(propietario), cota1_(cota1), cota2_(cota2) {
  setObjectName("forVentanaCota");
  setWindowTitle("Cota");
  edtCota1 = edicion(this, "edtCota1", plataforma::formatoDecimales(cota1, 2));
  edtCota2 = edicion(this, "edtCota2", plataforma::formatoDecimales(cota2, 2));
  btnAceptar = aceptar(this);
  disponer(this, {{"Cota Primer Punto:", edtCota1}, {"Cota Segundo Punto:", edtCota2}}, "m", btnAceptar);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaCota::btnAceptarClick() {
  std::string t1 = s(edtCota1), t2 = s(edtCota2);
  // The handler passes the members themselves, so the caller's levels are already updated when
  // accept() ends the dialog.
  const bool cerrar = aceptarCotas(t1, t2, cota1_, cota2_);
  edtCota1->setText(q(t1));
  edtCota2->setText(q(t2));
  if (!cerrar) return;
  marcarCambios();
  accept();
}
