#pragma once
// System conditions of a space (SYSTEM-CONDITIONS object) as hourly series
// over the simulated hours: set points, heating and cooling capacity, fan
// and season, with the air flows and heat recovery of the system.
#include <string>
#include <vector>

namespace motor {

class LeerBDL;
struct ContextoEjecucion;

class CondicionesSistemas {
 public:
  // Values of ZONAL-ZONE-METHOD.
  enum Tipo : unsigned char {
    modeloZonal = 0,              // "ZONAL-MODEL"
    mezclaEnfriamientoGratuito,   // "FULLY-MIXED-FREE-COOLING"
    mezclaPdec,                   // "FULLY-MIXED-PDEC"
    idealPdec,                    // "SISTEMA-IDEAL-PDEC"
    mezcla,                       // "FULLY-MIXED"
    ideal,                        // "SISTEMA-IDEAL"
    mezclaAireRadiador,           // "FULLY-MIXED-AIR-RADIATOR"
    idealAireRadiador,            // "SISTEMA-IDEAL-AIR-RADIATOR"
  };

  // Conditions of a space without a SYSTEM-CONDITIONS object: an ideal
  // system with no capacity.
  explicit CondicionesSistemas(const ContextoEjecucion& contexto);
  // Conditions of the object read through its object reader.  Reads the
  // run-wide set points of the run's input; a season schedule also becomes
  // the run's heating season (in the run settings).
  CondicionesSistemas(const ContextoEjecucion& contexto, LeerBDL& lector);
  CondicionesSistemas(const CondicionesSistemas&) = delete;
  CondicionesSistemas& operator=(const CondicionesSistemas&) = delete;

  // Hourly series, one value per simulated hour.
  std::vector<float> consignaRefrigeracion;
  std::vector<float> consignaCalefaccion;
  std::vector<float> potenciaCalefaccion;
  std::vector<float> potenciaRefrigeracion;
  std::vector<float> ceros;
  float caudalPorArea = 0.0f;           // FLOW/AREA / 3000
  float caudalAireExterior = 0.0f;      // OUTSIDE-AIR-FLOW / 3000
  float temperaturaRecuperacion = 0.0f; // RECOV-TEMP
  float potenciaRecuperacion = 0.0f;    // RECOV-KW x 1000, W
  float eficienciaRecuperacion = 0.0f;  // RECOV-EFF
  std::vector<float> ventilador;
  // Heating and cooling availability schedules; not owned.
  const float* horarioCalefaccion = nullptr;
  const float* horarioRefrigeracion = nullptr;
  // SEASON-SCH; empty when the object has no season schedule.
  std::vector<float> estacion;
  float rangoRegulacion = 0.0f;         // THROTTLING-RANGE
  unsigned char tipoSistema = ideal;
  unsigned char controlEntalpia = 0;    // OA-CONTROL = ENTHALPY (type 1)
};

} // namespace motor
