/*
 * Makes n null slots; a negative n gives none, yet numero keeps it.
 */
#include "engine/Recinto.h"

namespace motor {

Recinto::Recinto(int n) : numero(n), superficies(n > 0 ? std::size_t(n) : 0, nullptr) {}

} // namespace motor
