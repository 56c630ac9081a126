#include "editing/Forjados.h"

#include <optional>
#include <string>

#include "core/Idioma.h"
#include "editing/Busquedas.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/project/Defectos.h"
#include "model/spaces/Espacio.h"

namespace ordenes {

namespace {

bool chileno() { return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno; }

// An adiabatic slab between repeated floors.
void slabAdiabatico(Espacio& e, const char* clase) {
  Muro* m = e.generarElemento(clase);
  if (!m) return;
  m->ponAtributoTexto("Construcción", Defectos::dameInstancia()->PEConstruccionH);
  m->ponAtributoTexto("TipoParamento", "ADIABATICO");
  m->ponAtributoTexto("Inclinación", "0");
  m->ponColorAtributo("colorInclinación", ESTADO_DEFECTO);
  m->calcularGeometria();
}

// The element out of the scene and out of its space.
void quitarElemento(Espacio& e, Muro* m) {
  if (!m) return;
  m->quitarDe3D();
  e.quitarMuro(m);
}

// The floor that names this one as its previous floor, the first in the
// building's order (null: none).
Planta* plantaSuperior(const std::string& nombre) {
  if (nombre.empty()) return nullptr;
  for (Planta* p : hijosDe<Planta>(Edificio::dameInstancia()))
    if (p->damePlantaAnterior() == nombre) return p;
  return nullptr;
}

// The name of the floor's first space whose placed outline holds the plan
// point, its border counting.
std::optional<std::string> espacioEnPunto(Planta* planta, float x, float y) {
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (e->contienePuntoColocado(x, y, true)) return texto(e, "Nombre");
  return std::nullopt;
}

// The element a click "Igual al Espacio" makes for each kind.
const char* claseDe(TipoForjado t) {
  switch (t) {
    case TipoForjado::SueloTerreno: return "Suelo";
    case TipoForjado::SueloInterior: return "SueloInterior";
    case TipoForjado::SueloExterior: return "SueloExterior";
    case TipoForjado::TechoTerreno: return "TechoTerreno";
    case TipoForjado::TechoInterior: return "TechoInterior";
    case TipoForjado::TechoExterior: return "TechoExterior";
    case TipoForjado::SueloAdiabatico: return "SueloInterior";
    case TipoForjado::TechoAdiabatico: return "TechoInterior";
  }
  return "";
}

bool esSuelo(TipoForjado t) {
  return t == TipoForjado::SueloTerreno || t == TipoForjado::SueloInterior || t == TipoForjado::SueloExterior ||
         t == TipoForjado::SueloAdiabatico;
}

}  // namespace

Resultado crearForjados(Planta& planta) {
  Planta* abajo = plantaLlamada(planta.damePlantaAnterior());
  if (abajo == &planta) abajo = nullptr;
  const bool repetidas = planta.dameMultiplicador() > 1 || (abajo && abajo->dameMultiplicador() > 1);
  for (Espacio* e : hijosDe<Espacio>(&planta)) {
    if (multiplicado(e) != 0) continue;
    if (repetidas)
      slabAdiabatico(*e, "SueloInterior");
    else if (!e->dameSuelo())
      e->calcularSuelos(abajo ? abajo->dameNombre() : std::string());
    if (e->dameTipoEspacio() == "No habitable") {
      e->quitarReferenciasVecino();
      e->definirContactoCon();
    }
  }
  if (abajo) {
    for (Espacio* e : hijosDe<Espacio>(abajo)) {
      if (multiplicado(e) != 0) continue;
      if (repetidas)
        slabAdiabatico(*e, "TechoInterior");
      else
        e->calcularTechos(planta.dameNombre());
      if (e->dameTipoEspacio() == "No habitable") e->definirContactoCon();
    }
  } else {
    // On the ground or over the outside, by the floor's level.
    const bool terreno = planta.dameZ() <= 0;
    for (Espacio* e : hijosDe<Espacio>(&planta)) {
      if (multiplicado(e) != 0) continue;
      Muro* suelo = e->dameSuelo();
      if (suelo && suelo->dameTipo() == (terreno ? ParedContactoTerreno::TIPO : ParedExterior::TIPO)) continue;
      quitarElemento(*e, suelo);
      if (Muro* nuevo = e->generarElemento(terreno ? "Suelo" : "SueloExterior")) nuevo->calcularGeometria();
    }
  }
  marcarCambio();
  return Resultado::bien();
}

Resultado forjadoIgualAlEspacio(Espacio& espacio, TipoForjado tipo, float x, float y) {
  const bool cl = chileno();
  auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
  if (!planta) return Resultado::rechazado("");
  const auto informacion = [](const char* t) {
    return Resultado::rechazado(t, "Información", plataforma::Icono::Informacion);
  };
  if (multiplicado(&espacio) != 0)
    return informacion(cl ? "Imposible añadir Losa. El Espacio seleccionado está Multiplicado"
                          : "Imposible añadir Forjado. El Espacio seleccionado está Multiplicado");
  if ((tipo == TipoForjado::SueloInterior || tipo == TipoForjado::TechoInterior) &&
      espacio.dameTipoEspacio() == "No habitable")
    return informacion(cl ? "Imposible añadir Losa. El Espacio seleccionado es no habitable"
                          : "Imposible añadir Forjado. El Espacio seleccionado es no habitable");
  const Defectos* d = Defectos::dameInstancia();
  // The neighbour of an interior slab is found before the old slab goes,
  // so that a refusal leaves the space as it was.
  std::optional<std::string> vecino;
  Planta* debajo = plantaLlamada(planta->damePlantaAnterior());
  if (debajo == planta) debajo = nullptr;
  if (tipo == TipoForjado::SueloInterior) {
    if (!debajo) return Resultado::rechazado("No es posible crear un suelo interior en una planta que no tiene planta anterior");
    vecino = espacioEnPunto(debajo, x, y);
    if (!vecino)
      return Resultado::rechazado(
          "No se ha encontrado el espacio al que da el suelo interior. No se creará ningún suelo");
  } else if (tipo == TipoForjado::TechoInterior) {
    if (Planta* encima = plantaSuperior(planta->dameNombre())) vecino = espacioEnPunto(encima, x, y);
    if (!vecino)
      return Resultado::rechazado(
          "No se ha encontrado el espacio al que da el Techo interior. No se creará ningún Techo");
  }
  quitarElemento(espacio, esSuelo(tipo) ? espacio.dameSuelo() : espacio.dameTecho());
  if (Muro* m = espacio.generarElemento(claseDe(tipo))) {
    if (tipo == TipoForjado::SueloAdiabatico || tipo == TipoForjado::TechoAdiabatico)
      m->ponAtributoTexto("TipoParamento", "ADIABATICO");
    m->calcularGeometria();
    if (tipo == TipoForjado::SueloTerreno) m->ponAtributoTexto("Construcción", d->ForjadosTerreno);
    if (tipo == TipoForjado::TechoExterior) {
      m->ponAtributoTexto("Construcción", d->ForjadosExteriores);
      m->calcularGeometria();
    }
    if (vecino && !vecino->empty()) m->ponAtributoTexto("Vecino", *vecino);
  }
  marcarCambio();
  Resultado r = Resultado::bien();
  if (tipo == TipoForjado::SueloExterior && debajo && espacioEnPunto(debajo, x, y))
    r.anotar("Bajo el suelo exterior definido hay una zona. Compruebe si es correcto");
  return r;
}

}  // namespace ordenes
