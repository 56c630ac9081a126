#pragma once
// A test installation for the model: config.ini with a library folder
// (lib/) and a temporary folder (tmp/, where the validation log goes), the
// library and model kinds registered, prompts recorded.  Every schedule list
// is destroyed at the end.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

inline void destruirListasHorarios() {
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kUsuario, bdLibreria::kPrograma}) {
    if (auto* l = bdHorariosSemanales::existente(t)) l->liberar();
    if (auto* l = bdHorariosDiarios::existente(t)) l->liberar();
    if (auto* l = bdHorariosAnuales::existente(t)) l->liberar();
  }
}

// A shipped file of the installation data (data/Libreria).
inline std::string datoInstalado(const std::string& nombre) {
  return (std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / nombre).string();
}

class InstalacionModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"lib", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    FicheroLog::destruirInstancia();
    FicheroLog::dameInstancia();
    FabricaObjetos::vaciar();
    GestorBD::olvidarSecciones();
    Libreria::registrar();
    Modelo::registrar();
  }
  void TearDown() override {
    destruirListasHorarios();
    FicheroLog::destruirInstancia();
    Directorios::destruirInstancia();
    Version::dameInstancia()->ponVersion(Version::kVatro);
  }

  const std::vector<std::string>& errores() const { return FicheroLog::dameInstancia()->dameErrores(); }

  template <class F>
  static std::string texto(F escribir) {
    std::ostringstream s;
    escribir(s);
    return s.str();
  }

  static std::string datoInstalado(const std::string& nombre) { return pruebas::datoInstalado(nombre); }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

}  // namespace pruebas
