#include "engine/Edificio.h"

namespace motor {

Edificio::Edificio(const std::string& metodo, const std::string& programa, const std::string& rutaMeteo) {}

void Edificio::comprobarRequisitosMinimos(const std::array<float, 12>& temperaturaExterior,
                                          float temperaturaMediaAnual,
                                          const std::array<float, 12>& temperaturaInterior,
                                          const std::array<float, 12>& humedadExterior,
                                          const std::array<float, 12>& humedadInterior, const std::string& zona,
                                          const std::string& rutaTablas) {}

void Edificio::calcular(Progreso& barra, const std::string& rutaDefectos) {}

void Edificio::escribirResultados() {}

} // namespace motor
