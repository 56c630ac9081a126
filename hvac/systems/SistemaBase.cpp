/*
 * Guards index access to the zone and equipment names and supplies the neutral answers a kind
 * inherits until it overrides them. Callers can thus put the same questions to any system without
 * knowing its kind.
 */
#include "hvac/systems/SistemaBase.h"

#include <stdexcept>

SistemaBase::SistemaBase(const std::string& n) : Contenedor(n) {}

// A negative i is caught before the cast, which would turn it into a huge index. The reference
// points into `zonas`, so it may dangle once that list changes.
const std::string& SistemaBase::dameZona(int i) const {
  if (i < 0 || i >= dameNumeroZonas()) throw std::out_of_range("SistemaBase::dameZona");
  return zonas[static_cast<std::size_t>(i)];
}

const std::string& SistemaBase::dameEquipo(int i) const {
  if (i < 0 || i >= dameNumeroEquipos()) throw std::out_of_range("SistemaBase::dameEquipo");
  return equipos[static_cast<std::size_t>(i)];
}

// With a count of 0, a loop over the units never reaches the per-unit queries below.
int SistemaBase::dameNumeroUnidadesTerminales() { return 0; }
std::string SistemaBase::dameUnidadTerminal(int) { return {}; }
std::string SistemaBase::dameZonaUnidadTerminal(int) { return {}; }
bool SistemaBase::unidadTerminalCalienta(int) { return false; }
bool SistemaBase::unidadTerminalEnfria(int) { return false; }
float SistemaBase::dameVentilacionUnidadTerminal(int) { return 0.0f; }
float SistemaBase::dameCaudalVentilacion() { return 0.0f; }
float SistemaBase::repartirVentilacion(float, float) { return 0.0f; }
void SistemaBase::marcarEspacios() {}
float SistemaBase::dameCaudalImpulsionTotal() { return 0.0f; }
float SistemaBase::dameCaudalImpulsionZona(const std::string&) { return 0.0f; }
float SistemaBase::dameCaudalImpulsionUnidad(int) { return 0.0f; }
int SistemaBase::dameNumeroUnidadesZona(const std::string&) { return 0; }

// The name is ignored as well, so an override has to call ponNombre itself.
void SistemaBase::leerXML(const std::string&, pugi::xml_node) {}
void SistemaBase::leerBDL(LeerBDL*) {}
void SistemaBase::cargar() {}
void SistemaBase::escribirBDL(std::ostream&) {}
void SistemaBase::escribirBDLMurvane(std::ostream&) {}
void SistemaBase::rellenarFilaResumen(std::vector<std::string>&) {}
