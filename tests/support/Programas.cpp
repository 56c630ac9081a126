#include "tests/support/Programas.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace pruebas {

int ejecutarPrograma(const std::vector<std::string>& argumentos, const std::filesystem::path& carpeta,
                     const std::string& salida) {
  std::vector<std::string> copia = argumentos;
  std::vector<char*> argv;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&acciones, 1, 2);
  pid_t pid = 0;
  const int rc = argv[0] ? posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ) : -1;
  posix_spawn_file_actions_destroy(&acciones);
  if (rc != 0) return -1;
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

int calcularEntradaBilbao(const std::filesystem::path& bin, const std::filesystem::path& instalacion,
                          const std::string& entrada, const std::string& informe) {
  namespace fs = std::filesystem;
  for (const char* p : {"ravix", "libravix_ventana.so"}) fs::copy_file(bin / p, instalacion / p);
  fs::copy_file(bin / "config.ini", instalacion / "config.ini");
  for (const char* c : {"Libreria", "Meteorologia"}) fs::copy(bin / c, instalacion / c, fs::copy_options::recursive);
  for (const char* c : {"Datos", "Temporal", "Resultados"}) fs::create_directory(instalacion / c);
  fs::copy_file(entrada, instalacion / "Datos" / "NewBDL.inp");
  return ejecutarPrograma(
      {(instalacion / "ravix").string(), "NewBDL.inp", "Bilbao.met", "C1", informe, "Tablas(Dunar).dat"},
      instalacion, (instalacion / "salida.txt").string());
}

} // namespace pruebas
