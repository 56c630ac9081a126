// The zone's shares of the sun entering through its windows and of its
// radiant gains, and its own weighting factors from the unit responses of
// its elements with the long-wave exchange between them.
#include <algorithm>
#include <cmath>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/base/Clave.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/base/EstadoEjecucion.h"
#include "engine/base/Numerico.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/BalanceZona.h"
#include "engine/building/RespuestasGuardadas.h"
#include "engine/envelope/Elemento.h"
#include "engine/envelope/FuncTran.h"

namespace motor {

namespace {
float areaDe(const Elemento& e) { return e.areas.empty() ? 0.0f : e.areas[0]; }
bool dosZonas(const Elemento& e) {
  return e.numConexiones >= 2 && e.codigos[0] < 0 && e.codigos[1] < 0;
}
} // namespace

// ---------------------------------------------------------------------------
// Shares

void BalanceZona::preparar() {
  calcularFraccionesArea();
  std::vector<float> reparto;
  repartirSolar(0, reparto);
  ponFraccionSolarElementos(reparto);
  ponFraccionRadianteElementos();
}

void BalanceZona::calcularFraccionesArea() {
  float total = 0.0f;
  for (Elemento* e : elementos) total += areaDe(*e);
  fraccionesArea.assign(elementos.size(), 0.0f);
  for (std::size_t i = 0; i < elementos.size(); ++i)
    fraccionesArea[i] = total > 0.0f ? areaDe(*elementos[i]) / total : 0.0f;
}

void BalanceZona::ponFraccionSolarElementos(const std::vector<float>& reparto) {
  for (std::size_t i = 0; i < elementos.size(); ++i)
    elementos[i]->ponerFactorZona(codigo, 0, i < reparto.size() ? reparto[i] : 0.0f);
}

void BalanceZona::ponFraccionRadianteElementos() {
  for (std::size_t i = 0; i < elementos.size(); ++i)
    elementos[i]->ponerFactorZona(codigo, 1, i < fraccionesArea.size() ? fraccionesArea[i] : 0.0f);
}

float BalanceZona::dameOrientacionCardinal(float azimut) {
  if (azimut > 315.0f || azimut <= 45.0f) return 180.0f;
  if (azimut <= 135.0f) return 270.0f;
  if (azimut <= 225.0f) return 0.0f;
  return 90.0f;
}

std::vector<float> BalanceZona::dameOrientacionesVentanas() {
  prepararGeometria();
  std::vector<float> o;
  for (std::size_t i = 0; i < elementos.size() && i < claseElemento.size(); ++i) {
    if (claseElemento[i] != 4) continue;
    const float c = dameOrientacionCardinal(azimutElemento[i]);
    if (std::find(o.begin(), o.end(), c) == o.end() && o.size() < 4) o.push_back(c);
  }
  std::sort(o.begin(), o.end());
  return o;
}

void BalanceZona::repartirSolar(int variante, std::vector<float>& reparto) {
  LeerBDL espacio;
  leerEspacio(espacio);
  std::string radiacion;
  bool calculada = false, aproximada = false;
  if (espacio.leerCadena("INTERIOR-RADIATION ", radiacion) == 0 &&
      contexto_->global2->tipoEdificio != "REFERENCIA") {
    calculada = radiacion == "CALCULATED";
    aproximada = radiacion == "APPROACHED";
  }
  const std::vector<float> orientaciones = dameOrientacionesVentanas();
  EntornoZona* entorno = dameEntorno();
  if (orientaciones.empty() || (!calculada && !aproximada) || !entorno) {
    repartirSolarAproximado(reparto);
    return;
  }
  RecintoSolar recinto = prepararRecintoSolar(orientaciones);
  // The calculated split gives one value per element: room for both.
  const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(recinto.superficies),
                                              elementos.size());
  std::vector<float> a1(n, 0.0f), a2(n, 0.0f);
  if (aproximada) {
    entorno->repartirSolarRecinto(variante, static_cast<int>(orientaciones.size()),
                                  condiciones ? condiciones->fraccionMobiliario : 0.0f,
                                  recinto.superficies, a1.data(), a2.data(), recinto.areas.data(),
                                  recinto.proporciones.data(), recinto.orientaciones.data(),
                                  recinto.codigosVentana.data(), recinto.reflectancias.data(),
                                  recinto.transmitancias.data());
  } else {
    entorno->calcularManchaSolar(-1 - codigo, static_cast<int>(elementos.size()), a1.data(),
                                 a2.data());
    // Each element is its own surface.
    recinto.superficieElemento.resize(elementos.size());
    for (std::size_t i = 0; i < elementos.size(); ++i) recinto.superficieElemento[i] = static_cast<int>(i);
    recinto.superficies = static_cast<int>(elementos.size());
    recinto.conMobiliario = false;
  }
  normalizarReparto(variante, recinto, a1, a2, reparto);
}

BalanceZona::RecintoSolar BalanceZona::prepararRecintoSolar(const std::vector<float>& orientaciones) {
  RecintoSolar r;
  const int nv = static_cast<int>(orientaciones.size());
  const float ff = condiciones ? condiciones->fraccionMobiliario : 0.0f;
  r.conMobiliario = ff > 0.0f;
  r.superficies = 6 + nv + (r.conMobiliario ? 1 : 0);
  const std::size_t S = static_cast<std::size_t>(r.superficies);
  r.areas.assign(S, 0.0f);
  r.reflectancias.assign(S, 0.0f);
  r.transmitancias.assign(S, 0.0f);
  r.orientaciones = orientaciones;
  r.proporciones.assign(static_cast<std::size_t>(nv), 1.0f);
  r.codigosVentana.assign(static_cast<std::size_t>(nv), 0);
  r.superficieElemento.assign(elementos.size(), -1);
  std::array<float, 4> azimutPared{};
  for (int k = 0; k < 4; ++k) {
    float a = (4 - k) * 90.0f + orientaciones.front();
    while (a >= 360.0f) a -= 360.0f;
    azimutPared[static_cast<std::size_t>(k)] = a;
  }
  const auto paredMasCercana = [&](float orientacion) {
    int mejor = 0;
    float distancia = 360.0f;
    for (int k = 0; k < 4; ++k) {
      float d = std::fabs(azimutPared[static_cast<std::size_t>(k)] - orientacion);
      d = std::min(d, 360.0f - d);
      if (d < distancia) {
        distancia = d;
        mejor = k;
      }
    }
    return mejor;
  };
  std::vector<bool> grupoConCodigo(static_cast<std::size_t>(nv), false);
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    Elemento* e = elementos[i];
    float alfa = 0.0f, tau = 0.0f;
    e->dameAbsortanciaSolar(&alfa);
    e->dameTransmitanciaSolar(&tau);
    tau = std::max(tau, 0.0f);
    const float rho = std::max(1.0f - alfa - tau, 0.0f);
    const int clase = i < claseElemento.size() ? claseElemento[i] : 0;
    const float cardinal = dameOrientacionCardinal(i < azimutElemento.size() ? azimutElemento[i] : 0.0f);
    int s;
    if (clase == 2) {
      s = 5;
    } else if (clase == 3) {
      s = 4;
    } else if (clase == 4) {
      const int j = static_cast<int>(std::find(orientaciones.begin(), orientaciones.end(), cardinal) -
                                     orientaciones.begin());
      s = 6 + std::min(j, nv - 1);
      if (!grupoConCodigo[static_cast<std::size_t>(s - 6)] && !e->codigos.empty()) {
        r.codigosVentana[static_cast<std::size_t>(s - 6)] = e->codigos[0];
        grupoConCodigo[static_cast<std::size_t>(s - 6)] = true;
      }
    } else {
      s = paredMasCercana(cardinal);
    }
    r.superficieElemento[i] = s;
    const float A = areaDe(*e);
    r.areas[static_cast<std::size_t>(s)] += A;
    r.reflectancias[static_cast<std::size_t>(s)] += rho * A;
    r.transmitancias[static_cast<std::size_t>(s)] += tau * A;
  }
  for (int s = 0; s < r.superficies; ++s) {
    const std::size_t u = static_cast<std::size_t>(s);
    if (r.conMobiliario && s == r.superficies - 1) {
      r.areas[u] = area * ff;
      r.reflectancias[u] = 0.1f;
      r.transmitancias[u] = 0.0f;
    } else if (r.areas[u] <= 0.01f) {
      r.reflectancias[u] = 0.3f;
      r.transmitancias[u] = 0.0f;
    } else {
      r.reflectancias[u] /= r.areas[u];
      r.transmitancias[u] /= r.areas[u];
    }
  }
  for (int j = 0; j < nv; ++j) {
    const int k = paredMasCercana(orientaciones[static_cast<std::size_t>(j)]);
    r.areas[static_cast<std::size_t>(k)] += r.areas[static_cast<std::size_t>(6 + j)];
    const auto A = [&](int p) { return r.areas[static_cast<std::size_t>(p % 4)]; };
    const float frente = std::max(A(k), A(k + 2));
    const float lados = std::max(A(k + 1), A(k + 3));
    r.proporciones[static_cast<std::size_t>(j)] = frente <= 0.01f || lados <= 0.01f ? 1.0f : frente / lados;
  }
  return r;
}

void BalanceZona::normalizarReparto(int variante, const RecintoSolar& recinto,
                                    std::vector<float> a1, std::vector<float> a2,
                                    std::vector<float>& reparto) {
  const int S = recinto.superficies;
  const int mueble = recinto.conMobiliario ? S - 1 : -1;
  for (std::vector<float>* a : {&a1, &a2}) {
    float suma = 0.0f;
    for (int s = 0; s < S; ++s)
      if (s != mueble) suma += (*a)[static_cast<std::size_t>(s)];
    if (suma > 0.0f)
      for (float& v : *a) v /= suma;
  }
  reparto.assign(elementos.size(), 0.0f);
  const float suelos = nombresSuelo.empty() ? 1.0f : static_cast<float>(nombresSuelo.size());
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const int s = recinto.superficieElemento[i];
    if (s < 0) continue;
    const std::size_t u = static_cast<std::size_t>(s);
    float v = variante == 0 ? a1[u] : variante == 1 ? a2[u] : 0.5f * (a1[u] + a2[u]);
    const bool suelo = i < claseElemento.size() && claseElemento[i] == 3;
    if (mueble >= 0 && suelo) {
      const std::size_t m = static_cast<std::size_t>(mueble);
      if (variante == 1) v += a2[m] / suelos;
      if (variante == 2) v += 0.5f * (a1[m] + a2[m]) / suelos;
    }
    reparto[i] = v;
  }
  float suma = 0.0f;
  for (float v : reparto) suma += v;
  if (suma > 0.0f)
    for (float& v : reparto) v /= suma;
}

void BalanceZona::repartirSolarAproximado(std::vector<float>& reparto) {
  const float fs = condiciones ? condiciones->fraccionSolarSuelo : 0.0f;
  const float ff = condiciones ? condiciones->fraccionMobiliario : 0.0f;
  const auto esSuelo = [&](const Elemento& e) {
    return std::find(nombresSuelo.begin(), nombresSuelo.end(), e.nombre) != nombresSuelo.end();
  };
  float AF = 0.0f, AO = 0.0f;
  bool haySuelo = false;
  for (Elemento* e : elementos) {
    const float mA = dameMultiplicidad(*e) * areaDe(*e);
    if (esSuelo(*e)) {
      AF += mA;
      haySuelo = true;
    } else {
      AO += mA;
    }
  }
  if (!(haySuelo || !habitable)) parar(3, "La zona " + nombre + " no tiene definido ningún suelo");
  const float d = 1.0f - fs * ff;
  reparto.assign(elementos.size(), 0.0f);
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const Elemento& e = *elementos[i];
    if (esSuelo(e))
      reparto[i] = AF > 0.0f && d != 0.0f ? ((1.0f - ff) * fs / d) * areaDe(e) / AF : 0.0f;
    else
      reparto[i] = AO > 0.0f && d != 0.0f ? ((1.0f - fs) / d) * areaDe(e) / AO : 0.0f;
  }
}

// ---------------------------------------------------------------------------
// Own weighting factors

void BalanceZona::crearRespuestas() {
  M_ = contexto_->defectos->nintWf;
  const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
  const std::size_t n = elementos.size();
  respuestas_.assign(n, {});
  for (auto& r : respuestas_)
    for (auto& s : r) s.assign(M, 0.0f);
  // The cross responses are made row by row as they are iterated, or taken.
  cruzadas_.clear();
  cruzadasTomadas_ = nullptr;
  radiante_.assign(M, 0.0f);
  actual_.assign(n, 0.0f);
  previo_.assign(n, 0.0f);
}

void BalanceZona::liberarRespuestas() {
  respuestas_.clear();
  r4hr_.clear();
  r3hr_.clear();
  cruzadas_.clear();
  cruzadasTomadas_ = nullptr;
  radiante_.clear();
  actual_.clear();
  previo_.clear();
}

void BalanceZona::calcularRespuestasElementos() {
  RespuestasGuardadas* guardadas = contexto_->respuestasGuardadas;
  const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
  std::string clave;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    auto& r = respuestas_[i];
    Elemento& e = *elementos[i];
    // An element alike an earlier one (of this zone or another) takes its
    // responses: they are the bits it would compute.
    clave.clear();
    const bool guardable = guardadas && e.claveRespuestas(codigo, M_, clave);
    if (guardable)
      if (const std::vector<float>* kept = guardadas->buscarRespuestas(clave)) {
        e.prepararRespuestas(codigo, M_);
        for (std::size_t k = 0; k < r.size(); ++k)
          std::copy_n(kept->begin() + static_cast<std::ptrdiff_t>(k * M), M, r[k].begin());
        continue;
      }
    e.calcularConCoeficientes(codigo, M_, r[0].data(), r[1].data(), r[2].data(), r[3].data());
    if (guardable) {
      std::vector<float> todas;
      todas.reserve(r.size() * M);
      for (const auto& s : r) todas.insert(todas.end(), s.begin(), s.end());
      guardadas->guardarRespuestas(clave, std::move(todas));
    }
  }
}

void BalanceZona::iniciarRespuestaCruzada(int i) {
  const std::size_t n = elementos.size();
  const float hr = contexto_->defectos->hrint;
  const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
  r4hr_.resize(n);
  r3hr_.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const auto& R3 = respuestas_[j][2];
    const auto& R4 = respuestas_[j][3];
    const bool ambas = dosZonas(*elementos[j]);
    r4hr_[j].assign(M, 0.0f);
    r3hr_[j].assign(ambas ? M : 0, 0.0f);
    for (std::size_t l = 1; l < M; ++l) {
      r4hr_[j][l] = R4[l] * hr;
      if (ambas) r3hr_[j][l] = R3[l] * hr;
    }
  }
  std::fill(previo_.begin(), previo_.end(), 100.0f);
  std::fill(actual_.begin(), actual_.end(), 0.0f);
  // Row i is all the iteration reads and writes.
  if (cruzadas_.size() != n) cruzadas_.resize(n);
  auto& fila = cruzadas_[static_cast<std::size_t>(i)];
  fila.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    auto& x = fila[j];
    if (static_cast<int>(j) == i)
      x = respuestas_[j][3];
    else
      x.assign(M, 0.0f);
  }
}

void BalanceZona::calcularTemperaturaRadiante(int j, int i) {
  const std::size_t n = elementos.size();
  float suma = 0.0f;
  for (std::size_t m = 0; m < n; ++m)
    if (static_cast<int>(m) != j) suma += areaDe(*elementos[m]);
  if (!(suma > 0.0f)) {
    std::fill(radiante_.begin(), radiante_.end(), 0.0f);
  } else {
    // Every hour's terms in the order of the elements.
    std::vector<const float*> x;
    std::vector<float> f;
    for (std::size_t m = 0; m < n; ++m) {
      if (static_cast<int>(m) == j) continue;
      f.push_back(areaDe(*elementos[m]) / suma);
      x.push_back(cruzadas_[static_cast<std::size_t>(i)][m].data());
    }
    sumasPonderadas(radiante_.data(), x.data(), f.data(), static_cast<int>(f.size()),
                    std::min(radiante_.size(), static_cast<std::size_t>(std::max(M_, 0))));
  }
  float total = 0.0f;
  for (float v : radiante_) total += v;
  actual_[static_cast<std::size_t>(j)] = total;
}

void BalanceZona::calcularRespuestaCruzada(int i) {
  const std::size_t n = elementos.size();
  for (std::size_t j = 0; j < n; ++j) {
    calcularTemperaturaRadiante(static_cast<int>(j), i);
    const auto& R3 = respuestas_[j][2];
    const auto& R4 = respuestas_[j][3];
    const bool ambas = dosZonas(*elementos[j]);
    auto& x = cruzadas_[static_cast<std::size_t>(i)][j];
    // x[k] = sum over l = 1..k of R4[l] hr mrt[k + 1 - l] (and of R3 when
    // both sides face zones, each l's right after R4's), added term by term
    // in that order from 0; x[0] = 0.
    const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
    float* xs = x.data();
    const float* mrt = radiante_.data();
    if (M > 0) xs[0] = 0.0f;
    if (M > 1)
      sumasCrecientes(xs + 1, mrt + 1, r4hr_[j].data() + 1, ambas ? r3hr_[j].data() + 1 : nullptr, M - 1,
                      contexto_->estado ? &contexto_->estado->espacioSumas : nullptr);
    if (static_cast<int>(j) == i)
      for (std::size_t k = 0; k < M; ++k) {
        xs[k] += R4[k];
        if (ambas) xs[k] += R3[k];
      }
  }
}

bool BalanceZona::comprobarConvergencia() {
  bool convergido = true;
  for (std::size_t j = 0; j < actual_.size(); ++j) {
    // A value that is no longer a number has not converged either.
    if (actual_[j] != 0.0f && !(std::fabs((actual_[j] - previo_[j]) / actual_[j]) <= 0.0001f))
      convergido = false;
    previo_[j] = actual_[j];
  }
  return convergido;
}

int BalanceZona::iterarRespuestasJuntas() {
  const std::size_t n = elementos.size();
  const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
  iniciarRespuestaCruzada(0);
  // One row: element j's cross responses summed over every source i, which
  // start as the sum of theirs (R4 of j).
  cruzadas_.resize(1);
  auto& Y = cruzadas_[0];
  for (std::size_t j = 0; j < n; ++j) Y[j] = respuestas_[j][3];
  // The area-weighted sum of every element's series, kept as each element's
  // series changes within the pass, in double: the radiant temperature an
  // element sees is that sum without its own term over the others' areas.
  std::vector<double> A(n), S(M);
  double total = 0.0;
  for (std::size_t j = 0; j < n; ++j) {
    A[j] = areaDe(*elementos[j]);
    total += A[j];
  }
  std::vector<float> antes(M);
  float* mrt = radiante_.data();
  int pasadas = 0;
  while (pasadas < 100) {
    std::fill(S.begin(), S.end(), 0.0);
    for (std::size_t m = 0; m < n; ++m) {
      const float* y = Y[m].data();
      for (std::size_t k = 0; k < M; ++k) S[k] += A[m] * y[k];
    }
    for (std::size_t j = 0; j < n; ++j) {
      float* xs = Y[j].data();
      const double resto = total - A[j];
      if (!(resto > 0.0))
        std::fill(radiante_.begin(), radiante_.end(), 0.0f);
      else
        for (std::size_t k = 0; k < M; ++k) mrt[k] = static_cast<float>((S[k] - A[j] * xs[k]) / resto);
      float suma = 0.0f;
      for (float v : radiante_) suma += v;
      actual_[j] = suma;
      const auto& R3 = respuestas_[j][2];
      const auto& R4 = respuestas_[j][3];
      const bool ambas = dosZonas(*elementos[j]);
      std::copy_n(xs, M, antes.begin());
      if (M > 0) xs[0] = 0.0f;
      if (M > 1)
        sumasCrecientes(xs + 1, mrt + 1, r4hr_[j].data() + 1, ambas ? r3hr_[j].data() + 1 : nullptr, M - 1,
                        contexto_->estado ? &contexto_->estado->espacioSumas : nullptr);
      // Element j is the source of one of the summed responses.
      for (std::size_t k = 0; k < M; ++k) {
        xs[k] += R4[k];
        if (ambas) xs[k] += R3[k];
        S[k] += A[j] * (static_cast<double>(xs[k]) - antes[k]);
      }
    }
    ++pasadas;
    if (comprobarConvergencia()) break;
  }
  return pasadas;
}

int BalanceZona::iterarRespuesta(int i) {
  iniciarRespuestaCruzada(i);
  int pasadas = 0;
  while (pasadas < 100) {
    calcularRespuestaCruzada(i);
    ++pasadas;
    if (comprobarConvergencia()) break;
  }
  return pasadas;
}

// The byte image of every value the cross responses are computed from: the
// number of elements and of terms, the radiant film, and per element its
// area, whether both faces see zones and its responses R3 and R4.
std::string BalanceZona::claveCruzadas() const {
  std::string clave;
  const std::size_t n = elementos.size();
  anadirValor(clave, n);
  anadirValor(clave, M_);
  anadirValor(clave, contexto_->defectos->hrint);
  for (std::size_t j = 0; j < n; ++j) {
    anadirValor(clave, areaDe(*elementos[j]));
    anadirValor(clave, static_cast<char>(dosZonas(*elementos[j]) ? 1 : 0));
    for (int r : {2, 3}) {
      const std::vector<float>& R = respuestas_[j][static_cast<std::size_t>(r)];
      anadirValores(clave, R.data(), R.size());
    }
  }
  return clave;
}

void BalanceZona::calcularRespuestasCruzadas() {
  RespuestasGuardadas* guardadas = contexto_->respuestasGuardadas;
  std::string clave;
  cruzadasTomadas_ = nullptr;
  if (guardadas) {
    clave = claveCruzadas();
    if (const RespuestasGuardadas::Cruzadas* c = guardadas->buscar(clave)) {
      cruzadasTomadas_ = c;
      return;
    }
  }
  if (elementos.size() < kFuentesJuntas)
    for (std::size_t i = 0; i < elementos.size(); ++i) iterarRespuesta(static_cast<int>(i));
  else
    iterarRespuestasJuntas();
  // The store takes them over; the zone reads them there.
  if (guardadas) cruzadasTomadas_ = &guardadas->guardar(std::move(clave), std::move(cruzadas_));
}

float BalanceZona::respuestaEscalonCompleta() {
  // The step lasts a year whatever the run's length, so that its last hour
  // is the zone's steady value (a short run's would still be on its way).
  const int N = Elemento::kHorasEscalon;
  for (Elemento* e : elementos)
    if (areaDe(*e) > 0.0f) e->calcularArranque(codigo, N);
  // The elements' last hour, added as sumarGananciasElementos adds them.
  prepararFraccionesGanancias();
  std::vector<float> q(static_cast<std::size_t>(N), 0.0f);
  float carga1 = 0.0f;
  for (Elemento* e : elementos) {
    if (e->esMuroTrombe) continue;
    filtrarGananciasElemento(*e, true, N, q.data());
    const float A = e->areas.empty() ? 0.0f : e->areas[0];
    const float m = dameMultiplicidad(*e);
    carga1 = carga1 + q[static_cast<std::size_t>(N - 1)] * A * m;
  }
  std::fill(carga.begin(), carga.end(), 0.0f);
  return -carga1 / 22.5f;
}

std::string BalanceZona::claveFiltrado(int N) const {
  std::string clave;
  anadirValor(clave, N);
  for (const Coeficientes* c : {&w, &vPropio1, &vPropio2})
    anadirValores(clave, c->datos(), static_cast<std::size_t>(std::max(c->n, 0)));
  for (float v : {fraccionConvectiva, fraccionSueloMueble, factorSolar}) anadirValor(clave, v);
  return clave;
}

float BalanceZona::dameRespuestaEscalon() {
  RespuestasGuardadas* guardadas = contexto_->respuestasGuardadas;
  const int N = Elemento::kHorasEscalon;
  // An element listed twice would filter its gains a second time after
  // letting them go.
  const auto repetidos = [this] {
    std::vector<const Elemento*> v(elementos.begin(), elementos.end());
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) != v.end();
  };
  if (!guardadas || N <= 0 || pesoForjado != 0.0f || repetidos()) return respuestaEscalonCompleta();

  // The start-up periods.  An element whose period is kept takes the state
  // the period leaves (the solar factor reads it); its series are taken
  // (or made again) only when its filtering is not kept either.  Each
  // element with a key knows its period's entry in the store.
  const std::size_t n = elementos.size();
  constexpr std::size_t sinClave = RespuestasGuardadas::sinArranque;
  std::vector<std::size_t> arranques(n, sinClave);
  std::vector<const RespuestasGuardadas::Arranque*> tomados(n, nullptr);
  std::vector<char> sinSeries(n, 0);
  std::string clave;
  for (std::size_t i = 0; i < n; ++i) {
    Elemento& e = *elementos[i];
    if (!(areaDe(e) > 0.0f)) continue;
    clave.clear();
    const bool conClave = e.claveArranque(codigo, N, clave);
    if (conClave)
      if (const RespuestasGuardadas::Arranque* a = guardadas->buscarArranque(clave)) {
        e.ponerEstadoArranque(a->estado);
        arranques[i] = a->indice;
        tomados[i] = a;
        sinSeries[i] = 1;
        continue;
      }
    e.calcularArranque(codigo, N);
    if (conClave) {
      std::vector<float> estado;
      e.dameEstadoArranque(estado);
      RespuestasGuardadas::Arranque& a = guardadas->guardarArranque(clave, std::move(estado));
      arranques[i] = a.indice;
      std::vector<std::vector<float>> series;
      if (e.dameSeriesArranque(N, series)) guardadas->guardarSeries(a, std::move(series));
    }
  }

  // The filtering, and the last hour of the load as sumarGananciasElementos
  // adds it up, element by element.  An element's part is kept under its
  // period's entry and the zone's weighting data.
  prepararFraccionesGanancias();
  const std::size_t filtrado = guardadas->indiceFiltrado(claveFiltrado(N));
  std::vector<float> q;
  float carga1 = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    Elemento& e = *elementos[i];
    if (e.esMuroTrombe) continue;
    const bool conClave = arranques[i] != sinClave;
    const float* guardado = conClave ? guardadas->buscarEscalon(arranques[i], filtrado) : nullptr;
    float x;
    if (guardado) {
      x = *guardado;
    } else {
      if (sinSeries[i]) {
        if (!tomados[i]->series.empty() && e.ponerSeriesArranque(N, tomados[i]->series))
          guardadas->contarSeriesTomadas();
        else
          e.calcularArranque(codigo, N);
      }
      q.resize(static_cast<std::size_t>(N));
      // A year of a step that is kept above (an element alike takes its
      // last hour) is not kept in the run's store too: no later filtering
      // reads it again.
      filtrarGananciasElemento(e, true, N, q.data(), !conClave);
      x = q[static_cast<std::size_t>(N - 1)];
      if (conClave) guardadas->guardarEscalon(arranques[i], filtrado, x);
    }
    const float A = areaDe(e);
    const float m = dameMultiplicidad(e);
    carga1 = carga1 + x * A * m;
  }
  std::fill(carga.begin(), carga.end(), 0.0f);
  return -carga1 / 22.5f;
}

void BalanceZona::calcularFactoresPonderacion(int M, const std::vector<float>& s,
                                              Coeficientes& destino, float H) {
  const std::size_t n = elementos.size();
  std::vector<float> P(static_cast<std::size_t>(std::max(M, 0)), 0.0f);
  // P[k] = hcint times the sum over i, then j, of s[j] x_ij[k], from 0 in
  // that order (one row of sums over i where the sources went together).
  std::vector<const float*> x;
  std::vector<float> f;
  x.reserve(n * n);
  f.reserve(n * n);
  const auto& cruzadas = cruzadasLeidas();
  for (std::size_t i = 0; i < cruzadas.size(); ++i)
    for (std::size_t j = 0; j < n; ++j) {
      x.push_back(cruzadas[i][j].data());
      f.push_back(s[j]);
    }
  sumasPonderadas(P.data(), x.data(), f.data(), static_cast<int>(x.size()), P.size());
  for (float& p : P) p = contexto_->defectos->hcint * p;
  if (H > 0.0f && M > 1) {
    if (!(P[1] > 0.0f && P[1] < 1.0f))
      parar(3, "Error en la definición geométrica y/o constructiva del espacio: " + nombre);
    P[1] = (1.0f - P[1]) * H;
    for (int k = 2; k < M; ++k) P[static_cast<std::size_t>(k)] = -H * P[static_cast<std::size_t>(k)];
  }
  float suma = 0.0f;
  for (int k = 0; k + 1 < M; ++k) {
    P[static_cast<std::size_t>(k)] = P[static_cast<std::size_t>(k + 1)];
    suma += P[static_cast<std::size_t>(k)];
  }
  if (M > 0) P[static_cast<std::size_t>(M - 1)] = 0.0f;
  if (H > 0.0f && M > 0) P[static_cast<std::size_t>(M - 1)] = dameRespuestaEscalon() - suma;

  FuncTran ft(M, contexto_->defectos->maxDen, contexto_->defectos->maxNum);
  std::vector<float> buf(static_cast<std::size_t>(std::max({M, contexto_->defectos->maxDen, contexto_->defectos->maxNum, 1}) + 1), 0.0f);
  int cuantos = 0;
  if (w.n == 0) {
    ft.ajustarDesdeRespuesta(contexto_->defectos->maxDen, contexto_->defectos->minNum + 4, contexto_->defectos->maxNum, M, P.data(), 0.0f);
    ft.dameDenominador(&cuantos, buf.data());
    w.redimensionar(cuantos);
    std::copy_n(buf.begin(), cuantos, w.c.begin());
  } else {
    ft.ajustarConDenominador(contexto_->defectos->minNum + 4, contexto_->defectos->maxNum, w.n, w.datos(), M, P.data(), 0.0f);
  }
  ft.dameNumerador(&cuantos, buf.data());
  destino.redimensionar(cuantos);
  std::copy_n(buf.begin(), cuantos, destino.c.begin());
}

namespace {

// The zone's list and its per-element arrays in another order while the
// guard stands (place k takes what stood at orden[k]), and back in the
// list's own when it goes.  Each array keeps its storage: the zone's
// classification of its elements stands for the list it was made for.
class EnOrden {
 public:
  EnOrden(DatosZona& z, const std::vector<std::size_t>& orden)
      : z_(z),
        elementos_(z.elementos),
        areas_(z.areaElemento),
        azimutes_(z.azimutElemento),
        inclinaciones_(z.inclinacionElemento),
        fracciones_(z.fraccionesArea),
        clases_(z.claseElemento) {
    permutar(z.elementos, elementos_, orden);
    permutar(z.areaElemento, areas_, orden);
    permutar(z.azimutElemento, azimutes_, orden);
    permutar(z.inclinacionElemento, inclinaciones_, orden);
    permutar(z.fraccionesArea, fracciones_, orden);
    permutar(z.claseElemento, clases_, orden);
  }
  ~EnOrden() {
    std::copy(elementos_.begin(), elementos_.end(), z_.elementos.begin());
    std::copy(areas_.begin(), areas_.end(), z_.areaElemento.begin());
    std::copy(azimutes_.begin(), azimutes_.end(), z_.azimutElemento.begin());
    std::copy(inclinaciones_.begin(), inclinaciones_.end(), z_.inclinacionElemento.begin());
    std::copy(fracciones_.begin(), fracciones_.end(), z_.fraccionesArea.begin());
    std::copy(clases_.begin(), clases_.end(), z_.claseElemento.begin());
  }
  EnOrden(const EnOrden&) = delete;
  EnOrden& operator=(const EnOrden&) = delete;

 private:
  // An array of another length than the order's is not one of the
  // elements' (its readers do not index it by element).
  template <class T>
  static void permutar(std::vector<T>& v, const std::vector<T>& antes, const std::vector<std::size_t>& orden) {
    if (v.size() != orden.size()) return;
    for (std::size_t k = 0; k < orden.size(); ++k) v[k] = antes[orden[k]];
  }
  DatosZona& z_;
  const std::vector<Elemento*> elementos_;
  const std::vector<float> areas_, azimutes_, inclinaciones_, fracciones_;
  const std::vector<int> clases_;
};

} // namespace

std::vector<std::size_t> BalanceZona::ordenPropio() {
  const std::size_t n = elementos.size();
  const std::size_t M = static_cast<std::size_t>(std::max(M_, 0));
  // Each element's key: the bytes of what it is, as the zone sees it.
  std::vector<std::string> claves(n);
  for (std::size_t i = 0; i < n; ++i) {
    Elemento& e = *elementos[i];
    std::string& c = claves[i];
    for (const std::string* t : {&e.clase, &e.tipo}) {
      anadirValor(c, t->size());
      c += *t;
    }
    anadirValor(c, static_cast<char>(e.esMuroTrombe));
    anadirValor(c, e.numConexiones);
    for (std::size_t lado = 0; lado < 2; ++lado) {
      const bool hay = lado < e.codigos.size();
      anadirValor(c, static_cast<char>(hay && e.codigos[lado] == codigo));
      anadirValor(c, static_cast<char>(hay && e.codigos[lado] < 0));
    }
    anadirValor(c, areaDe(e));
    anadirValor(c, dameMultiplicidad(e));
    anadirValor(c, i < claseElemento.size() ? claseElemento[i] : -1);
    for (const std::vector<float>* v : {&azimutElemento, &inclinacionElemento})
      anadirValor(c, i < v->size() ? (*v)[i] : -1.0f);
    float v0 = 0.0f, v1 = 0.0f, alfa = 0.0f, tau = 0.0f;
    e.dameFactorZona(codigo, 0, &v0);
    e.dameFactorZona(codigo, 1, &v1);
    e.dameAbsortanciaSolar(&alfa);
    e.dameTransmitanciaSolar(&tau);
    for (float v : {v0, v1, alfa, tau}) anadirValor(c, v);
    if (i < respuestas_.size())
      for (const std::vector<float>& R : respuestas_[i]) anadirValores(c, R.data(), std::min(M, R.size()));
  }
  // Between elements of one key, their start-up keys (taken only then):
  // the construction, films and bridges the zone's step reads.  An element
  // that cannot name them comes after those that do.
  std::vector<std::string> arranques(n);
  std::vector<char> estado(n, 0);  // 0 not asked yet, 1 named, 2 not named
  const auto arranque = [&](std::size_t i) {
    if (estado[i] == 0)
      estado[i] = elementos[i]->claveArranque(codigo, Elemento::kHorasEscalon, arranques[i]) ? 1 : 2;
    return estado[i] == 1;
  };
  std::vector<std::size_t> orden(n);
  for (std::size_t i = 0; i < n; ++i) orden[i] = i;
  std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
    const int c = claves[a].compare(claves[b]);
    if (c != 0) return c < 0;
    const bool ka = arranque(a), kb = arranque(b);
    if (ka != kb) return ka;
    return ka && arranques[a] < arranques[b];
  });
  return orden;
}

void BalanceZona::calcularFactoresPropios() {
  crearRespuestas();
  calcularRespuestasElementos();
  // From here on the elements go in the order of what they are, whatever
  // the input's: the cross responses' iteration, the sums of the fits and
  // the step read them in their list's order, and their roundings would
  // follow it.  The responses go with their elements; the factors are the
  // zone's.
  const std::vector<std::size_t> orden = ordenPropio();
  if (respuestas_.size() == orden.size()) {
    std::vector<std::array<std::vector<float>, 4>> r(orden.size());
    for (std::size_t k = 0; k < orden.size(); ++k) r[k] = std::move(respuestas_[orden[k]]);
    respuestas_ = std::move(r);
  }
  const EnOrden enOrden(*this, orden);
  w.n = 0;
  const std::size_t n = elementos.size();
  std::vector<float> s(n, 0.0f);
  calcularRespuestasCruzadas();
  // The cross responses depend only on the elements' responses, areas and
  // connections: while those stand they need not be iterated again.
  const auto huella = [&] {
    std::vector<float> h;
    for (const Elemento* e : elementos) {
      h.push_back(areaDe(*e));
      h.push_back(dosZonas(*e) ? 1.0f : 0.0f);
    }
    return h;
  };
  const std::vector<float> antes = huella();
  for (std::size_t j = 0; j < n; ++j) elementos[j]->dameFactorZona(codigo, 1, &s[j]);
  calcularFactoresPonderacion(M_, s, vPropio1, 0.0f);
  float areaTotal = 0.0f;
  for (Elemento* e : elementos) areaTotal += areaDe(*e);
  calcularFactoresPonderacion(M_, s, g, contexto_->defectos->hcint * areaTotal);
  if (huella() != antes) calcularRespuestasCruzadas();
  for (std::size_t j = 0; j < n; ++j) elementos[j]->dameFactorZona(codigo, 0, &s[j]);
  calcularFactoresPonderacion(M_, s, vPropio2, 0.0f);
  liberarRespuestas();
}

} // namespace motor
