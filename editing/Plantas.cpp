#include "editing/Plantas.h"

#include <string>
#include <vector>

#include <optional>

#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Busquedas.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

namespace {

// The space kind a wall is made again as on an edge, or none.
const char* claseEnLado(ObjetoBase* muro) {
  switch (muro->dameTipo()) {
    case ParedExterior::TIPO: return "ParedExterior";
    case ParedTrombe::TIPO: return "ParedTrombe";
    case ParedInterior::TIPO: return "ParedInterior";
    default: return nullptr;
  }
}

// Each window of `origen` copied into `destino` ("<wall>_V" and a number
// when taken); the copy stops at a window it cannot make.
void copiarVentanas(Muro& origen, Muro& destino) {
  for (Ventana* w : hijosDe<Ventana>(&origen)) {
    auto* copia =
        dynamic_cast<Ventana*>(destino.buscarPorNombre(destino.crearHijoEspecial(destino.dameNombre() + "_V", 0, Ventana::TIPO)));
    if (!copia) break;
    copia->copiarAtributosDe(w);
    copia->calcularGeometria();
  }
}

void tomarMurosDeLado(Planta& actual, Planta& modelo) {
  Planta* abajo = plantaLlamada(texto(&actual, "PlantaAnterior"));
  const std::string altura = Formato::general(actual.dameAlturaEspacios());
  for (Espacio* s : hijosDe<Espacio>(&modelo)) {
    auto* n = dynamic_cast<Espacio*>(actual.buscarPorNombre(actual.crearHijo(actual.dameNombre() + "_E", Espacio::TIPO)));
    if (!n) continue;
    n->ponAtributoTexto("Altura", altura);
    if (Poligono* contorno = nuevoPoligono(n->dameNombre() + "_Poligono")) {
      n->ponAtributoTexto("Poligono", contorno->dameNombre());
      if (Poligono* p = poligonoDe(s)) contorno->copiarAtributosDe(p);
    }
    n->calcularGeometria();
    for (Muro* e : hijosDe<Muro>(s)) {
      const std::string origen = texto(e, "Origen");
      if (origen.rfind("ESPCO-V", 0) != 0) continue;
      // The edge number is read whole, however many digits it has.
      const std::optional<int> lado = Muro::numeroVertice(origen);
      const char* clase = claseEnLado(e);
      if (!lado || *lado < 1 || !clase) continue;
      n->ponAtributoEntero("Contorno", *lado - 1);
      Muro* muro = n->generarElemento(clase);
      if (!muro) continue;
      muro->calcularGeometria();
      if (e->dameTipo() == ParedExterior::TIPO) copiarVentanas(*e, *muro);
    }
    if (Muro* suelo = n->generarElemento(claseSuelo(!abajo, actual.dameZ()))) suelo->calcularGeometria();
  }
  // The spaces of the floor below are covered now: their ceilings become
  // interior ones, replacing a roof of another kind.
  if (abajo && abajo != &actual)
    for (Espacio* s : hijosDe<Espacio>(abajo))
      if (Muro* techo = s->generarElemento("Techo", ParedInterior::TIPO)) techo->calcularGeometria();
}

// A wall kind a model floor's space hands on: its kind name on an edge and
// the stem of a free wall; whether an edge wall takes its windows along.
struct CopiaMuro {
  std::uint8_t tipo;
  const char* clase;
  const char* sufijoLibre;
  bool conVentanas;
};
constexpr CopiaMuro kCopiasMuro[] = {
    {ParedExterior::TIPO, "ParedExterior", "_ME", true},
    {ParedContactoTerreno::TIPO, "ContactoTerreno", "_TER", false},
    {ParedTrombe::TIPO, "ParedTrombe", "_MT", false},
    {ParedInterior::TIPO, "ParedInterior", "_MI", false},
};

// An adiabatic floor or ceiling of a space of a repeated floor.
void anadirAdiabatico(Espacio& espacio, const char* origen) {
  auto* m = dynamic_cast<Muro*>(
      espacio.buscarPorNombre(espacio.crearHijo(espacio.dameNombre() + "_FI", ParedInterior::TIPO)));
  if (!m) return;
  m->ponAtributoTexto("Construcción", Defectos::dameInstancia()->PEConstruccionH);
  m->ponAtributoTexto("TipoParamento", "ADIABATICO");
  m->ponAtributoTexto("Origen", origen);
  m->ponAtributoTexto("Inclinación", "0");
  m->ponColorAtributo("colorInclinación", ESTADO_DEFECTO);
  m->calcularGeometria();
}

void tomarCompleta(Planta& actual, Planta& modelo) {
  // The floor below only matters to the adiabatic elements between
  // repeated floors; the spaces are copied without one as well.
  Planta* abajo = plantaLlamada(texto(&actual, "PlantaAnterior"));
  const int mNueva = actual.dameMultiplicador();
  const int mAbajo = abajo ? abajo->dameMultiplicador() : 1;
  const std::string altura = Formato::general(actual.dameAlturaEspacios());
  std::vector<Espacio*> nuevos;
  for (Espacio* s : hijosDe<Espacio>(&modelo)) {
    auto* n = dynamic_cast<Espacio*>(actual.buscarPorNombre(actual.crearHijo(actual.dameNombre() + "_E", Espacio::TIPO)));
    if (!n) continue;
    nuevos.push_back(n);
    const std::string nombre = n->dameNombre();
    n->copiarAtributosDe(s);
    n->ponAtributoTexto("Altura", altura);
    if (Poligono* contorno = nuevoPoligono(nombre + "_Poligono")) {
      if (Poligono* origen = poligonoDe(s)) contorno->copiarAtributosDe(origen);
      n->ponAtributoTexto("Poligono", contorno->dameNombre());
    }
    n->calcularGeometria();
    if (multiplicado(s) != 0) continue;
    for (Muro* w : hijosDe<Muro>(s)) {
      const CopiaMuro* k = nullptr;
      for (const CopiaMuro& c : kCopiasMuro)
        if (c.tipo == w->dameTipo()) k = &c;
      if (!k) continue;
      const std::string origen = texto(w, "Origen");
      if (origen == "TECHO" || origen == "SUELO") continue;
      if (origen == "Ninguno") {
        if (w->estaEnCotaPlanta() || w->estaEnTechoEspacio()) continue;
        if (auto* libre = dynamic_cast<Muro*>(n->buscarPorNombre(n->crearHijo(nombre + k->sufijoLibre, k->tipo)))) {
          libre->copiarAtributosDe(w);
          libre->calcularGeometria();
        }
        continue;
      }
      // A wall on an outline edge, "ESPCO-V" and the edge number read whole.
      const std::optional<int> lado = Muro::numeroVertice(origen);
      if (!lado || *lado < 1) continue;
      n->ponAtributoEntero("Contorno", *lado - 1);
      Muro* copia = n->generarElemento(k->clase, k->tipo);
      if (!copia) continue;
      copia->ponAtributoTexto("TipoParamento", texto(w, "TipoParamento"));
      copia->ponAtributoTexto("Construcción", texto(w, "Construcción"));
      copia->calcularGeometria();
      if (k->conVentanas) copiarVentanas(*w, *copia);
    }
    if (mNueva >= 2 || mAbajo >= 2) anadirAdiabatico(*n, "SUELO");
  }
  if (abajo && abajo != &actual && (mNueva > 1 || mAbajo > 1))
    for (Espacio* l : hijosDe<Espacio>(abajo))
      if (multiplicado(l) == 0) anadirAdiabatico(*l, "TECHO");
  std::vector<std::string> nombres;
  for (Espacio* e : nuevos) nombres.push_back(e->dameNombre());
  for (std::size_t i = 0; i < nuevos.size(); ++i) {
    if (multiplicado(nuevos[i]) != 0) continue;
    std::vector<std::string> otros = nombres;
    otros.erase(otros.begin() + static_cast<std::ptrdiff_t>(i));
    nuevos[i]->actualizarMuros(otros);
  }
}

}  // namespace

Planta* crearPlanta(const std::string& base) {
  return plantaLlamada(Edificio::dameInstancia()->crearHijo(base, Planta::TIPO));
}

void descartarPlanta(Planta& planta) {
  // The floor deletes each space with its markers and its outline.
  for (Espacio* e : hijosDe<Espacio>(&planta)) planta.eliminarEspacio(e);
  planta.quitarDe3D();
  if (Poligono* p = poligonoDe(&planta)) bdPoligonos::dameInstancia()->eliminarHijo(p);
  Edificio::dameInstancia()->eliminarHijo(&planta);
}

Resultado completarPlanta(Planta& nueva, TomaEspacios toma) {
  Poligono* contorno = nuevoPoligono(nueva.dameNombre() + "_Poligono");
  if (contorno) nueva.ponAtributoTexto("Poligono", contorno->dameNombre());
  int modo = 0;
  nueva.dameAtributoEntero("AceptarCosas", modo);
  Planta* modelo = modo != 0 ? plantaLlamada(texto(&nueva, "PlantaIgual")) : nullptr;
  if (modelo == &nueva) modelo = nullptr;
  if (modelo && contorno)
    if (Poligono* origen = poligonoDe(modelo)) {
      contorno->copiarAtributosDe(origen);
      nueva.calcularGeometria();
    }
  if (modo == 2 && modelo) {
    if (toma == TomaEspacios::MurosDeLado)
      tomarMurosDeLado(nueva, *modelo);
    else
      tomarCompleta(nueva, *modelo);
  }
  if (modo == 3 && contorno && contorno->dameNumeroVertices() >= 3) crearEspacioIgualAPlanta(nueva);
  marcarCambio();
  return Resultado::bien();
}

void crearEspacioIgualAPlanta(Planta& planta) { planta.crearEspacioPlanta(); }

Resultado comprobarEliminarPlanta(const Planta& planta) {
  Edificio* edificio = Edificio::dameInstancia();
  const std::string nombre = planta.dameNombre();
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
    auto* otra = dynamic_cast<Planta*>(edificio->dameHijo(i));
    if (!otra) return Resultado::rechazado("No se ha encontrado una planta", "Error", plataforma::Icono::Error);
    if (otra != &planta && otra->damePlantaAnterior() == nombre)
      return Resultado::rechazado(nombre + " es la planta anterior de " + otra->dameNombre() +
                                    ". Para eliminar esta planta debe eliminar antes " + otra->dameNombre(),
                                "Error", plataforma::Icono::Error);
  }
  return Resultado::bien();
}

Resultado eliminarPlanta(Planta& planta) {
  if (Resultado r = comprobarEliminarPlanta(planta); !r) return r;
  Edificio* edificio = Edificio::dameInstancia();
  const std::string nombre = planta.dameNombre();
  planta.eliminarEspaciosYDerivarVecinos();
  // The floor's own outline counts as one use of it.
  const std::string poligono = planta.dameNombrePoligono();
  if (edificio->contarUsosPoligono(poligono) < 2)
    if (auto* p = dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre(poligono)))
      bdPoligonos::dameInstancia()->eliminarHijo(p);
  planta.quitarDe3D();
  bdLineas* lineas = bdLineas::dameInstancia();
  for (Linea* l : hijosDe<Linea>(lineas))
    if (l->nombrePlanta == nombre) {
      l->eliminarDeVista();
      lineas->eliminarHijo(l);
    }
  bdPoliLineas* poliLineas = bdPoliLineas::dameInstancia();
  for (PoliLinea* l : hijosDe<PoliLinea>(poliLineas))
    if (l->nombrePlanta == nombre) {
      l->quitarActores();
      poliLineas->eliminarHijo(l);
    }
  edificio->eliminarHijo(&planta);
  marcarCambio();
  return Resultado::bien();
}

}  // namespace ordenes
