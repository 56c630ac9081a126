// The installed forms show the results handed to them.
#include "results/forms/VentanasResultados.h"

#include <QMdiSubWindow>
#include <QWidget>

#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResVentana.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/groups/UnionResEspacio.h"

namespace {

CriterioPunta criterio(const TforResEspacio::Horario& h) {
  return h.rgCriterio->itemIndex() == 0 ? CriterioPunta::local : CriterioPunta::bateria;
}

// A form that lives in a child window of the work area shows and hides
// with it.
QWidget* marcoDe(QWidget* formulario) {
  QWidget* padre = formulario->parentWidget();
  return qobject_cast<QMdiSubWindow*>(padre) ? padre : formulario;
}

}  // namespace

void VentanasResultados::mostrarFormulario(Formulario formulario) {
  QWidget* w = nullptr;
  switch (formulario) {
    case Formulario::edificio: w = forResEdificio; break;
    case Formulario::espacio: w = forResEspacio; break;
    case Formulario::ventana: w = forResVentana; break;
    case Formulario::blanca: w = forVentanaBlanca; break;
  }
  // One node's form at a time: the building's, a space's or a window's
  // form of an earlier node would otherwise stay over the chosen one.
  for (QWidget* otro : {static_cast<QWidget*>(forResEdificio), static_cast<QWidget*>(forResEspacio),
                        static_cast<QWidget*>(forResVentana)})
    if (otro && otro != w) marcoDe(otro)->hide();
  if (!w) return;
  if (w == forVentanaBlanca) {
    w->show();
    return;
  }
  // As the work area's other windows: maximised in its child window.
  QWidget* marco = marcoDe(w);
  if (auto* hija = qobject_cast<QMdiSubWindow*>(marco)) hija->showMaximized();
  else marco->show();
  w->show();
  marco->raise();
}

void VentanasResultados::mostrar(ResEdificio& edificio) { forResEdificio->mostrar(edificio); }
void VentanasResultados::mostrar(ResEspacio& espacio) { forResEspacio->mostrar(espacio); }
void VentanasResultados::mostrar(ResVentana& ventana) { forResVentana->mostrar(ventana); }
void VentanasResultados::mostrar(UnionResEspacio& grupo) { forResEspacio->mostrar(grupo); }

void VentanasResultados::mostrarCargas(ResEspacio& e, bool constante, int mesRef, int mesCal) {
  TforResEspacio& f = *forResEspacio;
  const CargasDias d =
      e.cargasDias(constante, mesRef, mesCal, criterio(f.horario(false, constante)), criterio(f.horario(true, constante)));
  f.mostrarDiasPunta(constante, d.refrigeracion, d.calefaccion, d.exteriorInvierno, d.exteriorVerano, e.puntas,
                     d.conPuntas, e.area);
  if (!constante) f.ajustarEjesHorarios();
  const int local = static_cast<int>(CriterioPunta::local);
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  (constante ? f.mesMaxRefC : f.mesMaxRef) = e.mesPunta[local][static_cast<int>(casoRef)];
  (constante ? f.mesMaxCalC : f.mesMaxCal) = e.mesPunta[local][static_cast<int>(casoCal)];
}

void VentanasResultados::mostrarCargas(UnionResEspacio& g, bool constante, int mesRef, int mesCal) {
  TforResEspacio& f = *forResEspacio;
  const CargasDias d =
      g.cargasDias(constante, mesRef, mesCal, criterio(f.horario(false, constante)), criterio(f.horario(true, constante)));
  PuntaEspacio tablas[2][4];
  g.puntasEspacio(tablas);
  f.mostrarDiasPunta(constante, d.refrigeracion, d.calefaccion, d.exteriorInvierno, d.exteriorVerano, tablas,
                     d.conPuntas, g.area);
  // The sum of the members' own peaks has no hour or month.
  if (g.tipoUnion == UnionResEspacio::kSumaDeMaximos) f.vaciarFechasPunta(constante);
  f.ajustarEjesAlContenido(constante);
  const int local = static_cast<int>(CriterioPunta::local);
  const CasoPunta casoRef = constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV;
  const CasoPunta casoCal = constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV;
  (constante ? f.mesMaxRefC : f.mesMaxRef) = g.puntas[local][static_cast<int>(casoRef)].indiceMes;
  (constante ? f.mesMaxCalC : f.mesMaxCal) = g.puntas[local][static_cast<int>(casoCal)].indiceMes;
}

void VentanasResultados::olvidarGrupo(const UnionResEspacio* grupo) { forResEspacio->olvidarGrupo(grupo); }
