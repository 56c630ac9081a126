#pragma once
// A planar polygon area: an outline ring and optional hole rings, with the
// local frame of its plane.  Filled by its owner, initialised once, then
// read-only.  Every failed check stops the run.
#include <memory>
#include <vector>

#include "engine/geometry/PLinea.h"
#include "engine/geometry/Superficie.h"

namespace motor {

class PoliArea : public Superficie {
 public:
  // An area of nLineas rings (ring 0 the outline, the others holes), every
  // ring still missing.
  explicit PoliArea(int nLineas);

  int nLineas;
  Point3 origen;  // the outline's first point
  Vector3 normal;  // unit normal of the plane
  Vector3 ejeU;   // along the outline's first edge
  Vector3 ejeV;   // normal x ejeU
  float uMin = 0.0f, vMin = 0.0f, uMax = 0.0f, vMax = 0.0f;
  // Box round the outline, widened by a margin, set by inicializar: a ray's
  // hit on the plane outside it cannot lie inside the area.
  bool cajaLista = false;
  double cajaMin[3] = {0, 0, 0}, cajaMax[3] = {0, 0, 0};
  // The largest height of an outline point over the plane, set with the box.
  double alturaContorno = 0.0;
  std::vector<std::unique_ptr<PLinea>> lineas;

  // Creates ring i with n points (replacing any ring there) and returns it.
  PLinea& crearLinea(int i, int n);

  bool intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const override;
  bool cajaImpactos(double minimo[3], double maximo[3]) const override;
  // Its own plane: origen and normal.
  bool planoDelantero(Point3& o, Vector3& n) const override;
  // Reachable along the directions toward the plane's back (a direction
  // that is not unit is reachable: intersectarRayo stops on it).
  bool alcanzableEnDireccion(const Vector3& d) const override;
  // From the hit points' bounds and claramenteFuera's test (PoliArea.cpp).
  bool sinImpactoDesde(const double minimo[3], const double maximo[3], const Vector3& d) const override;

  // Where a reported hit point can lie (PoliArea.cpp): within minimo_k -
  // w_k .. maximo_k + w_k on each axis k, w_k = fijo_k + porAltura_k * H,
  // for a ray along a direction for which cercaEnDireccion holds and any H
  // at least the height over the plane that claramenteFuera computes for the
  // hit point (alturaImpacto bounds it).  False when it cannot tell.
  struct Cercania {
    double minimo[3], maximo[3], fijo[3], porAltura[3];
  };
  bool cercania(Cercania& c) const;
  // Whether a ray along d cannot stop in intersectarRayo (d is unit within
  // the tolerance, and not so near -normal that distancia could fall to
  // 1e-10): what cercania's bound asks of the direction.  Depends on d and
  // the normal alone.
  bool cercaEnDireccion(const Vector3& d) const;
  // For rays from points of the box desdeMin .. desdeMax along directions
  // that are unit within the tolerance, whose hit point X (as
  // intersectarRayo computes it) lies in the box hastaMin .. hastaMax, a box
  // that holds the surface's origen: error_k bounds X_k's offset from the
  // exact ray's point at the computed distance, and altura the height over
  // the plane that claramenteFuera computes for X, for any unit normal;
  // alturaEje[k] that height for a unit normal along axis k alone (its
  // other two components zero).
  static void alturaImpacto(const double desdeMin[3], const double desdeMax[3], const double hastaMin[3],
                            const double hastaMax[3], double error[3], double& altura, double alturaEje[3]);
  bool inicializar() override;
  void aGlobal(Vector3& global, const Vector3& local) const override;
  void dameNormal(Vector3& n) const override;
  std::unique_ptr<Vector3> aGlobalNuevo(const Vector3& local) const override;
  std::unique_ptr<Vector3> dameNormalNueva() const override;
  std::unique_ptr<Point3> puntoCelda(int i, int ni, int j, int nj) const override;
  void dividirCeldas(double nCeldas, int& nu, int& nv) const override;
  bool puntoCeldaDentro(Point3& punto, int i, int ni, int j, int nj) const override;
  double dameArea() const override;
  void dameCentro(Point3& centro) const override;
  PLinea* dameLinea(int i) const override;
  virtual double damePerimetro() const;

  // Inside the outline and outside every hole (a hole's border is outside).
  bool contienePunto(const Point3& p) const;
  // Whether p lies so far beyond the outline's rectangle in the plane
  // (uMin .. vMax, once initialised) that contienePunto must say outside:
  // the winding angle about the outline is all but zero there.
  bool claramenteFuera(const Point3& p) const;

 private:
  int puntosContorno_ = 0;  // the outline's points at the last set-up
  bool inicializarForma();
  Point3 centroCelda(int i, int ni, int j, int nj) const;
};

} // namespace motor
