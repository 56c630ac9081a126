// The sun mesh on a drawn view: a right press on the pixel of a sun
// sphere picks it for real and casts the building's shadows for it; a
// press on the background takes them away.
#include <cmath>
#include <memory>
#include <utility>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "core/Directorios.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/SolEditor3D.h"
#include "editors/vista3d/SombrasSol.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/editors/Vista3DPrueba.h"
#include "tests/editors/vista3d/VistaDibujadaPrueba.h"

namespace {

class SolVTKTest : public pruebas::VistaDibujadaPrueba {};

TEST_F(SolVTKTest, ARightPressOnASunSpherePicksItAndCastsItsShadows) {
  REQUIERE_PANTALLA();
  construirDosPlantas();
  // The noon suns of the three days due south, the other hours under the
  // horizon.
  std::string texto = plataforma::formatoC("%f %f %d\n", 0.0, 1.0, 72);
  const double elevaciones[3] = {26, 50, 73};
  for (int k = 0; k < 72; ++k) {
    const double e = elevaciones[k / 24] * 3.14159265358979323846 / 180;
    texto += k % 24 == 12 ? plataforma::formatoC("%f %f %f\n", 0.0, std::cos(e), std::sin(e)) : "0 0 -1\n";
  }
  plataforma::escribirTexto(Directorios::dameInstancia()->dameRutaTemporal("Posicion.dat"), texto);
  SeleccionVTK selector(edificio3D);
  editor = std::make_unique<Editor3D>(&edificio3D, &selector, &sinDialogos);
  editor->sol().enVista()->ponAnchuraTrabajo([] { return 20.0f; });
  editor->sol().ToolButton1Click();
  SolEnVista& sol = *editor->sol().enVista();
  ASSERT_EQ(sol.esferas().size(), 3u);
  // From the south-west, a little above the suns.
  vtkCamera* camara = dibujo.renderer->GetActiveCamera();
  camara->SetFocalPoint(5, 0, 6);
  camara->SetPosition(-25, -40, 25);
  camara->SetViewUp(0, 0, 1);
  dibujo.renderer->ResetCamera();
  edificio3D.dibujar();

  // Spheres hour by hour, days within the hour: June's noon is the third.
  double c[3];
  sol.esferas()[2].fuente->GetCenter(c);
  // Off the centre, clear of the mesh's lines through it.
  const auto [x, y] = pixel(c[0] + 1.2, c[1], c[2] - 1.2);
  EXPECT_EQ(sol.esferaEn(x, y), 2);
  editor->pulsar(x, y, false, true);
  EXPECT_FALSE(edificio3D.sombrasFueraDeEscena());
  double color[3];
  sol.esferas()[2].actor->GetProperty()->GetColor(color);
  EXPECT_EQ(color[2], 0);
  EXPECT_EQ(color[0], 1);
  sol.esferas()[0].actor->GetProperty()->GetColor(color);
  EXPECT_DOUBLE_EQ(color[0], 0.1);

  editor->pulsar(2, 2, false, true);
  EXPECT_TRUE(edificio3D.sombrasFueraDeEscena());
  sol.esferas()[2].actor->GetProperty()->GetColor(color);
  EXPECT_DOUBLE_EQ(color[0], 0.1);
}

}  // namespace
