#pragma once
// The HVAC kinds registered, prompts recorded, the point as decimal
// separator; every HVAC list is destroyed at the end.
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "hvac/Climatizacion.h"
#include "hvac/equipment/Equipos.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "platform/Avisos.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

namespace pruebas {

inline void destruirListasHVAC() {
  for (std::uint8_t t = 0; t <= bdLibreria::kReferencia; ++t) {
    if (auto* l = bdTablas::existente(t)) l->destruirInstancia();
    if (auto* l = bdEquipos::existente(t)) l->destruirInstancia();
    if (auto* l = bdSistemaBase::existente(t)) l->destruirInstancia();
    if (auto* l = bdUnidadesTerminales::existente(t)) l->destruirInstancia();
    if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
  }
}

// An equipment with n curve slots (and the type code it is given).
class EquipoPrueba : public Equipos {
 public:
  EquipoPrueba(const std::string& nombre, int ranuras, std::uint8_t codigo = Equipos::TIPO)
      : Equipos(nombre) {
    anadirRanuras(ranuras);
    tipo = codigo;
  }
};

class InstalacionHVAC : public ::testing::Test {
 protected:
  void SetUp() override {
    FabricaObjetos::vaciar();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
  }
  void TearDown() override {
    destruirListasHVAC();
    plataforma::ponSeparadorDecimal('.');
  }

  // An element as text, without indentation.
  static std::string xml(pugi::xml_node n) {
    std::ostringstream s;
    n.print(s, "", pugi::format_raw);
    return s.str();
  }
  template <class F>
  static std::string texto(F escribir) {
    std::ostringstream s;
    escribir(s);
    return s.str();
  }
  static bdTablas& tablas(std::uint8_t t) { return *bdTablas::dameInstancia(t); }
  // A new factor of the code in the list.
  template <class Clase>
  static Clase* nuevo(std::uint8_t lista, const std::string& nombre) {
    bdTablas& l = tablas(lista);
    return dynamic_cast<Clase*>(l.dameItem(l.crearHijoNombre(nombre, Clase::TIPO, false)));
  }
  // The program equipment naming the factors.
  static EquipoPrueba* equipo(std::uint8_t lista, const std::string& nombre,
                              std::vector<std::string> factores) {
    auto* e = new EquipoPrueba(nombre, static_cast<int>(factores.size()));
    for (std::size_t i = 0; i < factores.size(); ++i) e->ponFactor(static_cast<int>(i), factores[i]);
    bdEquipos::dameInstancia(lista)->anadirHijo(e);
    return e;
  }

  pugi::xml_document doc;
  DocumentoXML documento{doc};
  plataforma::AvisosGrabados avisos;
  plataforma::InformeGrabado informe;
};

}  // namespace pruebas
