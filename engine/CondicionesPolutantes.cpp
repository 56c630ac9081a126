/*
 * The constructor takes the reader and a name and touches neither.
 */
#include "engine/CondicionesPolutantes.h"

namespace motor {

CondicionesPolutantes::CondicionesPolutantes(LeerBDL& lector, const std::string& nombre) {}

} // namespace motor
