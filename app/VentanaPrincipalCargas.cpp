// The main window's calculation in the peak-load edition: the demand run,
// the peak-load runs of the design levels and the results tree.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMdiSubWindow>
#include <QStandardItemModel>

#include <filesystem>
#include <map>
#include <QSplitter>
#include <QTreeView>

#include "app/CalculoCargas.h"
#include "app/CalculoDemanda.h"
#include "app/CopiaResultados.h"
#include "app/InformesPelmar.h"
#include "app/ReservaCalculo.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Version.h"
#include "editors/dialogos/VentanaVideo.h"
#include "library/GestorBD.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/qt/Modal.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/Resultados.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/groups/Agrupaciones.h"

// Goes through ficheroProyecto(), which hands back the project cycle's own file when there is one
// and otherwise creates a single private one on first use, so the caller needs no open file.
bool TforVentanaPrincipal::escribirEntradaCargas(int horas) { return ficheroProyecto().escribirEntradaCargas(horas); }

// calculoCargas() builds a new CalculoCargas for this one call; what persists between calls is the
// window's own state, such as the shared run environment and the results.
bool TforVentanaPrincipal::escribirDiaExtremo(const std::string& localidad, float invierno, float verano,
                                               float longitud, float longitudReferencia, float latitud) {
  return calculoCargas().escribirDiaExtremo(localidad, invierno, verano, longitud, longitudReferencia, latitud);
}

// Hides the result forms without destroying them, so they can be shown again later. Call it before
// the results are replaced, because the compare forms hold on to result objects that would
// otherwise outlive their source. Does nothing while no forms have been created.
void TforVentanaPrincipal::soltarFormulariosResultados() {
  if (!ventanasResultados_) return;
  VentanasResultados& v = *ventanasResultados_;
  for (QWidget* f : std::initializer_list<QWidget*>{v.forResEdificio, v.forResEspacio, v.forResVentana,
                                                    v.forVentanaComparar, v.forVentanaCompararEspacios}) {
    if (!f) continue;
    // A form may sit inside a child window of the work area; both are hidden here, and
    // mostrarFormulario shows both again. Hiding only the form would leave an empty frame on
    // screen.
    if (auto* ventana = qobject_cast<QMdiSubWindow*>(f->parentWidget())) ventana->hide();
    f->hide();
  }
  // The compare forms keep result objects between their clicks.
  if (v.forVentanaComparar) v.forVentanaComparar->soltarResultados();
  if (v.forVentanaCompararEspacios) v.forVentanaCompararEspacios->soltarResultados();
}

bool TforVentanaPrincipal::calcularDemandaCargas() {
  // The results about to be replaced: the forms showing them are hidden
  // until a node of the new tree is shown.
  soltarFormulariosResultados();
  const bool leidos = calculoCargas().calcularDemandaCargas();
  // Only failure releases the button here; on success it stays down because calcularCargas goes on
  // to the peak loads.
  if (!leidos) ponPulsado("btnCalcular", false);
  QApplication::processEvents();
  return leidos;
}

// Second half of the run, reached from calcularCargas only after the demand half has returned
// true.
bool TforVentanaPrincipal::calcularPuntas() {
  const bool calculadas = calculoCargas().calcularPuntas();
  if (!calculadas) {
    ponPulsado("btnCalcular", false);
    return false;
  }
  QApplication::processEvents();
  // The calPunta option decides only whether the results panel is switched to page 1; the method
  // returns true either way once the peak loads are calculated.
  if (Defectos::dameInstancia()->calPunta) {
    forVentanaBlanca->mostrar();
    mostrarPanelResultados(1);
  }
  return true;
}

// Returns true only for a run that finished and was not cancelled. On false, btnCalcularClick
// restores the results it had cleared beforehand, so an early exit must not report success.
bool TforVentanaPrincipal::calcularCargas() {
  mostrarPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnGuardar", "btnComparar", "btnOpciones", "btn3D", "btnResultados"})
    ponPulsado(b, false);
  ponPulsado("btnCalcular", true);
  if (!Edificio::existente()) {
    ponCursorEspera(false);
    return false;
  }
  // Taken before any file is copied or calculated. Being a local of the whole method, it also
  // spans the restoring and rereading after a failure.
  ReservaCalculo reserva(Proyecto::actual().nombre());
  if (!reserva.tomada()) {
    ponPulsado("btnCalcular", false);
    ponCursorEspera(false);
    return false;
  }
  // calculoCargas() also creates entornoCalculo_ if there is none yet, so this line has to come
  // before the uses of *entornoCalculo_ below.
  CalculoCargas calculo = calculoCargas();
  CopiaResultados anteriores;
  // The copy has to be made before the run starts writing, since the failure branch puts these
  // same files back.
  anteriores.guardar(calculo.ficherosResultados());
  std::map<std::string, bool> habilitados;
  for (const char* b : {"btnResultados", "btnPDF"}) habilitados[b] = accion(b)->isEnabled();
  bool hecho = false;
  {
    // The inner block ends the progress object before the outcome is examined. A cancel is still
    // known afterwards, because the environment copies it into its own flag on each advance
    // instead of relying on the progress window.
    ProgresoCalculo progreso(*entornoCalculo_, calculo.etapas());
    // The && skips the peak loads when the demand run fails.
    hecho = calcularDemandaCargas() && calcularPuntas();
  }
  // Cancelling wins over completion: if the user cancels during the last stage and both halves
  // still return true, the new results are discarded all the same.
  if (entornoCalculo_->cancelado() || !hecho) {
    // Cancelled or failed (it has said why): the files and the results as
    // before the calculation.
    anteriores.restaurar();
    CalculoDemanda::retirarParciales();
    // The forms may have been opened on the new results in the meantime, so they let go before
    // releer() works on the restored files.
    soltarFormulariosResultados();
    calculo.releer();
    // A command comes back only if it was enabled before and there are results now. For example,
    // btnPDF enabled earlier but with resultados_ null after the reread ends up disabled.
    for (const auto& [b, h] : habilitados) ponHabilitado(b, h && resultados_);
    ponPulsado("btnCalcular", false);
    ponCursorEspera(false);
    return false;
  }
  if (hecho) {
    forVentanaBlanca->mostrar();
    ponPulsado("btnCalcular", false);
    ponPulsado("btnResultados", true);
    ponHabilitado("btnResultados", true);
    ponHabilitado("btnPDF", true);
    // generarInformesPelmar refuses to write reports until this mark is set, so it is set before
    // the results are opened.
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
    btnResultadosClick();
  }
  ponCursorEspera(false);
  return true;
}

void TforVentanaPrincipal::tvResultadosChange(QStandardItem* nodo) {
  tvResultados->setFocus();
  // The node is null when the tree has no current item, and resultados_ is null when nothing is
  // loaded; both cases leave the display as it is.
  if (resultados_ && nodo) resultados_->mostrarNodo(arbol::nodo(nodo));
}

// --- The pop-up menu of the results tree ---------------------------------------------

namespace {

// A long-lived form in its child window of the work area.
void mostrarFormulario(QWidget* formulario) {
  if (!formulario) return;
  if (auto* ventana = qobject_cast<QMdiSubWindow*>(formulario->parentWidget())) ventana->show();
  formulario->show();
}

}  // namespace

// Meant to run once, after the tree exists: another call would add a second menu and connect the
// tree again. The object names are lookup keys for popupResultadosPopup, which ignores a name it
// cannot find, so a renamed entry would silently stop being shown or hidden.
void TforVentanaPrincipal::crearMenuResultados() {
  popupResultados = new QMenu(this);
  popupResultados->setObjectName("popupResultados");
  const auto elemento = [this](const char* nombre, const char* texto, void (TforVentanaPrincipal::*orden)()) {
    QAction* a = popupResultados->addAction(QString::fromUtf8(texto));
    a->setObjectName(nombre);
    connect(a, &QAction::triggered, this, orden);
    return a;
  };
  // Starts hidden, and popupResultadosPopup does not switch this entry.
  elemento("CompararEspacios1", "Comparar Espacios", &TforVentanaPrincipal::CompararEspacios1Click)->setVisible(false);
  elemento("VisualizarImgenes1", "Visualizar Imágenes", &TforVentanaPrincipal::VisualizarImgenes1Click);
  elemento("Comparar1", "Comparar", &TforVentanaPrincipal::Comparar1Click);
  elemento("VerPlanta1", "Ver Planta", &TforVentanaPrincipal::VerPlanta1Click);
  popupResultados->addSeparator()->setObjectName("N1");
  elemento("btnCrearAgrupacion", "Crear Agrupación de Espacios", &TforVentanaPrincipal::btnCrearAgrupacionClick);
  elemento("btnEliminarAgrupacion", "Eliminar Agrupación de Espacios",
           &TforVentanaPrincipal::btnEliminarAgrupacionClick);
  elemento("btnEditarAgrupacion", "Editar Agrupación de Espacios", &TforVentanaPrincipal::btnEditarAgrupacionClick);

  tvResultados->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tvResultados, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    const QModelIndex i = tvResultados->indexAt(punto);
    // The node under the pointer becomes current first, because the menu commands act on
    // nodoSeleccionado(). A click on empty space keeps the previous node.
    if (i.isValid()) tvResultados->setCurrentIndex(i);
    popupResultadosPopup();
    // popup() returns at once, so the entries' visibility must already be set. The point is in
    // viewport coordinates, hence the mapping through the viewport.
    popupResultados->popup(tvResultados->viewport()->mapToGlobal(punto));
  });
}

QStandardItem* TforVentanaPrincipal::nodoSeleccionado() const {
  const QModelIndex i = tvResultados->currentIndex();
  return i.isValid() ? arbolResultados->itemFromIndex(i) : nullptr;
}

void TforVentanaPrincipal::popupResultadosPopup() {
  QStandardItem* nodo = nodoSeleccionado();
  // With no node selected the entries keep the visibility of the last time the menu opened.
  if (!nodo) return;
  const NodosAgrupaciones::Menu menu = NodosAgrupaciones::menuPara(nodo);
  const auto poner = [this](const char* nombre, bool visible) {
    if (auto* a = popupResultados->findChild<QAction*>(nombre)) a->setVisible(visible);
  };
  poner("N1", menu.separador);
  poner("btnCrearAgrupacion", menu.crear);
  poner("btnEliminarAgrupacion", menu.eliminar);
  poner("btnEditarAgrupacion", menu.editar);
}

void TforVentanaPrincipal::VisualizarImgenes1Click() {
  mostrarFormulario(formulariosResultados()->forVentanaVisualizarFotos);
}

void TforVentanaPrincipal::CompararEspacios1Click() {
  VentanasResultados& v = *formulariosResultados();
  if (!v.forVentanaCompararEspacios) return;
  // The form receives a plain pointer that does not keep the results alive;
  // soltarFormulariosResultados makes it let go before they are replaced. The same holds for
  // Comparar1Click.
  v.forVentanaCompararEspacios->iniciar(*arbolResultados, resultados_.get());
  mostrarFormulario(v.forVentanaCompararEspacios);
}

void TforVentanaPrincipal::Comparar1Click() {
  VentanasResultados& v = *formulariosResultados();
  if (!v.forVentanaComparar) return;
  v.forVentanaComparar->iniciar(*arbolResultados, resultados_.get());
  mostrarFormulario(v.forVentanaComparar);
}

// The hourly results of a floor over its 3D element, a new form each time,
// kept with the main window.
void TforVentanaPrincipal::VerPlanta1Click() {
  if (!resultados_) return;
  auto* video = new TforVentanaVideo(this, *arbolResultados, resultados_.get());
  formularios::mostrarModal(*video);
}

void TforVentanaPrincipal::btnCrearAgrupacionClick() {
  if (resultados_)
    NodosAgrupaciones::crearAgrupacion(agrupaciones(), this, *resultados_, nodoSeleccionado());
}

void TforVentanaPrincipal::btnEditarAgrupacionClick() {
  if (resultados_) NodosAgrupaciones::editarAgrupacion(agrupaciones(), *resultados_, nodoSeleccionado());
}

void TforVentanaPrincipal::btnEliminarAgrupacionClick() {
  // Unlike creating and editing, deleting a group takes no results, so there is no check for them.
  NodosAgrupaciones::eliminarAgrupacion(agrupaciones(), nodoSeleccionado());
}

// --- Reports and the export as a main-edition project ----------------------------------

InformesPelmar TforVentanaPrincipal::informesPelmar() {
  // Assembled afresh for each report, so it points at the building, results and groups current at
  // that moment and should not be stored across a new calculation.
  return InformesPelmar({Edificio::dameInstancia(), &Proyecto::actual().descripcion(), &GestorBD::delProyecto(),
                         resultados_.get(), arbolResultados, &agrupaciones(), formulariosResultados()});
}

void TforVentanaPrincipal::generarInformesPelmar() {
  // Without a calculation marked as done, the error is shown and the results and report commands
  // are switched off as well.
  if (!Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado)) {
    Error::dameInstancia()->mostrarError(58, "");
    habilitarResultados(false);
    return;
  }
  ponCursorEspera(true);
  informesPelmar().generarInformesPelmar();
  ponCursorEspera(false);
}

void TforVentanaPrincipal::generarInformeDemanda() { informesPelmar().generarInformeDemanda(); }
void TforVentanaPrincipal::generarInformePunta() { informesPelmar().generarInformePunta(); }
void TforVentanaPrincipal::escribirEdificioPDF(DocumentoPDF& d) { informesPelmar().escribirEdificioPDF(d); }
void TforVentanaPrincipal::escribirLibreriaPDF(DocumentoPDF& d) { informesPelmar().escribirLibreriaPDF(d); }

void TforVentanaPrincipal::btnExportarVatroClick() { exportarVatro(); }

void TforVentanaPrincipal::exportarVatro() {
  ponCursorEspera(true);
  // Beside the project, as its own save.
  const Proyecto& abierto = Proyecto::actual();
  // Starts in the project's folder, or in the data folder when the project has none yet. No value
  // or an empty path both mean nothing is written.
  const auto elegido = plataforma::dialogos().guardarFichero(
      "Guardar", "Ficheros VATRO (*.cte)|*.CTE",
      abierto.carpeta().empty() ? Directorios::dameInstancia()->dameRutaDatos() : abierto.carpeta(), abierto.nombre());
  if (elegido && !elegido->empty()) {
    std::string ruta = *elegido;
    // Only a missing extension is filled in: "casa" becomes "casa.CTE", while "casa.v2" keeps
    // ".v2" and is written under that name.
    if (std::filesystem::path(ruta).extension().empty()) ruta += ".CTE";
    // The main edition's header and space records, whatever edition runs.
    ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
    if (ficheroProyecto().escribirFicheroBDL(ruta, Version::kVatro)) {
      plataforma::mostrarMensaje("Se ha generado con exito " + std::filesystem::path(ruta).filename().string(),
                                 "Información", plataforma::Icono::Informacion);
    } else {
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    }
  }
  ponCursorEspera(false);
}
