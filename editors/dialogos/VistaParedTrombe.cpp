#include "editors/dialogos/VistaParedTrombe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Idioma.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/VistaParedInterior.h"
#include "library/bdAcristalamientos.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(q(texto), padre);
  l->setObjectName(nombre);
  return l;
}

QComboBox* lista(QWidget* padre, const char* nombre) {
  auto* c = new QComboBox(padre);
  c->setObjectName(nombre);
  c->setMinimumWidth(220);
  return c;
}

bdAcristalamientos* acristalamientos() { return bdAcristalamientos::dameInstancia(bdLibreria::kPrograma); }

}  // namespace

std::vector<std::string> tiposTrombe() { return {"DENTRO-DENTRO", "DENTRO-FUERA", "FUERA-DENTRO", "FUERA-FUERA"}; }

std::string imagenTrombe(const std::string& tipo) {
  if (tipo == "DENTRO-DENTRO") return "den-den.jpg";
  if (tipo == "DENTRO-FUERA") return "den-fue.jpg";
  if (tipo == "FUERA-DENTRO") return "fue-den.jpg";
  if (tipo == "FUERA-FUERA") return "fue-fue.jpg";
  return {};
}

TforVentanaParedTrombe::TforVentanaParedTrombe(QWidget* propietario, Vista* v) : QDialog(propietario), vista(v) {
  setObjectName("forVentanaParedTrombe");
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  pcPropiedades = new QTabWidget(this);
  pcPropiedades->setObjectName("pcPropiedades");
  auto* pagina = new QWidget(pcPropiedades);
  pagina->setObjectName("tsPropiedades");
  pcPropiedades->addTab(pagina, "Propiedades   ");

  lbCerramiento = etiqueta(pagina, "lbCerramiento", "Comp. Cerramiento:");
  cbCerramiento = lista(pagina, "cbCerramiento");
  lbDefinicionHueco = etiqueta(pagina, "lbDefinicionHueco", "Acristalamiento:");
  cbAcristalamiento = lista(pagina, "cbAcristalamiento");
  lbTipo = etiqueta(pagina, "lbTipo", "Tipo:");
  cbTipo = lista(pagina, "cbTipo");
  imgTipo = etiqueta(pagina, "imgTipo", "");
  imgTipo->setAlignment(Qt::AlignCenter);
  imgTipo->setMinimumSize(240, 180);
  lbCaudalAire = etiqueta(pagina, "lbCaudalAire", "Caudal aire:");
  edCaudalAire = new QLineEdit(pagina);
  edCaudalAire->setObjectName("edCaudalAire");
  edCaudalAire->setMaximumWidth(80);
  Label6 = etiqueta(pagina, "Label6", "m³/h");
  for (QLabel* l : {lbCerramiento, lbDefinicionHueco, lbTipo, lbCaudalAire})
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* rejilla = new QGridLayout(pagina);
  rejilla->addWidget(lbCerramiento, 0, 0);
  rejilla->addWidget(cbCerramiento, 0, 1, 1, 2);
  rejilla->addWidget(lbDefinicionHueco, 1, 0);
  rejilla->addWidget(cbAcristalamiento, 1, 1, 1, 2);
  rejilla->addWidget(lbTipo, 2, 0);
  rejilla->addWidget(cbTipo, 2, 1, 1, 2);
  rejilla->addWidget(imgTipo, 3, 0, 1, 3);
  rejilla->addWidget(lbCaudalAire, 4, 0);
  rejilla->addWidget(edCaudalAire, 4, 1);
  rejilla->addWidget(Label6, 4, 2);

  btnAceptar = new QPushButton(this);
  btnAceptar->setObjectName("btnAceptar");
  btnAceptar->setDefault(true);
  btnCancelar = new QPushButton(this);
  btnCancelar->setObjectName("btnCancelar");
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcPropiedades);
  capa->addLayout(botones);

  Idioma* idioma = Idioma::dameInstancia();
  setWindowTitle(q(idioma->traducirParedTrombe("Nombre")));
  lbCerramiento->setText(q(idioma->traducirParedTrombe("Cerramiento")));
  lbTipo->setText(q(idioma->traducirParedTrombe("Tipo")));
  btnAceptar->setText(q(idioma->traducirBoton("Aceptar")));
  btnCancelar->setText(q(idioma->traducirBoton("Cancelar")));
  // The form's own picture until the user picks a type.
  controles::mostrarImagen(*imgTipo, imagenTrombe(tiposTrombe().front()));

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
  // Only the user's choice changes the picture (filling the box does not).
  connect(cbTipo, QOverload<int>::of(&QComboBox::activated), this, [this] {
    if (vista) vista->actualizarFormulario();
  });
}

void TforVentanaParedTrombe::btnAceptarClick() {
  if (vista && controles::aceptarFormulario(*vista)) accept();
}

int VistaParedTrombe::mostrar() {
  const ParedTrombe::Valores antes = elemento_.dameValores();
  const int resultado = VistaElemento::mostrar();
  if (resultado != QDialog::Accepted) elemento_.ponValores(antes);
  return resultado;
}

void VistaParedTrombe::rellenar() {
  const char* construccion = Muro::kConstruccion.nombre;
  const char* acristalamiento = ParedTrombe::kAcristalamiento.nombre;
  const char* tipo = ParedTrombe::kTipoTrombe.nombre;
  controles::rellenarLista(*formulario_->cbCerramiento, nombresConstrucciones(), controles::texto(elemento_, construccion),
                           controles::estado(elemento_, construccion));
  controles::rellenarLista(*formulario_->cbAcristalamiento, controles::nombresDe(acristalamientos()),
                           controles::texto(elemento_, acristalamiento), controles::estado(elemento_, acristalamiento));
  controles::rellenarLista(*formulario_->cbTipo, tiposTrombe(), controles::texto(elemento_, tipo),
                           controles::estado(elemento_, tipo));
  controles::rellenarEdicion(*formulario_->edCaudalAire, elemento_, ParedTrombe::kCaudalAire.nombre);
}

bool VistaParedTrombe::aceptar() {
  elemento_.limpiarErrorAcumulado();
  // A value the lists do not offer stays unless the user picks an item.
  const std::string construccion =
      controles::ponerElegido(elemento_, Muro::kConstruccion.nombre, *formulario_->cbCerramiento);
  const std::string acristalamiento =
      controles::ponerElegido(elemento_, ParedTrombe::kAcristalamiento.nombre, *formulario_->cbAcristalamiento);
  controles::ponerElegido(elemento_, ParedTrombe::kTipoTrombe.nombre, *formulario_->cbTipo);
  elemento_.ponAtributoTexto(ParedTrombe::kCaudalAire.nombre, controles::escrito(*formulario_->edCaudalAire));
  marcarConstruccion(construccion);
  controles::marcarUtilizado(acristalamientos(), acristalamiento);
  return elemento_.hayErrorAcumulado();
}

void VistaParedTrombe::actualizarFormulario() {
  const std::string imagen = imagenTrombe(controles::elegido(*formulario_->cbTipo));
  if (!imagen.empty()) controles::mostrarImagen(*formulario_->imgTipo, imagen);
}
