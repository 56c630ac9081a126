#pragma once
// The point list of an element (space, floor, wall, window, shade): its 3D
// points in order, the normal of their plane, the orientation text, and the
// integer copy in millimetres for the Boolean operations of outlines.
#include "core/AreaEntera.h"
#include "core/Point3.h"
#include "core/Vector3.h"

#include <optional>
#include <string>
#include <vector>

namespace plataforma {
class Lienzo;
}

class Coordenadas {
 public:
  Coordenadas() = default;

  int dameNumeroPuntos() const { return static_cast<int>(puntos_.size()); }
  // Discards all points and creates n points at (0, 0, 0).
  void redimensionar(int n);
  void ponPunto(int i, float x, float y, float z) { puntos_[i] = Point3(x, y, z); }
  float dameX(int i) const { return puntos_[i].x; }
  float dameY(int i) const { return puntos_[i].y; }
  float dameZ(int i) const { return puntos_[i].z; }
  void damePunto(int i, float& x, float& y, float& z) const;
  const std::vector<Point3>& damePuntos() const { return puntos_; }

  // Area (m2) of the points' plane polygon; stores the plane's normal.
  double dameArea();
  // Computes and stores the normal as dameArea does, and returns it.
  const Vector3& crearPoliArea();
  // The stored normal (none before dameArea or crearPoliArea).
  const std::optional<Vector3>& dameNormal() const { return normal_; }
  // "Horizontal", or the azimuth of the stored normal in degrees from north
  // (+y) clockwise, with one decimal and the user's decimal separator.  With
  // no normal stored yet it is computed first.
  void dameOrientacion(std::string& texto);
  double dameZMedia() const;

  // Rebuilds the integer copy (millimetres, truncated toward zero; z left
  // out) and its area.
  void construirAreaEntera();
  const AreaEntera& dameAreaEntera() const { return areaEntera_; }
  const std::vector<PuntoEntero>& damePuntosEnteros() const { return puntosEnteros_; }
  // The intersection of this integer area with the other's; none when memory
  // ran out.  Empty when the outlines do not overlap.
  std::optional<AreaEntera> dameInclusion(const Coordenadas& otra) const;

  // The first point (index order) whose plan distance from (x, y) is at most
  // the selection radius, with its index; none and -1 when there is none.
  std::optional<Point3> buscarVertice(float x, float y, int& indice) const;
  std::optional<Point3> hayVerticeCerca(float x, float y) const;
  // Plan location of (x, y): 0 outside, 1 inside, 2 on a vertex, 3 on an
  // edge (its index written).
  int contienePunto(float x, float y, int& lado) const;
  // 1 when (x, y) lies inside or on a vertex in plan.
  int esInterior(float x, float y) const;
  // Plan location through the editors' refined edge test.
  int estaEnBorde(float x, float y) const;
  // Keeps point 0 and reverses the order of the others.
  void invertirOrden();

  // Fills the plan outline on a bitmap of the lienzo's height.
  void dibujar(plataforma::Lienzo& lienzo, int color, float origenX, float origenY, float escala) const;

 private:
  std::vector<Point3> puntos_;
  std::optional<Vector3> normal_;
  AreaEntera areaEntera_;
  std::vector<PuntoEntero> puntosEnteros_;
};
