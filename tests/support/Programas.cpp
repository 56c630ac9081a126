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

} // namespace pruebas
