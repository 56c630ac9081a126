#pragma once
// The three fixed classes of a zone's weighting factors (room transfer
// functions), chosen by the floor weight of the building: the denominator
// (1, w1), the first coefficient of each numerator and the air-temperature
// coefficients per m2 of floor.  Each numerator is (a, (1 + w1) - a, 0), so
// that its sum over the denominator's sum is 1 (a gain becomes, in the
// steady state, the same load).  The class limits are 50 and 100 lb/ft2.
#include <vector>

namespace motor {

// A coefficient array of the zone's transfer functions: n coefficients in use
// out of the room made for it.
struct Coeficientes {
  int n = 0;
  std::vector<float> c;

  // n = tamano, all zero.
  void crear(int tamano) {
    n = tamano > 0 ? tamano : 0;
    c.assign(static_cast<std::size_t>(n), 0.0f);
  }
  // The coefficients in use (at most maximo).
  int usados(int maximo = 24) const { return n < maximo ? n : maximo; }
  // Coefficient i; 0 past the ones in use.
  float valor(int i) const { return i >= 0 && i < n ? c[static_cast<std::size_t>(i)] : 0.0f; }
  float operator[](int i) const { return valor(i); }
  // Coefficient i to write (i < n).
  float& operator[](int i) { return c[static_cast<std::size_t>(i)]; }
  const float* datos() const { return c.data(); }
  // Sets n (growing the room when needed; new coefficients zero).
  void redimensionar(int tamano) {
    n = tamano > 0 ? tamano : 0;
    if (static_cast<int>(c.size()) < n) c.resize(static_cast<std::size_t>(n), 0.0f);
  }
};

class FactoresPonderacion {
 public:
  enum Clase { ligera = 0, media = 1, pesada = 2 };

  struct Valores {
    float w1;           // second denominator coefficient
    float aRadiante;    // first coefficient of the radiant (solar) numerator
    float aConduccion;  // first coefficient of the conduction numerator
    // Air-temperature coefficients: g0 = g0A A + UA, g1 = w1 UA - g1A A,
    // g2 = g2A A (W/K with A in m2 and UA the exterior conductance).
    float g0A, g1A, g2A;
  };

  // First coefficient of the lighting numerator, every class.
  static constexpr float aIluminacion = 0.45f;
  // Class limits, kg/m2 (50 and 100 lb/ft2).
  static constexpr float limiteLigera = 244.15f;
  static constexpr float limitePesada = 488.3f;

  // Light when 0 < peso < 244.15, heavy above 488.3, medium otherwise (a
  // zero or negative weight too).
  static Clase clasePorPeso(float pesoForjado);
  static const Valores& valores(Clase clase);

  // Fills the arrays (already created, each with room for 3 values) with the
  // class of the floor weight for a floor area and an exterior conductance.
  static void asignar(float pesoForjado, float area, float conductanciaExterior, Coeficientes& w,
                      Coeficientes& vConduccion, Coeficientes& vRadiante,
                      Coeficientes& vIluminacion, Coeficientes& g, Coeficientes& gEfectivo);
};

} // namespace motor
