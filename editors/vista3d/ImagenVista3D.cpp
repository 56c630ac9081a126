#include "editors/vista3d/ImagenVista3D.h"

#include <cctype>

#include <vtkBMPWriter.h>
#include <vtkJPEGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>
#include <vtkWindowToImageFilter.h>

#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "platform/Dialogos.h"

namespace {

std::string minusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

bool ImagenVista3D::guardar(Vedificio& escena, const std::string& ruta) {
  vtkRenderWindow* ventana = escena.renderer()->GetRenderWindow();
  if (!ventana) return false;
  auto captura = vtkSmartPointer<vtkWindowToImageFilter>::New();
  captura->SetInput(ventana);
  captura->ReadFrontBufferOff();
  captura->Update();
  const std::string nombre = minusculas(ruta);
  const bool bmp = nombre.size() >= 4 && nombre.compare(nombre.size() - 4, 4, ".bmp") == 0;
  if (bmp) {
    auto escritor = vtkSmartPointer<vtkBMPWriter>::New();
    escritor->SetFileName(ruta.c_str());
    escritor->SetInputConnection(captura->GetOutputPort());
    escritor->Write();
    return escritor->GetErrorCode() == 0;
  }
  auto escritor = vtkSmartPointer<vtkJPEGWriter>::New();
  escritor->SetFileName(ruta.c_str());
  escritor->SetQuality(100);
  escritor->ProgressiveOff();
  escritor->SetInputConnection(captura->GetOutputPort());
  escritor->Write();
  return escritor->GetErrorCode() == 0;
}

bool ImagenVista3D::ObtenerBMPdelEdificio1Click() {
  const auto ruta = plataforma::dialogos().guardarFichero(
      "Guardar Imagen", "Mapa de bits (.BMP)|*.BMP|JPEG (.JPG)|*.JPG", "", "");
  Vedificio* escena = editor_.edificio3D();
  if (!ruta || ruta->empty() || !escena) return false;
  return guardar(*escena, *ruta);
}
