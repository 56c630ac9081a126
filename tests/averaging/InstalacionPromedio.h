#pragma once
// A temporary installation holding two calculated projects, the example
// dwelling and the example office: their project files in a folder of works
// and, in the results folder, the engine's summaries of the object and the
// reference building with the ".cl" side files written as the demand
// calculation writes them.
//
// The summaries are the engine's own (tests/results/data, see its README):
// the dwelling's object "vivienda.res" with its reference "viviendaR.res";
// the office's "oficina.res" serves as both of its buildings.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "results/codes/inspector.h"
#include "tests/support/TemporalTest.h"

namespace pruebas {

inline std::string bytesFuente(const std::string& relativa) {
  std::string bytes;
  EXPECT_TRUE(plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/" + relativa, bytes)) << relativa;
  return bytes;
}

class InstalacionPromedio : public ConCarpetaTemporal {
 protected:
  void SetUp() override { preparar(); }
  void TearDown() override { Directorios::destruirInstancia(); }

  // Writes the installation and both projects anew.
  void preparar() {
    namespace fs = std::filesystem;
    tmp.escribir("config.ini", "RES = Resultados\\\r\nLIB = lib\\\r\nDOC = doc\\\r\nDAT = datos\\\r\n");
    for (const char* c : {"Resultados", "lib", "doc", "datos", "obras"}) fs::create_directories(tmp.ruta() / c);
    tmp.escribir("lib/Codigos.ini", bytesFuente("data/Libreria/Codigos.ini"));
    Directorios::dameInstanciaEn(tmp.ruta().string());
    vivienda = tmp.escribir("obras/vivienda.CTE", bytesFuente("examples/vivienda/vivienda.CTE"));
    oficina = tmp.escribir("obras/oficina.CTE", bytesFuente("examples/oficina/oficina.CTE"));
    calculado("vivienda", "vivienda.res", "viviendaR.res");
    calculado("oficina", "oficina.res", "oficina.res");
  }

  // The results of a calculation of `nombre` and their side files.
  void calculado(const std::string& nombre, const char* objeto, const char* referencia) {
    const std::string datos = "tests/results/data/";
    tmp.escribir("Resultados/" + nombre + "O.res", bytesFuente(datos + objeto));
    tmp.escribir("Resultados/" + nombre + "R.res", bytesFuente(datos + referencia));
    calcularCodigos(nombre);
  }
  // The side files of the results of `nombre` as they are, from the engine
  // input of the example `ejemplo`.
  void calcularCodigos(const std::string& nombre, const std::string& ejemplo = "") {
    const std::string entrada =
        std::string(VATRO_SOURCE_DIR) + "/examples/" + (ejemplo.empty() ? nombre : ejemplo) + "/NewBDL.inp";
    for (auto rol : {inspectorResultados::Rol::Objeto, inspectorResultados::Rol::Referencia}) {
      inspectorResultados codigo;
      codigo.calcularCodigo({nombre + "O", nombre + "R"}, rol, entrada, true);
      ASSERT_TRUE(codigo.escribirCodigo()) << nombre;
    }
  }

  std::string resultados(const std::string& fichero) const { return tmp.fichero("Resultados/" + fichero); }

  std::string vivienda, oficina;
};

} // namespace pruebas
