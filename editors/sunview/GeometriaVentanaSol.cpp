/*
 * Builds the solid geometry of a window with its recess, overhang and side fins, and projects
 * outlines onto a circular chart around the eye point. In the window's axes x runs along the
 * width, z up the height and y inwards: the wall face lies at y = 0, the glass at y = recess and
 * the devices at negative y. tomarDispositivos settles the flags and the recess before the rest
 * uses them. calcularEsquinas and calcularPiezaMuro give the points that puntosMalla joins into
 * one list, and carasMalla refers to that list by fixed positions. The chart outlines all pass
 * through proyectar.
 */
#include "editors/sunview/GeometriaVentanaSol.h"

#include <algorithm>
#include <cmath>

namespace vistasol {

namespace {

Punto menos(const Punto& a, const Punto& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Punto mas(const Punto& a, const Punto& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Punto por(const Punto& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double escalar(const Punto& a, const Punto& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double modulo(const Punto& a) { return std::sqrt(escalar(a, a)); }

double grados(double radianes) { return radianes * 180.0 / 3.141593; }

// The four edges of a closed outline of four corners, each sampled by
// `muestras` into 20 points, the 80 points projected onto the chart.
template <class Muestras>
Contorno cuatroLados(const Punto& e, double radio, const std::array<Punto, 4>& c, Muestras muestras) {
  Contorno r{};
  for (int lado = 0; lado < 4; ++lado) {
    const std::array<Punto, kPuntosPorLado> pts = muestras(c[lado], c[(lado + 1) % 4]);
    // Side lado fills its own 20 places, and the modulo closes the outline from the fourth corner
    // to the first. The samplers give a side's start but not its end, so no corner appears twice.
    for (int i = 0; i < kPuntosPorLado; ++i) r[kPuntosPorLado * lado + i] = proyectar(e, radio, pts[i], false);
  }
  return r;
}

std::array<Punto, kPuntosPorLado> tramoRecto(const Punto& a, const Punto& b) {
  std::array<Punto, kPuntosPorLado> r{};
  for (int i = 0; i < kPuntosPorLado; ++i) r[i] = mas(a, por(menos(b, a), double(i) / kPuntosPorLado));
  return r;
}

} // namespace

void tomarDispositivos(ParametrosVentana& p, Dispositivos& d) {
  // A flag is cleared when its dimension is exactly zero and is never switched on here.
  if (p[kOD] == 0) d.hayVoladizo = 0;
  if (p[kLH] == 0) d.hayAletaIzquierda = 0;
  if (p[kRD] == 0) d.hayAletaDerecha = 0;
  // The flag has to be cleared in the same step that replaces the zero: a later call with these
  // parameters no longer sees a recess of zero.
  if (p[kRetranqueo] == 0) {
    d.hayRetranqueo = 0;
    p[kRetranqueo] = kRetranqueoMinimo;
  }
}

Esquinas calcularEsquinas(const ParametrosVentana& p) {
  const double W = p[kAnchura], H = p[kAltura], S = p[kRetranqueo];
  const double OA = p[kOA], OB = p[kOB], OD = p[kOD], OW = p[kOW];
  // The angle is in radians, measured from the wall downwards. With OD = 1, an angle of half pi
  // puts the overhang's outer edge at y = -1 and level with its root; an angle of 0 lays it flat
  // against the wall, 1 below the root.
  const double sa = std::sin(double(p[kAngulo])), ca = std::cos(double(p[kAngulo]));
  const double LA = p[kLA], LB = p[kLB], LD = p[kLD], LH = p[kLH];
  const double RA = p[kRA], RB = p[kRB], RD = p[kRD], RH = p[kRH];
  const Punto v0{0, S, 0}, v1{W, S, 0}, v2{W, S, H}, v3{0, S, H};
  const Punto h0{0, 0, 0}, h1{W, 0, 0}, h2{W, 0, H}, h3{0, 0, H};
  // Nine groups of four corners: glass, overhang, left fin, right fin, opening, then the left,
  // top, right and bottom sides of the reveal. Callers reach a group at 4 times its number, so the
  // order is fixed.
  return {
      v0, v1, v2, v3,
      Punto{-OA, 0, H + OB}, Punto{OW - OA, 0, H + OB}, Punto{OW - OA, -OD * sa, H + OB - OD * ca},
      Punto{-OA, -OD * sa, H + OB - OD * ca},
      Punto{-LA, 0, H - LB}, Punto{-LA, 0, H - LB - LH}, Punto{-LA, -LD, H - LB - LH}, Punto{-LA, -LD, H - LB},
      Punto{W + RA, 0, H - RB}, Punto{W + RA, -RD, H - RB}, Punto{W + RA, -RD, H - RB - RH},
      Punto{W + RA, 0, H - RB - RH},
      h0, h1, h2, h3,
      v0, h0, h3, v3,
      v3, h3, h2, v2,
      v2, h2, h1, v1,
      v0, h0, h1, v1,
  };
}

PiezaMuro calcularPiezaMuro(const ParametrosVentana& p, const Dispositivos& d) {
  const double W = p[kAnchura], H = p[kAltura], S = p[kRetranqueo];
  double derecha = d.hayVoladizo ? double(p[kOW]) - p[kOA] - W : 0.0;
  if (d.hayAletaDerecha && p[kRA] >= derecha) derecha = p[kRA];
  double izquierda = d.hayVoladizo ? double(p[kOA]) : 0.0;
  // The left fin's offset widens the piece even when the fin is left out.
  if (p[kLA] > izquierda) izquierda = p[kLA];
  // The larger overhang to either side is used on both, which keeps the opening centred. With W =
  // 2, OA = 0.5, OW = 3 and no fins, each side needs 0.5, so m = 1 and the piece runs from -1 to
  // 3.
  const double m = std::max(izquierda, derecha) + W / 4;
  PiezaMuro r;
  r.xMin = -m;
  r.xMax = W + m;
  r.zMax = H + p[kOB] + W / 4;
  // Starts from the lower fin bottom and is capped at the sill, so the piece reaches at least H /
  // 4 below the opening. With H = 2 and fins ending at z = 0, bajo is -0.5 and zMin -1; with fins
  // ending at z = 1, bajo is cut to 0 and zMin is -0.5.
  double bajo = std::min(H - p[kLB] - p[kLH], H - p[kRB] - p[kRH]) - H / 4;
  if (bajo > 0) bajo = 0;
  r.zMin = bajo - H / 4;
  const double x0 = r.xMin, x1 = r.xMax, z0 = r.zMin, z1 = r.zMax;
  // Points 0 to 7 lie on the wall face and 8 to 15 in the plane of the glass. carasMalla names
  // them as 20 to 35.
  r.puntos = {Punto{x0, 0, z1}, Punto{x0, 0, H}, Punto{x1, 0, H}, Punto{x1, 0, z1},
              Punto{x0, 0, z0}, Punto{0, 0, z0}, Punto{W, 0, z0}, Punto{x1, 0, z0},
              Punto{x0, S, z1}, Punto{x1, S, z1}, Punto{x1, S, z0}, Punto{W, S, z0},
              Punto{0, S, z0}, Punto{x0, S, z0}, Punto{x0, S, H}, Punto{x1, S, H}};
  return r;
}

std::array<PlanoCorte, 8> calcularPlanos(const ParametrosVentana& p, const PiezaMuro& m) {
  const double W = p[kAnchura], H = p[kAltura];
  // Each entry is a point and a normal. Taken in pairs, the normals face into the four strips
  // around the opening: 0 and 7 above it, 1 and 2 to its left, 3 and 4 below, 5 and 6 to its
  // right.
  return {PlanoCorte{{0, 0, H}, {0, 0, 1}},       PlanoCorte{{0, 0, 0}, {-1, 0, 0}},
          PlanoCorte{{m.xMin, 0, 0}, {1, 0, 0}},  PlanoCorte{{0, 0, 0}, {0, 0, -1}},
          PlanoCorte{{0, 0, m.zMin}, {0, 0, 1}},  PlanoCorte{{W, 0, 0}, {1, 0, 0}},
          PlanoCorte{{m.xMax, 0, 0}, {-1, 0, 0}}, PlanoCorte{{0, 0, m.zMax}, {0, 0, -1}}};
}

std::array<Punto, 36> puntosMalla(const Esquinas& e, const PiezaMuro& m) {
  std::array<Punto, 36> r{};
  // Glass, overhang, right fin, left fin, opening.
  const int orden[5] = {kVidrio, kVoladizo, kAletaDerecha, kAletaIzquierda, kHueco};
  // The right fin comes before the left here, the reverse of calcularEsquinas. The result holds
  // the glass at 0, overhang at 4, right fin at 8, left fin at 12, opening at 16 and wall piece at
  // 20.
  for (int q = 0; q < 5; ++q)
    for (int i = 0; i < 4; ++i) r[4 * q + i] = e[4 * orden[q] + i];
  for (int i = 0; i < 16; ++i) r[20 + i] = m.puntos[i];
  return r;
}

Caras carasMalla(const Dispositivos& d) {
  Caras c;
  // An absent device loses its face but its points stay in the list, so the wall's indices hold
  // for any combination of flags. For example, 25 is wall point 5, at (0, 0, zMin).
  if (d.hayVoladizo) c.dispositivos.push_back({4, 5, 6, 7});
  if (d.hayAletaDerecha) c.dispositivos.push_back({8, 9, 10, 11});
  if (d.hayAletaIzquierda) c.dispositivos.push_back({12, 13, 14, 15});
  c.vidrio.push_back({0, 1, 2, 3});
  c.muro = {// The reveal.
            {0, 16, 19, 3}, {19, 18, 2, 3}, {18, 17, 1, 2}, {17, 1, 0, 16},
            // The wall face around the opening.
            {20, 21, 22, 23}, {21, 24, 25, 19}, {25, 26, 17, 16}, {26, 27, 22, 18},
            // The inner face.
            {28, 29, 35, 34}, {2, 35, 30, 31}, {1, 31, 32, 0}, {34, 3, 32, 33},
            // The edges.
            {20, 23, 29, 28}, {20, 28, 33, 24}, {33, 30, 27, 24}, {29, 23, 27, 30}};
  return c;
}

// Expects n of unit length. The quadrilateral hangs from the top edge of the piece when n points
// upwards, and otherwise rises from the bottom edge, leaning inwards by n's vertical part. For h =
// 2 and n[2] = 0.6, s is 0.8 and d is 1.6, so the far edge lies 0.96 further in and 1.28 lower.
// With n[2] = 0 it is upright and h tall.
std::array<Punto, 4> contornoInclinado(const PiezaMuro& m, double S, const std::array<float, 3>& n) {
  const double h = m.zMax - m.zMin;
  const double horizontal = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
  if (n[2] > 0) {
    const double s = n[2] == 1 ? 0.0 : horizontal, c = n[2], d = h * s;
    return {Punto{m.xMin, S, m.zMax}, Punto{m.xMax, S, m.zMax}, Punto{m.xMax, S + d * c, m.zMax - d * s},
            Punto{m.xMin, S + d * c, m.zMax - d * s}};
  }
  const double s = horizontal, c = -n[2], d = h * s;
  return {Punto{m.xMin, S, m.zMin}, Punto{m.xMax, S, m.zMin}, Punto{m.xMax, S + d * c, m.zMin + d * s},
          Punto{m.xMin, S + d * c, m.zMin + d * s}};
}

std::vector<PasoCamara> pasosCamara(std::array<float, 3> n) {
  using P = PasoCamara;
  // A rounding residue such as 1e-8 would otherwise send a vertical window to a tilted view. n is
  // a copy, so the caller's normal is untouched.
  if (std::fabs(n[2]) <= 1e-7) n[2] = 0;
  const double horizontal = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
  if (n[2] < 0) {
    const double s = horizontal, c = -n[2];
    return {P{P::Elevacion, -grados(std::acos(s))}, P{P::VistaArriba, 0, c, s}, P{P::Azimut, -60}};
  }
  // Straight up has to be tested before the general upward case, which would also accept it and
  // give an elevation of -80 instead of -60.
  if (n[2] == 1)
    return {P{P::Elevacion, -90}, P{P::VistaArriba, 0, 0, 1}, P{P::Elevacion, -60},
            P{P::VistaArriba, 0, -0.99, 0.14}};
  if (n[2] > 0) {
    const double s = horizontal, c = n[2];
    return {P{P::Elevacion, -90}, P{P::VistaArriba, 0, 0, 1}, P{P::Elevacion, 10 - grados(std::acos(s))},
            P{P::VistaArriba, 0, -c, s}, P{P::Azimut, -53}};
  }
  return {P{P::Elevacion, -78}, P{P::VistaArriba, 0, 0, 1}, P{P::Azimut, -35}};
}

Punto proyectar(const Punto& e, double radio, const Punto& p, bool alBorde) {
  Punto d = menos(p, e);
  // Keeps lateral and rho above zero for a point straight ahead of the eye, where the divisions
  // below would have no value.
  if (d[2] == 0) d[2] = 1e-7;
  if (d[0] == 0) d[0] = 1e-7;
  const double lateral = d[0] * d[0] + d[2] * d[2];
  const double theta = std::asin(std::min(1.0, std::sqrt(lateral / (lateral + d[1] * d[1]))));
  // Stereographic projection about the y axis: a point on the axis falls at the centre, one at 90
  // degrees on the rim, and one at 45 degrees at about 0.414 of the radius. The angle ignores the
  // sign of y, so points before and behind the eye share a place unless alBorde sends the latter
  // to the rim. The result's x is reversed.
  double r = radio * std::tan(theta / 2);
  if (alBorde && d[1] >= 0) r = radio;
  const double rho = std::sqrt(lateral);
  return {-r * d[0] / rho, r * d[2] / rho, 0.0};
}

// Divides the edge into steps of equal angle seen from e, not equal length. The eye must lie off
// the line through a and b, and a must differ from b, or the divisions fail.
std::array<Punto, kPuntosPorLado> dividirArista(const Punto& e, const Punto& a, const Punto& b) {
  const Punto va = menos(a, e), vb = menos(b, e), ve = menos(b, a);
  const double la = modulo(va), lb = modulo(vb), le = modulo(ve);
  const double gamma = std::acos(std::clamp(escalar(va, vb) / (la * lb), -1.0, 1.0));
  // alpha: between the sight line to A and the edge; the triangle's angle at
  // A is pi - alpha, and the sines' rule gives the distance along the edge.
  const double alfa = std::acos(std::clamp(escalar(va, ve) / (la * le), -1.0, 1.0));
  const double paso = gamma / kPuntosPorLado;
  std::array<Punto, kPuntosPorLado> r{};
  for (int i = 0; i < kPuntosPorLado; ++i) {
    const double theta = i * paso;
    // With e at the origin, a = (0, 1, 0) and b = (1, 1, 0), gamma is 45 degrees and alfa 90.
    // Point 10 is then at 22.5 degrees and t about 0.414, short of the middle of the edge.
    const double t = i == 0 ? 0.0 : la * std::sin(theta) / std::sin(alfa - theta);
    r[i] = mas(a, por(ve, t / le));
  }
  return r;
}

Contorno proyectarCuadrilatero(const Punto& e, double radio, const Punto* c) {
  return cuatroLados(e, radio, {c[0], c[1], c[2], c[3]},
                     [&e](const Punto& a, const Punto& b) { return dividirArista(e, a, b); });
}

Contorno calcularSuelo(const ParametrosVentana& p, double R, const std::array<float, 3>& n) {
  const double W = p[kAnchura], H = p[kAltura];
  const double y = p[kRetranqueo] + 0.00001;
  const double s = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
  const Punto e = ojo(p);
  const Punto A{0, y, -300}, B{W, y, -300}, C{W / 2 + R, y, H / 2 - 0.0001}, D{-R - W / 2, y, H / 2 - 0.0001};
  Contorno r{};
  auto poner = [&](int tramo, const std::array<Punto, kPuntosPorLado>& pts) {
    for (int i = 0; i < kPuntosPorLado; ++i) r[kPuntosPorLado * tramo + i] = proyectar(e, R, pts[i], false);
  };
  // The four stretches must follow one another as A to B, B to C, the horizon and D to A for the
  // 80 points to form one closed outline.
  poner(0, tramoRecto(A, B));
  poner(1, tramoRecto(B, C));
  std::array<Punto, kPuntosPorLado> horizonte{};
  // A tilted window takes 20 points round half a circle of radius R about the eye. An upright one
  // puts them almost together at C, so the last stretch starts from D with the outline's point
  // count unchanged.
  if (n[2] != 0) {
    // The horizon in front of the glass, from beside C round to beside D
    // (given behind the glass: the projection takes its mirror image).
    double a = 0;
    for (auto& q : horizonte) {
      // The angle advances before use, so the first point is one step past C's side and the
      // twentieth, at 20 x 0.15708 = 3.1416, is on D's.
      a += 0.15708;
      q = {e[0] + R * std::cos(a), e[1] + R * s * std::sin(a), e[2] - R * n[2] * std::sin(a)};
    }
  } else {
    // A vertical window: the horizon is the chart's horizontal diameter.
    for (int i = 0; i < kPuntosPorLado; ++i) horizonte[i] = mas(C, Punto{0.005 * i / kPuntosPorLado, 0, 0});
  }
  poner(2, horizonte);
  poner(3, tramoRecto(D, A));
  return r;
}

Contorno calcularContorno(const ParametrosVentana& p, double R) {
  const double W = p[kAnchura], H = p[kAltura], d = p[kRetranqueo];
  // The rectangle reaches 300 beyond the opening in the plane of the glass. Its sides are divided
  // by equal length through tramoRecto, unlike those of proyectarCuadrilatero.
  return cuatroLados(ojo(p), R, {Punto{-300, d, -300}, Punto{W + 300, d, -300}, Punto{W + 300, d, H + 300},
                                 Punto{-300, d, H + 300}},
                     tramoRecto);
}

} // namespace vistasol
