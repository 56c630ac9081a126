#include "engine/zonal/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/base/ParadaMotor.h"
#include "engine/zonal/Algebra.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {
constexpr float kPi = 3.1416f;
constexpr float g = 9.8f;
constexpr float kLn2 = 0.69314718f;

using Nodo = std::array<float, 2>;
using Seccion = std::array<Nodo, 4>;

// A grid of node slots, R rows from the top by C columns; a slot at
// exactly (0, 0) is empty.
struct Rejilla {
  int filas, columnas;
  std::vector<Nodo> nodos;
  Rejilla(int f, int c) : filas(f), columnas(c), nodos(static_cast<std::size_t>(f * c), Nodo{0.0f, 0.0f}) {}
  Nodo& operator()(int R, int C) { return nodos[static_cast<std::size_t>(R * columnas + C)]; }
  const Nodo& operator()(int R, int C) const { return nodos[static_cast<std::size_t>(R * columnas + C)]; }
  bool vacio(int R, int C) const {
    const Nodo& n = (*this)(R, C);
    return n[0] == 0.0f && n[1] == 0.0f;
  }
};

// How a window with one empty slot is closed: as a triangle of the regions
// beside the jet, as one of the jet's end block, or left a quadrilateral
// (the band, the strips and the far column).
enum class Cierre { Lados, Final, Cuadrilatero };

// The cell of window (R, C), corners 0-3 from its slots (R, C), (R, C + 1),
// (R + 1, C), (R + 1, C + 1); none when three or four slots are empty.
bool ventana(const Rejilla& g, int R, int C, Cierre cierre, std::vector<Seccion>& celdas) {
  const bool va = g.vacio(R, C), vb = g.vacio(R, C + 1), vc = g.vacio(R + 1, C), vd = g.vacio(R + 1, C + 1);
  const int vacios = int(va) + int(vb) + int(vc) + int(vd);
  if (vacios >= 3) return false;
  Seccion s{g(R, C), g(R, C + 1), g(R + 1, C), g(R + 1, C + 1)};
  if (vacios == 1 && cierre == Cierre::Lados) {
    if (vb) s[1] = s[3];
    else if (vc) s[2] = s[0];
    else if (vd) s[3] = s[1];
    else s[0] = s[2];
  } else if (vacios == 1 && cierre == Cierre::Final) {
    if (vc) s[2] = s[3];
    else if (va) s[0] = s[1];
  }
  // A window whose nodes lie on one line (two sections of the same height
  // beside a straight jet) gives no cell: it would have no volume.
  double area = 0.0;
  const int orden[4] = {0, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    const Nodo& p = s[static_cast<std::size_t>(orden[i])];
    const Nodo& q = s[static_cast<std::size_t>(orden[(i + 1) % 4])];
    area += double(p[0]) * double(q[1]) - double(q[0]) * double(p[1]);
  }
  if (std::fabs(area) < 1e-12) return false;
  celdas.push_back(s);
  return true;
}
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
  // A jet that meets a wall before it is spent is cut there, at its last
  // point inside the room: its sections would otherwise repeat that point
  // and leave cells without volume.
  const int ultimoDentro = fuera(numeroPuntos) ? numeroPuntos - 1 : numeroPuntos;
  const float longitud = std::min(extincion, S[static_cast<std::size_t>(std::max(ultimoDentro, 0))]);
  int ultimo = numeroPuntos;
  for (std::size_t k = 0; k < n; ++k) {
    const float objetivo = static_cast<float>(k) * longitud / static_cast<float>(J);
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
  // A ceiling jet falls straight down from the ceiling: in the frame turned
  // by a right angle (x' down from the ceiling, z' along x) it is a straight
  // wall jet, and its mesh is laid there.  The stretch below would carry
  // its first section by the inlet's distance from the South wall.
  girado = posicionChorro == EnTecho;
  if (girado)
    for (std::size_t k = 0; k < n; ++k) {
      const float rx = RXs[k], uz = UZs[k], lx = LXs[k], dz = DZs[k];
      RXs[k] = alto - uz;
      UZs[k] = rx;
      LXs[k] = alto - dz;
      DZs[k] = lx;
    }
  const float largoMalla = girado ? alto : largoX, altoMalla = girado ? largoX : alto;
  // Section 0 stretched back to the inlet wall along the jet's spread.
  if (n > 1) {
    const float u[2] = {0.0f, 1.0f}, v[2] = {RXs[1] - LXs[1], UZs[1] - DZs[1]};
    // The boundaries' slope back to the wall, 1 / tan(pi/2 - alfa/2), as
    // tan(alfa/2): a straight jet (alfa = 0) keeps its first section's
    // heights exactly, where pi/2 rounded would tilt them apart.
    const float alfa = Algebra::angulo(u, v);
    const float t = std::tan(alfa / 2.0f);
    const float s = Ta <= T0 ? t : -t;
    UZs[0] = UZs[1] - s * RXs[1];
    DZs[0] = DZs[1] - s * LXs[1];
  }
  // A boundary that turns (a buoyant jet's spread against its bend: the
  // upper boundary of a cold jet rises, then falls) is laid as its monotone
  // envelope towards its end, away from the centreline, so that the
  // staircases beside the jet follow it; the boundaries' x grow along the
  // jet likewise.
  const auto envolvente = [](std::vector<float>& v) {
    if (v.size() < 2) return;
    const bool sube = v.back() >= v.front();
    for (std::size_t k = v.size() - 1; k-- > 0;) {
      // Rising: no more than any later value; falling: no less.
      if (sube) v[k] = std::min(v[k], v[k + 1]);
      else v[k] = std::max(v[k], v[k + 1]);
    }
  };
  for (auto* v : {&LXs, &RXs, &DZs, &UZs}) envolvente(*v);
  bandaLX = LXs;
  bandaDZ = DZs;
  bandaRX = RXs;
  bandaUZ = UZs;
  for (auto* v : {&LXs, &DZs, &RXs, &UZs}) Algebra::ordenar(*v);
  const auto dentro = [](const std::vector<float>& v, float maximo) {
    return std::all_of(v.begin(), v.end(), [&](float x) { return x >= 0.0f && x <= maximo; });
  };
  if (!(dentro(LXs, largoMalla) && dentro(RXs, largoMalla) && dentro(DZs, altoMalla) && dentro(UZs, altoMalla)))
    parar(3, "Error Grave: CAUTION:Jet points out of range. Please change the Y-inlet position. ");
}

const char* Mesh::portada() { return "Brezalt zonal model, version 1 (1999-2000)"; }

std::string Mesh::informeChorro() const {
  std::ostringstream o;
  o << portada() << "\n\n\n";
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

void Mesh::reservarMallaChorro() {
  liberar();
  const auto n = static_cast<std::size_t>(std::max(J, 0) + 1);
  for (auto* v : {&anchoSeccion, &caudalSeccion, &temperaturaSeccion, &LXs, &DZs, &RXs, &UZs})
    v->assign(n, 0.0f);
  const int maximo = 2 * (J * J + 5 * J + 5) * std::max(C, 1);
  celdas.reserve(static_cast<std::size_t>(std::max(maximo, 0) + 1));
}

// The regions of the first layer, in the mesh's frame (length along the
// jet, height across it), numbered band, region below the jet (its
// (LX, DZ) side), region above it, end block, floor strip, ceiling strip,
// far column.  Each staircase follows its boundary: one that falls along
// the jet (a cold jet's) is laid under the cold jet's template, one that
// rises (a warm jet's, and the upper one of a jet that spreads more than it
// bends) under the warm jet's; the end block closes the end section by its
// tilt, and the far column takes the heights of the cells beside it.
std::vector<Seccion> Mesh::laminaChorro(float largo, float altura) {
  const auto k = [](int i) { return static_cast<std::size_t>(i); };
  const auto sentido = [&](const std::vector<float>& v) {
    bool sube = true, baja = true;
    for (int i = 1; i <= J; ++i) {
      sube = sube && v[k(i)] >= v[k(i - 1)];
      baja = baja && v[k(i)] <= v[k(i - 1)];
    }
    return sube ? 1 : baja ? -1 : 0;
  };
  const int sLX = sentido(bandaLX), sRX = sentido(bandaRX), sDZ = sentido(bandaDZ), sUZ = sentido(bandaUZ);
  if (sLX < 0 || sRX < 0 || sDZ == 0 || sUZ == 0)
    parar(3, "Error Grave: el chorro del modelo zonal" + (nombre.empty() ? std::string() : " del espacio " + nombre) +
                 " no se puede mallar: " + (sUZ == 0 ? "su borde superior" : sDZ == 0 ? "su borde inferior" : "su borde") +
                 " sube y baja a lo largo del chorro. Cambie la posici\xF3n, la velocidad o la temperatura de la entrada, o JET-PARTITION.");
  const bool abajoCae = sDZ < 0, arribaCae = sUZ < 0;
  std::vector<Seccion> lamina;
  // 1. The band between the sections as they stand.
  Rejilla banda(2, J + 1);
  for (int c = 0; c <= J; ++c) {
    banda(0, c) = {bandaRX[k(c)], bandaUZ[k(c)]};
    banda(1, c) = {bandaLX[k(c)], bandaDZ[k(c)]};
  }
  for (int c = 0; c < J; ++c)
    lamina.push_back({banda(0, c), banda(0, c + 1), banda(1, c), banda(1, c + 1)});
  // 2., 3. The staircases beside the jet, whose diagonal is the jet's
  // boundary.
  Rejilla abajo(J + 1, J + 1), arriba(J + 1, J + 1);
  for (int R = 0; R <= J; ++R)
    for (int c = 0; c <= J; ++c) {
      if (abajoCae ? c <= R : c >= J - R) abajo(R, c) = {LXs[k(c)], DZs[k(J - R)]};
      if (arribaCae ? R <= c : c <= J - R) arriba(R, c) = {RXs[k(c)], UZs[k(J - R)]};
    }
  for (Rejilla* g : {&abajo, &arriba})
    for (int R = 0; R < J; ++R)
      for (int c = 0; c < J; ++c) ventana(*g, R, c, Cierre::Lados, lamina);
  // 4. The block closing the jet's end section: under it down to the floor
  // when the section leans forward (its upper end the farther), over it up
  // to the ceiling when it leans back; none when it stands upright.
  const float rx = bandaRX[k(J)], uz = bandaUZ[k(J)], lx = bandaLX[k(J)], dz = bandaDZ[k(J)];
  Rejilla fin(3, 2);
  if (rx > lx) {
    fin(0, 1) = {rx, uz};
    fin(1, 0) = {lx, dz};
    fin(1, 1) = {rx, dz};
    fin(2, 0) = {lx, 0.0f};
    fin(2, 1) = {rx, 0.0f};
  } else if (rx < lx) {
    fin(0, 0) = {rx, altura};
    fin(0, 1) = {lx, altura};
    fin(1, 0) = {rx, uz};
    fin(1, 1) = {lx, uz};
    fin(2, 1) = {lx, dz};
  }
  if (rx != lx)
    for (int R = 0; R < 2; ++R) ventana(fin, R, 0, Cierre::Final, lamina);
  // 5., 6. The strips along floor and ceiling.
  Rejilla suelo(2, J + 1), techo(2, J + 1);
  for (int c = 0; c <= J; ++c) {
    suelo(0, c) = {LXs[k(c)], DZs[0]};
    suelo(1, c) = {LXs[k(c)], 0.0f};
    techo(0, c) = {RXs[k(c)], altura};
    techo(1, c) = {RXs[k(c)], UZs[k(J)]};
  }
  for (Rejilla* g : {&suelo, &techo})
    for (int c = 0; c < J; ++c) ventana(*g, 0, c, Cierre::Cuadrilatero, lamina);
  // 7. The column from the jet's end to the far wall, at the heights of the
  // faces beside it: every step of a falling upper staircase, every step of
  // a rising lower one.
  std::vector<float> alturas{altura, UZs[k(J)]};
  if (arribaCae)
    for (int i = J - 1; i >= 0; --i) alturas.push_back(UZs[k(i)]);
  if (!abajoCae)
    for (int i = J; i >= 0; --i) alturas.push_back(DZs[k(i)]);
  else
    alturas.push_back(DZs[0]);
  alturas.push_back(0.0f);
  const float xe = std::max(rx, lx);
  Rejilla lejos(std::max(static_cast<int>(alturas.size()), J + 4), 2);
  for (std::size_t R = 0; R < alturas.size(); ++R) {
    lejos(int(R), 0) = {xe, alturas[R]};
    lejos(int(R), 1) = {largo, alturas[R]};
  }
  columna = lejos.nodos;
  for (int R = 0; R + 1 < static_cast<int>(alturas.size()); ++R)
    ventana(lejos, R, 0, Cierre::Cuadrilatero, lamina);
  return lamina;
}

void Mesh::construirMallaChorro() {
  discretizarChorro();
  std::vector<Seccion> lamina = laminaChorro(girado ? alto : largoX, girado ? largoX : alto);
  if (girado) {
    // Back from the turned frame (x = z', z = alto - x'), each cell's
    // corners relabelled so that 0 is again its top-South one.
    for (Seccion& s : lamina) {
      const auto vuelta = [&](const Nodo& n) { return Nodo{n[1], alto - n[0]}; };
      s = {vuelta(s[2]), vuelta(s[0]), vuelta(s[3]), vuelta(s[1])};
    }
  }
  celdasPorCapa = static_cast<int>(lamina.size());
  // The layers: the middle one of an odd count is a band of the jet's final
  // width centred in the room.  The band keeps the side layers a share of
  // the room (a jet as wide as the room would leave them without volume).
  const int capas = std::max(C, 2);
  anchoFinal = std::min(anchoFinal, 0.9f * anchoY);
  const float h = (anchoY - anchoFinal) / 2.0f;
  const int m = capas / 2, q = (capas + 1) / 2;
  lineasYChorro.assign(static_cast<std::size_t>(capas + 1), 0.0f);
  for (int j = 0; j <= capas; ++j)
    lineasYChorro[static_cast<std::size_t>(j)] =
        j < q ? static_cast<float>(j) * h / static_cast<float>(m)
              : (anchoY + anchoFinal) / 2.0f + static_cast<float>(j - q) * h / static_cast<float>(m);
  lineasYChorro[static_cast<std::size_t>(capas)] = anchoY;
  celdas.clear();
  celdas.resize(static_cast<std::size_t>(celdasPorCapa * capas + 1));
  numeroCeldas = 0;
  for (int l = 0; l < capas; ++l)
    for (const Seccion& s : lamina) {
      auto c = std::make_unique<Cell>();
      c->ponEsquinasXZ(s);
      c->ponY(lineasYChorro[static_cast<std::size_t>(l)], lineasYChorro[static_cast<std::size_t>(l + 1)]);
      c->ponNumero(++numeroCeldas);
      celdas[static_cast<std::size_t>(numeroCeldas)] = std::move(c);
    }
}

void Mesh::crearCeldasChorro() {
  for (int i = 1; i <= numeroCeldas; ++i) celdas[static_cast<std::size_t>(i)]->ponPropiedades(&propiedades);
  buscarVecinos();
  marcarFronteras();
  // The jet cells of the middle layer, and the cell its last one opens into.
  const int entrada = girado ? Cell::Arriba : Cell::Sur, salida = girado ? Cell::Abajo : Cell::Norte;
  const int primera = (std::max(C, 2) / 2) * celdasPorCapa;
  receptora = 0;
  const auto k = [](int i) { return static_cast<std::size_t>(i); };
  for (int j = 0; j < J && primera + j + 1 <= numeroCeldas; ++j) {
    Cell& c = *celdas[k(primera + j + 1)];
    c.ponChorro(anchoSeccion[k(j)] / 2.0f, anchoSeccion[k(j + 1)] / 2.0f, caudalSeccion[k(j)], caudalSeccion[k(j + 1)],
                temperaturaSeccion[k(j)], temperaturaSeccion[k(j + 1)]);
    c.ponCarasChorro(entrada, salida);
  }
  if (J >= 1 && primera + J <= numeroCeldas) {
    const int v = celdas[k(primera + J)]->vecinos[k(salida)];
    if (v > 0) {
      receptora = v;
      Cell& r = *celdas[k(v)];
      r.ponReceptor(anchoSeccion[k(J)] / 2.0f, temperaturaSeccion[k(J)], caudalSeccion[k(J)]);
      r.ponCarasChorro(entrada, salida);
    }
  }
  completarCeldas();
}

std::string Mesh::textoColumna() const {
  std::string t = std::string(portada()) + "\n\n\n";
  char b[96];
  int fila = 0;
  for (std::size_t R = 0; R + 1 < columna.size(); R += 2) {
    const Nodo& a = columna[R];
    const Nodo& d = columna[R + 1];
    std::snprintf(b, sizeof b, "r%d:\t% 9.3f % 9.3f % 9.3f % 9.3f \n", ++fila, double(a[0]), 0.0, double(d[0]), 0.0);
    t += b;
    std::snprintf(b, sizeof b, "r%d:\t% 9.3f % 9.3f % 9.3f % 9.3f \n", ++fila, 0.0, double(a[1]), 0.0, double(d[1]));
    t += b;
  }
  return t;
}

int Mesh::celdaSinVolumen() const {
  for (int i = 1; i <= numeroCeldas; ++i)
    if (!(celdas[static_cast<std::size_t>(i)]->volumen > 0.0f)) return i;
  return 0;
}

} // namespace motor
