#include "results/groups/Agrupaciones.h"

#include <algorithm>
#include <ostream>

#include "core/LeerBDL.h"
#include "results/FormulariosResultados.h"
#include "results/ResEdificio.h"

namespace {

constexpr const char* kPalabra = "SPC-UNION";

// The forms must not keep a group that goes.
void olvidar(const UnionResEspacio* grupo) {
  if (FormulariosResultados* f = formulariosResultados()) f->olvidarGrupo(grupo);
}

}  // namespace

UnionResEspacio* Agrupaciones::anadir(std::unique_ptr<UnionResEspacio> grupo) {
  grupos_.push_back(std::move(grupo));
  return grupos_.back().get();
}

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

void Agrupaciones::enlazar(ResEdificio& edificio) {
  for (const auto& g : grupos_) {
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
