#include "editors/dialogos/VistaEspacio.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <tuple>

#include "core/Cambios.h"
#include "core/Formato.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kTerciario = "Terciario";
constexpr const char* kAcondicionado = "Acondicionado";
constexpr const char* kNoAcondicionado = "No acondicionado";
constexpr const char* kNoHabitable = "No habitable";

bool eligeCondiciones(unsigned char edicion) { return Version::conCondicionesEstandar(edicion); }

std::string tipoEdificio() { return controles::texto(*Edificio::dameInstancia(), "Tipo edificio"); }

// The building that holds the space's floor, or the project's.
ObjetoBase& edificioDe(Espacio& e) {
  ObjetoBase* planta = e.damePadre();
  if (planta && planta->damePadre()) return *planta->damePadre();
  return *Edificio::dameInstancia();
}

QLabel* etiqueta(QWidget* padre, const char* nombre, const char* texto) {
  auto* l = new QLabel(QString::fromUtf8(texto), padre);
  if (nombre) l->setObjectName(nombre);
  return l;
}

QLineEdit* edicion(QWidget* padre, const char* nombre, int ancho = 0) {
  auto* e = new QLineEdit(padre);
  e->setObjectName(nombre);
  if (ancho) e->setMaximumWidth(ancho);
  return e;
}

QRadioButton* opcion(QWidget* padre, const char* nombre, const char* texto) {
  auto* r = new QRadioButton(QString::fromUtf8(texto), padre);
  r->setObjectName(nombre);
  return r;
}

// The buttons exclude one another, and only one another.
void excluyentes(QObject* padre, std::initializer_list<QRadioButton*> botones) {
  auto* g = new QButtonGroup(padre);
  for (QRadioButton* b : botones) g->addButton(b);
}

QGroupBox* grupo(QWidget* padre, const char* nombre, const char* titulo) {
  auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
  g->setObjectName(nombre);
  return g;
}

// The real attribute as "0.000".
std::string milesimas(float valor) { return Formato::decimales(valor, 3); }

}  // namespace

std::vector<std::string> tiposEspacioOfrecidos(unsigned char edicion, const std::string& tipoEdificio,
                                               unsigned char idioma) {
  std::vector<std::string> tipos{kAcondicionado};
  if (edicion == Version::kPelmar ||
      (eligeCondiciones(edicion) && (idioma == Idioma::kChileno || tipoEdificio == kTerciario)))
    tipos.push_back(kNoAcondicionado);
  tipos.push_back(kNoHabitable);
  return tipos;
}

std::vector<std::string> condicionesOfrecidas(unsigned char edicion, const std::string& tipoEdificio,
                                              const std::string& tipoEspacio) {
  std::vector<std::string> lista;
  if (eligeCondiciones(edicion)) {
    if (tipoEdificio != kTerciario && tipoEspacio == kAcondicionado) return {"Residencial"};
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->llenarListaPorTipo(lista, tipoEspacio, true);
  } else if (edicion == Version::kPelmar) {
    bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->llenarListaPorTipo(lista, tipoEspacio, false);
  }
  return lista;
}

// --- The form ------------------------------------------------------------------------

TforVentanaEspacio::TforVentanaEspacio(QWidget* propietario, Vista* vista) : QDialog(propietario), vista_(vista) {
  setObjectName("forVentanaEspacio");
  setWindowTitle("Espacio ");
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowContextHelpButtonHint);
  setProperty("contextoAyuda", 42);

  pcPropiedades = new QTabWidget(this);
  pcPropiedades->setObjectName("pcPropiedades");
  tsPropiedades = new QWidget;
  tsPropiedades->setObjectName("tsPropiedades");
  tsIluminarias = new QWidget;
  tsIluminarias->setObjectName("tsIluminarias");
  pcPropiedades->addTab(tsPropiedades, "Propiedades  ");
  pcPropiedades->addTab(tsIluminarias, QString::fromUtf8("Iluminación  "));

  // --- General properties
  QWidget* p = tsPropiedades;
  EdNombre = edicion(p, "EdNombre");
  EdNombre->setReadOnly(true);
  CB_TipoEspacio = new QComboBox(p);
  CB_TipoEspacio->setObjectName("CB_TipoEspacio");
  cbSpaceConditions = new QComboBox(p);
  cbSpaceConditions->setObjectName("cbSpaceConditions");
  cbSpaceConditions->setMinimumWidth(260);
  lbPilares = etiqueta(p, "lbPilares", "Nº de pilares:");
  edPilares = edicion(p, "edPilares", 70);
  lbMultiplicador = etiqueta(p, "lbMultiplicador", "Multiplicador:");
  edRepetidor = edicion(p, "edRepetidor", 70);
  edAltura = edicion(p, "edAltura", 90);
  edArea = edicion(p, "edArea", 90);
  edVolumen = edicion(p, "edVolumen", 90);
  for (QLineEdit* e : {edAltura, edArea, edVolumen}) {
    e->setReadOnly(true);
    e->setEnabled(false);
  }

  auto* general = new QGridLayout;
  general->addWidget(etiqueta(p, nullptr, "Nombre:"), 0, 0);
  general->addWidget(EdNombre, 0, 1, 1, 3);
  general->addWidget(etiqueta(p, nullptr, "Tipo de Espacio:"), 1, 0);
  general->addWidget(CB_TipoEspacio, 1, 1, 1, 3);
  general->addWidget(etiqueta(p, nullptr, "Tipo de uso:"), 2, 0);
  general->addWidget(cbSpaceConditions, 2, 1, 1, 3);
  general->addWidget(lbPilares, 3, 0);
  general->addWidget(edPilares, 3, 1);
  general->addWidget(lbMultiplicador, 3, 2);
  general->addWidget(edRepetidor, 3, 3);
  auto* medidas = new QHBoxLayout;
  for (auto [e, nombre, unidad] : {std::tuple{edAltura, "Altura:", "m"}, {edArea, "Area:", "m²"},
                                   {edVolumen, "Volumen:", "m³"}}) {
    medidas->addWidget(etiqueta(p, nullptr, nombre));
    medidas->addWidget(e);
    medidas->addWidget(etiqueta(p, nullptr, unidad));
    medidas->addSpacing(8);
  }
  medidas->addStretch(1);

  gbRedistribucion = grupo(p, "gbRedistribucion", "Redistribución interior de la radiación  ");
  rbPrefijada = opcion(gbRedistribucion, "rbPrefijada", "Prefijada (60% al suelo, resto proporcional a las áreas)");
  rbAproximada = opcion(gbRedistribucion, "rbAproximada", "Aproximada (a partir de correlaciones)");
  rbCalculada = opcion(gbRedistribucion, "rbCalculada", "Calculada (método Backward Ray Tracing)");
  rbPrefijada->setChecked(true);
  auto* radiacion = new QVBoxLayout(gbRedistribucion);
  for (QRadioButton* r : {rbPrefijada, rbAproximada, rbCalculada}) radiacion->addWidget(r);

  gbCondiciones = grupo(p, "gbCondiciones", "Condiciones higrométricas interiores");
  rbClaseHigro = opcion(gbCondiciones, "rbClaseHigro", "Clase de higrometría");
  rbRitmo = opcion(gbCondiciones, "rbRitmo", "Ritmo de producción de humedad interior");
  rbHumedad = opcion(gbCondiciones, "rbHumedad", "Humedad relativa interior constante ");
  gbClase = grupo(gbCondiciones, "gbClase", "Clase de higrometría ");
  rbClase3 = opcion(gbClase, "rbClase3", "Clase 3");
  rbClase4 = opcion(gbClase, "rbClase4", "Clase 4");
  rbClase5 = opcion(gbClase, "rbClase5", "Clase 5");
  auto* clases = new QHBoxLayout(gbClase);
  for (QRadioButton* r : {rbClase3, rbClase4, rbClase5}) clases->addWidget(r);
  edRitmo = edicion(gbCondiciones, "edRitmo", 70);
  lbRitmoM = etiqueta(gbCondiciones, "lbRitmoM", "kg/h");
  lbTasa = etiqueta(gbCondiciones, "lbTasa", "Tasa de renovación del aire interior");
  edTasa = edicion(gbCondiciones, "edTasa", 70);
  lbTasaM = etiqueta(gbCondiciones, "lbTasaM", "1/h");
  edHumedad = edicion(gbCondiciones, "edHumedad", 70);
  lbHumedadM = etiqueta(gbCondiciones, "lbHumedadM", "%");
  excluyentes(this, {rbPrefijada, rbAproximada, rbCalculada});
  excluyentes(this, {rbClaseHigro, rbRitmo, rbHumedad});
  excluyentes(this, {rbClase3, rbClase4, rbClase5});
  auto* higro = new QGridLayout(gbCondiciones);
  higro->setColumnStretch(3, 1);
  higro->addWidget(rbClaseHigro, 0, 0);
  higro->addWidget(gbClase, 1, 0, 1, 4);
  higro->addWidget(rbRitmo, 2, 0);
  higro->addWidget(edRitmo, 2, 1);
  higro->addWidget(lbRitmoM, 2, 2);
  higro->addWidget(lbTasa, 3, 0, Qt::AlignRight);
  higro->addWidget(edTasa, 3, 1);
  higro->addWidget(lbTasaM, 3, 2);
  higro->addWidget(rbHumedad, 4, 0);
  higro->addWidget(edHumedad, 4, 1);
  higro->addWidget(lbHumedadM, 4, 2);

  gbRenovaciones = grupo(p, "gbRenovaciones", "");
  lbRenovaciones = etiqueta(gbRenovaciones, "lbRenovaciones", "Número de renovaciones hora requerido");
  edRenovaciones = edicion(gbRenovaciones, "edRenovaciones", 70);
  auto* renovaciones = new QHBoxLayout(gbRenovaciones);
  renovaciones->addWidget(lbRenovaciones);
  renovaciones->addWidget(edRenovaciones);
  renovaciones->addStretch(1);

  // Location and geometry: filled, never shown.
  E_Altura = edicion(p, "E_Altura");
  CB_Poligono = edicion(p, "CB_Poligono");
  CB_Inicio = edicion(p, "CB_Inicio");
  E_Pesado = edicion(p, "E_Pesado");
  edX = edicion(p, "edX");
  edY = edicion(p, "edY");
  edZ = edicion(p, "edZ");
  edAzimuth = edicion(p, "edAzimuth");
  for (QLineEdit* e : {E_Altura, CB_Poligono, CB_Inicio, E_Pesado, edX, edY, edZ, edAzimuth}) e->hide();

  auto* pagina = new QVBoxLayout(p);
  pagina->addLayout(general);
  pagina->addLayout(medidas);
  pagina->addWidget(gbRedistribucion);
  pagina->addWidget(gbCondiciones);
  pagina->addWidget(gbRenovaciones);
  pagina->addStretch(1);

  // --- Lighting
  auto* gbIluminarias = grupo(tsIluminarias, "gbIluminarias", "");
  edPotencia = edicion(gbIluminarias, "edPotencia", 70);
  edVEEIObj = edicion(gbIluminarias, "edVEEIObj", 70);
  edVEEIRef = edicion(gbIluminarias, "edVEEIRef", 70);
  auto* luz = new QGridLayout(gbIluminarias);
  int fila = 0;
  for (auto [e, texto, unidad] :
       {std::tuple{edPotencia, "Potencia instalada de iluminación", "W/m²"},
        {edVEEIObj, "Valor de eficiencia energética de la \ninstalación del edificio objeto (VEEI)", "W/(m²100 lux)"},
        {edVEEIRef, "VEEI limite según CTE - HE3", "W/(m²100 lux)"}}) {
    luz->addWidget(etiqueta(gbIluminarias, nullptr, texto), fila, 0);
    luz->addWidget(e, fila, 1);
    luz->addWidget(etiqueta(gbIluminarias, nullptr, unidad), fila++, 2);
  }
  auto* paginaLuz = new QVBoxLayout(tsIluminarias);
  paginaLuz->addWidget(gbIluminarias);
  paginaLuz->addStretch(1);

  QHBoxLayout* botones = controles::filaAceptarCancelar(*this, btnAceptar, btnCancelar);
  auto* capa = new QVBoxLayout(this);
  capa->addWidget(pcPropiedades);
  capa->addLayout(botones);

  // Only the user's changes re-adapt the form (the filling does not).
  connect(CB_TipoEspacio, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (vista_) vista_->actualizarFormulario();
  });
  for (QRadioButton* r : {rbClaseHigro, rbRitmo, rbHumedad})
    connect(r, &QRadioButton::clicked, this, [this] {
      if (vista_) vista_->actualizarFormulario();
    });
  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
}

bool TforVentanaEspacio::iluminacionVisible() const { return pcPropiedades->isTabVisible(1); }

void TforVentanaEspacio::ponIluminacionVisible(bool visible) { pcPropiedades->setTabVisible(1, visible); }

void TforVentanaEspacio::btnAceptarClick() {
  // A refusal leaves the entries as typed, for the user to correct.
  if (!vista_ || vista_->aceptar()) return;
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  accept();
}

// --- The presenter ---------------------------------------------------------------------

VistaEspacio::VistaEspacio(Espacio& espacio, QWidget* propietario)
    : VistaElemento(espacio, propietario), tipoEdificio_(tipoEdificio()) {
  controles::titularConNombre(*formulario_, espacio.dameNombre());
}

void VistaEspacio::rellenar() {
  TforVentanaEspacio& f = *formulario_;
  const std::pair<QLineEdit*, const char*> textos[] = {
      {f.EdNombre, "Nombre"}, {f.edRepetidor, "Repetidor"}, {f.E_Altura, "Altura"},   {f.CB_Poligono, "Poligono"},
      {f.CB_Inicio, "Origen"}, {f.E_Pesado, "PlantaPesada"}, {f.edPilares, "Pilares"}, {f.edX, "X"},
      {f.edY, "Y"},           {f.edZ, "Z"},                 {f.edAzimuth, "Azimuth"}};
  for (const auto& [control, atributo] : textos) controles::rellenarEdicion(*control, elemento_, atributo);

  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  controles::rellenarLista(*f.CB_TipoEspacio,
                           tiposEspacioOfrecidos(edicion, tipoEdificio_, Idioma::dameInstancia()->dameIdioma()),
                           controles::texto(elemento_, "TipoEspacio"), controles::estado(elemento_, "TipoEspacio"));
  controles::rellenarLista(*f.cbSpaceConditions,
                           condicionesOfrecidas(edicion, tipoEdificio_, controles::elegido(*f.CB_TipoEspacio)),
                           controles::texto(elemento_, "CondicionesOperacionales"),
                           controles::estado(elemento_, "CondicionesOperacionales"));

  const std::string radiacion = controles::texto(elemento_, "Radiación");
  if (radiacion == "FIXED") f.rbPrefijada->setChecked(true);
  else if (radiacion == "APPROACHED") f.rbAproximada->setChecked(true);
  else if (radiacion == "CALCULATED") f.rbCalculada->setChecked(true);

  int clase = 0;
  elemento_.dameAtributoEntero("Clase higrometría", clase);
  if (clase == 3) f.rbClase3->setChecked(true);
  else if (clase == 4) f.rbClase4->setChecked(true);
  else if (clase == 5) f.rbClase5->setChecked(true);

  const std::pair<QLineEdit*, const char*> valores[] = {
      {f.edRitmo, "Ritmo"},           {f.edTasa, "Tasa"},          {f.edHumedad, "Humedad"},
      {f.edPotencia, "Potencia iluminación"}, {f.edVEEIObj, "VEEI Obj"}, {f.edVEEIRef, "VEEI Ref"}};
  for (const auto& [control, atributo] : valores) controles::rellenarEdicion(*control, elemento_, atributo);

  int opcion = 0;
  elemento_.dameAtributoEntero("Opción", opcion);
  if (opcion == 1) f.rbClaseHigro->setChecked(true);
  else if (opcion == 2) f.rbRitmo->setChecked(true);
  else if (opcion == 3) f.rbHumedad->setChecked(true);

  // Outside tertiary buildings the air changes are the building's; a
  // tertiary space without its own shows the building's, still green.
  ObjetoBase& edificio = edificioDe(elemento_);
  std::string renovaciones = controles::texto(edificio, "Renovaciones");
  int estado = controles::estado(edificio, "Renovaciones");
  if (tipoEdificio_ == kTerciario) {
    estado = controles::estado(elemento_, "Renovaciones");
    renovaciones = estado == ESTADO_DEFECTO ? renovaciones : controles::texto(elemento_, "Renovaciones");
  }
  f.edRenovaciones->setText(q(renovaciones));
  controles::ponerColor(*f.edRenovaciones, estado);

  float altura = 0, volumen = 0;
  elemento_.dameAtributoReal("Altura", altura);
  elemento_.dameAtributoReal("Volumen", volumen);
  const float area = elemento_.dameArea();
  const int estadoVolumen = controles::estado(elemento_, "Volumen");
  if (estadoVolumen != ESTADO_ENTRADO && estadoVolumen != ESTADO_LEIDO) volumen = altura * area;
  f.edAltura->setText(q(milesimas(altura)));
  f.edArea->setText(q(milesimas(area)));
  f.edVolumen->setText(q(milesimas(volumen)));

  actualizarFormulario();
}

void VistaEspacio::actualizarFormulario() {
  TforVentanaEspacio& f = *formulario_;
  f.ponIluminacionVisible(false);
  tipoEdificio_ = tipoEdificio();
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  if (edicion == Version::kPelmar) f.gbRenovaciones->hide();

  // A stored condition the list lacks shows the list's first.
  const std::vector<std::string> condiciones =
      condicionesOfrecidas(edicion, tipoEdificio_, controles::elegido(*f.CB_TipoEspacio));
  controles::rellenarLista(*f.cbSpaceConditions, condiciones,
                           controles::texto(elemento_, "CondicionesOperacionales"),
                           controles::estado(elemento_, "CondicionesOperacionales"));
  if (f.cbSpaceConditions->currentIndex() < 0 && f.cbSpaceConditions->count() > 0)
    f.cbSpaceConditions->setCurrentIndex(0);

  for (QWidget* w : std::initializer_list<QWidget*>{f.gbClase, f.edRitmo, f.lbRitmoM, f.edTasa, f.lbTasaM,
                                                    f.edHumedad, f.lbHumedadM})
    w->hide();
  f.lbTasa->setEnabled(false);
  if (f.rbClaseHigro->isChecked()) {
    f.gbClase->show();
  } else if (f.rbRitmo->isChecked()) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.edRitmo, f.lbRitmoM, f.edTasa, f.lbTasaM}) w->show();
    f.lbTasa->setEnabled(true);
  } else {
    f.edHumedad->show();
    f.lbHumedadM->show();
  }

  const bool terciario = tipoEdificio_ == kTerciario && f.CB_TipoEspacio->currentText() != kNoHabitable;
  f.ponIluminacionVisible(terciario);
  f.edRenovaciones->setEnabled(terciario);
  f.lbRenovaciones->setEnabled(terciario);

  const bool chileno = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
  for (QWidget* w : std::initializer_list<QWidget*>{f.gbCondiciones, f.gbRedistribucion, f.lbMultiplicador,
                                                    f.edRepetidor, f.lbPilares, f.edPilares})
    w->setVisible(!chileno);
  f.resize(573, chileno ? 370 : 639);
}

bool VistaEspacio::aceptar() {
  TforVentanaEspacio& f = *formulario_;
  elemento_.limpiarErrorAcumulado();
  // Made unhabitable, the space hands its partitions over before anything
  // else is written.
  if (controles::ponerElegido(elemento_, "TipoEspacio", *f.CB_TipoEspacio) == kNoHabitable &&
      f.CB_TipoEspacio->currentIndex() >= 0)
    elemento_.definirContactoCon();
  if (f.cbSpaceConditions->currentIndex() >= 0)
    elemento_.ponAtributoTexto("Condicion", controles::elegido(*f.cbSpaceConditions));
  elemento_.ponAtributoTexto("Repetidor", controles::escrito(*f.edRepetidor));
  elemento_.ponAtributoTexto("Pilares", controles::escrito(*f.edPilares));
  elemento_.ponAtributoTexto("PlantaPesada", controles::escrito(*f.E_Pesado));

  if (f.rbPrefijada->isChecked()) elemento_.ponAtributoTexto("Radiación", "FIXED");
  else if (f.rbAproximada->isChecked()) elemento_.ponAtributoTexto("Radiación", "APPROACHED");
  else if (f.rbCalculada->isChecked()) elemento_.ponAtributoTexto("Radiación", "CALCULATED");

  auto opciones = [this](bool clase, bool ritmo, bool humedad) {
    elemento_.ponAtributoLogico("Clase higrometría", clase);
    elemento_.ponAtributoLogico("Ritmo", ritmo);
    elemento_.ponAtributoLogico("Humedad", humedad);
  };
  if (f.rbClaseHigro->isChecked()) {
    opciones(true, false, false);
    if (f.rbClase3->isChecked()) elemento_.ponAtributoEntero("Clase higrometría", 3);
    else if (f.rbClase4->isChecked()) elemento_.ponAtributoEntero("Clase higrometría", 4);
    else if (f.rbClase5->isChecked()) elemento_.ponAtributoEntero("Clase higrometría", 5);
  } else if (f.rbRitmo->isChecked()) {
    opciones(false, true, false);
    elemento_.ponAtributoTexto("Ritmo", controles::escrito(*f.edRitmo));
    elemento_.ponAtributoTexto("Tasa", controles::escrito(*f.edTasa));
  } else if (f.rbHumedad->isChecked()) {
    opciones(false, false, true);
    elemento_.ponAtributoTexto("Humedad", controles::escrito(*f.edHumedad));
  }

  const std::pair<QLineEdit*, const char*> valores[] = {{f.edPotencia, "Potencia iluminación"},
                                                        {f.edVEEIObj, "VEEI Obj"},
                                                        {f.edVEEIRef, "VEEI Ref"},
                                                        {f.edRenovaciones, "Renovaciones"}};
  for (const auto& [control, atributo] : valores) elemento_.ponAtributoTexto(atributo, controles::escrito(*control));
  return elemento_.hayErrorAcumulado();
}
