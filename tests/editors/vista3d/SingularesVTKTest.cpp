// The singular-closure tool on a drawn scene: presses on the pixels of the
// spaces' marker spheres pick them for real and make a roof of them.
#include <cmath>
#include <memory>
#include <utility>

#include <vtkCamera.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "model/envelope/MuroCubierta.h"
#include "platform/Avisos.h"
#include "tests/editors/Vista3DPrueba.h"
#include "tests/editors/vista3d/VistaDibujadaPrueba.h"

namespace {

class SingularesVTKTest : public pruebas::VistaDibujadaPrueba {};

TEST_F(SingularesVTKTest, LasEsferasDeLosVerticesSeEligenEnLaVista) {
  REQUIERE_PANTALLA();
  Planta* p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  Espacio* s = espacio(p, "S", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  SeleccionVTK selector(edificio3D);
  editor = std::make_unique<Editor3D>(&edificio3D, &selector, &sinDialogos);
  editor->ponerListaPlantas();
  editor->ponTextoListaPlantas("P");
  editor->cbListaPlantasChange();
  editor->singulares().btnCrearCubiertasClick();
  ASSERT_TRUE(editor->modo(Interruptor::Cubierta));
  // From above and to the south, so that the top markers stand free.
  vtkCamera* camara = dibujo.renderer->GetActiveCamera();
  camara->SetFocalPoint(5, 3, 3);
  camara->SetPosition(5, -12, 20);
  camara->SetViewUp(0, 0, 1);
  camara->SetViewAngle(50);
  dibujo.renderer->ResetCameraClippingRange();
  edificio3D.dibujar();
  dibujo.ventana->Render();

  for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 6.0}}) {
    const auto [px, py] = pixel(x, y, 3);
    editor->pulsar(px, py, true, false);
    editor->soltar(px, py, false);
  }
  ASSERT_NE(editor->singulares().muroEnCurso(), nullptr) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  EXPECT_EQ(editor->singulares().muroEnCurso()->damePadre(), s);
  ASSERT_EQ(editor->singulares().muroEnCurso()->dameVertices().size(), 3u);
  const Point3& v = editor->singulares().muroEnCurso()->dameVertices()[1];
  EXPECT_FLOAT_EQ(v.x, 10);
  EXPECT_FLOAT_EQ(v.y, 0);
  EXPECT_FLOAT_EQ(v.z, 3) << "the marker's centre, not the point on its surface";
  editor->btnFinClick();
  int techos = 0;
  for (int i = 0; i < s->dameNumeroHijos(); ++i)
    if (dynamic_cast<MuroCubierta*>(s->dameHijo(i))) ++techos;
  EXPECT_EQ(techos, 1);
}

}  // namespace
