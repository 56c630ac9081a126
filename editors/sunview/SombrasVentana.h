#pragma once
// The sun on the window, without VTK: the sun's direction in the window's
// frame, whether it shines on the glass, the casts of the devices' and the
// reveal's corners along the sun's rays onto the wall face and the glass,
// and the shaded fraction of the glass sampled on a grid.
#include <array>
#include <optional>

#include "core/Vector3.h"
#include "editors/sunview/GeometriaVentanaSol.h"
#include "editors/sunview/PoligonosVentana.h"

namespace vistasol {

// The direction the sun's light travels, in the window's frame, for a sun
// vector (a, b, c) of the positions file (c up), and the window normal.
struct RayoSol {
  Punto t{};           // unit length
  double t2Bruto = 0;  // the component along the normal before normalising
  bool sobreHorizonte = false;
};
RayoSol rayoSolVentana(const std::array<float, 3>& normal, double a, double b, double c);
// The sun shines on the window: above the horizon, from in front of the
// glass plane (t2 >= 0) and not grazing along the width.
bool solVisible(const RayoSol& r);

// A shadow quadrilateral for the display: four corners.
using Cuadro = std::array<Punto, 4>;

// The nineteen quadrilaterals of one sun position.
class SombrasVentana {
 public:
  // 0 glass, 1 opening, 2 overhang, 3 left fin, 4 right fin, 5-8 reveal
  // left, top, right, bottom, 9/10 overhang on glass / wall face, 11/12 left
  // fin, 13/14 right fin, 15-18 the reveal faces on the glass.
  static constexpr int kNumero = 19;

  // Casts the corners of every device switched on along t; false when a
  // cast finds no hit (the ray parallel to the target, or a corner not in
  // front of it): that position must count as not visible.
  bool calcular(const Esquinas& e, const ParametrosVentana& p, const Dispositivos& d, const Punto& t);

  // The shadow quadrilaterals for the display, in the display's order:
  // wall face of the overhang, left fin, right fin; glass of the same
  // three; the reveal faces left, top, right, bottom on the glass.
  std::array<Cuadro, 10> cuadros() const { return cuadros_; }

  // The shaded fraction of the glass (0 with no device switched on).
  double fraccion(const Dispositivos& d) const;
  // The sample grid of a glass: columns along the width, rows up the height;
  // never fewer than one of each.
  static void rejilla(double du, double dv, int& columnas, int& filas);

  const PoligonoSombra& poligono(int i) const { return poligonos_[i]; }

 private:
  bool proyectarSobre(int origen, int destino, int destinoCuadro);

  std::array<PoligonoSombra, kNumero> poligonos_;
  std::array<Cuadro, 10> cuadros_{};
  Punto t_{};
};

} // namespace vistasol
