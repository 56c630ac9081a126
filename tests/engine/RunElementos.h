#pragma once
// Test fixture for the element bases: a short run record and the
// installation's defaults file in a run context of the test's own.
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"

namespace pruebas {

class ConRunElementos : public ::testing::Test {
 protected:
  static constexpr int horas = 48;
  static constexpr int espacios = 3;

  void SetUp() override {
    registro = std::make_unique<motor::Global2>();
    registro->numeroHoras = horas;
    registro->numeroPasos = static_cast<float>(horas);
    registro->numeroEspacios = espacios;
    registro->tolerancia = 0.01f;  // the run's geometric tolerance
    contexto.global2 = registro.get();
    valores = std::make_unique<motor::ValoresPorDefecto>(VATRO_SOURCE_DIR "/data/Libreria/defectos.inp");
    contexto.defectos = valores.get();
  }

  motor::ContextoEjecucion contexto;
  std::unique_ptr<motor::Global2> registro;
  std::unique_ptr<motor::ValoresPorDefecto> valores;
};

} // namespace pruebas
