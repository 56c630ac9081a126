#include "editors/dialogos/VentanaSombra.h"

#include <string>
#include <utility>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Formato.h"
#include "core/Idioma.h"
#include "editors/dialogos/ControlesElemento.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Sombra.h"
#include "platform/Escena3D.h"
#include "platform/qt/Modal.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The values of the form in the order they are read back, with their
// attributes.
struct ValorSombra {
  QLineEdit* TforVentanaSombra::*control;
  const char* atributo;
};
const ValorSombra kValores[] = {
    {&TforVentanaSombra::edX, "X"},
    {&TforVentanaSombra::edY, "Y"},
    {&TforVentanaSombra::edZ, "Z"},
    {&TforVentanaSombra::edAltura, "Altura"},
    {&TforVentanaSombra::edAnchura, "Anchura"},
    {&TforVentanaSombra::edInclinacion, "Inclinación"},
    {&TforVentanaSombra::edAzimuth, "Azimuth"},
    {&TforVentanaSombra::edtReflec, "Reflexión"},
    {&TforVentanaSombra::edtTransmi, "Transmisión"},
};

}  // namespace

TforVentanaSombra::TforVentanaSombra(QWidget* propietario) : QDialog(propietario) {
  setObjectName("forVentanaSombra");
  setWindowTitle("Sombra ");
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  setProperty("contextoAyuda", 25);

  auto* rejilla = new QGridLayout;
  int fila = 0;
  // An edit with its label and unit on the next row; `visible` false hides
  // all three.
  auto edicion = [&](const char* nombre, const char* etiqueta, const char* unidad, bool visible = true) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nombre);
    auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rejilla->addWidget(l, fila, 0);
    rejilla->addWidget(e, fila, 1);
    QLabel* u = unidad ? new QLabel(QString::fromUtf8(unidad), this) : nullptr;
    if (u) rejilla->addWidget(u, fila, 2);
    if (!visible)
      for (QWidget* w : {static_cast<QWidget*>(e), static_cast<QWidget*>(l), static_cast<QWidget*>(u)})
        if (w) w->hide();
    ++fila;
    return e;
  };
  edNombre = edicion("edNombre", "Nombre:", nullptr);
  edNombre->setMinimumWidth(160);
  edX = edicion("edX", "X:", "m");
  edY = edicion("edY", "Y:", "m");
  edZ = edicion("edZ", "Z:", "m");
  edAltura = edicion("edAltura", "Altura:", "m");
  edAnchura = edicion("edAnchura", "Anchura:", "m");
  edInclinacion = edicion("edInclinacion", "Inclinación:", "grados");
  edAzimuth = edicion("edAzimuth", "Azimuth:", "grados");
  // Both optical values travel through the form unseen.
  edtTransmi = edicion("edtTransmi", "Transmisividad:", nullptr, false);
  edtReflec = edicion("edtReflec", "Reflectividad:", nullptr, false);

  btAceptar = new QPushButton(q(Idioma::dameInstancia()->traducirBoton("Aceptar")), this);
  btAceptar->setObjectName("btAceptar");
  btAceptar->setDefault(true);
  connect(btAceptar, &QPushButton::clicked, this, [this] { btAceptarClick(); });
  // Leaves the shade as it was.
  btCancelar = new QPushButton(q(Idioma::dameInstancia()->traducirBoton("Cancelar")), this);
  btCancelar->setObjectName("btCancelar");
  connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);

  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btAceptar);
  botones->addWidget(btCancelar);
  botones->addStretch(1);
  capa->addLayout(botones);
}

void TforVentanaSombra::btAceptarClick() {
  if (sombra) leerFormularioSombra(*sombra, *this);
  else if (sombraEdificio) leerFormularioSombra(*sombraEdificio, *this);
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  accept();
}

void mostrarSombra(ObstaculoRectangular& s, TforVentanaSombra& f) {
  f.setWindowTitle(q("Obstáculo Remoto - " + s.dameNombre()));
  f.edNombre->setText(q(s.dameNombre()));
  controles::ponerColor(*f.edNombre, s.dameEstadoFormulario("Nombre"));
  for (const ValorSombra& v : kValores) {
    float valor = 0;
    s.dameAtributoReal(v.atributo, valor);
    QLineEdit& e = *(f.*v.control);
    e.setText(q(Formato::decimales(valor, 2)));
    controles::ponerColor(e, s.dameEstadoFormulario(v.atributo));
  }
  plataforma::escena3D().marcarPoligono(s.dameCodigoUnico());
}

void leerFormularioSombra(ObstaculoRectangular& s, TforVentanaSombra& f) {
  s.cambiarNombre(controles::escrito(*f.edNombre));
  auto* edificio = dynamic_cast<BuildingShade*>(&s);
  for (const ValorSombra& v : kValores) {
    const std::string texto = controles::escrito(*(f.*v.control));
    if (edificio && v.control == &TforVentanaSombra::edX) edificio->ponerXTecleada(texto);
    else s.ponAtributoTexto(v.atributo, texto);
  }
  if (edificio) edificio->calcularGeometria();
  else if (auto* fija = dynamic_cast<Sombra*>(&s)) fija->calcularGeometria();
}

void editarSombra(ObstaculoRectangular& s, QWidget* propietario) {
  TforVentanaSombra f(propietario);
  f.sombra = dynamic_cast<Sombra*>(&s);
  f.sombraEdificio = dynamic_cast<BuildingShade*>(&s);
  if (!f.sombra && !f.sombraEdificio) return;
  mostrarSombra(s, f);
  formularios::mostrarModal(f);
}
