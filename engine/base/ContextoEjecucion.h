#pragma once
// The objects of one run.  The driver (Ejecucion) owns them, makes them in a
// fixed order and fills this record in as it goes; every object that needs
// them is given the record by reference when it is made and reads it when it
// needs one.  Nothing here is owned.  A member is null until the driver has
// made its object (and outside a run: a test fills in only what its objects
// use).  Two runs in one process each have a record of their own.
#include <string>

namespace motor {

class Directorios;
struct EstadoEjecucion;
class Global2;
class LeerBDL;
class ValoresPorDefecto;
class Resultados;
class Excitacion;
class ListaSchedule;
class CondicionesPolutantes;
class Edificio;
class EntornoElementos;
class EntornoZona;
class RespuestasGuardadas;
class SeriesDerivadas;
class SolucionesGuardadas;
class SalidasPendientes;

struct ContextoEjecucion {
  const Directorios* directorios = nullptr;      // the installation's folders ("config.ini")
  // The run's own seed, kept values and element being read (null outside a
  // run: nothing is kept).
  EstadoEjecucion* estado = nullptr;
  Global2* global2 = nullptr;                    // run settings, error log and services
  LeerBDL* lectorEntrada = nullptr;              // input file followed by the construction catalogue
  ValoresPorDefecto* defectos = nullptr;         // engine defaults file
  Resultados* resultados = nullptr;              // results-file writer
  Excitacion* excitacion = nullptr;              // solar and weather excitation
  ListaSchedule* listaSchedules = nullptr;       // schedules of the input
  CondicionesPolutantes* contaminantes = nullptr; // first POLLUTANT-CONDITIONS object, or null
  Edificio* edificio = nullptr;                  // the building with its zones and elements
  // What the elements and the zones ask of the building while the hours run;
  // the building's environment installs itself here.
  EntornoElementos* entornoElementos = nullptr;
  EntornoZona* entornoZona = nullptr;
  // The zones' cross responses kept for zones alike (own weighting factors).
  RespuestasGuardadas* respuestasGuardadas = nullptr;
  std::string rutaEntrada;  // data-folder path of the input file, once known
  // The run's result files waiting to be put in place together at its end
  // (null: each is put in place as soon as it is written).
  SalidasPendientes* salidas = nullptr;
  // The walls' conduction series derived once per distinct set of layers
  // (null: every wall derives its own).
  SeriesDerivadas* seriesDerivadas = nullptr;
  // The two-face elements' last hour-by-hour solutions kept by their inputs
  // (null: every element solves its own).
  SolucionesGuardadas* solucionesGuardadas = nullptr;

  // A record with nothing in it, for objects made outside a run.
  static const ContextoEjecucion& vacio() {
    static const ContextoEjecucion ninguno;
    return ninguno;
  }
};

} // namespace motor
