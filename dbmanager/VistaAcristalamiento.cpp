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
  actualizarFormulario();
  return 0;
}

void VistaAcristalamiento::actualizarFormulario() {
  if (!acristalamiento || !formulario) return;
  TforGestorBD& f = *formulario;
  bool editable = true;
  acristalamiento->dameAtributoLogico("puedeCambiar", editable);
  paginas::habilitar({f.edNombreAcr, f.edConductanciaAcr}, editable);
  // The solar factor stays open: a glazing that may not change can still
  // receive it.
  paginas::habilitar({f.edFactorSolarAcr, f.btnAceptarAcr}, true);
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
  if (editable) {
    paginas::aceptarNombre(*acristalamiento, f.edNombreAcr, f, "El nombre del vidrio es incorrecto.");
    acristalamiento->ponAtributoTexto("Conductancia", paginas::numero(f.edConductanciaAcr));
  }
  acristalamiento->ponAtributoTexto("Grupo", paginas::grupoSeleccionado(f));
  if (comprobarFactorSolar()) acristalamiento->ponAtributoTexto("Factor solar", paginas::numero(f.edFactorSolarAcr));
  return true;
}
