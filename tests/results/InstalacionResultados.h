#pragma once
// A test installation for the results: config.ini with a results folder
// (res/) and a temporary folder (tmp/), the result kinds registered, prompts
// recorded; a Qt application for the forms.
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "platform/Avisos.h"
#include "model/building/Edificio.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/FormulariosResultados.h"
#include "results/forms/ModeloArbol.h"
#include "results/MaxMin.h"
#include "results/Resultados.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

inline QApplication& aplicacionQt() {
  static int argc = 1;
  static char nombre[] = "test_results";
  static char* argv[] = {nombre, nullptr};
  // Lives until the process ends: destroying it at exit would leave the
  // offscreen platform's screen behind.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// The nodes of a results root in a test's item model.
inline std::unique_ptr<ArbolResultados> arbolDe(QStandardItemModel& modelo) {
  return std::make_unique<ModeloArbolResultados>(&modelo);
}

class InstalacionResultados : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "RES = res\\\r\nTMP = tmp\\\r\nLIB = lib\\\r\n");
    for (const char* c : {"res", "tmp", "lib"}) std::filesystem::create_directory(tmp.ruta() / c);
    Directorios::dameInstanciaEn(tmp.ruta().string());
    FabricaObjetos::vaciar();
    Resultados::registrar();
    MaxMin::destruirInstancia();
  }
  void TearDown() override {
    FabricaObjetos::vaciar();
    MaxMin::destruirInstancia();
    Directorios::destruirInstancia();
    Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
    instalarFormulariosResultados(nullptr);
  }

  // A fixture of tests/results/data, as its raw bytes.
  static std::string datos(const std::string& nombre) {
    std::string bytes;
    EXPECT_TRUE(plataforma::leerBytes(std::string(VATRO_TEST_DATA) + "/" + nombre, bytes)) << nombre;
    return bytes;
  }
  // A fixture as UTF-8 text with LF line ends.
  static std::string textoDatos(const std::string& nombre) {
    std::string texto;
    EXPECT_TRUE(plataforma::leerTexto(std::string(VATRO_TEST_DATA) + "/" + nombre, texto)) << nombre;
    return texto;
  }
  // Puts a demand summary in the results folder: raw bytes, or a UTF-8 text
  // written as the engine writes (Windows-1252, CR LF).
  void ponerBytes(const std::string& proyecto, const std::string& bytes) {
    tmp.escribir("res/" + proyecto + ".res", bytes);
  }
  void ponerTexto(const std::string& proyecto, const std::string& texto) {
    ASSERT_TRUE(plataforma::escribirTexto(tmp.fichero("res/" + proyecto + ".res"), texto));
  }

  CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

// The compliance results of the dwelling ("CasaO") against its reference
// ("CasaR") in the results folder, the compliance kinds registered.
class InstalacionCumplimiento : public InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    ResultadosVatro::registrar();
    plataforma::ponSeparadorDecimal('.');
    ponerBytes("CasaO", datos("vivienda.res"));
    ponerBytes("CasaR", datos("viviendaR.res"));
  }
  void TearDown() override {
    CaleRefri::destruirInstancia();
    Edificio::destruirInstancia();
    InstalacionResultados::TearDown();
  }
};

}  // namespace pruebas
