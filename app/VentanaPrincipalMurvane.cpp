// The main window's calculation of the sibling edition and the partial
// loads of its compliance results.
#include <string>
#include <vector>

#include "app/CalculoDemanda.h"
#include "app/CalculoMurvane.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "core/Directorios.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "model/building/Edificio.h"
#include "platform/Ficheros.h"
#include "project/Proyecto.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/forms/compliance/VistaResultadosVatro.h"

bool TforVentanaPrincipal::calcularMurvane() {
  CalculoDemanda c = calculo();
  return CalculoMurvane(c, *entornoCalculo_).calcular();
}

bool TforVentanaPrincipal::cargarResultadosCertificacion() {
  vistaResultadosVM_ = std::make_unique<VistaResultadosVM>(this);
  certificacion::DemandasEdificio demandas;
  if (resultadosVatro_) {
    resultadosVatro_->dameAtributoReal("CalTotal", demandas.calefaccion);
    resultadosVatro_->dameAtributoReal("RefTotal", demandas.refrigeracion);
    resultadosVatro_->dameAtributoReal("CalTotal referencia", demandas.calefaccionReferencia);
    resultadosVatro_->dameAtributoReal("RefTotal referencia", demandas.refrigeracionReferencia);
  }
  vistaResultadosVM_->ponResultados(demandas);
  std::string tipo;
  Edificio::dameInstancia("Edificio")->dameAtributoTexto("Tipo edificio", tipo);
  const bool leido = tipo == "Terciario" ? vistaResultadosVM_->resultadosTerciario(Proyecto::actual().nombre())
                                         : vistaResultadosVM_->resultadosResidencial(Proyecto::actual().nombre());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::CalculadoMurvane, leido);
  if (!leido) vistaResultadosVM_.reset();
  habilitarResultados(leido);
  return leido;
}

bool TforVentanaPrincipal::calcularDemandaObjeto() { return calculo().calcularDemandaObjeto(); }

namespace {

bool hayResultado(const std::string& nombre) {
  return !nombre.empty() &&
         plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaResultados(nombre + ".res")).has_value();
}

}  // namespace

bool TforVentanaPrincipal::cargarResultadosProyecto() {
  ponCursorEspera(true);
  liberarResultados();
  resultadosVatro_ = std::make_unique<ResultadosVatro>();
  vistaResultadosVatro_ =
      std::make_unique<VistaResultadosVatro>(resultadosVatro_.get(), arbolResultadosVatro);
  if (QWidget* formulario = vistaResultadosVatro_->dameFormulario())
    ventanaCumplimiento_ = alojar(formulario);
  const bool leido =
      hayResultado(Proyecto::actual().nombreObjeto()) &&
      resultadosVatro_->leerProyecto(Proyecto::actual().nombreObjeto(), Proyecto::actual().nombre());
  return aceptarResultadosParciales(leido);
}

bool TforVentanaPrincipal::cargarResultadosReferencia() {
  ponCursorEspera(true);
  const bool leido =
      resultadosVatro_ && vistaResultadosVatro_ && hayResultado(Proyecto::actual().nombreReferencia()) &&
      resultadosVatro_->leerReferencia(Proyecto::actual().nombreReferencia(), Proyecto::actual().nombre());
  return aceptarResultadosParciales(leido);
}

bool TforVentanaPrincipal::aceptarResultadosParciales(bool leido) {
  std::vector<std::string> lineas;
  if (vistaResultadosVatro_ && vistaResultadosVatro_->leerLog(Proyecto::actual().nombre(), lineas))
    vistaResultadosVatro_->llenarListas(lineas);
  habilitarResultados(leido);
  resultadosCargados = leido;
  if (leido) {
    forVentanaBlanca->mostrar();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
  }
  ponCursorEspera(false);
  return leido;
}
