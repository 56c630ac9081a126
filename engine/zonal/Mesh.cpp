#include "engine/zonal/Mesh.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/ParadaMotor.h"
#include "engine/zonal/Algebra.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {
constexpr float kPi = 3.1416f;
constexpr float g = 9.8f;
constexpr float kLn2 = 0.69314718f;
} // namespace

Mesh::Mesh() { propiedades.ponValores(); }

void Mesh::leerDominio(const Domain& d) {
  largoX = d.largoX;
  anchoY = d.anchoY;
  alto = d.alto;
  formaEntrada = d.formaEntrada;
  formaSalida = d.formaSalida;
  entradaX = d.entradaX;
  entradaY = d.entradaY;
  diametroEntrada = d.diametroEntrada;
  salidaX = d.salidaX;
  salidaY = d.salidaY;
  diametroSalida = d.diametroSalida;
  x0 = std::fabs(d.centroEntrada[0]) < 0.001f ? 0.0f : d.centroEntrada[0];
  y0 = d.centroEntrada[1];
  z0 = d.centroEntrada[2];
  xs = d.centroSalida[0];
  ys = d.centroSalida[1];
  zs = d.centroSalida[2];
  V0 = d.velocidadEntrada;
  T0 = d.temperaturaEntrada;
  Ta = d.temperaturaAire;
  presionExterior = d.presionExterior;
  J = d.particionChorro;
  C = d.particionTransversal;
  particionX = d.particiones[0];
  particionY = d.particiones[1];
  particionZ = d.particiones[2];
}

void Mesh::clasificarChorro() {
  tipoChorro = SinChorro;
  posicionChorro = Otra;
  flotacion = Isotermo;
  b0 = 0.0f;
  if (formaEntrada == 1) {
    tipoChorro = Redondo;
    D0 = diametroEntrada;
  } else if (formaEntrada == 2) {
    if (entradaX > 0.0f && entradaY / entradaX >= 40.0f) {
      tipoChorro = Plano;
      b0 = entradaX;
    } else {
      tipoChorro = Redondo;
      D0 = std::sqrt(entradaX * entradaY / kPi);
    }
  }
  if (std::fabs(z0 - alto) < 0.01f) posicionChorro = EnTecho;
  else if (std::fabs(x0) < 0.01f) posicionChorro = EnPared;
  if (T0 < Ta) flotacion = Frio;
  else if (T0 > Ta) flotacion = Caliente;
}

bool Mesh::fuera(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return LX[k] <= 0 || LX[k] >= largoX || DZ[k] <= 0 || DZ[k] >= alto || RX[k] <= 0 ||
         RX[k] >= largoX || UZ[k] <= 0 || UZ[k] >= alto;
}

// The centreline temperature of a free jet falls as its velocity, by 0.8 of
// it (5 / 6.2 of a round jet, 1.99 / 2.62 of a plane one); near the inlet,
// where the laws give more than the supply's difference, the jet keeps it
// (its core).  The flow likewise never falls below the supply's.
void Mesh::puntoPared(int i) {
  const auto a = static_cast<std::size_t>(i), b = a + 1;
  X[b] = X[a] + 0.01f;
  const bool redondo = tipoChorro == Redondo;
  const float e = redondo ? 3.0f : 2.5f;
  const float K = redondo ? 0.53f * 5.0f * g * (T0 - Ta) / ((6.2f * V0) * (6.2f * V0) * D0 * Ta)
                          : 0.7f * 1.99f * g * (T0 - Ta) / ((2.62f * V0) * (2.62f * V0) * std::sqrt(b0) * Ta);
  Z[b] = z0 + K * std::pow(X[b], e);
  theta[b] = std::fabs(std::atan(e * K * std::pow(X[b], e - 1.0f)));
  S[b] = S[a] + std::hypot(X[b] - X[a], Z[b] - Z[a]);
  const float c = redondo ? 0.089f : 0.109f;
  W[b] = 2.0f * c * 2.578f * S[b];
  const float h = 1.3f * W[b] / 2.0f, s = std::sin(theta[b]), q = std::cos(theta[b]);
  if (T0 >= Ta) {
    RX[b] = X[b] - s * h;
    UZ[b] = Z[b] + q * h;
    LX[b] = X[b] + s * h;
    DZ[b] = Z[b] - q * h;
  } else {
    RX[b] = X[b] + s * h;
    UZ[b] = Z[b] + q * h;
    LX[b] = X[b] - s * h;
    DZ[b] = Z[b] - q * h;
  }
  const float m0 = m[0];
  m[b] = redondo ? 4.0f * 6.2f * 0.089f * 0.089f * m0 * S[b] / (kLn2 * D0)
                 : 2.13f * 2.62f * 0.109f * m0 * std::sqrt(S[b] / b0);
  m[b] = std::max(m[b], m0);
  const float f = redondo ? 5.0f * D0 / S[b] : 1.99f * std::sqrt(b0 / S[b]);
  T[b] = Ta + std::min(f, 1.0f) * (T0 - Ta);
}

void Mesh::puntoTecho(int i) {
  const auto a = static_cast<std::size_t>(i), b = a + 1;
  X[b] = X[a];
  Z[b] = Z[a] - 0.01f;
  S[b] = z0 - Z[b];
  const bool redondo = tipoChorro == Redondo, frio = flotacion == Frio;
  const float c = redondo && frio ? 0.086f : 0.11f;
  W[b] = 2.0f * c * 2.578f * S[b];
  const float h = 1.3f * W[b] / 2.0f;
  RX[b] = X[b] + h;
  UZ[b] = Z[b];
  LX[b] = X[b] - h;
  DZ[b] = Z[b];
  const float m0 = m[0];
  if (redondo)
    m[b] = frio ? 4.0f * 6.2f * 0.086f * 0.086f * m0 * S[b] / (kLn2 * D0)
                : 2.0f * 2.4f * std::sqrt(kPi) * 0.11f * 0.11f * m0 * S[b] / (kLn2 * D0);
  else
    m[b] = frio ? 2.13f * 2.4f * 0.11f * m0 * std::sqrt(S[b] / b0)
                : std::sqrt(kPi / kLn2) * 2.4f * 0.11f * m0 * std::sqrt(S[b] / b0);
  m[b] = std::max(m[b], m0);
  // The centreline decay of the wall jet of the same kind.
  const float f = redondo ? 5.0f * D0 / S[b] : 1.99f * std::sqrt(b0 / S[b]);
  T[b] = Ta + std::min(f, 1.0f) * (T0 - Ta);
}

void Mesh::calcularTrayectoria() {
  const int NP = static_cast<int>(std::max(largoX, alto) / 0.01f) + 2;
  for (auto* v : {&X, &Z, &S, &theta, &W, &RX, &UZ, &LX, &DZ, &m, &T})
    v->assign(static_cast<std::size_t>(NP), 0.0f);
  numeroPuntos = 0;
  extincion = 0.0f;
  X[0] = x0;
  Z[0] = z0;
  RX[0] = LX[0] = x0;
  UZ[0] = DZ[0] = z0;
  T[0] = T0;
  const float rho = propiedades.densidad(T0);
  m[0] = formaEntrada == 1 ? rho * kPi * D0 * D0 * V0 / 4.0f : rho * entradaX * entradaY * V0;
  if (tipoChorro == SinChorro) return;
  const bool pared = posicionChorro == EnPared;
  const bool techo = posicionChorro == EnTecho && flotacion != Isotermo;
  if (!pared && !techo) return;
  for (int i = 0; i + 1 < NP; ++i) {
    if (pared) puntoPared(i);
    else puntoTecho(i);
    numeroPuntos = i + 1;
    if (fuera(i + 1)) break;
  }
  const bool redondo = tipoChorro == Redondo;
  if (pared) {
    // The throw to a terminal velocity of 0.25 m/s: V / V0 = 6.2 D0 / S for
    // a round jet, 2.62 sqrt(b0 / S) for a plane one.
    extincion = redondo ? 6.2f * 4.0f * D0 * V0 : b0 * std::pow(2.62f * V0 / 0.25f, 2.0f);
  } else if (flotacion == Frio) {
    extincion = z0;
  } else if (redondo) {
    const float Ar = std::fabs(T0 - Ta) * g * D0 / (V0 * V0 * Ta);
    extincion = 2.4f * D0 * std::sqrt(kPi / (10.0f * 2.0f * Ar));
  } else {
    const float Ar = std::fabs(T0 - Ta) * g * b0 / (V0 * V0 * Ta);
    extincion = 0.68f * b0 * std::pow(2.4f, 1.33f) / std::pow(2.0f * Ar, 0.67f);
  }
}

void Mesh::discretizarChorro() {
  const auto n = static_cast<std::size_t>(std::max(J, 0) + 1);
  for (auto* v : {&anchoSeccion, &caudalSeccion, &temperaturaSeccion, &LXs, &DZs, &RXs, &UZs})
    v->assign(n, 0.0f);
  if (numeroPuntos < 1 || J < 1) return;
  int ultimo = numeroPuntos;
  for (std::size_t k = 0; k < n; ++k) {
    const float objetivo = static_cast<float>(k) * extincion / static_cast<float>(J);
    int i = 1;
    while (i < numeroPuntos && S[static_cast<std::size_t>(i)] < objetivo) ++i;
    if (S[static_cast<std::size_t>(i)] < objetivo) i = numeroPuntos;
    const auto p = static_cast<std::size_t>(i - 1);
    anchoSeccion[k] = W[p];
    caudalSeccion[k] = m[p];
    temperaturaSeccion[k] = T[p];
    LXs[k] = LX[p];
    DZs[k] = DZ[p];
    RXs[k] = RX[p];
    UZs[k] = UZ[p];
    ultimo = i;
  }
  anchoFinal = 1.3f * W[static_cast<std::size_t>(ultimo)];
  // Section 0 stretched back to the inlet wall along the jet's spread.
  if (n > 1) {
    const float u[2] = {0.0f, 1.0f}, v[2] = {RXs[1] - LXs[1], UZs[1] - DZs[1]};
    const float alfa = Algebra::angulo(u, v);
    const float beta = 1.5708f - alfa / 2.0f;
    const float s = Ta <= T0 ? 1.0f / std::tan(beta) : -1.0f / std::tan(beta);
    UZs[0] = UZs[1] - s * RXs[1];
    DZs[0] = DZs[1] - s * LXs[1];
  }
  for (auto* v : {&LXs, &DZs, &RXs, &UZs}) Algebra::ordenar(*v);
  const auto dentro = [](const std::vector<float>& v, float maximo) {
    return std::all_of(v.begin(), v.end(), [&](float x) { return x >= 0.0f && x <= maximo; });
  };
  if (!(dentro(LXs, largoX) && dentro(RXs, largoX) && dentro(DZs, alto) && dentro(UZs, alto)))
    parar(3, "Error Grave: CAUTION:Jet points out of range. Please change the Y-inlet position. ");
}

std::string Mesh::informeChorro() const {
  std::ostringstream o;
  o << "Brezalt zonal model, version 1 (1999-2000)" << "\n\n\n";
  o << "STATUS REPORT:\n*************\n\n\n";
  o << "Domain size: " << largoX << " X " << anchoY << " X " << alto << " m\n\n";
  o << "Jet type: " << tipoChorro << ", " << posicionChorro << ", " << flotacion << " jet\n\n";
  o << "Inlet:\n" << "      Center position: (" << x0 << ", " << y0 << ", " << z0 << ") m\n";
  if (formaEntrada == 1) {
    o << "      Doi: " << D0 << " m\n";
  } else {
    o << "      Hoi= " << entradaX << " m\n" << "      Loi= " << entradaY << " m\n";
    if (tipoChorro == Redondo) o << "      Equivalent diameter, Doi= " << D0 << " m\n";
  }
  o << "      Vo= " << V0 << " m/s\n" << "      To= " << T0 << " K\n" << "      Ta= " << Ta << " K\n\n";
  o << "Outlet:\n" << "      Center position: (" << xs << ", " << ys << ", " << zs << ") m\n";
  if (formaSalida == 1) o << "      Doo: " << diametroSalida << " m\n\n";
  else o << "      Hoo= " << salidaX << " m\n" << "      Loo= " << salidaY << " m\n\n";
  o << "Jet trajectory (extintion at S=" << extincion << " m):\n\n";
  o << "i \t  X(m)  \t  Z(m)  \t  S(m)  \t  RX(m) \t  UZ(m) \t  LX(m) \t  DZ(m) \tm_f(kg/m\xB3)\t  DT(K) \n";
  o << "**\t********\t********\t********\t********\t********\t********\t********\t**********\t********\n";
  o << std::fixed;
  for (int i = 0; i < std::max(numeroPuntos, 1) && i < static_cast<int>(X.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    o << i << "\t" << X[k] << "\t" << Z[k] << "\t" << S[k] << "\t" << RX[k] << "\t" << UZ[k] << "\t"
      << LX[k] << "\t" << DZ[k] << "\t " << m[k] << "\t " << T[k] << "\n";
  }
  o << "\n\n" << numeroPuntos << "\n";
  return o.str();
}

} // namespace motor
