#pragma once
// Conversion of an EnergyPlus weather file (EPW, hourly values in local
// standard time) to the engine's 14-column text weather format: a free
// first line, then latitude, longitude (east positive) and altitude, then
// 8760 lines of month, day, solar hour (1-24, the hour ending at that solar
// time), dry bulb, sky temperature, direct and diffuse radiation on the
// horizontal, humidity ratio, relative humidity, wind speed and direction,
// and the sun's azimuth (from south, west positive), zenith and altitude
// at the middle of the hour (0, 90 and 0 while the sun is down).
#include <string>
#include <string_view>

namespace epw2met {

// Converts the text of an EPW file.  origen names the source in the first
// line.  False, with the reason, when the file is not a complete year.
bool convertir(std::string_view epw, std::string_view origen, std::string& salida,
               std::string& error);

// Saturation pressure over water or ice (Hyland and Wexler), Pa.
double presionSaturacion(double t);
// Equation of time (Spencer), minutes, for day n of the year.
double ecuacionTiempo(int n);

} // namespace epw2met
