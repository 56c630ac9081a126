#pragma once
// Base of the glazings of windows and Trombe walls.  A glazing tells its
// owner how much of the sun on it is absorbed and transmitted at an
// incidence angle, how much heat it conducts, and its two surface
// temperatures for given boundary conditions.  It holds the optical tables
// and the film coefficients; VidrioSimple and VidrioComplejo fill them.
//
// Angles in degrees, irradiances in W/m2, temperatures in C, film
// coefficients in W/m2K.
#include <array>
#include <string>
#include <vector>

#include "engine/base/ContextoEjecucion.h"

namespace motor {

class Vidrio {
 public:
  // The run's settings and defaults come from the context, which must
  // outlive the glazing.
  explicit Vidrio(const ContextoEjecucion& contexto = ContextoEjecucion::vacio()) : contexto_(&contexto) {}
  virtual ~Vidrio() = default;
  Vidrio(const Vidrio&) = delete;
  Vidrio& operator=(const Vidrio&) = delete;

  // --- Interface ---------------------------------------------------------------
  virtual float dameAbsortanciaNormal() { return 0.0f; }
  virtual float dameTransmitanciaDirecta() { return 0.0f; }
  virtual float dameTransmitanciaDifusa() { return 0.0f; }
  virtual void ponerAnguloIncidencia(float angulo) {}
  // Thermal transmittance, W/m2K.
  virtual float dameTransmitancia() { return 0.0f; }
  virtual float dameCoeficienteSombra() { return 0.0f; }
  virtual float dameCoeficienteSombraVerano() { return 0.0f; }
  // The factor on the transmitted sun that the direct method's zone takes
  // from the window at hour `hora` of the run: the season's shading
  // coefficient times the season's solar multiplier, as the split of that
  // hour takes them.
  virtual float dameFactorSolarZonal(int hora) const;
  virtual void ponerCoeficientesPelicula(float hcExt, float hrExt, float hcInt, float hrInt) {}
  // Solar split of hour `hora`: conductance factor fc, absorbed radiation A
  // (W/m2 of glass) and the transmitted parts: P0 (none here), Pz (of the
  // irradiance arriving from the zone), Pd (direct) and Pf (diffuse).
  // The hour reaches the split only through its season.
  void repartirSolar(int hora, float angulo, float iDirecta, float iDifusa, float iZona, float* fc,
                     float* A, float* P0, float* Pz, float* Pd, float* Pf) {
    repartirSolarTemporada(esCalefaccion(hora), angulo, iDirecta, iDifusa, iZona, fc, A, P0, Pz, Pd, Pf);
  }
  // The same split with the hour's season given (true: heating), for a
  // caller that knows it already.
  virtual void repartirSolarTemporada(bool calefaccion, float angulo, float iDirecta, float iDifusa,
                                      float iZona, float* fc, float* A, float* P0, float* Pz, float* Pd,
                                      float* Pf) {}
  // The split plus a two-node balance of the glass; qExt and qInt are the
  // heat fluxes from the outer and the inner surface into their sides.
  virtual void repartirSolarBalance(int hora, float angulo, float iDirecta, float iDifusa,
                                    float tAireExt, float tRadExt, float iZona, float tAireInt,
                                    float tRadInt, float* fc, float* A, float* P0, float* Pz,
                                    float* Pd, float* Pf, float* qExt, float* qInt) {}
  // Surface temperatures of the glass (outer, inner) for the given conditions;
  // iInterior is the irradiance arriving from the zone side.
  virtual void calcularTemperaturasSuperficiales(float angulo, float iDirecta, float iDifusa,
                                                 float tAireExt, float tRadExt, float iInterior,
                                                 float tAireInt, float tRadInt, float* tExt,
                                                 float* tInt) {}

  // The values repartirSolar reads of the glazing, appended to a start-up
  // key (the hour reaches it only through the run's season); false for a
  // glazing that does not name them.  The state a split leaves (what the
  // window's properties read afterwards) and its setting again.
  virtual bool claveReparto(std::string& clave) const { return false; }
  virtual void dameEstadoReparto(std::vector<float>& estado) const { estado.clear(); }
  virtual void ponerEstadoReparto(const std::vector<float>& estado) {}

  // --- Shared helpers -------------------------------------------------------------
  // Angular curve g(c) = ((2 - c) + (a + b (c + 2)) (1 - c)^2) c, at most 1,
  // for c = cos(angle): g(0) = 0 and g(1) = 1 whatever a and b.
  static float curvaAngular(float c, float a, float b);
  // Least-squares a, b of the curve through n points (x = cosines, y =
  // values over their value at normal incidence).
  static void ajustarCurva(int n, const float* x, const float* y, float& a, float& b);
  // Linear interpolation in the ten-angle tables at cosine x (limited to
  // [0, 1]): column 0 the absorptance ratios, any other the transmittance's.
  float interpolarTabla(float x, int columna) const;
  // Both columns at one cosine, each as interpolarTabla gives it.
  void interpolarTablas(float x, float* absortancia, float* transmitancia) const;
  // Two surface nodes joined by the resistance R, each with its absorbed
  // radiation (So outside, Si inside) and its film to its air and radiant
  // temperatures.  R = 0 gives both nodes one temperature.
  static void temperaturasDosNodos(float R, float So, float Si, float hcExt, float hrExt,
                                   float tAireExt, float tRadExt, float hcInt, float hrInt,
                                   float tAireInt, float tRadInt, float* tExt, float* tInt);

  // cos 0, cos 10, ..., cos 90 degrees.
  static const std::array<float, 10> cosenosTabla;

  // --- Data ---------------------------------------------------------------------
  float bTau = 0.0f, aTau = 0.0f;
  std::vector<float> bAlfa, aAlfa;  // one per pane
  std::array<float, 10> cosenos{};
  std::array<float, 10> ratioAbsortancia{}, ratioTransmitancia{};
  float tExterior = 0.0f, tInterior = 0.0f;
  float resistencia = 0.0f;  // m2K/W
  float reflectanciaHemisferica = 0.0f;
  float tauHemisferica = 0.0f;
  std::vector<float> alfaHemisferica;  // one per pane
  float alfaZona = 0.0f;
  std::vector<float> alfaNormal;  // one per pane
  float tauNormal = 0.0f;
  float hcExterior = 0.0f, hrExterior = 0.0f, hcInterior = 0.0f, hrInterior = 0.0f;
  float hInterior = 0.0f;
  float coefSombra = 0.0f, coefSombraInvierno = 0.0f, coefSombraVerano = 0.0f;
  // Multipliers of the window's COEFF: sun and conductance, summer and winter.
  float multSolarVerano = 1.0f, multSolarInvierno = 1.0f;
  float multConductanciaVerano = 1.0f, multConductanciaInvierno = 1.0f;

 protected:
  const ContextoEjecucion* contexto_;
  // Season of the hour, the multipliers that apply and the conductance
  // factor: k multiplies the glazing's own optical values.  base is the
  // glazing's own factor (its shading coefficient, or 1).
  void multiplicadores(int hora, float base, float* k, float* fc) const;
  // Whether run hour `hora` is in the heating season (false outside a run).
  bool esCalefaccion(int hora) const;
  // The same with the hour's season given (true: heating).
  void multiplicadoresTemporada(bool calefaccion, float base, float* k, float* fc) const;
};

} // namespace motor
