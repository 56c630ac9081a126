#include "engine/solar/Mattrix.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/EstadoEjecucion.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/geometry/Rayo.h"
#include "engine/solar/ArbolRecinto.h"
#include "engine/solar/Recinto.h"
#include "engine/solar/SombraVentana.h"
#include "engine/geometry/Superficie.h"

namespace motor {

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;
constexpr double kDosPi = 2.0 * 3.14159265358979323846;

// The sunlit fraction of a window's own devices, remembered by its inputs
// bit for bit where the run keeps them: the windows of one size and devices
// on one facade ask the same directions.
float fraccionSoleadaGuardada(float x, float y, float z, const RegistroSombra& registro, EstadoEjecucion* estado) {
  float f = 0.0f;
  if (!estado) {
    calcularFraccionSoleada(x, y, z, registro, f);
    return f;
  }
  EstadoEjecucion::ClaveSombra clave{};
  static_assert(std::tuple_size_v<decltype(clave.valores)> == 3 + std::tuple_size_v<RegistroSombra>);
  clave.valores[0] = x;
  clave.valores[1] = y;
  clave.valores[2] = z;
  std::copy(registro.begin(), registro.end(), clave.valores.begin() + 3);
  auto& guardadas = estado->fraccionesSoleadas;
  if (const auto it = guardadas.find(clave); it != guardadas.end()) return it->second;
  calcularFraccionSoleada(x, y, z, registro, f);
  if (guardadas.size() >= 1 << 14) guardadas.clear();
  guardadas.emplace(clave, f);
  return f;
}

// Index of the largest node k * paso strictly below x (0 when none is).
int nodoInferior(double x, double paso, int nodos) {
  int k = 0;
  while (k + 1 < nodos && (k + 1) * paso < x) ++k;
  return k;
}

} // namespace

Superficie& Mattrix::superficie(int i) const {
  if (!(recinto != nullptr && i >= 0 && i < recinto->numero &&
        recinto->superficies[std::size_t(i)] != nullptr))
    parar(3, "Superficie inexistente en el recinto");
  return *recinto->superficies[std::size_t(i)];
}

Vector3 Mattrix::direccionMuestra(const Superficie& s, int a, int b) const {
  const double paso = 90.0 / (nAlt - 1);
  const double beta = (a == 0 ? 0.01 * paso : a * paso) * kGrados;
  const double phi = b * (360.0 / (nAz - 1)) * kGrados;
  const Vector3 local(float(std::cos(beta) * std::cos(phi)), float(std::cos(beta) * std::sin(phi)),
                      float(std::sin(beta)));
  Vector3 global;
  s.aGlobal(global, local);
  return global;
}

void Mattrix::preparar(int alt, int az, int i, int nPuntos) {
  nAlt = alt;
  nAz = az;
  calcularRejilla(i, nPuntos, 1.0f);
}

void Mattrix::prepararFrondel(int alt, int az, int i) {
  nAlt = alt;
  nAz = az;
  calcularRejilla(i, 9, 0.0f);
}

void Mattrix::calcularRejilla(int i, int n, float sinPuntos) {
  if (!(nAlt > 1 && nAz > 1)) parar(3, "Rejilla de direcciones sin muestras");
  rejilla.assign(std::size_t(nAlt) * std::size_t(nAz), sinPuntos);
  Superficie& s = superficie(i);
  s.inicializar();
  s.dameArea();

  puntos.clear();
  for (int p = 0; p < n; ++p)
    for (int q = 0; q < n; ++q) {
      Point3 punto;
      if (s.puntoCeldaDentro(punto, p, n, q, n)) puntos.push_back(punto);
    }
  numeroPuntos = int(puntos.size());
  if (numeroPuntos > 0) {
    std::vector<Vector3> direcciones;
    direcciones.reserve(std::size_t(nAlt) * std::size_t(nAz));
    for (int a = 0; a < nAlt; ++a)
      for (int b = 0; b < nAz; ++b) direcciones.push_back(direccionMuestra(s, a, b));
    std::vector<int> libres;
    recinto->arbol().libresPorDireccion(puntos, direcciones, libres);
    for (std::size_t k = 0; k < libres.size(); ++k) rejilla[k] = float(libres[k]) / float(numeroPuntos);
  }
  puntos.clear();
}

float Mattrix::dameVisibilidad(float A, float h, int i) const {
  const Superficie& s = superficie(i);
  Vector3 n, u, v;
  s.dameNormal(n);
  s.aGlobal(u, Vector3(1, 0, 0));
  s.aGlobal(v, Vector3(0, 1, 0));

  const double a = A * kGrados, hh = h * kGrados;
  const Vector3 d(float(-std::cos(hh) * std::sin(a)), float(-std::cos(hh) * std::cos(a)),
                  float(std::sin(hh)));
  const double c = n.escalar(d);
  if (c <= -0.00001) return 0.0f;

  const double x = u.escalar(d), y = v.escalar(d);
  double phi;
  if (std::fabs(x) < 0.00001 && std::fabs(y) < 0.00001) {
    phi = kDosPi / 4.0;
  } else {
    phi = std::atan2(y, x);
    if (phi < 0) phi += kDosPi;
  }
  const double beta = std::asin(std::fmin(c, 1.0));

  const double dPhi = kDosPi / (nAz - 1);
  const double dBeta = (kDosPi / 4.0) / (nAlt - 1);
  const int b = nodoInferior(phi, dPhi, nAz);
  const int k = nodoInferior(beta, dBeta, nAlt);

  auto valor = [&](int fila, int columna) {
    if (fila >= nAlt || columna >= nAz) return 1.0;
    return double(rejilla[std::size_t(fila) * nAz + columna]);
  };
  const double g00 = valor(k, b), g01 = valor(k, b + 1);
  const double g10 = valor(k + 1, b), g11 = valor(k + 1, b + 1);
  if (k == nAlt - 1) return float(g00);
  const double t = (beta - k * dBeta) / dBeta;
  const double g0 = g00 + t * (g10 - g00);
  const double g1 = g01 + t * (g11 - g01);
  const double w = (phi - b * dPhi) / dPhi;
  return float(g0 + w * (g1 - g0));
}

void Mattrix::calcularMapa(std::vector<float>& mapa, int az, int alt, int i) const {
  mapa.assign(std::size_t(az) * std::size_t(alt), 0.0f);
  for (int k = 0; k < az; ++k)
    for (int j = 0; j < alt; ++j)
      mapa[std::size_t(k) * alt + j] =
          dameVisibilidad(float(k * 360.0 / (az - 1)), float(j * 90.0 / (alt - 1)), i);
}

void Mattrix::calcularMapasEjes(std::array<std::vector<float>, 3>& mapas, int az, int alt,
                                int i) const {
  Vector3 n;
  superficie(i).dameNormal(n);
  const double peso[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
  for (auto& m : mapas) m.assign(std::size_t(az) * std::size_t(alt), 0.0f);
  for (int k = 0; k < az; ++k)
    for (int j = 0; j < alt; ++j) {
      const float vis =
          dameVisibilidad(float(k * 360.0 / (az - 1)), float(j * 90.0 / (alt - 1)), i);
      for (int e = 0; e < 3; ++e) mapas[e][std::size_t(k) * alt + j] = float(peso[e] * vis);
    }
}

void Mattrix::aplicarRetranqueo(float& salida, int i, std::span<const float, 16> r) {
  // The window's keywords as the device geometry of the window clipping.
  // Fins stand from LEFT/RIGHT-FIN-B below the window top down to
  // FIN-H below that: above the top by -B, below the bottom by H + B - height.
  const float ancho = r[0], alto = r[1];
  const RegistroSombra registro{ancho, alto, r[15],
                                r[4], 0.0f, r[3], r[2], r[6] - r[2] - ancho, r[5],
                                r[9], r[7], -r[8], r[10] + r[8] - alto, 90.0f,
                                r[13], r[11], -r[12], r[14] + r[12] - alto, 90.0f};
  const Superficie& s = superficie(i);
  Vector3 n;
  s.dameNormal(n);
  const double rr = std::sqrt(double(n.x) * n.x + double(n.y) * n.y);
  const Vector3 arriba = rr == 0 ? Vector3(float(std::sqrt(0.5)), float(std::sqrt(0.5)), 0.0f)
                                 : Vector3(float(-n.z * n.x / rr), float(-n.z * n.y / rr),
                                           float(rr));
  // To the right seen from outside.
  const Vector3 derecha = arriba.vectorial(n);

  for (int a = 0; a < nAlt; ++a)
    for (int b = 0; b < nAz; ++b) {
      float& g = rejilla[std::size_t(a) * nAz + b];
      if (g != 1.0f) continue;
      const Vector3 d = direccionMuestra(s, a, b);
      const double z = n.escalar(d);
      const double y = arriba.escalar(d);
      double x = 0.0;
      if (z * z + y * y <= 0.9999) {
        x = std::sqrt(1.0 - z * z - y * y);
        if (derecha.escalar(d) < 0) x = -x;
      }
      g = fraccionSoleadaGuardada(float(x), float(y), float(z), registro, estado_);
    }
  salida = rejilla.empty() ? 0.0f : rejilla[0];
}

} // namespace motor
