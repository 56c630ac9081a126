#include "hvac/driver/ComprobarSistemas.h"

#include "hvac/equipment/Equipos.h"
#include "hvac/library/TablaFactor.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/systems/ZonasHVAC.h"

namespace hvac {

std::vector<std::string> comprobarSistemas() {
  std::vector<std::string> lineas;
  const std::uint8_t p = bdLibreria::kPrograma;

  if (bdSistemaBase* sistemas = bdSistemaBase::existente(p)) {
    bddemandaACS* demandas = bddemandaACS::existente(p);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
      auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i));
      if (!s) continue;
      const std::string quien = "El sistema '" + s->dameNombre() + "'";
      for (int k = 0; k < s->dameNumeroEquipos(); ++k)
        if (!buscarEquipoParaMotor(s->dameEquipo(k)))
          lineas.push_back(quien + " nombra el equipo '" + s->dameEquipo(k) + "', que no existe");
      const std::string tanque = s->dameAcumulador();
      if (!tanque.empty() && tanque != "ninguno" && !buscarEquipoParaMotor(tanque))
        lineas.push_back(quien + " nombra el acumulador '" + tanque + "', que no existe");
      for (int k = 0; k < s->dameNumeroUnidadesTerminales(); ++k)
        if (!buscarUnidadParaMotor(s->dameUnidadTerminal(k)))
          lineas.push_back(quien + " nombra la unidad terminal '" + s->dameUnidadTerminal(k) +
                           "', que no existe");
      for (int k = 0; k < s->dameNumeroDemandasACS(); ++k)
        if (!demandas || !demandas->dameItem(s->dameDemandaACS(k)))
          lineas.push_back(quien + " nombra la demanda de ACS '" + s->dameDemandaACS(k) +
                           "', que no existe");
      if (auto* cd = dynamic_cast<SistemaMultizonaCD*>(s); cd && !(cd->dameCaudalImpulsionTotal() > 0))
        lineas.push_back(quien + " no tiene caudal de impulsión en sus unidades terminales");
    }
  }

  bdTablas* factores = bdTablas::existente(p);
  if (bdEquipos* equipos = bdEquipos::existente(p))
    for (int i = 0; i < equipos->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Equipos*>(equipos->dameHijo(i)))
        for (int k = 0; k < e->dameNumeroFactores(); ++k) {
          const std::string& f = e->dameFactor(k);
          if (f != Equipos::kSinDefinir && !(factores && factores->dameItem(f)))
            lineas.push_back("El equipo '" + e->dameNombre() + "' nombra el factor de corrección '" +
                             f + "', que no existe");
        }

  for (const std::string& z : zonasSinEspacio())
    lineas.push_back("La zona '" + z + "' no es ningún espacio del edificio");

  if (factores)
    for (int i = 0; i < factores->dameNumeroHijos(); ++i)
      if (auto* t = dynamic_cast<TablaFactor*>(factores->dameHijo(i))) {
        const ValorFactor v =
            t->valor(std::vector<double>(static_cast<std::size_t>(t->dameNumeroVariables()), 0.0));
        if (!v.valido)
          lineas.push_back("La tabla '" + t->dameNombre() + "' no se puede evaluar: " + v.motivo);
      }
  return lineas;
}

}  // namespace hvac
