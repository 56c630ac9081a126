// Whole-year runs of ravix for buildings of 1 to 1,000 spaces: wall time, the
// engine process's user time and its peak memory.  Each building is an office
// floor of N rooms of 5 x 6 m side by side, generated from the office
// example's library, conditions and schedules, with the fixed weighting
// factors (FLOOR-WEIGHT) or the zones' own; the weather is Bilbao's typical
// year.  The program runs from a temporary installation made of the build's
// bin/ folder, with its heap on huge pages as Vatro starts it.  Beside them,
// a tight loop of the arithmetic a year of N rooms needs, as the floor the
// engine's time is measured against.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Procesos.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string registro(const std::string& nombre, const std::string& clave, const std::vector<std::string>& lineas) {
  std::string r = "\"" + nombre + "\" = " + clave + "\r\n";
  for (const auto& l : lineas) r += "   " + l + "\r\n";
  return r + "   ..\r\n";
}

std::string poligono(const std::string& nombre, double x0, double y0, double x1, double y1) {
  char v[4][64];
  std::snprintf(v[0], 64, "V1 = ( %g, %g )", x0, y0);
  std::snprintf(v[1], 64, "V2 = ( %g, %g )", x1, y0);
  std::snprintf(v[2], 64, "V3 = ( %g, %g )", x1, y1);
  std::snprintf(v[3], 64, "V4 = ( %g, %g )", x0, y1);
  return registro(nombre, "POLYGON", {v[0], v[1], v[2], v[3]});
}

// The office example with its floor replaced by n rooms in a row; without
// FLOOR-WEIGHT the zones derive their own weighting factors.
std::string entrada(int n, bool propios) {
  const std::string ejemplo = leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp");
  const std::size_t inicio = ejemplo.find("\"P01\" = FLOOR");
  const std::size_t fin = ejemplo.find("$ ------------------------------------------------------------------\r\n$  CONDICIONES");
  std::string t = ejemplo.substr(0, inicio);
  t += registro("P01", "FLOOR", {"Z = 0", "SPACE-HEIGHT = 3.5", "POLYGON = \"P01_Poligono\"", "MULTIPLIER = 1"});
  t += poligono("P01_Poligono", 0, 0, 5.0 * n, 6);
  for (int i = 0; i < n; ++i) {
    const std::string e = "P01_E" + std::to_string(i + 1);
    std::vector<std::string> espacio{"TYPE = CONDITIONED", "HEIGHT = 3.5", "POLYGON = \"" + e + "_Poligono\"",
                                     "SPACE-CONDITIONS = \"Oficina\"", "SYSTEM-CONDITIONS = \"Oficina\"",
                                     "MULTIPLIER = 1", "MULTIPLIED = 0"};
    if (!propios) espacio.push_back("FLOOR-WEIGHT = 300");
    t += registro(e, "SPACE", espacio);
    t += registro(e + "_S", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V1"});
    t += registro(e + "_S_V1", "WINDOW",
                  {"GLASS-TYPE = \"Doble bajo emisivo\"", "X = 1", "Y = 1", "WIDTH = 3", "HEIGHT = 1.5", "FRAME-WIDTH = 0.08",
                   "FRAME-CONDUCT = 3.2", "OVERHANG-A = 0.2", "OVERHANG-B = 0.2", "OVERHANG-W = 3.4", "OVERHANG-D = 0.8"});
    t += registro(e + "_N", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V3"});
    if (i == 0) t += registro(e + "_W", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V4"});
    if (i == n - 1) t += registro(e + "_E", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V2"});
    else
      t += registro(e + "_I", "INTERIOR-WALL",
                    {"CONSTRUCTION = \"Tabique\"", "LOCATION = SPACE-V2", "NEXT-TO = \"P01_E" + std::to_string(i + 2) + "\""});
    t += registro(e + "_Cubierta", "ROOF", {"CONSTRUCTION = \"Cubierta\"", "LOCATION = TOP"});
    t += registro(e + "_Solera", "UNDERGROUND-WALL", {"CONSTRUCTION = \"Solera\"", "LOCATION = BOTTOM"});
    t += poligono(e + "_Poligono", 5.0 * i, 0, 5.0 * (i + 1), 6);
  }
  return t + ejemplo.substr(fin);
}

// An installation of its own: a copy of the build's bin/ folder, removed with
// what the runs wrote when the program ends (the large floors write hundreds
// of megabytes).
fs::path instalacion() {
  struct Instalacion {
    fs::path raiz;
    Instalacion() : raiz(fs::temp_directory_path() / ("vatro-bench-" + std::to_string(::getpid()))) {
      fs::create_directories(raiz);
      fs::copy(VATRO_BIN_DIR, raiz, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      for (const char* c : {"Datos", "Temporal", "Resultados"}) fs::create_directories(raiz / c);
    }
    ~Instalacion() {
      std::error_code e;
      fs::remove_all(raiz, e);
    }
  };
  static const Instalacion instalada;
  return instalada.raiz;
}

// Runs ravix once an iteration on the input: wall time, user time and peak
// memory.
void correrAnio(benchmark::State& state, const std::string& texto) {
  const fs::path raiz = instalacion();
  {
    std::ofstream f(raiz / "Datos/NewBDL.inp", std::ios::binary);
    f << texto;
  }
  const std::string programa = (raiz / "ravix").string();
  std::vector<std::string> palabras{programa, "NewBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"};
  std::vector<char*> argv;
  for (auto& p : palabras) argv.push_back(p.data());
  argv.push_back(nullptr);
  // The engine runs with the heap Vatro gives it (huge pages; a
  // GLIBC_TUNABLES that sets glibc.malloc.hugetlb itself is kept, so
  // "glibc.malloc.hugetlb=0" measures the engine without them).
  std::string paginas = plataforma::variablePaginasGrandes();
  std::vector<char*> entorno;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "GLIBC_TUNABLES=", 15) != 0) entorno.push_back(*e);
  entorno.push_back(paginas.data());
  entorno.push_back(nullptr);

  // The user time, and user and system time together, which the kernel
  // measures exactly (it splits the two by the clock's ticks, so a short
  // run's user time moves by whole ticks).
  long picoKB = 0;
  double usuario = 0.0, cpu = 0.0;
  for (auto _ : state) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, raiz.c_str());
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", 1, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), entorno.data());
    posix_spawn_file_actions_destroy(&acciones);
    if (rc != 0) {
      state.SkipWithError("ravix cannot be started");
      return;
    }
    int estado = 0;
    rusage uso{};
    wait4(pid, &estado, 0, &uso);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    picoKB = std::max(picoKB, uso.ru_maxrss);
    usuario = double(uso.ru_utime.tv_sec) + 1e-6 * double(uso.ru_utime.tv_usec);
    cpu = usuario + double(uso.ru_stime.tv_sec) + 1e-6 * double(uso.ru_stime.tv_usec);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
      const std::string texto = "ravix ended with code " + std::to_string(WEXITSTATUS(estado)) + ": " +
                                leer(raiz / "Temporal/Error.log");
      state.SkipWithError(texto.c_str());
      return;
    }
  }
  state.counters["usuario_s"] = usuario;
  state.counters["cpu_s"] = cpu;
  state.counters["pico_MB"] = static_cast<double>(picoKB) / 1024.0;
}

void AnioCompleto(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool propios = state.range(1) != 0;
  correrAnio(state, entrada(n, propios));
  state.counters["espacios"] = n;
  state.counters["propios"] = propios;
}

// A year of the zonal office (examples/oficina-zonal: one room, the direct
// method, its air resolved by the zonal model from the 96th hour).
void AnioZonal(benchmark::State& state) {
  correrAnio(state, leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina-zonal/NewBDL.inp"));
}

// The arithmetic of a year of n rooms, in a tight scalar loop: 8,760 hours and
// a warm-up replay of 20 days.  Per room and hour, what the generated floor's
// room needs of the transfer functions and weighting factors:
//  - five two-face elements (the south and north facades, the partition and
//    the roof with series of 16 terms, the slab with 6): each face's
//    conduction transfer function over its past 15 (5) hours of both faces'
//    temperatures and its own past fluxes, the two surface balances solved
//    together for the hour's surface temperatures, and both fluxes;
//  - the window's conduction and transmitted sun;
//  - the zone's gains (the elements' convective fluxes, the sun, lighting and
//    occupants) made loads by the weighting factors (numerators of three
//    terms over a denominator of two), one filter a kind of gain;
//  - the air-temperature recursion of three terms, solved ten times as the
//    relaxation passes do.
// The loop counts its floating-point operations (`flops_hora_espacio`, a
// multiply-add counting two); the engine's instructions a room-hour are read
// against it.
constexpr int kNucleoLongitud = 16;  // history room of a series (power of two)

struct ElementoNucleo {
  int n;                          // terms of its series
  float X[kNucleoLongitud], Y[kNucleoLongitud], Z[kNucleoLongitud], Phi[kNucleoLongitud];
  float h1, h2, area;             // film coefficients of each face, W/m2K; area, m2
};

constexpr int kNucleoElementos = 5, kNucleoGanancias = 4, kNucleoPasadas = 10;

// Operations of one room-hour, as the loop below does them.
constexpr int flopsElemento(int n) {
  // History sums: three series a face, two faces, n - 1 terms, two a term.
  // Surface balances: the two diagonals (2), the right sides (4 + 3), the
  // determinant (3), the two temperatures (4 + 4), the two fluxes (4 + 4),
  // the convective gain (2).
  return 12 * (n - 1) + 2 + 7 + 3 + 8 + 8 + 2;
}
constexpr int flopsNucleo() {
  return 4 * flopsElemento(16) + flopsElemento(6)  // elements
         + 2                                       // the air temperature read
         + 4                                       // window: U A (Te - Ti) + tau I
         + kNucleoGanancias * 8                    // v0 x0 + v1 x1 + v2 x2 - w1 y1, summed
         + kNucleoPasadas * 14;                    // recursion: 6 + 4, relaxation 4
}

void Nucleo(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  constexpr int kHoras = 8760 + 20 * 24, kL = kNucleoLongitud, kMascara = kL - 1;
  ElementoNucleo tipos[kNucleoElementos];
  for (int k = 0; k < kNucleoElementos; ++k) {
    ElementoNucleo& e = tipos[k];
    e.n = k == kNucleoElementos - 1 ? 6 : 16;
    for (int i = 0; i < kL; ++i) {
      const float r = 1.0f / float((i + 1) * (i + 2));
      e.X[i] = i < e.n ? (i == 0 ? 8.0f : -3.0f * r) : 0.0f;
      e.Y[i] = i < e.n ? 0.4f * r : 0.0f;
      e.Z[i] = i < e.n ? (i == 0 ? 7.5f : -2.5f * r) : 0.0f;
      e.Phi[i] = i < e.n ? (i == 0 ? 1.0f : -0.5f * r) : 0.0f;
    }
    e.h1 = 25.0f;
    e.h2 = 7.7f;
    e.area = k == 2 ? 21.0f : 30.0f;
  }
  const float v[kNucleoGanancias][3] = {{0.2f, 0.6f, 0.0f}, {0.7f, 0.1f, 0.0f}, {0.45f, 0.35f, 0.0f}, {0.5f, 0.3f, 0.0f}};
  const float w1 = -0.2f, W[3] = {1.0f, -0.8f, 0.1f}, G[3] = {40.0f, -35.0f, 2.0f};
  const float UAventana = 12.0f, tau = 1.9f;

  // Per room: each element's histories (T1, T2, q1, q2 rings), each gain's
  // last inputs and load, the zone's loads and deviations.
  const std::size_t porEspacio = std::size_t(kNucleoElementos) * 4 * kL;
  std::vector<float> historia(std::size_t(n) * porEspacio, 20.0f);
  std::vector<float> ganancias(std::size_t(n) * kNucleoGanancias * 3, 0.0f);
  std::vector<float> carga(std::size_t(n) * 3, 0.0f), desviacion(std::size_t(n) * 3, 0.0f);
  for (auto _ : state) {
    for (int h = 0; h < kHoras; ++h) {
      const float Te = 10.0f + 8.0f * float(h % 24) / 24.0f;
      const float Isol = h % 24 > 7 && h % 24 < 18 ? 300.0f : 0.0f;
      const int p = h & kMascara;
      for (int z = 0; z < n; ++z) {
        float* hz = historia.data() + std::size_t(z) * porEspacio;
        const float Ti = 20.0f + 0.1f * desviacion[std::size_t(z) * 3];
        float convectivo = 0.0f;
        for (int k = 0; k < kNucleoElementos; ++k) {
          const ElementoNucleo& e = tipos[k];
          float* T1 = hz + std::size_t(k) * 4 * kL;
          float* T2 = T1 + kL;
          float* q1 = T2 + kL;
          float* q2 = q1 + kL;
          float H1 = 0.0f, H2 = 0.0f;
          for (int i = 1; i < e.n; ++i) {
            const int j = (p - i) & kMascara;
            H1 += -e.X[i] * T1[j] + e.Y[i] * T2[j] - e.Phi[i] * q1[j];
            H2 += e.Y[i] * T1[j] - e.Z[i] * T2[j] - e.Phi[i] * q2[j];
          }
          // h1 (Te - T1) + I + q1 = 0 and h2 (Ti - T2) + q2 = 0, with
          // q1 = X0 T1 + Y0 T2 + H1 and q2 = Y0 T1 + Z0 T2 + H2.
          const float a = e.X[0] - e.h1, d = e.Z[0] - e.h2, b = e.Y[0];
          const float r1 = -e.h1 * Te - 0.6f * Isol - H1, r2 = -e.h2 * Ti - H2;
          const float det = a * d - b * b;
          const float t1 = (r1 * d - b * r2) / det, t2 = (a * r2 - b * r1) / det;
          const float f1 = e.X[0] * t1 + b * t2 + H1, f2 = b * t1 + e.Z[0] * t2 + H2;
          T1[p] = t1;
          T2[p] = t2;
          q1[p] = f1;
          q2[p] = f2;
          convectivo += e.area * f2;
        }
        const float ventana = UAventana * (Te - Ti) + tau * Isol;
        const float entradas[kNucleoGanancias] = {convectivo, ventana, 120.0f, 90.0f};
        float* g = ganancias.data() + std::size_t(z) * kNucleoGanancias * 3;
        float q = 0.0f;
        for (int i = 0; i < kNucleoGanancias; ++i, g += 3) {
          // g: the last two inputs and the last load of gain i.
          const float y = v[i][0] * entradas[i] + v[i][1] * g[0] + v[i][2] * g[1] - w1 * g[2];
          g[1] = g[0];
          g[0] = entradas[i];
          g[2] = y;
          q += y;
        }
        float* c = carga.data() + std::size_t(z) * 3;
        float* dz = desviacion.data() + std::size_t(z) * 3;
        c[2] = c[1];
        c[1] = c[0];
        c[0] = q;
        dz[2] = dz[1];
        dz[1] = dz[0];
        for (int pasada = 0; pasada < kNucleoPasadas; ++pasada) {
          float s = 0.0f;
          for (int i = 0; i < 3; ++i) s += W[i] * c[i];
          for (int i = 1; i < 3; ++i) s -= G[i] * dz[i];
          dz[0] = 0.5f * dz[0] + 0.5f * s / G[0];
        }
      }
    }
    benchmark::DoNotOptimize(historia.data());
    benchmark::DoNotOptimize(ganancias.data());
    benchmark::DoNotOptimize(desviacion.data());
    benchmark::ClobberMemory();
  }
  state.counters["espacios"] = n;
  state.counters["flops_hora_espacio"] = flopsNucleo();
}

} // namespace

BENCHMARK(AnioCompleto)
    ->ArgNames({"espacios", "propios"})
    ->ArgsProduct({{1, 10, 20, 50, 100, 200, 500, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Nucleo)->Arg(1)->Arg(10)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(AnioZonal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
