#include "editors/escena3d/Actores.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkIdList.h>
#include <vtkPolyDataMapper.h>
#include <vtkPolygon.h>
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

void triangularContorno(const std::vector<plataforma::PuntoEscena>& puntos, vtkPolygon& taller,
                        std::vector<vtkIdType>& triangulos) {
  const auto n = static_cast<vtkIdType>(puntos.size());
  if (n == 3) {
    triangulos.insert(triangulos.end(), {0, 1, 2});
    return;
  }
  // As the filter hands a cell to its polygon: the cell's own positions
  // and its points, single precision read back as double.
  taller.PointIds->SetNumberOfIds(n);
  taller.Points->SetNumberOfPoints(n);
  for (vtkIdType i = 0; i < n; ++i) {
    const plataforma::PuntoEscena& q = puntos[static_cast<std::size_t>(i)];
    taller.PointIds->SetId(i, i);
    taller.Points->SetPoint(i, q.x, q.y, q.z);
  }
  auto ids = vtkSmartPointer<vtkIdList>::New();
  taller.Triangulate(ids);
  const vtkIdType m = ids->GetNumberOfIds() / 3 * 3;
  for (vtkIdType k = 0; k < m; ++k) triangulos.push_back(taller.PointIds->GetId(ids->GetId(k)));
}
