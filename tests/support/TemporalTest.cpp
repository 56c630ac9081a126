#include "tests/support/TemporalTest.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <stdlib.h>

namespace pruebas {

CarpetaTemporal::CarpetaTemporal() {
  std::string plantilla = (std::filesystem::temp_directory_path() / "vatro-test-XXXXXX").string();
  if (!mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  ruta_ = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  // Code under test may have made the folder the current directory (the
  // programs work from their installation folder): leave it first, so later
  // tests of the same process do not run in a deleted folder.
  const auto actual = std::filesystem::weakly_canonical(std::filesystem::current_path(ec), ec);
  const auto propia = std::filesystem::weakly_canonical(ruta_, ec);
  const auto [fin, resto] = std::mismatch(propia.begin(), propia.end(), actual.begin(), actual.end());
  if (!propia.empty() && fin == propia.end()) std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
  std::filesystem::remove_all(ruta_, ec);
}

std::string CarpetaTemporal::fichero(std::string_view nombre) const { return (ruta_ / nombre).string(); }

std::string CarpetaTemporal::escribir(std::string_view nombre, std::string_view bytes) const {
  const auto p = ruta_ / nombre;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

std::string CarpetaTemporal::leer(std::string_view nombre) const {
  std::ifstream f(ruta_ / nombre, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

} // namespace pruebas
