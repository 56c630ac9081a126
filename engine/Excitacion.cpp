/*
 * Keeps the weather path and shading flag; the method starts at 0.
 */
#include "engine/Excitacion.h"

namespace motor {

Excitacion::Excitacion(const std::string& ficheroMeteo, bool calcularSombras)
    : ficheroMeteo_(ficheroMeteo), calcularSombras_(calcularSombras) {}

} // namespace motor
