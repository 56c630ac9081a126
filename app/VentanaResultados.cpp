// The main window's results: loading the compliance results of the project
// and checking them against the engine input, the results tree, the report
// command and the report copy.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTreeView>

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "app/CicloProyecto.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaCopiar.h"
#include "app/ReservaCalculo.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Util.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "report/InformeMurvane.h"
#include "report/InformeProyecto.h"
#include "report/PDF.h"
#include "results/forms/ModeloArbol.h"
#include "results/Resultados.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/groups/Agrupaciones.h"
#include "results/codes/inspector.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/compliance/ResultadosVatro.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "results/forms/compliance/VistaResultadosVatro.h"

namespace {

unsigned char edicion() { return Version::dameInstancia()->dameVersion(); }
unsigned char idioma() { return Idioma::dameInstancia()->dameIdioma(); }

constexpr const char* kInformacion = "Información";
constexpr int kCarpetaAbierta = 7;
constexpr int kCarpetaCerrada = 8;

void informar(const std::string& texto) {
  plataforma::mostrarMensaje(texto, kInformacion, plataforma::Icono::Informacion);
}

}  // namespace

void TforVentanaPrincipal::conectarResultados() {
  crearMenuResultados();
  connect(accion("btnResultados"), &QAction::triggered, this, [this] { btnResultadosClick(); });
  connect(accion("btnPDF"), &QAction::triggered, this, [this] { btnPDFClick(); });
  connect(accion("btnGrabarDiscos"), &QAction::triggered, this, [this] { btnGrabarDiscosClick(); });
  connect(accion("btnExportarVatro"), &QAction::triggered, this, [this] { btnExportarVatroClick(); });
  connect(accion("btnExportar"), &QAction::triggered, this, [this] { btnExportarClick(); });
  connect(tvResultados->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { tvResultadosChange(arbolResultados->itemFromIndex(i)); });
  connect(tvResultadosVatro->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { tvResultadosVatroChange(arbolResultadosVatro->itemFromIndex(i)); });
  connect(tvResultadosVatro, &QTreeView::collapsed, this,
          [this](const QModelIndex& i) { tvResultadosVatroCollapsed(arbolResultadosVatro->itemFromIndex(i)); });
  connect(tvResultadosVatro, &QTreeView::expanded, this,
          [this](const QModelIndex& i) { tvResultadosVatroExpanded(arbolResultadosVatro->itemFromIndex(i)); });
}

void TforVentanaPrincipal::liberarResultados() {
  arbolResultadosVatro->clear();
  vistaResultadosVatro_.reset();
  resultadosVatro_.reset();
  delete ventanaCumplimiento_;
  ventanaCumplimiento_ = nullptr;
}

void TforVentanaPrincipal::activarGrabarDiscos(bool activar) { ponHabilitado("btnGrabarDiscos", activar); }

std::string TforVentanaPrincipal::resultadoQueFalta() {
  const Directorios* dir = Directorios::dameInstancia();
  for (const std::string& n : {Proyecto::actual().nombreObjeto(), Proyecto::actual().nombreReferencia()}) {
    if (n.empty() || !plataforma::buscarFichero(dir->dameRutaResultados(n + ".res"))) return n + ".res";
  }
  return {};
}

bool TforVentanaPrincipal::cargarResultados(bool trasCalculo) {
  ponCursorEspera(true);
  liberarResultados();
  resultadosVatro_ = std::make_unique<ResultadosVatro>();
  vistaResultadosVatro_ = std::make_unique<VistaResultadosVatro>(resultadosVatro_.get(), arbolResultadosVatro);
  const bool chile = idioma() == Idioma::kChileno;
  // The building's form lives in a child window of the work area.
  QWidget* formulario = chile ? static_cast<QWidget*>(vistaResultadosVatro_->dameFormularioChile())
                              : static_cast<QWidget*>(vistaResultadosVatro_->dameFormulario());
  if (formulario) {
    ventanaCumplimiento_ = alojar(formulario);
  }

  const Directorios* dir = Directorios::dameInstancia();
  const std::string falta = resultadoQueFalta();
  bool leido = false;
  if (falta.empty()) {
    leido = resultadosVatro_->leer(Proyecto::actual().nombreObjeto(), Proyecto::actual().nombreReferencia(),
                                   Proyecto::actual().nombre());
    std::vector<std::string> lineas;
    if (vistaResultadosVatro_->leerLog(Proyecto::actual().nombre(), lineas)) {
      chile ? vistaResultadosVatro_->llenarListasChile(lineas) : vistaResultadosVatro_->llenarListas(lineas);
    } else {
      chile ? vistaResultadosVatro_->ocultarListasChile() : vistaResultadosVatro_->ocultarListas();
    }
  }
  if (!leido) {
    habilitarResultados(false);
    resultadosCargados = false;
    ponCursorEspera(false);
    // A failed reading has said so itself; a missing file is said here.
    if (trasCalculo && !falta.empty())
      informar("No se encuentra el fichero de resultados " + falta + ".");
    return false;
  }

  std::vector<std::string> noCoinciden;
  if (!chile) {
    // The results must be the pair calculated from the engine input of the
    // project as it is.
    const auto entrada = plataforma::buscarFichero(dir->dameRutaDatos("NewBDL.inp"));
    noCoinciden =
        resultadosQueNoCoinciden({Proyecto::actual().nombreObjeto(), Proyecto::actual().nombreReferencia()},
                                 entrada ? entrada->string() : dir->dameRutaDatos("NewBDL.inp"));
  }
  const auto aceptar = [this] {
    forVentanaBlanca->mostrar();
    habilitarResultados(true);
    resultadosCargados = true;
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
  };
  switch (edicion()) {
    case Version::kVatro:
    case Version::kEdicion2:
      if (chile || noCoinciden.empty()) {
        aceptar();
      } else {
        // Refused results keep nothing that could show a verdict or make a
        // report.
        liberarResultados();
        habilitarResultados(false);
        resultadosCargados = false;
        informar("Los resultados no corresponden al proyecto: " +
                 (noCoinciden.size() == 1 ? noCoinciden[0] + " no coincide con su código"
                                          : noCoinciden[0] + " y " + noCoinciden[1] + " no coinciden con sus códigos") +
                 ". Debe volver a calcular el proyecto.");
      }
      break;
    case Version::kMurvaneRux:
      aceptar();
      cargarResultadosCertificacion();
      break;
    default:
      break;
  }
  ponCursorEspera(false);
  return leido;
}

void TforVentanaPrincipal::mostrarResultadosProyecto() {
  if (!Version::comoPrincipal(edicion())) return;
  FicheroProyecto* fichero = ciclo_->ficheroProyecto();
  if (!fichero) return;
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  marcarUtilizados();
  // The project's results are checked against the engine input of the
  // project as it was opened.  Without results there is nothing to check:
  // the input is left as it is, and a calculation writes it anew.  While
  // another program calculates in the installation its input and results
  // are its own: they are neither written nor read (it says so).
  ReservaCalculo reserva(Proyecto::actual().nombre());
  if (!reserva.tomada()) return;
  if (resultadoQueFalta().empty() &&
      !fichero->escribirFicheroBDL(Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp"), Version::kVatro))
    return;
  if (cargarResultados() && resultadosCargados) {
    mostrarPanelResultados(1);
    vistaResultadosVatro_->llenarArbol();
    QStandardItem* primero = arbolResultadosVatro->item(0);
    if (primero) tvResultadosVatro->setCurrentIndex(primero->index());
    vistaResultadosVatro_->mostrarNodo(primero);
  }
}

void TforVentanaPrincipal::btnResultadosClick() {
  const bool recienLeidos = std::exchange(resultadosRecienLeidos_, false);
  // The command's own press is drawn first; right after "Calcular" read the
  // results the window is drawn once, with them.
  if (!recienLeidos) QApplication::processEvents();
  levantarBotones();
  if (ventanas_.vista3D->creandoCubiertas()) {
    informar("Debe terminar la creación de Elementos Singulares,\n antes de salir de la visualización 3D");
    return;
  }
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();
  Cambios* cambios = Cambios::dameInstancia();
  if (!cambios->dameEstado(Cambios::Marca::Calculado)) {
    Error::dameInstancia()->mostrarError(58, "");
    habilitarResultados(false);
    return;
  }
  mostrarPanelResultados(0);
  forVentanaBlanca->mostrar();
  switch (edicion()) {
    case Version::kVatro:
    case Version::kEdicion2:
      if (resultadosCargados && !recienLeidos) cargarResultados();
      if (resultadosCargados) {
        mostrarPanelResultados(1);
        divisor->setSizes({Panel1->width() + 2, std::max(0, width() - Panel1->width() - 2)});
        vistaResultadosVatro_->llenarArbol();
        QStandardItem* primero = arbolResultadosVatro->item(0);
        if (primero) tvResultadosVatro->setCurrentIndex(primero->index());
        vistaResultadosVatro_->mostrarNodo(primero);
        habilitarResultados(true);
      } else {
        mostrarPanelResultados(0);
      }
      break;
    case Version::kPelmar:
      // The groups read with the project hang under the tree once, linked
      // to the space results.
      if (resultados_ && resultados_->dameEdificio())
        NodosAgrupaciones::colgar(agrupaciones(), *arbolResultados, *resultados_->dameEdificio());
      mostrarPanelResultados(1);
      break;
    case Version::kMurvaneRux:
      if (!cambios->dameEstado(Cambios::Marca::CalculadoMurvane)) {
        Error::dameInstancia()->mostrarError(58, "");
        return;
      }
      // Without certification results the commands that show them are
      // disabled.
      if (vistaResultadosVM_) {
        vistaResultadosVM_->mostrar();
      } else {
        ponHabilitado("btnResultados", false);
        ponHabilitado("btnPDF", false);
      }
      break;
    default:
      break;
  }
}

void TforVentanaPrincipal::tvResultadosVatroChange(QStandardItem* nodo) {
  if (vistaResultadosVatro_ && nodo) vistaResultadosVatro_->mostrarNodo(nodo);
}

void TforVentanaPrincipal::tvResultadosVatroCollapsed(QStandardItem* nodo) {
  if (nodo && arbol::dameIcono(nodo) == kCarpetaAbierta) Util::ponIconoNodo(nodo, kCarpetaCerrada);
}

void TforVentanaPrincipal::tvResultadosVatroExpanded(QStandardItem* nodo) {
  if (nodo && arbol::dameIcono(nodo) == kCarpetaCerrada) Util::ponIconoNodo(nodo, kCarpetaAbierta);
}

void TforVentanaPrincipal::btnPDFClick() {
  levantarBotones();
  switch (edicion()) {
    case Version::kVatro:
    case Version::kEdicion2:
      generarInformeCumplimiento();
      break;
    case Version::kPelmar:
      generarInformesPelmar();
      break;
    case Version::kMurvaneRux:
      generarInformeMurvane();
      break;
    default:
      // The reports of the other editions are not part of the program.
      break;
  }
}

void TforVentanaPrincipal::generarInformeCumplimiento() {
  if (!Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado)) {
    Error::dameInstancia()->mostrarError(58, "");
    habilitarResultados(false);
    return;
  }
  if (!resultadosVatro_ || !vistaResultadosVatro_) return;
  ponCursorEspera(true);
  activarGrabarDiscos(false);
  const std::string codigo =
      Directorios::dameInstancia()->dameRutaDocumentos(Proyecto::actual().nombre() + ".CLC");
  // An earlier code file never stays beside a new report.  The documents
  // folder is made when the installation has none yet.
  if (InformeProyecto::nombreValido(Proyecto::actual().nombre())) {
    std::error_code e;
    std::filesystem::create_directories(plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaDocumentos()), e);
    if (auto viejo = plataforma::buscarFichero(codigo)) std::filesystem::remove(*viejo, e);
  }
  FicheroProyecto* fichero = ciclo_->ficheroProyecto();
  if (!fichero) fichero = ficheroPropio_.get();
  InformeProyecto informe(ModeloInforme{Edificio::dameInstancia(), &Proyecto::actual().descripcion(),
                                        GestorBD::existenteDelProyecto(), &Proyecto::actual().puentes()});
  if (informe.escribir(Proyecto::actual().nombre(), *resultadosVatro_, vistaResultadosVatro_->veredicto())) {
    // The code is taken from the report as it was written, and the copy
    // window checks the report against it.
    inspectorPDF inspector;
    inspector.calcularCodigo(informe.ruta());
    const bool conCodigo = inspector.escribirCodigo(codigo);
    informe.abrir();
    if (conCodigo)
      activarGrabarDiscos(true);
    else
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero,
                                           Proyecto::actual().nombre() + ".CLC");
  }
  ponCursorEspera(false);
}

void TforVentanaPrincipal::generarInformeMurvane() {
  // The certification rates the building's demand: a change of the building
  // makes it as out of date as a change of its systems.
  Cambios* cambios = Cambios::dameInstancia();
  if (!cambios->dameEstado(Cambios::Marca::CalculadoMurvane) || !cambios->dameEstado(Cambios::Marca::Calculado) || !vistaResultadosVM_) {
    Error::dameInstancia()->mostrarError(58, "");
    habilitarResultados(false);
    return;
  }
  // The chart shows the current results.
  vistaResultadosVM_->rellenar();
  ponCursorEspera(true);
  std::error_code e;
  std::filesystem::create_directories(plataforma::rutaLocal(Directorios::dameInstancia()->dameRutaDocumentos()), e);
  // The sibling report has no thermal-bridge section.
  InformeMurvane informe(ModeloInforme{Edificio::dameInstancia(), &Proyecto::actual().descripcion(),
                                       GestorBD::existenteDelProyecto(), nullptr});
  const bool escrito = informe.escribir(
      Proyecto::actual().nombre(),
      [this](const std::string& nombre) { return vistaResultadosVM_->guardarGrafico(nombre); },
      vistaResultadosVM_->dameCalificacion().avisos);
  ponCursorEspera(false);
  if (escrito) informe.abrir();
}

void TforVentanaPrincipal::btnGrabarDiscosClick() {
  levantarBotones();
  TforVentanaCopiar copia(this, Proyecto::actual().nombre());
  if (mostrarModal)
    mostrarModal(copia);
  else
    copia.exec();
}
