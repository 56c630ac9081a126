#include "results/Resultados.h"

#include <vector>

#include <QStandardItemModel>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/Version.h"
#include "results/ArbolResultados.h"
#include "results/LecturaPlantas.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"

FormulariosResultados& FormulariosResultados::dameInstancia() {
  static FormulariosResultados formularios;
  return formularios;
}

void Resultados::registrar() {
  FabricaObjetos::registrarResultado(ResPlanta::kTipo, [](const std::string& n) {
    return std::make_unique<ResPlanta>(n);
  });
  FabricaObjetos::registrarResultado(ResEspacio::kTipo, [](const std::string& n) {
    return std::make_unique<ResEspacio>(n);
  });
}

Resultados::Resultados(QStandardItemModel* a)
    : edificio(std::make_unique<ResEdificio>("Hola")), arbol(a) {}

Resultados::~Resultados() = default;

namespace {

int nivel(const QStandardItem* nodo) {
  int n = 0;
  for (const QStandardItem* p = nodo->parent(); p; p = p->parent()) ++n;
  return n;
}

// The child of the container that a node of the tree names: the one at the
// node's row when it bears the node's name (nodes are built in child order),
// else the first child of that name.
ObjetoBase* hijoDe(ObjetoBase* padre, const QStandardItem* nodo) {
  if (!padre) return nullptr;
  const std::string nombre = nodo->text().toStdString();
  const int n = padre->dameNumeroHijos();
  if (nodo->row() < n && padre->dameHijo(nodo->row())->esNombre(nombre)) return padre->dameHijo(nodo->row());
  for (int i = 0; i < n; ++i)
    if (padre->dameHijo(i)->esNombre(nombre)) return padre->dameHijo(i);
  return nullptr;
}

QStandardItem* nuevoNodo(const std::string& texto, int icono, QWidget* formulario) {
  auto* nodo = new QStandardItem(QString::fromStdString(texto));
  nodo->setEditable(false);
  Util::ponIconoNodo(nodo, icono);
  arbol::ponFormulario(nodo, formulario);
  return nodo;
}

} // namespace

std::unique_ptr<ResEdificio> Resultados::leerFichero(const std::string& ruta, const std::string& proyecto) {
  LectorResultados f;
  if (!LectorResultados::abrir(ruta, f)) return nullptr;
  auto ed = std::make_unique<ResEdificio>(proyecto);
  int indice = 0;
  if (!lectura::leerPlantas<ResPlanta, ResEspacio>(f, *ed, ResPlanta::kTipo, ResEspacio::kTipo, [&](ResEspacio& e) {
        e.indiceEspacio = indice++;
        return e.leerDesglose(f);
      }))
    return nullptr;
  if (!ed->leerEdificio(f)) return nullptr;
  // The building's table lists every space of the floors once.
  const std::vector<ResEspacio*> espacios = lectura::espacios<ResEspacio>(*ed);
  if (ed->numEspacios != static_cast<int>(espacios.size())) return nullptr;
  if (!f.saltarVacia() || !f.saltarTitulo("Calefacción mensual por zonas")) return nullptr;
  for (ResEspacio* e : espacios)
    if (!e->leerCalefaccionMensual(f)) return nullptr;
  if (!f.saltarVacia() || !f.saltarTitulo("Refrigeración mensual por zonas")) return nullptr;
  for (ResEspacio* e : espacios)
    if (!e->leerRefrigeracionMensual(f)) return nullptr;
  numPlantas = ed->dameNumeroHijos();
  return ed;
}

bool Resultados::leerDemanda(const std::string& proyecto) {
  edificio.reset();
  numPlantas = 0;
  edificio = leerFichero(Directorios::dameInstancia()->dameRutaResultados(proyecto + ".res"), proyecto);
  if (!edificio) {
    Error::dameInstancia()->mostrarError(7);
    return false;
  }
  construirArbol();
  return true;
}

void Resultados::construirArbol() {
  if (!arbol) return;
  const FormulariosResultados& formularios = FormulariosResultados::dameInstancia();
  QStandardItem* raiz = nuevoNodo(kNodoEdificio, kIconoEdificio, formularios.forResEdificio);
  for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->dameHijo(p);
    QStandardItem* nodoPlanta = nuevoNodo(planta->dameNombre(), kIconoPlanta, formularios.forVentanaBlanca);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e)
      nodoPlanta->appendRow(nuevoNodo(planta->dameHijo(e)->dameNombre(), kIconoEspacio, formularios.forResEspacio));
    raiz->appendRow(nodoPlanta);
  }
  arbol->appendRow(raiz);
  arbol->appendRow(nuevoNodo(kNodoAgrupaciones, kIconoAgrupaciones, formularios.forVentanaBlanca));
}

ObjetoBase* Resultados::dameObjeto(const QStandardItem* nodo) const {
  if (!nodo || !edificio) return nullptr;
  switch (nivel(nodo)) {
    case 0:
      return edificio.get();
    case 1:
      return hijoDe(edificio.get(), nodo);
    case 2:
      return hijoDe(hijoDe(edificio.get(), nodo->parent()), nodo);
    case 3:
      return hijoDe(hijoDe(hijoDe(edificio.get(), nodo->parent()->parent()), nodo->parent()), nodo);
    default:
      return nullptr;
  }
}

void Resultados::mostrarNodo(const QStandardItem* nodo) const {
  if (!nodo) return;
  const QStandardItem* padre = nodo->parent();
  if (padre && !padre->parent() && padre->text() == kNodoAgrupaciones) {
    if (ObjetoBase* grupo = arbol::dameObjeto(nodo)) grupo->mostrar();
    return;
  }
  if (!padre && nodo->text() == kNodoAgrupaciones) return;
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && nivel(nodo) == 1) {
    if (QWidget* blanca = FormulariosResultados::dameInstancia().forVentanaBlanca) blanca->show();
    return;
  }
  QWidget* formulario = arbol::dameFormulario(nodo);
  if (!formulario) return;
  formulario->show();
  if (ObjetoBase* objeto = dameObjeto(nodo)) {
    objeto->leerFormulario();
    objeto->mostrar();
  }
}
