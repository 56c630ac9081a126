#include "hvac/certificacion/DatosModelo.h"

#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/systems/SistemasACS.h"
#include "model/building/Edificio.h"
#include "model/project/Ciudad.h"

namespace certificacion {

DatosEdificio leerDatosEdificio() {
  DatosEdificio d;
  const Ciudad* ciudad = Ciudad::dameInstancia();
  ciudad->dameAtributoTexto("Zona", d.zona);
  ciudad->dameAtributoTexto("Localidad", d.localidad);
  ciudad->dameAtributoReal("Temperatura media", d.temperaturaMedia);
  ciudad->dameAtributoReal("demCalUni", d.demCalUni);
  ciudad->dameAtributoReal("demRefUni", d.demRefUni);
  ciudad->dameAtributoReal("demCalBlo", d.demCalBlo);
  ciudad->dameAtributoReal("demRefBlo", d.demRefBlo);

  Edificio* edificio = Edificio::dameInstancia("Edificio");
  d.peninsular = edificio->esPeninsular();
  edificio->dameAtributoTexto("Tipo edificio", d.tipoEdificio);
  d.superficie = edificio->dameSuperficieMultiplicada();
  edificio->dameEmisionesIluminacion(d.iluminacion, d.iluminacionReferencia);

  bdSistemaBase* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma);
  bddemandaACS* demandas = bddemandaACS::existente(bdLibreria::kPrograma);
  for (int i = 0; sistemas && i < sistemas->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaConDemandas*>(sistemas->dameHijo(i));
    if (!s || (s->dameTipo() != SIS_Acs::TIPO && s->dameTipo() != SIS_Mixto::TIPO)) continue;
    SistemaACS sistema;
    s->dameAtributoReal("contribucionSolarMinima", sistema.contribucionSolarMinima);
    s->dameAtributoReal("multiplicador", sistema.multiplicador);
    for (const std::string& nombre : s->dameListaDemandas())
      if (ObjetoBase* o = demandas ? demandas->dameItem(nombre) : nullptr) {
        DemandaACS demanda;
        o->dameAtributoReal("conACSDiario", demanda.litrosDia);
        o->dameAtributoReal("multiplicador", demanda.multiplicador);
        o->dameAtributoReal("TUso", demanda.tUso);
        o->dameAtributoReal("Tred", demanda.tRed);
        sistema.demandas.push_back(demanda);
      }
    d.sistemasACS.push_back(std::move(sistema));
  }
  return d;
}

}  // namespace certificacion
