#pragma once
// A stream of moist air: dry-air mass flow, dry bulb, total pressure and
// humidity ratio, with the psychrometric relations of the engine.  SI units
// in 32-bit floats (kg/s, degrees C, Pa, kg/kg of dry air, J/kg of dry air).
// Inputs out of range are clamped silently; the few impossible requests
// stop the run.
#include <string_view>

namespace motor {

// State of one root search, owned by its caller for one iteration.
struct EstadoRaiz {
  double x1 = 0.0;  // latest point
  double x2 = 0.0;  // older point
  double f1 = 0.0;
  double f2 = 0.0;
  double tolerancia = 1e-5;  // relative
};

// One step of the root search of a scalar function of which the caller
// evaluated f = F(x) at x: returns the next estimate, or x itself with
// convergido set.  paso counts the calls from 0.
float buscarRaiz(EstadoRaiz& e, float x, float f, int paso, bool& convergido);

class CorrienteAire {
 public:
  float m;  // dry-air mass flow, kg/s
  float t;  // dry bulb, degrees C
  float p;  // total pressure, Pa
  float w;  // humidity ratio, kg/kg

  static constexpr double epsilon = 0.6219779385;  // molar masses water / dry air

  // 15 kg/s of air at 25 degrees C and 50 % at 101325 Pa.
  CorrienteAire();
  CorrienteAire(const CorrienteAire&) = default;
  CorrienteAire& operator=(const CorrienteAire&) = default;

  void pont_w_p(float t, float w, float p);
  void pont_hr_p(float t, float hr, float p);
  void pont_th_p(float t, float th, float p);
  void ponw_h_p(float w, float h, float p);
  void ponhr_h(float hr, float h, float p);
  // Units "kg/s", "kg/h", "m3/s", "m3/h" (exactly so written).
  void ponm(float valor, std::string_view unidad);
  // The mass flow (kg/s) ponm gives a volume flow m3s (m3/s) of air of
  // density ro (dame("ro")).
  static float masaDeCaudal(float ro, float m3s);

  // "m", "p", "t", "w", "th" wet bulb, "tr" dew point, "hr" relative
  // humidity %, "h" enthalpy, "ro" density, "ve" specific volume, "pv"
  // vapour pressure, "psat" saturation pressure.
  float dame(std::string_view cod) const;

  // Saturation pressure over water (above 0 degrees C) or ice, Pa.
  static float presionSaturacion(float t);
  // Dew point of a vapour pressure, degrees C.
  static float dameTempRocio(float pv);
  float dameTempRocioW(float w) const;
  float dameTempHumeda() const;

  friend void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out);
  friend void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out);
  friend float dameQSen(const CorrienteAire& cEnt, const CorrienteAire& cSal);
  friend float dameQLat(const CorrienteAire& cEnt, const CorrienteAire& cSal);
  friend CorrienteAire enfriarBateria(const CorrienteAire& s, float tsal);
  friend CorrienteAire calentar(const CorrienteAire& s, std::string_view cod, float valor);

 private:
  static float wsat(float t, float p);
  static float factorBypass(float t, float th);
  float entalpia() const;
};

void mezclar(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out);
void mezclartSal(CorrienteAire& a, CorrienteAire& b, CorrienteAire& out);
float dameQSen(const CorrienteAire& cEnt, const CorrienteAire& cSal);
float dameQLat(const CorrienteAire& cEnt, const CorrienteAire& cSal);
CorrienteAire enfriarBateria(const CorrienteAire& s, float tsal);
CorrienteAire calentar(const CorrienteAire& s, std::string_view cod, float valor);

} // namespace motor
