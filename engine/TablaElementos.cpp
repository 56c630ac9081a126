/*
 * Renames the caller's own path string to the ".tbl" extension.
 */
#include "engine/TablaElementos.h"

#include "engine/Global2.h"

namespace motor {

void TablaElementos::escribir(std::string& ruta) { Global2::cambiarExtension(ruta, "tbl"); }

} // namespace motor
