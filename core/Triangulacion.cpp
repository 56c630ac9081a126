#include "core/Triangulacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The ear tests over the current list, with one collinearity tolerance.
class Orejas {
 public:
  Orejas(std::vector<tVertex>& nodos, int& cabeza, double tolerancia)
      : n_(nodos), cabeza_(cabeza), tol_(tolerancia) {}

  int areaSigno(int a, int b, int c) const {
    const auto& pa = n_[a].v;
    const auto& pb = n_[b].v;
    const auto& pc = n_[c].v;
    const double a2 = (double(pb[0]) - pa[0]) * (double(pc[1]) - pa[1]) -
                      (double(pc[0]) - pa[0]) * (double(pb[1]) - pa[1]);
    if (a2 > tol_) return 1;
    if (a2 < -tol_) return -1;
    return 0;
  }
  bool left(int a, int b, int c) const { return areaSigno(a, b, c) > 0; }
  bool leftOn(int a, int b, int c) const { return areaSigno(a, b, c) >= 0; }
  bool collinear(int a, int b, int c) const { return areaSigno(a, b, c) == 0; }

  bool intersectProp(int a, int b, int c, int d) const {
    if (collinear(a, b, c) || collinear(a, b, d) || collinear(c, d, a) || collinear(c, d, b)) return false;
    return (left(a, b, c) != left(a, b, d)) && (left(c, d, a) != left(c, d, b));
  }
  bool between(int a, int b, int c) const {
    if (!collinear(a, b, c)) return false;
    const int k = n_[a].v[0] != n_[b].v[0] ? 0 : 1;
    const float lo = std::min(n_[a].v[k], n_[b].v[k]), hi = std::max(n_[a].v[k], n_[b].v[k]);
    return n_[c].v[k] >= lo && n_[c].v[k] <= hi;
  }
  bool intersect(int a, int b, int c, int d) const {
    return intersectProp(a, b, c, d) || between(a, b, c) || between(a, b, d) || between(c, d, a) ||
           between(c, d, b);
  }
  bool diagonalie(int a, int b) const {
    int c = cabeza_;
    do {
      const int c1 = n_[c].next;
      if (c != a && c1 != a && c != b && c1 != b && intersect(a, b, c, c1)) return false;
      c = c1;
    } while (c != cabeza_);
    return true;
  }
  bool inCone(int a, int b) const {
    const int a0 = n_[a].prev, a1 = n_[a].next;
    if (leftOn(a, a1, a0)) return left(a, b, a0) && left(b, a, a1);
    return !(leftOn(a, b, a1) && leftOn(b, a, a0));
  }
  bool diagonal(int a, int b) const { return inCone(a, b) && inCone(b, a) && diagonalie(a, b); }

 private:
  std::vector<tVertex>& n_;
  int& cabeza_;
  double tol_;
};

} // namespace

void Triangulacion::ponVertices(const float (*puntos)[2], int n) {
  for (int i = 0; i < n; ++i) puntos_.push_back({puntos[i][0], puntos[i][1]});
}

void Triangulacion::ponVertices(const std::vector<std::array<float, 2>>& puntos) {
  puntos_.insert(puntos_.end(), puntos.begin(), puntos.end());
}

int Triangulacion::indiceDe(const tVertex& n) const {
  int indice = n.vnum;
  for (std::size_t j = 0; j < puntos_.size(); ++j) {
    const double dx = double(puntos_[j][0]) - n.v[0], dy = double(puntos_[j][1]) - n.v[1];
    if (std::sqrt(dx * dx + dy * dy) < 0.001) indice = static_cast<int>(j);
  }
  return indice;
}

bool Triangulacion::intentar(double tolerancia, std::vector<std::array<int, 3>>& triangulos,
                             std::vector<tVertex>& nodos, int& cabeza, int& quedan) const {
  const int n = static_cast<int>(puntos_.size());
  nodos.assign(static_cast<std::size_t>(n), tVertex());
  for (int i = 0; i < n; ++i) {
    nodos[i].vnum = i;
    nodos[i].v[0] = puntos_[i][0];
    nodos[i].v[1] = puntos_[i][1];
    nodos[i].next = (i + 1) % n;
    nodos[i].prev = (i + n - 1) % n;
  }
  cabeza = 0;
  quedan = n;
  triangulos.clear();
  auto anotar = [&](int a, int b, int c) {
    triangulos.push_back({indiceDe(nodos[a]), indiceDe(nodos[b]), indiceDe(nodos[c])});
  };
  Orejas o(nodos, cabeza, tolerancia);
  if (n > 3) {
    int v = cabeza;
    do {
      nodos[v].ear = o.diagonal(nodos[v].prev, nodos[v].next);
      v = nodos[v].next;
    } while (v != cabeza);
  }
  while (quedan > 3) {
    int e = cabeza;
    bool hallada = false;
    do {
      if (nodos[e].ear) {
        hallada = true;
        break;
      }
      e = nodos[e].next;
    } while (e != cabeza);
    if (!hallada) return false;
    const int a = nodos[e].prev, b = nodos[e].next;
    const int a0 = nodos[a].prev, b1 = nodos[b].next;
    anotar(a, e, b);
    nodos[a].ear = o.diagonal(a0, b);
    nodos[b].ear = o.diagonal(a, b1);
    nodos[a].next = b;
    nodos[b].prev = a;
    cabeza = b;
    --quedan;
  }
  anotar(nodos[cabeza].prev, cabeza, nodos[cabeza].next);
  return true;
}

bool Triangulacion::triangular(std::vector<std::array<int, 3>>& triangulos) {
  triangulos.clear();
  if (puntos_.size() < 3) return false;
  std::vector<tVertex> nodos;
  int cabeza = 0, quedan = 0;
  if (intentar(TOLERANCIA_COLINEAL, triangulos, nodos, cabeza, quedan)) return true;
  // Corners of a small outline may all fall under the fixed tolerance: try
  // again with one well under the outline's size but above float noise.
  float xmin = puntos_[0][0], xmax = xmin, ymin = puntos_[0][1], ymax = ymin;
  for (const auto& p : puntos_) {
    xmin = std::min(xmin, p[0]);
    xmax = std::max(xmax, p[0]);
    ymin = std::min(ymin, p[1]);
    ymax = std::max(ymax, p[1]);
  }
  const double lado = std::max(double(xmax) - xmin, double(ymax) - ymin);
  const double escalada = 1e-6 * lado * lado;
  if (escalada < TOLERANCIA_COLINEAL && intentar(escalada, triangulos, nodos, cabeza, quedan)) return true;
  std::printf("%%Polygon circular list:\n");
  int v = cabeza;
  for (int i = 0; i < quedan; ++i) {
    std::printf("%% vnum=%5d:\tear=%d\n", nodos[v].vnum, nodos[v].ear ? 1 : 0);
    v = nodos[v].next;
  }
  std::fflush(stdout);
  return false;
}
