#include "editors/project/TforVentanaOpciones.h"

#include <algorithm>
#include <cmath>
#include <tuple>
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
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/ObjetoBase.h"
#include "core/Version.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/project/ControlesVentana.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "library/CatalogoConstrucciones.h"
#include "library/GestorBD.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdLibreria.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Numeros.h"
#include "platform/qt/VentanasHijas.h"

namespace {

using namespace ventanas_proyecto;

// An edit in a grid row: its label, the edit and its unit.
QLineEdit* fila(QGridLayout* g, int r, QWidget* padre, const char* nombre, const QString& etiqueta,
                const QString& unidad = {}, QLabel** rotulo = nullptr) {
  QLabel* l = new QLabel(etiqueta, padre);
  QLineEdit* e = hacer<QLineEdit>(padre, nombre);
  g->addWidget(l, r, 0);
  g->addWidget(e, r, 1);
  if (!unidad.isEmpty()) g->addWidget(new QLabel(unidad, padre), r, 2);
  if (rotulo) *rotulo = l;
  return e;
}

// The "0.00" picture formats: a leading blank in the format is printed too.
QString con2(float v) { return q(plataforma::formatoDecimales(v, 2)); }
QString con2Blanco(float v) { return " " + con2(v); }

std::string textoEdificio(const char* atributo) {
  std::string v;
  Edificio::dameInstancia()->dameAtributoTexto(atributo, v);
  return v;
}

void ponerNombres(QComboBox& combo, const std::vector<std::string>& nombres) {
  const QSignalBlocker bloqueo(&combo);
  combo.clear();
  for (const std::string& n : nombres) combo.addItem(q(n));
}

// A name shows as the combo's text even when the list lacks it.
void ponerTexto(QComboBox& combo, const std::string& texto) {
  const QSignalBlocker bloqueo(&combo);
  const int i = combo.findText(q(texto));
  combo.setCurrentIndex(i);
  if (combo.isEditable()) combo.setEditText(q(texto));
}

// Ticks the box; when the state changes its handler runs, as a click would.
void marcar(QCheckBox* c, bool valor, void (TforVentanaOpciones::*manejador)(), TforVentanaOpciones* f) {
  const bool cambia = c->isChecked() != valor;
  c->setChecked(valor);
  if (cambia && manejador) (f->*manejador)();
}

QColor colorDe(std::uint32_t rgb) { return QColor(QRgb(rgb)); }

void pintarCuadro(QPushButton& cuadro, const QColor& color) {
  cuadro.setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(color.name()));
  cuadro.setProperty("color", color);
}

void cargarFoto(QLabel& destino, const std::string& ruta) {
  QPixmap foto;
  if (!ruta.empty() && foto.load(q(ruta))) destino.setPixmap(foto);
  else destino.clear();
}

} // namespace

TforVentanaOpciones::TforVentanaOpciones(EspacioTrabajo* plano, Vista3DOpciones* vista3D, QWidget* propietario)
    : QWidget(propietario), espacioTrabajo_(plano), vista3D_(vista3D) {
  setObjectName("forVentanaOpciones");
  setWindowTitle("Opciones y Valores por Defecto");
  resize(900, 640);

  auto* principal = new QVBoxLayout(this);
  g = hacer<QTabWidget>(this, "g");
  principal->addWidget(g, 1);
  tsEspacioTrabajo = construirEspacioTrabajo();
  tsCalculos = construirCalculos();
  tsResultados = hacer<QWidget>(g, "tsResultados");
  tsInforme = construirInforme();
  tsConstruccion = construirConstruccion();
  g->addTab(tsEspacioTrabajo, "Espacio de Trabajo");
  g->addTab(tsCalculos, "Cálculos");
  g->addTab(tsResultados, "Resultados");
  g->addTab(tsInforme, "Informe");
  g->addTab(tsConstruccion, "Construcción");
  g->setTabVisible(g->indexOf(tsCalculos), false);
  g->setTabVisible(g->indexOf(tsResultados), false);
  g->setTabVisible(g->indexOf(tsInforme), false);

  auto* botones = new QHBoxLayout;
  auto* btnAnterior = hacer<QPushButton>(this, "btnAnterior", "Anterior");
  btnAceptar = hacer<QPushButton>(this, "BitBtn2", "Aceptar");
  auto* btnSiguiente = hacer<QPushButton>(this, "btnSiguiente", "Siguiente");
  btnValoresPorDefecto = hacer<QPushButton>(this, "btnValoresPorDefecto", "Valores por defecto");
  btnAnterior->hide();
  btnValoresPorDefecto->hide();
  botones->addWidget(btnValoresPorDefecto);
  botones->addStretch(1);
  botones->addWidget(btnAnterior);
  botones->addWidget(btnAceptar);
  botones->addWidget(btnSiguiente);
  principal->addLayout(botones);

  connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
  connect(btnSiguiente, &QPushButton::clicked, this, [this] { btnSiguienteClick(); });
  connect(btnValoresPorDefecto, &QPushButton::clicked, this, [this] { btnValoresPorDefectoClick(); });
  connect(g, &QTabWidget::currentChanged, this, [this] { gChange(); });
  connect(pcConstruccion, &QTabWidget::currentChanged, this, [this] { pcConstruccionChange(); });

  // The edition and the language.
  if (modo() == Version::kPelmar) {
    g->setTabVisible(g->indexOf(tsCalculos), true);
    g->setTabVisible(g->indexOf(tsInforme), true);
  } else if (Version::conCondicionesEstandar(modo())) {
    if (chileno()) {
      pcVentana->setTabText(pcVentana->indexOf(tsLamas), "Dispositivos basados en Celosías");
      rgLamas->setTitle("Tipos de celosía");
      lbAlto->setText("Largo:");
      lbSueloConTer->setText("Cerramiento horizontal en contacto con el terreno");
      cargarFoto(*Image1, Directorios::dameInstancia()->dameRutaLibreria("EspacioTrabajoChile.jpg"));
    } else {
      lbAlto->setText("Alto:");
    }
  }
}

QWidget* TforVentanaOpciones::construirEspacioTrabajo() {
  auto* pagina = hacer<QWidget>(g, "tsEspacioTrabajo");
  auto* columnas = new QHBoxLayout(pagina);
  Image1 = hacer<QLabel>(pagina, "Image1");
  Image1->setMinimumSize(260, 200);
  Image1->setAlignment(Qt::AlignCenter);
  cargarFoto(*Image1, Directorios::dameInstancia()->dameRutaLibreria("EspacioTrabajo.jpg"));
  columnas->addWidget(Image1, 1);
  auto* derecha = new QVBoxLayout;
  columnas->addLayout(derecha, 1);

  auto* dimensiones = hacer<QGroupBox>(pagina, "gbDimensiones", "Dimensiones del espacio de trabajo");
  auto* gd = new QGridLayout(dimensiones);
  edtAncho = fila(gd, 0, dimensiones, "edtAncho", "Ancho:", "m.");
  edtAlto = fila(gd, 1, dimensiones, "edtAlto", "Largo:", "m.", &lbAlto);
  edtCotaEsp = fila(gd, 2, dimensiones, "edtCotaEsp", "Cota:", "m.");
  edtAncho->setText("50");
  edtAlto->setText("50");
  edtCotaEsp->setText("0");
  gd->addWidget(new QLabel("Color:", dimensiones), 3, 0);
  CuadroColor = hacer<QPushButton>(dimensiones, "CuadroColor");
  CuadroColor->setFlat(true);
  CuadroColor->setFixedSize(60, 20);
  pintarCuadro(*CuadroColor, QColor(Qt::green));
  gd->addWidget(CuadroColor, 3, 1);
  connect(CuadroColor, &QPushButton::clicked, this, [this] { CuadroColorClick(); });
  QLabel* lbReflec = nullptr;
  QLabel* lbTransmi = nullptr;
  edtReflec = fila(gd, 4, dimensiones, "edtReflec", "Reflectividad:", {}, &lbReflec);
  edtTransmi = fila(gd, 5, dimensiones, "edtTransmi", "Transmisividad:", {}, &lbTransmi);
  edtReflec->setText("0.7");
  edtTransmi->setText("0");
  for (QWidget* w : std::initializer_list<QWidget*>{edtReflec, edtTransmi, lbReflec, lbTransmi}) w->hide();
  derecha->addWidget(dimensiones);

  // Kept hidden: the building's azimuth, the naming of new spaces, the
  // marking of selections and the projection.
  auto* ocultos = hacer<QWidget>(pagina, "pnOcultos");
  auto* go = new QGridLayout(ocultos);
  edtBuildingAz = fila(go, 0, ocultos, "edtBuildingAz", "Azimut:");
  edtBuildingAz->setText("0");
  rbManual = hacer<QRadioButton>(ocultos, "rbManual", "Manual");
  rbAutomatico = hacer<QRadioButton>(ocultos, "rbAutomatico", "Automático");
  rbManual->setChecked(true);
  go->addWidget(rbManual, 1, 0);
  go->addWidget(rbAutomatico, 1, 1);
  cbMarcar3D = hacer<QCheckBox>(ocultos, "cbMarcar3D", "Marcar elementos seleccionados");
  go->addWidget(cbMarcar3D, 2, 0, 1, 2);
  auto* proyeccion = hacer<QWidget>(ocultos, "pnProyeccion");
  auto* gp = new QHBoxLayout(proyeccion);
  rbConica = hacer<QRadioButton>(proyeccion, "rbConica", "Proyección Cónica");
  rbParalela = hacer<QRadioButton>(proyeccion, "rbParalela", "Proyección Paralela");
  rbConica->setChecked(true);
  gp->addWidget(rbConica);
  gp->addWidget(rbParalela);
  go->addWidget(proyeccion, 3, 0, 1, 2);
  ocultos->hide();
  derecha->addWidget(ocultos);

  auto* cubiertas = hacer<QGroupBox>(pagina, "gbCubiertas", "Representación de Cubiertas");
  auto* gc = new QVBoxLayout(cubiertas);
  cbNivelEspacio1 = hacer<QCheckBox>(cubiertas, "cbNivelEspacio1", "Mostrar esferas a nivel de Espacio");
  cbNivelCoronacion1 =
      hacer<QCheckBox>(cubiertas, "cbNivelCoronacion1", "Mostrar esferas a nivel de Coronación de Cerramientos");
  cbMarcarCub = hacer<QCheckBox>(cubiertas, "cbMarcarCub", "Marcar elementos seleccionados");
  Triangula = hacer<QCheckBox>(cubiertas, "Triangula", "Triangulación Automática");
  Triangula->setChecked(true);
  cbMarcarCub->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{cbNivelEspacio1, cbNivelCoronacion1, cbMarcarCub, Triangula})
    gc->addWidget(w);
  derecha->addWidget(cubiertas);

  auto* esferas = hacer<QGroupBox>(pagina, "gbEsferas", "Esferas de atracción");
  auto* ge = new QGridLayout(esferas);
  edtRadioSeleccion = fila(ge, 0, esferas, "edtRadioSeleccion", "Radio ", "m");
  derecha->addWidget(esferas);

  lbOpciones = hacer<QLabel>(pagina, "lbOpciones", "Opciones");
  QFont negrita = lbOpciones->font();
  negrita.setBold(true);
  lbOpciones->setFont(negrita);
  derecha->addWidget(lbOpciones);
  pnOpciones = hacer<QWidget>(pagina, "pnOpciones");
  auto* gop = new QVBoxLayout(pnOpciones);
  cbContinuarCalculos = hacer<QCheckBox>(pnOpciones, "cbContinuarCalculos",
                                         "Continuar cálculos aunque no se cumplan los requisitos mínimos.");
  gop->addWidget(cbContinuarCalculos);
  derecha->addWidget(pnOpciones);
  derecha->addStretch(1);
  return pagina;
}

QWidget* TforVentanaOpciones::construirCalculos() {
  auto* pagina = hacer<QWidget>(g, "tsCalculos");
  auto* l = new QVBoxLayout(pagina);
  auto* grupo = hacer<QGroupBox>(pagina, "gbCalculos", "Cálculos a realizar");
  auto* lg = new QVBoxLayout(grupo);
  cbDemanda = hacer<QCheckBox>(grupo, "cbDemanda", "Demanda");
  cbPunta = hacer<QCheckBox>(grupo, "cbPunta", "Carga Punta");
  lg->addWidget(cbDemanda);
  lg->addWidget(cbPunta);
  l->addWidget(grupo);
  l->addStretch(1);
  connect(cbDemanda, &QCheckBox::clicked, this, [this] { cbDemandaClick(); });
  connect(cbPunta, &QCheckBox::clicked, this, [this] { cbPuntaClick(); });
  return pagina;
}

QWidget* TforVentanaOpciones::construirInforme() {
  auto* pagina = hacer<QWidget>(g, "tsInforme");
  auto* l = new QVBoxLayout(pagina);
  auto caja = [](QWidget* padre, QLayout* lay, const char* nombre, const char* texto, bool marcada) {
    QCheckBox* c = hacer<QCheckBox>(padre, nombre, texto);
    c->setChecked(marcada);
    lay->addWidget(c);
    return c;
  };
  cbDatosGeneralesD = caja(pagina, l, "cbDatosGeneralesD", "Datos Generales", true);
  cbCarConst = caja(pagina, l, "cbCarConst", "Características Constructivas", true);
  cbInformeDemanda = caja(pagina, l, "cbInformeDemanda", "Informe de Demanda", true);
  PanelDemanda = hacer<QWidget>(pagina, "PanelDemanda");
  auto* ld = new QVBoxLayout(PanelDemanda);
  ld->setContentsMargins(20, 0, 0, 0);
  cbResEdiD = caja(PanelDemanda, ld, "cbResEdiD", "Resultados del Edificio", true);
  cbResEsp = caja(PanelDemanda, ld, "cbResEsp", "Resultados por Espacios", false);
  cbResPorEspD = caja(PanelDemanda, ld, "cbResPorEspD", "Demanda por Espacios", false);
  cbDesgloseConcept = caja(PanelDemanda, ld, "cbDesgloseConcept", "Desglose por Conceptos", false);
  cbDesgloseCompo = caja(PanelDemanda, ld, "cbDesgloseCompo", "Desglose por Componentes", false);
  cbDesgloseConcept->setEnabled(false);
  cbDesgloseCompo->setEnabled(false);
  l->addWidget(PanelDemanda);
  cbInformePunta = caja(pagina, l, "cbInformePunta", "Informe de Cargas Punta", true);
  PanelPunta = hacer<QWidget>(pagina, "PanelPunta");
  auto* lp = new QHBoxLayout(PanelPunta);
  auto* variable = hacer<QGroupBox>(PanelPunta, "gbVariable", "Resultados a Temperatura Variable");
  auto* constante = hacer<QGroupBox>(PanelPunta, "gbConstante", "Resultados a Temperatura Constante");
  auto* lv = new QVBoxLayout(variable);
  auto* lc = new QVBoxLayout(constante);
  cbTPCal = caja(variable, lv, "cbTPCal", "Tablas de Puntas de Calefacción", true);
  cbTPRef = caja(variable, lv, "cbTPRef", "Tablas de Puntas de Refrigeración", true);
  cbEvoCalLoc = caja(variable, lv, "cbEvoCalLoc", "Evolución Horaria Calefacción, para Punta en el Local", false);
  cbEvoCalBat =
      caja(variable, lv, "cbEvoCalBat", "Evolución Horaria de Calefacción, Para Punta en la Batería", false);
  cbEvoRefLoc =
      caja(variable, lv, "cbEvoRefLoc", "Evolución Horaria de Refrigeración, para Punta en el Local", false);
  cbEvoRefBat =
      caja(variable, lv, "cbEvoRefBat", "Evolución Horaria de Refrigeración, para Punta en la Batería", false);
  cbTPCalC = caja(constante, lc, "cbTPCalC", "Tablas de Puntas de Calefacción", false);
  cbTPRefC = caja(constante, lc, "cbTPRefC", "Tablas de Puntas de Refrigeración", false);
  cbEvoCalLocC =
      caja(constante, lc, "cbEvoCalLocC", "Evolución Horaria Calefacción, para Punta en el Local", false);
  cbEvoRefLocC =
      caja(constante, lc, "cbEvoRefLocC", "Evolución Horaria de Refrigeración, para Punta en el Local", false);
  cbEvoCalBatC =
      caja(constante, lc, "cbEvoCalBatC", "Evolución Horaria de Calefacción, Para Punta en la Batería", false);
  cbEvoRefBatC =
      caja(constante, lc, "cbEvoRefBatC", "Evolución Horaria de Refrigeración, para Punta en la Batería", false);
  lp->addWidget(variable);
  lp->addWidget(constante);
  l->addWidget(PanelPunta);
  cbGraficosAd = caja(pagina, l, "cbGraficosAd", "Gráficos Adicionales", false);
  l->addStretch(1);
  connect(cbInformeDemanda, &QCheckBox::clicked, this, [this] { cbInformeDemandaClick(); });
  connect(cbResEsp, &QCheckBox::clicked, this, [this] { cbResEspClick(); });
  connect(cbInformePunta, &QCheckBox::clicked, this, [this] { cbInformePuntaClick(); });
  return pagina;
}

QWidget* TforVentanaOpciones::construirConstruccion() {
  auto* pagina = hacer<QWidget>(g, "tsConstruccion");
  auto* l = new QVBoxLayout(pagina);
  pcConstruccion = hacer<QTabWidget>(pagina, "pcConstruccion");
  tsCerramientos = construirCerramientos();
  tsPuentesTermicos = construirPuentes();
  pcConstruccion->addTab(tsCerramientos, "Cerramientos y particiones interiores");
  pcConstruccion->addTab(tsPuentesTermicos, "Puentes térmicos");
  l->addWidget(pcConstruccion);
  return pagina;
}

QWidget* TforVentanaOpciones::construirCerramientos() {
  auto* pagina = hacer<QWidget>(pcConstruccion, "tsCerramientos");
  tsCerramientos = pagina;
  auto* columnas = new QHBoxLayout(pagina);
  auto* izquierda = new QVBoxLayout;
  columnas->addLayout(izquierda, 1);
  auto grupo = [&](const char* nombre, const QString& titulo, const QString& detalle, const QString& clase,
                   QLabel** rotulo = nullptr) {
    auto* caja = new QGroupBox(pagina);
    auto* lg = new QGridLayout(caja);
    QLabel* t = new QLabel(titulo, caja);
    QFont f = t->font();
    f.setBold(true);
    t->setFont(f);
    t->setWordWrap(true);
    lg->addWidget(t, 0, 0, 1, 2);
    if (!detalle.isEmpty()) {
      auto* d = new QLabel(detalle, caja);
      d->setWordWrap(true);
      lg->addWidget(d, 1, 0, 1, 2);
    }
    auto* composicion = new QLabel("Composición tipo " + clase, caja);
    composicion->setWordWrap(true);
    lg->addWidget(composicion, 2, 0);
    QComboBox* c = hacer<QComboBox>(caja, nombre);
    c->setEditable(true);
    c->setMinimumContentsLength(16);
    lg->addWidget(c, 2, 1);
    if (rotulo) *rotulo = t;
    izquierda->addWidget(caja);
    return std::pair{c, lg};
  };
  cbCerramientoPE = grupo("cbCerramientoPE", "Muro: ", "Muros de fachada. Verticales y rectangulares.",
                          "\"Muro\"").first;
  cbForjadosExteriores = grupo("cbForjadosExteriores", "Cerramiento horizontal en contacto con el aire exterior:",
                               "Cubiertas planas o suelos en contacto con el exterior.",
                               "\"cerramiento horizontal\"").first;
  cbComposicionCubiertas =
      grupo("cbComposicionCubiertas", "Cerramiento o partición interior geometricamente singular.",
            "Cubiertas inclinadas, hastiales, fachadas o particiones interiores inclinadas, etc.",
            "\"cerramiento singular\"").first;
  cbMedianeras = grupo("cbMedianeras", "Medianería", {}, "\"medianería\"").first;
  auto [terreno, lt] = grupo("cbForjadosTerreno", "Suelo en contacto con el terreno", {},
                             "suelo en contacto con el terreno", &lbSueloConTer);
  cbForjadosTerreno = terreno;
  auto* aislamiento = hacer<QWidget>(pagina, "pnAislamiento");
  auto* la = new QHBoxLayout(aislamiento);
  la->setContentsMargins(0, 0, 0, 0);
  cbAislamiento = hacer<QCheckBox>(aislamiento, "cbAislamiento", "Aislamiento perimetral");
  lbD = hacer<QLabel>(aislamiento, "lbD", "D");
  edD = hacer<QLineEdit>(aislamiento, "edD");
  lbDM = hacer<QLabel>(aislamiento, "lbDM", "m");
  lbRa = hacer<QLabel>(aislamiento, "lbRa", "Ra");
  edRaA = hacer<QLineEdit>(aislamiento, "edRaA");
  lbRaM = hacer<QLabel>(aislamiento, "lbRaM", "m²K/W");
  for (QWidget* w : std::initializer_list<QWidget*>{cbAislamiento, lbD, edD, lbDM, lbRa, edRaA, lbRaM})
    la->addWidget(w);
  for (QWidget* w : std::initializer_list<QWidget*>{lbD, edD, lbDM, lbRa, edRaA, lbRaM}) w->setEnabled(false);
  lt->addWidget(aislamiento, 3, 0, 1, 2);
  connect(cbAislamiento, &QCheckBox::clicked, this, [this] { cbAislamientoClick(); });
  cbConstruccionTerreno =
      grupo("cbConstruccionTerreno", "Muro en contacto con el terreno", {}, "muro en contacto con el terreno").first;
  cbConstruccionForjado =
      grupo("cbConstruccionForjado", "Partición interior horizontal", {}, "\"partición interior horizontal\"").first;
  cbParticiones =
      grupo("cbParticiones", "Partición interior vertical", {}, "\"partición interior vertical\"").first;
  izquierda->addStretch(1);
  columnas->addWidget(construirVentana(), 1);
  return pagina;
}

QWidget* TforVentanaOpciones::construirVentana() {
  auto* panel = hacer<QWidget>(tsCerramientos, "pnHueco");
  auto* l = new QVBoxLayout(panel);
  lbHueco = hacer<QLabel>(panel, "lbHueco", "Hueco");
  QFont f = lbHueco->font();
  f.setBold(true);
  lbHueco->setFont(f);
  l->addWidget(lbHueco);
  auto* datos = new QGridLayout;
  l->addLayout(datos);
  lbComposicionHueco = hacer<QLabel>(panel, "lbComposicionHueco", "Composición del \"hueco\"");
  cbTipoVentana = hacer<QComboBox>(panel, "cbTipoVentana");
  cbTipoVentana->setEditable(true);
  datos->addWidget(lbComposicionHueco, 0, 0);
  datos->addWidget(cbTipoVentana, 0, 1, 1, 2);
  edtAltura = fila(datos, 1, panel, "edtAltura", "Altura del hueco", "m", &lbAlturaHueco);
  edtAnchura = fila(datos, 2, panel, "edtAnchura", "Anchura del hueco", "m", &lbAnchuraHueco);
  QLabel* lbX = nullptr;
  edtX = fila(datos, 3, panel, "edtX", "X:", {}, &lbX);
  edtX->hide();
  lbX->hide();
  edtY = fila(datos, 4, panel, "edtY", "Posición Y respecto al suelo", "m");
  edtRetranqueo = fila(datos, 5, panel, "edtRetranqueo", "Retranqueo", "m");
  datos->addWidget(new QLabel("Protección solar", panel), 6, 0);
  btnMasHueco = hacer<QPushButton>(panel, "btnMasHueco", "...");
  datos->addWidget(btnMasHueco, 6, 1);
  connect(btnMasHueco, &QPushButton::clicked, this, [this] { btnMasHuecoClick(); });

  // The shading panel.
  pnVentana = hacer<QWidget>(panel, "pnVentana");
  auto* lv = new QVBoxLayout(pnVentana);
  pcVentana = hacer<QTabWidget>(pnVentana, "pcVentana");
  lv->addWidget(pcVentana);
  btnCerrar = hacer<QPushButton>(pnVentana, "btnCerrar", "Cerrar");
  lv->addWidget(btnCerrar, 0, Qt::AlignRight);
  connect(btnCerrar, &QPushButton::clicked, this, [this] { btnCerrarClick(); });

  tsProteccionesSolares = hacer<QWidget>(pcVentana, "tsProteccionesSolares");
  auto* lps = new QGridLayout(tsProteccionesSolares);
  int grupos = 0;
  auto grupoAletas = [&](const char* titulo, std::initializer_list<std::pair<QLineEdit**, const char*>> edits) {
    auto* caja = new QGroupBox(titulo, tsProteccionesSolares);
    auto* lg = new QGridLayout(caja);
    int r = 0;
    for (auto [destino, nombre] : edits) {
      const QString letras = QString(nombre).mid(2);
      *destino = fila(lg, r++, caja, nombre, "Longitud " + letras + ":", "m");
      (*destino)->setMinimumWidth(60);
    }
    lps->addWidget(caja, grupos / 2, grupos % 2);
    ++grupos;
    return lg;
  };
  grupoAletas("Saliente Lateral Izquierdo", {{&edLD, "edLD"}, {&edLA, "edLA"}, {&edLB, "edLB"}, {&edLH, "edLH"}});
  QGridLayout* voladizo =
      grupoAletas("Voladizo", {{&edOD, "edOD"}, {&edOA, "edOA"}, {&edOB, "edOB"}, {&edOW, "edOW"}});
  edAngulo = fila(voladizo, 4, voladizo->parentWidget(), "edAngulo", "Ángulo:", "grad.");
  edAngulo->setMinimumWidth(60);
  edAngulo->setToolTip(QString::fromUtf8("0: en el plano del muro; 90: horizontal, perpendicular al muro"));
  grupoAletas("Saliente Lateral Derecho", {{&edRD, "edRD"}, {&edRA, "edRA"}, {&edRB, "edRB"}, {&edRH, "edRH"}});
  pcVentana->addTab(tsProteccionesSolares, "Protecciones Solares  ");

  tsLamas = hacer<QWidget>(pcVentana, "tsLamas");
  auto* ll = new QHBoxLayout(tsLamas);
  rgLamas = hacer<QGroupBox>(tsLamas, "rgLamas", "Tipo de lama  ");
  auto* lr = new QVBoxLayout(rgLamas);
  rbNinguno = hacer<QRadioButton>(rgLamas, "rbNinguno", "Ninguno");
  rbHorizontal = hacer<QRadioButton>(rgLamas, "rbHorizontal", "Horizontal");
  rbVertical = hacer<QRadioButton>(rgLamas, "rbVertical", "Vertical");
  for (QRadioButton* r : {rbNinguno, rbHorizontal, rbVertical}) lr->addWidget(r);
  rbNinguno->setChecked(true);
  connect(rbNinguno, &QRadioButton::clicked, this, [this] { rbNingunoClick(); });
  connect(rbHorizontal, &QRadioButton::clicked, this, [this] { rbHorizontalClick(); });
  connect(rbVertical, &QRadioButton::clicked, this, [this] { rbVerticalClick(); });
  ll->addWidget(rgLamas);
  imagen = hacer<QLabel>(tsLamas, "imagen");
  imagen->setMinimumSize(120, 100);
  ll->addWidget(imagen);
  auto* valores = new QVBoxLayout;
  ll->addLayout(valores);
  gbGeometriaLamas = hacer<QGroupBox>(tsLamas, "gbGeometriaLamas", "Geometría");
  auto* lgl = new QGridLayout(gbGeometriaLamas);
  QLabel *l1, *l2, *l3, *l4, *l5;
  edAnchoLama = fila(lgl, 0, gbGeometriaLamas, "edAnchoLama", "Ancho (L)", "m", &l1);
  edDistanciaLama = fila(lgl, 1, gbGeometriaLamas, "edDistanciaLama", "Distancia (D)", "m", &l2);
  edAnguloLama = fila(lgl, 2, gbGeometriaLamas, "edAnguloLama", "Ángulo", {}, &l3);
  gbOpticasLamas = hacer<QGroupBox>(tsLamas, "gbOpticasLamas", "Propiedades ópticas");
  auto* lol = new QGridLayout(gbOpticasLamas);
  edTransmisividadLama = fila(lol, 0, gbOpticasLamas, "edTransmisividadLama", "Transmisividad", {}, &l4);
  edReflectividadLama = fila(lol, 1, gbOpticasLamas, "edReflectividadLama", "Reflectividad", {}, &l5);
  valores->addWidget(gbGeometriaLamas);
  valores->addWidget(gbOpticasLamas);
  QWidget* lamas[] = {edAnchoLama, edDistanciaLama, edAnguloLama, edTransmisividadLama, edReflectividadLama,
                      l1,          l2,              l3,           l4,                   l5};
  std::copy(std::begin(lamas), std::end(lamas), lamas_);
  for (QWidget* w : lamas_) w->setEnabled(false);
  pcVentana->addTab(tsLamas, "Dispositivos basados en Lamas");
  l->addWidget(pnVentana);
  pnVentana->hide();
  l->addStretch(1);
  return panel;
}

QWidget* TforVentanaOpciones::construirPuentes() {
  auto* pagina = hacer<QWidget>(pcConstruccion, "tsPuentesTermicos");
  auto* l = new QVBoxLayout(pagina);
  pcPuentes = hacer<QTabWidget>(pagina, "pcPuentes");
  l->addWidget(pcPuentes);
  tsForjados = hacer<QWidget>(pcPuentes, "tsForjados");
  tsCerrVertical = hacer<QWidget>(pcPuentes, "tsCerrVertical");
  tsConTerreno = hacer<QWidget>(pcPuentes, "tsConTerreno");
  pcPuentes->addTab(tsForjados, "Forjados ");
  pcPuentes->addTab(tsCerrVertical, "Cerramiento vertical   ");
  pcPuentes->addTab(tsConTerreno, "Contacto terreno");
  for (QWidget* p : {tsForjados, tsCerrVertical, tsConTerreno}) new QHBoxLayout(p);

  struct Tipo {
    QWidget* pagina;
    const char* titulo;
    const char *lista, *psi, *efe, *longitud, *foto;
  };
  const Tipo tipos[kTiposPuente] = {
      {tsForjados, "Encuentro forjado-fachada", "cbPuenteFor", "edTransFor", "edEfeFor", "edLongitudFor", "imgFor"},
      {tsForjados, "Encuentro cubierta-fachada", "cbPuenteEsqSal", "edTransEsqSal", "edEfeEsqSal",
       "edLongitudEsqSal", "imgEsqSal"},
      {tsForjados, "Encuentro suelo exterior-fachada", "cbPuenteEsqEnt", "edTransEsqEnt", "edEfeEsqEnt",
       "edLongitudEsqEnt", "imgEsqEnt"},
      {tsCerrVertical, "Esquina saliente", "cbPuenteCEsqSal", "edTransCEsqSal", "edEfeCEsqSal",
       "edLongitudCEsqSal", "imgCEsqSal"},
      {tsCerrVertical, "Esquina entrante", "cbPuenteCEsqEnt", "edTransCEsqEnt", "edEfeCEsqEnt",
       "edLongitudCEsqEnt", "imgCEsqEnt"},
      {tsCerrVertical, "Hueco ventana", "cbPuenteCHue", "edTransCHueco", "edEfeCHue", "edLongitudCHueco",
       "imgCHue"},
      {tsCerrVertical, "Pilar", "cbPuenteCPil", "edTransCPilar", "edEfeCPil", "edLongitudCPilar", "imgCPil"},
      {tsConTerreno, "Unión vertical enterrada exterior", "cbPuenteUniVer", "edUnionV", "edEfeUniVer",
       "edLongitudUnionV", "imgUniVer"},
      {tsConTerreno, "Unión solera pared exterior", "cbPuenteUniSol", "edUnionS", "edEfeUniSol",
       "edLongitudUnionS", "imgUniSol"},
  };
  for (int i = 0; i < kTiposPuente; ++i) {
    const Tipo& t = tipos[i];
    auto* caja = new QGroupBox(t.titulo, t.pagina);
    auto* lg = new QGridLayout(caja);
    ControlesPuente& c = puentes[i];
    lg->addWidget(new QLabel("Nombre", caja), 0, 0);
    c.lista = hacer<QComboBox>(caja, t.lista);
    lg->addWidget(c.lista, 0, 1, 1, 2);
    c.psi = fila(lg, 1, caja, t.psi, "ψ", " W/(mK)");
    c.psi->setToolTip("Transmitancia térmica lineal promedio");
    c.efe = fila(lg, 2, caja, t.efe, "f");
    QLabel* lbLongitud = nullptr;
    c.longitud = fila(lg, 3, caja, t.longitud, "Longitud", {}, &lbLongitud);
    c.longitud->setEnabled(false);
    c.longitud->hide();
    lbLongitud->hide();
    c.imagen = hacer<QLabel>(caja, t.foto);
    c.imagen->setFixedSize(150, 120);
    c.imagen->setAlignment(Qt::AlignCenter);
    lg->addWidget(c.imagen, 4, 0, 1, 3, Qt::AlignHCenter);
    lg->setRowStretch(5, 1);
    t.pagina->layout()->addWidget(caja);
    if (i == 7) caja->hide();
    connect(c.lista, qOverload<int>(&QComboBox::activated), this, [this, i] { cambiarPuente(i); });
  }
  static_cast<QBoxLayout*>(tsConTerreno->layout())->addStretch(1);
  return pagina;
}

void TforVentanaOpciones::activarLamas(bool activas) {
  for (QWidget* w : lamas_) w->setEnabled(activas);
}

// --- Handlers ------------------------------------------------------------

void TforVentanaOpciones::gChange() {
  btnValoresPorDefecto->setVisible(g->currentWidget() == tsConstruccion &&
                                   pcConstruccion->currentWidget() == tsPuentesTermicos);
}

void TforVentanaOpciones::pcConstruccionChange() {
  btnValoresPorDefecto->setVisible(pcConstruccion->currentWidget() != tsCerramientos);
}

void TforVentanaOpciones::CuadroColorClick() {
  const QColor actual = CuadroColor->property("color").value<QColor>();
  const std::optional<std::uint32_t> elegido =
      plataforma::dialogos().elegirColor(static_cast<std::uint32_t>(actual.rgb() & 0xFFFFFFu));
  // A cancelled dialog changes nothing.
  if (!elegido) return;
  pintarCuadro(*CuadroColor, colorDe(*elegido));
  if (espacioTrabajo_) espacioTrabajo_->ponColor(colorDe(*elegido));
}

void TforVentanaOpciones::cbDemandaClick() { cbDemanda->setChecked(true); }

void TforVentanaOpciones::cbPuntaClick() {
  if (cbPunta->isChecked()) cbDemanda->setChecked(true);
}

void TforVentanaOpciones::cbInformeDemandaClick() {
  const bool activo = cbInformeDemanda->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{cbResEdiD, cbResPorEspD, cbResEsp, PanelDemanda})
    w->setEnabled(activo);
  const bool desglose = activo && cbResEsp->isChecked();
  cbDesgloseConcept->setEnabled(desglose);
  cbDesgloseCompo->setEnabled(desglose);
}

void TforVentanaOpciones::cbResEspClick() {
  cbDesgloseConcept->setEnabled(cbResEsp->isChecked());
  cbDesgloseCompo->setEnabled(cbResEsp->isChecked());
}

void TforVentanaOpciones::cbInformePuntaClick() {
  const bool activo = cbInformePunta->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{cbTPCal, cbTPRef, cbEvoCalLoc, cbEvoCalBat, cbEvoRefLoc,
                                                    cbEvoRefBat, cbTPCalC, cbTPRefC, cbEvoCalLocC, cbEvoRefLocC,
                                                    cbEvoCalBatC, cbEvoRefBatC, PanelPunta})
    w->setEnabled(activo);
}

void TforVentanaOpciones::cbAislamientoClick() {
  for (QWidget* w : std::initializer_list<QWidget*>{lbD, edD, lbDM, lbRa, edRaA, lbRaM})
    w->setEnabled(cbAislamiento->isChecked());
}

void TforVentanaOpciones::btnMasHuecoClick() {
  if (pnVentana->isHidden()) pnVentana->show();
}

void TforVentanaOpciones::btnCerrarClick() {
  if (!pnVentana->isHidden()) pnVentana->hide();
}

void TforVentanaOpciones::rbNingunoClick() {
  imagen->clear();
  activarLamas(false);
}

void TforVentanaOpciones::rbHorizontalClick() {
  cargarFoto(*imagen, Directorios::dameInstancia()->dameRutaLibreria("Horizontal.jpg"));
  activarLamas(true);
}

void TforVentanaOpciones::rbVerticalClick() {
  cargarFoto(*imagen, Directorios::dameInstancia()->dameRutaLibreria("Vertical.jpg"));
  activarLamas(true);
}

void TforVentanaOpciones::cambiarPuente(int tipo) {
  if (vistaPuentes_) vistaPuentes_->cambiarPuente(tipo);
}

void TforVentanaOpciones::btnValoresPorDefectoClick() {
  if (!vistaPuentes_) return;
  vistaPuentes_->rellenarFormulario();
  vistaPuentes_->mostrar();
}

// --- Filling ---------------------------------------------------------------

std::vector<std::tuple<QComboBox*, std::string*, const char*>> TforVentanaOpciones::combosConstruccion() const {
  Defectos* d = Defectos::dameInstancia();
  return {{cbConstruccionForjado, &d->PEConstruccionH, "PEConstruccionH"},
          {cbCerramientoPE, &d->PEConstruccionV, "PEConstruccionV"},
          {cbComposicionCubiertas, &d->CUConstruccion, "CUConstruccion"},
          {cbConstruccionTerreno, &d->TEConstruccion, "TEConstruccion"},
          {cbMedianeras, &d->MedianerasConstruccion, "MedianerasConstruccion"},
          {cbParticiones, &d->ParticionesInterioresConstruccion, "ParticionesInterioresConstruccion"},
          {cbForjadosTerreno, &d->ForjadosTerreno, "ForjadosTerreno"},
          {cbForjadosExteriores, &d->ForjadosExteriores, "ForjadosExteriores"}};
}

void TforVentanaOpciones::FormActivate() {
  const Idioma* idioma = Idioma::dameInstancia();
  lbHueco->setText(q(idioma->traducir("Hueco")));
  const std::string w = idioma->traducir("hueco");
  lbComposicionHueco->setText(q("Composición del " + (chileno() ? w : "\"" + w + "\"")));
  lbAlturaHueco->setText(q("Altura del " + w));
  lbAnchuraHueco->setText(q("Anchura del " + w));

  Defectos* d = Defectos::dameInstancia();
  if (espacioTrabajo_) {
    edtAlto->setText(q(plataforma::formatoCorto(espacioTrabajo_->dameAltura())));
    edtAncho->setText(q(plataforma::formatoCorto(espacioTrabajo_->dameAnchura())));
    edtReflec->setText(q(plataforma::formatoCorto(espacioTrabajo_->dameReflectividad())));
    edtTransmi->setText(q(plataforma::formatoCorto(espacioTrabajo_->dameTransmisividad())));
    if (vista3D_) {
      const float a = espacioTrabajo_->dameAnchura() / 2, l = espacioTrabajo_->dameAltura() / 2;
      vista3D_->ponerEjes(-a, a, -l, l);
    }
  }
  edtBuildingAz->setText(q(plataforma::formatoDecimales(d->azimutEdificio, 1)));

  // Each default's list holds the constructions of its kind: the
  // project's, then the catalogue's it lacks (one chosen is brought in on
  // "Aceptar").
  std::vector<std::string> construcciones, ventanas;
  bdCerramientos* propias = bdCerramientos::dameInstancia(bdLibreria::kPrograma);
  propias->dameNombresHijos(construcciones);
  bdHuecos::dameInstancia(bdLibreria::kPrograma)->dameNombresHijos(ventanas);
  const CatalogoConstrucciones catalogo;
  auto grupo = [](ObjetoBase* c) {
    std::string g;
    if (c) c->dameAtributoTexto("Grupo", g);
    return g;
  };
  for (const auto& [combo, texto, clave] : combosConstruccion()) {
    std::vector<std::string> nombres;
    for (const std::string& n : construcciones)
      if (CatalogoConstrucciones::grupoDeClase(clave, grupo(propias->buscarPorNombre(n)))) nombres.push_back(n);
    for (const std::string& n : catalogo.nombres(12))
      if (std::find(construcciones.begin(), construcciones.end(), n) == construcciones.end() &&
          CatalogoConstrucciones::grupoDeClase(clave, catalogo.grupo(12, n)))
        nombres.push_back(n);
    ponerNombres(*combo, nombres);
    ponerTexto(*combo, *texto);
  }
  for (const std::string& n : catalogo.nombres(16))
    if (std::find(ventanas.begin(), ventanas.end(), n) == ventanas.end()) ventanas.push_back(n);
  ponerNombres(*cbTipoVentana, ventanas);
  ponerTexto(*cbTipoVentana, d->VTIPO);

  marcar(cbNivelEspacio1, d->esferasNivelEspacio, nullptr, this);
  marcar(cbNivelCoronacion1, d->esferasNivelCoronacion, nullptr, this);
  if (d->nombresAutomaticos) rbAutomatico->setChecked(true);

  edtX->setText(con2(d->VX));
  edtY->setText(con2(d->VY));
  edtAnchura->setText(con2(d->VAnchura));
  edtAltura->setText(con2(d->VAltura));
  edtRetranqueo->setText(con2(d->VRetranqueo));

  const std::pair<QLineEdit*, float> sombras[] = {
      {edLA, d->VlongLA}, {edLB, d->VlongLB}, {edLD, d->VlongLD}, {edLH, d->VlongLH}, {edRA, d->VlongRA},
      {edRB, d->VlongRB}, {edRD, d->VlongRD}, {edRH, d->VlongRH}, {edOA, d->VlongOA}, {edOB, d->VlongOB},
      {edOD, d->VlongOD}, {edOW, d->VlongOW}, {edAngulo, d->Vangulo}};
  for (const auto& [edit, valor] : sombras) edit->setText(con2Blanco(valor));

  if (d->PosicionLamas == "Ninguno") {
    rbNinguno->setChecked(true);
    imagen->clear();
    rbNingunoClick();
  } else if (d->PosicionLamas == "Horizontal") {
    rbHorizontal->setChecked(true);
    rbHorizontalClick();
  } else {
    rbVertical->setChecked(true);
    rbVerticalClick();
  }
  edAnchoLama->setText(con2(d->AnchoLamas));
  edDistanciaLama->setText(con2(d->DistanciaLamas));
  edAnguloLama->setText(con2(d->AnguloLamas));
  edTransmisividadLama->setText(con2(d->TransmisividadLamas));
  edReflectividadLama->setText(con2(d->ReflectividadLamas));

  cbMarcar3D->setChecked(d->Marcar3D == 1);
  cbMarcarCub->setChecked(d->MarcarCub == 1);
  edtRadioSeleccion->setText(con2Blanco(d->RadioSeleccion));

  cbDemanda->setChecked(d->calDemanda);
  cbPunta->setChecked(d->calPunta);
  const std::pair<QCheckBox*, bool> informe[] = {
      {cbDatosGeneralesD, d->cbDatosGeneralesD}, {cbCarConst, d->cbCarConst},
      {cbInformeDemanda, d->cbInformeDemanda},   {cbResEdiD, d->cbResEdiD},
      {cbResPorEspD, d->cbResPorEspD},           {cbResEsp, d->cbResEsp},
      {cbDesgloseConcept, d->cbDesgloseConcept}, {cbDesgloseCompo, d->cbDesgloseCompo},
      {cbInformePunta, d->cbInformePunta},       {cbTPCal, d->cbTPCal},
      {cbTPRef, d->cbTPRef},                     {cbEvoCalLoc, d->cbEvoCalLoc},
      {cbEvoRefLoc, d->cbEvoRefLoc},             {cbEvoCalBat, d->cbEvoCalBat},
      {cbEvoRefBat, d->cbEvoRefBat},             {cbTPCalC, d->cbTPCalC},
      {cbTPRefC, d->cbTPRefC},                   {cbEvoCalLocC, d->cbEvoCalLocC},
      {cbEvoRefLocC, d->cbEvoRefLocC},           {cbEvoCalBatC, d->cbEvoCalBatC},
      {cbEvoRefBatC, d->cbEvoRefBatC},           {cbGraficosAd, d->cbGraficosAd}};
  for (const auto& [caja, valor] : informe) {
    void (TforVentanaOpciones::*manejador)() = nullptr;
    if (caja == cbInformeDemanda) manejador = &TforVentanaOpciones::cbInformeDemandaClick;
    else if (caja == cbResEsp) manejador = &TforVentanaOpciones::cbResEspClick;
    else if (caja == cbInformePunta) manejador = &TforVentanaOpciones::cbInformePuntaClick;
    marcar(caja, valor, manejador, this);
  }
  Triangula->setChecked(d->Triangular);

  if (vistaPuentes_) {
    vistaPuentes_->ponFormulario(this);
    vistaPuentes_->mostrar();
  }

  Edificio* e = Edificio::dameInstancia();
  bool aislamiento = false;
  e->dameAtributoLogico("Aislamiento", aislamiento);
  marcar(cbAislamiento, aislamiento, &TforVentanaOpciones::cbAislamientoClick, this);
  edD->setText(q(textoEdificio("Ancho aislamiento")));
  edRaA->setText(q(textoEdificio("Resistencia aislamiento")));

  if (modo() == Version::kPelmar || modo() == Version::kMurvaneRux) {
    cbContinuarCalculos->setChecked(true);
    lbOpciones->hide();
    pnOpciones->hide();
  } else if (Version::comoPrincipal(modo())) {
    lbOpciones->show();
    pnOpciones->show();
    cbContinuarCalculos->setChecked(textoEdificio("Parar cálculos") == "NO");
    if (chileno()) {
      pcConstruccion->setTabVisible(pcConstruccion->indexOf(tsPuentesTermicos), false);
      cbContinuarCalculos->hide();
      lbOpciones->hide();
      pnOpciones->hide();
    }
  }
}

// --- Acceptance ------------------------------------------------------------

void TforVentanaOpciones::btnAceptarClick() {
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
  Defectos* d = Defectos::dameInstancia();
  ObjetoBase conversor("Opciones");
  auto convertir = [&conversor](const QLineEdit* edit, float minimo, float maximo, float porDefecto) {
    return conversor.convertirReal(s(edit->text()), minimo, maximo, porDefecto);
  };
  // A field of the defaults, within the limits its reader keeps.
  auto convertirCampo = [&conversor](const QLineEdit* edit, float Defectos::*valor) {
    const campos::Campo& c = Defectos::campo(valor);
    return conversor.convertirReal(s(edit->text()), c.minimo, c.maximo, c.defecto);
  };

  const float anchura = convertirCampo(edtAncho, &Defectos::ETAncho);
  const float longitud = convertirCampo(edtAlto, &Defectos::ETAlto);
  const float cota = convertir(edtCotaEsp, -500, 500, 0);
  if (espacioTrabajo_) {
    espacioTrabajo_->ponAnchura(anchura);
    espacioTrabajo_->ponAltura(longitud);
    espacioTrabajo_->ponCota(cota);
  }

  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Building", s(edtBuildingAz->text()));
  float az = 0;
  e->dameAtributoReal("Building", az);
  if (vista3D_) vista3D_->redibujarEdificio(az == 0);
  if (bdSombras* lista = bdSombras::dameInstancia()) {
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
      if (auto* sombra = dynamic_cast<Sombra*>(lista->dameHijo(i))) sombra->calcularGeometria();
  }
  d->azimutEdificio = az;
  d->REPREEJE = 1;
  if (espacioTrabajo_) espacioTrabajo_->actualizarPosicion();

  const float transmisividad = convertir(edtTransmi, 0, 1, 0.76f);
  const float reflectividad = convertir(edtReflec, 0, 1, 0.76f);
  if (espacioTrabajo_) {
    espacioTrabajo_->ponReflectividad(reflectividad);
    espacioTrabajo_->ponTransmisividad(transmisividad);
  }
  if (vista3D_) vista3D_->ponerEjes(-anchura / 2, anchura / 2, -longitud / 2, longitud / 2);

  d->PEConstruccionV = s(cbCerramientoPE->currentText());
  d->PEConstruccionH = s(cbConstruccionForjado->currentText());
  d->CUConstruccion = s(cbComposicionCubiertas->currentText());
  d->TEConstruccion = s(cbConstruccionTerreno->currentText());
  d->ParticionesInterioresConstruccion = s(cbParticiones->currentText());
  d->MedianerasConstruccion = s(cbMedianeras->currentText());
  d->ForjadosExteriores = s(cbForjadosExteriores->currentText());
  d->ForjadosTerreno = s(cbForjadosTerreno->currentText());
  d->ETAncho = anchura;
  d->ETAlto = longitud;
  d->esferasNivelEspacio = cbNivelEspacio1->isChecked();
  d->esferasNivelCoronacion = cbNivelCoronacion1->isChecked();

  const float radioAnterior = d->Radio;
  d->Radio = convertirCampo(edtRadioSeleccion, &Defectos::Radio);
  d->ponRadioSeleccion(convertirCampo(edtRadioSeleccion, &Defectos::RadioSeleccion));
  if (std::fabs(d->Radio - radioAnterior) > 0.0001f) {
    if (vista3D_) vista3D_->actualizarEsferas();
    bdLineas::dameInstancia()->construirActores();
    bdPoliLineas::dameInstancia()->actualizarActores();
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
      auto* planta = dynamic_cast<Planta*>(e->dameHijo(i));
      if (!planta) continue;
      planta->calcularGeometria();
      for (int j = 0; j < planta->dameNumeroHijos(); ++j)
        if (auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j))) espacio->calcularGeometria();
    }
  }
  d->nombresAutomaticos = rbAutomatico->isChecked();

  d->VX = convertirCampo(edtX, &Defectos::VX);
  d->VY = convertirCampo(edtY, &Defectos::VY);
  d->VAnchura = convertirCampo(edtAnchura, &Defectos::VAnchura);
  d->VAltura = convertirCampo(edtAltura, &Defectos::VAltura);
  d->VRetranqueo = convertirCampo(edtRetranqueo, &Defectos::VRetranqueo);
  d->VTIPO = s(cbTipoVentana->currentText());
  {
    // A catalogue construction or window type chosen comes into the
    // project with what it names.
    CatalogoConstrucciones catalogo;
    GestorBD& libreria = GestorBD::delProyecto();
    for (const auto& [combo, texto, clave] : combosConstruccion()) catalogo.traer(libreria, 12, *texto);
    catalogo.traer(libreria, 16, d->VTIPO);
  }
  const std::pair<float Defectos::*, QLineEdit*> aletas[] = {
      {&Defectos::VlongLA, edLA}, {&Defectos::VlongLB, edLB}, {&Defectos::VlongLD, edLD}, {&Defectos::VlongLH, edLH},
      {&Defectos::VlongRA, edRA}, {&Defectos::VlongRB, edRB}, {&Defectos::VlongRD, edRD}, {&Defectos::VlongRH, edRH},
      {&Defectos::VlongOA, edOA}, {&Defectos::VlongOB, edOB}, {&Defectos::VlongOD, edOD}, {&Defectos::VlongOW, edOW}};
  for (const auto& [campo, edit] : aletas) d->*campo = convertirCampo(edit, campo);
  d->Vangulo = convertirCampo(edAngulo, &Defectos::Vangulo);

  if (rbNinguno->isChecked()) d->PosicionLamas = "Ninguno";
  else if (rbHorizontal->isChecked()) d->PosicionLamas = "Horizontal";
  else if (rbVertical->isChecked()) d->PosicionLamas = "Vertical";
  d->AnchoLamas = convertirCampo(edAnchoLama, &Defectos::AnchoLamas);
  d->DistanciaLamas = convertirCampo(edDistanciaLama, &Defectos::DistanciaLamas);
  d->AnguloLamas = convertirCampo(edAnguloLama, &Defectos::AnguloLamas);
  d->TransmisividadLamas = convertirCampo(edTransmisividadLama, &Defectos::TransmisividadLamas);
  d->ReflectividadLamas = convertirCampo(edReflectividadLama, &Defectos::ReflectividadLamas);
  if (d->TransmisividadLamas + d->ReflectividadLamas >= 1) {
    const std::string decima = plataforma::formatoCorto(0.1f);
    d->TransmisividadLamas = conversor.convertirReal(decima, 0, 1, 0.1f);
    d->ReflectividadLamas = conversor.convertirReal(decima, 0, 1, 0.1f);
    plataforma::mostrarMensaje(
        "La suma de los valores de la transmisividad y la reflectividad de las lamas no puede ser mayor de 1. "
        "Revisar dichos valores. Valores por defecto adoptados 0.1 en ambos",
        "Información", plataforma::Icono::Informacion);
  }

  d->Marcar3D = cbMarcar3D->isChecked() ? 1 : 0;
  d->MarcarCub = cbMarcarCub->isChecked() ? 1 : 0;
  if (vista3D_) vista3D_->ponerProyeccion(rbConica->isChecked());

  d->calDemanda = cbDemanda->isChecked();
  d->calPunta = cbPunta->isChecked();
  const std::pair<bool*, QCheckBox*> informe[] = {
      {&d->cbDatosGeneralesD, cbDatosGeneralesD}, {&d->cbCarConst, cbCarConst},
      {&d->cbInformeDemanda, cbInformeDemanda},   {&d->cbResEdiD, cbResEdiD},
      {&d->cbResPorEspD, cbResPorEspD},           {&d->cbResEsp, cbResEsp},
      {&d->cbDesgloseConcept, cbDesgloseConcept}, {&d->cbDesgloseCompo, cbDesgloseCompo},
      {&d->cbInformePunta, cbInformePunta},       {&d->cbTPCal, cbTPCal},
      {&d->cbTPRef, cbTPRef},                     {&d->cbEvoCalLoc, cbEvoCalLoc},
      {&d->cbEvoRefLoc, cbEvoRefLoc},             {&d->cbEvoCalBat, cbEvoCalBat},
      {&d->cbEvoRefBat, cbEvoRefBat},             {&d->cbTPCalC, cbTPCalC},
      {&d->cbTPRefC, cbTPRefC},                   {&d->cbEvoCalLocC, cbEvoCalLocC},
      {&d->cbEvoRefLocC, cbEvoRefLocC},           {&d->cbEvoCalBatC, cbEvoCalBatC},
      {&d->cbEvoRefBatC, cbEvoRefBatC},           {&d->cbGraficosAd, cbGraficosAd}};
  for (const auto& [campo, caja] : informe) *campo = caja->isChecked();
  d->Triangular = Triangula->isChecked();

  if (vistaPuentes_) {
    vistaPuentes_->aceptar();
    vistaPuentes_->mostrar();
  }

  e->ponAtributoLogico("Aislamiento", cbAislamiento->isChecked());
  e->ponAtributoTexto("Ancho aislamiento", s(edD->text()));
  edD->setText(q(textoEdificio("Ancho aislamiento")));
  e->ponAtributoTexto("Resistencia aislamiento", s(edRaA->text()));
  edRaA->setText(q(textoEdificio("Resistencia aislamiento")));
  e->ponAtributoTexto("Parar cálculos", cbContinuarCalculos->isChecked() ? "NO" : "YES");

  FormActivate();
}

// --- The 3D view -----------------------------------------------------------

void Vista3DEnOpciones::ponerEjes(float xMin, float xMax, float yMin, float yMax) {
  TFormVisualizacion3D* f = vista_ ? vista_->formulario() : nullptr;
  if (!f) return;
  f->escena().ponExtension({xMin, xMax, yMin, yMax});
  f->escena().crearEjes();
}

void Vista3DEnOpciones::redibujarEdificio(bool conLineas) {
  if (!vista_) return;
  if (conLineas) vista_->redibujarEdificioConLineas();
  else vista_->redibujarEdificio();
}

void Vista3DEnOpciones::actualizarEsferas() {
  if (TFormVisualizacion3D* f = vista_ ? vista_->formulario() : nullptr)
    f->editor().forjados().esferasAuxiliares().actualizar();
}

void Vista3DEnOpciones::ponerProyeccion(bool conica) {
  TFormVisualizacion3D* f = vista_ ? vista_->formulario() : nullptr;
  if (!f || !f->VentanaVisualizacion) return;
  vtkCamera* camara = f->VentanaVisualizacion->GetRenderer()->GetActiveCamera();
  camara->SetParallelProjection(!conica);
  if (conica) camara->SetViewAngle(45);
  f->VentanaVisualizacion->dibujar();
}

// --- The main window's options window ---------------------------------------

VistaOpciones::VistaOpciones(EspacioTrabajo* plano, Vista3DOpciones* vista3D,
                             std::function<VistaPuentesTermicos*()> puentes)
    : espacioTrabajo_(plano), vista3D_(vista3D), puentes_(std::move(puentes)) {}

VistaOpciones::~VistaOpciones() {
  // A form without its work area is the window's own.
  if (!marco_) delete formulario_;
}

void VistaOpciones::crear(QMdiArea* area) {
  if (formulario_) return;
  formulario_ = new TforVentanaOpciones(espacioTrabajo_, vista3D_);
  formulario_->siguiente = [this] {
    if (siguiente) siguiente();
  };
  if (area) {
    // Its × hides it; the toolbar's "Opciones" shows it again.
    marco_ = plataforma::alojarCerrable(*area, formulario_, [this] {
      if (!marco_->isVisible() && alCerrar) alCerrar();
    });
  }
}

void VistaOpciones::llenarPuentesTermicos() {
  VistaPuentesTermicos* vista = puentes_ ? puentes_() : nullptr;
  if (!vista) return;
  // The bridges the project holds now are the ones of its zone: the next
  // showing keeps them rather than resetting them to the zone's defaults.
  std::string zona;
  Edificio::dameInstancia()->dameAtributoTexto("Zona", zona);
  vista->ponZona(zona);
  if (formulario_ && formulario_->isVisible()) {
    vista->ponFormulario(formulario_);
    vista->mostrar();
  }
}

void VistaOpciones::mostrarOpciones() {
  if (!formulario_) crear(nullptr);
  formulario_->ponVistaPuentesTermicos(puentes_ ? puentes_() : nullptr);
  formulario_->FormActivate();
  if (marco_) {
    marco_->showMaximized();
    marco_->raise();
    if (QMdiArea* area = marco_->mdiArea()) area->setActiveSubWindow(marco_);
    marco_->setFocus();
  } else {
    formulario_->show();
  }
}
