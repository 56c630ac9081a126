#include "results/Resultados.h"

#include <vector>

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
#include "results/FormulariosResultados.h"
#include "results/LecturaPlantas.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/ResVentana.h"
#include "results/groups/Agrupaciones.h"

#include <algorithm>
#include <sstream>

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

Resultados::Resultados(std::unique_ptr<ArbolResultados> a, GruposEspacios* g)
    : edificio(std::make_unique<ResEdificio>("Hola")),
      arbol(std::move(a)),
      agrupaciones(g ? std::make_unique<Agrupaciones>(*g) : nullptr) {}

Resultados::~Resultados() {
  if (agrupaciones) agrupaciones->soltarMiembros();
}

namespace {

// The child of the container that a step of a node's path names: the one
// at the node's row when it bears the node's name (nodes are built in child
// order), else the first child of that name.
ObjetoBase* hijoDe(ObjetoBase* padre, const NodoResultados::Paso& paso) {
  if (!padre) return nullptr;
  const int n = padre->dameNumeroHijos();
  if (paso.fila >= 0 && paso.fila < n && padre->dameHijo(paso.fila)->esNombre(paso.texto))
    return padre->dameHijo(paso.fila);
  for (int i = 0; i < n; ++i)
    if (padre->dameHijo(i)->esNombre(paso.texto)) return padre->dameHijo(i);
  return nullptr;
}

bool esAgrupaciones(const NodoResultados::Paso& paso) { return paso.texto == Resultados::kNodoAgrupaciones; }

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
  if (agrupaciones) agrupaciones->enlazar(*edificio);
  if (arbol) arbol->construir(*edificio, agrupaciones.get());
  return true;
}

ObjetoBase* Resultados::dameObjeto(const NodoResultados& nodo) const {
  if (nodo.ruta.empty() || nodo.nivel() > 3 || !edificio) return nullptr;
  ObjetoBase* objeto = edificio.get();
  for (std::size_t i = 1; i < nodo.ruta.size() && objeto; ++i) objeto = hijoDe(objeto, nodo.ruta[i]);
  return objeto;
}

void Resultados::mostrarNodo(const NodoResultados& nodo) const {
  if (nodo.ruta.empty()) return;
  if (esAgrupaciones(nodo.ruta[0])) {
    // A group shows itself; "Agrupaciones" shows nothing.
    if (nodo.nivel() == 1 && nodo.grupo) nodo.grupo->mostrar();
    return;
  }
  FormulariosResultados* formularios = formulariosResultados();
  if (!formularios || nodo.ruta[0].texto != kNodoEdificio) return;
  using F = FormulariosResultados::Formulario;
  if (Version::dameInstancia()->dameVersion() == Version::kPelmar && nodo.nivel() == 1) {
    formularios->mostrarFormulario(F::blanca);
    return;
  }
  static constexpr F kPorNivel[4] = {F::edificio, F::blanca, F::espacio, F::ventana};
  if (nodo.nivel() > 3) return;
  formularios->mostrarFormulario(kPorNivel[nodo.nivel()]);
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
  if (!edificio || edificio->dameNumeroHijos() == 0) return false;
  Edificio* modelo = Edificio::dameInstancia();

  edificio->todosEspacios.miembros.clear();
  std::vector<std::string> sinDatos;
  int numeroVentana = 1;
  for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
    auto* resPlanta = dynamic_cast<ResPlanta*>(edificio->dameHijo(p));
    if (!resPlanta) continue;
    Planta* planta = hijoDeTipo<Planta>(modelo, resPlanta->dameNombre());
    for (int e = 0; e < resPlanta->dameNumeroHijos(); ++e) {
      auto* res = dynamic_cast<ResEspacio*>(resPlanta->dameHijo(e));
      if (!res) continue;
      Espacio* espacio = hijoDeTipo<Espacio>(planta, res->dameNombre());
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
          if (arbol) arbol->anadirVentana(p, e, *rv);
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
