// The picture of the 3D view: the file asked for, a bitmap or a JPEG by the
// name's ending, each the size of the drawn window; nothing written when
// the dialog is cancelled or given no name, nor without a scene.
#include <filesystem>
#include <string>

#include <vtkBMPReader.h>
#include <vtkImageData.h>
#include <vtkJPEGReader.h>
#include <vtkNew.h>

#include "editors/EdicionElementos.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ImagenVista3D.h"
#include "platform/Dialogos.h"
#include "tests/editors/EdificioPrueba.h"
#include "tests/editors/Vista3DPrueba.h"

namespace {

struct SinDialogos : EdicionElementos {
  void editar(Dialogo, ObjetoBase&) override {}
};

class ImagenVista3DTest : public pruebas::EdificioPrueba {
 protected:
  SinDialogos edicion;
};

TEST_F(ImagenVista3DTest, LaImagenDeLaVistaEnBMPYJPEG) {
  REQUIERE_PANTALLA();
  pruebas::VentanaDibujo dibujo{320, 200};
  Vedificio escena3D{dibujo.renderer};
  plataforma::Escena3D* anterior = plataforma::instalarEscena3D(&escena3D);
  construirDosPlantas();
  escena3D.crearEjesIniciales();
  Editor3D e(&escena3D, nullptr, &edicion);
  plataforma::DialogosGrabados dialogos;
  const std::string bmp = (tmp.ruta() / "vista.BMP").string(), jpg = (tmp.ruta() / "vista.JPG").string();
  dialogos.cancelar();
  dialogos.responder("");
  dialogos.responder(bmp);
  dialogos.responder(jpg);
  ImagenVista3D& imagen = e.imagen();
  EXPECT_FALSE(imagen.ObtenerBMPdelEdificio1Click());
  EXPECT_FALSE(imagen.ObtenerBMPdelEdificio1Click());
  ASSERT_TRUE(imagen.ObtenerBMPdelEdificio1Click());
  ASSERT_TRUE(imagen.ObtenerBMPdelEdificio1Click());
  ASSERT_EQ(dialogos.pedidos().size(), 4u);
  EXPECT_EQ(dialogos.pedidos()[0].titulo, "Guardar Imagen");
  EXPECT_EQ(dialogos.pedidos()[0].filtro, "Mapa de bits (.BMP)|*.BMP|JPEG (.JPG)|*.JPG");

  vtkNew<vtkBMPReader> lectorBMP;
  ASSERT_TRUE(lectorBMP->CanReadFile(bmp.c_str()));
  lectorBMP->SetFileName(bmp.c_str());
  lectorBMP->Update();
  vtkNew<vtkJPEGReader> lectorJPEG;
  ASSERT_TRUE(lectorJPEG->CanReadFile(jpg.c_str()));
  lectorJPEG->SetFileName(jpg.c_str());
  lectorJPEG->Update();
  for (vtkImageData* imagen : {lectorBMP->GetOutput(), lectorJPEG->GetOutput()}) {
    int d[3];
    imagen->GetDimensions(d);
    EXPECT_EQ(d[0], 320);
    EXPECT_EQ(d[1], 200);
  }
  plataforma::instalarEscena3D(anterior);
}

TEST_F(ImagenVista3DTest, SinEscenaNoSeEscribeNada) {
  Editor3D e(nullptr, nullptr, &edicion);
  plataforma::DialogosGrabados dialogos;
  const std::string bmp = (tmp.ruta() / "vista.bmp").string();
  dialogos.responder(bmp);
  EXPECT_FALSE(e.imagen().ObtenerBMPdelEdificio1Click());
  EXPECT_EQ(dialogos.pedidos().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(bmp));
}

}  // namespace
