#include "engine/envelope/FuncTran.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "engine/base/Numerico.h"

namespace motor {

namespace {

// Value v(t - k) of a series: this run's result when k <= t, else the history.
template <typename R>
inline R pasado(const R* resultado, const R* historia, int t, int k) {
  return k <= t ? resultado[t - k] : historia[k - t];
}

// The first day is replayed so that the histories before the first hour are
// those of a periodic first day: five times, and on while the day's end
// still moves (by more than 1e-4 of its value, at least 1e-4) and moves less
// than at the replay before, at most 200 times, so that a heavy wall, whose
// slowest response lasts weeks, does not start from the zero histories; a
// replay that does not settle stops at five.  anterior and valor: the day's
// end at the last replay and now; cambio: the last replay's change.  Counts
// the replay it allows.
bool otraRepeticion(int& repeticiones, float& cambio, float anterior, float valor) {
  const float nuevo = std::fabs(valor - anterior) / std::max(1.0f, std::fabs(valor));
  const bool otra = repeticiones < 5 ||
                    (repeticiones < 200 && nuevo > 1e-4f && nuevo < cambio);
  cambio = repeticiones < 5 ? 1e30f : nuevo;
  if (otra) ++repeticiones;
  return otra;
}

// The same bits: a value computed from the same bits again is the same.
template <typename R>
inline bool mismosBits(R a, R b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// First position from which every series holds its last value to the end
// of the n values, bit for bit (n when n is 0).
template <typename R>
int colaConstante(int n, std::initializer_list<const R*> series) {
  static_assert(sizeof(R) == sizeof(std::uint32_t), "compared as 32-bit words");
  if (n <= 0) return n;
  int desde = 0;
  for (const R* v : series) {
    int d = n - 1;
    // Eight values at a time while they all are the last one's bits.
    typedef std::uint32_t Ocho __attribute__((vector_size(32)));
    std::uint32_t ultimo;
    std::memcpy(&ultimo, v + n - 1, sizeof ultimo);
    const Ocho u = {ultimo, ultimo, ultimo, ultimo, ultimo, ultimo, ultimo, ultimo};
    while (d - 8 >= desde) {
      Ocho b;
      std::memcpy(&b, v + d - 8, sizeof b);
      const Ocho distinto = b ^ u;
      if ((distinto[0] | distinto[1] | distinto[2] | distinto[3] | distinto[4] | distinto[5] |
           distinto[6] | distinto[7]) != 0)
        break;
      d -= 8;
    }
    while (d > desde && mismosBits(v[d - 1], v[n - 1])) --d;
    desde = d;
  }
  return desde;
}

} // namespace

FuncTran::FuncTran(int n, int maxDenominador, int maxNumerador)
    : maxPolos(std::max(maxDenominador, 0)),
      maxDen(std::max(maxDenominador, 1)),
      maxNum(std::max(maxNumerador, 1)),
      numHoras(std::max(n, 0)),
      capacidadHoras(std::max(n, 0)) {}

// --- Element solution ---------------------------------------------------------

void FuncTran::ponerSeries(int N, const float* X, const float* Y, const float* Z,
                           const float* Phi) {
  numTerminos = std::max(N, 0);
  coefX.assign(X, X + numTerminos);
  coefY.assign(Y, Y + numTerminos);
  coefZ.assign(Z, Z + numTerminos);
  coefPhi.assign(Phi, Phi + numTerminos);
  for (auto* v : {&histT1, &histT2, &histQ1, &histQ2}) v->assign(numTerminos, 0.0f);
  historiasCero = true;
  seriesDobles = false;
  seriesPuestas = numTerminos > 0;
}

void FuncTran::ponerSeries(int N, const double* X, const double* Y, const double* Z,
                           const double* Phi) {
  numTerminos = std::max(N, 0);
  coefXd.assign(X, X + numTerminos);
  coefYd.assign(Y, Y + numTerminos);
  coefZd.assign(Z, Z + numTerminos);
  coefPhid.assign(Phi, Phi + numTerminos);
  for (auto* v : {&histT1, &histT2, &histQ1, &histQ2}) v->assign(numTerminos, 0.0f);
  historiasCero = true;
  seriesDobles = true;
  seriesPuestas = numTerminos > 0;
}

void FuncTran::ponerAbsortancias(float a1, float a2) {
  abs1PorHoras = false;
  abs1Fija = a1;
  abs2 = a2;
}

void FuncTran::ponerAbsortanciasHorarias(const float* a1, float a2) {
  abs1PorHoras = true;
  abs1.assign(a1, a1 + capacidadHoras);
  abs2 = a2;
}

void FuncTran::ponerCoeficientesPelicula(const float* c1, const float* r1, const float* c2,
                                         const float* r2) {
  hc1 = c1;
  hr1 = r1;
  hc2 = c2;
  hr2 = r2;
  peliculaPuesta = true;
}

void FuncTran::ponerExcitaciones(int n, const float* I1a, const float* I1b, const float* Tair1,
                                 const float* Trad1, const float* I2a, const float* I2b,
                                 const float* Tair2, const float* Trad2) {
  numHoras = std::clamp(n, 0, capacidadHoras);
  rad1a = I1a;
  rad1b = I1b;
  rad2a = I2a;
  rad2b = I2b;
  aire1 = Tair1;
  aire2 = Tair2;
  flujosCalculados = temperaturasResueltas = false;
  excitacionesListas = seriesPuestas && peliculaPuesta;
  // Without films nothing is solved: the sol-air temperatures are not read.
  if (!peliculaPuesta) return;
  const std::size_t horas = static_cast<std::size_t>(numHoras);
  // Absorptances never given are zero.
  for (auto* v : {&tSolAire1, &tSolAire2, &temp1, &temp2, &flujo1, &flujo2}) v->resize(horas);
  temperaturasSolAire(horas, tSolAire1.data(), abs1PorHoras ? abs1.data() : nullptr, abs1Fija, I1a, I1b, Tair1,
                      Trad1, hc1, hr1);
  temperaturasSolAire(horas, tSolAire2.data(), nullptr, abs2, I2a, I2b, Tair2, Trad2, hc2, hr2);
}

bool FuncTran::dameEntradas(bool repetirDia, SolucionesGuardadas::Entradas& e) const {
  if (!excitacionesListas || flujosCalculados || !historiasCero) return false;
  constexpr int kSolucion = static_cast<int>(SolucionesGuardadas::Calculo::solucionMuro);
  e.horas = numHoras;
  for (int v : {kSolucion, numTerminos, repetirDia ? 1 : 0, seriesDobles ? 1 : 0}) e.entero(v);
  const std::size_t bytes = static_cast<std::size_t>(numTerminos) * (seriesDobles ? sizeof(double) : sizeof(float));
  if (seriesDobles)
    for (const auto* c : {&coefXd, &coefYd, &coefZd, &coefPhid}) e.bloque(c->data(), bytes);
  else
    for (const auto* c : {&coefX, &coefY, &coefZ, &coefPhi}) e.bloque(c->data(), bytes);
  // The sol-air temperatures first: they tell elements apart soonest.
  for (const float* h : {tSolAire1.data(), tSolAire2.data(), hc1, hr1, hc2, hr2}) e.serie(h);
  return e.valida;
}

void FuncTran::calcular(bool repetirDia) {
  if (!excitacionesListas) return;
  historiasCero = false;
  if (!seriesDobles) {
    resolverHoras(repetirDia, flujosCalculados, coefX.data(), coefY.data(), coefZ.data(),
                  coefPhi.data(), temp1.data(), temp2.data(), flujo1.data(), flujo2.data(),
                  histT1.data(), histT2.data(), histQ1.data(), histQ2.data());
  } else {
    const std::size_t n = static_cast<std::size_t>(numHoras), m = histT1.size();
    VectorSinIniciar<double> T1(n), T2(n), Q1(n), Q2(n);
    std::vector<double> hT1(m), hT2(m), hQ1(m), hQ2(m);
    resolverHoras(repetirDia, false, coefXd.data(), coefYd.data(), coefZd.data(), coefPhid.data(),
                  T1.data(), T2.data(), Q1.data(), Q2.data(), hT1.data(), hT2.data(), hQ1.data(),
                  hQ2.data());
    for (std::size_t h = 0; h < n; ++h) {
      temp1[h] = static_cast<float>(T1[h]);
      temp2[h] = static_cast<float>(T2[h]);
      flujo1[h] = static_cast<float>(Q1[h]);
      flujo2[h] = static_cast<float>(Q2[h]);
    }
  }
  flujosCalculados = temperaturasResueltas = true;
}

// The hours with the series X, Y, Z, Phi, results T1, T2, Q1, Q2 and the
// histories before hour 0 hT1 .. hQ2 (entry j: j hours before), all of one
// precision R.  With repetirDia the histories are those of a periodic first
// day: entry j (j >= 1) is hour 23 - ((j - 1) mod 24) of the results (a run
// shorter than a day has no first day to repeat: its results are still zero
// then, so the histories are zero).
template <typename R>
void FuncTran::resolverHoras(bool repetirDia, bool resueltoAntes, const R* X, const R* Y, const R* Z, const R* Phi,
                             R* T1, R* T2, R* Q1, R* Q2, R* hT1, R* hT2, R* hQ1, R* hQ2) {
  const auto historiaPeriodica = [&] {
    for (int j = 1; j < numTerminos; ++j) {
      const int hora = 23 - ((j - 1) % 24);
      const bool hay = hora < numHoras;
      hT1[j] = hay ? T1[hora] : R(0);
      hT2[j] = hay ? T2[hora] : R(0);
      hQ1[j] = hay ? Q1[hora] : R(0);
      hQ2[j] = hay ? Q2[hora] : R(0);
    }
  };
  // Before the first pass the results are zero (or a former solution's when
  // this one is solved again), and so are the periodic histories.
  if (repetirDia && !resueltoAntes && numTerminos > 1)
    for (R* h : {hT1, hT2, hQ1, hQ2}) std::fill(h + 1, h + numTerminos, R(0));
  else if (repetirDia && resueltoAntes)
    historiaPeriodica();
  const R X0 = X[0], Y0 = Y[0], Z0 = Z[0];
  const auto terminos = [&](const R* serie) {
    int n = numTerminos;
    while (n > 1 && serie[std::size_t(n - 1)] == R(0)) --n;
    return n;
  };
  const int nX = terminos(X), nY = terminos(Y), nZ = terminos(Z), nPhi = terminos(Phi);
  matrizFija = !peliculaPuesta;
  bool matrizHecha = false;
  R m11 = 0, m12 = 0, m21 = 0, m22 = 0;
  int repeticiones = 0;
  float finDia1 = 0.0f, finDia2 = 0.0f, cambio = 1e30f;
  // Once the hour's inputs hold one value and the results have repeated
  // themselves over the whole history, every later hour repeats the same
  // operations on the same values: its results are the last ones (a step
  // response settles so).  Whether the inputs hold one value is asked the
  // first time the results repeat themselves long enough.
  int constante = -1;
  int iguales = 0;  // hours whose results equal the last ones, it included, in this pass
  // A settled excitation can also leave the results in a short cycle of
  // their last bits: when the history of hour t is the same bits as that of
  // hour t - p (and the inputs have held one value since t - p), hour t
  // repeats hour t - p, and every later hour the one p hours before it.
  // The period of such a cycle (2 to 24 hours), or 0.
  const auto periodo = [&](int t) {
    const int K = std::max(numTerminos, 1);
    for (int p = 2; p <= 24 && t - p - (K - 1) >= 0; ++p) {
      bool igual = true;
      for (int j = t - 1; j > t - K && igual; --j)
        igual = mismosBits(T1[j], T1[j - p]) && mismosBits(T2[j], T2[j - p]) &&
                mismosBits(Q1[j], Q1[j - p]) && mismosBits(Q2[j], Q2[j - p]);
      if (igual) return p;
    }
    return 0;
  };
  for (int t = 0; t < numHoras; ++t) {
    if (repetirDia && t == 24) {
      // Both faces' fluxes settle: the larger change decides.
      const float f1 = static_cast<float>(Q1[23]), f2 = static_cast<float>(Q2[23]);
      const float d1 = std::fabs(f1 - finDia1), d2 = std::fabs(f2 - finDia2);
      const float anterior = d1 >= d2 ? finDia1 : finDia2, valor = d1 >= d2 ? f1 : f2;
      finDia1 = f1;
      finDia2 = f2;
      if (otraRepeticion(repeticiones, cambio, anterior, valor)) {
        historiaPeriodica();
        t = 0;
        iguales = 0;
      }
    }
    if ((!repetirDia || t > 24) && iguales >= std::max(numTerminos, 1) && t >= numTerminos) {
      if (constante < 0)
        constante = colaConstante<float>(numHoras, {hc1, hr1, hc2, hr2, tSolAire1.data(),
                                                    tSolAire2.data()});
      if (t - 1 >= constante) {
        for (R* v : {T1, T2, Q1, Q2}) std::fill(v + t, v + numHoras, v[t - 1]);
        break;
      }
    }
    // Cycles are looked for once a day.
    if ((!repetirDia || t > 24) && t % 24 == 1) {
      const int p = periodo(t);
      if (p > 0 && constante < 0)
        constante = colaConstante<float>(numHoras, {hc1, hr1, hc2, hr2, tSolAire1.data(),
                                                    tSolAire2.data()});
      if (p > 0 && t - p >= constante) {
        for (R* v : {T1, T2, Q1, Q2})
          for (int j = t; j < numHoras; ++j) v[j] = v[j - p];
        break;
      }
    }
    const R h1 = hc1[t] + hr1[t];
    const R h2 = hc2[t] + hr2[t];
    if (!matrizFija || !matrizHecha) {
      const R a = h1 - X0, b = -Y0, d = h2 - Z0;
      const R det = a * d - b * b;
      m11 = d / det;
      m12 = m21 = -b / det;
      m22 = a / det;
      matrizHecha = true;
    }
    R S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0;
    if (t + 1 >= numTerminos) {
      // Every term within this run: each sum over its own series' terms up
      // to the last that is not zero (the rest add exact zeros), in the
      // same order.
      const R* t1 = T1 + t;
      const R* t2 = T2 + t;
      const R* q1 = Q1 + t;
      const R* q2 = Q2 + t;
      for (int k = 1; k < nX; ++k) S1 += X[k] * t1[-k];
      for (int k = 1; k < nY; ++k) {
        S2 += Y[k] * t2[-k];
        S4 += Y[k] * t1[-k];
      }
      for (int k = 1; k < nPhi; ++k) {
        S3 += Phi[k] * q1[-k];
        S6 += Phi[k] * q2[-k];
      }
      for (int k = 1; k < nZ; ++k) S5 += Z[k] * t2[-k];
    } else {
      for (int k = 1; k < numTerminos; ++k) {
        const R T1k = pasado(T1, hT1, t, k);
        const R T2k = pasado(T2, hT2, t, k);
        S1 += X[k] * T1k;
        S2 += Y[k] * T2k;
        S3 += Phi[k] * pasado(Q1, hQ1, t, k);
        S4 += Y[k] * T1k;
        S5 += Z[k] * T2k;
        S6 += Phi[k] * pasado(Q2, hQ2, t, k);
      }
    }
    const R H1 = -S1 + S2 - S3;
    const R H2 = S4 - S5 - S6;
    const R b1 = h1 * tSolAire1[t] + H1;
    const R b2 = h2 * tSolAire2[t] + H2;
    T1[t] = m11 * b1 + m12 * b2;
    T2[t] = m21 * b1 + m22 * b2;
    Q1[t] = H1 + Y0 * T2[t] + X0 * T1[t];
    Q2[t] = H2 + Z0 * T2[t] + Y0 * T1[t];
    const bool repite = t > 0 && iguales > 0 && mismosBits(T1[t], T1[t - 1]) &&
                        mismosBits(T2[t], T2[t - 1]) && mismosBits(Q1[t], Q1[t - 1]) &&
                        mismosBits(Q2[t], Q2[t - 1]);
    iguales = repite ? iguales + 1 : 1;
  }
}

// Before a solution the results are zero.
namespace {
void copiarResultado(bool hay, const VectorSinIniciar<float>& v, int n, float* out) {
  if (hay)
    std::copy_n(v.begin(), n, out);
  else
    std::fill_n(out, std::max(n, 0), 0.0f);
}
} // namespace

void FuncTran::dameFlujo1(float* out) const { copiarResultado(flujosCalculados, flujo1, numHoras, out); }
void FuncTran::dameFlujo2(float* out) const { copiarResultado(flujosCalculados, flujo2, numHoras, out); }
void FuncTran::dameTemperatura1(float* out) const { copiarResultado(temperaturasResueltas, temp1, numHoras, out); }
void FuncTran::dameTemperatura2(float* out) const { copiarResultado(temperaturasResueltas, temp2, numHoras, out); }

// --- Fitting -----------------------------------------------------------------------

void FuncTran::reservarAjuste() {
  serieRespuesta.assign(std::max(numSerie, 0), 0.0f);
  polos.assign(std::max(maxPolos, 0), 0.0f);
  constantesTiempo.assign(std::max(maxPolos, 0), 0.0f);
  den.assign(std::max(maxDen, 1), 0.0);
  num.assign(std::max(maxNum, 1), 0.0);
  seriesLibres = false;
}

// Poles from the ratios of successive values: each pass takes the ratio that
// changes least from its predecessor, and deflates the whole working copy by
// it, so that the next pass sees the remaining poles and not the same again.
void FuncTran::buscarPolos() {
  const int nc = std::min(numSerie, 100);
  std::vector<float> s(serieRespuesta.begin(), serieRespuesta.begin() + nc);
  int kc = 0;      // the candidate survives from one pass to the next
  float rc = 0.0f;
  bool aceptado = true;
  for (int p = 0; p < maxPolos && aceptado; ++p) {
    float rPrev = 1.0f, mejor = 1e10f;
    int ultimoValido = 0;
    for (int k = 1; k < nc; ++k) {
      if (s[k - 1] == 0.0f) continue;
      const float r = s[k] / s[k - 1];
      if (!(r > 0.0f)) continue;
      const float c = std::fabs(r - rPrev) / rPrev;
      if (c < mejor && c > 0.0f && ultimoValido == k - 1) {
        kc = k;
        rc = r;
        mejor = c;
      }
      rPrev = r;
      ultimoValido = k;
    }
    aceptado = kc > 1 && rc <= 1.0f && (p == 0 || (rc <= polos[p - 1] && kc < nc - 1));
    if (!aceptado) break;
    polos[p] = rc;
    if (p == 0 && ganancia == 0.0f && rc < 1.0f) {
      float suma = s[kc] / (1.0f - rc);
      for (int i = 0; i < kc; ++i) suma += s[i];
      ganancia = std::fabs(suma);
    }
    ++numPolos;
    constantesTiempo[p] = -1.0f / std::log(rc);
    for (int i = nc - 1; i >= 1; --i) s[i] -= rc * s[i - 1];
  }
}

// D(z) = prod (1 - r_j z^-1) over the first orden - 1 poles.
void FuncTran::denominadorDesdePolos(int orden) {
  int o = orden > 0 ? orden : numPolos + 1;
  o = std::min({o, numPolos + 1, maxDen});
  o = std::max(o, 1);
  numPolos = o - 1;
  numDen = o;
  std::fill(den.begin(), den.end(), 0.0);
  den[0] = 1.0;
  for (int j = 0; j < o - 1; ++j) {
    const double r = polos[j];
    for (int i = j + 1; i >= 1; --i) den[i] -= r * den[i - 1];
  }
}

// num = den * s, truncated to the requested count.  The count never exceeds
// the series: the response beyond its end is unknown.
void FuncTran::numeradorPorConvolucion(int cuantos) {
  int nn = cuantos > 0 ? cuantos : numSerie;
  nn = std::min({nn, maxNum, numSerie});
  numNum = std::max(nn, 0);
  for (int i = 0; i < numNum; ++i) {
    double suma = 0.0;
    for (int j = 0; j <= std::min(i, numDen - 1); ++j) suma += den[j] * serieRespuesta[i - j];
    num[i] = suma;
  }
}

void FuncTran::ajustarNumeradorZona(int minimo, float G) {
  float sumaDen = 0.0f;
  for (int i = 0; i < numDen; ++i) sumaDen += static_cast<float>(den[i]);
  const float T = G * sumaDen;
  int ultimo = numNum - 1;
  const int primero = std::max(std::min(minimo, numNum), 1);
  int correcciones = 0;
  for (bool ultimaPasada = false; !ultimaPasada;) {
    for (int i = primero; i <= ultimo; ++i) {
      if (num[i] * num[i - 1] < 0.0) {
        std::fill(num.begin() + i, num.begin() + ultimo + 1, 0.0);
        ultimo = i - 1;
        break;
      }
    }
    float sumaNum = 0.0f;
    for (int i = 0; i <= ultimo; ++i) sumaNum += static_cast<float>(num[i]);
    const float delta = T - sumaNum;
    if (std::fabs(delta / T) < 0.001f || correcciones >= 100) {
      ultimaPasada = true;
    } else {
      ++correcciones;
      float S = 0.0f;
      bool todosCero = true;
      for (int i = 2; i <= ultimo; ++i) {
        S += static_cast<float>(num[i]);
        if (num[i] != 0.0) todosCero = false;
      }
      if (ultimo < 2 || todosCero) {
        num[0] = 1.0;
        ultimaPasada = true;
      } else if (S == 0.0f) {
        // Terms of both signs that cancel: nothing to scale.
        ultimaPasada = true;
      } else {
        for (int i = 2; i <= ultimo; ++i) num[i] += num[i] / S * delta;
      }
    }
    if (primero < ultimo && num[ultimo] * num[ultimo - 1] > 0.0 &&
        std::fabs(num[ultimo]) > std::fabs(num[ultimo - 1])) {
      num[ultimo] = 0.0;
      --ultimo;
      ultimaPasada = true;
    }
  }
  numNum = ultimo + 1;
}

void FuncTran::ajustarNumeradorElemento(int minimo, double G, bool alterna) {
  double sumaDen = 0.0;
  for (int i = 0; i < numDen; ++i) sumaDen += den[i];
  const double T = G * sumaDen;
  int m = minimo;
  if (m < numDen + 1) m = alterna ? numDen + 1 : numDen;
  const int primero = std::max(std::min(m, numNum), 1);
  int ultimo = numNum - 1;
  alternaSigno = alterna;
  if (alterna)
    for (int i = 0; i < numNum; ++i) num[i] = -num[i];
  auto cortar = [&](int i) {
    std::fill(num.begin() + i, num.begin() + ultimo + 1, 0.0);
    ultimo = i - 1;
  };
  int correcciones = 0;
  for (bool ultimaPasada = false; !ultimaPasada;) {
    for (int i = primero; i <= ultimo; ++i)
      if (std::fabs(num[i]) < 1e-5) {
        cortar(i);
        break;
      }
    if (alterna) {
      int c = primero;
      for (int i = primero; i <= ultimo; ++i) {
        const double p = num[i] * num[i - 1];
        if ((p > 0.0 && c < numDen) || (p < 0.0 && ++c > numDen)) {
          cortar(i);
          break;
        }
      }
    } else {
      for (int i = primero; i <= ultimo; ++i)
        if (num[i] * num[i - 1] < 0.0) {
          cortar(i);
          break;
        }
    }
    double sumaNum = 0.0;
    for (int i = 0; i <= ultimo; ++i) sumaNum += num[i];
    const double delta = T - sumaNum;
    if (std::fabs(T) < 1e-20 || std::fabs(delta / T) < 1e-5 || correcciones >= 1000) {
      ultimaPasada = true;
    } else {
      ++correcciones;
      int k = ultimo;
      while (k > numDen && num[k] * num[k - 1] >= 0.0) --k;
      double S = 0.0;
      bool todosCero = true;
      for (int i = k; i <= ultimo; ++i) {
        S += num[i];
        if (num[i] != 0.0) todosCero = false;
      }
      if (todosCero) {
        num[0] = 1.0;
        ultimaPasada = true;
      } else if (S == 0.0) {
        ultimaPasada = true;
      } else {
        for (int i = k; i <= ultimo; ++i) num[i] += num[i] / S * delta;
      }
    }
    if (primero < ultimo && num[ultimo] * num[ultimo - 1] > 0.0 &&
        std::fabs(num[ultimo]) > std::fabs(num[ultimo - 1])) {
      num[ultimo] = 0.0;
      --ultimo;
      ultimaPasada = true;
    }
  }
  numNum = ultimo + 1;
  if (alterna) num[0] = -num[0];
}

namespace {
bool todoCero(int n, const float* s) {
  return std::all_of(s, s + std::max(n, 0), [](float v) { return v == 0.0f; });
}
} // namespace

void FuncTran::ajustarDesdeRespuesta(int ordenDen, int minNum, int maxNumPedido, int n,
                                     const float* serie, float g) {
  numSerie = std::max(n, 0);
  numPolos = 0;
  reservarAjuste();
  std::copy_n(serie, numSerie, serieRespuesta.begin());
  ganancia = 0.0f;
  for (int i = 0; i < numSerie; ++i) ganancia += serie[i];
  if (todoCero(numSerie, serie)) {
    numDen = 1;
    den[0] = 1.0;
    numNum = std::max(minNum, 0);
    num.assign(std::max(numNum, 1), 0.0);
    return;
  }
  buscarPolos();
  denominadorDesdePolos(ordenDen);
  numeradorPorConvolucion(maxNumPedido);
  if (g > 0.0f) ganancia = g;
  ajustarNumeradorZona(minNum, ganancia);
}

void FuncTran::ajustarConDenominador(int minNum, int maxNumPedido, int nDen, const float* d,
                                     int n, const float* serie, float g) {
  numSerie = std::max(n, 0);
  reservarAjuste();
  std::copy_n(serie, numSerie, serieRespuesta.begin());
  if (todoCero(numSerie, serie)) {
    numNum = std::max(minNum, 0);
    num.assign(std::max(numNum, 1), 0.0);
    return;
  }
  numDen = std::clamp(nDen, 1, maxDen);
  numPolos = numDen - 1;
  for (int i = 0; i < numDen; ++i) den[i] = d[i];
  numeradorPorConvolucion(maxNumPedido);
  float suma = 0.0f;
  for (int i = 0; i < numSerie; ++i) suma += serie[i];
  ganancia = g > 0.0f ? g : std::fabs(suma);
  ajustarNumeradorZona(minNum, ganancia);
}

void FuncTran::ajustarConPolos(int minNum, int n, const float* serie, int nPolos,
                               const float* p, float g, bool alterna) {
  numPolos = maxPolos = std::max(nPolos, 0);
  maxDen = numPolos + 1;
  maxNum = numSerie = std::max(n, 0);
  reservarAjuste();
  std::copy_n(serie, numSerie, serieRespuesta.begin());
  if (todoCero(numSerie, serie)) {
    numDen = 1;
    den[0] = 1.0;
    numNum = std::max(minNum, 0);
    num.assign(std::max(numNum, 1), 0.0);
    return;
  }
  std::copy_n(p, numPolos, polos.begin());
  denominadorDesdePolos(numPolos + 1);
  for (int i = 1; i < numDen;) {
    if (std::fabs(den[i]) < 0.001) {
      for (int j = i; j + 1 < numDen; ++j) den[j] = den[j + 1];
      den[numDen - 1] = 0.0;
      --numDen;
    } else {
      ++i;
    }
  }
  numeradorPorConvolucion(numSerie);
  if (g > 0.0f) ganancia = g;
  ajustarNumeradorElemento(minNum, ganancia, alterna);
}

void FuncTran::dameDenominador(int* n, float* d) const {
  *n = numDen;
  for (int i = 0; i < numDen; ++i) d[i] = static_cast<float>(den[i]);
}

void FuncTran::dameNumerador(int* n, float* c) const {
  *n = numNum;
  for (int i = 0; i < numNum; ++i) c[i] = static_cast<float>(num[i]);
}

void FuncTran::dameDenominador(int* n, double* d) const {
  *n = numDen;
  std::copy_n(den.begin(), numDen, d);
}

void FuncTran::dameNumerador(int* n, double* c) const {
  *n = numNum;
  std::copy_n(num.begin(), numNum, c);
}

// --- Filtering -----------------------------------------------------------------------

namespace {

// One series through the filter, as FuncTran::aplicar takes it, with the
// state its hours carry from one to the next.
struct FiltroSerie {
  int Nn = 0, Nd = 0, n = 0;
  const float* numerador = nullptr;
  const float* denominador = nullptr;
  const float* x = nullptr;
  float* y = nullptr;
  bool repetirDia = false;
  int t0 = 0, xConstante = 0;
  VectorSinIniciar<float> sumaNumerador;
  int iguales = 0;  // outputs equal to the last one, it included, in this pass
  int t = 0;        // the next hour
  bool hecha = false;

  // Once the input holds one value and the output has repeated itself over
  // the whole history, every later hour repeats the same operations on the
  // same values: its output is the last one (a step response settles so).
  bool asentada() const {
    return iguales >= std::max(Nd, 1) && t >= Nd && t >= Nn && t - Nn >= xConstante;
  }
  void rellenar() {
    std::fill(y + t, y + n, y[t - 1]);
    hecha = true;
  }
  // Past the hour from which the input and the numerator's sum hold one
  // value, each hour is a function of the outputs before it alone: once
  // those come back to what they were p hours before, every later hour is
  // the one p hours before it (an output that wanders in its last bits
  // about its settled value, as a pole near 1 makes it, comes round so).
  void rellenarPeriodo(int p) {
    for (int s = t; s < n; ++s) y[s] = y[s - p];
    hecha = true;
  }

  FiltroSerie(int nNum, const float* num, int nDen, const float* den, int horas,
              const float* entrada, float* salida, bool repetir)
      : Nn(std::clamp(nNum, 0, 24)),
        Nd(std::clamp(nDen, 0, 24)),
        n(std::max(horas, 0)),
        numerador(num),
        denominador(den),
        x(entrada),
        y(salida),
        repetirDia(repetir) {
    // Trailing zero coefficients add exact zeros: they are left out.
    while (Nn > 0 && numerador[Nn - 1] == 0.0f) --Nn;
    while (Nd > 1 && denominador[Nd - 1] == 0.0f) --Nd;
    // The numerator's sum of an hour whose every term lies in x (from hour
    // Nn - 1 on) is the same in every replay: taken once, term by term in
    // the same order for all those hours at once.  Once every term lies in
    // the input's constant end, the sum is that of the hour before.
    t0 = std::min(std::max(Nn - 1, 0), n);
    xConstante = colaConstante<float>(n, {x});
    const int t1 = std::min(std::max(t0, xConstante + Nn), n);
    sumaNumerador.resize(static_cast<std::size_t>(n));
    sumasRetardadas(sumaNumerador.data() + t0, x + t0, numerador, Nn,
                    static_cast<std::size_t>(t1 - t0));
    std::fill(sumaNumerador.begin() + t1, sumaNumerador.end(),
              t1 > t0 ? sumaNumerador[t1 - 1] : 0.0f);
  }

  // The replays and the hours whose terms reach before hour 0; stops at the
  // first hour past them whose terms all lie within the run.
  void primerasHoras() {
    float histX[24] = {};
    float histY[24] = {};
    int repeticiones = 0;
    float finDia = 0.0f, cambio = 1e30f;
    for (; t < n; ++t) {
      if (repetirDia && t == 24) {
        const float anterior = finDia;
        finDia = y[23];
        if (otraRepeticion(repeticiones, cambio, anterior, finDia)) {
          for (int j = 0; j < Nn; ++j) histX[j] = x[24 - j];
          for (int j = 0; j < Nd; ++j) histY[j] = y[24 - j];
          t = 0;
          iguales = 0;
        }
      }
      if ((!repetirDia || t > 24) && asentada()) {
        rellenar();
        return;
      }
      if ((!repetirDia || t > 24) && t >= t0 && t >= Nd - 1) return;
      float A = 0.0f, B = 0.0f;
      if (t >= t0) {
        A = sumaNumerador[static_cast<std::size_t>(t)];
      } else {
        for (int k = 0; k < Nn; ++k) A += numerador[k] * (k <= t ? x[t - k] : histX[k - t]);
      }
      if (t >= Nd - 1) {
        for (int k = 1; k < Nd; ++k) B += denominador[k] * y[t - k];
      } else {
        for (int k = 1; k < Nd; ++k) B += denominador[k] * (k <= t ? y[t - k] : histY[k - t]);
      }
      y[t] = A - B;
      iguales = t > 0 && iguales > 0 && mismosBits(y[t], y[t - 1]) ? iguales + 1 : 1;
    }
    hecha = true;
  }
};

// The later hours of L series of one denominator of D terms (0: any
// number, read from the first series) side by side, each hour of each
// series the operations it takes alone, up to hour hasta or the first hour
// at which one of them settles (it is then filled and left).  The
// denominator's sum starts from its first product, not from 0 + it: the two
// differ at most in the sign of a zero, which changes y only when y is zero;
// such an hour is taken again from 0.  The last outputs are kept at hand.
template <int D, int L>
void horasJuntas(FiltroSerie* const* f, int hasta) {
  constexpr int K = D > 1 ? D : (D == 1 ? 2 : 24);
  const int nd = D > 0 ? D : f[0]->Nd;
  float d[K] = {};
  float u[L][K] = {};  // u[l][k]: y[t - k] of series l
  const float* A[L];
  float* y[L];
  int iguales[L];
  int asentable[L];  // from this hour on the series may have settled
  const int repetidas = std::max(f[0]->Nd, 1);
  int t = f[0]->t;
  for (int k = 1; k < nd; ++k) d[k] = f[0]->denominador[k];
  for (int l = 0; l < L; ++l) {
    for (int k = 1; k < nd; ++k) u[l][k] = f[l]->y[t - k];
    if (t > 0) u[l][1] = f[l]->y[t - 1];
    A[l] = f[l]->sumaNumerador.data();
    y[l] = f[l]->y;
    iguales[l] = f[l]->iguales;
    asentable[l] = std::max({f[l]->Nd, f[l]->Nn, f[l]->xConstante + f[l]->Nn});
  }
  const auto dejar = [&] {
    for (int l = 0; l < L; ++l) {
      f[l]->t = t;
      f[l]->iguales = iguales[l];
    }
  };
  // The outputs before the hour (u[l][1 .. nd - 1]) kept at hour desde[l]
  // past the series' settled input, compared with those of every later
  // hour and kept anew after 1, 2, 4 ... hours: a state that comes back is
  // found once the kept one lies on its round.
  // (A denominator of one or two terms settles on its own: only longer
  // ones are watched.)
  constexpr bool rondas = D == 0 || D > 2;
  float visto[L][K] = {};
  int desde[L], paso[L];
  int ciclos = hasta;
  for (int l = 0; l < L; ++l) {
    desde[l] = -1;
    paso[l] = 1;
    if (rondas && nd > 2) ciclos = std::min(ciclos, asentable[l]);
  }
  // The hours before any series may come round, then those after (true
  // when a series was filled and left).
  const auto horas = [&]<bool conCiclos>(int fin) {
  for (; t < fin; ++t) {
    bool alguna = false;
    for (int l = 0; l < L; ++l) alguna |= iguales[l] >= repetidas && t >= asentable[l];
    if (alguna) {
      dejar();
      for (int l = 0; l < L; ++l)
        if (f[l]->asentada()) f[l]->rellenar();
      return true;
    }
    if constexpr (rondas && conCiclos) {
      for (int l = 0; l < L; ++l) {
        if (t < asentable[l]) continue;
        if (desde[l] >= 0 && std::memcmp(&visto[l][1], &u[l][1], static_cast<std::size_t>(nd - 1) * sizeof(float)) == 0) {
          dejar();
          f[l]->rellenarPeriodo(t - desde[l]);
          return true;
        }
        if (desde[l] < 0 || t - desde[l] == paso[l]) {
          if (desde[l] >= 0) paso[l] *= 2;
          desde[l] = t;
          std::memcpy(&visto[l][1], &u[l][1], static_cast<std::size_t>(nd - 1) * sizeof(float));
        }
      }
    }
#pragma GCC unroll 4
    for (int l = 0; l < L; ++l) {
      float B = nd > 1 ? d[1] * u[l][1] : 0.0f;
#pragma GCC unroll 24
      for (int k = 2; k < nd; ++k) B += d[k] * u[l][k];
      float v = A[l][t] - B;
      if (v == 0.0f) {
        B = 0.0f;
        for (int k = 1; k < nd; ++k) B += d[k] * u[l][k];
        v = A[l][t] - B;
      }
      y[l][t] = v;
      iguales[l] = t > 0 && iguales[l] > 0 && mismosBits(v, u[l][1]) ? iguales[l] + 1 : 1;
#pragma GCC unroll 24
      for (int k = nd - 1; k > 1; --k) u[l][k] = u[l][k - 1];
      u[l][1] = v;
    }
  }
  return false;
  };
  if (horas.template operator()<false>(std::min(hasta, ciclos))) return;
  if constexpr (rondas)
    if (horas.template operator()<true>(hasta)) return;
  dejar();
  for (int l = 0; l < L; ++l)
    if (t >= f[l]->n) f[l]->hecha = true;
}

// The same for two to four series in the four lanes of single-precision
// vectors: each lane performs the operations of its series alone (a lane
// without a series is fed zeros and never settles).
template <int D, int L>
void horasEnCuatro(FiltroSerie* const* f, int hasta) {
  typedef float F4 __attribute__((vector_size(16)));
  typedef int I4 __attribute__((vector_size(16)));
  constexpr int K = D > 1 ? D : (D == 1 ? 2 : 24);
  const int nd = D > 0 ? D : f[0]->Nd;
  F4 d[K] = {};
  F4 u[K] = {};  // u[k][l]: y[t - k] of series l
  const float* A[L];
  float* y[L];
  I4 iguales = {0, 0, 0, 0}, asentable, sinSerie = {0, 0, 0, 0};
  const int repetidas = std::max(f[0]->Nd, 1);
  int t = f[0]->t;
  for (int k = 1; k < nd; ++k) {
    const float c = f[0]->denominador[k];
    d[k] = F4{c, c, c, c};
  }
  for (int l = 0; l < 4; ++l) {
    if (l < L) {
      for (int k = 1; k < nd; ++k) u[k][l] = f[l]->y[t - k];
      if (t > 0) u[1][l] = f[l]->y[t - 1];
      A[l] = f[l]->sumaNumerador.data();
      y[l] = f[l]->y;
      iguales[l] = f[l]->iguales;
      asentable[l] = std::max({f[l]->Nd, f[l]->Nn, f[l]->xConstante + f[l]->Nn});
    } else {
      asentable[l] = 0;
      sinSerie[l] = -1;
    }
  }
  const auto dejar = [&] {
    for (int l = 0; l < L; ++l) {
      f[l]->t = t;
      f[l]->iguales = iguales[l];
    }
  };
  const I4 uno = {1, 1, 1, 1}, cero = {0, 0, 0, 0};
  // The outputs before the hour kept lane by lane as horasJuntas keeps them.
  constexpr bool rondas = D == 0 || D > 2;
  F4 visto[K] = {};
  I4 desde = {-1, -1, -1, -1}, paso = uno;
  int ciclos = hasta;
  if (rondas && nd > 2)
    for (int l = 0; l < L; ++l) ciclos = std::min(ciclos, static_cast<int>(asentable[l]));
  const auto horas = [&]<bool conCiclos>(int fin) {
  for (; t < fin; ++t) {
    const I4 asienta = (iguales >= repetidas) & (asentable <= t) & ~sinSerie;
    if (asienta[0] | asienta[1] | asienta[2] | asienta[3]) {
      dejar();
      for (int l = 0; l < L; ++l)
        if (f[l]->asentada()) f[l]->rellenar();
      return true;
    }
    if constexpr (rondas && conCiclos) {
      const I4 activa = (asentable <= t) & ~sinSerie;
      I4 igual = activa & (desde >= 0);
      for (int k = 1; k < nd; ++k) igual &= (I4)visto[k] == (I4)u[k];
      if (igual[0] | igual[1] | igual[2] | igual[3]) {
        dejar();
        for (int l = 0; l < L; ++l)
          if (igual[l]) f[l]->rellenarPeriodo(t - desde[l]);
        return true;
      }
      const I4 guardar = activa & ((desde < 0) | (t - desde == paso));
      paso = guardar & (desde >= 0) ? paso * 2 : paso;
      desde = guardar ? t : desde;
      for (int k = 1; k < nd; ++k) visto[k] = (F4)(guardar ? (I4)u[k] : (I4)visto[k]);
    }
    const F4 a = {A[0][t], A[1][t], L > 2 ? A[L > 2 ? 2 : 0][t] : 0.0f,
                  L > 3 ? A[L > 3 ? 3 : 0][t] : 0.0f};
    F4 B = nd > 1 ? d[1] * u[1] : F4{};
#pragma GCC unroll 24
    for (int k = 2; k < nd; ++k) B += d[k] * u[k];
    F4 v = a - B;
    const I4 nulo = (v == F4{}) & ~sinSerie;
    if (nulo[0] | nulo[1] | nulo[2] | nulo[3]) {
      for (int l = 0; l < 4; ++l) {
        if (!nulo[l]) continue;
        float b = 0.0f;
        for (int k = 1; k < nd; ++k) b += d[k][l] * u[k][l];
        v[l] = a[l] - b;
      }
    }
    for (int l = 0; l < L; ++l) y[l][t] = v[l];
    const I4 igual = (I4)v == (I4)u[1];
    const I4 sigue = (t > 0 ? -uno : cero) & (iguales > 0) & igual;
    iguales = sigue ? iguales + 1 : uno;
#pragma GCC unroll 24
    for (int k = nd - 1; k > 1; --k) u[k] = u[k - 1];
    u[1] = v;
  }
  return false;
  };
  if (horas.template operator()<false>(std::min(hasta, ciclos))) return;
  if constexpr (rondas)
    if (horas.template operator()<true>(hasta)) return;
  dejar();
  for (int l = 0; l < L; ++l)
    if (t >= f[l]->n) f[l]->hecha = true;
}

void horasJuntas(int D, FiltroSerie* const* f, int L, int hasta) {
  if (L == 1) {
    switch (D) {
      case 0:
      case 1: horasJuntas<1, 1>(f, hasta); break;
      case 2: horasJuntas<2, 1>(f, hasta); break;
      case 3: horasJuntas<3, 1>(f, hasta); break;
      case 4: horasJuntas<4, 1>(f, hasta); break;
      case 5: horasJuntas<5, 1>(f, hasta); break;
      case 6: horasJuntas<6, 1>(f, hasta); break;
      default: horasJuntas<0, 1>(f, hasta); break;
    }
    return;
  }
  const auto enCuatro = [&]<int N>() {
    switch (D) {
      case 0:
      case 1: horasEnCuatro<1, N>(f, hasta); break;
      case 2: horasEnCuatro<2, N>(f, hasta); break;
      case 3: horasEnCuatro<3, N>(f, hasta); break;
      case 4: horasEnCuatro<4, N>(f, hasta); break;
      case 5: horasEnCuatro<5, N>(f, hasta); break;
      case 6: horasEnCuatro<6, N>(f, hasta); break;
      default: horasEnCuatro<0, N>(f, hasta); break;
    }
  };
  if (L == 2) enCuatro.template operator()<2>();
  else if (L == 3) enCuatro.template operator()<3>();
  else enCuatro.template operator()<4>();
}

// Every series to its end: first each alone up to the last of their first
// hours, then side by side, at most four at a time, dropping each as it
// settles.
void filtrarTodas(std::vector<FiltroSerie>& series) {
  std::vector<FiltroSerie*> vivas;
  int desde = 0;
  for (FiltroSerie& f : series) {
    f.primerasHoras();
    if (!f.hecha) desde = std::max(desde, f.t);
  }
  for (FiltroSerie& f : series)
    while (!f.hecha && f.t < desde) {
      FiltroSerie* una = &f;
      horasJuntas(f.Nd, &una, 1, desde);
    }
  // Groups of four go to their end one after the other; within a group the
  // series left stand at one hour.
  for (std::size_t grupo = 0; grupo < series.size(); grupo += 4) {
    const std::size_t fin = std::min(grupo + 4, series.size());
    for (;;) {
      vivas.clear();
      for (std::size_t i = grupo; i < fin; ++i)
        if (!series[i].hecha) vivas.push_back(&series[i]);
      if (vivas.empty()) break;
      const int D = vivas[0]->Nd;
      // Two series of a short denominator go faster one after the other.
      if (vivas.size() == 2 && D <= 2) vivas.resize(1);
      horasJuntas(D, vivas.data(), static_cast<int>(vivas.size()), vivas[0]->n);
    }
  }
}

} // namespace

void FuncTran::aplicar(int nNum, const float* numerador, int nDen, const float* denominador,
                       int n, const float* x, float* y, bool repetirDia) {
  const SerieFiltrada s{nNum, numerador, x, y};
  aplicarVarias(1, &s, nDen, denominador, n, repetirDia);
}

void FuncTran::aplicarVarias(int cuantas, const SerieFiltrada* series, int nDen,
                             const float* denominador, int n, bool repetirDia,
                             SolucionesGuardadas* guardadas) {
  // Series through the filter of a kept filtering take its results.
  SolucionesGuardadas::Entradas e;
  float* salidas[SolucionesGuardadas::Entradas::kSeries] = {};
  constexpr int kFiltro = static_cast<int>(SolucionesGuardadas::Calculo::filtro);
  const bool guardable = guardadas && n > 0 && cuantas > 0 && cuantas <= SolucionesGuardadas::Entradas::kSeries;
  if (guardable) {
    const int terminosDen = std::clamp(nDen, 0, 24);
    e.horas = n;
    for (int v : {kFiltro, cuantas, terminosDen, repetirDia ? 1 : 0}) e.entero(v);
    e.bloque(denominador, static_cast<std::size_t>(terminosDen) * sizeof(float));
    for (int i = 0; i < cuantas; ++i) {
      const int terminos = std::clamp(series[i].nNum, 0, 24);
      e.entero(terminos);
      e.bloque(series[i].numerador, static_cast<std::size_t>(terminos) * sizeof(float));
      e.serie(series[i].entrada);
      salidas[i] = series[i].salida;
    }
    if (guardadas->tomar(e, salidas, cuantas)) return;
  }
  std::vector<FiltroSerie> filtros;
  filtros.reserve(static_cast<std::size_t>(std::max(cuantas, 0)));
  for (int i = 0; i < cuantas; ++i)
    filtros.emplace_back(series[i].nNum, series[i].numerador, nDen, denominador, n,
                         series[i].entrada, series[i].salida, repetirDia);
  filtrarTodas(filtros);
  if (guardable) guardadas->guardar(e, salidas, cuantas);
}

void FuncTran::aplicarHora(int nNum, const float* numerador, int nDen, const float* denominador,
                           int t, int n, const float* x, float* y) {
  if (t < 0 || t >= n) return;
  float A = 0.0f, B = 0.0f;
  for (int k = 0; k < nNum && k <= t; ++k) A += numerador[k] * x[t - k];
  for (int k = 1; k < nDen && k <= t; ++k) B += denominador[k] * y[t - k];
  y[t] = A - B;
}

} // namespace motor
