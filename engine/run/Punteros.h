#pragma once
// The run's long-lived objects.  The driver (Ejecucion) creates each one in a
// fixed order, publishes it here, and destroys them all at the end of the run;
// every other part of the engine reaches them through these pointers while the
// run lasts.  Outside a run they are null.
namespace motor {

class Global2;
class LeerBDL;
class ValoresPorDefecto;
class Resultados;
class Excitacion;
class ListaSchedule;
class CondicionesPolutantes;
class Edificio;

extern Global2* global2;                    // run settings, error log and services
extern LeerBDL* lectorEntrada;              // input file followed by the construction catalogue
extern ValoresPorDefecto* defectos;         // engine defaults file
extern Resultados* resultados;              // results-file writer
extern Excitacion* excitacion;              // solar and weather excitation
extern ListaSchedule* listaSchedules;       // schedules of the input
extern CondicionesPolutantes* contaminantes; // first POLLUTANT-CONDITIONS object, or null
extern Edificio* edificio;                  // the building with its zones and elements

} // namespace motor
