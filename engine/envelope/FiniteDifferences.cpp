#include "engine/envelope/FiniteDifferences.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/base/Meschach.h"  // last: it removes the library's macros

namespace motor {

namespace {

void informarError(bool bien, const char* texto) {
  if (!bien) parar(3, texto);
}

const char* const kErrorFigi2 =
    "Error en Definición Constructiva: Error en FIGI2. Puede que T(I,1)*T(I-1,3) sea "
    "negativo,o bien T(I,1)*T(I-1,3) es cero con alguno de los factores no negativo.";

// Eigenvalues and orthonormal eigenvectors (columns of Q, row-major n x n) of
// the symmetric matrix S.  False when the library signals an error; its own
// error handler would end the process, so it is told to jump back here.
bool descomponerSimetrica(int n, const std::vector<double>& S, std::vector<double>& valores,
                          std::vector<double>& Q) {
  const std::lock_guard<std::mutex> cerrojo(cerrojoMeschach());
  MAT* A = m_get(n, n);
  MAT* vectores = m_get(n, n);
  VEC* lambda = v_get(n);
  if (!A || !vectores || !lambda) {
    if (A) m_free(A);
    if (vectores) m_free(vectores);
    if (lambda) v_free(lambda);
    return false;
  }
  // The library's iteration does not end on entries that are not finite.
  bool finita = true;
  for (double x : S) finita = finita && std::isfinite(x);
  if (!finita) {
    m_free(A);
    m_free(vectores);
    v_free(lambda);
    return false;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) A->me[i][j] = S[i * n + j];
  const bool bien = llamarMeschach([&] { symmeig(A, vectores, lambda); });
  if (bien) {
    valores.assign(n, 0.0);
    Q.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) {
      valores[i] = lambda->ve[i];
      for (int j = 0; j < n; ++j) Q[i * n + j] = vectores->me[i][j];
    }
  }
  m_free(A);
  m_free(vectores);
  v_free(lambda);
  return bien;
}

} // namespace

int FiniteDifferences::nodosPorFourier(double Fo) {
  if (Fo >= 1.0) return 3;
  if (Fo >= 0.6) return 6;
  if (Fo >= 0.4) return 7;
  if (Fo >= 0.18) return 10;
  if (Fo >= 0.12) return 11;
  if (Fo >= 0.06) return 14;
  if (Fo >= 0.04) return 15;
  if (Fo >= 0.02) return 16;
  if (Fo >= 0.01) return 20;
  const double nodos = std::ceil(4.54 * std::pow(Fo, -0.32));
  if (!(nodos < 150.0)) return 150;  // also a layer that does not conduct
  return static_cast<int>(nodos);
}

FiniteDifferences::FiniteDifferences(const std::string& tipo, const std::string& modoCalculo,
                                     int capas, const float* conductividad, const float* densidad,
                                     const float* calor, const float* espesor, float valorInicial,
                                     float paso)
    : pasoTiempo(paso), numCapas(std::max(capas, 0)), tipoModelo(tipo), modo(modoCalculo) {
  conductividadCapa.assign(conductividad, conductividad + numCapas);
  densidadCapa.assign(densidad, densidad + numCapas);
  calorCapa.assign(calor, calor + numCapas);
  espesorCapa.assign(espesor, espesor + numCapas);
  nodosCapa.assign(numCapas, 0);
  for (int i = 0; i < numCapas; ++i) {
    const double difusividad =
        static_cast<double>(conductividadCapa[i]) / (static_cast<double>(densidadCapa[i]) * calorCapa[i]);
    const double L = espesorCapa[i];
    nodosCapa[i] = nodosPorFourier(difusividad * pasoTiempo / (L * L));
    numNodos += nodosCapa[i];
  }
  for (int i = 0; i < numCapas; ++i)
    for (int j = 0; j < nodosCapa[i]; ++j) {
      conductividadNodo.push_back(conductividadCapa[i]);
      densidadNodo.push_back(densidadCapa[i]);
      calorNodo.push_back(calorCapa[i]);
      espesorNodo.push_back(espesorCapa[i] / static_cast<float>(nodosCapa[i]));
    }
  nodoLibre.assign(numNodos, 0.0f);
  for (float& v : contorno) v = valorInicial;
  temperaturas.assign(2 * static_cast<std::size_t>(numNodos), valorInicial);
  if (numNodos == 0) return;
  calcularModelo();
  calcularHistoria();
}

bool FiniteDifferences::esContaminante() const {
  return tipoModelo == "pollutant" || tipoModelo == "POLLUTANT";
}

// Conductances, node equations, their modes and the step matrices.
void FiniteDifferences::calcularModelo() {
  const int n = numNodos;
  std::vector<double> K(n + 1), C(n);
  K[0] = 2.0 * conductividadNodo[0] / espesorNodo[0];
  K[n] = 2.0 * conductividadNodo[n - 1] / espesorNodo[n - 1];
  for (int j = 1; j < n; ++j) {
    const double kA = conductividadNodo[j - 1], kB = conductividadNodo[j];
    K[j] = 2.0 * kA * kB / (espesorNodo[j] * kA + espesorNodo[j - 1] * kB);
  }
  for (int i = 0; i < n; ++i)
    C[i] = static_cast<double>(densidadNodo[i]) * calorNodo[i] * espesorNodo[i];

  // The tridiagonal node matrix A: A[i][i-1] = K_i/C_i, A[i][i] = -(K_i +
  // K_i+1)/C_i, A[i][i+1] = K_i+1/C_i.  It is similar to the symmetric S =
  // D A D^-1, D diagonal, with the same diagonal and off-diagonal
  // sqrt(A[i][i-1] A[i-1][i]); d_i/d_i-1 = sqrt(A[i-1][i] / A[i][i-1]).
  std::vector<double> S(static_cast<std::size_t>(n) * n, 0.0), d(n, 1.0);
  bool figiBien = true;
  for (int i = 0; i < n; ++i) S[i * n + i] = -(K[i] + K[i + 1]) / C[i];
  for (int i = 1; i < n; ++i) {
    const double sub = K[i] / C[i];
    const double super = K[i] / C[i - 1];
    const double h = sub * super;
    double fuera = 0.0;
    d[i] = d[i - 1];
    if (h < 0.0 || (h == 0.0 && (sub != 0.0 || super != 0.0)) || !(h >= 0.0)) {
      figiBien = false;
    } else if (h > 0.0) {
      fuera = std::sqrt(h);
      d[i] = d[i - 1] * std::sqrt(super / sub);
    }
    S[i * n + i - 1] = S[(i - 1) * n + i] = fuera;
  }
  informarError(figiBien, kErrorFigi2);

  std::vector<double> lambda, U;
  informarError(descomponerSimetrica(n, S, lambda, U),
                "Error en Definición Constructiva: no se pueden calcular los modos del muro.");
  // Ascending eigenvalues, eigenvectors moved with them.
  for (int i = 0; i < n - 1; ++i) {
    int menor = i;
    for (int j = i + 1; j < n; ++j)
      if (lambda[j] < lambda[menor]) menor = j;
    if (menor != i) {
      std::swap(lambda[i], lambda[menor]);
      for (int r = 0; r < n; ++r) std::swap(U[r * n + i], U[r * n + menor]);
    }
  }

  // Modes of A itself: eigenvector j of A is D^-1 u_j (row j of V); the inverse
  // of V is D U.
  valoresPropios.assign(n, 0.0f);
  vectoresPropios.assign(static_cast<std::size_t>(n) * n, 0.0f);
  inversaVectores.assign(static_cast<std::size_t>(n) * n, 0.0f);
  std::vector<double> V(static_cast<std::size_t>(n) * n), W(static_cast<std::size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    valoresPropios[j] = static_cast<float>(lambda[j]);
    for (int c = 0; c < n; ++c) {
      V[j * n + c] = U[c * n + j] / d[c];
      W[c * n + j] = d[c] * U[c * n + j];
      vectoresPropios[j * n + c] = static_cast<float>(V[j * n + c]);
      inversaVectores[c * n + j] = static_cast<float>(W[c * n + j]);
    }
  }
  acoplamiento[0] = static_cast<float>(K[0] / C[0]);
  acoplamiento[1] = static_cast<float>(K[n] / C[n - 1]);
  conductanciaSuperficie[0] = static_cast<float>(K[0]);
  conductanciaSuperficie[1] = static_cast<float>(K[n]);
  modeloCalculado = true;

  // Weights of the start and end surface values of a linear ramp, and the
  // free decay, per mode.
  const double dt = pasoTiempo;
  std::vector<double> P(n), Q(n), E(n);
  for (int j = 0; j < n; ++j) {
    const double l = lambda[j], x = l * dt;
    E[j] = std::exp(x);
    if (std::fabs(x) < 1e-6) {
      P[j] = dt * (0.5 + x / 3.0);
      Q[j] = dt * (0.5 + x / 6.0);
    } else {
      const double m1x = std::expm1(x) / x;  // (E - 1)/x
      P[j] = (E[j] - m1x) / l;
      Q[j] = (-1.0 + m1x) / l;
    }
  }
  matrizRampaInicio.assign(static_cast<std::size_t>(n) * n, 0.0f);
  matrizRampaFin.assign(static_cast<std::size_t>(n) * n, 0.0f);
  matrizTransicion.assign(static_cast<std::size_t>(n) * n, 0.0f);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      double m1 = 0.0, m2 = 0.0, fi = 0.0;
      for (int j = 0; j < n; ++j) {
        const double wv = W[r * n + j] * V[j * n + c];
        m1 += wv * P[j];
        m2 += wv * Q[j];
        fi += wv * E[j];
      }
      matrizRampaInicio[r * n + c] = static_cast<float>(m1);
      matrizRampaFin[r * n + c] = static_cast<float>(m2);
      matrizTransicion[r * n + c] = static_cast<float>(fi);
    }

  const float K0 = conductanciaSuperficie[0], Kn = conductanciaSuperficie[1];
  const float bb1 = acoplamiento[0], bb2 = acoplamiento[1];
  const auto M2 = [&](int r, int c) { return matrizRampaFin[r * n + c]; };
  coefA = -K0 + K0 * bb1 * M2(0, 0);
  coefB = -Kn + Kn * bb2 * M2(n - 1, n - 1);
  coefC = Kn * bb1 * M2(0, n - 1);
  coefC2 = K0 * bb2 * M2(n - 1, 0);
}

// History terms d and e for the coming step, from the node values and the
// surface values at the end of the step just completed.
void FiniteDifferences::calcularHistoria() {
  const int n = numNodos;
  const float K0 = conductanciaSuperficie[0], Kn = conductanciaSuperficie[1];
  const float bb1 = acoplamiento[0], bb2 = acoplamiento[1];
  const float T1 = contorno[2], T2 = contorno[3];
  const auto M1 = [&](int r, int c) { return matrizRampaInicio[r * n + c]; };
  const auto Fi = [&](int r, int c) { return matrizTransicion[r * n + c]; };
  float s0 = 0.0f, sn = 0.0f;
  for (int i = 0; i < n; ++i) {
    s0 += Fi(i, 0) * temperaturas[i];
    sn += Fi(i, n - 1) * temperaturas[i];
  }
  coefD = K0 * (s0 + M1(0, 0) * bb1 * T1 + M1(n - 1, 0) * bb2 * T2);
  coefE = Kn * (sn + M1(n - 1, n - 1) * bb2 * T2 + M1(0, n - 1) * bb1 * T1);
}

void FiniteDifferences::avanzar(float T1, float T2) {
  const int n = numNodos;
  contorno[0] = contorno[2];
  contorno[1] = contorno[3];
  contorno[2] = T1;
  contorno[3] = T2;
  if (n == 0) return;
  const float bb1 = acoplamiento[0], bb2 = acoplamiento[1];
  float* nuevo = temperaturas.data() + n;
  for (int r = 0; r < n; ++r) {
    float v = 0.0f;
    for (int i = 0; i < n; ++i) v += matrizTransicion[i * n + r] * temperaturas[i];
    v += matrizRampaInicio[r] * bb1 * contorno[0] + matrizRampaInicio[(n - 1) * n + r] * bb2 * contorno[1];
    v += matrizRampaFin[r] * bb1 * contorno[2] + matrizRampaFin[(n - 1) * n + r] * bb2 * contorno[3];
    nuevo[r] = v;
  }
  std::copy(nuevo, nuevo + n, temperaturas.begin());
  if (modo == "variable" || modo == "VARIABLE") {
    if (esContaminante() && contaminante1.size() == static_cast<std::size_t>(n)) {
      const float f = factorContaminante;
      for (int i = 0; i < n; ++i) {
        densidadNodo[i] = f * contaminante1[i] + densidadNodo[i] * conductividadNodo[i];
        calorNodo[i] = 1.0f;
        conductividadNodo[i] =
            contaminante1[i] * contaminante1[i] * f / (1.0f / contaminante2[i] + 1.0f / contaminante3[i]);
      }
    }
    calcularModelo();
  }
  calcularHistoria();
}

void FiniteDifferences::dameTemperaturas(float* out) const {
  std::copy_n(temperaturas.begin(), numNodos, out);
}

void FiniteDifferences::damePosiciones(float* out) const {
  float x = 0.0f;
  for (int i = 0; i < numNodos; ++i) {
    x += i == 0 ? espesorNodo[0] / 2.0f : espesorNodo[i - 1] / 2.0f + espesorNodo[i] / 2.0f;
    out[i] = x;
  }
}

void FiniteDifferences::dameValoresPropios(float* out, int* n) const {
  *n = numNodos;
  for (int i = 0; i < numNodos; ++i) out[i] = modeloCalculado ? valoresPropios[i] : 0.0f;
}

void FiniteDifferences::respuesta(float* q1, float* q2, const float* T1, const float* T2,
                                  float pasos) {
  for (int s = 0; static_cast<float>(s) < pasos; ++s) {
    q1[s] = coefC * T2[s] + coefA * T1[s] + coefD;
    q2[s] = coefC * T1[s] + coefB * T2[s] + coefE;
    avanzar(T1[s], T2[s]);
  }
}

void FiniteDifferences::ponerDatosContaminante(const float* P1, const float* P2, const float* P3,
                                               float f) {
  contaminante1.assign(P1, P1 + numNodos);
  contaminante2.assign(P2, P2 + numNodos);
  contaminante3.assign(P3, P3 + numNodos);
  factorContaminante = f;
}

} // namespace motor
