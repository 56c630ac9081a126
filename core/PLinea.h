#pragma once
// A ring of points: the outline type of polygon areas.  The closing edge from
// the last point to the first is implicit.  The ring has a fixed number of
// point entries, empty at construction; it owns the points put into them.
#include "core/Point3.h"
#include "core/Vector3.h"

#include <memory>
#include <vector>

class PLinea {
 public:
  // Location codes of a point against the ring.
  static constexpr int FUERA = 0;
  static constexpr int DENTRO = 1;
  static constexpr int EN_VERTICE = 2;
  static constexpr int EN_LADO = 3;

  explicit PLinea(int n);

  int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
  // Entry i (null while empty).
  const Point3* punto(int i) const { return puntos_[i].get(); }
  Point3* punto(int i) { return puntos_[i].get(); }
  void ponPunto(int i, const Point3& p) { puntos_[i] = std::make_unique<Point3>(p); }
  // True when every entry holds a point.
  bool completo() const;

  // Location of p seen along the normal n: FUERA, DENTRO, EN_VERTICE or
  // EN_LADO.  A point counts as on an edge when the directions to the edge's
  // ends are more than about 162.5 degrees apart; that tolerance grows with
  // the edge (it serves the pick of an edge with the pointer).
  int localizar(const Point3& p, const Vector3& n) const;
  // The same; on EN_LADO the edge index is written (edge i runs from point i
  // to point i+1, the last one back to point 0).
  int localizarConLado(const Point3& p, const Vector3& n, int& lado) const;
  // Without the on-edge test: FUERA, DENTRO or EN_VERTICE.
  int localizarSinLado(const Point3& p, const Vector3& n) const;
  // Plan test for editors: an EN_LADO of localizar is confirmed against the
  // edges' lines in plan with the pick tolerances (0.75 beside a slanted
  // edge, 1 beside a near-vertical one); a rejected hit gives FUERA and -1.
  int localizarLado(const Point3& p, const Vector3& n, int& lado) const;

  // 1 when two edges cross or touch, else 0 (also for fewer than 3 points).
  int seCorta() const;

  // Signed area of the ring seen along n: positive when the ring runs
  // counter-clockwise seen from the tip of n.  0 for fewer than 3 points.
  double dameArea(const Vector3& n) const;

  // Distance from p to the segment of edge i.
  double distanciaALado(const Point3& p, int lado) const;

  // Every coordinate differs by less than 1e-10.
  static bool mismoPunto(const Space3& a, const Space3& b);

 private:
  int localizarInterno(const Point3& p, const Vector3& n, bool probarLado, int* lado) const;
  const Point3& p(int i) const { return *puntos_[i]; }

  std::vector<std::unique_ptr<Point3>> puntos_;
};
