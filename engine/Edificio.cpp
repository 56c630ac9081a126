/*
 * Ties a building's lifetime to the zone-balance environment: construction keeps the calculation
 * method and the program name, and destruction withdraws the building from BalanceZona.
 */
#include "engine/Edificio.h"

#include "engine/building/BalanceZona.h"

namespace motor {

Edificio::Edificio(const std::string& metodo, const std::string& programa_, const std::string& rutaMeteo)
    : metodoCalculo(metodo), programa(programa_) {}

Edificio::~Edificio() {
  // Cleared only when it still points here, so destroying one building leaves another's
  // registration alone.
  if (BalanceZona::dameEntorno() == this) BalanceZona::ponerEntorno(nullptr);
}

void Edificio::comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior,
                                          float temperaturaMediaAnual,
                                          const std::array<float, 12>& temperaturaInterior,
                                          const std::array<float, 12>& humedadExterior,
                                          const std::array<float, 12>& humedadInterior, const std::string& zona,
                                          const std::string& rutaTablas) {}

} // namespace motor
