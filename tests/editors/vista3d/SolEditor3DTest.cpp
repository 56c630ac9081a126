// The 3D editor's sun commands over a box in the scene: the sun tools made
// once for the scene, the mesh and the sweep toggled by their buttons with
// the window told each time, and nothing to do without a scene.
#include <deque>
#include <functional>
#include <string>

#include <vtkNew.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/SolEditor3D.h"
#include "editors/vista3d/SombrasSol.h"
#include "platform/Numeros.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/SombrasPrueba.h"

namespace {

class SolEditor3DTest : public pruebas::EdificioPrueba {
 protected:
  // Positions 0 to 23 of 21 December with the sun up at noon alone.
  void escribirPosiciones() {
    std::string t = plataforma::formatoC("%f %f %d\n", 0.0, 1.0, 24);
    for (int h = 0; h < 24; ++h) t += h == 12 ? "0 0.9 0.44\n" : "0 0 -1\n";
    tmp.escribir("tmp/Posicion.dat", t);
  }
  int cambios = 0;
  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
};

TEST_F(SolEditor3DTest, SinEscenaLasOrdenesNoHacenNadaMasQueAvisar) {
  escribirPosiciones();
  Editor3D e(nullptr, nullptr, nullptr);
  e.ponAlCambiar([this] { ++cambios; });
  EXPECT_EQ(e.sol().enVista(), nullptr);
  e.sol().ToolButton1Click();
  e.sol().ToolButton2Click();
  e.sol().pulsarDerecho(1, 1);
  EXPECT_EQ(cambios, 2);
  EXPECT_EQ(e.sol().enVista(), nullptr);
}

TEST_F(SolEditor3DTest, LaMallaYElBarridoSeAlternanSobreUnSoloSol) {
  escribirPosiciones();
  pruebas::anadirCaja(escena, 1, -5, -5, 5, 5, 3);
  Editor3D e(&escena, nullptr, nullptr);
  e.ponAlCambiar([this] { ++cambios; });
  // A right press before the sun tools are made reaches nothing.
  e.sol().pulsarDerecho(1, 1);
  SolEnVista* sol = e.sol().enVista();
  ASSERT_NE(sol, nullptr);
  EXPECT_EQ(e.sol().enVista(), sol);
  std::deque<std::function<void()>> pasos;
  sol->ponProgramador([&](std::function<void()> paso) { pasos.push_back(std::move(paso)); });

  e.sol().ToolButton1Click();
  EXPECT_TRUE(sol->mallaVisible());
  EXPECT_EQ(sol->esferas().size(), 1u);
  e.sol().ToolButton1Click();
  EXPECT_FALSE(sol->mallaVisible());
  e.sol().ToolButton2Click();
  EXPECT_TRUE(sol->barriendo());
  EXPECT_EQ(pasos.size(), 1u);
  e.sol().ToolButton2Click();
  EXPECT_FALSE(sol->barriendo());
  EXPECT_TRUE(escena.sombrasFueraDeEscena());
  EXPECT_EQ(cambios, 4);
}

}  // namespace
