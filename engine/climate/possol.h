#pragma once
// Position of the sun for a latitude, a day of the non-leap year and a solar
// hour (12.0 is solar noon).  Angles in degrees; latitude positive north.
// Direction cosines are given in the frame (south, west, up); azimuths are
// measured from south, positive toward west, between -180 and 180.
namespace motor {

class possol {
 public:
  float declinacion = 0.0f;  // of the last day computed, degrees
  double factorGrados = 0.0174532925199433;
  double pi = 3.141592654;
  int sobreHorizonte = 0;    // 1 when the sun was up at the last hour asked

  // Hours of sunrise and sunset.  A sun that does not set gives -1 and 25;
  // one that does not rise gives -1 and -1.
  void salidaPuesta(float latitud, int mes, int dia, float& salida, float& puesta);
  // Direction cosines of the sun; all 0 when it is not up.
  void cosenosDirectores(float latitud, int mes, int dia, float hora, float& sur, float& oeste,
                         float& arriba);
  // Azimuth, altitude and zenith angle; 0, 0 and 90 when the sun is down.
  void posicion(float latitud, int mes, int dia, float hora, float& azimut, float& altura,
                float& cenit);

  // Day of the year, 1 January being day 1 (non-leap year).
  static int diaDelAnio(int mes, int dia);
};

} // namespace motor
