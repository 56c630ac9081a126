// Writing and reading a generated project (ProyectoGenerado.h: one floor of
// N office rooms in a row, opened as the program opens it): the project
// file, both engine inputs of a calculation and reading the project back.
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/SelloProyecto.h"
#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "library/GestorBD.h"
#include "library/Libreria.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "model/Modelo.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "bench/ProyectoGenerado.h"

namespace {

namespace fs = std::filesystem;

struct Instalacion {
  fs::path carpeta;
  plataforma::AvisosGrabados avisos;
  plataforma::Escena3DGrabada escena;
  Instalacion() {
    carpeta = fs::temp_directory_path() / ("vatro-bench-proyecto-" + std::to_string(::getpid()));
    fs::create_directories(carpeta);
    for (const char* c : {"lib", "tmp", "dat", "img", "met"}) fs::create_directories(carpeta / c);
    plataforma::escribirTexto((carpeta / "config.ini").string(),
                              "LIB = lib\\\nTMP = tmp\\\nDAT = dat\\\nIMG = img\\\nMET = met\\\n");
    for (const fs::directory_entry& f : fs::directory_iterator(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria"))
      fs::copy_file(f.path(), carpeta / "lib" / f.path().filename());
    Directorios::dameInstanciaEn(carpeta.string());
    FabricaObjetos::vaciar();
    Libreria::registrar();
    Poligono::registrar();
    Modelo::registrar();
    Version::dameInstancia()->ponVersion(Version::kVatro);
    // The standard conditions the rooms name.
    LeerBDL l((carpeta / "lib" / "COF.LIB").string());
    bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
    bdHorariosAnuales::dameInstancia(0)->leerBDL(&l);
    bdCondicionOperacion::dameInstancia(0)->leerBDL(&l);
  }
  ~Instalacion() {
    std::error_code ec;
    fs::remove_all(carpeta, ec);
  }
};

Instalacion& instalacion() {
  static Instalacion i;
  return i;
}

// The generated project of `espacios` rooms, opened as the program opens a
// project.
void abrir(FicheroProyecto& fichero, int espacios) {
  Instalacion& ins = instalacion();
  const std::string ruta = (ins.carpeta / ("oficina" + std::to_string(espacios) + ".CTE")).string();
  if (!fs::exists(ruta)) plataforma::escribirBytes(ruta, bench::proyectoGenerado(espacios));
  fichero.leerFicheroProyecto(ruta);
}

// With VATRO_GUARDAR_SALIDAS set, a copy of what the benchmark wrote, under
// its name, for comparing the files of two builds.
void guardar(const benchmark::State& estado, const std::string& que, const std::string& ruta) {
  const char* carpeta = std::getenv("VATRO_GUARDAR_SALIDAS");
  if (!carpeta) return;
  const fs::path destino = fs::path(carpeta) / (que + "-" + std::to_string(estado.range(0)));
  fs::create_directories(destino);
  fs::copy_file(ruta, destino / fs::path(ruta).filename(), fs::copy_options::overwrite_existing);
}

void picoMemoria(benchmark::State& estado) {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_EscribirProyecto(benchmark::State& estado) {
  Instalacion& ins = instalacion();
  FicheroProyecto fichero(sellarFicheroProyecto);
  abrir(fichero, static_cast<int>(estado.range(0)));
  const std::string ruta = (ins.carpeta / "bench.CTE").string();
  for (auto _ : estado) {
    // As the save command writes: the touching elements' passes first.
    ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
    benchmark::DoNotOptimize(fichero.escribirFicheroBDL(ruta, 0));
  }
  guardar(estado, "proyecto", ruta);
  picoMemoria(estado);
}

// Both engine inputs of a calculation, "NewBDL.inp" and "NewBDL.inp2".
void BM_EscribirEntradasMotor(benchmark::State& estado) {
  instalacion();
  FicheroProyecto fichero(sellarFicheroProyecto);
  abrir(fichero, static_cast<int>(estado.range(0)));
  const std::string objeto = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  const std::string referencia = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp2");
  for (auto _ : estado) {
    // As the calculate command writes: the touching elements' passes first.
    ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
    benchmark::DoNotOptimize(fichero.escribirFicheroBDL(objeto, 0));
    benchmark::DoNotOptimize(fichero.escribirFicheroReferencia(referencia, 0));
  }
  if (!FicheroLog::dameInstancia()->esCorrecto()) estado.SkipWithError("the project is not valid");
  guardar(estado, "entradas", objeto);
  guardar(estado, "entradas", referencia);
  picoMemoria(estado);
}

void BM_LeerProyecto(benchmark::State& estado) {
  Instalacion& ins = instalacion();
  FicheroProyecto fichero(sellarFicheroProyecto);
  abrir(fichero, static_cast<int>(estado.range(0)));
  const std::string ruta = (ins.carpeta / "leer.CTE").string();
  ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
  fichero.escribirFicheroBDL(ruta, 0);
  for (auto _ : estado) benchmark::DoNotOptimize(fichero.leerFicheroProyecto(ruta));
  picoMemoria(estado);
}

}  // namespace

BENCHMARK(BM_EscribirProyecto)->Arg(20)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirEntradasMotor)->Arg(20)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerProyecto)->Arg(20)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
