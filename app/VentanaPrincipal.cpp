#include "app/VentanaPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/AcercaDe.h"
#include "app/Ayuda.h"
#include "app/CalculoDemanda.h"
#include "app/Actualizacion.h"
#include "app/CicloProyecto.h"
#include "app/CicloVatro.h"
#include "app/CodigosInstalacion.h"
#include "app/Ediciones.h"
#include "app/Imagenes.h"
#include "app/Direcciones.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaInicio.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/ObjetosProyecto.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Notificaciones.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "hvac/editor/TFormPrueba.h"
#include "hvac/editor/vistaGeneral.h"
#include "library/GestorBD.h"
#include "library/bdPuentesTermicos.h"
#include "model/project/Ciudad.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Procesos.h"
#include "platform/qt/VentanasHijas.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/forms/ModeloArbol.h"
#include "results/Resultados.h"
#include "results/groups/Agrupaciones.h"
#include "results/compliance/ResultadosVatro.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"

namespace {

constexpr const char* kPropiedadImagen = "imagen";
constexpr const char* kConfirmacion = "Confirmación";

// The results trees draw each node's image from its image index.
class DelegadoImagenes : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
    QStyledItemDelegate::initStyleOption(opcion, indice);
    const QVariant v = indice.data(arbol::kRolIcono);
    if (v.isValid()) {
      const QIcon icono = imagenes::nodo(v.toInt());
      if (!icono.isNull()) {
        opcion->icon = icono;
        opcion->features |= QStyleOptionViewItem::HasDecoration;
      }
    }
  }
};

unsigned char edicion() { return Version::dameInstancia()->dameVersion(); }
unsigned char idioma() { return Idioma::dameInstancia()->dameIdioma(); }

// The buttons every command releases before it presses its own.
const char* const kBotonesLevantados[] = {
    "btnNuevo", "btnAbrir",   "btnGuardar",  "btnComparar", "btnOpciones",      "btn3D",
    "btnBaseDatos", "btnResultados", "btnCalcular", "btnPDF", "btnExportar", "btnExportarVatro",
    "btnMurvane", "btnAyuda",  "btnSalir",    "btnCambiar",  "btnSistema"};

// The commands an open project makes available.
const char* const kBotonesProyecto[] = {"btn3D",       "btnGuardar", "btnComparar",
                                        "btnBaseDatos", "btnOpciones", "btnCalcular",
                                        "btnSistema",  "btnExportar", "btnExportarVatro"};

}  // namespace

namespace {
// The main window that made the developer's window of the systems editor.
const TforVentanaPrincipal* creadorFormPrueba = nullptr;
}  // namespace

class TforVentanaPrincipal::EntornoCicloVentana : public EntornoCiclo {
 public:
  explicit EntornoCicloVentana(TforVentanaPrincipal& v) : ventana_(v) {}
  const VentanasEditores& ventanas() const override { return ventana_.ventanas(); }
  QWidget* ventanaPrincipal() override { return &ventana_; }
  void habilitarProyecto() override { ventana_.habilitarProyecto(); }
  void pulsarDescripcion() override { ventana_.ponPulsado("btnComparar", true); }
  void escribirSistemasXML() override { ventana_.escribirSistemasXML(); }

 private:
  TforVentanaPrincipal& ventana_;
};

class TforVentanaPrincipal::OyenteProyectoVentana : public notificaciones::OyenteProyecto {
 public:
  explicit OyenteProyectoVentana(TforVentanaPrincipal& v) : ventana_(v) { notificaciones::escucharProyecto(*this); }
  ~OyenteProyectoVentana() override { notificaciones::dejarDeEscucharProyecto(*this); }
  OyenteProyectoVentana(const OyenteProyectoVentana&) = delete;
  OyenteProyectoVentana& operator=(const OyenteProyectoVentana&) = delete;

  // The forms let go of the groups before they go with the project.
  void proyectoVaciando() override {
    ventana_.liberarResultadosProyecto();
    ventana_.agrupaciones().vaciar();
  }
  void proyectoRenombrado(const std::string& nombre) override {
    const QString titulo = QApplication::applicationName();
    ventana_.setWindowTitle(nombre.empty() ? titulo : titulo + " - " + QString::fromStdString(nombre));
  }

 private:
  TforVentanaPrincipal& ventana_;
};

TforVentanaPrincipal::TforVentanaPrincipal(Servicios servicios, QWidget* padre)
    : QMainWindow(padre),
      ventanas_(servicios.ventanas),
      ciclo_(servicios.ciclo),
      codigos_(servicios.codigos) {
  if (!ciclo_) {
    cicloPropio_ = std::make_unique<CicloVatro>(entornoCiclo());
    ciclo_ = cicloPropio_.get();
  }
  if (!codigos_) {
    codigosPropios_ = std::make_unique<CodigosInstalacion>();
    codigos_ = codigosPropios_.get();
  }

  setObjectName("forVentanaPrincipal");
  setWindowTitle("VATRO");
  resize(887, 718);
  crearBarra();
  crearPanel();
  conectarResultados();

  Idioma::dameInstancia();
  Error::dameInstancia();
  Version::dameInstancia();
  Directorios::dameInstancia();
  Proyecto::actual().olvidarFichero();
  Defectos::dameInstancia()->ponValoresIniciales();
  for (const char* b : {"btnCalcular", "btnResultados", "btnPDF"}) ponVisible(b, true);
  Edificio::dameInstancia("Edificio");
  resultadosCargados = false;
  // The systems editor's developer window, kept hidden; a window of its own
  // (no child of this one), gone with the main window that made it.
  if (!FormPrueba) {
    FormPrueba = new TFormPrueba;
    creadorFormPrueba = this;
  }
  oyenteProyecto_ = std::make_unique<OyenteProyectoVentana>(*this);
}

EntornoCiclo& TforVentanaPrincipal::entornoCiclo() {
  if (!entornoCiclo_) entornoCiclo_ = std::make_unique<EntornoCicloVentana>(*this);
  return *entornoCiclo_;
}

TforVentanaPrincipal::~TforVentanaPrincipal() {
  oyenteProyecto_.reset();
  // The editors' windows may outlive this one: they call it no more.
  if (ventanas_.vista3D) ventanas_.vista3D->alCerrar = nullptr;
  if (ventanas_.descripcion) ventanas_.descripcion->alCerrar = nullptr;
  if (ventanas_.condiciones) ventanas_.condiciones->alCerrar = nullptr;
  if (ventanas_.opciones) {
    ventanas_.opciones->alCerrar = nullptr;
    ventanas_.opciones->siguiente = nullptr;
  }
  // Forms not made yet are made by this window no more.
  if (!ventanasResultados_) instalarCreadorFormularios({});
  // Before the work area deletes the editor's window under its controller.
  destruirEditorSistemas();
  if (creadorFormPrueba == this) {
    delete FormPrueba;
    FormPrueba = nullptr;
    creadorFormPrueba = nullptr;
  }
  if (edicion() == Version::kPelmar) {
    if (auto* l = bdCondicionOperacion::existente(bdLibreria::kPrograma)) l->destruirInstancia();
  }
  Idioma::destruirInstancia();
  Ciudad::liberar();
  Cambios::destruirInstancia();
  Directorios::destruirInstancia();
  Version::destruirInstancia();
}

// --- Controls ----------------------------------------------------------------

void TforVentanaPrincipal::crearBarra() {
  ToolBar1 = addToolBar("ToolBar1");
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  ToolBar1->setIconSize(QSize(24, 24));

  anadirBoton("btnNuevo", "Nuevo", 1, "Nuevo Proyecto, Nuevo Caso");
  anadirBoton("btnAbrir", "Abrir", 25);
  anadirBoton("btnGuardar", "Guardar", 11, "Guardar el Proyecto");
  anadirSeparador("ToolButton6");
  anadirBoton("btnComparar", "Descripción", 3);
  anadirBoton("btnBaseDatos", "BD", 29);
  anadirBoton("btnOpciones", "Opciones", 22);
  anadirBoton("btn3D", "3D", 28);
  anadirSeparador("btnSeparador2");
  anadirBoton("btnCOF", "COF", 30);
  anadirBoton("btnSistema", "Sistema", 35);
  anadirBoton("btnCalcular", "Calcular", 14);
  anadirBoton("btnResultados", "Resultados", 15);
  anadirBoton("btnPDF", "PDF", 17);
  anadirBoton("btnGrabarDiscos", "GD", 27);
  anadirSeparador("btnSeparador3");
  anadirBoton("btnExportar", "Exportar", 26, "Exportar el proyecto a Murvane Tavex");
  anadirBoton("btnExportarVatro", "Exportar", 31, "Exportar el proyecto a Vatro");
  anadirSeparador("btnSeparador4");
  anadirBoton("btnAyuda", "Ayuda", 34);
  anadirBoton("btnSalir", "Acerca", 24, "Acerca de ...");
  anadirSeparador("ToolButton1");
  anadirBoton("btnCambiar", "Vatro", 38);
  anadirBoton("btnMurvane", "Murvane Tavex", 26);

  for (const char* b : {"btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones", "btn3D",
                        "btnCOF", "btnSistema", "btnCalcular", "btnResultados", "btnPDF",
                        "btnGrabarDiscos", "btnExportar", "btnExportarVatro"}) {
    ponHabilitado(b, false);
  }
  for (const char* b : {"btnCOF", "btnSistema", "btnCalcular", "btnResultados",
                        "btnExportarVatro", "btnCambiar"}) {
    ponVisible(b, false);
  }

  connect(accion("btnAyuda"), &QAction::triggered, this, [this] { btnAyudaClick(); });
  connect(accion("btnSalir"), &QAction::triggered, this, [this] { btnSalirClick(); });
  connect(accion("btnCambiar"), &QAction::triggered, this, [this] { btnCambiarClick(); });
  connect(accion("btnMurvane"), &QAction::triggered, this, [this] { btnMurvaneClick(); });
  connect(accion("btnGuardar"), &QAction::triggered, this, [this] { btnGuardarClick(); });
  connect(accion("btnNuevo"), &QAction::triggered, this, [this] { btnNuevoClick(); });
  connect(accion("btnAbrir"), &QAction::triggered, this, [this] { btnAbrirClick(); });
  connect(accion("btnCalcular"), &QAction::triggered, this, [this] { btnCalcularClick(); });
  connect(accion("btnBaseDatos"), &QAction::triggered, this, [this] { btnBaseDatosClick(); });
  connect(accion("btn3D"), &QAction::triggered, this, [this] { btn3DClick(); });
  connect(accion("btnComparar"), &QAction::triggered, this, [this] { btnCompararClick(); });
  connect(accion("btnOpciones"), &QAction::triggered, this, [this] { btnOpcionesClick(); });
  connect(accion("btnCOF"), &QAction::triggered, this, [this] { btnCOFClick(); });
  connect(accion("btnSistema"), &QAction::triggered, this, [this] { btnSistemaClick(); });
}

void TforVentanaPrincipal::anadirBoton(const std::string& nombre, const std::string& caption,
                                       int imagen, const std::string& ayuda) {
  auto* a = new QAction(QString::fromStdString(caption), this);
  a->setObjectName(QString::fromStdString(nombre));
  a->setCheckable(true);
  if (!ayuda.empty()) a->setToolTip(QString::fromStdString(ayuda));
  ToolBar1->addAction(a);
  if (QWidget* w = ToolBar1->widgetForAction(a)) w->setObjectName(QString::fromStdString(nombre));
  acciones_[nombre] = a;
  ajustarAnchura(nombre);
  orden_.push_back(nombre);
  ponImagen(nombre, imagen);
}

void TforVentanaPrincipal::anadirSeparador(const std::string& nombre) {
  QAction* a = ToolBar1->addSeparator();
  a->setObjectName(QString::fromStdString(nombre));
  acciones_[nombre] = a;
}

void TforVentanaPrincipal::crearPanel() {
  divisor = new QSplitter(Qt::Horizontal, this);
  divisor->setObjectName("divisor");
  divisor->setChildrenCollapsible(false);

  Panel1 = new QWidget(divisor);
  Panel1->setObjectName("Panel1");
  auto* capa = new QVBoxLayout(Panel1);
  capa->setContentsMargins(0, 0, 0, 0);
  arbolResultados = new QStandardItemModel(this);
  arbolResultadosVatro = new QStandardItemModel(this);
  tvResultados = new QTreeView(Panel1);
  tvResultados->setObjectName("tvResultados");
  tvResultados->setModel(arbolResultados);
  tvResultadosVatro = new QTreeView(Panel1);
  tvResultadosVatro->setObjectName("tvResultadosVatro");
  tvResultadosVatro->setModel(arbolResultadosVatro);
  for (QTreeView* t : {tvResultados, tvResultadosVatro}) {
    t->setHeaderHidden(true);
    t->setItemDelegate(new DelegadoImagenes(t));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    capa->addWidget(t);
  }

  areaMdi = new QMdiArea(divisor);
  areaMdi->setObjectName("areaMdi");
  // Each child window keeps the state it is shown in: a maximised one stays
  // maximised when another is shown or activated over it.  (The work area's
  // default gives the one before its normal size back, which leaves it loose
  // and overlapping the others once the one on top closes.)
  areaMdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // Ctrl+F4 closes the work area's window that has a close control.
  plataforma::atajoCerrarHija(*this, *areaMdi);
  plataforma::activarLaDescubierta(*areaMdi);
  divisor->addWidget(Panel1);
  divisor->addWidget(areaMdi);
  divisor->handle(1)->setObjectName("Splitter1");
  divisor->setStretchFactor(1, 1);
  divisor->setSizes({193, 887 - 193});
  setCentralWidget(divisor);

  forVentanaBlanca = new TforVentanaBlanca();
  areaMdi->addSubWindow(forVentanaBlanca);
  forVentanaBlanca->setWindowFlags(Qt::FramelessWindowHint);

  mostrarPanelResultados(0);
}

QAction* TforVentanaPrincipal::accion(const std::string& nombre) const {
  const auto it = acciones_.find(nombre);
  return it == acciones_.end() ? nullptr : it->second;
}

QToolButton* TforVentanaPrincipal::boton(const std::string& nombre) const {
  QAction* a = accion(nombre);
  return a ? qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a)) : nullptr;
}

bool TforVentanaPrincipal::esVisible(const std::string& nombre) const {
  QAction* a = accion(nombre);
  return a && a->isVisible();
}

int TforVentanaPrincipal::imagen(const std::string& nombre) const {
  QAction* a = accion(nombre);
  return a ? a->property(kPropiedadImagen).toInt() : -1;
}

void TforVentanaPrincipal::ponVisible(const std::string& nombre, bool visible) {
  if (QAction* a = accion(nombre)) a->setVisible(visible);
}

void TforVentanaPrincipal::ponHabilitado(const std::string& nombre, bool habilitado) {
  if (QAction* a = accion(nombre)) a->setEnabled(habilitado);
}

void TforVentanaPrincipal::ponPulsado(const std::string& nombre, bool pulsado) {
  if (QAction* a = accion(nombre)) a->setChecked(pulsado);
}

void TforVentanaPrincipal::ponCaption(const std::string& nombre, const std::string& caption) {
  if (QAction* a = accion(nombre)) a->setText(QString::fromStdString(caption));
  ajustarAnchura(nombre);
}

void TforVentanaPrincipal::ajustarAnchura(const std::string& nombre) {
  // The designed 63 x 36, or wider when the caption needs it (the button
  // would otherwise cut its caption short).
  if (QToolButton* b = boton(nombre)) {
    const int texto = b->fontMetrics().horizontalAdvance(b->text()) + 16;
    b->setMinimumSize(std::max(63, texto), 36);
  }
}

void TforVentanaPrincipal::ponImagen(const std::string& nombre, int indice) {
  if (QAction* a = accion(nombre)) {
    a->setProperty(kPropiedadImagen, indice);
    a->setIcon(imagenes::boton(indice));
  }
}

// --- Creation ------------------------------------------------------------------

bool TforVentanaPrincipal::FormCreate() {
  Directorios* dir = Directorios::dameInstancia();
  if (edicion() == Version::kVatro || edicion() == Version::kMurvaneRux) {
    if (comprobarAlCrear && comprobarControl()) comprobarActualizaciones();
    mostrarImagenInicio();
  }
  if (!dir->estaCargado()) {
    // Without its folders the program can do nothing safely: it stops here
    // (a damaged file has said so already).
    if (!dir->configuracionDanada()) Error::dameInstancia()->mostrarError(Error::kNoExisteConfiguracion, "");
    return false;
  }

  Ciudad::dameInstancia();
  Cambios* cambios = Cambios::dameInstancia();
  cambios->ponEstado(Cambios::Marca::Cambios, false);
  cambios->ponEstado(Cambios::Marca::CambiosMurvane, false);

  bdHorariosSemanales::dameInstancia(bdLibreria::kEstandar);
  bdHorariosDiarios::dameInstancia(bdLibreria::kEstandar);
  bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar);
  bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  bdHorariosSemanales::dameInstancia(bdLibreria::kPrograma);
  bdHorariosDiarios::dameInstancia(bdLibreria::kPrograma);
  bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma);

  // The weather-code list and the installation code, when the installation
  // lacks them (their results are not used).
  const auto falta = [dir](const std::string& f) {
    return !f.empty() && !plataforma::buscarFichero(dir->dameRutaLibreria(f));
  };
  if (falta(CodigosInstalacion::listaMeteo(idioma()))) codigos_->crearCodigoMeteo(idioma());
  if (falta(CodigosInstalacion::ficheroCodigo(edicion()))) codigos_->escribir(edicion());

  // An edition or language without a title of its own keeps the form's
  // caption as the program's title ("VATRO - name" once a project opens).
  QApplication::setApplicationName(windowTitle());
  switch (edicion()) {
    case Version::kVatro:
      configurarEdicion(Version::kVatro);
      if (idioma() == Idioma::kChileno) ponCaption("btnPDF", "Informe");
      break;
    case Version::kEdicion2:
      configurarEdicion(Version::kEdicion2);
      break;
    case Version::kPelmar:
      configurarEdicion(Version::kPelmar);
      break;
    case Version::kMurvaneRux:
      configurarEdicion(Version::kMurvaneRux);
      if (codigos_->comparar(Version::kMurvaneRux) != 1) {
        Error::dameInstancia()->mostrarError(2, "");
        return false;
      }
      break;
    default:
      break;
  }

  FicheroLog::dameInstancia();
  cargarPuentesEstandar();
  libreriaProyecto();
  ventanas_.editor2D->crear(areaMdi);
  ventanas_.vista3D->crear(areaMdi);
  ventanas_.horarios->crear(areaMdi);
  ventanas_.descripcion->crear(areaMdi);
  // The options window's "Siguiente" leads on to the plan editor.
  ventanas_.opciones->siguiente = [this] { ToolButtonGeometriaClick(); };
  ventanas_.opciones->crear(areaMdi);
  ventanas_.condiciones->crear(areaMdi);
  // A window the user closes lets its command's button up.
  ventanas_.vista3D->alCerrar = [this] { ponPulsado("btn3D", false); };
  ventanas_.descripcion->alCerrar = [this] { ponPulsado("btnComparar", false); };
  ventanas_.opciones->alCerrar = [this] { ponPulsado("btnOpciones", false); };
  ventanas_.condiciones->alCerrar = [this] { ponPulsado("btnCOF", false); };
  // The result forms (some 10 MB of charts and grids) are made when a
  // result is first shown: an edition or a session that shows none never
  // holds them.
  instalarCreadorFormularios([this] { crearFormulariosResultados(); });
  ventanas_.opciones->llenarPuentesTermicos();
  return true;
}

bool TforVentanaPrincipal::comprobarControl() {
  mostrarForo = false;
  const auto servidor = actualizacion::servidor();
  // An installation without an update server checks nothing.
  if (!servidor) return false;
  const actualizacion::Descarga d =
      actualizacion::descargar(*servidor, actualizacion::kControl, actualizacion::kLimiteControl);
  switch (d.estado) {
    case plataforma::EstadoDescarga::Bien:
      mostrarForo = d.contenido == "true";
      return true;
    case plataforma::EstadoDescarga::SinFichero:
      return true;
    default:
      plataforma::mostrarMensaje(actualizacion::kSinConexion, "Información",
                                 plataforma::Icono::Informacion);
      return false;
  }
}

void TforVentanaPrincipal::comprobarActualizaciones() {
  VistaFTP vista;
  if (mostrarModal) vista.mostrarVentana = [this](TforVisuFTP& v) { mostrarModal(v); };
  vista.comprobarActualizacion();
}

void TforVentanaPrincipal::mostrarImagenInicio() {
  imagenInicio.clear();
  const ImagenInicio i = inicio::imagenCreacion(edicion(), idioma());
  if (i.fichero.empty()) return;
  const auto ruta =
      plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria(i.fichero));
  // Read as a picture of its own: QPixmap::load would keep a copy in Qt's
  // pixmap cache for as long as the program runs, for a picture shown once.
  const QImage leida = ruta ? QImage(QString::fromStdString(ruta->string())) : QImage();
  if (leida.isNull()) {
    QApplication::beep();
    return;
  }
  const QPixmap imagen = QPixmap::fromImage(leida);
  imagenInicio = i.fichero;
  TSplash_Form splash(nullptr, true, true, TSplash_Form::Posicion::CentroPantalla, i.alto, i.ancho,
                      true);
  splash.ponImagen(imagen);
  splash.repaint();
  QEventLoop espera;
  QTimer::singleShot(esperaImagenInicio, &espera, &QEventLoop::quit);
  espera.exec();
}

void TforVentanaPrincipal::btnSalirClick() {
  levantarBotones();
  const auto mostrar = [this](QDialog& d) {
    if (mostrarModal) mostrarModal(d);
    else d.exec();
  };
  switch (edicion()) {
    case Version::kPelmar: {
      VistaAcercaDe vista(this);
      vista.mostrar(mostrarModal);
      break;
    }
    case Version::kVatro:
    case Version::kEdicion2:
    case Version::kMurvaneRux:
      if (idioma() == Idioma::kChileno) {
        TforAcercadeChile caja(this);
        mostrar(caja);
      } else {
        TforAcercaDe caja(this);
        caja.btnAccesoForo->setVisible(mostrarForo && !direcciones::leer(direcciones::kForo).empty());
        mostrar(caja);
      }
      break;
    default:
      break;
  }
}

VentanasResultados* TforVentanaPrincipal::formulariosResultados() {
  if (!ventanasResultados_) crearFormulariosResultados();
  return ventanasResultados_.get();
}

void TforVentanaPrincipal::crearFormulariosResultados() {
  instalarCreadorFormularios({});
  // Each form lives in a child window of the work area, which shows and
  // hides with the form.
  ventanasResultados_ = std::make_unique<VentanasResultados>(nullptr);
  VentanasResultados& v = *ventanasResultados_;
  for (QWidget* f : std::initializer_list<QWidget*>{v.forResEdificio, v.forResEspacio, v.forResVentana,
                                                    v.forVentanaVisualizarFotos, v.forVentanaComparar,
                                                    v.forVentanaCompararEspacios}) {
    alojar(f);
  }
  v.forVentanaBlanca = forVentanaBlanca;
  v.instalar();
}

QMdiSubWindow* TforVentanaPrincipal::alojar(QWidget* formulario) {
  // The form keeps the owner that made it: the child window's × only hides
  // it (and the form), and showing the form shows the child window again.
  QMdiSubWindow* ventana = areaMdi->addSubWindow(formulario);
  ventana->setAttribute(Qt::WA_DeleteOnClose, false);
  ventana->hide();
  return ventana;
}

Agrupaciones& TforVentanaPrincipal::agrupaciones() {
  if (!agrupaciones_) agrupaciones_ = std::make_unique<Agrupaciones>(Proyecto::actual().grupos());
  return *agrupaciones_;
}

GestorBD& TforVentanaPrincipal::libreriaProyecto() {
  return GestorBD::delProyecto();
}

void TforVentanaPrincipal::cargarPuentesEstandar() { FicheroProyecto::cargarPuentesEstandar(); }

// --- Services ------------------------------------------------------------------

void TforVentanaPrincipal::abrirLineaComandos(const std::string& texto) {
  if (texto.empty()) return;
  ponCursorEspera(true);
  cargarProyecto(texto);
  ponCursorEspera(false);
}

void TforVentanaPrincipal::ponCursorEspera(bool espera) {
  if (espera) {
    if (!QGuiApplication::overrideCursor()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
}

void TforVentanaPrincipal::levantarBotones() {
  for (const char* b : kBotonesLevantados) ponPulsado(b, false);
}

namespace {

// The width that shows every name of the tree, each at its depth, with its
// picture, the frame and the scroll bar.
int anchoNombres(const QTreeView& arbol) {
  const QAbstractItemModel* m = arbol.model();
  const QFontMetrics medidas(arbol.font());
  const QStyle* estilo = arbol.style();
  const int icono = arbol.iconSize().isValid() ? arbol.iconSize().width()
                                               : estilo->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &arbol);
  int ancho = 0;
  const std::function<void(const QModelIndex&, int)> medir = [&](const QModelIndex& padre, int nivel) {
    for (int i = 0; i < m->rowCount(padre); ++i) {
      const QModelIndex hijo = m->index(i, 0, padre);
      ancho = std::max(ancho, (nivel + 1) * arbol.indentation() + icono +
                                  medidas.horizontalAdvance(hijo.data(Qt::DisplayRole).toString()));
      medir(hijo, nivel + 1);
    }
  };
  if (m) medir(QModelIndex(), 0);
  constexpr int kHolgura = 16;  // the item's own margins
  return ancho + kHolgura + 2 * arbol.frameWidth() + estilo->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &arbol);
}

}  // namespace

void TforVentanaPrincipal::abrirPanelAlAnchoDe(const QTreeView& arbol) {
  // Never below its designed width, nor past a third of the window.
  constexpr int kAnchoPanel = 193;
  const int total = std::max(divisor->width(), width());
  const int ancho = std::clamp(anchoNombres(arbol), kAnchoPanel, std::max(kAnchoPanel, total / 3));
  if (Panel1->width() >= ancho && divisor->sizes().value(0) >= ancho) return;
  divisor->setSizes({ancho, std::max(1, total - ancho)});
}

void TforVentanaPrincipal::reposarVistasOpenGL() {
  // From the bottom up, each with the shown window right under it.
  QMdiSubWindow* debajo = nullptr;
  for (QMdiSubWindow* w : areaMdi->subWindowList(QMdiArea::StackingOrder)) {
    if (w->isHidden()) continue;
    if (w != forVentanaBlanca && w->findChild<QOpenGLWidget*>()) {
      w->hide();
      vistasEnReposo_.push_back({w, debajo});
    }
    debajo = w;
  }
}

void TforVentanaPrincipal::despertarVistasOpenGL() {
  // Each comes back right over the window it lay on, under whatever was
  // shown over that one since; one that its own command showed meanwhile
  // stays where that put it.
  for (const auto& [w, debajo] : std::exchange(vistasEnReposo_, {})) {
    if (!w || !w->isHidden()) continue;
    w->show();
    if (!debajo || debajo->isHidden()) {
      w->lower();
      if (forVentanaBlanca) forVentanaBlanca->lower();
      continue;
    }
    const QList<QMdiSubWindow*> orden = areaMdi->subWindowList(QMdiArea::StackingOrder);
    QMdiSubWindow* encima = nullptr;
    for (int i = orden.indexOf(debajo) + 1; i < orden.size() && !encima; ++i)
      if (orden[i] != w && !orden[i]->isHidden()) encima = orden[i];
    if (encima) w->stackUnder(encima);
    else w->raise();
  }
}

void TforVentanaPrincipal::mostrarPanelResultados(int modo) {
  if (modo == 1) {
    reposarVistasOpenGL();
  } else if (!vistasEnReposo_.empty()) {
    // Left for good only when the panel is not shown again at once (the
    // results command hides it before showing it).
    QTimer::singleShot(0, this, [this] {
      if (Panel1->isHidden()) despertarVistasOpenGL();
    });
  }
  Panel1->hide();
  tvResultados->hide();
  tvResultadosVatro->hide();
  if (modo == 1) {
    Panel1->show();
    switch (edicion()) {
      case Version::kPelmar:
        tvResultados->show();
        abrirPanelAlAnchoDe(*tvResultados);
        break;
      case Version::kVatro:
      case Version::kEdicion2:
      case Version::kMurvaneRux:
        tvResultadosVatro->show();
        abrirPanelAlAnchoDe(*tvResultadosVatro);
        break;
      default: break;
    }
  } else if (modo == 2) {
    Panel1->show();
  }
  divisor->handle(1)->setVisible(Panel1->isVisibleTo(this));
}

void TforVentanaPrincipal::habilitarProyecto() {
  for (const char* b : kBotonesProyecto) ponHabilitado(b, true);
}

void TforVentanaPrincipal::cargarIconoVentana(const std::string& fichero, bool tambienAplicacion) {
  const auto ruta = plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaLibreria(fichero));
  if (!ruta) return;
  const QIcon icono(QString::fromStdString(ruta->string()));
  setWindowIcon(icono);
  iconoVentana = fichero;
  if (tambienAplicacion) {
    QApplication::setWindowIcon(icono);
    iconoAplicacion = fichero;
  }
}

void TforVentanaPrincipal::configurarEdicion(unsigned char modo) {
  for (const std::string& b : ediciones::comunesVisibles()) ponVisible(b, true);
  for (const std::string& b : ediciones::comunesOcultos()) ponVisible(b, false);

  const FilaEdicion* fila = ediciones::fila(modo);
  if (!fila) return;
  const unsigned char lengua = idioma();
  if (fila->captionCalcular) {
    ponCaption("btnCalcular", *fila->captionCalcular);
    ponImagen("btnCalcular", fila->imagenCalcular);
  }
  for (const FilaEdicion::Imagen& i : fila->imagenes) {
    ponImagen(i.boton, i.imagen);
    if (!i.caption.empty()) ponCaption(i.boton, i.caption);
  }
  for (const std::string& b : fila->visibles) ponVisible(b, true);
  if (lengua == Idioma::kChileno) {
    for (const std::string& b : fila->ocultosChile) ponVisible(b, false);
  }
  if (lengua <= 2) {
    if (!fila->titulo[lengua].empty()) {
      setWindowTitle(QString::fromStdString(fila->titulo[lengua]));
      QApplication::setApplicationName(QString::fromStdString(fila->titulo[lengua]));
    }
    if (!fila->icono[lengua].empty()) cargarIconoVentana(fila->icono[lengua], fila->iconoAplicacion);
  }
}

// --- Commands ------------------------------------------------------------------

void TforVentanaPrincipal::btnAyudaClick() {
  levantarBotones();
  // The editions that have help show the user sections of the suite's
  // README, as a page of the temporary folder, in the desktop's viewer.
  if (ediciones::ficheroAyuda(edicion(), idioma()).empty()) return;
  const Directorios* dir = Directorios::dameInstancia();
  const std::string leeme = dir->dameCarpetaPrograma() + "README.md";
  const std::string pagina = dir->dameRutaTemporal("Ayuda.html");
  if (!ayuda::escribirPagina(leeme, pagina)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, leeme);
    return;
  }
  if (!plataforma::procesos().abrirDocumento(pagina))
    plataforma::mostrarMensaje("No hay un visor de documentos que abra la ayuda. La ayuda se ha guardado en:\n" +
                                   pagina,
                               "Información", plataforma::Icono::Informacion);
}

void TforVentanaPrincipal::btnMurvaneClick() {
  levantarBotones();
  const std::string programa = "MURVANE.exe";
  const Directorios* dir = Directorios::dameInstancia();
  const auto ruta = dir->dameRutaMurvane().empty()
                        ? std::nullopt
                        : plataforma::buscarFichero(dir->dameRutaMurvane(programa));
  if (!ruta || !plataforma::procesos().arrancar(ruta->string(), {}, ruta->parent_path().string())) {
    Error::dameInstancia()->mostrarError(56, programa);
  }
}

void TforVentanaPrincipal::btnCambiarClick() {
  levantarBotones();
  if (accion("btnCambiar")->text() == "MurvaneRux") {
    ponCaption("btnCambiar", "Vatro");
    ponImagen("btnCambiar", 38);
    cargarIconoVentana("murvane.ICO", true);
    configurarEdicion(Version::kMurvaneRux);
    Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
    if (Proyecto::actual().ruta() != "Defecto") {
      leerSistemas();
      cargarResultados();
    }
  } else {
    // The systems go to their file before the edition that does not keep
    // them takes over (a project never saved has no file: they stay in
    // the lists).
    if (Proyecto::actual().ruta() != "Defecto") escribirSistemasXML();
    ponCaption("btnCambiar", "MurvaneRux");
    ponImagen("btnCambiar", 37);
    cargarIconoVentana("Logo.ico", true);
    configurarEdicion(Version::kVatro);
    Version::dameInstancia()->ponVersion(Version::kVatro);
    ocultarEditorSistemas();
  }
  Panel1->hide();
  forVentanaBlanca->mostrar();
}

bool TforVentanaPrincipal::btnGuardarClick() {
  levantarBotones();
  return ciclo_->guardar();
}

void TforVentanaPrincipal::cargarProyecto(const std::string& ruta) {
  if (ciclo_->cargar(ruta)) trasAbrirProyecto();
  ponPulsado("btnAbrir", false);
}

void TforVentanaPrincipal::btnNuevoClick() {
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  if (Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios) &&
      plataforma::preguntar("Va a cerrar el proyecto actual ¿Desea continuar?", kConfirmacion,
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si) {
    ponPulsado("btnNuevo", false);
    return;
  }
  if (edicion() == Version::kPelmar) {
    for (const char* b : {"btnCalcular", "btnCOF"}) {
      ponHabilitado(b, true);
      ponPulsado(b, false);
    }
    ponPulsado("btnResultados", false);
  }
  const bool informe = accion("btnPDF")->isEnabled(), resultados = accion("btnResultados")->isEnabled();
  levantarBotones();
  ponPulsado("btnNuevo", true);
  ponHabilitado("btnPDF", false);
  ponHabilitado("btnResultados", false);
  if (!ciclo_->nuevo()) {
    // The save asked for did not happen: the open project stays as it was.
    ponHabilitado("btnPDF", informe);
    ponHabilitado("btnResultados", resultados);
    ponPulsado("btnNuevo", false);
    return;
  }
  habilitarProyecto();
  ponPulsado("btnNuevo", false);
  mostrarPanelResultados(0);
  FicheroLog::dameInstancia()->inicializar();
  Cambios::dameInstancia()->inicializar();
  if (edicion() == Version::kMurvaneRux) {
    leerSistemas();
    forVentanaBlanca->mostrar();
  }
  btnCompararClick();
  ventanas_.descripcion->reiniciarDescripcion();
}

void TforVentanaPrincipal::btnAbrirClick() {
  ponCursorEspera(true);
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  mostrarPanelResultados(0);
  levantarBotones();
  ponPulsado("btnAbrir", true);
  forVentanaBlanca->mostrar();
  cargarProyecto("");
  ponCursorEspera(false);
}

// --- Close ---------------------------------------------------------------------

bool TforVentanaPrincipal::puedeCerrar() {
  Cambios* cambios = Cambios::dameInstancia();
  if (cambios->dameEstado(Cambios::Marca::Cambios) || cambios->dameEstado(Cambios::Marca::CambiosMurvane)) {
    switch (plataforma::preguntar("¿Desea guardar los cambios?", kConfirmacion,
                                  plataforma::Botones::SiNoCancelar, plataforma::Icono::Pregunta)) {
      case plataforma::Respuesta::Si:
        // A save that was cancelled or failed keeps the work open.
        return btnGuardarClick();
      case plataforma::Respuesta::No:
        return true;
      default:
        return false;
    }
  }
  return plataforma::preguntar("¿Desea salir de la Aplicación?", kConfirmacion,
                               plataforma::Botones::SiNo,
                               plataforma::Icono::Pregunta) == plataforma::Respuesta::Si;
}

void TforVentanaPrincipal::closeEvent(QCloseEvent* evento) {
  if (cerrada_) {
    evento->accept();
    return;
  }
  if (!puedeCerrar()) {
    evento->ignore();
    return;
  }
  cerrarAplicacion();
  cerrada_ = true;
  evento->accept();
}

void TforVentanaPrincipal::cerrarAplicacion() {
  ciclo_->cerrar();
  ficheroPropio_.reset();
  // Everything of the project goes, then what the library holds for every
  // project.
  Proyecto::actual().reiniciar();
  if (auto* l = bdPuentesTermicos::existente(bdLibreria::kEstandar)) l->destruirInstancia();
  ventanas_.vista3D->cerrar();
  ventanas_.editor2D->cerrar();
  Error::destruirInstancia();
  if (auto* l = bdHorariosAnuales::existente(bdLibreria::kEstandar)) l->liberar();
  if (auto* l = bdHorariosSemanales::existente(bdLibreria::kEstandar)) l->liberar();
  if (auto* l = bdHorariosDiarios::existente(bdLibreria::kEstandar)) l->liberar();
  if (auto* l = bdCondicionOperacion::existente(bdLibreria::kEstandar)) l->destruirInstancia();
  // The sibling edition's HVAC lists go with the editor's controller.
  if (edicion() == Version::kMurvaneRux) vistaGeneral::destruirListas();
  destruirEditorSistemas();
}
