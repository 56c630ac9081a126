// Opening a project as a user waits for it, and turning its 3D view: the
// main window with the program's real windows (VentanasVatro), shown, under
// a display (xvfb-run with Mesa's software renderer), opens a generated
// office floor of N rooms (ProyectoGenerado.h) or an example as the command
// line opens it, until the 3D view has drawn it; then a scripted drag in
// the 3D view: the camera turned in steps as a left drag turns it, one frame
// a step.  One open a process (the first open of a started program): run the
// program several times and take the best and the median.
//
// Counters: `abrir_s` the open's wall time, `cpu_s` the process's CPU time
// over the open (every thread, VTK's included), `pico_MB` the process's peak
// resident memory after the open, `fotograma_ms` the drag's mean wall time a
// frame, `fotogramas_s` its frames a second and `fotograma_cpu_ms` the
// process's CPU time a frame (every thread: pinned to one core, the software
// renderer draws in the program's thread; on a shared core it says what the
// wall time cannot).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 3 build/bin/bench_AbrirBench --benchmark_filter=200
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QApplication>
#include <QDialog>
#include <benchmark/benchmark.h>
#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "app/Entrada.h"
#include "app/VentanaPrincipal.h"
#include "app/VentanasVatro.h"
#include "bench/ProyectoGenerado.h"
#include "core/Directorios.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/DibujoAgrupado.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/planos/Plano.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/Vista3D.h"
#include "hvac/Climatizacion.h"
#include "library/Libreria.h"
#include "model/Modelo.h"
#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/qt/AvisosQt.h"
#include "platform/qt/Modal.h"
#include "results/Resultados.h"
#include "results/compliance/ResultadosVatro.h"

namespace fs = std::filesystem;

namespace {

double cpu() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + 1e-6 * double(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

double picoMB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024.0;
}

// Counts the frames the render window draws.
struct Fotogramas {
  vtkNew<vtkCallbackCommand> orden;
  long n = 0;
  explicit Fotogramas(vtkRenderWindow* w) {
    orden->SetClientData(this);
    orden->SetCallback([](vtkObject*, unsigned long, void* d, void*) { ++static_cast<Fotogramas*>(d)->n; });
    w->AddObserver(vtkCommand::EndEvent, orden);
  }
};

// The drag's frames, a function of its own so that a profiler can take
// them alone (valgrind --toggle-collect='*arrastrar*').
[[gnu::noinline]] void arrastrar(vtkRenderer* r, vtkCamera* camara, vtkRenderWindow* w) {
  constexpr int kPasos = 30;
  for (int i = 0; i < kPasos; ++i) {
    camara->Azimuth(-2);
    camara->Elevation(0.5);
    camara->OrthogonalizeViewUp();
    r->ResetCameraClippingRange();
    w->Render();
    QApplication::processEvents();
  }
}

void abrirYGirar(benchmark::State& estado, const std::string& ruta) {
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosQt procesos;
  plataforma::instalarProcesos(&procesos);
  Libreria::registrar();
  Modelo::registrar();
  Climatizacion::registrar();
  Resultados::registrar();
  ResultadosVatro::registrar();
  Plano::registrar();
  formularios::instalarMostrador([](QDialog&) { return int(QDialog::Accepted); });
  entrada::leerEdicionIdioma(Directorios::dameInstancia()->dameCarpetaPrograma() + "config.ini");
  {
    VentanasVatro ventanas;
    TforVentanaPrincipal ventana(ventanas.servicios());
    ventana.esperaImagenInicio = 0;
    ventana.mostrarModal = [](QDialog&) {};
    if (!ventana.FormCreate()) std::abort();
    ventana.resize(1280, 1000);
    ventana.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    TFormVisualizacion3D* f = ventanas.vista3D().formulario();
    if (!f) {
      estado.SkipWithError("no 3D view");
      return;
    }
    vtkRenderWindow* w = f->escena().renderer()->GetRenderWindow();
    Fotogramas fotogramas(w);
    for (auto _ : estado) {
      const long antes = fotogramas.n;
      const double cpu0 = cpu();
      const auto t0 = std::chrono::steady_clock::now();
      ventana.abrirLineaComandos(ruta);
      // Until the view has drawn what was opened.
      while (fotogramas.n == antes) QApplication::processEvents(QEventLoop::AllEvents, 50);
      QApplication::processEvents();
      const auto t1 = std::chrono::steady_clock::now();
      estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
      estado.counters["abrir_s"] = std::chrono::duration<double>(t1 - t0).count();
      estado.counters["cpu_s"] = cpu() - cpu0;
      estado.counters["pico_MB"] = picoMB();
    }
    if (avisos.cuantos() != 0) estado.SkipWithError(("the open said: " + avisos.ultimo().texto).c_str());
    estado.counters["registros"] = f->escena().numPoligonos();
    estado.counters["actores"] = f->escena().renderer()->GetViewProps()->GetNumberOfItems();

    // The drag: 30 steps of what the 3D view's style does for a left drag
    // of a few pixels (the camera turned about the focal point, the
    // clipping range reset, the window drawn).
    vtkRenderer* r = f->escena().renderer();
    vtkCamera* camara = r->GetActiveCamera();
    const long antes = fotogramas.n;
    const double cpuArrastre = cpu();
    const auto t0 = std::chrono::steady_clock::now();
    arrastrar(r, camara, w);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double cpuFotogramas = cpu() - cpuArrastre;
    const long n = fotogramas.n - antes;
    estado.counters["fotogramas"] = double(n);
    estado.counters["fotograma_ms"] = n > 0 ? 1000 * s / double(n) : 0;
    estado.counters["fotogramas_s"] = double(n) / s;
    estado.counters["fotograma_cpu_ms"] = n > 0 ? 1000 * cpuFotogramas / double(n) : 0;
    if (const DibujoAgrupado* a = f->escena().dibujoAgrupado()) {
      estado.counters["agrupados"] = a->numAgrupados();
      estado.counters["grupos"] = a->numGrupos();
      estado.counters["rehechos"] = a->numRehechos();
    }
  }
  formularios::instalarMostrador({});
  plataforma::instalarProcesos(nullptr);
}

std::string carpetaProyectos() {
  const fs::path c = fs::path(Directorios::dameInstancia()->dameCarpetaPrograma()) / "Proyectos";
  fs::create_directories(c);
  return c.string();
}

void BM_AbrirEjemplo(benchmark::State& estado, const char* nombre) {
  const fs::path destino = fs::path(carpetaProyectos()) / (std::string(nombre) + ".CTE");
  if (!fs::exists(destino))
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / nombre / (std::string(nombre) + ".CTE"), destino);
  abrirYGirar(estado, destino.string());
}

void BM_AbrirGenerado(benchmark::State& estado) {
  const int espacios = static_cast<int>(estado.range(0));
  const fs::path destino = fs::path(carpetaProyectos()) / ("oficina" + std::to_string(espacios) + ".CTE");
  if (!fs::exists(destino)) plataforma::escribirBytes(destino.string(), bench::proyectoGenerado(espacios));
  abrirYGirar(estado, destino.string());
}

BENCHMARK_CAPTURE(BM_AbrirEjemplo, oficina, "oficina")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_AbrirGenerado)->ArgName("espacios")->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->Iterations(1);

// A copy of the build's bin/ with this program in it; its path.
fs::path instalar() {
  const fs::path carpeta = fs::temp_directory_path() / ("vatro-bench-abrir-" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  for (const fs::directory_entry& e : fs::directory_iterator(VATRO_BIN_DIR)) {
    const std::string n = e.path().filename().string();
    if (n == "Temporal" || n == "Resultados" || n == "Datos") fs::create_directories(carpeta / n);
    else if (n.rfind("test_", 0) != 0 && n.rfind("bench_", 0) != 0)
      fs::copy(e.path(), carpeta / n, fs::copy_options::recursive);
  }
  const fs::path yo = fs::read_symlink("/proc/self/exe");
  fs::copy_file(yo, carpeta / yo.filename());
  return carpeta / yo.filename();
}

constexpr const char* kInstalacion = "VATRO_BENCH_INSTALACION";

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
  BCBvtkRenderWindow::prepararFormato();
  AplicacionVatro aplicacion(argc, argv);
  Directorios::dameInstanciaEn(carpeta.string());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code e;
  fs::remove_all(carpeta, e);
  return 0;
}
