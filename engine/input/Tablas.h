#pragma once
// The building code's limit values of one climate zone, read from the
// limit-table file: the ZONA object named by the zone code and, under the
// Spanish rules, the zone's four ORIENTACION objects with the average-value
// tables by orientation.  Which rules apply follows the run settings
// (Global2::invertirLongitud: Spanish rules, otherwise Chilean).
#include <memory>
#include <string>

namespace motor {

class LeerBDL;

class Tablas {
 public:
  static constexpr int bandas = 6;  // window-share bands of the average tables

  // Opens the limit-table file and reads the zone; a missing zone or, under
  // the Spanish rules, a missing orientation object stops the run.
  Tablas(const std::string& zona, const std::string& ruta, bool reglasEspanolas);
  ~Tablas();
  Tablas(const Tablas&) = delete;
  Tablas& operator=(const Tablas&) = delete;

  void leer(const std::string& zona);

  const bool reglasEspanolas;  // the run's invertirLongitud

  // ZONA values (W/m2K unless noted).
  float transmitanciaMediaCubierta = 0.5f;
  float transmitanciaMediaSuelos = 0.53f;
  float factorSolarLucernarios = 0.32f;
  float transmitanciaMediaLucernarios = 0.5f;
  int porcentajeHuecosMaximo = 100;
  float transmitanciaMaximaMedianeras = 1.0f;
  float transmitanciaMaximaMuros = 0.74f;
  // Floors and roofs; under the Chilean rules the ventilated floors
  // (pisos ventilados) and the roofs (techumbres).
  float transmitanciaMaximaSuelos = 0.62f;
  float transmitanciaMaximaCubiertas = 0.46f;
  float transmitanciaMaximaHuecos = 3.1f;
  float permeabilidadMaximaHuecos = 27.0f;       // m3/h m2 at 100 Pa
  float fRsiMinimo[3] = {0.64f, 0.78f, 0.9f};    // hygrometry classes 3, 4, 5
  // Chilean rules: maximum window share (%) of single glazing, of double
  // glazing with 2.4 < U <= 3.6 and of double glazing with U <= 2.4.
  float porcentajeMaximoVentanas[3] = {12.0f, 28.0f, 37.0f};

  // Average-value tables (Spanish rules), one value per window-share band
  // 0-10 %, 11-20 %, ... 51-60 %.  Orientations: 0 North, 1 East/West,
  // 2 South-east/South-west, 3 South; loads: 0 low, 1 medium, 2 high.
  float transmitanciaMediaHuecos[3][bandas];
  float factorSolarHuecos[4][3][bandas];
  float transmitanciaMediaMuros = 0.94f;         // of the North object
  int porcentajeHuecosMaximoNorte = 100;

 private:
  void leerZona(LeerBDL& zona);
  void leerOrientacion(const std::string& prefijo, const std::string& zona, int orientacion);

  std::unique_ptr<LeerBDL> lector_;
};

} // namespace motor
