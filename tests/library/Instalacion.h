#pragma once
// A test installation for the library: config.ini with a library folder
// (lib/), an image folder (img/) and a temporary folder (tmp/, where the
// validation log goes), the library kinds registered, prompts recorded.
// Every list singleton is destroyed at the end.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/ObjetosProyecto.h"
#include "library/GestorBD.h"
#include "library/Libreria.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

inline void destruirListas() {
  ObjetosProyecto::actual().vaciar();
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kUsuario}) {
    if (auto* l = bdMateriales::existente(t)) l->destruirInstancia();
    if (auto* l = bdCerramientos::existente(t)) l->destruirInstancia();
    if (auto* l = bdPuentesTermicos::existente(t)) l->destruirInstancia();
    if (auto* l = bdHuecos::existente(t)) l->destruirInstancia();
    if (auto* l = bdMarcos::existente(t)) l->destruirInstancia();
    if (auto* l = bdAcristalamientos::existente(t)) l->destruirInstancia();
  }
}

class InstalacionLibreria : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nIMG = img\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"lib", "img", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    ObjetosProyecto::actual().vaciar();
    FicheroLog::dameInstancia();
    FabricaObjetos::vaciar();
    GestorBD::olvidarSecciones();
    Libreria::registrar();
  }
  void TearDown() override {
    destruirListas();
    Directorios::destruirInstancia();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  }

  const std::vector<std::string>& errores() const { return FicheroLog::dameInstancia()->dameErrores(); }

  // What an object or a database writes, as text.
  template <class F>
  static std::string texto(F escribir) {
    std::ostringstream s;
    escribir(s);
    return s.str();
  }

  // A fixture file of tests/library/data.
  static std::string datos(const std::string& nombre) {
    return std::string(VATRO_TEST_DATA) + "/" + nombre;
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

}  // namespace pruebas
