#pragma once
// A surface of the engine: the geometric questions that the solar and
// radiation code asks of it.  The defaults answer nothing; every concrete
// surface gives at least its area.
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/geometry/Point3.h"
#include "engine/geometry/Rayo.h"
#include "engine/geometry/Vector3.h"

namespace motor {

class PLinea;
class PropRad;

class Superficie {
 public:
  // The surface's radiative properties, attached (not owned) by its owner.
  PropRad* propiedades = nullptr;

  Superficie() { cajasCambiadas(); }
  Superficie(const Superficie&) = delete;
  Superficie& operator=(const Superficie&) = delete;
  virtual ~Superficie() { cajasCambiadas(); }

  // A count that moves whenever a surface is made or destroyed or the box
  // it gives (cajaImpactos), its plane (planoDelantero) or an area's near box
  // (PoliArea::cercania) changes, in any run of the process: what is
  // built over the boxes of many surfaces is still right while the count
  // and the surfaces are those it was built with.
  static std::uint64_t generacionCajas() { return generacion_.load(std::memory_order_relaxed); }

  virtual bool intersectarRayo(const Rayo&, Point3&, double&) const { return false; }
  // A ray from a point p with (p - origen).escalar(normal) < kDelante gets
  // false from intersectarRayo, which then does nothing else (stops
  // nowhere).  True when the surface has such a plane; it moves only with a
  // change that generacionCajas counts.
  static constexpr double kDelante = 1e-10;
  virtual bool planoDelantero(Point3& origen, Vector3& normal) const {
    (void)origen;
    (void)normal;
    return false;
  }
  // False only when every ray along d gets false from intersectarRayo, which
  // then does nothing else.  Depends on d and the surface's normal
  // (dameNormal) alone.
  virtual bool alcanzableEnDireccion(const Vector3& d) const {
    (void)d;
    return true;
  }
  // True only when every ray along d from a point of the box (in world
  // coordinates) gets false from intersectarRayo, which then does nothing
  // else; false when the surface cannot tell.  A surface that answers its
  // rays otherwise than its kind says answers false here too.
  virtual bool sinImpactoDesde(const double minimo[3], const double maximo[3], const Vector3& d) const {
    (void)minimo;
    (void)maximo;
    (void)d;
    return false;
  }
  // A box that holds every hit point intersectarRayo can report, in world
  // coordinates; false when the surface knows none (every ray must be tried).
  virtual bool cajaImpactos(double minimo[3], double maximo[3]) const {
    (void)minimo;
    (void)maximo;
    return false;
  }
  virtual bool inicializar() { return false; }
  virtual void aGlobal(Vector3&, const Vector3&) const {}
  virtual void dameNormal(Vector3&) const {}
  virtual std::unique_ptr<Vector3> aGlobalNuevo(const Vector3&) const { return nullptr; }
  virtual std::unique_ptr<Vector3> dameNormalNueva() const { return nullptr; }
  virtual std::unique_ptr<Point3> puntoCelda(int, int, int, int) const { return nullptr; }
  virtual void dividirCeldas(double, int&, int&) const {}
  virtual bool puntoCeldaDentro(Point3&, int, int, int, int) const { return false; }
  virtual double dameArea() const = 0;
  virtual void dameCentro(Point3&) const {}
  virtual PLinea* dameLinea(int) const { return nullptr; }

 protected:
  static void cajasCambiadas() { generacion_.fetch_add(1, std::memory_order_relaxed); }

 private:
  static inline std::atomic<std::uint64_t> generacion_{0};
};

} // namespace motor
