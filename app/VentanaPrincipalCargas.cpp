// The main window's calculation in the peak-load edition: the demand run,
// the peak-load runs of the design levels and the results tree.
#include <QApplication>
#include <QSplitter>
#include <QTreeView>

#include "app/CalculoCargas.h"
#include "app/FicheroProyecto.h"
#include "app/VentanaBlanca.h"
#include "app/VentanaPrincipal.h"
#include "core/Cambios.h"
#include "model/Defectos.h"
#include "model/Edificio.h"
#include "results/Resultados.h"

bool TforVentanaPrincipal::escribirEntradaCargas(int horas) { return ficheroProyecto().escribirEntradaCargas(horas); }

bool TforVentanaPrincipal::escribirDiaExtremo(const std::string& localidad, float invierno, float verano,
                                               float longitud, float longitudReferencia, float latitud) {
  return calculoCargas().escribirDiaExtremo(localidad, invierno, verano, longitud, longitudReferencia, latitud);
}

bool TforVentanaPrincipal::calcularDemandaCargas() {
  const bool leidos = calculoCargas().calcularDemandaCargas();
  if (!leidos) ponPulsado("btnCalcular", false);
  QApplication::processEvents();
  return leidos;
}

bool TforVentanaPrincipal::calcularPuntas() {
  const bool calculadas = calculoCargas().calcularPuntas();
  if (!calculadas) {
    ponPulsado("btnCalcular", false);
    return false;
  }
  QApplication::processEvents();
  if (Defectos::dameInstancia()->calPunta) {
    forVentanaBlanca->mostrar();
    mostrarPanelResultados(1);
  }
  return true;
}

void TforVentanaPrincipal::calcularCargas() {
  mostrarPanelResultados(0);
  for (const char* b : {"btnNuevo", "btnGuardar", "btnComparar", "btnOpciones", "btn3D", "btnResultados"})
    ponPulsado(b, false);
  ponPulsado("btnCalcular", true);
  if (!Edificio::existente()) {
    ponCursorEspera(false);
    return;
  }
  if (calcularDemandaCargas() && calcularPuntas()) {
    forVentanaBlanca->mostrar();
    ponPulsado("btnCalcular", false);
    ponPulsado("btnResultados", true);
    ponHabilitado("btnResultados", true);
    ponHabilitado("btnPDF", true);
    Cambios::dameInstancia()->ponAtributoLogico("Calculado", true);
    btnResultadosClick();
  }
  ponCursorEspera(false);
}

void TforVentanaPrincipal::tvResultadosChange(QStandardItem* nodo) {
  tvResultados->setFocus();
  if (resultados_ && nodo) resultados_->mostrarNodo(nodo);
}
