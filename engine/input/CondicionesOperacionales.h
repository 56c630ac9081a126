#pragma once
// Operating conditions of a space (SPACE-CONDITIONS object) as hourly series
// over the simulated hours: temperature, humidity, infiltration and the
// people, lighting and equipment gains with their convective and latent
// parts.  Gains are per floor area unless the matching `...Totales` flag
// says they are totals of the space.
#include <string>
#include <vector>

namespace motor {

class LeerBDL;
struct ContextoEjecucion;

class CondicionesOperacionales {
 public:
  // Conditions of a space without a SPACE-CONDITIONS object.  The run's
  // settings, defaults and schedules come from the context.
  explicit CondicionesOperacionales(const ContextoEjecucion& contexto);
  // Conditions of the object read through its object reader.
  CondicionesOperacionales(const ContextoEjecucion& contexto, LeerBDL& lector, const std::string& nombre);
  CondicionesOperacionales(const CondicionesOperacionales&) = delete;
  CondicionesOperacionales& operator=(const CondicionesOperacionales&) = delete;

  std::string nombre;
  unsigned char tipoInfiltracion = 0;   // 0 flow per floor area, 1 air changes per hour
  float infiltracion = 0.0f;

  // Hourly series, one value per simulated hour.
  std::vector<float> temperatura;
  std::vector<float> humedad;           // relative humidity, fraction
  std::vector<float> ocupantesSensible;
  std::vector<float> iluminacion;
  std::vector<float> equiposSensible;
  std::vector<float> infiltracionHoraria;
  std::vector<float> gananciaConvectiva;
  std::vector<float> latente;
  std::vector<float> ceros;
  std::vector<float> mitad;

  // Convective share of each gain.
  float repartoOcupantes = 0.0f;
  float repartoIluminacion = 0.0f;
  float repartoEquipos = 0.0f;
  float gananciaLatentePersona = 0.0f;  // PEOPLE-HG-LAT
  float gananciaSensiblePersona = 0.0f; // PEOPLE-HG-SENS
  float fraccionLatenteEquipos = 0.0f;
  float fraccionSensibleEquipos = 1.0f;
  float ponderacionCalefaccion = 1.0f;
  float ponderacionRefrigeracion = 1.0f;

  // Schedules the gains were built from (the schedule list's series, or
  // `ceros`); not owned.
  const float* horarioOcupantes = nullptr;
  const float* horarioIluminacion = nullptr;
  const float* horarioEquipos = nullptr;
  const float* horarioInfiltracion = nullptr;

  float fraccionSolarSuelo = 0.0f;
  float fraccionMobiliario = 0.0f;
  float pesoMobiliario = 0.0f;
  float gananciaMedia = 0.0f;           // mean sensible gain over the run
  bool ocupantesTotales = false;
  bool iluminacionTotal = false;
  bool equiposTotales = false;
  float potenciaIluminacion = 0.0f;     // after the lamp-type factor
  std::string tipoIluminacion = "SUS-FLUOR";
  unsigned char metodoInfiltracion = 2; // 0 CRACK, 1 CRACK-AIR-CHANGE, 2 other

 private:
  void crearSeries(int horas);
};

} // namespace motor
