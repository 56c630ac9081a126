// Writing and reading a generated project: floors of ten 5 x 6 m rooms,
// each with four walls and a ground slab or a floor, one construction; the
// project file, the engine input "NewBDL.inp" and reading the project back.
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/FicheroProyecto.h"
#include "core/Directorios.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Libreria.h"
#include "library/Material.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/Modelo.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/building/Planta.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "core/LeerBDL.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "platform/Ficheros.h"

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
    for (const char* f : {"fdefault", "defectos.inp", "Puentes.inp", "Codigos.ini", "COF.LIB"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data" / "Libreria" / f, carpeta / "lib" / f);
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

void poligono(const std::string& n, float x0, float y0, float x1, float y1) {
  auto* p = new Poligono(n);
  p->anadirVertice(x0, y0);
  p->anadirVertice(x1, y0);
  p->anadirVertice(x1, y1);
  p->anadirVertice(x0, y1);
  bdPoligonos::dameInstancia()->anadirHijo(p);
}

// A building of `espacios` rooms, ten a floor.
void construir(int espacios) {
  Edificio::destruirInstancia();
  bdPoligonos::dameInstancia()->vaciar();
  Edificio* ed = Edificio::dameInstancia();
  ed->ponAtributoTexto("Zona", "C1");
  if (!bdCerramientos::dameInstancia(3)->buscarPorNombre("Fachada")) {
    auto* m = new Material("Ladrillo");
    m->ponAtributoTexto("Espesor", "0.2");
    bdMateriales::dameInstancia(3)->anadirHijo(m);
    auto* c = new Layers("Fachada");
    c->ponAtributoLista("Materiales", {"Ladrillo"});
    c->ponAtributoLista("Espesores", {"0.2000"});
    bdCerramientos::dameInstancia(3)->anadirHijo(c);
  }
  const int plantas = (espacios + 9) / 10;
  for (int p = 0; p < plantas; ++p) {
    const std::string np = "P" + std::to_string(p + 1);
    poligono(np + "_Pol", 0, 0, 50, 6);
    auto* planta = new Planta(np);
    ed->anadirHijo(planta);
    planta->ponAtributoTexto("Poligono", np + "_Pol");
    planta->ponAtributoTexto("Z", std::to_string(3 * p));
    planta->calcularGeometria();
    for (int e = 0; e < 10 && p * 10 + e < espacios; ++e) {
      const std::string ne = np + "_E" + std::to_string(e + 1);
      poligono(ne + "_Pol", 5.0f * e, 0, 5.0f * (e + 1), 6);
      auto* espacio = new Espacio(ne);
      planta->anadirHijo(espacio);
      espacio->ponAtributoTexto("Poligono", ne + "_Pol");
      espacio->ponAtributoTexto("Altura", "3");
      espacio->ponAtributoTexto("TipoEspacio", "Acondicionado");
      espacio->ponAtributoTexto("Condicion", "Residencial");
      espacio->calcularGeometria();
      for (int v = 1; v <= 4; ++v) {
        auto* m = new ParedExterior(ne + "_V" + std::to_string(v));
        espacio->anadirHijo(m);
        m->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(v));
        m->ponAtributoTexto("Construcción", "Fachada");
        m->calcularGeometria();
      }
      Muro* suelo = p == 0 ? static_cast<Muro*>(new ParedContactoTerreno(ne + "_Suelo"))
                           : static_cast<Muro*>(new ParedExterior(ne + "_Suelo"));
      espacio->anadirHijo(suelo);
      suelo->ponAtributoTexto("Origen", "SUELO");
      suelo->ponAtributoTexto("Construcción", "Fachada");
      suelo->calcularGeometria();
    }
  }
}

void picoMemoria(benchmark::State& estado) {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
}

void BM_EscribirProyecto(benchmark::State& estado) {
  Instalacion& ins = instalacion();
  construir(static_cast<int>(estado.range(0)));
  FicheroProyecto fichero;
  const std::string ruta = (ins.carpeta / "bench.CTE").string();
  for (auto _ : estado) benchmark::DoNotOptimize(fichero.escribirFicheroBDL(ruta, 0));
  picoMemoria(estado);
}

void BM_EscribirEntradaMotor(benchmark::State& estado) {
  construir(static_cast<int>(estado.range(0)));
  FicheroProyecto fichero;
  const std::string ruta = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  for (auto _ : estado) benchmark::DoNotOptimize(fichero.escribirFicheroBDL(ruta, 0));
  picoMemoria(estado);
}

void BM_LeerProyecto(benchmark::State& estado) {
  Instalacion& ins = instalacion();
  construir(static_cast<int>(estado.range(0)));
  FicheroProyecto fichero;
  const std::string ruta = (ins.carpeta / "leer.CTE").string();
  fichero.escribirFicheroBDL(ruta, 0);
  for (auto _ : estado) benchmark::DoNotOptimize(fichero.leerFicheroProyecto(ruta, "1"));
  picoMemoria(estado);
}

}  // namespace

BENCHMARK(BM_EscribirProyecto)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscribirEntradaMotor)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerProyecto)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
