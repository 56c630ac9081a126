#include "editors/project/TforVentanaDescripcion.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Cambios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/dialogos/ControlesElemento.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/project/ControlesVentana.h"
#include "library/bdLibreria.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/project/Ciudad.h"
#include "model/project/Descripcion.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "platform/qt/VentanasHijas.h"

namespace {

using namespace ventanas_proyecto;

QLabel* encabezado(QWidget* padre, const char* nombre, const QString& texto) {
  QLabel* l = hacer<QLabel>(padre, nombre, texto);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Selects the entry of that text, or the first one when the list lacks it.
void seleccionarOPrimero(QComboBox& combo, const std::string& texto) {
  const int i = combo.findText(q(texto));
  combo.setCurrentIndex(i >= 0 ? i : (combo.count() > 0 ? 0 : -1));
}

void ponerLista(QComboBox& combo, const std::vector<std::string>& lista) {
  const QSignalBlocker bloqueo(&combo);
  combo.clear();
  for (const std::string& t : lista) combo.addItem(q(t));
  if (combo.property("ordenada").toBool()) combo.model()->sort(0);
}

std::string textoEdificio(const char* atributo) {
  std::string v;
  Edificio::dameInstancia()->dameAtributoTexto(atributo, v);
  return v;
}
int colorEdificio(const char* atributo) {
  int c = 0;
  Edificio::dameInstancia()->dameColorAtributo(atributo, c);
  return c;
}
float realCiudad(const char* atributo) {
  float v = Ciudad::kSinLocalidad;
  Ciudad::dameInstancia()->dameAtributoReal(atributo, v);
  return v;
}

// The conditioned use types of a library, by name or visible name.
std::vector<std::string> tiposUso(std::uint8_t tipo, bool visible) {
  std::vector<std::string> lista;
  bdCondicionOperacion::dameInstancia(tipo)->llenarListaPorTipo(lista, "Acondicionado", visible);
  return lista;
}

void activarNivel(QLineEdit* a, QLineEdit* b, bool activo) {
  for (QLineEdit* e : {a, b}) {
    e->setEnabled(activo);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, activo ? QColor(Qt::white) : e->palette().color(QPalette::Window));
    e->setPalette(p);
  }
}

// Edition 2's one locality, listed even when the localities file lacks it
// (it has no data then, and "Calcular" says so).
std::vector<std::string> conLocalidadEdicion2(std::vector<std::string> lista) {
  if (std::find(lista.begin(), lista.end(), Ciudad::kLocalidadEdicion2) == lista.end())
    lista.push_back(Ciudad::kLocalidadEdicion2);
  return lista;
}

bool leerNivel(const std::string& texto, float& valor, std::string& erroneo) {
  if (leerNumeroTecleado(texto, valor)) return true;
  if (erroneo.empty()) erroneo = texto;
  return false;
}

} // namespace

bool localidadElegida(const std::string& texto, bool haySeleccion) {
  return haySeleccion && !texto.empty() && texto != kSinSeleccion;
}

std::optional<NivelesDiseno> leerNivelesDiseno(const TextosNiveles& t, const NivelesDiseno& actuales,
                                               std::string& erroneo) {
  NivelesDiseno n = actuales;
  n.nivel2 = t.nivel2;
  n.nivel3 = t.nivel3;
  erroneo.clear();
  bool bien = leerNivel(t.invierno1, n.invierno1, erroneo) && leerNivel(t.verano1, n.verano1, erroneo);
  if (bien && t.nivel2) bien = leerNivel(t.invierno2, n.invierno2, erroneo) && leerNivel(t.verano2, n.verano2, erroneo);
  if (bien && t.nivel3) bien = leerNivel(t.invierno3, n.invierno3, erroneo) && leerNivel(t.verano3, n.verano3, erroneo);
  if (!bien) return std::nullopt;
  return n;
}

TforVentanaDescripcion::TforVentanaDescripcion(std::function<Descripcion*()> descripcion, QWidget* propietario)
    : QWidget(propietario), descripcion_(std::move(descripcion)) {
  setObjectName("forVentanaDescripcion");
  setWindowTitle("Descripción");
  resize(830, 714);

  auto* principal = new QVBoxLayout(this);
  auto* columnas = new QHBoxLayout;
  principal->addLayout(columnas);
  auto* izquierda = new QVBoxLayout;
  auto* derecha = new QVBoxLayout;
  columnas->addLayout(izquierda, 1);
  columnas->addLayout(derecha, 1);

  // Climate.
  auto* clima = hacer<QWidget>(this, "Panel2");
  auto* gClima = new QGridLayout(clima);
  lbZonificacion = encabezado(clima, "lbZonificacion", "Zonificación climática");
  gClima->addWidget(lbZonificacion, 0, 0, 1, 2);
  lbZona = hacer<QLabel>(clima, "lbZona", "Zona:");
  cbZonas = hacer<QComboBox>(clima, "cbZonas");
  lbLocalidad = hacer<QLabel>(clima, "lbLocalidad", "Localidad:");
  CBLocalidad = hacer<QComboBox>(clima, "CBLocalidad");
  Label9 = hacer<QLabel>(clima, "Label9", "Latitud:");
  edLatitud = hacer<QLineEdit>(clima, "edLatitud");
  lbAltitud = hacer<QLabel>(clima, "lbAltitud", "Altitud:");
  edAltitud = hacer<QLineEdit>(clima, "edAltitud");
  gClima->addWidget(lbZona, 1, 0);
  gClima->addWidget(cbZonas, 1, 1);
  gClima->addWidget(lbLocalidad, 2, 0);
  gClima->addWidget(CBLocalidad, 2, 1);
  gClima->addWidget(Label9, 3, 0);
  gClima->addWidget(edLatitud, 3, 1);
  gClima->addWidget(lbAltitud, 4, 0);
  gClima->addWidget(edAltitud, 4, 1);
  GrpLocalizacion = hacer<QGroupBox>(clima, "GrpLocalizacion");
  auto* gLoc = new QHBoxLayout(GrpLocalizacion);
  RdoPeninsular = hacer<QRadioButton>(GrpLocalizacion, "RdoPeninsular", "Peninsular");
  RdoExtraPeninsular = hacer<QRadioButton>(GrpLocalizacion, "RdoExtraPeninsular", "Extrapeninsular");
  gLoc->addWidget(RdoPeninsular);
  gLoc->addWidget(RdoExtraPeninsular);
  gClima->addWidget(GrpLocalizacion, 5, 0, 1, 2);
  GrpLocalizacion->hide();
  izquierda->addWidget(clima);

  // Orientation.
  auto* orientacion = hacer<QWidget>(this, "Panel1");
  auto* gOr = new QGridLayout(orientacion);
  gOr->addWidget(encabezado(orientacion, "Label24", "Orientación del edificio"), 0, 0, 1, 3);
  gOr->addWidget(hacer<QLabel>(orientacion, "Label28", "Ángulo "), 1, 0);
  edAngulo = hacer<QLineEdit>(orientacion, "edAngulo");
  gOr->addWidget(edAngulo, 1, 1);
  gOr->addWidget(hacer<QLabel>(orientacion, "lbGrados", "º"), 1, 2);
  izquierda->addWidget(orientacion);

  // Building type.
  gbVivienda = hacer<QGroupBox>(this, "gbVivienda", "Tipo edificio  ");
  auto* gTipo = new QVBoxLayout(gbVivienda);
  rbViviendaUnifamiliar = hacer<QRadioButton>(gbVivienda, "rbViviendaUnifamiliar", "Vivienda unifamiliar");
  rbViviendaBloque = hacer<QRadioButton>(gbVivienda, "rbViviendaBloque", "Vivienda en bloque");
  rbEdificioTPM = hacer<QRadioButton>(gbVivienda, "rbEdificioTPM", "Edificio sector terciario, pequeño o mediano");
  for (QRadioButton* r : {rbViviendaUnifamiliar, rbViviendaBloque, rbEdificioTPM}) {
    gTipo->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this] { rellenarTiposUso(); });
  }
  rbViviendaUnifamiliar->setChecked(true);
  izquierda->addWidget(gbVivienda);

  // Space defaults.
  pnFuncionales = hacer<QWidget>(this, "pnFuncionales");
  auto* gFun = new QGridLayout(pnFuncionales);
  gFun->addWidget(encabezado(pnFuncionales, "Label18", "Clase por defecto de los espacios habitables"), 0, 0, 1, 2);
  gFun->addWidget(hacer<QLabel>(pnFuncionales, "Label12", "Tipo de Uso:"), 1, 0);
  cbTipoUso = hacer<QComboBox>(pnFuncionales, "cbTipoUso");
  gFun->addWidget(cbTipoUso, 1, 1);
  rgClase = hacer<QGroupBox>(pnFuncionales, "rgClase", "Condiciones  higrometría ");
  auto* gClase = new QVBoxLayout(rgClase);
  rbClase3 = hacer<QRadioButton>(rgClase, "rbClase3", "Clase 3 o inferior");
  rbClase4 = hacer<QRadioButton>(rgClase, "rbClase4", "Clase 4");
  rbClase5 = hacer<QRadioButton>(rgClase, "rbClase5", "Clase 5");
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) gClase->addWidget(r);
  gFun->addWidget(rgClase, 2, 0, 1, 2);
  izquierda->addWidget(pnFuncionales);

  pnRenovaciones = hacer<QWidget>(this, "pnRenovaciones");
  auto* gRen = new QHBoxLayout(pnRenovaciones);
  gRen->addWidget(hacer<QLabel>(pnRenovaciones, "Label14", "Número de renovaciones hora requerido"));
  edRenovaciones = hacer<QLineEdit>(pnRenovaciones, "edRenovaciones");
  gRen->addWidget(edRenovaciones);
  izquierda->addWidget(pnRenovaciones);
  izquierda->addStretch(1);

  // Project and author data.
  auto* proyecto = hacer<QWidget>(this, "Panel5");
  auto* gPro = new QGridLayout(proyecto);
  gPro->addWidget(encabezado(proyecto, "Label19", "Datos del Proyecto"), 0, 0, 1, 2);
  edNombre = hacer<QLineEdit>(proyecto, "edNombre");
  lbComunidad = hacer<QLabel>(proyecto, "lbComunidad", "Región:");
  edComunidad = hacer<QLineEdit>(proyecto, "edComunidad");
  lbLocalidadD = hacer<QLabel>(proyecto, "lbLocalidadD", "Comuna:");
  edLocalidad = hacer<QLineEdit>(proyecto, "edLocalidad");
  edDireccion = hacer<QLineEdit>(proyecto, "edDireccion");
  gPro->addWidget(hacer<QLabel>(proyecto, "Label1", "Nombre del proyecto:"), 1, 0);
  gPro->addWidget(edNombre, 1, 1);
  gPro->addWidget(lbComunidad, 2, 0);
  gPro->addWidget(edComunidad, 2, 1);
  gPro->addWidget(lbLocalidadD, 3, 0);
  gPro->addWidget(edLocalidad, 3, 1);
  gPro->addWidget(hacer<QLabel>(proyecto, "Label3", "Dirección:"), 4, 0);
  gPro->addWidget(edDireccion, 4, 1);
  gPro->setColumnStretch(1, 1);
  derecha->addWidget(proyecto);

  auto* autor = hacer<QWidget>(this, "Panel4");
  auto* gAut = new QGridLayout(autor);
  lbAutor = encabezado(autor, "lbAutor", "Datos del Autor");
  gAut->addWidget(lbAutor, 0, 0, 1, 2);
  edAutor = hacer<QLineEdit>(autor, "edAutor");
  edAutorCali = hacer<QLineEdit>(autor, "edAutorCali");
  edCorreo = hacer<QLineEdit>(autor, "edCorreo");
  medTelefono = hacer<QLineEdit>(autor, "medTelefono");
  gAut->addWidget(hacer<QLabel>(autor, "Label2", "Nombre:"), 1, 0);
  gAut->addWidget(edAutor, 1, 1);
  gAut->addWidget(hacer<QLabel>(autor, "Label8", "Empresa o Institución:"), 2, 0);
  gAut->addWidget(edAutorCali, 2, 1);
  gAut->addWidget(hacer<QLabel>(autor, "Label6", "E-mail:"), 3, 0);
  gAut->addWidget(edCorreo, 3, 1);
  gAut->addWidget(hacer<QLabel>(autor, "Label7", "Teléfono:"), 4, 0);
  gAut->addWidget(medTelefono, 4, 1);
  gAut->setColumnStretch(1, 1);
  derecha->addWidget(autor);

  // Design levels of the peak-load calculation.
  lbMeteorologia = encabezado(this, "lbMeteorologia", "Meteorología");
  derecha->addWidget(lbMeteorologia);
  pnMeteorologia = hacer<QWidget>(this, "pnMeteorologia");
  auto* gMet = new QGridLayout(pnMeteorologia);
  gMet->addWidget(hacer<QLabel>(pnMeteorologia, "lbInvierno", "Invierno"), 1, 0);
  gMet->addWidget(hacer<QLabel>(pnMeteorologia, "lbVerano", "Verano"), 2, 0);
  gMet->addWidget(hacer<QLabel>(pnMeteorologia, "lbNivel1", "Nivel 1"), 0, 1);
  cbNivel2 = hacer<QCheckBox>(pnMeteorologia, "cbNivel2", "Nivel 2");
  cbNivel3 = hacer<QCheckBox>(pnMeteorologia, "cbNivel3", "Nivel 3");
  gMet->addWidget(cbNivel2, 0, 3);
  gMet->addWidget(cbNivel3, 0, 5);
  QLineEdit** edits[] = {&edtNivel1I, &edtNivel1V, &edtNivel2I, &edtNivel2V, &edtNivel3I, &edtNivel3V};
  const char* nombres[] = {"edtNivel1I", "edtNivel1V", "edtNivel2I", "edtNivel2V", "edtNivel3I", "edtNivel3V"};
  for (int i = 0; i < 6; ++i) {
    *edits[i] = hacer<QLineEdit>(pnMeteorologia, nombres[i]);
    gMet->addWidget(*edits[i], 1 + i % 2, 1 + 2 * (i / 2));
    gMet->addWidget(new QLabel("%", pnMeteorologia), 1 + i % 2, 2 + 2 * (i / 2));
  }
  edtNivel1I->setText("99");
  edtNivel1V->setText("1");
  cbNivel3->setEnabled(false);
  activarNivel(edtNivel2I, edtNivel2V, false);
  activarNivel(edtNivel3I, edtNivel3V, false);
  connect(cbNivel2, &QCheckBox::clicked, this, [this] { cbNivel2Click(); });
  connect(cbNivel3, &QCheckBox::clicked, this, [this] { cbNivel3Click(); });
  derecha->addWidget(pnMeteorologia);
  lbMeteorologia->hide();
  pnMeteorologia->hide();
  derecha->addStretch(1);

  auto* botones = new QHBoxLayout;
  btnAceptar = hacer<QPushButton>(this, "btnAceptar", "&Aceptar");
  btnCancelar = hacer<QPushButton>(this, "btnCancelar", "Cancelar");
  btnCancelar->hide();
  botones->addStretch(1);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnCancelar);
  principal->addLayout(botones);
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });

  // The language.
  if (chileno()) {
    for (QWidget* w : std::initializer_list<QWidget*>{rgClase, rbEdificioTPM, pnRenovaciones}) w->hide();
    lbZona->setText("Región:");
    lbLocalidad->setText("Comuna:");
    lbAutor->setText("Datos del Evaluador");
    lbZonificacion->setText("Información climática");
  } else {
    lbComunidad->setText("Comunidad");
    lbLocalidadD->setText("Localidad");
    cbZonas->setProperty("ordenada", true);
    CBLocalidad->setProperty("ordenada", true);
  }

  // Zones and localities.
  std::vector<std::string> zonas;
  Ciudad::dameInstancia()->listarValores("Zonas", zonas);
  zonas.push_back(kTodasZonas);
  ponerLista(*cbZonas, zonas);
  cbZonas->setCurrentIndex(cbZonas->findText(kTodasZonas));
  std::vector<std::string> localidades;
  Ciudad::dameInstancia()->listarFiltrado("Zonas", kTodasZonas, localidades);
  ponerLista(*CBLocalidad, localidades);
  CBLocalidad->setCurrentIndex(-1);

  // The edition.
  switch (modo()) {
    case Version::kPelmar:
      lbMeteorologia->show();
      pnMeteorologia->show();
      gbVivienda->hide();
      pnRenovaciones->hide();
      break;
    case Version::kMurvaneRux:
      rgClase->show();
      gbVivienda->show();
      rbEdificioTPM->setText("Edificio sector terciario, pequeño o mediano");
      break;
    case Version::kVatro:
      gbVivienda->show();
      if (!chileno()) rbEdificioTPM->setText("Edificio sector terciario");
      break;
    case Version::kEdicion2:
      gbVivienda->show();
      rbEdificioTPM->setText("Edificio sector terciario");
      ponerLista(*CBLocalidad, conLocalidadEdicion2(localidades));
      CBLocalidad->setCurrentIndex(-1);
      break;
    default:
      break;
  }
  edLatitud->setEnabled(false);
  // A region (zone) the user picks selects its first comuna (locality),
  // whose latitude and altitude then show; filling the form from the
  // project selects without taking the first.
  connect(cbZonas, qOverload<int>(&QComboBox::activated), this, [this] {
    cbZonasChange();
    if (CBLocalidad->currentIndex() >= 0) CBLocalidadChange();
  });
  connect(CBLocalidad, qOverload<int>(&QComboBox::activated), this, [this] { CBLocalidadChange(); });
}

void TforVentanaDescripcion::llenarTiposUso(bool terciario) {
  std::vector<std::string> lista;
  switch (modo()) {
    case Version::kPelmar: lista = tiposUso(bdLibreria::kPrograma, false); break;
    case Version::kVatro:
    case Version::kEdicion2:
    case Version::kMurvaneRux:
      if (terciario) lista = tiposUso(bdLibreria::kEstandar, true);
      else lista = {"Residencial"};
      break;
    default: break;
  }
  ponerLista(*cbTipoUso, lista);
  seleccionarOPrimero(*cbTipoUso, textoEdificio("SpaceCondition"));
  controles::ponerColor(*cbTipoUso, colorEdificio("SpaceCondition"));
}

void TforVentanaDescripcion::rellenar() {
  llenarTiposUso(textoEdificio("Tipo edificio") == "Terciario");
  const bool sinLocalidad = realCiudad("Altitud") == Ciudad::kSinLocalidad;
  edAltitud->setEnabled(sinLocalidad);
  lbAltitud->setEnabled(sinLocalidad);
  int clase = 0;
  Edificio::dameInstancia()->dameAtributoEntero("Clase higrometría", clase);
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) r->setAutoExclusive(false), r->setChecked(false);
  if (clase == 3) rbClase3->setChecked(true);
  if (clase == 4) rbClase4->setChecked(true);
  if (clase == 5) rbClase5->setChecked(true);
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) r->setAutoExclusive(true);
  seleccionarOPrimero(*cbZonas, textoEdificio("Zona"));
  controles::ponerColor(*cbZonas, colorEdificio("Zona"));
  cbZonasChange();
  const std::string tipo = textoEdificio("Tipo edificio");
  (tipo == "Unifamiliar" ? rbViviendaUnifamiliar : tipo == "Bloque" ? rbViviendaBloque : rbEdificioTPM)
      ->setChecked(true);
  edRenovaciones->setText(q(textoEdificio("Renovaciones")));
  controles::ponerColor(*edRenovaciones, colorEdificio("Renovaciones"));
  seleccionarOPrimero(*CBLocalidad, textoEdificio("Localidad"));
  controles::ponerColor(*CBLocalidad, colorEdificio("Localidad"));
  edAngulo->setText(q(textoEdificio("Ángulo")));
  edAltitud->setText(q(textoEdificio("Altitud")));
  if (Version::comoPrincipal(modo())) {
    GrpLocalizacion->hide();
  } else if (modo() == Version::kMurvaneRux) {
    GrpLocalizacion->setVisible(sinLocalidad);
    if (sinLocalidad) {
      bool peninsular = false;
      Edificio::dameInstancia()->dameAtributoLogico("Peninsular", peninsular);
      (peninsular ? RdoPeninsular : RdoExtraPeninsular)->setChecked(true);
    }
  }
}

void TforVentanaDescripcion::rellenarTiposUso() {
  if ((modo() == Version::kVatro || modo() == Version::kMurvaneRux) && chileno()) {
    seleccionarOPrimero(*cbZonas, textoEdificio("Zona"));
    const std::string localidad = textoEdificio("Localidad");
    if (localidad == "Ninguna") {
      const int i = CBLocalidad->findText(kSinSeleccion);
      if (i >= 0) CBLocalidad->setCurrentIndex(i);
    } else {
      seleccionarOPrimero(*CBLocalidad, localidad);
    }
  }
  llenarTiposUso(rbEdificioTPM->isChecked());
}

void TforVentanaDescripcion::cbZonasChange() {
  std::vector<std::string> lista;
  const std::string zona = s(cbZonas->currentText());
  Ciudad::dameInstancia()->listarFiltrado("Zonas", zona, lista);
  if (modo() == Version::kEdicion2) lista = conLocalidadEdicion2(std::move(lista));
  if (Idioma::dameInstancia()->dameIdioma() == Idioma::kEspanol && zona == kTodasZonas)
    lista.push_back(kSinSeleccion);
  ponerLista(*CBLocalidad, lista);
  CBLocalidad->setCurrentIndex(CBLocalidad->count() > 0 ? 0 : -1);
}

void TforVentanaDescripcion::CBLocalidadChange() {
  Ciudad* ciudad = Ciudad::dameInstancia();
  ciudad->ponAtributo("Ciudad", s(CBLocalidad->currentText()));
  const float latitud = realCiudad("Latitud");
  edLatitud->setText(latitud == Ciudad::kSinLocalidad ? QString() : q(plataforma::formatoDecimales(latitud, 2)));
  const float altitud = realCiudad("Altitud");
  if (altitud != Ciudad::kSinLocalidad) {
    edAltitud->setText(q(plataforma::formatoDecimales(altitud, 2)));
    edAltitud->setEnabled(false);
    lbAltitud->setEnabled(false);
    GrpLocalizacion->hide();
    (ciudad->esPeninsular() ? RdoPeninsular : RdoExtraPeninsular)->setChecked(true);
  } else {
    edAltitud->clear();
    edAltitud->setEnabled(true);
    lbAltitud->setEnabled(true);
    if (Version::comoPrincipal(modo())) GrpLocalizacion->hide();
    else if (modo() == Version::kMurvaneRux) {
      GrpLocalizacion->show();
      RdoExtraPeninsular->setChecked(true);
    }
  }
  std::string zona;
  ciudad->dameAtributoTexto("Zona", zona);
  const int i = cbZonas->findText(q(zona));
  if (i >= 0) cbZonas->setCurrentIndex(i);
  avisarSinMeteorologia();
}

void TforVentanaDescripcion::avisarSinMeteorologia() {
  // A locality whose zone's weather year is not installed is said when it
  // is chosen, not at the first "Calcular".
  std::string fichero, zona;
  Ciudad* ciudad = Ciudad::dameInstancia();
  ciudad->dameAtributoTexto("Fichero", fichero);
  ciudad->dameAtributoTexto("Zona", zona);
  if (fichero == avisadoSinMeteorologia_) return;
  const std::string aviso = Ciudad::avisoSinMeteorologico(fichero, zona);
  if (aviso.empty()) return;
  avisadoSinMeteorologia_ = fichero;
  plataforma::mostrarMensaje(aviso, "Información", plataforma::Icono::Informacion);
}

void TforVentanaDescripcion::cbNivel2Click() {
  const bool activo = cbNivel2->isChecked();
  activarNivel(edtNivel2I, edtNivel2V, activo);
  cbNivel3->setEnabled(activo);
  cbNivel3Click();
}

void TforVentanaDescripcion::cbNivel3Click() {
  activarNivel(edtNivel3I, edtNivel3V, cbNivel3->isChecked() && cbNivel3->isEnabled());
}

bool TforVentanaDescripcion::btnAceptarClick() {
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  if (!localidadElegida(s(CBLocalidad->currentText()), CBLocalidad->currentIndex() >= 0)) {
    lbLocalidad->setStyleSheet("color: red");
    plataforma::mostrarMensaje("Debe seleccionar una Localidad para el Edificio\n", "Información",
                               plataforma::Icono::Informacion);
    return false;
  }
  lbLocalidad->setStyleSheet({});
  Descripcion* d = descripcion_ ? descripcion_() : nullptr;
  if (d) {
    // The levels are checked before anything is applied.
    const NivelesDiseno actuales{d->nivel2,         d->nivel3,         d->inviernoNivel1, d->veranoNivel1,
                                 d->inviernoNivel2, d->veranoNivel2, d->inviernoNivel3, d->veranoNivel3};
    const TextosNiveles textos{cbNivel2->isChecked(),       cbNivel3->isChecked(),       s(edtNivel1I->text()),
                               s(edtNivel1V->text()),       s(edtNivel2I->text()),       s(edtNivel2V->text()),
                               s(edtNivel3I->text()),       s(edtNivel3V->text())};
    std::string erroneo;
    const auto niveles = leerNivelesDiseno(textos, actuales, erroneo);
    if (!niveles) {
      plataforma::mostrarMensaje(erroneo + " no es un flotante", "Error", plataforma::Icono::Error);
      return false;
    }
    d->nivel2 = niveles->nivel2;
    d->nivel3 = niveles->nivel3;
    d->inviernoNivel1 = niveles->invierno1;
    d->veranoNivel1 = niveles->verano1;
    d->inviernoNivel2 = niveles->invierno2;
    d->veranoNivel2 = niveles->verano2;
    d->inviernoNivel3 = niveles->invierno3;
    d->veranoNivel3 = niveles->verano3;
    leerFormularioDescripcion(*d, *this);
    mostrarDescripcion(*d, *this);
  }
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("SpaceCondition", s(cbTipoUso->currentText()));
  e->ponAtributoTexto("Ángulo", s(edAngulo->text()));
  e->ponAtributoTexto("Renovaciones", s(edRenovaciones->text()));
  e->ponAtributoTexto("Altitud", s(edAltitud->text()));
  if (rbClase3->isChecked()) e->ponAtributoEntero("Clase higrometría", 3);
  else if (rbClase4->isChecked()) e->ponAtributoEntero("Clase higrometría", 4);
  else if (rbClase5->isChecked()) e->ponAtributoEntero("Clase higrometría", 5);
  e->ponAtributoTexto("Tipo edificio", rbViviendaUnifamiliar->isChecked() ? "Unifamiliar"
                                       : rbViviendaBloque->isChecked()    ? "Bloque"
                                                                          : "Terciario");
  edRenovaciones->setText(q(textoEdificio("Renovaciones")));
  e->ponTipoOperacion("Acondicionado");
  if (espacioTrabajo_) espacioTrabajo_->actualizarPosicion();
  return true;
}

void TforVentanaDescripcion::btnCancelarClick() {
  if (Descripcion* d = descripcion_ ? descripcion_() : nullptr) mostrarDescripcion(*d, *this);
}

void TforVentanaDescripcion::FormShow() { btnCancelarClick(); }

void mostrarDescripcion(Descripcion& d, TforVentanaDescripcion& f) {
  f.setWindowTitle("Descripción ");
  const std::pair<QLineEdit*, std::pair<const std::string*, int>> textos[] = {
      {f.edNombre, {&d.nombreProyecto, d.colorNombreProyecto}},
      {f.edComunidad, {&d.comunidad, d.colorComunidad}},
      {f.edLocalidad, {&d.localidadDireccion, d.colorLocalidadDireccion}},
      {f.edDireccion, {&d.direccion, d.colorDireccion}},
      {f.edAutor, {&d.autor, d.colorAutor}},
      {f.edAutorCali, {&d.autorCalificacion, d.colorAutorCalificacion}},
      {f.edCorreo, {&d.correo, d.colorCorreo}},
      {f.medTelefono, {&d.telefono, d.colorTelefono}}};
  for (const auto& [edit, valor] : textos) {
    edit->setText(q(*valor.first));
    controles::ponerColor(*edit, valor.second);
  }
  f.edAngulo->setText(q(plataforma::formatoDecimales(d.angulo, 2)));
  controles::ponerColor(*f.edAngulo, d.colorAngulo);
  // Edition 2 has its one locality chosen from the start.
  const std::string localidad =
      d.localidad.empty() && modo() == Version::kEdicion2 ? Ciudad::kLocalidadEdicion2 : d.localidad;
  f.CBLocalidad->setCurrentIndex(f.CBLocalidad->findText(q(localidad)));
  controles::ponerColor(*f.CBLocalidad, d.colorLocalidad);
  Ciudad* ciudad = Ciudad::dameInstancia();
  ciudad->ponAtributo("Ciudad", localidad);
  const float latitud = realCiudad("Latitud");
  if (latitud == Ciudad::kSinLocalidad) {
    f.edLatitud->clear();
    f.RdoExtraPeninsular->setChecked(false);
  } else {
    f.edLatitud->setText(q(plataforma::formatoDecimales(latitud, 2)));
  }
  ciudad->dameAtributoTexto("Zona", d.zonaClimatica);
  f.cbZonas->setCurrentIndex(f.cbZonas->findText(q(d.zonaClimatica)));
  controles::ponerColor(*f.cbZonas, d.colorLocalidad);
  // The locality chosen for the user shows its altitude as a chosen one.
  if (localidad != d.localidad && f.CBLocalidad->currentIndex() >= 0) f.CBLocalidadChange();
  f.edtNivel1I->setText(q(plataforma::formatoDecimales(d.inviernoNivel1, 1)));
  f.edtNivel1V->setText(q(plataforma::formatoDecimales(d.veranoNivel1, 1)));
  f.cbNivel2->setChecked(d.nivel2);
  f.cbNivel2Click();
  if (d.nivel2) {
    f.edtNivel2I->setText(q(plataforma::formatoDecimales(d.inviernoNivel2, 1)));
    f.edtNivel2V->setText(q(plataforma::formatoDecimales(d.veranoNivel2, 1)));
  }
  f.cbNivel3->setChecked(d.nivel3);
  f.cbNivel3Click();
  if (d.nivel3) {
    f.edtNivel3I->setText(q(plataforma::formatoDecimales(d.inviernoNivel3, 1)));
    f.edtNivel3V->setText(q(plataforma::formatoDecimales(d.veranoNivel3, 1)));
  }
}

void leerFormularioDescripcion(Descripcion& d, TforVentanaDescripcion& f) {
  d.actualizarTexto(d.nombreProyecto, d.colorNombreProyecto, s(f.edNombre->text()), "");
  d.actualizarTexto(d.comunidad, d.colorComunidad, s(f.edComunidad->text()), "");
  d.actualizarTexto(d.localidadDireccion, d.colorLocalidadDireccion, s(f.edLocalidad->text()), "");
  d.actualizarTexto(d.direccion, d.colorDireccion, s(f.edDireccion->text()), "");
  d.actualizarTexto(d.autor, d.colorAutor, s(f.edAutor->text()), "");
  d.actualizarTexto(d.autorCalificacion, d.colorAutorCalificacion, s(f.edAutorCali->text()), "");
  d.actualizarTexto(d.correo, d.colorCorreo, s(f.edCorreo->text()), "");
  d.actualizarTexto(d.telefono, d.colorTelefono, s(f.medTelefono->text()), "000000000");
  d.actualizarTexto(d.localidad, d.colorLocalidad, s(f.CBLocalidad->currentText()), "");
  d.actualizarReal(d.angulo, d.colorAngulo, s(f.edAngulo->text()), 0, 360, 0);
  if (!d.localidad.empty() && d.localidad != "Ninguna") {
    Edificio::dameInstancia()->ponAtributoTexto("Localidad", d.localidad);
    // The building takes the locality's latitude from the localities
    // table, as the project reader gives it (a new project kept 0).
    Ciudad* ciudad = Ciudad::dameInstancia();
    ciudad->ponAtributo("Ciudad", d.localidad);
    float latitud = Ciudad::kSinLocalidad;
    ciudad->dameAtributoReal("Latitud", latitud);
    if (latitud != Ciudad::kSinLocalidad)
      Edificio::dameInstancia()->ponAtributoTexto("Latitud", std::to_string(latitud));
  }
  // Only a choice the window shows is taken: hidden, the group keeps what
  // the building holds (the locality's table says where it is).
  if (!f.GrpLocalizacion->isHidden() && (f.RdoPeninsular->isChecked() || f.RdoExtraPeninsular->isChecked()))
    Edificio::dameInstancia()->ponAtributoLogico("Peninsular", f.RdoPeninsular->isChecked());
}

VistaDescripcion::VistaDescripcion(std::function<Descripcion*()> descripcion, EspacioTrabajo* plano)
    : descripcion_(std::move(descripcion)), espacioTrabajo_(plano) {}

VistaDescripcion::~VistaDescripcion() {
  // A form without its work area is the window's own.
  if (!marco_) delete formulario_;
}

void VistaDescripcion::crear(QMdiArea* area) {
  if (formulario_) return;
  formulario_ = new TforVentanaDescripcion(descripcion_);
  formulario_->ponEspacioTrabajo(espacioTrabajo_);
  if (area) {
    // Its × hides it; the toolbar's "Descripción" shows it again.
    marco_ = plataforma::alojarCerrable(*area, formulario_, [this] {
      if (!marco_->isVisible() && alCerrar) alCerrar();
    });
  }
}

void VistaDescripcion::mostrarDescripcion(bool abrir) {
  if (!formulario_) crear(nullptr);
  formulario_->rellenar();
  formulario_->FormShow();
  formulario_->rellenarTiposUso();
  if (!abrir) return;
  if (marco_) {
    marco_->showMaximized();
    marco_->raise();
    if (QMdiArea* area = marco_->mdiArea()) area->setActiveSubWindow(marco_);
    marco_->setFocus();
  } else {
    formulario_->show();
  }
}

void VistaDescripcion::reiniciarDescripcion() {
  if (!formulario_) return;
  Descripcion nueva("Defecto");
  ::mostrarDescripcion(nueva, *formulario_);
}
