#pragma once
// Fixture of the wall tests: an input with the wall records and their
// catalogue (constructions, layers, materials), the run objects the readers
// use, and the calculation method of the run.
#include <memory>
#include <string>

#include "engine/solar/Excitacion.h"
#include "tests/engine/EntradaMotor.h"

namespace pruebas {

class MuroEntrada : public EntradaMotor {
 protected:
  // Materials of the wall tests (EN ISO 10456 design values).
  static std::string catalogo() {
    return "\"Ladrillo\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.24\n CONDUCTIVITY = 0.85\n"
           " DENSITY = 1800\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n ..\n"
           "\"Lana\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.06\n CONDUCTIVITY = 0.04\n"
           " DENSITY = 40\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 1\n ..\n"
           "\"Yeso\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.015\n CONDUCTIVITY = 0.25\n"
           " DENSITY = 900\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 10\n ..\n"
           "\"Camara\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.17\n ..\n"
           "\"Panel\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.02\n CONDUCTIVITY = 0.1\n ..\n"
           "\"Barrera\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.2\n CONDUCTIVITY = 1.0\n"
           " DENSITY = 1000\n SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 2e6\n ..\n"
           "\"Hormigon\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.20\n CONDUCTIVITY = 1.65\n"
           " DENSITY = 2300\n SPECIFIC-HEAT = 920\n VAPOUR-DIFFUSIVITY-FACTOR = 80\n ..\n"
           "\"XPS\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.08\n CONDUCTIVITY = 0.035\n"
           " DENSITY = 30\n SPECIFIC-HEAT = 1450\n VAPOUR-DIFFUSIVITY-FACTOR = 100\n ..\n";
  }

  // Creates the run objects over the input; metodo is "INDIRECTO" or "DIRECTO".
  void prepararMuros(const std::string& texto, const std::string& metodo = "INDIRECTO",
                     const std::string& defectos = defectosMinimos()) {
    preparar(texto + catalogo(), defectos);
    excitacion_ = std::make_unique<motor::Excitacion>(contexto, "", false);
    excitacion_->ponMetodo(metodo);
    contexto.excitacion = excitacion_.get();
  }
  void TearDown() override {
    contexto.excitacion = nullptr;
    contexto.contaminantes = nullptr;
    excitacion_.reset();
    EntradaMotor::TearDown();
  }

  std::unique_ptr<motor::Excitacion> excitacion_;
};

} // namespace pruebas
