#include "hvac/systems/ZonasHVAC.h"

#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "model/building/Edificio.h"

#include <algorithm>

namespace hvac {

int multiplicadorZona(const std::string& zona, bool* encontrada) {
  ObjetoBase* espacio = Edificio::dameInstancia("Edificio")->buscarEspacio(zona);
  ObjetoBase* planta = espacio ? espacio->damePadre() : nullptr;
  if (encontrada) *encontrada = planta != nullptr;
  if (!planta) return 1;
  int repetidor = 0, multiplicador = 0;
  espacio->dameAtributoEntero("Repetidor", repetidor);
  planta->dameAtributoEntero("Multiplicador", multiplicador);
  return repetidor * multiplicador;
}

std::vector<std::string> zonasSinEspacio() {
  std::vector<std::string> zonas;
  auto anotar = [&zonas](const std::string& z) {
    bool hay = false;
    multiplicadorZona(z, &hay);
    if (!hay && std::find(zonas.begin(), zonas.end(), z) == zonas.end()) zonas.push_back(z);
  };
  if (auto* sistemas = bdSistemaBase::existente(bdLibreria::kPrograma))
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i)
      if (auto* s = dynamic_cast<SistemaBase*>(sistemas->dameHijo(i)))
        for (const std::string& z : s->dameListaZonas()) anotar(z);
  if (auto* unidades = bdUnidadesTerminales::existente(bdLibreria::kPrograma))
    for (int i = 0; i < unidades->dameNumeroHijos(); ++i)
      if (auto* u = dynamic_cast<UnidadesTerminales*>(unidades->dameHijo(i))) anotar(u->dameZona());
  return zonas;
}

namespace {
template <class Lista>
ObjetoBase* buscarEn(const std::string& nombre, std::initializer_list<std::uint8_t> tipos) {
  for (std::uint8_t t : tipos)
    if (Lista* l = Lista::existente(t))
      if (ObjetoBase* o = l->dameItem(nombre)) return o;
  return nullptr;
}
}  // namespace

ObjetoBase* buscarEquipoParaMotor(const std::string& nombre) {
  return buscarEn<bdEquipos>(nombre,
                             {bdLibreria::kPrograma, bdLibreria::kUsuario, bdLibreria::kReferencia});
}

ObjetoBase* buscarUnidadParaMotor(const std::string& nombre) {
  return buscarEn<bdUnidadesTerminales>(nombre, {bdLibreria::kPrograma, bdLibreria::kUsuario});
}

}  // namespace hvac
