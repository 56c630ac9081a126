// The ravix program, started as the main program starts it, in a temporary
// installation of its own: exit codes and what it leaves on disk.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/TemporalTest.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Installation: the program, its config.ini and the folders it names, and the
// files a run needs.
class Instalacion {
 public:
  Instalacion() {
    fs::copy_file(fs::path(VATRO_BIN_DIR) / "ravix", raiz() / "ravix");
    carpeta.escribir("config.ini",
                     "$ carpetas\r\nDAT = Datos\\\r\nMET = Meteorologia\\\r\nTMP = Temporal\\\r\n"
                     "RES = Resultados\\\r\nLIB = Libreria\\\r\n");
    for (const char* c : {"Datos", "Meteorologia", "Temporal", "Resultados", "Libreria"})
      fs::create_directories(raiz() / c);
    // A real weather year: the minimum-requirement check reads it.
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met",
                  raiz() / "Meteorologia/zonaD3.met");
    // The installation's own defaults and limit tables.
    for (const char* f : {"defectos.inp", "Tablas(Dunar).dat"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria" / f, raiz() / "Libreria" / f);
    carpeta.escribir("Libreria/BDCatalogo.bdc", "$ catalogo\r\n");
    entrada("BUILDING-TYPE = OBJETO");
  }

  const fs::path& raiz() const { return carpeta.ruta(); }

  // The input "NewBDL.inp" with a building block holding the given lines.
  void entrada(const std::string& lineas, const char* nombre = "NewBDL.inp") const {
    carpeta.escribir(std::string("Datos/") + nombre,
                     "$PROGRAM = VATRO\r\n\"Edificio\" = BUILD-PARAMETERS\r\n   " + lineas + "\r\n   ..\r\n");
  }

  struct Salida {
    int codigo = -1;
    std::string error;  // standard error
  };

  // Runs the installed program with the words, from its own folder; with a
  // window (offscreen) or with no display at all.
  Salida ejecutar(const std::vector<std::string>& palabras, bool ventana = false) const {
    const std::string programa = (raiz() / "ravix").string();
    std::vector<std::string> argumentos{programa};
    argumentos.insert(argumentos.end(), palabras.begin(), palabras.end());
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> entorno;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("QT_QPA_PLATFORM=", 0) == 0)
        continue;
      entorno.push_back(v);
    }
    if (ventana) entorno.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string rutaError = fuera.fichero("stderr.txt");
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, raiz().c_str());
    posix_spawn_file_actions_addopen(&acciones, 2, rutaError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Salida s;
    const int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) return s;
    int estado = 0;
    waitpid(pid, &estado, 0);
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    s.error = fuera.leer("stderr.txt");
    return s;
  }

  // Every file below the installation, relative, without the program.
  std::set<std::string> ficheros() const {
    std::set<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(raiz()))
      if (e.is_regular_file()) r.insert(fs::relative(e.path(), raiz()).string());
    return r;
  }
  std::string leer(const std::string& nombre) const { return carpeta.leer(nombre); }
  bool existe(const std::string& nombre) const { return fs::exists(raiz() / nombre); }
  void borrar(const std::string& nombre) const { fs::remove(raiz() / nombre); }

  pruebas::CarpetaTemporal carpeta;
  pruebas::CarpetaTemporal fuera;  // standard error, kept out of the installation
};

const std::vector<std::string> cincoPalabras{"NewBDL.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"};

class Ravix : public ::testing::Test {
 protected:
  Instalacion ins;
};

} // namespace

TEST_F(Ravix, EmptyCommandLineDoesNothing) {
  const auto antes = ins.ficheros();
  EXPECT_EQ(ins.ejecutar({}).codigo, 0);
  EXPECT_EQ(ins.ficheros(), antes);
}

TEST_F(Ravix, CompleteObjectRunWithFiveWordsLeavesTheVerdict) {
  // Five words: the defaults file is "defectos.inp" of the library folder.
  const auto s = ins.ejecutar(cincoPalabras);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "CUMPLE");
  EXPECT_EQ(ins.leer("Temporal/NewBDL.log"), "CUMPLE");
}

TEST_F(Ravix, CompleteRunWithTheWindowAndSixWords) {
  fs::rename(ins.raiz() / "Libreria/defectos.inp", ins.raiz() / "Libreria/otros.inp");
  auto palabras = cincoPalabras;
  palabras.insert(palabras.end(), {"otros.inp", "de", "mas"});
  const auto s = ins.ejecutar(palabras, true);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "CUMPLE");
}

TEST_F(Ravix, ReferenceRunLeavesTheObjectRunsLog) {
  ins.carpeta.escribir("Temporal/Error.log", "NO CUMPLE");
  ins.entrada("BUILDING-TYPE = REFERENCIA", "newBDL.REF");
  auto palabras = cincoPalabras;
  palabras[0] = "newBDL.ref";  // found whatever its case
  const auto s = ins.ejecutar(palabras);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "NO CUMPLE");
  EXPECT_FALSE(ins.existe("Temporal/newBDL.log"));
}

TEST_F(Ravix, MissingFilesOfTheCommandLineStopBeforeAnythingIsWritten) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> palabras;
    std::string falta;
  } casos[] = {
      {"input", {"Falta.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"}, "Falta.inp"},
      {"weather", {"NewBDL.inp", "falta.met", "D3", "rr", "Tablas(Dunar).dat"}, "falta.met"},
      {"weather word", {"NewBDL.inp"}, "El fichero  no se encuentra."},
      {"defaults", {"NewBDL.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat", "falta.inp"}, "falta.inp"},
  };
  const auto antes = ins.ficheros();
  for (const auto& c : casos) {
    const auto s = ins.ejecutar(c.palabras);
    EXPECT_EQ(s.codigo, 5) << c.nombre;
    EXPECT_NE(s.error.find(c.falta), std::string::npos) << c.nombre << ": " << s.error;
    EXPECT_EQ(ins.ficheros(), antes) << c.nombre;
  }
}

TEST_F(Ravix, MissingConfigurationStopsBeforeAnythingIsWritten) {
  ins.borrar("config.ini");
  const auto antes = ins.ficheros();
  const auto s = ins.ejecutar(cincoPalabras);
  EXPECT_EQ(s.codigo, 4);
  EXPECT_NE(s.error.find("No se pueden llevar a cabo los cálculos."), std::string::npos) << s.error;
  EXPECT_EQ(ins.ficheros(), antes);
}

TEST_F(Ravix, MissingCatalogueStopsWithItsPathInTheLog) {
  ins.borrar("Libreria/BDCatalogo.bdc");
  ins.carpeta.escribir("Temporal/Error.log", "de una ejecucion anterior");
  const auto s = ins.ejecutar(cincoPalabras);
  EXPECT_EQ(s.codigo, 3);
  const std::string esperado = "El fichero " + (ins.raiz() / "Libreria/BDCatalogo.bdc").string() + " no existe";
  EXPECT_EQ(ins.leer("Temporal/Error.log"), esperado);
  EXPECT_FALSE(ins.existe("Temporal/NewBDL.log"));
}

TEST_F(Ravix, MissingCatalogueInAReferenceRunKeepsTheObjectRunsVerdict) {
  ins.borrar("Libreria/BDCatalogo.bdc");
  ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
  ins.entrada("BUILDING-TYPE = REFERENCIA");
  const auto s = ins.ejecutar(cincoPalabras);
  EXPECT_EQ(s.codigo, 3);
  const std::string log = ins.leer("Temporal/Error.log");
  EXPECT_EQ(log.rfind("CUMPLE\r\nEl fichero ", 0), 0u) << log;
  EXPECT_NE(log.find("BDCatalogo.bdc no existe"), std::string::npos) << log;
}
