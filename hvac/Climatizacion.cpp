#include "hvac/Climatizacion.h"

#include "core/FabricaObjetos.h"
#include "hvac/equipment/Equipos.h"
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
}
