// The solar excitation: weather series of the period, hourly radiation on
// surfaces, look-ups of the visibility maps, and a whole year at Bilbao.
#include "engine/solar/Excitacion.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/climate/AnioMeteo.h"
#include "engine/input/Global2.h"
#include "engine/climate/Meteorologia.h"
#include "engine/climate/MeteoEmpaquetado.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/Radiacion.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/engine/MallaAbierta.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using namespace motor;

namespace {

constexpr double kGrados = 3.14159265358979323846 / 180.0;

struct P {
  float x, y, z;
};

std::unique_ptr<PoliArea> area(std::initializer_list<P> puntos) {
  auto a = std::make_unique<PoliArea>(1);
  PLinea& l = a->crearLinea(0, int(puntos.size()));
  int k = 0;
  for (const P& p : puntos) l.ponPunto(k++, p.x, p.y, p.z);
  a->inicializar();
  return a;
}

// A 2 x 2 horizontal roof (normal up) and a south-facing 2 x 2 wall.
std::unique_ptr<PoliArea> cubierta() { return area({{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}}); }
std::unique_ptr<PoliArea> muroSur() { return area({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}}); }

// Month 1-12 and day 1-31 of an hour of the year.
void fecha(int L, int& mes, int& dia) {
  int hora, d, m;
  Global2::dameHoraDiaMes(L, hora, d, m);
  mes = m + 1;
  dia = d + 1;
}

// A text weather file: title, locality and one line per hour of the year
// from the columns that columna gives (month, day and hour are filled in).
std::string ficheroTexto(float lat, float lon, int lineas,
                         const std::function<std::array<double, 14>(int)>& columnas) {
  std::string t = "Prueba\n" + plataforma::formatoC("%f %f %f\n", lat, lon, 120.0);
  for (int L = 0; L < lineas; ++L) {
    auto c = columnas(L);
    int mes, dia;
    fecha(L, mes, dia);
    t += plataforma::formatoC("%d %d %d", mes, dia, L % 24 + 1);
    for (int k = 3; k < 14; ++k) t += plataforma::formatoC(" %.4f", c[std::size_t(k)]);
    t += "\n";
  }
  return t;
}

class ExcitacionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registro = std::make_unique<Global2>();
    registro->tolerancia = 0.01f;  // the run's geometric tolerance
    contexto.global2 = registro.get();
    valores = std::make_unique<ValoresPorDefecto>(VATRO_SOURCE_DIR "/data/Libreria/defectos.inp");
    contexto.defectos = valores.get();
  }
  void periodo(int primera, int n) {
    registro->primeraHora = primera;
    registro->numeroHoras = n;
    registro->ultimaHora = primera + n - 1;
  }
  // An excitation over the given surfaces with the open test grid.
  std::unique_ptr<Excitacion> excitacion(Recinto& r, std::vector<int> ventanas = {},
                                         float sombraPropia = 1.0f, bool sombras = true) {
    auto e = std::make_unique<Excitacion>(contexto, "nada.met", sombras);
    e->ponFabricaMalla([sombraPropia] { return std::make_unique<pruebas::MallaAbierta>(sombraPropia); });
    std::vector<std::array<float, 16>> registros(ventanas.size());
    e->ponRecinto(&r, ventanas, {}, registros, int(ventanas.size()), 0);
    return e;
  }
  // Weather series of n hours, all zero, set directly.
  static void series(Excitacion& e, int n) {
    e.numeroHoras = n;
    for (auto* s : {&e.temperatura, &e.temperaturaCielo, &e.directaHorizontal, &e.difusaHorizontal,
                    &e.azimutSol, &e.cenitSol, &e.humedad, &e.velocidadViento, &e.direccionViento,
                    &e.directa, &e.difusa, &e.incidencia, &e.temperaturaEntorno,
                    &e.temperaturaAire, &e.humedadAire, &e.hConveccion, &e.hRadiacion,
                    &e.cieloSuperficie})
      s->assign(std::size_t(n), 0.0f);
  }

  motor::ContextoEjecucion contexto;
  std::unique_ptr<Global2> registro;
  std::unique_ptr<ValoresPorDefecto> valores;
  pruebas::CarpetaTemporal tmp;
};

std::unique_ptr<Recinto> recinto(std::initializer_list<PoliArea*> s) {
  auto r = std::make_unique<Recinto>(int(s.size()));
  r->superficies.assign(s.begin(), s.end());
  return r;
}

} // namespace

// ---------------------------------------------------------------------------
// Weather series
// ---------------------------------------------------------------------------

// Column 4 holds the line number, so the resampled value tells which instant
// of the file each simulated hour takes.  With the site on the reference
// meridian a solar hour is clock time minus the equation of time; summer
// time (lines after 2160 up to 7296) moves the line one hour later.
TEST_F(ExcitacionTest, SolarHoursBecomeClockHoursWithSummerTime) {
  periodo(0, 8760);
  registro->longitudReferencia = 15.0f;
  // The dry bulb marks the line: line L holds L / 200 degrees.
  const std::string ruta = tmp.escribir("anio.met", ficheroTexto(40.0f, 15.0f, 8760, [](int L) {
    std::array<double, 14> c{};
    c[3] = L / 200.0;
    return c;
  }));
  Excitacion e(contexto, ruta, true);
  e.leerMeteorologia();
  EXPECT_FLOAT_EQ(e.latitud, 40.0f);
  EXPECT_FLOAT_EQ(e.longitud, 15.0f);
  EXPECT_FLOAT_EQ(e.altitud, 120.0f);
  const auto E = [](int k) {
    int mes, dia;
    fecha(k, mes, dia);
    return Meteorologia::ecuacionTiempo(dia, mes) / 60.0;
  };
  struct Caso {
    int k;
    double esperado;
  };
  const Caso casos[] = {
      {1000, 1000 + E(1000)},
      {2160, 2160 + E(2160)},          // line 2160 is still winter time
      {2161, 2160.5 + E(2161) / 2.0},  // between line 2160 and the shifted 2161
      {2200, 2199 + E(2200)},
      {5000, 4999 + E(5000)},
      {7296, 7295 + E(7296)},  // line 7296 is still summer time
      {7297, 7297 + E(7297)},  // 7297 is not
      {8000, 8000 + E(8000)},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(e.temperatura[std::size_t(c.k)] * 200.0, c.esperado, 0.02) << "hour " << c.k;
}

// PUNTA takes each simulated hour from its own line, unchanged; a period
// that starts later reads its own lines into position 0 on.
TEST_F(ExcitacionTest, PeakLoadRunTakesItsOwnLines) {
  periodo(48, 24);
  registro->programa = "PUNTA";
  const std::string ruta = tmp.escribir("punta.met", ficheroTexto(40.0f, -3.0f, 80, [](int L) {
    std::array<double, 14> c{};
    c[3] = L * 0.5;
    c[4] = -L;
    c[7] = 0.0002 * L;
    return c;
  }));
  Excitacion e(contexto, ruta, true);
  e.leerMeteorologia();
  ASSERT_EQ(e.temperatura.size(), 24u);
  for (int k = 0; k < 24; ++k) {
    EXPECT_FLOAT_EQ(e.temperatura[std::size_t(k)], float((48 + k) * 0.5));
    EXPECT_FLOAT_EQ(e.temperaturaCielo[std::size_t(k)], float(-(48 + k)));
    EXPECT_NEAR(e.humedad[std::size_t(k)], 0.0002 * (48 + k), 1e-6);
  }
}

// Across sunrise and sunset the sun position is drawn from the two daylight
// records next to the hour, not from a night record (azimuth 0); a zenith
// above 90 is kept at 90.
TEST_F(ExcitacionTest, SunPositionAcrossSunriseAndSunset) {
  periodo(0, 24);
  registro->longitudReferencia = 15.0f;
  const std::string ruta = tmp.escribir("dia.met", ficheroTexto(40.0f, 15.0f, 24, [](int L) {
    std::array<double, 14> c{};
    c[11] = 0.0;
    c[12] = L >= 20 ? 95.0 : 90.0;
    if (L >= 6 && L <= 17) {
      c[11] = -60.0 + 10.0 * (L - 6);  // morning negative, afternoon positive
      c[12] = L <= 11 ? 80.0 - 10.0 * (L - 6) : 30.0 + 5.0 * (L - 11);
    }
    return c;
  }));
  Excitacion e(contexto, ruta, true);
  e.leerMeteorologia();
  const double d = Meteorologia::ecuacionTiempo(1, 1) / 60.0;  // records at L + 1 - d
  // Hour 6 (x = 7) lies before the first daylight record: lines 6 and 7.
  EXPECT_NEAR(e.azimutSol[6], -60.0 + 10.0 * d, 1e-3);
  EXPECT_NEAR(e.cenitSol[6], 80.0 - 10.0 * d, 1e-3);
  // Hour 18 (x = 19) lies after the last one: lines 16 and 17.
  EXPECT_NEAR(e.azimutSol[18], 40.0 + 10.0 * (19.0 - (17.0 - d)), 1e-3);
  EXPECT_NEAR(e.cenitSol[18], 55.0 + 5.0 * (19.0 - (17.0 - d)), 1e-3);
  EXPECT_FLOAT_EQ(e.cenitSol[22], 90.0f);
}

TEST_F(ExcitacionTest, BadTextFilesStopTheRun) {
  periodo(0, 48);
  const auto columnas = [](int) { return std::array<double, 14>{}; };
  {
    Excitacion e(contexto, tmp.fichero("falta.met"), true);
    EXPECT_PARADA(e.leerMeteorologia(), "falta.met");
  }
  {
    Excitacion e(contexto, tmp.escribir("corto.met", ficheroTexto(40, 0, 30, columnas)), true);
    EXPECT_PARADA(e.leerMeteorologia(), "incompleto");
  }
  {
    std::string t = ficheroTexto(40, 0, 48, columnas);
    t.replace(t.find("\n1 1 5 ") + 1, 5, "1 x 5");
    Excitacion e(contexto, tmp.escribir("roto.met", t), true);
    EXPECT_PARADA(e.leerMeteorologia(), "roto.met, línea 7");
  }
  // Only ".bin" written in lower case is a packed file.
  Excitacion e(contexto, tmp.escribir("clima.BIN", ficheroTexto(40, 0, 48, columnas)), true);
  e.leerMeteorologia();
  EXPECT_FLOAT_EQ(e.latitud, 40.0f);
}

// A packed year: units, the sky temperature from the dew point (Clark and
// Allen's clear-sky emissivity with the cloud factor), the beam on the
// horizontal from the direct normal, and the hour that summer time skips.
TEST_F(ExcitacionTest, PackedYearIsConvertedAndShiftedToSummerTime) {
  periodo(0, 8760);
  MeteoEmpaquetado m;
  const std::size_t n = MeteoEmpaquetado::kHoras;
  m.mes.resize(n);
  for (auto* v : {&m.dia, &m.hora, &m.tSeca, &m.tHumeda, &m.radiacionDirectaNormal,
                  &m.radiacionTotalHorizontal, &m.humedadAbsoluta, &m.nubosidad, &m.presion,
                  &m.velocidadViento, &m.direccionViento})
    v->resize(n);
  m.latitud = 40.4f;
  m.longitud = 3.7f;  // west positive
  for (int h = 0; h < int(n); ++h) {
    const auto H = std::size_t(h);
    int mes, dia;
    fecha(h, mes, dia);
    m.mes[H] = mes;
    m.dia[H] = float(dia);
    m.hora[H] = float(h % 24 + 1);
    m.tSeca[H] = float(32.0 + 1.8 * (h / 1000.0));  // h / 1000 degrees C
    m.tHumeda[H] = m.tSeca[H];                      // saturated: dew point = dry bulb
    m.presion[H] = 29.92f;
    m.velocidadViento[H] = 10.0f;
    m.direccionViento[H] = 4.0f;
    m.radiacionDirectaNormal[H] = 200.0f;
    m.radiacionTotalHorizontal[H] = 50.0f;
  }
  Excitacion e(contexto, "anio.bin", true);
  e.convertirEmpaquetado(m);
  EXPECT_FLOAT_EQ(e.longitud, -3.7f);
  EXPECT_FLOAT_EQ(e.altitud, 0.0f);
  // Winter hours stay, summer hours move one position later.
  EXPECT_NEAR(e.temperatura[2160], 2.160, 1e-4);
  EXPECT_NEAR(e.temperatura[2162], 2.161, 1e-4);
  EXPECT_EQ(e.temperatura[2161], e.temperatura[2162]);
  EXPECT_NEAR(e.temperatura[7296], 7.295, 1e-4);
  EXPECT_NEAR(e.temperatura[7297], 7.297, 1e-4);  // hour 7297 replaces 7296's
  EXPECT_NEAR(e.velocidadViento[10], 5.1444, 1e-4);  // knots
  EXPECT_FLOAT_EQ(e.direccionViento[10], 90.0f);    // sector 4 of 16
  // Sky: e = (1 + 0.0224 N - 0.0035 N^2 + 0.00028 N^3)(0.787 + 0.764 ln(Tdp/273.15)),
  // N = 5 in winter and 3 in summer time.
  const auto cielo = [](double t, double N) {
    const double eps = (1 + 0.0224 * N - 0.0035 * N * N + 0.00028 * N * N * N) *
                       (0.787 + 0.764 * std::log((t + 273.15) / 273.15));
    return (t + 273.15) * std::pow(eps, 0.25) - 273.15;
  };
  EXPECT_NEAR(e.temperaturaCielo[1000], cielo(1.0, 5), 0.05);
  EXPECT_NEAR(e.temperaturaCielo[5001], cielo(5.0, 3), 0.05);
  // Btu/(h ft2) to W/m2 (NIST SP 811: 1 Btu/(h ft2) = 3.154591 W/m2).
  for (int p : {1000, 5001}) {
    const auto P = std::size_t(p);
    const double z = e.cenitSol[P];
    const double dirH = z < 83.0 ? 200.0 * 3.154591 * std::cos(z * kGrados) : 0.0;
    EXPECT_NEAR(e.directaHorizontal[P], dirH, 0.01) << p;
    EXPECT_NEAR(e.difusaHorizontal[P], std::max(0.0, 50.0 * 3.154591 - dirH), 0.01) << p;
    EXPECT_GE(e.difusaHorizontal[P], 0.0f);
  }
}

// ---------------------------------------------------------------------------
// Set-up and look-ups
// ---------------------------------------------------------------------------

TEST_F(ExcitacionTest, MapLayoutOfTheDefaultsIsRequired) {
  valores->discrFi = 12;
  EXPECT_PARADA(Excitacion(contexto, "x.met", true), "DISCR-FI = 11");
  valores->discrFi = 11;
  valores->discrTe = 9;
  EXPECT_PARADA(Excitacion(contexto, "x.met", true), "DISCR-TE = 7");
}

TEST_F(ExcitacionTest, MethodAndSurfaceClassification) {
  Excitacion e(contexto, "x.met", true);
  e.ponMetodo("DIRECTO");
  EXPECT_EQ(e.dameModoSombra(), 1);
  e.ponMetodo("XYZ");  // kept
  EXPECT_EQ(e.dameModoSombra(), 1);
  e.ponMetodo("INDIRECTO");
  EXPECT_EQ(e.dameModoSombra(), 0);

  Recinto r(0);
  const std::vector<int> ventanas{2, 5, 9}, puertas{3, 7};
  e.ponRecinto(&r, ventanas, puertas, {}, 3, 2);
  struct Caso {
    int a, b, tipo;
  };
  const Caso casos[] = {{-1, -1, 1}, {-1, 7, 2}, {5, -2, 4}, {-3, 9, 4}, {4, -1, 0}, {3, 5, 2}};
  for (const Caso& c : casos) {
    const int lados[2] = {c.a, c.b};
    EXPECT_EQ(e.clasificarSuperficie(2, lados), c.tipo) << c.a << " " << c.b;
  }
  EXPECT_TRUE(e.esVentana(9));
  EXPECT_EQ(e.posicionEncontrada, 2);
  EXPECT_FALSE(e.esVentana(6));
  EXPECT_FALSE(e.esVentanaPar(-1, -1));
  EXPECT_TRUE(e.esVentanaPar(-1, 5));
  EXPECT_FALSE(e.esVentanaPar(3, 5));
}

// An unobstructed horizontal surface sees the whole sky: the view factor
// (1 + cos tilt) / 2 of Duffie and Beckman is 1, the grid's estimate 0.994.
TEST_F(ExcitacionTest, SkyFactorAndSunlitFractionOfTheMaps) {
  std::vector<float> lleno(Excitacion::kMapa, 1.0f);
  EXPECT_NEAR(Excitacion::factorCielo(0, 0, 1, lleno), 1.0, 0.006);
  EXPECT_NEAR(Excitacion::factorCielo(0, 0, 1, lleno), 0.9943, 0.0005);
  std::vector<float> nada(Excitacion::kMapa, 0.0f);
  EXPECT_FLOAT_EQ(Excitacion::factorCielo(0, 0, 1, nada), 0.0f);

  // A map linear in azimuth and altitude is reproduced exactly.
  std::vector<float> mapa(Excitacion::kMapa);
  for (int a = 0; a < Excitacion::kAzimutes; ++a)
    for (int b = 0; b < Excitacion::kAlturas; ++b)
      mapa[std::size_t(a * 7 + b)] = 0.002f * 36.0f * a + 0.01f * 15.0f * b;
  const float puntos[][2] = {{0, 0}, {10, 7}, {36, 15}, {200, 44}, {-20, 30}, {359, 89}};
  for (const auto& p : puntos) {
    const float A = p[0] < 0 ? p[0] + 360.0f : p[0];
    EXPECT_NEAR(Excitacion::dameFraccionSoleada(p[0], p[1], mapa), 0.002f * A + 0.01f * p[1], 1e-5)
        << p[0] << " " << p[1];
  }
}

// ---------------------------------------------------------------------------
// Hourly radiation on surfaces
// ---------------------------------------------------------------------------

// One hour at a time on a roof: the 2 degree threshold of the beam, the
// diffuse with ground reflection, the surroundings temperature and the
// radiative coefficient h_r = 4 sigma eps T^3.
TEST_F(ExcitacionTest, RoofHours) {
  auto techo = cubierta();
  auto r = recinto({techo.get()});
  auto e = excitacion(*r);
  series(*e, 3);
  const float alturas[3] = {1.9f, 2.0f, 60.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    e->temperatura[k] = 10.0f;
    e->temperaturaCielo[k] = -5.0f;
    e->directaHorizontal[k] = 300.0f;
    e->difusaHorizontal[k] = 100.0f;
    e->humedad[k] = 0.006f;
    e->azimutSol[k] = 30.0f;
    e->cenitSol[k] = 90.0f - alturas[k];
  }
  e->calcularRadiacion(0);
  const float F = e->factorCieloSuperficie;
  EXPECT_NEAR(F, 0.994, 0.001);
  const float rho = valores->groundReflectance;
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_NEAR(e->difusa[k], 100.0f * F + 400.0f * (1 - F) * rho, 1e-3);
    EXPECT_FLOAT_EQ(e->temperaturaEntorno[k], (1 - F) * 10.0f - 5.0f * F);
    const double T = e->temperaturaEntorno[k] + 273.15;
    EXPECT_NEAR(e->hRadiacion[k], 4 * 5.67e-8 * valores->emisividad * T * T * T, 1e-3);
    EXPECT_FLOAT_EQ(e->hConveccion[k], valores->hcext);
    EXPECT_FLOAT_EQ(e->humedadAire[k], 0.006f);
  }
  EXPECT_EQ(e->directa[0], 0.0f);
  EXPECT_EQ(e->incidencia[0], 0.0f);
  EXPECT_NEAR(e->directa[1], 300.0f, 0.01);  // R_b = 1 on the horizontal
  EXPECT_NEAR(e->incidencia[1], 88.0f, 1e-3);
  EXPECT_NEAR(e->incidencia[2], 30.0f, 1e-3);
  // The sun's directions, kept for all surfaces, follow angles set anew.
  e->cenitSol[2] = 50.0f;
  e->calcularRadiacion(0);
  EXPECT_NEAR(e->incidencia[2], 50.0f, 1e-3);

  valores->hrextDado = 'S';
  valores->hrext = 4.63f;
  e->calcularRadiacion(0);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(e->hRadiacion[k], 4.63f);
}

// The incidence angles kept for the planes asked belong to each plane: a
// roof, a south wall, the roof again.
TEST_F(ExcitacionTest, IncidenceOfEachPlane) {
  auto techo = cubierta();
  auto muro = muroSur();
  auto r = recinto({techo.get(), muro.get()});
  auto e = excitacion(*r);
  series(*e, 2);
  for (std::size_t k = 0; k < 2; ++k) {
    e->directaHorizontal[k] = 400.0f;
    e->azimutSol[k] = 0.0f;  // due south
  }
  e->cenitSol[0] = 50.0f;
  e->cenitSol[1] = 30.0f;
  // South wall: cos(theta) = sin(zenith) cos(azimuth) (Duffie and Beckman 1.6.3).
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    e->calcularRadiacion(0);
    EXPECT_NEAR(e->incidencia[0], 50.0f, 1e-3);
    EXPECT_NEAR(e->incidencia[1], 30.0f, 1e-3);
    e->calcularRadiacion(1);
    EXPECT_NEAR(e->incidencia[0], 40.0f, 1e-3);
    EXPECT_NEAR(e->incidencia[1], 60.0f, 1e-3);
  }
}

// Surfaces of one plane and sky get the same series, shared, and each as
// its own computation gives them; another plane, a window, other defaults or
// other weather get theirs.  A caller that reads the shared series alone
// does not have them copied into the members.
TEST_F(ExcitacionTest, SurfacesOfOnePlaneShareTheirSeries) {
  auto techo = cubierta();
  auto otroTecho = area({{5, 0, 3}, {6, 0, 3}, {6, 1, 3}, {5, 1, 3}});
  auto muro = muroSur();
  auto ventana = muroSur();
  auto r = recinto({techo.get(), otroTecho.get(), muro.get(), ventana.get()});
  // The series of the surface prepared last (a window's four only after a
  // window: other surfaces leave them as they were).
  const auto todas = [](const Excitacion& e) {
    std::vector<std::vector<float>> v{e.directa,         e.difusa,      e.incidencia,
                                      e.temperaturaEntorno, e.temperaturaAire, e.humedadAire,
                                      e.hConveccion,     e.hRadiacion,  e.cieloSuperficie};
    if (e.ventanaActual)
      for (const auto* w : {&e.directaSinSombra, &e.directaSombreada, &e.difusaCieloFijo, &e.difusaRecinto})
        v.push_back(*w);
    return v;
  };
  const auto tiempo = [](Excitacion& e, float t0) {
    series(e, 48);
    for (std::size_t k = 0; k < 48; ++k) {
      e.temperatura[k] = t0 + 0.3f * float(k);
      e.temperaturaCielo[k] = -8.0f + 0.1f * float(k);
      e.directaHorizontal[k] = 20.0f * float(k % 24);
      e.difusaHorizontal[k] = 7.0f * float(k % 24);
      e.humedad[k] = 0.005f + 0.0001f * float(k);
      e.azimutSol[k] = -90.0f + 7.5f * float(k % 24);
      e.cenitSol[k] = 30.0f + 2.5f * float(k % 24);
    }
  };
  // Each surface alone, on an excitation of its own.
  const auto sola = [&](int i, float t0) {
    auto e = excitacion(*r, {3});
    tiempo(*e, t0);
    e->calcularRadiacion(i);
    return todas(*e);
  };
  auto e = excitacion(*r, {3});
  tiempo(*e, 10.0f);
  e->calcularRadiacion(0);
  const auto primera = e->seriesCompartidas();
  ASSERT_TRUE(primera);
  e->calcularRadiacion(1);
  EXPECT_EQ(e->seriesCompartidas(), primera);
  EXPECT_EQ(todas(*e), sola(1, 10.0f));
  EXPECT_EQ(e->seriesCompartidas()->directa, e->directa);
  e->calcularRadiacion(2);
  EXPECT_NE(e->seriesCompartidas(), primera);
  EXPECT_EQ(todas(*e), sola(2, 10.0f));
  e->calcularRadiacion(3);  // the window on the wall's plane
  EXPECT_EQ(todas(*e), sola(3, 10.0f));
  EXPECT_EQ(e->seriesCompartidas()->recinto, e->difusaRecinto);
  e->calcularRadiacion(2);
  EXPECT_EQ(todas(*e), sola(2, 10.0f));
  // Asked for the shared series alone, a kept roof leaves the wall's in the
  // members.
  const auto delMuro = todas(*e);
  e->calcularRadiacionCompartida(1);
  EXPECT_EQ(e->seriesCompartidas(), primera);
  EXPECT_EQ(todas(*e), delMuro);
  EXPECT_EQ(primera->directa, sola(1, 10.0f)[0]);
  EXPECT_EQ(primera->hr, sola(1, 10.0f)[7]);

  valores->hcext = 25.0f;
  e->calcularRadiacion(1);
  EXPECT_NE(e->seriesCompartidas(), primera);
  EXPECT_EQ(todas(*e), sola(1, 10.0f));
  // Other weather: one hour's air, then the sun of one hour.
  const auto antes = e->seriesCompartidas();
  tiempo(*e, 10.0f);
  e->temperatura[30] += 1.0f;
  e->calcularRadiacion(0);
  EXPECT_NE(e->seriesCompartidas(), antes);
  auto otra = excitacion(*r, {3});
  tiempo(*otra, 10.0f);
  otra->temperatura[30] += 1.0f;
  otra->calcularRadiacion(0);
  EXPECT_EQ(todas(*e), todas(*otra));
  e->cenitSol[12] = 10.0f;
  otra->cenitSol[12] = 10.0f;
  e->calcularRadiacion(1);
  otra->calcularRadiacion(1);
  EXPECT_EQ(todas(*e), todas(*otra));
}

// Fixed weather keeps what the surfaces share without comparing it again,
// until the weather is read anew: another year then gets its own series and
// sun, as an excitation that never fixed its weather computes them.
TEST_F(ExcitacionTest, FixedWeatherHoldsUntilTheWeatherIsReadAgain) {
  periodo(0, 48);
  registro->longitudReferencia = 15.0f;
  const auto anio = [&](const std::string& nombre, double aire, double azimut) {
    return AnioMeteo(tmp.escribir(nombre, ficheroTexto(40.0f, 15.0f, 48, [=](int L) {
      std::array<double, 14> c{};
      c[3] = aire + 0.1 * L;
      c[4] = aire - 10.0;
      c[5] = L % 24 >= 8 && L % 24 <= 16 ? 400.0 : 0.0;
      c[6] = 100.0;
      c[11] = azimut + 5.0 * (L % 24);
      c[12] = 40.0;
      return c;
    })));
  };
  const AnioMeteo calido = anio("calido.met", 25.0, -40.0), frio = anio("frio.met", -5.0, -10.0);
  auto techo = cubierta();
  auto muro = muroSur();
  auto r = recinto({techo.get(), muro.get()});
  const auto series = [](const Excitacion& e) {
    return std::vector<std::vector<float>>{e.temperaturaAire, e.temperaturaEntorno, e.hRadiacion,
                                           e.difusa, e.directa, e.incidencia};
  };
  const auto sinFijar = [&](const AnioMeteo& a, int i) {
    auto e = excitacion(*r);
    ExcitacionTest::series(*e, 48);
    e->leerTexto(a);
    e->calcularRadiacion(i);
    return series(*e);
  };
  auto e = excitacion(*r);
  ExcitacionTest::series(*e, 48);
  e->leerTexto(calido);
  e->fijarMeteorologia();
  e->calcularRadiacion(0);
  e->calcularRadiacion(1);
  e->calcularRadiacion(0);
  EXPECT_EQ(series(*e), sinFijar(calido, 0));
  e->leerTexto(frio);
  e->calcularRadiacion(0);
  EXPECT_EQ(series(*e), sinFijar(frio, 0));
  e->fijarMeteorologia();
  e->calcularRadiacion(1);
  EXPECT_EQ(series(*e), sinFijar(frio, 1));
  EXPECT_NE(sinFijar(frio, 1), sinFijar(calido, 1));
}

// A window's own devices reduce what it sees; its shaded direct takes the
// rest of the building only, and the unshaded direct nothing at all.
TEST_F(ExcitacionTest, WindowSeries) {
  auto ventana = muroSur();
  auto r = recinto({ventana.get()});
  for (bool sombras : {true, false}) {
    auto e = excitacion(*r, {0}, 0.5f, sombras);
    series(*e, 1);
    e->directaHorizontal[0] = 400.0f;
    e->difusaHorizontal[0] = 100.0f;
    e->cenitSol[0] = 50.0f;  // sun due south, 40 degrees up
    e->calcularRadiacion(0);
    EXPECT_TRUE(e->ventanaActual);
    // South wall: cos(theta) = sin(zenith) cos(azimuth) (Duffie and Beckman 1.6.3).
    const double Rb = std::sin(50 * kGrados) / std::cos(50 * kGrados);
    EXPECT_NEAR(e->directaSinSombra[0], 400 * Rb, 0.05);
    EXPECT_NEAR(e->directaSombreada[0], 400 * Rb, 0.05);
    EXPECT_NEAR(e->directa[0], sombras ? 200 * Rb : 400 * Rb, 0.05);
    EXPECT_NEAR(e->incidencia[0], 40.0, 1e-3);
    EXPECT_NEAR(e->factorCieloSuperficie, 0.5f * e->factorCieloRecinto, 1e-5);
    const float rho = valores->groundReflectance;
    const float Fw = e->factorCieloRecinto, FF = valores->ffSkyC;
    EXPECT_NEAR(e->difusaRecinto[0], 100 * Fw + 500 * (1 - Fw) * rho, 1e-3);
    EXPECT_NEAR(e->difusaCieloFijo[0], 100 * FF + 500 * (1 - FF) * rho, 1e-3);
  }
}

// The direct method keeps every surface's series; the current air series
// are the outdoor ones afterwards.
TEST_F(ExcitacionTest, DirectMethodTables) {
  auto techo = cubierta();
  auto muro = muroSur();
  auto r = recinto({techo.get(), muro.get()});
  auto e = excitacion(*r, {1});
  series(*e, 2);
  for (std::size_t k = 0; k < 2; ++k) {
    e->temperatura[k] = 5.0f + float(k);
    e->directaHorizontal[k] = 300.0f;
    e->difusaHorizontal[k] = 80.0f;
    e->cenitSol[k] = 45.0f;
  }
  e->calcularRadiacion(0);
  const std::vector<float> directaTecho = e->directa;
  e->calcularRadiacion(1);
  const std::vector<float> directaMuro = e->directa, sombreadaMuro = e->directaSombreada;

  e->ponMetodo("DIRECTO");
  e->calcularDirecto();
  ASSERT_EQ(e->tablas[Excitacion::kDirecta].size(), 2u);
  EXPECT_EQ(e->tablas[Excitacion::kDirecta][0], directaTecho);
  EXPECT_EQ(e->tablas[Excitacion::kDirecta][1], directaMuro);
  EXPECT_EQ(e->tablas[Excitacion::kSombreada][1], sombreadaMuro);
  EXPECT_TRUE(e->tablas[Excitacion::kSombreada][0].empty());  // the roof is no window
  EXPECT_EQ(e->temperaturaAire, e->temperatura);
}

// The approximate interior distribution sums each window group's own
// winter and summer irradiance: a south window in the sun and a north one
// in the shade send the south one's beam alone.
TEST_F(ExcitacionTest, ApproximateDistributionSumsEachWindowGroupAlone) {
  auto sur = muroSur();
  auto norte = area({{2, 4, 0}, {0, 4, 0}, {0, 4, 2}, {2, 4, 2}});
  ASSERT_GT(norte->normal.y, 0.0f);
  auto r = recinto({sur.get(), norte.get()});
  auto e = excitacion(*r, {0, 1});
  series(*e, 8760);
  for (std::size_t k = 0; k < 8760; ++k) {
    e->directaHorizontal[k] = 300.0f;
    e->difusaHorizontal[k] = 100.0f;
    e->cenitSol[k] = 50.0f;  // due south all year
  }
  e->calcularRadiacion(0);
  const double directaSur = e->directa[0];
  const int horasInvierno = 1897 + (8760 - 8494);  // hours 0-1896 and 8494-8759
  std::vector<float> areas(8, 12.0f), prop(2, 1.0f), refl(8, 0.3f), trans(8, 0.0f);
  areas[6] = 4.0f;
  areas[7] = 2.0f;
  const float orient[2] = {0.0f, 180.0f};
  const int ventanas[2] = {0, 1};
  std::vector<float> r0(8), r1(8);
  float* resultado[2] = {r0.data(), r1.data()};
  e->calcularRadiacionAproximada(0, 2, 0.0f, 0, resultado, areas.data(), prop.data(), orient,
                                 ventanas, refl.data(), trans.data());
  const Radiacion& rad = *e->radiacion;
  const double E0 = directaSur * horasInvierno * 0.001 * 4.0;
  // Slot 4 takes the rest of the south group's beam and the whole of the
  // north group's, which is none.
  EXPECT_NEAR(rad.directaInvierno[4], E0 * rad.fraccionResto[0], 1e-3 * E0);
  EXPECT_EQ(rad.fraccionResto[1], 1.0f);
  for (float v : r0) EXPECT_TRUE(std::isfinite(v));
}

// The Frondel mode on a lone roof: nothing to reflect, so the beam is the
// horizontal beam; the air is taken at 20 degrees C; a sun on the horizon
// gives no beam.
TEST_F(ExcitacionTest, FrondelModeOnALoneRoof) {
  periodo(0, 3);
  const std::string ruta = tmp.escribir("f.met", ficheroTexto(40, 0, 3, [](int L) {
    std::array<double, 14> c{};
    c[3] = 12;
    c[4] = -2;
    c[5] = 250;
    c[6] = 90;
    c[11] = L == 2 ? 30 : 0;   // azimuth
    c[12] = L == 0 ? 90 : L == 1 ? 40 : 90;  // line 2: sun on the horizon, azimuth not 0
    return c;
  }));
  auto techo = cubierta();
  auto r = recinto({techo.get()});
  Excitacion e(contexto, ruta, true);
  e.ponFabricaMalla([] { return std::make_unique<pruebas::MallaAbierta>(); });
  e.leerMeteorologia();
  e.ponRecinto(r.get(), {}, {}, {}, 0, 0);
  e.ponPrograma("FRONDEL");
  ASSERT_EQ(e.modoFrondel, 1);
  e.calcularRadiacion(0);
  EXPECT_EQ(e.directa[0], 0.0f);  // night
  EXPECT_NEAR(e.directa[1], 250.0f, 1e-3);
  EXPECT_EQ(e.directa[2], 0.0f);
  EXPECT_EQ(e.temperaturaAire[1], 20.0f);
  const float F = e.factoresFrondel[0];
  EXPECT_NEAR(e.difusa[1], 90.0f * F, 1e-3);
  EXPECT_FLOAT_EQ(e.temperaturaEntorno[1], (1 - F) * 20.0f - 2.0f * F);
}

// ---------------------------------------------------------------------------
// A whole year at Bilbao
// ---------------------------------------------------------------------------

// A horizontal roof and a south wall over the year of the installation's
// weather file, against the isotropic sky of Duffie and Beckman (eq.
// 2.15.1): beam I_b R_b with R_b = cos(theta)/cos(theta_z) (horizontal:
// cos(theta) = cos(theta_z); south wall: sin(theta_z) cos(gamma_s), eq.
// 1.6.3), diffuse I_d F + (I_b + I_d)(1 - F) rho_g.
TEST_F(ExcitacionTest, WholeYearAtBilbaoMatchesTheIsotropicSky) {
  periodo(0, 8760);
  registro->longitudReferencia = 15.0f;
  const std::string ruta = VATRO_SOURCE_DIR "/data/Meteorologia/Bilbao.met";
  auto techo = cubierta();
  auto muro = muroSur();
  auto r = recinto({techo.get(), muro.get()});
  Excitacion e(contexto, ruta, true);
  e.ponFabricaMalla([] { return std::make_unique<pruebas::MallaAbierta>(); });
  e.leerMeteorologia();
  e.ponRecinto(r.get(), {}, {}, {}, 0, 0);
  e.ponPrograma("DEMANDA");

  // The file's own sums of beam and diffuse on the horizontal, and of the
  // beam on the south wall from the file's sun angles.
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  double ficheroB = 0, ficheroD = 0, ficheroMuro = 0;
  std::size_t pos = 0;
  for (int linea = 0; (pos = texto.find('\n', pos)) != std::string::npos; ++linea) {
    const std::size_t fin = texto.find('\n', ++pos);
    if (linea < 1 || fin == std::string::npos) continue;
    double v[14];
    const char* c = texto.c_str() + pos;
    std::size_t usados = 0;
    for (double& x : v) {
      x = plataforma::leerDoubleC(c, &usados);
      c += usados;
    }
    ficheroB += v[5];
    ficheroD += v[6];
    const double z = v[12] * kGrados, g = v[11] * kGrados;
    if (90.0 - v[12] >= 2.0 && std::sin(z) * std::cos(g) > 0)
      ficheroMuro += v[5] * std::sin(z) * std::cos(g) / std::cos(z);
  }
  double B = 0, D = 0;
  for (int k = 0; k < 8760; ++k) {
    B += e.directaHorizontal[std::size_t(k)];
    D += e.difusaHorizontal[std::size_t(k)];
  }
  // Moving the hours to clock time keeps the year's energy.
  EXPECT_NEAR(B / ficheroB, 1.0, 0.01);
  EXPECT_NEAR(D / ficheroD, 1.0, 0.01);

  const float rho = valores->groundReflectance;
  struct Caso {
    int i;
    double Fisotropo;  // (1 + cos tilt) / 2
    double tolF;       // the grid's estimate of it
    double tolDirecta; // the sunlit fraction interpolated between 36-degree samples
  };
  // The wall's map drops from 1 to 0 between the azimuth samples at 72 and
  // 108 degrees, so grazing sun on it counts only in part.
  for (const Caso s : {Caso{0, 1.0, 0.006, 1e-4}, Caso{1, 0.5, 0.006, 0.01}}) {
    e.calcularRadiacion(s.i);
    const double F = e.factorCieloSuperficie;
    EXPECT_NEAR(F, s.Fisotropo, s.tolF) << s.i;
    double motorDir = 0, motorDif = 0, manoDir = 0, manoDif = 0;
    for (int k = 0; k < 8760; ++k) {
      const auto K = std::size_t(k);
      const double Ib = e.directaHorizontal[K], Id = e.difusaHorizontal[K];
      const double z = e.cenitSol[K] * kGrados, g = e.azimutSol[K] * kGrados;
      const double cosTheta = s.i == 0 ? std::cos(z) : std::sin(z) * std::cos(g);
      if (90.0 - e.cenitSol[K] >= 2.0 && cosTheta > 0) manoDir += Ib * cosTheta / std::cos(z);
      manoDif += Id * F + (Ib + Id) * (1 - F) * rho;
      motorDir += e.directa[K];
      motorDif += e.difusa[K];
    }
    EXPECT_NEAR(motorDir / manoDir, 1.0, s.tolDirecta) << s.i;
    EXPECT_NEAR(motorDif / manoDif, 1.0, 1e-4) << s.i;
    if (s.i == 0) EXPECT_NEAR(motorDir / ficheroB, 1.0, 0.01);
    else EXPECT_NEAR(motorDir / ficheroMuro, 1.0, 0.015);
  }
}
