#include "dbmanager/VistaAcristalamiento.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/Error.h"
#include "dbmanager/PaginasElemento.h"
#include "dbmanager/TforGestorBD.h"
#include "library/Acristalamiento.h"

VistaAcristalamiento::VistaAcristalamiento(Acristalamiento* a, TforGestorBD* f)
    : acristalamiento(a), formulario(f) {}

int VistaAcristalamiento::mostrar() {
  if (!acristalamiento || !formulario) return 0;
  TforGestorBD& f = *formulario;
  paginas::abrirPagina(f, Acristalamiento::TIPO, *acristalamiento);
  paginas::mostrarNumero(f.edFactorSolarAcr, *acristalamiento, "Factor solar");
  if (!acristalamiento->tieneFactorSolar()) f.edFactorSolarAcr->clear();
  paginas::mostrarNumero(f.edConductanciaAcr, *acristalamiento, "Conductancia");
  // A glazing given by glass code holds the glass's conductance without its
  // surface films, not the glazing's U.
  f.lbConductanciaAcr->setText(QString::fromUtf8(acristalamiento->esPorCodigo()
                                                     ? "Conductancia del vidrio sin películas"
                                                     : "Transmitancia térmica (U)"));
  actualizarFormulario();
  return 0;
}

void VistaAcristalamiento::actualizarFormulario() {
  if (!acristalamiento || !formulario) return;
  TforGestorBD& f = *formulario;
  bool editable = true;
  acristalamiento->dameAtributoLogico("puedeCambiar", editable);
  // A glazing given by glass code takes its values from its code while it
  // has them.
  const bool deSuCodigo = acristalamiento->esPorCodigo() && acristalamiento->tieneFactorSolar();
  paginas::habilitar({f.edNombreAcr}, editable);
  paginas::habilitar({f.edConductanciaAcr}, editable && !deSuCodigo);
  // The solar factor stays open: a glazing that may not change can still
  // receive it.
  paginas::habilitar({f.edFactorSolarAcr}, !deSuCodigo);
  paginas::habilitar({f.btnAceptarAcr}, true);
}

bool VistaAcristalamiento::comprobarFactorSolar() const {
  if (!formulario->edFactorSolarAcr->text().trimmed().isEmpty()) return true;
  Error::dameInstancia()->mostrarMensaje("Introduzca el valor del factor solar", "información");
  return false;
}

bool VistaAcristalamiento::aceptar() {
  if (!acristalamiento || !formulario) return false;
  TforGestorBD& f = *formulario;
  bool editable = true;
  acristalamiento->dameAtributoLogico("puedeCambiar", editable);
  if (!paginas::comprobarNumeros(*acristalamiento, {{editable ? f.edConductanciaAcr : nullptr, "Conductancia"},
                                                    {f.edFactorSolarAcr, "Factor solar"}}))
    return false;
  // A glazing that may not change keeps its name and transmittance.
  bool porValores = false;
  if (editable) {
    paginas::aceptarNombre(*acristalamiento, f.edNombreAcr, f, "El nombre del vidrio es incorrecto.");
    if (f.edConductanciaAcr->isEnabled())
      porValores = paginas::ponerSiEditado(*acristalamiento, "Conductancia", f.edConductanciaAcr);
  }
  acristalamiento->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  if (f.edFactorSolarAcr->isEnabled() && comprobarFactorSolar())
    porValores = paginas::ponerSiEditado(*acristalamiento, "Factor solar", f.edFactorSolarAcr) || porValores;
  // Values typed are the glazing's own, no longer its code's.
  if (porValores) acristalamiento->ponerPorValores();
  return true;
}
