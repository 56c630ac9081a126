#pragma once
// What the certification takes from the open project: the building, its
// locality and the project's hot-water systems with their demands.
#include "hvac/certificacion/Calificacion.h"

namespace certificacion {

// The current locality's zone, mean temperature and means; the building's
// territory, type, floor area (floors' multipliers applied) and lighting
// emissions; every hot-water system (85, 86) of the project's list in list
// order with its demands found by name in the project's demand list.
DatosEdificio leerDatosEdificio();

}  // namespace certificacion
