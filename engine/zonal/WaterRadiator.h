#pragma once
// Night-sky water radiator of the sheet-and-tube kind: parallel pipes bonded
// to a plate that radiates to the sky, insulated at the back.  Given the
// outdoor air and sky temperatures of a step it gives the heat it removes
// and the temperature of the water that leaves it.  A roof pond pumps its
// water through one; a cooling panel may take its water from one.
//
// The collector factors are those of a flat-plate collector run backwards
// (fin efficiency F, efficiency factor F', heat-removal factor FR), the
// water film by the Colburn equation (turbulent flow in the pipes).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class LeerBDL;

class WaterRadiator {
 public:
  // nombre: the WATER-RADIATOR record, for the messages.  The run's schedule
  // "Night" switches the radiator (0 off); a run without it stops.  Outside
  // a run (no schedules) the radiator is always on.  Opens the trace "wr.txt"
  // in the temporary folder when traza.
  WaterRadiator(const ContextoEjecucion& contexto, const std::string& nombre, bool traza = true);
  ~WaterRadiator();
  WaterRadiator(const WaterRadiator&) = delete;
  WaterRadiator& operator=(const WaterRadiator&) = delete;

  // Reads the record's keys (defaults below) and computes the derived values;
  // values that the model cannot take stop the run naming the record.
  void leer(const LeerBDL& registro);
  // The derived values from the inputs (leer calls it).
  void calcularDerivados();
  // One step: outdoor air and sky temperatures, C; sets Q and Two.  The
  // same inputs give the same results however often it is called.
  void calcular(float Te, float Tsky);
  // One line of the trace with the last step's values (the owner calls it
  // once a step).
  void escribirTraza();
  // The "Night" value of hour h of the run (1 outside a run).
  float dameNoche(int h) const;
  // Its water as read, before any step (a stretch of a run that starts
  // afresh).
  void reiniciar() {
    Twi = TwiLeida_;
    Two = 22.0f;
    Q = 0.0f;
  }
  const std::string& dameNombre() const { return nombre_; }

  // Inputs.
  float Twi = 22.0f;              // inlet water, C
  float anchura = 3.0f;           // RADIATOR-WIDTH, m (N Wp when not given)
  float caudal = 0.231f;          // water mass flow, kg/s
  float numeroTubos = 15.0f;      // N
  float distanciaTubos = 0.2f;    // Wp, m
  float longitud = 10.0f;         // L, m
  float emisividad1 = 0.9f, emisividad2 = 0.9f, emisividad3 = 0.9f;
  float espesorAislante = 0.02f;  // m
  float kAislante = 0.04f;        // W/(m K)
  float diametroExterior = 0.012f, diametroInterior = 0.01f;  // m
  float kTubo = 30.0f;            // W/(m K)
  float viento = 2.0f;            // m/s

  // Derived.
  float velocidad = 0, hce = 0, hr = 0, hrs = 0, UL = 0, F = 0, Re = 0, Nu = 0, hfi = 0, Fprima = 0, FR = 0;
  float area() const { return numeroTubos * distanciaTubos * longitud; }

  // Results of the step.
  float Q = 0.0f;    // W, heat removed
  float Two = 22.0f; // outlet water, C

 private:
  float TwiLeida_ = 22.0f;  // Twi as read
  std::string nombre_;
  std::vector<float> noche_;
  std::FILE* traza_ = nullptr;
  float Te_ = 0.0f, Tsky_ = 0.0f;
};

} // namespace motor
