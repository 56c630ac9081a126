// "Calcular" as a user waits for it: the main window's command, from the
// click to the results shown, with the program's real windows (VentanasVatro:
// the 3D view among them) and the real programs (the engine on the object
// building, the reference-building generator, the engine on the reference),
// shown on a display (run it under xvfb-run; with no display it draws
// offscreen).  The projects are the two examples and generated
// office floors of 20, 100 and 200 rooms (ProyectoGenerado.h), each opened
// once as the program opens a project; each iteration is one "Calcular".
//
// The edition is the installation's config.ini's, the demand edition unless
// VATRO_BENCH_EDICION names another: "chilena" (the Chilean edition, each
// project placed in Santiago, zone 3, with Bilbao's year as its weather),
// "punta" (the peak-load edition) or "hermana" (the sibling export edition).
//
// Each case also gives when, in ms from the command, what the calculation
// waits for happened (the mean of its iterations): "motorO" the engine on
// the object building started, "tabla" its element table was seen,
// "bastel" the reference-building generator started, "motorR" the engine
// on the reference started, "finO" and "finR" each engine run was seen to
// end; what follows the later end up to the results shown is the main
// thread's.
//
// The program runs from an installation of its own: the build's bin/
// folder copied to a temporary folder with this program beside the others
// (the verification-code library reads the "config.ini" beside the program
// that links it), started again from there.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>
#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "app/Entrada.h"
#include "project/FicheroProyecto.h"
#include "app/VentanaPrincipal.h"
#include "app/VentanasVatro.h"
#include "bench/ProyectoGenerado.h"
#include "core/Directorios.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/planos/Plano.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "hvac/Climatizacion.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "model/building/Edificio.h"
#include "model/project/Ciudad.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "project/Proyecto.h"
#include "results/Resultados.h"
#include "results/compliance/ResultadosVatro.h"
#include "platform/qt/Modal.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInstalacion = "VATRO_BENCH_INSTALACION";

using Reloj = std::chrono::steady_clock;

// The moments of one calculation, from its command.
struct Momentos {
  Reloj::time_point inicio = Reloj::now();
  std::map<std::string, double> ms;
  void marcar(const std::string& que) {
    if (!ms.count(que)) ms[que] = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
  }
};

// A child as the calculation sees it, with the moments it was seen to
// start, announce its element table and end.
class HijoObservado : public plataforma::HijoConAvance {
 public:
  HijoObservado(std::unique_ptr<plataforma::HijoConAvance> hijo, Momentos& momentos, std::string nombre)
      : hijo_(std::move(hijo)), momentos_(momentos), nombre_(std::move(nombre)) {
    momentos_.marcar(nombre_);
    tomar();
  }
  bool atender() override {
    const bool sigue = hijo_->atender();
    tomar();
    if (!tabla.empty() && nombre_ == "motorO") momentos_.marcar("tabla");
    if (!sigue && nombre_ != "bastel") momentos_.marcar(nombre_ == "motorO" ? "finO" : "finR");
    return sigue;
  }
  void detener() override {
    hijo_->detener();
    tomar();
  }
  int descriptor() const override { return hijo_->descriptor(); }

 private:
  void tomar() {
    texto = hijo_->texto;
    posicion = hijo_->posicion;
    tabla = hijo_->tabla;
    resultado = hijo_->resultado;
  }
  std::unique_ptr<plataforma::HijoConAvance> hijo_;
  Momentos& momentos_;
  std::string nombre_;
};

// The program's processes, each child observed: the first engine run of a
// calculation is the object's, the next the reference's.
class ProcesosObservados : public plataforma::ProcesosQt {
 public:
  std::unique_ptr<plataforma::HijoConAvance> arrancarConAvance(const std::string& programa,
                                                               const std::vector<std::string>& argumentos,
                                                               const std::string& carpeta,
                                                               const std::vector<std::string>& variables) override {
    auto hijo = ProcesosQt::arrancarConAvance(programa, argumentos, carpeta, variables);
    if (!hijo) return hijo;
    const std::string nombre = fs::path(programa).filename().string();
    const std::string que = nombre == "bastel" ? "bastel" : momentos.ms.count("motorO") ? "motorR" : "motorO";
    return std::make_unique<HijoObservado>(std::move(hijo), momentos, que);
  }
  Momentos momentos;
};

// The program's window with its services, once for the process.
struct Programa {
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  ProcesosObservados procesos;
  std::unique_ptr<VentanasVatro> ventanas;
  std::unique_ptr<TforVentanaPrincipal> ventana;
  std::string abierto;

  Programa() {
    plataforma::instalarProcesos(&procesos);
    Libreria::registrar();
    Modelo::registrar();
    Climatizacion::registrar();
    Resultados::registrar();
    ResultadosVatro::registrar();
    Plano::registrar();
    ventanas = std::make_unique<VentanasVatro>();
    // Result forms shown modally are taken as closed at once.
    formularios::instalarMostrador([](QDialog&) { return int(QDialog::Accepted); });
    entrada::leerEdicionIdioma(Directorios::dameInstancia()->dameCarpetaPrograma() + "config.ini");
    ventana = std::make_unique<TforVentanaPrincipal>(ventanas->servicios());
    ventana->esperaImagenInicio = 0;
    ventana->mostrarModal = [](QDialog&) {};
    if (!ventana->FormCreate()) std::abort();
    ventana->resize(1280, 1000);
    ventana->show();
  }
  ~Programa() {
    ventana.reset();
    ventanas.reset();
    formularios::instalarMostrador({});
    plataforma::instalarProcesos(nullptr);
  }

  // Opens the project of that path unless it is the one open.
  void abrir(const std::string& ruta) {
    if (abierto == ruta) return;
    ventana->abrirLineaComandos(ruta);
    abierto = ruta;
    const char* edicion = std::getenv("VATRO_BENCH_EDICION");
    if (edicion && std::string(edicion) == "chilena") {
      Ciudad::liberar();
      Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Santiago");
    }
  }
};

std::unique_ptr<Programa> gPrograma;

Programa& programa() {
  if (!gPrograma) gPrograma = std::make_unique<Programa>();
  return *gPrograma;
}

std::string carpetaProyectos() {
  const fs::path c = fs::path(Directorios::dameInstancia()->dameCarpetaPrograma()) / "Proyectos";
  fs::create_directories(c);
  return c.string();
}

// The path of the example's project file in the installation.
std::string ejemplo(const std::string& nombre) {
  const fs::path destino = fs::path(carpetaProyectos()) / (nombre + ".CTE");
  const fs::path carpeta = fs::path(VATRO_SOURCE_DIR) / "examples" / nombre;
  if (!fs::exists(destino)) fs::copy_file(carpeta / (nombre + ".CTE"), destino);
  // Its systems, which the sibling edition calculates with it.
  if (fs::exists(carpeta / (nombre + ".xml")) && !fs::exists(destino.parent_path() / (nombre + ".xml")))
    fs::copy_file(carpeta / (nombre + ".xml"), destino.parent_path() / (nombre + ".xml"));
  return destino.string();
}

std::string generado(int espacios) {
  const fs::path destino = fs::path(carpetaProyectos()) / ("oficina" + std::to_string(espacios) + ".CTE");
  if (!fs::exists(destino)) plataforma::escribirBytes(destino.string(), bench::proyectoGenerado(espacios));
  return destino.string();
}

// With VATRO_BENCH_SALIDAS=<folder>, what the last calculation of a case left
// in the installation (its data, results and temporary folders, and any file
// of its own beside the programs) is copied to <folder>/<project>, to be
// compared with another build's.
void guardarSalidas(const std::string& caso) {
  const char* destino = std::getenv("VATRO_BENCH_SALIDAS");
  if (!destino || !*destino) return;
  const fs::path carpeta = fs::path(destino) / caso;
  fs::remove_all(carpeta);
  fs::create_directories(carpeta);
  const fs::path instalacion = Directorios::dameInstancia()->dameCarpetaPrograma();
  for (const fs::directory_entry& e : fs::directory_iterator(instalacion)) {
    const std::string n = e.path().filename().string();
    if (n == "Temporal" || n == "Resultados" || n == "Datos")
      fs::copy(e.path(), carpeta / n, fs::copy_options::recursive);
    else if (e.is_regular_file() && !fs::exists(fs::path(VATRO_BIN_DIR) / n) &&
             e.path() != fs::read_symlink("/proc/self/exe"))
      fs::copy_file(e.path(), carpeta / n);
  }
}

void calcular(benchmark::State& estado, const std::string& ruta) {
  Programa& p = programa();
  p.abrir(ruta);
  const std::size_t vistos = p.avisos.cuantos();
  // The peak-load edition's demand run leaves its own summary.
  const char* edicion = std::getenv("VATRO_BENCH_EDICION");
  const bool punta = edicion && std::string(edicion) == "punta";
  const std::string resultado = Directorios::dameInstancia()->dameRutaResultados(
      punta ? std::string("Demanda.res") : Proyecto::actual().nombreObjeto() + ".res");
  // The 3D view's drawings during the calculations.
  long dibujos3D = 0;
  vtkNew<vtkCallbackCommand> contar;
  contar->SetClientData(&dibujos3D);
  contar->SetCallback([](vtkObject*, unsigned long, void* n, void*) { ++*static_cast<long*>(n); });
  vtkRenderWindow* ventana3D = nullptr;
  if (TFormVisualizacion3D* f = p.ventanas->vista3D().formulario())
    if ((ventana3D = f->escena().renderer()->GetRenderWindow())) ventana3D->AddObserver(vtkCommand::EndEvent, contar);
  std::map<std::string, double> sumas;
  for (auto _ : estado) {
    p.procesos.momentos = Momentos();
    p.ventana->btnCalcularClick();
    QApplication::processEvents();
    for (const auto& [que, ms] : p.procesos.momentos.ms) sumas[que] += ms;
  }
  for (const auto& [que, ms] : sumas) estado.counters[que] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  if (ventana3D) ventana3D->RemoveObserver(contar);
  estado.counters["dibujos3D"] = benchmark::Counter(double(dibujos3D), benchmark::Counter::kAvgIterations);
  guardarSalidas(fs::path(ruta).stem().string());
  if (p.avisos.cuantos() != vistos) {
    estado.SkipWithError(("the calculation said: " + p.avisos.ultimo().texto).c_str());
  } else if (!plataforma::buscarFichero(resultado)) {
    estado.SkipWithError("no result");
  }
}

void BM_CalcularEjemplo(benchmark::State& estado, const char* nombre) { calcular(estado, ejemplo(nombre)); }
void BM_CalcularGenerado(benchmark::State& estado) { calcular(estado, generado(static_cast<int>(estado.range(0)))); }

double minimo(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK_CAPTURE(BM_CalcularEjemplo, vivienda, "vivienda")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->ComputeStatistics("min", minimo);
BENCHMARK_CAPTURE(BM_CalcularEjemplo, oficina, "oficina")
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->ComputeStatistics("min", minimo);
BENCHMARK(BM_CalcularGenerado)->ArgName("espacios")->Arg(20)->Arg(100)->Arg(200)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->ComputeStatistics("min", minimo);

// A copy of the build's bin/ with this program in it; its path.
fs::path instalar() {
  const fs::path carpeta = fs::temp_directory_path() / ("vatro-bench-calcular-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  for (const fs::directory_entry& e : fs::directory_iterator(VATRO_BIN_DIR)) {
    const std::string n = e.path().filename().string();
    // Work folders start empty; the other programs' tests stay out.
    if (n == "Temporal" || n == "Resultados" || n == "Datos") fs::create_directories(carpeta / n);
    else if (n.rfind("test_", 0) != 0 && n.rfind("bench_", 0) != 0)
      fs::copy(e.path(), carpeta / n, fs::copy_options::recursive);
  }
  const fs::path yo = fs::read_symlink("/proc/self/exe");
  fs::copy_file(yo, carpeta / yo.filename());
  return carpeta / yo.filename();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv(kInstalacion)) {
    const fs::path copia = instalar();
    setenv(kInstalacion, copia.parent_path().c_str(), 1);
    argv[0] = const_cast<char*>(copia.c_str());
    execv(copia.c_str(), argv);
    return 1;
  }
  const fs::path carpeta = std::getenv(kInstalacion);
  if (const char* e = std::getenv("VATRO_BENCH_EDICION")) {
    const std::string edicion = e;
    std::string ini = bench::leerFichero(carpeta / "config.ini");
    if (edicion == "chilena") {
      ini += "IDIOMA = 2\r\n";
      fs::copy_file(carpeta / "Meteorologia/Bilbao.met", carpeta / "Meteorologia/zonaChile3.met",
                    fs::copy_options::overwrite_existing);
    } else if (edicion == "punta") {
      ini += "EDICION = 1\r\n";
    } else if (edicion == "hermana") {
      ini += "EDICION = 4\r\n";
    }
    plataforma::escribirBytes((carpeta / "config.ini").string(), ini);
  }
  if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  BCBvtkRenderWindow::prepararFormato();
  AplicacionVatro aplicacion(argc, argv);
  Directorios::dameInstanciaEn(carpeta.string());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gPrograma.reset();
  std::error_code e;
  fs::remove_all(carpeta, e);
  return 0;
}
