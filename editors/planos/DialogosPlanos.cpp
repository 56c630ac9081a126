/*
 * Builds three small forms in code and carries the typed text to the value each one edits. A
 * constructor lays out the edits and connects the buttons. The accept handler then reads the edits
 * as text and passes it to a free function that converts it. Level and unit are written through
 * references to the caller's variables, so those must outlive the form, while the coordinates go
 * to the plan through its pointer.
 */
#include "editors/planos/DialogosPlanos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/ObjetoBase.h"
#include "core/Util.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/planos/Plano.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"

namespace {

// Qt takes and gives UTF-8 in both conversions, so accented text survives the round trip.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QLineEdit* e) { return e->text().toStdString(); }
void marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

QPushButton* boton(QDialog* d, const char* texto, const char* nombre) {
  auto* b = new QPushButton(texto, d);
  b->setObjectName(nombre);
  return b;
}

// The dialog is the parent of the edit and deletes it; the object name lets the widget be found
// with findChild.
QLineEdit* edicion(QDialog* d, const char* nombre, const std::string& texto = {}) {
  auto* e = new QLineEdit(q(texto), d);
  e->setObjectName(nombre);
  return e;
}

// Equal stretches on both sides keep the buttons centred. The row has no parent until the caller's
// addLayout hands it to the form's layout, which then owns it.
QHBoxLayout* filaBotones(std::initializer_list<QPushButton*> botones) {
  auto* f = new QHBoxLayout();
  f->addStretch(1);
  for (QPushButton* b : botones) f->addWidget(b);
  f->addStretch(1);
  return f;
}

} // namespace

void aceptarCotaPlano(const std::string& texto, float& cota) { Util::convertirReal(texto, cota); }

std::array<float, 2> coordenadasSituar(const std::string& x, const std::string& y, const Plano& plano) {
  // Without a first marker an empty text gives 0. With the marker at (12, 30), an empty x and
  // "45.5" as y give (12, 45.5); the bounds apply to typed text only, not to the marker's own
  // coordinates.
  const auto marca = plano.dameReferencia1().value_or(std::array<float, 2>{0, 0});
  // A converter whose name plays no part.
  ObjetoBase conversor("Situar");
  return {x.empty() ? marca[0] : conversor.convertirReal(x, -500, 500, 0),
          y.empty() ? marca[1] : conversor.convertirReal(y, -500, 500, 0)};
}

bool aceptarUnidad(const std::string& texto, float& unidad) {
  // Converted into a local, so a refused text leaves the caller's unit untouched.
  float v = 0;
  if (!leerNumeroTecleado(texto, v)) {
    plataforma::mostrarMensaje(texto + " no es un flotante", "Error", plataforma::Icono::Error);
    return false;
  }
  // Written as a negation so that NaN is refused too: every comparison with NaN is false, and `v
  // <= 0` would let it through.
  if (!(v > 0)) {
    plataforma::mostrarMensaje("Valor no valido", "Error", plataforma::Icono::Error);
    return false;
  }
  unidad = v;
  return true;
}

// --- "Cota del Plano" ---------------------------------------------------------------

TforVentanaCotaPlano::TforVentanaCotaPlano(QWidget* propietario, float& cota) : QDialog(propietario), cota_(cota) {
  setObjectName("forVentanaCotaPlano");
  setWindowTitle("Cota del Plano");
  edtCota = edicion(this, "edtCota", plataforma::formatoDecimales(cota, 2));
  btnAceptar = boton(this, "Aceptar", "btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = boton(this, "Cancelar", "btnCancelar");
  auto* capa = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout();
  fila->addWidget(new QLabel("Cota:", this));
  fila->addWidget(edtCota);
  fila->addWidget(new QLabel("m", this));
  capa->addLayout(fila);
  capa->addLayout(filaBotones({btnAceptar, btnCancelar}));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforVentanaCotaPlano::btnAceptarClick() {
  aceptarCotaPlano(s(edtCota), cota_);
  marcarCambios();
  accept();
}

// The level is written only on accept, so nothing has to be restored here.
void TforVentanaCotaPlano::btnCancelarClick() { reject(); }

// --- "Situar Plano" -------------------------------------------------------------------

TforVentanaSituarPlano::TforVentanaSituarPlano(QWidget* propietario, Plano* plano)
    : QDialog(propietario), plano_(plano) {
  setObjectName("forVentanaSituarPlano");
  setWindowTitle("Situar Plano");
  edtX = edicion(this, "edtX");
  edtY = edicion(this, "edtY");
  btnAceptar = boton(this, "Aceptar", "btnAceptar");
  btnAceptar->setDefault(true);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(new QLabel("Coordenadas del punto", this));
  auto* rejilla = new QGridLayout();
  int i = 0;
  // Both edits must exist by now, since the list copies their pointers; `i` is the grid row, X in
  // 0 and Y in 1.
  for (auto [etiqueta, e] : {std::pair{"X", edtX}, {"Y", edtY}}) {
    rejilla->addWidget(new QLabel(etiqueta, this), i, 0);
    rejilla->addWidget(e, i, 1);
    rejilla->addWidget(new QLabel("m", this), i, 2);
    ++i;
  }
  capa->addLayout(rejilla);
  capa->addLayout(filaBotones({btnAceptar}));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaSituarPlano::btnAceptarClick() {
  // The pointer may be null, and coordenadasSituar needs a real plan to read the marker from.
  if (plano_) {
    // Both coordinates are worked out before the plan moves, because an empty text takes the
    // marker's position as it stands now.
    const auto p = coordenadasSituar(s(edtX), s(edtY), *plano_);
    plano_->situarReferencia(p[0], p[1]);
  }
  marcarCambios();
  accept();
}

// --- "Unidad" -------------------------------------------------------------------------------

TforVentanaUnidadesDXF::TforVentanaUnidadesDXF(QWidget* propietario, float& unidad)
    : QDialog(propietario), unidad_(unidad) {
  setObjectName("forVentanaUnidadesDXF");
  setWindowTitle("Unidad");
  // A drawing in millimetres needs 0.001 here, one in centimetres 0.01.
  edtUnidad = edicion(this, "edtUnidad", plataforma::formatoDecimales(1.0, 3));
  btnAceptar = boton(this, "Aceptar", "btnAceptar");
  btnAceptar->setDefault(true);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(new QLabel("Indique la equivalencia de la unidad de dibujo del fichero DXF", this));
  auto* fila = new QHBoxLayout();
  fila->addWidget(new QLabel("1 Unidad de Dibujo = ", this));
  fila->addWidget(edtUnidad);
  fila->addWidget(new QLabel("m", this));
  capa->addLayout(fila);
  capa->addLayout(filaBotones({btnAceptar}));
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaUnidadesDXF::btnAceptarClick() {
  // A refused text keeps the form open for another try. Unlike the other two forms, this one sets
  // no change mark.
  if (aceptarUnidad(s(edtUnidad), unidad_)) accept();
}
