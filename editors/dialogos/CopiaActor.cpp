/*
 * Builds a detached copy of a VTK actor: the source pipeline is updated first, then its polygons,
 * property, placement and user matrix are duplicated, so later changes to the original do not
 * reach the copy.
 */
#include "editors/dialogos/CopiaActor.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkFollower.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>

vtkSmartPointer<vtkActor> copiarActor(vtkActor* original, vtkCamera* camara) {
  if (!original || !original->GetMapper()) return nullptr;
  vtkMapper* fuente = original->GetMapper();
  // The geometry as the original draws it now (its pipeline brought up to
  // date; nothing is drawn).
  fuente->Update();
  auto* datos = vtkPolyData::SafeDownCast(fuente->GetInputDataObject(0, 0));
  // The cast gives null when the mapper's input is missing or is not polygonal data, and then
  // there is no copy.
  if (!datos) return nullptr;
  auto copiaDatos = vtkSmartPointer<vtkPolyData>::New();
  copiaDatos->DeepCopy(datos);
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputData(copiaDatos);
  // A new mapper colours by scalars by default; without this line an actor drawn in its plain
  // property colour could change colour.
  mapper->SetScalarVisibility(fuente->GetScalarVisibility());
  vtkSmartPointer<vtkActor> copia;
  if (vtkFollower::SafeDownCast(original)) {
    auto seguidor = vtkSmartPointer<vtkFollower>::New();
    seguidor->SetCamera(camara);
    copia = seguidor;
  } else {
    copia = vtkSmartPointer<vtkActor>::New();
  }
  copia->SetMapper(mapper);
  copia->GetProperty()->DeepCopy(original->GetProperty());
  copia->SetOrigin(original->GetOrigin());
  copia->SetPosition(original->GetPosition());
  copia->SetOrientation(original->GetOrientation());
  copia->SetScale(original->GetScale());
  if (vtkMatrix4x4* m = original->GetUserMatrix()) {
    // The user matrix is held by pointer, so it needs its own copy too.
    auto matriz = vtkSmartPointer<vtkMatrix4x4>::New();
    matriz->DeepCopy(m);
    copia->SetUserMatrix(matriz);
  }
  copia->SetVisibility(original->GetVisibility());
  copia->SetPickable(false);
  return copia;
}

