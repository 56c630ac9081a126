/*
 * Works out which part of the glass lies in shadow for one sun position. The sun vector is first
 * turned into the window's frame, and `solVisible` tells whether that direction reaches the glass
 * from the front. `calcular` then loads the source polygons and casts their corners along the ray
 * onto the wall face and the glass, leaving the results in `poligonos_` and `cuadros_`. `fraccion`
 * reads those polygons, so it needs a `calcular` that returned true with the same switches.
 */
#include "editors/sunview/SombrasVentana.h"

#include <cmath>

#include "core/Rayo.h"

namespace vistasol {

RayoSol rayoSolVentana(const std::array<float, 3>& n, double a, double b, double c) {
  const double h = std::sqrt(double(n[0]) * n[0] + double(n[1]) * n[1]);
  // The tiny values keep `l` above 0 for a horizontal pane, whose normal has no plan part to take
  // a direction from.
  const double nx = n[0] == 0 ? -1e-6 : n[0], ny = n[1] == 0 ? 1e-6 : n[1];
  const double l = std::sqrt(nx * nx + ny * ny);
  const double cx = nx / l, cy = ny / l;
  // Three zeros: an hour without sun.
  if (a == 0 && b == 0 && c == 0) c = -5;
  if (a == 0) a = 1e-4;
  if (b == 0) b = 1e-4;
  if (c == 0) c = 1e-4;
  RayoSol r;
  // Tested after the zeros were replaced: c = 0 with a or b set has become 1e-4 and counts as
  // above the horizon, while three zeros gave -5 and do not.
  r.sobreHorizonte = c >= 0;
  const int entero = int(n[2]);
  if (entero == 1 || entero == -1) {
    r.t = {-(cx * a + cy * b), c, cy * a - cx * b};
  } else {
    const double w = cx * a + cy * b;
    // For the normal (0, -1, 0) and the sun at (0, -1, 1) this gives about (0, 1, -1), light going
    // into the wall and down; normalised, about (0, 0.707, -0.707).
    r.t = {cy * a - cx * b, h * w + n[2] * c, n[2] * w - h * c};
  }
  r.t2Bruto = r.t[1];
  double m = std::sqrt(r.t[0] * r.t[0] + r.t[1] * r.t[1] + r.t[2] * r.t[2]);
  if (m < 1e-10) m = 1;
  for (double& x : r.t) x /= m;
  return r;
}

bool solVisible(const RayoSol& r) {
  return r.sobreHorizonte && r.t[0] > -0.999999 && r.t[0] < 0.999999 && r.t2Bruto >= 0;
}

void SombrasVentana::rejilla(double du, double dv, int& columnas, int& filas) {
  // At least one centimetre each way, so that glass over 32 times taller
  // than wide, or under 1 cm high, still gets a grid.
  const double a = std::max(1.0, std::floor(du)), b = std::max(1.0, std::floor(dv));
  // A glass of 120 by 100 gives int(38.4) = 38 columns and 1000 / 38 = 26 rows, 988 samples.
  columnas = std::max(1, int(a * 32 / b));
  filas = std::max(1, 1000 / columnas);
}

bool SombrasVentana::proyectarSobre(int origen, int destino, int cuadro) {
  const PoliArea& plano = poligonos_[destino].area();
  PoligonoSombra& sombra = poligonos_[cuadro];
  const Vector3 dir{float(t_[0]), float(t_[1]), float(t_[2])};
  for (int i = 0; i < 4; ++i) {
    double t = 0;
    const std::optional<Point3> p = plano.intersectarRecta(Rayo(poligonos_[origen].esquina(i), dir), t);
    // Stops at the first miss, with the shadow polygon perhaps partly rewritten and its entry in
    // `cuadros_` not filled.
    if (!p) return false;
    sombra.ponEsquina(i, *p);
  }
  sombra.recalcular();
  // The display's lists: wall face of the overhang, left fin, right fin
  // (10, 12, 14), the glass of the same (9, 11, 13), the reveal (15-18).
  static constexpr int kLista[kNumero] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, 3, 0, 4, 1, 5, 2, 6, 7, 8, 9};
  // Polygon 10 goes to display place 0 and polygon 9 to place 3; -1 marks the sources and targets,
  // which are not displayed.
  if (const int k = kLista[cuadro]; k >= 0)
    for (int i = 0; i < 4; ++i) {
      const Point3& q = sombra.esquina(i);
      cuadros_[k][i] = {q.x, q.y, q.z};
    }
  return true;
}

bool SombrasVentana::calcular(const Esquinas& e, const ParametrosVentana& p, const Dispositivos& d, const Punto& t) {
  t_ = t;
  cuadros_ = {};
  // The 36 corners are read as one run of 108 reals, so quadrilateral c starts at real 12 * c: the
  // opening, 4, at 48.
  const double* r = e[0].data();
  poligonos_[0].ponCuadrilatero(r, 12 * kVidrio);
  poligonos_[1].ponCuadrilatero(r, 12 * kHueco);
  if (d.hayVoladizo) poligonos_[2].ponCuadrilateroDesplazado(r, 12 * kVoladizo);
  if (d.hayAletaIzquierda) poligonos_[3].ponCuadrilateroDesplazado(r, 12 * kAletaIzquierda);
  if (d.hayAletaDerecha) poligonos_[4].ponCuadrilateroDesplazado(r, 12 * kAletaDerecha);
  if (d.hayRetranqueo) {
    for (int i = 0; i < 3; ++i) poligonos_[5 + i].ponCuadrilateroDesplazado(r, 12 * (kRevesIzquierdo + i));
    const float W = p[kAnchura], S = p[kRetranqueo];
    PoligonoSombra& fondo = poligonos_[8];
    fondo.ponEsquina(0, Point3(0, -0.0001f, 0));
    fondo.ponEsquina(1, Point3(W, -0.0001f, 0));
    fondo.ponEsquina(2, Point3(W, S - 0.0001f, 0));
    fondo.ponEsquina(3, Point3(0, S - 0.0001f, 0));
    fondo.recalcular();
  }
  bool ok = true;
  // After a failed cast `ok` keeps the rest from running, and their display entries keep the zeros
  // set above.
  if (d.hayVoladizo) ok = ok && proyectarSobre(2, 1, 10);
  if (d.hayAletaDerecha) ok = ok && proyectarSobre(4, 1, 14);
  if (d.hayAletaIzquierda) ok = ok && proyectarSobre(3, 1, 12);
  if (d.hayVoladizo) ok = ok && proyectarSobre(2, 0, 9);
  if (d.hayAletaIzquierda) ok = ok && proyectarSobre(3, 0, 11);
  if (d.hayAletaDerecha) ok = ok && proyectarSobre(4, 0, 13);
  if (d.hayRetranqueo)
    for (int i = 0; i < 4; ++i) ok = ok && proyectarSobre(5 + i, 0, 15 + i);
  return ok;
}

double SombrasVentana::fraccion(const Dispositivos& d) const {
  const PoliArea& vidrio = poligonos_[0].area();
  int columnas = 0, filas = 0;
  rejilla(double(vidrio.dameUMax()) - vidrio.dameUMin(), double(vidrio.dameVMax()) - vidrio.dameVMin(), columnas,
          filas);
  std::vector<const PoliArea*> sombras;
  if (d.hayVoladizo) sombras.push_back(&poligonos_[9].area());
  if (d.hayAletaIzquierda) sombras.push_back(&poligonos_[11].area());
  if (d.hayAletaDerecha) sombras.push_back(&poligonos_[13].area());
  if (d.hayRetranqueo)
    for (int i = 15; i <= 18; ++i) sombras.push_back(&poligonos_[i].area());
  int total = 0, sombreadas = 0;
  for (int i = 0; i < filas; ++i)
    for (int j = 0; j < columnas; ++j) {
      const std::optional<Point3> p = vidrio.damePuntoRejilla(i, filas, j, columnas);
      // A grid place that yields no point counts neither as shaded nor in the total.
      if (!p) continue;
      ++total;
      for (const PoliArea* s : sombras)
        if (s->contienePunto(*p)) {
          ++sombreadas;
          // One shadow is enough: a point under two overlapping shadows must count once.
          break;
        }
    }
  return total > 0 ? double(sombreadas) / total : 0.0;
}

} // namespace vistasol
