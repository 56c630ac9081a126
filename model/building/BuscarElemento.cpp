#include "model/building/BuscarElemento.h"

#include <algorithm>
#include <vector>

#include "core/Contenedor.h"
#include "model/building/Edificio.h"
#include "model/openings/Ventana.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"

namespace {

bool tieneCodigo(ObjetoBase& o, int codigo) {
  if (o.dameCodigoUnico() == codigo) return true;
  if (auto* v = dynamic_cast<Ventana*>(&o)) {
    const auto& d = v->dameCodigosDispositivos();
    return std::find(d.begin(), d.end(), codigo) != d.end();
  }
  return false;
}

}  // namespace

ObjetoBase* buscarElemento(int codigo) {
  if (codigo == 0) return nullptr;
  std::vector<Contenedor*> pendientes;
  if (Edificio* e = Edificio::existente()) pendientes.push_back(e);
  pendientes.push_back(bdSombras::dameInstancia());
  pendientes.push_back(bdBuildingShades::dameInstancia());
  pendientes.push_back(bdLineas::dameInstancia());
  pendientes.push_back(bdPoliLineas::dameInstancia());
  while (!pendientes.empty()) {
    Contenedor* c = pendientes.back();
    pendientes.pop_back();
    for (int i = 0; i < c->dameNumeroHijos(); ++i) {
      ObjetoBase* hijo = c->dameHijo(i);
      if (!hijo) continue;
      if (tieneCodigo(*hijo, codigo)) return hijo;
      if (auto* h = dynamic_cast<Contenedor*>(hijo)) pendientes.push_back(h);
    }
  }
  return nullptr;
}
