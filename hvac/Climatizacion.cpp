#include "hvac/Climatizacion.h"

#include "core/FabricaObjetos.h"
#include "hvac/equipment/Equipos.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"

#include <memory>

namespace {

template <class Clase>
void registrarClase() {
  FabricaObjetos::registrar(Clase::TIPO, [](const std::string& nombre) -> std::unique_ptr<ObjetoBase> {
    return std::make_unique<Clase>(nombre);
  });
}

}  // namespace

void Climatizacion::registrar() {
  registrarClase<Curva>();
  registrarClase<TablasTip1>();
  registrarClase<TablasTip2>();
  registrarClase<TablasTip3>();
  registrarClase<Equipos>();
  registrarClase<EQ_Caldera>();
  registrarClase<EQ_ED_AireAire_BDC>();
  registrarClase<EQ_ED_AireAgua_BDC>();
  registrarClase<EQ_ED_AireAire_SF>();
  registrarClase<EQ_RendimientoCte>();
  registrarClase<EQ_CalefaccionElectrica>();
  registrarClase<EQ_Acumulador_AC>();
  registrarClase<EQ_ED_UnidadExterior>();
  registrarClase<demandaACS>();
  registrarClase<Perfil_Diario>();
  registrarClase<TipoEnergia>();
  registrarClase<SIS_EDUnizona>();
  registrarClase<SIS_Cal_Multizona_Agua>();
  registrarClase<SIS_Multizona_ED>();
  registrarClase<SIS_Multizona_CD>();
  registrarClase<SIS_Multizona_ED2>();
  registrarClase<SIS_Multizona_CD2>();
  registrarClase<SIS_Acs>();
  registrarClase<SIS_Mixto>();
  registrarClase<UT_AguaCaliente>();
  registrarClase<UT_ImpulsionAire>();
  registrarClase<UT_ED_UnidadInterior>();
}
