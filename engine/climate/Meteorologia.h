#pragma once
// Converts between clock time and solar time for a site: the equation of
// time (Spencer) and four minutes per degree between the site and the
// reference meridian.
namespace motor {

class Meteorologia {
 public:
  // Longitudes in degrees, east positive.
  Meteorologia(float latitud, float longitudSitio, float longitudReferencia);

  // Solar time of a clock time on a day (dia 1-31, mes 1-12), hours.
  float horaSolar(int dia, int mes, float hora) const;
  // Clock time of a solar time; the inverse of horaSolar on the same day.
  float horaOficial(int dia, int mes, float horaSolar) const;
  // The same with the day's equation of time (ecuacionTiempo) given, for a
  // caller that converts every hour of a day.
  float horaOficialCon(double ecuacion, float horaSolar) const;
  // Equation of time of a day, minutes.
  static double ecuacionTiempo(int dia, int mes);

  float latitud;
  float longitudSitio;       // minus the site longitude
  float longitudReferencia;  // minus the reference longitude
};

} // namespace motor
