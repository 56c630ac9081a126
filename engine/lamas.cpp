/*
 * Stores a blind's data as given, unchecked; neither factor depends on it, so call order does not
 * matter.
 */
#include "engine/lamas.h"

namespace motor {

lamas::lamas(float ancho, float distancia, float angulo, float latitud, int celdas,
             float transmisividad, float reflectividad, int vertical)
    : ancho(ancho), distancia(distancia), angulo(angulo), latitud(latitud), celdas(celdas),
      transmisividad(transmisividad), reflectividad(reflectividad), vertical(vertical) {}

// Shifts the zero by half a turn without wrapping: 180 gives 0, 90 gives -90.
void lamas::ponOrientacion(float azimut) { orientacion = azimut - 180.0f; }

float lamas::dameAngulo() const { return 1.0f; }

float lamas::calcularTransmision(int) { return 1.0f; }

} // namespace motor
