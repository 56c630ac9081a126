/*
 * Constructing it renames the caller's own path string to ".res".
 */
#include "engine/PostproNBE.h"

#include "engine/Global2.h"

namespace motor {

PostproNBE::PostproNBE(std::string& ruta) { Global2::cambiarExtension(ruta, "res"); }

} // namespace motor
