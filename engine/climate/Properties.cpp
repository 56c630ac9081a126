/*
 * Gives the density, relative pressure and natural-convection coefficients of room air. ponValores
 * has to run before a coefficient is asked for, because the coefficients divide by properties it
 * sets; the two gas-law methods use no fields. Both coefficient methods go from the Rayleigh
 * number to a Nusselt number and multiply it by conductividad / L, so L must be above zero.
 */
#include "engine/climate/Properties.h"

#include <cmath>

namespace motor {

namespace {
constexpr double kGravedad = 9.8;
}

void Properties::ponValores() {
  densidadReferencia = 1.2042f;
  conductividad = 25.64e-3f;
  viscosidadDinamica = 18.17e-6f;
  viscosidadCinematica = 15.09e-6f;
  calorEspecifico = 1006.1f;
  difusividadTermica = conductividad / (densidadReferencia * calorEspecifico);
  prandtl = 0.713f;
}

// Taken at one atmosphere, with 29 g/mol and 0.082 atm l/(mol K): 293 K gives about 1.207 kg/m3.
float Properties::densidad(float T) const { return float(29.0 / (0.082 * T)); }

float Properties::presionRelativa(float ro, float T) const {
  return float(0.082 * T * ro / 29.0 * 101325.0 - 101325.0);
}

double Properties::rayleigh(float tAire, float tSuperficie, float L) const {
  return kGravedad * std::fabs(double(tAire) - tSuperficie) * double(L) * L * L /
         (double(tAire) * viscosidadCinematica * difusividadTermica);
}

float Properties::coeficienteHorizontal(int cara, float tAire, float tSuperficie, float L) const {
  const double ra = rayleigh(tAire, tSuperficie, L);
  // A warm face looking up or a cold face looking down drives the unstable
  // (stronger) flow.
  const bool inestable = (cara == Arriba && tSuperficie > tAire) ||
                         (cara == Abajo && tSuperficie < tAire);
  const double c = inestable ? 0.15 : 0.27;
  const double n = inestable ? 0.3333 : 0.25;
  const double nu = c * std::pow(ra, n);
  return float(conductividad * nu / L);
}

float Properties::coeficienteVertical(float tAire, float tSuperficie, float L) const {
  const double ra = rayleigh(tAire, tSuperficie, L);
  const double f = std::pow(1.0 + std::pow(0.492 / prandtl, 0.5625), 0.2963);
  // Equal temperatures leave 0.825, whose square keeps the Nusselt number at 0.68; the horizontal
  // relation falls to zero there.
  const double raiz = 0.825 + 0.387 * std::pow(ra, 0.1667) / f;
  return float(conductividad * raiz * raiz / L);
}

} // namespace motor
