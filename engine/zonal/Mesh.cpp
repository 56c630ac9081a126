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

void Mesh::liberar() {
  celdas.clear();
  numeroCeldas = celdasPorCapa = 0;
}

void Mesh::construirMallaSinChorro() {
  const int NX = std::max(particionX, 1), NY = std::max(particionY, 1), NZ = std::max(particionZ, 1);
  const auto lineas = [](std::vector<float>& v, int n, float largo) {
    v.resize(static_cast<std::size_t>(n + 1));
    for (int j = 0; j <= n; ++j) v[static_cast<std::size_t>(j)] = static_cast<float>(j) * largo / static_cast<float>(n);
  };
  lineas(lineasX, NX, largoX);
  lineas(lineasY, NY, anchoY);
  lineas(lineasZ, NZ, alto);
  liberar();
  celdasPorCapa = NX * NZ;
  celdas.resize(static_cast<std::size_t>(celdasPorCapa * NY + 1));
  // Node (R, C) stands at (x_C, z_(NZ - R)): row 0 lies on the ceiling.
  const auto nodo = [&](int R, int C) -> std::array<float, 2> {
    return {lineasX[static_cast<std::size_t>(C)], lineasZ[static_cast<std::size_t>(NZ - R)]};
  };
  for (int l = 0; l < NY; ++l)
    for (int R = 0; R < NZ; ++R)
      for (int C = 0; C < NX; ++C) {
        auto c = std::make_unique<Cell>();
        c->ponEsquinasXZ({nodo(R, C), nodo(R, C + 1), nodo(R + 1, C), nodo(R + 1, C + 1)});
        c->ponY(lineasY[static_cast<std::size_t>(l)], lineasY[static_cast<std::size_t>(l + 1)]);
        c->ponNumero(++numeroCeldas);
        celdas[static_cast<std::size_t>(numeroCeldas)] = std::move(c);
      }
}

void Mesh::buscarVecinos() {
  const auto iguales = [](const Punto3& a, const Punto3& b) { return Algebra::iguales(a.data(), b.data(), 3); };
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& a = *celdas[static_cast<std::size_t>(i)];
    const auto& aE = a.esquinasEste;
    const auto& aW = a.esquinasOeste;
    for (int j = 1; j <= numeroCeldas; ++j) {
      if (i == j) continue;
      const Cell& b = *celdas[static_cast<std::size_t>(j)];
      const auto& bE = b.esquinasEste;
      const auto& bW = b.esquinasOeste;
      if (iguales(aE[0], bE[2]) && iguales(aE[1], bE[3])) a.ponVecino(Cell::Arriba, j);
      if (iguales(aE[2], bE[0]) && iguales(aE[3], bE[1])) a.ponVecino(Cell::Abajo, j);
      if (iguales(aE[1], bE[0]) && iguales(aE[3], bE[2])) a.ponVecino(Cell::Norte, j);
      if (iguales(aE[0], bE[1]) && iguales(aE[2], bE[3])) a.ponVecino(Cell::Sur, j);
      bool este = true, oeste = true;
      for (std::size_t k = 0; k < 4; ++k) {
        este = este && iguales(aE[k], bW[k]);
        oeste = oeste && iguales(aW[k], bE[k]);
      }
      if (este) a.ponVecino(Cell::Este, j);
      if (oeste) a.ponVecino(Cell::Oeste, j);
    }
  }
}

void Mesh::marcarFronteras() {
  const auto entre = [](float v, float a, float b) { return v > std::min(a, b) && v < std::max(a, b); };
  // The outlet lies on the face's wall (within 0.01 m): an outlet in the
  // ceiling is no outlet of the floor below it.
  const auto enPlano = [](float v, float plano) { return std::fabs(v - plano) < 0.01f; };
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    const auto& E = c.esquinasEste;
    const auto& W = c.esquinasOeste;
    const float yE = E[0][1], yW = W[0][1];
    // The outlet's centre strictly inside the face just marked.
    const auto salida = [&](int cara, bool dentro) {
      if (dentro) c.ponVecino(cara, Cell::Salida);
    };
    if (E[0][2] == alto && E[1][2] == alto && W[0][2] == alto && W[1][2] == alto) {
      c.ponVecino(Cell::Arriba, Cell::Techo);
      salida(Cell::Arriba, enPlano(zs, alto) && entre(xs, E[0][0], E[1][0]) && entre(ys, yE, yW));
    }
    if (E[2][2] == 0 && E[3][2] == 0 && W[2][2] == 0 && W[3][2] == 0) {
      c.ponVecino(Cell::Abajo, Cell::Suelo);
      salida(Cell::Abajo, enPlano(zs, 0) && entre(xs, E[2][0], E[3][0]) && entre(ys, yE, yW));
    }
    if (E[1][0] == largoX && E[3][0] == largoX && W[1][0] == largoX && W[3][0] == largoX) {
      c.ponVecino(Cell::Norte, Cell::ParedNorte);
      salida(Cell::Norte, enPlano(xs, largoX) && entre(ys, yE, yW) && entre(zs, E[1][2], E[3][2]));
    }
    if (E[0][0] == 0 && E[2][0] == 0 && W[0][0] == 0 && W[2][0] == 0) {
      c.ponVecino(Cell::Sur, Cell::ParedSur);
      salida(Cell::Sur, enPlano(xs, 0) && entre(ys, yE, yW) && entre(zs, E[0][2], E[2][2]));
    }
    const float zMin = std::min({E[0][2], E[1][2], E[2][2], E[3][2]});
    const float zMax = std::max({E[0][2], E[1][2], E[2][2], E[3][2]});
    if (yE == 0 && E[1][1] == 0 && E[2][1] == 0 && E[3][1] == 0) {
      c.ponVecino(Cell::Este, Cell::ParedEste);
      salida(Cell::Este, enPlano(ys, 0) && entre(xs, E[0][0], E[1][0]) && entre(zs, zMin, zMax));
    }
    if (yW == anchoY && W[1][1] == anchoY && W[2][1] == anchoY && W[3][1] == anchoY) {
      c.ponVecino(Cell::Oeste, Cell::ParedOeste);
      salida(Cell::Oeste, enPlano(ys, anchoY) && entre(xs, W[0][0], W[1][0]) && entre(zs, zMin, zMax));
    }
  }
}

void Mesh::completarCeldas() {
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (int f = 0; f < Cell::kCaras; ++f)
      if (c.vecinos[static_cast<std::size_t>(f)] == Cell::Salida) {
        if (formaSalida == 1) c.ponSalidaCircular(f, diametroSalida);
        else c.ponSalidaRectangular(f, salidaX, salidaY);
      }
  }
  for (int i = 1; i <= numeroCeldas; ++i) celdas[static_cast<std::size_t>(i)]->calcularCentro();
  for (int i = 1; i <= numeroCeldas; ++i) {
    Cell& c = *celdas[static_cast<std::size_t>(i)];
    for (std::size_t f = 0; f < Cell::kCaras; ++f) {
      const int v = c.vecinos[f];
      if (v <= 0) {
        c.distancias[f] = 0.0f;
        continue;
      }
      const Punto3& o = celdas[static_cast<std::size_t>(v)]->centro;
      c.distancias[f] = std::sqrt((o[0] - c.centro[0]) * (o[0] - c.centro[0]) + (o[1] - c.centro[1]) * (o[1] - c.centro[1]) +
                                  (o[2] - c.centro[2]) * (o[2] - c.centro[2]));
    }
    c.calcularCaras();
    c.calcularVolumen();
    c.corregirAreas();
  }
}

void Mesh::crearCeldasSinChorro() {
  for (int i = 1; i <= numeroCeldas; ++i) celdas[static_cast<std::size_t>(i)]->ponPropiedades(&propiedades);
  buscarVecinos();
  // The outlet's face is marked as in the jet's mesh, with the domain's
  // outlet: without it the pressure system would have no reference level.
  marcarFronteras();
  completarCeldas();
}

} // namespace motor
