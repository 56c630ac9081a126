#include "editors/vista3d/AyudasEditor3D.h"

#include <cmath>

#include "core/Coordenadas.h"
#include "model/project/Defectos.h"

namespace editor3d {

namespace {

// The edge fitting on an outline's vertices (a polygon or placed points).
template <class Contorno>
bool ajustarAAristaDe(float& x, float& y, const Contorno& contorno, int n) {
  int lado = -1;
  if (contorno.contienePunto(x, y, lado) != 3 || lado < 0) return false;
  if (lado >= n) return false;
  const float x1 = contorno.dameX(lado), y1 = contorno.dameY(lado);
  const int siguiente = lado + 1 < n ? lado + 1 : 0;
  const float x2 = contorno.dameX(siguiente), y2 = contorno.dameY(siguiente);
  if (std::fabs(x2 - x1) <= 0.001f) {
    x = x1;
    return true;
  }
  const double m = (y2 - y1) / static_cast<double>(x2 - x1);
  const double b = y1 - m * x1;
  if (std::fabs(m * x - y + b) / std::sqrt(m * m + 1) > Defectos::dameInstancia()->RadioSeleccion)
    return false;
  if (std::fabs(m) <= 0.001) {
    y = y1;
    return true;
  }
  // The foot of the perpendicular from the point to the edge's line.
  const double t = x / m + y;
  x = static_cast<float>((t - b) * m / (m * m + 1));
  y = static_cast<float>((t - b) * m * m / (m * m + 1) + b);
  return true;
}

}  // namespace

bool ajustarAArista(float& x, float& y, const Poligono& poligono) {
  return ajustarAAristaDe(x, y, poligono, poligono.dameNumeroVertices());
}

bool ajustarAArista(float& x, float& y, const Coordenadas& contorno) {
  return ajustarAAristaDe(x, y, contorno, contorno.dameNumeroPuntos());
}

bool ajustarAVertice(Planta* planta, bool dibujandoPlanta, float& x, float& y) {
  if (!planta) return false;
  // The outlines as they stand in the building (the point is the
  // building's).
  if (ajustarAVerticesDe(planta, x, y)) return true;
  if (ajustarAAuxiliares(x, y)) return true;
  Planta* anterior = plantaLlamada(planta->damePlantaAnterior());
  if (anterior == planta) anterior = nullptr;
  if (ajustarAVerticesDe(anterior, x, y)) return true;
  // The floor's own edges, unless it is the outline being drawn.
  if (!dibujandoPlanta && poligonoDe(planta) && ajustarAArista(x, y, *planta->dameCoordenadas())) return true;
  if (anterior) {
    if (poligonoDe(anterior) && ajustarAArista(x, y, *anterior->dameCoordenadas())) return true;
    for (Espacio* e : hijosDe<Espacio>(anterior))
      if (poligonoDe(e) && ajustarAArista(x, y, *e->dameCoordenadas())) return true;
  }
  return false;
}

}  // namespace editor3d
