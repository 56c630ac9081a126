#pragma once
// A planar surface that rays hit and that can be sampled on a grid.
#include "core/Point3.h"
#include "core/Rayo.h"
#include "core/Vector3.h"

#include <optional>

class Superficie {
 public:
  virtual ~Superficie() = default;

  // 1 and the hit point (and the ray parameter t) when the ray meets the
  // surface from its front; else 0.
  virtual int intersectar(const Rayo& rayo, Point3& punto, double& t) const = 0;
  // Builds the plane and the local frame; 1 on success, 0 when the outline
  // gives no plane.
  virtual int calcularPlano() = 0;
  // u * x axis + v * y axis + w * normal of a local vector (u, v, w).
  virtual Point3 transformarAGlobal(const Vector3& local) const = 0;
  virtual Vector3 dameNormal() const = 0;
  // Grid of sample points for a density in points per square metre: columns
  // run along the local x axis, rows along the local y axis.
  virtual void dameRejilla(double densidad, int& columnas, int& filas) const = 0;
  // Centre of grid cell (fila, columna), when it lies on the surface.
  virtual std::optional<Point3> damePuntoRejilla(int fila, int filas, int columna, int columnas) const = 0;
  // Area in square metres.
  virtual double dameArea() const = 0;
  virtual Point3 dameCentro() const = 0;
};
