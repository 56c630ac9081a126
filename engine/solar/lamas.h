#pragma once
// A window's blind of parallel slats.  It gives the window a factor for
// diffuse radiation, fixed for the run, and one for beam radiation each hour.
// Both come from a section across the cavity between two neighbouring slats:
// view factors by crossed strings and a radiosity balance in which each thin
// slat reflects a share rho and transmits a share tau of what reaches it.
// The beam factor is solved in advance for 7 reference days (21 December,
// then the 21st of January to June) at evenly spread times of their
// daylight, and interpolated hour by hour.
#include <array>
#include <memory>
#include <vector>

#include "engine/climate/possol.h"

namespace motor {

// (y2 - y1)(x - x1)/(x2 - x1) + y1.
float interpolarLineal(float x1, float y1, float x2, float y2, float x);

class lamas {
 public:
  // celdas / 7 times of day (at least 2) for each reference day.
  lamas(float ancho, float distancia, float angulo, float latitud, int celdas,
        float transmisividad, float reflectividad, int vertical);

  // The window's azimuth: the diffuse factor and the table of beam factors.
  void ponOrientacion(float azimut);
  // The diffuse factor.
  float dameAngulo() const { return factorDifuso; }
  // The beam factor for the hour of the year (0-based); 0 outside the
  // middle 80 % of the day's daylight.
  float calcularTransmision(int hora);

  // The beam factor for a sun position (degrees: azimuth from south,
  // positive toward west, and zenith angle).
  float factorHaz(float azimutSol, float cenitSol);

  // Bounding indices and fractions of the last look-up, and their rows and
  // columns.
  float indiceInferior = 0, indiceSuperior = 0, fraccionInferior = 0, fraccionSuperior = 0;
  int filaInferior = 0, filaSuperior = 0, columnaInferior = 0, columnaSuperior = 0;

  std::vector<std::vector<float>> tabla;  // 7 rows of `columnas` beam factors
  float ancho;          // slat width w
  float distancia;      // slat spacing d
  float angulo;         // slat angle, degrees
  float orientacion = 0.0f;  // window azimuth - 180
  float latitud;
  float reflectividad;
  float transmisividad;
  float longitudSoleada = 0.0f;  // L, length of the slat face the beam reaches
  float fraccionHueco = 0.0f;    // T0, share of the beam passing untouched
  int vertical;
  float factorGrados = 0.0174533f;
  float azimutSol = 0.0f, cenitSol = 0.0f;
  std::vector<float> fracciones;              // times of day as shares of daylight
  std::array<float, 7> indicesEstacionales{};  // 0 for 21 December ... 1 for 21 June
  float factorDifuso = 0.0f;
  std::array<std::array<float, 6>, 6> factoresParciales{};  // partly sunlit slat
  std::array<std::array<float, 4>, 4> factoresCompletos{};  // whole cavity
  int numeroCeldas;
  int columnas;
  float fraccionDia = 0.0f, indiceEstacional = 0.0f, resultado = 0.0f;
  std::unique_ptr<possol> sol;

 private:
  // T0 and L for the sun position; the sign of the value returned tells
  // which slat face the beam reaches.
  float geometria();
  float cavidadCompleta(float b, float c, float fuenteB, float fuenteA);
  float cavidadParcial(float fuenteB, float fuenteA);
  float indiceDelDia(float alturaMediodia) const;

  float alturaDiciembre_ = 0.0f, alturaJunio_ = 0.0f;  // noon altitudes on the 21st
};

} // namespace motor
