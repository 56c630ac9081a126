#include "engine/geometry/PoliArea.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ParadaMotor.h"


namespace motor {

namespace {

constexpr double kCoincidencia = 1e-10;

// The engine's geometric tolerance (metres), as the run settings hold it:
// in single precision.
constexpr double kTolerancia = 0.01f;
double tolerancia() { return kTolerancia; }

} // namespace

PoliArea::PoliArea(int n) : nLineas(n), lineas(n > 0 ? std::size_t(n) : 0) {}

PLinea& PoliArea::crearLinea(int i, int n) {
  auto& l = lineas.at(std::size_t(i));
  l = std::make_unique<PLinea>(n);
  return *l;
}

bool PoliArea::inicializar() {
  // A box that appears, goes (a failed set-up leaves none) or moves, and a
  // plane or a near box (cercania: the frame, the rectangle, the outline's
  // height and points) that moves, are told to what is kept over the
  // surfaces; setting up the same outline again is not.
  struct AlSalir {
    PoliArea& a;
    bool tenia;
    double minimo[3], maximo[3];
    Point3 origen;
    Vector3 normal, ejeU, ejeV;
    float rectangulo[4];
    double altura;
    int puntos;
    ~AlSalir() {
      bool igual = a.cajaLista == tenia;
      for (int k = 0; igual && tenia && k < 3; ++k)
        igual = a.cajaMin[k] == minimo[k] && a.cajaMax[k] == maximo[k];
      const auto mismo = [](const Space3& p, const Space3& q) { return p.x == q.x && p.y == q.y && p.z == q.z; };
      igual = igual && mismo(a.origen, origen) && mismo(a.normal, normal) && mismo(a.ejeU, ejeU) &&
              mismo(a.ejeV, ejeV) && a.uMin == rectangulo[0] && a.uMax == rectangulo[1] &&
              a.vMin == rectangulo[2] && a.vMax == rectangulo[3] && a.alturaContorno == altura &&
              a.puntosContorno_ == puntos;
      if (!igual) cajasCambiadas();
    }
  } alSalir{*this, cajaLista, {cajaMin[0], cajaMin[1], cajaMin[2]}, {cajaMax[0], cajaMax[1], cajaMax[2]},
            origen, normal, ejeU, ejeV, {uMin, uMax, vMin, vMax}, alturaContorno, puntosContorno_};
  return inicializarForma();
}

bool PoliArea::inicializarForma() {
  cajaLista = false;
  if (!(nLineas > 0 && lineas[0] != nullptr)) pararGeometria("Error geométrico: polígono sin contorno");
  const PLinea& contorno = *lineas[0];
  const int n = contorno.nPuntos;
  if (!(n > 2 && contorno.puntos[0] && contorno.puntos[1])) pararGeometria("Error geométrico: polígono de menos de tres vértices");
  const auto& p = contorno.puntos;
  const double tol = tolerancia();

  origen = *p[0];
  ejeU = *p[1] - origen;
  ejeU.normalizar();

  // The normal from the first edge and the last point; when that point lies
  // on the first edge's line, earlier points are tried.
  if (p[n - 1] == nullptr) pararGeometria("Error geométrico: polígono con un vértice sin definir");
  normal = ejeU.vectorial(*p[n - 1] - origen);
  for (int k = 2; normal.modulo() < tol && k < n - 2; ++k) {
    if (p[n - k] == nullptr) pararGeometria("Error geométrico: polígono con un vértice sin definir");
    normal = ejeU.vectorial(*p[n - k] - origen);
  }
  normal.normalizar();

  // Counter-clockwise about the normal.
  double area = 0.0;
  for (int i = 0; i < n - 1; ++i) {
    if (!(p[i] && p[i + 1])) pararGeometria("Error geométrico: polígono con un vértice sin definir");
    const Vector3 c = (*p[i] - origen).vectorial(*p[i + 1] - origen);
    const double t = 0.5 * c.modulo();
    area += c.escalar(normal) >= 0 ? t : -t;
  }
  if (area < 0) normal = -normal;
  ejeV = normal.vectorial(ejeU);

  // Planarity.
  for (const auto& l : lineas) {
    if (!(l != nullptr && l->nPuntos > 2)) pararGeometria("Error geométrico: contorno de menos de tres vértices");
    for (const auto& q : l->puntos) {
      if (q == nullptr) pararGeometria("Error geométrico: polígono con un vértice sin definir");
      if (!(std::fabs((*q - origen).escalar(normal)) < tol)) pararGeometria("Error geométrico: polígono no plano");
    }
  }

  // No point may repeat within its ring or in a later ring.
  for (int i = 0; i < nLineas; ++i) {
    const auto& pi = lineas[i]->puntos;
    for (std::size_t j = 0; j < pi.size(); ++j) {
      bool distinto = true;
      for (std::size_t k = j + 1; k < pi.size() && distinto; ++k)
        distinto = !pi[j]->coincide(*pi[k], kCoincidencia);
      for (int r = i + 1; r < nLineas && distinto; ++r)
        for (const auto& q : lineas[r]->puntos)
          if (pi[j]->coincide(*q, kCoincidencia)) distinto = false;
      if (!distinto) pararGeometria("Error en los polígonos: No se pueden repetir nodos");
    }
  }

  uMin = vMin = uMax = vMax = 0.0f;
  for (int i = 1; i < n; ++i) {
    const Vector3 d = *p[i] - origen;
    const float u = float(d.escalar(ejeU));
    const float v = float(d.escalar(ejeV));
    if (u < uMin) uMin = u;
    if (u > uMax) uMax = u;
    if (v < vMin) vMin = v;
    if (v > vMax) vMax = v;
  }

  // The margin is far wider than the planarity tolerance: a point that far
  // from every outline point has a winding angle of about zero even on a
  // ring bent within the tolerance, so the exact test would say outside.
  const double margen = 50.0 * tol;
  for (int k = 0; k < 3; ++k) cajaMin[k] = cajaMax[k] = 0.0;
  for (int i = 0; i < n; ++i) {
    const double c[3] = {p[i]->x, p[i]->y, p[i]->z};
    for (int k = 0; k < 3; ++k) {
      if (i == 0 || c[k] < cajaMin[k]) cajaMin[k] = c[k];
      if (i == 0 || c[k] > cajaMax[k]) cajaMax[k] = c[k];
    }
  }
  for (int k = 0; k < 3; ++k) {
    cajaMin[k] -= margen;
    cajaMax[k] += margen;
  }
  alturaContorno = 0.0;
  for (int i = 0; i < n; ++i) {
    const double h = (double(p[i]->x) - origen.x) * normal.x + (double(p[i]->y) - origen.y) * normal.y +
                     (double(p[i]->z) - origen.z) * normal.z;
    alturaContorno = std::max(alturaContorno, std::fabs(h));
  }
  puntosContorno_ = n;
  cajaLista = true;
  return true;
}

void PoliArea::aGlobal(Vector3& global, const Vector3& local) const {
  global = ejeU * local.x + ejeV * local.y + normal * local.z;
}

void PoliArea::dameNormal(Vector3& n) const { n = normal; }

std::unique_ptr<Vector3> PoliArea::aGlobalNuevo(const Vector3& local) const {
  auto v = std::make_unique<Vector3>();
  aGlobal(*v, local);
  return v;
}

std::unique_ptr<Vector3> PoliArea::dameNormalNueva() const {
  return std::make_unique<Vector3>(normal);
}

bool PoliArea::contienePunto(const Point3& p) const {
  if (!(nLineas > 0 && lineas[0] != nullptr)) pararGeometria("Error geométrico: polígono sin contorno");
  if (!lineas[0]->contienePunto(p, normal)) return false;
  for (int i = 1; i < nLineas; ++i) {
    if (lineas[i] == nullptr) pararGeometria("Error geométrico: polígono sin contorno");
    if (lineas[i]->contienePunto(p, normal)) return false;
  }
  return true;
}

bool PoliArea::intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const {
  const double d0 = (rayo.origen - origen).escalar(normal);
  if (d0 < kDelante) return false;  // on or behind the plane
  const double tol = tolerancia();
  const double l = rayo.direccion.modulo();
  if (!(l > 1.0 - tol && l < 1.0 + tol)) pararGeometria("Error geométrico: rayo sin dirección unitaria");
  const double c = normal.escalar(rayo.direccion);
  if (c > -kCoincidencia) return false;  // parallel, or toward the back
  distancia = -d0 / c;
  if (!(distancia > kCoincidencia)) pararGeometria("Error geométrico: rayo que parte de la superficie");
  const Point3 impacto = rayo.origen + rayo.direccion * distancia;
  if (cajaLista && (impacto.x < cajaMin[0] || impacto.x > cajaMax[0] || impacto.y < cajaMin[1] ||
                    impacto.y > cajaMax[1] || impacto.z < cajaMin[2] || impacto.z > cajaMax[2]))
    return false;
  if (claramenteFuera(impacto) || !contienePunto(impacto)) return false;
  punto = impacto;
  return true;
}

bool PoliArea::claramenteFuera(const Point3& p) const {
  // Each of the n angles the winding adds differs from that of the points'
  // projections on the plane by at most twice the largest height of the
  // outline's points over p's (b + |h|) divided by their distance from p in
  // the plane, which is at least s, p's distance beyond the rectangle; the
  // projections' angles add up to zero outside the rectangle. An angle whose
  // sign the rounding may turn costs two more of those, so the winding is
  // within 6 n (b + |h|) / s of zero: at most 0.05 where s is 120 n (b + |h|),
  // far below the 0.1 that makes a point inside, and the vertex and edge
  // tests cannot hold so far from the outline. The frame and the rectangle
  // are rounded to single precision: a millionth of the distances covers
  // the heights' rounding, and ten times that the rectangle's.
  if (!cajaLista || nLineas < 1 || !lineas[0]) return false;
  const double dx = double(p.x) - origen.x, dy = double(p.y) - origen.y, dz = double(p.z) - origen.z;
  const double u = dx * ejeU.x + dy * ejeU.y + dz * ejeU.z;
  const double v = dx * ejeV.x + dy * ejeV.y + dz * ejeV.z;
  const double h = std::fabs(dx * normal.x + dy * normal.y + dz * normal.z);
  const double s = std::max({uMin - u, u - uMax, vMin - v, v - vMax});
  const double d = std::fabs(u) + std::fabs(v) + h +
                   std::max({std::fabs(uMin), std::fabs(uMax), std::fabs(vMin), std::fabs(vMax)});
  const double alturas = alturaContorno + h + 1e-6 * d;
  return s >= 1e-6 && s >= 120.0 * lineas[0]->nPuntos * alturas + 1e-5 * d;
}

bool PoliArea::planoDelantero(Point3& o, Vector3& n) const {
  o = origen;
  n = normal;
  return true;
}

bool PoliArea::alcanzableEnDireccion(const Vector3& d) const {
  const double tol = tolerancia();
  const double l = d.modulo();
  if (!(l > 1.0 - tol && l < 1.0 + tol)) return true;
  return !(normal.escalar(d) > -kCoincidencia);
}

bool PoliArea::sinImpactoDesde(const double minimo[3], const double maximo[3], const Vector3& dir) const {
  // A ray from p along dir, as intersectarRayo takes it, with q = p - origen
  // and g = q . normal (exact), c = normal . dir as it computes it:
  //  - d0 is g off by e1 <= 2^-24 sum |q_k| |normal_k| (the difference
  //    rounded to single precision) and a few parts in 2^53 more; a ray
  //    with d0 < kDelante gets no;
  //  - the direction's length and c are the same for every ray: a
  //    direction that is not unit stops the first ray in front (answer
  //    false), one with c > -kCoincidencia gets no;
  //  - distancia is t = -g / c off by et = e1 / |c| + 2^-52 t;
  //  - the hit point X = p + t dir lies where the linear map
  //    q - (g / c) dir puts it; the one computed is off by D_k <=
  //    |dir_k| (et + 2^-24 t) + 2^-24 |impacto_k| a coordinate (the
  //    product and the sum rounded to single precision);
  //  - claramenteFuera takes from it u, v and h: u and v are X's off by at
  //    most sum D_k |eje_k|, h is X's (|g| |c - dir . normal| / |c|, from
  //    c's rounding) plus sum D_k |normal_k|.
  // Bounding each over the box of the points (the maps are linear in q)
  // gives the least distance s beyond the rectangle and the largest h and
  // d claramenteFuera can compute; when even those make it say outside, no
  // ray of the box gets past it.  Each bound is widened by a millionth
  // for the double-precision rounding of what it leaves out (a few parts
  // in 2^53 of the same sums), and claramenteFuera's comparisons by a part
  // in 1e9 and a picometre.
  if (!cajaLista || nLineas < 1 || !lineas[0]) return false;
  const double tol = tolerancia();
  const double l = dir.modulo();
  if (!(l > 1.0 - tol && l < 1.0 + tol)) return false;
  const double c = normal.escalar(dir);
  if (c > -kCoincidencia) return true;
  constexpr double kSimple = 1.0 / 16777216.0;  // 2^-24
  constexpr double kHolgura = 1.000001;
  const double n[3] = {normal.x, normal.y, normal.z};
  const double d[3] = {dir.x, dir.y, dir.z};
  const double o[3] = {origen.x, origen.y, origen.z};
  const double eu[3] = {ejeU.x, ejeU.y, ejeU.z};
  const double ev[3] = {ejeV.x, ejeV.y, ejeV.z};
  double qc[3], qh[3], qa[3];  // centre, half-extent and largest |q| of q's box
  for (int k = 0; k < 3; ++k) {
    const double a = minimo[k] - o[k], b = maximo[k] - o[k];
    qc[k] = 0.5 * (a + b);
    qh[k] = (0.5 * (b - a)) * kHolgura + 1e-12 * (std::fabs(a) + std::fabs(b));
    qa[k] = std::max(std::fabs(a), std::fabs(b)) * kHolgura;
  }
  // The range of a linear map w . q over the box.
  const auto rango = [&](const double w[3], double& lo, double& hi) {
    double centro = 0.0, radio = 0.0, escala = 0.0;
    for (int k = 0; k < 3; ++k) {
      centro += w[k] * qc[k];
      radio += std::fabs(w[k]) * qh[k];
      escala += std::fabs(w[k]) * qa[k];
    }
    const double error = 1e-12 * escala;
    lo = centro - radio * kHolgura - error;
    hi = centro + radio * kHolgura + error;
  };
  // Most bundles asked meet the rectangle: their hit points' exact ranges
  // already say so.
  double wu[3], wv[3];
  const double du = (d[0] * eu[0] + d[1] * eu[1] + d[2] * eu[2]) / c;
  const double dv = (d[0] * ev[0] + d[1] * ev[1] + d[2] * ev[2]) / c;
  for (int k = 0; k < 3; ++k) {
    wu[k] = eu[k] - du * n[k];
    wv[k] = ev[k] - dv * n[k];
  }
  double uLo, uHi, vLo, vHi;
  rango(wu, uLo, uHi);
  rango(wv, vLo, vHi);
  if (std::max({double(uMin) - uHi, uLo - double(uMax), double(vMin) - vHi, vLo - double(vMax)}) < 1e-6) {
    // Unless every ray starts behind the plane.
    double gLo, gHi, e1 = 0.0;
    rango(n, gLo, gHi);
    for (int k = 0; k < 3; ++k) e1 += qa[k] * std::fabs(n[k]);
    return gHi + e1 * kSimple * kHolgura + 1e-300 < kDelante * 0.5;
  }
  double gLo, gHi;
  rango(n, gLo, gHi);
  double e1 = 0.0;
  for (int k = 0; k < 3; ++k) e1 += qa[k] * std::fabs(n[k]);
  e1 = e1 * kSimple * kHolgura + 1e-300;
  if (gHi + e1 < kDelante * 0.5) return true;  // every ray from behind the plane
  // A ray in front must not start so near the plane that distancia could
  // be 1e-10 or less (a stop).
  if (!(-c < 0.999 || gLo - e1 > 2.0 * kDelante)) return false;
  const double ac = -c;
  const double t = std::max(gHi + e1, 0.0) / ac * kHolgura;
  const double et = (e1 / ac + 1e-15 * t) * kHolgura;
  // Everything past the hit point's error a coordinate D and the bound L of
  // |X_k - origen_k|: a larger D or L makes s smaller and umbral larger, in
  // floating point too (each step is a sum, a product by a positive factor,
  // a quotient or a largest of, all monotone), so bounds above those give no
  // yes the exact ones would not.
  const auto sinPaso = [&](const double D[3], const double L[3]) {
    double errU = 0.0, errV = 0.0, errH = 0.0, dn = 0.0;
    for (int k = 0; k < 3; ++k) {
      errU += D[k] * std::fabs(eu[k]);
      errV += D[k] * std::fabs(ev[k]);
      errH += D[k] * std::fabs(n[k]);
      dn += std::fabs(d[k] * n[k]);
    }
    // claramenteFuera's own products of the point's offsets from origen.
    double offset = 0.0;
    for (int k = 0; k < 3; ++k) offset += L[k] + D[k];
    const double redondeo = 1e-15 * (offset + std::max(std::fabs(uLo), std::fabs(uHi)) +
                                     std::max(std::fabs(vLo), std::fabs(vHi)));
    errU = errU * kHolgura + redondeo;
    errV = errV * kHolgura + redondeo;
    const double gMax = std::max(std::fabs(gLo), std::fabs(gHi)) + e1;
    const double h = (gMax * 4e-16 * dn / ac + errH) * kHolgura + redondeo;
    const double uLoE = uLo - errU, uHiE = uHi + errU, vLoE = vLo - errV, vHiE = vHi + errV;
    const double s = std::max({double(uMin) - uHiE, uLoE - double(uMax), double(vMin) - vHiE, vLoE - double(vMax)});
    const double dMax = std::max(std::fabs(uLoE), std::fabs(uHiE)) + std::max(std::fabs(vLoE), std::fabs(vHiE)) + h +
                        std::max({std::fabs(uMin), std::fabs(uMax), std::fabs(vMin), std::fabs(vMax)});
    const double alturas = alturaContorno + h + 1e-6 * dMax;
    const double umbral = std::max(1e-6, 120.0 * lineas[0]->nPuntos * alturas + 1e-5 * dMax);
    return s * (1.0 - 1e-9) - 1e-12 >= umbral * (1.0 + 1e-9) + 1e-12;
  };
  // The hit point's error a coordinate from |X_k| (xMax).
  const auto error = [&](int k, double xMax) {
    return (std::fabs(d[k]) * (et + kSimple * t) + kSimple * xMax) / (1.0 - 2.0 * kSimple) * kHolgura + 1e-300;
  };
  double D[3], L[3];
  // First from plain bounds: X_k - origen_k is q_k - (g / c) d_k, whose
  // range below (rango of e_k - (d_k / c) n) lies within kHolgura (1 +
  // 1e-11) of sum |w_m| qa_m, at most qa_k + |d_k| / |c| sum |n_m| qa_m; a
  // part in 1e9 more covers the rounding of these sums.  Most bundles asked
  // are told here.
  double sn = 0.0;
  for (int k = 0; k < 3; ++k) sn += std::fabs(n[k]) * qa[k];
  for (int k = 0; k < 3; ++k) {
    L[k] = (qa[k] + std::fabs(d[k]) / ac * sn) * kHolgura * (1.0 + 1e-9);
    D[k] = error(k, (std::fabs(o[k]) + L[k]) * kHolgura * (1.0 + 1e-9));
  }
  if (sinPaso(D, L)) return true;
  // |X_k| and the hit point's error a coordinate from X's ranges.
  for (int k = 0; k < 3; ++k) {
    double w[3];
    const double f = d[k] / c;
    for (int m = 0; m < 3; ++m) w[m] = (m == k ? 1.0 : 0.0) - f * n[m];
    double lo, hi;
    rango(w, lo, hi);
    L[k] = std::max(std::fabs(lo), std::fabs(hi));
    D[k] = error(k, std::max(std::fabs(o[k] + lo), std::fabs(o[k] + hi)) * kHolgura);
  }
  return sinPaso(D, L);
}

bool PoliArea::cercaEnDireccion(const Vector3& d) const {
  // As intersectarRayo takes the ray: a direction that is not unit stops it.
  // Otherwise distancia is -d0 / c with d0 >= kDelante; while -c < 1 - 2^-20
  // the quotient lies above d0 (1 + 2^-20) before rounding and above d0 after
  // it, so it cannot fall to 1e-10: the ray goes on to its hit point.
  const double tol = tolerancia();
  const double l = d.modulo();
  if (!(l > 1.0 - tol && l < 1.0 + tol)) return false;
  return -normal.escalar(d) < 1.0 - 1.0 / 1048576.0;
}

void PoliArea::alturaImpacto(const double desdeMin[3], const double desdeMax[3], const double hastaMin[3],
                             const double hastaMax[3], double error[3], double& altura, double alturaEje[3]) {
  // A ray from p along d (|d| within 1 +- 0.01) as intersectarRayo takes it,
  // q = p - origen, g = q . n and c = n . d exact, X its hit point:
  //  - d0 is g off by at most 2^-24 sum |q_k| |n_k| (the difference rounded
  //    to single precision; the products are exact, the sums add a few parts
  //    in 2^53); the computed c is off by 3 parts in 2^53 of sum |n_k d_k|;
  //  - the computed distance t' is -d0 / c rounded, so t' c = -d0 (1 + 2^-53);
  //  - X_k is p_k + d_k t' rounded twice to single precision (the product,
  //    then the sum), each rounding in double before it: X_k lies within
  //    E_k <= 2^-24 (1 + 2^-27) (|d_k| t' + |X_k| (1 + 2^-23)) of p_k + d_k t'
  //    (and a subnormal float's absolute rounding more);
  //  - claramenteFuera's h is |(X - origen) . n| computed in double, off by a
  //    few parts in 2^53 of sum |X_k - origen_k| |n_k|; exactly, (X - origen)
  //    . n = g + t' c + (c_exact - c) t' + E . n = (g - d0) - d0 2^-53 +
  //    (c_exact - c) t' + E . n.
  // With S_k the spread of the two boxes on axis k (it bounds |q_k| and
  // |X_k - p_k|, origen and X lying in the second box), A_k the largest
  // |coordinate| there and |n_k| <= 1 + 1e-6: t' |d| <= |X - p| + |E|, so
  // t' <= (|S| + 6e-8 sum A_k) / 0.98 (2^-24 (1 + 2^-27) (1 + 2^-23) is
  // below 6e-8, and 0.99 less 6e-8 sum |d_k| above 0.98); and
  // h <= 6e-8 (sum (S_k + A_k) + 1.0101 t') + 1e-14 (sum S_k + t'), sum
  // |n_k d_k| being at most 1.0101; 1e-38 more covers the subnormals.
  // Every bound below is rounded up by far more than its own rounding.
  double S[3], A[3], cuadrado = 0.0, sumaS = 0.0, sumaA = 0.0;
  for (int k = 0; k < 3; ++k) {
    S[k] = std::max({hastaMax[k] - desdeMin[k], desdeMax[k] - hastaMin[k], 0.0});
    A[k] = std::max(std::fabs(hastaMin[k]), std::fabs(hastaMax[k]));
    cuadrado += S[k] * S[k];
    sumaS += S[k];
    sumaA += A[k];
  }
  constexpr double kSimple = 6e-8;
  const double t = (std::sqrt(cuadrado) * (1.0 + 1e-12) + kSimple * sumaA + 1e-38) / 0.98;
  for (int k = 0; k < 3; ++k) error[k] = (kSimple * (1.01 * t + A[k]) + 1e-38) * (1.0 + 1e-9);
  altura = (kSimple * (1.000001 * (sumaS + sumaA) + 1.0101 * t) + 1e-14 * (sumaS + t) + 1e-38) * (1.0 + 1e-9);
  // A normal along axis k alone: c and the products are exact, so n_k (p_k
  // + d_k t' - origen_k) = g + t' c = (g - d0) - d0 2^-53, at most 6e-8 S_k
  // |n_k|.  The sum p_k + a_k that X_k rounds (a_k, d_k t' in single
  // precision) then lies within y = 6e-8 (S_k + 1.01 t') + 2^-53 A_k (1.01)
  // of origen_k, a float: the float nearest to it is no farther from it
  // than origen_k, so |X_k - origen_k| <= 2 y, whatever the size of X_k;
  // and h is that times |n_k| <= 1 + 1e-6, with claramenteFuera's rounding.
  for (int k = 0; k < 3; ++k)
    alturaEje[k] = (2.0 * (kSimple * (S[k] + 1.01 * t) + 2e-16 * A[k]) * 1.00001 + 1e-38) * (1.0 + 1e-9);
}

bool PoliArea::cercania(Cercania& c) const {
  // claramenteFuera says outside unless s < 1e-6 or s < 120 n alturas + 1e-5
  // d.  Past the rectangle by s >= 0, |u| and |v| are at most R + s (R its
  // largest |bound|), so d <= 3 R + 2 s + h and, with h <= H and
  // K = 120 n 1e-6 + 1e-5, s (1 - 2 K) < 120 n (alturaContorno + H) +
  // K (3 R + H).  So a point it does not put outside has u in uMin - s' ..
  // uMax + s' and v in vMin - s' .. vMax + s', s' = 1e-6 + S0 + S1 H, and
  // its height in -H .. H; a part in 1e9 of the sizes covers the rounding
  // of claramenteFuera's own sums and of these.
  if (!cajaLista || nLineas < 1 || !lineas[0]) return false;
  const double n = lineas[0]->nPuntos;
  const double K = 120.0 * n * 1e-6 + 1e-5;
  if (!(K <= 0.25)) return false;
  const double R = std::max({std::fabs(double(uMin)), std::fabs(double(uMax)), std::fabs(double(vMin)),
                             std::fabs(double(vMax))});
  const double S0 = (1e-6 + (120.0 * n * alturaContorno + 3.0 * K * R) / (1.0 - 2.0 * K)) * (1.0 + 1e-9) + 1e-9 * (R + 1.0);
  const double S1 = (120.0 * n + K) / (1.0 - 2.0 * K) * (1.0 + 1e-9);
  // Those are the point's coordinates w = F (X - origen) along the rows of F
  // (ejeU, ejeV, normal), which are unit and square to each other but for
  // their single-precision rounding: F F^T = I + G, with the largest row sum
  // of |G| eta.  So X - origen = F^T w - F^T G (I + G)^-1 w, off F^T w by at
  // most the largest column sum of |F| times eta / (1 - eta) times the
  // largest |w_j|, at most R + s' + H.
  const double F[3][3] = {{ejeU.x, ejeU.y, ejeU.z}, {ejeV.x, ejeV.y, ejeV.z}, {normal.x, normal.y, normal.z}};
  double eta = 0.0, columna = 0.0;
  for (int i = 0; i < 3; ++i) {
    double fila = 0.0;
    for (int j = 0; j < 3; ++j) {
      const double g = F[i][0] * F[j][0] + F[i][1] * F[j][1] + F[i][2] * F[j][2] - (i == j ? 1.0 : 0.0);
      fila += std::fabs(g);
    }
    eta = std::max(eta, fila + 1e-15);
    columna = std::max(columna, std::fabs(F[0][i]) + std::fabs(F[1][i]) + std::fabs(F[2][i]));
  }
  if (!(eta <= 1e-3)) return false;
  const double rho = columna * eta / (1.0 - eta) * (1.0 + 1e-9);
  const double o[3] = {origen.x, origen.y, origen.z};
  for (int k = 0; k < 3; ++k) {
    // F^T w over the rectangle, and what the widening adds to it: s' on u
    // and v, H on the height.
    const double a = F[0][k] * uMin, b = F[0][k] * uMax, e = F[1][k] * vMin, f = F[1][k] * vMax;
    c.minimo[k] = o[k] + std::min(a, b) + std::min(e, f);
    c.maximo[k] = o[k] + std::max(a, b) + std::max(e, f);
    const double plano = std::fabs(F[0][k]) + std::fabs(F[1][k]);
    c.fijo[k] = (S0 * plano + rho * (R + S0)) * (1.0 + 1e-9) + 1e-9 * (std::fabs(o[k]) + R + S0 + 1.0);
    c.porAltura[k] = (S1 * plano + std::fabs(F[2][k]) + rho * (S1 + 1.0)) * (1.0 + 1e-6);
  }
  return true;
}

bool PoliArea::cajaImpactos(double minimo[3], double maximo[3]) const {
  if (!cajaLista) return false;
  for (int k = 0; k < 3; ++k) {
    minimo[k] = cajaMin[k];
    maximo[k] = cajaMax[k];
  }
  return true;
}

void PoliArea::dividirCeldas(double nCeldas, int& nu, int& nv) const {
  const double du = double(uMax) - uMin;
  const double dv = double(vMax) - vMin;
  const double s = std::sqrt(nCeldas / (du * dv));
  nu = int(s * du + 0.5);
  if (nu < 1) {
    nu = 1;
    nv = int(nCeldas);
    return;
  }
  nv = int(s * dv + 0.5);
  if (nv < 1) {
    nv = 1;
    nu = int(nCeldas);
  }
}

Point3 PoliArea::centroCelda(int i, int ni, int j, int nj) const {
  const double du = double(uMax) - uMin;
  const double dv = double(vMax) - vMin;
  const double a = (2.0 * j + 1.0) / (2.0 * nj) * du;
  const double b = (2.0 * i + 1.0) / (2.0 * ni) * dv;
  return origen + (ejeU * a + ejeV * b);
}

std::unique_ptr<Point3> PoliArea::puntoCelda(int i, int ni, int j, int nj) const {
  return std::make_unique<Point3>(centroCelda(i, ni, j, nj));
}

bool PoliArea::puntoCeldaDentro(Point3& punto, int i, int ni, int j, int nj) const {
  punto = centroCelda(i, ni, j, nj);
  return contienePunto(punto);
}

double PoliArea::dameArea() const {
  if (!(nLineas > 0 && lineas[0] != nullptr)) pararGeometria("Error geométrico: polígono sin contorno");
  const double a0 = lineas[0]->dameArea(normal);
  if (!(a0 > 0)) pararGeometria("Error geométrico: polígono de área nula");
  double a = a0;
  for (int i = 1; i < nLineas; ++i) {
    if (lineas[i] == nullptr) pararGeometria("Error geométrico: polígono sin contorno");
    a -= std::fabs(lineas[i]->dameArea(normal));
  }
  return a;
}

double PoliArea::damePerimetro() const {
  if (!(nLineas > 0 && lineas[0] != nullptr)) pararGeometria("Error geométrico: polígono sin contorno");
  const double l0 = lineas[0]->dameLongitud();
  if (!(l0 > 0)) pararGeometria("Error geométrico: polígono de perímetro nulo");
  double l = l0;
  for (int i = 1; i < nLineas; ++i) {
    if (lineas[i] == nullptr) pararGeometria("Error geométrico: polígono sin contorno");
    l += lineas[i]->dameLongitud();
  }
  return l;
}

void PoliArea::dameCentro(Point3& centro) const {
  // The mean of the first four outline points (the outlines asked are
  // windows); a shorter outline gives the mean of the points it has.
  const auto& p = lineas.at(0)->puntos;
  const std::size_t n = p.size() < 4 ? p.size() : 4;
  double x = 0, y = 0, z = 0;
  for (std::size_t i = 0; i < n; ++i) {
    x += p[i]->x;
    y += p[i]->y;
    z += p[i]->z;
  }
  if (n > 0) centro.poner(float(x / n), float(y / n), float(z / n));
}

PLinea* PoliArea::dameLinea(int i) const { return lineas[std::size_t(i)].get(); }

} // namespace motor
