#pragma once
// Solar time and sun position at a site, for the window sun views, the
// extreme-day weather file of the peak-load runs and the space reports.
// Every year has 365 days; angles are degrees, hours decimal hours.
#include <string>

// Day of the year (1-365) of a day of a month 1-12.
int diaDelAnio(int dia, int mes);

// Clock time at a site turned into solar time: longitude correction,
// equation of time and summer time (1 April to 31 October).
class Meteorologia {
 public:
  // The reference longitude is the meridian of the legal time zone; the
  // summer-time offset is subtracted in the summer-time period.  Solar
  // time does not depend on the latitude.
  Meteorologia(float latitud, float longitud, float longitudReferencia, float horarioVerano);
  // The same with the reference longitude already negated and an offset of
  // one hour.
  Meteorologia(float latitud, float longitud, float referenciaNegada);

  // The solar hour of a clock hour on a day of a month (day before month).
  float horaSolar(int dia, int mes, float hora) const;

 private:
  float referencia_;  // the negated reference longitude
  float sitio_;  // the negated site longitude
  float horarioVerano_;
};

// The sun's declination, sunrise and sunset, direction and angles for a
// latitude, a date and a solar hour.
class possol {
 public:
  // Sunrise and sunset in solar hours: -1 and 25 when the sun does not set,
  // -1 and -1 when it does not rise.  Sets `declinacion`.
  void calcularOrtoOcaso(float latitud, int mes, int dia, float& orto, float& ocaso);
  // The sun's direction: toward the equator, westward and upward
  // components; all 0 while the sun is down (`solArriba` 0).
  void calcularCosenosDirectores(float latitud, int mes, int dia, float hora, float& ecuador, float& oeste,
                                 float& arriba);
  // Azimuth (0 toward the equator, positive toward the west), altitude and
  // zenith angle; 0, 0 and 90 while the sun is down.
  void posicionSolar(float latitud, int mes, int dia, float hora, float& azimut, float& altura, float& cenit);

  float declinacion = 0;
  int solArriba = 0;

 private:
  static constexpr double kGrados = 0.0174532925199433;
  static constexpr double kPi = 3.141592654;
};

// Spanish month names (1 "enero" ... 12 "diciembre") and weekday names
// (index 0 "martes" ... 6 "lunes"); "Error" for any other value.
std::string nombreMes(int mes);
std::string nombreDiaSemana(int dia);
