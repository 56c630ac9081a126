#pragma once
// Constant properties of room air in the zonal air-jet model and the
// relations that depend on temperature (kelvin inside this model).
namespace motor {

class Properties {
 public:
  float densidadReferencia = 0.0f;  // kg/m3
  float conductividad = 0.0f;       // W/(m K)
  float viscosidadDinamica = 0.0f;  // Pa s
  float viscosidadCinematica = 0.0f;  // m2/s
  float difusividadTermica = 0.0f;  // m2/s
  float calorEspecifico = 0.0f;     // J/(kg K)
  float prandtl = 0.0f;

  // Orientation of a horizontal boundary face.
  enum Cara { Arriba = 0, Abajo = 1 };

  void ponValores();
  // Gas-law density of air at T (K), kg/m3.
  float densidad(float T) const;
  // Pressure relative to 101325 Pa of air of density ro at T (K), Pa.
  float presionRelativa(float ro, float T) const;
  // Natural-convection coefficient of a horizontal face, W/(m2 K).
  float coeficienteHorizontal(int cara, float tAire, float tSuperficie, float L) const;
  // Natural-convection coefficient of a vertical face (Churchill-Chu).
  float coeficienteVertical(float tAire, float tSuperficie, float L) const;

 private:
  double rayleigh(float tAire, float tSuperficie, float L) const;
};

} // namespace motor
