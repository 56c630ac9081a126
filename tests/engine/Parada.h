#pragma once
// Expectations on the engine's orderly stop, and a run record for tests.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Global2.h"
#include "engine/base/ParadaMotor.h"
#include "engine/base/ContextoEjecucion.h"

// The statement stops the run with exit code 3 and a text that contains esperado.
#define EXPECT_PARADA(sentencia, esperado)                                                 \
  do {                                                                                  \
    try {                                                                               \
      sentencia;                                                                        \
      ADD_FAILURE() << "no se detuvo: " #sentencia;                                     \
    } catch (const motor::ParadaMotor& p_) {                                            \
      EXPECT_EQ(p_.codigo(), 3);                                                        \
      EXPECT_NE(p_.texto().find(esperado), std::string::npos) << p_.texto();               \
    }                                                                                   \
  } while (0)

namespace pruebas {

// A run record as the driver makes it (tolerance 0.01, no log open), in a
// run context of the test's own.
class ConRegistro : public ::testing::Test {
 protected:
  ConRegistro() : registro("Error.log") { contexto.global2 = &registro; }
  motor::Global2 registro;
  motor::ContextoEjecucion contexto;
};

} // namespace pruebas
