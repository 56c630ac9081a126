// Hourly radiation on the building's surfaces: sky view factor and sunlit
// fraction from the world visibility maps, the standard routine of one
// surface and the direct method's tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/solar/Excitacion.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "engine/geometry/Superficie.h"
#include "engine/input/ValoresPorDefecto.h"

namespace motor {

namespace {

// Index of the largest node (multiple of paso) strictly below v; 0 at or
// below 0.
int celdaBajo(double v, double paso) {
  if (v <= 0.0) return 0;
  return int(std::ceil(v / paso)) - 1;
}

float valorMapa(std::span<const float> mapa, int pos) {
  return pos >= Excitacion::kMapa || pos >= int(mapa.size()) ? 1.0f : mapa[std::size_t(pos)];
}

} // namespace

// The cell of a world map that holds (azimuth, altitude) and the position
// inside it.
Excitacion::CeldaMapa Excitacion::celdaMapa(float azimut, float altura, bool limitar) {
  double A = std::fmod(double(azimut), 360.0);
  if (A < 0.0) A += 360.0;
  int a = celdaBajo(A, 36.0);
  int b = celdaBajo(altura, 15.0);
  if (limitar) {
    a = std::min(a, 9);
    b = std::min(b, 5);
  }
  return {a * kAlturas + b, (A - 36.0 * a) / 36.0, (double(altura) - 15.0 * b) / 15.0};
}

namespace {

// Bilinear look-up of a world map in a cell, first along altitude, then
// along azimuth.
float valorEnCelda(const Excitacion::CeldaMapa& c, std::span<const float> mapa) {
  constexpr int nAlt = Excitacion::kAlturas;
  const double g00 = valorMapa(mapa, c.posicion), g01 = valorMapa(mapa, c.posicion + 1);
  const double g10 = valorMapa(mapa, c.posicion + nAlt);
  const double g11 = valorMapa(mapa, c.posicion + nAlt + 1);
  const double v0 = g00 + (g01 - g00) * c.tb;
  const double v1 = g10 + (g11 - g10) * c.tb;
  return float(v0 + (v1 - v0) * c.ta);
}

float interpolarMapa(float azimut, float altura, std::span<const float> mapa, bool limitar) {
  return valorEnCelda(Excitacion::celdaMapa(azimut, altura, limitar), mapa);
}

} // namespace

float Excitacion::factorCielo(double nx, double ny, double nz, std::span<const float> mapa) {
  double S[kAlturas] = {};
  for (int b = 0; b < kAlturas; ++b) {
    const double beta = 15.0 * b * factorGrados;
    for (int a = 0; a < kAzimutes - 1; ++a) {  // the sample at 360 repeats 0
      const double phi = 36.0 * a * factorGrados;
      const double dx = -std::cos(beta) * std::sin(phi), dy = std::cos(beta) * std::cos(phi),
                   dz = std::sin(beta);
      const double peso = std::fabs(dx * nx + dy * ny + dz * nz) > 0.06 ? 1.0 : 0.5;
      S[b] += peso * valorMapa(mapa, a * kAlturas + b);
    }
  }
  double suma = 0.5 * S[6];
  for (int b = 0; b <= 5; ++b) suma += std::sin(15.0 * b * factorGrados) * S[b];
  return float(3.141592654 / 120.0 * suma);
}

float Excitacion::dameFactorCielo(int i, std::span<const float> mapa) const {
  Vector3 n;
  recinto->superficies[std::size_t(i)]->dameNormal(n);
  return factorCielo(n.x, n.y, n.z, mapa);
}

float Excitacion::dameFraccionSoleada(float azimut, float altura, std::span<const float> mapa) {
  return interpolarMapa(azimut, altura, mapa, true);
}

void Excitacion::dameFraccionesSoleadas(float azimut, float altura,
                                        const std::array<std::vector<float>, 3>& mapas,
                                        float& gx, float& gy, float& gz) {
  gx = interpolarMapa(azimut, altura, mapas[0], false);
  gy = interpolarMapa(azimut, altura, mapas[1], false);
  gz = interpolarMapa(azimut, altura, mapas[2], false);
}

std::unique_ptr<MallaCielo> Excitacion::nuevaMalla() {
  if (!fabricaMalla_) parar(3, "Excitación solar sin rejilla de cielo");
  auto malla = fabricaMalla_();
  malla->ponRecinto(recinto);
  return malla;
}

void Excitacion::calcularRadiacionCompartida(int i) {
  compartidas_.reset();
  if (modoFrondel == 0 && metodo == 0) calcularEstandar(i, true);
  else calcularRadiacion(i);
}

void Excitacion::calcularRadiacion(int i) {
  compartidas_.reset();
  if (modoFrondel == 0 && metodo == 0) calcularEstandar(i);
  else if (modoFrondel == 1 && metodo == 0) calcularFrondel(i);
  else if (modoFrondel == 0 && metodo == 1) calcularMetodoDirecto();
  else calcularMetodoDirecto();
}

void Excitacion::calcularDirecto() {
  if (metodo == 1) calcularMetodoDirecto();
}

const Excitacion::VectorSol& Excitacion::vectorSol() {
  const auto mismos = [](const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
  };
  if (meteorologiaFija_ != 0 && sol_.fija == meteorologiaFija_) return sol_;
  sol_.fija = meteorologiaFija_;
  if (mismos(sol_.azimut, azimutSol) && mismos(sol_.cenit, cenitSol)) return sol_;
  sol_.azimut = azimutSol;
  sol_.cenit = cenitSol;
  const std::size_t n = std::min(azimutSol.size(), cenitSol.size());
  sol_.x.assign(n, 0.0);
  sol_.y.assign(n, 0.0);
  sol_.z.assign(n, 0.0);
  sol_.celda.assign(n, {});
  sol_.incidencias.clear();
  memo_.entradas.clear();
  for (std::size_t k = 0; k < n; ++k) {
    const float A = azimutSol[k], h = 90.0f - cenitSol[k];
    const double ch = std::cos(h * factorGrados), sh = std::sin(h * factorGrados);
    sol_.x[k] = -ch * std::sin(A * factorGrados);
    sol_.y[k] = -ch * std::cos(A * factorGrados);
    sol_.z[k] = sh;
    sol_.celda[k] = celdaMapa(A, h, true);
  }
  return sol_;
}

const std::vector<float>& Excitacion::incidenciaSol(const Vector3& normal) {
  const VectorSol& sol = vectorSol();
  const float clave[3] = {normal.x, normal.y, normal.z};
  for (const auto& g : sol_.incidencias)
    if (std::memcmp(g.normal, clave, sizeof clave) == 0) return g.grados;
  // A few planes at a time: the walls of a facade, its windows, the roofs.
  if (sol_.incidencias.size() >= 16) sol_.incidencias.erase(sol_.incidencias.begin());
  auto& nueva = sol_.incidencias.emplace_back();
  std::memcpy(nueva.normal, clave, sizeof clave);
  const std::size_t n = sol.x.size();
  nueva.grados.assign(n, 0.0f);
  for (std::size_t k = 0; k < n; ++k) {
    const float h = 90.0f - sol.cenit[k];
    if (h < 2.0f) continue;
    const double c = sol.x[k] * normal.x + sol.y[k] * normal.y + sol.z[k] * normal.z;
    if (c <= 0.0) continue;
    nueva.grados[k] = c >= 1.0 ? 0.0f : float(std::acos(c) / factorGrados);
  }
  return nueva.grados;
}

namespace {

template <class T>
void anadirClave(std::vector<unsigned char>& clave, const T& v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  clave.insert(clave.end(), p, p + sizeof v);
}

void anadirClave(std::vector<unsigned char>& clave, const std::vector<float>& v) {
  anadirClave(clave, v.size());
  const auto* p = reinterpret_cast<const unsigned char*>(v.data());
  clave.insert(clave.end(), p, p + v.size() * sizeof(float));
}

} // namespace

std::shared_ptr<const Excitacion::SeriesCalculadas> Excitacion::seriesGuardadas(
    const std::vector<unsigned char>& clave) {
  const std::size_t n = std::size_t(std::max(numeroHoras, 0));
  std::vector<float>* guardadas[] = {&memo_.aire, &memo_.cielo, &memo_.directa, &memo_.difusa, &memo_.humedad};
  const std::vector<float>* actuales[] = {&temperatura, &temperaturaCielo, &directaHorizontal,
                                          &difusaHorizontal, &humedad};
  // Under fixed weather the kept copies were compared once, or made from it.
  const bool comparada = meteorologiaFija_ != 0 && memo_.fija == meteorologiaFija_;
  memo_.fija = meteorologiaFija_;
  bool mismas = true;
  for (int k = 0; k < 5 && mismas && !comparada; ++k)
    mismas = guardadas[k]->size() == n && actuales[k]->size() >= n &&
             (n == 0 || std::memcmp(guardadas[k]->data(), actuales[k]->data(), n * sizeof(float)) == 0);
  if (!mismas) {
    memo_.entradas.clear();
    for (int k = 0; k < 5; ++k) {
      const auto& a = *actuales[k];
      guardadas[k]->assign(a.begin(), a.begin() + std::ptrdiff_t(std::min(n, a.size())));
    }
    return nullptr;
  }
  for (const EntradaMemo& m : memo_.entradas)
    if (m.clave == clave) return m.series;
  return nullptr;
}

void Excitacion::calcularEstandar(int i, bool soloCompartidas) {
  compartidas_.reset();
  if (!(recinto && i >= 0 && i < int(recinto->superficies.size()) && recinto->superficies[std::size_t(i)]))
    parar(3, "Excitación solar: no existe la superficie " + std::to_string(i));
  if (contexto_.defectos == nullptr) parar(3, "Excitación solar sin valores por defecto");
  const ValoresPorDefecto& d = *contexto_.defectos;
  Superficie& s = *recinto->superficies[std::size_t(i)];
  if (!s.inicializar())
    parar(3, "Error en recinto Sistema Local: la superficie " + std::to_string(i) + " no tiene forma");
  area = float(s.dameArea());
  Vector3 normal;
  s.dameNormal(normal);
  ventanaActual = esVentana(i);
  const int posicion = posicionEncontrada;
  const int n = numeroHoras;

  auto malla = nuevaMalla();
  std::vector<float> mapaRecinto, mapa;
  if (!ventanaActual) {
    malla->preparar(kAlturas, kAzimutes, i, d.numPunMur);
  } else {
    for (auto* v : {&directaSinSombra, &directaSombreada, &difusaCieloFijo, &difusaRecinto})
      v->assign(std::size_t(n), 0.0f);
    malla->preparar(kAlturas, kAzimutes, i, d.numPunVen);
    malla->calcularMapa(mapaRecinto, kAzimutes, kAlturas, i);
    factorCieloRecinto = factorCielo(normal.x, normal.y, normal.z, mapaRecinto);
    if (posicion < int(descripcionesVentana.size())) {
      float salida = 0.0f;
      malla->aplicarRetranqueo(salida, i, descripcionesVentana[std::size_t(posicion)]);
    }
  }
  malla->calcularMapa(mapa, kAzimutes, kAlturas, i);
  const float F = factorCielo(normal.x, normal.y, normal.z, mapa);
  factorCieloSuperficie = F;
  const float Fw = factorCieloRecinto;
  const float FF = factorCieloFijo;
  const float rho = d.groundReflectance;
  const bool hrCalculado = d.hrextDado == 'N';
  // Before the kept series are looked up: a new sun lets them go.
  const VectorSol& sol = vectorSol();

  // Each hour as the series of the weather give it; the surface's own
  // values and the series it fills are taken once.
  const float hc = d.hcext, hrDado = d.hrext;
  const float emisividad = d.emisividad;
  const bool ventana = ventanaActual, sombras = calcularSombras;
  const float *tAire = temperatura.data(), *tCielo = temperaturaCielo.data();
  const float *ib = directaHorizontal.data(), *id = difusaHorizontal.data();
  const float *azimut = azimutSol.data(), *cenit = cenitSol.data(), *hum = humedad.data();
  float *hcOut = hConveccion.data(), *aireOut = temperaturaAire.data(), *cieloOut = cieloSuperficie.data();
  float *humOut = humedadAire.data(), *entOut = temperaturaEntorno.data(), *hrOut = hRadiacion.data();
  float *difOut = difusa.data(), *dirOut = directa.data(), *incOut = incidencia.data();
  float *difRec = difusaRecinto.data(), *difFijo = difusaCieloFijo.data();
  float *dirSin = directaSinSombra.data(), *dirSom = directaSombreada.data();

  // Everything the hourly loop reads beyond the weather and the sun.
  std::vector<unsigned char> clave;
  clave.reserve(2 * Excitacion::kMapa * sizeof(float) + 96);
  anadirClave(clave, n);
  anadirClave(clave, (ventana ? 1 : 0) | (sombras ? 2 : 0) | (hrCalculado ? 4 : 0));
  for (const float v : {normal.x, normal.y, normal.z, F, ventana ? Fw : 0.0f, FF, rho, hc, hrDado, emisividad})
    anadirClave(clave, v);
  anadirClave(clave, mapa);
  if (ventana) anadirClave(clave, mapaRecinto);
  if (auto g = seriesGuardadas(clave); g && soloCompartidas) {
    compartidas_ = std::move(g);
  } else if (g) {
    const auto N = std::size_t(n);
    std::copy_n(g->hc.data(), N, hcOut);
    std::copy_n(g->aire.data(), N, aireOut);
    std::copy_n(tCielo, N, cieloOut);
    std::copy_n(hum, N, humOut);
    std::copy_n(g->entorno.data(), N, entOut);
    std::copy_n(g->hr.data(), N, hrOut);
    std::copy_n(g->difusa.data(), N, difOut);
    std::copy_n(g->directa.data(), N, dirOut);
    std::copy_n(g->incidencia.data(), N, incOut);
    if (ventana) {
      std::copy_n(g->recinto.data(), N, difRec);
      std::copy_n(g->cieloFijo.data(), N, difFijo);
      std::copy_n(g->sinSombra.data(), N, dirSin);
      std::copy_n(g->sombreada.data(), N, dirSom);
    }
    compartidas_ = std::move(g);
  } else {
    const float* grados = incidenciaSol(normal).data();
    for (int k = 0; k < n; ++k) {
      const auto K = std::size_t(k);
      const float T = tAire[K], Ts = tCielo[K];
      const float Ib = ib[K], Id = id[K];
      const float h = 90.0f - cenit[K];
      hcOut[K] = hc;
      aireOut[K] = T;
      cieloOut[K] = Ts;
      humOut[K] = hum[K];
      const float entorno = (1.0f - F) * T + F * Ts;
      entOut[K] = entorno;
      // Linearised long-wave exchange, 4 sigma eps T^3.
      const double Tk = entorno + 273.15;
      hrOut[K] = hrCalculado ? float(2.268e-07 * emisividad * Tk * Tk * Tk) : hrDado;
      difOut[K] = Id * F + (Id + Ib) * (1.0f - F) * rho;
      if (ventana) {
        difRec[K] = Id * Fw + (Id + Ib) * (1.0f - Fw) * rho;
        difFijo[K] = Id * FF + (Id + Ib) * (1.0f - FF) * rho;
      }
      dirOut[K] = 0.0f;
      incOut[K] = 0.0f;
      if (ventana) dirSin[K] = dirSom[K] = 0.0f;
      if (h < 2.0f) continue;
      const double sx = sol.x[K], sy = sol.y[K], sz = sol.z[K];
      const double c = sx * normal.x + sy * normal.y + sz * normal.z;
      if (c <= 0.0) continue;
      incOut[K] = grados[K];
      const double Rb = sz == 0.0 ? 0.0 : c / std::fabs(sz);
      const double f = sombras ? valorEnCelda(sol.celda[K], mapa) : 1.0;
      dirOut[K] = float(f * Rb * Ib);
      if (ventana) {
        dirSom[K] = float(valorEnCelda(sol.celda[K], mapaRecinto) * Rb * Ib);
        dirSin[K] = float(Rb * Ib);
      }
    }
    if (memo_.aire.size() == std::size_t(n)) {
      // Kept for the surfaces of this plane and sky still to come.
      auto g = std::make_shared<SeriesCalculadas>();
      const auto N = std::ptrdiff_t(n);
      g->directa.assign(dirOut, dirOut + N);
      g->difusa.assign(difOut, difOut + N);
      g->incidencia.assign(incOut, incOut + N);
      g->entorno.assign(entOut, entOut + N);
      g->aire.assign(aireOut, aireOut + N);
      g->hc.assign(hcOut, hcOut + N);
      g->hr.assign(hrOut, hrOut + N);
      if (ventana) {
        g->sinSombra.assign(dirSin, dirSin + N);
        g->sombreada.assign(dirSom, dirSom + N);
        g->cieloFijo.assign(difFijo, difFijo + N);
        g->recinto.assign(difRec, difRec + N);
      }
      if (memo_.entradas.size() >= 8) memo_.entradas.erase(memo_.entradas.begin());
      memo_.entradas.push_back({std::move(clave), g});
      compartidas_ = std::move(g);
    }
  }
  // The current hour is the last one.
  if (n > 0) {
    const auto K = std::size_t(n - 1);
    azimutHora = azimut[K];
    alturaHora = 90.0f - cenit[K];
    directaHora = ib[K];
    difusaHora = id[K];
    cieloHora = tCielo[K];
  }
}

void Excitacion::calcularMetodoDirecto() {
  if (!recinto) return;
  if (!tablas[kDirecta].empty()) return;  // built once: the weather does not change
  const std::size_t n = recinto->superficies.size();
  for (auto& t : tablas) t.assign(n, {});
  for (std::size_t s = 0; s < n; ++s) {
    if (modoFrondel) calcularFrondel(int(s));
    else calcularEstandar(int(s));
    std::vector<float>* series[kTablas] = {
        &directa, &difusa, &incidencia, &temperaturaEntorno, &temperaturaAire, &humedadAire,
        &hConveccion, &hRadiacion, &directaSinSombra, &directaSombreada, &difusaCieloFijo,
        &difusaRecinto};
    const bool ventana = ventanaActual;
    for (int t = 0; t < kTablas; ++t) {
      if (t >= kSinSombra && !ventana) continue;
      tablas[std::size_t(t)][s] = std::move(*series[t]);
      *series[t] = std::vector<float>(std::size_t(numeroHoras), 0.0f);
    }
  }
  temperaturaAire = temperatura;
  humedadAire = humedad;
  compartidas_.reset();  // the series went to the tables
}

} // namespace motor
