#pragma once
// Expectations on the engine's orderly stop.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Global2.h"

// The statement stops the run with a text that contains texto.
#define EXPECT_PARADA(sentencia, texto)                                            \
  do {                                                                             \
    try {                                                                          \
      sentencia;                                                                   \
      ADD_FAILURE() << "no se detuvo: " #sentencia;                                \
    } catch (const std::runtime_error& e_) {                                       \
      EXPECT_NE(std::string(e_.what()).find(texto), std::string::npos) << e_.what(); \
    }                                                                              \
  } while (0)

namespace pruebas {

// A run record in place for the test, published through the run pointer.
class ConRegistro : public ::testing::Test {
 protected:
  ConRegistro() { motor::global2 = &registro; }
  ~ConRegistro() override { motor::global2 = nullptr; }
  motor::Global2 registro;
};

} // namespace pruebas
