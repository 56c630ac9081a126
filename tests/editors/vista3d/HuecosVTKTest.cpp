// The window and shade tools on a drawn scene: a drag along a wall picked
// for real makes a window of the drag's width, a drag on the ground a far
// shade.  VATRO_FOTOS=<folder> also keeps the picture of the view.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <vtkCamera.h>
#include <vtkPNGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkWindowToImageFilter.h>

#include "editors/escena3d/Seleccion3D.h"
#include "model/project/Defectos.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "tests/editors/vista3d/VistaDibujadaPrueba.h"

namespace {

class HuecosVTKTest : public pruebas::VistaDibujadaPrueba {
 protected:
  HuecosVTKTest() : VistaDibujadaPrueba(640, 420) {}
  void arrastrar(std::pair<int, int> desde, std::pair<int, int> hasta) {
    editor->pulsar(desde.first, desde.second, true, false);
    editor->soltar(hasta.first, hasta.second, false);
    edificio3D.dibujar();
    dibujo.ventana->Render();
  }
};

TEST_F(HuecosVTKTest, UnaVentanaYUnaSombraArrastradasEnLaVista) {
  REQUIERE_PANTALLA();
  Defectos* d = Defectos::dameInstancia();
  d->VTIPO = "Doble";
  d->VY = 0.9f;
  d->VAltura = 1.2f;
  Planta* p = planta("P", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  Espacio* s = espacio(p, "S", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
  s->crearMurosConInteriores(false);
  SeleccionVTK selector(edificio3D);
  editor = std::make_unique<Editor3D>(&edificio3D, &selector, &sinDialogos);
  editor->ponerListaPlantas();
  editor->ponTextoListaPlantas("P");
  editor->cbListaPlantasChange();
  vtkCamera* camara = dibujo.renderer->GetActiveCamera();
  camara->SetFocalPoint(8, -1, 1.5);
  camara->SetPosition(-6, -24, 14);
  camara->SetViewUp(0, 0, 1);
  camara->SetViewAngle(45);
  dibujo.renderer->ResetCameraClippingRange();
  edificio3D.dibujar();
  dibujo.ventana->Render();

  // Along the south wall, from 2 m to 5 m at the height of the drag.
  editor->huecosYLineas().btnCrearVentanaClick();
  arrastrar(pixel(2, 0, 1.5), pixel(5, 0, 1.5));
  Muro* sur = s->dameMuroDelContorno(0);
  ASSERT_NE(sur, nullptr);
  ASSERT_EQ(sur->dameNumeroHijos(), 1) << (avisos.cuantos() ? avisos.ultimo().texto : "");
  float x = 0, ancho = 0;
  sur->dameHijo(0)->dameAtributoReal("X", x);
  sur->dameHijo(0)->dameAtributoReal("Anchura", ancho);
  EXPECT_NEAR(x, 2, 0.1);
  EXPECT_NEAR(ancho, 3, 0.1);
  editor->huecosYLineas().btnCrearVentanaClick();

  // A far shade on the ground south-east of the building, 8 m long.
  editor->huecosYLineas().btnSombraClick();
  arrastrar(pixel(13, -2, 0), pixel(13, -10, 0));
  bdSombras* sombras = bdSombras::dameInstancia();
  ASSERT_EQ(sombras->dameNumeroHijos(), 1);
  float azimut = 0, largo = 0;
  sombras->dameHijo(0)->dameAtributoReal("Azimuth", azimut);
  sombras->dameHijo(0)->dameAtributoReal("Anchura", largo);
  EXPECT_NEAR(azimut, 270, 1);
  EXPECT_NEAR(largo, 8, 0.2);

  if (const char* carpeta = std::getenv("VATRO_FOTOS")) {
    vtkNew<vtkWindowToImageFilter> captura;
    captura->SetInput(dibujo.ventana);
    captura->ReadFrontBufferOff();
    captura->Update();
    vtkNew<vtkPNGWriter> escritor;
    escritor->SetFileName((std::string(carpeta) + "/vista3d-ventana-sombra.png").c_str());
    escritor->SetInputConnection(captura->GetOutputPort());
    escritor->Write();
  }
}

}  // namespace
