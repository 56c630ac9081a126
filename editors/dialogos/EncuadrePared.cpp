#include "editors/dialogos/EncuadrePared.h"

#include <cmath>

namespace {

Punto3d resta(const Punto3d& a, const Punto3d& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }

Punto3d vectorial(const Punto3d& a, const Punto3d& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double modulo(const Punto3d& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

Punto3d centro(const std::vector<Punto3d>& puntos) {
  Punto3d c{0, 0, 0};
  for (const Punto3d& p : puntos)
    for (int k = 0; k < 3; ++k) c[k] += p[k];
  for (double& x : c) x /= static_cast<double>(puntos.size());
  return c;
}

EncuadrePared frente(const std::vector<Punto3d>& puntos, const Punto3d& n, const Punto3d& arriba) {
  const Punto3d c = centro(puntos);
  return {c, {c[0] + 2 * n[0], c[1] + 2 * n[1], c[2] + 2 * n[2]}, arriba};
}

}  // namespace

std::optional<Punto3d> normalContorno(const std::vector<Punto3d>& puntos) {
  if (puntos.size() < 3) return std::nullopt;
  const Punto3d a = resta(puntos[1], puntos[0]);
  Punto3d b = resta(puntos[2], puntos[0]);
  if (modulo(a) == 0 || modulo(b) == 0) return std::nullopt;
  Punto3d n = vectorial(a, b);
  if (modulo(n) <= 1e-6 && puntos.size() >= 5) {
    b = resta(puntos.back(), puntos[0]);
    if (modulo(b) == 0) return std::nullopt;
    n = vectorial(a, b);
  }
  // Collinear vertices leave no plane to stand in front of.
  if (modulo(n) == 0) return std::nullopt;
  return n;
}

std::optional<EncuadrePared> encuadreParedExterior(const std::vector<Punto3d>& puntos,
                                                   const std::optional<Punto3d>& normalMostrada) {
  const std::optional<Punto3d> contorno = normalContorno(puntos);
  if (!contorno) return std::nullopt;
  const Punto3d n = normalMostrada ? *normalMostrada : *contorno;
  const Punto3d arriba = n[0] * n[0] + n[1] * n[1] < 0.01 ? Punto3d{1, 0, 0} : Punto3d{0, 0, 1};
  return frente(puntos, n, arriba);
}

std::optional<EncuadrePared> encuadreMuroCubierta(const std::vector<Punto3d>& puntos) {
  std::optional<Punto3d> n = normalContorno(puntos);
  if (!n) return std::nullopt;
  const double l = modulo(*n);
  for (double& x : *n) x /= l;
  const Punto3d arriba = std::fabs((*n)[2]) > 0.99999 ? Punto3d{0, 1, 0} : Punto3d{0, 0, 1};
  return frente(puntos, *n, arriba);
}
