#pragma once
// A run of morlo: the input named on the command line, its commands in
// document order ("cargarZonasVatro", "simular", "escribirInforme"), and the
// log.  The log is free text for the calculation driver, which judges the
// run by it alone: it never echoes a path or a name of the input.
#include <string>
#include <vector>

namespace morlo {

// The line that ends the log of a failed run, before its reason.
inline constexpr const char* kAbortado = "### Proceso de simulación abortado ###";

// Runs the input that the words name (joined by blanks, double quotes
// dropped) and writes the log over `rutaLog`.  0 when the run succeeded,
// 1 when it was aborted or its log could not be written.
int ejecutar(const std::vector<std::string>& palabras, const std::string& rutaLog);

}  // namespace morlo
