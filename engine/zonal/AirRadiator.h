#pragma once
// A roof-mounted night-sky air radiator: a flat channel under a cover that
// exchanges heat by radiation with the sky and by convection with the
// outdoor air, swept by outdoor air that a zone of the direct method takes
// as supply.  Per metre of width, the cover, the insulated back and the air
// in the channel balance linearly; the outlet temperature is their exact
// solution.  Its hourly schedule says when it runs.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class LeerBDL;

class AirRadiator {
 public:
  // Opens the run's trace file "ar.txt" (the schedules and folders of the
  // context serve leer and the trace).
  explicit AirRadiator(const ContextoEjecucion& contexto);
  ~AirRadiator();
  AirRadiator(const AirRadiator&) = delete;
  AirRadiator& operator=(const AirRadiator&) = delete;

  // The AIR-RADIATOR record: RADIATOR-WIDTH and FUNCTION-SCHEDULE have no
  // default, and a record without them, or naming no schedule, stops the run.
  void leer(const LeerBDL& registro);
  // Outlet temperature for outdoor air Te entering the channel under a sky
  // at Tsky (C).
  void calcular(float Te, float Tsky);
  // "Funcionamiento": the schedule's value at hour hora; any other name
  // leaves valor as it is.
  void dame(const std::string& nombre, int hora, float& valor) const;

  std::string nombre;
  float temperaturaEntrada = 25.0f;  // AIR-INPUT-TEMP (kept; the inlet is the outdoor air)
  float caudalAncho = 0.028f;        // AIR-FLOW-WIDTH, kg/(s m)
  float longitud = 10.0f;            // RADIATOR-LENGTH, m
  float ancho = 0.0f;                // RADIATOR-WIDTH, m
  float espesorCanal = 0.02f;        // CHANNEL-THICKNESS, m
  float emisividad1 = 0.9f, emisividad2 = 0.9f, emisividad3 = 0.9f;  // of the cover's three bands
  float emisividadInterior = 0.8f;   // EMISIVITY-INT
  float velocidadViento = 2.0f;      // WIND-VELOCITY, m/s
  std::string horario;               // FUNCTION-SCHEDULE

  // Coefficients from the record: equivalent diameter (m), air velocity
  // (m/s), Reynolds and Nusselt numbers, inner convective and radiative,
  // outer convective and sky radiative films (W/m2K).
  float diametro = 0.0f, velocidad = 0.0f, reynolds = 0.0f, nusselt = 0.0f;
  float hi = 0.0f, hri = 0.0f, hce = 0.0f, hrs = 0.0f;
  float temperaturaSalida = 0.0f;  // of the last calcular, C

 private:
  const ContextoEjecucion* contexto_;
  std::vector<float> valores_;  // the schedule, hour by hour
  std::FILE* traza_ = nullptr;
  bool imprimir_ = false;
};

} // namespace motor
