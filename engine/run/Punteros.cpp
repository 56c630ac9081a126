/*
 * Gives the engine's shared pointers their single definition.
 */
#include "engine/run/Punteros.h"

namespace motor {

// Constant initialisation: these are null before any file's static constructors run.
Global2* global2 = nullptr;
LeerBDL* lectorEntrada = nullptr;
ValoresPorDefecto* defectos = nullptr;
Resultados* resultados = nullptr;
Excitacion* excitacion = nullptr;
ListaSchedule* listaSchedules = nullptr;
CondicionesPolutantes* contaminantes = nullptr;
Edificio* edificio = nullptr;

} // namespace motor
