/*
 * The constructor accepts a path and opens nothing with it.
 */
#include "engine/Resultados.h"

namespace motor {

Resultados::Resultados(const std::string& ruta) {}

} // namespace motor
