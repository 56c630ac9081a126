// Interior solar distribution: the approximate box model, the ray-traced
// set-up and its hourly shares, and the result files of a run.
#include "engine/solar/Radiacion.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Directorios.h"
#include "engine/solar/Excitacion.h"
#include "engine/input/Global2.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/PropRadVariables.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "engine/solar/RecintosEdificio.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/climate/possol.h"
#include "tests/engine/MallaAbierta.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using namespace motor;

namespace {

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

// ---------------------------------------------------------------------------
// Approximate distribution
// ---------------------------------------------------------------------------

// Slot arrays of a room with n window groups (and an extra surface).
struct Caja {
  int n;
  float extra = 0.0f;
  std::vector<float> areas, proporciones, orientaciones, reflectancias, transmitancias;
  std::vector<std::array<float, 4>> filas;
  std::vector<float> r0, r1;
  float* resultado[2] = {nullptr, nullptr};

  explicit Caja(int grupos, float fraccionExtra = 0.0f) : n(grupos), extra(fraccionExtra) {
    const std::size_t M = std::size_t(n + 6 + (extra > 0 ? 1 : 0));
    areas.assign(M, 12.0f);
    areas[4] = areas[5] = 16.0f;  // floor and ceiling of a 4 x 4 x 3 room
    reflectancias.assign(M, 0.0f);
    transmitancias.assign(M, 0.0f);
    proporciones.assign(std::size_t(n), 1.0f);
    orientaciones.resize(std::size_t(n));
    filas.assign(std::size_t(n), {0, 0, 0, 0});
    r0.assign(M, -1.0f);
    r1.assign(M, -1.0f);
    resultado[0] = r0.data();
    resultado[1] = r1.data();
  }
  void calcular(Radiacion& r) {
    r.calcularAproximada(resultado, filas.data(), areas.data(), proporciones.data(),
                         orientaciones.data(), reflectancias.data(), transmitancias.data(), 0, n,
                         extra);
  }
  float suma() const { return std::accumulate(r0.begin(), r0.end(), 0.0f); }
};

class Aproximada : public pruebas::ConRegistro {
 protected:
  int posiciones = 0;
  Radiacion r{0, 0, 1, posiciones, 40.0f};
};

// The correlations for the beam of one window group: row 0 at azimuth 0 (at
// x = 1 and S = 10 only c1 is left), zero at 180, and a worked value at 90.
TEST_F(Aproximada, BeamFractionsOfTheCorrelations) {
  struct Caso {
    float azimut, x, S, opuesta, l270, l90, resto;
  };
  const Caso casos[] = {
      {0, 1, 10, 0.1337f, 0.1642f, 0.1642f, 1 - 0.1337f - 2 * 0.1642f},
      {180, 1.5f, 30, 0, 0, 0, 1},
      // (0.3018 ln 2 + 0.3172)(1 - 10 (0.0452 * 4 - 0.3627 * 2 + 1.2242) / 20) and the
      // 270 row of the side table for the side at +90.
      {90, 2, 20, 0.347522f, 0, 0.266140f, 1 - 0.347522f - 0.266140f},
      // Fractions above 1 are kept at 1 and leave nothing for slot 4.
      {0, 20.0855f, 10, 1, 0, 0.0f, 0},
  };
  for (const Caso& c : casos) {
    const float orient[1] = {c.azimut}, prop[1] = {c.x};
    r.calcularFraccionesDirectas(1, orient, nullptr, prop, 0, c.S);
    EXPECT_NEAR(r.fraccionOpuesta[0], c.opuesta, 1e-5) << c.azimut;
    EXPECT_NEAR(r.fraccionLateral270[0], c.l270, 1e-5) << c.azimut;
    EXPECT_NEAR(r.fraccionLateral90[0], c.l90, 1e-5) << c.azimut;
    EXPECT_NEAR(r.fraccionResto[0], c.resto, 1e-5) << c.azimut;
  }
}

// A black box room with one window: the whole beam is absorbed and shared
// by the walls it reaches and the floor group; the window's own wall, the
// window and the ceiling group get none.
TEST_F(Aproximada, BlackRoomAbsorbsTheWholeBeam) {
  Caja c(1);
  c.orientaciones[0] = 0;
  c.areas[6] = 4.0f;  // window, part of wall 0's 12 m2
  c.transmitancias[6] = 0.8f;
  c.filas[0] = {100.0f, 0, 0, 0};
  c.calcular(r);
  EXPECT_NEAR(c.suma(), 1.0f, 1e-5);
  EXPECT_EQ(c.r0[0], 0.0f);
  EXPECT_EQ(c.r0[6], 0.0f);
  EXPECT_EQ(c.r0[5], 0.0f);
  EXPECT_NEAR(c.r0[4], r.fraccionResto[0], 1e-5);
  EXPECT_NEAR(c.r0[2], r.fraccionOpuesta[0], 1e-5);
  for (float v : c.r1) EXPECT_EQ(v, 0.0f);
  EXPECT_FLOAT_EQ(c.areas[0], 8.0f);  // net of the window
}

// With reflecting walls the light is shared further: the ceiling group
// absorbs only what the others reflect, what leaves through the glass is
// lost, and the extra surface takes its share of slot 4.
TEST_F(Aproximada, ReflectionsAndTheExtraSurface) {
  Caja c(2, 0.25f);
  c.orientaciones = {0, 90};
  c.areas[6] = 4.0f;
  c.areas[7] = 2.0f;
  c.areas[8] = 3.0f;  // extra surface
  c.transmitancias[6] = c.transmitancias[7] = 0.8f;
  for (std::size_t s = 0; s < 6; ++s) c.reflectancias[s] = 0.5f;
  c.reflectancias[8] = 0.1f;
  c.filas[0] = {100.0f, 0, 40.0f, 0};
  c.filas[1] = {30.0f, 0, 20.0f, 0};
  c.calcular(r);
  EXPECT_GT(c.r0[5], 0.0f);
  EXPECT_GT(c.r0[8], 0.0f);
  EXPECT_LT(c.suma(), 1.0f);
  EXPECT_GT(c.suma(), 0.5f);
  EXPECT_FLOAT_EQ(c.areas[4], 13.0f);
  EXPECT_FLOAT_EQ(c.areas[3], 10.0f);  // wall at 90 without its 2 m2 window
  EXPECT_FLOAT_EQ(r.directaInvierno[8], 0.25f * (r.directaInvierno[4] / 0.75f));
  EXPECT_EQ(r.difusaInvierno[5], 0.0f);
}

// Without any winter sun through the windows the shares are those of an
// equal diffuse gain through each window group (no division by zero).
TEST_F(Aproximada, NoWinterSunStillGivesShares) {
  Caja c(1);
  c.orientaciones[0] = 180;
  c.areas[6] = 4.0f;
  c.calcular(r);
  for (float v : c.r0) EXPECT_TRUE(std::isfinite(v));
  EXPECT_GT(c.suma(), 0.0f);
  EXPECT_LE(c.suma(), 1.0f + 1e-5f);
}

// ---------------------------------------------------------------------------
// Traced distribution
// ---------------------------------------------------------------------------

class Trazada : public pruebas::ConRegistro {
 protected:
  Trazada() {
    tmp.escribir("config.ini", "LIB = \"lib/\"\r\n");
    tmp.escribir("lib/default.bulb", "4\r\n0 0\r\n30 0.3333333\r\n60 0.6666667\r\n90 1\r\n");
    carpetas = std::make_unique<Directorios>(tmp.ruta());
    contexto.directorios = carpetas.get();
  }
  ~Trazada() override { contexto.defectos = nullptr; }

  // Properties attached to a surface (owned by the test).
  PropRadVariables& propiedades(PoliArea& a, int puntos, float tau, float rho) {
    props.push_back(std::make_unique<PropRadVariables>(contexto, puntos, "default.bulb", "default.bulb", tau, rho));
    a.propiedades = props.back().get();
    props.back()->superficie = &a;
    return *props.back();
  }
  static std::unique_ptr<Recinto> recinto(std::vector<PoliArea*> s) {
    auto r = std::make_unique<Recinto>(int(s.size()));
    r->superficies.assign(s.begin(), s.end());
    return r;
  }

  pruebas::CarpetaTemporal tmp;
  std::unique_ptr<Directorios> carpetas;
  std::vector<std::unique_ptr<PropRadVariables>> props;
};

// Seven days from 21 June to 21 December whose noon altitudes split the
// range into sixths; 49 positions become 7 a day.
TEST_F(Trazada, RepresentativeDays) {
  int posiciones = 50;
  Radiacion r(13, 5, 7, posiciones, 43.3f);
  EXPECT_EQ(posiciones, 49);
  EXPECT_EQ(r.diasRepresentativos[6], 171);
  EXPECT_EQ(r.diasRepresentativos[0], 354);
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(r.fracciones[std::size_t(k)], k / 6.0, 0.02) << k;
    if (k) {
      EXPECT_GT(r.diasRepresentativos[std::size_t(k - 1)], r.diasRepresentativos[std::size_t(k)]);
    }
  }
  // Every position lies in daylight.
  for (const Vector3& d : r.direccionesSol) EXPECT_GT(d.z, 0.0f);
}

// A floor under a large pane of transmittance 0.8 gets 0.8 of the
// horizontal beam at every sun position and sees 0.8 of the sky; a
// surface facing down from the same height gets no beam at all.
TEST_F(Trazada, FloorUnderAPane) {
  auto suelo = area({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  auto vidrio = area({{-200, -200, 1}, {-200, 200, 1}, {200, 200, 1}, {200, -200, 1}});
  auto techo = area({{0, 0, 0.5f}, {0, 1, 0.5f}, {1, 1, 0.5f}, {1, 0, 0.5f}});
  ASSERT_LT(vidrio->normal.z, 0.0f);
  ASSERT_LT(techo->normal.z, 0.0f);
  auto& ps = propiedades(*suelo, 4, 0.0f, 0.0f);
  auto& pt = propiedades(*techo, 4, 0.0f, 0.0f);
  propiedades(*vidrio, 1, 0.8f, 0.0f);
  auto lista = recinto({vidrio.get()});
  int posiciones = 49;
  Radiacion r(13, 5, 7, posiciones, 43.3f);
  for (int i = 0; i < 13; ++i) {  // directions over the upper hemisphere
    r.elevaciones1[std::size_t(i)] = i == 0 ? 90.0f : i < 7 ? 60.0f : 30.0f;
    r.azimutes1[std::size_t(i)] = float((i % 6) * 60);
  }
  r.calcularSuperficie(suelo.get(), lista.get(), nullptr, nullptr, 2);
  r.calcularSuperficie(techo.get(), lista.get(), nullptr, nullptr, 2);
  std::vector<float> sd(49), sr(49);
  float vista, vistaR, libre;
  ps.dameResultados(vista, sd.data(), vistaR, sr.data(), libre);
  for (float v : sd) EXPECT_NEAR(v, 0.8f, 1e-5);
  EXPECT_NEAR(vista, 0.8f, 1e-5);
  EXPECT_EQ(libre, 0.0f);
  pt.dameResultados(vista, sd.data(), vistaR, sr.data(), libre);
  for (float v : sd) EXPECT_EQ(v, 0.0f);
  // The hourly values: night gives no beam but the sky values stay.
  float RD, RR, Rd, Rrd, L;
  r.interpolarHora(suelo.get(), 1, 15, 2.5f, 500, 100, RD, RR, Rd, Rrd, L);
  EXPECT_EQ(RD, 0.0f);
  EXPECT_NEAR(Rd, 80.0f, 1e-3);
  r.interpolarHora(suelo.get(), 3, 21, 12.5f, 500, 100, RD, RR, Rd, Rrd, L);
  EXPECT_NEAR(RD, 400.0f, 0.01);
}

// A 4 x 4 x 3 room whose south face is all glass (transmittance 0.8) and
// whose other faces are black: at every sun position the beam absorbed by
// the room, sum of A_j times the surface's ratio to the horizontal beam,
// equals what the glass lets in, 0.8 A_w cos(theta) / cos(theta_z).
struct Habitacion {
  std::unique_ptr<PoliArea> suelo = area({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  std::unique_ptr<PoliArea> techo = area({{0, 0, 3}, {0, 4, 3}, {4, 4, 3}, {4, 0, 3}});
  std::unique_ptr<PoliArea> vidrio = area({{0, 0, 0}, {0, 0, 3}, {4, 0, 3}, {4, 0, 0}});
  std::unique_ptr<PoliArea> norte = area({{0, 4, 0}, {4, 4, 0}, {4, 4, 3}, {0, 4, 3}});
  std::unique_ptr<PoliArea> oeste = area({{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}});
  std::unique_ptr<PoliArea> este = area({{4, 0, 0}, {4, 0, 3}, {4, 4, 3}, {4, 4, 0}});
  std::vector<PoliArea*> caras() const {
    return {suelo.get(), techo.get(), vidrio.get(), norte.get(), oeste.get(), este.get()};
  }
};

TEST_F(Trazada, BoxRoomAbsorbsWhatTheGlassLetsIn) {
  Habitacion h;
  for (PoliArea* c : h.caras())
    propiedades(*c, 400, c == h.vidrio.get() ? 0.8f : 0.0f, 0.0f);
  auto zona = recinto(h.caras());
  int posiciones = 49;
  Radiacion r(13, 5, 7, posiciones, 43.3f);
  for (PoliArea* c : h.caras()) r.calcularSuperficie(c, zona.get(), nullptr, nullptr, 2);
  for (int k = 0; k < 49; ++k) {
    const Vector3& s = r.direccionesSol[std::size_t(k)];
    const double entra = s.y < 0 ? 0.8 * 12.0 * -s.y / s.z : 0.0;
    double absorbe = 0.0;
    for (PoliArea* c : h.caras()) {
      if (c == h.vidrio.get()) continue;
      std::vector<float> sd(49), sr(49);
      float v, vr, l;
      c->propiedades->dameResultados(v, sd.data(), vr, sr.data(), l);
      absorbe += c->dameArea() * sd[std::size_t(k)];
    }
    EXPECT_NEAR(absorbe, entra, 0.04 * 12.0 + 0.03 * entra) << "position " << k;
  }
}

// The zone's calculated distribution through the excitation: shares of the
// zone's surfaces that add up to 1 in each season, and "radDirecta.sal"
// written once per run (the zones of one run add to it).
class Edificio1 : public RecintosEdificio {
 public:
  explicit Edificio1(Recinto* z) : zona(z) {}
  Recinto* dameRecintoExterior() override { return &vacio; }
  Recinto* dameRecintoVirtual() override { return &vacio; }
  Recinto* dameRecintoSombras() override { return &vacio; }
  Recinto* dameRecintoZona(int) override { return zona; }
  Recinto* dameRecintoSuperficie(int) override { return &vacio; }
  int dameZonaRadiacion() override { return 0; }
  int dameMarcaVirtual(int) override { return 1; }
  int dameNumeroVirtuales() override { return 0; }
  Recinto vacio{0};
  Recinto* zona;
};

TEST_F(Trazada, ZoneSharesAndTheResultFile) {
  ValoresPorDefecto valores(VATRO_SOURCE_DIR "/data/Libreria/defectos.inp");
  contexto.defectos = &valores;
  Habitacion h;
  for (PoliArea* c : h.caras())
    propiedades(*c, 4, c == h.vidrio.get() ? 0.8f : 0.0f, c == h.vidrio.get() ? 0.0f : 0.3f);
  auto zona = recinto(h.caras());
  Edificio1 edificio(zona.get());

  const auto ejecutar = [&](int zonas) {
    Excitacion e(contexto, "x.met", true);
    e.numeroHoras = 8760;
    e.directaHorizontal.assign(8760, 400.0f);
    e.difusaHorizontal.assign(8760, 100.0f);
    e.latitud = 43.3f;
    e.ponEdificio(&edificio);
    std::vector<float> invierno(6), verano(6);
    float* salida[2] = {invierno.data(), verano.data()};
    for (int z = 0; z < zonas; ++z) {
      int posiciones = 49;
      e.crearRadiacion(43.3f, 13, 5, 7, &posiciones);
      e.prepararRadiacionInterior(0, 1, 2, 0);
      e.calcularRadiacionInterior(0, 1, salida);
      e.liberarRadiacion();
    }
    return std::array<std::vector<float>, 2>{invierno, verano};
  };
  const auto lineas = [&] {
    const std::string t = tmp.leer("radDirecta.sal");
    return std::count(t.begin(), t.end(), '\n');
  };
  const auto [invierno, verano] = ejecutar(2);
  const auto dosZonas = lineas();
  ejecutar(1);
  const auto unaZona = lineas();

  EXPECT_NEAR(std::accumulate(invierno.begin(), invierno.end(), 0.0f), 1.0f, 1e-5);
  EXPECT_NEAR(std::accumulate(verano.begin(), verano.end(), 0.0f), 1.0f, 1e-5);
  // The floor takes more than the ceiling, which no beam reaches; east and
  // west mirror each other about noon.
  EXPECT_GT(invierno[0], 2 * invierno[1]);
  EXPECT_GT(verano[0], 2 * verano[1]);
  EXPECT_NEAR(invierno[4], invierno[5], 0.05f * invierno[4]);
  // Per surface: its cell centres, the header and 8760 hourly rows.
  const long porZona = 6 * (4 + 1 + 8760);
  EXPECT_EQ(unaZona, porZona);
  EXPECT_EQ(dosZonas, 2 * porZona);
}

} // namespace
