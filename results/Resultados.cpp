#include "results/Resultados.h"

#include <stdexcept>
#include <vector>

#include <QStandardItemModel>

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/Version.h"
#include "results/ArbolResultados.h"
#include "results/LectorResultados.h"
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

// The result of the code, created by the container's results factory under
// exactly the name given: the container's last child.  A code that the
// program did not register is a programming error.
template <class T>
T* crear(Contenedor& padre, const std::string& nombre, int tipo) {
  const int antes = padre.dameNumeroHijos();
  padre.crearResultado(nombre, "", tipo);
  T* hijo = padre.dameNumeroHijos() == antes + 1 ? dynamic_cast<T*>(padre.dameHijo(antes)) : nullptr;
  if (!hijo) throw std::logic_error("result kind " + std::to_string(tipo) + " is not registered");
  return hijo;
}

std::vector<ResEspacio*> espaciosDe(ResEdificio& edificio) {
  std::vector<ResEspacio*> r;
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    auto* planta = static_cast<ResPlanta*>(edificio.dameHijo(p));
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) r.push_back(static_cast<ResEspacio*>(planta->dameHijo(e)));
  }
  return r;
}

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
  int plantas = 0;
  if (!f.saltarTitulo("Numero de plantas") || !f.leerCuenta(plantas)) return nullptr;
  int indice = 0;
  std::vector<std::string> campos;
  for (int p = 0; p < plantas; ++p) {
    if (!f.leerCampos(campos)) return nullptr;
    auto* planta = crear<ResPlanta>(*ed, campos[0], ResPlanta::kTipo);
    int zonas = 0;
    if (!f.saltarVacia() || !f.saltarTitulo("RESULTADOS A NIVEL DE ZONAS") || !f.saltarTitulo("Numero de zonas") ||
        !f.leerCuenta(zonas))
      return nullptr;
    for (int z = 0; z < zonas; ++z) {
      // "Zona <n>, <name>"
      if (!f.leerCampos(campos, 2) || campos.size() != 2 || !campos[0].starts_with("Zona ")) return nullptr;
      auto* espacio = crear<ResEspacio>(*planta, campos[1], ResEspacio::kTipo);
      espacio->indiceEspacio = indice++;
      if (!espacio->leerDesglose(f)) return nullptr;
    }
  }
  if (!ed->leerEdificio(f)) return nullptr;
  // The building's table lists every space of the floors once.
  const std::vector<ResEspacio*> espacios = espaciosDe(*ed);
  if (ed->numEspacios != static_cast<int>(espacios.size())) return nullptr;
  if (!f.saltarVacia() || !f.saltarTitulo("Calefacción mensual por zonas")) return nullptr;
  for (ResEspacio* e : espacios)
    if (!e->leerCalefaccionMensual(f)) return nullptr;
  if (!f.saltarVacia() || !f.saltarTitulo("Refrigeración mensual por zonas")) return nullptr;
  for (ResEspacio* e : espacios)
    if (!e->leerRefrigeracionMensual(f)) return nullptr;
  numPlantas = plantas;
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
