// The ravix program, started as the main program starts it, in a temporary
// installation of its own: exit codes and what it leaves on disk.
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <cctype>
#include <cmath>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "core/ClavesMotor.h"
#include "engine/run/VentanaRavix.h"
#include "tests/support/TemporalTest.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Installation: the program, its config.ini and the folders it names, and the
// files a run needs.
class Instalacion {
 public:
  Instalacion() {
    for (const char* programa : {"ravix", motor::kModuloVentana})
      fs::copy_file(fs::path(VATRO_BIN_DIR) / programa, raiz() / programa);
    carpeta.escribir("config.ini",
                     "$ carpetas\r\nDAT = Datos\\\r\nMET = Meteorologia\\\r\nTMP = Temporal\\\r\n"
                     "RES = Resultados\\\r\nLIB = Libreria\\\r\n");
    for (const char* c : {"Datos", "Meteorologia", "Temporal", "Resultados", "Libreria"})
      fs::create_directories(raiz() / c);
    // A real weather year: the minimum-requirement check reads it.
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met",
                  raiz() / "Meteorologia/zonaD3.met");
    // The installation's own defaults and limit tables.
    for (const char* f : {"defectos.inp", "Tablas(Dunar).dat", "default.bulb"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria" / f, raiz() / "Libreria" / f);
    carpeta.escribir("Libreria/BDCatalogo.bdc", "$ catalogo\r\n");
    entrada("BUILDING-TYPE = OBJETO");
  }

  const fs::path& raiz() const { return carpeta.ruta(); }

  // The input "NewBDL.inp": a one-room office at Bilbao, its building block
  // holding the given line in place of its building type.
  void entrada(const std::string& linea, const char* nombre = "NewBDL.inp") const {
    std::ifstream f(fs::path(VATRO_TEST_DATA) / "UnaSala.inp", std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::string tipo = "BUILDING-TYPE = OBJETO";
    texto.replace(texto.find(tipo), tipo.size(), linea);
    carpeta.escribir(std::string("Datos/") + nombre, texto);
  }

  struct Salida {
    int codigo = -1;
    std::string error;  // standard error
  };

  // The input (the one-room office, or another input file) with each text
  // replaced (its first occurrence) by another.
  void entradaCambiada(const std::vector<std::pair<std::string, std::string>>& cambios,
                       const fs::path& origen = fs::path(VATRO_TEST_DATA) / "UnaSala.inp") const {
    std::ifstream f(origen, std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    for (const auto& [antes, despues] : cambios) {
      const std::size_t p = texto.find(antes);
      if (p == std::string::npos) ADD_FAILURE() << "not in the input: " << antes;
      else texto.replace(p, antes.size(), despues);
    }
    std::ofstream(raiz() / "Datos/NewBDL.inp", std::ios::binary) << texto;
  }

  // Runs the installed program with the words, from its own folder; with a
  // window (offscreen) or with no display at all.  Limited: killed after two
  // minutes and, outside the sanitizer build (which reserves far more address
  // space), refused more than 2 GB of memory.
  Salida ejecutar(const std::vector<std::string>& palabras, bool ventana = false, bool limitado = false,
                 const std::string& limiteFichero = {}) const {
    std::vector<std::string> argumentos;
    if (limitado) {
      argumentos = {"/usr/bin/timeout", "-s", "KILL", "120"};
#ifndef __SANITIZE_ADDRESS__
      argumentos.insert(argumentos.end(), {"/usr/bin/prlimit", "--as=2000000000", "--"});
#endif
    }
    // Files of at most that many bytes.
    if (!limiteFichero.empty()) argumentos.insert(argumentos.end(), {"/usr/bin/prlimit", "--fsize=" + limiteFichero, "--"});
    argumentos.push_back((raiz() / "ravix").string());
    const std::string programa = argumentos.front();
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

  // Runs it as the main program does: with a progress channel named by
  // VATRO_AVANCE (and a display it must not use), SIGTERM blocked until the
  // program takes it.  With `detener` the stop is asked for as soon as it
  // starts.  The channel's lines are returned in `lineas`; with `tabla`, the
  // bytes of the element table it announces, read as soon as it does.
  // `variables` are added to its environment (its standard error then goes
  // to a file of its own, so that two runs may go at once).
  Salida ejecutarConAvance(const std::vector<std::string>& palabras, bool detener,
                           std::vector<std::string>& lineas, std::string* tabla = nullptr,
                           const std::vector<std::string>& variables = {}) const {
    int canal[2];
    if (pipe(canal) != 0) return {};
    std::string programa = (raiz() / "ravix").string();
    std::vector<std::string> argumentos{programa};
    argumentos.insert(argumentos.end(), palabras.begin(), palabras.end());
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> entorno{"QT_QPA_PLATFORM=offscreen", "VATRO_AVANCE=3"};
    entorno.insert(entorno.end(), variables.begin(), variables.end());
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("QT_QPA_PLATFORM=", 0) != 0 && v.rfind("VATRO_AVANCE=", 0) != 0) entorno.push_back(v);
    }
    std::vector<char*> envp;
    for (auto& e : entorno) envp.push_back(e.data());
    envp.push_back(nullptr);

    const std::string nombreError = variables.empty() ? "stderr.txt" : "stderr-propio.txt";
    const std::string rutaError = fuera.fichero(nombreError);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, raiz().c_str());
    posix_spawn_file_actions_addopen(&acciones, 2, rutaError.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&acciones, canal[1], 3);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    sigset_t bloqueadas;
    sigemptyset(&bloqueadas);
    sigaddset(&bloqueadas, SIGTERM);
    posix_spawnattr_setsigmask(&atributos, &bloqueadas);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    Salida s;
    const int rc = posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    close(canal[1]);
    if (rc != 0) {
      close(canal[0]);
      return s;
    }
    if (detener) kill(pid, SIGTERM);
    std::string texto;
    char trozo[512];
    for (ssize_t n; (n = read(canal[0], trozo, sizeof trozo)) != 0;) {
      if (n > 0) texto.append(trozo, static_cast<std::size_t>(n));
      else if (errno != EINTR) break;
      const std::size_t p = texto.find("tabla ");
      const std::size_t fin = p == std::string::npos ? p : texto.find('\n', p);
      if (tabla && tabla->empty() && fin != std::string::npos) {
        std::ifstream f(texto.substr(p + 6, fin - p - 6), std::ios::binary);
        tabla->assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
      }
    }
    close(canal[0]);
    int estado = 0;
    waitpid(pid, &estado, 0);
    s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    s.error = fuera.leer(nombreError);
    lineas.clear();
    for (std::size_t p = 0, f; (f = texto.find('\n', p)) != std::string::npos; p = f + 1)
      lineas.push_back(texto.substr(p, f - p));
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
  EXPECT_EQ(s.error.find("sin ventana"), std::string::npos) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "CUMPLE");
}

TEST_F(Ravix, WithoutItsWindowModuleARunWithADisplayRunsWithoutTheWindow) {
  fs::remove(ins.raiz() / motor::kModuloVentana);
  const auto s = ins.ejecutar(cincoPalabras, true);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_NE(s.error.find("ravix: sin ventana: "), std::string::npos) << s.error;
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

// A run refused at its command line writes nothing but its reasons, in the
// error log, in place of whatever verdict an earlier run left there.
TEST_F(Ravix, MissingFilesOfTheCommandLineStopWithOnlyTheirReasonWritten) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> palabras;
    std::string falta;
  } casos[] = {
      {"input", {"Falta.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"}, "Falta.inp"},
      {"weather", {"NewBDL.inp", "falta.met", "D3", "rr", "Tablas(Dunar).dat"}, "falta.met"},
      {"weather word", {"NewBDL.inp"}, "Falta la palabra 2 (fichero meteorológico) en la línea de órdenes"},
      {"defaults", {"NewBDL.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat", "falta.inp"}, "falta.inp"},
  };
  auto despues = ins.ficheros();
  despues.insert("Temporal/Error.log");
  for (const auto& c : casos) {
    ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
    const auto s = ins.ejecutar(c.palabras);
    EXPECT_EQ(s.codigo, 5) << c.nombre;
    EXPECT_NE(s.error.find(c.falta), std::string::npos) << c.nombre << ": " << s.error;
    EXPECT_EQ(ins.ficheros(), despues) << c.nombre;
    EXPECT_NE(ins.leer("Temporal/Error.log").find(c.falta.substr(0, 9)), std::string::npos) << c.nombre;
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

namespace {

// The numbers of a summary line "name, v1, v2, ..." after its name.
std::vector<double> valoresLinea(const std::string& linea) {
  std::vector<double> v;
  std::size_t p = linea.find(", ");
  while (p != std::string::npos) {
    v.push_back(std::strtod(linea.c_str() + p + 2, nullptr));
    p = linea.find(", ", p + 2);
  }
  return v;
}

// Whether a line holds a value printed as nan or inf (with or without a
// sign), as a field of its own between commas and blanks.
bool tieneNoFinito(const std::string& linea) {
  std::size_t i = 0;
  while (i < linea.size()) {
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == ',')) ++i;
    std::size_t j = i;
    while (j < linea.size() && linea[j] != ' ' && linea[j] != ',') ++j;
    std::string campo = linea.substr(i, j - i);
    if (!campo.empty() && (campo[0] == '-' || campo[0] == '+')) campo.erase(0, 1);
    for (char& c : campo) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (campo.rfind("nan", 0) == 0 || campo == "inf" || campo == "infinity") return true;
    i = j;
  }
  return false;
}

std::vector<std::string> lineasDe(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i <= texto.size()) {
    std::size_t f = texto.find("\r\n", i);
    if (f == std::string::npos) f = texto.size();
    r.push_back(texto.substr(i, f - i));
    i = f + 2;
  }
  return r;
}

struct Demanda {
  double calefaccion = 0, refrigeracion = 0;
  int zonas = 0;
};

// Checks the structure and the balances of a demand summary: in every zone
// the concepts' nets are positive plus negative parts, the total holds at
// least the zone's demand (months below the minimum are dropped from the
// demand only), and the building figure is the zones' area-weighted mean.
Demanda comprobarResumen(const std::string& texto, int plantas) {
  Demanda d;
  const auto l = lineasDe(texto);
  // A summary holding a value that is not a finite number is a failed run.
  for (const auto& linea : l) EXPECT_FALSE(tieneNoFinito(linea)) << linea;
  EXPECT_GE(l.size(), 4u);
  if (l.size() < 4) return d;
  EXPECT_EQ(l[0], "Numero de plantas");
  EXPECT_EQ(std::stoi(l[1]), plantas);
  std::vector<std::vector<double>> totales;
  std::size_t i = 0;
  for (; i < l.size() && l[i] != "RESULTADOS A NIVEL EDIFICIO"; ++i) {
    if (l[i].rfind("Concepto, ", 0) == 0) {
      for (int k = 1; k <= 9; ++k) {
        const auto v = valoresLinea(l[i + k]);
        EXPECT_EQ(v.size(), 6u) << l[i + k];
        if (v.size() != 6) continue;
        EXPECT_NEAR(v[2], v[0] + v[1], 1e-4) << l[i + k];
        EXPECT_NEAR(v[5], v[3] + v[4], 1e-4) << l[i + k];
        EXPECT_LE(v[1], 0.0) << l[i + k];
        EXPECT_GE(v[0], 0.0) << l[i + k];
      }
      EXPECT_EQ(l[i + 9].rfind("TOTAL, ", 0), 0u);
      totales.push_back(valoresLinea(l[i + 9]));
    }
  }
  EXPECT_LT(i + 6, l.size());
  if (i + 6 >= l.size()) return d;
  const auto anual = valoresLinea("x, " + l[i + 2]);
  d.calefaccion = anual[0];
  d.refrigeracion = anual[1];
  std::size_t j = i;
  while (j < l.size() && l[j] != "Nombre, m2, multiplicador, Calefacci\xf3n, Refrigeraci\xf3n") ++j;
  EXPECT_LT(j, l.size());
  d.zonas = std::stoi(l[j - 1]);
  EXPECT_EQ(static_cast<int>(totales.size()), d.zonas);
  double S = 0, H = 0, C = 0;
  for (int z = 0; z < d.zonas; ++z) {
    const auto v = valoresLinea(l[j + 1 + static_cast<std::size_t>(z)]);
    EXPECT_EQ(v.size(), 4u);
    if (v.size() != 4 || static_cast<std::size_t>(z) >= totales.size()) continue;
    S += v[0] * v[1];
    H += v[0] * v[1] * v[2];
    C += v[0] * v[1] * v[3];
    EXPECT_LE(totales[static_cast<std::size_t>(z)][2], v[2] + 1e-3);
    EXPECT_GE(totales[static_cast<std::size_t>(z)][5], v[3] - 1e-3);
  }
  const auto total = valoresLinea(l[j + 1 + static_cast<std::size_t>(d.zonas)]);
  EXPECT_NEAR(total[0], S, 1e-3);
  EXPECT_NEAR(d.calefaccion, H / S, 1e-3);
  EXPECT_NEAR(d.refrigeracion, C / S, 1e-3);
  return d;
}

} // namespace

TEST_F(Ravix, TheExampleBuildingsRunAWholeYearAtBilbao) {
  struct Caso {
    const char* ejemplo;
    int plantas, zonas;
    double calMin, calMax, refMin, refMax;  // kWh/m2 a year, heating negative
  } casos[] = {{"vivienda", 2, 4, -90.0, -10.0, 0.0, 25.0},
               // Offices: high internal gains, little heating, more cooling.
               {"oficina", 1, 4, -60.0, 0.0, 5.0, 60.0}};
  fs::copy_file(ins.raiz() / "Meteorologia/zonaD3.met", ins.raiz() / "Meteorologia/Bilbao.met");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ejemplo);
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / c.ejemplo / "NewBDL.inp", ins.raiz() / "Datos/NewBDL.inp",
                  fs::copy_options::overwrite_existing);
    const auto s = ins.ejecutar({"NewBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"});
    ASSERT_EQ(s.codigo, 0) << s.error << ins.leer("Temporal/Error.log");
    EXPECT_EQ(ins.leer("Temporal/ResumenRCC.bin").size(), 4u + static_cast<std::size_t>(c.zonas) * 285896u);
    const std::string resumen = ins.leer("Resultados/NewBDL.res");
    const Demanda d = comprobarResumen(resumen, c.plantas);
    EXPECT_EQ(d.zonas, c.zonas);
    EXPECT_GT(d.calefaccion, c.calMin);
    EXPECT_LT(d.calefaccion, c.calMax);
    EXPECT_GE(d.refrigeracion, c.refMin);
    EXPECT_LT(d.refrigeracion, c.refMax);
    EXPECT_EQ(ins.leer("Resultados/NewBDL.tbl").rfind("Nombre\r\n A U p f fv angNorte tilt tipo codigo0 codigo1\r\n", 0),
              0u);
  }
}

// Without "VATRO" as its PROGRAM word a run recalculates the zones' loads
// with their own temperatures after the year and takes its demand from that
// pass; the hourly balance that fixes the demand is the same, so both runs
// give the same demand.  A ground floor, whose soil layer is solved with its
// far face adiabatic, used to grow without bound in that pass; the Trombe
// wall's room, whose components missed its extraction by the gap air's share
// of the residual, heated 5 % less in the main edition's run.
TEST_F(Ravix, ADemandRunGivesTheDemandOfTheMainEditionsRun) {
  struct Caso {
    const char* nombre;
    fs::path entrada;
    int plantas;
  } casos[] = {{"one room", fs::path(VATRO_TEST_DATA) / "UnaSala.inp", 1},
               {"vivienda", fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp", 2},
               {"vivienda with a Trombe wall", fs::path(VATRO_SOURCE_DIR) / "examples/vivienda-trombe/NewBDL.inp", 2}};
  fs::copy_file(ins.raiz() / "Meteorologia/zonaD3.met", ins.raiz() / "Meteorologia/Bilbao.met");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::ifstream f(c.entrada, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const std::string vatro = "$PROGRAM = VATRO";
    ASSERT_NE(texto.find(vatro), std::string::npos);
    Demanda d[2];
    for (int k = 0; k < 2; ++k) {
      std::string t = texto;
      if (k == 1) t.replace(t.find(vatro), vatro.size(), "$PROGRAM = DEMANDA");
      ins.carpeta.escribir("Datos/NewBDL.inp", t);
      const auto s = ins.ejecutar({"NewBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"});
      ASSERT_EQ(s.codigo, 0) << s.error << ins.leer("Temporal/Error.log");
      d[k] = comprobarResumen(ins.leer("Resultados/NewBDL.res"), c.plantas);
    }
    EXPECT_TRUE(ins.existe("Temporal/E001.txt"));
    EXPECT_NEAR(d[1].calefaccion, d[0].calefaccion, 1e-3 * std::fabs(d[0].calefaccion) + 1e-4);
    EXPECT_NEAR(d[1].refrigeracion, d[0].refrigeracion, 1e-3 * std::fabs(d[0].refrigeracion) + 1e-4);
  }
}

// Damaged copies of the one-room office (or of the direct-method dwelling)
// and of its weather: each ends with the engine's own message, an exit code
// of 1 to 5, no verdict and none of the result files an earlier good run
// left, within a time and memory limit.
TEST_F(Ravix, BadInputEndsWithAMessageAndLeavesNoResult) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<std::string, std::string>> cambios;  // of the input
    std::string mensaje;
    std::vector<std::string> palabras = cincoPalabras;
    std::pair<std::string, std::string> meteo = {};  // a change of the weather file
    const char* ejemplo = nullptr;                   // examples/<ejemplo>/NewBDL.inp instead
    const char* texto = nullptr;                     // an input of its own instead
  };
  std::string nulo = "\"P01_E01\" = SPACE";
  nulo.insert(5, 1, '\0');
  // A list of 257 entries: one more period than an annual schedule holds.
  const auto periodos257 = [](const std::string& valor) {
    std::string t = "( " + valor;
    for (int k = 1; k < 257; ++k) t += ", " + valor;
    return t + ")";
  };
  const Caso casos[] = {
      {"two walls of one name", {{"\"P01_E01_EV4\" = EXTERIOR-WALL", "\"P01_E01_EV1\" = EXTERIOR-WALL"}},
       "el nombre \"P01_E01_EV1\" se repite"},
      {"layer of no thickness", {{"THICKNESS = 0.115", "THICKNESS = 0"}}, "\"Ladrillo perforado\" THICKNESS fuera de rango: 0 (admite más de 0 y hasta 10 m) en la línea 37"},
      {"layer thickness not a number", {{"THICKNESS = 0.115", "THICKNESS = nan"}},
       "Valor numérico no válido en \"Ladrillo perforado\" THICKNESS: nan"},
      {"very thick layer", {{"THICKNESS = 0.115", "THICKNESS = 1e9"}}, "THICKNESS fuera de rango: 1e+09"},
      {"no density", {{"DENSITY = 900", "DENSITY = 0"}}, "\"Ladrillo perforado\" DENSITY fuera de rango: 0 (admite más de 0 y hasta 20000 kg/m3)"},
      {"no specific heat", {{"SPECIFIC-HEAT = 800", "SPECIFIC-HEAT = 0"}}, "SPECIFIC-HEAT fuera de rango: 0 (admite más de 0 y hasta 10000 J/kgK)"},
      {"huge conductivity", {{"CONDUCTIVITY = 0.35", "CONDUCTIVITY = 1e30"}}, "CONDUCTIVITY fuera de rango: 1e+30 (admite más de 0 y hasta 10000 W/mK)"},
      {"window width infinite", {{"WIDTH = 2.53333", "WIDTH = inf"}}, "WIDTH: inf"},
      {"latitude not a number", {{"LATITUDE = 43.30", "LATITUDE = nan"}}, "LATITUDE: nan"},
      {"hours beyond an int", {{"STOP-AFTER-MINIMUM-REQUIREMENTS = NO", "NUM-HORAS = 99999999999"}},
       "NUM-HORAS fuera de rango: 1e+11"},
      {"NUL byte in a name", {{"\"P01_E01\" = SPACE", nulo}}, "tiene un carácter nulo en la línea"},
      {"missing conditions", {{"SPACE-CONDITIONS = \"Oficina\"", "SPACE-CONDITIONS = \"Z9\""}},
       "No se encuentra: \"Z9\" (SPACE-CONDITIONS del espacio \"P01_E01\")"},
      {"weather temperature not a number", {}, "Error en el fichero meteorológico", cincoPalabras,
       {"\n1 1 1 17.00", "\n1 1 1 nan"}},
      {"weather temperature 1e30", {}, "Error en el fichero meteorológico", cincoPalabras,
       {"\n1 1 1 17.00", "\n1 1 1 1e30"}},
      {"weather radiation negative", {}, "línea 3: columna 6 (radiación directa sobre la horizontal): -5 fuera de rango",
       cincoPalabras, {"\n1 1 1 17.00 9.52 0.0", "\n1 1 1 17.00 9.52 -5"}},
      // A dew point 15 K above the dry bulb.
      {"weather dew point above the dry bulb", {}, "línea 3: columna 8 (humedad absoluta): 0.0236 pone el punto de rocío",
       cincoPalabras, {"\n1 1 1 17.00 9.52 0.0 0.0 0.005789", "\n1 1 1 17.00 9.52 0.0 0.0 0.0236"}},
      {"weather value in hexadecimal", {}, "línea 3", cincoPalabras, {"\n1 1 1 17.00 9.52", "\n1 1 1 0x11 9.52"}},
      {"weather sun angle 1e30", {}, "línea 3", cincoPalabras, {" 205.2 0.00 90.00 0.00\r\n", " 205.2 0.00 1e30 0.00\r\n"}},
      {"weather past its year", {}, "línea 8764: el año ya tiene sus 8760 horas", cincoPalabras,
       {"12 31 24 17.00 5.24 0.0 0.0 0.005789 48.0 4.9 217.7 0.00 90.00 0.00\r\n",
        "12 31 24 17.00 5.24 0.0 0.0 0.005789 48.0 4.9 217.7 0.00 90.00 0.00\r\n\r\n1 1 1 17.00 9.52 0.0 0.0 0.005789 "
        "48.0 5.1 205.2 0.00 90.00 0.00\r\n"}},
      {"results word leaves its folder", {}, "La palabra de resultados debe ser un nombre de fichero: \"../../x\"",
       {"NewBDL.inp", "zonaD3.met", "D3", "../../x", "Tablas(Dunar).dat"}},
      {"results word with a separator", {}, "La palabra de resultados", {"NewBDL.inp", "zonaD3.met", "D3", "a\\b",
                                                                        "Tablas(Dunar).dat"}},
      // A number is the whole word: a decimal comma, letters after it, a
      // hexadecimal number, a fraction where a whole number goes.
      {"decimal comma", {{"CONDUCTIVITY = 0.35", "CONDUCTIVITY = 0,35"}},
       "\"Ladrillo perforado\" CONDUCTIVITY: 0,35"},
      {"letters after a number", {{"X = 0.4", "X = 12abc"}}, "\"P01_E01_EV1_V1\" X: 12abc"},
      {"hexadecimal schedule value", {{"VALUES = ( 0, 0,", "VALUES = ( 0x1A, 0,"}}, "VALUES: 0x1A"},
      {"fraction of a whole number", {{"MULTIPLIER = 1", "MULTIPLIER = 1.5"}}, "\"P01\" MULTIPLIER: 1.5"},
      // Every number within its key's limits: a power, an area per person.
      {"negative lighting power", {{"LIGHTING-W/AREA = 10", "LIGHTING-W/AREA = -12"}},
       "\"Oficina\" LIGHTING-W/AREA fuera de rango: -12 (admite de 0 a 100 W/m2) en la línea 327"},
      {"no area per person", {{"AREA/PERSON = 10", "AREA/PERSON = 0"}},
       "\"Oficina\" AREA/PERSON fuera de rango: 0 (admite de 0.1 a 10000 m2) en la línea 323"},
      // Floors and spaces repeat whole, at least once.
      {"negative floor multiplier", {{"MULTIPLIER = 1", "MULTIPLIER = -2"}},
       "\"P01\" MULTIPLIER fuera de rango: -2 (admite de 1 a 10000) en la línea 197"},
      {"no space multiplier", {{"MULTIPLIER = 1\r\n   MULTIPLIED", "MULTIPLIER = 0\r\n   MULTIPLIED"}},
       "\"P01_E01\" MULTIPLIER fuera de rango: 0"},
      {"multiplied flag", {{"MULTIPLIED = 0", "MULTIPLIED = 2"}}, "\"P01_E01\" MULTIPLIED fuera de rango: 2 (admite de 0 a 1)"},
      {"decimal comma, direct method", {{"DENSITY = 1150", "DENSITY = 1150,5"}},
       "\"Enlucido de yeso\" DENSITY: 1150,5", cincoPalabras, {}, "vivienda-directo"},
      // The input word names a file of the data folder, as the results word
      // one of the results folder.
      {"input word leaves its folder", {},
       "La palabra de entrada debe ser un nombre de fichero: \"../Datos/NewBDL.inp\"",
       {"../Datos/NewBDL.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"}},
      // So do the weather, tables and defaults words; and a refused command
      // line leaves no earlier verdict or result either.
      {"weather word leaves its folder", {}, "La palabra de meteorología debe ser un nombre de fichero: \"../Meteorologia/zonaD3.met\"",
       {"NewBDL.inp", "../Meteorologia/zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"}},
      {"tables word leaves its folder", {}, "La palabra de tablas debe ser un nombre de fichero: \"../Libreria/Tablas(Dunar).dat\"",
       {"NewBDL.inp", "zonaD3.met", "D3", "rr", "../Libreria/Tablas(Dunar).dat"}},
      {"missing weather file", {}, "zonaXX.met", {"NewBDL.inp", "zonaXX.met", "D3", "rr", "Tablas(Dunar).dat"}},
      // A value is one number: nothing else follows it on its line.
      {"window X of two numbers", {{"X = 0.4", "X = 1 2"}}, "\"P01_E01_EV1_V1\" X: 1 2"},
      {"space weight of two numbers", {{"\"P01_E01\" = SPACE", "\"P01_E01\" = SPACE\r\n   FLOOR-WEIGHT = 300 200"}},
       "\"P01_E01\" FLOOR-WEIGHT: 300 200"},
      {"negative space weight", {{"\"P01_E01\" = SPACE", "\"P01_E01\" = SPACE\r\n   FLOOR-WEIGHT = -300"}},
       "\"P01_E01\" FLOOR-WEIGHT fuera de rango: -300 (admite de 0 a 10000 kg/m2)"},
      // The run period, a period of the year with its own message.
      {"run period past the year", {{"END-DAY = 31", "END-DAY = 32"}},
       "\"Periodo\" END-DAY fuera de rango: 32 (admite de 1 a 31) en la línea 181"},
      {"run period of month 0", {{"END-MONTH = 12", "END-MONTH = 0"}}, "END-MONTH fuera de rango: 0 (admite de 1 a 12)"},
      {"reversed run period", {{"BEGIN-MONTH = 1", "BEGIN-MONTH = 6"}, {"END-MONTH = 12", "END-MONTH = 3"}},
       "empieza el 1/6 y termina antes, el 31/3"},
      // The site on the Earth.
      {"latitude beyond the pole", {{"LATITUDE = 43.30", "LATITUDE = 95"}},
       "\"Edificio\" LATITUDE fuera de rango: 95 (admite de -90 a 90 °) en la línea 189"},
      {"altitude in the sky", {{"ALTITUDE = 39", "ALTITUDE = 99999"}}, "ALTITUDE fuera de rango: 99999"},
      // The weather's lines follow each other hour by hour.
      {"weather hour repeated", {}, "línea 4: la hora 1 no sigue a la de la línea anterior", cincoPalabras,
       {"\n1 1 2 ", "\n1 1 1 "}},
      {"weather day out of place", {}, "línea 27: la fecha 2/2 no es la de la hora 25 del año, 2/1", cincoPalabras,
       {"\n1 2 1 ", "\n2 2 1 "}},
      // Windows lie on their wall, one beside another, their frames within them.
      {"window wider than its wall", {{"WIDTH = 2.53333", "WIDTH = 200"}},
       "La ventana \"P01_E01_EV1_V1\" no cabe en su cerramiento \"P01_E01_EV1\""},
      {"window of negative width", {{"WIDTH = 2.2", "WIDTH = -2.2"}}, "\"P01_E01_EV4_V1\" WIDTH fuera de rango: -2.2"},
      {"windows on one spot", {{"X = 3.73333", "X = 0.4"}},
       "Las ventanas \"P01_E01_EV1_V1\" y \"P01_E01_EV1_V2\" se solapan en su cerramiento \"P01_E01_EV1\""},
      {"frame wider than its window", {{"FRAME-WIDTH = 0.08", "FRAME-WIDTH = 1"}},
       "Ventana \"P01_E01_EV1_V1\": el marco (FRAME-WIDTH 1) es más ancho que media ventana (2.53333 x 1.5)"},
      {"window off its wall, direct method", {{"WIDTH = 1.4", "WIDTH = 140"}},
       "La ventana \"P01_E01_EV1_V1\" no cabe en su cerramiento \"P01_E01_EV1\"", cincoPalabras, {},
       "vivienda-directo"},
      // Optical values are fractions; a shading coefficient at most that of no glass.
      {"absorptance 7", {{"ABSORPTANCE = 0.6", "ABSORPTANCE = 7"}},
       "\"P01_E01_EV1\" ABSORPTANCE fuera de rango: 7 (admite de 0 a 1)"},
      {"roof absorptance", {{"ABSORPTANCE = 0.7", "ABSORPTANCE = 1.5"}}, "\"P01_E01_Cubierta\" ABSORPTANCE fuera de rango"},
      {"frame absorptance", {{"FRAME-ABS = 0.6", "FRAME-ABS = 2"}}, "\"P01_E01_EV1_V1\" FRAME-ABS fuera de rango: 2"},
      {"negative shading coefficient", {{"SHADING-COEF = 0.69", "SHADING-COEF = -2"}},
       "\"Doble bajo emisivo\" SHADING-COEF fuera de rango: -2 (admite de 0 a 1.2)"},
      // Each schedule type has its range.
      {"fraction schedule of -1", {{"( 0, 0, 0, 0, 0, 0, 0, 0, 1, 1", "( 0, -1, 0, 0, 0, 0, 0, 0, 1, 1"}},
       "El schedule diario \"Ocupacion oficina laborable\" (TYPE = FRACTION) tiene -1 en la hora 2, fuera de "
       "rango (admite de 0 a 100)"},
      {"schedule value of -1e30", {{"( 0, 0, 0, 0, 0, 0, 0, 0, 1, 1", "( 0, -1e30, 0, 0, 0, 0, 0, 0, 1, 1"}},
       "\"Ocupacion oficina laborable\" VALUES fuera de rango: -1e+30 (admite de -100 a 100) en la línea 386"},
      {"temperature schedule of 150", {{"VALUES = ( 10, 10,", "VALUES = ( 150, 10,"}}, "VALUES fuera de rango: 150"},
      // A heating set point in degrees Fahrenheit.
      {"heating set point of 63", {{"VALUES = ( 10, 10,", "VALUES = ( 63, 10,"}},
       "\"Oficina\" HEAT-TEMP-SCH \"Consigna calefaccion oficina\": 63 en la hora 1 del cálculo, fuera de rango (una "
       "consigna de calefacción admite hasta 40 °C)"},
      // Every record kind and key is one the engine knows, written as it reads it.
      {"misspelt record kind", {{"\"P01\" = FLOOR", "\"P01\" = FLOO"}},
       "Tipo de registro desconocido en la línea 193 de " + ins.raiz().string() + "/Datos/NewBDL.inp: \"P01\" = FLOO"},
      {"misspelt key", {{"DENSITY = 900", "DESITY = 900"}},
       "Palabra desconocida en la línea 39 de " + ins.raiz().string() +
           "/Datos/NewBDL.inp: DESITY en \"Ladrillo perforado\" (MATERIAL)"},
      {"misspelt window key", {{"FRAME-ABS = 0.6", "FRAME_ABS = 0.6"}}, "FRAME_ABS en \"P01_E01_EV1_V1\" (WINDOW)"},
      {"misspelt system key", {{"ZONAL-ZONE-METHOD", "ZONAL-ZONE-METOD"}},
       "línea 334 de " + ins.raiz().string() + "/Datos/NewBDL.inp: ZONAL-ZONE-METOD en \"Oficina\" (SYSTEM-CONDITIONS)"},
      {"misspelt setting, direct method", {{"CALCULATION-METHOD = DIRECTO", "CALCULATION-METOD = DIRECTO"}},
       "línea 6 de " + ins.raiz().string() + "/Datos/NewBDL.inp: CALCULATION-METOD fuera de todo registro", cincoPalabras,
       {}, "vivienda-directo"},
      {"record head without its closing quote", {{"\"P01_E01\" = SPACE", "\"P01_E01 = SPACE"}},
       "Comillas sin cerrar en la línea 205 de " + ins.raiz().string() + "/Datos/NewBDL.inp: \"P01_E01 = SPACE"},
      {"value without its closing quote", {{"SPACE-CONDITIONS = \"Oficina\"", "SPACE-CONDITIONS = \"Oficina"}},
       "Comillas sin cerrar en la línea 209"},
      {"record head without blanks", {{"\"P01_E01\" = SPACE", "\"P01_E01\"=SPACE"}},
       "Definición mal escrita (el \"=\" va entre blancos) en la línea 205"},
      // A coordinate is one a building and its site can hold: so far out a
      // point left the calculation no number ("Resultado no numérico").
      {"vertex of 1e30", {{"V2 = ( 10, 0 )", "V2 = ( 1e30, 0 )"}},
       "\"P01_E01_Poligono\" V2 fuera de rango: 1e+30 (admite de -1e+06 a 1e+06 m) en la línea 312 de " +
           ins.raiz().string() + "/Datos/NewBDL.inp"},
      {"window X of -1e30", {{"X = 0.4", "X = -1e30"}},
       "\"P01_E01_EV1_V1\" X fuera de rango: -1e+30 (admite de -1e+06 a 1e+06 m) en la línea 223"},
      {"floor Z of 1e30", {{"   Z = 0\r\n", "   Z = 1e30\r\n"}}, "\"P01\" Z fuera de rango: 1e+30"},
      {"reference point of 2e6", {{"X-REF = 0", "X-REF = 2000000"}},
       "\"Edificio\" X-REF fuera de rango: 2e+06 (admite de -1e+06 a 1e+06 m) en la línea 187"},
      // An annual schedule's end date is a date of the year: 1e30 is no
      // month a period can end in.
      {"schedule month of 1e30", {{"MONTH = ( 12)", "MONTH = ( 1e30)"}},
       "Error leyendo meses en schedule anual \"Siempre\": MONTH fuera de rango: 1e+30 (admite de 1 a 12) en la línea "
       "380 de " +
           ins.raiz().string() + "/Datos/NewBDL.inp"},
      {"schedule day of -1e30", {{"DAY   = ( 31, 31, 31)", "DAY   = ( 31, -1e30, 31)"}},
       "Error leyendo dias en schedule anual \"SSHA\": DAY fuera de rango: -1e+30 (admite de 1 a 31) en la línea 363"},
      {"schedule month 13", {{"MONTH = ( 3, 10, 12)", "MONTH = ( 3, 10, 13)"}},
       "Error leyendo meses en schedule anual \"SSHA\": MONTH fuera de rango: 13 (admite de 1 a 12) en la línea 362"},
      // An empty list reads as the month 0, refused with its line before
      // the reader finds the list shorter than the days.
      {"empty schedule month list", {{"MONTH = ( 3, 10, 12)", "MONTH = ( )"}},
       "Error leyendo meses en schedule anual \"SSHA\": MONTH fuera de rango: 0 (admite de 1 a 12) en la línea 362"},
      // An annual schedule holds at most 256 periods.
      {"schedule of 257 periods",
       {{"MONTH = ( 12)\r\n   DAY = ( 31)\r\n   WEEK-SCHEDULES = ( \"Siempre semana\")",
         "MONTH = " + periodos257("12") + "\r\n   DAY = " + periodos257("31") + "\r\n   WEEK-SCHEDULES = " +
             periodos257("\"Siempre semana\"")}},
       "Error leyendo meses en schedule anual \"Siempre\": MONTH tiene 257 entradas (admite hasta 256) en la línea "
       "380 de " +
           ins.raiz().string() + "/Datos/NewBDL.inp"},
      // Without a conditioned space there is no demand, whatever the method.
      {"direct method without spaces", {}, "No existen espacios acondicionados en el edificio", cincoPalabras, {},
       nullptr,
       "$PROGRAM = VATRO\r\nCALCULATION-METHOD = DIRECTO\r\nINTERNAL-PARTITIONS = DIRECTO\r\n"
       "\"Edificio\" = BUILD-PARAMETERS\r\n   BUILDING-TYPE = OBJETO\r\n   LATITUDE = 43.30\r\n   ..\r\n"},
  };
  const std::string meteoBueno = ins.leer("Meteorologia/zonaD3.met");
  const std::vector<std::string> resultados{"Resultados/NewBDL.res", "Resultados/NewBDL.tbl",
                                            "Temporal/ResumenRCC.bin", "Temporal/NewBDL.log"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.texto) ins.carpeta.escribir("Datos/NewBDL.inp", c.texto);
    else if (c.ejemplo) ins.entradaCambiada(c.cambios, fs::path(VATRO_SOURCE_DIR) / "examples" / c.ejemplo / "NewBDL.inp");
    else ins.entradaCambiada(c.cambios);
    std::string meteo = meteoBueno;
    if (!c.meteo.first.empty()) {
      const std::size_t p = meteo.find(c.meteo.first);
      ASSERT_NE(p, std::string::npos);
      meteo.replace(p, c.meteo.first.size(), c.meteo.second);
    }
    ins.carpeta.escribir("Meteorologia/zonaD3.met", meteo);
    // What a good run before this one left.
    for (const std::string& f : resultados) ins.carpeta.escribir(f, "CUMPLE");
    ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
    const auto s = ins.ejecutar(c.palabras, false, true);
    EXPECT_GE(s.codigo, 1);
    EXPECT_LE(s.codigo, 5);
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos) << ins.leer("Temporal/Error.log");
    for (const std::string& f : resultados) EXPECT_FALSE(ins.existe(f)) << f;
  }
  ins.carpeta.escribir("Meteorologia/zonaD3.met", meteoBueno);
}

// A result that cannot be written whole (a full disk, a file-size limit)
// fails the run with its message, and none of its results is left: they are
// put in place together once the last one is complete.  Under a limit of a
// few hundred kilobytes the one-room office's zone summary (285900 bytes)
// does not fit, nor the direct-method dwelling's zone files.
TEST_F(Ravix, AResultThatCannotBeWrittenWholeLeavesNoResult) {
  struct Caso {
    const char* nombre;
    const char* ejemplo;  // null: the one-room office
    const char* limite;
    std::vector<std::string> resultados;
    std::string mensaje;
  } casos[] = {
      {"indirect method", nullptr, "200000",
       {"Resultados/NewBDL.res", "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin"},
       "Error abriendo archivo de escritura de datos para el cálculo del consumo. No se puede escribir el fichero " +
           (ins.raiz() / "Temporal/ResumenRCC.bin").string() + ": el fichero supera el tamaño máximo permitido"},
      {"direct method", "vivienda-directo", "150000",
       {"Resultados/E001.txt", "Resultados/E002.txt", "Resultados/E003.txt", "Resultados/E004.txt"},
       "No se puede escribir el fichero " + (ins.raiz() / "Resultados/E001.txt").string() +
           ": el fichero supera el tamaño máximo permitido"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.ejemplo) ins.entradaCambiada({}, fs::path(VATRO_SOURCE_DIR) / "examples" / c.ejemplo / "NewBDL.inp");
    else ins.entradaCambiada({});
    for (const std::string& f : c.resultados) ins.borrar(f);
    // What a run killed before its end left under temporary names goes too.
    for (const char* f : {"Resultados/E009.txt.parcial", "Resultados/NewBDL.res.parcial", "Temporal/E002.txt.parcial"})
      ins.carpeta.escribir(f, "de una ejecución anterior");
    const auto s = ins.ejecutar(cincoPalabras, false, true, c.limite);
    EXPECT_EQ(s.codigo, 3) << s.error;
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos) << ins.leer("Temporal/Error.log");
    for (const std::string& f : c.resultados) EXPECT_FALSE(ins.existe(f)) << f;
    for (const std::string& f : ins.ficheros()) {
      EXPECT_EQ(f.find(".parcial"), std::string::npos) << f;
      // The direct method's surface temperatures follow its zone files.
      EXPECT_EQ(f.find("TemperaturasSuperficiales"), std::string::npos) << f;
    }
  }
}

// A verdict that cannot be written fails the run: the requirement log's
// place is taken by a folder.
TEST_F(Ravix, AVerdictThatCannotBeWrittenFailsTheRun) {
  fs::create_directories(ins.raiz() / "Temporal/NewBDL.log");
  const auto s = ins.ejecutar(cincoPalabras, false, true);
  EXPECT_EQ(s.codigo, 3);
  EXPECT_NE(s.error.find("No se puede"), std::string::npos) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos);
}

// The run stays in its installation: a folder of config.ini outside it is
// refused before anything is removed or written there, and a link planted
// in the installation's place of a file (its error log) is not written
// through: the file it leads to keeps its bytes.
TEST_F(Ravix, ItWritesNothingOutsideItsInstallation) {
  ins.fuera.escribir("NewBDL.res", "de otro");
  const std::string fueraRelativa = fs::relative(ins.fuera.ruta(), ins.raiz()).string() + "/";
  const std::string config = ins.carpeta.leer("config.ini");
  std::string cambiada = config;
  cambiada.replace(cambiada.find("RES = Resultados\\"), 17, "RES = " + fueraRelativa);
  ins.carpeta.escribir("config.ini", cambiada);
  auto s = ins.ejecutar(cincoPalabras);
  EXPECT_EQ(s.codigo, 4);
  EXPECT_NE(s.error.find("una carpeta fuera de la instalación"), std::string::npos) << s.error;
  EXPECT_EQ(ins.fuera.leer("NewBDL.res"), "de otro");

  ins.carpeta.escribir("config.ini", config);
  ins.fuera.escribir("otro.log", "de otro");
  fs::remove(ins.raiz() / "Temporal/Error.log");
  fs::create_symlink(ins.fuera.ruta() / "otro.log", ins.raiz() / "Temporal/Error.log");
  s = ins.ejecutar(cincoPalabras);
  EXPECT_NE(s.codigo, 0);
  EXPECT_EQ(ins.fuera.leer("otro.log"), "de otro");
  EXPECT_TRUE(fs::is_symlink(ins.raiz() / "Temporal/Error.log"));
}

// While a run holds the installation's temporary folder a second run is
// refused and touches nothing of the first one's.
TEST_F(Ravix, ASecondRunWhileOneHoldsTheInstallationIsRefused) {
  ins.carpeta.escribir("Temporal/Error.log", "de la primera");
  const int fd = open((ins.raiz() / "Temporal").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  const auto s = ins.ejecutar(cincoPalabras, false, true);
  close(fd);
  EXPECT_EQ(s.codigo, 3);
  EXPECT_NE(s.error.find("Hay otro cálculo en curso en esta instalación"), std::string::npos) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "de la primera");
  EXPECT_FALSE(ins.existe("Temporal/NewBDL.log"));
}

// A run given folders of its own goes beside one that holds the
// installation's: both complete, each leaves its log, summary, table and
// zone summary in its own folders, and the same input gives the same bytes.
TEST_F(Ravix, ARunWithFoldersOfItsOwnGoesBesideOneInTheInstallationsFolders) {
  const fs::path propia = ins.raiz() / "Propia";
  for (const char* c : {"Temporal", "Resultados", "Programa"}) fs::create_directories(propia / c);
  const std::vector<std::string> variables{"VATRO_TEMPORAL=" + (propia / "Temporal").string(),
                                           "VATRO_RESULTADOS=" + (propia / "Resultados").string() + "/",
                                           "VATRO_AUXILIAR=" + (propia / "Programa").string() + "/"};
  Instalacion::Salida aparte;
  std::vector<std::string> lineasAparte;
  std::thread otra([&] { aparte = ins.ejecutarConAvance(cincoPalabras, false, lineasAparte, nullptr, variables); });
  std::vector<std::string> lineas;
  const auto s = ins.ejecutarConAvance(cincoPalabras, false, lineas);
  otra.join();
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_EQ(aparte.codigo, 0) << aparte.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "CUMPLE");
  EXPECT_EQ(ins.leer("Propia/Temporal/Error.log"), "CUMPLE");
  for (const char* f : {"Resultados/NewBDL.res", "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin", "Temporal/NewBDL.log"}) {
    ASSERT_TRUE(ins.existe(f)) << f;
    EXPECT_EQ(ins.leer(std::string("Propia/") + f), ins.leer(f)) << f;
  }
}

// Started with a progress channel, the engine reports what it does and its
// position up to 100 and shows no window, even with a display; asked to stop
// (the main program's "Cancelar"), it stops at its next report with code 6
// and leaves no result, no verdict and no partial file.
TEST_F(Ravix, AProgressChannelReportsTheRunAndAStopRequestEndsItCleanly) {
  std::vector<std::string> lineas;
  std::string tabla;
  auto s = ins.ejecutarConAvance(cincoPalabras, false, lineas, &tabla);
  EXPECT_EQ(s.codigo, 0) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "CUMPLE");
  ASSERT_FALSE(lineas.empty());
  EXPECT_EQ(lineas.front(), "texto Calculando la Demanda del Edificio Objeto...");
  // The element table is announced once, complete, before the hours run.
  const auto anuncio = std::find_if(lineas.begin(), lineas.end(), [](const std::string& l) { return l.rfind("tabla ", 0) == 0; });
  ASSERT_NE(anuncio, lineas.end());
  EXPECT_EQ(fs::path(anuncio->substr(6)), ins.raiz() / "Resultados/NewBDL.tbl.parcial");
  EXPECT_EQ(std::count_if(lineas.begin(), lineas.end(), [](const std::string& l) { return l.rfind("tabla ", 0) == 0; }), 1);
  EXPECT_TRUE(std::none_of(lineas.begin(), anuncio, [](const std::string& l) { return l.rfind("posicion ", 0) == 0; }));
  EXPECT_FALSE(tabla.empty());
  EXPECT_EQ(tabla, ins.leer("Resultados/NewBDL.tbl"));
  int anterior = -1;
  for (const std::string& l : lineas) {
    if (l.rfind("texto ", 0) == 0 || l.rfind("tabla ", 0) == 0) continue;
    ASSERT_EQ(l.rfind("posicion ", 0), 0u) << l;
    const int p = std::stoi(l.substr(9));
    EXPECT_GT(p, anterior) << l;
    anterior = p;
  }
  EXPECT_EQ(lineas.back(), "posicion 100");

  s = ins.ejecutarConAvance(cincoPalabras, true, lineas);
  EXPECT_EQ(s.codigo, 6) << s.error;
  for (const char* f : {"Resultados/NewBDL.res", "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin",
                        "Temporal/NewBDL.log"})
    EXPECT_FALSE(ins.existe(f)) << f;
  EXPECT_NE(ins.leer("Temporal/Error.log").find("lculo cancelado a petici"), std::string::npos) << s.error;
  EXPECT_NE(s.error.find("Cálculo cancelado"), std::string::npos) << s.error;
  EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos);
  for (const std::string& f : ins.ficheros())
    EXPECT_EQ(f.find(".parcial"), std::string::npos) << f;
  EXPECT_TRUE(std::none_of(lineas.begin(), lineas.end(),
                           [](const std::string& l) { return l == "posicion 100"; }));
}

namespace {

std::string textoValor(double v, bool entero) {
  char b[64];
  std::snprintf(b, sizeof b, entero ? "%.0f" : "%.9g", v);
  return b;
}

// A value of the key outside its limits: just below its lower bound, or
// beyond its upper one (a whole number for a whole-number key).
double fueraDeLimites(const clavesMotor::Clave& c) {
  if (std::isfinite(c.minimo.valor))
    return c.minimo.abierta ? c.minimo.valor : c.minimo.valor - std::max(1.0, std::fabs(c.minimo.valor));
  return c.maximo.abierta ? c.maximo.valor : c.maximo.valor + std::max(1.0, std::fabs(c.maximo.valor));
}

// A keyword text with one value of a key of a kind changed: the value of
// the first line that gives the key in a record of one of its kinds (for
// the run's settings, outside records or in the records that carry them),
// else a line of its own in the first record of its first kind, else a
// record of its own at the end.  Gives the line changed or added (from 1).
struct Cambio {
  std::string texto;
  std::size_t linea = 0;
  std::string clave;  // as the line writes it
};

Cambio cambiarClave(const std::string& texto, const clavesMotor::Clave& c, const std::string& valor) {
  std::vector<std::string> lineas;
  for (std::size_t i = 0; i < texto.size();) {
    std::size_t f = texto.find('\n', i);
    if (f == std::string::npos) f = texto.size();
    lineas.push_back(texto.substr(i, f - i));
    i = f + 1;
  }
  if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
  const auto tipos = clavesMotor::tiposDe(c);
  const auto esTipo = [&](const std::string& t) {
    if (c.tipos.empty()) return t.empty() || t == "BUILD-PARAMETERS" || t == "RUN-PERIOD-PD";
    return std::find(tipos.begin(), tipos.end(), t) != tipos.end();
  };
  const auto recortar = [](std::string l) {
    while (!l.empty() && (l.back() == '\r' || l.back() == ' ')) l.pop_back();
    l.erase(0, l.find_first_not_of(' '));
    return l;
  };
  const std::string clave = c.clave == "V" ? "V1" : c.clave == "\"\"" ? "\"Ladrillo perforado\"" : std::string(c.clave);
  const std::string nueva = "   " + clave + " = " + (c.lista ? "( " + valor + (c.clave == "V" ? ", 0" : "") + " )" : valor) + "\r";
  std::string tipo;
  std::size_t cabecera = 0;  // the first record of the key's first kind
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string l = recortar(lineas[i]);
    if (l.empty() || l[0] == '$') continue;
    if (l.rfind("..", 0) == 0) {
      tipo.clear();
      continue;
    }
    const std::size_t igual = l.find(" = ");
    if (igual == std::string::npos) continue;
    const std::string k = l.substr(0, igual);
    if (k.size() >= 2 && k.front() == '"' && k.back() == '"' && c.clave != "\"\"") {
      tipo = l.substr(igual + 3);
      if (!c.tipos.empty() && cabecera == 0 && tipo == tipos.front()) cabecera = i + 1;
      continue;
    }
    if (k == clave && esTipo(tipo)) {
      lineas[i] = nueva;
      cabecera = std::string::npos;
      Cambio r{"", i + 1, clave};
      for (const std::string& x : lineas) r.texto += x + "\n";
      return r;
    }
  }
  Cambio r;
  r.clave = clave;
  if (cabecera != 0) {
    lineas.insert(lineas.begin() + static_cast<long>(cabecera), nueva);
    r.linea = cabecera + 1;
  } else if (c.tipos.empty()) {
    lineas.push_back(nueva);
    r.linea = lineas.size();
  } else {
    lineas.push_back("\"Prueba\" = " + std::string(tipos.front()) + "\r");
    lineas.push_back(nueva);
    lineas.push_back("   ..\r");
    r.linea = lineas.size() - 1;
  }
  for (const std::string& x : lineas) r.texto += x + "\n";
  return r;
}

} // namespace

// Every numeric key of the engine's key table, set outside its limits in
// the office example or in the installation's defaults file, one case per
// entry and kind: the run stops (exit code 3) naming the record's key and
// its line, and no result or verdict of the run before is left.
TEST(RavixClaves, EachKeyOfTheTableOutsideItsLimitsStopsTheRunAtItsLine) {
  struct Caso {
    const clavesMotor::Clave* clave;
    std::string tipo;
  };
  std::vector<Caso> casos;
  for (const clavesMotor::Clave& c : clavesMotor::tabla())
    for (std::string_view t : clavesMotor::tiposDe(c)) casos.push_back({&c, std::string(t)});
  const auto leer = [](const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  const std::string oficina = leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp");
  const std::string defectos = leer(fs::path(VATRO_SOURCE_DIR) / "data/Libreria/defectos.inp");
  const std::vector<std::string> resultados{"Resultados/NewBDL.res", "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin",
                                            "Temporal/NewBDL.log"};
  const std::vector<std::string> palabras{"NewBDL.inp", "zonaD3.met", "C1", "rr", "Tablas(Dunar).dat"};
  // Four installations at once, each taking every fourth case; all made
  // before any run starts (a program being copied cannot be started from
  // another copy's child).
  std::vector<std::unique_ptr<Instalacion>> instalaciones;
  for (int h = 0; h < 4; ++h) instalaciones.push_back(std::make_unique<Instalacion>());
  const auto trabajar = [&](std::size_t primero) {
    Instalacion& ins = *instalaciones[primero];
    for (std::size_t k = primero; k < casos.size(); k += 4) {
      const clavesMotor::Clave& c = *casos[k].clave;
      // One kind at a time: a copy of the entry with just that kind.
      clavesMotor::Clave una = c;
      una.tipos = casos[k].tipo;
      const double v = fueraDeLimites(c);
      const std::string valor = textoValor(v, c.numero == clavesMotor::Numero::Entero);
      const bool enDefectos = c.fichero == clavesMotor::Fichero::Defectos;
      const Cambio cambio = cambiarClave(enDefectos ? defectos : oficina, una, valor);
      const std::string nombre = casos[k].tipo + " " + cambio.clave + " = " + valor;
      ins.carpeta.escribir("Datos/NewBDL.inp", enDefectos ? oficina : cambio.texto);
      ins.carpeta.escribir("Libreria/defectos.inp", enDefectos ? cambio.texto : defectos);
      for (const std::string& f : resultados) ins.carpeta.escribir(f, "CUMPLE");
      ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
      const auto s = ins.ejecutar(palabras, false, true);
      EXPECT_EQ(s.codigo, 3) << nombre << ": " << s.error;
      const std::string ruta = (ins.raiz() / (enDefectos ? "Libreria/defectos.inp" : "Datos/NewBDL.inp")).string();
      const std::string donde = cambio.clave + " fuera de rango: ";
      const std::string linea = " en la línea " + std::to_string(cambio.linea) + " de " + ruta;
      EXPECT_NE(s.error.find(donde), std::string::npos) << nombre << ": " << s.error;
      EXPECT_NE(s.error.find(linea), std::string::npos) << nombre << ": " << s.error;
      EXPECT_EQ(s.error.find("[fallo del programa]"), std::string::npos) << nombre << ": " << s.error;
      const std::string log = ins.leer("Temporal/Error.log");
      EXPECT_NE(log.find(donde), std::string::npos) << nombre << ": " << log;
      EXPECT_NE(log.find("nea " + std::to_string(cambio.linea) + " de "), std::string::npos) << nombre << ": " << log;
      EXPECT_EQ(log.find("CUMPLE"), std::string::npos) << nombre;
      for (const std::string& f : resultados) EXPECT_FALSE(ins.existe(f)) << nombre << ": " << f;
    }
  };
  std::vector<std::thread> hilos;
  for (std::size_t h = 0; h < 4; ++h) hilos.emplace_back(trabajar, h);
  for (std::thread& h : hilos) h.join();
}

// Records that are one thing, on the office example: a second record of a
// name in its kind (one case for each kind the example holds, after its
// first record: a copy of a building's part, a definition with a line less)
// is refused naming both lines; a reference to no record, or an interior
// wall next to its own space, is refused naming it; none leaves a result of
// the run before.
TEST(RavixRegistros, ARepeatedNameAReferenceToNothingOrToItselfStopsTheRun) {
  const auto leer = [](const fs::path& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  };
  const std::string oficina = leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp");
  struct Caso {
    std::string nombre, texto, mensaje;
  };
  std::vector<Caso> casos;
  // The first record of each kind, doubled.
  {
    std::set<std::string> tipos;
    std::size_t linea = 1;
    for (std::size_t p = 0; p < oficina.size(); ++linea) {
      const std::size_t f = std::min(oficina.find('\n', p), oficina.size());
      const std::string l = oficina.substr(p, f - p);
      const std::size_t cierre = l.size() > 1 && l[0] == '"' ? l.find("\" = ") : std::string::npos;
      if (cierre != std::string::npos) {
        std::string tipo = l.substr(cierre + 4);
        while (!tipo.empty() && (tipo.back() == '\r' || tipo.back() == ' ')) tipo.pop_back();
        const std::size_t fin = oficina.find("..", f);
        const std::size_t finLinea = oficina.find('\n', fin) + 1;
        const bool parte = std::set<std::string>{"FLOOR", "SPACE", "EXTERIOR-WALL", "INTERIOR-WALL", "ROOF",
                                                 "UNDERGROUND-WALL", "WINDOW", "POLYGON"}
                               .count(tipo) != 0;
        std::string registro = oficina.substr(p, finLinea - p);
        const std::size_t lineas = static_cast<std::size_t>(std::count(registro.begin(), registro.end(), '\n'));
        std::string copia = registro;
        if (!parte) {
          // The record without its last line before "..".
          const std::size_t ultima = copia.rfind('\n', copia.rfind('\n', copia.size() - 2) - 1);
          copia.erase(ultima + 1, copia.rfind('\n', copia.size() - 2) - ultima);
        }
        if (copia != registro || parte) {
          if (tipos.insert(tipo).second)
            casos.push_back({"two " + tipo, oficina.substr(0, finLinea) + copia + oficina.substr(finLinea),
                             "el nombre " + l.substr(0, cierre + 1) + " se repite" + (parte ? "" : " con otros valores") +
                                 " (" + tipo + " en la línea " + std::to_string(linea) + " y " + tipo +
                                 " en la línea " + std::to_string(linea + lineas) + " de "});
        }
      }
      p = f + 1;
    }
  }
  EXPECT_GE(casos.size(), 15u);
  const auto cambiado = [&](const std::string& antes, const std::string& despues) {
    std::string t = oficina;
    const std::size_t p = t.find(antes);
    EXPECT_NE(p, std::string::npos) << antes;
    if (p != std::string::npos) t.replace(p, antes.size(), despues);
    return t;
  };
  // Walls of any kind are looked up together, as shades are.
  casos.push_back({"a roof named as a wall", cambiado("\"P01_E01_Cubierta\" = ROOF", "\"P01_E01_EV1\" = ROOF"),
                   "el nombre \"P01_E01_EV1\" se repite (EXTERIOR-WALL en la línea 217 y ROOF en la línea 312 de "});
  const struct {
    const char* nombre;
    const char* antes;
    const char* despues;
    const char* mensaje;
  } referencias[] = {
      {"a construction of no record", "CONSTRUCTION = \"Fachada\"", "CONSTRUCTION = \"Fachada2\"",
       "No se encuentra: \"Fachada2\" (CONSTRUCTION)"},
      {"layers of no record", "LAYERS = \"Fachada\"", "LAYERS = \"Fachada2\"", "No se encuentra: \"Fachada2\" (LAYERS)"},
      {"a material of no record", "\"Lana mineral\", \"Ladrillo", "\"Lana\", \"Ladrillo",
       "No se encuentra: \"Lana\" (MATERIAL)"},
      {"a glazing of no record", "GLASS-TYPE = \"Doble bajo emisivo\"", "GLASS-TYPE = \"Simple\"",
       "No se encuentra: \"Simple\" (GLASS-TYPE)"},
      {"conditions of no record", "SPACE-CONDITIONS = \"Oficina\"", "SPACE-CONDITIONS = \"Aula\"",
       "No se encuentra: \"Aula\" (SPACE-CONDITIONS del espacio \"P01_E01\")"},
      {"a schedule of no record", "PEOPLE-SCHEDULE = \"Ocupacion oficina\"", "PEOPLE-SCHEDULE = \"Ocupacion\"",
       "No se encuentra: \"Ocupacion\" (SCHEDULE-PD)"},
      {"a day schedule of no record", "( \"Siempre laborable\",", "( \"Siempre\",",
       "No se encuentra el schedule diario \"Siempre\""},
      {"a polygon of no record", "POLYGON = \"P01_E01_Poligono\"", "POLYGON = \"P01_E09_Poligono\"",
       "No se encuentra: \"P01_E09_Poligono\" (POLYGON)"},
      {"a wall next to no space", "NEXT-TO = \"P01_E02\"", "NEXT-TO = \"P01_E09\"", "No se encuentra"},
      {"a wall next to its own space", "NEXT-TO = \"P01_E02\"", "NEXT-TO = \"P01_E01\"",
       "El cerramiento \"P01_E01_IV2\" está mal definido: su NEXT-TO es su propio espacio \"P01_E01\""},
  };
  for (const auto& r : referencias) casos.push_back({r.nombre, cambiado(r.antes, r.despues), r.mensaje});

  Instalacion ins;
  const std::vector<std::string> resultados{"Resultados/NewBDL.res", "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin",
                                            "Temporal/NewBDL.log"};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ins.carpeta.escribir("Datos/NewBDL.inp", c.texto);
    for (const std::string& f : resultados) ins.carpeta.escribir(f, "CUMPLE");
    ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
    const auto s = ins.ejecutar({"NewBDL.inp", "zonaD3.met", "C1", "rr", "Tablas(Dunar).dat"}, false, true);
    EXPECT_EQ(s.codigo, 3) << s.error;
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos);
    for (const std::string& f : resultados) EXPECT_FALSE(ins.existe(f)) << f;
  }
}

// Whatever refuses a run before it reads its input (a missing or unreadable
// input, weather, tables, defaults or catalogue file, a word that is a path,
// a missing word), the results and the verdict the run before left under
// this run's names are gone from the engine's folders: the summary, the
// element table, the zone summary, the requirement log, the results word's
// file, the zones' files and the peak-load files.
TEST(RavixRechazos, ARefusedRunLeavesNoResultOfTheRunBefore) {
  const std::vector<std::string> cinco{"NewBDL.inp", "zonaD3.met", "D3", "rr", "Tablas(Dunar).dat"};
  const auto con = [&](std::size_t k, const std::string& palabra) {
    std::vector<std::string> p = cinco;
    p[k] = palabra;
    return p;
  };
  struct Caso {
    const char* nombre;
    std::vector<std::string> palabras;
    std::function<void(Instalacion&)> preparar;
    int codigo;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"missing input", cinco, [](Instalacion& i) { i.borrar("Datos/NewBDL.inp"); }, 5, "NewBDL.inp"},
      {"input that is a folder", cinco,
       [](Instalacion& i) {
         i.borrar("Datos/NewBDL.inp");
         fs::create_directory(i.raiz() / "Datos/NewBDL.inp");
       },
       5, "NewBDL.inp"},
      {"missing weather", con(1, "zonaXX.met"), nullptr, 5, "zonaXX.met"},
      {"missing tables", con(4, "Tablas(Nada).dat"), nullptr, 5, "Tablas(Nada).dat"},
      {"missing defaults", [&] { auto p = cinco; p.push_back("falta.inp"); return p; }(), nullptr, 5, "falta.inp"},
      {"missing catalogue", cinco, [](Instalacion& i) { i.borrar("Libreria/BDCatalogo.bdc"); }, 3,
       "BDCatalogo.bdc no existe"},
      {"input word with a folder", con(0, "../Datos/NewBDL.inp"), nullptr, 5, "La palabra de entrada"},
      {"weather word with a folder", con(1, "../Meteorologia/zonaD3.met"), nullptr, 5, "La palabra de meteorología"},
      {"tables word with a folder", con(4, "../Libreria/Tablas(Dunar).dat"), nullptr, 5, "La palabra de tablas"},
      {"missing weather word", {"NewBDL.inp"}, nullptr, 5, "Falta la palabra 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Instalacion ins;
    std::vector<std::string> anteriores{"Resultados/NewBDL.res",  "Resultados/NewBDL.tbl", "Temporal/ResumenRCC.bin",
                                        "Temporal/NewBDL.log",    "Temporal/E001.txt",     "Temporal/cargas.TC",
                                        "Temporal/cargas.TV",     "Temporal/cargasTC.txt", "Temporal/cargasTV.txt"};
    // The results word's file of the run before, when this run names it too.
    if (c.palabras.size() > 3 && c.palabras[3] == "rr") anteriores.push_back("Resultados/rr");
    for (const std::string& f : anteriores) ins.carpeta.escribir(f, "CUMPLE");
    ins.carpeta.escribir("Temporal/Error.log", "CUMPLE");
    if (c.preparar) c.preparar(ins);
    const auto s = ins.ejecutar(c.palabras, false, true);
    EXPECT_EQ(s.codigo, c.codigo) << s.error;
    EXPECT_NE(s.error.find(c.mensaje), std::string::npos) << s.error;
    EXPECT_EQ(ins.leer("Temporal/Error.log").find("CUMPLE"), std::string::npos) << ins.leer("Temporal/Error.log");
    for (const std::string& f : anteriores) EXPECT_FALSE(ins.existe(f)) << f;
  }
}
