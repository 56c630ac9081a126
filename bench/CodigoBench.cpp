// The verification library on a large file: vazazo_codigos stamps a file of
// 6, 60 and 600 MB (escribirCodigoFichero) and reads its stamp back
// (dameCodigo), each call in a process of its own, in an installation of
// its own; the figure is each process's peak memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Instalacion {
  fs::path carpeta;
  Instalacion() {
    carpeta = fs::temp_directory_path() / ("vatro-bench-codigo-" + std::to_string(::getpid()));
    fs::create_directories(carpeta / "Libreria");
    fs::copy_file(fs::path(VATRO_BIN_DIR) / "vazazo_codigos", carpeta / "vazazo_codigos");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/config.ini", carpeta / "config.ini");
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria/Codigos.ini", carpeta / "Libreria/Codigos.ini");
  }
  ~Instalacion() {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
  // A project-like text of about `mb` MB, without the end-of-data mark.
  void escribirGrande(const std::string& nombre, int mb) const {
    std::ofstream f(carpeta / nombre, std::ios::binary | std::ios::trunc);
    const std::string linea = "\"P01-E001\" = EXTERIOR-WALL  CONSTRUCTION = \"muro\" AREA = 12.5 AZIMUTH = 180 ..\r\n";
    const std::size_t lineas = static_cast<std::size_t>(mb) * 1000000 / linea.size();
    for (std::size_t i = 0; i < lineas; ++i) f << linea;
  }
  // The call in a process of its own; its peak memory in MB (-1 on failure).
  double llamar(const std::vector<std::string>& palabras) const {
    std::vector<std::string> argumentos{(carpeta / "vazazo_codigos").string()};
    argumentos.insert(argumentos.end(), palabras.begin(), palabras.end());
    std::vector<char*> argv;
    for (auto& a : argumentos) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int e = ::posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    if (e != 0) return -1;
    int estado = 0;
    struct rusage uso {};
    if (::wait4(pid, &estado, 0, &uso) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
    return uso.ru_maxrss / 1024.0;
  }
};

void Sellar(benchmark::State& state) {
  const Instalacion ins;
  const int mb = static_cast<int>(state.range(0));
  ins.escribirGrande("Grande.CTE", mb);
  double sellar = 0, leer = 0;
  for (auto _ : state) {
    sellar = ins.llamar({"escribirCodigoFichero", "Grande.CTE", "CTE"});
    leer = ins.llamar({"dameCodigo", "Grande.CTE"});
  }
  if (sellar < 0 || leer < 0) state.SkipWithError("vazazo_codigos failed");
  state.counters["sellar_pico_MB"] = sellar;
  state.counters["leer_pico_MB"] = leer;
}
BENCHMARK(Sellar)->ArgName("MB")->Arg(6)->Arg(60)->Arg(600)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
