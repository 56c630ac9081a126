#pragma once
// A temporary folder for one test, removed with it.
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace pruebas {

class CarpetaTemporal {
 public:
  CarpetaTemporal();
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  // Path of a file inside the folder, as text.
  std::string fichero(std::string_view nombre) const;
  // Writes raw bytes (no conversion) and returns the file's path.
  std::string escribir(std::string_view nombre, std::string_view bytes) const;
  // Reads raw bytes.
  std::string leer(std::string_view nombre) const;

 private:
  std::filesystem::path ruta_;
};

// Fixture with a temporary folder.
class ConCarpetaTemporal : public ::testing::Test {
 protected:
  CarpetaTemporal tmp;
};

} // namespace pruebas
