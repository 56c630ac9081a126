#pragma once
// A test installation for the project data: config.ini with a library
// folder (lib/), a weather folder (met/) and a temporary folder (tmp/), the
// prompts recorded, Spanish main edition.  The locality database and the
// defaults are released at the end.
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "model/Ciudad.h"
#include "model/Defectos.h"
#include "platform/Avisos.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

class InstalacionModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nMET = met\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"lib", "met", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Ciudad::liberar();
  }
  void TearDown() override {
    Ciudad::liberar();
    Defectos::destruirInstancia();
    Directorios::destruirInstancia();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    Version::dameInstancia()->ponVersion(Version::kVatro);
  }

  // What an object writes, as text.
  template <class F>
  static std::string texto(F escribir) {
    std::ostringstream s;
    escribir(s);
    return s.str();
  }

  // Copies the installation's own file data/<carpeta>/<nombre> into the
  // test installation.
  void copiarDatos(const std::string& carpeta, const std::string& nombre, const std::string& destino) const {
    std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / carpeta / nombre,
                               tmp.ruta() / destino / nombre);
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

}  // namespace pruebas
