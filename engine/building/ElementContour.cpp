#include "engine/building/ElementContour.h"

#include <algorithm>
#include <cmath>

namespace motor {

namespace {

using P3 = std::array<float, 3>;

P3 restar(const P3& a, const P3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
float punto(const P3& a, const P3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
float norma(const P3& a) { return std::sqrt(punto(a, a)); }
bool cerca(float a, float b) { return a - 0.001f < b && b < a + 0.001f; }
bool cercaPunto(const P3& a, const P3& b) { return cerca(a[0], b[0]) && cerca(a[1], b[1]) && cerca(a[2], b[2]); }

// |a.b| / (|a| |b|), or the plain product when one of them has no length.
float cosenoAbs(const P3& a, const P3& b) {
  const float na = norma(a), nb = norma(b);
  if (na != 0.0f && nb != 0.0f) return std::fabs(punto(a, b)) / (na * nb);
  return punto(a, b);
}

} // namespace

ElementContour::ElementContour() = default;

ElementContour::ElementContour(const float* vertice1, const float* vertice2) : vacio(false) {
  for (int i = 0; i < 3; ++i) {
    puntoInicio[i] = vertice1[i];
    puntoFin[i] = vertice2[i];
  }
}

void ElementContour::ponerInicio(const float p[3]) {
  puntoInicio = {p[0], p[1], p[2]};
  vacio = false;
}

void ElementContour::ponerFin(const float p[3]) {
  puntoFin = {p[0], p[1], p[2]};
  vacio = false;
}

void ElementContour::longitud(float* l) const { *l = norma(restar(puntoInicio, puntoFin)); }

void ElementContour::direccion(float d[3]) const {
  const P3 v = restar(puntoInicio, puntoFin);
  const float l = norma(v);
  if (l == 0.0f) return;
  for (int i = 0; i < 3; ++i) d[i] = v[i] / l;
}

void ElementContour::anadirElemento(int e) { elementos.push_back(e); }

int ElementContour::dameElemento(int i) const {
  return i >= 0 && i < dameNumElementos() ? elementos[i] : -1;
}

const std::string& ElementContour::ponerPuenteTermico(int tipo, float psi, float frsi, const std::string& nombre) {
  tipoPuente = tipo;
  psiContorno = psi;
  frsiContorno = frsi;
  nombrePuente = nombre;
  return nombrePuente;
}

void ElementContour::ponerElementosPuente(int n, const int* lista) { elementosPuente.assign(lista, lista + n); }

int ElementContour::dameElementoPuente(int i) const {
  return i >= 0 && i < dameNumElementosPuente() ? elementosPuente[i] : -1;
}

void ElementContour::ponerZonas(int n, const int* lista) { zonas.assign(lista, lista + n); }

bool ElementContour::separaMismaZona() const { return zonas.size() == 2 && zonas[0] == zonas[1]; }

bool ElementContour::esIgual(const ElementContour& o) const {
  return (cercaPunto(puntoInicio, o.puntoInicio) && cercaPunto(puntoFin, o.puntoFin)) ||
         (cercaPunto(puntoInicio, o.puntoFin) && cercaPunto(puntoFin, o.puntoInicio));
}

bool ElementContour::sobreMismaRecta(const ElementContour& o) const {
  const P3 d = restar(puntoFin, puntoInicio);
  const float cu = cosenoAbs(d, restar(puntoInicio, o.puntoInicio));
  const float cv = cosenoAbs(d, restar(puntoInicio, o.puntoFin));
  const float cw = cosenoAbs(d, restar(o.puntoFin, o.puntoInicio));
  if (!(std::fabs(cw - 1.0f) < 1e-5f && (std::fabs(cu - 1.0f) < 1e-5f || std::fabs(cv - 1.0f) < 1e-5f)))
    return false;
  float a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
  direccion(a);
  o.direccion(b);
  if (!mismaDireccion(a, b, tolerancia)) return false;
  // The angles alone take two parallel edges far apart along their line
  // for one: both ends of the other must lie within the tolerance of this
  // line.
  const float l = norma(d);
  if (l == 0.0f) return true;
  const auto distancia = [&](const P3& p) {
    const P3 v = restar(p, puntoInicio);
    const P3 c{v[1] * d[2] - v[2] * d[1], v[2] * d[0] - v[0] * d[2], v[0] * d[1] - v[1] * d[0]};
    return norma(c) / l;
  };
  return distancia(o.puntoInicio) < tolerancia && distancia(o.puntoFin) < tolerancia;
}

bool ElementContour::mismaDireccion(const float a[3], const float b[3], float tol) {
  return std::fabs(std::fabs(a[0]) - std::fabs(b[0])) < tol && std::fabs(std::fabs(a[2]) - std::fabs(b[2])) < tol &&
         std::fabs(std::fabs(a[1]) - std::fabs(b[1])) < tol;
}

bool ElementContour::calcularSolape(const ElementContour& o, std::array<int, 4>& orden,
                                    std::array<float, 4>& s) const {
  const std::array<P3, 4> p{puntoInicio, puntoFin, o.puntoInicio, o.puntoFin};
  const P3 eje = restar(p[1], p[0]);
  s[0] = 0.0f;
  for (int i = 1; i < 4; ++i) {
    const P3 v = restar(p[i], p[0]);
    s[i] = norma(v);
    if (i > 1 && punto(v, eje) < 0.0f) s[i] = -s[i];
  }
  std::array<bool, 4> elegido{};
  for (int k = 0; k < 4; ++k) {
    int mejor = -1;
    for (int i = 0; i < 4; ++i)
      if (!elegido[i] && (mejor < 0 || s[i] < s[mejor])) mejor = i;
    elegido[mejor] = true;
    orden[k] = mejor;
  }
  return (orden[0] < 2) != (orden[1] < 2) && std::fabs(s[orden[1]] - s[orden[2]]) >= tolerancia;
}

bool ElementContour::seSolapa(const ElementContour& o) const {
  if (!sobreMismaRecta(o)) return false;
  if (esIgual(o)) return true;
  std::array<int, 4> orden{};
  std::array<float, 4> s{};
  return calcularSolape(o, orden, s);
}

bool ElementContour::solapamiento(const ElementContour& o, ElementContour& parteA, ElementContour& parteB,
                                  ElementContour& comun) const {
  int a = -1, b = -1;
  return solapamiento(o, parteA, parteB, comun, a, b);
}

bool ElementContour::solapamiento(const ElementContour& o, ElementContour& parteA, ElementContour& parteB,
                                  ElementContour& comun, int& origenA, int& origenB) const {
  origenA = origenB = -1;
  if (!sobreMismaRecta(o)) return false;
  if (esIgual(o)) return true;
  std::array<int, 4> orden{};
  std::array<float, 4> s{};
  if (!calcularSolape(o, orden, s)) return false;
  const std::array<const P3*, 4> p{&puntoInicio, &puntoFin, &o.puntoInicio, &o.puntoFin};
  comun.ponerInicio(p[orden[1]]->data());
  comun.ponerFin(p[orden[2]]->data());
  if (std::fabs(s[orden[0]] - s[orden[1]]) < tolerancia) {
    parteA.ponerVacio(true);
  } else {
    parteA.ponerInicio(p[orden[0]]->data());
    parteA.ponerFin(p[orden[1]]->data());
    origenA = orden[0] < 2 ? 0 : 1;
  }
  if (std::fabs(s[orden[2]] - s[orden[3]]) < tolerancia) {
    parteB.ponerVacio(true);
  } else {
    parteB.ponerInicio(p[orden[2]]->data());
    parteB.ponerFin(p[orden[3]]->data());
    origenB = orden[3] < 2 ? 0 : 1;
  }
  return true;
}

// --- Index -----------------------------------------------------------------------

bool IndiceContornos::celdas(const Caja& c, std::int64_t desde[3], std::int64_t hasta[3]) {
  std::int64_t cuantas = 1;
  for (int k = 0; k < 3; ++k) {
    if (!(c.minimo[k] > -1e7 && c.maximo[k] < 1e7)) return false;
    desde[k] = static_cast<std::int64_t>(std::floor(c.minimo[k] / kCelda));
    hasta[k] = static_cast<std::int64_t>(std::floor(c.maximo[k] / kCelda));
    cuantas *= hasta[k] - desde[k] + 1;
    if (cuantas > kMaximoCeldas) return false;
  }
  return true;
}

std::int64_t IndiceContornos::clave(std::int64_t i, std::int64_t j, std::int64_t k) {
  // Cells within +-1e7 / kCelda: 22 bits each.
  constexpr std::int64_t desplazamiento = std::int64_t(1) << 21;
  return ((i + desplazamiento) << 44) | ((j + desplazamiento) << 22) | (k + desplazamiento);
}

bool IndiceContornos::cortan(const Caja& a, const Caja& b) {
  for (int k = 0; k < 3; ++k)
    if (a.maximo[k] < b.minimo[k] || b.maximo[k] < a.minimo[k]) return false;
  return true;
}

void IndiceContornos::reiniciar(const std::vector<std::unique_ptr<ElementContour>>& lista) {
  cajas_.clear();
  celdas_.clear();
  grandes_.clear();
  for (std::size_t t = 0; t < lista.size(); ++t) poner(static_cast<int>(t), *lista[t]);
}

void IndiceContornos::poner(int t, const ElementContour& c) {
  float l = 0.0f;
  c.longitud(&l);
  const double margen = 0.02 * l + 0.01;
  Caja caja{};
  for (int k = 0; k < 3; ++k) {
    caja.minimo[k] = std::min<double>(c.inicio()[k], c.fin()[k]) - margen;
    caja.maximo[k] = std::max<double>(c.inicio()[k], c.fin()[k]) + margen;
  }
  if (t == tamano()) cajas_.push_back(caja);
  else cajas_[static_cast<std::size_t>(t)] = caja;
  // The cells it left keep its number: the boxes sort those out.
  std::int64_t desde[3], hasta[3];
  if (!celdas(caja, desde, hasta)) {
    grandes_.push_back(t);
    return;
  }
  for (std::int64_t i = desde[0]; i <= hasta[0]; ++i)
    for (std::int64_t j = desde[1]; j <= hasta[1]; ++j)
      for (std::int64_t k = desde[2]; k <= hasta[2]; ++k) celdas_[clave(i, j, k)].push_back(t);
}

void IndiceContornos::candidatos(const ElementContour& s, std::vector<int>& salida) const {
  salida.clear();
  float l = 0.0f;
  s.longitud(&l);
  const double radio = 1.0001 * l + 0.01;
  Caja consulta{};
  for (int k = 0; k < 3; ++k) {
    consulta.minimo[k] = s.inicio()[k] - radio;
    consulta.maximo[k] = s.inicio()[k] + radio;
  }
  std::int64_t desde[3], hasta[3];
  if (!celdas(consulta, desde, hasta)) {
    for (int t = 0; t < tamano(); ++t) salida.push_back(t);
    return;
  }
  for (std::int64_t i = desde[0]; i <= hasta[0]; ++i)
    for (std::int64_t j = desde[1]; j <= hasta[1]; ++j)
      for (std::int64_t k = desde[2]; k <= hasta[2]; ++k) {
        const auto it = celdas_.find(clave(i, j, k));
        if (it != celdas_.end()) salida.insert(salida.end(), it->second.begin(), it->second.end());
      }
  salida.insert(salida.end(), grandes_.begin(), grandes_.end());
  std::sort(salida.begin(), salida.end());
  salida.erase(std::unique(salida.begin(), salida.end()), salida.end());
  salida.erase(std::remove_if(salida.begin(), salida.end(),
                              [&](int t) { return !cortan(cajas_[static_cast<std::size_t>(t)], consulta); }),
               salida.end());
}

} // namespace motor
