#pragma once
// What the 3D view's drawings share: a sphere (its source and the
// actor that shows it) and a filled polygon through a list of points.
#include <vtkSmartPointer.h>

class vtkActor;
class vtkPoints;
class vtkPolyData;
class vtkSphereSource;

struct Esfera {
  vtkSmartPointer<vtkSphereSource> fuente;
  vtkSmartPointer<vtkActor> actor;
};

// Centred on (x, y, z), of the radius and colour; `facetas` around and
// across (0: VTK's own).
Esfera crearEsfera(double x, double y, double z, double radio, double r, double g, double b, int facetas = 0);

// One polygon cell through every point, in order.
vtkSmartPointer<vtkPolyData> poligonoCerrado(vtkPoints* puntos);
