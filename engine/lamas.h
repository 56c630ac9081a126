#pragma once
// A window's slatted blind: a diffuse factor, constant for the run, and a
// beam factor for each hour of the year.
//
// Placeholder until the cavity model of the slats lands: it keeps its values
// and lets all the sun through (both factors 1).
namespace motor {

class lamas {
 public:
  lamas(float ancho, float distancia, float angulo, float latitud, int celdas, float transmisividad,
        float reflectividad, int vertical);
  virtual ~lamas() = default;

  // The window's azimuth, degrees; computes the factors.
  void ponOrientacion(float azimut);
  // The diffuse factor.
  float dameAngulo() const;
  // The beam factor of hour `hora` of the year (0-based).
  float calcularTransmision(int hora);

  float ancho, distancia, angulo, latitud;
  int celdas;
  float transmisividad, reflectividad;
  int vertical;
  float orientacion = 0.0f;
};

} // namespace motor
