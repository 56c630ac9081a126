/*
 * Models a glazing of several panes from a library record: its solar split at an angle and the
 * temperature of each pane face. The constructor reads the record through leer, which also sizes
 * the work matrices that resolver refills at each call, so two calculations on one object must not
 * overlap. Pane i owns faces 2i (outer) and 2i + 1 (inner), and this numbering runs through the
 * vectors and matrices. The split needs only the fitted curves and hemispherical values, while the
 * temperatures come from a linear balance of conduction, convection, long-wave radiation and
 * absorbed sun.
 */
#include "engine/envelope/VidrioComplejo.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ContextoEjecucion.h"
#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/Directorios.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Row pointers for the matrix routines. They point into m itself, so an inversion through them
// changes m, and they hold only while its rows are not resized.
std::vector<float*> filas(std::vector<std::vector<float>>& m) {
  std::vector<float*> r;
  for (auto& f : m) r.push_back(f.data());
  return r;
}
std::vector<double*> filas(std::vector<std::vector<double>>& m) {
  std::vector<double*> r;
  for (auto& f : m) r.push_back(f.data());
  return r;
}

void ceros(std::vector<std::vector<float>>& m) {
  for (auto& f : m) std::fill(f.begin(), f.end(), 0.0f);
}

} // namespace

VidrioComplejo::VidrioComplejo(const ContextoEjecucion& contexto, const std::string& fichero,
                               const std::string& tipo, const std::string& nombre)
    : Vidrio(contexto), codigo(nombre) {
  // Must come before leer, whose curve fits take these cosines as their abscissas.
  cosenos = cosenosTabla;
  // The file of the run's library folder (the name as given outside a run).
  const LeerBDL entrada(contexto.directorios ? contexto.directorios->rutaLibreria(fichero) : fichero, tipo, "", nombre);
  leer(entrada);
}

void VidrioComplejo::leer(const LeerBDL& e) {
  // The reads below use their values with no further check, so they rely on parar ending the run.
  const auto falta = [&](const std::string& clave) {
    parar(3, "GLASS-TYPE-CODE " + codigo + " mal definido, falta " + clave);
  };
  int n = 0;
  if (e.leerEntero("NLAYER", n) != 0 || n < 1) falta("NLAYER");
  numCapas = n;
  const int N = 2 * n;
  bAlfa.assign(n, 0.0f);
  aAlfa.assign(n, 0.0f);
  alfaHemisferica.assign(n, 0.0f);
  alfaNormal.assign(n, 0.0f);
  conductividad.assign(n, 0.0f);
  espesor.assign(n, 0.0f);
  // Convective coefficient of each face. The first and last are replaced by the films below; the
  // gap faces keep 5, which in series give a gap 5 x 5 / 10 = 2.5 W/m2K.
  hCara.assign(N, 5.0f);
  temperaturas.assign(N, 0.0f);
  const Matriz cuadrada(N, std::vector<float>(N, 0.0f));
  tauInfrarroja = K_ = C_ = F_ = P_ = A_ = M1_ = M2_ = cuadrada;
  // Row 0 holds the emissivities, row 1 the absorptance at the last angle solved and row 2 the
  // hemispherical absorptance.
  caras.assign(3, std::vector<float>(N, 0.0f));
  sistema_.assign(N, std::vector<double>(N, 0.0));
  derecha_.assign(N, 0.0);
  S_.assign(N, 0.0f);
  g_.assign(N, 0.0f);
  q_.assign(N, 0.0f);
  h_.assign(N, 0.0f);
  tmp_.assign(N, 0.0f);

  std::vector<float> v;
  // Every list lands in the same v, so its values must be copied out before the next call.
  const auto lista = [&](const std::string& clave, int cuantos) {
    if (e.leerValoresHorarios(clave, cuantos, v) != 0) falta(clave);
  };
  // Values over their value at normal incidence, fitted to the angular curve.
  const auto curva = [&](float& a, float& b) {
    std::array<float, 10> y{};
    // A zero value at normal incidence gives zero ratios instead of a division by zero; the fitted
    // curve is later multiplied by that same zero, so its shape has no effect.
    for (int k = 0; k < 10; ++k) y[k] = v[0] != 0.0f ? v[k] / v[0] : 0.0f;
    ajustarCurva(10, cosenos.data(), y.data(), a, b);
  };
  // Of the eleven values, the first ten go with the ten angles of cosenos, from normal incidence
  // to 90 degrees, and the last is the hemispherical one.
  for (int i = 0; i < n; ++i) {
    lista(plataforma::formatoC("ABS-%1.1d", i + 1), 11);
    alfaHemisferica[i] = v[10];
    alfaNormal[i] = v[0];
    curva(aAlfa[i], bAlfa[i]);
  }
  lista("TSOL", 11);
  tauHemisferica = v[10];
  tauNormal = v[0];
  curva(aTau, bTau);
  if (e.leerReal("RBSOL-HEMI", reflectanciaHemisferica) != 0) falta("RBSOL-HEMI");
  alfaZona = 1.0f - tauHemisferica - reflectanciaHemisferica;
  lista("PANES-THICK", n);
  for (int i = 0; i < n; ++i) espesor[i] = v[i] * 0.001f;
  lista("PANES-COND", n);
  conductividad = v;
  lista("PANES-TIR", n);
  for (int i = 0; i < n; ++i) tauInfrarroja[2 * i][2 * i] = tauInfrarroja[2 * i + 1][2 * i + 1] = v[i];
  lista("PANES-EMIS-F", n);
  for (int i = 0; i < n; ++i) caras[0][2 * i] = v[i];
  lista("PANES-EMIS-B", n);
  for (int i = 0; i < n; ++i) caras[0][2 * i + 1] = v[i];
  for (int i = 0; i < n; ++i) caras[2][2 * i] = caras[2][2 * i + 1] = alfaHemisferica[i];
  lista("FILMS-COND", 3);
  hcExterior = v[0];
  hrExterior = v[1];
  // The third film value is the whole inner coefficient, of which 5 is taken as radiative: 8
  // becomes 3 convective plus 5, and hInterior is 8 again.
  hcInterior = v[2] - 5.0f;
  hrInterior = 5.0f;
  hInterior = hcInterior + hrInterior;
  hCara.front() = hcExterior;
  hCara.back() = hcInterior;
  if (e.leerReal("U-CENTER", uCentro) != 0) falta("U-CENTER");
  // resolver divides conductivity by thickness. The negated test also rejects a NaN.
  for (int i = 0; i < n; ++i)
    if (!(espesor[i] > 0.0f) || !(conductividad[i] > 0.0f)) falta("PANES-THICK / PANES-COND");
}

void VidrioComplejo::ponerAnguloIncidencia(float angulo) {
  const float c = std::cos(angulo * 3.1415926f / 180.0f);
  tauDirecta = std::min(1.0f, curvaAngular(c, aTau, bTau) * tauNormal);
}

void VidrioComplejo::ponerCoeficientesPelicula(float hcExt, float hrExt, float hcInt, float hrInt) {
  hcExterior = hcExt;
  hrExterior = hrExt;
  hcInterior = hcInt;
  hrInterior = hrInt;
  hInterior = hcInt + hrInt;
  // resolver reads the convective films from hCara, not from hcExterior and hcInterior, so both
  // copies must change together. The gap faces stay as they are.
  if (!hCara.empty()) {
    hCara.front() = hcExt;
    hCara.back() = hcInt;
  }
}

void VidrioComplejo::repartirSolarTemporada(bool calefaccion, float angulo, float iDirecta, float iDifusa,
                                            float iZona, float* fc, float* A, float* P0, float* Pz,
                                            float* Pd, float* Pf) {
  float k = 1.0f;
  multiplicadoresTemporada(calefaccion, 1.0f, &k, fc);
  const float c = std::cos(angulo * 3.1415926f / 180.0f);
  const float tau = std::min(1.0f, curvaAngular(c, aTau, bTau) * tauNormal);
  float alfa = 0.0f, alfaDifusa = 0.0f;
  for (int i = 0; i < numCapas; ++i) {
    alfa += curvaAngular(c, aAlfa[i], bAlfa[i]) * alfaNormal[i];
    alfaDifusa += alfaHemisferica[i];
  }
  // Each pane's curve is fitted separately, so their sum could exceed what is not transmitted:
  // with tau = 0.7 a sum of 0.35 is cut to 0.3.
  alfa = std::min(alfa, 1.0f - tau);
  // Kept without the multiplier k, as ponerAnguloIncidencia keeps it.
  tauDirecta = tau;
  *Pd = iDirecta * tau * k;
  *Pf = iDifusa * tauHemisferica * k;
  *P0 = 0.0f;
  *Pz = iZona * tauHemisferica * k;
  *A = (iZona * alfaZona + iDifusa * alfaDifusa + iDirecta * alfa) * k;
}

void VidrioComplejo::calcularTemperaturasSuperficiales(float angulo, float iDirecta, float iDifusa,
                                                       float tAireExt, float tRadExt,
                                                       float iInterior, float tAireInt,
                                                       float tRadInt, float* tExt, float* tInt) {
  resolver(angulo, iDirecta, iDifusa, tAireExt, tRadExt, iInterior, tAireInt, tRadInt);
  *tExt = temperaturas.front();
  *tInt = temperaturas.back();
}

// Solves the balance of all faces in kelvin and leaves the result in temperaturas in C, outermost
// face first. The seasonal multipliers do not enter here.
void VidrioComplejo::resolver(float angulo, float iDirecta, float iDifusa, float tAireExt,
                              float tRadExt, float iInterior, float tAireInt, float tRadInt) {
  const int n = numCapas, N = 2 * n;
  if (n < 1) return;
  constexpr float cero = 273.15f;
  const float sigma = 5.67e-8f;

  // Conduction through each pane.
  ceros(K_);
  for (int i = 0; i < n; ++i) {
    const float k = conductividad[i] / espesor[i];
    K_[2 * i][2 * i] = K_[2 * i + 1][2 * i + 1] = -k;
    K_[2 * i][2 * i + 1] = K_[2 * i + 1][2 * i] = k;
  }

  // Sun absorbed in the panes, half on each face; what arrives from the zone
  // is absorbed in the last pane.
  const float c = std::cos(angulo * 3.1415926f / 180.0f);
  tauDirecta = curvaAngular(c, aTau, bTau) * tauNormal;
  for (int i = 0; i < n; ++i) {
    const float alfa = curvaAngular(c, aAlfa[i], bAlfa[i]) * alfaNormal[i];
    caras[1][2 * i] = alfa;
    caras[1][2 * i + 1] = 0.0f;
    S_[2 * i] = S_[2 * i + 1] = (alfa * iDirecta + alfaHemisferica[i] * iDifusa) / 2.0f;
  }
  const float desdeZona = (1.0f - tauHemisferica - reflectanciaHemisferica) * iInterior / 2.0f;
  S_[N - 2] += desdeZona;
  S_[N - 1] += desdeZona;

  // Radiation: A = I - F rho - F tau P, with F the faces that see each other
  // across a gap and P the two faces of a pane.
  ceros(F_);
  ceros(P_);
  // The outermost and innermost faces see no other pane, so their rows stay zero and the
  // surroundings reach them through g_. With two panes only faces 1 and 2 are linked.
  for (int i = 0; i + 1 < n; ++i) F_[2 * i + 1][2 * i + 2] = F_[2 * i + 2][2 * i + 1] = 1.0f;
  for (int i = 0; i < n; ++i) P_[2 * i][2 * i + 1] = P_[2 * i + 1][2 * i] = 1.0f;
  const auto& eps = caras[0];
  // M1 = tau P
  for (int a = 0; a < N; ++a)
    for (int b = 0; b < N; ++b) {
      float s = 0.0f;
      for (int k = 0; k < N; ++k) s += tauInfrarroja[a][k] * P_[k][b];
      M1_[a][b] = s;
    }
  for (int a = 0; a < N; ++a)
    for (int b = 0; b < N; ++b) {
      float ftp = 0.0f;
      for (int k = 0; k < N; ++k) ftp += F_[a][k] * M1_[k][b];
      const float rho = 1.0f - eps[b] - tauInfrarroja[b][b];
      A_[a][b] = (a == b ? 1.0f : 0.0f) - F_[a][b] * rho - ftp;
    }
  auto filasA = filas(A_);
  // From here on A_ holds the inverse, which carries the reflections between panes and the
  // long-wave radiation passing through them.
  invertirMatriz(filasA.data(), N);

  const float Tm = (tAireExt + tAireInt) / 2.0f + cero;
  // Radiation is linearised about the mean of the two air temperatures: 0 and 20 C give Tm =
  // 283.15 K and r of about 5.15 W/m2K.
  const float r = 4.0f * sigma * Tm * Tm * Tm;
  // M2 = A^-1 F eps
  for (int a = 0; a < N; ++a)
    for (int b = 0; b < N; ++b) {
      float s = 0.0f;
      for (int k = 0; k < N; ++k) s += A_[a][k] * F_[k][b];
      M2_[a][b] = s * eps[b];
    }
  std::fill(g_.begin(), g_.end(), 0.0f);
  // Negative because the known radiation from the surroundings goes to the right-hand side of the
  // system.
  g_[0] = -(tRadExt + cero) * r;
  g_[N - 1] = -(tRadInt + cero) * r;
  for (int a = 0; a < N; ++a) {
    float s = 0.0f;
    for (int k = 0; k < N; ++k) s += A_[a][k] * g_[k];
    q_[a] = eps[a] * s;
  }

  // Convection: the outer films and each gap, its gas node eliminated.
  ceros(C_);
  std::fill(h_.begin(), h_.end(), 0.0f);
  C_[0][0] = -hCara[0];
  C_[N - 1][N - 1] += -hCara[N - 1];
  for (int i = 0; i + 1 < n; ++i) {
    const int a = 2 * i + 1, b = 2 * i + 2;
    const float ha = hCara[a], hb = hCara[b], s = ha + hb;
    // A gap with no convection exchanges heat by radiation alone, and skipping it avoids a
    // division by zero.
    if (s <= 0.0f) continue;
    // Equals -ha hb / s, the opposite of the cross term, so the gas passes on all it takes: two
    // faces at 5 give -2.5 and 2.5.
    C_[a][a] = ha * ha / s - ha;
    C_[b][b] = hb * hb / s - hb;
    C_[a][b] = C_[b][a] = ha * hb / s;
  }
  h_[0] = hCara[0] * (tAireExt + cero);
  h_[N - 1] += hCara[N - 1] * (tAireInt + cero);

  // (K + C - Rlin) T = q - S - h, Rlin = (eps - eps A^-1 F eps) r.
  for (int a = 0; a < N; ++a) {
    for (int b = 0; b < N; ++b) {
      // What the face emits less what it absorbs of the other faces' emission, per kelvin.
      const double rlin = ((a == b ? eps[a] : 0.0f) - eps[a] * M2_[a][b]) * r;
      sistema_[a][b] = static_cast<double>(K_[a][b]) + C_[a][b] - rlin;
    }
    derecha_[a] = static_cast<double>(q_[a]) - S_[a] - h_[a];
  }
  auto filasS = filas(sistema_);
  invertirMatrizDoble(filasS.data(), N);
  multiplicarMatrizVectorDoble(filasS.data(), derecha_.data(), tmp_.data(), N, N);
  // Subtracts the offset that was added to the air and radiant temperatures above.
  for (int a = 0; a < N; ++a) temperaturas[a] = tmp_[a] - cero;
}

} // namespace motor
