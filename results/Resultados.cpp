#include "results/Resultados.h"

#include <vector>

#include <QStandardItemModel>

#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/Version.h"
#include "library/bdLibreria.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "model/openings/Ventana.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/ArbolResultados.h"
#include "results/LecturaPlantas.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/ResVentana.h"
#include "results/groups/Agrupaciones.h"

#include <algorithm>
#include <sstream>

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
  FabricaObjetos::registrarResultado(ResVentana::kTipo, [](const std::string& n) {
    return std::make_unique<ResVentana>(n);
  });
}

Resultados::Resultados(QStandardItemModel* a, Agrupaciones* g)
    : edificio(std::make_unique<ResEdificio>("Hola")), arbol(a), agrupaciones(g) {}

Resultados::~Resultados() {
  if (agrupaciones) agrupaciones->soltarMiembros();
}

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
  if (agrupaciones) agrupaciones->soltarMiembros();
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
  if (agrupaciones) agrupaciones->colgar(*arbol, *edificio);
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
  if (Agrupaciones::esNodoGrupo(nodo)) {
    if (UnionResEspacio* grupo = Agrupaciones::grupoDe(nodo)) grupo->mostrar();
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

namespace {

// The peak-load run of a space: the level of its operating condition (the
// project's list first, then the standard one); 1 without a condition.
int nivelPunta(Espacio& espacio) {
  std::string condicion;
  espacio.dameAtributoTexto("CondicionesOperacionales", condicion);
  if (condicion.empty()) return 1;
  for (std::uint8_t lista : {bdLibreria::kPrograma, bdLibreria::kEstandar}) {
    bdCondicionOperacion* bd = bdCondicionOperacion::existente(lista);
    if (!bd) continue;
    for (int i = 0; i < bd->dameNumeroHijos(); ++i) {
      ObjetoBase* c = bd->dameHijo(i);
      if (!c->esNombre(condicion)) continue;
      int nivel = 1;
      c->dameAtributoEntero("Nivel", nivel);
      return nivel;
    }
  }
  return 1;
}

std::string nombreFicheroVentana(int numero) { return "V" + plataforma::formatoC("%03d", numero) + ".txt"; }

} // namespace

bool Resultados::leerCargas() {
  Directorios* dir = Directorios::dameInstancia();
  static constexpr const char* kFicheros[6] = {"Cargas1.TV", "Cargas1.TC", "Cargas2.TV",
                                               "Cargas2.TC", "Cargas3.TV", "Cargas3.TC"};
  const int runs = std::clamp(numCalculosPunta, 1, 3);
  for (std::size_t i = 0; i < ficherosCargas.size(); ++i)
    ficherosCargas[i] = static_cast<int>(i) < 2 * runs ? FicheroCargas::abrir(dir->dameRutaTemporal(kFicheros[i])) : nullptr;
  if (!edificio || !arbol) return false;
  Edificio* modelo = Edificio::dameInstancia();
  QStandardItem* raiz = nullptr;
  for (int i = 0; i < arbol->rowCount() && !raiz; ++i)
    if (arbol->item(i)->text() == kNodoEdificio) raiz = arbol->item(i);
  if (!raiz || raiz->rowCount() == 0) return false;

  const FormulariosResultados& formularios = FormulariosResultados::dameInstancia();
  edificio->todosEspacios.miembros.clear();
  std::vector<std::string> sinDatos;
  int numeroVentana = 1;
  for (int p = 0; p < raiz->rowCount(); ++p) {
    QStandardItem* nodoPlanta = raiz->child(p);
    auto* resPlanta = dynamic_cast<ResPlanta*>(hijoDe(edificio.get(), nodoPlanta));
    Planta* planta = hijoDeTipo<Planta>(modelo, nodoPlanta->text().toStdString());
    if (!resPlanta) continue;
    for (int e = 0; e < nodoPlanta->rowCount(); ++e) {
      QStandardItem* nodoEspacio = nodoPlanta->child(e);
      auto* res = dynamic_cast<ResEspacio*>(hijoDe(resPlanta, nodoEspacio));
      if (!res) continue;
      Espacio* espacio = hijoDeTipo<Espacio>(planta, nodoEspacio->text().toStdString());
      if (!espacio) {
        // No model space: its windows are not numbered either, so those of
        // the spaces after it would read another window's file.
        res->ficheroTV = res->ficheroTC = nullptr;
        res->calcularPuntasTV();
        res->calcularPuntasTC();
        sinDatos.push_back(res->dameNombre());
        continue;
      }
      const int nivel = nivelPunta(*espacio);
      const std::size_t run = nivel == 1 ? 0 : nivel == 2 ? 1 : 2;
      res->ficheroTV = ficherosCargas[2 * run].get();
      res->ficheroTC = ficherosCargas[2 * run + 1].get();
      res->area = espacio->dameArea();
      res->calcularPuntasTV();
      res->calcularPuntasTC();
      edificio->todosEspacios.miembros.push_back(res);
      if (!res->puntasTV || !res->puntasTC) sinDatos.push_back(res->dameNombre());
      const int diaInvierno = res->puntasTV ? res->diasPunta[0][static_cast<int>(CasoPunta::calefaccionTV)][12] : -1;
      const int diaVerano = res->puntasTV ? res->diasPunta[0][static_cast<int>(CasoPunta::refrigeracionTV)][12] : -1;
      for (int m = 0; m < espacio->dameNumeroHijos(); ++m) {
        auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(m));
        if (!muro) continue;
        for (int v = 0; v < muro->dameNumeroHijos(); ++v) {
          auto* ventana = dynamic_cast<Ventana*>(muro->dameHijo(v));
          if (!ventana) continue;
          std::string nombre;
          ventana->dameAtributoTexto("Nombre", nombre);
          ResVentana* rv = lectura::crear<ResVentana>(*res, nombre, ResVentana::kTipo);
          QStandardItem* nodo = nuevoNodo(nombre, kIconoVentana, formularios.forResVentana);
          nodoEspacio->appendRow(nodo);
          std::string texto;
          if (plataforma::leerTexto(dir->dameRutaTemporal(nombreFicheroVentana(numeroVentana)), texto)) {
            std::istringstream f(texto);
            rv->leerFichero(f, diaInvierno, diaVerano);
          }
          ventana->dameAtributoTexto("Hueco", rv->tipoHueco);
          ++numeroVentana;
        }
      }
    }
  }
  edificio->todosEspacios.calcularArea();
  if (agrupaciones) agrupaciones->calcularPuntas();
  if (!sinDatos.empty()) {
    std::string texto = "No hay cargas punta de los espacios:";
    for (const std::string& n : sinDatos) texto += "\n" + n;
    Error::dameInstancia()->mostrarMensaje(texto, "Error");
  }
  return sinDatos.empty();
}

void Resultados::terminarCargas() {
  if (edificio) edificio->terminarCargas();
}
