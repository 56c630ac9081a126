#include "results/groups/Agrupaciones.h"

#include "project/GruposEspacios.h"
#include "results/FormulariosResultados.h"
#include "results/ResEdificio.h"

namespace {

// The forms must not keep a group that goes (forms not made yet keep none).
void olvidar(const UnionResEspacio* grupo) {
  if (FormulariosResultados* f = formulariosResultadosHechos()) f->olvidarGrupo(grupo);
}

}  // namespace

Agrupaciones::Agrupaciones(GruposEspacios& grupos) : grupos_(grupos) {}

Agrupaciones::Agrupaciones() : propios_(std::make_unique<GruposEspacios>()), grupos_(*propios_) {}

Agrupaciones::~Agrupaciones() = default;

UnionResEspacio* Agrupaciones::anadir(std::unique_ptr<UnionResEspacio> grupo) {
  return static_cast<UnionResEspacio*>(grupos_.anadir(std::move(grupo)));
}

void Agrupaciones::eliminar(UnionResEspacio* grupo) {
  olvidar(grupo);
  grupos_.eliminar(grupo);
}

void Agrupaciones::vaciar() {
  for (UnionResEspacio* g : grupos()) olvidar(g);
  grupos_.vaciar();
}

std::vector<UnionResEspacio*> Agrupaciones::grupos() const {
  std::vector<GrupoEspacios*> registros;
  for (const auto& g : grupos_.grupos()) registros.push_back(g.get());
  std::vector<UnionResEspacio*> resultados;
  for (GrupoEspacios* g : registros) {
    auto* grupo = dynamic_cast<UnionResEspacio*>(g);
    // A record read with the project: its group result takes its place.
    if (!grupo)
      grupo = static_cast<UnionResEspacio*>(grupos_.reemplazar(g, std::make_unique<UnionResEspacio>(*g)));
    resultados.push_back(grupo);
  }
  return resultados;
}

UnionResEspacio* Agrupaciones::buscar(const std::string& nombre) const {
  for (UnionResEspacio* g : grupos())
    if (g->nombre == nombre) return g;
  return nullptr;
}

void Agrupaciones::enlazar(ResEdificio& edificio) {
  for (UnionResEspacio* g : grupos()) {
    g->enlazarMiembros(edificio);
    g->calcularArea();
  }
  calcularPuntas();
}

void Agrupaciones::soltarMiembros() {
  for (UnionResEspacio* g : grupos()) {
    g->miembros.clear();
    g->ficheroTVActual = g->ficheroTCActual = nullptr;
  }
}

void Agrupaciones::calcularPuntas() {
  for (UnionResEspacio* g : grupos())
    if (g->tipoUnion == UnionResEspacio::kMaximoDeLaSuma) {
      g->calcularPuntasTV();
      g->calcularPuntasTC();
    }
}
