/*
 * The constructor accepts the input reader and takes nothing from it.
 */
#include "engine/ListaSchedule.h"

namespace motor {

ListaSchedule::ListaSchedule(LeerBDL& lector) {}

} // namespace motor
