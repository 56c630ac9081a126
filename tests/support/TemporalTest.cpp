#include "tests/support/TemporalTest.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include <stdlib.h>

namespace pruebas {

namespace {

// With VATRO_GUARDAR_SALIDAS naming a folder, every temporary folder is
// copied there before it goes, as <suite>.<test>.<n> (n counts the test's
// folders in the order they go), so that two runs of the tests can be
// compared file by file (scripts/comparar-salidas).
void guardarCopia(const std::filesystem::path& carpeta) {
  const char* destino = std::getenv("VATRO_GUARDAR_SALIDAS");
  const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!destino || !*destino || !prueba) return;
  std::string nombre = std::string(prueba->test_suite_name()) + "." + prueba->name();
  std::replace(nombre.begin(), nombre.end(), '/', '_');
  static std::map<std::string, int> cuantas;
  nombre += "." + std::to_string(cuantas[nombre]++);
  std::error_code ec;
  const std::filesystem::path copia = std::filesystem::path(destino) / nombre;
  std::filesystem::create_directories(copia, ec);
  std::filesystem::copy(carpeta, copia,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks, ec);
}

}  // namespace

CarpetaTemporal::CarpetaTemporal() {
  // While outputs are kept the folder's name follows from the test, so that
  // what a file says of its folder (or a code computed over it) is the same
  // in every run.
  if (const ::testing::TestInfo* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
      prueba && std::getenv("VATRO_GUARDAR_SALIDAS")) {
    static std::map<std::string, int> hechas;
    const std::string clave = std::string(prueba->test_suite_name()) + "." + prueba->name();
    std::uint32_t h = 2166136261u;
    for (char c : clave + "#" + std::to_string(hechas[clave]++)) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    std::string nombre = "vatro-test-";
    for (int i = 0; i < 6; ++i, h /= 36) nombre += "0123456789abcdefghijklmnopqrstuvwxyz"[h % 36];
    ruta_ = std::filesystem::temp_directory_path() / nombre;
    std::error_code ec;
    if (std::filesystem::create_directory(ruta_, ec)) return;
  }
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
  guardarCopia(ruta_);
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
