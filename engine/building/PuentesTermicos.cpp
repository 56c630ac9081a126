#include "engine/building/PuentesTermicos.h"

#include <algorithm>
#include <cmath>

#include "engine/input/LeerBDL.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/Elemento.h"

namespace motor {

namespace {

constexpr float tolerancia = 0.005f;  // the building's tolerance, m

using V3 = std::array<double, 3>;

double punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double norma(const V3& a) { return std::sqrt(punto(a, a)); }
V3 menos(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 unitario(const V3& a) {
  const double n = norma(a);
  return n < 1e-10 ? a : V3{a[0] / n, a[1] / n, a[2] / n};
}
V3 de(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }

// A face of an element on the edge: its unit normal and its outline.
struct Cara {
  V3 normal{};
  std::vector<V3> vertices;
};

Cara caraDe(const PoliArea& poligono) {
  Cara c;
  c.normal = unitario({poligono.normal.x, poligono.normal.y, poligono.normal.z});
  if (!poligono.lineas.empty() && poligono.lineas[0])
    for (const auto& q : poligono.lineas[0]->puntos)
      if (q) c.vertices.push_back({q->x, q->y, q->z});
  return c;
}

// Unit vector from p1 into the face: toward its first vertex off the edge's
// line (the last vertex when none is).
V3 haciaLaCara(const Cara& c, const V3& p1, const V3& d) {
  V3 w{};
  for (const V3& v : c.vertices) {
    const V3 r = menos(v, p1);
    w = unitario(r);
    // Off the line on either side of p1.
    if (std::fabs(std::fabs(punto(w, d)) - 1.0) >= tolerancia && norma(r) > tolerancia) break;
  }
  return w;
}

std::string sinComillas(std::string t) {
  ValoresPorDefecto::quitarComillas(t);
  return t;
}

} // namespace

PuenteContorno PuentesTermicos::puenteDeFila(int fila) const {
  PuenteContorno p;
  if (!contexto_.defectos || fila < 0 || fila >= static_cast<int>(contexto_.defectos->puentesTermicos.size())) return p;
  const PuenteDefecto& r = contexto_.defectos->puentesTermicos[fila];
  p.tipo = fila;
  p.psi = r.ttl;
  p.frsi = r.frsi;
  p.nombre = r.nombre;
  if (contexto_.lectorEntrada) {
    const LeerBDL registro(*contexto_.lectorEntrada, "THERMAL-BRIDGE", r.nombre);
    if (registro.existe()) {
      registro.leerReal("TTL =", p.psi);
      if (registro.leerReal("FRSI =", p.frsi) != 0) registro.leerReal("EFE =", p.frsi);
    }
  }
  return p;
}

PuenteContorno PuentesTermicos::clasificar(const std::array<float, 3>& p1f, const std::array<float, 3>& p2f,
                                           const std::vector<int>& lista) const {
  PuenteContorno vacio;
  const int m = static_cast<int>(lista.size());
  if (m == 0 || !contexto_.defectos) return vacio;
  const auto& filas = contexto_.defectos->puentesTermicos;
  auto elemento = [this](int k) -> Elemento* {
    return k >= 0 && k < static_cast<int>(elementos_.size()) ? elementos_[k] : nullptr;
  };

  if (m == 1) {
    const Elemento* e = elemento(lista[0]);
    const bool hueco = e && (e->clase == "window" || e->clase == "puertaOpaca");
    const std::string tipo = hueco ? "WINDOW-FRAME" : "ISOLATED-WALL";
    int fila = -1;
    for (int r = 0; r < static_cast<int>(filas.size()) && fila < 0; ++r)
      if (sinComillas(filas[r].type) == tipo) fila = r;
    PuenteContorno p = puenteDeFila(fila);
    p.elementosPuente = {lista[0]};
    return p;
  }

  const V3 p1 = de(p1f), p2 = de(p2f);
  const V3 d = unitario(menos(p2, p1));
  const double pi = 3.141592;
  const double cosForjado = std::fabs(std::cos(contexto_.defectos->tolHorFrenteForjado * pi / 180.0));

  std::vector<Cara> exteriores;
  std::vector<int> elementosPuente;
  bool forjadoInterior = false;
  int enTerreno = 0;
  for (int k : lista) {
    const Elemento* e = elemento(k);
    if (!e || e->codigos.size() < 2) continue;
    for (int cara = 0; cara < 2; ++cara) {
      if (e->codigos[cara] < 0) continue;
      exteriores.push_back(caraDe(*e->poligonos[cara]));
      elementosPuente.push_back(k);
    }
    if (e->codigos[0] < 0 && e->codigos[1] < 0) {
      const Cara c = caraDe(*e->poligonos[0]);
      if (std::fabs(c.normal[2]) >= cosForjado + tolerancia) forjadoInterior = true;
    }
    if (e->clase == "underground_wall") ++enTerreno;
  }
  vacio.elementosPuente = elementosPuente;
  if (exteriores.size() != 2) return vacio;

  // The angle between the two exterior faces, measured through the inside:
  // 90 at a projecting corner, 270 at a re-entrant one, 180 on a flat joint.
  const V3& N1 = exteriores[0].normal;
  const V3& N2 = exteriores[1].normal;
  const V3 w1 = haciaLaCara(exteriores[0], p1, d);
  const V3 w2 = haciaLaCara(exteriores[1], p1, d);
  const V3 b = unitario({w1[0] + w2[0], w1[1] + w2[1], w1[2] + w2[2]});
  const double c = punto(N1, N2);
  const double theta = c > 1.0 ? 0.0 : c < -1.0 ? 180.0 : std::acos(c) * 180.0 / pi;
  double alfa = 180.0 - theta;
  double s = punto(b, N1);
  if (std::fabs(s) <= tolerancia) {
    s = punto(b, N2);
    if (std::fabs(s) <= tolerancia) s = 0.0;
  }
  if (s > 0.0) alfa = 360.0 - alfa;
  const bool vertical = std::fabs(d[0]) <= tolerancia && std::fabs(d[1]) <= tolerancia;
  const bool conInterior = static_cast<int>(exteriores.size()) < m;

  const double tol = contexto_.defectos->toleranciaPtl;
  auto coincide = [&](const PuenteDefecto& r) {
    const std::string tipo = sinComillas(r.type);
    const bool enRango = r.angleMin - tol <= alfa && alfa <= r.angleMax + tol;
    if (enTerreno == 0) {
      const bool clase = vertical ? tipo == "MASONRY" : (tipo == "SLAB" || (tipo == "HORIZONTAL-SLAB" && forjadoInterior));
      const std::string particion = sinComillas(r.partition);
      const bool columna = particion == "BOTH" || (particion == "YES" && conInterior) || (particion == "NO" && !conInterior);
      return clase && enRango && columna;
    }
    if (enTerreno == 1) return tipo == "UNDER-EXT" && enRango;
    return tipo == "UNDERGROUND" && r.angleMin <= alfa && alfa <= r.angleMax;
  };
  int primera = -1, ultima = -1;
  for (int r = 0; r < static_cast<int>(filas.size()); ++r) {
    if (!coincide(filas[r])) continue;
    if (primera < 0) primera = r;
    ultima = r;
  }
  int fila = primera;
  if (contexto_.defectos->severalOptions && ultima >= 0) {
    const float a = filas[primera].ttl, z = filas[ultima].ttl;
    if (z > a && (a >= 0.0f || z >= 0.0f)) fila = ultima;
  }
  PuenteContorno p = puenteDeFila(fila);
  p.elementosPuente = elementosPuente;
  return p;
}

void PuentesTermicos::repartir(float longitud, const PuenteContorno& p) const {
  const int q = static_cast<int>(p.elementosPuente.size());
  if (q == 0) return;
  const float parte = 1.0f / static_cast<float>(q);
  for (int k : p.elementosPuente)
    if (k >= 0 && k < static_cast<int>(elementos_.size()))
      elementos_[k]->anadirPuenteTermico(p.tipo, p.psi, p.frsi, longitud, parte);
}

void PuentesTermicos::asignarPerimetroSuelo(float longitud, const PuenteContorno& p) const {
  auto esSuelo = [this](int k) {
    return k >= 0 && k < static_cast<int>(elementos_.size()) && elementos_[k]->clase == "underground_wall" &&
           !elementos_[k]->esPared;
  };
  // An edge between ground floors only lies inside the building: no exposed
  // perimeter.
  if (std::all_of(p.elementosPuente.begin(), p.elementosPuente.end(), esSuelo)) return;
  for (int k : p.elementosPuente) {
    if (k < 0 || k >= static_cast<int>(elementos_.size())) continue;
    Elemento& e = *elementos_[k];
    if (e.clase == "underground_wall" && !e.esPared) {
      e.sumarPerimetroSuelo(longitud);
      return;
    }
  }
}

void PuentesTermicos::calcularCoeficientesSuelo(int n) const {
  for (int k = 0; k < n && k < static_cast<int>(elementos_.size()); ++k)
    if (elementos_[k]->clase == "underground_wall") elementos_[k]->calcularCoeficienteSuelo();
}

} // namespace motor
