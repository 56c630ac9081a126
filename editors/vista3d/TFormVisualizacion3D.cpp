#include "editors/vista3d/TFormVisualizacion3D.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QDialog>
#include <vtkCamera.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include "core/Directorios.h"
#include "editors/DialogosEditor.h"
#include "editors/ListaPlantas.h"
#include "editors/vista3d/AvisoNoDisponible.h"
#include "editors/dialogos/DialogosEditor.h"
#include "platform/qt/Modal.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/escena3d/vtkInteractorStyleTavel.h"
#include "editors/planos/PlanosEnEscena.h"
#include "editors/planos/TforVentanaPlanos.h"
#include "editors/planos/TrabajoPlanos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaForjados.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "editors/vista3d/ImagenVista3D.h"
#include "editors/vista3d/MenuQt.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "editors/vista3d/ReconstruccionEscena.h"
#include "editors/vista3d/SolEditor3D.h"
#include "editors/vista3d/SombrasSol.h"
#include "editors/vista3d/TforVentanaArbol.h"

namespace {

// The entries that show their tick by the check image of the mode menus.
bool marcaPorImagen(const std::string& nombre) {
  return nombre == "Transparente2" || nombre == "Opaco2" || nombre == "SeleccinActiva2" ||
         nombre == "SeleccinDesactivada2";
}

// What a button reads (its hint is its tooltip): short, so that the
// toolbars fit the window.
const char* rotulo(const std::string& nombre) {
  static const std::map<std::string, const char*> rotulos = {
      {"btnArbol", "Árbol"},          {"btnDesplazar3", "Desplazar"},   {"btnZoom3", "Zoom"},
      {"btnTrackball3", "Libre"},     {"BotonPVista", "Vistas"},        {"BotonElementosVisibles", "Visibles"},
      {"BotonModoVisualizacion", "Modo"}, {"BotonModoSeleccion", "Selección"}, {"Botonimagen", "Imagen"},
      {"btnCargarPlano", "Planos"},   {"btnRegla", "Regla"},            {"btnCoordenadas", "Vértices"},
      {"btnCrearPlanta", "Planta"},   {"btnCrearEspacio", "Espacio"},   {"btnCrearMuros", "Muros"},
      {"btnCrearVentana", "Ventanas"}, {"btnForjadosA", "Forj. auto."}, {"btnForjados", "Forjados"},
      {"btnSombra", "Sombras"},       {"btnCrearCubiertas", "Singulares"}, {"btnLinea", "Línea 2D"},
      {"btnLineaCumbre", "Línea 3D"}, {"btnHacha", "Dividir"},          {"btnUnirEspacios", "Unir"},
      {"btnBorrar", "Borrar vért."},  {"btnPoliLinea", "Dibujar vért."}, {"btnInsertarVertice", "Insertar vért."},
      {"btnMover", "Mover"},
  };
  auto it = rotulos.find(nombre);
  return it == rotulos.end() ? nullptr : it->second;
}

Qt::CursorShape forma(CursorVista c) {
  switch (c) {
    case CursorVista::Mover: return Qt::SizeAllCursor;
    case CursorVista::Zoom: return Qt::SplitVCursor;
    case CursorVista::Mano: return Qt::PointingHandCursor;
    case CursorVista::Espera: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

TFormVisualizacion3D::TFormVisualizacion3D(QWidget* padre, EspacioTrabajo* trabajo, EdicionElementos* edicion)
    : QWidget(padre), trabajo_(trabajo) {
  setObjectName("FormVisualizacion3D");
  setWindowTitle("Visualización del Edificio");
  resize(1014, 620);

  VentanaVisualizacion = new BCBvtkRenderWindow(this);
  VentanaVisualizacion->setObjectName("VentanaVisualizacion");
  vtkRenderer* renderer = VentanaVisualizacion->GetRenderer();
  renderer->GetActiveCamera()->SetViewAngle(45);
  escena_ = std::make_unique<Vedificio>(renderer, Directorios::dameInstancia()->dameRutaLibreria("TPUENTES.DAT"));
  plataforma::instalarEscena3D(escena_.get());
  escena_->conectarInteractor(VentanaVisualizacion->GetInteractor());
  escena_->crearEjesIniciales();
  seleccion_ = std::make_unique<SeleccionVTK>(*escena_);

  destinoPlanos_ = std::make_unique<PlanosEnEscena>(*escena_);
  instalarDestinoPlanos(destinoPlanos_.get());

  Editor3D::Entorno entorno;
  entorno.ponEstado = [this](const std::string& t) { BarraEstado->showMessage(QString::fromStdString(t)); };
  entorno.ponCursor = [this](CursorVista c) {
    if (c == CursorVista::Espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else {
      while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
      VentanaVisualizacion->setCursor(forma(c));
    }
  };
  entorno.reiniciarInteractor = [this] {
    if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) i->Enable();
  };
  entorno.pasarMovimiento = [this](int x, int y, bool shift, bool ctrl) {
    Qt::KeyboardModifiers teclas;
    if (shift) teclas |= Qt::ShiftModifier;
    if (ctrl) teclas |= Qt::ControlModifier;
    VentanaVisualizacion->pasarMovimiento(x, y, Qt::MouseButtons(botonesRaton_), teclas);
  };
  // The typed-points window is the editors' dialogs'; without one, it says
  // it is not there.
  auto coordenadas = std::make_shared<AvisoNoDisponible>("Coordenadas");
  entorno.mostrarCoordenadas = [this, coordenadas](bool mostrar) {
    VentanaPuntos* v = dialogosEditor().ventanaPuntos();
    if (!v) {
      if (mostrar) coordenadas->avisar();
      return;
    }
    if (!mostrar) {
      v->ocultar();
      return;
    }
    v->mostrar(
        [this](long x, long y) {
          editor_->pulsarTecleado(x, y);
          actualizar();
        },
        [this] { editor_->ventanaCoordenadasCerrada(); });
  };
  entorno.coordenadasVisibles = [] {
    VentanaPuntos* v = dialogosEditor().ventanaPuntos();
    return v && v->visible();
  };
  entorno.mostrarMenu = [this](const std::string& nombre) {
    if (auto it = menus_.find(nombre); it != menus_.end()) it->second->exec(QCursor::pos());
  };
  entorno.elegirEntrada = [this](const std::vector<EntradaMenu>& entradas) {
    return elegirEnMenu(this, entradas, [this](const EntradaMenu& e) { editor_->ejecutar(e); });
  };
  entorno.ventana = [this] { return static_cast<QWidget*>(this); };
  entorno.colocarTrabajo = [this](bool, float) { colocarTrabajo(); };
  entorno.mostrarPlanos = [this] {
    if (!ventanaPlanos_) {
      ventanaPlanos_ = new TforVentanaPlanos(this, planos_.get());
      ventanaPlanos_->setWindowFlag(Qt::Window);
    }
    ventanaPlanos_->show();
    ventanaPlanos_->raise();
  };
  entorno.procesarEventos = [] { QApplication::processEvents(); };
  // The owner of a singular element or a slab: the spaces, each with
  // "Asignar Espacio", the one opened shown among them; the choice is the
  // menu's result.
  entorno.elegirEspacio = [this](const std::vector<std::string>& espacios) {
    QMenu menu(this);
    std::map<QAction*, std::string> items;
    llenarMenuEspacios(
        menu, espacios,
        [this, &espacios](const std::string& n) { editor_->enCurso().resaltarEspacioCandidato(n, espacios); },
        items);
    const auto it = items.find(menu.exec(QCursor::pos()));
    return it == items.end() ? std::string() : it->second;
  };
  entorno.pedirNombre = [this](std::string& nombre) {
    TforVentanaNombre f(this, nombre);
    return formularios::mostrarModal(f) == QDialog::Accepted;
  };
  entorno.pedirCotas = [this](float& cota0, float& cota1) {
    TforVentanaCota f(this, cota0, cota1);
    return formularios::mostrarModal(f) == QDialog::Accepted;
  };
  entorno.ponCoordenadas = [this](const std::string& x, const std::string& y, const std::string& z) {
    if (!x.empty()) stX->setText(QString::fromStdString(x));
    if (!y.empty()) stY->setText(QString::fromStdString(y));
    if (!z.empty()) stZ->setText(QString::fromStdString(z));
  };
  entorno.pulsarPlanos = [this](float x, float y) { return planos_->pulsar(x, y); };
  entorno.planosActivos = [this] {
    return planos_->situandoPlano() || planos_->modoRegla() || planos_->calibrandoPrimerPunto() ||
           planos_->calibrandoSegundoPunto();
  };
  editor_ = std::make_unique<Editor3D>(escena_.get(), seleccion_.get(), edicion, std::move(entorno));
  // The sun's positions stand around the building at the work plane's scale.
  editor_->sol().enVista()->ponAnchuraTrabajo([this] { return trabajo_ ? trabajo_->dameAnchura() : 60.0f; });
  arbol_ = new TforVentanaArbol(*editor_, this);
  editor_->entorno().mostrarArbol = [this](bool mostrar) {
    if (arbol_) mostrar ? arbol_->show() : arbol_->hide();
  };
  editor_->entorno().arbolVisible = [this] { return arbol_ && arbol_->isVisible(); };

  TrabajoPlanos::Entorno entornoPlanos;
  entornoPlanos.destino = destinoPlanos_.get();
  entornoPlanos.ventana = this;
  entornoPlanos.cotaActual = [this] { return editor_->cotaActual(); };
  entornoPlanos.ponEstado = [this](const std::string& t) { BarraEstado->showMessage(QString::fromStdString(t)); };
  entornoPlanos.soltarNavegacion = [this] { editor_->soltarCamara(); };
  entornoPlanos.ponCursorEspera = [this](bool espera) {
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
  planos_ = std::make_unique<TrabajoPlanos>(std::move(entornoPlanos));

  // The interactor style reads the editor's navigation modes.
  VentanaVisualizacion->SetInteractorMode(IM_User);
  estilo_ = vtkSmartPointer<vtkInteractorStyleTavel>::New();
  estilo_->ponModos(editor_.get());
  estilo_->ponEscena(escena_.get());
  if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) i->SetInteractorStyle(estilo_);

  if (trabajo_) {
    trabajo_->ponVentanaVisualizacion(renderer);
    trabajo_->ponEscena(escena_.get());
    trabajo_->crearActores();
  }

  // --- Controls ---------------------------------------------------------------------
  Editor3D& e = *editor_;
  construirMenus();
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  lbPlantaActual = new QLabel(this);
  lbPlantaActual->setObjectName("lbPlantaActual");
  QFont negrita = lbPlantaActual->font();
  negrita.setBold(true);
  lbPlantaActual->setFont(negrita);
  ToolBar1->addWidget(lbPlantaActual);
  cbListaPlantas = new QComboBox(this);
  cbListaPlantas->setObjectName("cbListaPlantas");
  cbListaPlantas->setEditable(true);
  cbListaPlantas->setMinimumContentsLength(14);
  ToolBar1->addWidget(cbListaPlantas);
  cbListaPlantas->installEventFilter(this);
  connect(cbListaPlantas, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
    if (actualizando_) return;
    editor_->ponTextoListaPlantas(texto.toStdString());
    editor_->cbListaPlantasChange();
  });
  ponerBoton(ToolBar1, "btnArbol", [&e] { e.btnArbolClick(); }, true);
  ponerBoton(ToolBar1, "btnDesplazar3", [&e] { e.ToolButton14Click(); }, true);
  ponerBoton(ToolBar1, "btnZoom3", [&e] { e.ToolButton15Click(); }, true);
  ponerBoton(ToolBar1, "btnTrackball3", [&e] { e.ToolButton16Click(); }, true);
  ponerDesplegable(ToolBar1, "BotonPVista", menus_["PopupPVista"]);
  ponerDesplegable(ToolBar1, "BotonElementosVisibles", menus_["popElementosVisibles"]);
  ponerDesplegable(ToolBar1, "BotonModoVisualizacion", menus_["popModoVisualizacion"]);
  ponerDesplegable(ToolBar1, "BotonModoSeleccion", menus_["popModoSeleccion"]);
  ponerBoton(ToolBar1, "ToolButton2", [&e] { e.sol().ToolButton2Click(); });
  ponerBoton(ToolBar1, "ToolButton1", [&e] { e.sol().ToolButton1Click(); }, true);
  ponerDesplegable(ToolBar1, "Botonimagen", menus_["popImagen"]);
  ponerBoton(ToolBar1, "btnCargarPlano", [&e] { e.btnCargarPlanoClick(); });
  ToolBar1->addSeparator();
  ponerBoton(ToolBar1, "btnRegla", [this] {
    editor_->soltarCamara();
    planos_->btnReglaClick();
    actualizar();
  }, true);
  ponerBoton(ToolBar1, "btnCoordenadas", [&e] { e.btnCoordenadasClick(); }, true);
  for (auto [etiqueta, caja] : {std::pair{" X:", &stX}, std::pair{" Y:", &stY}, std::pair{" Z:", &stZ}}) {
    ToolBar1->addWidget(new QLabel(etiqueta, this));
    *caja = new QLineEdit(this);
    (*caja)->setObjectName(QString("st") + etiqueta[1]);
    (*caja)->setMaximumWidth(70);
    ToolBar1->addWidget(*caja);
  }
  ponerBoton(ToolBar1, "ToolButton4", [] {});
  ponerBoton(ToolBar1, "ToolButton5", [&e] { e.forjados().ToolButton5Click(); });
  ponerBoton(ToolBar1, "ToolButton7", [&e] { e.ToolButton7Click(); });

  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  ToolBar2->setOrientation(Qt::Vertical);
  ponerBoton(ToolBar2, "btnMover", [&e] { e.btnMoverClick(); }, true);
  ponerBoton(
      ToolBar2, "btnCrearPlanta", [&e] { e.dibujo().btnCrearPlanta1Click(); }, true);
  ponerBoton(
      ToolBar2, "btnCrearEspacio", [&e] { e.dibujo().btnCrearEspacioClick(); }, true);
  ponerBoton(
      ToolBar2, "btnCrearMuros", [&e] { e.dibujo().btnCrearMurosClick(); }, true);
  ponerBoton(
      ToolBar2, "btnCrearVentana", [&e] { e.huecosYLineas().btnCrearVentanaClick(); }, true);
  ponerBoton(ToolBar2, "btnForjadosA", [&e] { e.forjados().ToolButton5Click(); });
  ponerBoton(
      ToolBar2, "btnForjados", [&e] { e.forjados().btnForjadosClick(); }, true);
  ponerBoton(
      ToolBar2, "btnSombra", [&e] { e.huecosYLineas().btnSombraClick(); }, true);
  ponerBoton(
      ToolBar2, "btnCrearCubiertas", [&e] { e.singulares().btnCrearCubiertasClick(); }, true);
  ponerBoton(
      ToolBar2, "btnLinea", [&e] { e.huecosYLineas().btnLineaClick(); }, true);
  ponerBoton(
      ToolBar2, "btnLineaCumbre", [&e] { e.huecosYLineas().btnLineaCumbreClick(); }, true);
  ponerBoton(
      ToolBar2, "btnHacha", [&e] { e.huecosYLineas().btnHachaClick(); }, true);
  ponerBoton(ToolBar2, "btnUnirEspacios", [&e] { e.ordenesElementos().btnUnirEspaciosClick(); }, true);
  ponerBoton(
      ToolBar2, "btnBorrar", [&e] { e.dibujo().btnBorrarClick(); }, true);
  ponerBoton(
      ToolBar2, "btnPoliLinea", [&e] { e.dibujo().btnPoliLineaClick(); }, true);
  ponerBoton(
      ToolBar2, "btnInsertarVertice", [&e] { e.dibujo().btnInsertarVerticeClick(); }, true);

  BarraEstado = new QStatusBar(this);
  BarraEstado->setObjectName("BarraEstado");
  BarraEstado->setSizeGripEnabled(false);

  auto* centro = new QHBoxLayout;
  centro->setContentsMargins(0, 0, 0, 0);
  centro->addWidget(ToolBar2);
  centro->addWidget(VentanaVisualizacion, 1);
  auto* raiz = new QVBoxLayout(this);
  raiz->setContentsMargins(0, 0, 0, 0);
  raiz->setSpacing(0);
  raiz->addWidget(ToolBar1);
  raiz->addLayout(centro, 1);
  raiz->addWidget(BarraEstado);

  conectarPanel();
  editor_->ponAlCambiar([this] { actualizar(); });
  // The floor list follows the building's floors.
  listaPlantas_ = std::make_unique<ListaPlantas>([this](const std::vector<std::string>&) {
    editor_->ponerListaPlantas();
  });
  actualizar();
}

TFormVisualizacion3D::~TFormVisualizacion3D() {
  editor_->ponAlCambiar({});
  // The tree works on the editor: it goes first.
  delete arbol_;
  arbol_ = nullptr;
  listaPlantas_.reset();
  if (vtkRenderWindowInteractor* i = VentanaVisualizacion->GetInteractor()) i->SetInteractorStyle(nullptr);
  estilo_->ponModos(nullptr);
  estilo_->ponEscena(nullptr);
  if (trabajo_) {
    trabajo_->ponEscena(nullptr);
    trabajo_->ponVentanaVisualizacion(nullptr);
  }
  instalarDestinoPlanos(nullptr);
  planos_.reset();
  destinoPlanos_.reset();
  editor_.reset();
  seleccion_.reset();
  escena_.reset();
}

void TFormVisualizacion3D::colocarTrabajo() {
  if (!trabajo_) return;
  trabajo_->ponNivelVista(editor_->control("LlevarespaciodeTrabajoalacotaactual1").abajo, editor_->cotaActual());
  trabajo_->actualizarPosicion();
}

QMenu* TFormVisualizacion3D::ponerMenu(const char* nombre) {
  auto* m = new QMenu(this);
  m->setObjectName(nombre);
  menus_[nombre] = m;
  return m;
}

QAction* TFormVisualizacion3D::ponerEntrada(QMenu* menu, const char* nombre, Orden orden, bool marcable) {
  QAction* a = menu->addAction(QString::fromStdString(editor_->control(nombre).texto));
  a->setObjectName(nombre);
  a->setCheckable(marcable || marcaPorImagen(nombre));
  connect(a, &QAction::triggered, this, [this, orden] {
    orden();
    actualizar();
  });
  acciones_[nombre] = a;
  return a;
}

void TFormVisualizacion3D::construirMenus() {
  Editor3D& e = *editor_;
  QMenu* m = ponerMenu("popElementosVisibles");
  for (const char* n : {"PlantasVisibles1", "EspaciosVisibles1", "MurosInterioresVisibles1",
                        "MurosExterioresVisibles1", "ParedesCTerreno1", "CubiertasVisibles1", "VentanasVisibles1",
                        "ToldosVisibles1", "ObjetosLejanos2"})
    ponerEntrada(m, n, [&e, n] { e.alternarVisibilidad(n); });
  ponerEntrada(m, "MalladeAlambre2", [&e] { e.MalladeAlambre1Click(); });
  QMenu* puentes = m->addMenu(QString::fromStdString(e.control("PuentesTrmicos1").texto));
  puentes->setObjectName("PuentesTrmicos1");
  acciones_["PuentesTrmicos1"] = puentes->menuAction();
  // Opening the entry draws the engine's generated partitions (once).
  connect(puentes, &QMenu::aboutToShow, this, [&e] { e.reconstruccion().PuentesTrmicos1Click(); });
  for (int i = 1; i <= 9; ++i) {
    const std::string n = "Puentestrmicostipo" + std::to_string(i) + "2";
    ponerEntrada(puentes, n.c_str(), [&e, n] { e.alternarVisibilidad(n); });
  }
  ponerEntrada(m, "btnMostrarTodo", [&e] { e.btnMostrarTodoClick(); });
  ponerEntrada(m, "btnEsferas", [&e] { e.btnEsferasClick(); });
  ponerEntrada(m, "btnMostrarLineas", [&e] { e.btnMostrarLineasClick(); });

  m = ponerMenu("popModoVisualizacion");
  ponerEntrada(m, "Transparente2", [&e] { e.TransparenteClick(); });
  ponerEntrada(m, "Opaco2", [&e] { e.OpacoClick(); });
  m = ponerMenu("popModoSeleccion");
  ponerEntrada(m, "SeleccinActiva2", [&e] { e.SeleccinActiva1Click(); });
  ponerEntrada(m, "SeleccinDesactivada2", [&e] { e.SeleccinDesactivada1Click(); });
  m = ponerMenu("popImagen");
  ponerEntrada(m, "ObtenerBMPdelEdificio2", [&e] { e.imagen().ObtenerBMPdelEdificio1Click(); });
  m = ponerMenu("PopupPVista");
  ponerEntrada(m, "PVPlanta", [&e] { e.PVPlantaClick(); });
  ponerEntrada(m, "PVNorte", [&e] { e.PVNorteClick(); });
  ponerEntrada(m, "PVSur", [&e] { e.PVSurClick(); });
  ponerEntrada(m, "PVEste", [&e] { e.PVEsteClick(); });
  ponerEntrada(m, "FachadaOeste1", [&e] { e.FachadaOeste1Click(); });

  m = ponerMenu("PopUpZoom");
  ponerEntrada(m, "btnZoom1", [&e] { e.btnZoomClick(); }, true);
  ponerEntrada(m, "btnDesplazar1", [&e] { e.btnDesplazarClick(); }, true);
  ponerEntrada(m, "btnTrackball1", [&e] { e.btnTrackballClick(); }, true);
  m->addSeparator();
  ponerEntrada(m, "MenuItem8", [&e] { e.PVPlantaClick(); });
  ponerEntrada(m, "MostrarSloPlantaActual1", [&e] { e.MostrarPlantaSeleccionada1Click(); });
  m->addSeparator();
  ponerEntrada(m, "btnFin1", [&e] { e.btnFin1Click(); });
  connect(m, &QMenu::aboutToShow, this, [&e] { e.PopUpZoomPopup(); });

  // The right-click menu of the editing tools; its element kinds come with
  // the singular closures.
  m = ponerMenu("PopupDerecho");
  ponerEntrada(m, "btnNuevoElemento", [&e] { e.btnNuevoElementoClick(); });
  acciones_["N1"] = m->addSeparator();
  ponerEntrada(m, "btnDefinirPuntos", [&e] { e.btnDefinirPuntosClick(); }, true);
  ponerEntrada(m, "btnZoom", [&e] { e.btnZoomClick(); }, true);
  ponerEntrada(m, "btnDesplazar", [&e] { e.btnDesplazarClick(); }, true);
  ponerEntrada(m, "btnTrackball", [&e] { e.btnTrackballClick(); }, true);
  ponerEntrada(m, "VistaenPlanta1", [&e] { e.PVPlantaClick(); });
  ponerEntrada(m, "MostrarPlantaSeleccionada1", [&e] { e.MostrarPlantaSeleccionada1Click(); });
  QMenu* tipos = m->addMenu(QString::fromStdString(e.control("TipodeCerramiento1").texto));
  tipos->setObjectName("TipodeCerramiento1");
  acciones_["TipodeCerramiento1"] = tipos->menuAction();
  for (const char* t : {"Cubierta2", "CerramientoInterior2", "CerramientoExterior2", "CerramientoContactoconTerreno2",
                        "MuroTrombe2", "Medianera2"})
    ponerEntrada(
        tipos, t, [&e, t] { e.singulares().Cubierta2Click(t); }, true);
  tipos->addSeparator();
  ponerEntrada(
      tipos, "ElementodeSombra1", [&e] { e.singulares().Cubierta2Click("ElementodeSombra1"); }, true);
  ponerEntrada(m, "btnFin", [&e] { e.btnFinClick(); });
  connect(m, &QMenu::aboutToShow, this, [&e] { e.PopupDerechoPopup(); });

  // The slab tool's menu; the slab kinds come with the slab tool.
  m = ponerMenu("PopupForjados");
  for (const char* lado : {"Suelo", "Techo"}) {
    const std::string nombre = std::string("btn") + lado;
    QMenu* tipos = m->addMenu(QString::fromStdString(e.control(nombre).texto));
    tipos->setObjectName(QString::fromStdString(nombre));
    acciones_[nombre] = tipos->menuAction();
    connect(tipos, &QMenu::aboutToShow, this, [this, lado] {
      std::string(lado) == "Suelo" ? editor_->forjados().btnSueloClick()
                                   : editor_->forjados().btnTechoClick();
    });
    // The kinds 1 to 3 and 7 under "Suelo", 4 to 6 and 8 under "Techo".
    const bool suelo = std::string(lado) == "Suelo";
    int codigo = suelo ? 1 : 4;
    for (const char* tipo : {"Terreno", "Interior", "Exterior"}) {
      ponerEntrada(tipos, (std::string(lado) + tipo).c_str(),
                   [&e, codigo] { e.forjados().elegirTipoForjado(codigo); });
      ++codigo;
    }
    const int adiabatico = suelo ? 7 : 8;
    ponerEntrada(tipos, (std::string(lado) + "Adiabatico").c_str(),
                 [&e, adiabatico] { e.forjados().elegirTipoForjado(adiabatico); });
  }
  ponerEntrada(m, "ForjadoAutomatico1", [&e] { e.forjados().ToolButton5Click(); });
  m->addSeparator();
  ponerEntrada(
      m, "btnForjadoAutomatico", [&e] { e.forjados().btnForjadoAutomaticoClick(); }, true);
  ponerEntrada(
      m, "btnForjadoManual", [&e] { e.forjados().btnForjadoManualClick(); }, true);
  m->addSeparator();
  ponerEntrada(m, "btnDefinirPuntos2", [&e] { e.btnDefinirPuntosClick(); }, true);
  ponerEntrada(m, "btnZoom2", [&e] { e.btnZoomClick(); }, true);
  ponerEntrada(m, "btnDesplazar2", [&e] { e.btnDesplazarClick(); }, true);
  m->addSeparator();
  ponerEntrada(m, "btnFin2", [&e] { e.forjados().btnFin2Click(); });

  m = ponerMenu("PopupVentanas");
  ponerEntrada(
      m, "btnDefinirVentana", [&e] { e.huecosYLineas().btnDefinirVentanaClick(); }, true);
  ponerEntrada(
      m, "btnSeleccionarEspacio", [&e] { e.huecosYLineas().btnSeleccionarEspacioClick(); }, true);
  m->addSeparator();
  ponerEntrada(
      m, "IgualAlMuro", [&e] { e.huecosYLineas().mnuigualmuroClick(); }, true);
  m->addSeparator();
  ponerEntrada(m, "btnFin3", [&e] { e.huecosYLineas().btnFin3Click(); });

  m = ponerMenu("PopupPlantaSeleccionada");
  ponerEntrada(m, "MostrarSoloPlantaActual", [&e] { e.MostrarPlantaSeleccionada1Click(); });
  ponerEntrada(m, "LlevarespaciodeTrabajoalacotaactual1", [&e] { e.LlevarespaciodeTrabajoalacotaactual1Click(); },
               true);
}

QToolButton* TFormVisualizacion3D::ponerBoton(QToolBar* barra, const char* nombre, Orden orden, bool marcable) {
  auto* b = new QToolButton(this);
  b->setObjectName(nombre);
  const std::string& texto = editor_->control(nombre).texto;
  b->setToolTip(QString::fromStdString(texto));
  const char* corto = rotulo(nombre);
  // The Chilean slabs are "Losas".
  if (texto == "Crear Losas") corto = "Losas";
  if (texto == "Crear Losas Automáticas") corto = "Losas auto.";
  b->setText(QString::fromUtf8(corto ? corto : (texto.empty() ? nombre : texto.c_str())));
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  b->setCheckable(marcable);
  connect(b, &QToolButton::clicked, this, [this, orden] {
    orden();
    // The editor decides whether it stays down.
    actualizar();
  });
  botones_[nombre] = b;
  QAction* a = barra->addWidget(b);
  acciones_[std::string("barra:") + nombre] = a;
  return b;
}

QToolButton* TFormVisualizacion3D::ponerDesplegable(QToolBar* barra, const char* nombre, QMenu* menu) {
  QToolButton* b = ponerBoton(barra, nombre, [] {});
  b->setMenu(menu);
  b->setPopupMode(QToolButton::InstantPopup);
  return b;
}

void TFormVisualizacion3D::conectarPanel() {
  connect(VentanaVisualizacion, &BCBvtkRenderWindow::ratonPulsado, this,
          [this](Qt::MouseButton boton, Qt::KeyboardModifiers, int x, int y) {
            botonesRaton_ |= boton;
            editor_->pulsar(x, y, boton == Qt::LeftButton, boton == Qt::RightButton);
          });
  connect(VentanaVisualizacion, &BCBvtkRenderWindow::ratonSoltado, this,
          [this](Qt::MouseButton boton, Qt::KeyboardModifiers, int x, int y) {
            botonesRaton_ &= ~static_cast<int>(boton);
            editor_->soltar(x, y, boton == Qt::RightButton);
          });
  connect(VentanaVisualizacion, &BCBvtkRenderWindow::ratonMovido, this,
          [this](Qt::MouseButtons botones, Qt::KeyboardModifiers teclas, int x, int y) {
            botonesRaton_ = static_cast<int>(botones);
            editor_->mover(x, y, teclas & Qt::ShiftModifier, teclas & Qt::ControlModifier);
          });
  connect(VentanaVisualizacion, &BCBvtkRenderWindow::clic, this, [this] { editor_->VentanaVisualizacionClick(); });
}

bool TFormVisualizacion3D::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == cbListaPlantas && evento->type() == QEvent::KeyPress) {
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    editor_->cbListaPlantasKeyDown(tecla == Qt::Key_Delete ? 46 : tecla);
  }
  return QWidget::eventFilter(objeto, evento);
}

QToolButton* TFormVisualizacion3D::boton(const std::string& nombre) const {
  auto it = botones_.find(nombre);
  return it == botones_.end() ? nullptr : it->second;
}

QAction* TFormVisualizacion3D::accion(const std::string& nombre) const {
  auto it = acciones_.find(nombre);
  return it == acciones_.end() ? nullptr : it->second;
}

void TFormVisualizacion3D::actualizar() {
  if (!editor_ || !BarraEstado) return;
  actualizando_ = true;
  const Editor3D& e = *editor_;
  // The ruler is the plan work's.
  editor_->control("btnRegla").abajo = planos_->modoRegla();
  for (auto& [nombre, b] : botones_) {
    const Control& c = e.control(nombre);
    if (b->isCheckable()) b->setChecked(c.abajo);
    b->setEnabled(c.habilitado);
    if (QAction* a = accion("barra:" + nombre)) a->setVisible(c.visible);
    b->setToolTip(QString::fromStdString(c.texto));
  }
  for (auto& [nombre, a] : acciones_) {
    if (nombre.rfind("barra:", 0) == 0) continue;
    const Control& c = e.control(nombre);
    if (!c.texto.empty() && c.texto != "-") a->setText(QString::fromStdString(c.texto));
    a->setVisible(c.visible);
    a->setEnabled(c.habilitado);
    if (a->isCheckable()) a->setChecked(marcaPorImagen(nombre) ? c.imagen == 10 : c.abajo);
  }
  lbPlantaActual->setText(QString::fromStdString(e.control("lbPlantaActual").texto));
  QStringList plantas;
  for (const std::string& p : e.listaPlantas()) plantas << QString::fromStdString(p);
  QStringList actuales;
  for (int i = 0; i < cbListaPlantas->count(); ++i) actuales << cbListaPlantas->itemText(i);
  if (actuales != plantas) {
    cbListaPlantas->clear();
    cbListaPlantas->addItems(plantas);
  }
  const QString texto = QString::fromStdString(e.textoListaPlantas());
  if (cbListaPlantas->currentText() != texto) {
    const int i = cbListaPlantas->findText(texto);
    if (i >= 0) cbListaPlantas->setCurrentIndex(i);
    else cbListaPlantas->setEditText(texto);
  }
  actualizando_ = false;
}
