#pragma once
// Where the preview of a wall or roof dialog puts its camera: in front of
// the element, 2 m out along its normal, looking at the mean of its
// vertices.  The two dialogs differ in the normal's length and in the
// view-up they choose; the finishing steps (view angle, reset to the
// actors, zoom) are the panel's.
#include <array>
#include <optional>
#include <vector>

using Punto3d = std::array<double, 3>;

struct EncuadrePared {
  Punto3d foco;
  Punto3d posicion;
  Punto3d arriba;
};

// The element's normal from its outline: (p1 − p0) × (p2 − p0); when that
// is shorter than 1e-6 and the outline has 5 vertices or more, the last
// vertex takes the place of p2.  None when an edge or the normal has
// length 0 (a degenerate outline leaves the camera as it is).
std::optional<Punto3d> normalContorno(const std::vector<Punto3d>& puntos);

// Exterior wall: the normal of the outline, or the unit normal of the
// polygon its scene record shows when the caller has one; view-up (1, 0, 0)
// for a nearly horizontal element (n.x² + n.y² < 0.01), else (0, 0, 1).
std::optional<EncuadrePared> encuadreParedExterior(const std::vector<Punto3d>& puntos,
                                                   const std::optional<Punto3d>& normalMostrada);
// Roof element: the unit normal of the outline; view-up (0, 1, 0) when
// |n.z| > 0.99999, else (0, 0, 1).
std::optional<EncuadrePared> encuadreMuroCubierta(const std::vector<Punto3d>& puntos);
