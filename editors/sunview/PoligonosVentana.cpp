/*
 * Turns corner coordinates into polygons the shadow casts can work on, and chart points into VTK
 * actors. Each fill of a quadrilateral writes its corners into one line, and `recalcular` then
 * derives the plane of the area that has this line as its ring. A chart region needs its 80 points
 * filled in before `construir` makes the actors from them.
 */
#include "editors/sunview/PoligonosVentana.h"

#include <vtkActor.h>
#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkTriangleFilter.h>

PoligonoSombra::PoligonoSombra() { area_.ponAnillo(0, &linea_); }

int PoligonoSombra::poner(const double* r, int k, double bajada) {
  for (int i = 0; i < 4; ++i, k += 3) {
    const Point3 p(float(r[k]), float(r[k + 1] - bajada), float(r[k + 2]));
    // A corner that exists is overwritten in place and just a missing one is created, so addresses
    // given out by `esquinaObjeto` hold over later fills.
    if (Point3* q = linea_.punto(i))
      *q = p;
    else
      linea_.ponPunto(i, p);
  }
  recalcular();
  return k;
}

int PoligonoSombra::ponCuadrilatero(const double* reales, int k) { return poner(reales, k, 0.0); }
int PoligonoSombra::ponCuadrilateroDesplazado(const double* reales, int k) { return poner(reales, k, 0.0001); }

void PoligonoSombra::ponEsquina(int i, const Point3& p) {
  if (Point3* q = linea_.punto(i))
    *q = p;
  else
    linea_.ponPunto(i, p);
}

void PoligonoSombra::recalcular() {
  // With fewer than four corners set, nothing is computed and `relleno_` keeps its value.
  if (!linea_.completo()) return;
  area_.calcularPlano();
  relleno_ = true;
}

void PoligonoStereo::construir() {
  vtkNew<vtkPoints> puntosVTK;
  vtkNew<vtkCellArray> celda;
  celda->InsertNextCell(vistasol::kPuntosRegion);
  for (int i = 0; i < vistasol::kPuntosRegion; ++i) {
    celda->InsertCellPoint(i);
    puntosVTK->InsertNextPoint(puntos[i].data());
  }
  vtkNew<vtkPolyData> datos;
  datos->SetPoints(puntosVTK);
  datos->SetPolys(celda);
  vtkNew<vtkTriangleFilter> triangulos;
  triangulos->SetInputData(datos);
  triangulos->PassVertsOff();
  triangulos->PassLinesOff();
  vtkNew<vtkPolyDataMapper> mapperRelleno;
  mapperRelleno->SetInputConnection(triangulos->GetOutputPort());
  vtkNew<vtkPolyDataMapper> mapperContorno;
  // The outline takes the untriangulated polygon, so its wireframe shows the border without the
  // inner triangle edges.
  mapperContorno->SetInputData(datos);
  actorRelleno = vtkSmartPointer<vtkActor>::New();
  actorRelleno->SetMapper(mapperRelleno);
  actorRelleno->GetProperty()->SetColor(0.129, 0.341, 0.51);
  actorRelleno->SetPosition(0, 0, 0.03);
  actorContorno = vtkSmartPointer<vtkActor>::New();
  actorContorno->SetMapper(mapperContorno);
  actorContorno->GetProperty()->SetColor(0, 0, 0);
  actorContorno->GetProperty()->SetRepresentationToWireframe();
  actorContorno->SetPosition(0, 0, 0.04);
}
