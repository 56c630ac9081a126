#include "model/building/ContactosEdificio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <limits>
#include <numeric>
#include <vector>

#include "core/Coordenadas.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/RadioSeleccion.h"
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

// The first outline edge (0-based, from vertex i to i + 1) on which the plan
// point lies within 1 cm; -1 when none.
int ladoBajoPunto(const Coordenadas& c, float x, float y) {
  const int n = c.dameNumeroPuntos();
  for (int i = 0; i < n; ++i) {
    const Point3& a = c.damePuntos()[static_cast<std::size_t>(i)];
    const Point3& b = c.damePuntos()[static_cast<std::size_t>((i + 1) % n)];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, l2 = dx * dx + dy * dy;
    if (l2 == 0) continue;
    const double t = ((x - a.x) * dx + (y - a.y) * dy) / l2;
    const double fx = a.x + t * dx - x, fy = a.y + t * dy - y;
    if (t >= 0 && t <= 1 && fx * fx + fy * fy <= 1e-4) return i;
  }
  return -1;
}

// How far outside the box of its vertices a point may still be found on an
// outline: the searches' tolerances (1 cm along an edge, 1 mm for a point on
// a side) with room to spare.
constexpr double kMargenCaja = 0.05;

template <class Vertices>
void ampliar(double& x0, double& y0, double& x1, double& y1, const Vertices& v) {
  for (const auto& p : v) {
    x0 = std::min(x0, double(p.x));
    y0 = std::min(y0, double(p.y));
    x1 = std::max(x1, double(p.x));
    y1 = std::max(y1, double(p.y));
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
  IndiceContactos indice(&edificio);
  // Two slabs share a vertex only when their boxes, widened by the vertex
  // search's radius, overlap.
  const double radio = double(radioSeleccion()) + kMargenCaja;
  for (std::vector<Muro*>& grupo : grupos) {
    // Sets of slabs that touch, joined transitively.
    const std::size_t n = grupo.size();
    struct CajaMuro {
      double x0, y0, x1, y1;
    };
    std::vector<CajaMuro> cajas(n);
    for (std::size_t i = 0; i < n; ++i) {
      CajaMuro& c = cajas[i];
      c.x0 = c.y0 = std::numeric_limits<double>::infinity();
      c.x1 = c.y1 = -std::numeric_limits<double>::infinity();
      ampliar(c.x0, c.y0, c.x1, c.y1, grupo[i]->dameCoordenadas()->damePuntos());
    }
    auto cerca = [&cajas, radio](std::size_t a, std::size_t b) {
      return cajas[a].x0 <= cajas[b].x1 + radio && cajas[b].x0 <= cajas[a].x1 + radio &&
             cajas[a].y0 <= cajas[b].y1 + radio && cajas[b].y0 <= cajas[a].y1 + radio;
    };
    std::vector<std::size_t> raiz(n);
    std::iota(raiz.begin(), raiz.end(), 0);
    auto buscar = [&raiz](std::size_t i) {
      while (raiz[i] != i) i = raiz[i] = raiz[raiz[i]];
      return i;
    };
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = 0; b < n; ++b)
        if (a != b && cerca(a, b) && grupo[a]->calcularTramoComun(*grupo[b])) raiz[buscar(a)] = buscar(b);
    std::vector<float> areas(n, 0.0f), perimetros(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t r = buscar(i);
      areas[r] += static_cast<float>(grupo[i]->dameCoordenadas()->dameArea());
      perimetros[r] += grupo[i]->calcularPerimetroExpuesto(indice);
    }
    for (std::size_t i = 0; i < n; ++i) {
      grupo[i]->ponArea(areas[buscar(i)]);
      grupo[i]->ponPerimetro(perimetros[buscar(i)]);
    }
  }
}

void ContactosEdificio::prepararEscritura(Edificio& edificio) {
  unirParedesCompartidas(edificio);
  calcularMurosCoincidentes(edificio);
  actualizarVecinos(edificio);
}

namespace {

constexpr double kToleranciaUnion = 0.01;

// A wall on an edge of its space's outline that may be shared: an exterior
// wall or a partition, vertical, without windows, by its plan edge and the
// levels it spans.
struct ParedCompartible {
  Espacio* espacio;
  Muro* muro;
  int lado;
  double x0, y0, x1, y1;  // plan edge, its ends in order
  double z0, z1;          // lowest and highest level
};

std::optional<ParedCompartible> paredCompartible(Espacio& espacio, Muro& m) {
  if ((m.dameTipo() != 3 && m.dameTipo() != 5) || m.dameNumeroHijos() > 0) return std::nullopt;
  std::string origen, paramento;
  m.dameAtributoTexto("Origen", origen);
  m.dameAtributoTexto("TipoParamento", paramento);
  if (m.dameTipo() == 5 && paramento == "ADIABATICO") return std::nullopt;
  const std::optional<int> lado = Muro::numeroVertice(origen);
  const std::vector<Point3>& p = m.dameCoordenadas()->damePuntos();
  if (origen.rfind("ESPCO-V", 0) != 0 || !lado || *lado < 1 || p.size() < 3) return std::nullopt;
  // Its distinct plan points: a vertical wall has two.
  std::vector<std::pair<double, double>> plano;
  ParedCompartible w{&espacio, &m, *lado - 1, 0, 0, 0, 0, std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()};
  for (const Point3& q : p) {
    w.z0 = std::min(w.z0, double(q.z));
    w.z1 = std::max(w.z1, double(q.z));
    if (std::none_of(plano.begin(), plano.end(), [&q](const auto& u) {
          return std::fabs(u.first - q.x) <= kToleranciaUnion && std::fabs(u.second - q.y) <= kToleranciaUnion;
        }))
      plano.emplace_back(q.x, q.y);
  }
  if (plano.size() != 2 || w.z1 - w.z0 <= kToleranciaUnion) return std::nullopt;
  if (plano[1] < plano[0]) std::swap(plano[0], plano[1]);
  w.x0 = plano[0].first;
  w.y0 = plano[0].second;
  w.x1 = plano[1].first;
  w.y1 = plano[1].second;
  return w;
}

bool mismoLado(const ParedCompartible& a, const ParedCompartible& b) {
  return std::fabs(a.x0 - b.x0) <= kToleranciaUnion && std::fabs(a.y0 - b.y0) <= kToleranciaUnion &&
         std::fabs(a.x1 - b.x1) <= kToleranciaUnion && std::fabs(a.y1 - b.y1) <= kToleranciaUnion;
}

struct Tramo {
  double z0, z1;
  bool igual(double a, double b) const {
    return std::fabs(z0 - a) <= kToleranciaUnion && std::fabs(z1 - b) <= kToleranciaUnion;
  }
};

// The levels of a space's walls: from its base (floor level plus its own
// offset) over its height.
Tramo tramoEspacio(Espacio& e) {
  float z = 0, altura = 0;
  e.dameAtributoReal("Z", z);
  e.dameAtributoReal("Altura", altura);
  const auto* planta = dynamic_cast<const Planta*>(e.damePadre());
  const double base = (planta ? planta->dameZ() : 0.0f) + z;
  return {base, base + altura};
}

// The wall made to span the levels [z0, z1]: over the whole height of its
// space it follows the space, unless it was given a base or a height of its
// own; otherwise it takes them.
void ponerTramo(Espacio& e, Muro& m, const Tramo& t) {
  const Tramo propio = tramoEspacio(e);
  int colorZ = ESTADO_DEFECTO, colorAltura = ESTADO_DEFECTO;
  m.dameColorAtributo("Z", colorZ);
  m.dameColorAtributo("Altura", colorAltura);
  if (!propio.igual(t.z0, t.z1) || colorZ != ESTADO_DEFECTO || colorAltura != ESTADO_DEFECTO) {
    m.ponAtributoTexto("Z", Formato::decimales(t.z0 - propio.z0, 2));
    m.ponAtributoTexto("Altura", Formato::decimales(t.z1 - t.z0, 2));
  }
  m.calcularGeometria();
}

}  // namespace

int ContactosEdificio::unirParedesCompartidas(Edificio& edificio) {
  int unidas = 0;
  for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
    if (!planta) continue;
    std::vector<ParedCompartible> paredes;
    for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      int multiplicado = 0;
      if (espacio) espacio->dameAtributoEntero("Multiplicado", multiplicado);
      if (!espacio || multiplicado != 0) continue;
      for (int k = 0; k < espacio->dameNumeroHijos(); ++k)
        if (auto* m = dynamic_cast<Muro*>(espacio->dameHijo(k)))
          if (auto w = paredCompartible(*espacio, *m)) paredes.push_back(*w);
    }
    std::stable_sort(paredes.begin(), paredes.end(),
                     [](const ParedCompartible& a, const ParedCompartible& b) { return a.x0 < b.x0; });
    auto orden = [planta](Espacio* e) {
      for (int j = 0; j < planta->dameNumeroHijos(); ++j)
        if (planta->dameHijo(j) == e) return j;
      return -1;
    };
    auto noHabitable = [](Espacio* e) {
      std::string t;
      e->dameAtributoTexto("TipoEspacio", t);
      return t == "No habitable";
    };
    // The walls on one plan edge, gathered; each edge once.
    std::vector<bool> vista(paredes.size(), false);
    for (std::size_t a = 0; a < paredes.size(); ++a) {
      if (vista[a]) continue;
      std::vector<ParedCompartible> lado{paredes[a]};
      vista[a] = true;
      for (std::size_t b = a + 1; b < paredes.size() && paredes[b].x0 - paredes[a].x0 <= kToleranciaUnion; ++b)
        if (!vista[b] && mismoLado(paredes[a], paredes[b])) {
          vista[b] = true;
          lado.push_back(paredes[b]);
        }
      // A façade of a space over levels its own partition toward a
      // neighbour already covers ("Muros" again makes the façade anew) goes.
      bool quitada = false;
      for (std::size_t f = 0; f < lado.size();) {
        const ParedCompartible& e = lado[f];
        const bool cubierta = e.muro->dameTipo() == 3 && std::any_of(lado.begin(), lado.end(), [&e](const auto& w) {
          std::string vecino;
          w.muro->dameAtributoTexto("Vecino", vecino);
          return w.espacio == e.espacio && w.muro->dameTipo() == 5 && !vecino.empty() &&
                 w.z0 <= e.z0 + kToleranciaUnion && w.z1 >= e.z1 - kToleranciaUnion;
        });
        if (!cubierta) {
          ++f;
          continue;
        }
        e.espacio->quitarMuro(e.muro);
        lado.erase(lado.begin() + static_cast<std::ptrdiff_t>(f));
        quitada = true;
      }
      if (quitada) ++unidas;
      if (lado.empty()) continue;
      // Two spaces on the edge, not only partitions (two partitions on one
      // place are the 3D view's pairing's to settle).
      Espacio* e1 = lado[0].espacio;
      Espacio* e2 = nullptr;
      bool otros = false, fachada = false;
      for (const ParedCompartible& w : lado) {
        if (w.espacio != e1) {
          if (e2 && w.espacio != e2) otros = true;
          e2 = w.espacio;
        }
        fachada |= w.muro->dameTipo() == 3;
      }
      if (!e2 || otros || !fachada) continue;
      // The space first in the floor's order holds the partition, unless it
      // is the unhabitable one of the two.
      Espacio* propio = e1;
      Espacio* otro = e2;
      if (orden(otro) < orden(propio)) std::swap(propio, otro);
      if (noHabitable(propio) && !noHabitable(otro)) std::swap(propio, otro);
      // The levels each space's walls span there, and what they share.
      auto tramo = [&lado](Espacio* e) {
        Tramo t{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
        for (const ParedCompartible& w : lado)
          if (w.espacio == e) t = {std::min(t.z0, w.z0), std::max(t.z1, w.z1)};
        return t;
      };
      const Tramo tp = tramo(propio), to = tramo(otro);
      const Tramo comun{std::max(tp.z0, to.z0), std::min(tp.z1, to.z1)};
      if (comun.z1 - comun.z0 <= kToleranciaUnion) continue;
      // What rises above the other space (or starts below it) stays a
      // façade; a space that would keep a façade both below and above the
      // shared part is left as it is.
      auto resto = [&comun](const Tramo& t) -> std::optional<Tramo> {
        const bool abajo = t.z0 < comun.z0 - kToleranciaUnion, arriba = t.z1 > comun.z1 + kToleranciaUnion;
        if (abajo) return Tramo{t.z0, comun.z0};
        if (arriba) return Tramo{comun.z1, t.z1};
        return std::nullopt;
      };
      auto dosRestos = [&comun](const Tramo& t) {
        return t.z0 < comun.z0 - kToleranciaUnion && t.z1 > comun.z1 + kToleranciaUnion;
      };
      if (dosRestos(tp) || dosRestos(to)) continue;
      const std::optional<Tramo> restoPropio = resto(tp), restoOtro = resto(to);

      // Already one partition with the façades left over: nothing to do.
      auto deTipo = [&lado](Espacio* e, std::uint8_t tipo) {
        std::vector<Muro*> v;
        for (const ParedCompartible& w : lado)
          if (w.espacio == e && w.muro->dameTipo() == tipo) v.push_back(w.muro);
        return v;
      };
      auto tramoDe = [&lado](Muro* m) {
        for (const ParedCompartible& w : lado)
          if (w.muro == m) return Tramo{w.z0, w.z1};
        return Tramo{0, 0};
      };
      const std::vector<Muro*> particiones = deTipo(propio, 5), fachadasPropias = deTipo(propio, 3),
                               fachadasOtras = deTipo(otro, 3);
      auto vecino = [](Muro* m) {
        std::string v;
        m->dameAtributoTexto("Vecino", v);
        return v;
      };
      auto cuadra = [&tramoDe](const std::vector<Muro*>& v, const std::optional<Tramo>& t) {
        if (!t) return v.empty();
        return v.size() == 1 && tramoDe(v[0]).igual(t->z0, t->z1);
      };
      if (particiones.size() == 1 && vecino(particiones[0]) == otro->dameNombre() &&
          tramoDe(particiones[0]).igual(comun.z0, comun.z1) && deTipo(otro, 5).empty() &&
          cuadra(fachadasPropias, restoPropio) && cuadra(fachadasOtras, restoOtro))
        continue;

      // The other space keeps a façade only where it rises beyond the
      // shared part.
      int ladoPropio = -1, ladoOtro = -1;
      for (const ParedCompartible& w : lado) {
        if (w.espacio == propio && ladoPropio < 0) ladoPropio = w.lado;
        if (w.espacio == otro && ladoOtro < 0) ladoOtro = w.lado;
      }
      Muro* conservadaOtra = restoOtro && !fachadasOtras.empty() ? fachadasOtras[0] : nullptr;
      for (const ParedCompartible& w : lado)
        if (w.espacio == otro && w.muro != conservadaOtra) otro->quitarMuro(w.muro);
      if (restoOtro && !conservadaOtra) conservadaOtra = otro->generarEnLado(ladoOtro, "ParedExterior", 3);
      if (conservadaOtra) ponerTramo(*otro, *conservadaOtra, *restoOtro);
      // The partition of the space that holds it, over the shared part.
      Muro* particion = particiones.empty() ? nullptr : particiones[0];
      Muro* conservadaPropia = restoPropio && !fachadasPropias.empty() ? fachadasPropias[0] : nullptr;
      for (const ParedCompartible& w : lado)
        if (w.espacio == propio && w.muro != particion && w.muro != conservadaPropia) propio->quitarMuro(w.muro);
      if (!particion) particion = propio->generarEnLado(ladoPropio, "ParedInterior", 5);
      if (particion) {
        particion->ponAtributoTexto("Vecino", otro->dameNombre());
        particion->ponAtributoTexto("TipoParamento", "ESTANDAR");
        ponerTramo(*propio, *particion, comun);
      }
      if (restoPropio) {
        if (!conservadaPropia) conservadaPropia = propio->generarEnLado(ladoPropio, "ParedExterior", 3);
        if (conservadaPropia) ponerTramo(*propio, *conservadaPropia, *restoPropio);
      }
      ++unidas;
    }
  }
  return unidas;
}

std::vector<std::string> ContactosEdificio::espaciosFueraDePlanta(Planta& planta) {
  std::vector<std::string> fuera;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  auto poligono = [lista](const std::string& n) -> Poligono* {
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
      if (lista->dameHijo(i)->esNombre(n)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
    return nullptr;
  };
  Poligono* contorno = poligono(planta.dameNombrePoligono());
  if (!contorno || contorno->dameNumeroVertices() < 3) return fuera;
  for (int j = 0; j < planta.dameNumeroHijos(); ++j) {
    auto* e = dynamic_cast<Espacio*>(planta.dameHijo(j));
    Poligono* s = e ? poligono(e->dameNombrePoligono()) : nullptr;
    if (!s || s == contorno) continue;
    for (int k = 0; k < s->dameNumeroVertices(); ++k)
      if (contorno->contienePuntoBorde(s->dameX(k), s->dameY(k), false) != 1) {
        fuera.push_back(e->dameNombre());
        break;
      }
  }
  return fuera;
}

void ContactosEdificio::actualizarVecinos(Edificio& edificio) {
  auto multiplicador = [](ObjetoBase* planta) {
    int m = 1;
    if (planta) planta->dameAtributoEntero("Multiplicador", m);
    return m;
  };
  // Each floor's spaces by their name in lower case, the first of a name.
  std::unordered_map<Planta*, std::unordered_map<std::string, Espacio*>> espacios;
  auto enPlanta = [&espacios](Planta& p, const std::string& buscado) -> Espacio* {
    auto [donde, nuevo] = espacios.try_emplace(&p);
    if (nuevo)
      for (int j = 0; j < p.dameNumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p.dameHijo(j))) donde->second.emplace(minusculas(e->dameNombre()), e);
    const auto e = donde->second.find(buscado);
    return e == donde->second.end() ? nullptr : e->second;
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
    // A named neighbour, looked for in the wall's floor and then in every
    // floor in order: checked when its kind differs from the space's.
    const std::string buscado = minusculas(vecino);
    Espacio* otro = enPlanta(planta, buscado);
    for (int i = 0; i < edificio.dameNumeroHijos() && !otro; ++i)
      if (auto* p = dynamic_cast<Planta*>(edificio.dameHijo(i))) otro = enPlanta(*p, buscado);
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
  return IndiceContactos(&edificio).buscarEspacioQueContiene(nombrePlanta, excluido, x, y, espacio, borde);
}

// --- IndiceContactos ---------------------------------------------------------------

IndiceContactos::IndiceContactos(Edificio* edificio) : edificio_(edificio) {
  // The first polygon of each name, as a search in order finds it.
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    ObjetoBase* h = lista->dameHijo(i);
    poligonos_.emplace(h->dameNombre(), dynamic_cast<Poligono*>(h));
  }
  if (!edificio_) return;
  for (int i = 0; i < edificio_->dameNumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio_->dameHijo(i))) plantas_.emplace(p->dameNombre(), p);
}

const std::vector<IndiceContactos::EspacioIndexado>& IndiceContactos::espacios(Planta& planta) {
  auto [donde, nuevo] = espaciosPlanta_.try_emplace(&planta);
  if (!nuevo) return donde->second;
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (int j = 0; j < planta.dameNumeroHijos(); ++j) {
    auto* e = dynamic_cast<Espacio*>(planta.dameHijo(j));
    if (!e) continue;
    EspacioIndexado x{e, {}, {inf, inf, -inf, -inf}, {inf, inf, -inf, -inf}};
    if (auto p = poligonos_.find(e->dameNombrePoligono()); p != poligonos_.end())
      e->dameContornoColocado(p->second, x.contorno);
    ampliar(x.cajaContorno.x0, x.cajaContorno.y0, x.cajaContorno.x1, x.cajaContorno.y1, x.contorno);
    ampliar(x.cajaCoordenadas.x0, x.cajaCoordenadas.y0, x.cajaCoordenadas.x1, x.cajaCoordenadas.y1,
            e->dameCoordenadas()->damePuntos());
    for (Caja* c : {&x.cajaContorno, &x.cajaCoordenadas}) {
      c->x0 -= kMargenCaja;
      c->y0 -= kMargenCaja;
      c->x1 += kMargenCaja;
      c->y1 += kMargenCaja;
    }
    donde->second.push_back(x);
  }
  return donde->second;
}

bool IndiceContactos::buscarEspacioQueContiene(const std::string& nombrePlanta, const std::string& excluido,
                                               float x, float y, std::string& espacio, bool borde) {
  const auto planta = plantas_.find(nombrePlanta);
  if (planta == plantas_.end()) return false;
  for (const EspacioIndexado& e : espacios(*planta->second)) {
    if (e.contorno.empty() || !e.cajaContorno.contiene(x, y) || e.espacio->esNombre(excluido)) continue;
    if (Espacio::contienePunto(e.contorno, x, y, borde)) {
      espacio = e.espacio->dameNombre();
      return true;
    }
  }
  return false;
}

Espacio* IndiceContactos::espacioConLadoBajo(Planta& planta, float x, float y, int& lado) {
  for (const EspacioIndexado& e : espacios(planta)) {
    if (!e.cajaCoordenadas.contiene(x, y)) continue;
    lado = ladoBajoPunto(*e.espacio->dameCoordenadas(), x, y);
    if (lado >= 0) return e.espacio;
  }
  lado = -1;
  return nullptr;
}
