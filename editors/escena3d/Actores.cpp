#include "editors/escena3d/Actores.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkSphereSource.h>

Esfera crearEsfera(double x, double y, double z, double radio, double r, double g, double b, int facetas) {
  Esfera e{vtkSmartPointer<vtkSphereSource>::New(), vtkSmartPointer<vtkActor>::New()};
  e.fuente->SetCenter(x, y, z);
  e.fuente->SetRadius(radio);
  if (facetas > 0) {
    e.fuente->SetThetaResolution(facetas);
    e.fuente->SetPhiResolution(facetas);
  }
  auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapper->SetInputConnection(e.fuente->GetOutputPort());
  e.actor->SetMapper(mapper);
  e.actor->GetProperty()->SetColor(r, g, b);
  return e;
}

vtkSmartPointer<vtkPolyData> poligonoCerrado(vtkPoints* puntos) {
  auto celdas = vtkSmartPointer<vtkCellArray>::New();
  const vtkIdType n = puntos->GetNumberOfPoints();
  celdas->InsertNextCell(n);
  for (vtkIdType i = 0; i < n; ++i) celdas->InsertCellPoint(i);
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(puntos);
  datos->SetPolys(celdas);
  return datos;
}
