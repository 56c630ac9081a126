// The main window's calculate command over the demand run.
#include <QAction>
#include <QApplication>

#include <map>
#include <memory>

#include "app/CalculoCargas.h"
#include "app/CalculoDemanda.h"
#include "app/CalculoMurvane.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "app/CicloProyecto.h"
#include "app/CodigosInstalacion.h"
#include "app/Ediciones.h"
#include "app/SelloProyecto.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaCalculo.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "model/building/Edificio.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"

namespace {

// What the run asks of the window: the results commands, and the window
// of the calculation in progress over it.
class EntornoVentana : public EntornoCalculo {
 public:
  explicit EntornoVentana(TforVentanaPrincipal& v) : ventana_(v) {}
  void habilitarResultados(bool h) override { ventana_.habilitarResultados(h); }

  void empezarCalculo(const std::vector<std::string>& etapas) override {
    cancelado_ = false;
    progreso_ = std::make_unique<TforVentanaCalculo>(&ventana_, etapas);
    progreso_->show();
    QApplication::processEvents();
  }
  void avanzar(int etapa, int posicion, const std::string& texto) override {
    if (!progreso_) return;
    progreso_->avanzar(etapa, posicion, texto);
    if (ventana_.alAvanzarCalculo) ventana_.alAvanzarCalculo(*progreso_);
    // The window repaints and its "Cancelar" is heard; the main window
    // takes no input while it shows.
    QApplication::processEvents();
    cancelado_ = cancelado_ || progreso_->cancelado();
  }
  void terminarCalculo() override { progreso_.reset(); }
  bool cargarResultados() override { return ventana_.cargarResultados(true); }
  bool cargarResultadosProyecto() override { return ventana_.cargarResultadosProyecto(); }
  bool cargarResultadosReferencia() override { return ventana_.cargarResultadosReferencia(); }
  bool cancelado() const override { return cancelado_ || (progreso_ && progreso_->cancelado()); }

 private:
  TforVentanaPrincipal& ventana_;
  std::unique_ptr<TforVentanaCalculo> progreso_;
  bool cancelado_ = false;
};

}  // namespace

FicheroProyecto& TforVentanaPrincipal::ficheroProyecto() {
  if (FicheroProyecto* fichero = ciclo_->ficheroProyecto()) return *fichero;
  if (!ficheroPropio_) ficheroPropio_ = std::make_unique<FicheroProyecto>(sellarFicheroProyecto);
  return *ficheroPropio_;
}

CalculoDemanda TforVentanaPrincipal::calculo() {
  if (!entornoCalculo_) entornoCalculo_ = std::make_unique<EntornoVentana>(*this);
  return CalculoDemanda(Proyecto::actual(), ficheroProyecto(), *codigos_, *entornoCalculo_);
}

CalculoCargas TforVentanaPrincipal::calculoCargas() {
  if (!entornoCalculo_) entornoCalculo_ = std::make_unique<EntornoVentana>(*this);
  return CalculoCargas(ficheroProyecto(), *codigos_, *entornoCalculo_, resultados_, arbolResultados);
}

bool TforVentanaPrincipal::calcularDemanda() { return calculo().calcularDemanda(); }
bool TforVentanaPrincipal::calcularReferencia() { return calculo().calcularReferencia(); }
bool TforVentanaPrincipal::calcularReferenciaChile() { return calculo().calcularReferenciaChile(); }

void TforVentanaPrincipal::habilitarResultados(bool habilitado) {
  ponHabilitado("btnResultados", habilitado);
  habilitarInforme(habilitado);
}

void TforVentanaPrincipal::habilitarInforme(bool habilitado) {
  ponHabilitado("btnPDF", habilitado);
  ponHabilitado("btnGrabarDiscos",
                Idioma::dameInstancia()->dameIdioma() != Idioma::kChileno && habilitado && hayInformeConCodigo());
}

bool TforVentanaPrincipal::hayInformeConCodigo() const {
  const Directorios* d = Directorios::dameInstancia();
  return !Proyecto::actual().nombre().empty() &&
         plataforma::buscarFichero(d->dameRutaDocumentos(Proyecto::actual().nombre() + ".pdf")) &&
         plataforma::buscarFichero(d->dameRutaDocumentos(Proyecto::actual().nombre() + ".CLC"));
}

void TforVentanaPrincipal::mnuCalculoClick() {
  if (calcularDemanda()) Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
}

void TforVentanaPrincipal::btnCalcularClick() {
  QApplication::processEvents();
  levantarBotones();
  ponCursorEspera(true);
  if (ventanas_.vista3D->arbolAbierto()) ventanas_.vista3D->cerrarArbol();

  // Refused while another program calculates in the installation, before
  // anything of it changes.
  CalculoDemanda c = calculo();
  if (!c.borrarResultadosAnteriores()) {
    ponPulsado("btnCalcular", false);
    ponCursorEspera(false);
    return;
  }
  if (GestorBD* libreria = GestorBD::existenteDelProyecto()) libreria->limpiarUtilizados();
  Edificio::dameInstancia()->marcarUtilizados();
  if (auto* anuales = bdHorariosAnuales::existente(bdLibreria::kPrograma)) anuales->limpiarUtilizados();

  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  if (edicion == Version::kPelmar) {
    // What the clearing above removed comes back with the edition's own.
    if (!calcularCargas()) c.restaurarResultados();
  } else if (edicion == Version::kMurvaneRux) {
    if (CalculoMurvane(c, *entornoCalculo_).calcular() && cargarResultadosCertificacion()) {
      vistaResultadosVM_->mostrar();
      forVentanaBlanca->mostrar();
    } else if (Cambios::dameInstancia()->dameEstado(Cambios::Marca::CalculadoMurvane)) {
      // A failed calculation put the earlier certification's files back:
      // the window shows them again, as after opening the project.
      cargarResultados(false);
    } else {
      habilitarResultados(false);
    }
  } else if (Version::comoPrincipal(edicion) && Idioma::dameInstancia()->dameIdioma() != Idioma::kIngles) {
    // A cancelled or failed calculation leaves the commands as they were,
    // with the results they lead to.
    std::map<std::string, bool> habilitados;
    for (const char* b : {"btnResultados", "btnPDF", "btnGrabarDiscos"}) habilitados[b] = accion(b)->isEnabled();
    if (c.calcularDemanda()) {
      Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
      forVentanaBlanca->mostrar();
      ponPulsado("btnCalcular", false);
      ponPulsado("btnResultados", true);
      ponHabilitado("btnResultados", true);
      ponHabilitado("btnPDF", true);
      resultadosRecienLeidos_ = cargarResultados(true);
      btnResultadosClick();
    }
    // A failed run has shown its failure (the error list of a faulty
    // element among them) already.
    if (c.cancelado() || c.restaurado())
      for (const auto& [b, h] : habilitados) ponHabilitado(b, h);
  } else if (Version::comoPrincipal(edicion)) {
    // English has no localities or weather of its own: it says so rather
    // than do nothing.
    plataforma::mostrarMensaje("Nothing is calculated in English: it has no localities or weather of its own. "
                               "Set IDIOMA = 0 (Spanish) or IDIOMA = 2 (Chilean Spanish) in " +
                                   Directorios::dameInstancia()->dameCarpetaPrograma() +
                                   "config.ini and start the program again.\n",
                               "Information", plataforma::Icono::Informacion);
  } else {
    // An edition without a calculation of its own says so rather than do
    // nothing.
    plataforma::mostrarMensaje(ediciones::sinCalculo(edicion, Directorios::dameInstancia()->dameCarpetaPrograma()),
                               "Información", plataforma::Icono::Informacion);
  }
  ponPulsado("btnCalcular", false);
  ponCursorEspera(false);
}
