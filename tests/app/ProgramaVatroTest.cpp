// The built program in an installation of its own, under the offscreen
// platform: it starts, stays up with its window, and ends when told to.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/TemporalTest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

TEST(ProgramaVatro, ArrancaYTerminaSinPantalla) {
  pruebas::CarpetaTemporal tmp;
  const fs::path programa = tmp.ruta() / "vatro";
  fs::copy_file(fs::path(VATRO_BIN_DIR) / "vatro", programa);
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "config.ini", tmp.ruta() / "config.ini");
  fs::create_directories(tmp.ruta() / "Libreria");
  fs::create_directories(tmp.ruta() / "Meteorologia");
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Meteorologia" / "Localidades",
                tmp.ruta() / "Meteorologia" / "Localidades");
  tmp.escribir("Libreria/Puentes.inp", "$ puentes\r\n");

  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const std::string ruta = programa.string();
  const std::string errores = tmp.fichero("errores.txt");
  char* argv[] = {const_cast<char*>(ruta.c_str()), nullptr};
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, ruta.c_str(), &acciones, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&acciones);

  // It stays up and makes its work folders in the installation. A slow
  // machine (a sanitizer build under load) may take seconds to get there.
  int estado = 0;
  bool carpetas = false;
  for (int i = 0; i < 300 && !carpetas; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(waitpid(pid, &estado, WNOHANG), 0) << "vatro ended during start-up: "
                                                 << tmp.leer("errores.txt");
    carpetas = fs::is_directory(tmp.ruta() / "Temporal");
  }
  EXPECT_TRUE(carpetas);
  // Up for two more seconds: the start-up went through without a crash.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_EQ(waitpid(pid, &estado, WNOHANG), 0) << "vatro ended during start-up: "
                                                 << tmp.leer("errores.txt");
  }

  // A file grown past a size limit fails its write, told as a full disk is
  // (CicloVatroTest), instead of ending the program: the signal is ignored.
  std::ifstream estadoProceso("/proc/" + std::to_string(pid) + "/status");
  std::string linea, ignoradas;
  while (std::getline(estadoProceso, linea))
    if (linea.rfind("SigIgn:", 0) == 0) ignoradas = linea.substr(7);
  const unsigned long long mascara = std::stoull(ignoradas, nullptr, 16);
  EXPECT_TRUE(mascara & (1ULL << (SIGXFSZ - 1))) << linea;

  kill(pid, SIGTERM);
  ASSERT_EQ(waitpid(pid, &estado, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGTERM) << tmp.leer("errores.txt");
}

}  // namespace
