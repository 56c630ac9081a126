/*
 * Construction leaves the header's defaults in place; quote removal is delegated to Directorios.
 */
#include "engine/ValoresPorDefecto.h"

#include "engine/Directorios.h"

namespace motor {

ValoresPorDefecto::ValoresPorDefecto(const std::string& ruta) {}

void ValoresPorDefecto::quitarComillas(std::string& texto) { Directorios::quitarComillas(texto); }

} // namespace motor
