#pragma once
// Test fixture for the element bases: a short run record and the
// installation's defaults file published as the run pointers, restored after
// the test.
#include <memory>

#include <gtest/gtest.h>

#include "engine/run/Global2.h"
#include "engine/run/Punteros.h"
#include "engine/input/ValoresPorDefecto.h"

namespace pruebas {

class ConRunElementos : public ::testing::Test {
 protected:
  static constexpr int horas = 48;
  static constexpr int espacios = 3;

  void SetUp() override {
    registroAnterior = motor::global2;
    defectosAnteriores = motor::defectos;
    registro = std::make_unique<motor::Global2>();
    registro->numeroHoras = horas;
    registro->numeroPasos = static_cast<float>(horas);
    registro->numeroEspacios = espacios;
    registro->tolerancia = 0.01f;  // the run's geometric tolerance
    motor::global2 = registro.get();
    valores = std::make_unique<motor::ValoresPorDefecto>(VATRO_SOURCE_DIR "/data/Libreria/defectos.inp");
    motor::defectos = valores.get();
  }
  void TearDown() override {
    motor::global2 = registroAnterior;
    motor::defectos = defectosAnteriores;
  }

  std::unique_ptr<motor::Global2> registro;
  std::unique_ptr<motor::ValoresPorDefecto> valores;

 private:
  motor::Global2* registroAnterior = nullptr;
  motor::ValoresPorDefecto* defectosAnteriores = nullptr;
};

} // namespace pruebas
