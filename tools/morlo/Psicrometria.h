#pragma once
// Moist air by the psychrometric equations of the ASHRAE Handbook of
// Fundamentals (2017, SI, chapter 1): saturation pressure (eq. 5 over ice,
// eq. 6 over water), humidity ratio (eq. 20), specific volume
// (0.287042 (t + 273.15) (1 + 1.607858 W) / p), enthalpy (eq. 32) and the
// thermodynamic wet bulb (eq. 33 above freezing, eq. 35 below), which is
// found by bisection.
//
// Temperatures in degrees C, pressures in Pa, humidity ratios in kg of water
// per kg of dry air, enthalpies in J per kg of dry air.
namespace morlo::psicrometria {

// The standard atmosphere at sea level (eq. 3 at Z = 0).
inline constexpr double kPresionNormal = 101325.0;

double presionSaturacion(double t);
// Humidity ratio of air whose water vapour has the partial pressure pw.
double humedadEspecifica(double pw, double p = kPresionNormal);
// Humidity ratio of air at t with the relative humidity hr (0 to 1).
double humedadEspecificaRelativa(double t, double hr, double p = kPresionNormal);
// m3 of moist air per kg of dry air.
double volumenEspecifico(double t, double w, double p = kPresionNormal);
double entalpia(double t, double w);
// J/(kg K) of dry air: the dry air's and its water's specific heats.
double calorEspecifico(double w);
double temperaturaHumeda(double t, double w, double p = kPresionNormal);

}  // namespace morlo::psicrometria
