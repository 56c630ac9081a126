/*
 * Carries the general data between the model and a small form, most of whose fields are hidden and
 * serve only to hold values. The presenter first copies four attributes of the building into the
 * general data, then builds the form; mostrar fills it and runs it modally. Accepting goes from
 * the form's button through the shared helper to the presenter's aceptar, which writes the texts
 * back and reports whether one was refused. The form knows its presenter only as a Vista, and the
 * presenter owns the form.
 */
#include "editors/dialogos/VistaDatosGenerales.h"

#include <utility>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Formato.h"
#include "core/Idioma.h"
#include "model/building/Edificio.h"
#include "model/project/Ciudad.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

std::vector<std::string> meses() {
  std::vector<std::string> l;
  DatosGenerales::llenarMeses(l);
  return l;
}

// The 1-based position of the month's name, 0 when it is none of them.
int numeroMes(const QComboBox& c) {
  const std::vector<std::string> l = meses();
  const std::string texto = c.currentText().toStdString();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i] == texto) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

TforVentanaDatosGenerales::TforVentanaDatosGenerales(QWidget* propietario, Vista* vista,
                                                     std::function<std::string()> localidad)
    : QDialog(propietario), vista_(vista), localidad_(std::move(localidad)) {
  setObjectName("forVentanaDatosGenerales");
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  Idioma* idioma = Idioma::dameInstancia();
  setWindowTitle(q(idioma->traducirDatosGenerales("Datos")));

  auto* rejilla = new QGridLayout;
  int fila = 0;
  // Adds one row of label, control and optional unit. A hidden field is still created and placed,
  // because rellenar and aceptar use it like the visible ones. A null clave leaves the label empty
  // for the caller to set, as with lbBuilding.
  auto poner = [&](QWidget* control, const char* clave, const char* unidad, bool visible) {
    auto* l = new QLabel(q(clave ? idioma->traducirDatosGenerales(clave) : std::string()), this);
    rejilla->addWidget(l, fila, 0);
    rejilla->addWidget(control, fila, 1);
    QLabel* u = unidad ? new QLabel(QString::fromUtf8(unidad), this) : nullptr;
    if (u) rejilla->addWidget(u, fila, 2);
    if (!visible)
      for (QWidget* w : {control, static_cast<QWidget*>(l), static_cast<QWidget*>(u)})
        if (w) w->hide();
    ++fila;
    return l;
  };
  edNombre = new QLineEdit(this);
  edNombre->setObjectName("edNombre");
  cbLocalidad = new QComboBox(this);
  cbLocalidad->setObjectName("cbLocalidad");
  edAlturaEspacios = new QLineEdit(this);
  edAlturaEspacios->setObjectName("edAlturaEspacios");
  edBuilding = new QLineEdit(this);
  edBuilding->setObjectName("edBuilding");
  edDia = new QLineEdit(this);
  edDia->setObjectName("edDia");
  cbMes = new QComboBox(this);
  cbMes->setObjectName("cbMes");
  poner(edNombre, "Nombre", nullptr, false);
  poner(cbLocalidad, "Localidad", nullptr, false);
  lbAltura = poner(edAlturaEspacios, "Altura", "m", true);
  lbBuilding = poner(edBuilding, nullptr, "º", true);
  lbBuilding->setText("Orientación respecto del Norte");
  poner(edDia, "Día", nullptr, false);
  poner(cbMes, "Mes", nullptr, false);

  // This call provides btnAceptar and btnCancelar, so it must come before the connect below.
  QHBoxLayout* botones = controles::filaAceptarCancelar(*this, btnAceptar, btnCancelar);
  auto* capa = new QVBoxLayout(this);
  capa->addLayout(rejilla);
  capa->addStretch(1);
  capa->addLayout(botones);
  resize(411, 257);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

void TforVentanaDatosGenerales::btnAceptarClick() {
  // The locality is the description's (a locality not in the list leaves
  // the one shown).
  if (localidad_) {
    // The match is exact, capitals included; findText gives -1 when there is none. This has to
    // happen before the form is accepted, since aceptar reads the locality from this combo box.
    const int i = cbLocalidad->findText(q(localidad_()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) cbLocalidad->setCurrentIndex(i);
  }
  if (vista_ && controles::aceptarFormulario(*vista_)) accept();
}

// Registers itself as the view of the general data before the form exists. rellenar and aceptar
// use formulario_ without a check, so neither may run until the last line of this constructor has.
VistaDatosGenerales::VistaDatosGenerales(DatosGenerales& datos, QWidget* propietario,
                                         std::function<std::string()> localidad)
    : datos_(datos), formulario_(nullptr) {
  datos_.ponVista(this);
  Ciudad::dameInstancia()->listarCiudades(localidades_);
  Edificio* edificio = Edificio::dameInstancia();
  auto copiar = [&](const char* atributo) {
    datos_.ponAtributoTexto(atributo, controles::texto(*edificio, atributo));
    // The state goes with the text, so the form can show each value in the colour it has in the
    // building.
    datos_.ponColorAtributo(atributo, controles::estado(*edificio, atributo));
  };
  copiar("Dia");
  copiar("Mes");
  // The date is checked once both day and month are in; between the two copies the pair could mix
  // a new day with an old month.
  datos_.comprobarFechaAnterior();
  copiar("Localidad");
  copiar("Building");
  formulario_ = new TforVentanaDatosGenerales(propietario, this, std::move(localidad));
}

VistaDatosGenerales::~VistaDatosGenerales() {
  delete formulario_;
  // Another presenter may have registered on the same data in the meantime; its registration must
  // not be removed.
  if (datos_.dameVista() == this) datos_.quitarVista();
}

// The form is filled anew on each showing, so edits left from a cancelled one do not come back.
int VistaDatosGenerales::mostrar() {
  rellenar();
  actualizarFormulario();
  return formularios::mostrarModal(*formulario_);
}

void VistaDatosGenerales::rellenar() {
  TforVentanaDatosGenerales& f = *formulario_;
  f.edNombre->setText(q(controles::texto(datos_, "Nombre")));
  controles::rellenarLista(*f.cbLocalidad, localidades_, controles::texto(datos_, "Localidad"),
                           controles::estado(datos_, "Localidad"));
  // The stored text is turned into a number and written with two decimals, and that text is what
  // aceptar later reads back.
  for (auto [edicion, atributo] : {std::pair{f.edAlturaEspacios, "Altura espacios"}, {f.edBuilding, "Building"}}) {
    edicion->setText(q(Formato::decimales(Formato::numero(controles::texto(datos_, atributo)), 2)));
    controles::ponerColor(*edicion, controles::estado(datos_, atributo));
  }
  f.edDia->setText(q(Formato::decimales(Formato::numero(controles::texto(datos_, "Dia")), 0)));
  // The month is stored as a number but chosen by name. The range test below keeps a number
  // outside the list, such as 0 or 13, from indexing past it.
  const int mes = static_cast<int>(Formato::numero(controles::texto(datos_, "Mes")));
  const std::vector<std::string> nombres = meses();
  controles::rellenarLista(*f.cbMes, nombres,
                           mes >= 1 && mes <= static_cast<int>(nombres.size()) ? nombres[mes - 1] : std::string(),
                           controles::estado(datos_, "Mes"));
}

bool VistaDatosGenerales::aceptar() {
  TforVentanaDatosGenerales& f = *formulario_;
  // Errors add up over the setters that follow, so the count is cleared first; otherwise a refusal
  // from an earlier attempt would keep a corrected form from being accepted.
  datos_.limpiarErrorAcumulado();
  datos_.ponAtributoTexto("Nombre", controles::escrito(*f.edNombre));
  controles::ponerElegido(datos_, "Localidad", *f.cbLocalidad);
  datos_.ponAtributoTexto("Altura espacios", controles::escrito(*f.edAlturaEspacios));
  datos_.ponAtributoTexto("Building", controles::escrito(*f.edBuilding));
  const int mes = numeroMes(*f.cbMes);
  const unsigned char idioma = Idioma::dameInstancia()->dameIdioma();
  if (idioma == Idioma::kEspanol || idioma == Idioma::kIngles) {
    datos_.ponAtributoTexto("Dia", controles::escrito(*f.edDia));
    datos_.ponAtributoTexto("Mes", std::to_string(mes));
    // As in the constructor, the check waits until both parts of the date are written.
    datos_.comprobarFechaAnterior();
  }
  Edificio* edificio = Edificio::dameInstancia();
  edificio->ponAtributoTexto("Dia", controles::escrito(*f.edDia));
  edificio->ponAtributoTexto("Mes", std::to_string(mes));
  // Read last, so that it covers each value written to the general data and the date check. True
  // means refused, the opposite of what accept() in the form waits for.
  return datos_.hayErrorAcumulado();
}
