// Compiled into every test program: a fault of the program itself (an
// attribute asked by a name that no kind holds, ...) fails the test that
// meets it.  A test that provokes one on purpose records it with
// plataforma::FallosGrabados.
#include <gtest/gtest.h>

#include "platform/FallosPrograma.h"

namespace {

void fallar(const std::string& texto) { ADD_FAILURE() << "program fault: " << texto; }

const bool instalado = (plataforma::instalarManejadorFallos(&fallar), true);

}  // namespace
