#pragma once
// The geometry of the sun's shadows on the building, on plain points (no
// drawing): which faces the light turns away from, the shadow of an outline
// on a plane area along the light (the ground), and the shadow one element
// casts on the plane of another, cut to the receiver's front.  The light's
// direction is the way the light travels, from the sun to the building (its
// z is negative for a sun above the horizon); it need not be of unit length.
//
// The tolerances below are the ones the shadows have always been drawn
// with; the clip to a receiver's front weighs a point by the cosine of the
// angle between its offset from the receiver's first point and the
// receiver's normal, so its thresholds are cosines, not distances.
#include <array>
#include <optional>
#include <vector>

class PoliArea;

namespace sombras {

using Vector = std::array<double, 3>;
using Contorno = std::vector<Vector>;

// A face is turned away from the light when normal · light is this or more
// (a face the light runs along counts as turned away).
inline constexpr double kCaraOculta = -0.001;
// The light runs parallel to a plane when |normal · light| is below this.
inline constexpr double kParalela = 1e-5;
// A projected vertex this far out (any coordinate) casts nothing.
inline constexpr double kLejos = 100000;
// The light grazes a receiver when |normal · unit light| is below this.
inline constexpr double kRasante = 0.01;
// The clip to a receiver's front: a vertex in front (1e-5 or more), on the
// plane (within 1e-5) kept when its previous neighbour is in front by 1e-4
// or its next one by 1e-3, an edge that crosses when its end is in front by
// more than 1e-4; a caster casts only with a vertex in front by more than
// 0.01.
inline constexpr double kDelante = 1e-5;
inline constexpr double kVecinoAnterior = 1e-4;
inline constexpr double kVecinoSiguiente = 1e-3;
inline constexpr double kCruce = 1e-4;
inline constexpr double kEmisorDelante = 0.01;
// Shadows on a receiver are lifted this far off its face.
inline constexpr double kSeparacion = 0.01;

double escalar(const Vector& a, const Vector& b);
Vector vectorial(const Vector& a, const Vector& b);
Vector resta(const Vector& a, const Vector& b);

// The unit normal of an outline by the order of its points (right-hand
// rule, Newell's method); zero for an outline with no area.
Vector normal(const Contorno& contorno);

// The face of the normal is turned away from the light.
bool caraOculta(const Vector& normal, const Vector& luz);

// The outline's shadow on the area's plane (its plane made): each vertex
// moved along the light to where it meets the plane from the plane's front.
// None when the light runs parallel to the plane, when any vertex has no
// hit (on or behind the plane, or the light going away from it), when a
// hit lies kLejos or farther out, or for fewer than 3 vertices.
std::optional<Contorno> sombraSobreArea(const Contorno& contorno, const PoliArea& area, const Vector& luz);

// The shadow the caster casts on the plane of the receiver (through its
// first point, of its unit normal): the caster cut to the receiver's front,
// moved along the light onto the plane and lifted kSeparacion off it.  None
// when the light grazes the receiver, no vertex of the caster is in front,
// or fewer than 3 points are left.
std::optional<Contorno> sombraSobrePlano(const Vector& origen, const Vector& normal, const Contorno& emisor,
                                         const Vector& luz);

// A plane by one of its points and the normal whose side it keeps.
struct Plano {
  Vector origen;
  Vector normal;
};

// The three planes of a triangle's edges (q0-q1, q1-q2, q2-q0), each
// through a point of its edge and facing into the triangle, for a triangle
// lying on a face of the normal.
std::array<Plano, 3> planosTriangulo(const Vector& q0, const Vector& q1, const Vector& q2, const Vector& normal);

}  // namespace sombras
