#include "results/forms/ModeloArbol.h"

#include <QStandardItemModel>

#include "results/ResEdificio.h"
#include "results/ResVentana.h"
#include "results/Resultados.h"
#include "results/forms/groups/NodosAgrupaciones.h"

namespace {

QStandardItem* nuevoNodo(const std::string& texto, int icono) {
  auto* nodo = new QStandardItem(QString::fromStdString(texto));
  nodo->setEditable(false);
  Util::ponIconoNodo(nodo, icono);
  return nodo;
}

}  // namespace

NodoResultados arbol::nodo(const QStandardItem* nodo) {
  NodoResultados n;
  for (const QStandardItem* p = nodo; p; p = p->parent())
    n.ruta.insert(n.ruta.begin(), NodoResultados::Paso{p->row(), p->text().toStdString()});
  n.grupo = NodosAgrupaciones::grupoDe(nodo);
  return n;
}

void ModeloArbolResultados::construir(ResEdificio& edificio, const Agrupaciones* agrupaciones) {
  if (!modelo_) return;
  QStandardItem* raiz = nuevoNodo(Resultados::kNodoEdificio, Resultados::kIconoEdificio);
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio.dameHijo(p);
    QStandardItem* nodoPlanta = nuevoNodo(planta->dameNombre(), Resultados::kIconoPlanta);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e)
      nodoPlanta->appendRow(nuevoNodo(planta->dameHijo(e)->dameNombre(), Resultados::kIconoEspacio));
    raiz->appendRow(nodoPlanta);
  }
  modelo_->appendRow(raiz);
  modelo_->appendRow(nuevoNodo(Resultados::kNodoAgrupaciones, Resultados::kIconoAgrupaciones));
  if (agrupaciones) NodosAgrupaciones::colgarNodos(*agrupaciones, *modelo_);
}

void ModeloArbolResultados::anadirVentana(int planta, int espacio, const ResVentana& ventana) {
  if (!modelo_) return;
  QStandardItem* raiz = nullptr;
  for (int i = 0; i < modelo_->rowCount() && !raiz; ++i)
    if (modelo_->item(i)->text() == Resultados::kNodoEdificio) raiz = modelo_->item(i);
  QStandardItem* nodoPlanta = raiz ? raiz->child(planta) : nullptr;
  QStandardItem* nodoEspacio = nodoPlanta ? nodoPlanta->child(espacio) : nullptr;
  if (nodoEspacio) nodoEspacio->appendRow(nuevoNodo(ventana.dameNombre(), Resultados::kIconoVentana));
}
