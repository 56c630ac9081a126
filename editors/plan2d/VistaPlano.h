#pragma once
// The plan view's transform.  World: metres, x to the right, y upward.
// Bitmap: the drawing's pixels, y downward; one grid cell is 10 pixels and
// spans tamCuadricula metres.  Image: pointer positions on the picture
// control, which shows the bitmap stretched by factorZoom.
#include <string_view>

// 10 * (v / 10), the division truncating toward zero.
int redondearDecena(int v);

struct VistaPlano {
  float tamCuadricula = 1.0f;
  int origenX = 300;
  int origenY = 300;
  int anchoLienzo = 600;
  int altoLienzo = 600;
  float factorZoom = 1.0f;
  float pasoZoom = 1.1f;

  // The bitmap size and the origin from the size of the picture control:
  // both rounded down to tens, the origin at the middle.
  void derivar(int anchoControl, int altoControl);
  // Bitmap pixel of a world coordinate on axis "X" or "Y" (truncated);
  // another axis gives v truncated.
  int mundoAPantalla(std::string_view eje, float v) const;
  // World coordinate of an image pixel on axis "X" or "Y"; another axis
  // gives p.
  float pantallaAMundo(std::string_view eje, float p) const;
  // The bitmap pixel of an image pixel.
  int aMapa(float p) const { return static_cast<int>(p / factorZoom); }
};
