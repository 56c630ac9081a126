#include "editors/plan2d/VistaPlano.h"

int redondearDecena(int v) { return 10 * (v / 10); }

void VistaPlano::derivar(int anchoControl, int altoControl) {
  altoLienzo = redondearDecena(altoControl);
  anchoLienzo = redondearDecena(anchoControl);
  origenX = redondearDecena(redondearDecena(anchoControl) / 2);
  origenY = redondearDecena(redondearDecena(altoControl) / 2);
}

int VistaPlano::mundoAPantalla(std::string_view eje, float v) const {
  if (eje == "X") return static_cast<int>(origenX + v * 10 / tamCuadricula);
  if (eje == "Y") return static_cast<int>(origenY - v * 10 / tamCuadricula);
  return static_cast<int>(v);
}

float VistaPlano::pantallaAMundo(std::string_view eje, float p) const {
  const float z = factorZoom;
  if (eje == "X") return (p - origenX * z) * tamCuadricula / (10 * z);
  if (eje == "Y") return (origenY * z - p) * tamCuadricula / (10 * z);
  return p;
}
