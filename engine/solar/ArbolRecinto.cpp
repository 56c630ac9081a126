#include "engine/solar/ArbolRecinto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <typeinfo>

#include "engine/geometry/Point3.h"
#include "engine/geometry/PoliArea.h"
#include "engine/geometry/Rayo.h"
#include "engine/geometry/Superficie.h"
#include "engine/solar/Recinto.h"

namespace motor {

namespace {

constexpr int kHoja = 4;  // surfaces a leaf holds at most

// The hit point a surface tests against its box is computed in single
// precision: off the true ray by a few parts in 1e7 of the coordinates and
// of the distance travelled.  Boxes are widened by a millimetre plus a part
// in a million of the largest coordinate, far beyond that error.
constexpr double kMargenFijo = 1e-3;
constexpr double kMargenRelativo = 1e-6;
// The margin of the grids' first test of a plane (a millionth and a
// millionth of that, of the largest coordinate).
constexpr double kMargenPlano = 1e-6 + 1e-12;

double mayorCoordenada(const double a[3], const double b[3]) {
  double m = 0.0;
  for (int k = 0; k < 3; ++k) m = std::max({m, std::fabs(a[k]), std::fabs(b[k])});
  return m;
}

} // namespace

ArbolRecinto::ArbolRecinto(const Recinto& recinto) {
  double mayor = 0.0;
  const std::size_t n = std::min(recinto.superficies.size(), std::size_t(std::max(recinto.numero, 0)));
  generacion_ = Superficie::generacionCajas();
  ranuras_.assign(recinto.superficies.begin(), recinto.superficies.begin() + long(n));
  cajas_.reserve(n);
  conCaja_.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Superficie* s = recinto.superficies[i];
    if (!s) continue;
    Caja c{};
    if (s->cajaImpactos(c.minimo, c.maximo)) {
      cajas_.push_back(c);
      conCaja_.push_back(s);
      mayor = std::max(mayor, mayorCoordenada(c.minimo, c.maximo));
    } else {
      sinCaja_.push_back(s);
    }
  }
  margen_ = kMargenFijo + kMargenRelativo * mayor;
  if (!conCaja_.empty()) {
    std::vector<int> orden(conCaja_.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = int(i);
    nodos_.reserve(2 * orden.size());
    hojas_.reserve(orden.size());
    construir(orden, 0, int(orden.size()));
  }
  if (!nodos_.empty()) cota_ = mayorCoordenada(nodos_[0].caja.minimo, nodos_[0].caja.maximo);
  nodoDeHoja_.assign(hojas_.size(), 0);
  for (std::size_t k = 0; k < nodos_.size(); ++k) {
    const Nodo& nodo = nodos_[k];
    for (int h = nodo.primero; h < nodo.primero + nodo.cuantos; ++h) nodoDeHoja_[std::size_t(h)] = int(k);
  }
  std::vector<const Superficie*> todas(hojas_);
  todas.insert(todas.end(), sinCaja_.begin(), sinCaja_.end());
  planos_.resize(todas.size());
  grupo_.resize(todas.size());
  // A group is one kind of surface and one normal: the kind decides how
  // the normal rules directions out.
  std::vector<std::array<float, 3>> normales;
  std::map<std::array<std::uint32_t, 3>, int> normalesPlanos;
  rapidos_.resize(todas.size());
  for (std::size_t j = 0; j < todas.size(); ++j) {
    Plano& p = planos_[j];
    p.conocido = todas[j]->planoDelantero(p.origen, p.normal);
    if (p.conocido) {
      const std::array<std::uint32_t, 3> bits = {std::bit_cast<std::uint32_t>(p.normal.x),
                                                 std::bit_cast<std::uint32_t>(p.normal.y),
                                                 std::bit_cast<std::uint32_t>(p.normal.z)};
      const auto [it, nueva] = normalesPlanos.emplace(bits, int(normalesPlanos_.size()));
      if (nueva) normalesPlanos_.push_back({p.normal.x, p.normal.y, p.normal.z});
      const double o[3] = {p.origen.x, p.origen.y, p.origen.z};
      const double v[3] = {p.normal.x, p.normal.y, p.normal.z};
      const double mayor = std::max({std::fabs(o[0]), std::fabs(o[1]), std::fabs(o[2])});
      rapidos_[j] = {o[0] * v[0] + o[1] * v[1] + o[2] * v[2] - kMargenPlano * mayor, it->second};
    }
    Vector3 n;
    todas[j]->dameNormal(n);
    const std::array<float, 3> clave = {n.x, n.y, n.z};
    const auto mismoGrupo = [&](std::size_t g) {
      return typeid(*delGrupo_[g]) == typeid(*todas[j]) &&
             std::memcmp(normales[g].data(), clave.data(), sizeof clave) == 0;
    };
    std::size_t g = 0;
    while (g < normales.size() && !mismoGrupo(g)) ++g;
    if (g == normales.size()) {
      normales.push_back(clave);
      delGrupo_.push_back(todas[j]);
    }
    grupo_[j] = int(g);
  }
  normalDeGrupo_.assign(delGrupo_.size(), -1);
  umbralDeGrupo_.assign(delGrupo_.size(), HUGE_VAL);
  for (std::size_t j = 0; j < todas.size(); ++j) {
    const std::size_t g = std::size_t(grupo_[j]);
    const Rapido& r = rapidos_[j];
    if (normalDeGrupo_[g] < 0 && r.normal >= 0) normalDeGrupo_[g] = r.normal;
  }
  for (std::size_t j = 0; j < todas.size(); ++j) {
    const std::size_t g = std::size_t(grupo_[j]);
    const Rapido& r = rapidos_[j];
    const bool ordenado = r.normal >= 0 && r.normal == normalDeGrupo_[g] && !std::isnan(r.umbral);
    umbralDeGrupo_[g] = ordenado ? std::min(umbralDeGrupo_[g], r.umbral) : -HUGE_VAL;
  }
  // A node's groups: those of its leaf's surfaces, or of its two children
  // (made after it).
  for (std::size_t k = nodos_.size(); k-- > 0;) {
    Nodo& nodo = nodos_[k];
    if (nodo.cuantos > 0) {
      for (int h = nodo.primero; h < nodo.primero + nodo.cuantos; ++h) nodo.grupos |= bitGrupo(grupo_[std::size_t(h)]);
    } else {
      nodo.grupos = nodos_[std::size_t(nodo.primero)].grupos | nodos_[std::size_t(nodo.derecho)].grupos;
    }
  }
  delante_.assign(todas.size(), 0);
  conCentro_.assign(nodos_.size(), 0);
  // Near boxes only of plain areas: a kind of its own may answer its rays
  // otherwise.
  cercas_.resize(hojas_.size());
  for (std::size_t i = 0; i < hojas_.size(); ++i) {
    const Superficie* s = hojas_[i];
    if (typeid(*s) != typeid(PoliArea)) continue;
    const PoliArea& a = *static_cast<const PoliArea*>(s);
    PoliArea::Cercania c{};
    if (!a.cercania(c)) continue;
    Cerca& e = cercas_[i];
    const float n[3] = {a.normal.x, a.normal.y, a.normal.z};
    for (int k = 0; k < 3; ++k)
      if (n[(k + 1) % 3] == 0.0f && n[(k + 2) % 3] == 0.0f) e.eje = k;
    std::copy(c.minimo, c.minimo + 3, e.minimo);
    std::copy(c.maximo, c.maximo + 3, e.maximo);
    std::copy(c.fijo, c.fijo + 3, e.fijo);
    std::copy(c.porAltura, c.porAltura + 3, e.porAltura);
    e.conocida = true;
  }
  redondeos_.assign(nodos_.size(), Redondeo{});
  claseDeGrupo_.assign(delGrupo_.size(), -1);
  for (std::size_t g = 0; g < delGrupo_.size(); ++g) {
    const Superficie* s = delGrupo_[g];
    if (typeid(*s) != typeid(PoliArea)) continue;
    const Vector3& v = static_cast<const PoliArea*>(s)->normal;
    const float n[3] = {v.x, v.y, v.z};
    for (int k = 0; k < 3; ++k)
      if (n[(k + 1) % 3] == 0.0f && n[(k + 2) % 3] == 0.0f && n[k] != 0.0f) claseDeGrupo_[g] = 2 * k + (n[k] < 0.0f);
  }
  clasesNodo_.assign(nodos_.size(), 0);
  Caja vacia{};
  for (int k = 0; k < 3; ++k) vacia.minimo[k] = HUGE_VAL, vacia.maximo[k] = -HUGE_VAL;
  cercasNodo_.assign(nodos_.size() * kClases, vacia);
  const auto unir = [](Caja& a, const Caja& b) {
    for (int k = 0; k < 3; ++k) {
      a.minimo[k] = std::min(a.minimo[k], b.minimo[k]);
      a.maximo[k] = std::max(a.maximo[k], b.maximo[k]);
    }
  };
  for (std::size_t k = nodos_.size(); k-- > 0;) {
    const Nodo& nodo = nodos_[k];
    Caja* cajas = &cercasNodo_[k * kClases];
    if (nodo.cuantos > 0) {
      for (int h = nodo.primero; h < nodo.primero + nodo.cuantos; ++h) {
        const int c = claseDeGrupo_[std::size_t(grupo_[std::size_t(h)])];
        if (c < 0) continue;
        const Cerca& e = cercas_[std::size_t(h)];
        Caja b = cajasHojas_[std::size_t(h)];
        if (e.conocida)
          for (int j = 0; j < 3; ++j) {
            b.minimo[j] = e.minimo[j] - e.fijo[j];
            b.maximo[j] = e.maximo[j] + e.fijo[j];
            porAlturaClase_[c][j] = std::max(porAlturaClase_[c][j], e.porAltura[j]);
          }
        unir(cajas[c], b);
        clasesNodo_[k] |= std::uint8_t(1 << c);
      }
    } else {
      for (const int hijo : {nodo.primero, nodo.derecho}) {
        clasesNodo_[k] |= clasesNodo_[std::size_t(hijo)];
        for (int c = 0; c < kClases; ++c) unir(cajas[c], cercasNodo_[std::size_t(hijo) * kClases + std::size_t(c)]);
      }
    }
  }
}

bool ArbolRecinto::vigente(const Recinto& recinto) const {
  const std::size_t n = std::min(recinto.superficies.size(), std::size_t(std::max(recinto.numero, 0)));
  // The slots compared as the bytes of their pointers: the same answer as
  // comparing them one by one, at a fraction of the cost for every grid.
  static_assert(sizeof(const Superficie*) == sizeof(Superficie*));
  return generacion_ == Superficie::generacionCajas() && n == ranuras_.size() &&
         (n == 0 || std::memcmp(ranuras_.data(), recinto.superficies.data(), n * sizeof(Superficie*)) == 0);
}

int ArbolRecinto::construir(std::vector<int>& orden, int desde, int hasta) {
  const int yo = int(nodos_.size());
  nodos_.emplace_back();
  Caja caja = cajas_[std::size_t(orden[std::size_t(desde)])];
  double cMin[3], cMax[3];
  for (int k = 0; k < 3; ++k) cMin[k] = cMax[k] = 0.5 * (caja.minimo[k] + caja.maximo[k]);
  for (int i = desde; i < hasta; ++i) {
    const Caja& c = cajas_[std::size_t(orden[std::size_t(i)])];
    for (int k = 0; k < 3; ++k) {
      caja.minimo[k] = std::min(caja.minimo[k], c.minimo[k]);
      caja.maximo[k] = std::max(caja.maximo[k], c.maximo[k]);
      const double centro = 0.5 * (c.minimo[k] + c.maximo[k]);
      cMin[k] = std::min(cMin[k], centro);
      cMax[k] = std::max(cMax[k], centro);
    }
  }
  for (int k = 0; k < 3; ++k) {
    caja.minimo[k] -= margen_;
    caja.maximo[k] += margen_;
  }
  nodos_[std::size_t(yo)].caja = caja;
  if (hasta - desde <= kHoja) {
    nodos_[std::size_t(yo)].primero = int(hojas_.size());
    nodos_[std::size_t(yo)].cuantos = hasta - desde;
    for (int i = desde; i < hasta; ++i) {
      hojas_.push_back(conCaja_[std::size_t(orden[std::size_t(i)])]);
      cajasHojas_.push_back(cajas_[std::size_t(orden[std::size_t(i)])]);
    }
    return yo;
  }
  // Halves by the centres along the axis where they spread most.
  int eje = 0;
  for (int k = 1; k < 3; ++k)
    if (cMax[k] - cMin[k] > cMax[eje] - cMin[eje]) eje = k;
  const int medio = desde + (hasta - desde) / 2;
  std::nth_element(orden.begin() + desde, orden.begin() + medio, orden.begin() + hasta, [&](int a, int b) {
    const Caja& ca = cajas_[std::size_t(a)];
    const Caja& cb = cajas_[std::size_t(b)];
    const double x = ca.minimo[eje] + ca.maximo[eje], y = cb.minimo[eje] + cb.maximo[eje];
    return x < y || (x == y && a < b);
  });
  const int izquierdo = construir(orden, desde, medio);
  const int derecho = construir(orden, medio, hasta);
  nodos_[std::size_t(yo)].primero = izquierdo;
  nodos_[std::size_t(yo)].derecho = derecho;
  return yo;
}

// Whether the half-line o + t d, t >= 0, meets the box widened by the ray's
// margin.  The distances along the ray come from the inverse direction: they
// differ from a division in the last bit at most, far inside the margins.
namespace {

// The slab test of a ray against a box widened by `ensanche(k)` on axis k.
template <typename Caja, typename Rayo, typename Ensanche>
bool cruzaEnsanchada(const Caja& c, const Rayo& r, Ensanche ensanche) {
  double tMin = 0.0, tMax = HUGE_VAL;
  for (int k = 0; k < 3; ++k) {
    const double lo = c.minimo[k] - ensanche(k), hi = c.maximo[k] + ensanche(k);
    if (r.paralelo[k]) {
      if (r.o[k] < lo || r.o[k] > hi) return false;
      continue;
    }
    double t1 = (lo - r.o[k]) * r.inversa[k], t2 = (hi - r.o[k]) * r.inversa[k];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  return true;
}

}  // namespace

bool ArbolRecinto::cruza(const Caja& c, const RayoCaja& r) {
  return cruzaEnsanchada(c, r, [&r](int) { return r.margen; });
}

// Whether some ray o + t d, t >= 0, with o in the box of the points, meets
// the box widened by that ray's margin (what cruza says for that ray may
// only be yes when this is yes).  Such a ray meets that box exactly when the
// ray from the centre meets it widened further by the half-extents of the
// points' box (the box moved by the ray's offset from the centre), and no
// point's margin exceeds the centre's.  Rounding: each span cruza computes,
// (face - o) times the inverse, is the exact span of a face moved by at
// most 5 parts in 2^53 of |face| + |o|, and the centre and half-extents are
// off by a part in 2^53 of the box's coordinates; the widening by 1e-9 of
// the coordinates (cota_ bounds every node's) and a nanometre covers all
// of it, and this test's own rounding, many times over.
bool ArbolRecinto::cruzaHaz(const Caja& c, const Haz& h) {
  return cruzaEnsanchada(c, h.centro, [&h](int k) { return h.ensanche[k]; });
}

ArbolRecinto::RayoCaja ArbolRecinto::rayoCaja(const Rayo& rayo) {
  RayoCaja r{};
  const double o[3] = {rayo.origen.x, rayo.origen.y, rayo.origen.z};
  const double d[3] = {rayo.direccion.x, rayo.direccion.y, rayo.direccion.z};
  for (int k = 0; k < 3; ++k) {
    r.o[k] = o[k];
    r.paralelo[k] = d[k] == 0.0;
    r.inversa[k] = r.paralelo[k] ? 0.0 : 1.0 / d[k];
  }
  // A ray from far out carries a larger rounding of its hit point.
  r.margen = kMargenRelativo * std::max({std::fabs(o[0]), std::fabs(o[1]), std::fabs(o[2])});
  return r;
}

template <typename Entra, typename Hoja>
bool ArbolRecinto::recorrer(Entra&& entra, Hoja&& hoja) const {
  if (nodos_.empty()) return false;
  int pila[64];
  int arriba = 0;
  pila[arriba++] = 0;
  while (arriba > 0) {
    const int k = pila[--arriba];
    const Nodo& n = nodos_[std::size_t(k)];
    if (!entra(k, n)) continue;
    if (n.cuantos > 0) {
      for (int i = n.primero; i < n.primero + n.cuantos; ++i)
        if (hoja(i)) return true;
    } else {
      pila[arriba++] = n.derecho;
      pila[arriba++] = n.primero;
    }
  }
  return false;
}

template <typename Delante>
void ArbolRecinto::candidatasHaz(const Haz& h, const unsigned char* porGrupo, std::uint64_t activos,
                                 const FiltroCerca& cerca, Delante&& delante, std::uint64_t sello,
                                 std::vector<int>& lista) const {
  // Left before right, as buscar walks: the leaves come in the order of
  // hojas_.
  recorrer(
      [&](int k, const Nodo& n) {
        if ((n.grupos & activos) == 0) return false;
        if (conCentro_[std::size_t(k)] == sello) return true;
        for (int e = 0; e < 3; ++e)
          if (n.caja.maximo[e] < cerca.tramo.minimo[e] || n.caja.minimo[e] > cerca.tramo.maximo[e]) return false;
        return (n.grupos & cerca.riesgo) == 0 ? cercaDelHaz(k, n, h, cerca, sello) : cruzaHaz(n.caja, h);
      },
      [&](int i) {
        if (porGrupo[grupo_[std::size_t(i)]] && delante(std::size_t(i))) lista.push_back(i);
        return false;
      });
}

const ArbolRecinto::Alcance& ArbolRecinto::alcanceDe(std::span<const Vector3> direcciones) const {
  const auto mismas = [&](const Alcance& a) {
    if (a.direcciones.size() != direcciones.size()) return false;
    for (std::size_t d = 0; d < direcciones.size(); ++d) {
      const Vector3 &u = a.direcciones[d], &v = direcciones[d];
      if (std::bit_cast<std::uint32_t>(u.x) != std::bit_cast<std::uint32_t>(v.x) ||
          std::bit_cast<std::uint32_t>(u.y) != std::bit_cast<std::uint32_t>(v.y) ||
          std::bit_cast<std::uint32_t>(u.z) != std::bit_cast<std::uint32_t>(v.z))
        return false;
    }
    return true;
  };
  for (const Alcance& a : alcances_)
    if (mismas(a)) return a;
  constexpr std::size_t kAlcances = 8;
  if (alcances_.size() < kAlcances) {
    alcances_.emplace_back();
  } else {
    std::swap(alcances_[siguienteAlcance_], alcances_.back());
    siguienteAlcance_ = (siguienteAlcance_ + 1) % kAlcances;
  }
  Alcance& a = alcances_.back();
  const std::size_t G = delGrupo_.size();
  a.direcciones.assign(direcciones.begin(), direcciones.end());
  a.porGrupo.assign(direcciones.size() * G, 0);
  a.activos.assign(direcciones.size(), 0);
  a.cercaPorGrupo.assign(direcciones.size() * G, 0);
  a.riesgo.assign(direcciones.size(), 0);
  a.clases.assign(direcciones.size(), 0);
  for (std::size_t g = 0; g < G; ++g) {
    const Superficie* s = delGrupo_[g];
    const bool area = typeid(*s) == typeid(PoliArea);
    for (std::size_t d = 0; d < direcciones.size(); ++d)
      if (s->alcanzableEnDireccion(direcciones[d])) {
        a.porGrupo[d * G + g] = 1;
        a.activos[d] |= bitGrupo(int(g));
        a.cercaPorGrupo[d * G + g] = area && static_cast<const PoliArea*>(s)->cercaEnDireccion(direcciones[d]);
        if (a.cercaPorGrupo[d * G + g] && claseDeGrupo_[g] >= 0)
          a.clases[d] |= std::uint8_t(1 << claseDeGrupo_[g]);
        else
          a.riesgo[d] |= bitGrupo(int(g));
      }
  }
  return a;
}

void ArbolRecinto::libresPorDireccion(std::span<const Point3> puntos, std::span<const Vector3> direcciones,
                                      std::vector<int>& libres) const {
  libres.assign(direcciones.size(), int(puntos.size()));
  if (puntos.empty()) return;

  // The surfaces some point may lie in front of: all but those whose plane
  // has the whole box of the points clearly behind it.  A point behind a
  // candidate's plane gets no from it (its first test), as it would if left
  // out, so the points share the candidates.
  double minimo[3] = {puntos[0].x, puntos[0].y, puntos[0].z};
  double maximo[3] = {puntos[0].x, puntos[0].y, puntos[0].z};
  for (const Point3& p : puntos) {
    const double c[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) {
      minimo[k] = std::min(minimo[k], c[k]);
      maximo[k] = std::max(maximo[k], c[k]);
    }
  }
  double M = 0.0;
  for (int k = 0; k < 3; ++k) M = std::max({M, std::fabs(minimo[k]), std::fabs(maximo[k])});
  // A first test of the known planes, from the largest of x . v over the box
  // for each normal v: the box's largest distance in front of a plane is
  // that less origen . v, which rounds within 1e-14 (|box| + |origen|) of the
  // sum the test below makes; with the test's margin 1e-6 (1 + largest) taken
  // as 1e-6 (1 + |box| + |origen|), and 1e-12 of the same more, a plane this
  // puts below the threshold fails that test too.
  std::vector<double> limite(normalesPlanos_.size());
  for (std::size_t q = 0; q < limite.size(); ++q) {
    const std::array<double, 3>& v = normalesPlanos_[q];
    limite[q] = std::max(minimo[0] * v[0], maximo[0] * v[0]) + std::max(minimo[1] * v[1], maximo[1] * v[1]) +
                std::max(minimo[2] * v[2], maximo[2] * v[2]) + kMargenPlano * (1.0 + M) - Superficie::kDelante;
  }
  // Whether surface j is a candidate: found when first asked in this call
  // and kept for the call's other directions.
  const std::uint64_t sello = ++llamada_;
  const auto delante = [&](std::size_t j) {
    std::uint64_t& guardado = delante_[j];
    if ((guardado >> 1) == sello) return (guardado & 1) != 0;
    bool es = true;
    const Rapido& r = rapidos_[j];
    if (r.normal >= 0 && !std::isnan(r.umbral) && limite[std::size_t(r.normal)] < r.umbral) {
      es = false;
    } else if (const Plano& plano = planos_[j]; plano.conocido) {
      // The largest distance in front of the plane over the box, exact but
      // for the last bits.  A point's own distance comes from the
      // single-precision difference of its coordinates and the plane's
      // point: off by at most 2^-24 of |p| + |origen| a coordinate, less
      // than 4e-7 of the largest coordinate in all.  A box whose largest
      // distance lies more than 1e-6 (1 + largest) below the threshold holds
      // no point in front.
      const double o[3] = {plano.origen.x, plano.origen.y, plano.origen.z};
      const double v[3] = {plano.normal.x, plano.normal.y, plano.normal.z};
      double mayor = 0.0, m = M;
      for (int k = 0; k < 3; ++k) {
        mayor += std::max((minimo[k] - o[k]) * v[k], (maximo[k] - o[k]) * v[k]);
        m = std::max(m, std::fabs(o[k]));
      }
      es = !(mayor + 1e-6 * (1.0 + m) < Superficie::kDelante);
    }
    guardado = (sello << 1) | (es ? 1 : 0);
    return es;
  };
  // Along which directions each group's surfaces can be reached.  A group
  // reached along none of a direction's rays is asked by none of them, and
  // a node without such a group is passed over: those surfaces are left
  // out, which changes no count and no stop.  Those are, most of all, the
  // surfaces in the grid's own plane and facing its way, a whole facade or
  // roof of them.
  const Alcance& alcance = alcanceDe(direcciones);
  const std::size_t G = delGrupo_.size();
  // The groups that may hold a candidate.
  std::uint64_t posibles = 0;
  for (std::size_t g = 0; g < G; ++g) {
    const int q = normalDeGrupo_[g];
    if (q < 0 || !(limite[std::size_t(q)] < umbralDeGrupo_[g])) posibles |= bitGrupo(int(g));
  }
  const std::size_t nH = hojas_.size();

  // The rays of one direction run side by side from the points: the
  // surfaces that may be asked for any of them are found once, from the
  // bundle of rays out of the box of the points (candidatasHaz), and each
  // ray then takes its own box test on each of those surfaces' leaves.  A
  // ray asks what the walk down the tree (buscar) asks of the candidates
  // of the groups reached along its direction, in the same order, so the
  // count and any stop are those of the rays one by one: the walk asks the
  // surfaces of a leaf whose box, and every box above it, the ray crosses.
  // A box above a leaf holds the leaf's box (both are the union of their
  // surfaces' boxes widened by margen_), and cruza keeps to that order
  // rounding and all: a larger box gives each slab a wider span of the
  // ray, so a ray that crosses the leaf's box crosses every box above it;
  // and every box a ray of the bundle crosses passes the bundle's test
  // (cruzaHaz).  So the leaf's box test alone decides for the listed
  // surfaces, as the walk down to it would.
  Haz haz{};
  // No point's margin exceeds that of the largest coordinate of the box.
  haz.centro.margen = kMargenRelativo * M;
  for (int k = 0; k < 3; ++k) {
    haz.centro.o[k] = 0.5 * (minimo[k] + maximo[k]);
    const double ancho = haz.centro.margen + 0.5 * (maximo[k] - minimo[k]);
    haz.ensanche[k] = ancho + 1e-9 * (1.0 + 2.0 * (cota_ + ancho) + std::fabs(haz.centro.o[k]));
  }
  // A box that holds the bundle's centre passes its test along every
  // direction: the centre lies strictly inside each slab widened by the
  // bundle's widening (at least a nanometre), so each axis gives a span
  // from at most 0 to at least 0.  Those boxes are the root's and those
  // below them found here, once for all the directions (a box holds the
  // boxes below it).
  if (!nodos_.empty()) {
    const auto conElCentro = [&](int k) {
      const Caja& c = nodos_[std::size_t(k)].caja;
      for (int e = 0; e < 3; ++e)
        if (!(c.minimo[e] <= haz.centro.o[e] && haz.centro.o[e] <= c.maximo[e])) return false;
      return true;
    };
    int pila[64];
    int arriba = 0;
    if (conElCentro(0)) pila[arriba++] = 0;
    while (arriba > 0) {
      const int k = pila[--arriba];
      conCentro_[std::size_t(k)] = sello;
      const Nodo& n = nodos_[std::size_t(k)];
      if (n.cuantos > 0) continue;
      if (conElCentro(n.derecho)) pila[arriba++] = n.derecho;
      if (conElCentro(n.primero)) pila[arriba++] = n.primero;
    }
  }
  // Each direction's surfaces without a box and listed surfaces, one run
  // after another.
  std::vector<int> sinCajaDe, lista;
  std::vector<std::size_t> inicioSinCaja(direcciones.size() + 1, 0), inicio(direcciones.size() + 1, 0);
  for (std::size_t d = 0; d < direcciones.size(); ++d) {
    inicioSinCaja[d] = sinCajaDe.size();
    inicio[d] = lista.size();
    const std::uint64_t activos = alcance.activos[d] & posibles;
    if (!activos) continue;
    const unsigned char* porGrupo = alcance.porGrupo.data() + d * G;
    for (std::size_t i = 0; i < sinCaja_.size(); ++i)
      if (porGrupo[grupo_[nH + i]] && delante(nH + i)) sinCajaDe.push_back(int(i));
    const RayoCaja r = rayoCaja(Rayo(puntos[0], direcciones[d]));
    for (int k = 0; k < 3; ++k) {
      haz.centro.paralelo[k] = r.paralelo[k];
      haz.centro.inversa[k] = r.inversa[k];
    }
    // A node's near boxes pay where the bundle runs a long way through the
    // enclosure's boxes, as the lowest rays along a facade or a roof do:
    // past 30 m from its centre to where it leaves the root's box.
    // Elsewhere every node takes its box's test alone (every group counted
    // at risk).  Either way the surfaces listed are the same but for some
    // that no ray of the bundle gets a hit from.
    double largo = HUGE_VAL;
    const Caja& raiz = nodos_.empty() ? Caja{} : nodos_[0].caja;
    for (int k = 0; k < 3; ++k)
      if (!haz.centro.paralelo[k])
        largo = std::min(largo, ((haz.centro.inversa[k] > 0 ? raiz.maximo[k] : raiz.minimo[k]) - haz.centro.o[k]) *
                                    haz.centro.inversa[k]);
    // Every ray of the bundle has left the root's box, widened by its
    // margin, by T, where it has left one of its slabs; every node's box
    // lies inside the root's.  So a ray meets a node's box widened by its
    // margin only at a point of the points' box swept along d from 0 to T,
    // widened by the margin; a part in 1e9 of the sizes covers the rounding
    // here and the box test's.
    FiltroCerca cerca{largo > 30.0 ? alcance.riesgo[d] & activos : ~std::uint64_t(0), alcance.clases[d], minimo,
                      maximo, {}};
    {
      double T = HUGE_VAL;
      for (int k = 0; k < 3; ++k)
        if (!haz.centro.paralelo[k])
          T = std::min(T, (haz.centro.inversa[k] > 0 ? raiz.maximo[k] + haz.centro.margen - minimo[k]
                                                      : maximo[k] - raiz.minimo[k] + haz.centro.margen) *
                              std::fabs(haz.centro.inversa[k]));
      T = std::max(T, 0.0) * (1.0 + 1e-9);
      const double dir[3] = {direcciones[d].x, direcciones[d].y, direcciones[d].z};
      for (int k = 0; k < 3; ++k) {
        const double paso = T * dir[k];
        const double holgura = haz.centro.margen + 1e-9 * (1.0 + cota_ + M + T);
        cerca.tramo.minimo[k] = minimo[k] + std::min(paso, 0.0) - holgura;
        cerca.tramo.maximo[k] = maximo[k] + std::max(paso, 0.0) + holgura;
      }
    }
    candidatasHaz(haz, porGrupo, activos, cerca, delante, sello, lista);
    // A surface that no ray of the bundle gets past (lejosDelHaz, then
    // Superficie::sinImpactoDesde) would answer each of them no and do
    // nothing else: leaving it out changes no count and no stop.  Those are,
    // most of all, the partitions far along a facade that the lowest rays
    // pass beside.
    const unsigned char* cercaPorGrupo = alcance.cercaPorGrupo.data() + d * G;
    lista.erase(std::remove_if(lista.begin() + std::ptrdiff_t(inicio[d]), lista.end(),
                               [&](int j) {
                                 const std::size_t i = std::size_t(j);
                                 return (cercaPorGrupo[grupo_[i]] && lejosDelHaz(i, haz, minimo, maximo, sello)) ||
                                        hojas_[i]->sinImpactoDesde(minimo, maximo, direcciones[d]);
                               }),
                lista.end());
  }
  inicioSinCaja[direcciones.size()] = sinCajaDe.size();
  inicio[direcciones.size()] = lista.size();
  // The directions with something to ask, and the inverses of their
  // components (as rayoCaja takes them, the same for every point).
  std::vector<std::size_t> conLista;
  std::vector<RayoCaja> inversas;
  for (std::size_t d = 0; d < direcciones.size(); ++d)
    if (inicioSinCaja[d] < inicioSinCaja[d + 1] || inicio[d] < inicio[d + 1]) {
      conLista.push_back(d);
      inversas.push_back(rayoCaja(Rayo(Point3(), direcciones[d])));
    }
  // Point by point, as the rays were always asked (a stop comes from the
  // same ray).
  Point3 impacto;
  double distancia = 0.0;
  for (const Point3& p : puntos) {
    // The ray's margin, as rayoCaja gives it.
    const double margen = kMargenRelativo * std::max({std::fabs(double(p.x)), std::fabs(double(p.y)), std::fabs(double(p.z))});
    for (std::size_t e = 0; e < conLista.size(); ++e) {
      const std::size_t d = conLista[e];
      const Rayo rayo(p, direcciones[d]);
      bool impacta = false;
      for (std::size_t c = inicioSinCaja[d]; c < inicioSinCaja[d + 1]; ++c)
        if (sinCaja_[std::size_t(sinCajaDe[c])]->intersectarRayo(rayo, impacto, distancia)) {
          impacta = true;
          break;
        }
      if (!impacta && inicio[d] < inicio[d + 1]) {
        RayoCaja r = inversas[e];
        r.o[0] = p.x;
        r.o[1] = p.y;
        r.o[2] = p.z;
        r.margen = margen;
        int hoja = -1;
        bool cruzaHoja = false;
        for (std::size_t c = inicio[d]; c < inicio[d + 1]; ++c) {
          const int j = lista[c];
          const int k = nodoDeHoja_[std::size_t(j)];
          if (k != hoja) {
            hoja = k;
            cruzaHoja = cruza(nodos_[std::size_t(k)].caja, r);
          }
          if (cruzaHoja && hojas_[std::size_t(j)]->intersectarRayo(rayo, impacto, distancia)) {
            impacta = true;
            break;
          }
        }
      }
      if (impacta) --libres[d];
    }
  }
}

// A ray of the bundle along a direction the surface's group can be told
// along (PoliArea::cercaEnDireccion) gets from intersectarRayo either a no
// at once, or no stop on the way to its hit point X, which it reports only
// inside the surface's box and inside its near box widened by fijo +
// porAltura H (PoliArea::cercania), H bounding X's height over the plane.
// X and the surface's origen lie in the surface's box, so in its leaf's:
// the leaf's altura bounds that height (alturaEje for a normal along one
// axis), and X lies within error of the exact ray's point at the computed
// distance, which is not negative (PoliArea::alturaImpacto).  So a ray that
// reports a hit meets the box b below (both boxes widened by that error,
// and their common part), and cruzaHaz says yes for any box a ray of the
// bundle meets.  When it says no, every ray of the bundle gets no from the
// surface and nothing else.
bool ArbolRecinto::lejosDelHaz(std::size_t i, const Haz& h, const double minimo[3], const double maximo[3],
                               std::uint64_t sello) const {
  const Cerca& c = cercas_[i];
  if (!c.conocida) return false;
  const Redondeo& r = redondeoDe(nodoDeHoja_[i], minimo, maximo, sello);
  const double altura = c.eje >= 0 ? r.alturaEje[c.eje] : r.altura;
  const Caja& caja = cajasHojas_[i];
  Caja b;
  for (int k = 0; k < 3; ++k) {
    const double ancho = c.fijo[k] + c.porAltura[k] * altura + r.error[k];
    b.minimo[k] = std::max(caja.minimo[k] - r.error[k], c.minimo[k] - ancho);
    b.maximo[k] = std::min(caja.maximo[k] + r.error[k], c.maximo[k] + ancho);
    if (!(std::isfinite(b.minimo[k]) && std::isfinite(b.maximo[k]))) return false;
    if (b.minimo[k] > b.maximo[k]) return true;  // nowhere a hit can be
  }
  return !cruzaHaz(b, h);
}

const ArbolRecinto::Redondeo& ArbolRecinto::redondeoDe(int nodo, const double minimo[3], const double maximo[3],
                                                      std::uint64_t sello) const {
  Redondeo& r = redondeos_[std::size_t(nodo)];
  if (r.sello != sello) {
    const Caja& c = nodos_[std::size_t(nodo)].caja;
    PoliArea::alturaImpacto(minimo, maximo, c.minimo, c.maximo, r.error, r.altura, r.alturaEje);
    r.enMargen = r.error[0] <= margen_ && r.error[1] <= margen_ && r.error[2] <= margen_;
    r.sello = sello;
  }
  return r;
}

// As lejosDelHaz, for every surface below the node at once.  Those of a
// group not reached along the direction answer no to its rays and do
// nothing else; the others are areas of the classes asked, told along the
// direction, and a ray that reports a hit from one of them meets that
// surface's near box widened by fijo + porAltura H + error, H its height
// bound (alturaEje of its class's axis, the node's box holding every box
// below it, so the node's bound holds for them), and its box widened by
// error.  The class's box widened by the largest porAltura H + error holds
// the first; with error within margen_ the node's box holds the second.
// So the common part of the node's box and the classes' boxes so widened
// holds the ray's point, and where cruzaHaz says the bundle misses it, no
// ray of the bundle gets a hit from below the node.  That box lies inside
// the node's, so it passes the bundle's test only where the node's box does
// (cruzaHaz keeps that order): the walk reaches no node it did not reach.
bool ArbolRecinto::cercaDelHaz(int k, const Nodo& n, const Haz& h, const FiltroCerca& cerca,
                               std::uint64_t sello) const {
  const Redondeo& r = redondeoDe(k, cerca.minimo, cerca.maximo, sello);
  if (!r.enMargen) return cruzaHaz(n.caja, h);
  Caja b{};
  for (int e = 0; e < 3; ++e) b.minimo[e] = HUGE_VAL, b.maximo[e] = -HUGE_VAL;
  const Caja* cajas = &cercasNodo_[std::size_t(k) * kClases];
  for (unsigned clases = clasesNodo_[std::size_t(k)] & cerca.clases; clases != 0; clases &= clases - 1) {
    const int c = std::countr_zero(clases);
    const double altura = r.alturaEje[c / 2];
    for (int e = 0; e < 3; ++e) {
      const double ancho = porAlturaClase_[c][e] * altura + r.error[e];
      b.minimo[e] = std::min(b.minimo[e], cajas[c].minimo[e] - ancho);
      b.maximo[e] = std::max(b.maximo[e], cajas[c].maximo[e] + ancho);
    }
  }
  for (int e = 0; e < 3; ++e) {
    b.minimo[e] = std::max(b.minimo[e], n.caja.minimo[e]);
    b.maximo[e] = std::min(b.maximo[e], n.caja.maximo[e]);
    if (std::isnan(b.minimo[e]) || std::isnan(b.maximo[e])) return cruzaHaz(n.caja, h);
    if (b.minimo[e] > b.maximo[e]) return false;  // nowhere a hit can be
  }
  return cruzaHaz(b, h);
}

bool ArbolRecinto::algunImpacto(const Rayo& rayo) const { return buscar(rayo); }

bool ArbolRecinto::buscar(const Rayo& rayo) const {
  Point3 p;
  double distancia = 0.0;
  for (const Superficie* s : sinCaja_)
    if (s->intersectarRayo(rayo, p, distancia)) return true;
  if (nodos_.empty()) return false;
  const RayoCaja r = rayoCaja(rayo);
  return recorrer([&](int, const Nodo& n) { return cruza(n.caja, r); },
                  [&](int i) { return hojas_[std::size_t(i)]->intersectarRayo(rayo, p, distancia); });
}

} // namespace motor
