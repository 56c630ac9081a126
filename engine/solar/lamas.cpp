#include "engine/solar/lamas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Global2.h"

namespace motor {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Punto {
  double x, y;
};
struct Segmento {
  Punto a, b;
  double longitud() const { return std::hypot(b.x - a.x, b.y - a.y); }
};

double distancia(const Punto& p, const Punto& q) { return std::hypot(q.x - p.x, q.y - p.y); }

// Hottel's crossed strings: (crossed - uncrossed) / (2 length of i).
double factorForma(const Segmento& i, const Segmento& j) {
  const double li = i.longitud();
  if (li <= 0) return 0.0;
  const double cruzadas = distancia(i.a, j.b) + distancia(i.b, j.a);
  const double directas = distancia(i.a, j.a) + distancia(i.b, j.b);
  return std::fabs(cruzadas - directas) / (2.0 * li);
}

// Solves the small dense system a x = b in place (partial pivoting); a
// singular system leaves x at 0.
template <std::size_t N>
void resolver(std::array<std::array<double, N>, N>& a, std::array<double, N>& b) {
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t p = k;
    for (std::size_t i = k + 1; i < N; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
    if (std::fabs(a[p][k]) < 1e-15) {
      b.fill(0.0);
      return;
    }
    std::swap(a[k], a[p]);
    std::swap(b[k], b[p]);
    for (std::size_t i = k + 1; i < N; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < N; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  for (std::size_t k = N; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < N; ++j) s -= a[k][j] * b[j];
    b[k] = s / a[k][k];
  }
}

// Radiosity balance of the slat segments: J_i = rho G_i + tau G_p, with
// G_i = sum_j F_ij J_j + F_i0 b + S_i over the slat segments j (the front
// opening has radiosity b, the back one 0) and p the other face of i's slat.
template <std::size_t N, std::size_t M>
std::array<double, N> radiosidades(const std::array<std::array<float, M>, M>& F,
                                   const std::array<int, N>& lamina,
                                   const std::array<int, N>& pareja,
                                   const std::array<double, M>& fuente, double b, double rho,
                                   double tau) {
  std::array<std::array<double, N>, N> a{};
  std::array<double, N> x{};
  for (std::size_t r = 0; r < N; ++r) {
    const int i = lamina[r], p = lamina[std::size_t(pareja[r])];
    for (std::size_t c = 0; c < N; ++c) {
      const int j = lamina[c];
      a[r][c] = (r == c ? 1.0 : 0.0) - rho * F[i][j] - tau * F[p][j];
    }
    x[r] = rho * (F[i][0] * b + fuente[std::size_t(i)]) + tau * (F[p][0] * b + fuente[std::size_t(p)]);
  }
  resolver(a, x);
  return x;
}

} // namespace

float interpolarLineal(float x1, float y1, float x2, float y2, float x) {
  return (y2 - y1) * (x - x1) / (x2 - x1) + y1;
}

lamas::lamas(float w, float d, float phi, float lat, int celdas, float tau, float rho, int vert)
    : ancho(w),
      distancia(d),
      angulo(phi),
      latitud(lat),
      reflectividad(rho),
      transmisividad(tau),
      vertical(vert),
      numeroCeldas(celdas),
      columnas(std::max(2, celdas / 7)) {
  tabla.assign(7, std::vector<float>(std::size_t(columnas), 0.0f));
  fracciones.resize(std::size_t(columnas));
  for (int k = 0; k < columnas; ++k)
    fracciones[std::size_t(k)] = 0.1f + k * (0.9f - 0.1f) / float(columnas - 1);
}

float lamas::geometria() {
  fraccionHueco = 0.0f;
  longitudSoleada = 0.0f;
  const double g = (azimutSol - orientacion) * factorGrados;
  const double alfa = (90.0f - cenitSol) * factorGrados;
  const bool delante = (g > -kPi / 2 && g < kPi / 2) || (g > 3 * kPi / 2 && g <= 2 * kPi) ||
                       (g >= -2 * kPi && g < -3 * kPi / 2);
  if (alfa < 0 || alfa > kPi / 2 || !delante) return 0.0f;

  const double w = ancho, d = distancia;
  const double phi = angulo * factorGrados;
  const double tf = std::tan(phi);
  if (vertical == 0) {
    const double D = std::sin(alfa) + tf * std::cos(alfa) * std::cos(g);
    if (std::sin(alfa) + tf * std::cos(alfa) == 0 || D == 0) {
      // The beam runs along the slats.
      fraccionHueco = 1.0f;
      longitudSoleada = ancho;
      return 0.0f;
    }
    const double x = -d * std::cos(alfa) * std::cos(g) / D;
    const double y = (d * std::cos(alfa) * std::cos(g) / D) * tf;
    const double l = std::hypot(x, y);
    if (l < w) {
      longitudSoleada = float(l);
      return float(x);
    }
    longitudSoleada = ancho;
    // The straight-through gap across the cavity's depth, in the section
    // across the slats: the sun's profile angle (tan alpha / cos gamma).
    const double perfil = std::tan(alfa) / std::cos(g);
    const double s = w * std::sin(phi);
    const double z = d - w * std::cos(phi) * perfil;
    double t0 = 0.0;
    if (z >= s + d && z <= 2 * d + s)
      t0 = (2 * d + s - z) / d;
    else if (z >= s && z < s + d)
      t0 = (z - s) / d;
    fraccionHueco = float(t0);
    return float(x);
  }
  const double D = tf * std::cos(g) - std::sin(g);
  if (D == 0) {
    fraccionHueco = 1.0f;
    longitudSoleada = ancho;
    return 0.0f;
  }
  const double x = (-d * std::cos(g) / D) * tf;
  const double y = d * std::cos(g) / D;
  const double l = std::hypot(x, y);
  if (l < w) {
    longitudSoleada = float(l);
    return float(y);
  }
  longitudSoleada = ancho;
  const double s = w * std::sin(phi);
  const double z = (w * std::cos(phi) * std::sin(g) - d * std::cos(g)) / std::cos(g);
  // A triangle in z, 1 at z = s - d and 0 a whole spacing away on each side.
  fraccionHueco = float(std::max(0.0, 1.0 - std::fabs(z - s + d) / d));
  return float(y);
}

float lamas::cavidadCompleta(float b, float c, float fuenteB, float fuenteA) {
  const std::array<double, 4> fuente{0.0, fuenteB, 0.0, fuenteA};
  const auto J = radiosidades<2, 4>(factoresCompletos, {1, 3}, {1, 0}, fuente, b, reflectividad,
                                    transmisividad);
  const auto& F = factoresCompletos;
  return float(c * fraccionHueco + b * F[2][0] + F[2][1] * J[0] + F[2][3] * J[1]);
}

float lamas::cavidadParcial(float fuenteB, float fuenteA) {
  const double L = longitudSoleada, w = ancho, d = distancia;
  const double phi = (vertical ? -angulo : angulo) * factorGrados;
  const double c = std::cos(phi), s = std::sin(phi);
  const std::array<Segmento, 6> seg{{
      {{0, 0}, {0, d}},                           // front opening
      {{0, d}, {L * c, d - L * s}},               // first L of slat B
      {{L * c, d - L * s}, {w * c, d - w * s}},   // rest of slat B
      {{w * c, -w * s}, {w * c, d - w * s}},      // back opening
      {{L * c, -L * s}, {w * c, -w * s}},         // rest of slat A
      {{0, 0}, {L * c, -L * s}},                  // first L of slat A
  }};
  auto& F = factoresParciales;
  for (std::size_t i = 0; i < 6; ++i)
    for (std::size_t j = 0; j < 6; ++j) F[i][j] = i == j ? 0.0f : float(factorForma(seg[i], seg[j]));
  // Segments of one slat do not see each other.
  F[1][2] = F[2][1] = F[4][5] = F[5][4] = 0.0f;

  const std::array<double, 6> fuente{0.0, fuenteB, 0.0, 0.0, 0.0, fuenteA};
  const auto J = radiosidades<4, 6>(F, {1, 2, 4, 5}, {3, 2, 1, 0}, fuente, 0.0, reflectividad,
                                    transmisividad);
  return float(F[3][1] * J[0] + F[3][2] * J[1] + F[3][4] * J[2] + F[3][5] * J[3]);
}

float lamas::factorHaz(float azimut, float cenit) {
  azimutSol = azimut;
  cenitSol = cenit;
  const float g = geometria();
  const float L = longitudSoleada, w = ancho, d = distancia;
  // The beam through the front opening (a spacing d) spread over the slat
  // length it reaches.
  if (fraccionHueco == 0.0f && L > 0.0f && L < w) {
    const float S = d / L;
    return g > 0 ? cavidadParcial(0.0f, S) : cavidadParcial(S, 0.0f);
  }
  if (L == w && w > 0.0f) {
    const float S = (1.0f - fraccionHueco) * d / w;
    return g > 0 ? cavidadCompleta(0.0f, 1.0f, 0.0f, S) : cavidadCompleta(0.0f, 1.0f, S, 0.0f);
  }
  return 0.0f;
}

float lamas::indiceDelDia(float alturaMediodia) const {
  const float rango = alturaJunio_ - alturaDiciembre_;
  if (rango == 0.0f) return 0.0f;
  return (alturaMediodia - alturaDiciembre_) / rango;
}

void lamas::ponOrientacion(float azimut) {
  orientacion = azimut - 180.0f;
  sol = std::make_unique<possol>();

  // Whole-cavity view factors and the diffuse factor (front opening at 1).
  {
    const double w = ancho, d = distancia;
    const double phi = (vertical ? -angulo : angulo) * factorGrados;
    const double c = std::cos(phi), s = std::sin(phi);
    const std::array<Segmento, 4> seg{{
        {{0, 0}, {0, d}},
        {{0, d}, {w * c, d - w * s}},
        {{w * c, -w * s}, {w * c, d - w * s}},
        {{0, 0}, {w * c, -w * s}},
    }};
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = 0; j < 4; ++j)
        factoresCompletos[i][j] = i == j ? 0.0f : float(factorForma(seg[i], seg[j]));
    factorDifuso = cavidadCompleta(1.0f, 0.0f, 0.0f, 0.0f);
  }

  static constexpr int kMeses[7] = {12, 1, 2, 3, 4, 5, 6};
  auto alturaMediodia = [&](int mes, int dia) {
    float az = 0, alt = 0, cen = 0;
    sol->posicion(latitud, mes, dia, 12.0f, az, alt, cen);
    return alt;
  };
  alturaDiciembre_ = alturaMediodia(12, 21);
  alturaJunio_ = alturaMediodia(6, 21);
  for (int m = 0; m < 7; ++m) {
    indicesEstacionales[std::size_t(m)] = m == 0 ? 0.0f : indiceDelDia(alturaMediodia(kMeses[m], 21));
    float salida = 0, puesta = 0;
    sol->salidaPuesta(latitud, kMeses[m], 21, salida, puesta);
    for (int k = 0; k < columnas; ++k) {
      const float t = salida + (puesta - salida) * fracciones[std::size_t(k)];
      float az = 0, alt = 0, cen = 0;
      sol->posicion(latitud, kMeses[m], 21, t, az, alt, cen);
      tabla[std::size_t(m)][std::size_t(k)] = factorHaz(az, cen);
    }
  }
}

float lamas::calcularTransmision(int hora) {
  resultado = 0.0f;
  if (!sol) return resultado;
  int h = 0, dia = 0, mes = 0;
  Global2::dameHoraDiaMes(hora, h, dia, mes);
  ++dia;
  ++mes;
  float salida = 0, puesta = 0;
  sol->salidaPuesta(latitud, mes, dia, salida, puesta);
  float az = 0, alt = 0, cen = 0;
  sol->posicion(latitud, mes, dia, 12.0f, az, alt, cen);
  if (puesta == salida) return resultado;
  fraccionDia = (float(h) - salida) / (puesta - salida);
  indiceEstacional = indiceDelDia(alt);
  if (fraccionDia < fracciones.front() || fraccionDia > fracciones.back()) return resultado;

  // The bracketing columns and rows; at the ends of the table (the last time
  // of day, 21 June and the days beyond the extreme rows) the last pair.
  int k = 1;
  while (k < columnas - 1 && !(fracciones[std::size_t(k)] > fraccionDia)) ++k;
  int r = 1;
  while (r < 6 && !(indicesEstacionales[std::size_t(r)] > indiceEstacional)) ++r;
  filaInferior = r - 1;
  filaSuperior = r;
  columnaInferior = k - 1;
  columnaSuperior = k;
  indiceInferior = indicesEstacionales[std::size_t(r - 1)];
  indiceSuperior = indicesEstacionales[std::size_t(r)];
  fraccionInferior = fracciones[std::size_t(k - 1)];
  fraccionSuperior = fracciones[std::size_t(k)];

  const float x = std::clamp(indiceEstacional, std::min(indiceInferior, indiceSuperior),
                             std::max(indiceInferior, indiceSuperior));
  auto aLoLargoDelAnio = [&](int columna) {
    const float a = tabla[std::size_t(r - 1)][std::size_t(columna)];
    const float b = tabla[std::size_t(r)][std::size_t(columna)];
    if (indiceSuperior == indiceInferior) return a;
    return interpolarLineal(indiceInferior, a, indiceSuperior, b, x);
  };
  const float v0 = aLoLargoDelAnio(k - 1), v1 = aLoLargoDelAnio(k);
  resultado = interpolarLineal(fraccionInferior, v0, fraccionSuperior, v1, fraccionDia);
  return resultado;
}

} // namespace motor
