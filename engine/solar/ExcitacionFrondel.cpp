// The Frondel run mode: sky factors and sunlit fractions that include the
// sun and sky reflected by the other surfaces of the enclosure (through the
// inverse of the reflection matrix), and the surface series computed from
// the weather file line by line.
#include <cmath>
#include <cstdio>

#include "engine/solar/Excitacion.h"
#include "engine/solar/FactoresForma.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/climate/AnioMeteo.h"
#include "engine/solar/PropRad.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "engine/geometry/Superficie.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

void Excitacion::construirFrondel() {
  if (!recinto) return;
  const int n = numeroSuperficiesFrondel = int(recinto->superficies.size());
  factoresFrondel.assign(std::size_t(n), 0.0f);
  mapasFrondel.assign(std::size_t(n), {});
  for (int k = 0; k < n; ++k) {
    auto malla = nuevaMalla();
    std::vector<float> mapa;
    malla->prepararFrondel(kAlturas, kAzimutes, k);
    malla->calcularMapa(mapa, kAzimutes, kAlturas, k);
    double suma = 0.0;
    for (int b = 1; b < kAlturas; ++b) {
      double S = 0.0;
      for (int a = 0; a < kAzimutes - 1; ++a)
        S += mapa[std::size_t(a * kAlturas + b)];
      suma += b == kAlturas - 1 ? 0.5 * S : std::sin(15.0 * b * factorGrados) * S;
    }
    factoresFrondel[std::size_t(k)] = float(3.141592654 / 120.0 * suma);
    malla->calcularMapasEjes(mapasFrondel[std::size_t(k)], kAzimutes, kAlturas, k);
  }
  // M = I - diag(rho) V, inverted in place.
  FactoresForma ff(recinto);
  ff.calcular();
  inversaReflexion.assign(std::size_t(n) * std::size_t(n), 0.0f);
  std::vector<float*> filas(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const Superficie* s = recinto->superficies[std::size_t(k)];
    const float rho = s && s->propiedades ? s->propiedades->dameReflectanciaSolar() : 0.0f;
    for (int l = 0; l < n; ++l)
      inversaReflexion[std::size_t(k * n + l)] = (k == l ? 1.0f : 0.0f) - rho * ff.factor(k, l);
    filas[std::size_t(k)] = &inversaReflexion[std::size_t(k * n)];
  }
  if (n == 0) return;
  invertirMatriz(filas.data(), n);
}

void Excitacion::calcularFrondel(int i) {
  if (!(recinto && i >= 0 && i < numeroSuperficiesFrondel && recinto->superficies[std::size_t(i)]))
    parar(3, "Excitación solar: no existe la superficie " + std::to_string(i));
  const int n = numeroSuperficiesFrondel;
  // Maps and sky factor with what the other surfaces reflect.
  std::array<std::vector<float>, 3> R;
  for (auto& m : R) m.assign(std::size_t(kMapa), 0.0f);
  double Fe = 0.0;
  for (int l = 0; l < n; ++l) {
    const float m = inversaReflexion[std::size_t(l * n + i)];
    Fe += double(m) * factoresFrondel[std::size_t(l)];
    for (std::size_t c = 0; c < 3; ++c) {
      const auto& eje = mapasFrondel[std::size_t(l)][c];
      for (std::size_t p = 0; p < std::size_t(kMapa) && p < eje.size(); ++p) R[c][p] += m * eje[p];
    }
  }
  const float Fi = factoresFrondel[std::size_t(i)];
  const float Festrella = float(Fe);

  Superficie& s = *recinto->superficies[std::size_t(i)];
  if (!s.inicializar())
    parar(3, "Error en recinto Sistema Local: la superficie " + std::to_string(i) + " no tiene forma");
  area = float(s.dameArea());
  Vector3 normal;
  s.dameNormal(normal);
  const float emisividad = contexto_.defectos ? contexto_.defectos->emisividad : 0.9f;

  // The Frondel mode reads the hours of the text format from the file's
  // first hourly line.
  const AnioMeteo& anio = anioMeteo();
  if (anio.empaquetado()) parar(3, "El modo Frondel necesita un fichero meteorológico de texto: " + anio.ruta());
  for (int k = 0; k < numeroHoras; ++k) {
    const auto& v = anio.linea(k);
    const auto K = std::size_t(k);
    const float Ts = float(v[4]), Ib = float(v[5]), Id = float(v[6]);
    const float A = -float(v[11]);
    const float h = 90.0f - float(v[12]);
    temperaturaAire[K] = 20.0f;
    humedadAire[K] = 0.01f;
    hConveccion[K] = 17.0f;
    cieloSuperficie[K] = Ts;
    temperaturaEntorno[K] = (1.0f - Fi) * 20.0f + Fi * Ts;
    const double Tk = temperaturaEntorno[K] + 273.15;
    hRadiacion[K] = float(2.268e-07 * emisividad * Tk * Tk * Tk);
    difusa[K] = Id * Festrella;
    directa[K] = 0.0f;
    incidencia[K] = 0.0f;
    // At night (azimuth and altitude 0), and with the sun on the horizon,
    // no beam reaches the surface.
    if (A == 0.0f && h == 0.0f) continue;
    const double ch = std::cos(h * factorGrados), sh = std::sin(h * factorGrados);
    const double sx = -ch * std::sin(A * factorGrados), sy = -ch * std::cos(A * factorGrados);
    const double sz = sh;
    const double c = sx * normal.x + sy * normal.y + sz * normal.z;
    if (c > 0.0) incidencia[K] = float(std::acos(std::min(c, 1.0)) / factorGrados);
    if (std::fabs(sz) < 1e-9) continue;
    float gx, gy, gz;
    dameFraccionesSoleadas(A, h, R, gx, gy, gz);
    directa[K] = float((gz * std::fabs(sz) + gy * std::fabs(sy) + gx * std::fabs(sx)) * Ib /
                       std::fabs(sz));
  }
}

} // namespace motor
