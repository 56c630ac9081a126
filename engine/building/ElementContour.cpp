#include "engine/building/ElementContour.h"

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
  return std::fabs(std::fabs(a[0]) - std::fabs(b[0])) < tolerancia &&
         std::fabs(std::fabs(a[2]) - std::fabs(b[2])) < tolerancia &&
         std::fabs(std::fabs(a[1]) - std::fabs(b[1])) < tolerancia;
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

} // namespace motor
