#pragma once
// Starting an installed program from a test.
#include <filesystem>
#include <string>
#include <vector>

namespace pruebas {

// Runs argumentos[0] with the other words in `carpeta` (its current
// folder), its standard output and error to `salida`; waits for it and
// returns its exit code (128 + signal when killed, -1 when it did not start).
int ejecutarPrograma(const std::vector<std::string>& argumentos, const std::filesystem::path& carpeta,
                     const std::string& salida = "/dev/null");

} // namespace pruebas
