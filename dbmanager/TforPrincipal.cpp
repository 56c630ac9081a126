#include "dbmanager/TforPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Directorios.h"
#include "core/FicheroLog.h"
#include "core/Util.h"
#include "dbmanager/VistaGestorBD.h"
#include "library/GestorBD.h"
#include "library/bdLibreria.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/qt/Modal.h"

namespace {

QString u(const char* texto) { return QString::fromUtf8(texto); }

}  // namespace

TforPrincipal::TforPrincipal(QWidget* owner) : QMainWindow(owner) {
  setObjectName("forPrincipal");
  setWindowTitle(u("Gestión de la Base de Datos"));
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName("mdiArea");
  setCentralWidget(mdiArea);
  crearMenus();
  connect(mdiArea, &QMdiArea::subWindowActivated, this, [this] { actualizarMenus(); });
  actualizarMenus();
  resize(1000, 700);
}

TforPrincipal::~TforPrincipal() {
  // Freeing a window activates another: the menus are not brought up to
  // date from controllers already freed.
  disconnect(mdiArea, nullptr, this, nullptr);
  controladores_.clear();
  basesDatos_.clear();
}

void TforPrincipal::crearMenus() {
  auto accion = [this](QMenu* menu, const char* nombre, const char* texto, void (TforPrincipal::*orden)()) {
    QAction* a = menu->addAction(u(texto));
    a->setObjectName(nombre);
    if (orden) connect(a, &QAction::triggered, this, orden);
    return a;
  };
  mnuArchivo = menuBar()->addMenu(u("Archivo"));
  mnuArchivo->setObjectName("mnuArchivo");
  mnuNuevo = accion(mnuArchivo, "mnuNuevo", "Nuevo", &TforPrincipal::mnuNuevoClick);
  mnuAbrir = accion(mnuArchivo, "mnuAbrir", "Abrir", &TforPrincipal::mnuAbrirClick);
  mnuArchivo->addSeparator();
  mnuGuardar = accion(mnuArchivo, "mnuGuardar", "Guardar", &TforPrincipal::mnuGuardarClick);
  mnuGuardarcomo = accion(mnuArchivo, "mnuGuardarcomo", "Guardar como ", &TforPrincipal::mnuGuardarcomoClick);
  mnuExportar = mnuArchivo->addMenu(u("Exportar"));
  mnuExportar->setObjectName("mnuExportar");
  mnuExportar->menuAction()->setObjectName("mnuExportarAccion");
  mnuExportar->menuAction()->setVisible(false);
  mnuXML = accion(mnuExportar, "mnuXML", "XML", &TforPrincipal::mnuXMLClick);
  mnuArchivo->addSeparator();
  mnuSalir = accion(mnuArchivo, "mnuSalir", "Salir", &TforPrincipal::mnuSalirClick);

  mnuEdicion = menuBar()->addMenu(u("Edición"));
  mnuEdicion->setObjectName("mnuEdicion");
  mnuEdicion->menuAction()->setVisible(false);
  mnuCrear = accion(mnuEdicion, "mnuCrear", "Crear", nullptr);
  mnuEliminar = accion(mnuEdicion, "mnuEliminar", "Eliminar", nullptr);
  connect(mnuCrear, &QAction::triggered, this, [this] {
    if (VistaGestorBD* c = controladorActivo()) c->crearSegunSeleccion();
  });
  connect(mnuEliminar, &QAction::triggered, this, [this] {
    if (VistaGestorBD* c = controladorActivo()) c->eliminar();
  });

  mnuVentana = menuBar()->addMenu(u("Ventana"));
  mnuVentana->setObjectName("mnuVentana");
  mnuCascada = accion(mnuVentana, "mnuCascada", "Cascada", &TforPrincipal::mnuCascadaClick);
  mnuHorizontal = accion(mnuVentana, "mnuHorizontal", "Horizontal", &TforPrincipal::mnuHorizontalClick);
  mnuVertical = accion(mnuVentana, "mnuVertical", "Vertical", &TforPrincipal::mnuVerticalClick);
  mnuMinimizar = accion(mnuVentana, "mnuMinimizar", "Minimizar", &TforPrincipal::mnuMinimizarClick);
  mnuOrganizar = accion(mnuVentana, "mnuOrganizar", "Organizar", nullptr);
  connect(mnuVentana, &QMenu::aboutToShow, this, [this] { listarVentanas(); });

  mnuAyuda = menuBar()->addMenu(u("Ayuda"));
  mnuAyuda->setObjectName("mnuAyuda");
  mnuAyuda->menuAction()->setVisible(false);
  Acercade1 = accion(mnuAyuda, "Acercade1", "Acerca de ...", &TforPrincipal::Acercade1Click);
}

// --- Windows -------------------------------------------------------------------------

VistaGestorBD* TforPrincipal::nuevaVentana(const std::string&) {
  basesDatos_.push_back(std::make_unique<GestorBD>("nombre", bdLibreria::kPrograma));
  controladores_.push_back(std::make_unique<VistaGestorBD>(basesDatos_.back().get(), mdiArea));
  VistaGestorBD* c = controladores_.back().get();
  mdiArea->setActiveSubWindow(c->subventana());
  actualizarMenus();
  return c;
}

std::vector<VistaGestorBD*> TforPrincipal::controladores() const {
  std::vector<VistaGestorBD*> v;
  for (const auto& c : controladores_) v.push_back(c.get());
  return v;
}

VistaGestorBD* TforPrincipal::controladorActivo() const {
  QMdiSubWindow* activa = mdiArea->currentSubWindow();
  if (!activa) return nullptr;
  for (const auto& c : controladores_)
    if (!c->estaCerrada() && c->subventana() == activa) return c.get();
  return nullptr;
}

void TforPrincipal::actualizarMenus() {
  VistaGestorBD* c = controladorActivo();
  const bool escribible = c && !c->esEstandar();
  mnuGuardar->setEnabled(escribible);
  mnuGuardarcomo->setEnabled(escribible && !externo_);
  mnuExportar->setEnabled(c != nullptr);
  mnuXML->setEnabled(c != nullptr);
  mnuEdicion->setEnabled(c != nullptr);
}

void TforPrincipal::trasAbrir() {
  VistaGestorBD* c = controladorActivo();
  actualizarMenus();
  if (c) c->actualizarFormulario();
}

void TforPrincipal::abrirLineaComandos(const std::string& linea, bool entrega) {
  if (linea.empty()) return;
  VistaGestorBD* c = nuevaVentana("Sin Nombre1");
  if (entrega) {
    modoExterno();
    c->modoExterno();
  }
  c->abrir(linea);
  trasAbrir();
}

void TforPrincipal::modoExterno() {
  externo_ = true;
  mnuNuevo->setEnabled(false);
  mnuAbrir->setEnabled(false);
  mnuSalir->setText(u("Volver a VATRO"));
  actualizarMenus();
}

// --- Commands --------------------------------------------------------------------------

void TforPrincipal::mnuNuevoClick() {
  VistaGestorBD* c = nuevaVentana("Sin Nombre" + std::to_string(mdiArea->subWindowList().size() + 1));
  c->mostrar();
  FicheroLog::dameInstancia()->inicializar();
}

void TforPrincipal::mnuAbrirClick() {
  const std::optional<std::string> ruta = plataforma::dialogos().abrirFichero(
      "Abrir", "Ficheros BDC (*.bdc)|*.bdc|Ficheros XML (*.xml)|*.xml",
      Directorios::dameInstancia()->dameRutaLibreria());
  if (!ruta || ruta->empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  VistaGestorBD* c = nuevaVentana("Sin Nombre" + std::to_string(mdiArea->subWindowList().size() + 1));
  c->abrir(*ruta);
  QApplication::restoreOverrideCursor();
  trasAbrir();
}

void TforPrincipal::mnuGuardarClick() {
  VistaGestorBD* c = controladorActivo();
  if (c && !c->esEstandar() && c->comprobarVidrios()) c->guardarEnSuFichero();
}

void TforPrincipal::mnuGuardarcomoClick() {
  VistaGestorBD* c = controladorActivo();
  if (c && !c->esEstandar() && !externo_ && c->comprobarVidrios()) c->guardarComo();
}

void TforPrincipal::mnuXMLClick() {
  VistaGestorBD* c = controladorActivo();
  if (!c) return;
  const std::optional<std::string> ruta = VistaGestorBD::conExtension(
      plataforma::dialogos().guardarFichero("Exportar", "Ficheros XML (*.XML)|*.XML",
                                            Directorios::dameInstancia()->dameRutaLibreria(), ""),
      "xml");
  if (ruta) c->exportarXML(*ruta);
}

void TforPrincipal::mnuSalirClick() { close(); }

void TforPrincipal::mnuCascadaClick() { mdiArea->cascadeSubWindows(); }
void TforPrincipal::mnuHorizontalClick() { mosaico(true); }
void TforPrincipal::mnuVerticalClick() { mosaico(false); }

void TforPrincipal::mosaico(bool horizontal) {
  std::vector<QMdiSubWindow*> abiertas;
  for (QMdiSubWindow* s : mdiArea->subWindowList())
    if (s->isVisible() && !s->isMinimized()) abiertas.push_back(s);
  if (abiertas.empty()) return;
  const QRect area = mdiArea->viewport()->rect();
  const int n = static_cast<int>(abiertas.size());
  for (int i = 0; i < n; ++i) {
    abiertas[i]->showNormal();
    if (horizontal) {
      const int alto = area.height() / n;
      abiertas[i]->setGeometry(0, i * alto, area.width(), alto);
    } else {
      const int ancho = area.width() / n;
      abiertas[i]->setGeometry(i * ancho, 0, ancho, area.height());
    }
  }
}

void TforPrincipal::mnuMinimizarClick() {
  // The minimised windows in a row along the foot of the area.
  int x = 0;
  const int pie = mdiArea->viewport()->height();
  for (QMdiSubWindow* s : mdiArea->subWindowList()) {
    if (!s->isMinimized()) continue;
    s->move(x, pie - s->height());
    x += s->width();
  }
}

void TforPrincipal::listarVentanas() {
  for (QAction* a : accionesVentanas_) {
    mnuVentana->removeAction(a);
    delete a;
  }
  accionesVentanas_.clear();
  const QList<QMdiSubWindow*> ventanas = mdiArea->subWindowList();
  if (ventanas.isEmpty()) return;
  accionesVentanas_.push_back(mnuVentana->addSeparator());
  for (QMdiSubWindow* s : ventanas) {
    QAction* a = mnuVentana->addAction(s->windowTitle());
    a->setCheckable(true);
    a->setChecked(s == mdiArea->currentSubWindow());
    connect(a, &QAction::triggered, this, [this, s] { mdiArea->setActiveSubWindow(s); });
    accionesVentanas_.push_back(a);
  }
}

void TforPrincipal::Acercade1Click() {
  QDialog caja(this);
  caja.setObjectName("forAcercaDe");
  caja.setWindowTitle(u("Acerca de ..."));
  auto* v = new QVBoxLayout(&caja);
  v->addWidget(new QLabel(u("Tesmo\nGestión de la Base de Datos de construcción"), &caja));
  auto* aceptar = new QPushButton(u("Aceptar"), &caja);
  connect(aceptar, &QPushButton::clicked, &caja, &QDialog::accept);
  v->addWidget(aceptar);
  formularios::mostrarModal(caja);
}

void TforPrincipal::closeEvent(QCloseEvent* evento) {
  for (auto it = controladores_.rbegin(); it != controladores_.rend(); ++it) {
    VistaGestorBD& c = **it;
    if (!c.subventana()) continue;
    c.subventana()->close();
    if (!c.estaCerrada()) {
      evento->ignore();
      actualizarMenus();
      return;
    }
  }
  evento->accept();
}
