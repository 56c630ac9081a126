#include "engine/input/Directorios.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/support/TemporalTest.h"

using motor::Directorios;

namespace {

class DirectoriosTest : public pruebas::ConCarpetaTemporal {
 protected:
  std::string programa() const { return tmp.ruta().string() + "/"; }
};

} // namespace

TEST_F(DirectoriosTest, PathsJoinProgramFolderFolderAndName) {
  tmp.escribir("config.ini",
               "$ carpetas\r\n"
               "DAT = \"datos de obra\\\"\r\n"
               "LIB = Libreria/\r\n"
               "MET = Meteo\\\r\n"
               "TMP = Temporal/\r\n");
  const Directorios d(tmp.ruta());
  EXPECT_EQ(d.carpetaPrograma(), programa());
  // Quotes removed, backslashes made slashes.
  EXPECT_EQ(d.rutaDatos("NewBDL.inp"), programa() + "datos de obra/NewBDL.inp");
  EXPECT_EQ(d.rutaLibreria("BDCatalogo.bdc"), programa() + "Libreria/BDCatalogo.bdc");
  // No RES key: the program folder itself.
  EXPECT_EQ(d.rutaResultados("rr"), programa() + "rr");

  // Each returned path is a value of its own.
  const std::string libreria = d.rutaLibreria("a");
  const std::string meteo = d.rutaMeteo("b");
  EXPECT_EQ(libreria, programa() + "Libreria/a");
  EXPECT_EQ(meteo, programa() + "Meteo/b");

  // In place: a word becomes its path.
  std::string palabra = "Error.log";
  d.dameFicheroTemporal(palabra, palabra);
  EXPECT_EQ(palabra, programa() + "Temporal/Error.log");
  d.dameFicheroAuxiliar("Weekdays.sch", palabra);
  EXPECT_EQ(palabra, programa() + "Weekdays.sch");
}

// A folder of config.ini outside the installation is named with its line,
// for the run to stop before it touches it.
TEST_F(DirectoriosTest, AFolderOutsideTheInstallationIsNamed) {
  tmp.escribir("config.ini", "LIB = Libreria/\r\nRES = ../../x/\r\n");
  const Directorios fuera(tmp.ruta());
  EXPECT_EQ(fuera.fueraDeInstalacion(), "El fichero " + programa() + "config.ini nombra en su línea 2 una carpeta fuera "
                                        "de la instalación " + programa() + ": RES = ../../x/\nCada carpeta de "
                                        "config.ini debe estar dentro de la carpeta del programa.");
  tmp.escribir("config.ini", "LIB = Libreria/\r\nRES = Resultados/\r\n");
  EXPECT_EQ(Directorios(tmp.ruta()).fueraDeInstalacion(), "");
}

TEST_F(DirectoriosTest, KeysWithATrailingBlankMatchOnlyThere) {
  // "EXE " does not match inside "EXEC"; "PER " not inside "PERSONAL".
  tmp.escribir("config.ini", "EXEC = x/\r\nPERSONAL = y/\r\nPER = Personal/\r\nEXE = \"\"\r\n");
  const Directorios d(tmp.ruta());
  EXPECT_EQ(d.carpeta("PER"), "Personal/");
  EXPECT_EQ(d.carpeta("EXE"), "");
}

TEST_F(DirectoriosTest, InstallationConfigurationNamesEveryEngineFolder) {
  std::string bytes;
  {
    std::ifstream f(std::string(VATRO_SOURCE_DIR) + "/data/config.ini", std::ios::binary);
    ASSERT_TRUE(f) << "no config.ini in data/";
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  tmp.escribir("config.ini", bytes);
  const Directorios d(tmp.ruta());
  for (const char* clave : {"DAT", "LIB", "RES", "MET", "TMP"}) {
    const std::string& carpeta = d.carpeta(clave);
    ASSERT_FALSE(carpeta.empty()) << clave;
    EXPECT_EQ(carpeta.back(), '/') << clave;
  }
}

TEST_F(DirectoriosTest, MissingConfigurationPutsEverythingInTheProgramFolder) {
  const Directorios d(tmp.ruta());
  EXPECT_EQ(d.rutaDatos("x"), programa() + "x");
  EXPECT_EQ(d.rutaTemporal("Error.log"), programa() + "Error.log");
}

TEST(Directorios, QuoteStripping) {
  const std::pair<std::string, std::string> casos[] = {
      {"\"datos/\"", "datos/"}, {"\"a\" resto", "a"}, {"sin", "sin"}, {"\"abierta", "abierta"}, {"", ""}};
  for (auto [texto, esperado] : casos) {
    Directorios::quitarComillas(texto);
    EXPECT_EQ(texto, esperado);
  }
}
