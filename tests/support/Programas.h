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

// Lays out in `instalacion` the engine of `bin` with its "config.ini",
// library and weather folders and empty work folders, puts the engine input
// `entrada` in its data folder as "NewBDL.inp" and runs it at Bilbao (zone
// C1) under the results word `informe`; the engine's output goes to
// "salida.txt" there.  Returns the engine's exit code.
int calcularEntradaBilbao(const std::filesystem::path& bin, const std::filesystem::path& instalacion,
                          const std::string& entrada, const std::string& informe);

} // namespace pruebas
