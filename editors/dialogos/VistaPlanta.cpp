#include "editors/dialogos/VistaPlanta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Formato.h"
#include "core/Idioma.h"
#include "core/bdPoligonos.h"
#include "model/project/Defectos.h"
#include "platform/Avisos.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kNinguna = "Ninguna";

// Spaces to take over need the floor they come from.
const char* mensajeSinPlantaIgual(unsigned char idioma) {
  if (idioma == Idioma::kIngles) return "You must select the floor that the new floor is equal to";
  if (idioma == Idioma::kChileno) return "Debe seleccionar el piso modelo.";
  return "Debe seleccionar la planta a la que es igual la que vamos a crear";
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QLineEdit* edicion(QWidget* padre, const char* nombre) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  return e;
}

QPushButton* boton(QDialog* padre, const char* nombre, const char* clave) {
  auto* b = new QPushButton(q(Idioma::dameInstancia()->traducirBoton(clave)), padre);
  b->setObjectName(nombre);
  return b;
}

void fijarDialogo(QDialog& d, const char* nombre) {
  d.setObjectName(nombre);
  d.setWindowTitle("Propiedades de la Planta");
  d.setWindowFlags((d.windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
}

QHBoxLayout* filaBotones(QPushButton* aceptar, QPushButton* cancelar) {
  auto* fila = new QHBoxLayout;
  fila->addStretch(1);
  fila->addWidget(aceptar);
  fila->addWidget(cancelar);
  return fila;
}

}  // namespace

bool teclaAdmitidaDosDecimales(const std::string& texto, bool haySeleccion, bool retroceso) {
  if (retroceso || haySeleccion) return true;
  std::size_t separador = texto.find('.');
  if (separador == std::string::npos) separador = texto.find(',');
  if (separador == std::string::npos) return true;
  return texto.size() - separador - 1 < 2;
}

bool FiltroDosDecimales::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  auto* edicion = qobject_cast<QLineEdit*>(objeto);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (!edicion || tecla->text().isEmpty()) return false;
  return !teclaAdmitidaDosDecimales(edicion->text().toStdString(), edicion->hasSelectedText(),
                                    tecla->key() == Qt::Key_Backspace);
}

int codigoCreacion(bool hayPlantaIgual, bool aceptarEspacios, bool espacioIgualPlanta) {
  if (aceptarEspacios) return hayPlantaIgual ? 2 : -1;
  if (hayPlantaIgual) return espacioIgualPlanta ? 3 : 1;
  return espacioIgualPlanta ? 4 : 0;
}

// --- New floor -----------------------------------------------------------------------

TforVentanaPlanta::TforVentanaPlanta(QWidget* propietario, Vista* vista)
    : QDialog(propietario), vista_(vista) {
  fijarDialogo(*this, "forVentanaPlanta");
  lbPropiedades = etiqueta(this, "lbPropiedades", "Propiedades de la Planta");
  lbPropiedades->hide();
  edtNombre = edicion(this, "edtNombre");
  edtNombre->setReadOnly(true);
  lbPlantaAnterior = etiqueta(this, "lbPlantaAnterior", "Planta Anterior");
  cbPlantaAnterior = new QComboBox(this);
  cbPlantaAnterior->setObjectName("cbPlantaAnterior");
  cbPlantaAnterior->setEditable(true);
  cbPlantaAnterior->setInsertPolicy(QComboBox::NoInsert);
  edMultiplicador = edicion(this, "edMultiplicador");
  edtAltura = edicion(this, "edtAltura");
  edtCota = edicion(this, "edtCota");
  lbIgualPlanta = etiqueta(this, "lbIgualPlanta", "Igual a Planta");
  cbPlanta = new QComboBox(this);
  cbPlanta->setObjectName("cbPlanta");
  cbEspacio = new QCheckBox("Aceptar Espacios Anteriores", this);
  cbEspacio->setObjectName("cbEspacio");
  cbEspIgualPlanta = new QCheckBox("Crear espacio igual a la planta", this);
  cbEspIgualPlanta->setObjectName("cbEspIgualPlanta");
  cbEspIgualPlanta->setChecked(true);
  btnAceptar = boton(this, "btnAceptar", "Aceptar");
  btnAceptar->setDefault(true);
  btnCancelar = boton(this, "btnCancelar", "Cancelar");

  auto* filtro = new FiltroDosDecimales(this);
  edtAltura->installEventFilter(filtro);
  edtCota->installEventFilter(filtro);

  auto* rejilla = new QGridLayout;
  int fila = 0;
  auto poner = [&](QWidget* etiquetaFila, QWidget* control) {
    rejilla->addWidget(etiquetaFila, fila, 0);
    rejilla->addWidget(control, fila++, 1);
  };
  poner(etiqueta(this, "lbNombre", "Nombre"), edtNombre);
  poner(etiqueta(this, "lbAltura", "Altura de los Espacios"), edtAltura);
  poner(lbPlantaAnterior, cbPlantaAnterior);
  poner(etiqueta(this, "lbCota", "Cota"), edtCota);
  poner(etiqueta(this, "lbMultiplicador", "Multiplicador"), edMultiplicador);
  poner(lbIgualPlanta, cbPlanta);
  rejilla->addWidget(cbEspacio, fila++, 0, 1, 2);
  rejilla->addWidget(cbEspIgualPlanta, fila++, 0, 1, 2);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lbPropiedades);
  capa->addLayout(rejilla);
  capa->addLayout(filaBotones(btnAceptar, btnCancelar));

  connect(cbPlantaAnterior, qOverload<int>(&QComboBox::currentIndexChanged), this,
          [this](int) { cbPlantaAnteriorChange(); });
  connect(cbEspIgualPlanta, &QCheckBox::toggled, this, [this](bool marcada) {
    if (marcada) cbEspacio->setChecked(false);
  });
  connect(cbEspacio, &QCheckBox::toggled, this, [this](bool marcada) {
    if (marcada) cbEspIgualPlanta->setChecked(false);
  });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
}

void TforVentanaPlanta::showEvent(QShowEvent* evento) {
  cbPlantaAnteriorChange();
  QDialog::showEvent(evento);
}

void TforVentanaPlanta::cbPlantaAnteriorChange() {
  const int i = cbPlantaAnterior->currentIndex();
  const bool hay = i >= 0 && static_cast<std::size_t>(i) < cotas.size();
  // A proposal that is no number reads as 0.
  edtCota->setText(q(Formato::decimales(hay ? Formato::numero(cotas[static_cast<std::size_t>(i)]) : 0.0, 2)));
}

void TforVentanaPlanta::btnAceptarClick() {
  if (!vista_ || vista_->aceptar()) return;
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  accept();
}

void TforVentanaPlanta::btnCancelarClick() {
  if (auto* planta = dynamic_cast<VistaPlanta*>(vista_)) planta->ponCancelado(true);
  reject();
}

void VistaPlanta::ponListaPlantas(const std::vector<std::string>& plantas) {
  QComboBox& c = *formulario_->cbPlantaAnterior;
  const QSignalBlocker bloqueo(c);
  c.clear();
  for (const std::string& p : plantas) c.addItem(q(p));
  c.addItem(kNinguna);
  int elegida = -1;
  for (std::size_t i = 0; i < plantas.size() && elegida < 0; ++i)
    if (plantas[i] == kNinguna) elegida = static_cast<int>(i);
  c.setCurrentIndex(elegida);
  formulario_->cbPlantaAnteriorChange();
}

void VistaPlanta::ponListaCotas(const std::vector<std::string>& cotas) {
  formulario_->cotas = cotas;
  formulario_->cbPlantaAnteriorChange();
}

void VistaPlanta::seleccionarPlantaAnterior(const std::string& nombre) {
  QComboBox& c = *formulario_->cbPlantaAnterior;
  c.setCurrentIndex(c.findText(q(nombre), Qt::MatchExactly | Qt::MatchCaseSensitive));
  formulario_->cbPlantaAnteriorChange();
}

int VistaPlanta::mostrar() {
  rellenar();
  // What showing the form proposes, also where the showing is the tests'.
  formulario_->cbPlantaAnteriorChange();
  return formularios::mostrarModal(*formulario_);
}

void VistaPlanta::rellenar() {
  TforVentanaPlanta& f = *formulario_;
  controles::rellenarEdicion(*f.edtNombre, elemento_, "Nombre");
  f.edtAltura->setText(q(Formato::decimales(Defectos::dameInstancia()->GAlturaEspacios, 2)));
  controles::rellenarEdicion(*f.edtCota, elemento_, "Z");
  controles::rellenarEdicion(*f.edMultiplicador, elemento_, "Multiplicador");
  cancelado_ = false;
  f.cbPlanta->clear();
  for (int i = 0; i < f.cbPlantaAnterior->count(); ++i) f.cbPlanta->addItem(f.cbPlantaAnterior->itemText(i));
  f.cbPlanta->setCurrentIndex(f.cbPlanta->findText(kNinguna));
  actualizarFormulario();
}

void VistaPlanta::actualizarFormulario() {
  if (Idioma::dameInstancia()->dameIdioma() != Idioma::kChileno) return;
  TforVentanaPlanta& f = *formulario_;
  f.setWindowTitle("Propiedades del piso");
  f.lbPropiedades->setText("Propiedades del piso");
  f.lbPlantaAnterior->setText("Piso anterior");
  f.lbIgualPlanta->setText("Igual a piso");
  f.cbEspIgualPlanta->setText("Crear espacio igual a piso");
}

bool VistaPlanta::aceptar() {
  TforVentanaPlanta& f = *formulario_;
  elemento_.limpiarErrorAcumulado();
  elemento_.ponAtributoTexto("Nombre", controles::escrito(*f.edtNombre));
  elemento_.ponAtributoTexto("Z", controles::escrito(*f.edtCota));
  elemento_.ponAtributoTexto("AlturaPlanta", controles::escrito(*f.edtAltura));
  elemento_.ponAtributoTexto("Multiplicador", controles::escrito(*f.edMultiplicador));
  elemento_.ponAtributoTexto("PlantaAnterior", f.cbPlantaAnterior->currentText().toStdString());
  const std::string igual = f.cbPlanta->currentText().toStdString();
  const bool hayIgual = igual != kNinguna;
  if (hayIgual) elemento_.ponAtributoTexto("PlantaIgual", igual);
  const int codigo = codigoCreacion(hayIgual, f.cbEspacio->isChecked(), f.cbEspIgualPlanta->isChecked());
  if (codigo < 0) {
    plataforma::mostrarMensaje(mensajeSinPlantaIgual(Idioma::dameInstancia()->dameIdioma()), "Error");
    return true;
  }
  elemento_.ponAtributoEntero("AceptarCosas", codigo);
  return elemento_.hayErrorAcumulado();
}

// --- Floor properties ---------------------------------------------------------------

TforVentanaEditarPlanta::TforVentanaEditarPlanta(QWidget* propietario, Vista* vista)
    : QDialog(propietario), vista_(vista) {
  fijarDialogo(*this, "forVentanaEditarPlanta");
  lbPropiedades = etiqueta(this, "lbPropiedades", "Propiedades de la Planta");
  lbPropiedades->hide();
  edtNombre = edicion(this, "edtNombre");
  edtPlantaAnterior = edicion(this, "edtPlantaAnterior");
  edtAltura = edicion(this, "edtAltura");
  edtCota = edicion(this, "edtCota");
  for (QLineEdit* e : {edtNombre, edtPlantaAnterior, edtAltura, edtCota}) e->setEnabled(false);
  edMultiFlor = edicion(this, "edMultiFlor");
  lbPlantaAnterior = etiqueta(this, "lbPlantaAnterior", "Planta Anterior");
  btnAceptar = boton(this, "btnAceptar", "Aceptar");
  btnAceptar->setDefault(true);
  btnCancelar = boton(this, "btnCancelar", "Cancelar");

  // The location and geometry, kept out of sight.
  cbPoligono = new QComboBox(this);
  cbPoligono->setObjectName("cbPoligono");
  edX = edicion(this, "edX");
  edY = edicion(this, "edY");
  edZ = edicion(this, "edZ");
  edAzimuth = edicion(this, "edAzimuth");
  for (QWidget* w : {static_cast<QWidget*>(cbPoligono), static_cast<QWidget*>(edX), static_cast<QWidget*>(edY),
                     static_cast<QWidget*>(edZ), static_cast<QWidget*>(edAzimuth)})
    w->hide();

  auto* rejilla = new QGridLayout;
  int fila = 0;
  auto poner = [&](QWidget* etiquetaFila, QWidget* control) {
    rejilla->addWidget(etiquetaFila, fila, 0);
    rejilla->addWidget(control, fila++, 1);
  };
  poner(etiqueta(this, "lbNombre", "Nombre:"), edtNombre);
  poner(lbPlantaAnterior, edtPlantaAnterior);
  poner(etiqueta(this, "lbAltura", "Altura de los Espacios"), edtAltura);
  poner(etiqueta(this, "lbCota", "Cota"), edtCota);
  poner(etiqueta(this, "lbMultiplicador", "Multiplicador:"), edMultiFlor);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(lbPropiedades);
  capa->addLayout(rejilla);
  capa->addLayout(filaBotones(btnAceptar, btnCancelar));

  connect(btnAceptar, &QPushButton::clicked, this, [this] {
    if (vista_ && !vista_->aceptar()) {
      Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
      accept();
    }
  });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void VistaEditarPlanta::rellenar() {
  TforVentanaEditarPlanta& f = *formulario_;
  const std::pair<QLineEdit*, const char*> campos[] = {
      {f.edtNombre, "Nombre"}, {f.edtPlantaAnterior, "PlantaAnterior"}, {f.edtAltura, "AlturaEspacios"},
      {f.edtCota, "Z"},        {f.edX, "X"},                            {f.edY, "Y"},
      {f.edAzimuth, "Azimuth"}, {f.edMultiFlor, "Multiplicador"}};
  for (const auto& [control, atributo] : campos) controles::rellenarEdicion(*control, elemento_, atributo);
  controles::rellenarLista(*f.cbPoligono,
                           controles::nombresDe(bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)),
                           controles::texto(elemento_, "Poligono"), controles::estado(elemento_, "Poligono"));
  actualizarFormulario();
}

void VistaEditarPlanta::actualizarFormulario() {
  if (Idioma::dameInstancia()->dameIdioma() != Idioma::kChileno) return;
  formulario_->setWindowTitle("Propiedades del piso");
  formulario_->lbPropiedades->setText("Propiedades del piso");
  formulario_->lbPlantaAnterior->setText("Piso anterior");
}

bool VistaEditarPlanta::aceptar() {
  TforVentanaEditarPlanta& f = *formulario_;
  elemento_.limpiarErrorAcumulado();
  elemento_.ponAtributoTexto("Z", controles::escrito(*f.edtCota));
  elemento_.ponAtributoTexto("AlturaEspacios", controles::escrito(*f.edtAltura));
  elemento_.ponAtributoTexto("Multiplicador", controles::escrito(*f.edMultiFlor));
  elemento_.recalcularGeometria();
  return elemento_.hayErrorAcumulado();
}
