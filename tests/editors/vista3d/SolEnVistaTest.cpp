// The sun tools of the 3D view on a box in the scene: the sun positions'
// file, the sun mesh of three days, the pick of one of its spheres and the
// shadow sweep stepping on a scripted timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "core/Directorios.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/SombrasSol.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/SombrasPrueba.h"
#include "tests/support/TemporalTest.h"

namespace {

using sombras::Vector;

constexpr double kPi = 3.14159265358979323846;
constexpr float kAnchura = 20;
// Madrid's noon elevations on 21 December, September and June (degrees).
constexpr double kMediodia[3] = {26, 50, 73};

// Position k (day k / 24, hour k % 24): every one above the horizon, the
// noon ones due south.
Vector posicion(int k) {
  const int dia = k / 24, hora = k % 24;
  const double e = kMediodia[dia] * kPi / 180;
  return {(hora - 12) / 24.0, std::cos(e), std::sin(e) * (1 - std::fabs(hora - 12) / 13.0)};
}

std::string fichero(int anunciadas, int dadas, const std::function<std::string(int, const Vector&)>& linea = {}) {
  std::string t = plataforma::formatoC("%f %f %d\n", 0.0, 1.0, anunciadas);
  for (int k = 0; k < dadas; ++k) {
    const Vector p = posicion(k % 72);
    t += linea ? linea(k, p) : plataforma::formatoC("%f %f %f\n", p[0], p[1], p[2]);
  }
  return t;
}

class SolEnVistaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "TMP = tmp\\\r\n");
    std::filesystem::create_directory(tmp.ruta() / "tmp");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    pruebas::anadirCaja(escena, 1, -5, -5, 5, 5, 3);
    sol.ponProgramador([this](std::function<void()> paso) { pasos.push_back(std::move(paso)); });
  }
  void TearDown() override { Directorios::destruirInstancia(); }

  void escribir(const std::string& texto) { tmp.escribir("tmp/Posicion.dat", texto); }
  // Runs the next step of the sweep; false when none is waiting.
  bool tic() {
    if (pasos.empty()) return false;
    auto paso = std::move(pasos.front());
    pasos.pop_front();
    paso();
    return true;
  }
  vtkPolyData* overlay() const {
    return vtkPolyData::SafeDownCast(escena.actorSombras()->GetMapper()->GetInputAsDataSet());
  }
  std::array<double, 3> color(vtkActor* a) const {
    std::array<double, 3> c;
    a->GetProperty()->GetColor(c.data());
    return c;
  }
  int actores() const { return renderer->GetViewProps()->GetNumberOfItems(); }

  pruebas::CarpetaTemporal tmp;
  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
  SolEnVista sol{escena, [] { return kAnchura; }};
  std::deque<std::function<void()>> pasos;
  plataforma::AvisosGrabados avisos;
};

// 72 positions: 72 spheres hour by hour (the three days of an hour
// together), the hour-to-hour lines of each day (3 x 23) and those of an
// hour on consecutive days (2 x 24); shown, hidden, and shown again as made.
TEST_F(SolEnVistaTest, TheMeshOfThreeDaysIsShownHiddenAndShownAgainAsMade) {
  escribir(fichero(72, 72));
  sol.malla();
  ASSERT_TRUE(sol.mallaCreada());
  ASSERT_EQ(sol.esferas().size(), 72u);
  EXPECT_EQ(sol.indicesEsferas()[0], 0);
  EXPECT_EQ(sol.indicesEsferas()[1], 24);
  EXPECT_EQ(sol.indicesEsferas()[2], 48);
  EXPECT_EQ(sol.indicesEsferas()[3], 1);
  EXPECT_EQ(sol.lineasMalla()->GetNumberOfCells(), 69 + 48);
  // Position 1 with a 20 m work plane: its sun at 0.7 x 20 m the other way.
  const Vector p = posicion(1);
  double c[3];
  sol.esferas()[3].fuente->GetCenter(c);
  EXPECT_NEAR(c[0], -14 * p[0], 1e-4);
  EXPECT_NEAR(c[1], -14 * p[1], 1e-4);
  EXPECT_NEAR(c[2], 14 * p[2], 1e-4);
  EXPECT_DOUBLE_EQ(sol.esferas()[3].fuente->GetRadius(), 2.0);
  EXPECT_DOUBLE_EQ(sol.esferas()[3].actor->GetProperty()->GetOpacity(), 0.1);
  EXPECT_TRUE(renderer->HasViewProp(sol.actorMalla()));
  EXPECT_TRUE(renderer->HasViewProp(sol.esferas()[71].actor));

  sol.malla();
  EXPECT_FALSE(sol.mallaVisible());
  EXPECT_FALSE(renderer->HasViewProp(sol.actorMalla()));
  EXPECT_FALSE(renderer->HasViewProp(sol.esferas()[0].actor));
  // The mesh is not read again.
  std::filesystem::remove(tmp.ruta() / "tmp/Posicion.dat");
  sol.malla();
  EXPECT_TRUE(sol.mallaVisible());
  EXPECT_EQ(sol.esferas().size(), 72u);
  EXPECT_TRUE(renderer->HasViewProp(sol.esferas()[0].actor));
}

// The sun at exactly -0.1 is under the horizon; at -0.09 it is not.  A
// position left out takes its sphere and its lines with it.
TEST_F(SolEnVistaTest, PositionsUnderTheHorizonLeaveTheirSpheresAndLinesOut) {
  escribir(fichero(72, 72, [](int k, const Vector& p) {
    const double z = k == 5 ? -0.1 : k == 30 ? -0.09 : p[2];
    return plataforma::formatoC("%f %f %f\n", p[0], p[1], z);
  }));
  sol.malla();
  ASSERT_EQ(sol.esferas().size(), 71u);
  const auto& i = sol.indicesEsferas();
  EXPECT_EQ(std::count(i.begin(), i.end(), 5), 0);
  EXPECT_EQ(std::count(i.begin(), i.end(), 30), 1);
  // Gone: 4-5, 5-6 and 5-29.
  EXPECT_EQ(sol.lineasMalla()->GetNumberOfCells(), 69 + 48 - 3);
}

// A file that ends before the positions it announces, or holds a
// non-number, shows its message (naming it) and draws nothing, in both
// tools; a missing file does nothing at all.  A file of more than 72
// positions gives the mesh its first 72 and the sweep all of them.
TEST_F(SolEnVistaTest, ABadFileShowsItsMessageAndDrawsNothing) {
  const struct {
    const char* caso;
    std::string texto;
  } malos[] = {
      {"73 announced, 71 given", fichero(73, 71)},
      {"a letter among the numbers",
       fichero(72, 72, [](int k, const Vector& p) {
         return k == 40 ? std::string("0.1 x 0.5\n") : plataforma::formatoC("%f %f %f\n", p[0], p[1], p[2]);
       })},
      {"a letter in the count", "0.0 1.0 7a\n"},
      {"a negative count", "0.0 1.0 -3\n"},
  };
  const int antes = actores();
  for (const auto& m : malos) {
    SCOPED_TRACE(m.caso);
    escribir(m.texto);
    avisos.olvidar();
    sol.malla();
    sol.barrido();
    ASSERT_EQ(avisos.cuantos(), 2u);
    EXPECT_NE(avisos.ultimo().texto.find(SolEnVista::rutaPosiciones()), std::string::npos) << avisos.ultimo().texto;
    EXPECT_FALSE(sol.mallaCreada());
    EXPECT_FALSE(sol.barriendo());
    EXPECT_TRUE(pasos.empty());
    EXPECT_EQ(actores(), antes);
  }
  avisos.olvidar();
  std::filesystem::remove(tmp.ruta() / "tmp/Posicion.dat");
  sol.malla();
  sol.barrido();
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_FALSE(sol.mallaCreada());
  EXPECT_EQ(actores(), antes);

  escribir(fichero(73, 73));
  sol.malla();
  EXPECT_EQ(sol.esferas().size(), 72u);
  sol.barrido();
  int posiciones = 0;
  while (tic() && sol.barriendo()) ++posiciones;
  EXPECT_EQ(posiciones, 73);
}

// A right press on the sphere of June's noon casts the shadows of the sun
// it stands for, d = c / (-0.7 w) = (0, cos 73, -sin 73): the box's 3 m
// edge casts 3 / tan 73 = 0.9172 m beyond it; that sphere alone is lit.  A
// press away from every sphere takes the shadows away.
TEST_F(SolEnVistaTest, APickOnJunesNoonSphereCastsItsShadowsAndLightsItAlone) {
  escribir(fichero(72, 72));
  sol.malla();
  const auto& i = sol.indicesEsferas();
  const int junio = static_cast<int>(std::find(i.begin(), i.end(), 2 * 24 + 12) - i.begin());
  sol.elegirEsfera(junio);
  ASSERT_NE(escena.actorSombras(), nullptr);
  EXPECT_FALSE(escena.sombrasFueraDeEscena());
  const pruebas::MedidaPoligonos m = pruebas::medir(overlay());
  EXPECT_NEAR(m.caja[3], 5 + 0.917192, 1e-3);
  EXPECT_NEAR(m.caja[2], -5, 1e-4);
  for (std::size_t k = 0; k < sol.esferas().size(); ++k) {
    vtkActor* a = sol.esferas()[k].actor;
    const bool elegida = static_cast<int>(k) == junio;
    EXPECT_EQ(color(a), (elegida ? std::array<double, 3>{1, 1, 0} : std::array<double, 3>{0.1, 0.1, 0})) << k;
    EXPECT_DOUBLE_EQ(a->GetProperty()->GetOpacity(), elegida ? 1.0 : 0.1) << k;
  }
  EXPECT_EQ(escena.buscarPoligono(3)->superficie.color, (std::array<double, 3>{0.3, 0.3, 0.3}));

  sol.elegirEsfera(-1);
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
  EXPECT_FALSE(renderer->HasViewProp(escena.actorSombras()));
  EXPECT_EQ(escena.buscarPoligono(3)->superficie.color, (std::array<double, 3>{0.5, 0.5, 0.5}));
  EXPECT_EQ(color(sol.esferas()[static_cast<std::size_t>(junio)].actor), (std::array<double, 3>{0.1, 0.1, 0}));
}

// The sweep takes one position a step of its timer, the view working
// between steps; after the last the sun and the shadows are gone and the
// building has its colours back.  A click while it runs ends it so.
TEST_F(SolEnVistaTest, TheSweepStepsOnItsTimerAndEndsWithTheBuildingAsItWas) {
  escribir(fichero(72, 72));
  sol.barrido();
  ASSERT_TRUE(sol.barriendo());
  ASSERT_NE(sol.marcadorSol(), nullptr);
  EXPECT_FALSE(renderer->HasViewProp(sol.marcadorSol()));
  ASSERT_TRUE(tic());
  vtkActor* marcador = sol.marcadorSol();
  EXPECT_TRUE(renderer->HasViewProp(marcador));
  EXPECT_TRUE(renderer->HasViewProp(escena.actorSombras()));
  EXPECT_EQ(color(marcador), (std::array<double, 3>{1, 1, 0}));
  // Between steps the view answers: the mesh comes and goes.
  sol.malla();
  EXPECT_TRUE(sol.mallaVisible());
  sol.malla();
  EXPECT_TRUE(sol.barriendo());
  ASSERT_TRUE(tic());
  // The second position's sun.
  double c[3];
  vtkSphereSource::SafeDownCast(marcador->GetMapper()->GetInputAlgorithm())->GetCenter(c);
  EXPECT_NEAR(c[1], -14 * posicion(1)[1], 1e-4);
  int pasosDados = 2;
  while (sol.barriendo() && tic()) ++pasosDados;
  EXPECT_EQ(pasosDados, 73);
  EXPECT_FALSE(sol.barriendo());
  EXPECT_FALSE(renderer->HasViewProp(marcador));
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
  EXPECT_FALSE(renderer->HasViewProp(escena.actorSombras()));
  EXPECT_EQ(escena.buscarPoligono(3)->superficie.color, (std::array<double, 3>{0.5, 0.5, 0.5}));

  sol.barrido();
  ASSERT_TRUE(tic());
  sol.barrido();
  EXPECT_FALSE(sol.barriendo());
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
  // The steps of the sweep that ended do nothing.
  while (tic()) {
  }
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
  EXPECT_FALSE(sol.barriendo());
}

// In the program the steps run on the event loop: the click returns at
// once, and the sweep goes on while events are processed.
TEST_F(SolEnVistaTest, TheProgramsSweepRunsOnTheEventLoop) {
  pruebas::asegurarAplicacion();
  escribir(fichero(72, 72));
  SolEnVista propio(escena, [] { return kAnchura; });
  propio.barrido();
  EXPECT_TRUE(propio.barriendo());
  EXPECT_FALSE(renderer->HasViewProp(propio.marcadorSol()));
  QElapsedTimer reloj;
  reloj.start();
  while (propio.barriendo() && reloj.elapsed() < 60000) QCoreApplication::processEvents();
  EXPECT_FALSE(propio.barriendo());
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
}

}  // namespace
