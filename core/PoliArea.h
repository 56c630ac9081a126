#pragma once
// A planar area made of rings: ring 0 is the outline, further rings are
// holes.  The area does not own its rings.  Before any query the plane and
// its frame are built with preparar or calcularPlano: the normal is oriented
// so that the outline's area is positive, the x axis runs from the outline's
// first point to its second, and the y axis is normal x x axis.
#include "core/PLinea.h"
#include "core/Superficie.h"

#include <vector>

class PoliArea : public Superficie {
 public:
  // A point closer than this to an edge of the outline or of a hole counts as
  // on that edge for the containment tests (contienePunto and the ray hit).
  static constexpr double TOLERANCIA_BORDE = 0.001;

  explicit PoliArea(int anillos);

  int dameNumeroAnillos() const { return static_cast<int>(anillos_.size()); }
  void ponAnillo(int i, PLinea* anillo) { anillos_[i] = anillo; }
  PLinea* dameAnillo(int i) const { return anillos_[i]; }

  int intersectar(const Rayo& rayo, Point3& punto, double& t) const override;
  int calcularPlano() override;
  Point3 transformarAGlobal(const Vector3& local) const override;
  Vector3 dameNormal() const override { return normal_; }
  void dameRejilla(double densidad, int& columnas, int& filas) const override;
  std::optional<Point3> damePuntoRejilla(int fila, int filas, int columna, int columnas) const override;
  // Outline minus holes; 0 when the outline's area is not positive.
  double dameArea() const override;
  // Mean of the outline's first four points (of all of them when it has fewer).
  Point3 dameCentro() const override;

  // As calcularPlano, but more forgiving: when the last point lies on the
  // line of the first edge the points before it are tried in turn.
  virtual int preparar();

  // 1 when p lies on the area: inside the outline or on its border, and not
  // strictly inside a hole.
  int contienePunto(const Point3& p) const;
  // The same; with estricto a point on the outline's border is outside.
  int contienePuntoEstricto(const Point3& p, bool estricto) const;
  // The outline's location codes with the area's normal (PLinea::localizar
  // and friends); an area without an outline gives FUERA.
  int localizarPunto(const Point3& p, int& lado) const;
  int localizarPuntoSimple(const Point3& p) const;
  int localizarPuntoBorde(const Point3& p, int& lado) const;
  int seCorta() const;
  // Where the ray meets the plane from its front (no test of the inside).
  std::optional<Point3> intersectarRecta(const Rayo& rayo, double& t) const;

  const Point3& dameOrigen() const { return origen_; }
  const Vector3& dameEjeX() const { return ejeX_; }
  const Vector3& dameEjeY() const { return ejeY_; }
  float dameUMin() const { return uMin_; }
  float dameVMin() const { return vMin_; }
  float dameUMax() const { return uMax_; }
  float dameVMax() const { return vMax_; }

 private:
  // Location against ring r with the area's normal; an on-edge hit farther
  // than TOLERANCIA_BORDE from the edge is settled by the angle sum.
  int localizarContenido(const PLinea& anillo, const Point3& p) const;
  bool contornoUtil() const;
  int terminarPlano();

  std::vector<PLinea*> anillos_;
  Point3 origen_;
  Vector3 normal_;
  Vector3 ejeX_;
  Vector3 ejeY_;
  float uMin_ = 0, vMin_ = 0, uMax_ = 0, vMax_ = 0;
};
