#pragma once
// A polygonal mapper that keeps its geometry and draws through a full
// OpenGL mapper made only when it must draw itself.  The scene's records
// are drawn merged (DibujoAgrupado.h), so most of them never draw alone;
// an OpenGL mapper costs some 15 KB before it draws anything, and a big
// project has thousands of records.  A pick draws every record alone: the
// OpenGL mappers made for it go again when the actor's graphics resources
// are released (DibujoAgrupado releases them at the next merged drawing).
// Bounds, input and the static flag are the mapper's own, as for any
// polygonal mapper.
#include <vector>

#include <vtkPolyDataMapper.h>
#include <vtkSmartPointer.h>

class MapperDiferido : public vtkPolyDataMapper {
 public:
  static MapperDiferido* New();
  vtkTypeMacro(MapperDiferido, vtkPolyDataMapper);

  void RenderPiece(vtkRenderer* renderer, vtkActor* actor) override;
  void ReleaseGraphicsResources(vtkWindow* ventana) override;
  bool GetSupportsSelection() override { return true; }
  // The bounds of the points the cells use, as OpenGL's mapper gives them.
  void ComputeBounds() override;
  void ProcessSelectorPixelBuffers(vtkHardwareSelector* selector, std::vector<unsigned int>& pixeles,
                                   vtkProp* prop) override;

  // Whether it holds an OpenGL mapper now.
  bool dibujaPorSiMismo() const { return dibujante_ != nullptr; }

 protected:
  MapperDiferido() = default;
  ~MapperDiferido() override = default;

 private:
  MapperDiferido(const MapperDiferido&) = delete;
  void operator=(const MapperDiferido&) = delete;

  vtkSmartPointer<vtkPolyDataMapper> dibujante_;
  // The bounds of the geometry of that time (the geometry is the input's,
  // compared by address only).
  double limites_[6] = {0, 0, 0, 0, 0, 0};
  const void* limitesDe_ = nullptr;
  vtkMTimeType limitesHora_ = 0;
};
