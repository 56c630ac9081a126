#include "editors/escena3d/MapperDiferido.h"

#include <algorithm>
#include <iterator>

#include <vtkMath.h>
#include <vtkObjectFactory.h>
#include <vtkPolyData.h>
#include <vtkWindow.h>

vtkStandardNewMacro(MapperDiferido);

void MapperDiferido::RenderPiece(vtkRenderer* renderer, vtkActor* actor) {
  if (!dibujante_) {
    // The object factory's polygonal mapper: OpenGL's.
    dibujante_ = vtkSmartPointer<vtkPolyDataMapper>::New();
    dibujante_->SetInputConnection(GetInputConnection(0, 0));
  }
  // The input was brought up to date by this mapper's own drawing (or is up
  // to date by its owner's word, when static).
  dibujante_->SetStatic(1);
  dibujante_->SetScalarVisibility(GetScalarVisibility());
  dibujante_->SetScalarMode(GetScalarMode());
  dibujante_->SetColorMode(GetColorMode());
  dibujante_->RenderPiece(renderer, actor);
}

void MapperDiferido::ComputeBounds() {
  vtkPolyData* datos = GetInput();
  if (!datos) {
    vtkMath::UninitializeBounds(Bounds);
    return;
  }
  // The renderer asks at every frame; the geometry seldom changes.
  if (datos != limitesDe_ || datos->GetMTime() != limitesHora_) {
    datos->GetCellsBounds(limites_);
    limitesDe_ = datos;
    limitesHora_ = datos->GetMTime();
  }
  std::copy(std::begin(limites_), std::end(limites_), Bounds);
}

void MapperDiferido::ReleaseGraphicsResources(vtkWindow* ventana) {
  if (!dibujante_) return;
  dibujante_->ReleaseGraphicsResources(ventana);
  dibujante_ = nullptr;
}

void MapperDiferido::ProcessSelectorPixelBuffers(vtkHardwareSelector* selector, std::vector<unsigned int>& pixeles,
                                                 vtkProp* prop) {
  if (dibujante_) dibujante_->ProcessSelectorPixelBuffers(selector, pixeles, prop);
}
