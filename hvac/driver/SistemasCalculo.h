#pragma once
// The HVAC steps of a certification calculation on the building's spaces
// and the HVAC lists, around the program systems' application
// (hvac::aplicarSistemasAEspacios) and the systems engine's runs: the two
// checks, the default systems of the object building (user lists, kind 2)
// and of the reference building (reference lists, kind 4), the clean-up
// that closes every calculation, and the release of the project's lists
// before a project's systems are read again.  GUI-free: the checks speak
// through the prompt seam.
#include <cstdint>
#include <vector>

namespace hvac {

// A building is tertiary when its "Tipo edificio" is "Terciario"; any other
// text, an empty one included, is a residential building.
bool esTerciario();

// True when the program systems hold a hot-water or a mixed system; else
// the message "El edificio debe contener al menos un sistema ACS o Mixto".
bool comprobarSistemaACS();
// True for a tertiary building or when no program system is of a kind
// meant for non-residential buildings (ambit "RuxMT"); else one message.
bool comprobarAmbitoSistemas();

// A default system: one single-zone system (79) with a constant-efficiency
// equipment (75) of its own, for one space.  The equipment gives heating
// ("daCal", "renCal" 0.75) and cooling ("daRef", "renRef" 1.7) as the row
// says; an efficiency of a service it does not give keeps the kind's own.
struct SistemaDefecto {
  const char* condicion;       // the space's "TipoEspacio"
  bool calefaccion, refrigeracion;  // the space's marks after the application
  const char* sistema;
  const char* equipo;
  bool daCal, daRef;
};
// The object building's: every conditioned or unconditioned space gets
// what no project system gives it.
extern const std::vector<SistemaDefecto> kDefectoObjeto;
// The reference building's: every conditioned space gets the services the
// project gives it.
extern const std::vector<SistemaDefecto> kDefectoReferencia;

// Creates the object building's defaults in the user lists: the
// conditioned spaces first, then the unconditioned ones, each in building
// order; "vVentilacion" is the space's systems flow in the general form.
void crearSistemasDefectoObjeto();
// Empties the reference system and equipment lists and creates the
// reference defaults of the conditioned spaces; "vVentilacion" with three
// decimals.
void crearSistemasDefectoReferencia();
// Clears the marks and the flow of every space and destroys the user
// system and equipment lists.
void limpiarSistemasEspacios();
// Destroys the project's lists (factors, systems, equipment, terminal
// units, hot-water demands) and the user lists; the standard, energy-type
// and reference lists stay.
void liberarListas();

}  // namespace hvac
