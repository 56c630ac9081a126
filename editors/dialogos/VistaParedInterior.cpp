/*
 * Builds the forms and presenters for interior walls and ground-contact elements, with the helpers
 * that choose their lists, titles and pictures. TforDisenoPared lays out the common controls, and
 * each derived form translates the captions, adds any rows of its own and finishes with
 * ponerBotones. The presenters copy the element's values into the form in rellenar and write the
 * choices back in aceptar, where a true result means that a value was refused. The construction
 * names offered and the mark on the accepted one both go through the same program library.
 */
#include "editors/dialogos/VistaParedInterior.h"

#include <cmath>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Formato.h"
#include "core/Idioma.h"
#include "library/bdCerramientos.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* etiqueta(QWidget* padre, const char* nombre, const QString& texto) {
  auto* l = new QLabel(texto, padre);
  l->setObjectName(nombre);
  return l;
}

QComboBox* lista(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setEditable(false);
  c->setMinimumWidth(195);
  return c;
}

}  // namespace

std::vector<std::string> tiposParamentoInterior() { return {"ADIABATICO", "ESTANDAR"}; }
std::vector<std::string> tiposParamentoContacto() { return {"ADIABATICO", "ESTANDAR", "MEDIANERA"}; }

// An empty result means the language has no picture of its own; rellenar then leaves the one the
// form's constructor loaded.
std::string imagenContactoTerreno(unsigned char idioma) {
  if (idioma == Idioma::kEspanol) return "solEnt1.jpg";
  if (idioma == Idioma::kIngles) return "solEntIngles.jpg";
  return {};
}

// The origin "SUELO" settles it at once; otherwise the tilt decides. The starting value of 90 is
// that of a vertical wall, which passes neither tilt test.
bool esSueloTerreno(ParedContactoTerreno& elemento) {
  if (controles::texto(elemento, "Origen") == "SUELO") return true;
  float inclinacion = 90;
  elemento.dameAtributoReal("Inclinación", inclinacion);
  // Less than one degree from horizontal, facing either way, counts as a floor: 0.5 and 179.5
  // pass, while 1, 90 and 179 do not.
  return std::fabs(inclinacion) < 1 || std::fabs(inclinacion - 180) < 1;
}

std::string tituloSueloTerreno(unsigned char idioma) {
  return idioma == Idioma::kIngles ? "Slab on ground" : "Suelo en contacto con el terreno";
}

// Unlike imagenContactoTerreno this never returns an empty name: every language but English gets
// the Spanish picture, just as tituloSueloTerreno gives them the Spanish title.
std::string imagenSueloTerreno(unsigned char idioma) {
  return idioma == Idioma::kIngles ? "sueloTerrenoIngles.jpg" : "sueloTerreno.jpg";
}

std::vector<std::string> nombresConstrucciones() {
  return controles::nombresDe(bdCerramientos::dameInstancia(bdLibreria::kPrograma));
}

// Uses the same kPrograma library as nombresConstrucciones, so a name picked from the list is
// looked up where it came from.
void marcarConstruccion(const std::string& nombre) {
  controles::marcarUtilizado(bdCerramientos::dameInstancia(bdLibreria::kPrograma), nombre);
}

// --- The forms ---------------------------------------------------------------------

TforDisenoPared::TforDisenoPared(QWidget* propietario, Vista* v, const char* nombre)
    : QDialog(propietario), vista(v) {
  setObjectName(nombre);
  // Asks for a fixed-size frame on Windows and takes the context-help button off the title bar;
  // the other window flags are kept.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  lbCerramiento = etiqueta(this, "lbCerramiento", "Comp. Cerramiento:");
  lbCerramiento->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cbCerramiento = lista(this, "cbCerramiento");
  lbTipo = etiqueta(this, "lbTipo", "Tipo:");
  lbTipo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cbTipoParamento = lista(this, "cbTipoParamento");
  // The buttons are created here but not yet placed: a derived form must call ponerBotones, or
  // they stay outside the layout.
  btnAceptar = new QPushButton("Aceptar", this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = new QPushButton("Cancelar", this);
  btnCancelar->setObjectName("btnCancelar");

  // Passing the form makes this its layout(). ponerBotones and the ground-contact form cast
  // layout() back to QVBoxLayout without a check, so this type must not change without changing
  // them too.
  auto* capa = new QVBoxLayout(this);
  auto* rejilla = new QGridLayout;
  // The empty outer columns 0 and 3 share the spare width equally, which keeps the labels and
  // lists centred.
  rejilla->setColumnStretch(0, 1);
  rejilla->setColumnStretch(3, 1);
  rejilla->addWidget(lbCerramiento, 0, 1);
  rejilla->addWidget(cbCerramiento, 0, 2);
  rejilla->addWidget(lbTipo, 1, 1);
  rejilla->addWidget(cbTipoParamento, 1, 2);
  capa->addLayout(rejilla);
  auto* linea = new QFrame(this);
  linea->setObjectName("Bevel1");
  linea->setFrameShape(QFrame::HLine);
  linea->setFrameShadow(QFrame::Sunken);
  capa->addWidget(linea);

  Idioma* idioma = Idioma::dameInstancia();
  btnAceptar->setText(q(idioma->traducirBoton("Aceptar")));
  btnCancelar->setText(q(idioma->traducirBoton("Cancelar")));
  // Accepting goes through the presenter and may leave the form open; cancelling closes it
  // directly, without calling aceptar.
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Appends a stretch and then the button row, so it has to be called once, after the derived form
// has added its own rows; a row added later would land below the buttons.
void TforDisenoPared::ponerBotones() {
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  static_cast<QVBoxLayout*>(layout())->addStretch(1);
  static_cast<QVBoxLayout*>(layout())->addLayout(botones);
}

// Closes the form as accepted only when aceptarFormulario returns true. Without a presenter the
// button does nothing.
void TforDisenoPared::btnAceptarClick() {
  if (vista && controles::aceptarFormulario(*vista)) accept();
}

TforVentanaParedInterior::TforVentanaParedInterior(QWidget* propietario, Vista* v)
    : TforDisenoPared(propietario, v, "forVentanaParedInterior") {
  Idioma* idioma = Idioma::dameInstancia();
  setWindowTitle(q(idioma->traducirParedInterior("Nombre")));
  lbCerramiento->setText(q(idioma->traducirParedInterior("Cerramiento")));
  lbTipo->setText(q(idioma->traducirParedInterior("Tipo")));
  ponerBotones();
  resize(543, 200);
}

TforVentanaParedContactoTerreno::TforVentanaParedContactoTerreno(QWidget* propietario, Vista* v)
    : TforDisenoPared(propietario, v, "forVentanaParedContactoTerreno") {
  Idioma* idioma = Idioma::dameInstancia();
  setWindowTitle(q(idioma->traducirParedContactoTerreno("Nombre")));
  lbCerramiento->setText(q(idioma->traducirParedContactoTerreno("Cerramiento")));
  lbTipo->setText(q(idioma->traducirParedContactoTerreno("Tipo")));
  // The kind of a ground-contact element is not the user's to choose.
  lbTipo->hide();
  // Hidden but still present: rellenar goes on filling this list, and aceptar does not read it.
  cbTipoParamento->hide();

  imgTipo = etiqueta(this, "imgTipo", QString());
  imgTipo->setAlignment(Qt::AlignCenter);
  imgTipo->setMinimumSize(259, 153);
  lbProfundidad = etiqueta(this, "lbProfundidad", q(idioma->traducirParedContactoTerreno("Profundidad")));
  lbProfundidad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  edProfundidad = new QLineEdit("0", this);
  edProfundidad->setObjectName("edProfundidad");
  // The depth is for display only: rellenar writes it here, and aceptar never takes it back to the
  // element.
  edProfundidad->setEnabled(false);
  edProfundidad->setMaximumWidth(60);
  lbProfundidadM = etiqueta(this, "lbProfundidadM", "m");
  // The form's own picture, shown where the language has none of its own.
  controles::mostrarImagen(*imgTipo, imagenContactoTerreno(Idioma::kEspanol));

  auto* fila = new QHBoxLayout;
  fila->addWidget(imgTipo);
  fila->addStretch(1);
  fila->addWidget(lbProfundidad);
  fila->addWidget(edProfundidad);
  fila->addWidget(lbProfundidadM);
  // Goes in below the separator line that the base constructor added last, and before the buttons.
  static_cast<QVBoxLayout*>(layout())->addLayout(fila);
  ponerBotones();
  resize(548, 357);
}

// --- Interior wall -------------------------------------------------------------------

void VistaParedInterior::rellenar() {
  // The element's stored name and its attribute state go along with the offered names, here and
  // for the kind below.
  controles::rellenarLista(*formulario_->cbCerramiento, nombresConstrucciones(),
                           controles::texto(elemento_, "Construcción"), controles::estado(elemento_, "Construcción"));
  controles::rellenarLista(*formulario_->cbTipoParamento, tiposParamentoInterior(),
                           controles::texto(elemento_, "TipoParamento"), controles::estado(elemento_, "TipoParamento"));
}

// Clearing the accumulated error first makes the final answer depend on these writes alone, not on
// an earlier attempt. The order matters: clear, write, then read the error. ponerElegido hands
// back the construction's name, which is marked used straight away.
bool VistaParedInterior::aceptar() {
  elemento_.limpiarErrorAcumulado();
  marcarConstruccion(controles::ponerElegido(elemento_, "Construcción", *formulario_->cbCerramiento));
  controles::ponerElegido(elemento_, "TipoParamento", *formulario_->cbTipoParamento);
  elemento_.ponAtributoLogico("Modificado", true);
  return elemento_.hayErrorAcumulado();
}

// --- Ground contact --------------------------------------------------------------------

VistaParedContactoTerreno::VistaParedContactoTerreno(ParedContactoTerreno& pared, QWidget* propietario)
    : VistaElemento(pared, propietario) {
  // A floor replaces the wall title set by the form's constructor. This must come before
  // titularConNombre, since setting the title afterwards would discard what that call put there.
  if (esSueloTerreno(pared))
    formulario_->setWindowTitle(q(tituloSueloTerreno(Idioma::dameInstancia()->dameIdioma())));
  controles::titularConNombre(*formulario_, pared.dameNombre());
}

void VistaParedContactoTerreno::rellenar() {
  controles::rellenarLista(*formulario_->cbCerramiento, nombresConstrucciones(),
                           controles::texto(elemento_, "Construcción"), controles::estado(elemento_, "Construcción"));
  controles::rellenarLista(*formulario_->cbTipoParamento, tiposParamentoContacto(),
                           controles::texto(elemento_, "TipoParamento"), controles::estado(elemento_, "TipoParamento"));
  // The stored text is converted to a number and written with two decimals, so the box shows a
  // uniform format whatever way the depth was stored.
  formulario_->edProfundidad->setText(
      q(Formato::decimales(Formato::numero(controles::texto(elemento_, "Profundidad")), 2)));
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  // The same floor test as for the title, so picture and title agree when the dialog opens. Only
  // the wall branch can give an empty name.
  const std::string imagen = esSueloTerreno(elemento_) ? imagenSueloTerreno(idioma) : imagenContactoTerreno(idioma);
  if (!imagen.empty()) controles::mostrarImagen(*formulario_->imgTipo, imagen);
}

// Writes the construction alone, because the kind is hidden and the depth disabled. As in the
// interior wall, the error is cleared before the write and true reports a refusal.
bool VistaParedContactoTerreno::aceptar() {
  elemento_.limpiarErrorAcumulado();
  marcarConstruccion(controles::ponerElegido(elemento_, "Construcción", *formulario_->cbCerramiento));
  return elemento_.hayErrorAcumulado();
}
