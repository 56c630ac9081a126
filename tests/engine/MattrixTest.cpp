// Sky-direction grids of surfaces and the nearest-hit searches of
// enclosures.
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/solar/ArbolRecinto.h"
#include "engine/solar/Mattrix.h"
#include "engine/geometry/PoliArea.h"
#include "engine/geometry/Rayo.h"
#include "engine/solar/Recinto.h"
#include "engine/solar/SombraVentana.h"
#include "tests/engine/Parada.h"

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

// An enclosure over the given surfaces.
std::unique_ptr<Recinto> recinto(std::initializer_list<PoliArea*> s) {
  auto r = std::make_unique<Recinto>(int(s.size()));
  r->superficies.assign(s.begin(), s.end());
  return r;
}

class Rejilla : public pruebas::ConRegistro {};

// A street of box-like buildings: walls, roofs, shades, a tilted panel, one
// surface whose frame was never set up.
std::vector<std::unique_ptr<PoliArea>> calle() {
  std::vector<std::unique_ptr<PoliArea>> s;
  for (int i = 0; i < 12; ++i) {
    const float x0 = 6.0f * i, x1 = x0 + 5.0f, h = 3.0f + float(i % 3);
    s.push_back(area({{x0, 0, 0}, {x1, 0, 0}, {x1, 0, h}, {x0, 0, h}}));       // south, facing -y
    s.push_back(area({{x0, 6, 0}, {x0, 6, h}, {x1, 6, h}, {x1, 6, 0}}));       // north
    s.push_back(area({{x0, 0, h}, {x1, 0, h}, {x1, 6, h}, {x0, 6, h}}));       // roof
    s.push_back(area({{x0, -0.8f, 2.5f}, {x1, -0.8f, 2.5f}, {x1, 0, 2.5f}, {x0, 0, 2.5f}}));  // overhang
  }
  s.push_back(area({{0, -20, 0}, {70, -20, 0}, {70, -20, 12}, {0, -20, 12}}));  // building across the street
  s.push_back(area({{10, -10, 1}, {14, -10, 1}, {14, -12, 4}, {10, -12, 4}}));  // tilted panel
  s.push_back(std::make_unique<PoliArea>(1));                                  // never set up
  return s;
}

// Directions every 15 degrees of azimuth at altitudes -5 to 85 degrees.
std::vector<Vector3> direccionesMundo() {
  std::vector<Vector3> v;
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 24; ++b) {
      const double beta = (a * 10.0 - 5.0) * kGrados, phi = b * 15.0 * kGrados;
      v.emplace_back(float(std::cos(beta) * std::cos(phi)), float(std::cos(beta) * std::sin(phi)),
                     float(std::sin(beta)));
    }
  return v;
}

// The enclosure of all the surfaces given (kept in `guardado`).
Recinto* recintoDe(const std::vector<std::unique_ptr<PoliArea>>& s, std::unique_ptr<Recinto>& guardado) {
  guardado = std::make_unique<Recinto>(int(s.size()));
  for (std::size_t i = 0; i < s.size(); ++i) guardado->superficies[i] = s[i].get();
  return guardado.get();
}

// The free rays the tree counts for each direction against its answers ray
// by ray; adds the free and the blocked rays seen.
void libresComoRayoARayo(const ArbolRecinto& arbol, const std::vector<Point3>& puntos,
                         const std::vector<Vector3>& direcciones, int& libresVistos, int& ocupados) {
  std::vector<int> libres;
  arbol.libresPorDireccion(puntos, direcciones, libres);
  ASSERT_EQ(libres.size(), direcciones.size());
  for (std::size_t d = 0; d < direcciones.size(); ++d) {
    int esperado = 0;
    for (const Point3& p : puntos) esperado += !arbol.algunImpacto(Rayo(p, direcciones[d]));
    ASSERT_EQ(libres[d], esperado) << d << " from " << puntos[0].x << " " << puntos[0].y << " " << puntos[0].z;
    libresVistos += esperado;
    ocupados += int(puntos.size()) - esperado;
  }
}

} // namespace

// A 2 x 2 floor with walls 1 m high facing inwards, open at the top: from the
// floor's centre a ray escapes when its altitude clears the wall it points
// at, tan(beta) > 1 / distance to that wall.
TEST_F(Rejilla, OpenBoxSeesTheSkyAboveItsWalls) {
  auto suelo = area({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  auto sur = area({{0, 0, 0}, {0, 0, 1}, {2, 0, 1}, {2, 0, 0}});
  auto norte = area({{0, 2, 0}, {2, 2, 0}, {2, 2, 1}, {0, 2, 1}});
  auto oeste = area({{0, 0, 0}, {0, 2, 0}, {0, 2, 1}, {0, 0, 1}});
  auto este = area({{2, 0, 0}, {2, 0, 1}, {2, 2, 1}, {2, 2, 0}});
  auto tapa = area({{0, 0, 1}, {0, 2, 1}, {2, 2, 1}, {2, 0, 1}});
  // The walls face the room.
  ASSERT_GT(sur->normal.y, 0.0f);
  ASSERT_LT(norte->normal.y, 0.0f);
  ASSERT_GT(oeste->normal.x, 0.0f);
  ASSERT_LT(este->normal.x, 0.0f);
  auto abierta = recinto({suelo.get(), sur.get(), norte.get(), oeste.get(), este.get()});

  Mattrix m;
  m.ponRecinto(abierta.get());
  m.preparar(7, 9, 0, 1);  // altitudes every 15 degrees, azimuths every 45
  ASSERT_EQ(m.rejilla.size(), 63u);
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 9; ++b) {
      const double beta = a * 15.0;
      // Along the axes the wall is 1 m away, along the diagonals sqrt(2).
      const double dist = b % 2 == 0 ? 1.0 : std::sqrt(2.0);
      const double limite = std::atan(1.0 / dist) / kGrados;
      if (std::fabs(beta - limite) < 1.0) continue;  // grazing an edge
      EXPECT_EQ(m.rejilla[std::size_t(a * 9 + b)], beta > limite ? 1.0f : 0.0f) << a << " " << b;
    }
  // From the whole floor some low rays escape over the nearer walls.
  m.preparar(7, 9, 0, 4);
  EXPECT_GT(m.rejilla[2 * 9 + 0], 0.0f);
  EXPECT_LT(m.rejilla[2 * 9 + 0], 1.0f);

  // With its lid on, the box sees nothing.
  auto cerrada = recinto({suelo.get(), sur.get(), norte.get(), oeste.get(), este.get(), tapa.get()});
  m.ponRecinto(cerrada.get());
  m.preparar(7, 9, 0, 3);
  for (float g : m.rejilla) EXPECT_EQ(g, 0.0f);
}

// The isotropic-sky view factor of an unobstructed plane tilted by s from
// the horizontal is (1 + cos s) / 2 (Liu and Jordan; Duffie and Beckman
// section 2.16): the cosine-weighted integral of the world map over the sky.
TEST_F(Rejilla, UnobstructedTiltedPlaneSeesTheIsotropicSkyFactor) {
  for (double s : {0.0, 30.0, 60.0, 90.0}) {
    const float c = float(std::cos(s * kGrados)), z = float(std::sin(s * kGrados));
    // A 1 m square rising towards the north by s, facing south and up.
    auto plano = area({{0, 0, 0}, {1, 0, 0}, {1, c, z}, {0, c, z}});
    auto r = recinto({plano.get()});
    Mattrix m;
    m.ponRecinto(r.get());
    m.preparar(19, 37, 0, 2);
    const int nAz = 145, nAlt = 91;
    std::vector<float> mapa;
    m.calcularMapa(mapa, nAz, nAlt, 0);
    ASSERT_EQ(mapa.size(), std::size_t(nAz * nAlt));
    Vector3 n;
    plano->dameNormal(n);
    const double dA = 360.0 / (nAz - 1) * kGrados, dh = 90.0 / (nAlt - 1) * kGrados;
    double suma = 0.0;
    for (int i = 0; i + 1 < nAz; ++i)
      for (int j = 0; j < nAlt; ++j) {
        const double A = i * dA, h = j * dh;
        const double peso = (j == 0 || j == nAlt - 1) ? 0.5 : 1.0;  // trapezoid in altitude
        const double cosInc = std::max(0.0, -std::cos(h) * std::sin(A) * n.x -
                                                std::cos(h) * std::cos(A) * n.y + std::sin(h) * n.z);
        suma += peso * mapa[std::size_t(i * nAlt + j)] * cosInc * std::cos(h) * dA * dh;
      }
    EXPECT_NEAR(suma / 3.14159265358979323846, (1.0 + std::cos(s * kGrados)) / 2.0, 0.01) << s;

    // The axis maps weigh the same visibility by |e . n|.
    std::array<std::vector<float>, 3> ejes;
    m.calcularMapasEjes(ejes, nAz, nAlt, 0);
    for (std::size_t k = 0; k < mapa.size(); k += 97) {
      EXPECT_NEAR(ejes[1][k], std::fabs(n.y) * mapa[k], 1e-6);
      EXPECT_NEAR(ejes[2][k], std::fabs(n.z) * mapa[k], 1e-6);
    }
  }
}

TEST_F(Rejilla, VisibilityOfWorldDirections) {
  auto suelo = area({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  auto r = recinto({suelo.get()});
  Mattrix m;
  m.ponRecinto(r.get());
  m.preparar(5, 9, 0, 1);
  for (std::size_t k = 0; k < m.rejilla.size(); ++k) m.rejilla[k] = float(k) / 100.0f;

  // Straight up lies along the normal: local azimuth 90 degrees, and the
  // top row's value at that node.
  EXPECT_FLOAT_EQ(m.dameVisibilidad(0.0f, 90.0f, 0), m.rejilla[4 * 9 + 2]);
  // Below the horizon of an upward plane: nothing.
  EXPECT_EQ(m.dameVisibilidad(0.0f, -10.0f, 0), 0.0f);
  // In between: bilinear in the local altitude and azimuth.  World azimuth
  // 180 (north, +y) is local azimuth 90 here; altitude 30 lies 1/3 of the way
  // from the 22.5 node to the 45 one.
  const float g10 = m.rejilla[1 * 9 + 1], g11 = m.rejilla[1 * 9 + 2];
  const float g20 = m.rejilla[2 * 9 + 1], g21 = m.rejilla[2 * 9 + 2];
  const double t = (30.0 - 22.5) / 22.5;
  const double esperado = (g10 + t * (g20 - g10)) + 1.0 * ((g11 + t * (g21 - g11)) - (g10 + t * (g20 - g10)));
  EXPECT_NEAR(m.dameVisibilidad(180.0f, 30.0f, 0), esperado, 1e-5);
  // In the plane itself: the lowest cell.
  EXPECT_NEAR(m.dameVisibilidad(180.0f, 0.0f, 0), m.rejilla[0 * 9 + 2], 1e-5);
}

TEST_F(Rejilla, SurfaceWithoutCellCentresInside) {
  // A sliver reaching far behind its first point: every cell centre of the
  // division lies outside it.
  auto astilla = area({{0, 0, 0}, {1, 0, 0}, {-10, 1, 0}});
  auto r = recinto({astilla.get()});
  Mattrix m;
  m.ponRecinto(r.get());
  m.preparar(4, 5, 0, 1);
  EXPECT_EQ(m.numeroPuntos, 0);
  for (float g : m.rejilla) EXPECT_EQ(g, 1.0f);
  m.prepararFrondel(4, 5, 0);
  EXPECT_EQ(m.numeroPuntos, 0);
  for (float g : m.rejilla) EXPECT_EQ(g, 0.0f);
}

// A south window 2 m x 1.5 m: its grid takes the clipped fraction of each
// direction that every point sees.
TEST_F(Rejilla, WindowDevicesShadeTheGridFromTheirOwnSide) {
  auto ventana = area({{0, 0, 0}, {2, 0, 0}, {2, 0, 1.5f}, {0, 0, 1.5f}});
  ASSERT_FLOAT_EQ(ventana->normal.y, -1.0f);
  auto r = recinto({ventana.get()});
  Mattrix m;
  m.ponRecinto(r.get());

  // A left (west) fin 0.8 m deep, 0.1 m from the window, far above and below.
  std::array<float, 16> registro{};
  registro[0] = 2.0f;
  registro[1] = 1.5f;
  registro[7] = 0.1f;     // LEFT-FIN-A
  registro[8] = -500.0f;  // LEFT-FIN-B: its top 500 m above the window top
  registro[9] = 0.8f;     // LEFT-FIN-D
  registro[10] = 1001.5f; // LEFT-FIN-H
  m.preparar(7, 13, 0, 1);
  std::vector<Vector3> direcciones;
  for (int a = 0; a < 7; ++a)
    for (int b = 0; b < 13; ++b) {
      const double beta = (a == 0 ? 0.01 * 15.0 : a * 15.0) * kGrados, phi = b * 30.0 * kGrados;
      Vector3 d;
      ventana->aGlobal(d, Vector3(float(std::cos(beta) * std::cos(phi)),
                                  float(std::cos(beta) * std::sin(phi)), float(std::sin(beta))));
      direcciones.push_back(d);
    }
  float salida = -1.0f;
  m.aplicarRetranqueo(salida, 0, registro);
  EXPECT_EQ(salida, m.rejilla[0]);
  int sombreadas = 0;
  for (std::size_t k = 0; k < direcciones.size(); ++k) {
    const Vector3& d = direcciones[k];
    const double z = -d.y;  // along the normal
    if (z < 0.05) continue;
    // Seen from outside the window's right is east (+x): a sun in the west
    // (d.x < 0) lets the west fin shade a strip P tan(gamma) - gap wide.
    double fraccion = 1.0;
    if (d.x < 0) fraccion = 1.0 - std::clamp(0.8 * -d.x / z - 0.1 - 0.001, 0.0, 2.0) / 2.0;
    if (fraccion < 1.0) ++sombreadas;
    EXPECT_NEAR(m.rejilla[k], fraccion, 1e-4) << k;
  }
  EXPECT_GT(sombreadas, 5);

  // The same window again, with the fin and then with a deeper one: the
  // fractions asked before are not handed to other devices.
  const std::vector<float> primera = m.rejilla;
  m.preparar(7, 13, 0, 1);
  m.aplicarRetranqueo(salida, 0, registro);
  EXPECT_EQ(m.rejilla, primera);
  registro[9] = 1.6f;
  m.preparar(7, 13, 0, 1);
  m.aplicarRetranqueo(salida, 0, registro);
  int masSombra = 0;
  for (std::size_t k = 0; k < primera.size(); ++k) {
    EXPECT_LE(m.rejilla[k], primera[k]) << k;
    masSombra += m.rejilla[k] < primera[k];
  }
  EXPECT_GT(masSombra, 5);
}

TEST_F(Rejilla, NearestHitAndTheTwoLevelSearch) {
  // Squares facing down at heights 2, 2 (a copy) and 1.995, and a ray up.
  auto a = area({{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}});
  auto copia = area({{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}});
  auto cerca = area({{0, 0, 1.995f}, {0, 1, 1.995f}, {1, 1, 1.995f}, {1, 0, 1.995f}});
  auto lejos = area({{0, 0, 1.5f}, {0, 1, 1.5f}, {1, 1, 1.5f}, {1, 0, 1.5f}});
  const Rayo rayo(Point3(0.5f, 0.5f, 0.0f), Vector3(0, 0, 1));

  // On equal distances the first surface stays.
  auto r = recinto({nullptr, a.get(), copia.get()});
  int i = -1;
  Point3 p;
  ASSERT_TRUE(r->trazarRayo(rayo, p, i));
  EXPECT_EQ(i, 1);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
  EXPECT_TRUE(r->rayoMasCercano(rayo, i));
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(r->trazarRayo(Rayo(Point3(0.5f, 0.5f, 0.0f), Vector3(0, 0, -1)), p, i));

  // Sub-enclosures first; an own surface must be more than 0.01 nearer.
  auto grupo = recinto({a.get()});
  auto propio = recinto({cerca.get()});
  propio->grupos = {grupo.get()};
  propio->numeroGrupos = 1;
  int g = -1;
  ASSERT_TRUE(propio->trazarRayoNiveles(rayo, p, i, g));
  EXPECT_EQ(g, 0);
  EXPECT_EQ(i, 0);
  propio->superficies[0] = lejos.get();
  ASSERT_TRUE(propio->trazarRayoNiveles(rayo, p, i, g));
  EXPECT_EQ(g, Recinto::kPropia);
  EXPECT_FLOAT_EQ(p.z, 1.5f);
}

// The box tree answers "hit or not" exactly as the enclosure's own search, on
// a street of box-like buildings (walls, roofs, shades, a tilted panel, one
// surface whose frame was never set up) seen from points on them and around
// them along many directions, rays that graze edges among them.
TEST_F(Rejilla, BoxTreeAnswersAsTheFullSearch) {
  const std::vector<std::unique_ptr<PoliArea>> s = calle();
  std::unique_ptr<Recinto> recintoCalle;
  Recinto& r = *recintoDe(s, recintoCalle);
  const ArbolRecinto arbol(r);

  std::vector<Point3> origenes;
  for (int i = 0; i < 12; ++i)
    for (float z : {0.5f, 2.5f, 3.0f}) {
      origenes.emplace_back(6.0f * i + 2.5f, -0.01f, z);
      origenes.emplace_back(6.0f * i, -3.0f, z);  // in line with the walls' edges
    }
  origenes.emplace_back(30.0f, -19.99f, 6.0f);
  const std::vector<Vector3> direcciones = direccionesMundo();
  int impactos = 0, pruebas = 0;
  for (const Point3& o : origenes)
    for (std::size_t k = 0; k < direcciones.size(); ++k) {
      const Rayo rayo(o, direcciones[k]);
      Point3 p;
      int i = 0;
      const bool esperado = r.trazarRayo(rayo, p, i);
      ASSERT_EQ(arbol.algunImpacto(rayo), esperado) << o.x << " " << o.y << " " << o.z << " " << k / 24 << " " << k % 24;
      impactos += esperado;
      ++pruebas;
    }
  // Both answers occur often.
  EXPECT_GT(impactos, pruebas / 5);
  EXPECT_LT(impactos, pruebas * 4 / 5);
}

// The free rays a grid counts direction by direction are those the tree
// finds ray by ray, from points on every surface of the street (where most
// surfaces cannot be reached), from points around them and from points a
// hair in front of the walls, along the grid's directions of each surface,
// and world directions; a direction that is not unit stops both.
TEST_F(Rejilla, FreeRaysByDirectionAsRayByRay) {
  const std::vector<std::unique_ptr<PoliArea>> s = calle();
  std::unique_ptr<Recinto> recintoCalle;
  Recinto& r = *recintoDe(s, recintoCalle);
  const ArbolRecinto arbol(r);

  const std::vector<Vector3> mundo = direccionesMundo();
  std::vector<std::pair<std::vector<Point3>, std::vector<Vector3>>> casos;
  for (const auto& a : s) {
    if (!a->cajaLista) continue;
    std::vector<Point3> puntos;
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q) {
        Point3 punto;
        if (a->puntoCeldaDentro(punto, p, 3, q, 3)) puntos.push_back(punto);
      }
    std::vector<Vector3> rejilla;
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 13; ++j) {
        const double beta = (i == 0 ? 0.15 : i * 15.0) * kGrados, phi = j * 30.0 * kGrados;
        Vector3 d;
        a->aGlobal(d, Vector3(float(std::cos(beta) * std::cos(phi)), float(std::cos(beta) * std::sin(phi)),
                              float(std::sin(beta))));
        rejilla.push_back(d);
      }
    casos.emplace_back(puntos, rejilla);
    casos.emplace_back(puntos, mundo);
  }
  std::vector<Point3> alrededor, delante;
  for (int i = 0; i < 12; ++i) {
    alrededor.emplace_back(6.0f * i + 2.5f, -0.01f, 1.0f);
    alrededor.emplace_back(6.0f * i, -3.0f, 2.5f);
    delante.emplace_back(6.0f * i + 2.5f, -1e-7f, 1.0f);
    delante.emplace_back(6.0f * i + 0.5f, 6.0f + 1e-7f, 1.0f);
  }
  casos.emplace_back(alrededor, mundo);
  casos.emplace_back(delante, mundo);

  int libresVistos = 0, ocupados = 0;
  for (const auto& [puntos, direcciones] : casos) {
    libresComoRayoARayo(arbol, puntos, direcciones, libresVistos, ocupados);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(ocupados, 1000);
  EXPECT_GT(libresVistos, 1000);
  // A direction that is not unit stops the count as it stops the ray.
  const std::vector<Vector3> corta = {Vector3(0.3f, -0.3f, 0.3f)};
  std::vector<int> libres;
  EXPECT_PARADA(arbol.algunImpacto(Rayo(delante[0], corta[0])), "rayo sin direcci");
  EXPECT_PARADA(arbol.libresPorDireccion(delante, corta, libres), "rayo sin direcci");
}

// A long row of rooms, near the origin and 5 km out: the lowest rays of a
// facade's or a roof's grid run beside the partitions for hundreds of
// metres, and the counts are still those of the rays one by one.
TEST_F(Rejilla, FreeRaysAlongALongRowAsRayByRay) {
  for (const float x0 : {0.0f, 4800.0f}) {
    std::vector<std::unique_ptr<PoliArea>> s;
    constexpr int kSalas = 40;
    for (int i = 0; i < kSalas; ++i) {
      const float a = x0 + 5.0f * i, b = a + 5.0f;
      s.push_back(area({{a, 0, 0}, {b, 0, 0}, {b, 0, 3.5f}, {a, 0, 3.5f}}));              // south, facing -y
      s.push_back(area({{a, 6, 0}, {a, 6, 3.5f}, {b, 6, 3.5f}, {b, 6, 0}}));              // north
      s.push_back(area({{a, 0, 3.5f}, {b, 0, 3.5f}, {b, 6, 3.5f}, {a, 6, 3.5f}}));        // roof
      s.push_back(area({{a + 1, -0.8f, 2.7f}, {a + 4, -0.8f, 2.7f}, {a + 4, 0, 2.7f}, {a + 1, 0, 2.7f}}));
      if (i + 1 < kSalas) s.push_back(area({{b, 0, 0}, {b, 0, 3.5f}, {b, 6, 3.5f}, {b, 6, 0}}));  // partition
    }
    // A building across the street, facing the row.
    s.push_back(area({{x0 + 30, -15, 0}, {x0 + 30, -15, 9}, {x0 + 130, -15, 9}, {x0 + 130, -15, 0}}));
    std::unique_ptr<Recinto> guardado;
    const ArbolRecinto arbol(*recintoDe(s, guardado));
    int libresVistos = 0, ocupados = 0;
    for (const int i : {0, 7, 20, 39}) {
      for (const int cara : {0, 1, 2}) {
        const PoliArea& a = *s[std::size_t(5 * i + cara)];
        std::vector<Point3> puntos;
        for (int p = 0; p < 3; ++p)
          for (int q = 0; q < 3; ++q) {
            Point3 punto;
            if (a.puntoCeldaDentro(punto, p, 3, q, 3)) puntos.push_back(punto);
          }
        std::vector<Vector3> rejilla;
        for (int alt = 0; alt < 7; ++alt)
          for (int az = 0; az < 13; ++az) {
            const double beta = (alt == 0 ? 0.15 : alt * 15.0) * kGrados, phi = az * 30.0 * kGrados;
            Vector3 d;
            a.aGlobal(d, Vector3(float(std::cos(beta) * std::cos(phi)), float(std::cos(beta) * std::sin(phi)),
                                 float(std::sin(beta))));
            rejilla.push_back(d);
          }
        libresComoRayoARayo(arbol, puntos, rejilla, libresVistos, ocupados);
        if (HasFatalFailure()) return;
      }
    }
    EXPECT_GT(ocupados, 500) << x0;
    EXPECT_GT(libresVistos, 3000) << x0;
  }
}

// Past 64 normals (a ring of 80 facets, all but every eighth facing in) the
// counts are still those of the rays one by one, from inside and outside the
// ring.
TEST_F(Rejilla, FreeRaysOfManyNormalsAsRayByRay) {
  std::vector<std::unique_ptr<PoliArea>> s;
  constexpr int kLados = 80;
  for (int k = 0; k < kLados; ++k) {
    const double a0 = 2.0 * 3.14159265358979 * k / kLados, a1 = 2.0 * 3.14159265358979 * (k + 1) / kLados;
    const float x0 = float(5 * std::cos(a0)), y0 = float(5 * std::sin(a0));
    const float x1 = float(5 * std::cos(a1)), y1 = float(5 * std::sin(a1));
    const float h = 2.0f + 0.05f * float(k % 7);
    if (k % 8 != 0) s.push_back(area({{x0, y0, 0}, {x0, y0, h}, {x1, y1, h}, {x1, y1, 0}}));
    else s.push_back(area({{x0, y0, 0}, {x1, y1, 0}, {x1, y1, h}, {x0, y0, h}}));
  }
  std::unique_ptr<Recinto> guardado;
  const ArbolRecinto arbol(*recintoDe(s, guardado));
  const std::vector<Vector3> mundo = direccionesMundo();
  int libresVistos = 0, ocupados = 0;
  for (const std::vector<Point3>& puntos :
       {std::vector<Point3>{{0, 0, 0.5f}, {1, 2, 1.0f}, {-3, 1, 1.5f}, {0.5f, -4, 0.2f}},
        std::vector<Point3>{{7, 0, 0.5f}, {-6, 3, 1.0f}, {0, -8, 2.1f}}}) {
    libresComoRayoARayo(arbol, puntos, mundo, libresVistos, ocupados);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(ocupados, 50);
  EXPECT_GT(libresVistos, 50);
}

// Rays that stop on a wall they pass beside, from a hair in front of its
// plane 0.3 m beyond its side: along a direction a little longer than unit
// straight at its face (the distance falls to 1e-10), and along one far from
// unit.  The grid's count stops as the rays one by one do, with a panel
// beside them whose near box tells it apart along both.
TEST_F(Rejilla, FreeRaysStopBesideAWallAsRayByRay) {
  auto panel = area({{-5, 3, 0}, {-3, 5, 0}, {-3, 5, 3}, {-5, 3, 3}});
  auto muro = area({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});  // facing -y
  ASSERT_LT(panel->normal.y, 0.0f);
  ASSERT_EQ(muro->normal.y, -1.0f);
  auto r = recinto({panel.get(), muro.get()});
  const ArbolRecinto arbol(*r);
  const std::vector<Point3> puntos = {Point3(5.3f, -1e-10f, 1.5f)};
  const struct {
    Vector3 d;
    const char* parada;
  } casos[] = {{Vector3(0, 1.005f, 0), "rayo que parte"}, {Vector3(0, 0.5f, 0), "rayo sin direcci"}};
  for (const auto& c : casos) {
    const std::vector<Vector3> direcciones = {c.d};
    std::vector<int> libres;
    EXPECT_PARADA(arbol.algunImpacto(Rayo(puntos[0], c.d)), c.parada);
    EXPECT_PARADA(arbol.libresPorDireccion(puntos, direcciones, libres), c.parada);
  }
}

// A surface of another kind with the normal of one before it is asked
// itself: here one seen from both faces behind an ordinary wall.
TEST_F(Rejilla, FreeRaysAskEachKindOfSurface) {
  struct DosCaras : PoliArea {
    std::unique_ptr<PoliArea> reverso;
    DosCaras() : PoliArea(1) {}
    bool planoDelantero(Point3&, Vector3&) const override { return false; }
    bool alcanzableEnDireccion(const Vector3&) const override { return true; }
    bool sinImpactoDesde(const double*, const double*, const Vector3&) const override { return false; }
    bool intersectarRayo(const Rayo& rayo, Point3& punto, double& distancia) const override {
      return PoliArea::intersectarRayo(rayo, punto, distancia) || reverso->intersectarRayo(rayo, punto, distancia);
    }
  };
  std::vector<std::unique_ptr<PoliArea>> s;
  s.push_back(area({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}));  // facing -y
  auto d = std::make_unique<DosCaras>();
  PLinea& l = d->crearLinea(0, 4);
  const P puntos[] = {{0, 2, 0}, {5, 2, 0}, {5, 2, 3}, {0, 2, 3}};  // facing -y too
  for (int k = 0; k < 4; ++k) l.ponPunto(k, puntos[k].x, puntos[k].y, puntos[k].z);
  d->inicializar();
  d->reverso = area({{0, 2, 0}, {0, 2, 3}, {5, 2, 3}, {5, 2, 0}});
  Vector3 n0, n1;
  s[0]->dameNormal(n0);
  d->dameNormal(n1);
  ASSERT_TRUE(n0.x == n1.x && n0.y == n1.y && n0.z == n1.z);
  s.push_back(std::move(d));
  std::unique_ptr<Recinto> guardado;
  const ArbolRecinto arbol(*recintoDe(s, guardado));
  int libresVistos = 0, ocupados = 0;
  libresComoRayoARayo(arbol, {{2.5f, 4, 1}, {1, 5, 2}}, {Vector3(0, -1, 0)}, libresVistos, ocupados);
  EXPECT_EQ(ocupados, 2);
}

// The enclosure keeps its box tree from grid to grid; an obstruction that is
// moved (same surface, new outline), a slot given another surface or a
// surface set up after the tree was made: each grid is the one a fresh
// enclosure gives.
TEST_F(Rejilla, KeptBoxTreeFollowsTheEnclosure) {
  auto suelo = area({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  auto muro = area({{0, -1, 0}, {0, -1, 3}, {2, -1, 3}, {2, -1, 0}});  // south of the floor, facing it
  auto otro = area({{0, 3, 0}, {2, 3, 0}, {2, 3, 3}, {0, 3, 3}});    // north, facing it
  auto tarde = std::make_unique<PoliArea>(1);                          // set up later
  auto r = recinto({suelo.get(), muro.get(), tarde.get()});
  const auto rejilla = [&](Recinto& en) {
    Mattrix m;
    m.ponRecinto(&en);
    m.preparar(7, 13, 0, 3);
    return m.rejilla;
  };
  const auto fresca = [&](std::initializer_list<PoliArea*> s) {
    auto nuevo = recinto(s);
    return rejilla(*nuevo);
  };
  const std::vector<float> antes = rejilla(*r);
  EXPECT_EQ(antes, fresca({suelo.get(), muro.get(), tarde.get()}));
  const ArbolRecinto* primero = &r->arbol();
  EXPECT_EQ(rejilla(*r), antes);
  EXPECT_EQ(&r->arbol(), primero);  // kept while nothing changed
  const ArbolRecinto hecho(*r);
  EXPECT_TRUE(hecho.vigente(*r));

  // The wall rises to 6 m: less of the southern sky is seen.
  PLinea& l = muro->crearLinea(0, 4);
  l.ponPunto(0, 0, -1, 0);
  l.ponPunto(1, 0, -1, 6);
  l.ponPunto(2, 2, -1, 6);
  l.ponPunto(3, 2, -1, 0);
  muro->inicializar();
  EXPECT_FALSE(hecho.vigente(*r));
  const std::vector<float> movido = rejilla(*r);
  EXPECT_NE(movido, antes);
  EXPECT_EQ(movido, fresca({suelo.get(), muro.get(), tarde.get()}));

  // Another surface in the wall's slot.
  r->superficies[1] = otro.get();
  const std::vector<float> cambiado = rejilla(*r);
  EXPECT_NE(cambiado, movido);
  EXPECT_EQ(cambiado, fresca({suelo.get(), otro.get(), tarde.get()}));

  // The surface that had no outline gets one, across the east of the floor.
  PLinea& t = tarde->crearLinea(0, 4);
  t.ponPunto(0, 3, 0, 0);
  t.ponPunto(1, 3, 0, 3);
  t.ponPunto(2, 3, 2, 3);
  t.ponPunto(3, 3, 2, 0);
  tarde->inicializar();
  const std::vector<float> tardia = rejilla(*r);
  EXPECT_NE(tardia, cambiado);
  EXPECT_EQ(tardia, fresca({suelo.get(), otro.get(), tarde.get()}));

  // That surface turned round (the same box, the other face), with the wall
  // back in its slot; then turned toward the floor again.
  const auto girar = [&](bool haciaElSuelo) {
    PLinea& g = tarde->crearLinea(0, 4);
    const float y[4] = {0, 0, 2, 2}, z[4] = {0, 3, 3, 0};
    for (int k = 0; k < 4; ++k) {
      const int q = haciaElSuelo ? k : 3 - k;
      g.ponPunto(k, 3, y[q], z[q]);
    }
    tarde->inicializar();
  };
  girar(false);
  r->superficies[1] = muro.get();
  const std::vector<float> deEspaldas = rejilla(*r);
  EXPECT_EQ(deEspaldas, fresca({suelo.get(), muro.get(), tarde.get()}));
  EXPECT_EQ(deEspaldas, movido);
  girar(true);
  EXPECT_EQ(rejilla(*r), fresca({suelo.get(), muro.get(), tarde.get()}));
  EXPECT_NE(rejilla(*r), deEspaldas);
}
