#pragma once
// The check of the envelope against the building code's minimum requirements
// for the project's climate zone: maximum transmittances of walls, floors,
// roofs, party walls and windows, surface and interstitial condensation and,
// under the Chilean rules, the window shares by glazing kind.  Every failed
// item becomes a requirement notice of the run record (class 0 here; the
// elements' own condensation checks use their classes); the check changes
// nothing in the building.
//
// The building hands in what the check reads of its zones and elements: one
// ZonaRequisitos per SPACE record (index i is the zone of code -1 - i), each
// with its element list as the zone classifies it.
#include <array>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class Elemento;
class Tablas;

// One element of a zone's list.
struct ElementoRequisitos {
  Elemento* elemento = nullptr;
  // The zone's class of the element: 0 wall to outdoors or to a non-habitable
  // zone, 1 partition, 2 roof, 3 floor, 4 window or opaque door.  An element
  // with two zone faces is a partition whatever this says.
  int clase = 0;
  float inclinacion = 90.0f;  // tilt, degrees: 0 faces up, 180 faces down
  bool comprobar = true;      // COMPROBAR-REQUISITOS-MINIMOS
};

struct ZonaRequisitos {
  std::string nombre;
  bool simulada = true;  // false for the copies of a multiplied space
  bool habitable = true;
  bool acondicionado = true;  // false for TYPE UNHABITED or UNCONDITIONED
  float area = 0.0f;     // floor area, m2
  float altura = 0.0f;   // m
  // HIGROMETRIA-HR (%), HIGROMETRIA-G (kg/h), HIGROMETRIA-n (1/h) and the
  // hygrometry class 3, 4 or 5; -1e10 when not given.
  float higrometriaHR = -1e10f, higrometriaG = -1e10f, higrometriaN = -1e10f;
  float claseHigrometria = 5.0f;
  // Infiltration of the zone: m3/h per m2 of floor, or air changes per hour.
  float infiltracion = 0.0f;
  bool infiltracionPorRenovaciones = false;
  std::vector<ElementoRequisitos> elementos;

  // Set by the check: the zone's minimum temperature factor and its 12
  // monthly indoor relative humidities (%).
  float fRsi = 0.0f;
  std::array<float, 12> humedadInterior{};
};

class RequisitosMinimos {
 public:
  // The run's settings and defaults come from the context, which must
  // outlive the check; without settings nothing is noted.
  explicit RequisitosMinimos(const ContextoEjecucion& contexto) : contexto_(&contexto) {}

  std::vector<ZonaRequisitos> zonas;
  std::string tipoEdificio;       // TYPE-BUILD ("Bloque": blocks of dwellings)
  float anchoAislamientoPerimetral = 0.0f;        // D-AISLAMIENTO-PERIMETRAL, m
  float resistenciaAislamientoPerimetral = 0.0f;  // RA-AISLAMIENTO-PERIMETRAL, m2K/W
  std::string pararTrasRequisitos = "YES";        // STOP-AFTER-MINIMUM-REQUIREMENTS
  float he = 25.0f;            // HCEXT + HREXT
  float hi = 7.7f;             // HCINT + HRINT
  float alturaForjado = 0.2f;  // ALTURA-FORJADO, m

  // Takes the film sums and ALTURA-FORJADO from the run's defaults and the
  // stop setting from them as well (the building overrides it with its own).
  void tomarDefectos();

  // The whole check for the climate zone against the limit-table file; the
  // temperatures in degrees C and the humidities in % are monthly values.
  // Ends the run with exit code 2 when a requirement failed, the run is an
  // "OBJETO" run and STOP-AFTER-MINIMUM-REQUIREMENTS is YES.
  void comprobar(const std::array<float, 12>& temperaturaExterior,
                 const std::array<float, 12>& temperaturaInterior,
                 const std::array<float, 12>& humedadExterior, const std::string& zonaClimatica,
                 const std::string& rutaTablas);
  // The same with limits already read.
  void comprobar(const std::array<float, 12>& temperaturaExterior,
                 const std::array<float, 12>& temperaturaInterior,
                 const std::array<float, 12>& humedadExterior, const std::string& zonaClimatica,
                 const Tablas& limites);

  // Minimum temperature factor of the inner surface for an outdoor
  // temperature Te and an indoor relative humidity phi (%), with 20 degrees C
  // indoors and at most 80 % relative humidity at the surface.
  static float calcularFRsiMinimo(float Te, float phi);
  // Indoor relative humidity (%) from the moisture production G (kg/h) of a
  // volume V (m3) ventilated with n air changes per hour, and the matching
  // minimum temperature factor.
  static void calcularHumedadInterior(float Ti, float Te, float phie, float V, float G, float n,
                                      float* fRsi, float* phii);
  // U of an element between the zones z1 and z2 reduced by the factor b of the
  // one of the two that is not the current zone (a non-habitable zone).
  float calcularFactorReduccion(float U, int zonaActual, int z1, int z2) const;
  // The reduction factor b of the non-habitable zone u.
  float factorReduccion(int u) const;

  // The element's U with the film sums of its two sides (surface to air).
  float transmitancia(Elemento& e) const;

 private:
  const ContextoEjecucion* contexto_;
  void calcularHigrometria(ZonaRequisitos& z, const std::array<float, 12>& Te,
                           const std::array<float, 12>& Ti, const std::array<float, 12>& HRe,
                           const Tablas& limites) const;
  bool esZona(int codigo) const { return codigo < 0 && -1 - codigo < static_cast<int>(zonas.size()); }
  const ZonaRequisitos& zonaDe(int codigo) const { return zonas[-1 - codigo]; }
};

} // namespace motor
