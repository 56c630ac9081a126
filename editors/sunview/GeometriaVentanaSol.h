#pragma once
// The geometry of the window sun and shade view, without VTK: the window
// with its overhang, fins and setback reveal in the window's own frame, the
// wall piece around the opening, the clip planes of the shadow patches, the
// camera turn by the window's tilt, the stereographic projection of the sky
// chart and the chart's outlines.
//
// Window frame: x runs along the width from the glass's lower-left corner
// (seen from outside), z up the height, y along the wall's normal growing
// into the wall, so the outside lies toward negative y.  The wall face is
// y = 0 and the glass lies at y = setback.  One unit is one centimetre.
#include <array>
#include <vector>

namespace vistasol {

using Punto = std::array<double, 3>;

// Width, height, overhang A, B, D, angle (radians; pi/2 is horizontal), W,
// left fin A, B, D, H, right fin A, B, D, H, setback.
using ParametrosVentana = std::array<float, 16>;
enum IndiceParametro {
  kAnchura = 0, kAltura, kOA, kOB, kOD, kAngulo, kOW, kLA, kLB, kLD, kLH, kRA, kRB, kRD, kRH, kRetranqueo
};

// The smallest setback: a glass flush with the wall still has reveal faces.
inline constexpr float kRetranqueoMinimo = 0.01f;

struct Dispositivos {
  int hayVoladizo = 1;
  int hayAletaIzquierda = 1;
  int hayAletaDerecha = 1;
  int hayRetranqueo = 1;
  bool alguno() const { return hayVoladizo || hayAletaIzquierda || hayAletaDerecha || hayRetranqueo; }
};

// Clears the switch of each device whose size is exactly 0 (overhang depth,
// left fin height, right fin depth, setback; a switch is never set back to
// 1), and puts the smallest setback in place of a zero one.
void tomarDispositivos(ParametrosVentana& p, Dispositivos& d);

// Nine quadrilaterals of four corners: glass, overhang, left fin, right fin,
// opening in the wall face, reveal left, top, right and bottom.
using Esquinas = std::array<Punto, 36>;
enum Cuadrilatero { kVidrio = 0, kVoladizo, kAletaIzquierda, kAletaDerecha, kHueco,
                    kRevesIzquierdo, kRevesSuperior, kRevesDerecho, kRevesInferior };
Esquinas calcularEsquinas(const ParametrosVentana& p);
inline const Punto* cuadrilatero(const Esquinas& e, int c) { return &e[4 * c]; }

// The piece of wall drawn around the opening: wide enough for every device
// and a quarter of the window's width beyond, down to a quarter of its height
// below the lower fin (never above the sill).
struct PiezaMuro {
  double xMin = 0, xMax = 0, zMin = 0, zMax = 0;
  // Q0..Q15: the wall face's corners, then the inner face's.
  std::array<Punto, 16> puntos{};
};
PiezaMuro calcularPiezaMuro(const ParametrosVentana& p, const Dispositivos& d);

// A clip plane keeps the side its normal points to.
struct PlanoCorte {
  Punto origen{};
  Punto normal{};
};
// z > H, x < 0, x > xMin, z < 0, z > zMin, x > W, x < xMax, z < zMax.
enum IndicePlano { kEncima = 0, kIzquierda, kDesdeXMin, kDebajo, kDesdeZMin, kDerecha, kHastaXMax, kHastaZMax };
std::array<PlanoCorte, 8> calcularPlanos(const ParametrosVentana& p, const PiezaMuro& m);

// The 36 points of the three meshes: glass, overhang, right fin, left fin,
// opening, then the wall piece's 16.
std::array<Punto, 36> puntosMalla(const Esquinas& e, const PiezaMuro& m);
using Cara = std::array<int, 4>;
struct Caras {
  std::vector<Cara> dispositivos;
  std::vector<Cara> vidrio;
  std::vector<Cara> muro;
};
Caras carasMalla(const Dispositivos& d);

// The black outline of the reference plane of a tilted window (nz != 0).
std::array<Punto, 4> contornoInclinado(const PiezaMuro& m, double retranqueo, const std::array<float, 3>& normal);

// One turn of the camera about its focal point (degrees) or a new view-up.
struct PasoCamara {
  enum Tipo { Elevacion, Azimut, VistaArriba } tipo;
  double a = 0, b = 0, c = 0;
};
// The turns that bring the saved camera to the window's oblique view, by its
// tilt; nz is taken as 0 within 1e-7.
std::vector<PasoCamara> pasosCamara(std::array<float, 3> normal);

// --- The sky chart -----------------------------------------------------------------------

inline constexpr double kRadioCarta = 1000.0;
inline constexpr int kPuntosPorLado = 20;
inline constexpr int kPuntosRegion = 4 * kPuntosPorLado;
using Contorno = std::array<Punto, kPuntosRegion>;

// The eye of the chart: the glass's centre.
inline Punto ojo(const ParametrosVentana& p) {
  return {p[kAnchura] / 2.0, double(p[kRetranqueo]), p[kAltura] / 2.0};
}

// Polar stereographic projection of the direction from the eye to P onto
// the chart of radius R, the normal as pole: r = R tan(theta / 2).  With
// alBorde, points on or behind the glass plane go to the rim.
Punto proyectar(const Punto& ojo, double radio, const Punto& p, bool alBorde);

// Twenty points from A toward B (B left out) that the edge shows at equal
// angles from the eye.  A and B must differ from each other and from the eye.
std::array<Punto, kPuntosPorLado> dividirArista(const Punto& ojo, const Punto& a, const Punto& b);

// A quadrilateral of the corner list on the chart: its four edges sampled at
// equal angles and projected.
Contorno proyectarCuadrilatero(const Punto& ojo, double radio, const Punto* esquinas);

// The ground (the disc below the horizon) and the rim of the chart.
Contorno calcularSuelo(const ParametrosVentana& p, double radio, const std::array<float, 3>& normal);
Contorno calcularContorno(const ParametrosVentana& p, double radio);

} // namespace vistasol
