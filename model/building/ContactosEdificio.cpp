#include "model/building/ContactosEdificio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <limits>
#include <numeric>
#include <vector>

#include "core/Coordenadas.h"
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

int ContactosEdificio::unirParedesCompartidas(Edificio& edificio) {
  constexpr double kTolerancia = 0.01;
  int unidas = 0;
  for (int i = 0; i < edificio.dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(i));
    if (!planta) continue;
    // The exterior walls and partitions on an edge of their space's
    // outline, without windows, by their centre.
    struct Pared {
      Espacio* espacio;
      Muro* muro;
      int lado;
      double x, y, z;
      bool unida;
    };
    std::vector<Pared> paredes;
    for (int j = 0; j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      int multiplicado = 0;
      if (espacio) espacio->dameAtributoEntero("Multiplicado", multiplicado);
      if (!espacio || multiplicado != 0) continue;
      for (int k = 0; k < espacio->dameNumeroHijos(); ++k) {
        auto* m = dynamic_cast<Muro*>(espacio->dameHijo(k));
        if (!m || (m->dameTipo() != 3 && m->dameTipo() != 5) || m->dameNumeroHijos() > 0) continue;
        std::string origen, paramento;
        m->dameAtributoTexto("Origen", origen);
        m->dameAtributoTexto("TipoParamento", paramento);
        if (m->dameTipo() == 5 && paramento == "ADIABATICO") continue;
        const std::optional<int> lado = Muro::numeroVertice(origen);
        const std::vector<Point3>& p = m->dameCoordenadas()->damePuntos();
        if (origen.rfind("ESPCO-V", 0) != 0 || !lado || *lado < 1 || p.size() < 3) continue;
        Pared w{espacio, m, *lado - 1, 0, 0, 0, false};
        for (const Point3& q : p) {
          w.x += q.x;
          w.y += q.y;
          w.z += q.z;
        }
        w.x /= double(p.size());
        w.y /= double(p.size());
        w.z /= double(p.size());
        paredes.push_back(w);
      }
    }
    std::sort(paredes.begin(), paredes.end(), [](const Pared& a, const Pared& b) { return a.x < b.x; });
    auto mismosVertices = [](Muro& a, Muro& b) {
      const std::vector<Point3>& p = a.dameCoordenadas()->damePuntos();
      const std::vector<Point3>& q = b.dameCoordenadas()->damePuntos();
      if (p.size() != q.size()) return false;
      for (const Point3& u : p)
        if (std::none_of(q.begin(), q.end(), [&u](const Point3& v) {
              return std::fabs(u.x - v.x) <= kTolerancia && std::fabs(u.y - v.y) <= kTolerancia &&
                     std::fabs(u.z - v.z) <= kTolerancia;
            }))
          return false;
      return true;
    };
    std::vector<std::pair<std::size_t, std::size_t>> pares;
    for (std::size_t a = 0; a < paredes.size(); ++a) {
      for (std::size_t b = a + 1; b < paredes.size() && paredes[b].x - paredes[a].x <= kTolerancia; ++b) {
        Pared& u = paredes[a];
        Pared& v = paredes[b];
        // Two partitions on one place are the 3D view's pairing's to settle.
        if (u.unida || v.unida || u.espacio == v.espacio || (u.muro->dameTipo() == 5 && v.muro->dameTipo() == 5) ||
            std::fabs(u.y - v.y) > kTolerancia || std::fabs(u.z - v.z) > kTolerancia ||
            !mismosVertices(*u.muro, *v.muro))
          continue;
        u.unida = v.unida = true;
        pares.emplace_back(a, b);
      }
    }
    // The walls of two spaces drawn side by side (two façades, or a
    // partition and a façade) are one partition, held by the space first in
    // the floor's order unless it is the unhabitable one of the two.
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
    for (auto [a, b] : pares) {
      Pared* propia = &paredes[a];
      Pared* otra = &paredes[b];
      if (orden(otra->espacio) < orden(propia->espacio)) std::swap(propia, otra);
      if (noHabitable(propia->espacio) && !noHabitable(otra->espacio)) std::swap(propia, otra);
      otra->espacio->quitarMuro(otra->muro);
      if (propia->muro->dameTipo() == 5) {
        // The partition was there already, with a façade beside it.
        propia->muro->ponAtributoTexto("Vecino", otra->espacio->dameNombre());
        propia->muro->ponAtributoTexto("TipoParamento", "ESTANDAR");
        ++unidas;
      } else if (propia->espacio->hacerParticion(propia->lado, otra->espacio->dameNombre())) {
        ++unidas;
      }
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
