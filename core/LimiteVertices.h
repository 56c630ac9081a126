#pragma once
// How far from the origin a vertex read from a project's records may stand:
// the plan outlines' and the building shades' (the engine refuses what lies
// beyond).
#include <string>

namespace limites {

// Along each axis, in metres; a typed plan vertex takes the same range.
inline constexpr float kMayorCoordenada = 1000000.0f;

// A coordinate of vertex `vertice` (from 0) of the record `registro` beyond
// kMayorCoordenada is noted (campos::anotarRechazo) with the record and the
// vertex's key, and becomes 0, the typed default.
void acotarCoordenada(const std::string& registro, int vertice, float& coordenada);

}  // namespace limites
