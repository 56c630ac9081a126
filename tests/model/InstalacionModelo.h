#pragma once
// A test installation for the building model: config.ini with a library
// folder (lib/, holding a "fdefault"), a weather folder (met/, empty) and a
// temporary folder (tmp/, where the validation log goes), the library and
// model kinds registered, prompts and the 3D scene recorded, edition 0 and Spanish.  The open project
// is emptied at the start and at the end (Proyecto::reiniciar), the library's lists the tests fill go
// at the end, and the edition and language are restored.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "library/Libreria.h"
#include "library/bdPuentesTermicos.h"
#include "model/project/Ciudad.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/Modelo.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "project/Proyecto.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

// A shipped file of the installation data (data/Libreria).
inline std::string datoInstalado(const std::string& nombre) {
  return (std::filesystem::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / nombre).string();
}

// Every schedule list of every kind, with its schedules.
inline void destruirListasHorarios() {
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kUsuario, bdLibreria::kPrograma}) {
    if (auto* l = bdHorariosSemanales::existente(t)) l->liberar();
    if (auto* l = bdHorariosDiarios::existente(t)) l->liberar();
    if (auto* l = bdHorariosAnuales::existente(t)) l->liberar();
  }
}

// The library's long-lived lists that the tests fill: the schedules, the
// standard conditions and the standard thermal bridges.
inline void destruirListasBiblioteca() {
  destruirListasHorarios();
  if (auto* l = bdCondicionOperacion::existente(bdLibreria::kEstandar)) l->destruirInstancia();
  if (auto* l = bdPuentesTermicos::existente(bdLibreria::kEstandar)) l->destruirInstancia();
}

inline constexpr const char* kFdefault = "$ valores por defecto\n";

class InstalacionModelo : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nIMG = img\\\r\nTMP = tmp\\\r\nMET = met\\\r\n");
    for (const char* c : {"lib", "img", "tmp", "met"}) std::filesystem::create_directory(tmp.ruta() / c);
    tmp.escribir("lib/fdefault", kFdefault);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Proyecto::actual().reiniciar();
    FicheroLog::dameInstancia();
    FabricaObjetos::vaciar();
    Libreria::registrar();
    Poligono::registrar();
    Modelo::registrar();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }
  void TearDown() override {
    Proyecto::actual().reiniciar();
    destruirListasBiblioteca();
    Directorios::destruirInstancia();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }

  // A fresh building in the given edition (the edition decides its
  // condition at construction).
  Edificio* edificioEn(unsigned char edicion) {
    Edificio::destruirInstancia();
    Version::dameInstancia()->ponVersion(edicion);
    return Edificio::dameInstancia("Edificio");
  }

  // What a writer puts in a stream, as text.
  template <class F>
  static std::string texto(F escribir) {
    std::ostringstream s;
    escribir(s);
    return s.str();
  }

  // Copies the installation's own file data/<carpeta>/<nombre> into the
  // test installation's folder `destino`.
  void copiarDatos(const std::string& carpeta, const std::string& nombre,
                   const std::string& destino) const {
    std::filesystem::copy_file(std::filesystem::path(VATRO_SOURCE_DIR) / "data" / carpeta / nombre,
                               tmp.ruta() / destino / nombre);
  }

  static std::string escrito(ObjetoBase& o) {
    std::ostringstream s;
    o.escribirBDL(s);
    return s.str();
  }

  const std::vector<std::string>& errores() const {
    return FicheroLog::dameInstancia()->dameErrores();
  }
  std::string estado(int tipo) const { return FicheroLog::dameInstancia()->dameEstado(tipo); }

  static std::string datoInstalado(const std::string& nombre) { return pruebas::datoInstalado(nombre); }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
  plataforma::Escena3DGrabada escena;
};

} // namespace pruebas
