#include "model/building/ContactosEdificio.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <vector>

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"

namespace {

std::string minusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

template <class F>
void cadaMuro(Edificio& edificio, F f) {
  for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
    if (!planta) continue;
    for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      if (!espacio) continue;
      for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
        if (auto* m = dynamic_cast<Muro*>(espacio->dameHijo(k))) f(*planta, *espacio, *m);
    }
  }
}

}  // namespace

void ContactosEdificio::calcularMurosCoincidentes(Edificio& edificio) {
  // Slabs on the ground, grouped by construction in order of appearance.
  std::vector<std::string> claves;
  std::vector<std::vector<Muro*>> grupos;
  cadaMuro(edificio, [&](Planta&, Espacio&, Muro& m) {
    if (m.dameTipo() != 6 || !m.estaEnCotaPlanta()) return;
    std::string c;
    m.dameAtributoTexto("Construcción", c);
    c = minusculas(c);
    auto donde = std::find(claves.begin(), claves.end(), c);
    if (donde == claves.end()) {
      claves.push_back(c);
      grupos.emplace_back();
      donde = claves.end() - 1;
    }
    grupos[static_cast<std::size_t>(donde - claves.begin())].push_back(&m);
  });
  for (std::vector<Muro*>& grupo : grupos) {
    // Sets of slabs that touch, joined transitively.
    const std::size_t n = grupo.size();
    std::vector<std::size_t> raiz(n);
    std::iota(raiz.begin(), raiz.end(), 0);
    auto buscar = [&raiz](std::size_t i) {
      while (raiz[i] != i) i = raiz[i] = raiz[raiz[i]];
      return i;
    };
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b)
        if (a != b && grupo[a]->calcularTramoComun(*grupo[b])) raiz[buscar(a)] = buscar(b);
    std::vector<float> areas(n, 0.0f), perimetros(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t r = buscar(i);
      areas[r] += static_cast<float>(grupo[i]->dameCoordenadas()->dameArea());
      perimetros[r] += grupo[i]->calcularPerimetroExpuesto();
    }
    for (std::size_t i = 0; i < n; ++i) {
      grupo[i]->ponArea(areas[buscar(i)]);
      grupo[i]->ponPerimetro(perimetros[buscar(i)]);
    }
  }
}

void ContactosEdificio::actualizarVecinos(Edificio& edificio) {
  auto multiplicador = [](ObjetoBase* planta) {
    int m = 1;
    if (planta) planta->dameAtributoEntero("Multiplicador", m);
    return m;
  };
  cadaMuro(edificio, [&](Planta& planta, Espacio& espacio, Muro& m) {
    if (m.dameTipo() != 5) return;
    std::string tipo, vecino;
    espacio.dameAtributoTexto("TipoEspacio", tipo);
    m.dameAtributoTexto("Vecino", vecino);
    if (vecino == "Ninguno") {
      // A party wall: checked when neither its floor nor the floor beyond
      // it stands for more than one.
      int beyond = 0;
      if (m.estaEnCotaPlanta()) {
        std::string anterior;
        planta.dameAtributoTexto("PlantaAnterior", anterior);
        if (!anterior.empty())
          if (ObjetoBase* abajo = edificio.buscarPorNombre(anterior); abajo && abajo != &edificio)
            beyond = multiplicador(abajo);
      }
      if (m.estaEnTechoEspacio()) {
        for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
          std::string anterior;
          edificio.dameHijo(i)->dameAtributoTexto("PlantaAnterior", anterior);
          if (anterior == planta.dameNombre()) {
            beyond = multiplicador(edificio.dameHijo(i));
            break;
          }
        }
      }
      m.ponComprobarRequisitos(multiplicador(&planta) <= 1 && beyond <= 1);
      return;
    }
    // A named neighbour: checked when its kind differs from the space's.
    Espacio* otro = nullptr;
    const std::string buscado = minusculas(vecino);
    auto enPlanta = [&](Planta& p) -> Espacio* {
      for (int j = 0; j < p.dameNumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(j)); e && minusculas(e->dameNombre()) == buscado)
          return e;
      return nullptr;
    };
    otro = enPlanta(planta);
    for (int i = 0; i < edificio.dameNumeroHijos() && !otro; ++i)
      if (auto* p = dynamic_cast<Planta*>(edificio.dameHijo(i))) otro = enPlanta(*p);
    // A neighbour that no floor holds is taken as a space of another kind:
    // the wall is checked.
    std::string tipoOtro = "Medianera";
    if (otro) otro->dameAtributoTexto("TipoEspacio", tipoOtro);
    m.ponComprobarRequisitos(tipoOtro != tipo);
  });
}

bool ContactosEdificio::buscarEspacioQueContiene(Edificio& edificio, const std::string& nombrePlanta,
                                                 const std::string& excluido, float x, float y,
                                                 std::string& espacio, bool borde) {
  Planta* planta = nullptr;
  for (int i = 0; i < edificio.dameNumeroHijos() && !planta; ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio.dameHijo(i)); p && p->esNombre(nombrePlanta)) planta = p;
  if (!planta) return false;
  for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
    auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j));
    if (!e || e->esNombre(excluido)) continue;
    // The outline as placed in the building: the point is in building
    // coordinates, the polygon in the space's own frame.
    if (e->contienePuntoColocado(x, y, borde)) {
      espacio = e->dameNombre();
      return true;
    }
  }
  return false;
}
