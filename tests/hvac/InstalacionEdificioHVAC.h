#pragma once
// The building model's test installation with the HVAC kinds registered and
// the point as decimal separator: spaces made to order on floors, every
// HVAC list (demands and energy types included) destroyed at the end.
#include <initializer_list>
#include <string>
#include <utility>

#include "hvac/library/bdTipoEnergia.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "tests/hvac/InstalacionHVAC.h"
#include "tests/model/InstalacionModelo.h"

namespace pruebas {

class InstalacionEdificioHVAC : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
  }
  void TearDown() override {
    destruirListasHVAC();
    for (std::uint8_t t = 0; t <= bdLibreria::kReferencia; ++t) {
      if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
      if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    }
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }

  // A floor of the building, appended, and a space of that condition on it.
  static Planta* planta(const std::string& nombre) {
    auto* p = new Planta(nombre);
    Edificio::dameInstancia("Edificio")->anadirHijo(p);
    return p;
  }
  static Espacio* espacioEn(Planta* planta, const std::string& nombre, const std::string& condicion) {
    auto* e = new Espacio(nombre);
    planta->anadirHijo(e);
    e->ponAtributoTexto("TipoEspacio", condicion);
    return e;
  }
  static Espacio* espacio(const std::string& n) {
    return dynamic_cast<Espacio*>(Edificio::dameInstancia()->buscarEspacio(n));
  }
};

}  // namespace pruebas
