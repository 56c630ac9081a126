#include "results/groups/Agrupaciones.h"

#include <algorithm>
#include <ostream>

#include <QStandardItemModel>

#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "results/ArbolResultados.h"
#include "results/Modal.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/TforVentanaUnionResEspacio.h"

namespace {

constexpr const char* kPalabra = "SPC-UNION";

}  // namespace

UnionResEspacio* Agrupaciones::anadir(std::unique_ptr<UnionResEspacio> grupo) {
  grupos_.push_back(std::move(grupo));
  return grupos_.back().get();
}

namespace {

// The form must not keep a group that goes.
void olvidar(const UnionResEspacio* grupo) {
  if (VentanasResultados* v = ventanasResultados()) v->forResEspacio->olvidarGrupo(grupo);
}

}  // namespace

void Agrupaciones::eliminar(UnionResEspacio* grupo) {
  olvidar(grupo);
  std::erase_if(grupos_, [grupo](const std::unique_ptr<UnionResEspacio>& g) { return g.get() == grupo; });
}

void Agrupaciones::vaciar() {
  for (const auto& g : grupos_) olvidar(g.get());
  grupos_.clear();
}

UnionResEspacio* Agrupaciones::buscar(const std::string& nombre) const {
  for (const auto& g : grupos_)
    if (g->nombre == nombre) return g.get();
  return nullptr;
}

UnionResEspacio* Agrupaciones::grupoDe(const QStandardItem* nodo) {
  if (!nodo) return nullptr;
  return static_cast<UnionResEspacio*>(nodo->data(arbol::kRolGrupo).value<void*>());
}

void Agrupaciones::ponerGrupo(QStandardItem* nodo, UnionResEspacio* grupo) {
  if (nodo) nodo->setData(QVariant::fromValue(static_cast<void*>(grupo)), arbol::kRolGrupo);
}

QStandardItem* Agrupaciones::nodoAgrupaciones(QStandardItemModel& arbol) {
  for (int i = 0; i < arbol.rowCount(); ++i)
    if (esNodoAgrupaciones(arbol.item(i))) return arbol.item(i);
  return nullptr;
}

bool Agrupaciones::esNodoAgrupaciones(const QStandardItem* nodo) {
  return nodo && !nodo->parent() && nodo->text() == Resultados::kNodoAgrupaciones;
}

bool Agrupaciones::esNodoGrupo(const QStandardItem* nodo) { return nodo && esNodoAgrupaciones(nodo->parent()); }

void Agrupaciones::colgar(QStandardItemModel& arbol, ResEdificio& edificio) {
  QStandardItem* raiz = nodoAgrupaciones(arbol);
  if (!raiz) return;
  raiz->removeRows(0, raiz->rowCount());
  for (const auto& g : grupos_) {
    auto* nodo = new QStandardItem(QString::fromStdString(g->nombre));
    nodo->setEditable(false);
    Util::ponIconoNodo(nodo, Resultados::kIconoEspacio);
    ponerGrupo(nodo, g.get());
    raiz->appendRow(nodo);
    g->enlazarMiembros(edificio);
    g->calcularArea();
  }
  calcularPuntas();
}

void Agrupaciones::soltarMiembros() {
  for (const auto& g : grupos_) {
    g->miembros.clear();
    g->ficheroTVActual = g->ficheroTCActual = nullptr;
  }
}

void Agrupaciones::calcularPuntas() {
  for (const auto& g : grupos_)
    if (g->tipoUnion == UnionResEspacio::kMaximoDeLaSuma) {
      g->calcularPuntasTV();
      g->calcularPuntasTC();
    }
}

void Agrupaciones::escribirBDL(std::ostream& salida) const {
  for (const auto& g : grupos_) g->escribirBDL(salida);
}

void Agrupaciones::leerBDL(LeerBDL& lector) {
  for (const std::string& nombre : lector.dameNombres(kPalabra)) {
    bool encontrado = true;
    LeerBDL bloque(lector, kPalabra, nombre, encontrado);
    if (!encontrado || !bloque.tieneTexto()) break;
    auto g = std::make_unique<UnionResEspacio>();
    g->nombre = nombre;
    g->leerBDL(bloque);
    anadir(std::move(g));
  }
}

Agrupaciones::Menu Agrupaciones::menuPara(const QStandardItem* nodo) {
  Menu m;
  if (esNodoAgrupaciones(nodo)) m.separador = m.crear = true;
  else if (esNodoGrupo(nodo)) m.separador = m.editar = m.eliminar = true;
  return m;
}

void Agrupaciones::crearAgrupacion(QWidget* dueno, Resultados& resultados, QStandardItem* seleccionado) {
  if (!esNodoAgrupaciones(seleccionado)) return;
  TforVentanaUnionResEspacio dialogo(dueno, &resultados, *this, seleccionado);
  formularios::mostrarModal(dialogo);
}

void Agrupaciones::editarAgrupacion(Resultados& resultados, QStandardItem* seleccionado) {
  if (!seleccionado) {
    plataforma::mostrarMensaje("Debe seleccionar un nodo del arbol", "Error", plataforma::Icono::Error);
    return;
  }
  UnionResEspacio* g = grupoDe(seleccionado);
  if (!g) return;
  TforVentanaUnionResEspacio dialogo(nullptr, &resultados, *this, seleccionado, g);
  formularios::mostrarModal(dialogo);
}

void Agrupaciones::eliminarAgrupacion(QStandardItem* seleccionado) {
  if (!seleccionado) return;
  if (plataforma::preguntar("¿Desea eliminar la agrupación " + seleccionado->text().toStdString() + " ?",
                            "Confirmación", plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  UnionResEspacio* g = grupoDe(seleccionado);
  if (QStandardItem* padre = seleccionado->parent()) padre->removeRow(seleccionado->row());
  if (g) {
    eliminar(g);
    Cambios::dameInstancia()->ponAtributoLogico("Cambios", true);
  }
}
