#pragma once
// A multi-pane glazing of the library (GLASS-TYPE-CODE entries of
// "BDLLIB.DAT"), with the optical and thermal data of each pane.  Its
// surface temperatures come from a network of conduction through the panes,
// convection across the gaps (the gas node eliminated) and long-wave
// radiation between all pane faces, linearised at the mean air temperature.
//
// Faces are numbered 0 .. 2n-1 from outside: face 2i is the outer and face
// 2i+1 the inner face of pane i.
#include <string>
#include <vector>

#include "engine/envelope/Vidrio.h"

namespace motor {

class LeerBDL;

class VidrioComplejo : public Vidrio {
 public:
  // The entry of kind `tipo` named `codigo` (any variant) of the library
  // file `fichero` in the library folder.  A missing file or entry, or an
  // entry without one of its values, stops the run.
  VidrioComplejo(const ContextoEjecucion& contexto, const std::string& fichero, const std::string& tipo, const std::string& codigo);

  // Reads the entry's values and sizes every table by its NLAYER.
  void leer(const LeerBDL& entrada);

  float dameAbsortanciaNormal() override { return alfaNormal.empty() ? 0.0f : alfaNormal[0]; }
  float dameTransmitanciaDirecta() override { return tauDirecta; }
  float dameTransmitanciaDifusa() override { return tauHemisferica; }
  // It has no shading coefficient: the zone takes the transmitted sun as it
  // is, times the season's solar multiplier (the base's factor); what the
  // panes absorb reaches the zone through their temperatures.
  // Direct transmittance from the fitted curve.
  void ponerAnguloIncidencia(float angulo) override;
  float dameTransmitancia() override { return uCentro; }
  void ponerCoeficientesPelicula(float hcExt, float hrExt, float hcInt, float hrInt) override;
  // The split from the glazing's own curves: direct transmittance and pane
  // absorptances at the angle, hemispherical values for diffuse sun and for
  // the sun arriving from the zone, with the window's multipliers.
  void repartirSolarTemporada(bool calefaccion, float angulo, float iDirecta, float iDifusa, float iZona,
                              float* fc, float* A, float* P0, float* Pz, float* Pd, float* Pf) override;
  // The multi-pane solve; tExt and tInt are faces 0 and 2n-1.
  void calcularTemperaturasSuperficiales(float angulo, float iDirecta, float iDifusa,
                                         float tAireExt, float tRadExt, float iInterior,
                                         float tAireInt, float tRadInt, float* tExt,
                                         float* tInt) override;
  void resolver(float angulo, float iDirecta, float iDifusa, float tAireExt, float tRadExt,
                float iInterior, float tAireInt, float tRadInt);

  std::string codigo;
  float uCentro = 0.0f;
  int numCapas = 0;
  std::vector<float> conductividad, espesor;  // per pane: W/mK, m
  std::vector<float> hCara;                   // convective coefficient of each face
  std::vector<std::vector<float>> tauInfrarroja;  // 2n x 2n
  // Row 0 the long-wave emissivity of each face, row 1 its absorptance at
  // the angle of the last solve, row 2 its hemispherical absorptance.
  std::vector<std::vector<float>> caras;
  std::vector<float> temperaturas;  // face temperatures of the last solve, C
  float tauDirecta = 0.0f;

 private:
  using Matriz = std::vector<std::vector<float>>;
  using MatrizDoble = std::vector<std::vector<double>>;
  // Work matrices of the solve, sized once by the reader.
  Matriz K_, C_, F_, P_, A_, M1_, M2_;
  MatrizDoble sistema_;
  std::vector<double> derecha_;
  std::vector<float> S_, g_, q_, h_, tmp_;
};

} // namespace motor
