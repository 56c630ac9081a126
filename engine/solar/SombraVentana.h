#pragma once
// Sunlit fraction of a window under its own shading devices: the reveals of
// its setback, an overhang and a fin at each side.  Each device is projected
// onto the window plane along the sun's rays and its shadow is subtracted
// from the lit part of the window; the fraction is the lit area left over
// the window's area.
//
// Window frame: x along the width (positive to the right seen from outside),
// y up the height, z along the outward normal; the window occupies
// [-W/2, W/2] x [-H/2, H/2] in the plane z = 0 and the wall face is the plane
// z = D (the setback depth).  Lengths in metres, angles in degrees.
#include <array>
#include <vector>

namespace motor {

// Shading record of a window, in this order:
//  0 W width, 1 H height, 2 setback depth D,
//  3 overhang projection, 4 overhang drop (front panel; 0 = none),
//  5 overhang height above the window top, 6 its extension beyond the left
//  edge, 7 beyond the right edge, 8 overhang angle to the wall (90 = level),
//  9 left fin projection (0 = no fin), 10 its gap from the left edge,
//  11 its extension above the window top, 12 below the window bottom,
//  13 its angle to the wall (90 = square), 14 to 18 the same for the right fin.
using RegistroSombra = std::array<float, 19>;

struct PuntoVentana {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Punto2D {
  double x = 0.0, y = 0.0;
};

// A polygon of the window plane, closed implicitly.
using Poligono2D = std::vector<Punto2D>;
// A set of polygons: outlines run counter-clockwise, holes clockwise.
using Conjunto2D = std::vector<Poligono2D>;

// The device outlines in the window frame.  The reveals' edges lie just
// outside the window's edges (0.001 m off, 0.0015 m longer at each end), so
// that no shadow edge runs along a window edge.
struct Protecciones {
  std::array<PuntoVentana, 4> derrameSuperior, derrameIzquierdo, derrameInferior, derrameDerecho;
  // Four points, or six (plate and front panel) when the overhang has a drop.
  std::vector<PuntoVentana> voladizo;
  std::array<PuntoVentana, 4> aletaIzquierda, aletaDerecha;
};

// The sunlit fraction in [0, 1] for the unit sun direction (sx, sy, sz) of the
// window frame.  A sun on or behind the window plane (sz <= 0), and a window
// of no area, give 0.
void calcularFraccionSoleada(float sx, float sy, float sz, const RegistroSombra& registro,
                             float& fraccion);

Protecciones construirProtecciones(const RegistroSombra& registro);

// Where the sun ray through each point meets the window plane.
Poligono2D proyectarSombra(const PuntoVentana* puntos, int n, float sx, float sy, float sz);

// Subtracts the shadow from the set: a shadow inside a lit polygon makes a
// hole in it; one that covers a polygon removes it.
void restarPoligono(Conjunto2D& conjunto, const Poligono2D& sombra);
// The same with the union of several shadows.
void restarPoligonos(Conjunto2D& conjunto, const std::vector<Poligono2D>& sombras);

// 1 when the point lies inside the polygon or on its border, else 0.
int puntoEnPoligono2D(const Poligono2D& poligono, const Punto2D& p);

// Net area of the set (holes subtract).
double areaConjunto(const Conjunto2D& conjunto);

} // namespace motor
