// Whole-year runs of ravix for buildings of 1 to 1,000 spaces: wall time, the
// engine process's user time and its peak memory.  Each building is an office
// floor of N rooms of 5 x 6 m side by side, generated from the office
// example's library, conditions and schedules, with the fixed weighting
// factors (FLOOR-WEIGHT) or the zones' own; the weather is Bilbao's typical
// year.  The program runs from a temporary installation made of the build's
// bin/ folder, with its heap on huge pages as Vatro starts it.  Beside them,
// tight loops of the arithmetic the engine computes for a year of N rooms,
// as the floor the engine's time is measured against.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// One room of 5 x 6 m per window in a row, all of it one zone: its south
// wall holds n windows under their overhangs, 1 m apart, the others none.
// The zone's set-up and hours should cost what its windows add: the time per
// window (cpu_ms_ventana) the same from 100 windows to 1,000.
std::string entradaVentanas(int n, bool propios) {
  const std::string ejemplo = leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp");
  const std::size_t inicio = ejemplo.find("\"P01\" = FLOOR");
  const std::size_t fin = ejemplo.find("$ ------------------------------------------------------------------\r\n$  CONDICIONES");
  std::string t = ejemplo.substr(0, inicio);
  t += registro("P01", "FLOOR", {"Z = 0", "SPACE-HEIGHT = 3.5", "POLYGON = \"P01_Poligono\"", "MULTIPLIER = 1"});
  t += poligono("P01_Poligono", 0, 0, 5.0 * n, 6);
  const std::string e = "P01_E1";
  std::vector<std::string> espacio{"TYPE = CONDITIONED", "HEIGHT = 3.5", "POLYGON = \"" + e + "_Poligono\"",
                                   "SPACE-CONDITIONS = \"Oficina\"", "SYSTEM-CONDITIONS = \"Oficina\"",
                                   "MULTIPLIER = 1", "MULTIPLIED = 0"};
  if (!propios) espacio.push_back("FLOOR-WEIGHT = 300");
  t += registro(e, "SPACE", espacio);
  t += registro(e + "_S", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V1"});
  for (int i = 0; i < n; ++i)
    t += registro(e + "_S_V" + std::to_string(i + 1), "WINDOW",
                  {"GLASS-TYPE = \"Doble bajo emisivo\"", "X = " + std::to_string(5 * i + 1), "Y = 1", "WIDTH = 3",
                   "HEIGHT = 1.5", "FRAME-WIDTH = 0.08", "FRAME-CONDUCT = 3.2", "OVERHANG-A = 0.2",
                   "OVERHANG-B = 0.2", "OVERHANG-W = 3.4", "OVERHANG-D = 0.8"});
  t += registro(e + "_N", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V3"});
  t += registro(e + "_W", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V4"});
  t += registro(e + "_E", "EXTERIOR-WALL", {"CONSTRUCTION = \"Fachada\"", "LOCATION = SPACE-V2"});
  t += registro(e + "_Cubierta", "ROOF", {"CONSTRUCTION = \"Cubierta\"", "LOCATION = TOP"});
  t += registro(e + "_Solera", "UNDERGROUND-WALL", {"CONSTRUCTION = \"Solera\"", "LOCATION = BOTTOM"});
  t += poligono(e + "_Poligono", 0, 0, 5.0 * n, 6);
  return t + ejemplo.substr(fin);
}

void AnioVentanas(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool propios = state.range(1) != 0;
  correrAnio(state, entradaVentanas(n, propios));
  state.counters["ventanas"] = n;
  state.counters["propios"] = propios;
  state.counters["cpu_ms_ventana"] = 1000.0 * state.counters["cpu_s"] / n;
}

// A year of the zonal office (examples/oficina-zonal: one room, the direct
// method, its air resolved by the zonal model from the 96th hour).
void AnioZonal(benchmark::State& state) {
  correrAnio(state, leer(fs::path(VATRO_SOURCE_DIR) / "examples/oficina-zonal/NewBDL.inp"));
}

// The arithmetic the engine does for a year of n rooms of the generated
// floor, in tight scalar loops over the sizes it works with there, as the
// floor its time is measured against.  What it counts is what the engine
// computes (its floating-point operations counted where they are made, on
// the 20- and 1,000-room floors): the rooms' walls are alike, so the engine
// solves the year of four sixteen-term walls and one six-term wall for the
// whole floor, and every other wall takes a kept solution after working out
// its sol-air temperatures; the zones' filters are kept alike too.  So:
//  - once a floor: the year of those five walls (the first day replayed
//    seven times, then the year), each hour the six history sums of its
//    series, the two surface balances and both fluxes; and the zones'
//    filters the engine computes (21 series-years with the fixed factors'
//    two-term numerators and denominator, 46 with the own factors' 23- and
//    24-term numerators and four-term denominator);
//  - each room, over the year: the sol-air temperatures of both faces of its
//    four walls (two more walls at the floor's ends), its window's hourly
//    balance, and its loads: each element's two load series mixed from its
//    gains, summed and added to the zone's base load, the window's four,
//    the internal gains split and weighted, the slab's fluctuations;
//  - each room-hour, 8,760 hours and the warm-up's 17 replays of the first
//    25 hours: the relaxation's blend, the outdoor air's conductance in the
//    recursion's lags, the air-temperature recursion over the lags the
//    engine takes (the fixed factors' 4 and 24, 20 of them zeros, once an
//    hour; the own factors' 4 and 23, ten passes with the partitions'
//    deviations), and the control within the set points, with the
//    extraction's sums in the hours the air leaves them.
// Left out, as the engine's own figure holds them besides: the own factors'
// fit (their step and cross responses, 11 M flops at 20 rooms), the outputs'
// breakdown of each hour, and the set-up (weather, sky grids, the walls'
// finite-difference fits).
namespace nucleo {

constexpr int kHoras = 8760;
// A value the compiler cannot see (the engine reads its data at run time).
float dato(float v) {
  volatile float x = v;
  return x;
}
constexpr int kHistoria = 24;                 // a series' room for the hours before hour 0
constexpr int kRepeticionesMuro = 7;          // first-day replays of a wall's year
constexpr int kReplicasZona = 17, kDiaZona = 25;  // the hours' warm-up

// A wall's conduction series in use (X, Y, Z, Phi), as the engine fits the
// floor's facade and roof.
struct Muro {
  int nX, nY, nZ, nPhi;
  float X[16], Y[16], Z[16], Phi[16];
};
constexpr Muro kFachada{16, 6, 16, 5,
                        {-18.9454346f, -48.5671196f, 44.0500374f, -16.7224884f, 2.43272877f, -0.121151499f,
                         -0.000490509672f, -0.000122608995f, -7.18425654e-05f, -5.22601295e-05f, -3.96178038e-05f,
                         -3.02920762e-05f, -2.32408529e-05f, -1.78270438e-05f, -1.37157676e-05f, -1.05880854e-05f},
                        {7.11814039e-08f, 0.000230230944f, 0.00406314433f, 0.0084457323f, 0.00346965808f, 0.000356691802f},
                        {-12.6628265f, -31.0702877f, 26.6132488f, -9.37927723f, 1.24727368f, -0.0564436205f,
                         -0.000410521869f, -0.000113470043f, -6.74866897e-05f, -4.9626331e-05f, -3.82128746e-05f,
                         -2.96094113e-05f, -2.31140166e-05f, -1.79914077e-05f, -1.40585898e-05f, -1.10002356e-05f},
                        {1.0f, -1.80730009f, 1.02369213f, -0.188597083f, 0.0116117867f}};
constexpr Muro kCubierta{6, 6, 6, 5,
                         {-19.0524902f, -45.9453735f, 36.5457954f, -10.3368711f, 0.707561135f, -0.00606141891f},
                         {1.50584299e-06f, 0.000844833732f, 0.00704872236f, 0.00782283396f, 0.00173001748f, 9.25383647e-05f},
                         {-24.2422447f, -44.9792938f, 24.8569221f, -4.3484211f, 0.250456303f, -0.00436829589f},
                         {1.0f, -1.47156847f, 0.571433485f, -0.0572033934f, 0.00159882649f}};

// The weighting factors: the fixed class's (FLOOR-WEIGHT 300) and a middle
// room's own, as the engine takes them.
constexpr float kWFija[4] = {1.0f, -0.87f, 0.0f, 0.0f};
constexpr float kGFija[24] = {357.120483f, -364.286804f, 13.5f};
constexpr float kWPropia[4] = {1.0f, -2.71118879f, 2.44343138f, -0.73190099f};
constexpr float kGPropia[23] = {298.904388f, -831.233398f, 772.010132f, -241.350677f, 1.21696913f, 0.29769066f,
                                0.0970757902f, 0.038604781f, 0.0173636321f, 0.00850729924f, 0.00442882022f,
                                0.0024345424f, 0.00139936747f, 0.000830648059f, 0.000510680547f, 0.000318446109f,
                                0.000205293458f, 0.000135601178f, 8.18009503e-05f, 4.85812634e-05f, 2.69642751e-05f,
                                1.48585405e-05f, 7.99715053e-07f};
constexpr float kVPropio[24] = {0.127286494f, -0.284230143f, 0.189399347f, -0.0272314399f, -0.0035531607f,
                                -0.000869160285f, -0.000283426925f, -0.000112714682f, -5.06972428e-05f,
                                -2.48355955e-05f, -1.29318205e-05f, -7.1086547e-06f, -4.0838554e-06f,
                                -2.42683245e-06f, -1.48858362e-06f, -9.31583656e-07f, -5.9819439e-07f,
                                -3.96158327e-07f, -2.38635323e-07f, -1.41803412e-07f, -7.82987684e-08f,
                                -4.32073435e-08f, -2.49383536e-09f, -1.0e-09f};
constexpr float kVFija[2] = {0.681f, -0.551f};

// The hourly inputs of the year (outdoor air and sky, the sun on the south
// facade and on the others, the films), and the rooms' schedules.
struct Clima {
  std::vector<float> Te, Tcielo, directa, difusa, directaOtras, hcExt, hrExt, hcInt, hrInt, Tref, V0, ocupantes, equipos, luz;
  std::vector<char> ventilador;
  Clima() {
    for (auto* s : {&Te, &Tcielo, &directa, &difusa, &directaOtras, &hcExt, &hrExt, &hcInt, &hrInt, &Tref, &V0, &ocupantes, &equipos, &luz})
      s->resize(kHoras);
    ventilador.resize(kHoras);
    for (int h = 0; h < kHoras; ++h) {
      const float dia = float(h % 24), anio = float(h) / float(kHoras);
      const float sol = std::max(0.0f, std::sin(3.14159265f * (dia - 6.0f) / 12.0f));
      Te[h] = 12.0f - 7.0f * std::cos(6.2831853f * anio) + 4.0f * std::sin(6.2831853f * (dia - 9.0f) / 24.0f);
      Tcielo[h] = Te[h] - 8.0f;
      directa[h] = 550.0f * sol;
      difusa[h] = 110.0f * sol;
      directaOtras[h] = 150.0f * sol;
      hcExt[h] = 20.0f;
      hrExt[h] = 4.6f + 0.01f * Te[h];
      hcInt[h] = 2.5f;
      hrInt[h] = 5.13f;
      const bool laborable = (h / 24) % 7 < 5, trabajo = laborable && dia >= 7.0f && dia < 19.0f;
      Tref[h] = 22.5f;
      V0[h] = trabajo ? 0.042f : 0.0105f;
      ocupantes[h] = trabajo ? 10.0f : 0.0f;
      equipos[h] = trabajo ? 4.5f : 0.5f;
      luz[h] = trabajo ? 12.0f : 0.0f;
      ventilador[h] = trabajo ? 1 : 0;
    }
  }
};

// One hour of a wall: the six history sums, the two surface balances and
// both fluxes (120 flops for the facade's series, 80 for the roof's).
[[gnu::always_inline]] inline void horaMuro(const Muro& m, float m11, float m12, float m22, float h1, float h2,
                                            float tsa1, float tsa2, float* T1, float* T2, float* Q1, float* Q2) {
  float S1 = 0, S2 = 0, S3 = 0, S4 = 0, S5 = 0, S6 = 0;
  for (int k = 1; k < m.nX; ++k) S1 += m.X[k] * T1[-k];
  for (int k = 1; k < m.nY; ++k) {
    S2 += m.Y[k] * T2[-k];
    S4 += m.Y[k] * T1[-k];
  }
  for (int k = 1; k < m.nPhi; ++k) {
    S3 += m.Phi[k] * Q1[-k];
    S6 += m.Phi[k] * Q2[-k];
  }
  for (int k = 1; k < m.nZ; ++k) S5 += m.Z[k] * T2[-k];
  const float H1 = -S1 + S2 - S3, H2 = S4 - S5 - S6;
  const float b1 = h1 * tsa1 + H1, b2 = h2 * tsa2 + H2;
  *T1 = m11 * b1 + m12 * b2;
  *T2 = m12 * b1 + m22 * b2;
  *Q1 = H1 + m.Y[0] * *T2 + m.X[0] * *T1;
  *Q2 = H2 + m.Z[0] * *T2 + m.Y[0] * *T1;
}
constexpr double flopsHoraMuro(const Muro& m) {
  return 2.0 * ((m.nX - 1) + 2 * (m.nY - 1) + 2 * (m.nPhi - 1) + (m.nZ - 1)) + 24;
}

// The sol-air temperatures of one face over the year (9 flops an hour).
void solAire(float* salida, float a, const float* I1, const float* I2, const float* Ta, const float* Tr,
             const float* hc, const float* hr) {
  for (int h = 0; h < kHoras; ++h) {
    const float s = hc[h] + hr[h];
    salida[h] = (hr[h] * Tr[h] + hc[h] * Ta[h]) / s + (I1[h] + I2[h]) * a / s;
  }
}

// A wall's year: series T1, T2, Q1, Q2 of kHistoria + kHoras values, hour t
// at kHistoria + t, the replayed first day before it.  Returns the hours.
int anioMuro(const Muro& m, const Clima& c, const float* tsa1, const float* tsa2, std::vector<float>* s) {
  float* T1 = s[0].data() + kHistoria;
  float* T2 = s[1].data() + kHistoria;
  float* Q1 = s[2].data() + kHistoria;
  float* Q2 = s[3].data() + kHistoria;
  for (int i = 0; i < 4; ++i) std::fill(s[i].begin(), s[i].end(), 0.0f);
  const float h1 = c.hcExt[0] + c.hrExt[0], h2 = c.hcInt[0] + c.hrInt[0];
  const float a = h1 - m.X[0], b = -m.Y[0], d = h2 - m.Z[0], det = a * d - b * b;
  const float m11 = d / det, m12 = -b / det, m22 = a / det;
  const auto hora = [&](int t) {
    horaMuro(m, m11, m12, m22, c.hcExt[t] + c.hrExt[t], c.hcInt[t] + c.hrInt[t], tsa1[t], tsa2[t], T1 + t, T2 + t,
             Q1 + t, Q2 + t);
  };
  int horas = 0;
  for (int r = 0; r <= kRepeticionesMuro; ++r) {
    for (int t = 0; t < 24; ++t) hora(t);
    horas += 24;
    for (int i = 0; i < 4; ++i) std::copy_n(s[i].data() + kHistoria, 24, s[i].data());
  }
  for (int t = 24; t < kHoras; ++t) hora(t);
  return horas + kHoras - 24;
}

// A filter of nn numerator terms over a denominator of nd (2 nn + 2 nd - 1
// flops an hour).
void filtro(const float* num, int nn, const float* den, int nd, const float* x, float* y) {
  for (int t = 0; t < kHoras; ++t) {
    float A = 0.0f, B = 0.0f;
    for (int k = 0; k < nn; ++k) A += num[k] * x[std::max(t - k, 0)];
    for (int k = 1; k < nd; ++k) B += den[k] * y[std::max(t - k, 0)];
    y[t] = A - B;
  }
}

// The window's hourly balance (74 flops): its glazing's share of the sun by
// the incidence's table, the two nodes of frame and glass, the gains.
void anioVentana(const Clima& c, const float* coseno, float* qA, float* q1, float* q2) {
  constexpr float cosenos[10] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.0f};
  constexpr float ratioA[10] = {1.0f, 1.01f, 1.03f, 1.05f, 1.08f, 1.1f, 1.1f, 1.05f, 0.9f, 0.0f};
  constexpr float ratioT[10] = {1.0f, 0.99f, 0.97f, 0.94f, 0.88f, 0.8f, 0.68f, 0.5f, 0.3f, 0.0f};
  const float alfaN = dato(0.12f), tauN = dato(0.58f), tauH = dato(0.5f), alfaH = dato(0.13f), alfaZ = dato(0.1f);
  const float k = dato(1.0f), uV = dato(2.9f), conductancia = dato(1.0f), fc = dato(1.0f);
  const float marco = dato(0.6f), fMarco = dato(0.12f), fVidrio = dato(0.88f);
  const bool cara1 = dato(0.0f) != 0.0f;
  for (int h = 0; h < kHoras; ++h) {
    const float x = std::clamp(coseno[h], 0.0f, 1.0f);
    int i = 1;
    while (i < 9 && cosenos[i] > x) ++i;
    const float r = (x - cosenos[i - 1]) / (cosenos[i] - cosenos[i - 1]);
    const float alfa = alfaN * (ratioA[i - 1] + r * (ratioA[i] - ratioA[i - 1]));
    const float tau = tauN * (ratioT[i - 1] + r * (ratioT[i] - ratioT[i - 1]));
    const float Ia = c.directa[h], Ib = c.difusa[h], Iz = 0.3f * c.difusa[h];
    const float Pd = Ia * tau * k, Pf = Ib * tauH * k, Pz = Iz * tauH * k;
    const float A = (Iz * alfaZ + Ib * alfaH + Ia * alfa) * k;
    const float absMarco = (Ia + Ib + Iz) * marco * fMarco, absVidrio = A * fVidrio, S = absMarco + absVidrio;
    const float h1 = c.hcExt[h] + c.hrExt[h], h2 = c.hcInt[h] + c.hrInt[h];
    const float g = conductancia * fc * uV;
    const float R = 1.0f / g - 1.0f / h1 - 1.0f / h2, K = 1.0f / R;
    const float a1 = h1 + K, a2 = h2 + K;
    const float b1 = S / 2.0f + c.hcExt[h] * c.Te[h] + c.hrExt[h] * c.Tcielo[h];
    const float b2 = S / 2.0f + c.hcInt[h] * c.Tref[h] + c.hrInt[h] * c.Tref[h];
    const float D = a1 * a2 - K * K;
    const float To = (a2 * b1 + K * b2) / D, Ti = (a1 * b2 + K * b1) / D;
    const float qi = (Ti - c.Tref[h]) * c.hcInt[h] + (Ti - c.Tref[h]) * c.hrInt[h];
    const float qo = (To - c.Te[h]) * c.hcExt[h] + (To - c.Tcielo[h]) * c.hrExt[h];
    qA[h] = cara1 ? qo : qi;
    q1[h] = Pd * fVidrio;
    q2[h] = Pf * fVidrio;
    benchmark::DoNotOptimize(Pz);  // the zone's sun through it, as the engine takes it
  }
}

// A zone's hourly series with the hours before hour 0 in front.
struct Zona {
  std::vector<float> base, carga, aporte, desviacion, temperatura, extraccion;
  Zona() {
    for (auto* s : {&base, &carga, &aporte, &desviacion, &temperatura, &extraccion}) s->assign(kHistoria + kHoras, 0.0f);
  }
};

}  // namespace nucleo

void Nucleo(benchmark::State& state) {
  using namespace nucleo;
  const int n = static_cast<int>(state.range(0));
  const bool propios = state.range(1) != 0;
  const Clima c;
  // The walls' films and sun toward each facade, shared by the floor.
  std::vector<float> coseno(kHoras);
  for (int h = 0; h < kHoras; ++h) coseno[h] = std::max(0.0f, std::sin(3.14159265f * (float(h % 24) - 6.0f) / 12.0f));
  const std::vector<float> cero(kHoras, 0.0f);
  std::vector<Zona> zonas(static_cast<std::size_t>(n));
  std::vector<float> tsa1(kHoras), tsa2(kHoras);
  std::vector<float> muros[5][4];
  for (auto& m : muros)
    for (auto& s : m) s.assign(kHistoria + kHoras, 0.0f);
  // Scratch of an element's loads and the window's gains, by room in turn.
  std::vector<float> cA(kHoras), cB(kHoras), q(kHoras), vA(kHoras), v1(kHoras), v2(kHoras), vB(kHoras, 0.0f);
  std::vector<float> luz(kHoras), conv(kHoras), s1(kHoras), s2(kHoras), s3(kHoras), s4(kHoras), suelo(kHoras);
  const int filtros = propios ? 46 : 21;
  std::vector<float> entradaFiltro(kHoras), salidaFiltro(kHoras);
  double flops = 0.0;
  long limitadas = 0, limitadasDos = 0, horasMuro = 0;
  for (auto _ : state) {
    flops = 0.0;
    limitadas = limitadasDos = horasMuro = 0;
    // The five wall kinds the engine solves, once a floor.
    for (int k = 0; k < 5; ++k) {
      const Muro& m = k < 4 ? kFachada : kCubierta;
      const float* I = k == 0 ? c.directa.data() : c.directaOtras.data();
      solAire(tsa1.data(), 0.6f, I, c.difusa.data(), c.Te.data(), c.Tcielo.data(), c.hcExt.data(), c.hrExt.data());
      solAire(tsa2.data(), 0.0f, cero.data(), cero.data(), c.Tref.data(), c.Tref.data(), c.hcInt.data(), c.hrInt.data());
      const int horas = anioMuro(m, c, tsa1.data(), tsa2.data(), muros[k]);
      horasMuro += horas;
      flops += horas * flopsHoraMuro(m) + 9 + 2 * 9.0 * kHoras;
    }
    // The filters the engine computes, once a floor.
    for (int h = 0; h < kHoras; ++h) entradaFiltro[h] = muros[0][3][kHistoria + h];
    for (int f = 0; f < filtros; ++f) {
      const int nn = propios ? 23 + (f & 1) : 2, nd = propios ? 4 : 2;
      filtro(propios ? kVPropio : kVFija, nn, propios ? kWPropia : kWFija, nd, entradaFiltro.data(), salidaFiltro.data());
      flops += double(kHoras) * (2 * nn + 2 * nd - 1);
    }
    // Each room's year: its walls' sol-air temperatures, its window, its loads.
    for (int z = 0; z < n; ++z) {
      Zona& zona = zonas[static_cast<std::size_t>(z)];
      // (The five walls solved above were the first room's.)
      const int paredes = std::max(4 + (z == 0) + (z == n - 1) - (z == 0 ? 5 : 0), 0);
      for (int p = 0; p < paredes; ++p) {
        solAire(tsa1.data(), 0.6f, p == 0 ? c.directa.data() : c.directaOtras.data(), c.difusa.data(), c.Te.data(),
                c.Tcielo.data(), c.hcExt.data(), c.hrExt.data());
        solAire(tsa2.data(), 0.0f, cero.data(), cero.data(), c.Tref.data(), c.Tref.data(), c.hcInt.data(), c.hrInt.data());
        benchmark::DoNotOptimize(tsa1.data());
        benchmark::DoNotOptimize(tsa2.data());
      }
      flops += paredes * 2 * 9.0 * kHoras;
      anioVentana(c, coseno.data(), vA.data(), v1.data(), v2.data());
      flops += 74.0 * kHoras;
      float* base = zona.base.data() + kHistoria;
      std::fill(base, base + kHoras, 0.0f);
      // Six opaque elements: the loads of both series from their gains,
      // their sum, into the zone's load (10 flops an hour each).
      const float areas[6] = {dato(13.0f), dato(17.5f), dato(30.0f), dato(21.0f), dato(21.0f), dato(30.0f)};
      const float f = dato(propios ? 0.33f : 0.0f);
      // (Their filtered gains are the floor's kept ones.)
      const float* filtradas = salidaFiltro.data();
      for (int e = 0; e < 6; ++e) {
        const float* gA = muros[e < 3 ? e : (e == 5 ? 4 : 3)][3].data() + kHistoria;
        const float A = areas[e], m = dato(1.0f);
        for (int h = 0; h < kHoras; ++h) {
          cA[h] = (1.0f - f) * filtradas[h] + f * gA[h];
          cB[h] = (1.0f - f) * vB[h] + f * vB[h];
          q[h] = cA[h] + cB[h];
          base[h] += q[h] * A * m;
        }
      }
      // The window's four loads, their sum, into the zone's (20 flops).
      const float fA = f, fB = dato(0.4f), solar = dato(1.02f), Av = dato(4.5f), mv = dato(1.0f);
      for (int h = 0; h < kHoras; ++h) {
        const float a = fA * vA[h] + (1.0f - fA) * cA[h];
        const float b = (fB * v1[h] + (1.0f - fB) * cB[h]) * solar;
        const float d = (fA * v2[h] + (1.0f - fA) * q[h]) * solar;
        const float e = fA * vB[h] + (1.0f - fA) * vB[h];
        base[h] += (a + b + d + e) * Av * mv;
      }
      // The internal gains: lighting scaled, the three split between
      // their convective and radiant parts, weighted, into the load (19).
      const float escala = dato(1.2f), rO = dato(0.6f), rE = dato(0.7f), rL = dato(0.4f), area = dato(30.0f);
      const float pf = dato(1.0f);
      for (int h = 0; h < kHoras; ++h) {
        luz[h] = c.luz[h] * escala;
        const float o = (1.0f - rO) * filtradas[h] + rO * c.ocupantes[h];
        const float e = (1.0f - rE) * filtradas[h] + rE * c.equipos[h];
        const float l = (1.0f - rL) * filtradas[h] + rL * luz[h];
        const float O = o * pf, E = e * pf, L = l * pf;
        base[h] += area * (O + E + L);
        conv[h] = O + E + L;
      }
      // The slab: its fluctuations about the year's means (10 flops).
      float medias[5] = {};
      for (int h = 0; h < kHoras; ++h) {
        medias[0] += c.Te[h];
        medias[1] += c.difusa[h];
        medias[2] += c.directa[h];
        medias[3] += c.Tref[h];
        medias[4] += c.Tcielo[h];
      }
      for (float& m : medias) m /= float(kHoras);
      const float estacionario = dato(0.8f) * (medias[0] - medias[3]);
      for (int h = 0; h < kHoras; ++h) {
        s1[h] = c.difusa[h] - medias[1];
        s2[h] = c.directa[h] - medias[2];
        s3[h] = c.Tref[h] - medias[3];
        s4[h] = c.Tcielo[h] - medias[4];
        suelo[h] = estacionario + muros[4][3][kHistoria + h];
      }
      benchmark::DoNotOptimize(suelo.data());
      flops += (60.0 + 20.0 + 19.0 + 10.0) * kHoras;
    }
    // The hours: each zone-hour the blend, the outdoor air in the lags, the
    // recursion and the control; the own factors' ten passes.
    const float* W = propios ? kWPropia : kWFija;
    const float* G = propios ? kGPropia : kGFija;
    const int ng = propios ? 23 : 24;
    std::vector<float> d(static_cast<std::size_t>(n), 0.0f), T(static_cast<std::size_t>(n), 22.5f);
    std::vector<float> ge(static_cast<std::size_t>(n) * 24, 0.0f), aireHora(kHoras), pw(static_cast<std::size_t>(n) * 4, 0.0f),
        pg(static_cast<std::size_t>(n) * 24, 0.0f), aireZ(static_cast<std::size_t>(n));
    const float rc = dato(1210.0f), Ui = dato(21.0f * 1.3f), CA = dato(30.0f * 40.0f * 1500.0f / 3600.0f);
    // Set points and capacities at which the rooms leave the band and meet
    // the capacity about as often as the engine's (fixed factors: 27 % and
    // 4 % of the room-hours, against 21 % and 7 %; own factors: 2.7 and
    // 0.7 passes a room-hour, against 3.5 together).
    const float Pcal = dato(2000.0f), Penf = dato(-2000.0f), Tcal = dato(20.0f), Tenf = dato(25.0f);
    const int horasAnio = kHoras + kReplicasZona * kDiaZona;
    for (int z = 0; z < n; ++z) std::copy_n(G, ng, ge.data() + 24 * z);
    for (int h = 0; h < kHoras; ++h) aireHora[h] = rc * c.V0[h];
    flops += kHoras;
    for (int paso = 0, h = 0; paso < horasAnio; ++paso, ++h) {
      if (paso > 0 && paso <= kReplicasZona * kDiaZona && paso % kDiaZona == 0) {
        h = 0;  // the first day again, its end as the past
        for (Zona& zona : zonas)
          for (auto* s : {&zona.aporte, &zona.desviacion})
            for (int j = 1; j <= kHistoria; ++j) (*s)[static_cast<std::size_t>(kHistoria - j)] = (*s)[static_cast<std::size_t>(kHistoria + 24 - j)];
      }
      const std::size_t t = static_cast<std::size_t>(kHistoria + h);
      const float Tr = c.Tref[h], Te = c.Te[h], V0 = c.V0[h];
      const bool fan = c.ventilador[h] != 0;
      if (!propios) {
        const float a = 0.1f;
        for (int z = 0; z < n; ++z) {
          Zona& zona = zonas[static_cast<std::size_t>(z)];
          d[z] = (1.0f - a) * d[z] + a * (Tr - 22.5f);
          float* g = ge.data() + 24 * z;
          for (int k = 0; k < 4; ++k) {
            const float aire = rc * c.V0[std::max(h - k, 0)];
            g[k] = W[k] * aire + G[k];
          }
          const float Ts = Te;
          const float carga = (Ts - Tr) * rc * V0 + zona.base[t];
          zona.carga[t] = carga;
          float* ma = zona.aporte.data() + t;
          float* dv = zona.desviacion.data() + t;
          ma[0] = carga;
          float s = 0.0f;
          for (int i = 0; i < 4; ++i) s += W[i] * ma[-i];
          for (int i = 1; i < 24; ++i) s -= g[i] * dv[-i];
          dv[0] = s / g[0];
          const float Tl = Tr + dv[0];
          if (fan && (Tl < Tcal || Tl > Tenf)) {
            ++limitadas;
            const float Tc = Tl < Tcal ? Tcal : Tenf, P = Tl < Tcal ? Pcal : Penf;
            dv[0] = Tc - Tr;
            float x = 0.0f;
            for (int i = 0; i < 24; ++i) x += g[i] * dv[-i];
            for (int i = 1; i < 4; ++i) x -= W[i] * ma[-i];
            ma[0] = x;
            if (std::fabs(x - carga) > std::fabs(P)) {
              ++limitadasDos;
              ma[0] = P + carga;
              float s2 = 0.0f;
              for (int i = 0; i < 4; ++i) s2 += W[i] * ma[-i];
              for (int i = 1; i < 24; ++i) s2 -= g[i] * dv[-i];
              dv[0] = s2 / g[0];
            }
          }
          zona.temperatura[t] = Tr + dv[0];
          zona.extraccion[t] = carga - ma[0];
        }
        continue;
      }
      // Own factors: the first pass takes the air in the lags and the past
      // products, then ten passes over every zone.
      for (int z = 0; z < n; ++z) {
        Zona& zona = zonas[static_cast<std::size_t>(z)];
        float* g = ge.data() + 24 * z;
        const auto suma = [&](int k) { return aireHora[std::max(h - k, 0)]; };
        float v = G[0];
        v += Ui + suma(0);
        v += CA;
        g[0] = v;
        float previo = 1.0f;
        for (int k = 1; k < 4; ++k) {
          v = G[k];
          v += W[k] * (Ui + suma(k));
          v += (W[k] - previo) * CA;
          g[k] = v;
          previo = W[k];
        }
        g[4] = G[4] + (0.0f - previo) * CA;
        for (int k = 5; k < ng; ++k) g[k] = G[k];
        const float Ts = Te;
        aireZ[z] = (Ts - Tr) * rc * 1.0f * V0;
        const float* ma = zona.aporte.data() + t;
        const float* dv = zona.desviacion.data() + t;
        for (int i = 1; i < 4; ++i) pw[4 * z + i] = W[i] * ma[-i];
        for (int i = 1; i < ng; ++i) pg[24 * z + i] = g[i] * dv[-i];
      }
      flops += n * (27.0 + 3 + (ng - 1));  // the lags' air, the outdoor air's load; the past products
      for (int k = 0; k < 10; ++k) {
        const float a = float(k + 1) / 10.0f;
        for (int z = 0; z < n; ++z) d[z] = (1.0f - a) * d[z] + a * (T[z] - 22.5f);
        for (int z = 0; z < n; ++z) {
          Zona& zona = zonas[static_cast<std::size_t>(z)];
          const float* g = ge.data() + 24 * z;
          const float* p1 = pw.data() + 4 * z;
          const float* p2 = pg.data() + 24 * z;
          float S = 0.0f;
          if (z > 0) S += Ui * d[z - 1];
          if (z + 1 < n) S += Ui * d[z + 1];
          float carga = zona.base[t] + S;
          carga += aireZ[z];
          float s = 0.0f + W[0] * carga;
          for (int i = 1; i < 4; ++i) s += p1[i];
          for (int i = 1; i < ng; ++i) s -= p2[i];
          float dv = s / g[0], x = carga;
          const float Tl = Tr + dv;
          if (fan && (Tl < Tcal || Tl > Tenf)) {
            ++limitadas;
            const float Tc = Tl < Tcal ? Tcal : Tenf, P = Tl < Tcal ? Pcal : Penf;
            dv = Tc - Tr;
            x = 0.0f + g[0] * dv;
            for (int i = 1; i < ng; ++i) x += p2[i];
            for (int i = 1; i < 4; ++i) x -= p1[i];
            if (std::fabs(x - carga) > std::fabs(P)) {
              ++limitadasDos;
              x = P + carga;
              float s2 = 0.0f + W[0] * x;
              for (int i = 1; i < 4; ++i) s2 += p1[i];
              for (int i = 1; i < ng; ++i) s2 -= p2[i];
              dv = s2 / g[0];
            }
          }
          T[z] = Tr + dv;
          if (k == 9) {
            zona.carga[t] = carga;
            zona.aporte[t] = x;
            zona.desviacion[t] = dv;
            zona.temperatura[t] = T[z];
            zona.extraccion[t] = carga - x;
          }
        }
        // The blend, base and outdoor-air loads, the recursion's sum and
        // quotient, the air temperature; the partitions' terms.
        flops += n * (4.0 + 2 + 2 + 3 + (ng - 1) + 1 + 1) + 4.0 * (n - 1);
      }
      flops += n * 1.0;  // the last pass's extraction
    }
    if (!propios) flops += double(n) * horasAnio * (4 + 16 + 55 + 3);
    flops += limitadas * (propios ? 29.0 : 56.0) + limitadasDos * (propios ? 29.0 : 56.0);
    for (const Zona& zona : zonas) benchmark::DoNotOptimize(zona.temperatura.data());
    benchmark::ClobberMemory();
  }
  state.counters["espacios"] = n;
  state.counters["propios"] = propios;
  state.counters["flops_hora_espacio"] = flops / (double(n) * kHoras);
  state.counters["limitadas"] = double(limitadas) / (double(n) * (kHoras + kReplicasZona * kDiaZona));
  state.counters["horas_muro"] = double(horasMuro);
  state.counters["limitadasDos"] = double(limitadasDos) / (double(n) * (kHoras + kReplicasZona * kDiaZona));
}

} // namespace

BENCHMARK(AnioCompleto)
    ->ArgNames({"espacios", "propios"})
    ->ArgsProduct({{1, 10, 20, 50, 100, 200, 500, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Nucleo)
    ->ArgNames({"espacios", "propios"})
    ->ArgsProduct({{1, 10, 20, 50, 100, 200, 500, 1000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AnioVentanas)
    ->ArgNames({"ventanas", "propios"})
    ->ArgsProduct({{100, 200, 400, 1000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(AnioZonal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
