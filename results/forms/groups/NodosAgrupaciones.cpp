#include "results/forms/groups/NodosAgrupaciones.h"

#include <QStandardItemModel>

#include "core/Cambios.h"
#include "platform/Avisos.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "platform/qt/Modal.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/groups/TforVentanaUnionResEspacio.h"
#include "results/groups/Agrupaciones.h"

UnionResEspacio* NodosAgrupaciones::grupoDe(const QStandardItem* nodo) {
  if (!nodo) return nullptr;
  return static_cast<UnionResEspacio*>(nodo->data(arbol::kRolGrupo).value<void*>());
}

void NodosAgrupaciones::ponerGrupo(QStandardItem* nodo, UnionResEspacio* grupo) {
  if (nodo) nodo->setData(QVariant::fromValue(static_cast<void*>(grupo)), arbol::kRolGrupo);
}

QStandardItem* NodosAgrupaciones::nodoAgrupaciones(QStandardItemModel& arbol) {
  for (int i = 0; i < arbol.rowCount(); ++i)
    if (esNodoAgrupaciones(arbol.item(i))) return arbol.item(i);
  return nullptr;
}

bool NodosAgrupaciones::esNodoAgrupaciones(const QStandardItem* nodo) {
  return nodo && !nodo->parent() && nodo->text() == Resultados::kNodoAgrupaciones;
}

bool NodosAgrupaciones::esNodoGrupo(const QStandardItem* nodo) { return nodo && esNodoAgrupaciones(nodo->parent()); }

void NodosAgrupaciones::colgarNodos(const Agrupaciones& agrupaciones, QStandardItemModel& arbol) {
  QStandardItem* raiz = nodoAgrupaciones(arbol);
  if (!raiz) return;
  raiz->removeRows(0, raiz->rowCount());
  for (const auto& g : agrupaciones.grupos()) {
    auto* nodo = new QStandardItem(QString::fromStdString(g->nombre));
    nodo->setEditable(false);
    Util::ponIconoNodo(nodo, Resultados::kIconoEspacio);
    ponerGrupo(nodo, g);
    raiz->appendRow(nodo);
  }
}

void NodosAgrupaciones::colgar(Agrupaciones& agrupaciones, QStandardItemModel& arbol, ResEdificio& edificio) {
  if (!nodoAgrupaciones(arbol)) return;
  colgarNodos(agrupaciones, arbol);
  agrupaciones.enlazar(edificio);
}

NodosAgrupaciones::Menu NodosAgrupaciones::menuPara(const QStandardItem* nodo) {
  Menu m;
  if (esNodoAgrupaciones(nodo)) m.separador = m.crear = true;
  else if (esNodoGrupo(nodo)) m.separador = m.editar = m.eliminar = true;
  return m;
}

void NodosAgrupaciones::crearAgrupacion(Agrupaciones& agrupaciones, QWidget* dueno, Resultados& resultados,
                                        QStandardItem* seleccionado) {
  if (!esNodoAgrupaciones(seleccionado)) return;
  TforVentanaUnionResEspacio dialogo(dueno, &resultados, agrupaciones, seleccionado);
  formularios::mostrarModal(dialogo);
}

void NodosAgrupaciones::editarAgrupacion(Agrupaciones& agrupaciones, Resultados& resultados,
                                         QStandardItem* seleccionado) {
  if (!seleccionado) {
    plataforma::mostrarMensaje("Debe seleccionar un nodo del arbol", "Error", plataforma::Icono::Error);
    return;
  }
  UnionResEspacio* g = grupoDe(seleccionado);
  if (!g) return;
  TforVentanaUnionResEspacio dialogo(nullptr, &resultados, agrupaciones, seleccionado, g);
  formularios::mostrarModal(dialogo);
}

void NodosAgrupaciones::eliminarAgrupacion(Agrupaciones& agrupaciones, QStandardItem* seleccionado) {
  if (!seleccionado) return;
  if (plataforma::preguntar("¿Desea eliminar la agrupación " + seleccionado->text().toStdString() + " ?",
                            "Confirmación", plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  UnionResEspacio* g = grupoDe(seleccionado);
  if (QStandardItem* padre = seleccionado->parent()) padre->removeRow(seleccionado->row());
  if (g) {
    agrupaciones.eliminar(g);
    Cambios::dameInstancia()->marcarSinRecalcular();
  }
}
